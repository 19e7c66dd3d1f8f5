/*
 * Runs a Shengji table from the deal to the end of a match, either dealing itself or, as a guest,
 * mirroring the host's snapshots. Cards are dealt by timer, a timed window takes declarations, the
 * banker buries the bottom, and each finished trick is held on show before play goes on. Most
 * changes are made on a copy of the deal, which setGame then installs; publish or advance follows.
 * Computer bury and play moves are worked out in the background and checked against the live deal
 * when they arrive. The same state feeds the snapshots, the saved game and the replay log.
 */
#include "games/shengji/session/ShengjiSession.h"

#include "core/Palette.h"
#include "core/SeatRotation.h"
#include "records/SavedCardGames.h"
#include "games/shengji/SJRules.h"
#include "games/shengji/session/ShengjiReplayStore.h"
#include "platform/base/Text.h"
#include "stores/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv {

using shengji::ShengjiAction;
using shengji::ShengjiGame;
using shengji::ShengjiSnapshot;
namespace Bot = shengji::ShengjiBot;
using Phase = ShengjiGame::Phase;
using DeclKind = ShengjiGame::DeclKind;

namespace {

constexpr const char* kTimeUpIcon = "clock.badge.exclamationmark";
// A tolerance for times that add up from many small steps: the clock counts
// seconds since 2001, where a double's step is about 10^-7 s.
constexpr double kTimeSlack = 1e-5;

QString qs(const std::string& text) { return QString::fromStdString(text); }

std::string symbolOf(std::optional<Suit> suit) { return suit ? std::string(suitSymbol(*suit)) : std::string(); }

// Words a refused play for the person. An acceptable play gives an empty string, so the caller
// tests the code first, as playSelected does.
std::string playProblem(shengji::PlayCheck code, const ShengjiGame& game) {
    using shengji::PlayCheck;
    switch (code) {
        case PlayCheck::notYourTurn: return zv::tr("Not your turn.");
        case PlayCheck::notInHand: return zv::tr("Those cards are not in your hand.");
        case PlayCheck::wrongCount: {
            // The first play of the trick is the lead and sets the count; with nothing on the
            // table the count falls back to 0.
            const std::size_t n = game.plays.empty() ? 0 : game.plays.front().cards.size();
            return zv::trPlural("Play %n cards to match the lead.", "Play 1 card to match the lead.",
                                static_cast<std::int64_t>(n));
        }
        case PlayCheck::mixedLead: return zv::tr("A lead must be one suit. All trumps count as one suit.");
        case PlayCheck::breaksFollow: return zv::tr("Follow the suit led, and match pairs or a tractor if you can.");
        case PlayCheck::noCards: return zv::tr("Pick the cards to play.");
        case PlayCheck::acceptable: break;
    }
    return {};
}

// True when the cards are the full deck in any order, with each card as often as the deck has it:
// both lists are sorted by id and compared. The size test comes first and spares the copies and
// sorts for a list that is plainly wrong, such as the empty one freshDeal starts with.
bool isWholeDeck(const std::vector<Card>& cards) {
    if (cards.size() != shengji::kDeckSize) return false;
    std::vector<Card> sorted = cards;
    std::vector<Card> deck = shengji::shengjiDeck();
    const auto byId = [](const Card& a, const Card& b) { return a.id() < b.id(); };
    std::sort(sorted.begin(), sorted.end(), byId);
    std::sort(deck.begin(), deck.end(), byId);
    return sorted == deck;
}

}  // namespace

// ---- Creation ---------------------------------------------------------------

ShengjiSession::ShengjiSession(Options options, ShengjiServices services, QObject* parent)
    : CardRoundSession({CardGameKind::shengji, shengji::kSeats, kBannerSeconds, kNextDealSeconds}, options, services,
                       false, parent),
      deck_(std::move(services.deck)),
      searchClock_(std::move(services.searchClock)),
      searchThreads_(services.searchThreads),
      goal_(options.goal) {
    // A guest deals nothing: it shows the host's deal.
    if (!isGuest()) game_ = freshDeal({shengji::kLowestLevel, shengji::kLowestLevel}, std::nullopt);
}

// A search may still be running on its copy of the deal; this cancels the task and raises the flag
// that tells it to end.
ShengjiSession::~ShengjiSession() { stopSearch(); }

// A supplied deck is used in its own order, without a shuffle, provided it is whole. Otherwise a
// full deck is shuffled from the session's random source.
ShengjiGame ShengjiSession::freshDeal(std::array<std::int64_t, 2> levels, std::optional<std::int64_t> banker) const {
    std::vector<Card> deck;
    if (deck_) deck = deck_();
    if (!isWholeDeck(deck)) {
        deck = shengji::shengjiDeck();
        shuffleSystem(deck, random());
    }
    // This seat is drawn even when the banker is known, so each fresh deal takes the number from
    // the random source.
    const auto fallback = static_cast<std::int64_t>(systemBelow(shengji::kSeats, random()));
    // When init gives no deal for these levels and this banker, the deal starts over with both
    // teams on the lowest level and no banker. That last call has no further fallback: it relies
    // on init accepting a whole deck with those plain values.
    if (auto game = ShengjiGame::init(deck, levels, banker, fallback)) return std::move(*game);
    return *ShengjiGame::init(deck, {shengji::kLowestLevel, shengji::kLowestLevel}, std::nullopt, fallback);
}

QString ShengjiSession::goalTitle(Goal goal) {
    return qs(goal == Goal::full ? zv::tr("Full match · to Ace") : zv::tr("Quick match · to 6"));
}

// ---- Published fields -------------------------------------------------------

void ShengjiSession::setGame(ShengjiGame game) {
    // Unlike the setters below, this one makes no equality test: gameAssigned runs on every call,
    // once the new deal is in place.
    game_ = std::move(game);
    gameAssigned();
}

// The trick on show is announced through gameChanged and has no signal of its own. While it is
// set, turnSeat names nobody in the playing phase.
void ShengjiSession::setHeldTrick(std::optional<ShengjiGame::TrickRecord> trick) {
    if (trick == heldTrick_) return;
    heldTrick_ = std::move(trick);
    emit gameChanged();
}

// The line and the seconds left share declareChanged; setting the same value again stays silent.
void ShengjiSession::setDeclareLine(std::optional<std::string> line) {
    if (line == declareLine_) return;
    declareLine_ = std::move(line);
    emit declareChanged();
}

void ShengjiSession::setDeclareSecondsLeft(std::optional<std::int64_t> seconds) {
    if (seconds == declareSecondsLeft_) return;
    declareSecondsLeft_ = seconds;
    emit declareChanged();
}

void ShengjiSession::setMatchWinner(std::optional<std::int64_t> winner) {
    if (winner == matchWinner_) return;
    matchWinner_ = winner;
    emit matchChanged();
}

// ---- Who acts -----------------------------------------------------------------

