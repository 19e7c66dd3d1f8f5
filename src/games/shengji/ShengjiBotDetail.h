#pragma once
// Small pieces the computer player's source files share. Not part of its
// interface.

#include "games/shengji/ShengjiBot.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zv::shengji::ShengjiBot::detail {

constexpr bool isSeat(std::int64_t seat) noexcept { return seat >= 0 && seat < kSeats; }
constexpr std::size_t at(std::int64_t seat) noexcept { return static_cast<std::size_t>(seat); }

// The plain suits in the order the player visits them.
inline constexpr std::array<Suit, 4> kSuitsVisited{Suit::clubs, Suit::diamonds, Suit::hearts, Suit::spades};

// A 5, a 10 or a King (by rank alone; jokers never).
constexpr bool hasPointRank(const Card& card) noexcept { return card.rank == 5 || card.rank == 10 || card.rank == 13; }

// Copies of each card a seat has not seen, by Card::id: the same counts as
// ShengjiGame::unseenCardCounts, without building a map.
struct Unseen {
    std::array<std::int8_t, 60> count{};

    std::int64_t of(const Card& card) const noexcept {
        const std::int64_t id = card.id();
        return card.isPlayingCard() && id >= 0 && id < 60 ? count[static_cast<std::size_t>(id)] : 0;
    }
    // The cards with a positive count, in deck order, each once.
    std::vector<Card> distinct() const;
};
Unseen unseenOf(const ShengjiGame& game, std::int64_t seat);

// The distinct cards of a pack in a fixed order: the 52 by suit, the jokers.
const std::array<Card, 54>& packCards();

// Whether some unseen card of class `cls` beats one of the components: a
// card above a single's top, or a card held unseen in both copies above a pair
// or tractor's lowest pair.
bool threatened(std::span<const SJRules::Comp> comps, const SJClass& cls, const Unseen& unseen, const SJRules& rules);

// The cards of the hand of class `cls`, and the others, in hand order.
void splitByClass(std::span<const Card> hand, const SJRules& rules, const SJClass& cls, std::vector<Card>& in,
                  std::vector<Card>* out = nullptr);

// The first k cards after a stable ascending sort by the cost order.
std::vector<Card> cheapest(std::span<const Card> cards, std::size_t k, const SJRules& rules, CostOrder cost);

// The cards of the hand with the display order's sort; equal when the lists
// hold the same cards.
std::vector<Card> displaySorted(std::span<const Card> cards, const SJRules& rules);

// Uniform draws in [0, 1) from a source.
inline double unitDraw(const RandomSource& random) { return drawUnitDouble(random); }

}  // namespace zv::shengji::ShengjiBot::detail
