// Shengji: the play guide for following a trick in its worst cases (long
// leads into large holdings of the led class, up to the candidate cut).

#include "core/Card.h"
#include "games/guide/PlayGuide.h"
#include "games/shengji/SJRules.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Placeholder until the cases are written below.
void BM_GuideSmoke(benchmark::State& state) {
    const std::vector<zv::Card> lead{{5, zv::Suit::hearts}, {5, zv::Suit::hearts}};
    const std::vector<zv::Card> hand{{6, zv::Suit::hearts}, {6, zv::Suit::hearts}, {9, zv::Suit::hearts}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(zv::PlayGuide::forShengji(lead, hand, 2, zv::Suit::spades));
    }
}
BENCHMARK(BM_GuideSmoke);

}  // namespace