std::int64_t ShengjiSession::turnSeat() const {
    // Gives the seat that has to act, or -1 for nobody. The banker alone acts in the choosingTrump
    // and kitty phases. While a finished trick is held on show nobody may play, whatever the
    // deal's own turn says.
    switch (game_.phase) {
        case Phase::choosingTrump:
        case Phase::kitty: return game_.bankerSeat.value_or(-1);
        case Phase::playing: return heldTrick_ ? -1 : game_.turn;
        default: return -1;
    }
}

// Each of these three joins one phase with the same turn test, so at most one of them is true at a
// time.
bool ShengjiSession::isHumanToPlay() const { return game_.phase == Phase::playing && isHumanTurn(); }
bool ShengjiSession::isHumanToBury() const { return game_.phase == Phase::kitty && isHumanTurn(); }
bool ShengjiSession::isHumanToChooseTrump() const { return game_.phase == Phase::choosingTrump && isHumanTurn(); }

// A local seat counts as the computer's only while autopilot is on, and a remote seat does not
// count at all; any other kind does. A seat without a kind is nobody's.
bool ShengjiSession::seatIsComputer(std::int64_t seat) const {
    const std::optional<CardSeatKind> kind = seatKind(seat);
    if (!kind) return false;
    if (kind->isLocal()) return autopilot();
    return !kind->isRemote();
}

// The result indexes kDealSeconds and kHoldSeconds, so it has to stay between 0 and 2. A value
// outside the enum falls to normal.
int ShengjiSession::speedIndex() const {
    switch (settings().speedValue()) {
        case SettingsStore::Speed::slow: return 0;
        case SettingsStore::Speed::normal: return 1;
        case SettingsStore::Speed::fast: return 2;
    }
    return 1;
}

// Only the kitty phase sets a time here: kBurySeconds at least, or the solo clock setting where
// that is longer. The other phases give nullopt and leave the time to the caller.
std::optional<double> ShengjiSession::turnSeconds() const {
    if (game_.phase != Phase::kitty) return std::nullopt;
    return std::max(kBurySeconds, static_cast<double>(settings().soloClock()));
}

// Runs one later step of the table and keeps its handle in task_. The guarded pointer and the
// isStopped test keep a late timer from touching a session that is gone or has stopped, so the
// steps need not test for that themselves.
void ShengjiSession::pauseThen(double seconds, std::function<void(ShengjiSession&)> step) {
    QPointer<ShengjiSession> self(this);
    auto run = [self, step = std::move(step)] {
        if (self && !self->isStopped()) step(*self);
    };
    QPointer<WatchPlay> watch = watch_;
    if (watch) seconds = watch->scaled(seconds);
    // A delay of zero or less still goes through the scheduler instead of calling the step here.
    // This test follows the scaling, so a watched table whose delay is scaled to 0 takes this
    // branch too and does not wait for a pause to end.
    if (seconds <= 0) {
        task_ = scheduler().after(0, std::move(run));
    } else if (watch) {
        task_ = afterUnpaused(scheduler(), seconds, [watch] { return watch && watch->paused(); }, std::move(run));
    } else {
        task_ = scheduler().after(seconds, std::move(run));
    }
}

// ---- The table's steps --------------------------------------------------------

bool ShengjiSession::scheduleOwnStep() {
    // Whatever was being worked out for the last step is no longer wanted.
    stopSearch();
    // The result says whether the session takes the step itself. It is false where a seat has to
    // act: the banker in choosingTrump and kitty, and the player on turn when no trick is held.
    switch (game_.phase) {
        case Phase::dealing:
            dealCounter_ = 0;
            pauseThen(kDealSeconds[static_cast<std::size_t>(speedIndex())], [](ShengjiSession& s) { s.dealStep(); });
            return true;
        case Phase::declaring: openWindow(); return true;
        case Phase::choosingTrump:
        case Phase::kitty:
            // The deal names the banker before these phases; without one
            // nobody can act, and the table waits.
            return !game_.bankerSeat;
        case Phase::playing: return heldTrick_.has_value();
        case Phase::finished:
            // restore raises this flag for a deal whose settlement was already counted. Skipping
            // one deal end here keeps it from being counted twice, and clearing the flag at once
            // lets later deals end normally.
            if (resumedFinished_) {
                resumedFinished_ = false;
                return true;
            }
            // The last trick stays visible for the hold time before the round is settled. Without
            // an outcome nothing is scheduled.
            if (game_.outcome) {
                pauseThen(kHoldSeconds[static_cast<std::size_t>(speedIndex())], [](ShengjiSession& s) {
                    s.setHeldTrick(std::nullopt);
                    s.settleRound();
                });
            }
            return true;
    }
    return true;
}

// Deals one card, then books itself again until the phase leaves dealing, when advance takes over.
// A timer that fires after the phase has already moved on deals nothing and only advances.
void ShengjiSession::dealStep() {
    if (game_.phase != Phase::dealing) {
        advance();
        return;
    }
    ShengjiGame next = game_;
    next.dealNextCard();
    setGame(std::move(next));
    // One sound for every four cards: with the counter starting at 0 it is heard on the 4th, 8th
    // and 12th card.
    if (++dealCounter_ % 4 == 0) play(SoundCue::deal, 0.5f);
    // Every card is published: remote seats see it arrive, and the match is
    // saved from its 21st card on at every table.
    publish();
    if (game_.phase != Phase::dealing) {
        advance();
        return;
    }
    pauseThen(kDealSeconds[static_cast<std::size_t>(speedIndex())], [](ShengjiSession& s) { s.dealStep(); });
}

// Sets the moment at which a computer seat decides, between from and to seconds after now, both
// ends included. With 2.5 and 5.0 at now = 100 that is between 102.5 and 105. An older plan of the
// same seat is overwritten.
void ShengjiSession::planSeat(std::int64_t seat, double now, double from, double to) {
    if (!window_) return;
    window_->plans[seat] = now + drawDoubleInClosedRange(from, to, random());
}

// Declarations may push closeAt out later, while limitAt stays fixed and caps it. The last value,
// -1, is a count that cannot be reached, so the first tick shows and publishes the seconds left.
void ShengjiSession::openWindow() {
    const double now = scheduler().now();
    window_ = Window{now + kWindowSeconds, now + kWindowLimitSeconds, {}, {}, -1};
    // Only computer seats get a plan. Who holds each seat is remembered as well, so that
    // windowTick can tell when one changes hands.
    for (std::int64_t seat = 0; seat < shengji::kSeats; ++seat) {
        const bool computer = seatIsComputer(seat);
        window_->computer[static_cast<std::size_t>(seat)] = computer;
        if (computer) planSeat(seat, now, 2.5, 5.0);
    }
    // A declaration made during the deal may have raised this flag; cleared here, it does not
    // extend the window that is just opening.
    declaredInWindow_ = false;
    pauseThen(kWindowTickSeconds, [](ShengjiSession& s) { s.windowTick(); });
}

