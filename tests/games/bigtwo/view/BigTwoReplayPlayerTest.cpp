/*
 * Tests how a recorded Big Two log becomes the list of frames a viewer steps through. Sample logs
 * from fixed seeds, some damaged in a copy, go to a player or to the damage check. The deal and
 * each event of a four-handed round take one frame, a refused event included, and round starts and
 * trick boundaries are indices into that one list. Expected frame numbers are worked out from the
 * log, or from whole copies of the game, so a wrong count in the player shows.
 */
#include "games/bigtwo/view/BigTwoReplayPlayer.h"

#include "BigTwoReplayFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zv::bigtwo {
namespace {

using testing::everyFrame;

Replay threeRounds() { return sampleReplay(7, 3); }

// The extra frame is the deal, shown before any event, so a round of 40 events takes 41 frames.
std::size_t framesOf(const ReplayRound& round) { return round.events.size() + 1; }

// A one-round log dealt from the sample's first round with the events given.
Replay withEvents(std::vector<ReplayEvent> events) {
    Replay log = sampleReplay(11, 1);
    log.rounds.front().events = std::move(events);
    // The sample's winner and settlement came from the events just replaced, so they are cleared
    // rather than left to claim a finish the new events may not reach.
    log.rounds.front().winner.reset();
    log.rounds.front().settlement.reset();
    return log;
}

TEST(BigTwoReplayPlayer, EveryRoundGivesItsDealAndOneFramePerEvent) {
    const Replay log = threeRounds();
    ASSERT_EQ(log.rounds.size(), 3u);
    const ReplayPlayer player(log);

    std::size_t expected = 0;
    std::vector<std::size_t> starts;
    for (const ReplayRound& round : log.rounds) {
        // The start is stored before the sum grows: rounds of 3 and 5 events start at frames 0 and
        // 4, and the total is 10.
        starts.push_back(expected);
        expected += framesOf(round);
    }
    EXPECT_EQ(player.frameCount(), expected);
    EXPECT_EQ(player.roundStarts(), starts);
    EXPECT_EQ(player.failures(), 0);
    for (std::size_t r = 0; r < starts.size(); ++r) {
        const ReplayFrame first = player.frameAt(static_cast<std::int64_t>(starts[r]));
        EXPECT_EQ(first.round, static_cast<std::int64_t>(r));
        EXPECT_FALSE(first.last.has_value());
        EXPECT_FALSE(first.settlement.has_value());
        EXPECT_EQ(first.game.plays, 0);
        EXPECT_EQ(player.firstFrameOfRound(static_cast<std::int64_t>(r)), starts[r]);
        EXPECT_TRUE(std::binary_search(player.boundaries().begin(), player.boundaries().end(), starts[r]));
    }
    EXPECT_TRUE(std::is_sorted(player.boundaries().begin(), player.boundaries().end()));
    EXPECT_EQ(player.firstFrameOfRound(3), std::nullopt);
}

TEST(BigTwoReplayPlayer, ALongReplaysFramesEqualWholeCopiesOfTheGameAtEveryStep) {
    const Replay log = testing::longLog(12);
    const std::vector<ReplayFrame> copies = testing::wholeCopies(log);
    const ReplayPlayer player(log);
    ASSERT_EQ(player.frameCount(), copies.size());
    // Rounds long enough to be rebuilt from copies made within them.
    ASSERT_GT(player.snapshotCount(), 2 * player.roundStarts().size());
    // The long log holds events the rules refuse, so the comparisons below cover repeated
    // positions as well as good plays.
    EXPECT_GT(player.failures(), 0);
    const auto n = static_cast<std::int64_t>(copies.size());
    // Forward, backward and jumping about: a frame does not depend on the one
    // read before it.
    for (std::int64_t i = 0; i < n; ++i) ASSERT_EQ(player.frameAt(i), copies[static_cast<std::size_t>(i)]) << i;
    for (std::int64_t i = n - 1; i >= 0; --i) ASSERT_EQ(player.frameAt(i), copies[static_cast<std::size_t>(i)]) << i;
    for (std::int64_t k = 0; k < n; ++k) {
        // 7919 is prime, so unless n is a multiple of it the steps visit each index once in
        // scattered order; with n = 100 they begin 0, 19, 38, 57.
        const std::int64_t i = (k * 7919) % n;
        ASSERT_EQ(player.frameAt(i), copies[static_cast<std::size_t>(i)]) << i;
        ASSERT_EQ(player.roundOfFrame(i), copies[static_cast<std::size_t>(i)].round) << i;
    }
    // An index outside the list is held to its nearest end instead of failing.
    EXPECT_EQ(player.frameAt(-3), copies.front());
    EXPECT_EQ(player.frameAt(n + 3), copies.back());
    // A copy of the game for every kSnapshotEvery frames of a round, not one per frame.
    EXPECT_LE(player.snapshotCount(), copies.size() / ReplayPlayer::kSnapshotEvery + player.roundStarts().size());
    EXPECT_LT(player.snapshotCount() * 8, copies.size());
}

TEST(BigTwoReplayPlayer, RoundButtonsFindTheirFirstFrameAfterASkippedRound) {
    // Each damage leaves the middle round with a hand count other than four, and the player then
    // drops that round whole.
    struct Case {
        const char* name;
        std::function<void(ReplayRound&)> damage;
    };
    const Case cases[] = {
        {"three hands", [](ReplayRound& r) { r.dealt.pop_back(); }},
        {"no hands", [](ReplayRound& r) { r.dealt.clear(); }},
        {"five hands", [](ReplayRound& r) { r.dealt.push_back({}); }},
    };
    for (const Case& c : cases) {
        Replay log = threeRounds();
        c.damage(log.rounds[1]);
        const ReplayPlayer player(log);
        // With the middle round gone, the log's third round follows straight after the first: 40
        // events in the first put it at frame 41.
        const std::size_t secondStart = framesOf(log.rounds[0]);
        EXPECT_EQ(player.frameCount(), framesOf(log.rounds[0]) + framesOf(log.rounds[2])) << c.name;
        EXPECT_EQ(player.roundStarts(), (std::vector<std::size_t>{0, secondStart})) << c.name;
        // The log's round 2 starts at the second round start, not the third.
        EXPECT_EQ(player.firstFrameOfRound(0), 0u) << c.name;
        EXPECT_EQ(player.firstFrameOfRound(1), std::nullopt) << c.name;
        EXPECT_EQ(player.firstFrameOfRound(2), secondStart) << c.name;
        EXPECT_EQ(player.frameAt(static_cast<std::int64_t>(secondStart)).round, 2) << c.name;
        EXPECT_EQ(player.frameAt(static_cast<std::int64_t>(player.lastIndex())).round, 2) << c.name;
        // Failures count refused events; a dropped round adds none.
        EXPECT_EQ(player.failures(), 0) << c.name;
    }
}

TEST(BigTwoReplayPlayer, ALogWithoutRoundsGivesNothing) {
    Replay log = threeRounds();
    log.rounds.clear();
    const ReplayPlayer player(log);
    EXPECT_TRUE(player.empty());
    EXPECT_TRUE(player.boundaries().empty());
    EXPECT_TRUE(player.roundStarts().empty());
}

TEST(BigTwoReplayPlayer, TheWinningFrameCarriesTheRecordedSettlementOnly) {
    const Replay log = sampleReplay(7, 1);
    const ReplayPlayer player(log);
    const auto frames = everyFrame(player);
    ASSERT_TRUE(frames.back().game.winner.has_value());
    EXPECT_EQ(frames.back().settlement, log.rounds.front().settlement);
    // The win closes the last trick, so its frame is the last boundary as well as the last frame.
    EXPECT_EQ(player.boundaries().back(), frames.size() - 1);
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_FALSE(frames[i].settlement.has_value()) << i;

    Replay noSettlement = log;
    // Without a recorded settlement the last frame has none, although the game still has its
    // winner: the player takes the amounts from the log and does not work them out.
    noSettlement.rounds.front().settlement.reset();
    const ReplayPlayer bare(noSettlement);
    EXPECT_TRUE(everyFrame(bare).back().game.winner.has_value());
    EXPECT_FALSE(everyFrame(bare).back().settlement.has_value());
}

TEST(BigTwoReplayPlayer, AClearedTableIsATrickBoundaryAndTheNextPlayIsNot) {
    const ReplayPlayer player(threeRounds());
    const auto frames = everyFrame(player);
    int clears = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const ReplayFrame& frame = frames[i];
        const bool boundary = std::binary_search(player.boundaries().begin(), player.boundaries().end(), i);
        // No lead on the table also fits a position where nobody has played, so the play count
        // tells a cleared table from a fresh deal.
        const bool cleared = !frame.game.lead && frame.game.plays > 0;
        // A frame is a boundary exactly when the table was cleared, the round was won, or it is a
        // deal, which is the frame with no last event.
        EXPECT_EQ(boundary, cleared || frame.game.winner.has_value() || !frame.last.has_value()) << i;
        if (cleared && frame.last && frame.last->type == ReplayEvent::Type::pass) {
            ++clears;
            ASSERT_LT(i + 1, frames.size());
            EXPECT_EQ(frames[i + 1].last->type, ReplayEvent::Type::play);
            if (!frames[i + 1].game.winner) {
                EXPECT_FALSE(std::binary_search(player.boundaries().begin(), player.boundaries().end(), i + 1))
                    << i + 1;
            }
        }
    }
    EXPECT_GT(clears, 0) << "the sample has tricks that end in three passes";
}

