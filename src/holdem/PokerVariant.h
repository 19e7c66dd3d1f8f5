#pragma once
// The three poker games played on one hand model, and where they differ for
// dealing and ranking.
//
//   holdem     "Texas Hold'em": 52 cards, two hole cards, best five of the
//              hole cards and the board.
//   omaha      "Omaha": 52 cards, four hole cards; a hand is exactly two hole
//              cards with exactly three board cards.
//   shortDeck  "Short-Deck": 36 cards (ranks 6 to ace), two hole cards,
//              short-deck ranking (A-6-7-8-9 is the lowest straight, a flush
//              beats a full house).
//
// Betting structure, antes and rewards by variant belong to the game modes
// and the hand model. The raw value of a variant (its identity, its JSON
// form) is the case name.

#include "core/Card.h"
#include "holdem/HandValue.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class PokerVariant { holdem, omaha, shortDeck };

inline constexpr std::array<PokerVariant, 3> kAllPokerVariants{PokerVariant::holdem, PokerVariant::omaha,
                                                               PokerVariant::shortDeck};

// "holdem", "omaha", "shortDeck".
std::string_view rawValue(PokerVariant variant) noexcept;
// The variant of a raw text (exact, case-sensitive); nothing for any other text.
std::optional<PokerVariant> pokerVariantFromRaw(std::string_view raw) noexcept;

// The deck in the standard order: 52 cards, or for shortDeck the 36 cards of
// rank 6 and up in the same order. Built once; copy it to shuffle.
const std::vector<Card>& variantDeck(PokerVariant variant);

// Hole cards per player: 4 in Omaha, 2 otherwise.
int holeCardCount(PokerVariant variant) noexcept;

// True for the short deck, whose hands are scored by short-deck rules.
constexpr bool usesShortDeckRules(PokerVariant variant) noexcept { return variant == PokerVariant::shortDeck; }

// The best Omaha hand: exactly two hole cards with exactly three board cards.
struct OmahaHand {
    HandValue value;
    std::vector<Card> cards;  // hole a, hole b, board x, board y, board z
};

// Every pair of hole positions a < b, and within it every board triple
// x < y < z, in lexicographic order; a later hand replaces the best only
// when it scores strictly higher. With fewer than two hole cards or three
// board cards, the hole cards and the board are one hand: fewer than five
// cards score 0 and come back as they are; more are evaluated whole (with
// bestFive as the cards).
OmahaHand omahaBest(std::span<const Card> hole, std::span<const Card> board);

// The hand score of a player: omahaBest for Omaha, else the evaluation of
// the hole cards followed by the board (5 to 7 cards, from the flop on).
HandValue variantEvaluate(std::span<const Card> hole, std::span<const Card> board, PokerVariant variant);

// The five cards that show that hand.
std::vector<Card> variantBestFive(std::span<const Card> hole, std::span<const Card> board, PokerVariant variant);

// "Texas Hold'em", "Omaha", "Short-Deck" and the one-line rules, localised.
std::string variantDisplayName(PokerVariant variant);
std::string variantBlurb(PokerVariant variant);

// JSON: the raw value text; any other value throws json::DecodeError.
void to_json(nlohmann::json& out, PokerVariant variant);
void from_json(const nlohmann::json& in, PokerVariant& variant);

}  // namespace zv

template <>
struct std::hash<zv::PokerVariant> {
    std::size_t operator()(zv::PokerVariant variant) const noexcept {
        return std::hash<std::string_view>{}(zv::rawValue(variant));
    }
};