// One beat of the declaring window. It follows seat changes, lets the computer seats whose moment
// has come declare, moves the closing time, shows the whole seconds left, and then books the next
// beat or closes the window. If the window is gone or the phase has moved on, it clears up and
// advances.
void ShengjiSession::windowTick() {
    if (!window_ || game_.phase != Phase::declaring) {
        window_.reset();
        advance();
        return;
    }
    double now = scheduler().now();
    // declare and receiveAction raise the flag between beats, so a person's declaration, at this
    // table or a guest's, extends the window just as a computer's does.
    bool happened = declaredInWindow_;
    declaredInWindow_ = false;

    // Plans follow who holds each seat: a person who took a seat declares
    // for themself, a seat handed to the computer gets a moment of its own.
    for (std::int64_t seat = 0; seat < shengji::kSeats; ++seat) {
        const bool computer = seatIsComputer(seat);
        bool& was = window_->computer[static_cast<std::size_t>(seat)];
        if (was && !computer) window_->plans.erase(seat);
        if (!was && computer) planSeat(seat, now, 2.5, 5.0);
        was = computer;
    }

    for (std::int64_t seat = 0; seat < shengji::kSeats && window_; ++seat) {
        const auto plan = window_->plans.find(seat);
        // A plan counts as due within kTimeSlack, so a tick that lands a rounding step early does
        // not put the seat off by a whole beat.
        if (plan == window_->plans.end() || plan->second > now + kTimeSlack) continue;
        // The plan is used up even if the seat then decides not to declare. It gets another once
        // somebody declares, or when the seat passes to the computer anew.
        window_->plans.erase(plan);
        // Seat 0 decides at hard strength whatever the difficulty is; the other seats follow it.
        const Difficulty strength = seat == 0 ? Difficulty::hard : difficulty();
        const auto choice = Bot::chooseDeclaration(game_, seat, strength, random());
        if (!choice) continue;
        // The choice has to be on the deal's own list, so one the rules do not allow is dropped
        // here and does not extend the window.
        const auto legal = game_.legalDeclarations(seat);
        if (std::find(legal.begin(), legal.end(), *choice) == legal.end()) continue;
        recordDeclaration(*choice);
        happened = true;
    }

    if (happened) {
        // The close moves to the extension's length from now, but not past limitAt, and a close
        // that already lies later is kept. Were the extension 4 s and the limit 110, a declaration
        // at 101 would move a close at 103 to 105, and one at 108 would move it to 110, not 112.
        window_->closeAt = std::min(std::max(window_->closeAt, now + kWindowExtendSeconds), window_->limitAt);
        // Computer seats that have used up their plan get another moment to answer the new
        // declaration. A plan still waiting is left as it is.
        for (std::int64_t seat = 0; seat < shengji::kSeats; ++seat) {
            if (seatIsComputer(seat) && !window_->plans.count(seat)) planSeat(seat, now, 3.5, 6.0);
        }
    }

    // Seconds are rounded up, so 2.3 s left shows 3. The slack is taken off first: 2.000001 s
    // would otherwise show 3 as well, but becomes 1.999991 and shows 2. At or below the slack the
    // count is 0.
    const double left = window_->closeAt - now;
    const auto seconds = left <= kTimeSlack ? std::int64_t{0} : static_cast<std::int64_t>(std::ceil(left - kTimeSlack));
    // Only a change of the whole number is published, so beats within the same second send no
    // snapshot for the countdown.
    if (seconds != window_->lastShown) {
        window_->lastShown = seconds;
        setDeclareSecondsLeft(seconds);
        publish();
    }

    // The clock is read again so that time spent on the steps above counts towards the close.
    now = scheduler().now();
    if (now + kTimeSlack < window_->closeAt) {
        pauseThen(kWindowTickSeconds, [](ShengjiSession& s) { s.windowTick(); });
        return;
    }
    // The window and its countdown go before the deal leaves the declaring phase, so neither is
    // shown with the next phase.
    window_.reset();
    setDeclareSecondsLeft(std::nullopt);
    ShengjiGame next = game_;
    next.finishDeclaring();
    setGame(std::move(next));
    // announceTrump advances by itself, so exactly one advance follows on either branch.
    if (game_.phase == Phase::kitty) {
        announceTrump();
    } else {
        advance();
    }
}

// Computer seats, the person and the guests all reach the deal through here. A declaration the
// deal refuses leaves the table as it was, with no line, sound or snapshot. The line is worded for
// seat 0, this table's own view.
void ShengjiSession::recordDeclaration(const ShengjiGame::Declaration& declaration) {
    ShengjiGame next = game_;
    if (!next.declare(declaration)) return;
    setGame(std::move(next));
    setDeclareLine(declarationLine(declaration.seat, declaration.kind, declaration.suit, 0));
    play(SoundCue::chip);
    publish();
}

// Words a declaration for one viewer, who is addressed directly when the seat is their own. A seat
// outside the list of names gives an empty name instead of reading past its end.
std::string ShengjiSession::declarationLine(std::int64_t seat, DeclKind kind, std::optional<Suit> suit,
                                            std::int64_t viewer) const {
    const bool mine = seat == viewer;
    const std::string name =
        seat >= 0 && static_cast<std::size_t>(seat) < names_.size() ? names_[static_cast<std::size_t>(seat)] : "";
    switch (kind) {
        case DeclKind::single:
            return mine ? fillIn(zv::tr("You declared %1"), {symbolOf(suit)})
                        : fillIn(zv::tr("%1 declared %2"), {name, symbolOf(suit)});
        case DeclKind::pair:
            return mine ? fillIn(zv::tr("You doubled %1"), {symbolOf(suit)})
                        : fillIn(zv::tr("%1 doubled %2"), {name, symbolOf(suit)});
        case DeclKind::smallJokers:
        case DeclKind::bigJokers:
            return mine ? zv::tr("You declared no trump") : fillIn(zv::tr("%1 declared no trump"), {name});
    }
    return {};
}

// ---- Decisions reaching the deal ------------------------------------------------

void ShengjiSession::announceTrump() {
    // Without a banker there is nothing to announce, and the table only advances. The check also
    // guards the read of the banker's name below.
    if (!game_.bankerSeat) {
        advance();
        return;
    }
    const std::int64_t banker = *game_.bankerSeat;
    const std::optional<Suit> trump = game_.trump;
    const std::string name = names_[static_cast<std::size_t>(banker)];
    // The text is made per viewer: the banker is told of their own role and the others read the
    // name. The maker holds copies, so it does not depend on the deal staying as it is.
    showBanner(std::nullopt, [banker, trump, name](std::int64_t viewer) {
        std::string text;
        if (trump) {
            text = viewer == banker ? fillIn(zv::tr("%1 is trump · You are the banker"), {symbolOf(trump)})
                                    : fillIn(zv::tr("%1 is trump · %2 is the banker"), {symbolOf(trump), name});
        } else {
            text = viewer == banker ? zv::tr("No trump · You are the banker")
                                    : fillIn(zv::tr("No trump · %1 is the banker"), {name});
        }
        return GameBanner::make(text, "flag.fill", Palette::gold);
    });
    play(SoundCue::flip);
    advance();
}

