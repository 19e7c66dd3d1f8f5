/*
 * Runs one solitaire deal for a view. SolitaireSession is a thin QObject front that passes its
 * calls, with the board size it stores, to a SolitaireEngine; the template Engine<L> behind it
 * holds the position, the undo trail, the clock, the keyboard cursor and the running tasks. Moves
 * by tap, drop, key, JSON, auto-finish or watched play go through Engine::perform, which swaps in
 * the new position, saves it or handles the win, and announces the change. Searches run on copies
 * of the game in the background and hand their result back to a callback. The make functions build
 * the session first and deal or restore into its engine afterwards, because the engine needs its
 * owner by then.
 */
#include "games/solitaire/session/SolitaireSession.h"

#include "games/solitaire/SolitaireLayout.h"
#include "games/solitaire/SolitairePiles.h"

#include "core/SeededGenerator.h"
#include "platform/AppLanguage.h"
#include "platform/Scheduler.h"
#include "platform/base/Text.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SoundManager.h"
#include "stores/WatchPlay.h"

#include <nlohmann/json.hpp>

#include <QVariantMap>

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <utility>

namespace zv {

namespace {

// Positions kept for undo; when one more is added the oldest is dropped.
constexpr std::size_t kTrailLimit = 400;
// Positions written with a saved deal, so after a resume undo reaches back at most 60 moves even
// if the running session held more.
constexpr std::size_t kSavedTrail = 60;
// The pauses are in the unit of Scheduler::after, where the clock counts one second for each 1.0.
constexpr double kFinishPause = 0.11;
constexpr double kPlanPause = 0.5;
constexpr double kStockPause = 0.28;
constexpr double kNextDealPause = 8.0;
// A deal given up with fewer moves than this leaves no trace in the records.
constexpr std::int64_t kAbandonedMoves = 8;
// Watched deals the solver gives up on in a row before the computer stops trying.
constexpr int kSolveRetries = 5;

// Card ids, ranks and drawing orders are small: views read them as JavaScript numbers.
QVariant small(std::int64_t value) { return QVariant(static_cast<int>(value)); }

// Reads a whole number of zero or more over the full 64-bit range; a negative number, a fraction
// or another JSON type gives nothing.
std::optional<std::uint64_t> unsignedOf(const nlohmann::json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // The library keeps signed and unsigned integers apart and is_number_integer accepts both. The
    // unsigned kind is read first because a seed above INT64_MAX would not survive the signed read
    // below.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    const auto signedValue = value.get<std::int64_t>();
    if (signedValue < 0) return std::nullopt;
    return static_cast<std::uint64_t>(signedValue);
}

}  // namespace

// The state and rules of a session, generic over the layout (and through it the game).
class SolitaireEngine {
public:
    // The session deletes its engine through this base type, so the destructor has to be virtual
    // for Engine's to run and cancel the tasks.
    virtual ~SolitaireEngine() = default;
    // Set by the SolitaireSession constructor and not owned; code that can run without an owner
    // tests it for null.
    SolitaireSession* owner = nullptr;

    virtual void start() = 0;
    virtual void stop() = 0;
    // The engine keeps no board size. The caller passes w and h each time, and the layout is built
    // afresh from them and the current position.
    virtual bool tapCard(std::int64_t id, double w, double h) = 0;
    virtual bool tapStock() = 0;
    virtual bool dropCard(std::int64_t id, double x, double y, double w, double h) = 0;
    virtual bool canLift(std::int64_t id, double w, double h) const = 0;
    virtual QVariantList groupOf(std::int64_t id, double w, double h) const = 0;
    virtual bool performJSON(const nlohmann::json& move) = 0;
    virtual void undo() = 0;
    virtual void requestHint() = 0;
    virtual void newGame(int variantIndex, std::optional<SolitaireMode> mode) = 0;
    virtual void restartDeal() = 0;
    virtual void watchItSolve() = 0;
    virtual void stopWatching() = 0;
    virtual void rememberChoice(int variantIndex, SolitaireMode mode) = 0;
    virtual SolitaireMode rememberedMode() const = 0;

    virtual CardGameKind kind() const = 0;
    virtual bool hasScore() const = 0;
    virtual QStringList variantLabels() const = 0;
    virtual int variantIndex() const = 0;
    virtual SolitaireMode mode() const = 0;
    virtual std::uint64_t seed() const = 0;
    virtual std::int64_t score() const = 0;
    virtual std::int64_t moves() const = 0;
    virtual std::int64_t elapsed() const = 0;
    virtual bool won() const = 0;
    virtual QString notice() const = 0;
    virtual bool hinting() const = 0;
    virtual bool autoFinishing() const = 0;
    virtual bool canUndo() const = 0;
    virtual WatchPlay* watch() const = 0;
    virtual std::optional<SolitaireRecordBreaks> broke() const = 0;
    virtual QVariantList hintIDs() const = 0;
    virtual bool botTouched() const = 0;
    virtual std::size_t trailSize() const = 0;
    virtual nlohmann::json positionJSON() const = 0;
    virtual std::pair<double, double> cardSize(double w, double h) const = 0;
    virtual QVariantList cards(double w, double h) const = 0;
    virtual QVariantList slotList(double w, double h) const = 0;

    virtual bool moveCursor(CursorStep step) = 0;
    virtual void cursorToPile(std::int64_t index) = 0;
    virtual void pressCursor(double w, double h) = 0;
    virtual bool putBack() = 0;
    virtual void drawStock() = 0;
    virtual QVariantList pileList(double w, double h) const = 0;
    virtual SolitaireCursor cursor() const = 0;
    virtual int cursorCard() const = 0;
    virtual QVariantMap cursorRect(double w, double h) const = 0;
    virtual QString cursorText() const = 0;
    virtual QVariantList heldIDs() const = 0;
};

namespace {

// L is the layout of one game. It names the Game and Place types and turns a position and a board
// size into card places, slot outlines and drop targets, so nothing here depends on which game is
// played except through L and G.
template <class L>
class Engine final : public SolitaireEngine {
public:
    using G = typename L::Game;
    using Move = typename G::Move;
    using Source = typename G::Source;
    using Variant = typename G::Variant;

    explicit Engine(SolitaireServices services) : services_(std::move(services)) {}
    // The scheduled callbacks capture this, so they must be cancelled before the members go.
    ~Engine() override { cancelAll(); }

    // A new deal (not started).
    void deal(const SolitaireOptions& options) {
        // The default stands when the key in the options matches none of the game's variants, so
        // an outdated key still gives a deal.
        Variant variant = G::defaultVariant();
        for (const Variant v : G::variants())
            if (G::variantKey(v) == options.variantKey) variant = v;
        // A watched deal is taken from the winnable seeds whatever mode was asked for.
        mode_ = options.watch ? SolitaireMode::winnable : options.mode;
        // An explicit seed wins over the mode; the mode then only labels the deal.
        seed_ = options.seed ? *options.seed : seedFor(variant, mode_);
        game_ = G::deal(seed_, variant);
        // Only the watch object is made here. The search for a solution begins in start().
        if (options.watch) attachWatch();
    }

