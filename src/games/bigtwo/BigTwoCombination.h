#pragma once
// Big Two combinations: the order of single cards, the eight kinds of play,
// the classification of a selection into a combination with its comparison
// key, and every combination a hand holds.
//
// Card order. A card's Big Two value is r × 4 + s, with r the rank where the
// 2 counts as 15 and s the suit number (clubs 0 … spades 3): the 3 of clubs is
// the lowest card (12) and the 2 of spades the highest (63). A sorted list of
// cards is always sorted ascending by this value.
//
// Kinds and keys. Two combinations of the same kind and card count compare by
// key, the higher key winning:
//   single         1 card              the card's value
//   pair           2 cards, one rank   the value of the higher card
//   triple         3 cards, one rank   the rank (2 counts as 15)
//   straight       5 ranks in a run    top × 4 + suit of the top card, where
//                                      top is the plain top rank (5 for
//                                      A-2-3-4-5, 14 for 10-J-Q-K-A); runs do
//                                      not wrap round past the ace
//   flush          5 of one suit       suit, then the five values from the
//                                      highest down, six bits each
//   fullHouse      3 + 2               the rank of the three (2 counts as 15)
//   fourKind       4 + any card        the rank of the four (2 counts as 15)
//   straightFlush  a run of one suit   as a straight
// Everything else (0, 4 or 6+ cards, two pairs and a single, …) is no play.
//
// Only cards of rank 2…14 and suit 0…3 take part: a selection holding any
// other card (a joker, a rank read from a hostile file) is no combination.
// Cards are not checked for repeats here; the rules refuse a selection that
// uses a card more often than the hand holds it.

#include "core/Card.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zv::bigtwo {

inline constexpr std::int64_t kTwoRank = 2;
inline constexpr std::int64_t kAceRank = 14;

// True for a card of the 52-card deck (rank 2…14, suit 0…3).
bool isBigTwoCard(const Card& card) noexcept;

// The rank with the 2 counted as 15 (3 lowest … ace 14, 2 highest).
std::int64_t climbRank(std::int64_t rank) noexcept;

// r × 4 + s as above. Only meaningful for isBigTwoCard cards.
std::int64_t cardValue(const Card& card) noexcept;

// Sorts ascending by Big Two value, stable.
void sortCardsBigTwoOrder(std::vector<Card>& cards);

enum class Kind : std::int64_t {
    single = 0,
    pair = 1,
    triple = 2,
    straight = 3,
    flush = 4,
    fullHouse = 5,
    fourKind = 6,
    straightFlush = 7,
};

inline constexpr std::int64_t kKindCount = 8;

std::optional<Kind> kindFromRaw(std::int64_t raw) noexcept;
constexpr std::int64_t kindRaw(Kind kind) noexcept { return static_cast<std::int64_t>(kind); }
// single, pair and triple.
constexpr bool isSmallKind(Kind kind) noexcept { return kindRaw(kind) <= kindRaw(Kind::triple); }

// "Single", "Pair", "Three of a kind", …, localised.
std::string kindDisplayName(Kind kind);

struct Combo {
    Kind kind = Kind::single;
    std::vector<Card> cards;  // sorted
    std::int64_t key = 0;

    // "Single 3♣", "Pair of 7s", "Three Ks", or the kind's name for the
    // five-card kinds; localised.
    std::string describe() const;

    // True when this combination beats `lead`: both hold the same number of
    // cards and either the kinds are equal and this key is greater, or (five
    // cards) this kind is higher.
    bool beats(const Combo& lead) const noexcept;

    friend bool operator==(const Combo&, const Combo&) = default;
};

// The combination the cards make (in any order), or nothing.
std::optional<Combo> combo(std::span<const Card> cards);

// The straight test: five cards of five different ranks that form a run, the
// ace high or, failing that, low. Gives the plain top rank of the run and the
// card holding it.
std::optional<std::pair<std::int64_t, Card>> straightTop(std::span<const Card> cards);

// Every combination the hand holds: singles in sorted order; pairs then
// triples rank group by rank group in ascending Big Two order; straights run
// by run from A-2-3-4-5 to 10-J-Q-K-A (straight flushes among them); flushes
// suit by suit; full houses by the rank of the three, then of the two; fours
// with each other card of the sorted hand as the fifth.
std::vector<Combo> allCombos(std::span<const Card> hand);

// All k-element subsets in lexicographic order of positions.
std::vector<std::vector<Card>> subsets(std::span<const Card> cards, std::size_t k);

// JSON: {"cards": [card…], "key": integer, "kind": 0…7}. Decoding throws
// json::DecodeError on a missing key, a wrong type, a kind outside 0…7, a
// malformed card, and on a value that could not have been written: the cards
// must classify as exactly this kind and key, in sorted order.
void to_json(nlohmann::json& out, const Combo& combo);
void from_json(const nlohmann::json& in, Combo& combo);
void to_json(nlohmann::json& out, Kind kind);
void from_json(const nlohmann::json& in, Kind& kind);

}  // namespace zv::bigtwo
