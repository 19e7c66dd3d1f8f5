/*
 * Runs steps on the calling thread against a clock that only advance() moves. Delayed steps and
 * the continuations of inline work share queue_; held background jobs wait apart in held_, where
 * neither advance() nor pendingCount() sees them.
 */
#include "platform/ManualScheduler.h"

#include <algorithm>

namespace zv {

ManualScheduler::ManualScheduler(double start) : now_(start) {}

ManualScheduler::~ManualScheduler() = default;

void ManualScheduler::enqueue(const TaskToken& token, double seconds, std::function<void()> fn) {
    queue_.push(now_ + seconds, token, std::move(fn));
}

void ManualScheduler::runBackground(const TaskToken& token, std::function<std::function<void()>()> job) {
    if (backgroundMode_ == BackgroundMode::held) {
        held_.push_back(Held{token, std::move(job)});
        return;
    }
    // The job itself runs here, before this call returns; only the continuation it hands back is
    // queued.
    queue_.push(now_, token, job());
}

void ManualScheduler::advance(double seconds) {
    const double target = now_ + std::max(0.0, seconds);
    StepQueue::Entry entry;
    while (queue_.popDue(target, entry)) {
        // The clock stands at the step's own time while it runs, so delays it schedules count from
        // there: in advance(5) from 10, a step due at 12 that asks for 2 more seconds gets 14 and
        // still runs in this call.
        now_ = std::max(now_, entry.due);
        runStep(entry.token, entry.fn);
    }
    now_ = target;
}

bool ManualScheduler::runNext() {
    // Skip cancelled steps without moving time.
    while (!queue_.empty() && queue_.front().token->cancelled) {
        StepQueue::Entry dropped;
        queue_.popDue(queue_.front().due, dropped);
        runStep(dropped.token, dropped.fn);
    }
    if (queue_.empty()) return false;
    // Other steps due at the same moment run as well.
    advance(queue_.front().due - now_);
    return true;
}

std::size_t ManualScheduler::pendingCount() const { return queue_.size(); }

double ManualScheduler::nextDueIn() const {
    double best = -1;
    for (const StepQueue::Entry& e : queue_.entries())
        if (!e.token->cancelled && (best < 0 || e.due - now_ < best)) best = std::max(0.0, e.due - now_);
    return best;
}

std::size_t ManualScheduler::releaseBackground() {
    std::size_t count = 0;
    // Checked afresh each round, so jobs that a continuation adds to held_ are run and counted
    // too.
    while (!held_.empty()) {
        Held job = std::move(held_.front());
        held_.pop_front();
        auto continuation = job.job();
        runStep(job.token, continuation);
        ++count;
    }
    return count;
}

}  // namespace zv
