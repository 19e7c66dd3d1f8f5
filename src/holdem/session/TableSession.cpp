// Construction, lifecycle, dealing, turns, the all-in runout and settling.
#include "holdem/session/TableSession.h"

#include "holdem/ComputerPlayer.h"
#include "holdem/session/TableText.h"
#include "platform/AppLanguage.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"
#include "stores/WatchPlay.h"

#include <algorithm>

namespace zv {

namespace {

// Waiting times in seconds: for each card dealt, for the deal as a whole, for a bot's decision and
// for each street of the runout.
struct Pace {
    double perCard;
    double dealBase;
    double thinking;
    double runoutStreet;
};

Pace paceFor(SettingsStore::Speed speed) {
    switch (speed) {
    case SettingsStore::Speed::slow: return {0.1, 0.6, 1.5, 1.3};
    case SettingsStore::Speed::fast: return {0.035, 0.2, 0.3, 0.5};
    // Normal speed leaves the switch and takes the values below, as would a value outside the
    // enum.
    case SettingsStore::Speed::normal: break;
    }
    return {0.07, 0.45, 0.85, 0.95};
}

constexpr double kDealExtra = 0.4;
// The two unpaced values replace the bot's decision time and the street time when pacedForPeople()
// is false.
constexpr double kUnpacedDecision = 0.12;
constexpr double kUnpacedStreet = 0.15;
constexpr double kNextDealSeconds = 5.0;
constexpr double kJackpotSpinSeconds = 4.2;
constexpr double kWatchRestartSeconds = 8.0;

}  // namespace

// ---------------------------------------------------------------------------
// Construction

TableSession::TableSession(GameMode mode, std::vector<Player> players, bool multiplayer,
                           std::optional<std::uint64_t> seed, Services services, QObject* parent)
    : TableDriver(parent),
      scheduler_(services.scheduler ? *services.scheduler : Scheduler::shared()),
      settings_(services.settings ? *services.settings : SettingsStore::shared()),
      stats_(services.stats ? *services.stats : StatsStore::shared()),
      progress_(services.progress ? *services.progress : ProgressStore::shared()),
      systemRandom_(services.systemRandom ? std::move(services.systemRandom) : systemRandomSource()),
      mode_(std::move(mode)),
      multiplayer_(multiplayer),
      state_(TableState::initial(mode_)),
      receivedAt_(scheduler_.now()),
      players_(std::move(players)),
      desk_(scheduler_),
      rng_(seed ? *seed : randomSeed(systemRandom_)) {
    level_ = mode_.isCash() ? kCashBlinds : BlindLevel::schedule()[0];
    // The bound of at least 1 keeps the draw valid for an empty table. The first deal still moves
    // the button on: with four funded seats, a drawn 3 puts the first button on seat 0.
    button_ = static_cast<int>(rng_.nextBelow(std::max<std::uint64_t>(players_.size(), 1)));
    // The prize comes from the system's random source and not from rng_, so a fixed seed does not
    // fix the multiplier.
    if (mode_.isJackpot()) jackpot_ = JackpotInfo{rollJackpotMultiplier(), 1};
    wireSeatDesk();
    // The winner's line and the hand's name are built in the interface
    // language: another language redraws them at once, not with the next step.
    connect(&Localization::shared(), &Localization::languageChanged, this, [this] {
        if (!hand_) return;
        for (auto& [seat, kept] : coachCache_) kept.advice.rewordForSeat(*hand_, seat, kept.spot);
        // Guests are sent nothing, since only this device's language changed.
        publishLocally();
    });
}

TableSession::~TableSession() {
    task_.cancel();
    timeoutTask_.cancel();
    restartTask_.cancel();
}

// Builds a table with the local user on seat 0 and bots on the others. A given seed starts both
// the generator that picks the bots and the table's own, so the same seed repeats the line-up as
// well as the cards.
std::unique_ptr<TableSession> TableSession::makeSolo(GameMode mode, std::optional<std::uint64_t> seed,
                                                     Services services) {
    SettingsStore& settings = services.settings ? *services.settings : SettingsStore::shared();
    const RandomSource source = services.systemRandom ? services.systemRandom : systemRandomSource();
    const std::uint64_t generatorSeed = seed ? *seed : randomSeed(source);
    const std::string name = settings.displayName().toStdString();
    const std::int64_t stack = mode.startingChips();
    // Bots may not carry the user's own name or one of the names handed in with the services.
    std::vector<std::string> excluded{name};
    excluded.insert(excluded.end(), services.dealerNames.begin(), services.dealerNames.end());

    std::vector<Player> players;
    players.push_back(Player{name, Kind::local(), stack, std::nullopt});
    SeededGenerator pickRng(generatorSeed);
    for (BotSeat& bot : BotProfile::pickSeeded(std::max(mode.players() - 1, 0), excluded, stack, pickRng)) {
        players.push_back(Player{bot.name, Kind::bot(bot.profile), bot.stack, std::nullopt});
    }
    return std::make_unique<TableSession>(std::move(mode), std::move(players), false, seed, std::move(services));
}

std::optional<int> TableSession::localSeat() const {
    for (std::size_t i = 0; i < players_.size(); ++i) {
        if (players_[i].kind.isLocal()) return static_cast<int>(i);
    }
    return std::nullopt;
}

QString TableSession::phaseName() const {
    switch (phase_.kind) {
    case Phase::Kind::waiting: return QStringLiteral("waiting");
    case Phase::Kind::dealing: return QStringLiteral("dealing");
    case Phase::Kind::humanTurn: return QStringLiteral("humanTurn");
    case Phase::Kind::handOver: return QStringLiteral("handOver");
    case Phase::Kind::runout: return QStringLiteral("runout");
    case Phase::Kind::gameOver: return QStringLiteral("gameOver");
    }
    return {};
}

void TableSession::setWatch(WatchPlay* watch) {
    if (watch_.data() == watch) return;
    watch_ = watch;
    emit watchChanged();
}

// ---------------------------------------------------------------------------
// Lifecycle

void TableSession::start() {
    if (started_) return;
    started_ = true;
    // A resumed jackpot table goes straight to the next hand, as its prize was drawn before.
    if (!jackpot_ || resumed_) {
        startNextHand();
        return;
    }
    // A fresh jackpot table shows the drawn prize before the first deal.
    broadcast();
    // The last argument makes this wait ignore a pause in watching.
    task_ = pacedTask(kJackpotSpinSeconds, [](TableSession& self) { self.startNextHand(); }, false);
}

// Cancels what is scheduled and closes the open seat requests, while hand, chips and players stay
// as they are.
void TableSession::stop() {
    // Code that publishes in the middle of its work compares this counter before and after, to
    // learn whether a listener stopped the table meanwhile.
    ++stops_;
    restartTask_.cancel();
    task_.cancel();
    timeoutTask_.cancel();
    // The loop runs over a copy, so closing requests cannot disturb it.
    const std::vector<SeatDesk::Request> open = desk_.open();
    for (const SeatDesk::Request& request : open) desk_.close(request);
}

// Starts a new game with the same players on the same seats. stop() comes first so that nothing
// scheduled for the old game can run into the new one; the button is not reset and moves on from
// where it was.
void TableSession::restartGame() {
    stop();
    timeBanks_.clear();
    const std::int64_t stack = mode_.startingChips();
    for (Player& player : players_) {
        player.stack = stack;
        player.place.reset();
    }
    touchPlayers();
    placed_ = 0;
    setHandNumber(0);
    log_.clear();
    // The sequence number grows with each draw, so the same multiplier drawn twice can still be
    // told apart.
    if (mode_.isJackpot()) jackpot_ = JackpotInfo{rollJackpotMultiplier(), jackpot_ ? jackpot_->seq + 1 : 1};
    hand_.reset();
    winners_.clear();
    bannerReady_ = false;
    // Without this the local player's place in the new game would count as already recorded.
    statsRecordedFor_.clear();
    startNextHand();
}

int TableSession::rollJackpotMultiplier() { return Jackpot::drawMultiplier(systemRandom_); }

// Runs fn after the delay, and after a pause in watching when heedPause is set. The returned Task
// owns the token while the callback holds it weakly, so the callback does not keep its own token
// alive. Cancelling, or destroying the table, makes the callback do nothing.
Task TableSession::pacedTask(double seconds, std::function<void(TableSession&)> fn, bool heedPause) {
    auto token = std::make_shared<TaskState>();
    std::weak_ptr<TaskState> weak = token;
    QPointer<TableSession> self(this);
    Scheduler* scheduler = &scheduler_;
    scheduler_.schedule(token, seconds, [self, weak, scheduler, heedPause, fn = std::move(fn)]() mutable {
        const TaskToken live = weak.lock();
        if (!self || !live || live->cancelled) return;
        auto finish = [self, weak, fn = std::move(fn)]() mutable {
            // Checked a second time because the pause may have lasted long after the first check,
            // and the table may be gone or the task cancelled by now.
            const TaskToken still = weak.lock();
            if (!self || !still || still->cancelled) return;
            // The callback may replace the task that runs it: keep it alive here.
            auto body = std::move(fn);
            body(*self);
        };
        // The watch is read when the delay ends, so one set or cleared after scheduling counts.
        WatchPlay* watch = heedPause ? self->watch_.data() : nullptr;
        if (watch) {
            watch->waitWhilePaused(*scheduler, live, std::move(finish));
        } else {
            finish();
        }
    });
    return Task(std::move(token));
}

void TableSession::scheduleWatchRestart() {
    WatchPlay* watch = watch_.data();
    if (!watch) return;
    restartTask_ = pacedTask(watch->scaled(kWatchRestartSeconds), [](TableSession& self) {
        // Both conditions are tested again when the time is up: someone may have sat down or a new
        // hand may have begun.
        if (self.watch_ && self.phase_.kind == Phase::Kind::gameOver) self.restartGame();
    });
}

// ---------------------------------------------------------------------------
// Dealing

bool TableSession::personCanPlay() const {
    // A watched table plays on with bots alone; otherwise somebody who is not a bot must have
    // chips.
    if (watched()) return true;
    return std::any_of(players_.begin(), players_.end(),
                       [](const Player& p) { return !p.kind.isBot() && p.stack > 0; });
}

void TableSession::gameOverNow() {
    setPhase(Phase::gameOver());
    broadcast();
}

// Deals the next hand, or ends the game when fewer than two seats have chips or, at a cash table,
// no person can play. The button and blinds are settled before the hand is built, and the records
// of the last hand are cleared before recordAction() reads the new one.
void TableSession::startNextHand() {
    task_.cancel();
    timeoutTask_.cancel();
    if (mode_.isCash()) {
        for (Player& player : players_) {
            // Bots are refilled before the funded seats are counted, or a cash table could end for
            // want of opponents. People are not refilled here.
            if (player.kind.isBot() && player.stack == 0) {
                player.stack = kCashStartingChips;
                touchPlayers();
            }
        }
        if (!personCanPlay()) return gameOverNow();
    }
    const auto funded = std::count_if(players_.begin(), players_.end(), [](const Player& p) { return p.stack > 0; });
    if (funded < 2) return gameOverNow();

    setHandNumber(handNumber_ + 1);
    level_ = mode_.blindLevel(handNumber_);
    if (const auto structure = mode_.structure()) {
        const std::int64_t h = handsPerLevel(*structure);
        // Hands left on this level, the present one included: with 10 hands per level, hand 1
        // gives 10, hand 10 gives 1 and hand 11 gives 10 again.
        handsUntilBlinds_ = static_cast<int>(h - ((handNumber_ - 1) % h));
    }
    buttonBeforeHand_ = button_;
    const int n = static_cast<int>(players_.size());
    // The button goes to the next seat with chips. From seat 4 of six with seat 5 broke, step 1 is
    // passed over and step 2 lands on seat 0.
    for (int step = 1; step <= n; ++step) {
        const int seat = (button_ + step) % n;
        if (players_[static_cast<std::size_t>(seat)].stack > 0) {
            button_ = seat;
            break;
        }
    }
    tipAdjust_.clear();
    stackAtStart_.clear();
    std::vector<Seat> seats;
    seats.reserve(players_.size());
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const Player& player = players_[i];
        // Kept for settleHand, which ranks players busting in the same hand by these stacks.
        stackAtStart_.push_back(player.stack);
        Seat seat;
        seat.id = static_cast<int>(i);
        seat.name = player.name;
        seat.isHuman = !player.kind.isBot();
        seat.stack = player.stack;
        // A seat without chips stays in the list but is not dealt in. Leaving it out would break
        // the rule that a seat number is also the index into players_.
        seat.inHand = player.stack > 0;
        seats.push_back(std::move(seat));
    }
    const PokerVariant variant = mode_.variant();
    Deck deck{variantDeck(variant)};
    shuffleSeeded(deck.cards, rng_);
    if (!stackedCards_.empty()) {
        // Dealing takes cards from the end: the first card to deal goes last.
        std::vector<Card> top;
        for (const Card& card : stackedCards_) {
            const auto at = std::find(deck.cards.begin(), deck.cards.end(), card);
            // A card not in this variant's deck is passed over, and so is a repeated one, since
            // its first copy was already taken out.
            if (at == deck.cards.end()) continue;
            deck.cards.erase(at);
            top.push_back(card);
        }
        // The reversed order puts the first wanted card at the very end: for A then B, the deck
        // ends in B, A and A is dealt first.
        deck.cards.insert(deck.cards.end(), top.rbegin(), top.rend());
        stackedCards_.clear();
    }
    // Short deck adds an ante equal to the small blind, never below zero; the other variants have
    // none.
    const std::int64_t ante = variant == PokerVariant::shortDeck ? std::max(level_.small, 0) : 0;
    hand_ = HoldemHand::build(std::move(seats), button_, level_.small, level_.big, variant, ante, std::move(deck));
    hand_->start();

