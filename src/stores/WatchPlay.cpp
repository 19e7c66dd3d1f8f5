/*
 * Holds the viewing options of a watched table, signals real changes, and turns speed and pause
 * into shorter delays and held-back steps for the code that paces the table.
 */
#include "stores/WatchPlay.h"

#include <QPointer>

namespace zv {

WatchPlay::WatchPlay(QObject* parent) : QObject(parent) {}

double WatchPlay::factor(Speed speed) {
    switch (speed) {
    case Speed::fast:
        return 2.0;
    case Speed::turbo:
        return 4.0;
    case Speed::normal:
        break;
    }
    return 1.0;
}

void WatchPlay::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    emit pausedChanged();
}

void WatchPlay::setSpeed(Speed speed) {
    if (speed_ == speed) return;
    speed_ = speed;
    emit speedChanged();
}

void WatchPlay::setSpeedRaw(int raw) {
    // Keeps the cast below within the three declared speeds.
    if (raw < 0 || raw > 2) return;
    setSpeed(static_cast<Speed>(raw));
}

void WatchPlay::setShowHands(bool show) {
    if (showHands_ == show) return;
    showHands_ = show;
    emit showHandsChanged();
}

void WatchPlay::setClean(bool clean) {
    if (clean_ == clean) return;
    clean_ = clean;
    emit cleanChanged();
}

// At turbo, 3 seconds become 3 / 4 = 0.75.
double WatchPlay::scaled(double seconds) const { return seconds / factor(speed_); }

void WatchPlay::waitWhilePaused(Scheduler& scheduler, const TaskToken& token, std::function<void()> then) {
    // If this object is destroyed, the condition reads as not paused, so the wait does not hang on
    // it.
    QPointer<WatchPlay> self(this);
    whenUnpaused(scheduler, token, [self] { return self && self->paused(); }, std::move(then));
}

}  // namespace zv
