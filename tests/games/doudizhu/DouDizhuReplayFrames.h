#pragma once
// Frames for the Dou Dizhu replay tests: every frame a player gives, the
// frames as a player that keeps a whole game per event holds them, and a long
// log to compare the two on.

#include "games/doudizhu/DouDizhuReplayPlayer.h"

#include <cstdint>
#include <vector>

namespace zv::doudizhu::testing {

inline std::vector<ReplayFrame> everyFrame(const ReplayPlayer& player) {
    std::vector<ReplayFrame> out;
    out.reserve(player.frameCount());
    for (std::size_t i = 0; i < player.frameCount(); ++i) out.push_back(player.frameAt(static_cast<std::int64_t>(i)));
    return out;
}

// Each deal dealt again and its events applied one after the other, with a
// whole copy of the game kept after every step.
inline std::vector<ReplayFrame> wholeCopies(const Replay& log) {
    std::vector<ReplayFrame> out;
    for (std::size_t position = 0; position < log.rounds.size(); ++position) {
        const ReplayRound& round = log.rounds[position];
        if (round.dealt.size() != 3) continue;
        std::vector<Card> deck;
        for (const auto& hand : round.dealt) deck.insert(deck.end(), hand.begin(), hand.end());
        deck.insert(deck.end(), round.bottom.begin(), round.bottom.end());
        auto dealt = DouDizhuGame::deal(deck, round.firstBidder);
        if (!dealt) continue;
        DouDizhuGame game = std::move(*dealt);
        const auto at = static_cast<std::int64_t>(position);
        out.push_back(ReplayFrame{at, game, std::nullopt, std::nullopt});
        for (const ReplayEvent& event : round.events) {
            applyRecordedEvent(game, event);
            const bool finished = game.phase == Phase::finished;
            out.push_back(ReplayFrame{at, game, event, finished ? round.outcome : std::nullopt});
        }
    }
    return out;
}

// `rounds` deals of computer players in which every fifth event is followed
// by a pass of a seat the table does not have and every deal ends with two
// passes after its end (events that do not fit, so their frames repeat the
// position before them), and with a deal of two hands (not replayed) after
// the first.
inline Replay longLog(std::int64_t rounds) {
    Replay log = sampleReplay(21, rounds);
    for (ReplayRound& round : log.rounds) {
        std::vector<ReplayEvent> events;
        for (std::size_t i = 0; i < round.events.size(); ++i) {
            events.push_back(round.events[i]);
            if (i % 5 == 4) events.push_back(ReplayEvent::makePass(3));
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

}  // namespace zv::doudizhu::testing
