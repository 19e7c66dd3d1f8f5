/*
 * Checks how a list of legal plays is turned into guidance for choosing cards. From the plays the
 * guide derives how many copies of each card may be used, how many are in every play, and whether
 * just one play exists; with no plays, the pass flag decides between a forced pass and no
 * restriction. Most cases use hand-written plays, and the last one takes them from a real opening
 * turn.
 */
#include "games/guide/PlayGuide.h"

#include "BigTwoTestSupport.h"
#include "games/bigtwo/BigTwoGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zv {
namespace {

using bigtwo::testing::card;
using bigtwo::testing::cards;

using Plays = std::vector<std::vector<Card>>;

CardCounts counts(std::initializer_list<std::pair<const char*, std::int64_t>> entries) {
    CardCounts out;
    // Assigns and does not add, so a code listed twice would keep its last count.
    for (const auto& [code, count] : entries) out[card(code)] = count;
    return out;
}

// Gives lists a fixed order before comparing, so the tests do not depend on the order in which a
// count table is walked.
std::vector<Card> sortedById(std::vector<Card> list) {
    std::sort(list.begin(), list.end(), [](const Card& a, const Card& b) { return a.id() < b.id(); });
    return list;
}

TEST(PlayGuide, NoPlayWithThePassFlagMeansMustPass) {
    const PlayGuide guide = PlayGuide::forClimbingGame(Plays{}, true);
    EXPECT_TRUE(guide.mustPass);
    EXPECT_FALSE(guide.eligible);
    EXPECT_TRUE(guide.forced.empty());
    EXPECT_FALSE(guide.onlyPlay);
    // No plays and no pass allowed says nothing about the cards, so the guide must not block any.
    EXPECT_EQ(PlayGuide::forClimbingGame(Plays{}, false), PlayGuide::unrestricted());
}

TEST(PlayGuide, ClimbingGameCases) {
    // A card's eligible count is its highest count in any play, its forced count the lowest across
    // all plays. For Qh Qh and Qh Ks, Qh is eligible twice but forced once, and Ks, missing from
    // the first play, is not forced. Plays that differ just in card order count as one.
    const struct {
        const char* what;
        Plays plays;
        CardCounts eligible;
        CardCounts forced;
        bool onlyPlay;
    } table[] = {
        {"exactly one play", {cards("9c 9d")}, counts({{"9c", 1}, {"9d", 1}}), counts({{"9c", 1}, {"9d", 1}}),
         true},
        {"every play holds the 3 of clubs",
         {cards("3c"), cards("3c 3h"), cards("3c 4d 5h 6s 7c")},
         counts({{"3c", 1}, {"3h", 1}, {"4d", 1}, {"5h", 1}, {"6s", 1}, {"7c", 1}}),
         counts({{"3c", 1}}),
         false},
        {"one play inside another", {cards("5c 5d"), cards("5c 5d 5h")},
         counts({{"5c", 1}, {"5d", 1}, {"5h", 1}}), counts({{"5c", 1}, {"5d", 1}}), false},
        {"a card twice in one play and once in another", {cards("Qh Qh"), cards("Qh Ks")},
         counts({{"Qh", 2}, {"Ks", 1}}), counts({{"Qh", 1}}), false},
        {"nothing in common", {cards("4c"), cards("8d"), cards("Jh Js")},
         counts({{"4c", 1}, {"8d", 1}, {"Jh", 1}, {"Js", 1}}), {}, false},
        {"the same play listed twice", {cards("7c 7s"), cards("7s 7c")}, counts({{"7c", 1}, {"7s", 1}}),
         counts({{"7c", 1}, {"7s", 1}}), true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        // As long as a play exists the pass flag must change nothing, so each row runs with both
        // values.
        for (bool passFlag : {false, true}) {
            const PlayGuide guide = PlayGuide::forClimbingGame(row.plays, passFlag);
            ASSERT_TRUE(guide.eligible);
            EXPECT_EQ(*guide.eligible, row.eligible);
            EXPECT_EQ(guide.forced, row.forced);
            EXPECT_EQ(guide.onlyPlay, row.onlyPlay);
            EXPECT_FALSE(guide.mustPass);
        }
    }
}

TEST(PlayGuide, ForcedCardsRepeatEachCardByItsCount) {
    // Expands counts into single cards: two of Qh and one of 3c become three entries.
    EXPECT_EQ(sortedById(PlayGuide::forcedCards(counts({{"Qh", 2}, {"3c", 1}}))), cards("3c Qh Qh"));
    EXPECT_TRUE(PlayGuide::forcedCards({}).empty());
    EXPECT_EQ(PlayGuide::cardCounts(cards("Qh 3c Qh")), counts({{"Qh", 2}, {"3c", 1}}));
}

TEST(PlayGuide, AllowsOnlyEligibleCards) {
    // An unrestricted guide has no eligible set, and that absence means any card is allowed, not
    // none.
    EXPECT_TRUE(PlayGuide::unrestricted().allows(card("2s")));
    const PlayGuide guide = PlayGuide::forClimbingGame(Plays{cards("3c"), cards("3c 3d")}, false);
    EXPECT_TRUE(guide.allows(card("3d")));
    EXPECT_FALSE(guide.allows(card("4d")));
}

TEST(PlayGuide, TheOpeningBigTwoTurnForcesTheThreeOfClubs) {
    const bigtwo::BigTwoGame game = bigtwo::testing::seededDeal(4);
    Plays plays;
    for (const auto& c : game.legalPlays()) plays.push_back(c.cards);
    // The flag is whether a combination lies on the table; on the opening turn there is none, so
    // passing is not offered.
    const PlayGuide guide = PlayGuide::forClimbingGame(plays, game.lead.has_value());
    // The opening plays share the three of clubs and nothing else, so no other card may appear
    // here.
    EXPECT_EQ(guide.forced, counts({{"3c", 1}}));
    ASSERT_TRUE(guide.eligible);
    for (const auto& [c, count] : *guide.eligible) {
        // The round uses one standard deck, so a card cannot be needed twice, and each eligible
        // card must come from the hand of the seat to move.
        EXPECT_EQ(count, 1);
        EXPECT_NE(std::find(game.hands[static_cast<std::size_t>(game.turn)].begin(),
                            game.hands[static_cast<std::size_t>(game.turn)].end(), c),
                  game.hands[static_cast<std::size_t>(game.turn)].end());
    }
}

}  // namespace
}  // namespace zv
