/*
 * Drives a replay model through a recorded Big Two game and checks what a screen would read from
 * it: frame index, texts, seat entries, sounds and playback timing. The tests open a log, move by
 * index, step, trick or round, and compare the result with frames read from the model's player or
 * rebuilt separately from the log. Playback runs on a manual scheduler, so time passes when a test
 * advances it and holds can be checked to within microseconds. Sounds arrive through a callback
 * into a list, which tests clear just before the move they judge.
 */
#include "games/bigtwo/view/BigTwoReplayModel.h"

#include "BigTwoReplayFrames.h"
#include "platform/ManualScheduler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace zv::ui {
namespace {

using bigtwo::ReplayEvent;
using bigtwo::ReplayFrame;

// Seconds of margin around a due time: advancing by the wait minus kTiny must change nothing, and
// 2 * kTiny more must carry the clock past the due time.
constexpr double kTiny = 1e-6;

class BigTwoReplayModelTest : public ::testing::Test {
protected:
    // Gives the newest sound since the list was last cleared, or nullopt for silence, so it
    // compares directly with what cueFor expects.
    std::optional<SoundCue> lastCue() const {
        return cues.empty() ? std::nullopt : std::optional<SoundCue>(cues.back());
    }
    // The frames of the replay on show, each rebuilt when read.
    struct Frames {
        // Refers to the model's player without owning it, so a Frames object is made afresh for
        // each use and not kept across another open.
        const bigtwo::ReplayPlayer& player;
        std::size_t size() const { return player.frameCount(); }
        ReplayFrame operator[](std::size_t i) const { return player.frameAt(static_cast<std::int64_t>(i)); }
    };
    // Dereferences the player unchecked, as last() does too, so both need a replay that opened
    // successfully.
    Frames frames() const { return Frames{*model.player()}; }
    int last() const { return static_cast<int>(model.player()->lastIndex()); }
    // The sound a one-step move onto `frame` plays.
    std::optional<SoundCue> cueFor(const ReplayFrame& frame) const {
        // The settlement is tested before the event type, because the frame that finishes a round
        // also carries its last play and would otherwise count as a deal sound. An amount of
        // exactly 0 gives lose. A frame without an event is a deal and is silent.
        if (frame.settlement) {
            const auto seat = static_cast<std::size_t>(model.player()->replay().humanSeat);
            return (*frame.settlement)[seat] > 0 ? SoundCue::win : SoundCue::lose;
        }
        if (!frame.last) return std::nullopt;
        return frame.last->type == ReplayEvent::Type::play ? SoundCue::deal : SoundCue::check;
    }
    // The first frame after `from` whose event is of that type.
    int firstEvent(ReplayEvent::Type type, int from = 0) const {
        // The search begins at `from` itself. Frames with a settlement are passed over, since they
        // sound win or lose and not the cue of their event type. When nothing fits the result is
        // -1, which callers must rule out before using it as an index.
        for (int i = from; i < static_cast<int>(frames().size()); ++i) {
            if (frames()[static_cast<std::size_t>(i)].last && frames()[static_cast<std::size_t>(i)].last->type == type &&
                !frames()[static_cast<std::size_t>(i)].settlement)
                return i;
        }
        return -1;
    }

    // The model is declared last because it is built with the scheduler and its callback writes to
    // `cues`; members are destroyed in reverse order, so it goes before both.
    ManualScheduler scheduler;
    std::vector<SoundCue> cues;
    BigTwoReplayModel model{scheduler, [this](SoundCue cue) { cues.push_back(cue); }};
};

TEST_F(BigTwoReplayModelTest, OpensOnTheFirstDealPausedAtSpeedOneWithHandsFaceUp) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 3)));
    EXPECT_TRUE(model.loaded());
    EXPECT_TRUE(model.problem().isEmpty());
    EXPECT_EQ(model.index(), 0);
    EXPECT_FALSE(model.playing());
    EXPECT_EQ(model.speed(), 1);
    EXPECT_TRUE(model.showAll());
    EXPECT_EQ(model.subtitle(), QStringLiteral("Replay · Round 1 of 3"));
    EXPECT_EQ(model.eventLine(), QStringLiteral("The cards are dealt. Everyone's hand is face up."));
    EXPECT_EQ(model.seats().size(), 4);
    // Showing the first deal is not a step forward, so opening makes no sound.
    EXPECT_TRUE(cues.empty());
}

