#pragma once
// The built-in lists of winnable Klondike and Spider deals: seeds, in
// ascending order, whose deal the game's own solver wins within
// SolitaireGame::solveBudget. WinnableDeals.cpp is written by
// tools/make-solitaire-deals; do not edit it by hand.

#include <cstddef>
#include <cstdint>
#include <span>

namespace zv::winnable {

std::span<const std::uint64_t> klondikeDrawOne() noexcept;    // 1000 seeds
std::span<const std::uint64_t> klondikeDrawThree() noexcept;  // 1000 seeds
std::span<const std::uint64_t> spiderOneSuit() noexcept;      // 500 seeds
std::span<const std::uint64_t> spiderTwoSuits() noexcept;     // 500 seeds
std::span<const std::uint64_t> spiderFourSuits() noexcept;    // 399 seeds

// Entry n of a list, n reduced by a non-negative modulo of the list's length;
// the list must not be empty.
inline std::uint64_t entryAt(std::span<const std::uint64_t> list, std::int64_t n) noexcept {
    const auto size = static_cast<std::int64_t>(list.size());
    std::int64_t i = n % size;
    if (i < 0) i += size;
    return list[static_cast<std::size_t>(i)];
}

}  // namespace zv::winnable
