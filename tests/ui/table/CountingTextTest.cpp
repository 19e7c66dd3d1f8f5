/*
 * Checks how a CountingNumber moves from its old value to a new one. Each test builds the item
 * from QML with make, changes its value and moves a ManualScheduler forward, comparing the number
 * shown with the expected one. A rise with animation on waits for the delay, counts for the
 * duration and then takes a finishing step that ends the counting state; other changes show at
 * once. Times in the tests are steps added to the clock, so they have to be summed to find the
 * moment being checked.
 */
#include "platform/ManualScheduler.h"
#include "ui/table/CountingNumber.h"
#include "ui/table/TableViews.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace zv::table {
namespace {

// A counting number made the way a view makes it, on a clock the test moves.
class CountingNumberTest : public ::testing::Test {
protected:
    // The clock is installed before any item exists, and the types are registered before make
    // compiles QML that imports them.
    void SetUp() override {
        Scheduler::setShared(&clock);
        zv::ui::registerTable();
    }
    void TearDown() override {
        counter.reset();
        Scheduler::setShared(nullptr);
    }

    // Goes through QML so that the starting value arrives as a property binding during creation.
    // The test owns the item, and a second call destroys the one before.
    void make(qint64 value, bool animate, double delay = 0.55, double duration = 0.9) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import ZanvikCards.Table\nCountingNumber { value: %1; animate: %2; "
                                         "delay: %3; duration: %4 }")
                              .arg(value)
                              .arg(animate ? "true" : "false")
                              .arg(delay)
                              .arg(duration)
                              .toUtf8(),
                          QUrl());
        counter.reset(qobject_cast<CountingNumber*>(component.create()));
        ASSERT_TRUE(counter) << component.errorString().toStdString();
    }

    ManualScheduler clock;
    QQmlEngine engine;
    std::unique_ptr<CountingNumber> counter;
};

TEST_F(CountingNumberTest, TheFirstValueNeverCounts) {
    make(5000, true);
    EXPECT_EQ(counter->shown(), 5000);
    EXPECT_FALSE(counter->counting());
    // Not counting isn't enough: nothing may be left on the scheduler either.
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(CountingNumberTest, ARiseCountsUpAfterTheDelayAndSettles) {
    make(1000, true);
    counter->setValue(2000);
    EXPECT_TRUE(counter->counting());
    // Pairs of clock step and number expected after it. Halfway, at 1.0 s, the count has covered 1
    // − (1 − 0.5)³ = 0.875 of the rise of 1000, hence 1875 and not 1500.
    const std::pair<double, qint64> timeline[] = {
        {0.0, 1000}, {0.3, 1000}, {0.25, 1000},  // 0.55 s: the delay has just passed
        {0.45, 1875},                            // halfway through the count
        {0.45, 2000},                            // 1.45 s: at the target
        {0.05, 2000},
    };
    for (auto [step, shown] : timeline) {
        clock.advance(step);
        EXPECT_EQ(counter->shown(), shown) << "at +" << step;
    }
    // The clock is at 1.5 s, 0.05 s after the target was reached, and the finishing step is still
    // to come.
    EXPECT_TRUE(counter->counting()) << "frames run until the finishing step";
    QSignalSpy countingChanged(counter.get(), &CountingNumber::countingChanged);
    clock.advance(0.05);  // 1.55 s after the rise
    EXPECT_FALSE(counter->counting());
    EXPECT_EQ(countingChanged.count(), 1);
    EXPECT_EQ(counter->shown(), 2000);
}

TEST_F(CountingNumberTest, FallsEqualValuesAndUnanimatedRisesShowAtOnce) {
    struct Case {
        bool animate;
        qint64 next;
    };
    // A fall, an equal value, a rise with animation off and a fall below zero, each from 1000 on a
    // fresh item.
    const Case cases[] = {{true, 400}, {true, 1000}, {false, 4000}, {true, -5}};
    for (const auto& c : cases) {
        make(1000, c.animate);
        counter->setValue(c.next);
        EXPECT_EQ(counter->shown(), c.next) << c.next;
        EXPECT_FALSE(counter->counting()) << c.next;
    }
}

TEST_F(CountingNumberTest, ASecondRiseRestartsFromThePreviousTarget) {
    make(1000, true);
    counter->setValue(2000);
    clock.advance(0.8);  // part way up
    EXPECT_GT(counter->shown(), 1000);
    EXPECT_LT(counter->shown(), 2000);
    counter->setValue(3000);
    // The previous count is treated as finished, so the new one starts from a value the number
    // really had.
    EXPECT_EQ(counter->shown(), 2000) << "jumps to the previous target, not the number on screen";
    clock.advance(0.55);
    EXPECT_EQ(counter->shown(), 2000);
    clock.advance(0.45);
    // A full second after the second rise is again halfway, this time from 2000 to 3000.
    EXPECT_EQ(counter->shown(), 2875);
    // The first count's finishing step was cancelled: still counting at 1.55 s of the first rise.
    clock.advance(0.3);
    // This is 1.3 s after the second rise, whose count reaches its target at 1.45 s.
    EXPECT_TRUE(counter->counting());
    clock.advance(0.3);
    EXPECT_FALSE(counter->counting());
    EXPECT_EQ(counter->shown(), 3000);
}

TEST_F(CountingNumberTest, AFallDuringACountStopsIt) {
    make(1000, true);
    counter->setValue(2000);
    clock.advance(0.7);
    // The new value is compared with the target and not with the number on screen: 1500 is above
    // the roughly 1421 shown after 0.7 s but below 2000, so it counts as a fall.
    counter->setValue(1500);
    EXPECT_EQ(counter->shown(), 1500);
    EXPECT_FALSE(counter->counting());
    clock.advance(5);
    EXPECT_EQ(counter->shown(), 1500);
}

TEST_F(CountingNumberTest, ZeroDurationJumpsWhenTheDelayHasPassed) {
    // With no duration there is no progress to divide by, so the number stays put until the delay
    // is over and then jumps, at 0.5 s exactly.
    make(10, true, 0.5, 0);
    counter->setValue(90);
    clock.advance(0.49);
    EXPECT_EQ(counter->shown(), 10);
    clock.advance(0.01);
    EXPECT_EQ(counter->shown(), 90);
    // Leaves time for the finishing step, which ends the counting state even for a jump.
    clock.advance(0.1);
    EXPECT_FALSE(counter->counting());
}

TEST_F(CountingNumberTest, SwitchingAnimateOffShowsTheTargetAndStopsFrames) {
    make(100, true);
    counter->setValue(200);
    clock.advance(0.6);
    // Switched off 0.05 s into the count; the item must not finish it first.
    counter->setAnimate(false);
    EXPECT_EQ(counter->shown(), 200);
    EXPECT_FALSE(counter->counting());
}

}  // namespace
}  // namespace zv::table
