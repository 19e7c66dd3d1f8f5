#pragma once
// Thirteen: thirteen cards each, set into a front row of three and middle and
// back rows of five, then scored against every other player. This header holds
// the rules that need no game state. Pure functions of their arguments.
//
// Row bonus: what a row is worth to the player who wins it, by that player's
// row category:
//   front  three of a kind 3, anything else 1
//   middle full house 2, four of a kind 8, straight flush 10, else 1
//   back   four of a kind 4, straight flush 5, else 1
// A royal flush is an ordinary straight flush here.

#include "games/chinesepoker/CP.h"

namespace zv::Thirteen {

// The bonus of a won row whose winning hand has `category`.
int rowBonus(CP::Row row, HandCategory category) noexcept;

}  // namespace zv::Thirteen
