// The replay players on the largest logs the readers accept (LargestReplays.h:
// 100 rounds, 100,000 events): opening one from its stored text (reading the
// log and building the player, as the replay screens do once the file is
// read), stepping through every frame in order, and jumping to frames all
// over the replay. Each frame is rebuilt from the nearest copy of the game
// before it, so a step costs up to 15 events applied again.

#include "LargestReplays.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

template <class Player>
void stepThrough(benchmark::State& state, const Player& player) {
    const auto frames = static_cast<std::int64_t>(player.frameCount());
    for (auto _ : state) {
        for (std::int64_t i = 0; i < frames; ++i) benchmark::DoNotOptimize(player.frameAt(i));
    }
    state.SetItemsProcessed(state.iterations() * frames);
}

template <class Player>
void jumpAbout(benchmark::State& state, const Player& player) {
    const auto frames = static_cast<std::int64_t>(player.frameCount());
    std::int64_t at = 0;
    for (auto _ : state) {
        at = (at + 7919) % frames;
        benchmark::DoNotOptimize(player.frameAt(at));
    }
    state.SetItemsProcessed(state.iterations());
}

const std::string& bigTwoText() {
    static const std::string text = *zv::bench::largestBigTwoLog().exportJson(false);
    return text;
}
const std::string& douDizhuText() {
    static const std::string text = *zv::bench::largestDouDizhuLog().exportJson(false);
    return text;
}
const std::string& blackjackText() {
    static const std::string text = *zv::bench::largestBlackjackLog().exportJson(false);
    return text;
}

void BM_BigTwoOpen(benchmark::State& state) {
    for (auto _ : state) {
        zv::bigtwo::ReplayPlayer player(*zv::bigtwo::Replay::fromText(bigTwoText()));
        benchmark::DoNotOptimize(player.frameCount());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bigTwoText().size()));
}
BENCHMARK(BM_BigTwoOpen)->Unit(benchmark::kMillisecond);

void BM_BigTwoStepThrough(benchmark::State& state) {
    const zv::bigtwo::ReplayPlayer player(zv::bench::largestBigTwoLog());
    stepThrough(state, player);
}
BENCHMARK(BM_BigTwoStepThrough)->Unit(benchmark::kMillisecond);

void BM_BigTwoJump(benchmark::State& state) {
    const zv::bigtwo::ReplayPlayer player(zv::bench::largestBigTwoLog());
    jumpAbout(state, player);
}
BENCHMARK(BM_BigTwoJump);

void BM_DouDizhuOpen(benchmark::State& state) {
    for (auto _ : state) {
        zv::doudizhu::ReplayPlayer player(*zv::doudizhu::Replay::fromText(douDizhuText()));
        benchmark::DoNotOptimize(player.frameCount());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(douDizhuText().size()));
}
BENCHMARK(BM_DouDizhuOpen)->Unit(benchmark::kMillisecond);

void BM_DouDizhuStepThrough(benchmark::State& state) {
    const zv::doudizhu::ReplayPlayer player(zv::bench::largestDouDizhuLog());
    stepThrough(state, player);
}
BENCHMARK(BM_DouDizhuStepThrough)->Unit(benchmark::kMillisecond);

void BM_DouDizhuJump(benchmark::State& state) {
    const zv::doudizhu::ReplayPlayer player(zv::bench::largestDouDizhuLog());
    jumpAbout(state, player);
}
BENCHMARK(BM_DouDizhuJump);

void BM_BlackjackOpen(benchmark::State& state) {
    for (auto _ : state) {
        zv::twentyone::BJReplayPlayer player(*zv::twentyone::BJReplay::fromText(blackjackText()));
        benchmark::DoNotOptimize(player.frameCount());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(blackjackText().size()));
}
BENCHMARK(BM_BlackjackOpen)->Unit(benchmark::kMillisecond);

void BM_BlackjackStepThrough(benchmark::State& state) {
    const zv::twentyone::BJReplayPlayer player(zv::bench::largestBlackjackLog());
    stepThrough(state, player);
}
BENCHMARK(BM_BlackjackStepThrough)->Unit(benchmark::kMillisecond);

void BM_BlackjackJump(benchmark::State& state) {
    const zv::twentyone::BJReplayPlayer player(zv::bench::largestBlackjackLog());
    jumpAbout(state, player);
}
BENCHMARK(BM_BlackjackJump);

}  // namespace
