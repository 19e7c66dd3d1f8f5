#include "ui/kit/KitLogic.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace zv::ui;

TEST(StepperSteps, EachClickMovesOneTowardsAndNeverPastABound) {
    struct Row {
        int value, lower, upper;
        int down, up;
        bool canDown, canUp;
    };
    const Row rows[] = {
        {5, 1, 10, 4, 6, true, true},            // inside
        {1, 1, 10, 1, 2, false, true},           // at the lower bound
        {10, 1, 10, 9, 10, true, false},         // at the upper bound
        {4, 4, 4, 4, 4, false, false},           // a range of one value
        {15, 1, 10, 14, 10, true, false},        // above the range: minus moves in by one
        {-3, 1, 10, 1, -2, false, true},         // below the range: plus moves in by one
        {INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MIN + 1, false, true},
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX - 1, INT_MAX, true, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(stepDown(r.value, r.lower, r.upper), r.down) << r.value << " in " << r.lower << "…" << r.upper;
        EXPECT_EQ(stepUp(r.value, r.lower, r.upper), r.up) << r.value << " in " << r.lower << "…" << r.upper;
        EXPECT_EQ(canStepDown(r.value, r.lower), r.canDown) << r.value;
        EXPECT_EQ(canStepUp(r.value, r.upper), r.canUp) << r.value;
    }
}

TEST(SegmentSelection, EqualValuesAreChosenByPosition) {
    KitLogic logic;
    struct Row {
        QVariantList options;
        QVariant selection;
        QVariantList chosen;
    };
    const Row rows[] = {
        {{0, 1, 2}, 1, {1}},
        {{0, 1, 2}, 1.0, {1}},                         // a number from script compares by value
        {{0, 1, 2}, 7, {}},                            // nothing matches: nothing is chosen
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")}, QStringLiteral("a"), {0, 2}},  // repeats
        {{QStringLiteral("1"), 1}, 1, {1}},            // text never equals a number
        {{0, 1}, QVariant(), {}},                      // no selection at all
        {{}, 1, {}},
    };
    for (const Row& r : rows) EXPECT_EQ(logic.selectedIndexes(r.options, r.selection), r.chosen) << r.selection.toString().toStdString();
}

}  // namespace

#include "ui/kit/TableSizes.h"

#include <limits>

namespace {

using namespace zv::ui;

// A table's column: the whole width of a narrow window, and on a wide one a
// width that grows with the height between 760 and 1240.
TEST(TableSizes, TheColumnFillsANarrowWindowAndGrowsWithATallOne) {
    const struct {
        double width;
        double height;
        double column;
    } rows[] = {
        {560, 692, 560},     // the smallest window: all of it
        {1100, 752, 902.4},  // the default window
        {1400, 872, 1046.4}, // a large one
        {1400, 500, 760},    // a low wide one keeps 760
        {2400, 1400, 1240},  // never wider than 1240
        {-5, 700, 0},
        {std::numeric_limits<double>::quiet_NaN(), 700, 0},
        {1400, std::numeric_limits<double>::quiet_NaN(), 760},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(tableColumnWidth(row.width, row.height), row.column, 1e-9) << row.width << " x " << row.height;
}

TEST(TableSizes, TheHandsLargestCardFollowsTheHeightAndTheLargeCardsSetting) {
    EXPECT_NEAR(handCardLimit(692, false), 69.2, 1e-9);
    EXPECT_NEAR(handCardLimit(872, false), 87.2, 1e-9);
    EXPECT_NEAR(handCardLimit(692, true), 83.04, 1e-9);
    EXPECT_EQ(handCardLimit(-1, true), 0);
    EXPECT_EQ(largeCardFactor(false), 1.0);
    EXPECT_GT(largeCardFactor(true), 1.0);
}

}  // namespace
