/*
 * Turns each table state it is fed into timed sounds, haptics and on-screen effects. `ingest`
 * compares the new state with the last one, starts an effect for each event, then lets the board
 * catch up card by card. What views see of the table comes from `shownState`, which holds back
 * cards still being dealt or turned. Steps that follow each other, such as show and hide, share
 * one token kept in a task handle. The order inside `ingest` matters, because later steps read the
 * deal's end, the board count and the pre-action that earlier ones set.
 */
#include "holdem/session/TableFXModel.h"

#include "holdem/PokerVariant.h"
#include "holdem/session/TableDriver.h"
#include "holdem/session/TableText.h"
#include "platform/base/Text.h"
#include "platform/base/Uuid.h"
#include "stores/SoundManager.h"

#include <algorithm>
#include <span>

namespace zv {

namespace {

using PhaseKind = PhaseInfo::Kind;

constexpr double kLineHold = 2.0;
constexpr double kMoodHold = 1.8;
constexpr double kBannerHold = 3.0;
constexpr double kStampHold = 1.3;
constexpr double kBubbleHold = 2.8;
constexpr double kTipFlight = 1.4;
constexpr double kCelebrationDelay = 0.5;
constexpr double kCelebrationMine = 3.2;
constexpr double kCelebrationMineBig = 4.2;
constexpr double kCelebrationOthers = 2.4;
constexpr double kPreActionDelay = 0.45;
constexpr double kCardFlight = 0.3;
// A hand unlocks 0.27 seconds after its last card leaves, just before the flight ends. This must
// stay below kDealSettles, or the last unlock would come after `endDeal` has cleared the set.
constexpr double kUnlockAfter = 0.9 * kCardFlight;
constexpr double kDealSettles = 0.4;
constexpr double kRevealWait = 0.28;
constexpr double kTipLineDelay = 0.5;
constexpr double kMilestoneDelay = 1.4;
constexpr double kBlindsDelay = 0.2;
constexpr double kJackpotEndDelay = 2.6;
constexpr double kBustedDelay = 0.6;
constexpr double kChampionDelay = 0.5;
// A jackpot multiplier of 25 or more gets the big win sound.
constexpr std::int64_t kBigJackpot = 25;

struct Pace {
    double pause;  // before the first card of a deal
    double card;   // between cards of a deal
    double board;  // between board cards
};

// Pauses in seconds for a speed; `normal` leaves the switch and takes the values at the end.
Pace paceFor(SettingsStore::Speed speed) {
    switch (speed) {
    case SettingsStore::Speed::slow: return {0.6, 0.1, 0.22};
    case SettingsStore::Speed::fast: return {0.2, 0.035, 0.08};
    case SettingsStore::Speed::normal: break;
    }
    return {0.45, 0.07, 0.15};
}

bool hasEvent(const std::vector<FXEvent>& events, auto isCase) { return std::any_of(events.begin(), events.end(), isCase); }

// A missing, negative or too large index gives null, so callers can pass a seat number from the
// state unchecked.
const SeatInfo* seatAt(const TableState& state, std::optional<std::int64_t> index) {
    if (!index || *index < 0 || static_cast<std::uint64_t>(*index) >= state.seats.size()) return nullptr;
    return &state.seats[static_cast<std::size_t>(*index)];
}

QVariantList seatList(const auto& seats) {
    QVariantList list;
    for (const std::int64_t seat : seats) list.push_back(static_cast<qint64>(seat));
    return list;
}

}  // namespace

// A pre-action can be armed only while the viewer still has a decision ahead: holding cards and
// chips, not folded or all in, and not already on turn.
bool canPreAct(const TableState& state) {
    const SeatInfo* me = seatAt(state, state.mySeat);
    if (!me || !me->inHand || me->folded || me->allIn || !me->hasCards || me->stack < 1) return false;
    if (state.myPlace || state.needsRebuy) return false;
    return state.phase.kind == PhaseKind::waiting || state.phase.kind == PhaseKind::dealing;
}

TableFXModel::TableFXModel(Services services, QObject* parent)
    : QObject(parent),
      scheduler_(services.scheduler ? *services.scheduler : Scheduler::shared()),
      sound_(std::move(services.sound)),
      haptic_(std::move(services.haptic)) {
    if (!sound_)
        sound_ = [](SoundCue cue, float volume, double delay) { SoundManager::shared().play(cue, volume, delay); };
    if (!haptic_)
        haptic_ = [](Haptics::Pattern pattern) {
            SoundManager::shared().haptic(pattern == Haptics::Pattern::alignment ? 1 : 2);
        };
    // Connected first, so the cached map is gone before slots connected later to `shownChanged`
    // read it. The two connections below make deal and board changes drop it as well.
    connect(this, &TableFXModel::shownChanged, this, [this] { shownCache_.reset(); });
    connect(this, &TableFXModel::dealChanged, this, &TableFXModel::shownChanged);
    connect(this, &TableFXModel::shownBoardChanged, this, &TableFXModel::shownChanged);
}

TableFXModel::~TableFXModel() = default;

// Puts a fresh token in the handle and returns it, so that a chain of later steps can be scheduled
// on the token the handle holds.
TaskToken TableFXModel::replace(Task& handle) {
    auto token = std::make_shared<TaskState>();
    handle = Task(token);
    return token;
}

void TableFXModel::play(SoundCue cue, float volume, double delay) { sound_(cue, volume, delay); }

void TableFXModel::haptic(Haptics::Pattern pattern) { haptic_(pattern); }

// ---- Feeding ---------------------------------------------------------------------------

void TableFXModel::setDriver(TableDriver* driver) {
    if (driver_ == driver) return;
    disconnect(driverConnection_);
    driver_ = driver;
    act_ = nullptr;
    if (driver) {
        driverConnection_ = connect(driver, &TableDriver::stateChanged, this, &TableFXModel::ingestDriverState);
        QPointer<TableDriver> target(driver);
        // The guarded pointer lets a pre-action that fires after the driver is gone do nothing.
        act_ = [target](PokerAction action) {
            if (target) target->act(action);
        };
    }
    emit driverChanged();
    // The driver's present state is taken at once instead of waiting for its next change.
    if (driver) ingestDriverState();
}

void TableFXModel::ingestDriverState() {
    if (driver_) ingest(driver_->state(), speed_);
}

void TableFXModel::setSpeed(int raw) {
    const auto speed = SettingsStore::speedFromRaw(raw);
    // An unknown value keeps the present speed. A deal or board reveal already running keeps the
    // interval it started with.
    if (!speed || *speed == speed_) return;
    speed_ = *speed;
    emit speedChanged();
}

void TableFXModel::ingest(const TableState& next, Speed speed) {
    // The old state moves to a local that lives until the end of the call, as `p` points into it.
    // `last_` must hold the new state before any effect starts, because later steps read it.
    std::optional<TableState> previous = std::move(last_);
    last_ = next;
    const TableState* p = previous ? &*previous : nullptr;
    const std::vector<FXEvent> events = FXEvent::diff(p, next);

    if (!FXEvent::continues(p, next)) {
        // A table seen afresh (or again after a gap) shows its board at once,
        // and nothing still running for an earlier state goes on.
        dealTask_.cancel();
        unlockTasks_.clear();
        boardTask_.cancel();
        revealing_ = false;
        // The signal goes out only if there was a deal to clear away.
        if (dealing_ || shuffling_ || !flights_.empty() || !unlocked_.empty()) {
            dealing_ = false;
            shuffling_ = false;
            flights_.clear();
            unlocked_.clear();
            emit dealChanged();
        }
        setShownBoard(static_cast<std::int64_t>(next.board.size()));
    }

    // Events are handled in the order `diff` lists them: newHand comes before myTurn, so the
    // deal's end is set by the time the turn sound reads it.
    for (const FXEvent& event : events) {
        if (auto line = dealerLineFor(event, next.handNumber)) startLine(std::move(*line), dealerLineDelay(event));
        if (const auto mood = dealerMoodFor(event)) setMood(*mood);
        effect(event, next, speed);
    }
    const bool newHand = hasEvent(events, [](const FXEvent& e) { return e.is<FXEvent::NewHand>(); });
    // Runs after the effects, since a new hand's deal has by then set the shown board back to
    // zero.
    revealBoard(next, speed, newHand);
    // Must come before the automatic action is scheduled, so that a pre-action armed before a new
    // board card is not played on it.
    clearStalePreAction(p, next);
    if (hasEvent(events, [](const FXEvent& e) { return e.is<FXEvent::MyTurn>(); })) scheduleAutoAction();
    // Sent even when no effect started, because a plain change such as a stack also makes the
    // cached map out of date.
    emit shownChanged();
}

// Tip flights are not among these handles: they run detached and take themselves away.
void TableFXModel::cancelAll() {
    dealTask_.cancel();
    boardTask_.cancel();
    autoTask_.cancel();
    celebrationTask_.cancel();
    stampTask_.cancel();
    lineTask_.cancel();
    moodTask_.cancel();
    bannerTask_.cancel();
    for (auto& [seat, task] : bubbleTasks_) task.cancel();
    for (Task& task : unlockTasks_) task.cancel();
    unlockTasks_.clear();
}

// ---- Event effects ---------------------------------------------------------------------

void TableFXModel::effect(const FXEvent& event, const TableState& next, Speed speed) {
    if (const auto* action = event.as<FXEvent::Action>()) {
        const ActedInfo& a = action->acted;
        // Once the viewer has acted, the armed pre-action and its pending task must go, or a
        // second action could follow.
        if (next.mySeat && *next.mySeat == a.seat) {
            haptic(Haptics::Pattern::alignment);
            setPreAction(std::nullopt);
            autoTask_.cancel();
        }
        switch (a.kind) {
        case ActedInfo::Kind::fold: play(SoundCue::fold); break;
        case ActedInfo::Kind::check: play(SoundCue::check); break;
        case ActedInfo::Kind::call:
        case ActedInfo::Kind::raise:
            // An all-in call or raise gets the stamp with its own sound in place of the chip
            // sound.
            if (a.allIn) stampAllIn(a.seat);
            else play(a.kind == ActedInfo::Kind::call ? SoundCue::chip : SoundCue::chips);
            break;
        }
    } else if (const auto* won = event.as<FXEvent::HandWon>()) {
        celebrate(*won);
    } else if (const auto* emote = event.as<FXEvent::Emote>()) {
        showBubble(emote->info);
    } else if (const auto* tip = event.as<FXEvent::Tip>()) {
        flyTip(tip->info, next);
    } else if (const auto* reached = event.as<FXEvent::MilestoneReached>()) {
        // Indexed by the value of `Milestone`, so the icons must keep the enum's order and a new
        // milestone needs an entry here.
        static constexpr const char* kIcons[] = {"exclamationmark.circle.fill", "checkmark.seal.fill",
                                                 "person.2.fill"};
        showBanner(TableBanner{newUuidText(), kIcons[static_cast<std::size_t>(reached->milestone)],
                               milestoneTitle(reached->milestone), milestoneSubtitle(reached->milestone)},
                   kMilestoneDelay);
        play(SoundCue::milestone, 1.0f, kMilestoneDelay);
    } else if (const auto* blinds = event.as<FXEvent::BlindsUp>()) {
        showBanner(TableBanner{newUuidText(), "arrow.up.forward.circle.fill", zv::tr("BLINDS UP"),
                               std::to_string(blinds->small) + " / " + std::to_string(blinds->big)},
                   kBlindsDelay);
        play(SoundCue::chip, 1.0f, kBlindsDelay);
    } else if (const auto* jackpot = event.as<FXEvent::Jackpot>()) {
        jackpotSpin_ = jackpot->info;
        emit jackpotSpinChanged();
        play(SoundCue::shuffle);
        // The result sound waits 2.6 seconds after the spin is announced: a multiplier of 10 gives
        // the milestone sound, 25 the big win.
        play(jackpot->info.multiplier < kBigJackpot ? SoundCue::milestone : SoundCue::bigWin, 1.0f, kJackpotEndDelay);
    } else if (event.is<FXEvent::NewHand>()) {
        // What belongs to the last hand goes first, including a celebration that has not yet
        // appeared, so it cannot show over the new deal.
        setPreAction(std::nullopt);
        autoTask_.cancel();
        celebrationTask_.cancel();
        setCelebration(std::nullopt);
        startDealFlights(next, speed);
    } else if (event.is<FXEvent::MyTurn>()) {
        // The sound waits for the cards: if the deal ends in 1.2 seconds it plays then, and if it
        // is already over it plays at once.
        play(SoundCue::turn, 1.0f, std::max(0.0, dealEndsAt_ - scheduler_.now()));
    } else if (event.is<FXEvent::Busted>()) {
        play(SoundCue::lose, 1.0f, kBustedDelay);
    } else if (event.is<FXEvent::TournamentWon>()) {
        play(SoundCue::bigWin, 1.0f, kChampionDelay);
        haptic(Haptics::Pattern::levelChange);
    }
}

// Shows the winners after half a second and hides them again after a time that depends on the win.
// A big win of the viewer stays 4.2 seconds, so it ends 4.7 seconds after the event. The event is
// copied into the task, since the list it came from is gone by then.
void TableFXModel::celebrate(const FXEvent::HandWon& won) {
    const TaskToken token = replace(celebrationTask_);
    scheduler_.schedule(token, kCelebrationDelay, [this, token, won] {
        // The start time is taken when the celebration appears, not when the event arrived.
        setCelebration(Celebration{newUuidText(), won.seats, won.meWon, won.big, scheduler_.now()});
        double hold = kCelebrationOthers;
        if (won.meWon) {
            play(won.big ? SoundCue::bigWin : SoundCue::win);
            haptic(Haptics::Pattern::levelChange);
            hold = won.big ? kCelebrationMineBig : kCelebrationMine;
        } else {
            play(SoundCue::chipsPush, 0.8f);
        }
        // Scheduled on the same token as the showing, so the handle covers both steps.
        scheduler_.schedule(token, hold, [this] { setCelebration(std::nullopt); });
    });
}

void TableFXModel::showBubble(const EmoteInfo& emote) {
    // A seat has one bubble: a second emote overwrites the code and puts a new timer in the seat's
    // slot.
    bubbles_[emote.seat] = emote.code;
    emit bubblesChanged();
    play(SoundCue::pop, 0.8f);
    const std::int64_t seat = emote.seat;
    bubbleTasks_[seat] = scheduler_.after(kBubbleHold, [this, seat] {
        if (bubbles_.erase(seat) != 0) emit bubblesChanged();
    });
}

void TableFXModel::flyTip(const TipInfo& tip, const TableState& next) {
    const SeatInfo* seat = seatAt(next, tip.seat);
    // A tip from a seat the state does not have still gets a line, with a general word for the
    // name.
    const std::string name = seat ? seat->name : zv::tr("friend");
    startLine(thanksLine(name, next.mySeat && *next.mySeat == tip.seat), kTipLineDelay);
    play(SoundCue::chips, 0.9f);
    TipFlight flight{newUuidText(), tip.seat, tip.amount};
    const std::string id = flight.id;
    tipFlights_.push_back(std::move(flight));
    emit tipFlightsChanged();
    // Several tips may fly at once, so each has its own detached task instead of a shared handle.
    // The guarded pointer is needed because such a task can outlive the model.
    QPointer<TableFXModel> self(this);
    scheduler_.detach(kTipFlight, [self, id] {
        if (!self) return;
        auto& flights = self->tipFlights_;
        // Looked up by id, because other flights may have been added or removed since and a
        // position would no longer fit.
        const auto gone = std::remove_if(flights.begin(), flights.end(), [&](const TipFlight& f) { return f.id == id; });
        if (gone == flights.end()) return;
        flights.erase(gone, flights.end());
        emit self->tipFlightsChanged();
    });
}

void TableFXModel::showBanner(TableBanner banner, double delay) {
    const TaskToken token = replace(bannerTask_);
    scheduler_.schedule(token, std::max(delay, 0.0), [this, token, banner = std::move(banner)] {
        setTableBanner(banner);
        scheduler_.schedule(token, kBannerHold, [this] { setTableBanner(std::nullopt); });
    });
}

// The fields are set directly and not through `setAllInSeat`, which stays silent for an unchanged
// seat. The rising tick lets views notice a second all-in from the same seat while the first stamp
// still shows.
void TableFXModel::stampAllIn(std::int64_t seat) {
    play(SoundCue::allIn);
    haptic(Haptics::Pattern::levelChange);
    allInSeat_ = seat;
    ++allInTick_;
    emit stampChanged();
    stampTask_ = scheduler_.after(kStampHold, [this] { setAllInSeat(std::nullopt); });
}

// ---- Dealer's line and face ------------------------------------------------------------

void TableFXModel::startLine(std::string line, double delay) {
    const TaskToken token = replace(lineTask_);
    // Showing a line also schedules its removal two seconds later, on the same token. The time
    // counts from the moment the line appears, so a delay does not shorten it.
    auto show = [this, token](std::string text) {
        setDealerLine(std::move(text));
        scheduler_.schedule(token, kLineHold, [this] { setDealerLine(std::nullopt); });
    };
    // Without a delay the line shows at once, and the task only takes it away.
    if (delay > 0) scheduler_.schedule(token, delay, [show, line = std::move(line)] { show(line); });
    else show(std::move(line));
}

void TableFXModel::setMood(DealerMood mood) {
    if (dealerMood_ != mood) {
        dealerMood_ = mood;
        emit dealerMoodChanged();
    }
    // The same face again sends no signal but still starts a new hold, counted from the latest
    // event.
    moodTask_ = scheduler_.after(kMoodHold, [this] {
        if (dealerMood_ == DealerMood::calm) return;
        dealerMood_ = DealerMood::calm;
        emit dealerMoodChanged();
    });
}

// ---- Deal and board ----------------------------------------------------------------------

void TableFXModel::startDealFlights(const TableState& state, Speed speed) {
    // The old deal must stop before `flights_` is replaced, since its steps index into that list.
    dealTask_.cancel();
    unlockTasks_.clear();
    const auto n = static_cast<std::int64_t>(state.seats.size());
    if (n < 2) return;

    // The remainder of a negative number is negative in C++, hence the second step: with 6 seats,
    // a button of -1 becomes 5.
    const std::int64_t button = ((state.button % n) + n) % n;
    std::vector<std::int64_t> order;
    // Dealing starts with the seat after the button and ends with the button itself: with 4 seats
    // and button 2 the order is 3, 0, 1, 2. Seats without cards are passed over.
    for (std::int64_t step = 1; step <= n; ++step) {
        const std::int64_t seat = (button + step) % n;
        if (state.seats[static_cast<std::size_t>(seat)].hasCards) order.push_back(seat);
    }
    const std::int64_t passes = holeCardCount(state.mode.variant());
    std::vector<DealFlight> flights;
    // One card per seat and round, as at a real table. A flight's id equals its place in the list,
    // which `dealStep` relies on when it counts launched cards.
    for (std::int64_t round = 0; round < passes; ++round)
        for (const std::int64_t seat : order)
            flights.push_back(DealFlight{static_cast<std::int64_t>(flights.size()), seat, round});

    const Pace pace = paceFor(speed);
    flights_ = std::move(flights);
    launched_ = 0;
    unlocked_.clear();
    // Set before the first signal below, so a view that reads the shown state in answer to it
    // already finds the hands hidden.
    dealing_ = true;
    setShownBoard(0);
    // The moment the last card lands, read by the turn sound and the automatic action. Three seats
    // with two cards each at normal speed give 6 * 0.07 + 0.45 + 0.3 = 1.17 seconds from now.
    dealEndsAt_ = scheduler_.now() + static_cast<double>(flights_.size()) * pace.card + pace.pause + kCardFlight;
    shuffling_ = true;
    emit dealChanged();
    play(SoundCue::shuffle, 0.9f);

    // The whole chain up to `endDeal` runs on this one token.
    const TaskToken token = replace(dealTask_);
    scheduler_.schedule(token, pace.pause, [this, token, interval = pace.card, passes] {
        shuffling_ = false;
        emit dealChanged();
        dealStep(token, 0, interval, passes);
    });
}

// Launches the card at `index` after one interval and then schedules the next, so the cards leave
// evenly spaced. Past the last card it waits 0.4 seconds for the final flight and unlock, then
// ends the deal.
void TableFXModel::dealStep(const TaskToken& token, std::size_t index, double interval, std::int64_t passes) {
    if (index >= flights_.size()) {
        scheduler_.schedule(token, kDealSettles, [this] { endDeal(); });
        return;
    }
    scheduler_.schedule(token, interval, [this, token, index, interval, passes] {
        // Checked again when the timer fires, as the list may have changed since it was scheduled.
        if (index >= flights_.size()) return;
        const DealFlight flight = flights_[index];
        launched_ = flight.id + 1;
        lastDealtSeat_ = flight.seat;
        emit dealChanged();
        play(SoundCue::deal, 0.85f);
        // A hand opens only with its last card: with two hole cards, that is round 1.
        if (flight.round == passes - 1) {
            const std::int64_t seat = flight.seat;
            // At normal speed about three more cards leave before this one unlocks, so unlocks
            // overlap and need a list of tasks.
            unlockTasks_.push_back(scheduler_.after(kUnlockAfter, [this, seat] {
                unlocked_.insert(seat);
                emit dealChanged();
                // Only the viewer's own hand makes a flip sound; without a seat the comparison is
                // false.
                if (last_ && last_->mySeat == seat) play(SoundCue::flip, 0.8f);
            }));
        }
        dealStep(token, index + 1, interval, passes);
    });
}

// The unlocked seats can go too, because `shownState` looks at them only while `dealing_` is set.
void TableFXModel::endDeal() {
    dealing_ = false;
    flights_.clear();
    unlocked_.clear();
    emit dealChanged();
}

// Brings the shown board in line with the state. A shorter board, or an empty one at a new hand,
// is taken over at once; a longer one is revealed card by card.
void TableFXModel::revealBoard(const TableState& state, Speed speed, bool instant) {
    const auto cards = static_cast<std::int64_t>(state.board.size());
    if ((cards == 0 && instant) || cards < shownBoard_) {
        boardTask_.cancel();
        revealing_ = false;
        setShownBoard(cards);
        return;
    }
    // A running reveal is not restarted: its steps read the target from `last_`, so cards that
    // arrive meanwhile are turned in the same run.
    if (shownBoard_ >= cards || revealing_) return;
    revealing_ = true;
    const double interval = paceFor(speed).board;
    const TaskToken token = replace(boardTask_);
    // At normal speed the three cards of a flop turn 0.28, 0.43 and 0.58 seconds after the state
    // arrives.
    scheduler_.schedule(token, kRevealWait, [this, token, interval] { revealStep(token, interval); });
}

void TableFXModel::revealStep(const TaskToken& token, double interval) {
    // Read anew at every step, so the reveal follows the latest state and not the one that started
    // it.
    const std::int64_t target = last_ ? static_cast<std::int64_t>(last_->board.size()) : 0;
    if (shownBoard_ >= target) {
        // Reached one interval after the last card; until then the reveal counts as running.
        revealing_ = false;
        return;
    }
    setShownBoard(shownBoard_ + 1);
    play(SoundCue::flip);
    // The first two cards have no street name, so the dealer says the flop only with the third.
    if (auto street = streetName(shownBoard_)) startLine(std::move(*street), 0);
    scheduler_.schedule(token, interval, [this, token, interval] { revealStep(token, interval); });
}

// ---- Pre-actions ---------------------------------------------------------------------------

void TableFXModel::setPreAction(std::optional<PreAction> action) {
    if (preAction_ == action) return;
    preAction_ = action;
    emit preActionChanged();
}

void TableFXModel::clearStalePreAction(const TableState* previous, const TableState& next) {
    if (!preAction_) return;
    const PhaseKind phase = next.phase.kind;
    const SeatInfo* me = seatAt(next, next.mySeat);
    // An armed choice holds only for the betting round it was made in: it falls when the hand ends
    // or runs out, when the board changes, or when the viewer has folded or is all in.
    if (phase == PhaseKind::handOver || phase == PhaseKind::gameOver || phase == PhaseKind::runout ||
        (previous && previous->board.size() != next.board.size()) || (me && (me->folded || me->allIn)))
        setPreAction(std::nullopt);
}

void TableFXModel::scheduleAutoAction() {
    autoTask_.cancel();
    if (!preAction_) return;
    // Waits out the deal and then 0.45 seconds more: with 1.17 seconds of dealing left, the action
    // comes after 1.62.
    const double wait = std::max(0.0, dealEndsAt_ - scheduler_.now()) + kPreActionDelay;
    autoTask_ = scheduler_.after(wait, [this] { playPreAction(); });
}

void TableFXModel::playPreAction() {
    // The table may have moved on during the wait, so turn, options and pre-action are checked
    // again on the latest state.
    if (!last_ || last_->phase.kind != PhaseKind::myTurn || !last_->options || !preAction_) return;
    // Both values are copied first, because the next call clears the pre-action and its signal may
    // run other code.
    const PreAction armed = *preAction_;
    const bool canCheck = last_->options->canCheck;
    setPreAction(std::nullopt);
    if (!act_) return;
    // Either pre-action checks when that is free; only when there is a bet do they differ, one
    // folding and the other calling.
    if (canCheck) act_(PokerAction::check());
    else act_(armed == PreAction::checkFold ? PokerAction::fold() : PokerAction::call());
}

// ---- The shown state ---------------------------------------------------------------------

TableState TableFXModel::shownState(const TableState& state) const {
    TableState shown = state;
    if (dealing_) {
        for (SeatInfo& seat : shown.seats) {
            // The set is filled with seat positions but searched by `seat.id`, so the two must
            // agree.
            if (unlocked_.count(seat.id) != 0) continue;
            seat.hasCards = false;
            seat.cards.reset();
        }
    }
    const auto shownCards = static_cast<std::size_t>(std::max<std::int64_t>(shownBoard_, 0));
    // With the whole board shown there is nothing more to hold back.
    if (shownCards >= state.board.size()) return shown;

    shown.board.resize(shownCards);
    // The coach's entry came with the full board, so it is left out until all cards are shown.
    shown.coach.reset();
    // Removes street lines that would give away cards not yet turned. Such a line starts with a
    // long dash and lists its cards after a colon: with three cards shown, one that lists four
    // goes and one that lists three stays. Other lines are kept.
    std::erase_if(shown.log, [shownCards](const std::string& line) {
        static constexpr std::string_view kStreet = "\u2014 ";
        if (!line.starts_with(kStreet)) return false;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) return false;
        const QString cards = QString::fromStdString(line.substr(colon + 1));
        return static_cast<std::size_t>(cards.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()) > shownCards;
    });
    const PokerVariant variant = state.mode.variant();
    const SeatInfo* me = seatAt(state, state.mySeat);
    // The state's hand name counts the full board, so it is worked out again from the visible
    // cards. That needs a complete set of hole cards, and the text for a folded hand is left
    // alone.
    if (me && me->cards && me->cards->size() == static_cast<std::size_t>(holeCardCount(variant)) &&
        state.myHandName != text::youFolded())
        shown.myHandName = text::handName(*me->cards, shown.board, variant);
    return shown;
}

