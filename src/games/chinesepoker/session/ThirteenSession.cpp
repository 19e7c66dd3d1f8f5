/*
 * Runs one four-seat Thirteen table from deal to showdown, with seat 0 setting its rows by hand or
 * by search while a worker sets seats 1 to 3. startRound() resets the round and starts the
 * computer seats' search; confirm() and that search's landing may come in either order, and
 * whichever comes second reaches settleRound() with all rows in place. Settling adds the nets to
 * the running scores, and a chain of timed steps then reveals the seats and tells the result.
 * State changes go through setters that signal real changes, and the list readers turn the same
 * state into values for the views, holding back seats not yet revealed.
 */
#include "games/chinesepoker/session/ThirteenSession.h"

#include "core/CardGames.h"
#include "core/Palette.h"
#include "games/chinesepoker/ArrangementSearch.h"
#include "games/chinesepoker/Thirteen.h"
#include "games/chinesepoker/ThirteenGame.h"
#include "platform/base/Text.h"
#include "stores/SettingsStore.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace zv {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Suit order within a rank: clubs, diamonds, hearts, spades.
bool handOrder(const Card& a, const Card& b) {
    // Higher ranks come first, and the suit is compared just between equal ranks.
    if (a.rank != b.rank) return a.rank > b.rank;
    return suitRaw(a.suit) < suitRaw(b.suit);
}

bool holds(const std::vector<Card>& cards, const Card& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The rows when a search gives nothing: the rules' fixed split (a dealt hand
// is always thirteen cards).
CP::Arrangement fixedRows(std::span<const Card> cards) { return CP::fixedSplit(cards).value_or(CP::Arrangement{}); }

QVariantMap boardMap(const CP::Arrangement& board) {
    using S = ChinesePokerSession;
    return QVariantMap{{QStringLiteral("front"), S::cardsForViews(board.front)},
                       {QStringLiteral("middle"), S::cardsForViews(board.middle)},
                       {QStringLiteral("back"), S::cardsForViews(board.back)}};
}

QVariantMap specialMap(Thirteen::Special special) {
    return QVariantMap{{QStringLiteral("raw"), Thirteen::specialRaw(special)},
                       {QStringLiteral("title"), qs(Thirteen::title(special))},
                       {QStringLiteral("chineseTitle"), qs(std::string(Thirteen::chineseTitle(special)))},
                       {QStringLiteral("points"), Thirteen::points(special)}};
}

}  // namespace

// ---- Creation ---------------------------------------------------------------

ThirteenSession::ThirteenSession(Options options, Services services, QObject* parent)
    : ChinesePokerSession(services, static_cast<std::size_t>(kSeats), options.watch, options.autopilot, options.seed,
                          parent),
      search_(std::move(services.search)) {
    // The deal must come before the two lines below, which read it. The fields are written
    // directly instead of through the setters, as nothing can be connected to the signals of an
    // object still under construction.
    dealRound();
    hand_ = game_.hands[0];
    // Takes the starting value that announceConfirmable() compares against. It can already be true
    // here: the stage starts as arranging, and a special hand in the first deal is enough for
    // canConfirm().
    lastCanConfirm_ = canConfirm();
}

ThirteenSession::~ThirteenSession() = default;

// Replaces game_ as a whole, so the hands, specials, set rows and result of the round before go
// together. Callers emit gameChanged themselves, because the constructor deals too.
void ThirteenSession::dealRound() {
    Deck deck{Card::standardDeck()};
    shuffleSeeded(deck.cards, rng_);
    std::optional<ThirteenGame> dealt = ThirteenGame::deal(static_cast<int>(kSeats), deck);
    if (dealt) game_ = std::move(*dealt);  // four hands always come out of a full deck
}

// ---- Services ---------------------------------------------------------------

std::optional<CP::Arrangement> ThirteenSession::runSearch(std::span<const Card> cards) const {
    return search_ ? search_(cards) : Thirteen::bestArrangement(cards);
}

// ---- Published fields -------------------------------------------------------

void ThirteenSession::setStage(Stage stage) {
    // An equal value returns early, so listeners hear of real changes alone. The stage is one of
    // the inputs of canConfirm(), hence the check after the signal; setRows() does the same for
    // the rows.
    if (stage_ == stage) return;
    stage_ = stage;
    emit stageChanged();
    announceConfirmable();
}