// Puts a play into the deal and settles what follows. A play that completes a trick is held on
// show and advances by timer; other accepted plays advance at once. A refused play changes nothing
// and advances too, so the table does not stand still.
void ShengjiSession::applyPlay(const std::vector<Card>& cards) {
    // The seat and the number of tricks are read before the play, because the play may move both
    // on.
    const std::int64_t seat = game_.turn;
    const std::size_t tricksBefore = game_.tricks.size();
    ShengjiGame next = game_;
    const shengji::ShengjiPlayResult result = next.play(cards);
    if (result.kind == shengji::ShengjiPlayResult::Kind::refused) {
        advance();
        return;
    }
    setGame(std::move(next));
    play(SoundCue::deal);
    const std::string name = names_[static_cast<std::size_t>(seat)];
    if (result.kind == shengji::ShengjiPlayResult::Kind::throwFailed) {
        showBanner(std::nullopt, [seat, name](std::int64_t viewer) {
            const std::string text =
                viewer == seat ? zv::tr("Your throw failed") : fillIn(zv::tr("%1's throw failed"), {name});
            return GameBanner::make(text, "xmark.octagon.fill", Palette::bad);
        });
        play(SoundCue::lose);
    } else if (cards.size() >= 2 && game_.plays.size() == 1 && game_.rules().decompose(cards).size() >= 2) {
        // Reached only for a lead, when a single play lies on the table, whose cards break into
        // two or more units. A lead that stays one unit gets no banner.
        const auto count = static_cast<std::int64_t>(cards.size());
        showBanner(std::nullopt, [seat, name, count](std::int64_t viewer) {
            const std::string text = viewer == seat
                                         ? zv::trPlural("You threw %n cards", "You threw 1 card", count)
                                         : fillIn(zv::trPlural("%1 threw %n cards", "%1 threw 1 card", count), {name});
            return GameBanner::make(text, "sparkles", Palette::neon);
        });
    }
    // A longer list means that this play completed a trick. The trick is held before publish, so
    // the snapshots carry it, and until the timer clears it turnSeat gives -1, which keeps anyone
    // from playing into the pause.
    if (game_.tricks.size() > tricksBefore) {
        setHeldTrick(game_.tricks.back());
        publish();
        if (heldTrick_->points >= 20) play(SoundCue::chips);
        pauseThen(kHoldSeconds[static_cast<std::size_t>(speedIndex())], [](ShengjiSession& s) {
            s.setHeldTrick(std::nullopt);
            s.advance();
        });
        return;
    }
    advance();
}

// Installs the bottom that a background search chose for the banker. The person's and the guests'
// own choices go through buryPicked and receiveAction instead.
void ShengjiSession::applyBury(const std::vector<Card>& cards) {
    ShengjiGame next = game_;
    if (!next.bury(cards) && game_.bankerSeat) {
        // The deal moved on while the bottom was worked out: bury the
        // default bottom of the hand as it is now.
        next = game_;
        next.bury(Bot::buryByWeights(game_, *game_.bankerSeat, Bot::BuryWeights::fromKnobs()));
    }
    setGame(std::move(next));
    play(SoundCue::chips);
    advance();
}

// Picks a play without a background search, for a turn whose time has run out. An empty table
// calls for a lead, otherwise for a follow.
std::vector<Card> ShengjiSession::heuristicPlay() const {
    if (game_.plays.empty()) return Bot::lead(game_, Difficulty::hard);
    SeededGenerator unused(0);  // the hard follow draws nothing
    return Bot::followSeeded(game_, Difficulty::hard, unused);
}

// Without a searchClock_ the options keep their own clock. A thread count of 0 or less becomes 1.
// stop may be null, as it is for hints; otherwise the flag has to outlive the search, since only a
// raw pointer is passed.
Bot::SearchOptions ShengjiSession::searchOptions(const std::atomic<bool>* stop) const {
    Bot::SearchOptions options;
    if (searchClock_) options.now = searchClock_;
    options.stop = stop;
    options.threads = std::max(1, searchThreads_);
    return options;
}

// Gives up the running search. The worker holds its own reference to the flag, so dropping this
// one leaves the flag valid until the worker is done with it.
void ShengjiSession::stopSearch() {
    computeTask_.cancel();
    if (searchStop_) searchStop_->store(true);
    searchStop_.reset();
}

// Runs work away from the main thread on a copy of the deal, and hands its cards to apply. The
// search before it is stopped first, so only the newest one is wanted.
void ShengjiSession::computeOffThread(OffThreadWork work, std::function<void(ShengjiSession&, std::vector<Card>)> apply) {
    stopSearch();
    // Each search gets a flag of its own instead of a reset of the old one: a former search that
    // has not ended yet still reads its flag, which stays raised.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    searchStop_ = stop;
    // The search's randomness is seeded here, on the main thread, so that
    // the session's source is never drawn from two threads at once.
    const std::uint64_t seed = randomSeed(random());
    // options carries the raw pointer to the flag; the worker below captures the shared pointer
    // beside it to keep the flag alive while it runs.
    const Bot::SearchOptions options = searchOptions(stop.get());
    QPointer<ShengjiSession> self(this);
    // The worker owns its copy of the deal, so the table may change while it searches. For the
    // same reason apply has to test that the deal still stands at the step the cards were meant
    // for.
    computeTask_ = scheduler().background(
        [copy = game_, work = std::move(work), options, stop, seed] {
            auto generator = std::make_shared<SeededGenerator>(seed);
            return work(copy, options, [generator] { return generator->next(); });
        },
        [self, apply = std::move(apply)](std::vector<Card> cards) {
            if (self && !self->isStopped()) apply(*self, std::move(cards));
        });
}

// Trump is chosen within this call, while the bottom and the plays go to the background and reach
// the deal later.
void ShengjiSession::computerMove(std::int64_t seat, Difficulty strength) {
    switch (game_.phase) {
        case Phase::choosingTrump: {
            ShengjiGame next = game_;
            next.chooseTrump(Bot::chooseTrump(game_, seat));
            setGame(std::move(next));
            announceTrump();
            return;
        }
        case Phase::kitty:
            computeOffThread(
                [seat, strength](const ShengjiGame& copy, const Bot::SearchOptions& options, RandomSource random) {
                    return Bot::chooseBury(copy, seat, strength, random, options);
                },
                [](ShengjiSession& s, std::vector<Card> cards) {
                    // An answer that comes after the kitty phase is dropped.
                    if (s.game_.phase == Phase::kitty) s.applyBury(cards);
                });
            return;
        case Phase::playing:
            computeOffThread(
                [strength](const ShengjiGame& copy, const Bot::SearchOptions& options, RandomSource random) {
                    return Bot::choosePlay(copy, strength, random, options);
                },
                [seat](ShengjiSession& s, std::vector<Card> cards) {
                    // The answer counts only while the same seat is on turn and no trick is held;
                    // one that comes too late leaves the table alone.
                    if (s.game_.phase != Phase::playing || s.game_.turn != seat || s.heldTrick_) return;
                    // Cards the live deal would not accept give way to the fallback play. Passed
                    // on as they are, they would be refused by applyPlay, which would only advance
                    // again.
                    if (s.game_.checkPlay(cards, seat) != shengji::PlayCheck::acceptable) {
                        cards = Bot::fallbackPlay(s.game_);
                    }
                    s.applyPlay(cards);
                });
            return;
        default: return;
    }
}

