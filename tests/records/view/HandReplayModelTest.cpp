/*
 * Steps through a recorded hand with the replay model and checks its position, texts, autoplay and
 * star. open() puts one hand in the store and gives back a new model on it, and the tests then
 * press its controls, advance a manual clock or change the store behind its back. The clock moves
 * only through advance(), so the step times can be checked exactly and no test waits. Many tests
 * end with a long advance to prove that no timer was left running.
 */
#include "records/view/HandReplayModel.h"

#include "HandRecords.h"
#include "platform/ManualScheduler.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using zv::HandHistoryStore;
using zv::ManualScheduler;
using zv::testing::handId;
using zv::testing::handRecord;
using zv::ui::HandReplayModel;

class HandReplayModelTest : public ::testing::Test {
protected:
    // Must come before open(), so that the model's autoplay uses this clock.
    void SetUp() override { zv::Scheduler::setShared(&scheduler); }
    void TearDown() override {
        // The model is destroyed while the scheduler is still shared, since an autoplay may be
        // running when a test ends.
        model.reset();
        zv::Scheduler::setShared(nullptr);
    }

    // A replay of hand `number` (of `frames` steps) from the test's store.
    HandReplayModel& open(int number, int frames, bool favorite = false) {
        store.setRecords({handRecord(number, frames, favorite)});
        model = std::make_unique<HandReplayModel>();
        model->setStore(&store);
        // The id is set last, when the store already holds the record it names.
        model->setRecordId(QString::fromStdString(handId(number)));
        return *model;
    }

    ManualScheduler scheduler;
    HandHistoryStore store{QString()};
    std::unique_ptr<HandReplayModel> model;
};

TEST_F(HandReplayModelTest, StartsOnTheFirstStepStoppedWithTheHandsTitle) {
    HandReplayModel& replay = open(12, 5);
    EXPECT_FALSE(replay.missing());
    EXPECT_EQ(replay.title(), "Hand 12");
    EXPECT_EQ(replay.count(), 5);
    // Steps count from 0 in shown() and from 1 in the counter and the captions, so step 0 reads "1
    // / 5" and "Step 1".
    EXPECT_EQ(replay.shown(), 0);
    EXPECT_FALSE(replay.playing());
    EXPECT_EQ(replay.caption(), "Step 1");
    EXPECT_EQ(replay.counterText(), "1 / 5");
    EXPECT_FALSE(replay.canGoBack());
    EXPECT_TRUE(replay.canGoForward());
    EXPECT_EQ(replay.fileName(), "Hand 12.txt");
}

TEST_F(HandReplayModelTest, TheFrameStateIsTheRecordedTableInItsWireForm) {
    HandReplayModel& replay = open(3, 5);
    // handState(3) lays out min(5, 3 + 1) = 4 board cards, so the count of 4 shows that this very
    // frame was picked.
    replay.setIndex(3);
    const QVariantMap state = replay.frameState();
    // The 7 is stored in each frame's table, while the record itself is hand 3. The value
    // therefore comes from the frame and not from the record.
    EXPECT_EQ(state.value("handNumber").toInt(), 7);
    EXPECT_EQ(state.value("board").toList().size(), 4);
    EXPECT_EQ(state.value("seats").toList().size(), 2);
    EXPECT_EQ(state.value("seats").toList().front().toMap().value("name").toString(), "Ana");
}

TEST_F(HandReplayModelTest, AHandWithOneStepCannotMoveAndPlayStopsAtOnce) {
    HandReplayModel& replay = open(1, 1);
    EXPECT_EQ(replay.counterText(), "1 / 1");
    EXPECT_EQ(replay.lastStep(), 0);  // no slider
    EXPECT_FALSE(replay.canGoBack());
    EXPECT_FALSE(replay.canGoForward());
    QSignalSpy playing(&replay, &HandReplayModel::playingChanged);
    replay.togglePlay();
    EXPECT_FALSE(replay.playing());  // on, and straight back off
    // Two changes prove that play was switched on and off again; the final state alone would look
    // the same if the press had been ignored.
    EXPECT_EQ(playing.count(), 2);
    scheduler.advance(5);
    EXPECT_EQ(replay.shown(), 0);
}