    // The event cursor goes back to zero with the new hand; a leftover value would make
    // recordAction() skip its first events.
    seenEvents_ = 0;
    boardShown_ = 0;
    lastActions_.clear();
    coachCache_.clear();
    lastResults_.clear();
    winners_.clear();
    bannerReady_ = false;
    // The header is logged before recordAction(), so it stands above the lines of the hand.
    appendLog(text::handHeader(handNumber_, level_.small, level_.big));
    recordAction();
    advance();
}

void TableSession::stackNextDeck(std::vector<Card> first) { stackedCards_ = std::move(first); }

// Ends the wait between hands, whether the timer or a caller asks. Outside the handOver phase it
// does nothing, so a late call cannot cut off a running hand.
void TableSession::dealNow() {
    if (phase_.kind != Phase::Kind::handOver) return;
    nextDealAt_.reset();
    task_.cancel();
    startNextHand();
}

// ---------------------------------------------------------------------------
// Actions and turns

bool TableSession::isSeatsTurn(int seat) const {
    return hand_ && !hand_->result && hand_->toAct && *hand_->toAct == seat;
}

// Takes an action for the local seat and drops it unless that seat is the one to act.
void TableSession::act(PokerAction action) {
    if (phase_.kind != Phase::Kind::humanTurn || !hand_) return;
    const auto local = localSeat();
    if (!local || !hand_->toAct || *hand_->toAct != *local) return;
    applyAction(action);
}