TEST_F(BigTwoReplayModelTest, OnlyAOneStepAdvancePlaysTheNewFramesSound) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 1)));
    const int pass = firstEvent(ReplayEvent::Type::pass);
    // Rules out the -1 of a failed search and keeps pass - 1 at 1 or more, so the frame before the
    // pass is an event and not the deal.
    ASSERT_GT(pass, 1);
    struct Move {
        int from;
        int to;
        bool sounds;
    };
    // Moves of exactly +1 are expected to sound. Going back, staying put and skipping ahead by two
    // are expected to be silent, even where the target frame has a cue of its own.
    const Move moves[] = {
        {0, 1, true},             {1, 0, false},         {0, 2, false},      {pass - 1, pass, true},
        {pass, pass - 1, false},  {last() - 1, last(), true}, {last() - 3, last() - 1, false},
        {last(), last(), false},
    };
    for (const Move& move : moves) {
        model.setIndex(move.from);
        // Getting to the starting frame can itself be a one-step advance with a sound, so the list
        // is emptied before the move under test.
        cues.clear();
        model.setIndex(move.to);
        const auto expected = move.sounds ? cueFor(frames()[static_cast<std::size_t>(move.to)]) : std::nullopt;
        EXPECT_EQ(lastCue(), expected) << move.from << " -> " << move.to;
        EXPECT_LE(cues.size(), 1u);
    }
    // The sounds are those of a play, a pass and a finished round.
    model.setIndex(pass - 1);
    model.setIndex(pass);
    EXPECT_EQ(lastCue(), SoundCue::check);
}

TEST_F(BigTwoReplayModelTest, StepsAndTrickJumpsStayInsideTheReplay) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 2)));
    // Boundaries are frame indexes at which the trick jumps land; the first one is frame 0, the
    // opening deal.
    const auto& boundaries = model.player()->boundaries();
    struct Case {
        const char* name;
        int start;
        std::function<void()> act;
        int expected;
    };
    // Previous trick goes to the start of the current trick when inside one, and to the trick
    // before when already on a start: from boundaries[2] + 1 it lands on boundaries[2], from there
    // on boundaries[1]. Past the last boundary, next trick falls through to the last frame.
    // Oversized steps clamp, while an unknown round leaves the index where it was.
    const Case cases[] = {
        {"back from the first frame", 0, [&] { model.step(-1); }, 0},
        {"on from the last frame", last(), [&] { model.step(1); }, last()},
        {"far back", 5, [&] { model.step(-100); }, 0},
        {"far on", 5, [&] { model.step(100); }, last()},
        {"one on", 5, [&] { model.step(1); }, 6},
        {"next trick from the deal", 0, [&] { model.nextTrick(); }, static_cast<int>(boundaries[1])},
        {"next trick on a boundary", static_cast<int>(boundaries[2]), [&] { model.nextTrick(); },
         static_cast<int>(boundaries[3])},
        {"next trick past the last boundary", static_cast<int>(boundaries.back()), [&] { model.nextTrick(); }, last()},
        {"previous trick on the first boundary", 0, [&] { model.previousTrick(); }, 0},
        {"previous trick inside a trick", static_cast<int>(boundaries[2]) + 1, [&] { model.previousTrick(); },
         static_cast<int>(boundaries[2])},
        {"previous trick on a boundary", static_cast<int>(boundaries[2]), [&] { model.previousTrick(); },
         static_cast<int>(boundaries[1])},
        {"a round button", 3, [&] { model.jumpToRound(1); }, static_cast<int>(model.player()->roundStarts()[1])},
        {"a round that does not exist", 3, [&] { model.jumpToRound(7); }, 3},
    };
    for (const Case& c : cases) {
        model.setIndex(c.start);
        c.act();
        EXPECT_EQ(model.index(), c.expected) << c.name;
    }
}

