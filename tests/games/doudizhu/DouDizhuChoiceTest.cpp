/*
 * Checks what the computer players decide at a table: which play to make or whether to pass, and
 * how much to bid. Positions are set up by hand so that one rule decides, and a seeded generator
 * makes the random part repeatable. Where a level acts by chance, many seeds are counted and the
 * total is held to a range. The last check plays whole games twice from the same seeds and
 * compares them state by state.
 */
#include "games/doudizhu/DouDizhuChoice.h"

#include "DouDizhuTestSupport.h"
#include "games/doudizhu/DouDizhuBot.h"

#include <gtest/gtest.h>

namespace zv::doudizhu {
namespace {

using testing::cards;
using testing::combo;
using testing::inPlay;

// The seat `turn` to follow `lead`, played by `leader`.
DouDizhuGame following(PerSeat<std::vector<Card>> hands, std::int64_t landlord, std::int64_t leader,
                       std::string_view lead, std::int64_t turn) {
    // The lead is written straight into the game and not played, so its cards need not come from a
    // hand and the leader's hand does not shrink. Hand sizes in these positions are therefore the
    // sizes the bot sees.
    DouDizhuGame game = inPlay(std::move(hands), landlord);
    game.lead = combo(lead);
    game.leadPlayer = leader;
    game.turn = turn;
    return game;
}

// A new generator for each call, so the answer depends only on the game, the level and the seed,
// not on earlier calls.
std::optional<Combo> choice(const DouDizhuGame& game, Difficulty level, std::uint64_t seed = 1) {
    SeededGenerator rng(seed);
    return suggestPlaySeeded(game, level, rng);
}

// With seat 0 as landlord, seats 1 and 2 are partners. Going out comes before the rule, checked
// next, that a partner's play is left alone.
TEST(DouDizhuChoice, AHandThatGoesOutInOnePlayIsPlayedAtOnceAtEveryLevel) {
    // Seat 2, a peasant, behind its partner's pair.
    const DouDizhuGame game = following({cards("3c 4c 9d"), cards("Jc Qd"), cards("7c 7d")}, 0, 1, "5c 5d", 2);
    for (Difficulty level : kAllDifficulties) EXPECT_EQ(choice(game, level), combo("7c 7d"));
}

// The same pair of 7s could beat the 5s, but now the 9 and king would remain, so going out no
// longer applies. The easy level acts by chance, so it only has to beat its partner for at least
// one of twenty seeds.
TEST(DouDizhuChoice, ThoughtfulPeasantsLeaveTheirPartnersPlayAlone) {
    const DouDizhuGame game =
        following({cards("3c 4c 9d"), cards("Jc Qd Kh"), cards("7c 7d 9s Kd")}, 0, 1, "5c 5d", 2);
    EXPECT_EQ(choice(game, Difficulty::normal), std::nullopt);
    EXPECT_EQ(choice(game, Difficulty::hard), std::nullopt);
    int beats = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) beats += choice(game, Difficulty::easy, seed) ? 1 : 0;
    EXPECT_GT(beats, 0);
}

// Seat 0 is the landlord, so seat 1 is an opponent. A single lets its last card win, and a pair
// does the same for its two kings. If only singles are left, the highest gives the best hope: a
// king cannot be beaten by another king.
TEST(DouDizhuChoice, LeadingAgainstAnOpponentNearlyOut) {
    for (Difficulty level : {Difficulty::normal, Difficulty::hard}) {
        // One card left: no single while something else can be led; the highest when only singles can.
        const auto pairLed = choice(inPlay({cards("3c 5d 5h 9s"), cards("Kc"), cards("Jc Qd Kh")}, 0), level);
        ASSERT_TRUE(pairLed);
        EXPECT_NE(pairLed->kind, Kind::single);
        EXPECT_EQ(choice(inPlay({cards("3c 9s Kd"), cards("Kc"), cards("Jc Qd Kh")}, 0), level), combo("Kd"));
        // Two cards left: no pair while something else can be led.
        const auto noPair = choice(inPlay({cards("3c 5d 5h"), cards("Kc Kd"), cards("Jc Qd Kh")}, 0), level);
        ASSERT_TRUE(noPair);
        EXPECT_NE(noPair->kind, Kind::pair);
    }
}

TEST(DouDizhuChoice, ATwoIsKeptFromALowLeadEarly) {
    // The landlord's only beat outside the bombs is a single 2, against a 9 from a leader holding 6.
    const auto hands = [](const char* landlordHand) {
        // Only the landlord's hand varies, so the change from passing to playing the 2 comes from
        // its size, eight cards against six.
        return PerSeat<std::vector<Card>>{cards(landlordHand), cards("3d 4d 5d 6d 7h 8h"), cards("Jc Qd Kh")};
    };
    const DouDizhuGame eight = following(hands("2c 3c 4c 5c 6s 7s 8s 3h"), 0, 1, "9c", 0);
    EXPECT_EQ(choice(eight, Difficulty::hard), std::nullopt);
    int kept = 0;
    // The normal level keeps the 2 only some of the time. The bounds accept 111 to 169 passes out
    // of 200, wide enough not to depend on one exact sequence of random numbers.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) kept += choice(eight, Difficulty::normal, seed) ? 0 : 1;
    EXPECT_GT(kept, 110);
    EXPECT_LT(kept, 170);
    const DouDizhuGame six = following(hands("2c 3c 4c 5c 6s 3h"), 0, 1, "9c", 0);
    EXPECT_EQ(choice(six, Difficulty::hard), combo("2c"));
    EXPECT_EQ(choice(six, Difficulty::normal), combo("2c"));
}

TEST(DouDizhuChoice, TheBombComesBeforeTheRocketWhenTheLeaderIsNearlyOut) {
    // No pair beats a pair of 2s, so the four 5s and the rocket are the only answers. The leader
    // holds four cards, few enough to spend a bomb on, and the rocket stays in hand.
    const DouDizhuGame game =
        following({cards("5c 5d 5h 5s sj bj 3c 9d Jh"), cards("4d 6d 7h 8h"), cards("Jc Qd Kh Ks Ad")}, 0, 1,
                  "2c 2d", 0);
    EXPECT_EQ(choice(game, Difficulty::normal), combo("5c 5d 5h 5s"));
    EXPECT_EQ(choice(game, Difficulty::hard), combo("5c 5d 5h 5s"));
}

TEST(DouDizhuChoice, BidsFollowTheHandsStrength) {
    DouDizhuGame game = testing::seededDeal(1);
    // A reference into the game: assigning to it changes what the seat on turn holds. The hands
    // are shorter than a dealt one, which is enough because the bid rests on strength.
    auto& hand = game.hands[static_cast<std::size_t>(game.turn)];
    SeededGenerator rng(1);
    hand = cards("sj bj 2c 2d Ac 3c 5c 7c 9c");  // strength 13.8
    EXPECT_EQ(botBidSeeded(game, Difficulty::hard, rng), 3);
    hand = cards("3c 5c 7c 9c Jc Kc 4d 4h Qd Qh");  // strength 0
    EXPECT_EQ(botBidSeeded(game, Difficulty::hard, rng), 0);
    EXPECT_EQ(botBidSeeded(game, Difficulty::easy, rng), 0);
    hand = cards("5c 5d 5h 5s 9c Kd");  // strength 7.2
    EXPECT_EQ(botBidSeeded(game, Difficulty::hard, rng), 2);
    // A strength of 7.2 is worth 2 but not more, so the bot passes instead of raising to 3.
    game.highestBid = 2;
    EXPECT_EQ(botBidSeeded(game, Difficulty::hard, rng), 0);  // 2 is no longer allowed
}

TEST(DouDizhuChoice, EveryChoiceIsLegalAndTheSameSeedRepeatsIt) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        DouDizhuGame first = testing::seededDeal(seed);
        // The copy has to be taken before the first game is played out, because playing changes
        // the game in place.
        DouDizhuGame second = first;
        SeededGenerator a(seed);
        SeededGenerator b(seed);
        std::vector<DouDizhuGame> seen;
        testing::playOut(first, {Difficulty::easy, Difficulty::normal, Difficulty::hard}, a,
                         [&](const DouDizhuGame& now) { seen.push_back(now); });
        std::size_t step = 0;
        // A longer second game makes at() throw, and the count after the loop catches a shorter
        // one.
        testing::playOut(second, {Difficulty::easy, Difficulty::normal, Difficulty::hard}, b,
                         [&](const DouDizhuGame& now) { EXPECT_EQ(now, seen.at(step++)); });
        EXPECT_EQ(step, seen.size());
    }
}

}  // namespace
}  // namespace zv::doudizhu
