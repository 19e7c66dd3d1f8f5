#pragma once
// The geometry of a fanned hand: cards overlap sideways by half a card, and a
// hand too wide for its space wraps into several overlapping rows. The
// fanned-hand widget draws with these functions, the views that need its
// height measure with them, and its hit test asks them which card is under a
// point, so all three always agree.
//
// Given n cards, the available width W and the card width w (points):
// - a card is h = 1.4w high;
// - a row of c cards is (c − 1) × 0.5w + w wide and is centred in W;
// - rows follow each other every 0.6h, so a row covers the lower 0.4 of the
//   row above it; the first row starts 0.34w below the top of the area;
// - a row holds at most m = max(1, k + 1) cards, k = (W − w) ÷ 0.5w truncated
//   toward zero; a width W smaller than w gives one card per row;
// - the cards are spread evenly over ⌈n ÷ m⌉ rows, so only the last row can
//   be shorter than the others.
//
// Inputs the callers should never pass are still answered without dividing
// by zero or looping for ever:
// - a card width that is not finite or not above 0 counts as 0: the hand has
//   no extent (height 0), all its cards form one row, and a point left of
//   the centre of the area falls on the first card, any other on the last;
// - an available width that is NaN counts as 0 (one card per row), +∞ as room
//   for every card in one row;
// - a count above kMaxFannedCards counts as kMaxFannedCards, so an absurd
//   count cannot make an absurd list of rows;
// - a point whose coordinates are NaN counts as the top-left corner.

#include <optional>
#include <vector>

namespace zv {

// No hand of any game comes close; the cap only bounds the work for nonsense.
inline constexpr int kMaxFannedCards = 1024;

// The most cards one row holds (the m above), 1 … kMaxFannedCards.
int fannedHandCardsPerRow(double availableWidth, double cardWidth);

// The number of cards in each row, top row first; they add up to n (after
// the cap). Empty when n is 0 or less.
std::vector<int> fannedHandRows(int n, double availableWidth, double cardWidth);

// The height the rows need; an empty hand is measured as one row.
double fannedHandHeight(int n, double availableWidth, double cardWidth);

// The index (from 0, over the rows in order) of the card under the point
// (x, y), origin at the top left, y downwards; nothing when there are no
// cards. A point outside the hand goes to the nearest row and the nearest
// card in it; on the overlap of two rows the lower row wins.
std::optional<int> fannedHandCardIndex(int n, double x, double y, double availableWidth, double cardWidth);

// The card width at which a hand of n cards fills its space: the widest card
// for which the whole hand stands in one row across `availableWidth` (a hand
// of fewer than 3 cards is measured as 2, so a lone card is not drawn huge)
// and that row is no higher than `heightBudget`, but at most `largest` and
// at least `smallest` (the hand then wraps into rows). A NaN width or budget
// sets no limit; `smallest` wins over a smaller `largest`.
double fannedHandFitCardWidth(int n, double availableWidth, double heightBudget, double smallest, double largest);

}  // namespace zv