TEST_F(BigTwoReplayModelTest, PlaybackHoldsEachFrameForItsTimeDividedByTheSpeed) {
    for (int speed : {1, 2, 4}) {
        // Opening again returns to frame 0, paused, after the previous speed ran to the end. The
        // loop cycles from whatever speed the model then has until it reaches the wanted one.
        ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 1)));
        while (model.speed() != speed) model.cycleSpeed();
        model.togglePlay();
        ASSERT_TRUE(model.playing());
        for (int i = 0; i < last(); ++i) {
            const double hold = bigtwo::replayHoldSeconds(frames()[static_cast<std::size_t>(i)]) / speed;
            // Each pass ends kTiny after the due time, so the next wait can read slightly short of
            // the full hold. The tolerance of 2 * kTiny absorbs that.
            const double due = scheduler.nextDueIn();
            ASSERT_NEAR(due, hold, 2 * kTiny) << "speed " << speed << " frame " << i;
            scheduler.advance(due - kTiny);
            ASSERT_EQ(model.index(), i) << "speed " << speed << " frame " << i;
            cues.clear();
            scheduler.advance(2 * kTiny);
            ASSERT_EQ(model.index(), i + 1) << "speed " << speed << " frame " << i;
            EXPECT_EQ(lastCue(), cueFor(frames()[static_cast<std::size_t>(i + 1)]));
        }
        // It stops by itself on the last frame.
        EXPECT_FALSE(model.playing()) << speed;
        EXPECT_EQ(model.index(), last());
        // A minute without movement shows that no hold is left over from the finished playback.
        scheduler.advance(60);
        EXPECT_EQ(model.index(), last());
    }
}

TEST_F(BigTwoReplayModelTest, AtSpeedFourTheHoldsAreAQuarter) {
    struct Case {
        std::function<ReplayFrame()> frame;
        double seconds;
    };
    // The values are a quarter of the holds at speed 1: 1.0 s for a deal, 0.95 s for a play, 0.6 s
    // for a pass and 3 s for a frame with a settlement. The last case is also a play, so the
    // settlement decides its hold.
    const Case cases[] = {
        {[] { return ReplayFrame{}; }, 0.25},
        {[] { return ReplayFrame{0, {}, ReplayEvent::makePlay(0, {}), std::nullopt}; }, 0.2375},
        {[] { return ReplayFrame{0, {}, ReplayEvent::makePass(0), std::nullopt}; }, 0.15},
        {[] { return ReplayFrame{0, {}, ReplayEvent::makePlay(0, {}), std::vector<std::int64_t>{1, 2, 3, 4}}; }, 0.75},
    };
    for (const Case& c : cases) EXPECT_NEAR(bigtwo::replayHoldSeconds(c.frame()) / 4, c.seconds, 1e-12);
}

TEST_F(BigTwoReplayModelTest, PlayOnTheLastFrameStartsOverSilently) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 1)));
    model.setIndex(last());
    cues.clear();
    model.cycleSpeed();  // 2
    model.togglePlay();
    // The return to the deal happens inside togglePlay, before the scheduler moves, and is a jump
    // back, hence no sound.
    EXPECT_EQ(model.index(), 0);
    EXPECT_TRUE(model.playing());
    EXPECT_TRUE(cues.empty());
    // The deal holds 1.0 s, which speed 2 halves to 0.5 s.
    scheduler.advance(0.5 - kTiny);
    EXPECT_EQ(model.index(), 0);
    scheduler.advance(2 * kTiny);
    EXPECT_EQ(model.index(), 1);
    EXPECT_EQ(lastCue(), SoundCue::deal);
}

TEST_F(BigTwoReplayModelTest, PauseAndEveryJumpStopThePlayback) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 2)));
    // Each entry must end playback on its own, whether or not it moves the index; togglePlay
    // appears here as the pause, since playback is already running when it is called.
    const std::function<void()> stops[] = {
        [&] { model.togglePlay(); },       [&] { model.step(1); },          [&] { model.step(-1); },
        [&] { model.nextTrick(); },        [&] { model.previousTrick(); },  [&] { model.jumpToRound(1); },
        [&] { model.setTrickPosition(1); }, [&] { model.stopPlayback(); },
    };
    int n = 0;
    for (const auto& stop : stops) {
        // Frame 2 leaves room on both sides, so stepping back and jumping to the previous trick
        // really move.
        model.setIndex(2);
        model.togglePlay();
        ASSERT_TRUE(model.playing()) << n;
        stop();
        EXPECT_FALSE(model.playing()) << n;
        const int at = model.index();
        // Thirty seconds is far beyond the longest hold of 3 s, so a loop that survived the stop
        // would have moved the index by now.
        scheduler.advance(30);
        EXPECT_EQ(model.index(), at) << n;
        EXPECT_FALSE(model.playing()) << n;
        ++n;
    }
}

