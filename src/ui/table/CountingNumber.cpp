/*
 * Counts a number up without storing the steps: a rise keeps the old target and its start time,
 * and a read of the shown number works out the current one from the Scheduler clock. While
 * counting() holds, refresh() makes bindings read it again, until the finishing step marks the
 * count done. setValue() updates the value, origin and start before any signal goes out, so
 * listeners never read a mixed state.
 */
#include "ui/table/CountingNumber.h"

#include "ui/table/TableLook.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace zv::table {

CountingNumber::CountingNumber(QObject* parent) : QObject(parent) {}

void CountingNumber::classBegin() { building_ = true; }

void CountingNumber::componentComplete() {
    building_ = false;
    hasValue_ = true;
    restartFinishing();
}

void CountingNumber::setValue(qint64 value) {
    // An object made without classBegin() is never building, so hasValue_ catches its first value.
    if (building_ || !hasValue_) {
        // The first value a view is made with shows at once.
        value_ = value;
        if (!building_) hasValue_ = true;
        emit valueChanged();
        emit shownChanged();
        return;
    }
    if (value == value_) return;
    const qint64 old = value_;
    value_ = value;
    // The old target, not the number on screen: if 300 arrives while 100 to 250 shows 180, the new
    // count starts at 250.
    from_ = old;
    if (animate_ && value > old) {
        started_ = true;
        startedAt_ = Scheduler::shared().now();
        setDone(false);
    } else {
        started_ = false;
        setDone(true);
    }
    restartFinishing();
    emit valueChanged();
    emit shownChanged();
}

void CountingNumber::setValueNumber(double value) {
    constexpr double kLimit = 9007199254740992.0;  // 2^53
    // std::clamp lets NaN through and llround() has no defined result for it.
    if (std::isnan(value)) value = 0;
    setValue(static_cast<qint64>(std::llround(std::clamp(value, -kLimit, kLimit))));
}

void CountingNumber::setAnimate(bool animate) {
    if (animate == animate_) return;
    const bool wasCounting = counting();
    animate_ = animate;
    emit animateChanged();
    if (wasCounting != counting()) emit countingChanged();
    emit shownChanged();
}

void CountingNumber::setDelay(double seconds) {
    if (seconds == delay_) return;
    delay_ = seconds;
    emit delayChanged();
    emit shownChanged();
}

void CountingNumber::setDuration(double seconds) {
    if (seconds == duration_) return;
    duration_ = seconds;
    emit durationChanged();
    emit shownChanged();
}

qint64 CountingNumber::shown() const {
    if (!animate_ || !started_) return value_;
    return countingValue(from_, value_, Scheduler::shared().now() - startedAt_, delay_, duration_);
}

void CountingNumber::refresh() { emit shownChanged(); }

void CountingNumber::setDone(bool done) {
    if (done == done_) return;
    // With animate_ off, counting() is false before and after, so done_ changes without a signal.
    const bool wasCounting = counting();
    done_ = done;
    if (wasCounting != counting()) emit countingChanged();
}

void CountingNumber::restartFinishing() {
    // A step left from an earlier count could mark a newer one done too early.
    finishing_.cancel();
    if (!started_) return;
    QPointer<CountingNumber> self(this);
    finishing_ = Scheduler::shared().after(delay_ + duration_ + 0.1, [self] {
        if (!self) return;
        self->setDone(true);
        emit self->shownChanged();
    });
}

}  // namespace zv::table
