#pragma once
// Repeatable randomness: a SplitMix64 generator and the one way the program
// turns 64-bit words into bounded integers, reals and shuffles.
//
// Every procedure here is written once over a "word source" (anything callable
// that returns std::uint64_t), so the seeded generator and the system random
// source consume words in exactly the same order. A seeded table depends on
// that order: change it and every saved seed deals differently.

#include "platform/base/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zv {

// Stops the program on a caller error (a bound of 0, an empty range). Active in
// every build type.
inline void requireOrAbort(bool condition) noexcept {
    if (!condition) [[unlikely]]
        std::abort();
}

// A value in 0 … n − 1 from words of `nextWord`, by multiply-high with
// rejection: exactly uniform, and nearly always one word. n must be at least 1.
template <class NextWord>
inline std::uint64_t boundedDraw(std::uint64_t n, NextWord&& nextWord) {
    requireOrAbort(n != 0);
    unsigned __int128 m = static_cast<unsigned __int128>(nextWord()) * n;
    auto low = static_cast<std::uint64_t>(m);
    if (low < n) {
        const std::uint64_t threshold = (0 - n) % n;  // 2^64 mod n
        while (low < threshold) {
            m = static_cast<unsigned __int128>(nextWord()) * n;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

// An integer in lo ..< hi; the range must not be empty.
template <class NextWord>
inline std::int64_t drawInRange(std::int64_t lo, std::int64_t hi, NextWord&& nextWord) {
    requireOrAbort(lo < hi);
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + boundedDraw(span, nextWord));
}

// An integer in lo … hi (lo ≤ hi). The full 64-bit range takes one raw word.
template <class NextWord>
inline std::int64_t drawInClosedRange(std::int64_t lo, std::int64_t hi, NextWord&& nextWord) {
    requireOrAbort(lo <= hi);
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    const std::uint64_t offset = span == UINT64_MAX ? static_cast<std::uint64_t>(nextWord())
                                                    : boundedDraw(span + 1, nextWord);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + offset);
}

// A real in [0, 1): the low 53 bits of one word times 2^−53.
template <class NextWord>
inline double drawUnitDouble(NextWord&& nextWord) {
    constexpr std::uint64_t mask = (std::uint64_t{1} << 53) - 1;
    return static_cast<double>(nextWord() & mask) * 0x1p-53;
}

// A real in [a, b]: k drawn below 2^53 + 1 gives exactly b when k = 2^53,
// otherwise a + (b − a) × k × 2^−53.
template <class NextWord>
inline double drawDoubleInClosedRange(double a, double b, NextWord&& nextWord) {
    constexpr std::uint64_t top = std::uint64_t{1} << 53;
    const std::uint64_t k = boundedDraw(top + 1, nextWord);
    if (k == top) return b;
    return a + (b - a) * static_cast<double>(k) * 0x1p-53;
}

// Forward Fisher–Yates: bounds n, n − 1, …, 2 in that order, nothing drawn for
// fewer than two items. `drawBelow(bound)` gives a value in 0 … bound − 1.
template <class T, class DrawBelow>
inline void shuffleWith(std::vector<T>& list, DrawBelow&& drawBelow) {
    const std::size_t n = list.size();
    if (n < 2) return;
    auto first = list.begin();
    for (std::size_t i = 0, remaining = n; remaining > 1; ++i, --remaining) {
        const auto j = static_cast<std::size_t>(drawBelow(static_cast<std::uint64_t>(remaining)));
        if (j != 0) {
            std::iter_swap(first + static_cast<std::ptrdiff_t>(i), first + static_cast<std::ptrdiff_t>(i + j));
        }
    }
}

// One 64-bit state stepped by SplitMix64. A plain value: a copy continues the
// same sequence independently. A seed of 0 is accepted as it is.
struct SeededGenerator {
    std::uint64_t state = 0;

    explicit SeededGenerator(std::uint64_t seed) noexcept : state(seed) {}

    std::uint64_t next() noexcept {
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t operator()() noexcept { return next(); }

    // A value in 0 … n − 1; n = 0 stops the program.
    std::uint64_t nextBelow(std::uint64_t n) noexcept { return boundedDraw(n, *this); }

    // lo ..< hi (not empty) and lo … hi (lo ≤ hi); a caller error stops the program.
    std::int64_t nextInRange(std::int64_t lo, std::int64_t hi) noexcept { return drawInRange(lo, hi, *this); }
    std::int64_t nextInClosedRange(std::int64_t lo, std::int64_t hi) noexcept {
        return drawInClosedRange(lo, hi, *this);
    }

    double nextUnitDouble() noexcept { return drawUnitDouble(*this); }
    double nextDoubleInClosedRange(double a, double b) noexcept { return drawDoubleInClosedRange(a, b, *this); }
};

// The bounded draw from the system random source (one word per draw, nearly always).
std::uint64_t systemBelow(std::uint64_t n, const RandomSource& source = systemRandomSource());
std::int64_t systemInRange(std::int64_t lo, std::int64_t hi, const RandomSource& source = systemRandomSource());
std::int64_t systemInClosedRange(std::int64_t lo, std::int64_t hi,
                                 const RandomSource& source = systemRandomSource());

// A fresh seed in 1 … 2^64 − 1 (never 0): 1 + systemBelow(2^64 − 1).
std::uint64_t randomSeed(const RandomSource& source = systemRandomSource());

// A random element of `list`, or nullptr for an empty list (nothing drawn).
template <class T>
const T* randomElementSeeded(const std::vector<T>& list, SeededGenerator& rng) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(rng.nextBelow(list.size()))];
}

template <class T>
const T* randomElementSystem(const std::vector<T>& list, const RandomSource& source = systemRandomSource()) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(systemBelow(list.size(), source))];
}

// Shuffles in place, leaving `rng` advanced by exactly size − 1 bounded draws.
template <class T>
void shuffleSeeded(std::vector<T>& list, SeededGenerator& rng) {
    shuffleWith(list, [&rng](std::uint64_t bound) { return rng.nextBelow(bound); });
}

// The same shuffle from the system random source.
template <class T>
void shuffleSystem(std::vector<T>& list, const RandomSource& source = systemRandomSource()) {
    shuffleWith(list, [&source](std::uint64_t bound) { return boundedDraw(bound, source); });
}

}  // namespace zv