TEST_F(BigTwoReplayModelTest, AssigningTheIndexWhilePlayingGoesOnFromThere) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 1)));
    model.togglePlay();
    // Unlike step and the jumps, a plain index assignment leaves the loop running. The loop goes
    // on from the index it finds when its hold ends, here from 10 to 11, and not from the deal it
    // started on.
    model.setIndex(10);
    EXPECT_TRUE(model.playing());
    // The hold that was running when the index moved ends as it was planned.
    scheduler.advance(1.0);
    EXPECT_EQ(model.index(), 11);
    EXPECT_TRUE(model.playing());
}

TEST_F(BigTwoReplayModelTest, ASpeedChangeTakesEffectFromTheNextHold) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 1)));
    model.togglePlay();
    model.cycleSpeed();
    model.cycleSpeed();  // 4, while the first hold (1.0 s at speed 1) runs
    // A hold already begun keeps its length: the deal still takes the full 1.0 s although the
    // speed is 4 by now.
    scheduler.advance(1.0 - kTiny);
    EXPECT_EQ(model.index(), 0);
    scheduler.advance(2 * kTiny);
    EXPECT_EQ(model.index(), 1);
    // Frame 1 is a play, so its hold is 0.95 / 4 = 0.2375 s. The clock already stands kTiny past
    // the start of that hold, so this advance ends just beyond its due time.
    scheduler.advance(bigtwo::replayHoldSeconds(frames()[1]) / 4);
    EXPECT_EQ(model.index(), 2);
}

TEST_F(BigTwoReplayModelTest, ASingleFrameReplayStartsAndStopsAtOnce) {
    bigtwo::Replay log = bigtwo::sampleReplay(7, 1);
    // Without events the round has its deal as its single frame, so index 0 is both the first and
    // the last; the winner and settlement go too, as no play leads to them.
    log.rounds.front().events.clear();
    log.rounds.front().winner.reset();
    log.rounds.front().settlement.reset();
    ASSERT_TRUE(model.open(log));
    QSignalSpy spy(&model, &BigTwoReplayModel::playingChanged);
    model.togglePlay();
    // Playing turns on and off again within the one call, before the scheduler runs, and both
    // changes are signalled.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(model.playing());
    EXPECT_EQ(model.index(), 0);
}

TEST_F(BigTwoReplayModelTest, ACancelledLoopNeverEndsANewerOne) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 1)));
    struct Case {
        const char* name;
        std::function<void()> stop;
    };
    const Case cases[] = {
        {"pause", [&] { model.togglePlay(); }},
        {"a step", [&] { model.step(1); }},
        {"the trick bar", [&] { model.setTrickPosition(1); }},
    };
    for (const Case& c : cases) {
        model.setIndex(0);
        model.togglePlay();
        // The generation numbers the loops: starting one raises it and stopping does not, so a
        // stop followed by a start adds exactly 1.
        const auto firstLoop = model.loopGeneration();
        c.stop();
        // Read after the stop, because a step or the trick bar has moved the index; the new loop
        // starts from this frame and holds for its time.
        const int from = model.index();
        model.togglePlay();  // a new loop before the stopped one has wound down
        EXPECT_EQ(model.loopGeneration(), firstLoop + 1) << c.name;
        // Runs what is due without letting time pass. The old loop finishes here while the new one
        // is already playing, and must not switch the shared playing state off.
        scheduler.runDue();  // the stopped loop's last turn
        EXPECT_TRUE(model.playing()) << c.name;
        // Only the new loop moves the index, one frame per hold.
        const double hold = bigtwo::replayHoldSeconds(frames()[static_cast<std::size_t>(from)]);
        scheduler.advance(hold - kTiny);
        EXPECT_EQ(model.index(), from) << c.name;
        scheduler.advance(2 * kTiny);
        EXPECT_EQ(model.index(), from + 1) << c.name;
        EXPECT_TRUE(model.playing()) << c.name;
        // Stops the new loop and lets it wind down, so the next case starts without a pending turn
        // from this one.
        model.stopPlayback();
        scheduler.runDue();
        EXPECT_FALSE(model.playing()) << c.name;
    }
}

TEST_F(BigTwoReplayModelTest, SpeedCyclesOneTwoFour) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 1)));
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // The speed is read before cycling, so the fourth entry shows the wrap from 4 back to 1.
        seen.push_back(model.speed());
        model.cycleSpeed();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 1}));
}

