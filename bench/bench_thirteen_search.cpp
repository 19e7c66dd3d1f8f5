// The Thirteen arrangement search (and the open-face one a Fantasyland seat
// runs) over seeded hands, one core: every hand is timed on its own, and the
// median and the slowest hand in CPU time are reported as counters
// (ms_median, ms_worst; wall_ms_worst is the slowest in wall time, which a
// busy machine inflates), over all hands of all iterations. Also one open-face value of a complete
// board, and the strength sample built afresh without the shared copy.

#include "core/Card.h"
#include "core/SeededGenerator.h"
#include "games/chinesepoker/ArrangementSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <time.h>
#include <vector>

namespace {

using zv::Card;
namespace CP = zv::CP;

constexpr std::size_t kHands = 200;

std::vector<std::vector<Card>> seededHands() {
    std::vector<std::vector<Card>> hands;
    hands.reserve(kHands);
    zv::SeededGenerator rng(20240613);
    for (std::size_t i = 0; i < kHands; ++i) {
        std::vector<Card> deck = Card::standardDeck();
        zv::shuffleSeeded(deck, rng);
        deck.resize(13);
        hands.push_back(std::move(deck));
    }
    return hands;
}

// The CPU time of the calling thread in milliseconds: a hand's own work,
// whatever else the machine runs meanwhile.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

template <class Search>
void timeHands(benchmark::State& state, Search search) {
    const std::vector<std::vector<Card>> hands = seededHands();
    (void)CP::strengthSample();  // built before the clock runs
    std::vector<double> cpu;
    std::vector<double> wall;
    for (auto _ : state) {
        for (const auto& hand : hands) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = threadCpuMs();
            std::optional<CP::Arrangement> board = search(std::span<const Card>(hand));
            cpu.push_back(threadCpuMs() - cpuStart);
            wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            benchmark::DoNotOptimize(board);
        }
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    if (!cpu.empty()) {
        state.counters["ms_median"] = cpu[cpu.size() / 2];
        state.counters["ms_worst"] = cpu.back();
        state.counters["wall_ms_worst"] = wall.back();
    }
    state.counters["hands"] = static_cast<double>(cpu.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(cpu.size()));
}

void BM_ThirteenSearch(benchmark::State& state) {
    timeHands(state, [](std::span<const Card> hand) { return zv::Thirteen::bestArrangement(hand); });
}
BENCHMARK(BM_ThirteenSearch)->Unit(benchmark::kMillisecond);

void BM_FantasylandSearch(benchmark::State& state) {
    timeHands(state, [](std::span<const Card> hand) { return zv::OFC::bestArrangement(hand); });
}
BENCHMARK(BM_FantasylandSearch)->Unit(benchmark::kMillisecond);

// One open-face value of a complete board (what the Pineapple computer
// player asks for every completion it tries), over seeded boards.
void BM_OpenFaceValue(benchmark::State& state) {
    const std::vector<std::vector<Card>> hands = seededHands();
    std::vector<CP::Arrangement> boards;
    for (const auto& hand : hands) {
        boards.push_back(CP::Arrangement{{hand.begin(), hand.begin() + 3},
                                         {hand.begin() + 3, hand.begin() + 8},
                                         {hand.begin() + 8, hand.end()}});
    }
    (void)CP::strengthSample();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zv::OFC::arrangementValue(boards[next], false));
        next = next + 1 == boards.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_OpenFaceValue);

void BM_StrengthSampleBuild(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<zv::HandValue> sample = CP::buildStrengthSample(CP::kStrengthSampleSeed);
        benchmark::DoNotOptimize(sample.data());
    }
}
BENCHMARK(BM_StrengthSampleBuild)->Unit(benchmark::kMillisecond);

}  // namespace
