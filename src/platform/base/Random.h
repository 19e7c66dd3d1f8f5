#pragma once
// The system random source: fresh 64-bit words for every draw that need not
// repeat. Each thread has its own engine, seeded from std::random_device.
// A session that must be deterministic in tests is handed its own
// RandomSource instead of the system one.

#include <cstdint>
#include <functional>

namespace zv {

// A source of uniformly distributed 64-bit words.
using RandomSource = std::function<std::uint64_t()>;

// One word from this thread's system engine.
std::uint64_t systemRandomWord();

// The system source as a RandomSource value.
RandomSource systemRandomSource();

}  // namespace zv
