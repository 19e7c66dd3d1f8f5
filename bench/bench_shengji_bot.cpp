// The Shengji computer player's hard-level decisions over fixed seeded
// positions, searched on two threads as the session searches them: the first
// lead of a deal, the lead with the most candidates (1 + 11 per class the hand
// holds, fewer after repeats), the follow with the most candidates (the list
// holds at most 8; seeded deals give 7 about once in 3000 deals and never 8:
// the hard heuristic's own follow is always one of the discards or winning
// follows, and the strongest trump build is the strongest winning ruff), a
// late follow (trick 21) and a bury among 7 candidates. Each iteration is one
// whole decision with its own seeded random source, so the choices repeat
// unless the time box cuts a search short. Counters:
//   attempts_med, attempts_min  sampled deals started (median, fewest); the
//                               search stops at 60 or when its 0.4 s box closes
//   reached60                   the share of decisions that made all 60
//   rollouts                    rollouts per decision (both threads)
//   us_per_rollout              decision time / rollouts (both threads at once)
//   ms_decision, ms_max         the whole decision (mean, longest)
//   candidates                  the candidate count of the position
// And one rollout alone per position (one candidate played out on a sampled
// deal, one thread): the cost the search pays per candidate and sample.
//
// The positions come from seeded deals dealt and declared by the computer
// player, the bottom buried at the normal level and the tricks played by the
// hard heuristics as a rollout plays them: over seeds 1, 2 …, the first deal
// that gives the wanted position, or the best one found. Run with
// --benchmark_min_time=10 or more for a median over many decisions.

#include "ShengjiBotDeals.h"

#include "core/SeededGenerator.h"
#include "games/shengji/ShengjiBot.h"
#include "games/shengji/ShengjiGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zv::shengji;
namespace bot = zv::shengji::ShengjiBot;
using zv::Difficulty;

constexpr botdeals::Difficulties kAllHard{Difficulty::hard, Difficulty::hard, Difficulty::hard, Difficulty::hard};
constexpr botdeals::Difficulties kAllNormal{Difficulty::normal, Difficulty::normal, Difficulty::normal,
                                            Difficulty::normal};
constexpr std::uint64_t kLastSeed = 400;

// The deal of a seed in its kitty phase, declared by hard players.
std::optional<ShengjiGame> kittyDeal(std::uint64_t seed) {
    zv::SeededGenerator rng(seed);
    const auto deck = botdeals::shuffledDeck(rng);
    auto game = ShengjiGame::init(deck, {static_cast<std::int64_t>(2 + seed % 13), 7}, std::nullopt,
                                  static_cast<std::int64_t>(seed % 4));
    if (!game || !botdeals::dealAndDeclare(*game, kAllHard, botdeals::seededSource(seed))) return std::nullopt;
    return game;
}

// The play a rollout makes: the hard heuristics (no search), or the fallback
// when the deal refuses them. False when neither is accepted.
bool playHardHeuristic(ShengjiGame& game, const zv::RandomSource& random) {
    const auto cards = game.plays.empty() ? bot::lead(game, Difficulty::hard) : bot::follow(game, Difficulty::hard, random);
    if (game.play(cards).kind != ShengjiPlayResult::Kind::refused) return true;
    return game.play(bot::fallbackPlay(game)).kind != ShengjiPlayResult::Kind::refused;
}

