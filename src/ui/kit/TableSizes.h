#pragma once
// How big a card table is drawn in the space its screen has: the width of
// the table's column and the largest card the person's hand may use. Plain
// arithmetic (no Qt), shared by every card table so their tables grow and
// shrink alike; the tables' own sizes (plays, seats, the dealer) build on
// these.
//
// A table's screen is a column of the top bar, the felt and the band with
// the controls and the hand, centred in the window. On a narrow window the
// column takes the whole width. On a wide one it grows with the window's
// height, so a large window gets a larger felt rather than a small felt in
// the middle of the backdrop, but never so wide that the felt turns into a
// strip.

namespace zv::ui {

// The narrowest column a wide window gets, and the widest any window gets.
inline constexpr double kTableColumnMinimum = 760;
inline constexpr double kTableColumnMaximum = 1240;
// The column's width on a wide window, per point of screen height.
inline constexpr double kTableColumnPerHeight = 1.2;
// The hand's largest card per point of screen height, and the factor the
// large-cards setting gives every card of a table.
inline constexpr double kHandCardPerHeight = 0.1;
inline constexpr double kLargeCardFactor = 1.2;

// The column's width for a screen `screenWidth` × `screenHeight` points:
// 1.2 × the height, at least 760 and at most 1240, and never wider than the
// screen. Negative or NaN sizes count as 0.
double tableColumnWidth(double screenWidth, double screenHeight);

// The largest card width for the person's hand on a screen this high:
// 0.1 × the height, 1.2 times that with large cards. Never below 0.
double handCardLimit(double screenHeight, bool largeCards);

// The size factor of the large-cards setting (1 without it).
constexpr double largeCardFactor(bool largeCards) noexcept { return largeCards ? kLargeCardFactor : 1.0; }

}  // namespace zv::ui