    // A stored deal; false when any part is unreadable.
    bool restore(const nlohmann::json& saved) {
        // Each part is read into a local first and the members are assigned only once everything
        // has been accepted, so a false result leaves the engine as it was.
        if (!saved.is_object()) return false;
        for (const char* key : {"game", "trail", "seed", "mode", "elapsed"})
            if (!saved.contains(key)) return false;
        auto game = G::decode(saved.at("game"));
        const auto seed = unsignedOf(saved.at("seed"));
        const auto& modeValue = saved.at("mode");
        const auto mode = modeValue.is_string() ? solitaireModeFromText(modeValue.get<std::string>()) : std::nullopt;
        const auto& elapsedValue = saved.at("elapsed");
        if (!game || !seed || !mode || !elapsedValue.is_number_integer() || !saved.at("trail").is_array()) return false;
        std::deque<G> trail;
        for (const auto& item : saved.at("trail")) {
            auto position = G::decode(item);
            // One unreadable undo position rejects the whole save instead of leaving a gap in the
            // trail.
            if (!position) return false;
            trail.push_back(std::move(*position));
        }
        while (trail.size() > kTrailLimit) trail.pop_front();
        game_ = std::move(*game);
        trail_ = std::move(trail);
        seed_ = *seed;
        mode_ = *mode;
        // A count beyond INT64_MAX is capped there and a negative one becomes 0: a stored -5
        // resumes at 0 seconds.
        elapsed_ = elapsedValue.is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                           elapsedValue.get<std::uint64_t>(), INT64_MAX))
                                                     : std::max<std::int64_t>(elapsedValue.get<std::int64_t>(), 0);
        // Derived from the position, not stored, so it cannot disagree with the cards.
        won_ = game_.isWon();
        return true;
    }

    // ---- Lifecycle -------------------------------------------------------------------

    void start() override {
        // A second call does nothing until stop() clears the flag; otherwise two clocks would run.
        if (started_) return;
        started_ = true;
        if (!won_) startClock();
        // Watching comes first because the solver's plan then plays the deal to its end. Without a
        // watch, a resumed position that can finish itself starts doing so.
        if (watch_)
            startWatching();
        else if (game_.canAutoFinish())
            autoFinish();
        announce();
    }

    void stop() override {
        // The tasks are cancelled first, so no scheduled step changes the position around the save
        // below.
        cancelAll();
        started_ = false;
        // The callbacks that would clear these two flags have just been cancelled. Left set, they
        // would block taps and hints after the next start().
        autoFinishing_ = false;
        hinting_ = false;
        autosave();
        announce();
    }

    // ---- Play --------------------------------------------------------------------------

    bool tapCard(std::int64_t id, double w, double h) override {
        // Finds what the card lifts in the current layout. A card without a source, or an unknown
        // id, is ignored without feedback.
        const auto place = placeOf(id, w, h);
        if (!place || !place->source) return false;
        return tapSource(*place->source);
    }

    bool tapSource(const Source& source) {
        // While the computer is playing, the player's taps must not change the position its plan
        // was made for.
        if (watch_ || autoFinishing_) return false;
        // The game chooses the target. When it finds none, the player gets only the haptic signal.
        if (const auto move = game_.tapMove(source)) return perform(*move, false);
        haptic();
        return false;
    }

    bool tapStock() override {
        if (watch_ || autoFinishing_) return false;
        if (const auto move = game_.stockMove()) return perform(*move, false);
        if (auto reason = game_.stockBlockedReason()) {
            // The closure holds its own copy of the position, so the text can be worded again
            // later without reaching into this engine. The next move made clears it.
            notice_ = [game = game_] { return game.stockBlockedReason(); };
            haptic();
            announce();
        }
        // False even when a notice was put up: the result says only whether a move was made.
        return false;
    }

    bool dropCard(std::int64_t id, double x, double y, double w, double h) override {
        if (watch_) return false;
        // x and y are in the coordinates of a board of this size, so one layout serves both to
        // find the lifted card and to find the drop target.
        const L layout(game_, w, h);
        const auto place = placeIn(layout, id);
        if (!place || !place->source) return false;
        const auto move = layout.dropMove(*place->source, x, y);
        // No target under the point and a move the rules refuse are treated alike.
        if (!move || !perform(*move, false)) {
            haptic();
            return false;
        }
        return true;
    }

    bool canLift(std::int64_t id, double w, double h) const override {
        if (watch_) return false;
        const auto place = placeOf(id, w, h);
        return place && place->source.has_value();
    }

    QVariantList groupOf(std::int64_t id, double w, double h) const override {
        QVariantList out;
        // The layout's group lists the cards that travel with this one; an unknown id gives an
        // empty list.
        if (const auto place = placeOf(id, w, h))
            for (const std::int64_t member : place->group) out.append(small(member));
        return out;
    }

    bool performJSON(const nlohmann::json& value) override {
        Move move;
        // The JSON reader reports a malformed move by throwing. It is turned into a plain refusal
        // here, before anything has changed.
        try {
            value.get_to(move);
        } catch (const nlohmann::json::exception&) {
            return false;
        }
        // Passed as a move of the player, so it does not set botTouched_.
        return perform(move, false);
    }

    // The one way a move reaches game_; undo and new deals replace the position by other routes.
    // Returns false, with nothing changed, when the deal is won or the rules refuse the move.
    bool perform(const Move& move, bool byComputer) {
        if (won_) return false;
        // Compared before the move is applied, since the stock move of the next position may be a
        // different one. The result only picks the sound.
        const auto stockMove = game_.stockMove();
        const bool isStock = stockMove && *stockMove == move;
        // The move is tried on a copy, so a refused one leaves both the position and the trail
        // untouched.
        G next = game_;
        if (!next.apply(move)) return false;
        // game_ is moved from here and must not be read until it gets its new value below.
        trail_.push_back(std::move(game_));
        while (trail_.size() > kTrailLimit) trail_.pop_front();
        game_ = std::move(next);
        // The held cards, the hint and the notice all describe the position just left.
        held_.reset();
        hint_.reset();
        notice_ = nullptr;
        // Stays set until the next deal, even if the move is undone, and keeps the deal out of the
        // records.
        if (byComputer) botTouched_ = true;
        sound(isStock ? SoundCue::flip : SoundCue::deal);
        // A won deal is not saved: didWin removes the stored one instead.
        if (game_.isWon()) {
            didWin();
        } else {
            autosave();
            // This is also reached from the steps of a running auto-finish, where autoFinish
            // returns at once because its flag is set.
            if (!watch_ && game_.canAutoFinish()) autoFinish();
        }
        announce();
        return true;
    }

    void undo() override {
        // canUndo already rules out a won deal, a watched one and an empty trail.
        if (!canUndo() || autoFinishing_) return;
        // The trail holds whole positions, so the move count and score go back with the cards. The
        // clock is not part of a position and runs on.
        game_ = std::move(trail_.back());
        trail_.pop_back();
        held_.reset();
        hint_.reset();
        sound(SoundCue::chips);
        say(tr("Move undone"));
        autosave();
        announce();
    }

    void requestHint() override {
        // One search at a time; a further request while one runs is dropped.
        if (watch_ || won_ || hinting_) return;
        hinting_ = true;
        hint_.reset();
        // The search works on this copy in the background while the player may go on changing
        // game_.
        const G copy = game_;
        auto stop = freshStop(hintStop_);
        hintTask_ = scheduler().background(
            [copy, stop]() -> std::optional<Move> {
                // The first move of a winning line is the best hint. If the solver finds none
                // within its budget, the game's own quick hint is used.
                const auto plan = G::solve(copy, SolitaireGame::solveBudget, stop.get());
                if (plan && !plan->empty()) return plan->front();
                // A stopped search also comes back without a plan, which says nothing about the
                // position, so no fallback is computed for it.
                if (stopRequested(stop.get())) return std::nullopt;
                return copy.hint();
            },
            [this, copy](std::optional<Move> found) {
                hinting_ = false;
                // The player has moved meanwhile and the hint would fit the old position. The flag
                // is already cleared, so a new request can start.
                if (!(game_ == copy)) {
                    announce();
                    return;
                }
                hint_ = found;
                // Position and move are captured by value, so the text can be worded again on each
                // read.
                if (found)
                    notice_ = [game = game_, move = *found] { return game.hintText(move); };
                else
                    notice_ = [] { return std::optional(tr("No moves left. Try undo, or start a new game.")); };
                announce();
            });
        announce();
    }

    // ---- Deals ---------------------------------------------------------------------------