// Moves for a seat whose time has run out, without a background search, so that the turn is
// settled within this call. The banner is addressed to that seat and goes up before the move.
void ShengjiSession::turnTimedOut(std::int64_t seat) {
    const auto timeUp = [this, seat](std::string text) {
        showBanner(seat, [text](std::int64_t) { return GameBanner::make(text, kTimeUpIcon, Palette::bad); });
    };
    switch (game_.phase) {
        case Phase::playing: {
            timeUp(zv::tr("Time's up · played for you"));
            std::vector<Card> cards = heuristicPlay();
            // The quick choice gets the same check as a searched one, with the same fallback.
            if (game_.checkPlay(cards, seat) != shengji::PlayCheck::acceptable) cards = Bot::fallbackPlay(game_);
            applyPlay(cards);
            return;
        }
        case Phase::kitty: {
            timeUp(zv::tr("Time's up · bottom buried for you"));
            ShengjiGame next = game_;
            next.bury(Bot::buryByWeights(game_, seat, Bot::BuryWeights::fromKnobs()));
            setGame(std::move(next));
            play(SoundCue::chips);
            advance();
            return;
        }
        case Phase::choosingTrump: {
            timeUp(zv::tr("Time's up · trump chosen for you"));
            ShengjiGame next = game_;
            // The choice is made for the banker; the timed seat stands in only if the deal names
            // no banker.
            next.chooseTrump(Bot::chooseTrump(game_, game_.bankerSeat.value_or(seat)));
            setGame(std::move(next));
            announceTrump();
            return;
        }
        default: return;
    }
}

// ---- The person's operations -------------------------------------------------

void ShengjiSession::declare(const ShengjiGame::Declaration& declaration) {
    // On autopilot the computer declares for this seat, and a watcher or a stopped table has no
    // say. A guest only sends its wish: its own deal changes when the host's next snapshot
    // arrives.
    if (autopilot() || isStopped() || isWatching()) return;
    if (isGuest()) {
        if (sendAction(ShengjiAction::declare(declaration))) play(SoundCue::chip);
        return;
    }
    const auto legal = game_.legalDeclarations(declaration.seat);
    if (std::find(legal.begin(), legal.end(), declaration) == legal.end()) return;
    // Tells the next windowTick to extend the closing time. During the deal it has no such effect,
    // because openWindow clears it.
    declaredInWindow_ = true;
    recordDeclaration(declaration);
}

// index counts through the legal declarations of seat 0 in the order in which declareOptionsList
// gives them. An index outside the present list is ignored.
void ShengjiSession::declareOption(int index) {
    const auto options = game_.legalDeclarations(0);
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return;
    declare(options[static_cast<std::size_t>(index)]);
}

// 0 to 3 index kAllSuits; any other number, such as -1, passes on no suit.
void ShengjiSession::chooseTrumpSuit(int suit) {
    if (suit >= 0 && suit < 4) {
        chooseTrump(kAllSuits[static_cast<std::size_t>(suit)]);
    } else {
        chooseTrump(std::nullopt);
    }
}

void ShengjiSession::chooseTrump(std::optional<Suit> suit) {
    if (!isHumanToChooseTrump()) return;
    // The clock stops before the choice is sent or applied, so it cannot run out on a choice
    // already made.
    clock_->stop(true);
    if (isGuest()) {
        // Only an action that was really sent sets the table waiting for the host; after a failed
        // send that mark stays unset.
        if (sendAction(ShengjiAction::chooseTrump(suit))) setAwaitingHost(true);
        return;
    }
    ShengjiGame next = game_;
    next.chooseTrump(suit);
    setGame(std::move(next));
    announceTrump();
}

// Returns the message to show when the count is wrong. Off turn, or outside the kitty phase, it
// returns nullopt and does nothing, so nullopt alone does not mean that cards were buried.
std::optional<std::string> ShengjiSession::buryPicked(const std::vector<Card>& cards) {
    if (!isHumanToBury()) return std::nullopt;
    if (cards.size() != shengji::kKittySize) {
        std::string message = fillIn(zv::trPlural("Pick exactly %n cards to put in the bottom (%1 picked).",
                                                  "Pick exactly 1 card to put in the bottom (%1 picked).",
                                                  static_cast<std::int64_t>(shengji::kKittySize)),
                                     {std::to_string(cards.size())});
        setNotice(message);
        return message;
    }
    // movePerson gets both forms of the move: the action encoded for the host, and the change to
    // make on this table's own deal. Both hold cards by reference, so they have to run before this
    // call returns.
    return movePerson([&cards] { return shengji::encodeAction(ShengjiAction::bury(cards)); }, SoundCue::chips,
                      [this, &cards] {
                          ShengjiGame next = game_;
                          next.bury(cards);
                          setGame(std::move(next));
                          play(SoundCue::chips);
                          advance();
                      });
}

std::optional<std::string> ShengjiSession::playSelected(const std::vector<Card>& cards) {
    if (!isHumanToPlay()) return zv::tr("Not your turn.");
    // Seat 0 is the person's own seat on a guest's table too, because snapshots are turned for
    // each seat. Checking here gives a guest the reason for a refusal without a round trip to the
    // host.
    const shengji::PlayCheck code = game_.checkPlay(cards, 0);
    if (code != shengji::PlayCheck::acceptable) return refuse(playProblem(code, game_));
    return movePerson([&cards] { return shengji::encodeAction(ShengjiAction::play(cards)); }, SoundCue::deal,
                      [this, &cards] { applyPlay(cards); });
}

std::optional<PlayGuide> ShengjiSession::playGuide() const {
    // With no lead on the table there is nothing to follow, so there is no guide.
    if (!isHumanToPlay() || game_.plays.empty()) return std::nullopt;
    const auto& lead = game_.plays.front().cards;
    const auto& hand = game_.hands[0];
    // A hand as large as the lead leaves no choice. With 2 cards led and 2 in hand both are
    // forced, and onlyPlay says so without asking the follow rules.
    if (hand.size() == lead.size()) {
        PlayGuide guide;
        guide.forced = PlayGuide::cardCounts(hand);
        guide.onlyPlay = true;
        return guide;
    }
    return PlayGuide::forShengji(lead, hand, game_.level, game_.trump);
}

