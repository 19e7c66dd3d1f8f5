#include "ui/kit/ClockBarModel.h"

#include "platform/AppLanguage.h"

#include <QMetaProperty>

#include <algorithm>
#include <cmath>

namespace zv::ui {

ClockBarFrame clockBarFrame(double deadline, double total, double now) noexcept {
    ClockBarFrame f;
    const double r = deadline - now;
    f.remaining = (std::isnan(r) || r < 0) ? 0 : r;
    f.fraction = total > 0 ? std::min(1.0, f.remaining / total) : 0;
    if (!std::isfinite(f.fraction)) f.fraction = 0;
    f.warning = f.remaining <= kClockBarWarningSeconds;
    if (f.warning) {
        const auto k = static_cast<long long>(3 * f.remaining);
        f.opacity = (k % 2 == 1) ? 1.0 : 0.65;
    }
    const double up = std::ceil(f.remaining);
    f.seconds = std::isfinite(up) && up < 1e15 ? static_cast<long long>(up) : 0;
    return f;
}

double clockBarDrawnFraction(double fraction, double length) noexcept {
    if (!(length > 0) || !std::isfinite(length) || !std::isfinite(fraction)) return fraction;
    return std::round(std::clamp(fraction, 0.0, 1.0) * length) / length;
}

namespace {
// A beat is read this long after it, so that what changes at it has changed.
constexpr double kBeatLag = 0.001;
}  // namespace

std::optional<double> clockBarNextRedraw(double remaining, double total, double length) noexcept {
    if (!(remaining > 0) || !std::isfinite(remaining)) return std::nullopt;
    // The latest time left (the soonest moment) at which something drawn changes.
    // The seconds shown turn when the time left reaches a whole second.
    double change = std::ceil(remaining) - 1;
    if (remaining > kClockBarWarningSeconds) {
        change = std::max(change, kClockBarWarningSeconds);
    } else {
        // The blink turns when ⌊3R⌋ drops.
        change = std::max(change, std::floor(3 * remaining) / 3);
    }
    if (total > 0 && std::isfinite(total)) {
        const double fraction = std::min(1.0, remaining / total);
        if (length > 0 && std::isfinite(length)) {
            // The drawn length drops a pixel when the fill passes below its half.
            const double drawn = std::round(fraction * length);
            if (drawn > 0) change = std::max(change, (drawn - 0.5) * total / length);
        } else if (fraction > 0) {
            change = remaining;  // any moment: redraw at the next beat
        }
    }
    // The beat at or just before that change, and never one at or before the
    // moment this frame was read.
    const double latest = std::ceil(3 * remaining - 1e-6) - 1;
    const double beat = std::min(std::floor(3 * (change + kBeatLag)), latest);
    if (beat < 0) return std::nullopt;
    return beat / 3 - kBeatLag;
}

ClockBarModel::ClockBarModel(QObject* parent) : ClockBarModel(Scheduler::shared(), parent) {}

ClockBarModel::ClockBarModel(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler) {}

ClockBarModel::~ClockBarModel() = default;

void ClockBarModel::setClock(QObject* clock) {
    if (clock == clock_) return;
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    clock_ = clock;
    if (clock) {
        // Follow every published change of the clock, whatever its class.
        const QMetaObject* meta = clock->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("onClockChanged()"));
        for (const char* name : {"deadline", "total", "isRunning"}) {
            const int index = meta->indexOfProperty(name);
            if (index < 0) continue;
            const QMetaProperty property = meta->property(index);
            if (property.hasNotifySignal())
                connections_.push_back(connect(clock, property.notifySignal(), this, slot));
        }
        connections_.push_back(connect(clock, &QObject::destroyed, this, [this] { setClock(nullptr); }));
    }
    emit clockChanged();
    readClock();
}

QString ClockBarModel::secondsText() const { return localizedPlural("%n seconds", "1 second", frame_.seconds); }

void ClockBarModel::setOwnExtend(bool own) {
    if (own == ownExtend_) return;
    ownExtend_ = own;
    emit ownExtendChanged();
}

void ClockBarModel::setLength(double length) {
    if (!std::isfinite(length) || length < 0) length = 0;
    length = std::min(length, 1e6);
    if (length == length_) return;
    length_ = length;
    emit lengthChanged();
    redraw();
}

void ClockBarModel::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    emit shownChanged();
    redraw();
}

double ClockBarModel::nextRedrawIn() const { return tick_.isPending() ? tickDue_ - scheduler_.now() : -1; }

void ClockBarModel::onClockChanged() { readClock(); }

void ClockBarModel::readClock() {
    std::optional<double> deadline;
    double total = 0;
    if (clock_) {
        const QVariant running = clock_->property("isRunning");
        const QVariant d = clock_->property("deadline");
        const bool runs = running.isValid() ? running.toBool() : d.isValid() && d.toDouble() > 0;
        if (runs && d.isValid()) deadline = d.toDouble();
        total = clock_->property("total").toDouble();
    }
    deadline_ = deadline;
    total_ = total;
    redraw();
}

void ClockBarModel::redraw(std::optional<double> remaining) {
    tick_.cancel();
    if (!deadline_) {
        frame_ = ClockBarFrame{};
        emit frameChanged();
        return;
    }
    const double now = scheduler_.now();
    // A beat is drawn as it is due, even when the timer comes a moment early.
    double left = *deadline_ - now;
    if (remaining && *remaining < left) left = *remaining;
    frame_ = clockBarFrame(*deadline_, total_, *deadline_ - left);
    emit frameChanged();
    if (!shown_) return;
    const auto next = clockBarNextRedraw(frame_.remaining, total_, length_);
    if (!next) return;
    const double wait = std::max(0.0, *deadline_ - *next - now);
    tickDue_ = now + wait;
    QPointer<ClockBarModel> self(this);
    const double due = *next;
    tick_ = scheduler_.after(wait, [self, due] {
        if (self) self->redraw(due);
    });
}

void ClockBarModel::moreTime() {
    if (ownExtend_) {
        emit extendRequested();
        return;
    }
    if (clock_) QMetaObject::invokeMethod(clock_, "extend", Q_ARG(double, kClockBarExtraSeconds));
}

}  // namespace zv::ui
