// The solitaire solvers at the session's budget over runs of deals: how many
// are won, the time per deal (median, worst, total) and the peak memory of
// one search.
//
//   FreeCell: the numbered deals from 1 (the failures are listed in the label).
//   Klondike draw one and draw three, Spider one, two and four suits: the
//   seeds from 10000, where the lists of winnable deals begin.
//
// Each benchmark is one sweep. By default a sweep is 10 deals, so that
// tools/test stays quick; ZVC_SOLITAIRE_SWEEP=full sweeps FreeCell 1–1512 and
// 1–1000 and 1000 seeds of every other game, and ZVC_SOLITAIRE_SWEEP=N sweeps
// N deals. Run it on one core (taskset -c 6).
//
// The peak memory is measured again after the sweep for the deal whose search
// expanded the most positions, on a thread of its own (whose solver starts
// with nothing kept), counting the bytes allocated and not yet freed.

#include "games/solitaire/FreeCellSolver.h"
#include "games/solitaire/KlondikeSolver.h"
#include "games/solitaire/SpiderSolver.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};

void noteAllocated(void* p) noexcept {
    const auto now = liveBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p))) +
                     static_cast<std::int64_t>(malloc_usable_size(p));
    std::int64_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

// Every allocation goes through malloc and back through free, so the sizes
// malloc reports keep the count. (GCC cannot see that the pair matches.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    noteAllocated(p);
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    liveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)));
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t sweepLength(std::int64_t full) {
    const char* setting = std::getenv("ZVC_SOLITAIRE_SWEEP");
    if (setting == nullptr) return std::min<std::int64_t>(10, full);
    if (std::string(setting) == "full") return full;
    return std::clamp<std::int64_t>(std::atoll(setting), 1, 1000000);
}

// The bytes that one search holds at its peak: run on a new thread.
template <class Search>
double peakMiBOfOneSearch(Search&& search) {
    std::int64_t peak = 0;
    std::thread thread([&] {
        const std::int64_t before = liveBytes.load();
        peakBytes.store(before);
        search();
        peak = peakBytes.load() - before;
    });
    thread.join();
    return static_cast<double>(peak) / (1 << 20);
}

// Solves `count` deals with `solve(i)` → (won, nodes), and reports.
template <class Solve, class Again>
void sweep(benchmark::State& state, std::int64_t count, Solve&& solve, Again&& again, bool listFailures,
           std::int64_t firstLabel) {
    std::vector<double> millis;
    std::int64_t won = 0;
    std::int64_t mostNodes = -1;
    std::int64_t hardest = 0;
    std::string failures;
    double total = 0;
    for (auto _ : state) {
        millis.clear();
        won = 0;
        failures.clear();
        const auto started = Clock::now();
        for (std::int64_t i = 0; i < count; ++i) {
            const auto dealStarted = Clock::now();
            const auto [isWon, nodes] = solve(i);
            millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - dealStarted).count());
            if (isWon)
                ++won;
            else if (listFailures)
                failures += " " + std::to_string(firstLabel + i);
            if (nodes > mostNodes) {
                mostNodes = nodes;
                hardest = i;
            }
        }
        total = std::chrono::duration<double>(Clock::now() - started).count();
        state.SetIterationTime(total);
    }
    std::vector<double> sorted = millis;
    std::sort(sorted.begin(), sorted.end());
    state.counters["deals"] = static_cast<double>(count);
    state.counters["won"] = static_cast<double>(won);
    state.counters["win_pct"] = 100.0 * static_cast<double>(won) / static_cast<double>(count);
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["worst_ms"] = sorted.back();
    state.counters["total_s"] = total;
    state.counters["peak_MiB"] = peakMiBOfOneSearch([&] { again(hardest); });
    if (listFailures) state.SetLabel(failures.empty() ? "none failed" : "failed:" + failures);
}

constexpr std::int64_t kBudget = zv::SolitaireGame::solveBudget;

void BM_FreeCellDeals(benchmark::State& state) {
    const std::int64_t count = sweepLength(state.range(0));
    auto solve = [](std::int64_t i) {
        const auto result = zv::FreeCellSolver::solve(zv::FreeCell::deal(static_cast<std::uint32_t>(i + 1)), kBudget, 3);
        return std::pair{result.line.has_value(), result.nodes};
    };
    sweep(state, count, solve, solve, true, 1);
}
BENCHMARK(BM_FreeCellDeals)->Arg(1000)->Arg(1512)->ArgName("deals")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_KlondikeDeals(benchmark::State& state) {
    const auto draw = state.range(0) == 1 ? zv::Klondike::Draw::one : zv::Klondike::Draw::three;
    const std::int64_t count = sweepLength(1000);
    auto solve = [draw](std::int64_t i) {
        const auto result = zv::KlondikeSolver::solve(zv::Klondike::deal(10000 + static_cast<std::uint64_t>(i), draw), kBudget);
        return std::pair{result.line.has_value(), result.nodes};
    };
    sweep(state, count, solve, solve, false, 10000);
}
BENCHMARK(BM_KlondikeDeals)->Arg(1)->Arg(3)->ArgName("draw")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_SpiderDeals(benchmark::State& state) {
    const auto suits = static_cast<zv::Spider::Suits>(state.range(0));
    const std::int64_t count = sweepLength(1000);
    auto solve = [suits](std::int64_t i) {
        const auto result = zv::SpiderSolver::solve(zv::Spider::deal(10000 + static_cast<std::uint64_t>(i), suits), kBudget, 2);
        return std::pair{result.line.has_value(), result.nodes};
    };
    sweep(state, count, solve, solve, false, 10000);
}
BENCHMARK(BM_SpiderDeals)->Arg(1)->Arg(2)->Arg(4)->ArgName("suits")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