// Answers through done: within this call for a bottom, later for a play, which is searched in the
// background at hard strength. It gives nullopt in other phases, off turn, or when the search
// finds no cards. If the session is gone by then, done is not called.
void ShengjiSession::suggest(std::function<void(std::optional<std::vector<Card>>)> done) {
    if (!done) return;
    if (game_.phase == Phase::kitty) {
        done(Bot::buryByWeights(game_, 0, Bot::BuryWeights::fromKnobs()));
        return;
    }
    if (game_.phase != Phase::playing || game_.turn != 0) {
        done(std::nullopt);
        return;
    }
    const std::uint64_t seed = randomSeed(random());
    // A hint has no stop flag, so stopSearch does not reach it and the table's own steps leave it
    // running; stopping cancels it through hintTask_.
    const Bot::SearchOptions options = searchOptions(nullptr);
    QPointer<ShengjiSession> self(this);
    hintTask_ = scheduler().background(
        [copy = game_, options, seed] {
            auto generator = std::make_shared<SeededGenerator>(seed);
            return Bot::choosePlay(copy, Difficulty::hard, [generator] { return generator->next(); }, options);
        },
        [self, done = std::move(done)](std::vector<Card> cards) {
            if (!self) return;
            if (cards.empty()) {
                done(std::nullopt);
            } else {
                done(std::move(cards));
            }
        });
}

bool ShengjiSession::sendAction(const ShengjiAction& action) { return sendToHost(shengji::encodeAction(action)); }

// Background work and the window go before the base class stops. dropFinishedMatch comes last, so
// it has the final word on the saved game.
void ShengjiSession::stopping() {
    stopSearch();
    hintTask_.cancel();
    window_.reset();
    CardRoundSession::stopping();
    dropFinishedMatch();
}

// Removes the saved game once the match has a winner and its last deal is settled. Guests and
// watched tables leave the saved game alone.
void ShengjiSession::dropFinishedMatch() {
    if (watch_ || isGuest() || !matchWinner_ || !hasSettlement()) return;
    savedGames().remove(CardGameKind::shengji);
}

// ---- Deal end and the next deal -------------------------------------------------

std::optional<std::int64_t> ShengjiSession::dealWinner() const {
    if (!game_.outcome) return std::nullopt;
    return game_.outcome->winningTeam;
}

// A match is saved from the 21st card of its first deal on.
bool ShengjiSession::dealUnderway() const { return game_.phase != Phase::dealing || game_.dealt > 20; }

// Seats 0 and 2 are team 0, seats 1 and 3 team 1. The winners get the levels gained and the others
// the same number below zero: team 1 gaining 2 levels gives -2, 2, -2, 2.
std::optional<std::vector<std::int64_t>> ShengjiSession::dealSettlement() const {
    if (!game_.outcome) return std::nullopt;
    const auto& outcome = *game_.outcome;
    std::vector<std::int64_t> change;
    for (std::int64_t seat = 0; seat < shengji::kSeats; ++seat) {
        change.push_back(seat % 2 == outcome.winningTeam ? outcome.levelsGained : -outcome.levelsGained);
    }
    return change;
}

bool ShengjiSession::seatZeroWon(const std::vector<std::int64_t>& change) const {
    // The outcome decides when there is one, because a deal won without a level gained has a
    // change of 0 for every seat and its sign would tell nothing.
    if (game_.outcome) return game_.outcome->winningTeam == 0;
    return !change.empty() && change[0] > 0;
}

void ShengjiSession::dealSettled() {
    if (!game_.outcome) return;
    const auto& outcome = *game_.outcome;
    std::optional<std::int64_t> winner = outcome.matchWinner;
    // If the deal names no match winner, the winning team takes the match once it gains a level
    // and stands at the goal: the ace level in a full match, 6 in a quick one. The test is for at
    // least the goal, so a quick match is also won by a jump from 5 to 7. A win that gains no
    // level does not end the match here.
    if (!winner && outcome.levelsGained >= 1 && (outcome.winningTeam == 0 || outcome.winningTeam == 1)) {
        const std::int64_t reached = outcome.teamLevel[static_cast<std::size_t>(outcome.winningTeam)];
        if (reached >= (goal_ == Goal::full ? shengji::kAceLevel : 6)) winner = outcome.winningTeam;
    }
    setMatchWinner(winner);
    // The log notes the match's end.
    recordState();
    // The summary shows from here on: a won match leaves the saved games at
    // once, so that no earlier save can count this deal again.
    dropFinishedMatch();
}

SoundCue ShengjiSession::settledCue(bool won) const {
    if (!won) return SoundCue::lose;
    // The bigger sound is kept for a deal that also gives the match to team 0, the side of seat 0.
    return matchWinner_ == 0 ? SoundCue::bigWin : SoundCue::win;
}

CardRoundSession::NextDeal ShengjiSession::nextDeal() const {
    return game_.outcome ? NextDeal::nextRound : NextDeal::none;
}

void ShengjiSession::dealNext(bool) {
    if (!game_.outcome) return;
    // Copied, not referenced: setGame below replaces the deal that holds the outcome.
    const auto outcome = *game_.outcome;
    setHeldTrick(std::nullopt);
    setDeclareLine(std::nullopt);
    setDeclareSecondsLeft(std::nullopt);
    window_.reset();
    if (matchWinner_) {
        // A new match: the deal count starts again, the deals won go on.
        setMatchWinner(std::nullopt);
        setRound(1);
        setGame(freshDeal({shengji::kLowestLevel, shengji::kLowestLevel}, std::nullopt));
        return;
    }
    // Within a match the levels and the banker carry on from the outcome, whereas a new match
    // starts on the lowest level with no banker.
    setGame(freshDeal(outcome.teamLevel, outcome.nextBanker));
}

// ---- Hosting ----------------------------------------------------------------

ShengjiSnapshot ShengjiSession::snapshotOf(std::optional<std::int64_t> seat) const {
    // Builds the table as one viewer may see it. A valid seat gets the deal redacted for it and
    // everything turned so that it sits at 0. No seat, or one out of range, gets the table
    // unturned and marked as watching.
    ShengjiSnapshot snapshot;
    snapshot.dealNumber = round();
    snapshot.showSummary = hasSettlement();
    snapshot.declareLeft = declareSecondsLeft_;
    const std::vector<bool> bots = net_->seatIsBotFlags();
    if (seat && *seat >= 0 && *seat < shengji::kSeats) {
        const std::int64_t s = *seat;
        snapshot.game = game_.redacted(s, false);
        snapshot.names = rotated(names_, static_cast<std::size_t>(s));
        // Turning by an odd seat swaps the teams: seen from seat 1, winner 0 becomes 1. Even seats
        // keep the number, so 0 stands for the viewer's own side either way.
        if (matchWinner_) snapshot.matchWinner = s % 2 == 1 ? 1 - *matchWinner_ : *matchWinner_;
        if (heldTrick_) {
            ShengjiGame::TrickRecord trick = *heldTrick_;
            trick.plays = ShengjiGame::rotatePlays(trick.plays, s);
            // The winner is turned along with the plays. With four seats, winner 1 seen from seat
            // 3 is (1 - 3) % 4 = -2, and adding 4 gives 2; without that step the seat would be
            // negative.
            trick.winner = ((trick.winner - s) % shengji::kSeats + shengji::kSeats) % shengji::kSeats;
            snapshot.heldTrick = std::move(trick);
        }
        if (auto it = net_->viewerBanners().find(s); it != net_->viewerBanners().end()) snapshot.banner = it->second;
        snapshot.bots = rotated(bots, static_cast<std::size_t>(s));
    } else {
        snapshot.game = game_.redacted(0, true);
        snapshot.names = names_;
        snapshot.matchWinner = matchWinner_;
        snapshot.heldTrick = heldTrick_;
        snapshot.watching = true;
        snapshot.bots = bots;
    }
    return snapshot;
}