    void newGame(int variantIndex, std::optional<SolitaireMode> mode) override {
        std::optional<Variant> variant;
        const auto variants = G::variants();
        // An index outside the list leaves the variant empty, and newDeal then keeps the current
        // one.
        if (variantIndex >= 0 && static_cast<std::size_t>(variantIndex) < variants.size())
            variant = variants[static_cast<std::size_t>(variantIndex)];
        newDeal(variant, mode);
    }

    void newDeal(std::optional<Variant> variant, std::optional<SolitaireMode> mode) {
        // Comes first because it reads the move count and the variant of the deal being left,
        // which are overwritten below.
        recordAbandonedDeal();
        cancelPlay();
        // The cancelled hint task can no longer clear this flag itself.
        hinting_ = false;
        const Variant v = variant ? *variant : game_.variant();
        // A watched deal stays winnable whatever was asked for; otherwise a missing mode means the
        // current one.
        mode_ = watch_ ? SolitaireMode::winnable : mode.value_or(mode_);
        seed_ = seedFor(v, mode_);
        game_ = G::deal(seed_, v);
        resetForDeal();
        sound(SoundCue::shuffle);
        autosave();
        // Each watched deal needs its own search, as the old plan belongs to the old cards.
        if (watch_) startWatching();
        announce();
    }

    void restartDeal() override {
        recordAbandonedDeal();
        cancelPlay();
        hinting_ = false;
        // The same seed and variant lay out the same cards again, and the mode is left as it is.
        game_ = G::deal(seed_, game_.variant());
        resetForDeal();
        autosave();
        if (watch_) startWatching();
        announce();
    }

    void watchItSolve() override {
        if (watch_) return;
        // Attached before the new deal is made. With watch_ set, recordAbandonedDeal does not
        // count the deal left behind, and autosave does not overwrite the player's stored deal
        // with a watched one.
        attachWatch();
        newDeal(std::nullopt, SolitaireMode::winnable);
    }

    void stopWatching() override {
        if (!watch_) return;
        bot_.cancel();
        next_.cancel();
        // Cancelling the task is not enough to end a search that is already running, so its stop
        // flag is raised as well.
        stopSearch(botStop_);
        botPlan_.clear();
        solveFailures_ = 0;
        WatchPlay* watch = watch_;
        // Cleared before the code below runs, because autosave, newDeal and autoFinish all test it
        // to tell a watched deal from a player's.
        watch_ = nullptr;
        QObject::disconnect(watch, nullptr, owner, nullptr);
        // deleteLater destroys the object only once control is back in the event loop, so a
        // handler of its signals that is still on the stack does not lose its sender.
        watch->deleteLater();
        // A finished deal leaves nothing to take over, so the player gets a new random one.
        // Otherwise the player goes on from the position reached, can undo the computer's moves,
        // and plays outside the records if the computer made any.
        if (won_) {
            newDeal(std::nullopt, SolitaireMode::random);
        } else {
            autosave();
            if (game_.canAutoFinish()) autoFinish();
        }
        announce();
    }

    // Only stores the choice for a later launch; the current deal is not touched. An index outside
    // the list stores the current variant.
    void rememberChoice(int variantIndex, SolitaireMode mode) override {
        Variant variant = game_.variant();
        const auto variants = G::variants();
        if (variantIndex >= 0 && static_cast<std::size_t>(variantIndex) < variants.size())
            variant = variants[static_cast<std::size_t>(variantIndex)];
        store().remember(G::kind, G::variantKey(variant), mode);
    }

    SolitaireMode rememberedMode() const override { return store().rememberedMode(G::kind); }

    // ---- State ----------------------------------------------------------------------------

    CardGameKind kind() const override { return G::kind; }
    bool hasScore() const override { return G::hasScore; }
    QStringList variantLabels() const override {
        QStringList out;
        for (const Variant v : G::variants()) out.append(QString::fromStdString(G::variantLabel(v)));
        return out;
    }
    int variantIndex() const override {
        const auto variants = G::variants();
        for (std::size_t i = 0; i < variants.size(); ++i)
            if (variants[i] == game_.variant()) return static_cast<int>(i);
        return 0;
    }
    SolitaireMode mode() const override { return mode_; }
    std::uint64_t seed() const override { return seed_; }
    std::int64_t score() const override { return game_.score(); }
    std::int64_t moves() const override { return game_.moveCount(); }
    std::int64_t elapsed() const override { return elapsed_; }
    bool won() const override { return won_; }
    // Worded on each read, so the text follows the current language.
    QString notice() const override {
        const std::optional<std::string> text = notice_ ? notice_() : std::nullopt;
        return text ? QString::fromStdString(*text) : QString();
    }
    bool hinting() const override { return hinting_; }
    bool autoFinishing() const override { return autoFinishing_; }
    bool canUndo() const override { return !trail_.empty() && !won_ && !watch_; }
    WatchPlay* watch() const override { return watch_; }
    std::optional<SolitaireRecordBreaks> broke() const override { return broke_; }
    // The ids are worked out from the current position, which fits because a move, an undo and a
    // new deal each clear hint_.
    QVariantList hintIDs() const override {
        QVariantList out;
        if (hint_)
            for (const std::int64_t id : game_.cardIDs(*hint_)) out.append(small(id));
        return out;
    }
    bool botTouched() const override { return botTouched_; }
    std::size_t trailSize() const override { return trail_.size(); }
    nlohmann::json positionJSON() const override { return nlohmann::json(game_); }

    std::pair<double, double> cardSize(double w, double h) const override {
        const L layout(game_, w, h);
        return {layout.cw, layout.ch};
    }

    QVariantList cards(double w, double h) const override {
        const L layout(game_, w, h);
        QVariantList out;
        // While the computer plays, no card is offered as movable, which agrees with canLift.
        const bool watching = watch_ != nullptr;
        for (const auto& p : layout.places(game_)) {
            QVariantMap card;
            card.insert(QStringLiteral("id"), small(p.cardID));
            card.insert(QStringLiteral("rank"), small(p.card.rank));
            card.insert(QStringLiteral("suit"), static_cast<int>(suitRaw(p.card.suit)));
            card.insert(QStringLiteral("x"), p.x);
            card.insert(QStringLiteral("y"), p.y);
            // Drawing order travels as a value of its own, so the list need not be in that order.
            card.insert(QStringLiteral("z"), small(p.z));
            card.insert(QStringLiteral("faceUp"), p.faceUp);
            card.insert(QStringLiteral("hidden"), p.hidden);
            card.insert(QStringLiteral("movable"), p.source.has_value() && !watching);
            out.append(card);
        }
        return out;
    }

    QVariantList slotList(double w, double h) const override {
        const L layout(game_, w, h);
        QVariantList out;
        for (const SolitaireSlot& s : layout.outlines(game_)) {
            QVariantMap slot;
            slot.insert(QStringLiteral("id"), QString::fromStdString(s.id));
            slot.insert(QStringLiteral("x"), s.x);
            slot.insert(QStringLiteral("y"), s.y);
            slot.insert(QStringLiteral("symbol"), QString::fromStdString(s.symbol));
            slot.insert(QStringLiteral("text"), QString::fromStdString(s.text));
            slot.insert(QStringLiteral("red"), s.red);
            slot.insert(QStringLiteral("isStock"), s.isStock);
            out.append(slot);
        }
        return out;
    }

    // ---- The keyboard ----------------------------------------------------------------------

    bool moveCursor(CursorStep step) override {
        const auto piles = solitairePiles(game_);
        // The step starts from the settled cursor, since the cards may have moved since it was
        // last set. False means that the step led nowhere.
        const SolitaireCursor from = settled(piles);
        const SolitaireCursor to = cursorMoved(piles, from, step);
        if (to == from) return false;
        setCursor(piles, to);
        return true;
    }

    void cursorToPile(std::int64_t index) override {
        const auto piles = solitairePiles(game_);
        // An index outside the piles leaves the cursor where it is.
        if (index < 0 || index >= static_cast<std::int64_t>(piles.size())) return;
        setCursor(piles, cursorOnPile(piles, index));
    }

