#include "platform/ManualScheduler.h"

#include <algorithm>

namespace zv {

namespace {
// Min-heap on (due, seq): std::push_heap keeps the greatest first, so invert.
struct Later {
    template <class E>
    bool operator()(const E& a, const E& b) const {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
};
}  // namespace

ManualScheduler::ManualScheduler(double start) : now_(start) {}

ManualScheduler::~ManualScheduler() = default;

void ManualScheduler::enqueue(const TaskToken& token, double seconds, std::function<void()> fn) {
    queue_.push_back(Entry{now_ + seconds, seq_++, token, std::move(fn)});
    std::push_heap(queue_.begin(), queue_.end(), Later{});
}

void ManualScheduler::runBackground(const TaskToken& token, std::function<std::function<void()>()> job) {
    if (backgroundMode_ == BackgroundMode::held) {
        held_.push_back(Held{token, std::move(job)});
        return;
    }
    auto continuation = job();
    queue_.push_back(Entry{now_, seq_++, token, std::move(continuation)});
    std::push_heap(queue_.begin(), queue_.end(), Later{});
}

bool ManualScheduler::popDue(double limit, Entry& out) {
    if (queue_.empty() || queue_.front().due > limit) return false;
    std::pop_heap(queue_.begin(), queue_.end(), Later{});
    out = std::move(queue_.back());
    queue_.pop_back();
    return true;
}

void ManualScheduler::advance(double seconds) {
    const double target = now_ + std::max(0.0, seconds);
    Entry entry;
    while (popDue(target, entry)) {
        now_ = std::max(now_, entry.due);
        runStep(entry.token, entry.fn);
    }
    now_ = target;
}

bool ManualScheduler::runNext() {
    // Skip cancelled steps without moving time.
    while (!queue_.empty() && queue_.front().token->cancelled) {
        Entry dropped;
        popDue(queue_.front().due, dropped);
        runStep(dropped.token, dropped.fn);
    }
    if (queue_.empty()) return false;
    advance(queue_.front().due - now_);
    return true;
}

std::size_t ManualScheduler::pendingCount() const { return queue_.size(); }

double ManualScheduler::nextDueIn() const {
    double best = -1;
    for (const Entry& e : queue_)
        if (!e.token->cancelled && (best < 0 || e.due - now_ < best)) best = std::max(0.0, e.due - now_);
    return best;
}

std::size_t ManualScheduler::releaseBackground() {
    std::size_t count = 0;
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
