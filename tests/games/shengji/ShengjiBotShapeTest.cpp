// The cost orders of the computer player and the plays it builds to a
// wanted shape from a pool of cards.

#include "games/shengji/ShengjiBot.h"

#include "ShengjiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zv::shengji::shengji_bot_shape_test {

using namespace ShengjiBot;
using testing::cards;

// A cost that ties every card: the pool falls back on suits, the pairs on
// order values.
std::int64_t flatCost(const SJRules&, const Card&) { return 0; }

// Pairs a cost order with the label that SCOPED_TRACE prints, so a failure inside a loop over the
// orders tells which one was in use.
struct NamedCost {
    const char* name;
    CostOrder cost;
};

// The orders that the last two tests run through. The flat cost stays out: it answers 0 for each
// card, so it has no preference to check.
const NamedCost kCostOrders[] = {
    {"keepPoints", &keepPointsCost}, {"feedPoints", &feedPointsCost}, {"sparePoints", &sparePointsCost},
    {"highFirst", &highFirstCost},   {"lowFirst", &lowFirstCost},
};

// --- Cost orders -------------------------------------------------------------------

TEST(ShengjiBotCostOrder, TheFiveOrdersCardByCard) {
    const SJRules level2Hearts{2, Suit::hearts};
    const SJRules level5Hearts{5, Suit::hearts};
    const SJRules level10NoTrump{10, std::nullopt};
    // The sums are written out to show how a cost is put together. keepPoints adds 1000 for a
    // trump and 300 for a point card; feedPoints adds the same 1000 but takes off 500 for a five
    // and 1000 for a ten or king; sparePoints adds 40 for a point card and nothing for a trump.
    // The king of hearts thus costs 1312, 12 and 52. highFirst is the order value negated.
    const struct {
        // The rules stand in each row because the order value depends on the level: ranks above it
        // move down by one to close the gap. At level 5 the 4 is worth 4 and the 6 is worth 5, and
        // the fives rise to 14, or 15 in the trump suit. Without a trump suit the level cards are
        // worth 14 and the jokers follow at 15 and 16.
        SJRules rules;
        const char* card;
        std::int64_t keep, feed, spare, high, low;
    } cases[] = {
        // Level 2, hearts trump.
        {level2Hearts, "3s", 2, 2, 2, -2, 2},
        {level2Hearts, "As", 13, 13, 13, -13, 13},
        {level2Hearts, "5s", 304, 4 - 500, 44, -4, 4},
        {level2Hearts, "Ts", 309, 9 - 1000, 49, -9, 9},
        {level2Hearts, "Ks", 312, 12 - 1000, 52, -12, 12},
        {level2Hearts, "3h", 1000 + 2, 1000 + 2, 2, -2, 2},
        {level2Hearts, "2s", 1000 + 14, 1000 + 14, 14, -14, 14},
        {level2Hearts, "2h", 1000 + 15, 1000 + 15, 15, -15, 15},
        {level2Hearts, "sj", 1000 + 16, 1000 + 16, 16, -16, 16},
        {level2Hearts, "bj", 1000 + 17, 1000 + 17, 17, -17, 17},
        {level2Hearts, "Kh", 1000 + 12 + 300, 1000 + 12 - 1000, 52, -12, 12},
        {level2Hearts, "5h", 1000 + 4 + 300, 1000 + 4 - 500, 44, -4, 4},
        {level2Hearts, "Th", 1000 + 9 + 300, 1000 + 9 - 1000, 49, -9, 9},
        // Level 5, hearts trump: the fives are level cards and keep their point rank.
        {level5Hearts, "5s", 1000 + 14 + 300, 1000 + 14 - 500, 14 + 40, -14, 14},
        {level5Hearts, "5h", 1000 + 15 + 300, 1000 + 15 - 500, 15 + 40, -15, 15},
        {level5Hearts, "6s", 5, 5, 5, -5, 5},
        {level5Hearts, "4s", 4, 4, 4, -4, 4},
        {level5Hearts, "Ks", 12 + 300, 12 - 1000, 52, -12, 12},
        // Level 10, no trump suit.
        {level10NoTrump, "Td", 1000 + 14 + 300, 1000 + 14 - 1000, 14 + 40, -14, 14},
        {level10NoTrump, "bj", 1000 + 16, 1000 + 16, 16, -16, 16},
        {level10NoTrump, "sj", 1000 + 15, 1000 + 15, 15, -15, 15},
        {level10NoTrump, "Ks", 12 + 300, 12 - 1000, 52, -12, 12},
        {level10NoTrump, "9h", 9, 9, 9, -9, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " at level " + std::to_string(c.rules.level));
        const Card card = testing::card(c.card);
        EXPECT_EQ(keepPointsCost(c.rules, card), c.keep) << "keepPoints";
        EXPECT_EQ(feedPointsCost(c.rules, card), c.feed) << "feedPoints";
        EXPECT_EQ(sparePointsCost(c.rules, card), c.spare) << "sparePoints";
        EXPECT_EQ(highFirstCost(c.rules, card), c.high) << "highFirst";
        EXPECT_EQ(lowFirstCost(c.rules, card), c.low) << "lowFirst";
        // Ties lowFirst to the rules themselves and not just to the table, so a change to
        // orderValue that the cost order does not follow shows up here.
        EXPECT_EQ(lowFirstCost(c.rules, card), c.rules.orderValue(card)) << "lowFirst is the order value";
    }
}

