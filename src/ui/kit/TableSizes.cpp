/*
 * Computes the table column's width and the hand's card limit from the screen size.
 */
#include "ui/kit/TableSizes.h"

#include <algorithm>
#include <cmath>

namespace zv::ui {

namespace {

double size(double value) { return value > 0 ? value : 0; }  // also NaN → 0

}  // namespace

double tableColumnWidth(double screenWidth, double screenHeight) {
    const double wide =
        std::clamp(kTableColumnPerHeight * size(screenHeight), kTableColumnMinimum, kTableColumnMaximum);
    // At 1000 × 700 the column is 840; at 600 × 500 the minimum 760 yields to the screen's 600.
    return std::min(size(screenWidth), wide);
}

double handCardLimit(double screenHeight, bool largeCards) {
    return kHandCardPerHeight * size(screenHeight) * largeCardFactor(largeCards);
}

}  // namespace zv::ui