// The turn's timer and deadline go first, so they cannot reach into the next turn. recordAction()
// must run before advance(), because advance() decides between settling and a runout by the
// boardShown_ it leaves.
void TableSession::applyAction(PokerAction action) {
    if (!hand_ || hand_->result) return;
    timeoutTask_.cancel();
    turnDeadline_.reset();
    hand_->apply(action);
    recordAction();
    advance();
}

std::string TableSession::streetLine(Street street, std::size_t cards) const {
    std::string line("\u2014 ");
    line.append(title(street));
    line.push_back(':');
    // During a runout the hand already holds its full board, so the caller's count keeps cards not
    // yet revealed out of the log.
    const std::size_t count = std::min(cards, hand_->board.size());
    for (std::size_t i = 0; i < count; ++i) {
        line.push_back(' ');
        line.append(hand_->board[i].label());
    }
    return line;
}

// Turns the events since the last call into log lines, action labels and the last action.
// seenEvents_ marks how far it has read, so calling it again without new events logs nothing
// twice.
void TableSession::recordAction() {
    if (!hand_) return;
    const bool settled = hand_->result.has_value();
    while (seenEvents_ < hand_->events.size()) {
        const HandEvent& event = hand_->events[seenEvents_];
        ++seenEvents_;
        if (const auto* dealt = event.get<HandEvent::StreetDealt>()) {
            // A new street clears the labels of the last one, but a fold holds for the rest of the
            // hand.
            std::erase_if(lastActions_, [](const auto& entry) { return entry.second != "Fold"; });
            // When the hand is already decided, revealNextStreet() logs the streets one at a time;
            // logging them here would give the board away early.
            if (!settled) appendLog(streetLine(dealt->street, hand_->board.size()));
        } else if (const auto* acted = event.get<HandEvent::Acted>()) {
            std::string label;
            ActedInfo::Kind kind = ActedInfo::Kind::fold;
            std::int64_t to = 0;
            switch (acted->action.kind) {
            case PokerAction::Kind::fold: label = "Fold"; kind = ActedInfo::Kind::fold; break;
            case PokerAction::Kind::check: label = "Check"; kind = ActedInfo::Kind::check; break;
            case PokerAction::Kind::call:
                // A call names the amount paid, a raise the total it goes to: "Call 40", "Raise to
                // 120". An all-in replaces the verb, as in "All-in 500".
                label = acted->allIn ? "All-in " : "Call ";
                label.append(std::to_string(acted->amount));
                kind = ActedInfo::Kind::call;
                break;
            case PokerAction::Kind::raise:
                label = acted->allIn ? "All-in " : "Raise to ";
                label.append(std::to_string(acted->action.to));
                kind = ActedInfo::Kind::raise;
                to = acted->action.to;
                break;
            }
            lastActions_[acted->seat] = label;
            // The number grows with each action, so two equal actions in a row still differ.
            ++actionSeq_;
            lastActed_ = ActedInfo{actionSeq_, acted->seat, kind, acted->allIn, acted->amount, to};
            const std::string name =
                validSeat(acted->seat) ? players_[static_cast<std::size_t>(acted->seat)].name : std::string();
            std::string line = name;
            line.append(": ");
            // The log gets the words of the interface language, while lastActions_ keeps the
            // English label that other code compares with "Fold".
            line.append(localizedActionText(label));
            appendLog(std::move(line));
        }
    }
    // A decided hand leaves the count where it was. After an all-in call on the flop the board
    // holds five cards and boardShown_ stays 3, which leaves two streets for the runout.
    if (!settled) boardShown_ = hand_->board.size();
    trimLog();
}