    // With nothing held, a press draws from the stock or picks up the card under the cursor. With
    // cards held, the same card again plays them as a tap would, another card of the same pile is
    // picked up instead, and another pile is tried as the target.
    void pressCursor(double w, double h) override {
        if (watch_ || autoFinishing_ || won_) return;
        const auto piles = solitairePiles(game_);
        const SolitaireCursor at = settled(piles);
        const SolitairePile& pile = piles[static_cast<std::size_t>(at.pile)];
        if (pile.kind == SolitairePile::Kind::stock && !held_) {
            drawStock();
            return;
        }
        // On an empty pile there is no card, but the pile can still be the target of held cards.
        const std::optional<std::int64_t> id =
            at.card >= 0 ? std::optional<std::int64_t>(pile.ids[static_cast<std::size_t>(at.card)]) : std::nullopt;
        if (held_) {
            // A copy, because a successful perform clears held_ while the source and the card are
            // still needed afterwards.
            const Held held = *held_;
            if (id && *id == held.cardID) {
                // The second press on the card picked up: where a tap sends it.
                held_.reset();
                const auto move = game_.tapMove(held.source);
                if (move && perform(*move, false)) {
                    sayMoved(held);
                    return;
                }
                // The cards have already been let go here, unlike after a refused move to another
                // pile below.
                haptic();
                say(fillIn(tr("No move for %1"), {spokenCardName(held.card)}));
                tellCursor();
                return;
            }
            if (at.pile == held.pile && id) {
                // Released before pick runs, so if the new card cannot be lifted nothing stays
                // held.
                held_.reset();
                pick(pile, at, w, h);
                return;
            }
            const auto move = pileMove(game_, held.source, pile);
            if (move && perform(*move, false)) {
                // The piles are read again because the move has changed them. The cursor follows
                // the cards onto the target pile.
                const auto after = solitairePiles(game_);
                setCursor(after, cursorOnPile(after, at.pile));
                sayMoved(held);
                return;
            }
            // held_ is kept, so another pile can be tried with the same cards.
            haptic();
            say(fillIn(tr("%1 cannot go there"), {spokenCardName(held.card)}));
            return;
        }
        if (id) pick(pile, at, w, h);
    }

    bool putBack() override {
        if (!held_) return false;
        // Copied out first, as the reset destroys the held record that the spoken text still
        // needs.
        const Card card = held_->card;
        held_.reset();
        say(fillIn(tr("Put back %1"), {spokenCardName(card)}));
        tellCursor();
        return true;
    }

    void drawStock() override {
        if (watch_ || autoFinishing_ || won_) return;
        const auto before = solitairePiles(game_);
        const bool hasStock = std::any_of(before.begin(), before.end(), [](const SolitairePile& p) {
            return p.kind == SolitairePile::Kind::stock;
        });
        if (!hasStock) return;  // FreeCell
        held_.reset();
        // No stock move means either that the rules forbid it, with a reason to give, or that
        // nothing is left to deal.
        if (!game_.stockMove()) {
            // The reason a deal is refused is said before it shows as the notice.
            const auto blocked = game_.stockBlockedReason();
            say(blocked ? *blocked : tr("The stock is empty"));
            // Cannot move anything here; it is called for the notice and the haptic signal.
            tapStock();
            tellCursor();
            return;
        }
        // The spoken text is chosen from the position after the draw. A waste pile that is now
        // empty means the stock move turned it back over, and a game without a waste pile falls
        // through to the row message.
        if (!tapStock()) return;
        const auto piles = solitairePiles(game_);
        for (const SolitairePile& p : piles) {
            if (p.kind != SolitairePile::Kind::waste) continue;
            if (p.cards.empty())
                say(tr("The waste is turned back over"));
            else
                say(fillIn(tr("Drew %1"), {spokenCardName(p.cards.back())}));
            return;
        }
        say(tr("Dealt a new row"));
    }

    QVariantList pileList(double w, double h) const override {
        // Layout and places are built once and shared by the piles, since boxOf only looks cards
        // up in them.
        const L layout(game_, w, h);
        const auto places = layout.places(game_);
        QVariantList out;
        for (const SolitairePile& pile : solitairePiles(game_)) {
            QVariantMap entry = boxOf(layout, places, pile, -1);
            entry.insert(QStringLiteral("id"), QString::fromStdString(pile.id()));
            entry.insert(QStringLiteral("name"), QString::fromStdString(pileDescription(pile)));
            out.append(entry);
        }
        return out;
    }

    // Settled on each read, so a view never sees an index the current piles do not have.
    SolitaireCursor cursor() const override { return settled(solitairePiles(game_)); }

    int cursorCard() const override {
        const auto piles = solitairePiles(game_);
        const SolitaireCursor at = settled(piles);
        // A negative card index means that the cursor is on the pile itself, and -1 passes that on
        // in place of an id.
        if (at.card < 0) return -1;
        return static_cast<int>(piles[static_cast<std::size_t>(at.pile)].ids[static_cast<std::size_t>(at.card)]);
    }

    QVariantMap cursorRect(double w, double h) const override {
        const L layout(game_, w, h);
        const auto piles = solitairePiles(game_);
        const SolitaireCursor at = settled(piles);
        return boxOf(layout, layout.places(game_), piles[static_cast<std::size_t>(at.pile)], at.card);
    }

    QString cursorText() const override {
        const auto piles = solitairePiles(game_);
        return QString::fromStdString(cursorDescription(piles, settled(piles)));
    }

    QVariantList heldIDs() const override {
        QVariantList out;
        if (!held_) return out;
        for (const std::int64_t id : held_->group) out.append(small(id));
        return out;
    }

private:
    using Place = typename L::Place;

    // Cards picked up with the keyboard: from which pile, the grabbed card, what it lifts.
    struct Held {
        // The pile's index in the list from solitairePiles.
        std::int64_t pile = 0;
        std::int64_t cardID = 0;
        Card card;
        // Describes cards by their position at the moment of the grab. It is worthless after the
        // position changes, which is why perform, undo and resetForDeal drop the whole record.
        Source source;
        // The ids of the cards lifted together, the grabbed one included.
        std::vector<std::int64_t> group;
    };

    // The cursor on the piles of the position: on its card wherever that card
    // now lies in the cursor's pile, else on the pile's top card.
    SolitaireCursor settled(const std::vector<SolitairePile>& piles) const {
        SolitaireCursor at = cursor_;
        // With cursorID_ at -1 the search is skipped and the stored indices go to cursorSettled as
        // they are.
        if (cursorID_ >= 0 && at.pile >= 0 && at.pile < static_cast<std::int64_t>(piles.size())) {
            const auto& ids = piles[static_cast<std::size_t>(at.pile)].ids;
            const auto found = std::find(ids.begin(), ids.end(), cursorID_);
            // With ids 5, 9, 30 and the cursor on 9 the index is 1. Once 9 has left the pile, the
            // largest number stands for a place past the end, which cursorSettled has to bring
            // back into the pile.
            at.card = found != ids.end() ? found - ids.begin() : std::numeric_limits<std::int64_t>::max();
        }
        return cursorSettled(piles, at);
    }

    void setCursor(const std::vector<SolitairePile>& piles, SolitaireCursor at) {
        // Settled before use, because the indexing below relies on a pile and card that exist.
        at = cursorSettled(piles, at);
        cursor_ = at;
        const auto& pile = piles[static_cast<std::size_t>(at.pile)];
        // Index and id are both kept: the id lets settled find the card again after cards have
        // been added or removed around it.
        cursorID_ = at.card >= 0 ? pile.ids[static_cast<std::size_t>(at.card)] : -1;
        tellCursor();
    }

    void tellCursor() const {
        if (owner) emit owner->cursorChanged();
    }

