// Rendering the whole set of sound cues, as done once per launch off the main thread.

#include "core/SoundCues.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace {

void BM_RenderAllSoundCues(benchmark::State& state) {
    std::size_t samples = 0;
    for (auto _ : state) {
        for (zv::SoundCue cue : zv::kAllSoundCues) {
            auto buffer = zv::renderSoundCue(cue);
            samples += buffer.size();
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(samples));
    state.SetLabel("18 cues");
}
BENCHMARK(BM_RenderAllSoundCues)->Unit(benchmark::kMillisecond);

void BM_RenderBigWin(benchmark::State& state) {
    for (auto _ : state) {
        auto buffer = zv::renderSoundCue(zv::SoundCue::bigWin);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_RenderBigWin)->Unit(benchmark::kMillisecond);

// What start-up does: every cue at once on up to four threads (wall time).
void BM_RenderAllSoundCuesOnFourThreads(benchmark::State& state) {
    for (auto _ : state) {
        auto all = zv::renderAllSoundCues(4);
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_RenderAllSoundCuesOnFourThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