// Moves the table on after a change: a finished hand goes to the runout or to settling, otherwise
// the seat to act gets its turn. It may be called again for the same turn when the seat has
// changed hands.
void TableSession::advance() {
    if (!hand_) return;
    if (hand_->result) {
        finishHandIfDone();
        return;
    }
    if (!hand_->toAct) return;
    // A new number makes decisions scheduled for an earlier turn stale, and computerTurn() drops
    // them.
    const int token = ++turnToken_;
    const int seat = *hand_->toAct;
    if (!validSeat(seat)) return;
    const Player& player = players_[static_cast<std::size_t>(seat)];
    switch (player.kind.type) {
    case Kind::Type::remote:
        setPhase(Phase::waiting(seat));
        // A guest's seat gets advice whatever the coach setting on this device; the setting
        // decides for the local seat alone.
        adviseSeat(seat);
        startTurnTimer(seat, token);
        break;
    case Kind::Type::local:
        setPhase(Phase::humanTurn());
        if (settings_.coachOn()) adviseSeat(seat);
        startTurnTimer(seat, token);
        break;
    case Kind::Type::bot: {
        setPhase(Phase::waiting(seat));
        // Bots play without a time limit, so no deadline of an earlier turn may remain in the
        // published state.
        turnDeadline_.reset();
        const double delay = computerDelay();
        task_ = pacedTask(delay, [seat, token](TableSession& self) { self.computerTurn(seat, token); });
        break;
    }
    }
    // Published last, when the phase and the seat's turn have been set up.
    broadcast();
}