// Over the deals of `firstSeeds` and then seeds 1, 2 …, the bottom buried at
// the normal level and the tricks played by the hard heuristics, the first
// position of the highest score (0 for positions not wanted), stopping at the
// first that reaches `enough`.
std::optional<ShengjiGame> bestPlayPosition(const std::function<std::size_t(const ShengjiGame&)>& score,
                                            std::size_t enough, std::uint64_t& seedFound,
                                            std::initializer_list<std::uint64_t> firstSeeds = {}) {
    std::vector<std::uint64_t> seeds(firstSeeds);
    for (std::uint64_t seed = 1; seed <= kLastSeed; ++seed) seeds.push_back(seed);
    std::optional<ShengjiGame> best;
    std::size_t bestScore = 0;
    for (std::size_t k = 0; k < seeds.size() && bestScore < enough; ++k) {
        const std::uint64_t seed = seeds[k];
        auto game = kittyDeal(seed);
        const auto random = botdeals::seededSource(seed + 7);
        if (!game || !botdeals::buryBottom(*game, kAllNormal, random)) continue;
        while (game->phase == ShengjiGame::Phase::playing && bestScore < enough) {
            if (const std::size_t value = score(*game); value > bestScore) {
                bestScore = value;
                best = *game;
                seedFound = seed;
            }
            if (!playHardHeuristic(*game, random)) break;
        }
    }
    return best;
}

std::size_t followCount(const ShengjiGame& game) {
    return game.plays.empty() ? 0 : bot::followCandidates(game).size();
}

enum class Kind { firstLead, leadMost, followMost, lateFollow, bury7 };

struct Position {
    ShengjiGame game;
    std::size_t candidates = 0;
    std::string label;
};

Position findPosition(Kind kind) {
    std::uint64_t seed = 0;
    std::optional<ShengjiGame> game;
    switch (kind) {
        case Kind::firstLead:
            game = bestPlayPosition(
                [](const ShengjiGame& g) { return static_cast<std::size_t>(g.tricks.empty() && g.plays.empty()); }, 1,
                seed);
            break;
        case Kind::leadMost:
            game = bestPlayPosition(
                [](const ShengjiGame& g) { return g.plays.empty() ? bot::leadCandidates(g).size() : 0; }, 24, seed);
            break;
        case Kind::followMost:
            // Seed 2127 is the first that gives 7 (a scan of seeds from 1
            // takes seconds); then the best of the first seeds.
            game = bestPlayPosition(followCount, 7, seed, {2127});
            break;
        case Kind::lateFollow:
            game = bestPlayPosition(
                [](const ShengjiGame& g) { return g.tricks.size() == 20 ? followCount(g) : 0; }, 4, seed);
            break;
        case Kind::bury7: {
            // Seven candidates, or as many as any seed gives.
            std::size_t most = 0;
            for (std::uint64_t s = 1; s <= kLastSeed && most < 7; ++s) {
                auto deal = kittyDeal(s);
                if (!deal || !deal->bankerSeat) continue;
                const std::size_t count = bot::buryCandidates(*deal, *deal->bankerSeat).size();
                if (count > most) {
                    most = count;
                    game = deal;
                    seed = s;
                }
            }
            break;
        }
    }
    if (!game) {
        std::fprintf(stderr, "bench_shengji_bot: no seed up to %llu gives position %d\n",
                     static_cast<unsigned long long>(kLastSeed), static_cast<int>(kind));
        std::abort();
    }
    Position out{*game, 0, {}};
    if (kind == Kind::bury7) {
        out.candidates = bot::buryCandidates(out.game, *out.game.bankerSeat).size();
        out.label = "seed " + std::to_string(seed) + ", banker " + std::to_string(*out.game.bankerSeat);
    } else {
        out.candidates = out.game.plays.empty() ? bot::leadCandidates(out.game).size()
                                                : bot::followCandidates(out.game).size();
        out.label = "seed " + std::to_string(seed) + ", trick " + std::to_string(out.game.tricks.size() + 1) +
                    ", seat " + std::to_string(out.game.turn);
    }
    out.label += ", " + std::to_string(out.candidates) + " candidates";
    return out;
}

const Position& position(Kind kind) {
    static const std::vector<Position> positions = [] {
        std::vector<Position> out;
        for (Kind k : {Kind::firstLead, Kind::leadMost, Kind::followMost, Kind::lateFollow, Kind::bury7}) out.push_back(findPosition(k));
        return out;
    }();
    return positions[static_cast<std::size_t>(kind)];
}

