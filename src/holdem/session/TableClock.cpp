// The turn clock, time banks and time-outs, and the local user's table-driver
// actions.
#include "holdem/session/TableSession.h"

#include "holdem/session/TableText.h"
#include "stores/SettingsStore.h"

#include <algorithm>

namespace zv {

// ---------------------------------------------------------------------------
// The turn clock

int TableSession::turnSeconds(int seat) const {
    // A hosted table gives the same time to whatever seat is asked for. Otherwise only the local
    // player's seat is timed, by the user's own setting, and 0 stands for no clock, which
    // startTurnTimer turns into an empty deadline.
    if (multiplayer_) return kTurnSeconds;
    if (validSeat(seat) && players_[static_cast<std::size_t>(seat)].kind.isLocal()) return settings_.soloClock();
    return 0;
}

void TableSession::startTurnTimer(int seat, int token) {
    timeoutTask_.cancel();
    const int seconds = turnSeconds(seat);
    if (seconds < 1) {
        turnDeadline_.reset();
        turnTotal_ = 0;
        return;
    }
    turnTotal_ = seconds;
    // Kept as a moment on the scheduler's clock, so that a time bank can push it back and work out
    // the rest from it.
    turnDeadline_ = scheduler_.now() + seconds;
    scheduleTimeout(seat, token, seconds);
}

void TableSession::scheduleTimeout(int seat, int token, double seconds) {
    timeoutTask_.cancel();
    timeoutTask_ = pacedTask(
        std::max(seconds, 0.0), [seat, token](TableSession& self) { self.timeOut(seat, token); }, false);
}

void TableSession::timeOut(int seat, int token) {
    // The token ties the time-out to the turn it was set for, so one left over from an earlier
    // turn does nothing.
    if (token != turnToken_ || !isSeatsTurn(seat) || !validSeat(seat)) return;
    appendLog(text::ranOutOfTime(players_[static_cast<std::size_t>(seat)].name));
    // Checks when that costs nothing; folds otherwise, also when the hand offers no options.
    const auto options = hand_->actionOptions();
    applyAction(options && options->canCheck ? PokerAction::check() : PokerAction::fold());
}

// ---------------------------------------------------------------------------
// Time banks

int TableSession::timeBanksLeft(int seat) const {
    // A seat enters the map when it first spends a bank, so a missing entry means the full
    // allowance.
    const auto found = timeBanks_.find(seat);
    return found == timeBanks_.end() ? kTimeBanks : found->second;
}

void TableSession::useTimeBank(int seat) {
    // An untimed turn has no deadline to extend, so no bank is spent on it.
    if (!isSeatsTurn(seat) || !turnDeadline_) return;
    const int banks = timeBanksLeft(seat);
    if (banks < 1) return;
    timeBanks_[seat] = banks - 1;
    *turnDeadline_ += kTimeBankSeconds;
    turnTotal_ += kTimeBankSeconds;
    // The token stays the same because the turn goes on. With 4 s left, the new wait is 4 s plus
    // kTimeBankSeconds.
    scheduleTimeout(seat, turnToken_, std::max(0.0, *turnDeadline_ - scheduler_.now()));
    broadcast();
}

// ---------------------------------------------------------------------------
// The table driver: the local user's actions

void TableSession::rebuy() {
    if (const auto seat = localSeat()) rebuy(*seat);
}

void TableSession::useTimeBank() {
    if (const auto seat = localSeat()) useTimeBank(*seat);
}

void TableSession::emote(qint64 code) {
    if (const auto seat = localSeat()) sendEmote(*seat, code);
}

void TableSession::tip() {
    if (const auto seat = localSeat()) sendTip(*seat);
}

}  // namespace zv