void TableSession::adviseSeat(int seat) {
    const CoachSpot spot = CoachSpot::of(*hand_, seat);
    // Advice is kept while the spot is the same, so a repeated advance() does not work it out
    // again.
    if (const auto kept = coachCache_.find(seat); kept != coachCache_.end() && kept->second.spot == spot) return;
    coachCache_[seat] = KeptAdvice{spot, CoachAdvice::forSeat(*hand_, seat)};
}

bool TableSession::personInHand() const {
    if (!hand_) return false;
    for (std::size_t i = 0; i < players_.size() && i < hand_->seats.size(); ++i) {
        if (!players_[i].kind.isBot() && hand_->seats[i].isContender()) return true;
    }
    return false;
}

// The wait before a bot acts. Until somebody has acted it also covers the dealing: at normal
// speed, six Hold'em seats get 12 cards, so 12 * 0.07 + 0.45 + 0.4 = 1.69 seconds are added to the
// thinking time.
double TableSession::computerDelay() {
    const Pace pace = paceFor(settings_.speedValue());
    double dealWait = 0;
    const bool anyActed = std::any_of(hand_->events.begin(), hand_->events.end(),
                                      [](const HandEvent& e) { return e.get<HandEvent::Acted>() != nullptr; });
    if (!anyActed) {
        const auto dealtIn = std::count_if(hand_->seats.begin(), hand_->seats.end(),
                                           [](const Seat& s) { return s.inHand; });
        const double cards = static_cast<double>(dealtIn * holeCardCount(mode_.variant()));
        dealWait = cards * pace.perCard + pace.dealBase + kDealExtra;
    }
    // Drawn even when the unpaced return below ignores it. The same generator shuffles the decks
    // and serves the bots, so skipping the draw would make a seeded game differ between paced and
    // unpaced play.
    const double u = rng_.nextDoubleInClosedRange(0.8, 1.25);
    if (!pacedForPeople()) return kUnpacedDecision;
    double thinking = pace.thinking * u;
    if (WatchPlay* watch = watch_.data()) thinking = watch->scaled(thinking);
    return dealWait + thinking;
}