void ThirteenSession::setRows(CP::Arrangement rows) {
    if (rows_ == rows) return;
    rows_ = std::move(rows);
    emit rowsChanged();
    announceConfirmable();
}

void ThirteenSession::setHand(std::vector<Card> hand) {
    if (hand_ == hand) return;
    hand_ = std::move(hand);
    emit handChanged();
}

void ThirteenSession::setSelected(std::set<std::string> ids) {
    if (selected_ == ids) return;
    selected_ = std::move(ids);
    emit selectedChanged();
}

void ThirteenSession::setRevealed(std::set<int> revealed) {
    if (revealed_ == revealed) return;
    revealed_ = std::move(revealed);
    emit revealedChanged();
    emit gameChanged();  // the boards and specials shown follow the reveal
}

void ThirteenSession::setScores(const std::array<std::int64_t, 4>& scores) {
    if (scores_ == scores) return;
    scores_ = scores;
    emit scoresChanged();
}

// canConfirm() is computed on demand, so its signal has to be worked out by comparing with the
// last announced value. Code that changes one of its inputs must end up here, or the views keep a
// stale state.
void ThirteenSession::announceConfirmable() {
    const bool now = canConfirm();
    if (now == lastCanConfirm_) return;
    lastCanConfirm_ = now;
    emit canConfirmChanged();
}

// Works on a copy because setRevealed() compares the new set with revealed_; inserting into the
// member directly would make the two equal and no signal would go out. A seat out of range or
// already face up changes nothing.
void ThirteenSession::reveal(int seat) {
    if (seat < 0 || seat >= kSeats || revealed_.count(seat)) return;
    std::set<int> next = revealed_;
    next.insert(seat);
    setRevealed(std::move(next));
}

// ---- The round --------------------------------------------------------------

void ThirteenSession::start() {
    if (started_) return;
    started_ = true;
    startRound();
}

// Resets everything belonging to a round, then opens it. Reached from start(), from nextRound()
// with a fresh deal, or directly to open the table again; started_ is set here too, so a later
// start() does not reset a round already under way.
void ThirteenSession::startRound() {
    started_ = true;
    stopped_ = false;
    // Opened again after a stop: a settled deal cannot be set again (its
    // round is recorded already), so the next one is dealt; rows set before
    // the stop are set anew.
    if (game_.result) {
        dealRound();
        ++round_;
        emit roundChanged();
        emit gameChanged();
    } else if (std::any_of(game_.arrangements.begin(), game_.arrangements.end(),
                           [](const auto& rows) { return rows.has_value(); })) {
        // The same hands are played again, but all four seats lose their rows. settleRound() takes
        // present rows as a seat that has set, so rows left over would count for this round.
        for (auto& rows : game_.arrangements) rows.reset();
        emit gameChanged();
    }
    const ThirteenGame& game = game_;
    setStage(Stage::arranging);
    setThinking(false);
    setRows({});
    setHand(game.hands[0]);
    setSelected({});
    setRevealed({});
    setNotice(std::nullopt);
    botsDone_ = false;
    confirmWhenSet_ = false;
    // A search of the round before has nothing more to say.
    autoTask_.cancel();

    // The banner is for a person holding the cards, so a watched table does not show it for seat
    // 0.
    if (const auto& special = game.specials[0]; special && !watch_) {
        const std::string text = fillIn(zv::tr("%1 · %2"), {Thirteen::title(*special), Thirteen::chineseTitle(*special)});
        showBanner(GameBanner::make(text, "sparkles", Palette::gold));
    }

    startBots();

    if (autopilot_) {
        // The pause lives in autoTask_, the same handle an Auto search uses, so sitIn() and
        // stopping() can cancel whichever of the two is current.
        auto token = std::make_shared<TaskState>();
        sleepThen(token, paced(kAutopilotSeconds), [this] { autoSet(true); });
        autoTask_ = Task(std::move(token));
    } else {
        play(SoundCue::turn, 1.0f);
        startClock();
    }
}

