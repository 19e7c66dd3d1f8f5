#include "records/FannedRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <numeric>
#include <vector>

namespace zv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct GeometryCase {
    int n;
    double availableWidth;
    double cardWidth;
    std::vector<int> rows;
    double height;
};

TEST(FannedRows, RowsAndHeightOfWorkedExamples) {
    const std::vector<GeometryCase> cases{
        {13, 300, 50, {7, 6}, 129},       // m = 11: two rows, spread 7 + 6
        {13, 400, 60, {7, 6}, 154.8},     // m = 12
        {5, 300, 50, {5}, 87},
        {20, 200, 40, {7, 7, 6}, 136.8},  // m = 9: three rows
        {3, 30, 50, {1, 1, 1}, 171},      // narrower than a card: one per row
        {0, 300, 50, {}, 87},             // an empty hand is measured as one row
        {-4, 300, 50, {}, 87},
        {11, 300, 50, {11}, 87},          // exactly m fits in one row
        {12, 300, 50, {6, 6}, 129},       // one more than m: spread evenly
        {10, 100, 50, {3, 3, 3, 1}, 213},  // m = 3: four rows; only the last is short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << ", W " << c.availableWidth << ", w " << c.cardWidth);
        EXPECT_EQ(fannedHandRows(c.n, c.availableWidth, c.cardWidth), c.rows);
        EXPECT_NEAR(fannedHandHeight(c.n, c.availableWidth, c.cardWidth), c.height, 1e-9);
    }
}

struct PointCase {
    int n;
    double availableWidth;
    double cardWidth;
    double x;
    double y;
    std::optional<int> index;
};

TEST(FannedRows, CardUnderAPoint) {
    const std::vector<PointCase> cases{
        {13, 300, 50, 150, 100, 10},   // second row (6 wide, starts at 62.5), column 3
        {5, 300, 50, 0, 0, 0},         // far left of the only row: the first card
        {5, 300, 50, 1000, 1000, 4},   // far right and below: the last card
        {5, 300, 50, 112.4, 50, 1},    // row starts at 75: 112.4 is on the second card's strip
        {5, 300, 50, 125, 50, 2},      // a strip boundary belongs to the card on the right
        {5, 300, 50, 180, 50, 4},      // inside the last card's uncovered width
        {13, 300, 50, 150, 17 + 41.9, 4},  // just above the row step: still the top row
        {13, 300, 50, 150, 17 + 42, 10},   // the overlap of the rows belongs to the lower row
        {13, 300, 50, 150, -500, 4},   // above the hand: the top row (7 wide, from 50)
        {20, 200, 40, -50, 1e6, 14},   // below and left: first card of the last row
        {0, 300, 50, 10, 10, std::nullopt},
        {-1, 300, 50, 10, 10, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " at (" << c.x << ", " << c.y << ")");
        EXPECT_EQ(fannedHandCardIndex(c.n, c.x, c.y, c.availableWidth, c.cardWidth), c.index);
    }
}

TEST(FannedRows, RowsCoverEveryCardEvenlyWithinTheRowLimit) {
    for (const double width : {30.0, 120.0, 300.0, 777.0}) {
        for (const double cardWidth : {20.0, 50.0, 61.5}) {
            const int perRow = fannedHandCardsPerRow(width, cardWidth);
            for (int n = 1; n <= 60; ++n) {
                const std::vector<int> rows = fannedHandRows(n, width, cardWidth);
                SCOPED_TRACE(testing::Message() << "n " << n << ", W " << width << ", w " << cardWidth);
                ASSERT_FALSE(rows.empty());
                EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), 0), n);
                EXPECT_EQ(rows.size(), static_cast<std::size_t>((n + perRow - 1) / perRow));
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    EXPECT_LE(rows[i], perRow);
                    if (i + 1 < rows.size()) {
                        EXPECT_EQ(rows[i], rows.front());  // only the last is shorter
                    }
                }
                EXPECT_LE(rows.front() - rows.back(), static_cast<int>(rows.size()) - 1);
                // Every card is found at the middle of its own strip.
                const double h = 1.4 * cardWidth;
                int index = 0;
                for (std::size_t r = 0; r < rows.size(); ++r) {
                    const double left = (width - ((rows[r] - 1) * 0.5 * cardWidth + cardWidth)) / 2;
                    for (int col = 0; col < rows[r]; ++col, ++index) {
                        const double x = left + (col + 0.5) * 0.5 * cardWidth;
                        const double y = 0.34 * cardWidth + (static_cast<double>(r) + 0.5) * 0.6 * h;
                        EXPECT_EQ(fannedHandCardIndex(n, x, y, width, cardWidth), index);
                    }
                }
            }
        }
    }
}

