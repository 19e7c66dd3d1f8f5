#include "games/doudizhu/DouDizhuReplayPlayer.h"

#include <algorithm>
#include <utility>

namespace zv::doudizhu {

namespace {

// The deck that deals the recorded hands again: the three hands in seat
// order, then the bottom. None unless the round holds three hands.
std::optional<std::vector<Card>> recordedDeck(const ReplayRound& round) {
    if (round.dealt.size() != static_cast<std::size_t>(kSeats)) return std::nullopt;
    std::vector<Card> deck;
    for (const auto& hand : round.dealt) deck.insert(deck.end(), hand.begin(), hand.end());
    deck.insert(deck.end(), round.bottom.begin(), round.bottom.end());
    return deck;
}

// Applies one recorded event; false when it does not fit (the game is then
// unchanged).
bool apply(DouDizhuGame& game, const ReplayEvent& event) {
    switch (event.type) {
        case ReplayEvent::Type::bid: {
            if (game.phase != Phase::bidding || game.turn != event.seat) return false;
            const auto allowed = game.allowedBids();
            if (std::find(allowed.begin(), allowed.end(), event.amount) == allowed.end()) return false;
            game.bid(event.amount);
            return true;
        }
        case ReplayEvent::Type::play:
            if (game.phase != Phase::playing || game.turn != event.seat) return false;
            return std::holds_alternative<Combo>(game.play(event.cards));
        case ReplayEvent::Type::pass:
            if (game.phase != Phase::playing || game.turn != event.seat || !game.lead) return false;
            return game.pass();
    }
    return false;
}

}  // namespace

ReplayPlayer::ReplayPlayer(Replay replay) : replay_(std::move(replay)) {
    for (std::size_t position = 0; position < replay_.rounds.size(); ++position) {
        const ReplayRound& round = replay_.rounds[position];
        const auto deck = recordedDeck(round);
        if (!deck) continue;
        auto dealt = DouDizhuGame::deal(*deck, round.firstBidder);
        if (!dealt) continue;  // not the 54 cards, or no seat to bid first: the rules cannot deal it
        DouDizhuGame game = std::move(*dealt);
        const auto roundIndex = static_cast<std::int64_t>(position);

        roundStarts_.push_back(frames_.size());
        boundaries_.push_back(frames_.size());
        frames_.push_back(ReplayFrame{roundIndex, game, std::nullopt, std::nullopt});

        for (const ReplayEvent& event : round.events) {
            if (!apply(game, event)) ++failures_;
            const bool finished = game.phase == Phase::finished;
            frames_.push_back(ReplayFrame{roundIndex, game, event, finished ? round.outcome : std::nullopt});
            const bool trickClosed =
                event.type == ReplayEvent::Type::pass && game.phase == Phase::playing && !game.lead;
            if (trickClosed || finished) boundaries_.push_back(frames_.size() - 1);
        }
    }
}

}  // namespace zv::doudizhu
