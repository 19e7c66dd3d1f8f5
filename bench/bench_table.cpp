// Hands per second of a computer-only table: six computer players play
// sit-and-go after sit-and-go at full speed. Time is a ManualScheduler that
// jumps straight to the next pending step, so only the engine's own work
// (dealing, decisions, publishing the states, settling) is measured.

#include "core/BotProfile.h"
#include "holdem/session/TableSession.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTimeZone>

namespace {

void BM_ComputerTableHands(benchmark::State& state) {
    zv::ManualScheduler clock;
    zv::Scheduler::setShared(&clock);
    {
        auto preferences = zv::Preferences::temporary();
        zv::SettingsStore settings(*preferences);
        settings.setDifficultyValue(static_cast<zv::Difficulty>(state.range(0)));
        zv::StatsStore stats(*preferences);
        zv::ProgressStore progress(*preferences, clock, QTimeZone::utc());

        std::vector<zv::TableSession::Player> players;
        for (int i = 0; i < 6; ++i) {
            const zv::BotProfile& profile = zv::BotProfile::roster()[static_cast<std::size_t>(i)];
            players.push_back({profile.name, zv::TableSession::Kind::bot(profile), 1500, std::nullopt});
        }
        zv::TableServices services{&settings, &stats, &progress, &clock, [] { return std::uint64_t{42}; }};
        zv::TableSession table(zv::GameMode::sitAndGo(6), players, false, 2026, services);
        table.start();

        std::int64_t hands = 0;
        for (auto _ : state) {
            const int before = table.handNumber();
            while (table.handNumber() == before) {
                if (table.phase().kind == zv::TableSession::Phase::Kind::gameOver) {
                    table.restartGame();
                    break;
                }
                clock.runNext();
            }
            ++hands;
        }
        state.counters["hands_per_second"] =
            benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
    }
    zv::Scheduler::setShared(nullptr);
}
// Argument: the difficulty (2 hard, the figure that matters; 0 easy, to see
// the engine's own share beside the computer players' equity estimates).
BENCHMARK(BM_ComputerTableHands)->Arg(2)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
