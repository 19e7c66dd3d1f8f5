#pragma once
// Frames for the Big Two replay tests: every frame a player gives, the frames
// as a player that keeps a whole game per event holds them, and a long log to
// compare the two on.

#include "games/bigtwo/view/BigTwoReplayPlayer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace zv::bigtwo::testing {

inline std::vector<ReplayFrame> everyFrame(const ReplayPlayer& player) {
    std::vector<ReplayFrame> out;
    out.reserve(player.frameCount());
    for (std::size_t i = 0; i < player.frameCount(); ++i) out.push_back(player.frameAt(static_cast<std::int64_t>(i)));
    return out;
}

// Each round dealt again and its events applied one after the other, with a
// whole copy of the game kept after every step.
inline std::vector<ReplayFrame> wholeCopies(const Replay& log) {
    std::vector<ReplayFrame> out;
    for (std::size_t position = 0; position < log.rounds.size(); ++position) {
        const ReplayRound& round = log.rounds[position];
        if (round.dealt.size() != 4) continue;
        std::array<std::vector<Card>, 4> hands;
        std::copy(round.dealt.begin(), round.dealt.end(), hands.begin());
        auto dealt = BigTwoGame::dealHands(hands);
        if (!dealt) continue;
        BigTwoGame game = std::move(*dealt);
        const auto at = static_cast<std::int64_t>(position);
        out.push_back(ReplayFrame{at, game, std::nullopt, std::nullopt});
        for (const ReplayEvent& event : round.events) {
            applyRecordedEvent(game, event);
            out.push_back(ReplayFrame{at, game, event, game.winner ? round.settlement : std::nullopt});
        }
    }
    return out;
}

// `rounds` rounds of computer players in which every fifth event is followed
// by a pass of a seat the table does not have and every round ends with two
// passes after the win (events that do not fit, so their frames repeat the
// position before them), and with a round of three hands (not replayed)
// after the first.
inline Replay longLog(std::int64_t rounds) {
    Replay log = sampleReplay(21, rounds);
    for (ReplayRound& round : log.rounds) {
        std::vector<ReplayEvent> events;
        for (std::size_t i = 0; i < round.events.size(); ++i) {
            events.push_back(round.events[i]);
            if (i % 5 == 4) events.push_back(ReplayEvent::makePass(4));
        }
        events.push_back(ReplayEvent::makePass(0));
        events.push_back(ReplayEvent::makePass(1));
        round.events = std::move(events);
    }
    ReplayRound skipped = log.rounds.front();
    skipped.dealt.pop_back();
    log.rounds.insert(log.rounds.begin() + 1, std::move(skipped));
    return log;
}

}  // namespace zv::bigtwo::testing