    void say(const std::string& text) const {
        if (owner) owner->say(QString::fromStdString(text));
    }
    void say(const QString& text) const {
        if (owner) owner->say(text);
    }

    // Picks up the card under the cursor with whatever lies on it that moves along. The caller
    // must have checked that at.card is a real index.
    void pick(const SolitairePile& pile, SolitaireCursor at, double w, double h) {
        const std::int64_t id = pile.ids[static_cast<std::size_t>(at.card)];
        const Card card = pile.cards[static_cast<std::size_t>(at.card)];
        const auto place = placeOf(id, w, h);
        if (!place || !place->source) {
            haptic();
            say(fillIn(tr("%1 cannot be moved"), {spokenCardName(card)}));
            return;
        }
        held_ = Held{at.pile, id, card, *place->source, place->group};
        // The group counts the grabbed card too: a group of 3 is announced as the card and 2 cards
        // on it.
        const auto more = static_cast<std::int64_t>(place->group.size()) - 1;
        if (more > 0)
            say(fillIn(trPlural("Picked up %1 and %n cards on it", "Picked up %1 and 1 card on it", more),
                       {spokenCardName(card)}));
        else
            say(fillIn(tr("Picked up %1"), {spokenCardName(card)}));
        tellCursor();
    }

    // Says where the held cards went.
    void sayMoved(const Held& held) {
        // Looks for the card where it lies now instead of relying on the chosen target: a tap
        // picks its own target, and in Spider a run completed by the move has already left the
        // column.
        for (const SolitairePile& pile : solitairePiles(game_)) {
            if (std::find(pile.ids.begin(), pile.ids.end(), held.cardID) == pile.ids.end()) continue;
            say(fillIn(tr("Moved %1 to %2"), {spokenCardName(held.card), pileTitle(pile)}));
            return;
        }
    }

    // The box of a pile's cards from index `from` on; with −1 the whole pile,
    // its outline included.
    static QVariantMap boxOf(const L& layout, const std::vector<Place>& places, const SolitairePile& pile,
                             std::int64_t from) {
        // Stays all zero when neither an outline nor a visible card is added.
        double left = 0, top = 0, right = 0, bottom = 0;
        bool any = false;
        // The first rectangle sets the box and later ones widen it. With a card height of 60 and
        // half width 20, cards at (100, 200) and (100, 220) give left 80, top 170, width 40 and
        // height 80.
        const auto add = [&](double cx, double cy, double halfWidth) {
            const double l = cx - halfWidth, t = cy - layout.ch / 2, r = cx + halfWidth, b = cy + layout.ch / 2;
            if (!any) {
                left = l, top = t, right = r, bottom = b;
                any = true;
                return;
            }
            left = std::min(left, l), top = std::min(top, t), right = std::max(right, r), bottom = std::max(bottom, b);
        };
        // The outline is added so that an empty pile still has a box for the cursor to show.
        if (from < 0) {
            const double y = layout.rowY(pile.row);
            add(layout.slotX(pile.slot), y, layout.cw / 2);
            // The completed runs lie in the eight board columns from the third on.
            if (pile.kind == SolitairePile::Kind::runs) add(layout.slotX(pile.slot + 7), y, layout.cw / 2);
        }
        // A start of -1 counts as 0 here, so the whole pile is covered.
        for (std::size_t i = static_cast<std::size_t>(std::max<std::int64_t>(from, 0)); i < pile.ids.size(); ++i) {
            const std::int64_t id = pile.ids[i];
            // The binary search requires the layout to list its places in ascending order of card
            // id; in another order cards would be missed without notice.
            const auto found = std::lower_bound(places.begin(), places.end(), id,
                                                [](const Place& p, std::int64_t key) { return p.cardID < key; });
            // Cards the layout hides do not stretch the box.
            if (found == places.end() || found->cardID != id || found->hidden) continue;
            add(found->x, found->y, layout.cw / 2);
        }
        QVariantMap box;
        box.insert(QStringLiteral("x"), left);
        box.insert(QStringLiteral("y"), top);
        box.insert(QStringLiteral("width"), right - left);
        box.insert(QStringLiteral("height"), bottom - top);
        return box;
    }

    std::optional<Place> placeIn(const L& layout, std::int64_t id) const {
        // Returns a copy, because the list of places lives only for this loop.
        for (auto& p : layout.places(game_))
            if (p.cardID == id) return p;
        return std::nullopt;
    }

    std::optional<Place> placeOf(std::int64_t id, double w, double h) const {
        const L layout(game_, w, h);
        return placeIn(layout, id);
    }

    // ---- Services ----
    Scheduler& scheduler() const { return services_.scheduler ? *services_.scheduler : Scheduler::shared(); }
    // Like the other accessors here, takes the service handed in and falls back to the shared one
    // when none was given.
    SolitaireStore& store() const { return services_.store ? *services_.store : SolitaireStore::shared(); }
    CardGameStore& cardGames() const { return services_.cardGames ? *services_.cardGames : CardGameStore::shared(); }
    ProgressStore& progress() const { return services_.progress ? *services_.progress : ProgressStore::shared(); }
    void sound(SoundCue cue) const {
        if (services_.sound)
            services_.sound(cue);
        else
            SoundManager::shared().play(cue);
    }
    void haptic() const {
        if (services_.haptic)
            services_.haptic();
        else
            SoundManager::shared().haptic(2);  // the level-change pattern
    }
    // The platform's random source is used only when the services bring none of their own.
    std::uint64_t draw(std::uint64_t bound) const {
        const RandomSource source = services_.random ? services_.random : systemRandomSource();
        return boundedDraw(bound, source);
    }
    std::uint64_t seedFor(Variant variant, SolitaireMode mode) const {
        switch (mode) {
            case SolitaireMode::winnable:
                // The number may exceed the list's length: Spider's winnableSeed, for one, reduces
                // it modulo that length.
                return G::winnableSeed(variant, static_cast<std::int64_t>(draw(10000)));
            // The day's number serves as the index, so the same variant gives the same deal for as
            // long as today() keeps its value.
            case SolitaireMode::daily: return G::winnableSeed(variant, progress().today());
            case SolitaireMode::random: break;
        }
        // The added 1 keeps seed 0 out, and with a draw below its bound the sum cannot wrap.
        // Spider treats 0 as 1, so those two seeds would be the same deal.
        return 1 + draw(std::numeric_limits<std::uint64_t>::max());
    }
    void announce() const {
        if (owner) owner->announce();
    }

    // ---- Tasks ----
    static std::shared_ptr<SolverStop> freshStop(std::shared_ptr<SolverStop>& slot) {
        // Raises the flag of the search before and then makes a new one. Reusing the old flag
        // would set a search that has not yet noticed it running again.
        stopSearch(slot);
        slot = std::make_shared<SolverStop>(false);
        return slot;
    }
    static void stopSearch(std::shared_ptr<SolverStop>& slot) {
        // Relaxed order is enough, as no other data is passed through the flag. The search holds
        // its own share of it, so the reset below does not pull it away.
        if (slot) slot->store(true, std::memory_order_relaxed);
        slot.reset();
    }
    // Stops what plays or searches but leaves the clock alone; newDeal and restartDeal start that
    // again through resetForDeal.
    void cancelPlay() {
        bot_.cancel();
        hintTask_.cancel();
        next_.cancel();
        stopSearch(botStop_);
        stopSearch(hintStop_);
    }
    void cancelAll() {
        tick_.cancel();
        cancelPlay();
    }

    void startClock() {
        // Schedules a single tick, and each tick schedules the next.
        tick_ = scheduler().after(1.0, [this] { tick(); });
    }
    void tick() {
        if (won_) return;
        // A paused watch stops the count but not the ticking, so the clock picks up by itself when
        // play goes on.
        if (!(watch_ && watch_->paused()) && elapsed_ < INT64_MAX) ++elapsed_;
        tick_ = scheduler().after(1.0, [this] { tick(); });
        announce();
    }

