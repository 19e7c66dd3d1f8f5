// The Pineapple computer player: one whole decision per iteration, on one
// thread, over positions from seeded three-seat hands:
//   FirstStreet   five cards, nothing to throw away: 243 assignments, 232
//                 boards that fit, each completed 40 times
//   LaterStreet   the first turn of round 1 (three cards, one to throw
//                 away): 3 options of 9 assignments, the most places left
//                 to fill of any later street
//   Fantasyland   fourteen cards: at most two thirteen-card searches
// Each iteration takes the next position in turn and a generator seeded
// from the iteration, so runs repeat. Counters: ms_max, the longest single
// decision; positions, how many positions the iterations cycle through.

#include "core/Card.h"
#include "core/SeededGenerator.h"
#include "games/chinesepoker/PineappleBot.h"
#include "games/chinesepoker/PineappleGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using zv::PineappleGame;

constexpr std::uint64_t kPositions = 16;

struct Position {
    PineappleGame game;
    std::int64_t seat = 0;
};

PineappleGame dealSeeded(std::uint64_t seed, const std::vector<bool>& flags) {
    zv::Deck deck{zv::Card::standardDeck()};
    zv::SeededGenerator rng(seed);
    zv::shuffleSeeded(deck.cards, rng);
    auto game = PineappleGame::deal(3, static_cast<std::int64_t>(seed % 3), flags, deck);
    if (!game) std::abort();
    return *game;
}

// Plays the computer player's decisions until `wanted` holds for the seat
// with the turn.
template <class Wanted>
Position playUntil(PineappleGame game, std::uint64_t seed, Wanted wanted) {
    zv::SeededGenerator rng(seed ^ 0x5EED);
    while (game.turn && !wanted(game)) {
        const std::int64_t seat = *game.turn;
        const auto decision = zv::pineappleBotPlacement(game, seat, rng);
        for (const auto& entry : decision.placements) {
            if (!game.place(entry.card, entry.row, seat)) std::abort();
        }
        if (decision.discard && !game.throwAway(*decision.discard, seat)) std::abort();
        if (!game.finishTurn()) std::abort();
    }
    if (!game.turn) std::abort();
    return Position{game, *game.turn};
}

std::vector<Position> firstStreets() {
    std::vector<Position> out;
    for (std::uint64_t seed = 1; seed <= kPositions; ++seed) out.push_back({dealSeeded(seed, {}), 0});
    for (auto& position : out) position.seat = *position.game.turn;
    return out;
}

std::vector<Position> laterStreets() {
    std::vector<Position> out;
    for (std::uint64_t seed = 1; seed <= kPositions; ++seed) {
        out.push_back(playUntil(dealSeeded(seed, {}), seed, [](const PineappleGame& game) { return game.round == 1; }));
    }
    return out;
}

std::vector<Position> fantasylandTurns() {
    std::vector<Position> out;
    for (std::uint64_t seed = 1; seed <= kPositions; ++seed) {
        auto game = dealSeeded(seed, {true, false, false});
        out.push_back({game, *game.turn});
    }
    return out;
}

void runDecisions(benchmark::State& state, const std::vector<Position>& positions) {
    std::size_t next = 0;
    std::uint64_t iteration = 0;
    double longest = 0;
    for (auto _ : state) {
        const Position& position = positions[next];
        next = (next + 1) % positions.size();
        zv::SeededGenerator rng(++iteration);
        const auto start = std::chrono::steady_clock::now();
        auto decision = zv::pineappleBotPlacement(position.game, position.seat, rng);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(decision);
        longest = std::max(longest, took.count());
    }
    state.counters["ms_max"] = longest;
    state.counters["positions"] = static_cast<double>(positions.size());
}

void BM_PineappleFirstStreet(benchmark::State& state) {
    static const auto positions = firstStreets();
    runDecisions(state, positions);
}
BENCHMARK(BM_PineappleFirstStreet)->Unit(benchmark::kMillisecond);

void BM_PineappleLaterStreet(benchmark::State& state) {
    static const auto positions = laterStreets();
    runDecisions(state, positions);
}
BENCHMARK(BM_PineappleLaterStreet)->Unit(benchmark::kMillisecond);

void BM_PineappleFantasyland(benchmark::State& state) {
    static const auto positions = fantasylandTurns();
    runDecisions(state, positions);
}
BENCHMARK(BM_PineappleFantasyland)->Unit(benchmark::kMillisecond);

}  // namespace