void BM_HardDecision(benchmark::State& state, Kind kind) {
    const Position& pos = position(kind);
    bot::SearchOptions options;
    options.threads = 2;
    std::vector<int> attempts;
    std::vector<double> seconds;
    std::int64_t rollouts = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const auto random = botdeals::seededSource(seed++);
        bot::SearchReport report;
        const auto start = std::chrono::steady_clock::now();
        std::vector<zv::Card> cards =
            kind == Kind::bury7
                ? bot::chooseBury(pos.game, *pos.game.bankerSeat, Difficulty::hard, random, options, &report)
                : bot::choosePlay(pos.game, Difficulty::hard, random, options, &report);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(cards);
        attempts.push_back(report.attempts);
        rollouts += report.rollouts;
    }
    std::vector<int> sorted = attempts;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double s : seconds) total += s;
    const auto decisions = static_cast<double>(attempts.size());
    state.counters["attempts_med"] = sorted[sorted.size() / 2];
    state.counters["attempts_min"] = sorted.front();
    state.counters["reached60"] =
        static_cast<double>(std::count_if(sorted.begin(), sorted.end(),
                                          [](int a) { return a >= bot::kSearchAttempts; })) /
        decisions;
    state.counters["rollouts"] = static_cast<double>(rollouts) / decisions;
    state.counters["us_per_rollout"] = rollouts > 0 ? total * 1e6 / static_cast<double>(rollouts) : 0.0;
    state.counters["ms_decision"] = total * 1e3 / decisions;
    state.counters["ms_max"] = *std::max_element(seconds.begin(), seconds.end()) * 1e3;
    state.counters["candidates"] = static_cast<double>(pos.candidates);
    state.SetLabel(pos.label);
}
BENCHMARK_CAPTURE(BM_HardDecision, first_lead, Kind::firstLead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_HardDecision, lead_most, Kind::leadMost)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_HardDecision, follow_most, Kind::followMost)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_HardDecision, late_follow, Kind::lateFollow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_HardDecision, bury_7, Kind::bury7)->Unit(benchmark::kMillisecond)->UseRealTime();

// One rollout: candidate 0 played (or buried) on one of 16 sampled deals of
// the position and the deal played out.
void BM_OneRollout(benchmark::State& state, Kind kind) {
    const Position& pos = position(kind);
    const ShengjiGame& game = pos.game;
    const bool bury = kind == Kind::bury7;
    const std::int64_t seat = bury ? *game.bankerSeat : game.turn;
    const auto candidates = bury ? bot::buryCandidates(game, seat)
                                 : game.plays.empty() ? bot::leadCandidates(game) : bot::followCandidates(game);
    std::vector<ShengjiGame> samples;
    const auto random = botdeals::seededSource(99);
    for (int k = 0; k < 64 && samples.size() < 16; ++k) {
        if (auto sample = bot::sampleDeal(seat, game, random)) samples.push_back(std::move(*sample));
    }
    if (samples.empty()) {
        state.SkipWithError("no sampled deal");
        return;
    }
    std::size_t i = 0;
    double sum = 0;
    for (auto _ : state) {
        const ShengjiGame& sample = samples[i++ % samples.size()];
        sum += bury ? bot::evaluateBury(sample, 0, candidates, seat) : bot::evaluatePlay(sample, 0, candidates, seat % 2);
    }
    benchmark::DoNotOptimize(sum);
    state.SetLabel(pos.label);
}
BENCHMARK_CAPTURE(BM_OneRollout, first_lead, Kind::firstLead)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneRollout, lead_most, Kind::leadMost)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneRollout, follow_most, Kind::followMost)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneRollout, late_follow, Kind::lateFollow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneRollout, bury_7, Kind::bury7)->Unit(benchmark::kMicrosecond);

}  // namespace