// Sorting shows what the sums do to whole classes of cards. Under feedPoints the trump king costs
// 1000 + 12 - 1000 = 12 and lands among the plain cards, between the 3s at 2 and the As at 13.
// Under keepPoints the same king comes last at 1312, behind the big joker at 1017.
TEST(ShengjiBotCostOrder, WhatComesFirstUnderEachOrder) {
    // Level 2, hearts trump: each list sorted by the order's cost, cheapest first.
    const SJRules rules{2, Suit::hearts};
    // The pool holds ties on purpose: Kh and Ks both cost 52 under sparePoints, and 3s and 3h both
    // cost 2. Their order here, Kh before Ks and 3s before 3h, is the order the expected lists
    // show.
    const auto pool = cards("Kh bj 2s Ks 3s 5s As sj Ts 3h 2h");
    const struct {
        CostOrder cost;
        const char* name;
        std::string expected;
    } cases[] = {
        {&keepPointsCost, "keepPoints: plain first, point cards last in each class",
         "3s As 5s Ts Ks 3h 2s 2h sj bj Kh"},
        {&feedPointsCost, "feedPoints: 10s and Ks, then 5s, then the rest", "Ts Ks 5s 3s Kh As 3h 2s 2h sj bj"},
        {&sparePointsCost, "sparePoints: low cards, then points", "3s 3h As 2s 2h sj bj 5s Ts Kh Ks"},
        {&highFirstCost, "highFirst", "bj sj 2h 2s As Kh Ks Ts 5s 3s 3h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sorted = pool;
        // The sort has to be stable: the cost alone does not separate equal cards such as 3s and
        // 3h under highFirst, so an unstable sort could return either order and the comparison
        // would not be repeatable.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Card& a, const Card& b) { return c.cost(rules, a) < c.cost(rules, b); });
        EXPECT_EQ(sorted, cards(c.expected));
    }
}

// --- Pairs in a list ---------------------------------------------------------------------

TEST(ShengjiBotPairedCards, EachCardHeldTwiceOnceInOrderOfFirstOccurrence) {
    // A third copy adds no second entry, as the three 3c show. The place in the result goes by the
    // first copy and not by where the pair is completed: in 9d 7s 7s 9d the sevens are complete
    // first, yet 9d leads. Equal rank in two suits, as in 5h 5d, is no pair.
    const struct {
        std::string list;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"3s 4s 5s", ""},
        {"7s 3c 7s 9d 3c 3c Kh", "7s 3c"},
        {"9d 7s 7s 9d", "9d 7s"},
        {"sj bj bj sj 2c", "sj bj"},
        {"5h 5d", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(pairedCards(cards(c.list)), cards(c.expected));
    }
}

// --- Building a shape -----------------------------------------------------------------------

struct BuildCase {
    const char* what;
    // One code per component: 1 is a single, 2 a pair, and 100 + n a tractor of n pairs, which
    // takes 2n cards. So {102, 1} demands 2 * 2 + 1 = 5 cards.
    std::vector<std::int64_t> signature;
    std::string pool;
    CostOrder cost;
    std::optional<std::string> expected;  // none: absent
};

// Runs each case through buildShape and compares the cards in sequence, so the expected text fixes
// the order of the components and of the cards in them as well as the choice.
void checkBuilds(const SJRules& rules, std::span<const BuildCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pool = cards(c.pool);
        const auto built = buildShape(c.signature, pool, rules, c.cost);
        if (!c.expected) {
            EXPECT_FALSE(built.has_value());
            continue;
        }
        // The fatal check keeps the next line from reading an absent result. It leaves only this
        // function: the remaining cases of the table are skipped, but a caller that loops over
        // cost orders goes on to the next one.
        ASSERT_TRUE(built.has_value());
        EXPECT_EQ(*built, cards(*c.expected));
    }
}

