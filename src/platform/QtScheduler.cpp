/*
 * Runs timed steps on the Qt event loop from one single-shot timer, armed for the earliest entry
 * in the queue. Enqueuing a step rearms the timer; when it fires, the due steps run and the timer
 * is armed again for what is left. Background jobs run on the pool and post their continuation
 * back to this object's thread, where it passes through runStep like a timed step.
 */
#include "platform/QtScheduler.h"

#include "platform/base/Dates.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMetaObject>

#include <algorithm>
#include <climits>
#include <cmath>

namespace zv {

namespace {
const QElapsedTimer& processClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock;
}
}  // namespace

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtScheduler::fire);
    pool_.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

QtScheduler::~QtScheduler() {
    timer_.stop();
    // Jobs capture `this`, so they must finish before the members go. Continuations still posted
    // by then are dropped by Qt along with this object.
    pool_.waitForDone();
}

double QtScheduler::now() const {
    return referenceSecondsFromUnix(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
}

double QtScheduler::monotonic() const { return static_cast<double>(processClock().nsecsElapsed()) / 1e9; }

void QtScheduler::enqueue(const TaskToken& token, double seconds, std::function<void()> fn) {
    // Due times count from the monotonic clock, so changing the system time moves no step.
    queue_.push(monotonic() + seconds, token, std::move(fn));
    rearm();
}

void QtScheduler::runBackground(const TaskToken& token, std::function<std::function<void()>()> job) {
    pool_.start([this, token, job = std::move(job)]() mutable {
        if (token->cancelled) return;
        auto continuation = job();
        QMetaObject::invokeMethod(
            this,
            [this, token, continuation = std::move(continuation)]() mutable {
                runStep(token, continuation);
                (void)this;
            },
            Qt::QueuedConnection);
    });
}

void QtScheduler::rearm() {
    if (queue_.empty()) {
        timer_.stop();
        return;
    }
    const double wait = std::max(0.0, queue_.front().due - monotonic());
    // Rounding up keeps the timer from firing before the step is due: a wait of 0.0123 s becomes
    // 13 ms, not 12.
    const double ms = std::ceil(wait * 1000.0);
    timer_.start(static_cast<int>(std::min(ms, static_cast<double>(INT_MAX))));
}

void QtScheduler::fire() {
    // Run what is due now; steps scheduled while running wait for the next round,
    // so a step that keeps rescheduling itself cannot starve the event loop.
    const double limit = monotonic() + 0.0005;
    const std::uint64_t lastSeq = queue_.nextSeq();
    StepQueue::Entry entry;
    while (queue_.popDue(limit, entry, lastSeq)) runStep(entry.token, entry.fn);
    rearm();
}

}  // namespace zv