TEST(BigTwoReplayPlayer, RefusedEventsAreCountedAndRepeatThePosition) {
    const Replay base = sampleReplay(11, 1);
    const BigTwoGame dealt = *BigTwoGame::dealHands({base.rounds[0].dealt[0], base.rounds[0].dealt[1],
                                                     base.rounds[0].dealt[2], base.rounds[0].dealt[3]});
    const std::int64_t first = dealt.turn;
    const std::int64_t other = (first + 1) % 4;
    const auto& firstHand = dealt.hands[static_cast<std::size_t>(first)];
    const std::vector<Card> three{kThreeOfClubs};
    // Relies on the opener's last card not being the 3 of clubs.
    const std::vector<Card> notThree{firstHand.back()};
    // The four hands share no card, so the opener cannot hold this one.
    const std::vector<Card> notHeld{dealt.hands[static_cast<std::size_t>(other)].front()};

    struct Case {
        const char* name;
        ReplayEvent event;
    };
    const Case cases[] = {
        {"play by a seat not to move", ReplayEvent::makePlay(other, {dealt.hands[static_cast<std::size_t>(other)].front()})},
        {"first play without the 3 of clubs", ReplayEvent::makePlay(first, notThree)},
        {"cards not in the hand", ReplayEvent::makePlay(first, notHeld)},
        {"pass with nothing to pass on", ReplayEvent::makePass(first)},
        {"pass by a seat not to move", ReplayEvent::makePass(other)},
    };
    for (const Case& c : cases) {
        // The refused event, then a good opening play that still applies.
        const ReplayPlayer player(withEvents({c.event, ReplayEvent::makePlay(first, three)}));
        // The frames are the deal, the refused event and the good play. The refused one keeps its
        // place in the list and names its event, but its game equals the deal's, so the opener may
        // still play and the count of plays reaches only 1.
        ASSERT_EQ(player.frameCount(), 3u) << c.name;
        EXPECT_EQ(player.failures(), 1) << c.name;
        EXPECT_EQ(player.frameAt(1).game, player.frameAt(0).game) << c.name;
        EXPECT_EQ(player.frameAt(1).last, c.event) << c.name;
        EXPECT_EQ(player.frameAt(2).game.plays, 1) << c.name;
    }
}

