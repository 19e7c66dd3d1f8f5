/*
 * Pins down how scheduled steps run, in what order and when they are dropped. Most tests use a
 * ManualScheduler, whose clock moves only when the test calls advance() or runNext(), so times can
 * be checked without waiting. A Task is the handle of its steps: cancelling, destroying or
 * overwriting it drops what has not run yet, which is why the tests keep handles in local
 * variables. The last test runs a QtScheduler on the real event loop and a worker thread.
 */
#include "platform/ManualScheduler.h"
#include "platform/QtScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using zv::ManualScheduler;
using zv::Task;

namespace {

struct SchedulerTest : ::testing::Test {
    ManualScheduler scheduler{1000.0};
    std::vector<std::string> log;
    // Logs a step with its offset from the start time of 1000. Four characters of the number are
    // kept, so 1.5 seconds becomes "1.50"; this gives two decimals only for offsets from 0 to
    // below 10. The callback points to the fixture and must not outlive it.
    auto record(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(scheduler.now() - 1000.0).substr(0, 4)); };
    }
};

TEST_F(SchedulerTest, RunsStepsInTimeOrderAndSameTimeInSchedulingOrder) {
    Task c = scheduler.after(2.0, record("c"));
    Task a = scheduler.after(1.0, record("a"));
    Task b1 = scheduler.after(1.5, record("b1"));
    Task b2 = scheduler.after(1.5, record("b2"));
    // Stops just short of the two steps due at 1.5.
    scheduler.advance(1.49);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1.00"}));
    scheduler.advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1.00", "b1@1.50", "b2@1.50", "c@2.00"}));
    // The clock ends at the full 1.49 + 10 seconds, not at the time of the last step that ran.
    EXPECT_DOUBLE_EQ(scheduler.now(), 1011.49);
}

TEST_F(SchedulerTest, NegativeDelayRunsAtOnceOnNextAdvance) {
    // A negative delay counts as zero: the step is logged at 0.00, and not from inside after()
    // itself.
    Task t = scheduler.after(-3, record("x"));
    EXPECT_TRUE(log.empty());
    scheduler.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"x@0.00"}));
}

TEST_F(SchedulerTest, CancelledOrDestroyedTasksNeverRun) {
    Task kept = scheduler.after(1, record("kept"));
    Task cancelled = scheduler.after(1, record("cancelled"));
    cancelled.cancel();
    { Task dropped = scheduler.after(1, record("dropped")); }
    // Assigning the second task destroys the handle of the first, so only "second" runs.
    Task replaced = scheduler.after(1, record("first"));
    replaced = scheduler.after(2, record("second"));
    EXPECT_TRUE(kept.isPending());
    EXPECT_FALSE(cancelled.isPending());
    scheduler.advance(5);
    EXPECT_EQ(log, (std::vector<std::string>{"kept@1.00", "second@2.00"}));
    EXPECT_FALSE(kept.isPending());
}

TEST_F(SchedulerTest, TaskCanReplaceItselfFromItsOwnCallback) {
    Task task;
    int runs = 0;
    // Captures itself by reference to schedule itself again, so it has to live until the last run.
    // The assignment drops the handle of the step being executed, which must not disturb that step
    // or cancel the new one.
    std::function<void()> step = [&] {
        ++runs;
        if (runs < 3) task = scheduler.after(1, step);  // destroys the handle of the running step
    };
    task = scheduler.after(1, step);
    scheduler.advance(10);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(task.isPending());
}

TEST_F(SchedulerTest, TaskCanCancelItselfAndItsLaterStepsFromItsOwnCallback) {
    Task task = scheduler.after(1, [] {});
    int later = 0;
    // Both extra steps hang on the token of `task`. The one at 0.5 cancels it, which also drops
    // those due at 1 and 2, so `later` stays 0.
    scheduler.schedule(task.token(), 2, [&] { ++later; });
    scheduler.schedule(task.token(), 0.5, [&] { task.cancel(); });
    scheduler.advance(5);
    EXPECT_EQ(later, 0);
}

TEST_F(SchedulerTest, StepsScheduledDuringAdvanceRunWithinTheSameAdvanceAtTheirOwnTime) {
    std::vector<double> times;
    Task outer = scheduler.after(1, [&] {
        times.push_back(scheduler.now());
        // detach() returns no handle to keep. The delay counts from the time of the running step,
        // 1001, so the inner step sees 1001.25 and not the end of the advance at 1002.
        scheduler.detach(0.25, [&] { times.push_back(scheduler.now()); });
    });
    scheduler.advance(2);
    EXPECT_EQ(times, (std::vector<double>{1001.0, 1001.25}));
}