TEST_F(HandReplayModelTest, OnTheLastOfTwelveStepsPlayStartsAgainFromTheFirst) {
    HandReplayModel& replay = open(2, 12);
    replay.last();
    EXPECT_EQ(replay.counterText(), "12 / 12");
    EXPECT_FALSE(replay.canGoForward());
    EXPECT_TRUE(replay.canGoBack());
    replay.togglePlay();
    // The restart moves to the first step at once, and the second step comes a full interval
    // later.
    EXPECT_EQ(replay.shown(), 0);
    EXPECT_TRUE(replay.playing());
    scheduler.advance(1.3);
    EXPECT_EQ(replay.shown(), 1);
}

TEST_F(HandReplayModelTest, AutoplayStepsEveryOnePointThreeSecondsAndStopsOnTheLastStep) {
    HandReplayModel& replay = open(5, 5);
    replay.togglePlay();
    ASSERT_TRUE(replay.playing());
    // Each pair is how far to advance and the step expected then. The running total is 1.29, 1.30,
    // 2.59, 2.60, 3.90 and 5.20 seconds, so the first two moves are checked just before and
    // exactly when they are due.
    const std::vector<std::pair<double, int>> timeline = {
        {1.29, 0}, {0.01, 1}, {1.29, 1}, {0.01, 2}, {1.3, 3}, {1.3, 4},
    };
    for (const auto& [seconds, step] : timeline) {
        scheduler.advance(seconds);
        EXPECT_EQ(replay.shown(), step) << "after " << seconds;
    }
    // At 5.2 seconds the fifth step is on screen and the autoplay is over.
    EXPECT_FALSE(replay.playing());
    scheduler.advance(10);
    EXPECT_EQ(replay.shown(), 4);
    // A negative value means that nothing is scheduled any more, so the autoplay took its timer
    // with it.
    EXPECT_LT(scheduler.nextDueIn(), 0);
}

TEST_F(HandReplayModelTest, PauseAfterAStepStopsTheAutoplay) {
    HandReplayModel& replay = open(5, 5);
    replay.togglePlay();
    scheduler.advance(1.3);
    // Pauses in the middle of an interval, with 0.8 seconds to go. The pending step must be
    // dropped, or the long advance below would show step 2.
    scheduler.advance(0.5);
    replay.togglePlay();
    EXPECT_FALSE(replay.playing());
    scheduler.advance(10);
    EXPECT_EQ(replay.shown(), 1);
}

