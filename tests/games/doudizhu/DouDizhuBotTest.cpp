/*
 * Checks the planning half of the computer player: how few plays a hand needs, how strong it is,
 * which plays it may make, which spare cards go along as kickers, and which candidate is best.
 * Hands are written as card codes, sorted, and turned into combinations, so results are compared
 * with combinations built the same way. The checks build on one another: play counts come first,
 * then the legal plays, then the choice that weighs candidates by the plays they leave.
 */
#include "games/doudizhu/DouDizhuBot.h"

#include "DouDizhuTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zv::doudizhu {
namespace {

using testing::cards;
using testing::combo;
using testing::sorted;

// Without a lead the hand is free to lead anything. With one, the codes become the combination
// that has to be beaten.
std::vector<Combo> plays(std::string_view hand, std::optional<std::string_view> lead = std::nullopt) {
    return legalPlays(sorted(hand), lead ? std::optional<Combo>(combo(*lead)) : std::nullopt);
}

// Looks for the exact cards, not just the kind and key. That is why a triple of 9s with the 5 can
// be found while the same triple with a 7 is not.
bool offers(const std::vector<Combo>& list, std::string_view codes) {
    return std::find(list.begin(), list.end(), combo(codes)) != list.end();
}

// The last two rows show the limits. Six loose singles and two pairs have nothing to join them, so
// 6 + 2 = 8. Four 2s and a 3 take 2, because four cards with a single one are no combination.
TEST(DouDizhuMinimumPlays, TheFewestPlaysThatEmptyAHand) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"", 0},
        {"3c 4d 5h 6c 7s 9c 9d 9h Kc", 2},
        {"3c 3d 3h 3s 4c 4d 4h 4s", 1},
        {"sj bj", 1},
        {"sj", 1},
        {"sj 2c", 2},
        {"3c 3d 4c 4d 5c 5d 9s", 2},
        {"3c 3d 3h 4c 4d 4h 5c 5d 5h 6s 8s Ks", 1},
        {"3c 5c 7c 9c Jc Kc 4d 4h Qd Qh", 8},
        {"2c 2d 2h 2s 3c", 2},
    };
    for (const auto& [codes, expected] : cases) EXPECT_EQ(minimumPlays(cards(codes)), expected) << codes;
}

// The sums are of decimals such as 3.2 + 4.0, which doubles do not hold exactly, hence the small
// tolerance. The same three hands return in the bidding test, where strengths 13.8, 7.2 and 0 lead
// to bids of 3, 2 and 0.
TEST(DouDizhuHandStrength, CountsHighCardsFoursAndPlaysNeeded) {
    EXPECT_DOUBLE_EQ(handStrength(cards("3c 5c 7c 9c Jc Kc 4d 4h Qd Qh")), 0.0);
    EXPECT_NEAR(handStrength(cards("sj bj 2c 2d Ac 3c 5c 7c 9c")), 13.8, 1e-9);
    // A four of 5s (3.2) in a hand that needs 3 plays (+4.0).
    EXPECT_NEAR(handStrength(cards("5c 5d 5h 5s 9c Kd")), 7.2, 1e-9);
}

TEST(DouDizhuLegalPlays, AnEmptyHandHasNone) { EXPECT_TRUE(plays("").empty()); }

// A kicker has to come from another value, and here no other card is left.
TEST(DouDizhuLegalPlays, ATripleAloneOffersNoThreeWithOne) {
    const auto list = plays("3c 3d 3h");
    EXPECT_EQ(list, (std::vector<Combo>{combo("3c"), combo("3c 3d"), combo("3c 3d 3h")}));
}

