/*
 * Runs a three-seat Pineapple table: seat 0 is the person or the autopilot, the other two are
 * computer players. advance() is the hub: it reads game_ and settles the hand, starts a computer
 * or autopilot turn, or starts the person's clock. Each finished turn comes back to it. Computer
 * choices are searched in the background on a copy of the game, with a seed drawn from rng_, and
 * applied on return. task_ holds the current turn's step, hintTask_ a hint and bannerTask_ the
 * banner's removal, so each can be cancelled alone. Setters and operations emit signals, and the
 * list readers turn the state into values for the views.
 */
#include "games/chinesepoker/session/PineappleSession.h"

#include "core/CardGames.h"
#include "core/Missions.h"
#include "core/Palette.h"
#include "games/chinesepoker/OFC.h"
#include "games/chinesepoker/PineappleBot.h"
#include "net/CardSessionSupport.h"
#include "platform/base/Text.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/SoundManager.h"

#include <QPointer>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace zv {

namespace {

constexpr auto kSeatCount = static_cast<std::size_t>(PineappleSession::kSeats);

QString qs(const std::string& text) { return QString::fromStdString(text); }

CardTableServices tableServices(const PineappleServices& services) {
    CardTableServices out;
    out.settings = services.settings;
    out.cardGames = services.cardGames;
    out.progress = services.progress;
    out.scheduler = services.scheduler;
    out.random = services.random;
    return out;
}

QVariantList cardsForViews(const std::vector<Card>& cards) {
    QVariantList out;
    for (const Card& card : cards) out.append(cardForViews(card));
    return out;
}

std::optional<Card> cardFromView(int rank, int suit) {
    const std::optional<Suit> s = suitFromRaw(suit);
    if (!s) return std::nullopt;
    const Card card{rank, *s};
    // Ranks above 14 are refused here in addition to the isPlayingCard test, since both numbers
    // come from the view.
    if (!card.isPlayingCard() || card.rank > 14) return std::nullopt;
    return card;
}

bool contains(const std::vector<Card>& cards, const Card& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The 52 cards of a pack, each once.
bool isWholePack(const std::vector<Card>& cards) {
    if (cards.size() != Card::standardDeck().size()) return false;
    std::vector<std::int64_t> ids;
    for (const Card& card : cards) {
        if (!card.isPlayingCard() || card.rank > 14) return false;
        ids.push_back(card.id());
    }
    std::sort(ids.begin(), ids.end());
    // After sorting, equal ids stand next to each other. With the size and rank checks passed, no
    // equal neighbours means every card of the pack is there once.
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

}  // namespace

// ---- Creation ---------------------------------------------------------------

PineappleSession::PineappleSession(Options options, PineappleServices services, QObject* parent)
    : CardTableSession(tableServices(services), CardTableRole{}, parent), services_(std::move(services)) {
    const bool watching = options.watching;
    names_ = freshNames(kSeatCount, 0, watching);
    seatIsBot_ = {watching, true, true};
    // Watching implies autopilot, but autopilot alone does not make a watched table: seat 0 stays
    // marked as a person and its hands are still recorded.
    autopilot_ = options.autopilot || watching;
    if (watching) watch_ = new WatchPlay(this);
    rng_ = SeededGenerator(options.seed ? *options.seed : randomSeed(random()));
    button_ = kFirstButton;
    // The deal comes last because it shuffles with rng_ and reads button_ and fantasyNext_.
    game_ = dealHand();
}

PineappleSession::~PineappleSession() = default;

// ---- Services ---------------------------------------------------------------

void PineappleSession::play(SoundCue cue, float volume) const {
    if (services_.sound) {
        services_.sound(cue, volume);
    } else {
        SoundManager::shared().play(cue, volume);
    }
}

void PineappleSession::haptic() const {
    if (!settings().hapticsOn()) return;
    if (services_.haptic) {
        services_.haptic();
    } else {
        SoundManager::shared().haptic(2);  // the level-change pattern
    }
}

double PineappleSession::speedFactor() const {
    switch (settings().speedValue()) {
        case SettingsStore::Speed::slow: return 1.4;
        case SettingsStore::Speed::normal: return 1.0;
        case SettingsStore::Speed::fast: return 0.55;
    }
    return 1.0;
}

double PineappleSession::watchFactor() const { return watch_ ? WatchPlay::factor(watch_->speed()) : 1.0; }

// A base of 2 s at the fast setting is 1.1 s; a watch factor of 2 halves that to 0.55 s.
double PineappleSession::scaledDelay(double base) const { return base * speedFactor() / watchFactor(); }

// The pause between a computer player's cards has its own table by speed setting instead of a base
// times speedFactor(). Only the watch factor is applied on top.
double PineappleSession::cardPause() const {
    std::size_t index = 1;
    switch (settings().speedValue()) {
        case SettingsStore::Speed::slow: index = 0; break;
        case SettingsStore::Speed::normal: index = 1; break;
        case SettingsStore::Speed::fast: index = 2; break;
    }
    return kCardSeconds[index] / watchFactor();
}

// Runs fn after a delay unless the task or the session has ended by then. The session is passed to
// fn as an argument, so steps need not capture a raw `this` that could dangle.
void PineappleSession::waitThen(const TaskToken& token, double seconds, std::function<void(PineappleSession&)> fn) {
    QPointer<PineappleSession> self(this);
    std::weak_ptr<TaskState> weak = token;
    scheduler().schedule(token, seconds, [self, weak, fn = std::move(fn)]() mutable {
        const TaskToken live = weak.lock();
        if (!self || !live || live->cancelled) return;
        // watch_ is read when the delay ends. A step scheduled while watching therefore runs
        // without the pause check if sitIn() has cleared watch_ meanwhile.
        if (WatchPlay* watch = self->watch_) {
            watch->waitWhilePaused(self->scheduler(), live, [self, fn = std::move(fn)] {
                if (self) fn(*self);
            });
            return;
        }
        fn(*self);
    });
}

std::uint64_t PineappleSession::drawSeed() {
    // With nextBelow giving 0 up to its bound less one, adding 1 gives a seed from 1 to the
    // largest value: it is not zero and does not wrap.
    return 1 + rng_.nextBelow(std::numeric_limits<std::uint64_t>::max());
}

const PineappleGame::Seat& PineappleSession::seat(std::int64_t index) const {
    // at() throws for an index outside the seats. A negative index becomes a huge unsigned value
    // in the cast and throws as well.
    return game_.seats.at(static_cast<std::size_t>(index));
}

PineappleGame PineappleSession::dealHand() {
    Deck deck{Card::standardDeck()};
    // The shuffle runs even when a fixed deck replaces its outcome, so rng_ moves on as it would
    // for an ordinary deal and later seeds do not depend on which deck was used.
    shuffleSeeded(deck.cards, rng_);
    if (services_.deck) {
        std::vector<Card> fixed = services_.deck();
        // A supplied deck that is not a complete pack is ignored, and the shuffled one is dealt.
        if (isWholePack(fixed)) deck.cards = std::move(fixed);
    }
    std::optional<PineappleGame> dealt = PineappleGame::deal(kSeats, button_, fantasyNext_, deck);
    requireOrAbort(dealt.has_value());  // three seats and a full deck always deal
    return std::move(*dealt);
}

// ---- Published fields -------------------------------------------------------

void PineappleSession::setNotice(std::optional<std::string> notice) {
    if (notice == notice_) return;
    notice_ = std::move(notice);
    emit noticeChanged();
}

void PineappleSession::setThinking(bool thinking) {
    if (thinking == thinking_) return;
    thinking_ = thinking;
    emit thinkingChanged();
}

void PineappleSession::setGame(PineappleGame game) {
    game_ = std::move(game);
    // Signals on every call, without comparing, unlike the notice, thinking and selection setters.
    emit gameChanged();
}

void PineappleSession::setSelected(std::optional<Card> card) {
    if (card == selected_) return;
    selected_ = card;
    emit selectedChanged();
}

void PineappleSession::showBanner(GameBanner banner) {
    // Stops the previous banner's timer, which would otherwise clear the new banner before its own
    // time was up.
    bannerTask_.cancel();
    banner_ = std::move(banner);
    emit bannerChanged();
    QPointer<PineappleSession> self(this);
    bannerTask_ = scheduler().after(kBannerSeconds, [self] {
        if (!self) return;
        self->banner_.reset();
        emit self->bannerChanged();
    });
}

// ---- Flow -------------------------------------------------------------------

void PineappleSession::cancelAutoSearch() {
    // Dropping the search also drops the callback that would have cleared thinking_, so the flag
    // is cleared here. It is left alone when autoSearching_ is false, because then it belongs to a
    // hint, which lives in hintTask_.
    task_.cancel();
    if (autoSearching_) {
        // The automatic placement for seat 0 was dropped with the turn.
        autoSearching_ = false;
        setThinking(false);
    }
}

// Starts whatever game_ calls for next. Any step and clock of the previous turn are ended first,
// so calling it again in the middle of a turn restarts that turn instead of running two at once.
void PineappleSession::advance() {
    cancelAutoSearch();
    clock_->stop(false);
    // Tested before the turn, so a hand with a result is settled whatever `turn` holds.
    if (game_.result) {
        settleHand();
        return;
    }
    if (!game_.turn) return;
    const std::int64_t turn = *game_.turn;
    if (turn != 0) {
        startComputerTurn(turn);
        return;
    }
    if (autopilot_) {
        startAutopilotTurn();
        return;
    }
    play(SoundCue::turn, 1.0f);
    QPointer<PineappleSession> self(this);
    clock_->start(std::nullopt, [self] {
        if (self) self->autoPlaceOnTimeout();
    });
    // May fill the cards that have only one possible row, but does not end the turn: the person
    // still confirms with finishTurn().
    autoPlace();
}

void PineappleSession::stop() {
    // Ends the turn step, the hint, the banner timer and the clock but leaves game_ as it is, so a
    // later advance() can take up the hand where it stopped.
    task_.cancel();
    autoSearching_ = false;
    hintTask_.cancel();
    bannerTask_.cancel();
    clock_->stop(false);
    setThinking(false);
}

void PineappleSession::startAutopilotTurn() {
    auto token = std::make_shared<TaskState>();
    // task_ keeps the token, which is how advance() and stop() can cancel the wait.
    task_ = Task(token);
    waitThen(token, scaledDelay(kAutopilotSeconds), [](PineappleSession& s) { s.autoTurn(); });
}

void PineappleSession::startComputerTurn(std::int64_t seat) {
    // The search weighs the whole turn: what the seat placed before a stop
    // goes back to its pending cards first.
    const std::vector<Placement> placed = this->seat(seat).placedThisTurn;
    bool changed = false;
    // takeBack stands left of the || so that it runs for every card. The other way round, the
    // first success would skip the rest.
    for (const Placement& placement : placed) changed = game_.takeBack(placement.card, seat) || changed;
    if (changed) emit gameChanged();
    // Drawn before the search starts, so the background work has a generator of its own and does
    // not touch rng_.
    const std::uint64_t seed = drawSeed();
    QPointer<PineappleSession> self(this);
    task_ = scheduler().background(
        [copy = game_, seat, seed] {
            SeededGenerator generator(seed);
            return pineappleBotPlacement(copy, seat, generator);
        },
        [self, seat](PineappleDecision found) {
            if (!self) return;
            // The result is turned into the session's own Decision and carried from step to step
            // until the last card is down.
            Decision decision{std::move(found.placements), found.discard};
            auto token = std::make_shared<TaskState>();
            self->task_ = Task(token);  // the search is done: the rest of the turn
            self->waitThen(token, self->scaledDelay(kComputerThinkSeconds),
                           [token, seat, decision = std::move(decision)](PineappleSession& s) {
                               s.placeComputerCard(token, seat, decision, 0);
                           });
        });
}

void PineappleSession::placeComputerCard(const TaskToken& token, std::int64_t seat, Decision decision,
                                         std::size_t next) {
    // Puts down one card per call and schedules itself for the next. With two placements it runs
    // with `next` 0, 1 and 2, and the third run finishes the turn.
    if (token->cancelled) return;
    if (next >= decision.placements.size()) {
        finishComputerTurn(seat, decision.discard);
        return;
    }
    const Placement placement = decision.placements[next];
    // A placement the game refuses emits nothing and the sequence moves on. The card stays with
    // the seat for finishComputerTurn() to deal with.
    if (game_.place(placement.card, placement.row, seat)) emit gameChanged();
    play(SoundCue::deal, 0.5f);
    waitThen(token, cardPause(), [token, seat, decision = std::move(decision), next](PineappleSession& s) {
        s.placeComputerCard(token, seat, decision, next + 1);
    });
}

void PineappleSession::finishComputerTurn(std::int64_t seat, const std::optional<Card>& discard) {
    if (discard && game_.throwAway(*discard, seat)) emit gameChanged();
    // If the turn is no longer this seat's, finishing now would end somebody else's turn.
    if (!game_.turn || *game_.turn != seat) return;
    if (!game_.finishTurn()) {
        // A decision the game does not take in full (it never should): the
        // rest of the turn goes where it fits, so the hand cannot stall.
        const std::vector<Card> left = seat < kSeats ? game_.seats[static_cast<std::size_t>(seat)].pending
                                                     : std::vector<Card>{};
        // `left` is a copy, as place and throwAway change the pending cards. Each card takes the
        // first row that accepts it and is thrown away only when no row does.
        for (const Card& card : left) {
            bool placed = false;
            for (CP::Row row : CP::kAllRows) {
                if (game_.place(card, row, seat)) {
                    placed = true;
                    break;
                }
            }
            if (!placed) game_.throwAway(card, seat);
        }
        if (!game_.finishTurn()) return;
    }
    emit gameChanged();
    advance();
}

void PineappleSession::settleHand() {
    // Lets a hand count once. advance() can arrive here again for the same finished hand, and
    // without settled_ the result would be added to the scores twice.
    if (settled_ || !game_.result) return;
    settled_ = true;
    emit settledChanged();
    const std::vector<std::int64_t>& result = *game_.result;
    for (std::size_t i = 0; i < kSeatCount && i < result.size(); ++i) scores_[i] += result[i];
    emit scoresChanged();
    fantasyNext_ = game_.nextFantasyland();
    // Padded to one flag per seat, so that fantasyNext_[0] below exists and the next deal gets a
    // flag for all three seats.
    fantasyNext_.resize(kSeatCount, false);
    emit fantasyNextChanged();
    const std::int64_t net = result.empty() ? 0 : result[0];

    const auto fantasyland = [this] {
        showBanner(GameBanner::make(zv::tr("Fantasyland!"), "sparkles", Palette::gold));
        play(SoundCue::bigWin, 1.0f);
    };
    // The first match decides the message. At a watched table only Fantasyland for some seat is
    // announced. Otherwise a foul by seat 0 comes before Fantasyland, and that before a plain win.
    // A loss without a foul has only a sound, and a net of 0 has neither sound nor banner.
    if (watch_) {
        if (std::find(fantasyNext_.begin(), fantasyNext_.end(), true) != fantasyNext_.end()) fantasyland();
    } else if (boardFouls(0)) {
        showBanner(GameBanner::make(fillIn(zv::tr("Foul · %1"), {std::to_string(net)}), "xmark.octagon.fill",
                                    Palette::bad));
        play(SoundCue::lose, 1.0f);
    } else if (fantasyNext_[0]) {
        fantasyland();
    } else if (net > 0) {
        showBanner(GameBanner::make(fillIn(zv::tr("You win · +%1"), {std::to_string(net)}), "trophy.fill",
                                    Palette::gold));
        play(SoundCue::win, 1.0f);
    } else if (net < 0) {
        play(SoundCue::lose, 1.0f);
    }

    // Hands that autopilot plays at a person's table are recorded too; only watched ones are left
    // out.
    if (!watch_) recordHand(net);
    if (autopilot_) startNextHandWait();
    // Sent last, when scores, flags and banner are up to date. hand_ is still the number of the
    // hand just played, since nextHand() raises it.
    emit handSettled(hand_);
}

void PineappleSession::recordHand(std::int64_t net) {
    cardGames().recordGame(CardGameKind::pineapple, net > 0, net);
    // A net of 0 counts as played but not won: kPlayXP and the playHands mission only.
    ProgressStore& store = progress();
    store.rollMissions();
    store.addXP(net > 0 ? kWinXP : kPlayXP);
    store.advanceMission(MissionKind::playHands, 1);
    if (net > 0) store.advanceMission(MissionKind::winHands, 1);
    store.save();
}

void PineappleSession::startNextHandWait() {
    auto token = std::make_shared<TaskState>();
    task_ = Task(token);
    // A watched table has its own wait, divided by the watch factor alone; the speed setting does
    // not shorten or stretch it.
    const double seconds = watch_ ? kNextWatchedHandSeconds / watchFactor() : scaledDelay(kNextHandSeconds);
    waitThen(token, seconds, [](PineappleSession& s) {
        // Asked again when the wait ends, because sitIn() can have turned the autopilot off in
        // between.
        if (s.autopilot_) s.nextHand();
    });
}

void PineappleSession::nextHand() {
    // Does nothing while a hand is still being played, so a second call in a row cannot skip a
    // deal.
    if (!settled_) return;
    hintTask_.cancel();
    // The cancelled hint will not report back, so its thinking flag has to be cleared here.
    setThinking(false);
    // Moves on before dealHand(), which reads it. With three seats it goes 0, 1, 2 and back to 0.
    button_ = (button_ + 1) % kSeats;
    setGame(dealHand());
    ++hand_;
    emit handChanged();
    // Must be false before advance(): left true, it would make settleHand() return without scoring
    // the new hand.
    settled_ = false;
    emit settledChanged();
    setSelected(std::nullopt);
    setNotice(std::nullopt);
    play(SoundCue::shuffle, 1.0f);
    advance();
}

void PineappleSession::sitIn() {
    if (!watch_) return;
    WatchPlay* old = watch_;
    // The pause is lifted before the controls go, so that a step waiting on them is not left
    // behind.
    old->setPaused(false);
    watch_ = nullptr;
    // Deletion waits for the event loop, so a call still running inside the controls can return
    // first. watch_ is already null by then and no new step uses them.
    old->deleteLater();
    autopilot_ = false;
    seatIsBot_[0] = false;
    if (!names_.empty()) names_[0] = settings().displayName().toStdString();
    // The scores so far were made by the computer in seat 0, so the person starts from zero.
    std::fill(scores_.begin(), scores_.end(), 0);
    emit watchChanged();
    emit namesChanged();
    emit scoresChanged();
    emit gameChanged();  // isHumanTurn and autopilot
    if (settled_) {
        // A settled hand gives way to a new deal. If seat 0 is to play and no search is running,
        // advance() drops the autopilot's wait and starts the person's clock. A search already
        // running is left to finish this one turn, and a computer seat's turn simply goes on.
        nextHand();
    } else if (game_.turn && *game_.turn == 0 && !thinking_) {
        advance();
    }
}

// ---- The person's operations ------------------------------------------------

bool PineappleSession::isHumanTurn() const {
    // The gate for the person's operations. It is false under autopilot even when seat 0 is to
    // play, so taps cannot interfere with an automatic turn.
    return game_.turn && *game_.turn == 0 && !game_.result && !autopilot_;
}

// A card still to be thrown away counts as pending too, so an empty list means that it is gone as
// well.
bool PineappleSession::canFinish() const { return isHumanTurn() && seat(0).pending.empty(); }

bool PineappleSession::boardFouls(std::int64_t index) const {
    // An index outside the seats is reported as a foul, which keeps seat() from throwing.
    if (index < 0 || index >= static_cast<std::int64_t>(game_.seats.size())) return true;
    return CP::fouls(seat(index).rows);
}

// Gives the refusal to show, or nothing. Out of turn the tap is ignored without a text. An
// explicit card goes before the selected one, and the reasons are checked before the game is
// asked, so each has its own notice.
std::optional<std::string> PineappleSession::tapRow(std::optional<Card> card, CP::Row row) {
    if (!isHumanTurn()) return std::nullopt;
    const std::optional<Card> chosen = card ? card : selected_;
    if (!chosen) {
        setNotice(zv::tr("Tap a card first, then a row."));
        return notice_;
    }
    const PineappleGame::Seat& mine = seat(0);
    if (mine.rows.row(row).size() >= CP::capacity(row)) {
        setNotice(fillIn(zv::tr("The %1 is full."), {CP::title(row)}));
        haptic();
        return notice_;
    }
    // Keeps enough cards back for the discard. With three pending and one due, two can be placed;
    // at one pending, 1 <= 1 holds and the last card must be thrown away.
    if (mine.discardsDue > 0 && static_cast<std::int64_t>(mine.pending.size()) <= mine.discardsDue) {
        setNotice(zv::tr("Throw one card away."));
        haptic();
        return notice_;
    }
    if (game_.place(*chosen, row, 0)) {
        emit gameChanged();
        setSelected(std::nullopt);
        setNotice(std::nullopt);
        play(SoundCue::deal, 0.6f);
        // The card just placed may have filled a row, which can leave the remaining cards only one
        // place to go or leave only the discard.
        autoPlace();
    }
    return std::nullopt;
}

std::optional<std::string> PineappleSession::throwAway(std::optional<Card> card) {
    if (!isHumanTurn()) return std::nullopt;
    const std::optional<Card> chosen = card ? card : selected_;
    if (!chosen) {
        setNotice(zv::tr("Tap the card to throw away."));
        return notice_;
    }
    // Refused here with a reason, both when the turn has no discard and when it has already been
    // made.
    if (seat(0).discardsDue < 1) {
        setNotice(zv::tr("Nothing is thrown away this turn."));
        haptic();
        return notice_;
    }
    if (game_.throwAway(*chosen, 0)) {
        emit gameChanged();
        setSelected(std::nullopt);
        setNotice(std::nullopt);
        play(SoundCue::fold, 1.0f);
    }
    return std::nullopt;
}

void PineappleSession::takeBack(const Card& card) {
    if (!isHumanTurn()) return;
    if (!game_.takeBack(card, 0)) return;
    emit gameChanged();
    autoPlace();
}

// Takes over choices that are no longer choices. It runs at the start of the person's turn and
// after a card is placed or taken back.
void PineappleSession::autoPlace() {
    if (!isHumanTurn() || game_.result) return;
    const PineappleGame::Seat& mine = seat(0);
    // With a discard still due, which card to drop is a real decision, so nothing is placed
    // automatically.
    if (mine.discardsDue == 0 && !mine.pending.empty()) {
        std::vector<CP::Row> roomy;
        for (CP::Row row : CP::kAllRows) {
            if (mine.rows.hasRoom(row)) roomy.push_back(row);
        }
        if (roomy.size() == 1) {
            const CP::Row row = roomy.front();
            const std::size_t free = CP::capacity(row) - mine.rows.row(row).size();
            // All or nothing: a single open row holding three of five has 2 free, so two pending
            // cards go in, while three would be left to the person.
            if (free >= mine.pending.size()) {
                // Copied because placing a card changes the pending list being read.
                const std::vector<Card> pending = mine.pending;
                for (const Card& card : pending) game_.place(card, row, 0);
                emit gameChanged();
                setSelected(std::nullopt);
                setNotice(fillIn(zv::tr("Only the %1 has room: placed for you."), {CP::title(row)}));
                play(SoundCue::deal, 0.6f);
            }
        }
    }
    const PineappleGame::Seat& now = seat(0);
    // Two pending with one due still leaves a choice; one pending with one due does not. The card
    // is only selected, and the person throws it away.
    if (now.discardsDue >= 1 && static_cast<std::int64_t>(now.pending.size()) == now.discardsDue) {
        setSelected(now.pending.front());
        setNotice(zv::tr("The last card is the one to throw away."));
    }
}

void PineappleSession::finishTurn() {
    if (!canFinish()) {
        setNotice(zv::tr("Place every card (and throw one away) first."));
        return;
    }
    clock_->stop(true);
    setNotice(std::nullopt);
    // The game passes the turn on or fills its result here, and advance() below acts on whichever
    // it finds.
    game_.finishTurn();
    emit gameChanged();
    play(SoundCue::check, 1.0f);
    advance();
}

// ---- Searches for seat 0 ------------------------------------------------------

Task PineappleSession::searchPlacement(SearchDone done) {
    // The search works on this copy, so the live game can change meanwhile. The copy goes back to
    // `done`, which can compare the two.
    PineappleGame copy = game_;
    const std::uint64_t seed = drawSeed();
    setThinking(true);
    QPointer<PineappleSession> self(this);
    // The callback tells the two kinds of search apart: applyPlacement plays the turn,
    // suggestionText only gives a hint. Only the first may clear autoSearching_.
    const bool automatic = done == &PineappleSession::applyPlacement;
    return scheduler().background(
        [copy, seed] {
            SeededGenerator generator(seed);
            return pineappleBotPlacement(copy, 0, generator);
        },
        [self, copy, done, automatic](PineappleDecision found) {
            if (!self) return;
            if (automatic) self->autoSearching_ = false;
            // Cleared before `done` runs, as applyPlacement goes on to advance() and autoTurn()
            // refuses to start while the flag is set.
            self->setThinking(false);
            const Decision decision{std::move(found.placements), found.discard};
            ((*self).*done)(copy, decision);
        });
}

void PineappleSession::hint() {
    // One search at a time for seat 0: a second request is ignored while the first is running.
    if (!isHumanTurn() || thinking_) return;
    hintTask_.cancel();
    hintTask_ = searchPlacement(&PineappleSession::suggestionText);
}

void PineappleSession::suggestionText(const PineappleGame& copy, const Decision& decision) {
    // Drops advice that has gone stale. If the person placed, took back or threw away a card
    // during the search, the pending cards differ from the copy's.
    if (!isHumanTurn() || copy.seats.empty() || seat(0).pending != copy.seats[0].pending) return;
    if (decision.placements.empty()) {
        // Only the card to throw away is left: say so, as the turn does.
        if (decision.discard) setNotice(zv::tr("The last card is the one to throw away."));
        return;
    }
    std::string list;
    for (const Placement& placement : decision.placements) {
        if (!list.empty()) list += ", ";
        list += placement.card.label() + " \u2192 " + CP::title(placement.row);
    }
    if (decision.discard) {
        setNotice(fillIn(zv::tr("Suggestion: %1; throw away %2."), {list, decision.discard->label()}));
    } else {
        setNotice(fillIn(zv::tr("Suggestion: %1."), {list}));
    }
}

void PineappleSession::autoTurn() {
    // Plays seat 0's turn by search, for the autopilot and when the person's time is up. A running
    // search blocks it, so the time-out path ends a pending hint first.
    if (!game_.turn || *game_.turn != 0 || game_.result || thinking_) return;
    const std::vector<Placement> placed = seat(0).placedThisTurn;
    bool changed = false;
    // Cards the person already placed this turn go back too, so the search decides the whole turn.
    // takeBack comes first in the || so that no card is skipped.
    for (const Placement& placement : placed) changed = game_.takeBack(placement.card, 0) || changed;
    if (changed) emit gameChanged();
    setSelected(std::nullopt);
    hintTask_.cancel();
    task_.cancel();
    autoSearching_ = false;
    task_ = searchPlacement(&PineappleSession::applyPlacement);
    // Marks the search in task_ as automatic, so that cancelAutoSearch() knows the thinking flag
    // is its to clear.
    autoSearching_ = true;
}

void PineappleSession::applyPlacement(const PineappleGame&, const Decision& decision) {
    // The live game is checked again because the search took time. Autopilot is not required, as a
    // time-out plays a person's turn through here too.
    if (!game_.turn || *game_.turn != 0 || game_.result) return;
    for (const Placement& placement : decision.placements) game_.place(placement.card, placement.row, 0);
    if (decision.discard) game_.throwAway(*decision.discard, 0);
    emit gameChanged();
    setSelected(std::nullopt);
    clock_->stop(true);
    if (game_.finishTurn()) {
        emit gameChanged();
        play(SoundCue::deal, 1.0f);
    } else {
        setNotice(zv::tr("Place every card (and throw one away) first."));
    }
    // Runs in both cases. After a refused finish the turn is still seat 0's, and advance() starts
    // it again.
    advance();
}

void PineappleSession::autoPlaceOnTimeout() {
    if (!isHumanTurn()) return;
    showBanner(GameBanner::make(zv::tr("Time's up · placed for you"), "clock.badge.exclamationmark", Palette::bad));
    // autoTurn() does nothing while thinking_ is set, so without this a running hint would keep
    // the time-out from playing the turn.
    if (hintTask_.isPending()) {
        // The time is up: the hint being worked out gives way to the turn.
        hintTask_.cancel();
        setThinking(false);
    }
    autoTurn();
}

// ---- The view's calls ---------------------------------------------------------

QString PineappleSession::tapRowAt(int row) {
    const std::optional<CP::Row> which = CP::rowFromRaw(row);
    if (!which) return {};
    const std::optional<std::string> refusal = tapRow(std::nullopt, *which);
    // An empty string tells the view that there is no refusal to show. An unknown row number gives
    // the same answer.
    return refusal ? qs(*refusal) : QString();
}

QString PineappleSession::throwAwaySelected() {
    const std::optional<std::string> refusal = throwAway(std::nullopt);
    return refusal ? qs(*refusal) : QString();
}

void PineappleSession::takeBackCard(int rank, int suit) {
    if (const std::optional<Card> card = cardFromView(rank, suit)) takeBack(*card);
}

void PineappleSession::tapPending(int rank, int suit) {
    if (!isHumanTurn()) return;
    const std::optional<Card> card = cardFromView(rank, suit);
    if (!card || !contains(seat(0).pending, *card)) return;
    // Tapping the selected card again clears the selection; another pending card replaces it.
    setSelected(selected_ == card ? std::nullopt : card);
}

// ---- Property readers ---------------------------------------------------------

QVariantList PineappleSession::seatsList() const {
    QVariantList out;
    for (std::size_t i = 0; i < game_.seats.size(); ++i) {
        const PineappleGame::Seat& s = game_.seats[i];
        const bool fouled = CP::fouls(s.rows);
        QVariantMap entry;
        entry.insert(QStringLiteral("front"), cardsForViews(s.rows.front));
        entry.insert(QStringLiteral("middle"), cardsForViews(s.rows.middle));
        entry.insert(QStringLiteral("back"), cardsForViews(s.rows.back));
        // Only the number of pending cards is given for each seat, so the computer players'
        // unplayed cards do not reach the views. Seat 0's own come from pendingList().
        entry.insert(QStringLiteral("pendingCount"), static_cast<int>(s.pending.size()));
        entry.insert(QStringLiteral("discardsDue"), static_cast<int>(s.discardsDue));
        entry.insert(QStringLiteral("fantasyland"), s.fantasyland);
        entry.insert(QStringLiteral("done"), s.done);
        entry.insert(QStringLiteral("fouled"), fouled);
        entry.insert(QStringLiteral("royalties"), OFC::royalties(s.rows));
        entry.insert(QStringLiteral("isTurn"),
                     !game_.result && game_.turn && *game_.turn == static_cast<std::int64_t>(i));
        out.append(entry);
    }
    return out;
}

QVariantList PineappleSession::pendingList() const {
    return game_.seats.empty() ? QVariantList() : cardsForViews(seat(0).pending);
}

QVariantList PineappleSession::placedThisTurnList() const {
    QVariantList out;
    if (game_.seats.empty()) return out;
    for (const Placement& placement : seat(0).placedThisTurn) {
        // The ordinary card map with the row added, so a view can tell which cards on the board
        // may still be taken back.
        QVariantMap entry = cardForViews(placement.card);
        entry.insert(QStringLiteral("row"), CP::rowRaw(placement.row));
        out.append(entry);
    }
    return out;
}

int PineappleSession::discardsDue() const {
    return game_.seats.empty() ? 0 : static_cast<int>(seat(0).discardsDue);
}

QVariantList PineappleSession::fantasylandList() const {
    QVariantList out;
    for (const auto& s : game_.seats) out.append(s.fantasyland);
    return out;
}

QVariantList PineappleSession::royaltiesList() const {
    QVariantList out;
    for (const auto& s : game_.seats) out.append(OFC::royalties(s.rows));
    return out;
}

QVariantList PineappleSession::fouledList() const {
    QVariantList out;
    for (const auto& s : game_.seats) out.append(CP::fouls(s.rows));
    return out;
}

QVariantList PineappleSession::resultList() const {
    QVariantList out;
    if (!game_.result) return out;
    for (std::int64_t net : *game_.result) out.append(static_cast<qlonglong>(net));
    return out;
}

QVariantList PineappleSession::duelsList() const {
    QVariantList out;
    for (const auto& line : game_.duels) {
        QVariantList row;
        for (const auto& duel : line) {
            if (!duel) {
                // An absent duel still takes a place in the list, so position j keeps meaning seat
                // j.
                row.append(QVariant());
                continue;
            }
            QVariantList rows;
            for (int r : duel->rows) rows.append(r);
            row.append(QVariantMap{{QStringLiteral("rows"), rows},
                                   {QStringLiteral("scoop"), duel->scoop},
                                   {QStringLiteral("royaltyDiff"), duel->royaltyDiff},
                                   {QStringLiteral("points"), duel->points}});
        }
        // The wrapping keeps the table two-dimensional: appending a QVariantList directly would
        // add its elements one by one to the outer list.
        out.append(QVariant(row));
    }
    return out;
}

QVariantList PineappleSession::rowResultsList() const {
    QVariantList out;
    if (!game_.result) return out;
    // One sum per row over seat 0's duels. A row value of 1 against one opponent and -1 against
    // the other gives 0. Before the result the list is empty; with a result but no duels it holds
    // three zeros.
    for (std::size_t r = 0; r < 3; ++r) {
        int sum = 0;
        if (!game_.duels.empty()) {
            const auto& mine = game_.duels.front();
            // Starts at 1 because entry 0 would be seat 0 against itself.
            for (std::size_t j = 1; j < mine.size(); ++j) {
                if (mine[j]) sum += mine[j]->rows[r];
            }
        }
        out.append(sum);
    }
    return out;
}

QVariantList PineappleSession::scoresList() const {
    QVariantList out;
    for (std::int64_t score : scores_) out.append(static_cast<qlonglong>(score));
    return out;
}

QVariantMap PineappleSession::bannerMap() const { return banner_ ? bannerForViews(*banner_) : QVariantMap(); }

QString PineappleSession::noticeText() const { return notice_ ? qs(*notice_) : QString(); }

void PineappleSession::setNoticeText(const QString& text) {
    // An empty text from the view clears the notice instead of storing an empty string.
    setNotice(text.isEmpty() ? std::nullopt : std::optional<std::string>(text.toStdString()));
}

QVariantMap PineappleSession::selectedMap() const { return selected_ ? cardForViews(*selected_) : QVariantMap(); }

void PineappleSession::setSelectedMap(const QVariantMap& card) {
    if (card.isEmpty()) {
        setSelected(std::nullopt);
        return;
    }
    bool rankOk = false;
    bool suitOk = false;
    const int rank = card.value(QStringLiteral("rank")).toInt(&rankOk);
    const int suit = card.value(QStringLiteral("suit")).toInt(&suitOk);
    // A map without a numeric rank and suit is ignored and the selection stays; only an empty map
    // clears it.
    if (!rankOk || !suitOk) return;
    const std::optional<Card> chosen = cardFromView(rank, suit);
    // Only one of seat 0's pending cards can be picked.
    if (!chosen || game_.seats.empty() || !contains(seat(0).pending, *chosen)) return;
    setSelected(chosen);
}

QVariantList PineappleSession::fantasyNextList() const {
    QVariantList out;
    for (bool flag : fantasyNext_) out.append(flag);
    return out;
}

QStringList PineappleSession::namesList() const {
    QStringList out;
    for (const std::string& name : names_) out.append(qs(name));
    return out;
}

}  // namespace zv
