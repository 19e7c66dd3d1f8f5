/*
 * Checks a turn timer against a hand-driven scheduler, so deadlines are reached by advancing time
 * rather than by waiting. The fixture starts time at 1000 and counts expiries in one shared
 * counter, which the handler raises. Tests start a turn, move time to just before or past the
 * deadline, then read the counter and the clock's own state.
 */
#include "stores/TurnClock.h"

#include "platform/ManualScheduler.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace {

struct TurnClockTest : ::testing::Test {
    ManualScheduler scheduler{1000.0};
    int soloClock = 30;
    // Members are destroyed in reverse order, so the clock goes before the scheduler it refers to.
    // The lambda reads soloClock when called, not when the fixture is built.
    TurnClock clock{scheduler, [this] { return soloClock; }};
    int fired = 0;
    std::function<void()> handler() {
        return [this] { ++fired; };
    }
};

TEST_F(TurnClockTest, StartWithoutALengthUsesTheSettingsClock) {
    clock.start(std::nullopt, handler());
    EXPECT_TRUE(clock.isRunning());
    EXPECT_DOUBLE_EQ(clock.total(), 30);
    EXPECT_DOUBLE_EQ(*clock.deadline(), 1030);
    scheduler.advance(29.9);
    EXPECT_EQ(fired, 0);
    scheduler.advance(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(clock.isRunning());
    EXPECT_DOUBLE_EQ(clock.total(), 30);  // kept after expiry
    scheduler.advance(100);
    EXPECT_EQ(fired, 1);  // once per deadline
    EXPECT_EQ(clock.expiredInARow(), 1);
}

TEST_F(TurnClockTest, ANonPositiveLengthLeavesTheClockIdleAndTheEarlierHandlerNeverRuns) {
    for (double length : {0.0, -5.0}) {
        clock.start(10.0, handler());
        clock.start(length, handler());
        EXPECT_FALSE(clock.isRunning());
        EXPECT_DOUBLE_EQ(clock.total(), 0);
        // Sixty seconds passes the 10-second deadline of the first start, so a handler left armed
        // by the refused second start would be counted here.
        scheduler.advance(60);
        EXPECT_EQ(fired, 0) << length;
    }
}

TEST_F(TurnClockTest, RestartingReplacesTheTurnAndItsHandler) {
    int first = 0;
    clock.start(5.0, [&] { ++first; });
    scheduler.advance(3);
    clock.start(10.0, handler());
    // The restart at 1003 moves the deadline to 1013. Time now reaches 1012.9, past the first
    // turn's 1005, so its handler would have shown up.
    scheduler.advance(9.9);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(fired, 0);
    scheduler.advance(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(first, 0);
}

TEST_F(TurnClockTest, ExtendMovesTheDeadlineAndGrowsTheTotal) {
    clock.start(20.0, handler());
    scheduler.advance(15);  // 5 s left
    clock.extend(15);
    EXPECT_DOUBLE_EQ(clock.total(), 35);
    EXPECT_DOUBLE_EQ(clock.secondsLeft(), 20);
    // This reaches 1020, the deadline before the extension; the new one is 1035.
    scheduler.advance(5);
    EXPECT_EQ(fired, 0);
    scheduler.advance(15);
    EXPECT_EQ(fired, 1);
}

TEST_F(TurnClockTest, ExtendingIntoThePastExpiresAtOnceAndIdleExtendDoesNothing) {
    clock.extend(10);
    EXPECT_FALSE(clock.isRunning());
    EXPECT_DOUBLE_EQ(clock.total(), 0);
    clock.start(20.0, handler());
    // The deadline moves from 1020 to 990, already behind the current 1000, so expiry is expected
    // without advancing time.
    clock.extend(-30);
    scheduler.runDue();
    EXPECT_EQ(fired, 1);
}

TEST_F(TurnClockTest, StopEndsTheTurnSilentlyAndCanResetTheStreak) {
    clock.start(2.0, handler());
    scheduler.advance(2);
    clock.start(2.0, handler());
    scheduler.advance(2);
    EXPECT_EQ(clock.expiredInARow(), 2);
    clock.start(10.0, handler());
    scheduler.advance(8);
    clock.stop();
    EXPECT_FALSE(clock.isRunning());
    scheduler.advance(10);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(clock.expiredInARow(), 2);
    // The clock is already idle here: the reset argument clears the streak without a running turn,
    // while the plain stop above kept it at 2.
    clock.stop(true);
    EXPECT_EQ(clock.expiredInARow(), 0);
}

TEST_F(TurnClockTest, AClockReleasedBeforeItsDeadlineRunsNothing) {
    auto owned = std::make_unique<TurnClock>(scheduler, [] { return 30; });
    // The handler refers to the fixture, which outlives this clock, so a late call would be
    // counted instead of touching freed memory.
    owned->start(5.0, handler());
    owned.reset();
    scheduler.advance(10);
    EXPECT_EQ(fired, 0);
}

TEST_F(TurnClockTest, TheHandlerMayStartTheNextTurn) {
    int turns = 0;
    // The lambda captures next by reference to pass itself on, so next must outlive every turn.
    // Expiries at 1001, 1002 and 1003 all fall inside the single advance, and the third starts
    // nothing.
    std::function<void()> next = [&] {
        if (++turns < 3) clock.start(1.0, next);
    };
    clock.start(1.0, next);
    scheduler.advance(10);
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(clock.expiredInARow(), 3);
}

}  // namespace
}  // namespace zv