// ---- Setters that announce ---------------------------------------------------------------

void TableFXModel::setShownBoard(std::int64_t count) {
    // An unchanged count stays silent, as the signal would also throw away the cached map.
    if (shownBoard_ == count) return;
    shownBoard_ = count;
    emit shownBoardChanged();
}

void TableFXModel::setDealerLine(std::optional<std::string> line) {
    if (dealerLine_ == line) return;
    dealerLine_ = std::move(line);
    emit dealerLineChanged();
}

void TableFXModel::setCelebration(std::optional<Celebration> celebration) {
    if (celebration_ == celebration) return;
    celebration_ = std::move(celebration);
    emit celebrationChanged();
}

void TableFXModel::setAllInSeat(std::optional<std::int64_t> seat) {
    if (allInSeat_ == seat) return;
    allInSeat_ = seat;
    emit stampChanged();
}

void TableFXModel::setTableBanner(std::optional<TableBanner> banner) {
    if (tableBanner_ == banner) return;
    tableBanner_ = std::move(banner);
    emit tableBannerChanged();
}

// ---- The views' forms ----------------------------------------------------------------------

QVariantList TableFXModel::flightsList() const {
    QVariantList list;
    for (const DealFlight& f : flights_)
        list.push_back(QVariantMap{{"id", static_cast<qint64>(f.id)},
                                   {"seat", static_cast<qint64>(f.seat)},
                                   {"round", static_cast<qint64>(f.round)}});
    return list;
}