TEST_F(BigTwoReplayModelTest, TheTrickBarRoundsHalvesAwayFromZeroAndClamps) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 1)));
    const auto& boundaries = model.player()->boundaries();
    // Five boundaries put position 3 before the end of the bar, so 2.5 reaching 3 comes from
    // rounding and not from clamping.
    ASSERT_GE(boundaries.size(), 5u);
    // 2.5 gives 3 and 0.5 gives 1, where rounding halves to even would give 2 and 0. Values
    // outside the bar go to its nearest end. NaN compares false with everything and has no defined
    // conversion to int, so it needs a rule of its own: position 0.
    const std::pair<double, std::size_t> cases[] = {
        {2.5, 3}, {2.4, 2}, {0.5, 1}, {-0.4, 0}, {-7, 0}, {1e9, boundaries.size() - 1}, {std::nan(""), 0},
    };
    for (auto [value, position] : cases) {
        model.setIndex(0);
        model.setTrickPosition(value);
        EXPECT_EQ(model.index(), static_cast<int>(boundaries[position])) << value;
        EXPECT_EQ(model.trickPosition(), static_cast<int>(position)) << value;
    }
}

TEST_F(BigTwoReplayModelTest, RoundButtonsJumpToTheFirstFrameOfTheirRoundAfterASkippedRound) {
    bigtwo::Replay log = bigtwo::sampleReplay(7, 3);
    // A round with three hands is skipped and the replay still opens, in contrast to a round of
    // four hands with one a card short, which is refused as damaged.
    log.rounds[1].dealt.pop_back();
    ASSERT_TRUE(model.open(log));
    // A round gives one frame for its deal and one per event. With 60 events it would fill frames
    // 0 to 60, and the next round shown would start at 61.
    const int secondStart = static_cast<int>(log.rounds[0].events.size() + 1);
    const QVariantList rounds = model.rounds();
    ASSERT_EQ(rounds.size(), 3);
    EXPECT_EQ(rounds[0].toMap().value(QStringLiteral("start")).toInt(), 0);
    // A skipped round keeps its entry, with start -1, so positions in the list still match the log
    // and the third round keeps the number 3.
    EXPECT_EQ(rounds[1].toMap().value(QStringLiteral("start")).toInt(), -1);
    EXPECT_EQ(rounds[2].toMap().value(QStringLiteral("start")).toInt(), secondStart);
    EXPECT_EQ(rounds[2].toMap().value(QStringLiteral("number")).toString(), QStringLiteral("3"));

    model.jumpToRound(2);
    EXPECT_EQ(model.index(), secondStart);
    EXPECT_EQ(model.currentRound(), 2);
    EXPECT_EQ(model.subtitle(), QStringLiteral("Replay · Round 3 of 3"));
    model.jumpToRound(1);  // nothing to show for the skipped round
    EXPECT_EQ(model.index(), secondStart);
    model.jumpToRound(0);
    EXPECT_EQ(model.index(), 0);
}

