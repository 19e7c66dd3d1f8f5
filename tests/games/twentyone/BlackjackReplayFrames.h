#pragma once
// Frames for the Twenty-One replay tests: every frame a player gives, the
// frames as a player that keeps a whole round per event holds them, and a
// long log to compare the two on.

#include "games/twentyone/BlackjackDemonstration.h"
#include "games/twentyone/BlackjackReplayPlayer.h"

#include <cstdint>
#include <vector>

namespace zv::twentyone::testing {

inline std::vector<BJFrame> everyFrame(const BJReplayPlayer& player) {
    std::vector<BJFrame> out;
    out.reserve(player.frameCount());
    for (std::size_t i = 0; i < player.frameCount(); ++i) out.push_back(player.frameAt(static_cast<std::int64_t>(i)));
    return out;
}

// Each round dealt again from the seed-1 shoe under its recorded top and its
// events applied one after the other, with a whole copy of the round kept
// after every step.
inline std::vector<BJFrame> wholeCopies(const BJReplay& log) {
    std::vector<BJFrame> out;
    const BJShoe base(kDecks, BJReplayPlayer::kShoeSeed);
    for (std::size_t position = 0; position < log.rounds.size(); ++position) {
        const BJRoundLog& round = log.rounds[position];
        std::vector<Card> cards(base.cards().begin(), base.cards().end());
        cards.insert(cards.end(), round.shoeTop.rbegin(), round.shoeTop.rend());
        BlackjackRound state = BlackjackRound::start(round.wagers, BJShoe(std::move(cards), kDecks, base.rng()));
        const auto at = static_cast<std::int64_t>(position);
        out.push_back(BJFrame{at, state, std::nullopt});
        for (const BJEvent& event : round.events) {
            applyRecordedEvent(state, event);
            out.push_back(BJFrame{at, state, event});
        }
    }
    return out;
}

// `rounds` rounds played as the demonstration plays them, each from its own
// shoe, in which every event is followed by two stands of a seat the table
// does not have and every round ends with twenty hits and stands after its
// settlement (events that do not fit, so their frames repeat the position
// before them).
inline BJReplay longLog(std::int64_t rounds) {
    BJRecorder recorder({"Mei", "You", "Hao"}, 788918400.0, "test", "7B1C2D3E-4F5A-4B6C-8D7E-9F0A1B2C3D4E");
    for (std::int64_t number = 1; number <= rounds; ++number) {
        const BJShoe shoe(kDecks, static_cast<std::uint64_t>(40 + number));
        BlackjackRound round = BlackjackRound::start({25, 50, 10}, shoe);
        playDemonstrationRound(round);
        recorder.record(round, number, {"Mei", "You", "Hao"}, 788918400.0 + static_cast<double>(number));
    }
    BJReplay log = recorder.log();
    for (BJRoundLog& round : log.rounds) {
        std::vector<BJEvent> events;
        for (std::size_t i = 0; i < round.events.size(); ++i) {
            events.push_back(round.events[i]);
            events.push_back(BJEvent::act(3, 0, BJAction::stand));
            events.push_back(BJEvent::act(3, 0, BJAction::stand));
        }
        for (std::int64_t k = 0; k < 10; ++k) {
            events.push_back(BJEvent::act(k % 3, 0, BJAction::stand));
            events.push_back(BJEvent::act(k % 3, 0, BJAction::hit));
        }
        round.events = std::move(events);
    }
    return log;
}

}  // namespace zv::twentyone::testing