QVariantList TableFXModel::unlockedList() const { return seatList(unlocked_); }

QVariantMap TableFXModel::celebrationMap() const {
    // An empty map tells the views that there is no celebration.
    if (!celebration_) return {};
    return QVariantMap{{"id", QString::fromStdString(celebration_->id)},
                       {"seats", seatList(celebration_->seats)},
                       {"meWon", celebration_->meWon},
                       {"big", celebration_->big},
                       {"start", celebration_->start}};
}

// No line and an empty line look the same to the views.
QString TableFXModel::dealerLineText() const { return QString::fromStdString(dealerLine_.value_or(std::string())); }

QString TableFXModel::dealerMoodText() const { return QString::fromUtf8(rawValue(dealerMood_)); }

QVariantList TableFXModel::tipFlightsList() const {
    QVariantList list;
    for (const TipFlight& f : tipFlights_)
        list.push_back(QVariantMap{{"id", QString::fromStdString(f.id)},
                                   {"seat", static_cast<qint64>(f.seat)},
                                   {"amount", static_cast<qint64>(f.amount)}});
    return list;
}

QVariantMap TableFXModel::bubblesMap() const {
    QVariantMap map;
    // Map keys are strings, so seat 3 is found under "3".
    for (const auto& [seat, code] : bubbles_) map.insert(QString::number(seat), static_cast<qint64>(code));
    return map;
}

