/*
 * Times one turn at a time from a deadline and a scheduled task. Starting or extending sets the
 * deadline and schedules the expiry, stopping clears both, and expiry clears the deadline before
 * it counts the miss and runs the handler. The setters signal only on a real change.
 */
#include "stores/TurnClock.h"

#include "stores/SettingsStore.h"

#include <QPointer>

#include <algorithm>
#include <limits>

namespace zv {

TurnClock::TurnClock(Scheduler& scheduler, std::function<int()> soloClock, QObject* parent)
    : QObject(parent), scheduler_(scheduler), soloClock_(std::move(soloClock)) {}

TurnClock::TurnClock(QObject* parent)
    : TurnClock(Scheduler::shared(), [] { return SettingsStore::shared().soloClock(); }, parent) {}

TurnClock::~TurnClock() = default;

void TurnClock::start(std::optional<double> seconds, std::function<void()> onExpire) {
    // Comes first, so the previous turn's expiry cannot fire into the new turn or into an idle
    // clock.
    task_.cancel();
    const double length = seconds ? *seconds : static_cast<double>(soloClock_ ? soloClock_() : 0);
    if (length > 0) {
        setTotal(length);
        setDeadline(scheduler_.now() + length);
        onExpire_ = std::move(onExpire);
        scheduleExpiry(length);
    } else {
        // The earlier handler stays but cannot run: nothing is scheduled.
        setDeadline(std::nullopt);
        setTotal(0);
    }
}

void TurnClock::extend(double seconds) {
    if (!deadline_) return;
    setDeadline(*deadline_ + seconds);
    setTotal(total_ + seconds);
    // Measured from the moved deadline: with a deadline of 30, extending by 15 at time 10 gives 45
    // and a delay of 35.
    scheduleExpiry(*deadline_ - scheduler_.now());
}

void TurnClock::stop(bool resetStreak) {
    task_.cancel();
    setDeadline(std::nullopt);
    if (resetStreak && expiredInARow_ != 0) {
        expiredInARow_ = 0;
        emit expiredInARowChanged();
    }
}

double TurnClock::secondsLeft() const {
    if (!deadline_) return 0;
    return std::max(0.0, *deadline_ - scheduler_.now());
}

void TurnClock::scheduleExpiry(double delay) {
    // Turns null when the clock is destroyed, so a task that still fires does nothing.
    QPointer<TurnClock> self(this);
    task_ = scheduler_.after(std::max(delay, 0.0), [self] {
        if (self) self->expire();
    });
}

void TurnClock::expire() {
    // Cleared before the handler runs, because the handler may start a new turn whose deadline
    // must survive.
    setDeadline(std::nullopt);
    if (expiredInARow_ < std::numeric_limits<int>::max()) ++expiredInARow_;
    emit expiredInARowChanged();
    if (onExpire_) {
        // The handler may start the next turn (and so replace onExpire_).
        auto handler = onExpire_;
        handler();
    }
}

void TurnClock::setDeadline(std::optional<double> deadline) {
    if (deadline_ == deadline) return;
    deadline_ = deadline;
    emit deadlineChanged();
}

void TurnClock::setTotal(double total) {
    if (total_ == total) return;
    total_ = total;
    emit totalChanged();
}

}  // namespace zv