void ThirteenSession::startClock() {
    // The guarded pointer turns null when the session is destroyed, so an expiry arriving
    // afterwards does nothing.
    QPointer<ThirteenSession> self(this);
    clock_->start(std::nullopt, [self] {
        if (self) self->autoSetOnTimeout();
    });
}

// Searches the three computer hands on a worker and applies the rows to the game in a second
// callback. The worker gets copies of the hands and of the search function, so it never reads
// game_, which may change meanwhile.
void ThirteenSession::startBots() {
    const ThirteenGame& game = game_;
    std::array<std::vector<Card>, 3> hands{game.hands[1], game.hands[2], game.hands[3]};
    auto search = search_;
    QPointer<ThirteenSession> self(this);
    task_ = scheduler().background(
        [hands, search]() {
            std::array<std::optional<CP::Arrangement>, 3> found;
            for (std::size_t i = 0; i < hands.size(); ++i) {
                found[i] = search ? search(hands[i]) : Thirteen::bestArrangement(hands[i]);
            }
            return found;
        },
        [self, hands](std::array<std::optional<CP::Arrangement>, 3> found) {
            if (!self) return;
            ThirteenGame& game = self->game_;
            for (std::size_t i = 0; i < found.size(); ++i) {
                // Two fallbacks keep a seat from being left without rows: a search that finds
                // nothing gives the fixed split, and rows the game turns down are replaced by the
                // fixed split as well. Index 0 of the results belongs to seat 1, hence i + 1.
                const CP::Arrangement rows = found[i] ? *found[i] : fixedRows(hands[i]);
                if (!game.arrange(rows, static_cast<int>(i + 1))) {
                    const CP::Arrangement fixed = fixedRows(hands[i]);
                    game.arrange(fixed, static_cast<int>(i + 1));
                }
            }
            self->botsDone_ = true;
            emit self->gameChanged();
            // Seat 0 confirmed first and is waiting, so the round is settled from here. If it is
            // still arranging, confirm() sees botsDone_ and settles instead.
            if (self->stage_ == Stage::waiting) self->settleRound();
        });
}

void ThirteenSession::nextRound() {
    // Also makes a second call harmless: startRound() moves the stage to arranging, so a tap and
    // the autopilot's timer cannot both deal.
    if (stage_ != Stage::showdown) return;
    dealRound();
    ++round_;
    emit roundChanged();
    emit gameChanged();
    play(SoundCue::shuffle, 1.0f);
    startRound();
}

// Turns a watched table into a played one. In the showdown the next round starts at once; while
// seat 0 is still in the autopilot's pause, that pause is cancelled and the turn clock started; a
// search already running is left to finish and confirm, so the person begins with the following
// round.
void ThirteenSession::sitIn() {
    if (!watch_) return;
    WatchPlay* watch = watch_;
    watch->setPaused(false);
    // Cleared before the signal, so that listeners reading watch or watched already see an
    // unwatched table. The object itself is deleted later, from the event loop, in case it is
    // still in use further up the call stack.
    watch_ = nullptr;
    emit watchChanged();
    watch->deleteLater();
    autopilot_ = false;
    emit autopilotChanged();
    names_[0] = settings().displayName().toStdString();
    seatIsBot_[0] = false;
    emit namesChanged();
    setScores({0, 0, 0, 0});
    if (stage_ == Stage::showdown) {
        nextRound();
    } else if (stage_ == Stage::arranging && !thinking_) {
        autoTask_.cancel();
        startClock();
    }
}

void ThirteenSession::stopping() {
    autoTask_.cancel();
    // A search cancelled here never lands: nothing may stay blocked by it.
    setThinking(false);
    confirmWhenSet_ = false;
}

// ---- Seat 0's rows ----------------------------------------------------------

std::string ThirteenSession::handItemId(const Card& card) { return std::to_string(card.id()) + "-0"; }

void ThirteenSession::sortHand(std::vector<Card>& cards) { std::stable_sort(cards.begin(), cards.end(), handOrder); }