void TableSession::computerTurn(int seat, int token) {
    // The turn has moved on, or was started afresh, since this decision was scheduled.
    if (token != turnToken_) return;
    if (!hand_ || !hand_->toAct || *hand_->toAct != seat) return;
    if (!validSeat(seat)) return;
    const Player& player = players_[static_cast<std::size_t>(seat)];
    // A person may have taken the seat during the wait.
    if (!player.kind.isBot()) return;
    PokerAction action;
    // While a seat is held for the player who left, the bot puts no more of their chips at risk:
    // it checks when it can and folds otherwise.
    if (isRecentlyVacated(seat)) {
        const auto options = hand_->actionOptions();
        action = options && options->canCheck ? PokerAction::check() : PokerAction::fold();
    } else {
        action = botAction(*hand_, seat, player.kind.profile, settings_.difficultyValue(), rng_);
    }
    applyAction(action);
}

bool TableSession::isRecentlyVacated(int seat) const {
    if (!vacated_.contains(seat) || !validSeat(seat)) return false;
    if (!players_[static_cast<std::size_t>(seat)].kind.isBot()) return false;
    const auto at = vacatedAt_.find(seat);
    if (at == vacatedAt_.end()) return false;
    // The limit is inclusive, as in freeSeats(), so a seat is never both held and free.
    return scheduler_.now() - at->second <= kReserveSeconds;
}

// ---------------------------------------------------------------------------
// The end of the betting and the all-in runout

void TableSession::finishHandIfDone() {
    if (!hand_ || !hand_->result) return;
    // Nothing is left to reveal, for instance after a fold or a showdown on the river, so the hand
    // is settled at once.
    if (boardShown_ >= hand_->board.size()) {
        settleHand();
        return;
    }
    setPhase(Phase::runout());
    // Remembered before publishing, because stop() cancels the tasks of that moment and could not
    // cancel a step scheduled after it.
    const int stops = stops_;
    broadcast();
    if (stops_ != stops) return;  // stopped by someone who heard of the runout
    double pause = kUnpacedStreet;
    if (pacedForPeople()) pause = paceFor(settings_.speedValue()).runoutStreet;
    if (WatchPlay* watch = watch_.data()) pause = watch->scaled(pause);
    runOutStep(pause);
}

// Reveals one street after each pause and schedules itself again until the board is complete, then
// settles. The pause is fixed at the start, so a change of speed takes effect with the next
// runout.
void TableSession::runOutStep(double pause) {
    if (!hand_ || boardShown_ >= hand_->board.size()) {
        settleHand();
        return;
    }
    task_ = pacedTask(pause, [pause](TableSession& self) {
        // The reveal publishes the table, and whoever hears it may stop the
        // table (or start it again): then this runout ends here, unsettled.
        const int stops = self.stops_;
        self.revealNextStreet();
        if (self.stops_ != stops) return;
        self.runOutStep(pause);
    });
}

// Shows three cards at first and then one at a time: boardShown_ goes from 0 to 3, then 4, then 5.
// A runout after the flop starts at 3 and so continues with the turn.
void TableSession::revealNextStreet() {
    Street street = Street::river;
    if (boardShown_ == 0) {
        boardShown_ = 3;
        street = Street::flop;
    } else {
        boardShown_ += 1;
        street = boardShown_ == 4 ? Street::turn : Street::river;
    }
    appendLog(streetLine(street, boardShown_));
    trimLog();
    broadcast();
}

// ---------------------------------------------------------------------------
// Settling

