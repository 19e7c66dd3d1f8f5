// Time per odds-coach advice: the common spot (one opponent, 1,500 trials)
// and the worst case (nine-handed Omaha, 450 trials).

#include "holdem/Coach.h"

#include <benchmark/benchmark.h>

namespace {

// Parsing happens before the loop, so only the advice call is timed. The board holds three cards,
// and the 1 is the single opponent.
void BM_AdviceHeadsUpHoldem(benchmark::State& state) {
    const auto hole = zv::Card::parseList("Ah Kd");
    const auto board = zv::Card::parseList("Qs 7h 2c");
    for (auto _ : state) {
        auto advice = zv::CoachAdvice::make(hole, board, 1, 40, 100, zv::PokerVariant::holdem);
        // Marks the advice as used, otherwise the compiler could drop the work being timed.
        benchmark::DoNotOptimize(advice);
    }
}
BENCHMARK(BM_AdviceHeadsUpHoldem)->Unit(benchmark::kMicrosecond);

// Again one opponent, but the empty board means no shared cards are known yet.
void BM_AdviceHeadsUpPreflop(benchmark::State& state) {
    const auto hole = zv::Card::parseList("9s 9c");
    for (auto _ : state) {
        auto advice = zv::CoachAdvice::make(hole, {}, 1, 20, 30, zv::PokerVariant::holdem);
        benchmark::DoNotOptimize(advice);
    }
}
BENCHMARK(BM_AdviceHeadsUpPreflop)->Unit(benchmark::kMicrosecond);

// Eight opponents plus the player make the nine hands, and the hole has four cards instead of two.
void BM_AdviceNineHandedOmaha(benchmark::State& state) {
    const auto hole = zv::Card::parseList("As Ks Qh Jh");
    for (auto _ : state) {
        auto advice = zv::CoachAdvice::make(hole, {}, 8, 20, 30, zv::PokerVariant::omaha);
        benchmark::DoNotOptimize(advice);
    }
}
// Reported in milliseconds, unlike the microseconds above: 2 here equals 2,000 there.
BENCHMARK(BM_AdviceNineHandedOmaha)->Unit(benchmark::kMillisecond);

}  // namespace