QVariantMap TableFXModel::tableBannerMap() const {
    if (!tableBanner_) return {};
    return QVariantMap{{"id", QString::fromStdString(tableBanner_->id)},
                       {"icon", QString::fromStdString(tableBanner_->icon)},
                       {"title", QString::fromStdString(tableBanner_->title)},
                       {"subtitle", QString::fromStdString(tableBanner_->subtitle)}};
}

QVariantMap TableFXModel::jackpotSpinMap() const {
    if (!jackpotSpin_) return {};
    return QVariantMap{{"multiplier", static_cast<qint64>(jackpotSpin_->multiplier)},
                       {"seq", static_cast<qint64>(jackpotSpin_->seq)}};
}

QString TableFXModel::preActionText() const {
    return preAction_ ? QString::fromUtf8(rawValue(*preAction_)) : QString();
}

// A text that names no pre-action disarms the present one.
void TableFXModel::setPreActionText(const QString& raw) { setPreAction(preActionFromRaw(raw.toStdString())); }

QString TableFXModel::emoteText(qint64 code) const { return QString::fromStdString(Emote::text(code)); }

QString TableFXModel::preActionLabelOf(const QString& raw) const {
    const auto action = preActionFromRaw(raw.toStdString());
    return action ? QString::fromStdString(preActionLabel(*action)) : QString();
}

// Builds the map at the first read after a `shownChanged` and hands out the same one until the
// next. Anything that alters what `shownState` reads must therefore lead to that signal, or views
// keep the old map. Before the first state the map is empty.
QVariantMap TableFXModel::shownMap() const {
    if (!last_) return {};
    if (!shownCache_) shownCache_ = tableStateMap(shownState(*last_));
    return *shownCache_;
}

}  // namespace zv