void TableSession::settleHand() {
    if (!hand_ || !hand_->result) return;
    const HoldemHand& h = *hand_;
    const HandResult& r = *h.result;

    for (std::size_t i = 0; i < players_.size() && i < h.seats.size(); ++i) {
        // Seats not dealt in keep their own stack, since the hand has no result for them.
        if (h.seats[i].inHand) players_[i].stack = h.seats[i].stack;
    }
    touchPlayers();

    std::map<int, std::int64_t> gains;
    for (const HandEvent& event : h.events) {
        // A seat can win several pots, and its shares are added up: 300 from one and 120 from
        // another make a single line of 420.
        if (const auto* won = event.get<HandEvent::Won>()) gains[won->seat] = addChips(gains[won->seat], won->amount);
    }
    winners_.clear();
    for (const auto& [seat, amount] : gains) {
        std::optional<std::string> handText;
        // A win without a showdown names no hand.
        if (r.wentToShowdown) {
            if (const auto shown = r.shown.find(seat); shown != r.shown.end())
                handText = HandValue::localizedDescription(shown->second.score);
        }
        winners_.push_back(Winner{seat, amount, handText});
    }
    bannerReady_ = true;

    std::int64_t potTotal = 0;
    for (const PotAward& award : r.awards) potTotal = addChips(potTotal, award.amount);
    std::vector<int> winnerSeats;
    for (const Winner& winner : winners_) winnerSeats.push_back(winner.seat);
    scheduleBotEmotes(winnerSeats, potTotal);

    for (const Winner& winner : winners_) {
        const std::string& name = players_[static_cast<std::size_t>(winner.seat)].name;
        appendLog(winner.hand ? text::winsWith(name, winner.amount, *winner.hand) : text::wins(name, winner.amount));
    }

    for (std::size_t i = 0; i < h.seats.size(); ++i) {
        // Folded seats get a result too; seats that were not dealt in have none.
        if (!h.seats[i].inHand) continue;
        const int seat = static_cast<int>(i);
        MyResult result;
        result.handNumber = handNumber_;
        // The lookup adds a zero entry for a seat that won nothing. winners_ is already filled by
        // now, so no loser slips into it.
        result.won = gains[seat] > 0;
        if (const auto net = r.net.find(seat); net != r.net.end()) result.net = net->second;
        result.pot = potTotal;
        if (const auto shown = r.shown.find(seat); shown != r.shown.end()) result.handScore = shown->second.score;
        lastResults_[seat] = result;
    }

    const auto local = localSeat();
    // lastResults_ holds just the seats dealt in, so a hand the local player sat out is not
    // counted.
    if (local && lastResults_.contains(*local)) {
        const MyResult& mine = lastResults_[*local];
        const Seat& seat = h.seats[static_cast<std::size_t>(*local)];
        std::optional<HandValue> score;
        std::optional<HandCategory> category;
        if (mine.handScore) {
            score = HandValue{*mine.handScore};
            category = HandValue::category(*mine.handScore);
        }
        stats_.recordHand(mine.won, mine.net, mine.pot, score);
        // A player who folded did not take part in the showdown, even if the hand went to one.
        const bool showdown = r.wentToShowdown && seat.inHand && !seat.folded;
        progress_.recordHand(mine.won, mine.pot, level_.big, showdown, category, seat.allIn);
    }

    if (mode_.isCash()) {
        trimLog();
        if (personCanPlay()) scheduleNextDeal();
        else gameOverNow();
        return;
    }

    // Sit-and-go places: who busted this hand, fewer chips at the start first.
    std::vector<int> busted;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        // Players who busted in an earlier hand already have a place and are not ranked again.
        if (players_[i].stack == 0 && !players_[i].place) busted.push_back(static_cast<int>(i));
    }
    std::stable_sort(busted.begin(), busted.end(), [this](int a, int b) {
        const auto startOf = [this](int s) {
            return static_cast<std::size_t>(s) < stackAtStart_.size() ? stackAtStart_[static_cast<std::size_t>(s)] : 0;
        };
        // Equal starting stacks are ranked by seat number, which keeps the order definite.
        return startOf(a) != startOf(b) ? startOf(a) < startOf(b) : a < b;
    });
    const int count = static_cast<int>(players_.size());
    for (int seat : busted) {
        Player& player = players_[static_cast<std::size_t>(seat)];
        // Places are given from the bottom up. If two of six players bust in the first such hand
        // with 200 and 900 chips at its start, the one with 200 finishes sixth and the one with
        // 900 fifth.
        player.place = count - placed_;
        ++placed_;
        appendLog(text::finishes(player.name, *player.place));
    }
    std::vector<int> alive;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        if (players_[i].stack >= 1) alive.push_back(static_cast<int>(i));
    }
    // The last player with chips never busts, so first place is given here.
    if (alive.size() == 1) players_[static_cast<std::size_t>(alive.front())].place = 1;
    trimLog();

    // The place stays set through later hands while others play on; the set of recorded seats
    // keeps the tournament from being counted again.
    if (local && players_[static_cast<std::size_t>(*local)].place && !statsRecordedFor_.contains(*local)) {
        statsRecordedFor_.insert(*local);
        const int place = *players_[static_cast<std::size_t>(*local)].place;
        std::optional<std::int64_t> multiplier;
        if (jackpot_) multiplier = jackpot_->multiplier;
        stats_.recordTournament(place, count, multiplier);
        progress_.recordTournament(place, count, mode_.structure().value_or(TournamentStructure::standard),
                                   multiplier);
    }

    const bool personWithChips = std::any_of(players_.begin(), players_.end(),
                                             [](const Player& p) { return !p.kind.isBot() && p.stack >= 1; });
    bool over = false;
    // A watched table plays until one player is left. Otherwise the game also ends when no person
    // has chips; in multiplayer, a busted host does not end it while a guest still has some.
    if (watched()) {
        over = alive.size() < 2;
    } else {
        over = !personWithChips || alive.size() < 2;
        if (!over && !multiplayer_ && local && players_[static_cast<std::size_t>(*local)].stack == 0) over = true;
    }
    if (over) gameOverNow();
    else scheduleNextDeal();
}

