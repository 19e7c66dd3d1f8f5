/*
 * Checks the built-in blackjack demonstration in two ways: as a finished recording, which has to
 * be the same on every call and play back without failures, and as the routine that plays out a
 * single live round. The live rounds come from seeded shoes, so each run sees the same cards.
 */
#include "games/twentyone/BlackjackDemonstration.h"

#include "TwentyOneTestSupport.h"
#include "games/twentyone/BlackjackReplayPlayer.h"

#include <gtest/gtest.h>

namespace zv::twentyone {
namespace {

TEST(BlackjackDemonstration, FourRecordedRoundsThatReplayTheSameOnEveryRun) {
    const BJReplay log = demonstrationReplay(testing::kStart);
    EXPECT_EQ(log.id, kDemonstrationReplayId);
    EXPECT_EQ(log.names, (std::vector<std::string>{"Mei", "You", "Hao"}));
    EXPECT_EQ(log.humanSeat, 1);
    EXPECT_EQ(log.started, testing::kStart);
    ASSERT_EQ(log.rounds.size(), 4u);
    for (std::size_t i = 0; i < log.rounds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log.rounds[i].number, static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(log.rounds[i].wagers, (std::vector<std::int64_t>{25, 50, 10}));
    }
    EXPECT_EQ(demonstrationReplay(testing::kStart), log);

    // Played back, every decision fits and every round ends settled.
    const BJReplayPlayer player(log);
    EXPECT_EQ(player.failures(), 0);
    for (std::size_t r = 0; r < player.roundStarts().size(); ++r) {
        // A round's last frame is the one before the next round starts, and the final round runs
        // to the end of the frames. With starts 0 and 9 in 20 frames, the last frames are 8 and
        // 19.
        const std::size_t end = r + 1 < player.roundStarts().size() ? player.roundStarts()[r + 1] : player.frameCount();
        const BJFrame last = player.frameAt(static_cast<std::int64_t>(end) - 1);
        EXPECT_TRUE(last.state.phase.is(BlackjackRound::Phase::Kind::settled)) << r;
    }
}

TEST(BlackjackDemonstration, SeatOneInsuresHalfItsBetWheneverInsuranceIsOffered) {
    // Shoes whose first dealer card is an ace: one seed among the rounds'
    // own may not have one, so the rule is checked on seeds that do.
    int offered = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        BlackjackRound round = BlackjackRound::start({25, 50, 10}, BJShoe(kDecks, seed));
        if (!round.phase.is(BlackjackRound::Phase::Kind::insurance)) continue;
        ++offered;
        playDemonstrationRound(round);
        EXPECT_FALSE(round.phase.is(BlackjackRound::Phase::Kind::insurance)) << seed;
        // Zero means the seat declined; an unanswered offer would hold no value at all.
        EXPECT_EQ(round.seats[0].insurance, 0) << seed;
        // Half of this seat's bet of 50.
        EXPECT_EQ(round.seats[1].insurance, 25) << seed;
        EXPECT_EQ(round.seats[2].insurance, 0) << seed;
        ASSERT_GE(round.history.size(), 3u);
        // The answers are recorded in seat order, so entry 1 is seat 1's.
        EXPECT_EQ(round.history[1], BJEvent::insuranceAnswer(1, true)) << seed;
    }
    // Guards against a loop that skipped every seed and so checked nothing.
    EXPECT_GT(offered, 0);
}

TEST(BlackjackDemonstration, AStepLimitLeavesTheRoundWhereItStood) {
    BlackjackRound round = BlackjackRound::start({25, 50, 10}, BJShoe(kDecks, 1));
    const BlackjackRound dealt = round;
    // With a limit of 0 no step may be taken, so the round must still equal the copy made before.
    playDemonstrationRound(round, 0);
    EXPECT_EQ(round, dealt);
    playDemonstrationRound(round);
    EXPECT_TRUE(round.phase.is(BlackjackRound::Phase::Kind::settled));
}

}  // namespace
}  // namespace zv::twentyone