std::optional<std::string> ThirteenSession::tapRow(CP::Row row) {
    if (stage_ != Stage::arranging) return std::nullopt;
    std::vector<Card> picked;
    // Walking the hand instead of the selection keeps the cards in hand order and passes over
    // identifiers that match no card in it.
    for (const Card& card : hand_) {
        if (selected_.count(handItemId(card))) picked.push_back(card);
    }
    if (picked.empty()) {
        setNotice(zv::tr("Pick cards first, then tap a row."));
        return notice_;
    }
    const std::size_t have = rows_.row(row).size();
    // The sizes are unsigned, so a plain subtraction would wrap to a huge number if a row ever
    // held more than its capacity. A row of five holding three cards has room for 2.
    const std::size_t room = CP::capacity(row) > have ? CP::capacity(row) - have : 0;
    // All or nothing: with room for 2 and three cards picked, none is moved, and the selection
    // stays as it was so the person can change it.
    if (picked.size() <= room) {
        CP::Arrangement rows = rows_;
        std::vector<Card>& target = rows.row(row);
        target.insert(target.end(), picked.begin(), picked.end());
        std::vector<Card> hand;
        for (const Card& card : hand_) {
            if (!holds(picked, card)) hand.push_back(card);
        }
        setHand(std::move(hand));
        setRows(std::move(rows));
        setSelected({});
        setNotice(std::nullopt);
        play(SoundCue::deal, 0.6f);
        return std::nullopt;
    }
    const std::string title = CP::title(row);
    if (room == 0) {
        setNotice(fillIn(zv::tr("The %1 is full."), {title}));
    } else {
        setNotice(fillIn(zv::trPlural("Only %n more fit in the %1.", "Only 1 more fit in the %1.",
                                      static_cast<std::int64_t>(room)),
                         {title}));
    }
    haptic();
    return notice_;
}

QString ThirteenSession::tapRow(int row) {
    // A number that names no row gives the same empty text as a successful move.
    const std::optional<CP::Row> which = CP::rowFromRaw(row);
    if (!which) return {};
    const std::optional<std::string> refusal = tapRow(*which);
    return refusal ? qs(*refusal) : QString();
}

// Removes the card from whichever row holds it and puts it back in the hand at its sorted place.
// Everything is done on copies, so a card found in no row leaves without any signal.
void ThirteenSession::takeBack(const Card& card) {
    if (stage_ != Stage::arranging) return;
    CP::Arrangement rows = rows_;
    bool found = false;
    for (const CP::Row row : CP::kAllRows) {
        std::vector<Card>& cards = rows.row(row);
        const auto end = std::remove(cards.begin(), cards.end(), card);
        // Must be read before the erase below, after which the old end no longer tells whether
        // something was removed.
        found = found || end != cards.end();
        cards.erase(end, cards.end());
    }
    if (!found) return;
    std::vector<Card> hand = hand_;
    if (!holds(hand, card)) hand.push_back(card);
    sortHand(hand);
    setRows(std::move(rows));
    setHand(std::move(hand));
}

void ThirteenSession::takeBack(int rank, int suit) {
    // A card that is no card of a pack is in no row: nothing changes.
    if (const std::optional<Card> card = cardFromView(rank, suit)) takeBack(*card);
}

// Restores the hand from the deal instead of collecting cards from the rows, so all thirteen
// return whatever had been placed, in the order they were dealt.
void ThirteenSession::clearRows() {
    if (stage_ != Stage::arranging) return;
    setHand(game_.hands[0]);
    setRows({});
    setSelected({});
}

// Searches all of the dealt cards, not just those left in hand, so rows begun by hand are replaced
// when the result lands in autoLanded(). The thinking_ flag keeps a second search from starting
// meanwhile.
void ThirteenSession::autoSet(bool confirmAfter) {
    if (stage_ != Stage::arranging || thinking_) return;
    setThinking(true);
    confirmWhenSet_ = confirmAfter;
    const std::vector<Card> cards = game_.hands[0];
    auto search = search_;
    QPointer<ThirteenSession> self(this);
    autoTask_ = scheduler().background(
        [cards, search]() { return search ? search(cards) : Thirteen::bestArrangement(cards); },
        [self](std::optional<CP::Arrangement> found) {
            if (self) self->autoLanded(std::move(found));
        });
}

