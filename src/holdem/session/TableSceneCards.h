#pragma once
// The cards the poker table scene picks out at the end of a hand: a seat's
// winning five, and the board cards of every winner's best hand. Hands come
// from the host of the table, so the cards are checked before they reach the
// evaluator; a hand that cannot be dealt from the table's deck picks out
// nothing.

#include "core/Card.h"
#include "holdem/PokerVariant.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zv {
struct TableState;
}

namespace zv::scene {

// True when `hole` and `board` could lie on a table of `variant` at the end
// of a hand: exactly the variant's number of hole cards, three to five board
// cards, every card one of the variant's deck and none twice.
bool dealableHand(std::span<const Card> hole, std::span<const Card> board, PokerVariant variant);

// The five cards that make the best hand of seat `index` once the hand is
// over: empty unless the phase is handOver or gameOver, the seat exists,
// has not folded, its cards are known and the hand is dealable.
std::vector<Card> seatWinningCards(const TableState& state, std::int64_t index);

// The union of the best five cards of every winner with known, dealable
// cards, once the hand is over and the board holds at least three cards.
std::vector<Card> highlightCards(const TableState& state);

// True when `card` is among `cards` (rank and suit).
bool containsCard(std::span<const Card> cards, const Card& card);

}  // namespace zv::scene