const SJRules kLevel2Hearts{2, Suit::hearts};

// Only the number of cards decides whether a play exists. A signature without entries demands zero
// cards, which even an empty pool meets, while {2, 2, 2} demands six and fails on five although
// two pairs are there. Once the number suffices, missing pairs or runs break the shape down and do
// not make it fail.
TEST(ShengjiBotBuildShape, SizesAndAbsentResults) {
    const BuildCase cases[] = {
        {"an empty signature gives an empty play", {}, "3s 4s", &lowFirstCost, ""},
        {"an empty signature from an empty pool", {}, "", &lowFirstCost, ""},
        {"a single from an empty pool", {1}, "", &lowFirstCost, std::nullopt},
        {"a pair from one card", {2}, "3s", &lowFirstCost, std::nullopt},
        {"a tractor and a single from four cards", {102, 1}, "3s 3s 4s 4s", &lowFirstCost, std::nullopt},
        {"three pairs from five cards of pairs", {2, 2, 2}, "3s 3s 4s 4s 9s", &lowFirstCost, std::nullopt},
        // No pair in the pool: the tractor becomes three pairs, each pair two
        // singles; nine singles in pool order.
        {"a pool of exactly the size: all of it, cheapest first", {103, 2, 1}, "Ks 3s 9s 4s Qs 6s Js 8s 7s",
         &lowFirstCost, "3s 4s 6s 7s 8s 9s Js Qs Ks"},
        {"the same under highFirst", {103, 2, 1}, "Ks 3s 9s 4s Qs 6s Js 8s 7s", &highFirstCost,
         "Ks Qs Js 9s 8s 7s 6s 4s 3s"},
    };
    checkBuilds(kLevel2Hearts, cases);
}