TEST(BigTwoReplayPlayer, HoldTimesFollowTheFrame) {
    ReplayFrame frame;
    EXPECT_DOUBLE_EQ(replayHoldSeconds(frame), 1.0);
    frame.last = ReplayEvent::makePlay(0, {kThreeOfClubs});
    EXPECT_DOUBLE_EQ(replayHoldSeconds(frame), 0.95);
    frame.last = ReplayEvent::makePass(1);
    EXPECT_DOUBLE_EQ(replayHoldSeconds(frame), 0.6);
    // The last event is still the pass, which alone would give 0.6 seconds; a settlement takes
    // precedence and gives 3.0.
    frame.settlement = std::vector<std::int64_t>{26, -13, -13, 0};
    EXPECT_DOUBLE_EQ(replayHoldSeconds(frame), 3.0);
}

// With boundaries at 0, 9 and 14, index 13 gives position 1 and index 14 gives position 2. The
// result is a place in the boundary list, not a frame number.
TEST(BigTwoReplayPlayer, TrickPositionIsTheLastBoundaryAtOrBeforeTheIndex) {
    const ReplayPlayer player(threeRounds());
    const auto& boundaries = player.boundaries();
    ASSERT_GE(boundaries.size(), 3u);
    EXPECT_EQ(player.trickPosition(0), 0u);
    EXPECT_EQ(player.trickPosition(-5), 0u);
    EXPECT_EQ(player.trickPosition(static_cast<std::int64_t>(boundaries[2])), 2u);
    EXPECT_EQ(player.trickPosition(static_cast<std::int64_t>(boundaries[2]) + 1),
              boundaries[3] == boundaries[2] + 1 ? 3u : 2u);
    EXPECT_EQ(player.trickPosition(1 << 20), boundaries.size() - 1);
}