std::optional<Bytes> ShengjiSession::snapshotFor(const CardRoundFrame& frame) const {
    return shengji::encodeSnapshot(snapshotOf(frame.watching ? std::nullopt : std::optional(frame.seat)));
}

// Mirrors one host snapshot onto a guest's table. Bytes that do not decode are dropped before any
// field changes, so the table keeps its last whole state.
void ShengjiSession::applySnapshot(const Bytes& bytes) {
    if (!isGuest() || isStopped()) return;
    std::optional<ShengjiSnapshot> snapshot = shengji::decodeSnapshot(bytes);
    if (!snapshot) return;
    // Taken before the deal is replaced; a different count afterwards means that cards were
    // played, which is what the sound below goes by.
    const std::size_t playedBefore = game_.playedCards.size();
    mirrorRole(snapshot->watching.value_or(false), snapshot->bots.value_or(std::vector<bool>{}));
    setDeclareSecondsLeft(snapshot->declareLeft);
    setGame(std::move(snapshot->game));
    setMatchWinner(snapshot->matchWinner);
    setHeldTrick(std::move(snapshot->heldTrick));
    // The summary shows the deal's settlement, worked out from the guest's
    // own (rotated) deal, so that team 0 is the guest's side.
    std::optional<std::vector<std::int64_t>> settlement;
    // dealSettlement reads the deal installed above, so this has to stay after setGame. A deal
    // without an outcome still gives no settlement.
    if (snapshot->showSummary) settlement = dealSettlement();
    mirrorTable(std::move(snapshot->names), {}, snapshot->dealNumber, std::move(settlement), snapshot->banner);
    // The line is worded here from the mirrored declaration, with the guest as seat 0, so a
    // snapshot need not carry the text.
    if (game_.declaration) {
        setDeclareLine(declarationLine(game_.declaration->seat, game_.declaration->kind, game_.declaration->suit, 0));
    } else {
        setDeclareLine(std::nullopt);
    }
    if (game_.playedCards.size() != playedBefore) play(SoundCue::deal);
    mirrorTurn();
    if (game_.phase == Phase::playing) setNotice(std::nullopt);
    // Called directly because recordState turns guests away. It comes last, when the names, the
    // deal number and the settlement have been mirrored as well.
    recordReplay();
}

// Handles a guest's action on the host. The seat comes from the peer that sent it, and moves are
// tested against the live deal. One that does not fit is answered with publish, which sends the
// guest the table as it stands, as it may be waiting for the host.
void ShengjiSession::receiveAction(const std::string& peer, const Bytes& bytes) {
    if (!isHost() || isStopped()) return;
    const std::optional<std::int64_t> seat = net_->seatOf(peer);
    if (!seat) return;
    const std::optional<ShengjiAction> action = shengji::decodeAction(bytes);
    if (!action || net_->seatOf(peer) != seat) return;
    const std::int64_t s = *seat;
    const bool banker = game_.bankerSeat == s;
    switch (action->type) {
        case ShengjiAction::Type::declare: {
            // The guest declares for its own seat, whatever seat it names.
            ShengjiGame::Declaration made = action->declaration;
            made.seat = s;
            const auto legal = game_.legalDeclarations(s);
            if (std::find(legal.begin(), legal.end(), made) != legal.end()) {
                declaredInWindow_ = true;
                recordDeclaration(made);
            } else {
                publish();
            }
            return;
        }
        case ShengjiAction::Type::chooseTrump:
            if (game_.phase == Phase::choosingTrump && banker) {
                // The remote clock stops only for a move that is accepted, here and in the two
                // cases below; one that does not fit leaves the time running.
                net_->remoteClock().stop(false);
                ShengjiGame next = game_;
                next.chooseTrump(action->trump);
                setGame(std::move(next));
                announceTrump();
            } else {
                publish();
            }
            return;
        case ShengjiAction::Type::bury:
            if (game_.phase == Phase::kitty && banker && action->cards.size() == shengji::kKittySize) {
                ShengjiGame next = game_;
                // Burying on a copy leaves the live deal untouched when the cards are refused, and
                // control falls through to publish.
                if (next.bury(action->cards)) {
                    net_->remoteClock().stop(false);
                    setGame(std::move(next));
                    play(SoundCue::chips);
                    advance();
                    return;
                }
            }
            publish();
            return;
        case ShengjiAction::Type::play:
            if (game_.phase == Phase::playing && game_.turn == s && !heldTrick_ &&
                game_.checkPlay(action->cards, s) == shengji::PlayCheck::acceptable) {
                net_->remoteClock().stop(false);
                applyPlay(action->cards);
            } else {
                publish();
            }
            return;
        case ShengjiAction::Type::moreTime:
            // Only the seat being timed, once per turn.
            if (s == turnSeat()) grantRemoteMoreTime(kMoreTimeSeconds);
            return;
    }
}

// ---- Saved game -------------------------------------------------------------

std::optional<Bytes> ShengjiSession::savedPayload() const {
    // A match that is won and settled has nothing left to resume, so no payload is made for it.
    if (matchWinner_ && hasSettlement()) return std::nullopt;
    shengji::ShengjiSaved saved;
    saved.game = game_;
    saved.names = names_;
    saved.dealNumber = round();
    saved.matchWinner = matchWinner_;
    saved.dealsWon = roundsWon();
    saved.showSummary = hasSettlement();
    // Until a recorder exists, the id that restore brought is passed on, so a table saved again
    // before it records anything keeps its log.
    saved.replayID = recorder_ ? std::optional<std::string>(recorder_->log().id) : resumeReplayID_;
    return shengji::encodeSaved(saved);
}

QString ShengjiSession::savedSummary() const {
    // Levels are shown as card ranks: 11 to 14 become J, Q, K and A, and 10 stays a number.
    const auto levelText = [](std::int64_t level) -> std::string {
        switch (level) {
            case 11: return "J";
            case 12: return "Q";
            case 13: return "K";
            case 14: return "A";
            default: return std::to_string(level);
        }
    };
    return qs(fillIn(zv::tr("Deal %1 · levels %2 – %3"),
                     {std::to_string(round()), levelText(game_.teamLevel[0]), levelText(game_.teamLevel[1])}));
}