TEST_F(BigTwoReplayModelTest, DamagedReplaysAreRefusedWithAMessage) {
    using bigtwo::ReplayDamage;
    struct Case {
        const char* name;
        std::function<void(bigtwo::Replay&)> damage;
        ReplayDamage expected;
    };
    // The doubled card replaces one of seat 3's with one of seat 0's: the hands keep 13 cards
    // each, so counting cards alone would not notice it.
    const Case cases[] = {
        {"seat out of range", [](bigtwo::Replay& r) { r.humanSeat = 9; }, ReplayDamage::humanSeatOutOfRange},
        {"a hand short", [](bigtwo::Replay& r) { r.rounds[0].dealt[2].pop_back(); }, ReplayDamage::badHands},
        {"a card twice", [](bigtwo::Replay& r) { r.rounds[1].dealt[3][5] = r.rounds[1].dealt[0][5]; },
         ReplayDamage::badHands},
        {"a short settlement", [](bigtwo::Replay& r) { r.rounds[0].settlement->resize(2); },
         ReplayDamage::badSettlement},
        {"no frames", [](bigtwo::Replay& r) { r.rounds.clear(); }, ReplayDamage::noFrames},
    };
    for (const Case& c : cases) {
        // Each case begins with a good replay that is moved and playing, so the refused open has
        // old state to clear and not just an empty model.
        ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 2)));
        model.setIndex(5);
        model.togglePlay();
        bigtwo::Replay log = bigtwo::sampleReplay(7, 2);
        c.damage(log);
        QSignalSpy changed(&model, &BigTwoReplayModel::replayChanged);
        EXPECT_FALSE(model.open(log)) << c.name;
        // A refused replay is signalled as a change too, since the frames shown before are gone.
        // The spy is made after the good open and so counts the refusal alone.
        EXPECT_EQ(changed.count(), 1) << c.name;
        EXPECT_FALSE(model.loaded()) << c.name;
        EXPECT_FALSE(model.playing()) << c.name;
        EXPECT_EQ(model.problem(), BigTwoReplayModel::damageMessage(c.expected)) << c.name;
        EXPECT_TRUE(model.problem().startsWith(QStringLiteral("This replay is damaged: "))) << c.name;
        // Nothing the screen can still call reads a frame.
        model.step(1);
        // With no replay loaded, play must not start a loop; the advance below would run one if it
        // did.
        model.togglePlay();
        model.nextTrick();
        model.previousTrick();
        model.setTrickPosition(2);
        model.jumpToRound(0);
        scheduler.advance(10);
        EXPECT_EQ(model.frameCount(), 0) << c.name;
        EXPECT_TRUE(model.seats().isEmpty()) << c.name;
        EXPECT_TRUE(model.settlement().isEmpty()) << c.name;
        EXPECT_TRUE(model.eventLine().isEmpty()) << c.name;
        EXPECT_FALSE(model.playing()) << c.name;
    }
    // Each damage has its own message.
    EXPECT_NE(BigTwoReplayModel::damageMessage(ReplayDamage::badHands),
              BigTwoReplayModel::damageMessage(ReplayDamage::badSettlement));
    EXPECT_EQ(BigTwoReplayModel::damageMessage(ReplayDamage::badHands),
              QStringLiteral("This replay is damaged: a round's dealt hands are not four hands of 13 different "
                             "cards."));
}

TEST_F(BigTwoReplayModelTest, HiddenHandsAreAsManyPlaceholdersExceptTheRecordedSeat) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 1)));
    // Some way into the round, so the hands are compared as they stand after plays and not as
    // dealt. The index stays at 12, so `game` describes the same frame to the end.
    model.setIndex(12);
    const auto& game = model.currentFrame().game;
    model.setShowAll(false);
    for (int seat = 0; seat < 4; ++seat) {
        const auto& hand = game.hands[static_cast<std::size_t>(seat)];
        const auto shown = model.shownCards(seat);
        if (seat == 0) {
            EXPECT_TRUE(model.showsHand(seat));
            EXPECT_EQ(shown, hand);
        } else {
            EXPECT_FALSE(model.showsHand(seat));
            // One placeholder per card keeps the size of a hidden hand visible while giving away
            // none of its cards.
            EXPECT_EQ(shown, std::vector<Card>(hand.size(), bigtwo::kHiddenCard)) << seat;
        }
        EXPECT_EQ(model.seats()[seat].toMap().value(QStringLiteral("faceUp")).toBool(), seat == 0);
    }
    model.toggleShowAll();
    EXPECT_EQ(model.shownCards(2), game.hands[2]);
}

TEST_F(BigTwoReplayModelTest, AFinishedRoundSoundsWinOnlyForAGainOfTheRecordedSeat) {
    // Zero is the edge: it sounds lose but is still written with a plus sign, as \"+0\".
    const std::pair<std::int64_t, SoundCue> cases[] = {
        {26, SoundCue::win}, {1, SoundCue::win}, {0, SoundCue::lose}, {-13, SoundCue::lose}};
    for (const auto& [amount, cue] : cases) {
        bigtwo::Replay log = bigtwo::sampleReplay(7, 1);
        // A recorded seat other than 0 shows that the cue follows the log's seat and not simply
        // the first one.
        log.humanSeat = 2;
        (*log.rounds[0].settlement)[2] = amount;
        ASSERT_TRUE(model.open(log));
        // The win or lose cue needs a one-step advance, so the model is first placed one frame
        // before the end.
        model.setIndex(last() - 1);
        cues.clear();
        model.step(1);
        EXPECT_EQ(lastCue(), cue) << amount;
        const QVariantList rows = model.settlement();
        ASSERT_EQ(rows.size(), 4);
        EXPECT_EQ(rows[2].toMap().value(QStringLiteral("text")).toString(),
                  (amount >= 0 ? QStringLiteral("+") : QString()) + QString::number(amount));
        EXPECT_FALSE(model.winnerLine().isEmpty());
    }
}