TEST(DouDizhuLegalPlays, LeadingOffersEveryKindInGenerationOrder) {
    const auto list = plays("3c 3d 3h 3s 4c 4d 4h 5c 6c 7c sj bj");
    // Per value: 3 (single, pair, triple, three with one, three with a pair, bomb), 4, 5, …
    ASSERT_GE(list.size(), 6u);
    // The positions matter here, not only the presence: the first six entries are the plays built
    // on the 3s, from the fewest cards to the bomb.
    EXPECT_EQ(list[0], combo("3c"));
    EXPECT_EQ(list[1], combo("3c 3d"));
    EXPECT_EQ(list[2], combo("3c 3d 3h"));
    EXPECT_EQ(list[3].kind, Kind::tripleSingle);
    EXPECT_EQ(list[4].kind, Kind::triplePair);
    EXPECT_EQ(list[5], combo("3c 3d 3h 3s"));
    EXPECT_TRUE(offers(list, "sj bj"));
    EXPECT_TRUE(offers(list, "3c 4c 5c 6c 7c"));
    EXPECT_TRUE(offers(list, "3c 3d 3h 4c 4d 4h 5c 6c"));
    // Four with two takes the two cheapest singles; the rocket is never a pair of kickers.
    EXPECT_TRUE(offers(list, "3c 3d 3h 3s 5c 6c"));
    // The membership checks above matter for this comparison. A missing straight would give end(),
    // and the rocket would still come before it.
    const auto rocket = std::find(list.begin(), list.end(), combo("sj bj"));
    const auto straight = std::find(list.begin(), list.end(), combo("3c 4c 5c 6c 7c"));
    EXPECT_LT(rocket, straight);
}