    void resetForDeal() {
        // Expects game_ to hold the new deal already, because the cursor's home is worked out from
        // its piles.
        trail_.clear();
        held_.reset();
        cursor_ = cursorHome(solitairePiles(game_));
        cursorID_ = -1;
        elapsed_ = 0;
        won_ = false;
        hint_.reset();
        broke_.reset();
        notice_ = nullptr;
        botTouched_ = false;
        // solveFailures_ is left alone: it counts failures over successive deals, and each of
        // those deals passes through here.
        botPlan_.clear();
        autoFinishing_ = false;
        // The clock starts right below, so a later start() must find the session running and not
        // add a second one.
        started_ = true;
        startClock();
    }

    void attachWatch() {
        // The owner is the QObject parent and deletes the watch with itself, if stopWatching has
        // not done so before.
        watch_ = new WatchPlay(owner);
        if (owner) {
            // The session passes the watch's changes on as its own, so a view bound to the session
            // alone is told of them.
            QObject::connect(watch_, &WatchPlay::pausedChanged, owner, &SolitaireSession::changed);
            QObject::connect(watch_, &WatchPlay::speedChanged, owner, &SolitaireSession::changed);
            QObject::connect(watch_, &WatchPlay::cleanChanged, owner, &SolitaireSession::changed);
        }
    }

    // Runs fn now, or once the watch is not paused; the wait belongs to `task`.
    void whenPlaying(Task& task, std::function<void()> fn) {
        // With no watch, or no token to tie the wait to, fn runs before this call returns.
        if (watch_ && task.token())
            watch_->waitWhilePaused(scheduler(), task.token(), std::move(fn));
        else
            fn();
    }

    void autoFinish() {
        // The moves of the plan come back here through perform. Without the flag each of them
        // would build a new plan and begin again.
        if (autoFinishing_ || !game_.canAutoFinish()) return;
        autoFinishing_ = true;
        // The plan is made once for the position as it stands; the steps below only walk along it.
        finishPlan_ = game_.finishMoves();
        finishNext_ = 0;
        bot_ = scheduler().after(kFinishPause, [this] { finishStep(); });
    }
    // Plays one move and schedules the next step, so that the moves can be seen one by one.
    void finishStep() {
        whenPlaying(bot_, [this] {
            if (finishNext_ >= finishPlan_.size()) {
                autoFinishing_ = false;
                announce();
                return;
            }
            // The index moves on before the move is played, so no step plays the same move twice.
            const Move move = finishPlan_[finishNext_++];
            // A refused move means that the plan no longer fits the position, so the run ends and
            // the player gets control back.
            if (!perform(move, watch_ != nullptr)) {
                autoFinishing_ = false;
                announce();
                return;
            }
            if (!autoFinishing_) return;  // the deal was won
            // Ends the run at once after the last move rather than after one more pause.
            if (finishNext_ >= finishPlan_.size()) {
                autoFinishing_ = false;
                announce();
                return;
            }
            bot_ = scheduler().after(kFinishPause, [this] { finishStep(); });
        });
    }

    void startWatching() {
        botPlan_.clear();
        const G copy = game_;
        // Raises the stop flag of an earlier search, so that at most one is wanted at a time.
        auto stop = freshStop(botStop_);
        bot_ = scheduler().background(
            [copy, stop] { return G::solve(copy, SolitaireGame::solveBudget, stop.get()); },
            [this](std::optional<std::vector<Move>> plan) {
                // The watch may have ended while the search ran; its result then has no use.
                if (!watch_) return;
                if (!plan) {
                    // Failures 1 to 5 in a row each bring another deal; the sixth exceeds the
                    // limit and puts up the notice. Only a solved deal or the end of watching sets
                    // the count back to 0.
                    if (++solveFailures_ > kSolveRetries) {
                        // The watcher has no Undo: it can take the seat or deal again.
                        notice_ = [] {
                            return std::optional(tr("The computer found no way to win these deals. Take a seat to "
                                                    "play this one, or start a new game."));
                        };
                        announce();
                        return;
                    }
                    newDeal(std::nullopt, std::nullopt);
                    return;
                }
                solveFailures_ = 0;
                botPlan_.assign(plan->begin(), plan->end());
                playPlan();
            });
    }
    void playPlan() {
        if (botPlan_.empty() || won_ || !watch_) return;
        const auto stockMove = game_.stockMove();
        // Dealing from the stock gets a shorter pause than a move between piles.
        const double pause = (stockMove && *stockMove == botPlan_.front()) ? kStockPause : kPlanPause;
        bot_ = scheduler().after(watch_->scaled(pause), [this] {
            // Asked when the pause is over, so pausing during the wait still holds the next move
            // back.
            whenPlaying(bot_, [this] {
                // Checked again because the plan or the watch may have gone while this step was
                // waiting.
                if (!watch_ || botPlan_.empty()) return;
                // Copied before the erase, which would leave a reference pointing at the wrong
                // move.
                const Move move = botPlan_.front();
                botPlan_.erase(botPlan_.begin());
                // A refused move ends the playing, as the rest of the plan builds on it.
                if (!perform(move, true)) return;
                playPlan();
            });
        });
    }

    void didWin() {
        // Set before anything else: from here on perform, tick and autosave do nothing for this
        // deal.
        won_ = true;
        tick_.cancel();
        // This is how finishStep learns that the move it just played has won.
        autoFinishing_ = false;
        sound(SoundCue::bigWin);
        haptic();
        // Records, XP and missions count only when the player made every move of the deal.
        if (!watch_ && !botTouched_) {
            const auto score = game_.score();
            // A reference into the store's records, so recordWin changes the entry in place and
            // writeRecords saves it. What it returns says which records were broken.
            SolitaireRecordEntry& entry = store().records().entries[recordsKey()];
            broke_ = recordWin(entry, elapsed_, game_.moveCount(), score);
            store().writeRecords();
            cardGames().recordGame(G::kind, true, score);
            ProgressStore& p = progress();
            p.rollMissions();
            p.addXP(30);
            p.advanceMission(MissionKind::playHands, 1);
            p.advanceMission(MissionKind::winHands, 1);
            p.save();
        }
        // A finished deal must not be resumed at the next launch. This is done for a watched win
        // as well.
        store().clearDeal(G::kind);
        if (watch_) {
            // The next deal keeps the variant, and it waits longer if the watch is paused when the
            // time is up.
            next_ = scheduler().after(watch_->scaled(kNextDealPause), [this] {
                whenPlaying(next_, [this] { newDeal(std::nullopt, std::nullopt); });
            });
        }
    }

    void recordAbandonedDeal() {
        // Leaving after 7 moves costs nothing, after 8 it counts as a game played and lost.
        // Watched deals, deals the computer had a hand in and won ones are left out.
        if (watch_ || botTouched_ || won_ || game_.moveCount() < kAbandonedMoves) return;
        SolitaireRecordEntry& entry = store().records().entries[recordsKey()];
        // The count stops at its largest value, because overflow of a signed number is undefined.
        if (entry.played < INT64_MAX) ++entry.played;
        store().writeRecords();
        cardGames().recordGame(G::kind, false, 0);
        ProgressStore& p = progress();
        p.rollMissions();
        p.addXP(3);
        p.advanceMission(MissionKind::playHands, 1);
        p.save();
    }

    // Each variant has records of its own.
    std::string recordsKey() const { return solitaireRecordsKey(G::kind, G::variantKey(game_.variant())); }

