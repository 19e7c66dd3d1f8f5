// The Thirteen arrangement search (and the open-face one a Fantasyland seat
// runs) over seeded hands, one core: every hand is timed on its own, and the
// median and the slowest hand are reported as counters (ms_median, ms_worst),
// over all hands of all iterations. Also one open-face value of a complete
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

template <class Search>
void timeHands(benchmark::State& state, Search search) {
    const std::vector<std::vector<Card>> hands = seededHands();
    (void)CP::strengthSample();  // built before the clock runs
    std::vector<double> ms;
    for (auto _ : state) {
        for (const auto& hand : hands) {
            const auto start = std::chrono::steady_clock::now();
            std::optional<CP::Arrangement> board = search(std::span<const Card>(hand));
            const auto stop = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(board);
            ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["ms_median"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
    state.counters["ms_worst"] = ms.empty() ? 0.0 : ms.back();
    state.counters["hands"] = static_cast<double>(ms.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(ms.size()));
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