// Publishes the end of the hand first and then again with the time of the next deal. The timer is
// set last, after both checks, since a table stopped by a listener must not go on to deal.
void TableSession::scheduleNextDeal() {
    const int stops = stops_;
    setPhase(Phase::handOver());
    autosave();
    publish();
    if (stops_ != stops) return;  // stopped by someone who heard the hand end
    double delay = kNextDealSeconds;
    if (WatchPlay* watch = watch_.data()) delay = watch->scaled(delay);
    // Set before the second save and publish, so that both can include the time.
    nextDealAt_ = scheduler_.now() + delay;
    autosave();
    publish();
    if (stops_ != stops) return;
    task_ = pacedTask(delay, [](TableSession& self) { self.dealNow(); });
}

// ---------------------------------------------------------------------------
// Publication

void TableSession::broadcast() {
    autosave();
    publish();
}

// Refreshes this device's view alone, without saving or sending.
void TableSession::publishLocally() {
    state_ = makeState(localSeat());
    receivedAt_ = scheduler_.now();
    announceState();
}

// Builds a separate state for each recipient: a guest gets the one made for their own seat, and
// the watchers share one made for no seat. Sending one player's state to another would show them
// the wrong view.
void TableSession::publish() {
    state_ = makeState(localSeat());
    receivedAt_ = scheduler_.now();
    if (playersDirty_) {
        // Cleared before the signal, so a change made by a listener marks the players again and is
        // not lost.
        playersDirty_ = false;
        emit playersChanged();
    }
    announceState();
    if (onState) {
        for (std::size_t i = 0; i < players_.size(); ++i) {
            if (players_[i].kind.isRemote()) onState(players_[i].kind.peer, makeState(static_cast<int>(i)));
        }
        if (!spectators_.empty()) {
            const TableState watcherState = makeState(std::nullopt);
            for (const std::string& peer : spectators_) onState(peer, watcherState);
        }
    }
}

void TableSession::setPhase(Phase phase) {
    const bool changed = !(phase_ == phase);
    phase_ = phase;
    if (changed) emit phaseChanged();
    // This does not depend on the phase having changed, so a repeated gameOver starts the restart
    // wait anew.
    if (phase_.kind == Phase::Kind::gameOver && watched()) scheduleWatchRestart();
}

void TableSession::setHandNumber(std::int64_t number) {
    if (handNumber_ == number) return;
    handNumber_ = number;
    emit handNumberChanged();
}

void TableSession::appendLog(std::string line) { log_.push_back(std::move(line)); }

void TableSession::trimLog() {
    // The oldest lines go and the newest kLogLimit remain.
    if (log_.size() > kLogLimit) log_.erase(log_.begin(), log_.end() - static_cast<std::ptrdiff_t>(kLogLimit));
}

}  // namespace zv