void ThirteenSession::autoLanded(std::optional<CP::Arrangement> found) {
    // Has to come before confirm() below, which refuses while thinking_ is set.
    setThinking(false);
    if (stage_ != Stage::arranging) return;
    const std::vector<Card>& dealt = game_.hands[0];
    // The rows now hold the complete deal, which is why the hand is emptied right after.
    setRows(found ? std::move(*found) : fixedRows(dealt));
    setHand({});
    setSelected({});
    setNotice(std::nullopt);
    play(SoundCue::chips, 1.0f);
    if (confirmWhenSet_) {
        // Cleared before confirm(), because confirm() can start another search through
        // autoSet(true), which sets the flag again; clearing it afterwards would lose that
        // request.
        confirmWhenSet_ = false;
        confirm();
    }
}

std::optional<std::string> ThirteenSession::confirm() {
    if (stage_ != Stage::arranging || thinking_) return std::nullopt;
    ThirteenGame& game = game_;
    const bool complete = CP::isComplete(rows_);
    // A special hand may be confirmed without setting any row by hand. The search fills the rows,
    // and autoLanded() then calls confirm() a second time with them, so nothing is handed to the
    // game on this first pass.
    if (game.specials[0] && !complete) {
        autoSet(true);
        return std::nullopt;
    }
    if (complete && game.arrange(rows_, 0)) {
        clock_->stop(true);
        emit gameChanged();
        // The stage must be waiting before settleRound() is called, since it returns at once in
        // any other stage. When the computer seats are not done, their landing callback settles
        // later.
        setStage(Stage::waiting);
        if (botsDone_) settleRound();
        return std::nullopt;
    }
    setNotice(zv::tr("Set all thirteen cards: 3 in front, 5 in the middle, 5 at the back."));
    return notice_;
}

QString ThirteenSession::confirmRows() {
    const std::optional<std::string> refusal = confirm();
    return refusal ? qs(*refusal) : QString();
}

// Ends the turn whatever seat 0 has placed so far; partly filled rows are replaced by the
// search's.
void ThirteenSession::autoSetOnTimeout() {
    if (stage_ != Stage::arranging) return;
    showBanner(GameBanner::make(zv::tr("Time's up · set for you"), "clock.badge.exclamationmark", Palette::bad));
    if (thinking_) {
        // The search under way sets the rows; the turn still ends with them.
        confirmWhenSet_ = true;
        return;
    }
    autoSet(true);
}

// ---- Settling and the showdown ----------------------------------------------

void ThirteenSession::settleRound() {
    if (stage_ != Stage::waiting) return;
    ThirteenGame& game = game_;
    for (const auto& rows : game.arrangements) {
        if (!rows) return;
    }
    game.settle();
    if (!game.result) return;
    setStage(Stage::showdown);
    const Thirteen::Settlement& result = *game.result;
    std::array<std::int64_t, 4> scores = scores_;
    for (std::size_t seat = 0; seat < scores.size() && seat < result.net.size(); ++seat) {
        // The nets are added to the totals so far: a seat at 12 with a net of -5 goes to 7.
        scores[seat] += result.net[seat];
    }
    setScores(scores);
    emit gameChanged();
    const std::int64_t net = result.net.empty() ? 0 : result.net[0];
    recordFinished(CardGameKind::thirteen, net);
    // Sent once the scores and records are done, so a listener reads finished totals. The timed
    // reveal begins after it, with the seats still face down.
    emit roundSettled(static_cast<int>(round_));
    announceResult(net, result.homeRun);
}

void ThirteenSession::announceResult(std::int64_t net, std::optional<int> homeRun) {
    auto token = std::make_shared<TaskState>();
    // Held in task_, so that the whole chain of reveal steps hangs on one token and can be ended
    // together.
    task_ = Task(token);
    announceStep(token, 0, net, homeRun);
}

