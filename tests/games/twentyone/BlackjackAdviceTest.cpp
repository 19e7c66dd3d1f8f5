#include "games/twentyone/BlackjackAdvice.h"

#include "TwentyOneTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv::twentyone {
namespace {

using testing::cards;

// The basic-strategy chart for six decks, dealer stands on soft 17, double
// after split, late surrender, written the way the chart is printed. One entry
// per up card 2, 3, … 10, A:
//   H  hit                     S  stand                P  split
//   Dh double, else hit        Ds double, else stand
//   Rh surrender, else hit
struct ChartRow {
    const char* hand;  // the cards of a representative hand
    std::vector<std::string> cells;
};

const std::vector<ChartRow> kHard{
    {"2c 3d", {"H", "H", "H", "H", "H", "H", "H", "H", "H", "H"}},           // 5
    {"2c 4d", {"H", "H", "H", "H", "H", "H", "H", "H", "H", "H"}},           // 6
    {"2c 5d", {"H", "H", "H", "H", "H", "H", "H", "H", "H", "H"}},           // 7
    {"3c 5d", {"H", "H", "H", "H", "H", "H", "H", "H", "H", "H"}},           // 8
    {"4c 5d", {"H", "Dh", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"}},       // 9
    {"4c 6d", {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H", "H"}},   // 10
    {"5c 6d", {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H"}},  // 11
    {"3c 9d", {"H", "H", "S", "S", "S", "H", "H", "H", "H", "H"}},           // 12
    {"3c Jd", {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"}},           // 13
    {"4c Qd", {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"}},           // 14
    {"5c Kd", {"S", "S", "S", "S", "S", "H", "H", "H", "Rh", "H"}},          // 15
    {"6c 10d", {"S", "S", "S", "S", "S", "H", "H", "Rh", "Rh", "Rh"}},       // 16
    {"7c 10d", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},          // 17
    {"8c 10d", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},          // 18
    {"9c 10d", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},          // 19
};

const std::vector<ChartRow> kSoft{
    {"Ac 2d", {"H", "H", "H", "Dh", "Dh", "H", "H", "H", "H", "H"}},      // A,2
    {"Ac 3d", {"H", "H", "H", "Dh", "Dh", "H", "H", "H", "H", "H"}},      // A,3
    {"Ac 4d", {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"}},     // A,4
    {"Ac 5d", {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"}},     // A,5
    {"Ac 6d", {"H", "Dh", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"}},    // A,6
    {"Ac 7d", {"S", "Ds", "Ds", "Ds", "Ds", "S", "S", "H", "H", "H"}},    // A,7
    {"Ac 8d", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},        // A,8
    {"Ac 9d", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},        // A,9
};

const std::vector<ChartRow> kPairs{
    {"2c 2d", {"P", "P", "P", "P", "P", "P", "H", "H", "H", "H"}},
    {"3c 3d", {"P", "P", "P", "P", "P", "P", "H", "H", "H", "H"}},
    {"4c 4d", {"H", "H", "H", "P", "P", "H", "H", "H", "H", "H"}},
    {"5c 5d", {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H", "H"}},
    {"6c 6d", {"P", "P", "P", "P", "P", "H", "H", "H", "H", "H"}},
    {"7c 7d", {"P", "P", "P", "P", "P", "P", "H", "H", "H", "H"}},
    {"8c 8d", {"P", "P", "P", "P", "P", "P", "P", "P", "P", "P"}},
    {"9c 9d", {"P", "P", "P", "P", "P", "S", "P", "P", "S", "S"}},
    {"10c Kd", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {"Jc Qd", {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},
    {"Ac Ad", {"P", "P", "P", "P", "P", "P", "P", "P", "P", "P"}},
};

constexpr std::int64_t kUpRanks[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 14};

// What a chart cell means when the actions allowed are `allowed`.
BJAction expected(const std::string& cell, const std::vector<BJAction>& allowed) {
    const auto has = [&](BJAction a) { return std::find(allowed.begin(), allowed.end(), a) != allowed.end(); };
    if (cell == "H") return BJAction::hit;
    if (cell == "S") return BJAction::stand;
    if (cell == "P") return BJAction::split;
    if (cell == "Dh") return has(BJAction::doubleDown) ? BJAction::doubleDown : BJAction::hit;
    if (cell == "Ds") return has(BJAction::doubleDown) ? BJAction::doubleDown : BJAction::stand;
    if (cell == "Rh") return has(BJAction::surrender) ? BJAction::surrender : BJAction::hit;
    ADD_FAILURE() << "unknown cell " << cell;
    return BJAction::hit;
}

// A first hand of two cards: every action, split only for a pair.
std::vector<BJAction> firstTwoCards(const BJHand& hand) {
    std::vector<BJAction> actions{BJAction::hit, BJAction::stand, BJAction::doubleDown};
    if (sameSplitValue(hand.cards[0], hand.cards[1])) actions.push_back(BJAction::split);
    actions.push_back(BJAction::surrender);
    return actions;
}

void checkChart(const std::vector<ChartRow>& chart, const std::vector<BJAction>& allowedOverride = {}) {
    for (const ChartRow& row : chart) {
        ASSERT_EQ(row.cells.size(), 10u) << row.hand;
        BJHand hand;
        hand.cards = cards(row.hand);
        const auto allowed = allowedOverride.empty() ? firstTwoCards(hand) : allowedOverride;
        for (std::size_t column = 0; column < 10; ++column) {
            EXPECT_EQ(advice(hand, kUpRanks[column], allowed), expected(row.cells[column], allowed))
                << row.hand << " against " << kUpRanks[column];
        }
    }
}

TEST(BlackjackAdvice, HardTotalsFollowTheChartCellByCell) { checkChart(kHard); }

TEST(BlackjackAdvice, SoftTotalsFollowTheChartCellByCell) { checkChart(kSoft); }

TEST(BlackjackAdvice, PairsFollowTheChartCellByCell) { checkChart(kPairs); }

TEST(BlackjackAdvice, AfterASplitNoSurrenderIsOffered) {
    // A split hand may double but not surrender: Rh becomes a hit.
    const std::vector<BJAction> split{BJAction::hit, BJAction::stand, BJAction::doubleDown};
    checkChart(kHard, split);
    checkChart(kSoft, split);
}

TEST(BlackjackAdvice, ThreeCardTotalsHitWhereTheChartDoubles) {
    // The same totals in three cards: only hit and stand are allowed.
    const std::vector<BJAction> hitOrStand{BJAction::hit, BJAction::stand};
    const std::vector<ChartRow> hard{
        {"2c 3d 4h", kHard[4].cells},   // 9
        {"2c 3d 5h", kHard[5].cells},   // 10
        {"2c 4d 5h", kHard[6].cells},   // 11
        {"2c 4d 6h", kHard[7].cells},   // 12
        {"4c 5d 7h", kHard[11].cells},  // 16
    };
    checkChart(hard, hitOrStand);
    const std::vector<ChartRow> soft{
        {"Ac 2d 4h", kSoft[4].cells},  // soft 17
        {"Ac 3d 4h", kSoft[5].cells},  // soft 18
        {"Ac 2d 2h", kSoft[2].cells},  // soft 15
    };
    checkChart(soft, hitOrStand);
    // Hard 20 and 21 of three cards stand.
    const std::vector<ChartRow> high{{"5c 5d Kh", kHard[12].cells}, {"7c 7d 7h", kHard[12].cells}};
    checkChart(high, hitOrStand);
}

TEST(BlackjackAdvice, PairsThatMayNotSplitGoByTheirTotal) {
    const std::vector<BJAction> noSplit{BJAction::hit, BJAction::stand, BJAction::doubleDown};
    struct Case {
        const char* hand;
        std::int64_t up;
        BJAction advised;
    };
    const Case cases[] = {
        {"8c 8d", 10, BJAction::hit},   // hard 16, never surrendered as a pair
        {"8c 8d", 6, BJAction::stand},
        {"Ac Ad", 6, BJAction::doubleDown},  // soft 12
        {"Ac Ad", 7, BJAction::hit},
        {"Kc Qd", 6, BJAction::stand},  // hard 20
        {"9c 9d", 7, BJAction::stand},  // hard 18
    };
    for (const Case& c : cases) {
        BJHand hand;
        hand.cards = cards(c.hand);
        EXPECT_EQ(advice(hand, c.up, noSplit), c.advised) << c.hand << " against " << c.up;
    }
    // Eights with surrender still allowed are split, not surrendered, against a ten.
    BJHand eights;
    eights.cards = cards("8c 8d");
    EXPECT_EQ(advice(eights, 10, firstTwoCards(eights)), BJAction::split);
    // And with split taken away but surrender allowed, a pair of eights is hit.
    EXPECT_EQ(advice(eights, 10, std::vector<BJAction>{BJAction::hit, BJAction::stand, BJAction::surrender}),
              BJAction::hit);
}

TEST(BlackjackAdvice, FaceCardsCountAsTenForTheUpCard) {
    BJHand sixteen;
    sixteen.cards = cards("10c 6d");
    const auto allowed = firstTwoCards(sixteen);
    for (std::int64_t up : {10, 11, 12, 13}) EXPECT_EQ(advice(sixteen, up, allowed), BJAction::surrender) << up;
    EXPECT_EQ(dealerUpValue(14), 11);
    EXPECT_EQ(dealerUpValue(12), 10);
    EXPECT_EQ(dealerUpValue(7), 7);
}

}  // namespace
}  // namespace zv::twentyone