// A tractor takes the longest run of pairs it can use, and among runs of that length the lowest;
// the cost has no say in this. Only what the run leaves open is filled by cost. For {103} from the
// pairs 3 4 6 7 the run 3 4 is taken under both orders, then lowFirst adds the 6 and highFirst the
// 7, which are the cards 7s and 8s.
TEST(ShengjiBotBuildShape, TractorsFromRunsOfPairsByOrderValue) {
    // Level 2, hearts trump: a plain spade of rank r has order value r - 1.
    const BuildCase cases[] = {
        {"pairs 4 5 7 8 9: the run 7 8 9", {103}, "Ts Ts 5s 5s 9s 9s 6s 6s 8s 8s", &lowFirstCost, "8s 8s 9s 9s Ts Ts"},
        {"runs by order value alone, whatever the cost (highFirst)", {103}, "Ts Ts 5s 5s 9s 9s 6s 6s 8s 8s",
         &highFirstCost, "8s 8s 9s 9s Ts Ts"},
        {"runs by order value alone, whatever the cost (feedPoints)", {103}, "Ts Ts 5s 5s 9s 9s 6s 6s 8s 8s",
         &feedPointsCost, "8s 8s 9s 9s Ts Ts"},
        {"pairs 3 4 6 7: the run 3 4, then the cheapest pair by order value", {103}, "4s 4s 5s 5s 7s 7s 8s 8s",
         &lowFirstCost, "4s 4s 5s 5s 7s 7s"},
        {"the same under highFirst: the run 3 4, then the 7", {103}, "4s 4s 5s 5s 7s 7s 8s 8s", &highFirstCost,
         "4s 4s 5s 5s 8s 8s"},
        {"the longest run first: 5 6 7 before 2 3", {103}, "3s 3s 4s 4s 6s 6s 7s 7s 8s 8s", &lowFirstCost,
         "6s 6s 7s 7s 8s 8s"},
        {"a run longer than wanted: its lowest part", {102}, "8s 8s 6s 6s 7s 7s", &highFirstCost, "6s 6s 7s 7s"},
        {"among runs of the wanted length the lowest", {102}, "Js Js Qs Qs 3s 3s 4s 4s", &highFirstCost,
         "3s 3s 4s 4s"},
        {"four pairs from two runs of two", {104}, "7s 7s 6s 6s 4s 4s 3s 3s", &lowFirstCost, "3s 3s 4s 4s 6s 6s 7s 7s"},
        {"the longest tractor first, whatever the signature's order", {102, 103}, "3s 3s 4s 4s 6s 6s 7s 7s 8s 8s",
         &lowFirstCost, "6s 6s 7s 7s 8s 8s 3s 3s 4s 4s"},
        {"no run: the tractor becomes pairs", {102}, "3s 3s 9s 9s Ks Ks", &lowFirstCost, "3s 3s 9s 9s"},
        {"no run: the pairs the cost prefers", {102}, "3s 3s 9s 9s Ks Ks", &highFirstCost, "Ks Ks 9s 9s"},
        {"one pair: the rest of the tractor becomes a pair and two singles", {102}, "3s 3s 9s Js", &lowFirstCost,
         "3s 3s 9s Js"},
        // Trumps: the ace of hearts 13, the level cards of clubs and spades
        // 14 each, the two of hearts 15. No window of three is a run; the
        // ace and the two of clubs are, and the two of spades (1014) is the
        // cheapest pair left before the two of hearts (1015).
        {"equal order values end a run", {103}, "2h 2h 2s 2s 2c 2c Ah Ah", &keepPointsCost, "Ah Ah 2c 2c 2s 2s"},
        {"equal order values end a run; the pair highFirst prefers", {103}, "2h 2h 2s 2s 2c 2c Ah Ah",
         &highFirstCost, "Ah Ah 2c 2c 2h 2h"},
        {"the trump level card runs on into the jokers", {102}, "bj bj sj sj 2h 2h", &highFirstCost,
         "2h 2h sj sj"},
        {"a tractor, a pair and a single, in that order", {1, 2, 102}, "Ks Js 9s 9s 4s 4s 3s 3s", &lowFirstCost,
         "3s 3s 4s 4s 9s 9s Js"},
    };
    checkBuilds(kLevel2Hearts, cases);
}

// Runs go by order value across suits: As at 13 and 2d at 14 are neighbours. Two level pairs share
// the value 14 and form no run, so they are taken as single pairs, and the tie puts hearts before
// spades.
TEST(ShengjiBotBuildShape, RunsWithoutATrumpSuit) {
    // Level 2, no trump suit: the aces 13, the level cards 14, the small joker 15.
    const BuildCase cases[] = {
        {"an ace pair and a level pair", {102}, "2d 2d As As", &lowFirstCost, "As As 2d 2d"},
        {"a level pair and the small jokers", {102}, "sj sj 2s 2s", &lowFirstCost, "2s 2s sj sj"},
        {"two level pairs do not run", {102}, "2s 2s 2h 2h", &lowFirstCost, "2h 2h 2s 2s"},
    };
    checkBuilds(SJRules{2, std::nullopt}, cases);
}

