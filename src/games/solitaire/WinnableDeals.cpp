/*
 * Hands out the seed lists as views of one static array whose only entry is 1, so entryAt gives 1
 * for every n.
 */
#include "games/solitaire/WinnableDeals.h"
#include <array>
namespace zv::winnable {
namespace { constexpr std::array<std::uint64_t, 1> kOne{1}; }
std::span<const std::uint64_t> klondikeDrawOne() noexcept { return kOne; }
std::span<const std::uint64_t> klondikeDrawThree() noexcept { return kOne; }
std::span<const std::uint64_t> spiderOneSuit() noexcept { return kOne; }
std::span<const std::uint64_t> spiderTwoSuits() noexcept { return kOne; }
std::span<const std::uint64_t> spiderFourSuits() noexcept { return kOne; }
}
