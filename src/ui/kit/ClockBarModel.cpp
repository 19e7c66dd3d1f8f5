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
    if (!deadline_) tick_.cancel();
    redraw();
}

void ClockBarModel::redraw() {
    frame_ = deadline_ ? clockBarFrame(*deadline_, total_, scheduler_.now()) : ClockBarFrame{};
    emit frameChanged();
    if (deadline_) {
        QPointer<ClockBarModel> self(this);
        tick_ = scheduler_.after(kClockBarFrameInterval, [self] {
            if (self) self->redraw();
        });
    }
}

void ClockBarModel::moreTime() {
    if (ownExtend_) {
        emit extendRequested();
        return;
    }
    if (clock_) QMetaObject::invokeMethod(clock_, "extend", Q_ARG(double, kClockBarExtraSeconds));
}

}  // namespace zv::ui