TEST_F(HandReplayModelTest, EveryStepButtonStopsTheAutoplay) {
    struct Case {
        const char* button;
        // A pointer to a member function, so the same steps can be run for every button.
        void (HandReplayModel::*press)();
        int expected;  // from step 2 of 6
    };
    const std::vector<Case> cases = {
        {"next", &HandReplayModel::next, 3},
        {"previous", &HandReplayModel::previous, 1},
        {"first", &HandReplayModel::first, 0},
        {"last", &HandReplayModel::last, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        HandReplayModel& replay = open(6, 6);
        // Placed before play is started, because setIndex() itself stops the autoplay. One
        // interval then leads from step 1 to step 2, where all four buttons have a distinct
        // result.
        replay.setIndex(1);
        replay.togglePlay();
        scheduler.advance(1.3);
        ASSERT_EQ(replay.shown(), 2);
        (replay.*c.press)();
        EXPECT_FALSE(replay.playing());
        EXPECT_EQ(replay.shown(), c.expected);
        // Ten seconds cover seven intervals, enough for a timer still running to show itself in
        // every case but "last", which already stands at the end.
        scheduler.advance(10);
        EXPECT_EQ(replay.shown(), c.expected);  // exactly one move
    }
}

TEST_F(HandReplayModelTest, TheSliderRoundsHalvesAwayFromZeroAndStopsTheAutoplay) {
    HandReplayModel& replay = open(8, 8);
    replay.togglePlay();
    // The slider passes fractions. 3.5 goes up to 4 and 2.49 goes down to 2.
    replay.setIndex(3.5);
    EXPECT_EQ(replay.shown(), 4);
    EXPECT_FALSE(replay.playing());
    replay.setIndex(2.49);
    EXPECT_EQ(replay.shown(), 2);
    // Rounding away from zero alone would give -1, so the value is also held at the first step.
    replay.setIndex(-0.7);
    EXPECT_EQ(replay.index(), 0);
    replay.setIndex(99);
    EXPECT_EQ(replay.shown(), 7);  // past the end: the last step
    EXPECT_EQ(replay.counterText(), "8 / 8");
    // Counting back from 99 would give 98, which still shows step 7, and the button would seem
    // dead.
    replay.previous();  // from the step on screen, not the one asked for
    EXPECT_EQ(replay.shown(), 6);
    scheduler.advance(10);
    EXPECT_EQ(replay.shown(), 6);
}

TEST_F(HandReplayModelTest, TheStarFollowsTheStoreBothWays) {
    HandReplayModel& replay = open(4, 3);
    EXPECT_FALSE(replay.favorite());
    replay.toggleFavorite();
    EXPECT_TRUE(replay.favorite());
    EXPECT_TRUE(store.record(handId(4))->favorite);
    // The model is not told directly; it has to notice the change in the store.
    store.toggleFavorite(handId(4));  // from the list
    EXPECT_FALSE(replay.favorite());
}

TEST_F(HandReplayModelTest, AHandDroppedWhileOpenIsMissingAndStepsNoFurther) {
    HandReplayModel& replay = open(9, 6);
    replay.togglePlay();
    scheduler.advance(1.3);
    ASSERT_EQ(replay.shown(), 1);
    // Replaces the records with hand 10 alone, so the open hand 9 no longer exists while its
    // autoplay is running.
    store.setRecords({handRecord(10, 3)});
    EXPECT_TRUE(replay.missing());
    EXPECT_EQ(replay.title(), "Hand History");
    EXPECT_FALSE(replay.playing());
    EXPECT_TRUE(replay.caption().isEmpty());
    EXPECT_TRUE(replay.frameState().isEmpty());
    // The position is remembered rather than assumed, as the point is only that it stops changing.
    const int index = replay.index();
    scheduler.advance(10);
    EXPECT_EQ(replay.index(), index);
    replay.togglePlay();  // no controls are shown; nothing moves
    replay.toggleFavorite();
    EXPECT_FALSE(replay.playing());
    // Hand 10 now takes the only place in the store. Its star must stay off, since the model still
    // refers to hand 9 by id.
    EXPECT_FALSE(store.record(handId(10))->favorite);
}

TEST_F(HandReplayModelTest, AHandWithoutStepsIsMissing) {
    // The record is in the store but has no frames. It is treated like a deleted hand, as there is
    // no table to show.
    HandReplayModel& replay = open(3, 0);
    EXPECT_TRUE(replay.missing());
    EXPECT_EQ(replay.title(), "Hand History");
    EXPECT_EQ(replay.count(), 0);
}

TEST_F(HandReplayModelTest, TheShareTextCanBeSavedToAFile) {
    HandReplayModel& replay = open(7, 3);
    EXPECT_TRUE(replay.shareText().contains("Hand 7"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QUrl url = QUrl::fromLocalFile(folder.filePath("hand.txt"));
    ASSERT_TRUE(replay.saveToFile(url));
    // Declared after `folder`, so the file is closed before the folder is removed; some systems
    // refuse to delete an open file.
    QFile file(url.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must hold the share text as UTF-8, unchanged.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), replay.shareText());
    // Saving works for local files only; any other address gives false.
    EXPECT_FALSE(replay.saveToFile(QUrl(QStringLiteral("https://example.invalid/hand.txt"))));
}

}  // namespace