// The lists are compared whole, so order counts and an extra play fails. Against the straight 3 to
// 8 the hand 4 to 10 gives 4 to 9 and 5 to 10: the run of seven has the wrong length, and the bomb
// of 3s comes first. Nothing answers the rocket, not even two bombs.
TEST(DouDizhuLegalPlays, FollowingOffersOnlyTheLeadsKindAndBombs) {
    struct FollowCase {
        const char* hand;
        const char* lead;
        std::vector<const char*> expected;
    };
    const FollowCase cases[] = {
        {"3c 3d 3h 3s 2c 2d 2h 2s sj bj", "sj bj", {}},
        {"3c 3d 3h 3s 5c 5d 5h 5s sj bj Kc", "4c 4d 4h 4s", {"5c 5d 5h 5s", "sj bj"}},
        {"4c 5c 6c 7c 8c 9c Tc 3d 3h 3s 3c", "3s 4d 5h 6s 7d 8d",
         {"3c 3d 3h 3s", "4c 5c 6c 7c 8c 9c", "5c 6c 7c 8c 9c Tc"}},
        {"5c 5d 7h 9s Kc Kd", "6c 6d", {"Kc Kd"}},
        {"5c 9s 9d 9h 7c 7d", "4c 4d 4h 3c", {"9s 9d 9h 5c"}},
        {"5c 9s 9d 9h 7c 7d", "4c 4d 4h 3c 3d", {"9s 9d 9h 7c 7d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " against " + c.lead);
        std::vector<Combo> expected;
        for (const char* codes : c.expected) expected.push_back(combo(codes));
        EXPECT_EQ(plays(c.hand, c.lead), expected);
    }
}

// A follower must match the length of the lead, so shorter runs inside a long one are needed. Six
// cards in a row give 3 to 7, 3 to 8 and 4 to 8, listed by lowest card and then by length.
TEST(DouDizhuLegalPlays, EveryRunIsOfferedNotOnlyTheLongest) {
    const auto list = plays("3c 4c 5c 6c 7c 8c");
    std::vector<Combo> straights;
    std::copy_if(list.begin(), list.end(), std::back_inserter(straights),
                 [](const Combo& c) { return c.kind == Kind::straight; });
    EXPECT_EQ(straights, (std::vector<Combo>{combo("3c 4c 5c 6c 7c"), combo("3c 4c 5c 6c 7c 8c"),
                                             combo("4c 5c 6c 7c 8c")}));
}

TEST(DouDizhuLegalPlays, KickersAndWings) {
    // The rocket never serves as two kickers; a lone joker may.
    const auto four = plays("3c 3d 3h 3s sj bj");
    // Apart from the four 3s only the two jokers are left, so there is no other pair of kickers to
    // fall back on.
    EXPECT_FALSE(std::any_of(four.begin(), four.end(), [](const Combo& c) { return c.kind == Kind::fourSingles; }));
    EXPECT_TRUE(offers(plays("3c 3d 3h sj bj"), "3c 3d 3h sj"));
    // Fewest cards first: the single 5 goes with the triple, the 7s make its pair.
    const auto nines = plays("5c 7c 7d 9c 9d 9h");
    EXPECT_TRUE(offers(nines, "9c 9d 9h 5c"));
    EXPECT_TRUE(offers(nines, "9c 9d 9h 7c 7d"));
    // Just one single kicker is offered for a triple, the cheapest, so the 7s are not split.
    EXPECT_FALSE(offers(nines, "9c 9d 9h 7c"));
    // With fewer groups than wings needed, a pair serves as two single wings.
    EXPECT_TRUE(offers(plays("3c 3d 3h 4c 4d 4h 5c 5d"), "3c 3d 3h 4c 4d 4h 5c 5d"));
}

// The arguments after the groups are the values that may not be used, how many kickers are wanted,
// and whether they must be pairs. Values with fewer cards go first: with the 5 barred, the lone
// small joker is taken before a 7 from the pair. Two singles then mean both jokers, which is
// refused instead of trying the 7s. Pairs may be cut from a triple, as with the 8s, but a third
// pair does not exist.
TEST(DouDizhuKickers, PairsSinglesAndRefusals) {
    const Groups groups = groupsOf(sorted("5c 7c 7d 8c 8d 8h sj bj"));
    const std::vector<std::int64_t> none;
    const std::vector<std::int64_t> noFive{5};
    EXPECT_EQ(kickers(groups, none, 1, false), cards("5c"));
    EXPECT_EQ(kickers(groups, noFive, 1, false), cards("sj"));
    EXPECT_EQ(kickers(groups, noFive, 2, false), std::nullopt);  // the two jokers
    EXPECT_EQ(kickers(groups, none, 2, true), cards("7c 7d 8c 8d"));
    EXPECT_EQ(kickers(groups, none, 3, true), std::nullopt);
}

// The score is the number of plays still needed after the candidate. Four rows tie at 1 and are
// settled by the later rules: the pair of 4s beats the bomb, then the lower key wins twice (4
// before 9, 7 before king), and the triple with a pair beats the triple with one on card count. In
// the last row the pair leaves 1 play and the single 4 leaves 2, so the count alone decides.
TEST(DouDizhuPickBest, FewestPlaysLeftThenNonBombThenLowerKeyThenMoreCards) {
    struct PickCase {
        const char* hand;
        std::vector<const char*> candidates;
        const char* best;
        std::int64_t score;
    };
    const PickCase cases[] = {
        {"3c 3d 3h 3s 4c 4d", {"3c 3d 3h 3s", "4c 4d"}, "4c 4d", 1},
        {"4c 4d 9c 9d", {"9c 9d", "4c 4d"}, "4c 4d", 1},
        {"5c 5d 5h 8c 8d 9c", {"5c 5d 5h 9c", "5c 5d 5h 8c 8d"}, "5c 5d 5h 8c 8d", 1},
        {"3c 4c 5c 6c 7c Kd", {"Kd", "3c 4c 5c 6c 7c"}, "3c 4c 5c 6c 7c", 1},
        {"4c 4d 9c 9d", {"4c 4d", "4c"}, "4c 4d", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        std::vector<Combo> candidates;
        for (const char* codes : c.candidates) candidates.push_back(combo(codes));
        const auto best = pickBest(candidates, sorted(c.hand));
        ASSERT_TRUE(best);
        EXPECT_EQ(best->first, combo(c.best));
        EXPECT_EQ(best->second, c.score);
    }
    // No candidates give no choice, so a caller has to check before using the result.
    EXPECT_FALSE(pickBest({}, cards("3c")));
    EXPECT_EQ(playsAfter(cards("3c 4c 5c 6c 7c"), sorted("3c 4c 5c 6c 7c Kd Kh")), 1);
}

}  // namespace
}  // namespace zv::doudizhu