// Steps 0 to 3 reveal seats 1, 2, 3 and 0, one reveal pause each; step 4
// follows the pause after the last reveal and tells the result.
void ThirteenSession::announceStep(const TaskToken& token, std::size_t step, std::int64_t net,
                                   std::optional<int> homeRun) {
    // Seat 0 comes last. Each step schedules the next one from its own callback; before paced()
    // scales them, the reveals fall at 0.55, 1.10, 1.65 and 2.20 s and the result at 2.60 s.
    static constexpr std::array<int, 4> kOrder{1, 2, 3, 0};
    if (step < kOrder.size()) {
        sleepThen(token, paced(kRevealSeconds), [this, token, step, net, homeRun] {
            reveal(kOrder[step]);
            play(SoundCue::flip, 0.7f);
            announceStep(token, step + 1, net, homeRun);
        });
        return;
    }
    sleepThen(token, paced(kAfterRevealSeconds), [this, token, net, homeRun] {
        // A watched table announces a home run by any seat and nothing else. Otherwise just seat
        // 0's own home run gets that banner; one by another seat falls through to the sign of the
        // net, where a loss plays a sound without a banner and a net of 0 passes silently.
        if (watch_) {
            if (homeRun) {
                showBanner(GameBanner::make(zv::tr("Home run!"), "flame.fill", Palette::gold));
                play(SoundCue::bigWin, 1.0f);
            }
        } else if (homeRun == 0) {
            showBanner(GameBanner::make(fillIn(zv::tr("Home run! +%1"), {std::to_string(net)}), "flame.fill",
                                        Palette::gold));
            play(SoundCue::bigWin, 1.0f);
        } else if (net > 0) {
            showBanner(GameBanner::make(fillIn(zv::tr("You win · +%1"), {std::to_string(net)}), "trophy.fill",
                                        Palette::gold));
            play(SoundCue::win, 1.0f);
        } else if (net < 0) {
            play(SoundCue::lose, 1.0f);
        }
        if (autopilot_) afterResult(token);
    });
}

void ThirteenSession::afterResult(const TaskToken& token) {
    const double wait = watch_ ? watchScaled(kWatchedNextRoundSeconds) : paced(kNextRoundSeconds);
    sleepThen(token, wait, [this] {
        // Checked again after the wait, as the autopilot may have been switched off in the
        // meantime.
        if (autopilot_) nextRound();
    });
}

// ---- Computed ---------------------------------------------------------------

bool ThirteenSession::rowsFoul() const { return CP::isComplete(rows_) && !CP::isInOrder(rows_); }

bool ThirteenSession::canConfirm() const {
    return stage_ == Stage::arranging && (CP::isComplete(rows_) || game_.specials[0].has_value());
}

// ---- Property readers -------------------------------------------------------

QString ThirteenSession::stageName() const {
    switch (stage_) {
        case Stage::arranging: return QStringLiteral("arranging");
        case Stage::waiting: return QStringLiteral("waiting");
        case Stage::showdown: return QStringLiteral("showdown");
    }
    return {};
}

QVariantList ThirteenSession::handList() const { return cardsForViews(hand_); }

QVariantList ThirteenSession::rowsList() const {
    return QVariantList{cardsForViews(rows_.front), cardsForViews(rows_.middle), cardsForViews(rows_.back)};
}

QStringList ThirteenSession::selectedList() const {
    QStringList out;
    // The set sorts identifiers as text, so "10-0" comes before "9-0"; the list does not follow
    // hand order.
    for (const std::string& id : selected_) out.append(qs(id));
    return out;
}

// Duplicates collapse in the set, and setSelected() stays silent when it equals the current one,
// so a view writing back what it has just read causes no further signal.
void ThirteenSession::setSelectedList(const QStringList& ids) {
    std::set<std::string> next;
    for (const QString& id : ids) next.insert(id.toStdString());
    setSelected(std::move(next));
}

QVariantList ThirteenSession::scoresList() const { return numbersForViews(scores_); }

QVariantList ThirteenSession::revealedList() const {
    QVariantList out;
    for (const int seat : revealed_) out.append(seat);
    return out;
}

QVariantList ThirteenSession::seatsSetList() const {
    QVariantList out;
    // Tells that a seat has set, before its reveal too, without giving away the rows.
    for (const auto& rows : game_.arrangements) out.append(rows.has_value());
    return out;
}