TEST_F(BigTwoReplayModelTest, NamesAndNarrationFollowTheRecordedSeat) {
    bigtwo::Replay log = bigtwo::sampleReplay(7, 1);
    // Two names for four seats: the recorded seat reads You in place of its name, and a seat
    // without a name, or outside the table, reads as a question mark.
    log.names = {"Mara", "Basil"};
    log.humanSeat = 1;
    ASSERT_TRUE(model.open(log));
    EXPECT_EQ(model.seatName(0), QStringLiteral("Mara"));
    EXPECT_EQ(model.seatName(1), QStringLiteral("You"));
    EXPECT_EQ(model.seatName(3), QStringLiteral("?"));
    EXPECT_EQ(model.seatName(-1), QStringLiteral("?"));
    // Starts at 1 because frame 0 is the deal and has no event to dereference. With a single round
    // no other deal follows.
    for (int i = 1; i <= last(); ++i) {
        model.setIndex(i);
        const ReplayEvent event = *model.currentFrame().last;
        const QString name = model.seatName(static_cast<int>(event.seat));
        const bool play = event.type == ReplayEvent::Type::play;
        const QString expected = event.seat == 1 ? (play ? QStringLiteral("You play") : QStringLiteral("You pass"))
                                                 : name + (play ? QStringLiteral(" plays") : QStringLiteral(" passes"));
        EXPECT_EQ(model.eventLine(), expected) << i;
    }
    // The loop has left the model on the last frame, where the round is finished and a winner is
    // present.
    const auto winner = *model.currentFrame().game.winner;
    EXPECT_EQ(model.winnerLine(), winner == 1 ? QStringLiteral("You win the round")
                                              : model.seatName(static_cast<int>(winner)) +
                                                    QStringLiteral(" wins the round"));
    // The seat on turn is marked only until the round has a winner.
    for (const QVariant& seat : model.seats()) EXPECT_FALSE(seat.toMap().value(QStringLiteral("onTurn")).toBool());
}

TEST_F(BigTwoReplayModelTest, TrickSlotsShowAPassOverTheSeatsEarlierCombination) {
    ASSERT_TRUE(model.open(bigtwo::sampleReplay(7, 3)));
    int passOverCombo = 0;
    for (int i = 0; i <= last(); ++i) {
        model.setIndex(i);
        const auto& game = model.currentFrame().game;
        const QVariantList seats = model.seats();
        for (int s = 0; s < 4; ++s) {
            const QVariantMap seat = seats[s].toMap();
            const auto u = static_cast<std::size_t>(s);
            const QString slot = seat.value(QStringLiteral("slot")).toString();
            // The pass is tested first, because a seat that passes keeps its earlier combination
            // in `shown`, and the pass must cover it.
            if (game.passed[u]) {
                EXPECT_EQ(slot, QStringLiteral("pass")) << i << " " << s;
                if (game.shown[u]) {
                    ++passOverCombo;
                    // The next play brings the earlier combination back.
                    if (i < last() && frames()[static_cast<std::size_t>(i + 1)].last->type == ReplayEvent::Type::play &&
                        frames()[static_cast<std::size_t>(i + 1)].game.lead) {
                        model.setIndex(i + 1);
                        EXPECT_EQ(model.seats()[s].toMap().value(QStringLiteral("slot")).toString(),
                                  QStringLiteral("combo"))
                            << i + 1 << " " << s;
                        // The remaining checks are about frame i, so the model is moved back after
                        // the look ahead.
                        model.setIndex(i);
                    }
                }
            } else if (game.shown[u]) {
                EXPECT_EQ(slot, QStringLiteral("combo")) << i << " " << s;
                EXPECT_EQ(seat.value(QStringLiteral("slotCards")).toList().size(),
                          static_cast<qsizetype>(game.shown[u]->cards.size()));
                // The highlight marks the combination to beat: it belongs to the lead player,
                // needs a standing lead and goes out once the round is won.
                EXPECT_EQ(seat.value(QStringLiteral("slotHighlight")).toBool(),
                          game.leadPlayer == s && game.lead && !game.winner)
                    << i << " " << s;
            } else {
                EXPECT_EQ(slot, QStringLiteral("name")) << i << " " << s;
            }
            EXPECT_EQ(seat.value(QStringLiteral("onTurn")).toBool(), game.turn == s && !game.winner) << i << " " << s;
            EXPECT_EQ(seat.value(QStringLiteral("relative")).toInt(), s);
        }
    }
    // Makes sure the replay really contained a pass over a combination; otherwise the checks
    // inside that branch would pass without having run.
    EXPECT_GT(passOverCombo, 0);
}

