/*
 * Draws words from a thread-local Mersenne Twister that is seeded on the thread's first draw, so
 * drawing takes no lock and systemRandomSource's callable uses the calling thread's engine.
 */
#include "platform/base/Random.h"

#include <random>

namespace zv {

namespace {

std::mt19937_64& threadEngine() {
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seq{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seq);
    }();
    return engine;
}

}  // namespace

std::uint64_t systemRandomWord() { return threadEngine()(); }

RandomSource systemRandomSource() { return [] { return systemRandomWord(); }; }

}  // namespace zv
