#include "records/FannedRows.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

constexpr double kHeightPerWidth = 1.4;
constexpr double kOverlap = 0.5;     // of a card width, between neighbours in a row
constexpr double kRowStep = 0.6;     // of a card height, between rows
constexpr double kTopMargin = 0.34;  // of a card width, above the first row

bool usableCardWidth(double cardWidth) { return std::isfinite(cardWidth) && cardWidth > 0; }

int cappedCount(int n) { return std::clamp(n, 0, kMaxFannedCards); }

// ⌊value⌋ as an index in 0 … last; NaN gives 0, anything beyond the ends the end.
int clampedFloor(double value, int last) {
    if (!(value > 0)) return 0;  // also NaN
    if (value >= static_cast<double>(last)) return last;
    return static_cast<int>(std::floor(value));
}

int rowCount(int cards, int perRow) { return (cards + perRow - 1) / perRow; }

double rowWidth(int cards, double cardWidth) { return (cards - 1) * kOverlap * cardWidth + cardWidth; }

}  // namespace

int fannedHandCardsPerRow(double availableWidth, double cardWidth) {
    if (!usableCardWidth(cardWidth)) return kMaxFannedCards;
    if (std::isnan(availableWidth)) return 1;
    const double k = std::trunc((availableWidth - cardWidth) / (kOverlap * cardWidth));
    // k is ±∞ only for an infinite width; the comparisons below handle it.
    if (!(k > 0)) return 1;
    if (k >= kMaxFannedCards - 1) return kMaxFannedCards;
    return static_cast<int>(k) + 1;
}

std::vector<int> fannedHandRows(int n, double availableWidth, double cardWidth) {
    const int cards = cappedCount(n);
    if (cards == 0) return {};
    const int rows = std::max(1, rowCount(cards, fannedHandCardsPerRow(availableWidth, cardWidth)));
    const int per = std::max(1, rowCount(cards, rows));
    std::vector<int> sizes;
    sizes.reserve(static_cast<std::size_t>(rows));
    for (int start = 0; start < cards; start += per) sizes.push_back(std::min(per, cards - start));
    return sizes;
}

double fannedHandHeight(int n, double availableWidth, double cardWidth) {
    if (!usableCardWidth(cardWidth)) return 0;
    const int rows = rowCount(std::max(1, cappedCount(n)), fannedHandCardsPerRow(availableWidth, cardWidth));
    const double h = kHeightPerWidth * cardWidth;
    return kTopMargin * cardWidth + h + (rows - 1) * kRowStep * h;
}

std::optional<int> fannedHandCardIndex(int n, double x, double y, double availableWidth, double cardWidth) {
    const std::vector<int> rows = fannedHandRows(n, availableWidth, cardWidth);
    if (rows.empty()) return std::nullopt;
    const int lastRow = static_cast<int>(rows.size()) - 1;

    if (!usableCardWidth(cardWidth)) {
        // No extent: every card sits on the centre line of the one row.
        const double centre = std::isfinite(availableWidth) ? availableWidth / 2 : 0;
        return x < centre ? 0 : rows.front() - 1;
    }

    const double h = kHeightPerWidth * cardWidth;
    const double top = fannedHandHeight(n, availableWidth, cardWidth) - (lastRow * kRowStep * h + h);
    const int row = clampedFloor((y - top) / (kRowStep * h), lastRow);

    const int c = rows[static_cast<std::size_t>(row)];
    // An infinite width puts the row's left edge at infinity; any finite
    // point then lies to its left.
    const double left = (availableWidth - rowWidth(c, cardWidth)) / 2;
    const int column = std::isnan(left) ? 0 : clampedFloor((x - left) / (kOverlap * cardWidth), c - 1);

    int before = 0;
    for (int i = 0; i < row; ++i) before += rows[static_cast<std::size_t>(i)];
    return before + column;
}

double fannedHandFitCardWidth(int n, double availableWidth, double heightBudget, double smallest, double largest) {
    const int k = std::max(cappedCount(n) - 1, 1);
    // std::fmin passes over a NaN argument: a NaN limit limits nothing.
    double width = std::fmin(largest, availableWidth / (1 + kOverlap * k));
    width = std::fmin(width, heightBudget / (kTopMargin + kHeightPerWidth));
    return std::fmax(width, smallest);
}

}  // namespace zv
