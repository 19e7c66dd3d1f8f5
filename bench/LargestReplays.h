#pragma once
// The largest replay logs the readers accept, for the replay benchmark and
// the peak-memory tool: the most rounds a log keeps (100) of each game played
// by computer players, every round padded with recorded events that no
// longer fit (passes after the round was won, stands after it was settled)
// up to 1,000 events, so the log holds the most events a log may hold. Each
// builds the same log on every run.

#include "core/ReplayLogHeader.h"
#include "core/SeededGenerator.h"
#include "games/bigtwo/view/BigTwoReplayPlayer.h"
#include "games/doudizhu/DouDizhuReplayPlayer.h"
#include "games/twentyone/BlackjackDemonstration.h"
#include "games/twentyone/BlackjackReplay.h"
#include "games/twentyone/BlackjackReplayPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zv::bench {

inline constexpr auto kLargestRounds = static_cast<std::int64_t>(kReplayMaxRounds);
inline constexpr std::size_t kLargestEventsPerRound = kReplayMaxEvents / kReplayMaxRounds;

inline bigtwo::Replay largestBigTwoLog() {
    bigtwo::Replay log = bigtwo::sampleReplay(3, kLargestRounds);
    for (bigtwo::ReplayRound& round : log.rounds) {
        while (round.events.size() < kLargestEventsPerRound)
            round.events.push_back(bigtwo::ReplayEvent::makePass(static_cast<std::int64_t>(round.events.size() % 4)));
    }
    return log;
}

inline doudizhu::Replay largestDouDizhuLog() {
    doudizhu::Replay log = doudizhu::sampleReplay(3, kLargestRounds);
    // Void deals are rounds of the log too.
    if (log.rounds.size() > static_cast<std::size_t>(kLargestRounds))
        log.rounds.erase(log.rounds.begin(), log.rounds.end() - kLargestRounds);
    for (doudizhu::ReplayRound& round : log.rounds) {
        while (round.events.size() < kLargestEventsPerRound)
            round.events.push_back(doudizhu::ReplayEvent::makePass(static_cast<std::int64_t>(round.events.size() % 3)));
    }
    return log;
}

inline twentyone::BJReplay largestBlackjackLog() {
    constexpr double kStart = 788918400.0;  // 2026-01-01T00:00:00Z
    twentyone::BJRecorder recorder({"Mei", "You", "Hao"}, kStart, "bench", "7B1C2D3E-4F5A-4B6C-8D7E-9F0A1B2C3D4E");
    for (std::int64_t number = 1; number <= kLargestRounds; ++number) {
        twentyone::BlackjackRound round = twentyone::BlackjackRound::start(
            {25, 50, 10}, twentyone::BJShoe(twentyone::kDecks, static_cast<std::uint64_t>(number)));
        twentyone::playDemonstrationRound(round);
        recorder.record(round, number, {"Mei", "You", "Hao"}, kStart + static_cast<double>(number) * 60.0);
    }
    twentyone::BJReplay log = recorder.log();
    for (twentyone::BJRoundLog& round : log.rounds) {
        while (round.events.size() < kLargestEventsPerRound)
            round.events.push_back(twentyone::BJEvent::act(1, 0, twentyone::BJAction::stand));
    }
    return log;
}

}  // namespace zv::bench
