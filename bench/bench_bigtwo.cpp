// Big Two computer players at full speed: whole rounds of four computer
// players per difficulty (rounds per second, and the slowest single decision
// seen), one decision on a hand rich in combinations, and the enumeration of a
// hand's combinations.

#include "core/Card.h"
#include "core/SeededGenerator.h"
#include "games/bigtwo/BigTwoBot.h"
#include "games/bigtwo/BigTwoGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using zv::bigtwo::BigTwoGame;

BigTwoGame dealFrom(zv::SeededGenerator& rng) {
    std::vector<zv::Card> deck = zv::Card::standardDeck();
    zv::shuffleSeeded(deck, rng);
    return *BigTwoGame::deal(deck);
}

void BM_ComputerRound(benchmark::State& state) {
    const auto level = static_cast<zv::Difficulty>(state.range(0));
    zv::SeededGenerator rng(2024);
    std::int64_t rounds = 0;
    std::int64_t decisions = 0;
    Clock::duration slowest{};
    for (auto _ : state) {
        BigTwoGame game = dealFrom(rng);
        while (!game.winner) {
            const auto started = Clock::now();
            const auto choice = zv::bigtwo::choosePlaySeeded(game, level, rng);
            slowest = std::max(slowest, Clock::now() - started);
            ++decisions;
            if (choice) {
                game.play(choice->cards);
            } else if (!game.pass()) {
                state.SkipWithError("a computer player passed while leading");
                return;
            }
        }
        benchmark::DoNotOptimize(game.settlement());
        ++rounds;
    }
    state.counters["rounds_per_s"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
    state.counters["decisions_per_round"] =
        benchmark::Counter(static_cast<double>(decisions) / static_cast<double>(std::max<std::int64_t>(rounds, 1)));
    state.counters["slowest_decision_us"] =
        benchmark::Counter(std::chrono::duration<double, std::micro>(slowest).count());
}
BENCHMARK(BM_ComputerRound)->Arg(0)->Arg(1)->Arg(2)->ArgName("difficulty")->Unit(benchmark::kMicrosecond);

// Three cards of each of four ranks in a run and a fifth rank: hundreds of
// straights and dozens of full houses to weigh up.
void BM_DecisionOnRichHand(benchmark::State& state) {
    BigTwoGame game;
    game.hands[0] = zv::Card::parseList("3c 3d 3h 4c 4d 4h 5c 5d 5h 6c 6d 6h 7c");
    game.hands[1] = zv::Card::parseList("8c 8d 8h 8s 9c 9d 9h 9s Tc Td Th Ts Jc");
    game.hands[2] = zv::Card::parseList("Jd Jh Js Qc Qd Qh Qs Kc Kd Kh Ks Ac Ad");
    game.hands[3] = zv::Card::parseList("Ah As 2c 2d 2h 2s 3s 4s 5s 6s 7d 7h 7s");
    game.turn = 0;
    game.isFirstPlay = false;
    game.plays = 1;
    game.leadPlayer = 3;
    for (auto _ : state) benchmark::DoNotOptimize(zv::bigtwo::choosePlay(game, zv::Difficulty::hard));
}
BENCHMARK(BM_DecisionOnRichHand)->Unit(benchmark::kMicrosecond);

void BM_AllCombos(benchmark::State& state) {
    zv::SeededGenerator rng(7);
    std::vector<BigTwoGame> deals;
    for (int i = 0; i < 64; ++i) deals.push_back(dealFrom(rng));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zv::bigtwo::allCombos(deals[i % deals.size()].hands[i % 4]));
        ++i;
    }
}
BENCHMARK(BM_AllCombos);

}  // namespace