QVariantList ThirteenSession::boardsList() const {
    QVariantList out;
    const ThirteenGame& game = game_;
    for (std::size_t seat = 0; seat < game.arrangements.size(); ++seat) {
        const auto& rows = game.arrangements[seat];
        if (rows && revealed_.count(static_cast<int>(seat))) {
            out.append(boardMap(*rows));
        } else {
            // A null keeps the place of a seat without visible rows, so that an index in the list
            // is always the seat number.
            out.append(QVariant());
        }
    }
    return out;
}

QVariantList ThirteenSession::specialsList() const {
    QVariantList out;
    const ThirteenGame& game = game_;
    for (std::size_t seat = 0; seat < game.specials.size(); ++seat) {
        const auto& special = game.specials[seat];
        // Seat 0 sees its own special hand from the deal on; the others' stay null until their
        // reveal, even once the round is settled.
        if (special && (seat == 0 || revealed_.count(static_cast<int>(seat)))) {
            out.append(specialMap(*special));
        } else {
            out.append(QVariant());
        }
    }
    return out;
}

QVariantList ThirteenSession::foulsList() const {
    QVariantList out;
    const ThirteenGame& game = game_;
    for (std::size_t seat = 0; seat < game.arrangements.size(); ++seat) {
        const auto& rows = game.arrangements[seat];
        // The order of the tests matters: rows is dereferenced by the last one, which runs just
        // for a seat that has set and is face up.
        out.append(rows && revealed_.count(static_cast<int>(seat)) && Thirteen::isFoul(*rows, game.specials[seat]));
    }
    return out;
}

bool ThirteenSession::hasResult() const { return game_.result.has_value(); }

QVariantList ThirteenSession::netsList() const {
    QVariantList out;
    if (const auto& result = game_.result) {
        for (const int net : result->net) out.append(net);
    }
    return out;
}

int ThirteenSession::homeRunSeat() const {
    const auto& result = game_.result;
    // Tests whether a seat is present, not its number, so a home run by seat 0 gives 0 and is not
    // mistaken for none.
    return result && result->homeRun ? *result->homeRun : -1;
}

QVariantList ThirteenSession::duelsList() const {
    QVariantList out;
    const auto& result = game_.result;
    if (!result) return out;
    for (const auto& row : result->duels) {
        QVariantList line;
        for (const auto& duel : row) {
            if (!duel) {
                // The null holds the column, so entry j of a line still means seat j.
                line.append(QVariant());
                continue;
            }
            QVariantList rows;
            for (const int points : duel->rows) rows.append(points);
            line.append(QVariantMap{{QStringLiteral("rows"), rows},
                                    {QStringLiteral("shot"), duel->shot},
                                    {QStringLiteral("points"), duel->points}});
        }
        // Wrapped in a QVariant to add the line as one nested entry; appending the list itself
        // would join its elements onto the outer list.
        out.append(QVariant(line));
    }
    return out;
}

QVariantList ThirteenSession::rowResultsList() const {
    QVariantList out;
    const auto& result = game_.result;
    for (std::size_t row = 0; row < 3; ++row) {
        // Stays empty until a duel counts, which keeps "no duel counted" (null) apart from points
        // that cancel out to 0.
        std::optional<int> sum;
        if (result && !result->duels.empty()) {
            const auto& mine = result->duels[0];
            for (std::size_t seat = 1; seat < mine.size(); ++seat) {
                const auto& duel = mine[seat];
                // Duels without three row scores are left out. With rows {1, -1, 2} and {-1, -1,
                // 1} and a third duel without any, the results are 0, -2 and 3.
                if (!duel || duel->rows.size() != 3) continue;
                sum = sum.value_or(0) + duel->rows[row];
            }
        }
        out.append(sum ? QVariant(*sum) : QVariant());
    }
    return out;
}

QVariantList ThirteenSession::shotsList() const {
    QVariantList out;
    const auto& result = game_.result;
    for (std::size_t seat = 0; seat < static_cast<std::size_t>(kSeats); ++seat) {
        int shots = 0;
        if (result && seat < result->duels.size()) {
            for (const auto& duel : result->duels[seat]) {
                // The sign of the points tells who did the shooting: a duel marked as a shot
                // counts for this seat at 6 points, but not at -6.
                if (duel && duel->shot && duel->points > 0) ++shots;
            }
        }
        out.append(shots);
    }
    return out;
}

}  // namespace zv