TEST_F(SchedulerTest, RunNextJumpsToTheNextLiveStep) {
    Task dead = scheduler.after(1, record("dead"));
    dead.cancel();
    Task live = scheduler.after(3, record("live"));
    // The cancelled step due at 1 is skipped; otherwise this would be 1.0.
    EXPECT_DOUBLE_EQ(scheduler.nextDueIn(), 3.0);
    EXPECT_TRUE(scheduler.runNext());
    EXPECT_EQ(log, (std::vector<std::string>{"live@3.00"}));
    EXPECT_FALSE(scheduler.runNext());
}

TEST_F(SchedulerTest, PauseAwareWaitRunsAtOnceWhenNotPaused) {
    bool paused = false;
    // The pause state is passed as a function because it can change while the wait goes on.
    Task t = zv::afterUnpaused(scheduler, 0.5, [&] { return paused; }, record("go"));
    scheduler.advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"go@0.50"}));
}

TEST_F(SchedulerTest, PauseAwareWaitEndsWithin150msOfResume) {
    bool paused = true;
    Task t = zv::afterUnpaused(scheduler, 0.5, [&] { return paused; }, [&] { log.push_back("go"); });
    scheduler.advance(1.5);
    EXPECT_TRUE(log.empty());
    // The delay of 0.5 is long over, but the same handle still covers the wait for the pause to
    // end.
    EXPECT_TRUE(t.isPending());
    paused = false;
    // The loop below goes step by step so that the clock stops where "go" runs; one long advance()
    // would hide the delay. The 1e-9 allows for rounding in the sums.
    const double resumedAt = scheduler.now();
    while (log.empty()) ASSERT_TRUE(scheduler.runNext());
    EXPECT_LE(scheduler.now() - resumedAt, 0.15 + 1e-9);
}

TEST_F(SchedulerTest, CancellingAPausedWaitEndsItAtOnce) {
    bool paused = true;
    Task t = zv::afterUnpaused(scheduler, 0, [&] { return paused; }, [&] { log.push_back("go"); });
    scheduler.advance(0.4);
    t.cancel();
    paused = false;
    scheduler.advance(5);
    EXPECT_TRUE(log.empty());
    // A negative result means no live step is left, so the wait has stopped checking the pause
    // state too.
    EXPECT_LT(scheduler.nextDueIn(), 0);
}

TEST_F(SchedulerTest, BackgroundInlineRunsWorkAtOnceAndContinuationOnNextAdvance) {
    int result = 0;
    Task t = scheduler.background([] { return 42; }, [&](int value) { result = value; });
    // The result is never delivered from inside background(), so the caller has its handle before
    // the continuation runs.
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(t.isPending());
    scheduler.runDue();
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(t.isPending());
}

TEST_F(SchedulerTest, HeldBackgroundWaitsForReleaseAndDropsCancelledContinuations) {
    scheduler.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    int worked = 0;
    std::vector<int> delivered;
    Task first = scheduler.background([&] { return ++worked; }, [&](int v) { delivered.push_back(v); });
    Task second = scheduler.background([&] { return ++worked; }, [&](int v) { delivered.push_back(v); });
    scheduler.advance(10);
    EXPECT_EQ(worked, 0);
    EXPECT_EQ(scheduler.heldBackgroundCount(), 2u);
    second.cancel();  // "the position changed while the search ran"
    // The cancelled entry still counts among the two released; only its continuation is dropped.
    // The delivered 1 comes from the first job, so held work runs in the order it was handed in.
    EXPECT_EQ(scheduler.releaseBackground(), 2u);
    EXPECT_EQ(delivered, (std::vector<int>{1}));
}

TEST(QtSchedulerTest, RunsStepsFromTheEventLoopInOrderAndBackgroundResultsOnTheMainThread) {
    zv::QtScheduler scheduler;
    std::vector<int> order;
    Task a = scheduler.after(0, [&] { order.push_back(1); });
    Task b = scheduler.after(0.002, [&] { order.push_back(2); });
    Task dropped = scheduler.after(0, [&] { order.push_back(99); });
    dropped.cancel();
    QThread* resultThread = nullptr;
    QThread* workThread = nullptr;
    // The handle must be kept until the result arrives, as dropping it would cancel the
    // continuation.
    Task bg = scheduler.background([&] { workThread = QThread::currentThread(); return 7; },
                                   [&](int v) { resultThread = QThread::currentThread(); order.push_back(v); });
    QElapsedTimer guard;
    // Limits the wait to five seconds, so a lost step fails the size check instead of hanging the
    // test.
    guard.start();
    while (order.size() < 3 && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(order.size(), 3u);
    // Only 1 and 2 have a fixed order; the 7 from the worker may arrive before, between or after
    // them.
    EXPECT_LT(std::find(order.begin(), order.end(), 1), std::find(order.begin(), order.end(), 2));
    EXPECT_EQ(resultThread, QThread::currentThread());
    EXPECT_NE(workThread, QThread::currentThread());
    const double wall = scheduler.now();
    EXPECT_GT(wall, 788918400.0);  // after 2026-01-01, in seconds since 2001
}

}  // namespace
