#pragma once
// A scheduler for tests: time stands still until the test advances it, and
// then every step due by the new time runs in time order (steps due at the
// same time run in the order they were scheduled). Background work runs on
// the test's thread, either at once or when the test releases it.

#include "platform/Scheduler.h"
#include "platform/StepQueue.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace zv {

class ManualScheduler final : public Scheduler {
public:
    enum class BackgroundMode {
        inlineWork,  // work runs at once; its continuation at the next advance
        held,        // work and continuation wait for releaseBackground()
    };

    // Starts the clock at `start` seconds since 2001 (a fixed day by default).
    explicit ManualScheduler(double start = 788918400.0 /* 2026-01-01T00:00:00Z */);
    ~ManualScheduler() override;

    double now() const override { return now_; }

    // Moves time forward by `seconds`, running every step due on the way.
    void advance(double seconds);
    // Runs the steps due now (advance by 0).
    void runDue() { advance(0); }
    // Advances to the next pending step and runs it; false when none is pending.
    bool runNext();
    // Number of steps waiting (cancelled ones included until their time).
    std::size_t pendingCount() const;
    // Seconds until the earliest live step, or a negative value when none.
    double nextDueIn() const;

    void setBackgroundMode(BackgroundMode mode) { backgroundMode_ = mode; }
    // Runs every held background job and its continuation; returns how many.
    std::size_t releaseBackground();
    std::size_t heldBackgroundCount() const { return held_.size(); }

protected:
    void enqueue(const TaskToken& token, double seconds, std::function<void()> fn) override;
    void runBackground(const TaskToken& token, std::function<std::function<void()>()> job) override;

private:
    struct Held {
        TaskToken token;
        std::function<std::function<void()>()> job;
    };
    double now_;
    StepQueue queue_;
    std::deque<Held> held_;
    BackgroundMode backgroundMode_ = BackgroundMode::inlineWork;
};

}  // namespace zv
