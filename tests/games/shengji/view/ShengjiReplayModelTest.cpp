// The Shengji replay model: where a replay opens and how every move clamps,
// the sound of a move of exactly one position forward, playback's pauses on
// the manual clock at each speed, the face-up rule, the layout numbers, the
// replay of a match a table has just recorded, and the game history's row
// and registration.

#include "../ShengjiGameTestSupport.h"
#include "../session/ShengjiFixture.h"

#include "games/shengji/ShengjiReplayPlayer.h"
#include "games/shengji/session/ShengjiReplayStore.h"
#include "games/shengji/session/ShengjiWire.h"
#include "games/shengji/view/ShengjiReplayModel.h"
#include "games/shengji/view/ShengjiReplayRow.h"
#include "games/shengji/view/ShengjiScreens.h"
#include "platform/ManualScheduler.h"

#include <nlohmann/json.hpp>

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace zv::ui {
namespace shengji_replay_model_test {

using shengji::ReplayEvent;
using shengji::ReplayPlayer;
using shengji::SJReplayFrame;
using shengji::ShengjiReplay;

// Half the width of the window around a due time. Tests advance to this much before a pause ends,
// check that nothing moved, then advance twice this much to cross it. The clock then stands
// slightly past the move, so comparisons with the next due time allow 2 * kTiny.
constexpr double kTiny = 1e-6;

// A match of three deals as its host recorded it, and as the guest at seat 0 did.
const ShengjiReplay& hostLog() {
    // The log is built on the first call and shared by the tests after that, which is why it is
    // handed out as const. A test that needs a changed log copies it first.
    static const ShengjiReplay log = shengji::sampleReplay(3, 3, false);
    return log;
}
const ShengjiReplay& guestLog() {
    // Only the last argument differs from the host's log. It makes a partial log, in which only
    // the recorded seat's hand is known.
    static const ShengjiReplay log = shengji::sampleReplay(3, 3, true);
    return log;
}

// Runs the model beside a separate ReplayPlayer over the same host log. Expected positions, frames
// and pauses are read from that player, so the tests need few fixed indices and keep working if
// the sample match changes length. Time moves only when a test advances the manual scheduler, and
// sounds are collected in `cues` in the order they were asked for.
class ShengjiReplayModelTest : public ::testing::Test {
protected:
    // The player stays on the host's log even when a test opens another log in the model, so
    // `last()`, `frameAt()` and `boundary()` describe the host's match only.
    ShengjiReplayModelTest() : player(hostLog()) {}

    // The open is asserted here and not in the constructor, because a fatal failure in SetUp makes
    // the test framework skip the test body.
    void SetUp() override { ASSERT_TRUE(model.open(hostLog())); }

    int last() const { return static_cast<int>(player.positionCount()) - 1; }
    const SJReplayFrame& frameAt(int index) const { return player.frame(index); }
    // Boundary 0 is the opening position and boundary 1 is where the first trick has been won.
    // `at` throws on a number past the end instead of reading beyond the list.
    int boundary(std::size_t i) const { return static_cast<int>(player.boundaries().at(i)); }
    // The first position after `from` whose frame `pick` holds.
    int firstAfter(int from, const std::function<bool(const SJReplayFrame&)>& pick) const {
        // The search starts one past `from`, so a hit is at least 1 when `from` is 0. Callers can
        // therefore stand at the position before the hit and step onto it.
        for (int i = from + 1; i <= last(); ++i)
            if (pick(frameAt(i))) return i;
        // This failure does not end the test. The caller goes on with position 0, and the test is
        // still reported as failed.
        ADD_FAILURE() << "no such position";
        return 0;
    }
    // Puts the model at `index` without a sound.
    void showAt(int index) {
        // Going through 0 keeps the second seek from being a single step forward in nearly all
        // cases. For index 1 it still is one and may sound, so the collected cues are dropped
        // afterwards.
        model.seek(0);
        model.seek(index);
        cues.clear();
    }
    // `number` is the seat's own number in the match, not its place on the screen, which is the
    // map's `relative` entry.
    QVariantMap seat(int number) const { return model.seats().at(number).toMap(); }

    ReplayPlayer player;
    // The scheduler and the cue list are declared before the model because the model is given the
    // one and its callback writes to the other. Members are destroyed in reverse order, so the
    // model goes first.
    ManualScheduler scheduler;
    std::vector<SoundCue> cues;
    ShengjiReplayModel model{scheduler, [this](SoundCue cue) { cues.push_back(cue); }};
};

// ---- opening

TEST_F(ShengjiReplayModelTest, AReplayOpensPausedAtItsStartPositionClampedAndSilent) {
    struct Case {
        int start;
        int index;
    };
    // A start outside the match is moved to the nearest end: -4 becomes 0 and 100000 becomes the
    // last position.
    for (const Case& k : {Case{0, 0}, Case{-4, 0}, Case{1, 1}, Case{7, 7}, Case{100000, last()}}) {
        // The speed and the hands toggle are moved off their defaults before each open, so the
        // checks for speed 1 and all hands shown prove that opening resets them.
        model.cycleSpeed();
        model.setShowAll(false);
        ASSERT_TRUE(model.open(hostLog(), k.start));
        EXPECT_EQ(model.index(), k.index) << "start " << k.start;
        EXPECT_FALSE(model.playing());
        EXPECT_EQ(model.speed(), 1);
        EXPECT_TRUE(model.showAll());
        EXPECT_TRUE(model.loaded());
        EXPECT_TRUE(model.problem().isEmpty());
    }
    // The case starting at 1 follows one that left the model at 0. The index thus rises by exactly
    // one, yet opening is not a move and gives no cue.
    EXPECT_TRUE(cues.empty());
    EXPECT_EQ(model.frameCount(), static_cast<int>(player.positionCount()));
    EXPECT_EQ(model.roundCount(), 3);
    EXPECT_TRUE(model.showsDealChips());
    // The slider counts boundaries from 0, so its largest value is the number of boundaries less
    // one.
    EXPECT_EQ(model.trickSliderMax(), static_cast<int>(player.boundaries().size()) - 1);
}

TEST_F(ShengjiReplayModelTest, ALogWithoutDealsIsRefusedBeforeAnythingIsShown) {
    ShengjiReplay empty = hostLog();
    empty.deals.clear();
    // SetUp has already opened the host's log, so this also shows that a refused open drops the
    // replay that was on show and does not keep it.
    EXPECT_FALSE(model.open(empty));
    EXPECT_FALSE(model.loaded());
    EXPECT_EQ(model.problem(), ShengjiReplayModel::noDealsMessage());
    EXPECT_EQ(model.problem(), QStringLiteral("This replay holds no deal to show."));
    EXPECT_EQ(model.index(), 0);
    // Every move stays at 0; Play ends at once.
    model.step(1);
    model.nextTrick();
    model.jumpToDeal(0);
    model.jumpToTrick(3);
    model.togglePlay();
    // Ten seconds is well beyond the 1.2 second pause of an opening position, so a run that had
    // really started would show by now.
    scheduler.advance(10);
    EXPECT_EQ(model.index(), 0);
    EXPECT_FALSE(model.playing());
    EXPECT_TRUE(model.seats().isEmpty());
    EXPECT_EQ(model.caption(), QString());
    EXPECT_EQ(model.subtitle(), QStringLiteral("Replay"));

    // The stored form of such a log is refused the same way; a document that
    // does not read leaves the model as it was.
    EXPECT_FALSE(model.openLog(nlohmann::json::object()));
    EXPECT_EQ(model.problem(), ShengjiReplayModel::noDealsMessage());
    // A replay is opened again so that there is something to keep. An unreadable document leaves
    // it loaded, unlike a readable log with no deals, which replaces it with a message.
    ASSERT_TRUE(model.open(hostLog()));
    EXPECT_FALSE(model.openLog(nlohmann::json{{"deals", 5}}));
    EXPECT_TRUE(model.loaded());
    // The guest's log goes through its stored form and back, and the partial mark survives the
    // trip.
    EXPECT_TRUE(model.openLog(nlohmann::json::parse(*guestLog().jsonData(false))));
    EXPECT_TRUE(model.partial());
}

// ---- moves and sounds

TEST_F(ShengjiReplayModelTest, StepsClampAtBothEndsSilently) {
    model.step(-1);
    EXPECT_EQ(model.index(), 0);
    model.previousTrick();
    EXPECT_EQ(model.index(), 0);
    // The two moves at the far end would be forward moves if there were room, so the silence
    // checked below shows that a clamped move does not count as a step.
    showAt(last());
    model.step(1);
    EXPECT_EQ(model.index(), last());
    model.nextTrick();
    EXPECT_EQ(model.index(), last());
    EXPECT_TRUE(cues.empty());
}

TEST_F(ShengjiReplayModelTest, EveryStepForwardSoundsTheCueOfTheFrameItReaches) {
    // Through the whole match: one cue (or none) per step, as the frame says.
    std::size_t expected = 0;
    for (int i = 1; i <= last(); ++i) {
        model.step(1);
        ASSERT_EQ(model.index(), i);
        const auto cue = shengji::replayCue(frameAt(i));
        if (cue) ++expected;
        // The running total is compared at each position, so a missing or extra cue fails where it
        // happens. It also guarantees that `cues.back()` below is read only when the list holds
        // something.
        ASSERT_EQ(cues.size(), expected) << "position " << i;
        if (cue) {
            ASSERT_EQ(cues.back(), *cue) << "position " << i;
        }
    }
    // The cases the cues tell apart.
    const int dealEnd = static_cast<int>(player.dealStarts()[1]) - 1;
    ASSERT_TRUE(frameAt(dealEnd).outcome.has_value());
    // This frame meets two conditions at once, a won trick and a finished deal. The table below
    // expects the outcome's cue alone, so the outcome must take precedence over the chips.
    EXPECT_TRUE(frameAt(dealEnd).last->play.winner.has_value()) << "the deal's last play also won a trick";
    // Team 0 winning the deal gives the winning sound and team 1 winning gives the losing one.
    const SoundCue outcomeCue = frameAt(dealEnd).outcome->winningTeam == 0 ? SoundCue::win : SoundCue::lose;
    struct Case {
        const char* what;
        int to;
        std::optional<SoundCue> cue;
    };
    const std::vector<Case> cases{
        {"a declaration", firstAfter(0, [](const SJReplayFrame& f) { return f.last && f.last->type == ReplayEvent::Type::declare; }),
         SoundCue::chip},
        {"the bury", firstAfter(0, [](const SJReplayFrame& f) { return f.last && f.last->type == ReplayEvent::Type::bury; }),
         SoundCue::flip},
        {"a play", firstAfter(0, [](const SJReplayFrame& f) { return f.last && f.last->type == ReplayEvent::Type::play; }),
         SoundCue::deal},
        {"a won trick", boundary(1), SoundCue::chips},
        {"the deal's end", dealEnd, outcomeCue},
        {"the next deal's start", dealEnd + 1, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        showAt(k.to - 1);
        model.step(1);
        // The whole list is compared, so a step that gave the right cue twice, or a second cue
        // besides it, would fail too.
        EXPECT_EQ(cues, k.cue ? std::vector<SoundCue>{*k.cue} : std::vector<SoundCue>{});
    }
}

TEST_F(ShengjiReplayModelTest, OnlyAMoveOfExactlyOnePositionForwardSounds) {
    // A trick jump that happens to land one position ahead sounds; the same
    // jump from further back, or any move back, does not.
    const int won = boundary(1);
    showAt(won - 1);
    model.jumpToTrick(1);
    EXPECT_EQ(model.index(), won);
    EXPECT_EQ(cues, std::vector<SoundCue>{SoundCue::chips});
    cues.clear();
    // From two positions back the jump covers two and is silent. The calls after it go back to 0,
    // forward by several positions, back by one and back to the start, and none of them is a
    // single step forward.
    showAt(won - 2);
    model.jumpToTrick(1);
    model.previousTrick();
    model.seek(won);
    model.seek(won - 1);
    model.jumpToDeal(0);
    EXPECT_TRUE(cues.empty());
    showAt(won - 1);
    model.nextTrick();
    EXPECT_EQ(model.index(), won);
    EXPECT_EQ(cues, std::vector<SoundCue>{SoundCue::chips});
}

TEST_F(ShengjiReplayModelTest, TrickAndDealJumpsClampToThePositionsThatExist) {
    const auto& stops = player.boundaries();
    // The position is a double, as a slider gives it. Values past the last boundary land on the
    // last one.
    model.jumpToTrick(static_cast<double>(stops.size()) + 5);
    EXPECT_EQ(model.index(), static_cast<int>(stops.back()));
    model.jumpToTrick(-3);
    EXPECT_EQ(model.index(), 0);
    // Rounding halves to the even number would give boundary 2 here, so 2.5 tells the two ways of
    // rounding apart.
    model.jumpToTrick(2.5);  // halves round away from zero
    EXPECT_EQ(model.index(), boundary(3));
    EXPECT_EQ(model.trickPosition(), 3);

    model.jumpToDeal(2);
    EXPECT_EQ(model.index(), static_cast<int>(player.dealStarts()[2]));
    EXPECT_EQ(model.dealIndex(), 2);
    EXPECT_EQ(model.currentRound(), 2);
    // With three deals the valid numbers are 0 to 2. A number outside them goes to position 0,
    // unlike a trick number, which goes to the nearest boundary.
    model.jumpToDeal(3);
    EXPECT_EQ(model.index(), 0);
    // The model is first moved away from 0, since otherwise the return to 0 for deal -1 could not
    // be told from doing nothing.
    model.jumpToDeal(1);
    model.jumpToDeal(-1);
    EXPECT_EQ(model.index(), 0);

    // Previous trick from exactly on a boundary goes to the one before it.
    showAt(boundary(4));
    model.previousTrick();
    EXPECT_EQ(model.index(), boundary(3));
    showAt(boundary(4) + 1);
    model.previousTrick();
    EXPECT_EQ(model.index(), boundary(4));
    // Next trick goes to the first boundary after the position.
    model.nextTrick();
    EXPECT_EQ(model.index(), boundary(5));
}

TEST_F(ShengjiReplayModelTest, AReplayWithOneBoundaryStillHasASliderToOne) {
    ShengjiReplay one;
    one.deals.resize(1);  // a deal without events: one position, one boundary
    ASSERT_TRUE(model.open(one));
    EXPECT_EQ(model.boundaryCount(), 1);
    // One boundary less one would give 0, a slider with no range, so the maximum is raised to 1.
    // The value 1 then has no boundary of its own and clamps back to boundary 0, at position 0.
    EXPECT_EQ(model.trickSliderMax(), 1);
    // A single deal leaves nothing to choose between, so the deal chips are hidden.
    EXPECT_FALSE(model.showsDealChips());
    model.jumpToTrick(1);
    EXPECT_EQ(model.index(), 0);
}

TEST_F(ShengjiReplayModelTest, TheSpeedCyclesWithoutInterruptingPlayback) {
    model.togglePlay();
    // The cycle is 1, 2, 4 and back to 1. The last entry checks that it goes on after wrapping.
    for (int expected : {2, 4, 1, 2}) {
        model.cycleSpeed();
        EXPECT_EQ(model.speed(), expected);
        EXPECT_EQ(model.speedLabel(), QString::number(expected) + QStringLiteral("×"));
        EXPECT_TRUE(model.playing());
    }
}

// ---- playback

TEST_F(ShengjiReplayModelTest, PlaybackPausesAfterEachFrameForItsTimeOverTheSpeedUntilTheEnd) {
    for (int speed : {1, 2, 4}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        ASSERT_TRUE(model.open(hostLog()));
        while (model.speed() != speed) model.cycleSpeed();
        // The list still holds the cues of the previous speed's run, and the count at the end must
        // cover this run only.
        cues.clear();
        model.togglePlay();
        ASSERT_TRUE(model.playing());
        for (int i = 0; i < last(); ++i) {
            const double due = scheduler.nextDueIn();
            // The pause belongs to the frame on show, not to the one coming next. At position 0 it
            // is 1.2 seconds, so the wait is 0.6 at speed 2 and 0.3 at speed 4.
            ASSERT_NEAR(due, shengji::replayStepDelay(frameAt(i)) / speed, 2 * kTiny) << "position " << i;
            scheduler.advance(due - kTiny);
            ASSERT_EQ(model.index(), i) << "still paused after position " << i;
            scheduler.advance(2 * kTiny);
            ASSERT_EQ(model.index(), i + 1) << "moved on after position " << i;
        }
        scheduler.advance(60);
        EXPECT_EQ(model.index(), last());
        EXPECT_FALSE(model.playing()) << "playback stops by itself at the end";
        std::size_t sounded = 0;
        // Counting starts at 1 because position 0 is where the run begins and is not reached by a
        // move. The total must not depend on the speed.
        for (int i = 1; i <= last(); ++i) sounded += shengji::replayCue(frameAt(i)) ? 1 : 0;
        EXPECT_EQ(cues.size(), sounded);
    }
}

TEST_F(ShengjiReplayModelTest, PlayAtTheEndRestartsSilentlyAndWaitsOneFirstPause) {
    showAt(last());
    // Going from the last position to 0 is a move backward, so the restart makes no sound. The
    // first frame then gets its full pause before anything moves.
    model.togglePlay();
    EXPECT_EQ(model.index(), 0);
    EXPECT_TRUE(model.playing());
    EXPECT_TRUE(cues.empty());
    scheduler.advance(1.2 - kTiny);
    EXPECT_EQ(model.index(), 0);
    scheduler.advance(2 * kTiny);
    EXPECT_EQ(model.index(), 1);
}

TEST_F(ShengjiReplayModelTest, ADealsOutcomeHoldsThreeSecondsThenTheNextDealStartsSilently) {
    const int dealEnd = static_cast<int>(player.dealStarts()[1]) - 1;
    showAt(dealEnd);
    model.togglePlay();
    scheduler.advance(3.0 - kTiny);
    EXPECT_EQ(model.index(), dealEnd);
    scheduler.advance(2 * kTiny);
    EXPECT_EQ(model.index(), dealEnd + 1);
    EXPECT_TRUE(cues.empty());
    // The first position of a later deal pauses for the same 1.2 seconds as the first position of
    // the match.
    EXPECT_NEAR(scheduler.nextDueIn(), 1.2, 2 * kTiny);
}

TEST_F(ShengjiReplayModelTest, ANewSpeedTakesEffectFromTheNextPause) {
    // Position 0 pauses 1.2 s; changing to 2× during it keeps that pause.
    model.togglePlay();
    scheduler.advance(0.5);
    // Half a second of the 1.2 has passed, so 0.7 remains. Had the pause been halved to 0.6 at
    // once, the model would have moved before the check below.
    model.cycleSpeed();
    scheduler.advance(0.7 - kTiny);
    EXPECT_EQ(model.index(), 0);
    scheduler.advance(2 * kTiny);
    EXPECT_EQ(model.index(), 1);
    EXPECT_NEAR(scheduler.nextDueIn(), shengji::replayStepDelay(frameAt(1)) / 2, 2 * kTiny);
}

TEST_F(ShengjiReplayModelTest, AStopTakesEffectBeforeTheNextMove) {
    struct Case {
        const char* what;
        std::function<void(ShengjiReplayModel&)> stop;
        int index;
    };
    // The index is where the model must stand after the stop. A value of -1 skips that comparison,
    // for the case that checks its own target inside its function.
    const std::vector<Case> cases{
        {"pause", [](ShengjiReplayModel& m) { m.togglePlay(); }, 0},
        {"stop", [](ShengjiReplayModel& m) { m.stop(); }, 0},
        {"a step back", [](ShengjiReplayModel& m) { m.step(-1); }, 0},
        {"a deal chip", [](ShengjiReplayModel& m) { m.jumpToDeal(0); }, 0},
        {"the slider", [](ShengjiReplayModel& m) { m.jumpToTrick(0); }, 0},
        {"next trick", [this](ShengjiReplayModel& m) {
             m.nextTrick();
             EXPECT_EQ(m.index(), boundary(1));
         },
         -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(model.open(hostLog()));
        model.togglePlay();
        // One second lies inside the first 1.2 second pause, so the model is still at 0 with a
        // move waiting. The step back cannot change the index there, but it must still end
        // playback.
        scheduler.advance(1.0);
        k.stop(model);
        EXPECT_FALSE(model.playing());
        const int at = model.index();
        // This runs well past the moment the waiting move was due. A stop that only cleared the
        // playing state and let that move through would change the index here.
        scheduler.advance(30);
        EXPECT_EQ(model.index(), at);
        EXPECT_FALSE(model.playing());
        if (k.index >= 0) {
            EXPECT_EQ(at, k.index);
        }
    }
}

TEST_F(ShengjiReplayModelTest, PauseAndPlayInQuickSuccessionLeaveExactlyOneRun) {
    model.togglePlay();
    model.togglePlay();
    model.togglePlay();
    // No time has passed since the three toggles. Advancing by 0 lets work that is due at once run
    // before the state is checked.
    scheduler.advance(0);
    EXPECT_TRUE(model.playing());
    scheduler.advance(1.2 + kTiny);
    EXPECT_EQ(model.index(), 1) << "one run moves one position per pause";
    EXPECT_TRUE(model.playing());
    EXPECT_NEAR(scheduler.nextDueIn(), shengji::replayStepDelay(frameAt(1)), 2 * kTiny);
    // A single waiting callback means the paused run left none behind. If both runs were alive,
    // both pauses would end at 1.2 seconds and the index would be 2.
    EXPECT_EQ(scheduler.pendingCount(), 1u);
}

TEST_F(ShengjiReplayModelTest, AModelGoneWhilePlayingLeavesNothingBehind) {
    // The model is made on the fixture's scheduler, which outlives it. The fixture's own model is
    // not playing, so a cue heard after the reset could come only from the destroyed one.
    auto gone = std::make_unique<ShengjiReplayModel>(scheduler, [this](SoundCue cue) { cues.push_back(cue); });
    ASSERT_TRUE(gone->open(hostLog()));
    gone->togglePlay();
    gone.reset();
    scheduler.advance(60);
    EXPECT_TRUE(cues.empty());
}

// ---- what the screen draws

TEST_F(ShengjiReplayModelTest, TheHandsToggleHidesEveryHandButTheRecordedSeats) {
    showAt(5);
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(model.handFaceUp(s)) << s;
    EXPECT_EQ(model.handsToggleLabel(), QStringLiteral("Hide other hands"));
    EXPECT_EQ(model.handsToggleSymbol(), QStringLiteral("eye.slash.fill"));
    model.toggleShowAll();
    EXPECT_EQ(model.handsToggleLabel(), QStringLiteral("Show all hands"));
    EXPECT_EQ(model.handsToggleSymbol(), QStringLiteral("eye.fill"));
    // Seat 0 is the recorded human seat in the host's log, so hiding the other hands leaves it
    // face up.
    EXPECT_TRUE(model.handFaceUp(0));
    for (int s = 1; s < 4; ++s) {
        EXPECT_FALSE(model.handFaceUp(s)) << s;
        // A hidden hand is as many face-down cards as the seat holds.
        EXPECT_FALSE(seat(s)[QStringLiteral("faceUp")].toBool());
        // The expected number comes from the separate player's frame, and both the listed cards
        // and the shown count must match it.
        const auto held = static_cast<qsizetype>(frameAt(5).counts[static_cast<std::size_t>(s)]);
        EXPECT_EQ(seat(s)[QStringLiteral("cards")].toList().size(), held);
        EXPECT_EQ(seat(s)[QStringLiteral("count")].toInt(), held);
    }
    EXPECT_TRUE(model.showsHandsToggle());

    // Without a human seat nobody's hand shows once the others are hidden.
    ShengjiReplay nobody = hostLog();
    nobody.humanSeat.reset();
    ASSERT_TRUE(model.open(nobody));
    // Opening shows all hands again, so they have to be hidden after the open and not before it.
    model.setShowAll(false);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(model.handFaceUp(s)) << s;
    // -1 stands for no human seat, while the names stored in the log are still used.
    EXPECT_EQ(model.humanSeat(), -1);
    EXPECT_EQ(model.seatName(0), QStringLiteral("You")) << "seat 0's stored name";
    EXPECT_FALSE(model.hasHumanSeat());
}

TEST_F(ShengjiReplayModelTest, APartialReplayShowsOnlyTheRecordedHandAndSaysWhy) {
    ASSERT_TRUE(model.open(guestLog()));
    EXPECT_TRUE(model.partial());
    EXPECT_FALSE(model.showsHandsToggle());
    // A partial replay has one help paragraph more than a full one, which is checked with the
    // host's log at the end of the test.
    EXPECT_EQ(model.helpParagraphs().size(), 4);
    EXPECT_TRUE(model.handFaceUp(0));
    for (int s = 1; s < 4; ++s) {
        EXPECT_FALSE(model.handFaceUp(s)) << "even with every hand shown";
        // At the opening position each seat has been dealt 25 cards. The count is known even where
        // the cards themselves are not.
        EXPECT_EQ(seat(s)[QStringLiteral("count")].toInt(), 25);
        EXPECT_FALSE(seat(s)[QStringLiteral("known")].toBool());
    }
    ASSERT_TRUE(model.open(hostLog()));
    EXPECT_EQ(model.helpParagraphs().size(), 3);
}

TEST_F(ShengjiReplayModelTest, SeatsArePlacedAroundTheRecordedHumanSeat) {
    struct Case {
        std::optional<std::int64_t> human;
        std::array<int, 4> byRelative;  // bottom, left, top, right
    };
    // Places run from the human seat upward and wrap at four: with human seat 2 the left is 3, the
    // top is 0 and the right is 1. No human seat, or one out of range such as 9, is treated as
    // seat 0.
    for (const Case& k : {Case{0, {0, 1, 2, 3}}, Case{2, {2, 3, 0, 1}}, Case{3, {3, 0, 1, 2}},
                          Case{std::nullopt, {0, 1, 2, 3}}, Case{9, {0, 1, 2, 3}}}) {
        ShengjiReplay log = hostLog();
        log.humanSeat = k.human;
        ASSERT_TRUE(model.open(log));
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(model.seatAt(r), k.byRelative[static_cast<std::size_t>(r)]);
            // `relativeSeat` undoes `seatAt`. With human seat 3, place 2 holds seat 1, and seat 1
            // gives place 2 back.
            EXPECT_EQ(model.relativeSeat(k.byRelative[static_cast<std::size_t>(r)]), r);
            EXPECT_EQ(seat(k.byRelative[static_cast<std::size_t>(r)])[QStringLiteral("relative")].toInt(), r);
        }
        EXPECT_EQ(model.viewerSeat(), k.byRelative[0]);
    }
}

TEST_F(ShengjiReplayModelTest, TheFrameOnShowIsReadForTheScreen) {
    // A won trick: its plays with the winner marked, nobody waiting, the line.
    const int won = boundary(1);
    showAt(won);
    const SJReplayFrame& frame = frameAt(won);
    ASSERT_TRUE(frame.trickWinner.has_value());
    EXPECT_TRUE(model.trickWinnerShown());
    EXPECT_EQ(model.trickPlays().size(), 4);
    EXPECT_TRUE(model.waitingSeats().isEmpty());
    int winners = 0;
    for (const QVariant& p : model.trickPlays()) winners += p.toMap()[QStringLiteral("winner")].toBool() ? 1 : 0;
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(model.trickPoints(), static_cast<int>(frame.trickPoints));
    EXPECT_EQ(model.banker(), static_cast<int>(*frame.banker));
    EXPECT_EQ(model.turn(), static_cast<int>(*frame.turn));
    EXPECT_EQ(model.phase(), QStringLiteral("playing"));
    EXPECT_FALSE(model.outcomeShown());
    EXPECT_EQ(model.headerPills().size(), 4);
    EXPECT_EQ(model.subtitle(), QStringLiteral("Replay · ") + model.caption());
    EXPECT_EQ(model.caption(), QStringLiteral("Deal 1 of 3 · trick 1"));
    EXPECT_EQ(seat(static_cast<int>(*frame.banker))[QStringLiteral("banker")].toBool(), true);
    // The next lead: one play, three seats waiting.
    model.step(1);
    EXPECT_FALSE(model.trickWinnerShown());
    EXPECT_EQ(model.trickPlays().size(), 1);
    EXPECT_EQ(model.waitingSeats().size(), 3);
    EXPECT_EQ(model.caption(), QStringLiteral("Deal 1 of 3 · trick 2"));
    // The deal's end shows the outcome card.
    showAt(static_cast<int>(player.dealStarts()[1]) - 1);
    EXPECT_TRUE(model.outcomeShown());
    EXPECT_EQ(model.outcomeRows().size(), 3);
    EXPECT_FALSE(model.outcomeTitle().isEmpty());
    EXPECT_EQ(model.phase(), QStringLiteral("finished"));
    // A finished deal has nobody to move, which the model reports as -1.
    EXPECT_EQ(model.turn(), -1);
    // The first position of a deal.
    showAt(0);
    EXPECT_EQ(model.eventLine(), QStringLiteral("The cards are dealt. Everyone's hand is face up."));
    // The property is read by its name through the Qt meta-object, the way a QML binding reaches
    // it, so a renamed or undeclared property fails here.
    EXPECT_EQ(model.property("narration").toString(), model.eventLine());
    EXPECT_EQ(model.phase(), QStringLiteral("declaring"));
    EXPECT_EQ(model.waitingSeats().size(), 4);
}

TEST_F(ShengjiReplayModelTest, TheTransportFollowsPlayback) {
    EXPECT_EQ(model.playLabel(), QStringLiteral("Play"));
    EXPECT_EQ(model.playSymbol(), QStringLiteral("play.fill"));
    // The spy must exist before the toggle, since it counts only signals sent after it was
    // attached. Starting playback has to announce the change exactly once.
    QSignalSpy playing(&model, &ReplayPlaybackModel::playingChanged);
    model.togglePlay();
    EXPECT_EQ(model.playLabel(), QStringLiteral("Pause"));
    EXPECT_EQ(model.playSymbol(), QStringLiteral("pause.fill"));
    // Only the middle label changes with playback, and the list runs in the order of the buttons
    // from back to forward.
    EXPECT_EQ(model.transportLabels(), (QStringList{QStringLiteral("Previous trick"), QStringLiteral("Previous play"),
                                                    QStringLiteral("Pause"), QStringLiteral("Next play"),
                                                    QStringLiteral("Next trick")}));
    EXPECT_EQ(playing.count(), 1);
}

// ---- layout numbers

TEST(ShengjiReplayLayout, TheWidthsAndCardSizesOfBothLayouts) {
    using M = ShengjiReplayModel;
    // The wide layout begins at 700 itself.
    EXPECT_TRUE(M::isWide(700));
    EXPECT_FALSE(M::isWide(699));
    EXPECT_DOUBLE_EQ(M::contentWidth(1500), 1240);
    EXPECT_DOUBLE_EQ(M::contentWidth(900), 900);
    EXPECT_DOUBLE_EQ(M::wideInnerWidth(1240), 1200);
    // 1200 / 14.4 is about 83.3, lowered to the largest width of 46. At 700 the result is about
    // 45.8, just under that limit, and at 300 it is 260 / 14.4, about 18.1, raised to 24.
    EXPECT_DOUBLE_EQ(M::wideCardWidth(1240), 46);
    EXPECT_NEAR(M::wideCardWidth(700), 660 / 14.4, 1e-9);
    EXPECT_DOUBLE_EQ(M::wideCardWidth(300), 24);
    EXPECT_DOUBLE_EQ(M::narrowInnerWidth(400), 368);
    EXPECT_NEAR(M::narrowCardWidth(400), 368 / 13.7, 1e-9);
    // 900 - 32 would be 868, which is held to 728. That gives 728 / 13.7, about 53.1, lowered to
    // 30, while a width of 200 gives 168 / 13.7, about 12.3, raised to 18.
    EXPECT_DOUBLE_EQ(M::narrowInnerWidth(900), 728);
    EXPECT_DOUBLE_EQ(M::narrowCardWidth(900), 30);
    EXPECT_DOUBLE_EQ(M::narrowCardWidth(200), 18);
    EXPECT_DOUBLE_EQ(M::sideCardWidth(46), 40);
    EXPECT_DOUBLE_EQ(M::sideCardWidth(30), 30);
    EXPECT_DOUBLE_EQ(M::middleHeight(600, 40), 600 - 2 * (56 + 44) - 24);
    // The same sum gives 300 - 200 - 24 = 76 here, which is raised to the smallest height of 200.
    EXPECT_DOUBLE_EQ(M::middleHeight(300, 40), 200);
}

TEST(ShengjiReplayLayout, HandsSpreadNoWiderThanTheirRoom) {
    using M = ShengjiReplayModel;
    // 25 cards of 40 in 1200: the step caps at 0.55 c.
    EXPECT_DOUBLE_EQ(M::handStep(25, 1200, 40), 22);
    // The overlap is the covered share of a card: 1 - 22 / 40.
    EXPECT_NEAR(M::handOverlap(25, 1200, 40), 0.45, 1e-12);
    // 25 cards of 30 in 368: (368 − 30) / 24.
    EXPECT_DOUBLE_EQ(M::handStep(25, 368, 30), 338.0 / 24);
    // One card has no gaps to share the room between, so the step is the card's own width and no
    // division by the count less one takes place.
    EXPECT_DOUBLE_EQ(M::handStep(1, 368, 30), 30);
    EXPECT_DOUBLE_EQ(M::handOverlap(1, 368, 30), 0);
    // A side hand of 25 in a middle height of 200: (144 − s) / 24, capped at 0.55 s.
    EXPECT_DOUBLE_EQ(M::sideHandLength(25, 200, 40), 144);
    EXPECT_NEAR(M::sideHandOverlap(25, 200, 40), 1 - (104.0 / 24) / 40, 1e-12);
    // Here the room is 544 and the step would be 524 / 24, about 21.8. The cap of 0.55 × 20 = 11
    // applies, so the hand is 284 long and leaves room over.
    EXPECT_DOUBLE_EQ(M::sideHandLength(25, 600, 20), 24 * 11.0 + 20);
    EXPECT_NEAR(M::sideHandOverlap(25, 600, 20), 0.45, 1e-12);
    EXPECT_DOUBLE_EQ(M::sideHandLength(1, 200, 40), 40);
    EXPECT_DOUBLE_EQ(M::sideHandLength(0, 200, 40), 0);
    EXPECT_DOUBLE_EQ(M::sideHandOverlap(1, 200, 40), 0);
}

TEST(ShengjiReplayLayout, TheTrickCardsSitAtEachSeatsPoint) {
    using M = ShengjiReplayModel;
    EXPECT_DOUBLE_EQ(M::trickCardWidth(1000, 400), 44);
    // The height limits the width too: at 1000 wide, going from 400 high to 168 takes the card
    // from 44 to 30. With the height at 400, a narrower area gives 30 and then 20.
    EXPECT_DOUBLE_EQ(M::trickCardWidth(1000, 168), 30);
    EXPECT_DOUBLE_EQ(M::trickCardWidth(200, 400), 20);
    EXPECT_DOUBLE_EQ(M::trickCardWidth(400, 400), 30);
    // W 600, H 400, w 30: v = max(28.5, min(110, 120)) = 110, h = max(57, min(190, 168)) = 168.
    EXPECT_EQ(M::trickPoint(0, 600, 400, 30), QPointF(300, 310));
    // Seats go bottom, left, top and right around the middle at (300, 200), so left is 300 - 168,
    // top is 200 - 110 and right is 300 + 168.
    EXPECT_EQ(M::trickPoint(1, 600, 400, 30), QPointF(132, 200));
    EXPECT_EQ(M::trickPoint(2, 600, 400, 30), QPointF(300, 90));
    EXPECT_EQ(M::trickPoint(3, 600, 400, 30), QPointF(468, 200));
    // A short area keeps the bottom and top cards inside it.
    EXPECT_EQ(M::trickPoint(0, 300, 100, 40), QPointF(150, 64));
    EXPECT_EQ(M::trickPoint(2, 300, 100, 40), QPointF(150, 36));
    EXPECT_EQ(M::chineseTitle(QStringLiteral("zh-Hans")), QStringLiteral("升级 · 拖拉机"));
    EXPECT_EQ(M::chineseTitle(QStringLiteral("zh-Hant")), QStringLiteral("升級 · 拖拉機"));
}

// ---- the game history and a table's recording

TEST(ShengjiReplayHistory, ARowSaysWhoWonTheDealsTheLevelsAndTheTeams) {
    ShengjiReplay log = hostLog();
    const history::HistoryRow unfinished = history::shengjiRow(log);
    EXPECT_EQ(unfinished.id, log.id);
    EXPECT_EQ(unfinished.result.text, "Unfinished");
    EXPECT_EQ(unfinished.players, "You & Partner  vs  West & East");
    EXPECT_EQ(unfinished.summary, "3 deals · levels " + history::levelRankText(log.deals.back().teamLevel[0]) + " – " +
                                      history::levelRankText(log.deals.back().teamLevel[1]));
    EXPECT_NE(unfinished.logText, "{}");

    log.finished = true;
    log.matchWinner = 1;
    // Final levels replace those of the last deal in the summary, and 11 is written as J. The
    // partial and resumed notes follow in that order.
    log.finalLevels = std::array<std::int64_t, 2>{5, 11};
    log.partial = true;
    log.resumed = true;
    // The recorded person sits in team 0, so team 1 winning reads as lost. Without a human seat
    // there is no side to take, and the text names the winning team instead.
    EXPECT_EQ(history::shengjiRow(log).result.text, "Lost");
    EXPECT_EQ(history::shengjiRow(log).summary, "3 deals · levels 5 – J · partial view · from a saved game");
    log.matchWinner = 0;
    EXPECT_EQ(history::shengjiRow(log).result.text, "Won");
    log.humanSeat.reset();
    EXPECT_EQ(history::shengjiRow(log).result.text, "First team won");
    log.matchWinner = 1;
    EXPECT_EQ(history::shengjiRow(log).result.text, "Second team won");

    ShengjiReplay none;
    EXPECT_EQ(history::shengjiRow(none).summary, "0 deals");
    // A document that cannot be read gives no row at all, while an empty log still gives one.
    EXPECT_FALSE(history::shengjiRowFromJson(nlohmann::json{{"deals", "x"}}).has_value());
}

TEST(ShengjiReplayHistory, TheRegistrationListsRowsAndOpensAStoredLogInTheReplayModel) {
    const ReplayGame game = shengjiReplayGame();
    ASSERT_TRUE(game.describeRow);
    ASSERT_TRUE(game.open);
    const nlohmann::json stored = nlohmann::json::parse(*hostLog().jsonData(false));
    EXPECT_EQ(game.describeRow(stored)->id, hostLog().id);
    ManualScheduler scheduler;
    // The model gets an empty sound callback, so opening a replay from the history must work
    // without one.
    ShengjiReplayModel model(scheduler, {});
    EXPECT_TRUE(game.open(&model, stored));
    EXPECT_EQ(model.index(), 0);
    EXPECT_EQ(model.roundCount(), 3);
    // Another game's model does not take it.
    QObject other;
    // The registration takes a plain QObject pointer, so it has to check the object's type itself
    // and refuse one that is not its own model.
    EXPECT_FALSE(game.open(&other, stored));
}

struct ShengjiReplayOfATable : zv::testing::ShengjiFixture {
    ShengjiReplayOfATable() {
        // Recording is switched on before a test makes its table. The test that needs it off
        // changes the setting again before calling `make()`.
        settings.setRecordGames(true);
        installShengjiReplayReader(replays);
    }

    // Runs the table on, the person choosing at once, until `done`.
    template <class Done>
    bool playOn(ShengjiSession& session, Done&& done) {
        // The limit on rounds turns a table that never reaches the goal into a failed test instead
        // of an endless one.
        for (int i = 0; i < 400000; ++i) {
            if (done()) return true;
            // The clock runs only when the person has nothing to do. If it has nothing left to run
            // either, no further change can come, so the condition is tested one last time.
            if (!actForPerson(session) && !clock.runNext()) return done();
        }
        return done();
    }
};

TEST_F(ShengjiReplayOfATable, AFinishedRecordedMatchOffersItsReplayFromTheFirstPosition) {
    // A quick match one deal from its end: both teams at 5.
    shengji::ShengjiSaved saved;
    saved.game = *shengji::ShengjiGame::init(shengji::testing::shuffledDeck(5), {5, 5}, 0, 0);
    saved.names = {"Ann", "Mei", "Hao", "Lin"};
    saved.dealNumber = 6;
    auto session = make();
    ASSERT_TRUE(session->restore(*shengji::encodeSaved(saved)));
    session->start();
    ASSERT_TRUE(playOn(*session, [&] { return session->hasSettlement(); }));
    // The first settled deal may or may not end the match, depending on the cards. If it does not,
    // the replay must not be offered yet.
    if (!session->matchWinner()) {
        EXPECT_FALSE(ShengjiReplayModel::recordingWatchable(session.get())) << "only a match that is over offers it";
    }
    // Up to six further deals are played, stopping as soon as there is a winner. The assertion
    // after the loop fails if they were not enough.
    for (int deal = 0; deal < 6 && !session->matchWinner(); ++deal) {
        session->startNextDeal();
        ASSERT_TRUE(playOn(*session, [&] { return session->hasSettlement(); }));
    }
    ASSERT_TRUE(session->matchWinner());
    ASSERT_TRUE(ShengjiReplayModel::recordingWatchable(session.get()));

    ManualScheduler scheduler;
    ShengjiReplayModel model(scheduler, {});
    ASSERT_TRUE(model.openRecording(session.get()));
    EXPECT_EQ(model.index(), 0);
    EXPECT_FALSE(model.playing());
    // The log is copied by value, so it can serve later as the reference for what the model showed
    // before the table went on.
    const ShengjiReplay copy = *model.replay();
    EXPECT_EQ(copy, session->recorder()->log());
    EXPECT_EQ(model.failures(), 0);
    // Every deal replays through the rules to the outcome the table settled.
    const ReplayPlayer player(copy);
    for (std::size_t d = 0; d < copy.deals.size(); ++d) {
        // The left side is worked out by replaying the events and the right side is what the table
        // stored. Their equality shows that the recorded events are enough to reach the same
        // outcome.
        EXPECT_EQ(player.frames(d).back().outcome, copy.deals[d].outcome) << "deal " << d;
        EXPECT_TRUE(copy.deals[d].outcome.has_value());
    }
    EXPECT_EQ(player.failures(), 0);
    // Later changes of the table's log do not reach the replay on show.
    session->startNextDeal();
    ASSERT_TRUE(playOn(*session, [&] { return session->game().phase == zv::testing::ShengjiPhase::playing; }));
    EXPECT_EQ(*model.replay(), copy);
    session->stop();

    // Nothing to watch without a table or a recorder.
    EXPECT_FALSE(ShengjiReplayModel::recordingWatchable(nullptr));
    EXPECT_FALSE(model.openRecording(nullptr));
    // A refused recording leaves the replay on show untouched, unlike opening a log without deals.
    EXPECT_EQ(*model.replay(), copy);
}

TEST_F(ShengjiReplayOfATable, ATableThatDoesNotRecordOffersNoReplay) {
    settings.setRecordGames(false);
    auto session = make();
    session->start();
    // Play goes on into the first deal, so the missing offer below is not merely that of a table
    // where nothing has happened yet.
    ASSERT_TRUE(playOn(*session, [&] { return session->game().phase == zv::testing::ShengjiPhase::playing; }));
    EXPECT_FALSE(ShengjiReplayModel::recordingWatchable(session.get()));
    session->stop();
}

}  // namespace shengji_replay_model_test
}  // namespace zv::ui