    void autosave() {
        // Watched deals are never stored, and a won one must not come back after didWin has
        // cleared it.
        if (watch_ || won_ || !store().hasPreferences()) return;
        try {
            nlohmann::json trail = nlohmann::json::array();
            // Skips the oldest positions: with 75 in the trail, from is 15 and entries 15 to 74
            // are written, the newest 60.
            const std::size_t from = trail_.size() > kSavedTrail ? trail_.size() - kSavedTrail : 0;
            for (std::size_t i = from; i < trail_.size(); ++i) trail.push_back(trail_[i]);
            // restore demands each of these five keys, so a change here has to be made there too.
            nlohmann::json saved{{"game", game_},
                                 {"trail", std::move(trail)},
                                 {"seed", seed_},
                                 {"mode", std::string(modeText(mode_))},
                                 {"elapsed", elapsed_}};
            store().saveDeal(G::kind, saved);
        } catch (const nlohmann::json::exception&) {
            // An encoding failure skips the write; the deal goes on.
        }
    }

    SolitaireServices services_;
    // A valid deal from the start, so the getters and the cursor below have a position before deal
    // or restore puts in the real one.
    G game_ = G::deal(1, G::defaultVariant());
    std::int64_t elapsed_ = 0;
    bool won_ = false;
    SolitaireMode mode_ = SolitaireMode::random;
    std::uint64_t seed_ = 1;
    // Belongs to the position in game_ and is cleared whenever that changes.
    std::optional<Move> hint_;
    bool hinting_ = false;
    WatchPlay* watch_ = nullptr;  // a child of the owner
    std::optional<SolitaireRecordBreaks> broke_;
    // Worded when read, so that another language rewords a notice on screen.
    std::function<std::optional<std::string>()> notice_;
    bool autoFinishing_ = false;
    // Earlier positions, the oldest in front; undo takes from the back.
    std::deque<G> trail_;
    Task tick_;
    // Shared by the solver search, the watched moves and the auto-finish steps, which take turns:
    // a watched deal follows its plan, and auto-finish starts only without a watch.
    Task bot_;
    Task hintTask_;
    Task next_;
    // Each running search has its own flag, shared with the background task. Null when no search
    // has been started or the last one was stopped.
    std::shared_ptr<SolverStop> hintStop_;
    std::shared_ptr<SolverStop> botStop_;
    bool started_ = false;
    bool botTouched_ = false;
    // The moves still to be played, the next one in front.
    std::vector<Move> botPlan_;
    std::vector<Move> finishPlan_;
    // The next move in finishPlan_; equal to its size when the plan is used up.
    std::size_t finishNext_ = 0;
    int solveFailures_ = 0;
    // Must stay declared after game_, because members are initialised in the order of their
    // declaration and this one reads it.
    SolitaireCursor cursor_ = cursorHome(solitairePiles(game_));
    std::int64_t cursorID_ = -1;  // the card under the cursor, −1 on a pile itself
    std::optional<Held> held_;
};

// Builds a session around a new engine and lets prepare deal or restore into it. Gives null, and
// frees both, when prepare returns false.
template <class L>
std::unique_ptr<SolitaireSession> makeSession(SolitaireServices services,
                                              const std::function<bool(Engine<L>&)>& prepare) {
    auto engine = std::make_unique<Engine<L>>(std::move(services));
    // Keeps the concrete type at hand after the owning pointer has gone into the session, which
    // keeps the engine alive.
    Engine<L>* typed = engine.get();
    // Made before prepare runs: its constructor sets the engine's owner, which attachWatch needs
    // as the parent of the watch.
    std::unique_ptr<SolitaireSession> session(new SolitaireSession(std::move(engine)));
    if (!prepare(*typed)) return nullptr;
    return session;
}

// The lambda may hold the options by reference because makeSession calls it before returning and
// does not keep it.
template <class L>
std::unique_ptr<SolitaireSession> makeFor(const SolitaireOptions& options, SolitaireServices services) {
    return makeSession<L>(std::move(services), [&options](Engine<L>& engine) {
        engine.deal(options);
        return true;
    });
}

template <class L>
std::unique_ptr<SolitaireSession> resumeFor(const nlohmann::json& saved, SolitaireServices services) {
    return makeSession<L>(std::move(services), [&saved](Engine<L>& engine) { return engine.restore(saved); });
}

}  // namespace

// ---- SolitaireSession ------------------------------------------------------------------------

SolitaireSession::SolitaireSession(std::unique_ptr<SolitaireEngine> engine) : engine_(std::move(engine)) {
    // From here on the engine can emit signals through the session and speak to it.
    engine_->owner = this;
    // Titles, pile names and notices are worded when read: another language
    // only has to say that they changed.
    connect(&Localization::shared(), &Localization::languageChanged, this, [this] {
        emit changed();
        emit boardChanged();
        emit cursorChanged();
    });
}

SolitaireSession::~SolitaireSession() {
    // The tasks go before the watch (a child of this object) does.
    engine_.reset();
}

// True for exactly the kinds that make and resume know; for others they give null.
bool SolitaireSession::isSolitaire(CardGameKind kind) noexcept {
    return kind == CardGameKind::solitaire || kind == CardGameKind::freecell || kind == CardGameKind::spider;
}

std::unique_ptr<SolitaireSession> SolitaireSession::make(const SolitaireOptions& options, SolitaireServices services) {
    switch (options.kind) {
        case CardGameKind::solitaire: return makeFor<KlondikeLayout>(options, std::move(services));
        case CardGameKind::freecell: return makeFor<FreeCellLayout>(options, std::move(services));
        case CardGameKind::spider: return makeFor<SpiderLayout>(options, std::move(services));
        default: return nullptr;
    }
}

// Null for a kind without a layout here as well as for a save the engine cannot read; the caller
// cannot tell the two apart.
std::unique_ptr<SolitaireSession> SolitaireSession::resume(CardGameKind kind, const nlohmann::json& saved,
                                                           SolitaireServices services) {
    switch (kind) {
        case CardGameKind::solitaire: return resumeFor<KlondikeLayout>(saved, std::move(services));
        case CardGameKind::freecell: return resumeFor<FreeCellLayout>(saved, std::move(services));
        case CardGameKind::spider: return resumeFor<SpiderLayout>(saved, std::move(services));
        default: return nullptr;
    }
}

std::unique_ptr<SolitaireSession> SolitaireSession::launch(CardGameKind kind, SolitaireServices services) {
    if (!isSolitaire(kind)) return nullptr;
    SolitaireStore& store = services.store ? *services.store : SolitaireStore::shared();
    if (const auto saved = store.savedDeal(kind)) {
        // The services are copied here, not moved, because they are needed again below when the
        // save cannot be read.
        if (auto session = resume(kind, *saved, services)) return session;
        store.keepDealAside(kind);
    }
    // Without a usable save, a new deal is made from the variant and mode last remembered for this
    // game.
    SolitaireOptions options;
    options.kind = kind;
    options.variantKey = store.rememberedVariant(kind).value_or(std::string());
    options.mode = store.rememberedMode(kind);
    return make(options, std::move(services));
}

// Tells views to read everything again, whichever part has changed. Changes that touch the cursor
// alone emit only its own signal.
void SolitaireSession::announce() {
    emit changed();
    emit boardChanged();
    emit cursorChanged();
}

void SolitaireSession::start() { engine_->start(); }
void SolitaireSession::stop() { engine_->stop(); }
bool SolitaireSession::tapCard(int cardID) { return engine_->tapCard(cardID, boardWidth_, boardHeight_); }
// Only the stock reacts to a tap on its outline; other slots give false.
bool SolitaireSession::tapSlot(const QString& slotID) {
    return slotID == QLatin1String("stock") && engine_->tapStock();
}
bool SolitaireSession::tapStock() { return engine_->tapStock(); }
bool SolitaireSession::dropCard(int cardID, double x, double y) {
    const bool moved = engine_->dropCard(cardID, x, y, boardWidth_, boardHeight_);
    // The lifted cards go back to their places when nothing moved.
    if (!moved) emit boardChanged();
    return moved;
}
bool SolitaireSession::canLift(int cardID) const { return engine_->canLift(cardID, boardWidth_, boardHeight_); }
QVariantList SolitaireSession::groupOf(int cardID) const { return engine_->groupOf(cardID, boardWidth_, boardHeight_); }
bool SolitaireSession::perform(const nlohmann::json& move) { return engine_->performJSON(move); }
void SolitaireSession::undo() { engine_->undo(); }
void SolitaireSession::requestHint() { engine_->requestHint(); }

