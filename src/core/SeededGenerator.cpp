/*
 * Runs the shared bounded draws on a system random source.
 */
#include "core/SeededGenerator.h"

namespace zv {

std::uint64_t systemBelow(std::uint64_t n, const RandomSource& source) { return boundedDraw(n, source); }

std::int64_t systemInRange(std::int64_t lo, std::int64_t hi, const RandomSource& source) {
    return drawInRange(lo, hi, source);
}

std::int64_t systemInClosedRange(std::int64_t lo, std::int64_t hi, const RandomSource& source) {
    return drawInClosedRange(lo, hi, source);
}

// The draw is at most 2^64 − 2, so adding 1 cannot wrap to 0.
std::uint64_t randomSeed(const RandomSource& source) { return 1 + systemBelow(UINT64_MAX, source); }

}  // namespace zv