struct EdgeCase {
    const char* what;
    int n;
    double availableWidth;
    double cardWidth;
    double x;
    double y;
    std::vector<int> rows;  // exact rows expected
    double height;
    int index;
};

TEST(FannedRows, InputsOutsideTheirRangeGiveBoundedAnswers) {
    const std::vector<EdgeCase> cases{
        {"card width 0", 5, 300, 0, 10, 10, {5}, 0, 0},
        {"negative card width", 5, 300, -50, 200, 10, {5}, 0, 4},
        {"NaN card width", 5, 300, kNaN, 10, 10, {5}, 0, 0},
        {"infinite card width", 5, 300, kInf, 10, 10, {5}, 0, 0},
        {"NaN available width", 3, kNaN, 50, 10, 10, {1, 1, 1}, 171, 0},
        {"negative available width", 3, -100, 50, 10, 1000, {1, 1, 1}, 171, 2},
        {"minus infinite available width", 2, -kInf, 50, 10, 10, {1, 1}, 129, 0},
        {"infinite available width", 40, kInf, 50, 10, 10, {40}, 87, 0},
        {"NaN point", 13, 300, 50, kNaN, kNaN, {7, 6}, 129, 0},
        {"infinite point", 13, 300, 50, kInf, kInf, {7, 6}, 129, 12},
        {"minus infinite point", 13, 300, 50, -kInf, -kInf, {7, 6}, 129, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fannedHandRows(c.n, c.availableWidth, c.cardWidth), c.rows);
        EXPECT_NEAR(fannedHandHeight(c.n, c.availableWidth, c.cardWidth), c.height, 1e-9);
        EXPECT_EQ(fannedHandCardIndex(c.n, c.x, c.y, c.availableWidth, c.cardWidth), c.index);
    }
}

TEST(FannedRows, AnAbsurdCountIsCappedInsteadOfMakingAHugeList) {
    const int huge = std::numeric_limits<int>::max();
    const std::vector<int> rows = fannedHandRows(huge, 10, 50);  // one card per row
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kMaxFannedCards));
    EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), 0), kMaxFannedCards);
    EXPECT_TRUE(std::isfinite(fannedHandHeight(huge, 10, 50)));
    EXPECT_EQ(fannedHandCardIndex(huge, 0, 1e300, 10, 50), kMaxFannedCards - 1);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// The fitted card is the largest that keeps the hand in one row within the
// width and the height; a hand that cannot fit even the smallest card takes
// the smallest and wraps.
TEST(FannedRowsFit, TheLargestCardThatKeepsTheHandInOneRowAndInItsHeight) {
    struct Case {
        int n;
        double width;
        double budget;
        double smallest;
        double largest;
        double card;
    };
    const Case cases[] = {
        {13, 536, 1000, 36, 69.2, 69.2},       // the largest allowed
        {13, 536, 1000, 36, 200, 536.0 / 7},   // the width: 13 cards are 7 cards wide
        {20, 536, 1000, 44, 200, 536 / 10.5},  // the Dou Dizhu landlord at the smallest window
        {13, 536, 87, 36, 200, 50},            // the height: a row is 1.74 cards high
        {13, 200, 1000, 36, 200, 36},          // too narrow: the smallest
        {13, 536, 10, 36, 200, 36},            // too low: the smallest
        {1, 99, 1000, 0, 200, 66},             // one card measures as two
        {0, 99, 1000, 0, 200, 66},
        {13, kNaN, 87, 36, 200, 50},           // NaN limits nothing
        {13, 536, kNaN, 36, 200, 536.0 / 7},
        {13, 536, 1000, 60, 40, 60},           // the smallest wins
    };
    for (const Case& c : cases) {
        const double card = fannedHandFitCardWidth(c.n, c.width, c.budget, c.smallest, c.largest);
        EXPECT_NEAR(card, c.card, 1e-9) << c.n << " in " << c.width << " x " << c.budget;
        // Whenever the hand got more than the smallest card, it fits.
        if (card > c.smallest && std::isfinite(c.width) && c.n > 1) {
            EXPECT_EQ(fannedHandRows(c.n, c.width, card).size(), 1u) << c.n << " in " << c.width;
            if (std::isfinite(c.budget)) {
                EXPECT_LE(fannedHandHeight(c.n, c.width, card), c.budget + 1e-9);
            }
        }
    }
}

}  // namespace
}  // namespace zv