// Every way of moving shows the frame a whole copy per event would show.
TEST_F(BigTwoReplayModelTest, EveryMoveThroughALongReplayShowsTheWholeCopyOfThatStep) {
    const bigtwo::Replay log = bigtwo::testing::longLog(8);
    const std::vector<ReplayFrame> copies = bigtwo::testing::wholeCopies(log);
    ASSERT_TRUE(model.open(log));
    // Equal counts are required before going on, because the copies are indexed with the model's
    // index unchecked.
    ASSERT_EQ(model.frameCount(), static_cast<int>(copies.size()));
    // An ASSERT inside a lambda leaves the lambda and not the test, so a mismatch is recorded and
    // the moves continue; the move's name and index tell which one failed.
    const auto showsItsCopy = [&](const char* move) {
        const auto at = static_cast<std::size_t>(model.index());
        ASSERT_EQ(model.currentFrame(), copies[at]) << move << " " << at;
    };
    showsItsCopy("open");
    while (model.index() < last()) {
        model.step(1);
        showsItsCopy("step forward");
    }
    while (model.index() > 0) {
        model.step(-1);
        showsItsCopy("step back");
    }
    // From frame 0, one press fewer than there are boundaries reaches the last boundary, and the
    // final press goes on to the last frame. The same number of presses then leads back to the
    // start.
    for (int i = 0; i < model.boundaryCount(); ++i) {
        model.nextTrick();
        showsItsCopy("next trick");
    }
    for (int i = 0; i < model.boundaryCount(); ++i) {
        model.previousTrick();
        showsItsCopy("previous trick");
    }
    for (int round = model.roundCount() - 1; round >= 0; --round) {
        model.jumpToRound(round);
        showsItsCopy("round");
    }
    // The factors scatter the targets, so far jumps in both directions alternate between the trick
    // bar and direct indexes. A frame rebuilt from the one shown before it is thus tried from
    // distant positions too.
    for (int k = 0; k < model.boundaryCount(); ++k) {
        model.setTrickPosition((k * 37) % model.boundaryCount());
        showsItsCopy("trick bar");
        model.setIndex((k * 7919) % model.frameCount());
        showsItsCopy("index");
    }
    // Playback moves one frame at a time, as ever.
    model.setIndex(0);
    model.togglePlay();
    for (int i = 0; i < 40; ++i) {
        // Advancing by exactly the remaining wait ends one hold, so each pass compares the next
        // single frame.
        scheduler.advance(scheduler.nextDueIn());
        showsItsCopy("playback");
    }
    model.stopPlayback();
}

TEST_F(BigTwoReplayModelTest, AnotherReplayShowsItsOwnFramesNotTheOnesShownBefore) {
    const bigtwo::Replay first = bigtwo::sampleReplay(7, 1);
    const bigtwo::Replay second = bigtwo::sampleReplay(8, 1);
    ASSERT_TRUE(model.open(first));
    model.setIndex(5);
    // Kept as a copy, so it still holds the first replay's frame after the second one is opened.
    const ReplayFrame shown = model.currentFrame();
    ASSERT_TRUE(model.open(second));
    // The same index as before, so a frame remembered by its index alone would show up here as the
    // first replay's.
    model.setIndex(5);
    EXPECT_NE(model.currentFrame(), shown);
    EXPECT_EQ(model.currentFrame(), bigtwo::testing::wholeCopies(second)[5]);
    // A model that has shown nothing else gives the reference for texts and seats. It has no sound
    // callback, and going from 0 to 5 is a jump, which is silent.
    BigTwoReplayModel fresh(scheduler, {});
    ASSERT_TRUE(fresh.open(second));
    fresh.setIndex(5);
    EXPECT_EQ(model.eventLine(), fresh.eventLine());
    EXPECT_EQ(model.seats(), fresh.seats());
}

}  // namespace
}  // namespace zv::ui