TEST(BigTwoReplayDamage, DamagedLogsAreNamedAndSoundOnesPass) {
    struct Case {
        const char* name;
        std::function<void(Replay&)> damage;
        ReplayDamage expected;
    };
    // The short rounds give two answers: one round without four hands is passed over and the log
    // counts as sound, but when no round has four hands there is nothing to show and the answer is
    // noFrames.
    const Case cases[] = {
        {"sound", [](Replay&) {}, ReplayDamage::none},
        {"a round without four hands is only skipped", [](Replay& r) { r.rounds[1].dealt.pop_back(); },
         ReplayDamage::none},
        {"seat -1", [](Replay& r) { r.humanSeat = -1; }, ReplayDamage::humanSeatOutOfRange},
        {"seat 4", [](Replay& r) { r.humanSeat = 4; }, ReplayDamage::humanSeatOutOfRange},
        {"a hand of 12", [](Replay& r) { r.rounds[2].dealt[3].pop_back(); }, ReplayDamage::badHands},
        {"a card twice",
         [](Replay& r) { r.rounds[0].dealt[1][0] = r.rounds[0].dealt[0][0]; }, ReplayDamage::badHands},
        {"a hand of 14", [](Replay& r) {
             // The card is copied before it is removed, so it changes hands without being
             // repeated: 14 and 12 cards, still 52 in all, and the hand size alone must be
             // refused.
             r.rounds[0].dealt[0].push_back(r.rounds[0].dealt[1].back());
             r.rounds[0].dealt[1].pop_back();
         }, ReplayDamage::badHands},
        {"a joker", [](Replay& r) { r.rounds[0].dealt[2][4] = Card::bigJoker(); }, ReplayDamage::badHands},
        {"a short settlement", [](Replay& r) { r.rounds[1].settlement->pop_back(); }, ReplayDamage::badSettlement},
        {"an empty settlement", [](Replay& r) { r.rounds[0].settlement = std::vector<std::int64_t>{}; },
         ReplayDamage::badSettlement},
        {"no rounds", [](Replay& r) { r.rounds.clear(); }, ReplayDamage::noFrames},
        {"no round of four hands", [](Replay& r) { for (auto& round : r.rounds) round.dealt.resize(2); },
         ReplayDamage::noFrames},
    };
    for (const Case& c : cases) {
        Replay log = threeRounds();
        c.damage(log);
        EXPECT_EQ(replayDamage(log), c.expected) << c.name;
    }
}

TEST(BigTwoReplaySample, OneSeedAlwaysGivesTheSameFinishedLog) {
    const Replay a = sampleReplay(7, 3);
    EXPECT_EQ(a, sampleReplay(7, 3));
    // Only the rounds are compared, so a difference in another field, such as an id, cannot
    // satisfy this check.
    EXPECT_NE(a.rounds, sampleReplay(8, 3).rounds);
    EXPECT_EQ(a.finishedRoundCount(), 3);
    EXPECT_TRUE(a.hasPlays());
    EXPECT_EQ(replayDamage(a), ReplayDamage::none);
    for (const ReplayRound& round : a.rounds) EXPECT_EQ(round.settlement->size(), 4u);
}

}  // namespace
}  // namespace zv::bigtwo
