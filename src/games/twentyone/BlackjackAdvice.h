#pragma once
// Basic strategy for the house rules of BlackjackRound (six decks, the dealer
// stands on soft 17, doubling after a split, surrender after the dealer's
// peek): which action to take for a hand against the dealer's up card, given
// the actions allowed right now. The computer players act on it and the hint
// quotes it. A pure function.
//
// The checks run in order and the first answer ends the advice:
// 1. surrender (when allowed, hard hands only): hard 16 against 9, 10 or an
//    ace, except a pair of eights; hard 15 against 10;
// 2. pairs (when split is allowed): the pair table answers every pair;
// 3. soft totals: the soft table;
// 4. hard totals: the hard table.
// A table's "double" is a hit when doubling is not allowed, except soft 18
// against 3 to 6, which then stands. Hit and stand are always allowed.

#include "games/twentyone/BlackjackHands.h"

#include <cstdint>
#include <span>

namespace zv::twentyone {

// The dealer's up value of a rank: 11 for an ace, 10 for ten, jack, queen and
// king, otherwise the rank (kept within 2…11).
std::int64_t dealerUpValue(std::int64_t rank) noexcept;

// The advised action for `hand` against an up card of `dealerUpRank` (2…14),
// `allowed` being the hand's legal actions. Ask only for a hand that has any.
BJAction advice(const BJHand& hand, std::int64_t dealerUpRank, std::span<const BJAction> allowed) noexcept;

}  // namespace zv::twentyone
