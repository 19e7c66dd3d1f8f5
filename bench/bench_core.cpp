// Hot paths of the card core: the generator step, the bounded draw, a deck
// shuffle and reading card codes.

#include "core/Card.h"
#include "core/SeededGenerator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

namespace {

void BM_SeededNext(benchmark::State& state) {
    // Seeded once outside the loop, so seeding is not timed and each iteration continues the
    // sequence.
    zv::SeededGenerator rng(42);
    for (auto _ : state) benchmark::DoNotOptimize(rng.next());
}
BENCHMARK(BM_SeededNext);

void BM_SeededNextBelow52(benchmark::State& state) {
    zv::SeededGenerator rng(42);
    for (auto _ : state) benchmark::DoNotOptimize(rng.nextBelow(52));
}
BENCHMARK(BM_SeededNextBelow52);

void BM_ShuffleDeck(benchmark::State& state) {
    zv::SeededGenerator rng(42);
    std::vector<zv::Card> deck = zv::Card::standardDeck();
    for (auto _ : state) {
        // Shuffles on from the previous order; restoring the deck first would add a copy to the
        // time.
        zv::shuffleSeeded(deck, rng);
        benchmark::DoNotOptimize(deck.data());
        // With the deck's address exposed above, this makes the compiler treat the card writes as
        // observed, so it cannot skip them.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShuffleDeck);

void BM_CardParse(benchmark::State& state) {
    constexpr std::array<std::string_view, 6> codes{"9c", "Qh", "10s", "T\u2665", "05d", "xx"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zv::Card::parse(codes[i]));
        // Steps 0 to 5, then (5 + 1) % 6 returns to 0, so the time averages all six spellings and
        // includes this small step.
        i = (i + 1) % codes.size();
    }
}
BENCHMARK(BM_CardParse);

}  // namespace
