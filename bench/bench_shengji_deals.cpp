// Shengji deals per second: seeded shuffles played with random legal moves
// from the new deal to its outcome (dealing with random declarations, trump,
// burying and every play), and the tricks alone from the position after the
// bottom is buried, as a search plays a copy of the deal out; and the deal's
// own share: recorded plays of the same deals applied again (the checks, the
// throw rule, the trick winner and the scoring, without choosing moves). Each
// iteration is another deal; "deals/s" is the figure.

#include "core/Card.h"
#include "core/SeededGenerator.h"
#include "games/shengji/ShengjiGame.h"
#include "games/shengji/ShengjiRandomPlay.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace zv::shengji;

ShengjiGame newDeal(std::uint64_t seed) {
    std::vector<zv::Card> deck = shengjiDeck();
    zv::SeededGenerator rng(seed);
    zv::shuffleSeeded(deck, rng);
    auto game = ShengjiGame::init(deck, {static_cast<std::int64_t>(2 + seed % 13), 7},
                                  static_cast<std::int64_t>(seed % 4), 0);
    if (!game) std::abort();
    return *game;
}

void BM_DealFromShuffleToOutcome(benchmark::State& state) {
    const std::vector<zv::Card> pack = shengjiDeck();
    std::uint64_t seed = 1;
    std::int64_t unfinished = 0;
    for (auto _ : state) {
        std::vector<zv::Card> deck = pack;
        zv::SeededGenerator rng(seed);
        zv::shuffleSeeded(deck, rng);
        auto game = ShengjiGame::init(deck, {static_cast<std::int64_t>(2 + seed % 13), 7},
                                      static_cast<std::int64_t>(seed % 4), 0);
        if (!game || !playOutRandomly(*game, rng)) ++unfinished;
        benchmark::DoNotOptimize(game->outcome);
        ++seed;
    }
    if (unfinished != 0) state.SkipWithError("a deal did not finish");
    state.counters["deals/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DealFromShuffleToOutcome)->Unit(benchmark::kMicrosecond);

// The 64 positions after burying that the iterations cycle through.
const std::vector<ShengjiGame>& buried() {
    static const std::vector<ShengjiGame> positions = [] {
        std::vector<ShengjiGame> out;
        for (std::uint64_t seed = 1; seed <= 64; ++seed) {
            ShengjiGame game = newDeal(seed);
            zv::SeededGenerator rng(seed);
            std::optional<ShengjiGame> atPlay;
            playOutRandomly(game, rng, [&](const ShengjiGame& now) {
                if (!atPlay && now.phase == ShengjiGame::Phase::playing) atPlay = now;
            });
            if (!atPlay) std::abort();
            out.push_back(*atPlay);
        }
        return out;
    }();
    return positions;
}

void BM_TricksFromTheBuriedBottom(benchmark::State& state) {
    const auto& positions = buried();
    std::uint64_t i = 0;
    std::int64_t unfinished = 0;
    for (auto _ : state) {
        ShengjiGame game = positions[i % positions.size()];
        zv::SeededGenerator rng(i);
        if (!playOutRandomly(game, rng)) ++unfinished;
        benchmark::DoNotOptimize(game.outcome);
        ++i;
    }
    if (unfinished != 0) state.SkipWithError("a deal did not finish");
    state.counters["deals/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TricksFromTheBuriedBottom)->Unit(benchmark::kMicrosecond);

// The plays of each buried position's random deal, in order.
const std::vector<std::vector<std::vector<zv::Card>>>& recordedPlays() {
    static const std::vector<std::vector<std::vector<zv::Card>>> plays = [] {
        std::vector<std::vector<std::vector<zv::Card>>> out;
        for (std::size_t i = 0; i < buried().size(); ++i) {
            ShengjiGame game = buried()[i];
            zv::SeededGenerator rng(i);
            std::vector<std::vector<zv::Card>> deal;
            while (game.phase == ShengjiGame::Phase::playing) {
                auto cards = randomPlay(game, rng);
                if (!cards) std::abort();
                const ShengjiPlayResult result = game.play(*cards);
                deal.push_back(result.kind == ShengjiPlayResult::Kind::throwFailed ? result.forced : *cards);
            }
            out.push_back(std::move(deal));
        }
        return out;
    }();
    return plays;
}

void BM_RecordedPlaysAppliedAgain(benchmark::State& state) {
    const auto& positions = buried();
    const auto& plays = recordedPlays();
    std::uint64_t i = 0;
    std::int64_t refused = 0;
    for (auto _ : state) {
        const std::size_t k = i % positions.size();
        ShengjiGame game = positions[k];
        for (const auto& cards : plays[k]) {
            if (game.play(cards).kind == ShengjiPlayResult::Kind::refused) ++refused;
        }
        benchmark::DoNotOptimize(game.outcome);
        ++i;
    }
    if (refused != 0) state.SkipWithError("a recorded play was refused");
    state.counters["deals/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecordedPlaysAppliedAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