// Pairs are ranked by the cost of their card, ties by the lower order value and then by suit.
// feedPoints takes the tens at 9 - 1000 = -991 before the kings at -988, while sparePoints takes
// the threes at 2 and then the fives at 44, ahead of the tens at 49.
TEST(ShengjiBotBuildShape, PairsAreTheCheapestLeft) {
    const char* pool = "Ks Ks 5s 5s 3s 3s Ts Ts";
    // When pairs run out, a wanted pair becomes two singles picked by cost. Under feedPoints the
    // pool 9s 3s Ks 6s gives Ks at -988 and then 3s at 2. The flat cost row separates the tie
    // rules: the threes win on order value, 2 against 8, although clubs would come first by suit.
    const BuildCase cases[] = {
        {"keepPoints", {2, 2}, pool, &keepPointsCost, "3s 3s 5s 5s"},
        {"feedPoints", {2, 2}, pool, &feedPointsCost, "Ts Ts Ks Ks"},
        {"sparePoints", {2, 2}, pool, &sparePointsCost, "3s 3s 5s 5s"},
        {"highFirst", {2, 2}, pool, &highFirstCost, "Ks Ks Ts Ts"},
        {"lowFirst", {2, 2}, pool, &lowFirstCost, "3s 3s 5s 5s"},
        {"sparePoints: non-point pairs first", {2, 2}, "Ks Ks 9s 9s 5s 5s Js Js", &sparePointsCost, "9s 9s Js Js"},
        {"a pair from a pool without pairs: the two cheapest", {2}, "9s 3s Ks 6s", &lowFirstCost, "3s 6s"},
        {"the same under highFirst", {2}, "9s 3s Ks 6s", &highFirstCost, "Ks 9s"},
        {"the same under feedPoints", {2}, "9s 3s Ks 6s", &feedPointsCost, "Ks 3s"},
        {"two pairs from a pool of one pair", {2, 2}, "Ks 3s 3s 9s", &lowFirstCost, "3s 3s 9s Ks"},
        {"pairs of equal cost: the lower order value", {2}, "9c 9c 3s 3s", &flatCost, "3s 3s"},
        {"pairs of equal cost and order value: clubs first", {2}, "7s 7s 7c 7c", &lowFirstCost, "7c 7c"},
    };
    checkBuilds(kLevel2Hearts, cases);
}

// Singles spare the pairs that remain, even when a paired card is cheaper: 9s at 8 goes before 4s
// at 3. Pairs are broken up only once the unpaired cards are used, and then in cost order, so the
// fourth single takes the other 4s before a 7s is touched.
TEST(ShengjiBotBuildShape, SinglesFromUnpairedCardsFirst) {
    const char* pool = "4s 4s 9s 7s 7s Js";
    // Singles of equal cost go straight to the suit, without the order value that separates pairs.
    // Under the flat cost Kc therefore beats 3d, although it ranks far higher.
    const BuildCase cases[] = {
        {"two singles: the unpaired cards", {1, 1}, pool, &lowFirstCost, "9s Js"},
        {"three: then the cheapest card of a pair", {1, 1, 1}, pool, &lowFirstCost, "9s Js 4s"},
        {"four: both cards of the cheapest pair", {1, 1, 1, 1}, pool, &lowFirstCost, "9s Js 4s 4s"},
        {"five", {1, 1, 1, 1, 1}, pool, &lowFirstCost, "9s Js 4s 4s 7s"},
        {"three under highFirst", {1, 1, 1}, pool, &highFirstCost, "Js 9s 7s"},
        {"a pair and a single: the single not from the pair left", {2, 1}, pool, &lowFirstCost, "4s 4s 9s"},
        {"equal costs: clubs before spades", {1}, "7s 7c", &lowFirstCost, "7c"},
        {"the flat cost: by suit, clubs first", {1}, "9s 3d Kc", &flatCost, "Kc"},
    };
    checkBuilds(kLevel2Hearts, cases);
}