// No mode, or a text that names none, reaches the engine as no choice, and it then keeps the
// current mode.
void SolitaireSession::newGame(int variantIndex, const QString& mode) {
    engine_->newGame(variantIndex, mode.isEmpty() ? std::nullopt : solitaireModeFromText(mode.toStdString()));
}
void SolitaireSession::restartDeal() { engine_->restartDeal(); }
void SolitaireSession::watchItSolve() { engine_->watchItSolve(); }
void SolitaireSession::stopWatching() { engine_->stopWatching(); }
// Unlike newGame, a text that names no mode is stored as random.
void SolitaireSession::rememberChoice(int variantIndex, const QString& mode) {
    engine_->rememberChoice(variantIndex,
                            solitaireModeFromText(mode.toStdString()).value_or(SolitaireMode::random));
}
// Given only a pointer, fromUtf8 reads up to the terminating zero, so modeText has to return text
// that ends in one.
QString SolitaireSession::rememberedMode() const {
    return QString::fromUtf8(modeText(engine_->rememberedMode()).data());
}
// Nothing is lost by leaving a won deal, a watched one or one without moves, and undoing back to
// the start counts as without moves.
bool SolitaireSession::leaveNeedsConfirm() const {
    return !engine_->won() && engine_->moves() != 0 && engine_->watch() == nullptr;
}

CardGameKind SolitaireSession::kind() const { return engine_->kind(); }
QString SolitaireSession::kindName() const { return QString::fromUtf8(rawValue(kind()).data()); }
bool SolitaireSession::hasScore() const { return engine_->hasScore(); }
QStringList SolitaireSession::variantLabels() const { return engine_->variantLabels(); }
QString SolitaireSession::title() const { return QString::fromStdString(zv::title(kind())); }
QString SolitaireSession::chineseTitle() const {
    const std::string_view text =
        zv::chineseTitle(kind(), Localization::shared().currentLanguageCode().toStdString());
    // The length is passed along, so this view need not end in a zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
// Joins what there is to tell, such as "2 suits · Winnable". A random deal adds no mode, and an
// empty label is left out so that no lone dot appears.
QString SolitaireSession::subtitle() const {
    QStringList parts;
    const QStringList labels = variantLabels();
    const int index = variantIndex();
    if (index >= 0 && index < labels.size() && !labels.at(index).isEmpty()) parts.append(labels.at(index));
    switch (mode()) {
        case SolitaireMode::winnable: parts.append(QString::fromStdString(zv::tr("Winnable"))); break;
        case SolitaireMode::daily: parts.append(QString::fromStdString(zv::tr("Daily"))); break;
        case SolitaireMode::random: break;
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}
int SolitaireSession::variantIndex() const { return engine_->variantIndex(); }
SolitaireMode SolitaireSession::mode() const { return engine_->mode(); }
QString SolitaireSession::modeName() const { return QString::fromUtf8(modeText(mode()).data()); }
std::uint64_t SolitaireSession::seed() const { return engine_->seed(); }
qint64 SolitaireSession::score() const { return engine_->score(); }
qint64 SolitaireSession::moves() const { return engine_->moves(); }
qint64 SolitaireSession::elapsed() const { return engine_->elapsed(); }
QString SolitaireSession::timeText() const { return clockText(elapsed()); }
bool SolitaireSession::won() const { return engine_->won(); }
QString SolitaireSession::notice() const { return engine_->notice(); }
bool SolitaireSession::hinting() const { return engine_->hinting(); }
bool SolitaireSession::autoFinishing() const { return engine_->autoFinishing(); }
bool SolitaireSession::canUndo() const { return engine_->canUndo(); }
bool SolitaireSession::isWatching() const { return engine_->watch() != nullptr; }
WatchPlay* SolitaireSession::watch() const { return engine_->watch(); }
QObject* SolitaireSession::watchObject() const { return engine_->watch(); }
std::optional<SolitaireRecordBreaks> SolitaireSession::broke() const { return engine_->broke(); }
// Names a single record even when several fell, in the order time, moves, score; the last only for
// games that keep a score.
QString SolitaireSession::recordLine() const {
    const auto breaks = broke();
    if (!breaks) return {};
    if (breaks->time) return QString::fromStdString(zv::tr("New best time!"));
    if (breaks->moves) return QString::fromStdString(zv::tr("Fewest moves yet!"));
    if (breaks->score && hasScore()) return QString::fromStdString(zv::tr("New best score!"));
    return {};
}
QVariantList SolitaireSession::hintIDs() const { return engine_->hintIDs(); }
bool SolitaireSession::botTouched() const { return engine_->botTouched(); }
std::size_t SolitaireSession::trailSize() const { return engine_->trailSize(); }
nlohmann::json SolitaireSession::positionJSON() const { return engine_->positionJSON(); }

void SolitaireSession::setBoardWidth(double width) {
    // Written as a negation so that NaN is refused together with zero and negative widths. An
    // unchanged width emits nothing, which spares the views a new layout.
    if (!(width > 0) || width == boardWidth_) return;
    boardWidth_ = width;
    emit boardChanged();
    emit cursorChanged();
}
void SolitaireSession::setBoardHeight(double height) {
    if (!(height > 0) || height == boardHeight_) return;
    boardHeight_ = height;
    // Card places and the cursor's rectangle are both worked out from the board size, so both have
    // to be read again.
    emit boardChanged();
    emit cursorChanged();
}
double SolitaireSession::cardWidth() const { return engine_->cardSize(boardWidth_, boardHeight_).first; }
double SolitaireSession::cardHeight() const { return engine_->cardSize(boardWidth_, boardHeight_).second; }
QVariantList SolitaireSession::cards() const { return engine_->cards(boardWidth_, boardHeight_); }
QVariantList SolitaireSession::slotList() const { return engine_->slotList(boardWidth_, boardHeight_); }

// A word other than these four moves nothing and gives false.
bool SolitaireSession::moveCursor(const QString& direction) {
    if (direction == QLatin1String("left")) return engine_->moveCursor(CursorStep::left);
    if (direction == QLatin1String("right")) return engine_->moveCursor(CursorStep::right);
    if (direction == QLatin1String("up")) return engine_->moveCursor(CursorStep::up);
    if (direction == QLatin1String("down")) return engine_->moveCursor(CursorStep::down);
    return false;
}
void SolitaireSession::cursorToPile(int index) { engine_->cursorToPile(index); }
void SolitaireSession::pressCursor() { engine_->pressCursor(boardWidth_, boardHeight_); }
bool SolitaireSession::putBack() { return engine_->putBack(); }
void SolitaireSession::drawStock() { engine_->drawStock(); }
QVariantList SolitaireSession::pileList() const { return engine_->pileList(boardWidth_, boardHeight_); }
int SolitaireSession::cursorPile() const { return static_cast<int>(engine_->cursor().pile); }
int SolitaireSession::cursorCard() const { return engine_->cursorCard(); }
QVariantMap SolitaireSession::cursorRect() const { return engine_->cursorRect(boardWidth_, boardHeight_); }
QString SolitaireSession::cursorText() const { return engine_->cursorText(); }
QVariantList SolitaireSession::heldIDs() const { return engine_->heldIDs(); }
void SolitaireSession::say(const QString& text) {
    spoken_ = text;
    // Counts up with each message, so the same text said twice in a row can still be told apart as
    // two messages.
    ++spokenCount_;
    emit spokenChanged();
}

// Minutes are not split into hours and seconds take two digits: 125 gives "2:05", 3725 gives
// "62:05", and a negative time shows as "0:00".
QString SolitaireSession::clockText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace zv
