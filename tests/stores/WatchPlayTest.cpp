/*
 * Checks the viewing controls for watched play: default settings, pauses shortened by speed, and a
 * wait that holds a continuation back while paused. The waiting tests pass a scheduler and a
 * task's token, then advance time by hand. Resuming lets the continuation run, while cancelling
 * the task drops it.
 */
#include "stores/WatchPlay.h"

#include "platform/ManualScheduler.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(WatchPlayTest, StartsUnpausedAtNormalSpeedShowingHands) {
    WatchPlay watch;
    EXPECT_FALSE(watch.paused());
    EXPECT_EQ(watch.speed(), WatchPlay::Speed::normal);
    EXPECT_TRUE(watch.showHands());
    EXPECT_FALSE(watch.clean());
}

TEST(WatchPlayTest, PausesAreDividedByTheSpeedFactor) {
    WatchPlay watch;
    // Factors 1, 2 and 4 turn 0.9 into 0.9, 0.45 and 0.225.
    const std::pair<WatchPlay::Speed, double> table[] = {
        {WatchPlay::Speed::normal, 0.9}, {WatchPlay::Speed::fast, 0.45}, {WatchPlay::Speed::turbo, 0.225}};
    for (const auto& [speed, expected] : table) {
        watch.setSpeed(speed);
        EXPECT_DOUBLE_EQ(watch.scaled(0.9), expected);
    }
    watch.setSpeedRaw(7);  // not a speed: ignored
    EXPECT_EQ(watch.speed(), WatchPlay::Speed::turbo);
}

TEST(WatchPlayTest, NotPausedGoesOnAtOnce) {
    ManualScheduler scheduler;
    WatchPlay watch;
    Task task = scheduler.after(0, [] {});
    bool went = false;
    watch.waitWhilePaused(scheduler, task.token(), [&] { went = true; });
    // Time has not been advanced, so the continuation must have run inside the call itself.
    EXPECT_TRUE(went);
}

TEST(WatchPlayTest, AResumeIsNoticedWithin150ms) {
    ManualScheduler scheduler;
    WatchPlay watch;
    watch.setPaused(true);
    double wentAt = -1;
    // The body reads task through a reference, which works because it runs during advance, after
    // the assignment has finished.
    Task task = scheduler.after(0, [&] { watch.waitWhilePaused(scheduler, task.token(), [&] { wentAt = scheduler.now(); }); });
    scheduler.advance(1.0);
    EXPECT_LT(wentAt, 0);
    const double resumedAt = scheduler.now();
    watch.setPaused(false);
    scheduler.advance(0.15);
    ASSERT_GE(wentAt, 0);
    EXPECT_LE(wentAt - resumedAt, 0.15 + 1e-9);
}

TEST(WatchPlayTest, CancellingTheWaitingTaskEndsTheWait) {
    ManualScheduler scheduler;
    WatchPlay watch;
    watch.setPaused(true);
    bool went = false;
    Task task = scheduler.after(0, [] {});
    watch.waitWhilePaused(scheduler, task.token(), [&] { went = true; });
    scheduler.advance(0.5);
    task.cancel();
    // Resuming after the cancel shows that the cancellation, not the pause, holds the continuation
    // back.
    watch.setPaused(false);
    scheduler.advance(5);
    EXPECT_FALSE(went);
    // A negative result means nothing is queued, so the wait left no polling behind.
    EXPECT_LT(scheduler.nextDueIn(), 0);
}

}  // namespace
}  // namespace zv