// Sevens of plain suits carry no points and share the order value 6, so the five orders cannot
// tell them apart. The spades stand first in the pools, which means a result that merely kept the
// pool order would fail.
TEST(ShengjiBotBuildShape, EqualCostsStandClubsFirstUnderEveryOrder) {
    for (const auto& order : kCostOrders) {
        SCOPED_TRACE(order.name);
        const BuildCase cases[] = {
            {"one single", {1}, "7s 7c", order.cost, "7c"},
            {"one pair", {2}, "7s 7s 7c 7c", order.cost, "7c 7c"},
            {"two singles", {1, 1}, "7s 7d 7c", order.cost, "7c 7d"},
        };
        checkBuilds(kLevel2Hearts, cases);
    }
}

// Checks what holds whatever the cost order prefers, so it compares numbers of cards and not an
// exact sequence.
TEST(ShengjiBotBuildShape, AbsentExactlyWhenThePoolIsTooSmall) {
    // Under every order: from a larger pool as many cards as the signature
    // demands, none more often than the pool holds it; from a pool of
    // exactly that size all of it; from one card fewer nothing.
    const auto pool = cards("3s 3s 4s 4s 5s 7s 7s 9s Ts Ts Js Qs Qs Ks As");
    // No signature may demand more than the fifteen cards of the pool, and none may be empty,
    // because the loop below reads its first entry. {103, 102, 2, 1, 1, 1} uses all fifteen. {105,
    // 2, 1} asks for six pairs where the pool has five, so part of it has to be made from singles.
    const std::vector<std::vector<std::int64_t>> signatures{
        {1}, {2}, {2, 1}, {102}, {103}, {2, 2, 2}, {102, 2, 1, 1}, {104, 2}, {103, 102, 2, 1, 1, 1}, {105, 2, 1}};
    for (const auto& order : kCostOrders) {
        for (const auto& signature : signatures) {
            SCOPED_TRACE(std::string(order.name) + ", " + std::to_string(signature.size()) + " entries from " +
                         std::to_string(signature.front()));
            std::size_t demanded = 0;
            // Counts cards by the signature codes: 103 gives 2 * (103 - 100) = 6, while 1 and 2
            // stand for themselves.
            for (const auto code : signature)
                demanded += static_cast<std::size_t>(code < 100 ? code : 2 * (code - 100));
            const auto built = buildShape(signature, pool, kLevel2Hearts, order.cost);
            ASSERT_TRUE(built.has_value());
            EXPECT_EQ(built->size(), demanded);
            // Guards against dealing a card twice, for example once in a tractor and again as a
            // single.
            for (const Card& c : *built)
                EXPECT_LE(std::count(built->begin(), built->end(), c), std::count(pool.begin(), pool.end(), c));

            // Takes the first and the last cards of the pool as two pools of the exact size. For
            // {2} these are 3s 3s, a real pair, and Ks As, which must be used as two singles. When
            // the signature demands all fifteen cards both offsets are 0. The subtraction is
            // unsigned, so it relies on demanded not exceeding the pool.
            for (const std::size_t offset : {std::size_t{0}, pool.size() - demanded}) {
                const std::vector<Card> exact(pool.begin() + static_cast<std::ptrdiff_t>(offset),
                                              pool.begin() + static_cast<std::ptrdiff_t>(offset + demanded));
                const auto all = buildShape(signature, exact, kLevel2Hearts, order.cost);
                ASSERT_TRUE(all.has_value());
                // With nothing left over the choice is forced, but the sequence still depends on
                // the cost order, so only the set of cards is compared.
                EXPECT_TRUE(std::is_permutation(all->begin(), all->end(), exact.begin(), exact.end()));
                // Dropping the first card needs a window that is not empty, which holds because
                // each signature demands at least one card. For {1} this leaves an empty pool.
                const std::vector<Card> short_(exact.begin() + 1, exact.end());
                EXPECT_FALSE(buildShape(signature, short_, kLevel2Hearts, order.cost).has_value());
            }
        }
    }
}

}  // namespace zv::shengji::shengji_bot_shape_test