// Works only before the session has started, and not for a guest. The payload is decoded before
// anything is touched, so a bad one leaves the table unchanged.
bool ShengjiSession::restore(const Bytes& payload) {
    if (isGuest() || isStarted()) return false;
    std::optional<shengji::ShengjiSaved> saved = shengji::decodeSaved(payload);
    if (!saved) return false;
    stopSearch();
    window_.reset();
    setHeldTrick(std::nullopt);
    setDeclareLine(std::nullopt);
    setDeclareSecondsLeft(std::nullopt);
    setMatchWinner(saved->matchWinner);
    setGame(std::move(saved->game));
    std::optional<std::vector<std::int64_t>> settlement;
    // The payload says only that the summary was showing; the settlement is worked out again from
    // the deal's outcome, so the deal has to be installed first.
    if (saved->showSummary) settlement = dealSettlement();
    restoreTable(std::move(saved->names), std::vector<std::int64_t>(shengji::kSeats, 0), saved->dealNumber,
                 std::move(settlement), saved->dealsWon);
    // A deal saved with its summary showing was counted already; one saved
    // finished before its summary runs its deal end once on resuming.
    resumedFinished_ = game_.phase == Phase::finished && hasSettlement();
    // Only kept here: startRecording loads the log when the first state is recorded.
    resumeReplayID_ = std::move(saved->replayID);
    return true;
}

// ---- Replay -----------------------------------------------------------------

void ShengjiSession::recordState() {
    // A guest records once a snapshot is mirrored whole (applySnapshot), and
    // a restored table once it starts, with the log it brought.
    if (isGuest() || !isStarted()) return;
    recordReplay();
}

void ShengjiSession::recordReplay() {
    if (!wantsRecording_ || watch_ || isWatching_ || isStopped()) return;
    // The recorder is made on first use, so a restored table has its log id in place by then.
    if (!recorder_) recorder_.emplace(startRecording());
    const double now = scheduler().now();
    const auto result = recorder_->record(game_, names_, round(), matchWinner_, hasSettlement(), now);
    if (result == shengji::ShengjiRecorder::Result::closed) {
        // A new match at the same table: the finished log is kept, a new one begins.
        storeReplay();
        // storeReplay has to run while recorder_ still holds the finished log. The state that
        // closed that log belongs to the new match, so it is recorded again in the new one.
        recorder_.emplace(startRecording());
        recorder_->record(game_, names_, round(), matchWinner_, hasSettlement(), now);
    }
    // The file is written when a deal or the match ends, never per event.
    const shengji::ShengjiReplay& log = recorder_->log();
    // savedDeals_ and savedFinished_ tell what the last write held, so the file is written only if
    // the number of decided deals or the finished mark differs from that.
    if (shengji::dealsWithOutcome(log) != savedDeals_ || log.finished != savedFinished_) storeReplay();
}

shengji::ShengjiRecorder ShengjiSession::startRecording() {
    // The id is used up here, so the recorder for the next match begins a log of its own. An
    // optional that was moved from still holds a value, hence the reset.
    std::optional<std::string> id = std::move(resumeReplayID_);
    resumeReplayID_.reset();
    if (id) {
        std::optional<shengji::ShengjiReplay> log = loadShengji(replays(), *id);
        // Only an unfinished log is continued; a finished one, or one that does not load, gives
        // way to a new log.
        if (log && !log->finished) {
            // The deals already in the loaded log count as stored, so resuming does not by itself
            // write the file again.
            savedDeals_ = shengji::dealsWithOutcome(*log);
            return shengji::ShengjiRecorder(std::move(*log));
        }
    }
    savedDeals_ = 0;
    savedFinished_ = false;
    return shengji::ShengjiRecorder(std::string(rawValue(goal_)), names_, isGuest(), scheduler().now());
}

// Saves the log and notes what it held. Without these notes recordReplay would see a difference on
// every later event and write the file each time.
void ShengjiSession::storeReplay() {
    if (!recorder_) return;
    saveShengji(replays(), recorder_->log());
    savedDeals_ = shengji::dealsWithOutcome(recorder_->log());
    savedFinished_ = recorder_->log().finished;
}

// ---- Property readers -------------------------------------------------------

QString ShengjiSession::phaseText() const {
    // These words are not translated, so they stay the same in every language.
    switch (game_.phase) {
        case Phase::dealing: return QStringLiteral("dealing");
        case Phase::declaring: return QStringLiteral("declaring");
        case Phase::choosingTrump: return QStringLiteral("choosingTrump");
        case Phase::kitty: return QStringLiteral("kitty");
        case Phase::playing: return QStringLiteral("playing");
        case Phase::finished: return QStringLiteral("finished");
    }
    return {};
}

QVariantList ShengjiSession::teamLevelsList() const {
    return {static_cast<qlonglong>(game_.teamLevel[0]), static_cast<qlonglong>(game_.teamLevel[1])};
}

std::vector<Card> ShengjiSession::ownHand() const {
    // Sorting works on a copy, so the deal keeps its own order of the hand.
    std::vector<Card> hand = game_.hands[0];
    game_.rules().sortForDisplay(hand);
    return hand;
}

QVariantList ShengjiSession::handCards() const { return cardList(ownHand()); }

QVariantList ShengjiSession::cardCountsList() const {
    QVariantList out;
    for (const auto& hand : game_.hands) out.append(static_cast<qlonglong>(hand.size()));
    return out;
}

namespace {

// Keeps the order of play, so the first entry is the lead.
QVariantList playsToList(const std::vector<shengji::SJRules::Play>& plays) {
    QVariantList out;
    for (const auto& play : plays) {
        QVariantMap entry;
        entry.insert(QStringLiteral("seat"), static_cast<qlonglong>(play.seat));
        entry.insert(QStringLiteral("cards"), CardRoundSession::cardList(play.cards));
        out.append(entry);
    }
    return out;
}

}  // namespace

QVariantList ShengjiSession::playsList() const { return playsToList(game_.plays); }

QVariantList ShengjiSession::heldTrickList() const { return heldTrick_ ? playsToList(heldTrick_->plays) : QVariantList{}; }

// suit is -1 for a declaration that names none. The order is that of legalDeclarations(0), which
// declareOption relies on when it is given an index.
QVariantList ShengjiSession::declareOptionsList() const {
    QVariantList out;
    for (const auto& option : game_.legalDeclarations(0)) {
        QVariantMap entry;
        entry.insert(QStringLiteral("kind"), static_cast<int>(option.kind));
        entry.insert(QStringLiteral("suit"), option.suit ? static_cast<int>(suitRaw(*option.suit)) : -1);
        out.append(entry);
    }
    return out;
}

QString ShengjiSession::declareLineText() const { return declareLine_ ? qs(*declareLine_) : QString(); }

// The person's partner is seat 2, and seats 1 and 3 are the other side, in line with the split by
// seat % 2 used for the settlement. A missing name leaves its place empty.
QStringList ShengjiSession::partnerLabels() const {
    const auto name = [this](std::size_t seat) { return seat < names_.size() ? names_[seat] : std::string(); };
    return {qs(fillIn(zv::tr("You & %1"), {name(2)})), qs(name(1) + " & " + name(3))};
}

}  // namespace zv
