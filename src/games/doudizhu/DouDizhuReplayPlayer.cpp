/*
 * Turns a Dou Dizhu log back into games by dealing the recorded cards again and applying the
 * recorded events through the real rules. The constructor walks each round once and feeds the base
 * class its deals, event results and boundaries. frameAt later rebuilds one position with the same
 * applyRecordedEvent, so the index and the frames agree only while both use that function.
 * replayDamage judges a log without building a player, and sampleReplay makes a log by letting
 * seeded bots play into a recorder.
 */
#include "games/doudizhu/DouDizhuReplayPlayer.h"

#include "core/Difficulty.h"
#include "core/SeededGenerator.h"
#include "games/doudizhu/DouDizhuChoice.h"

#include <algorithm>
#include <set>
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

}  // namespace

bool applyRecordedEvent(DouDizhuGame& game, const ReplayEvent& event) {
    switch (event.type) {
        case ReplayEvent::Type::bid: {
            if (game.phase != Phase::bidding || game.turn != event.seat) return false;
            const auto allowed = game.allowedBids();
            // The result of bid() is not looked at here, so the amount is checked against
            // allowedBids first, and a refused bid returns before the game is touched.
            if (std::find(allowed.begin(), allowed.end(), event.amount) == allowed.end()) return false;
            game.bid(event.amount);
            return true;
        }
        case ReplayEvent::Type::play:
            if (game.phase != Phase::playing || game.turn != event.seat) return false;
            // play() gives back a Combo when the rules took the cards and an error otherwise; only
            // the Combo counts as applied.
            return std::holds_alternative<Combo>(game.play(event.cards));
        case ReplayEvent::Type::pass:
            if (game.phase != Phase::playing || game.turn != event.seat || !game.lead) return false;
            return game.pass();
    }
    return false;
}

ReplayPlayer::ReplayPlayer(Replay replay) : ReplayLogPlayer(std::move(replay)) {
    // position is the index in the log, not a count of dealt rounds. If round 1 is skipped, the
    // next deal is still added as 2, and frameAt finds it at rounds[2].
    for (std::size_t position = 0; position < replay_.rounds.size(); ++position) {
        const ReplayRound& round = replay_.rounds[position];
        const auto deck = recordedDeck(round);
        if (!deck) continue;
        auto dealt = DouDizhuGame::deal(*deck, round.firstBidder);
        if (!dealt) continue;  // not the 54 cards, or no seat to bid first: the rules cannot deal it
        DouDizhuGame game = std::move(*dealt);
        addDeal(position, game);
        for (const ReplayEvent& event : round.events) {
            // A refused event is added too, with false. The game stays as it was, so the following
            // events are judged against that same state.
            addEvent(game, applyRecordedEvent(game, event));
            const bool finished = game.phase == Phase::finished;
            // The game is read after the event, so a pass that leaves no lead has just closed the
            // trick. The phase test keeps a finished game out of this case.
            const bool trickClosed =
                event.type == ReplayEvent::Type::pass && game.phase == Phase::playing && !game.lead;
            if (trickClosed || finished) markBoundary();
        }
    }
}

ReplayFrame ReplayPlayer::frameAt(std::int64_t index) const {
    const ReplayFrameSpot spot = spotOf(index);
    const ReplayRound& deal = replay_.rounds[spot.round];
    ReplayFrame out{static_cast<std::int64_t>(spot.round), rebuilt(spot, deal.events, applyRecordedEvent),
                    std::nullopt, std::nullopt};
    // spot.events counts the events applied so far. At 0 the frame is the fresh deal and has no
    // last event; at 3 the last one is events[2].
    if (spot.events > 0) {
        out.last = deal.events[spot.events - 1];
        // The recorded outcome is held back until the rebuilt game is finished, so no earlier
        // frame gives the result away.
        if (out.game.phase == Phase::finished) out.outcome = deal.outcome;
    }
    return out;
}

namespace {

bool validSeat(std::int64_t seat) { return seat >= 0 && seat < kSeats; }

// Three hands of 17 and a bottom of 3 that hold the 54 cards once each.
bool isOneDeck(const ReplayRound& round) {
    if (round.bottom.size() != kBottomSize) return false;
    std::set<std::int64_t> seen;
    // seen is shared by all four calls, so a card repeated in another hand or in the bottom is
    // caught just like one repeated within a hand.
    const auto take = [&seen](const std::vector<Card>& cards) {
        for (const Card& card : cards) {
            if (!seen.insert(card.id()).second) return false;
        }
        return true;
    };
    for (const auto& hand : round.dealt) {
        if (hand.size() != kHandSize || !take(hand)) return false;
    }
    if (!take(round.bottom)) return false;
    // By now there are 3 × 17 + 3 = 54 different ids, but one of them could still lie outside the
    // deck. Looking up each real card rules that out.
    const auto deck = fullDeck();
    return std::all_of(deck.begin(), deck.end(), [&seen](const Card& card) { return seen.count(card.id()) == 1; });
}

}  // namespace

// The order of the checks decides what is reported: noFrames comes last, so a log with a bad
// outcome and no deal gives badOutcome.
ReplayDamage replayDamage(const Replay& replay) {
    if (!validSeat(replay.humanSeat)) return ReplayDamage::humanSeatOutOfRange;
    bool anyDeal = false;
    for (const ReplayRound& round : replay.rounds) {
        if (round.dealt.size() != static_cast<std::size_t>(kSeats)) continue;
        // One bad deal condemns the whole log here, while the player would merely skip that round.
        if (!isOneDeck(round) || !validSeat(round.firstBidder)) return ReplayDamage::badDeal;
        anyDeal = true;
    }
    for (const ReplayRound& round : replay.rounds) {
        if (!round.outcome) continue;
        const Outcome& outcome = *round.outcome;
        if (outcome.settlement.size() != static_cast<std::size_t>(kSeats) || !validSeat(outcome.winner) ||
            !validSeat(outcome.landlord)) {
            return ReplayDamage::badOutcome;
        }
    }
    return anyDeal ? ReplayDamage::none : ReplayDamage::noFrames;
}

double replayHoldSeconds(const ReplayFrame& frame) noexcept {
    // Tested before the event type because the closing frame also has a last event: a winning play
    // with an outcome is held 3.0 seconds, not 0.95.
    if (frame.outcome) return 3.0;
    if (!frame.last) return 1.0;
    switch (frame.last->type) {
        case ReplayEvent::Type::bid:
            return 1.0;
        case ReplayEvent::Type::play:
            return 0.95;
        case ReplayEvent::Type::pass:
            return 0.6;
    }
    return 1.0;
}

// One generator serves the shuffle, the first bidder and the bots in turn, so an added or moved
// draw changes everything after it. Deals are capped at eight per requested round: for 2 rounds
// the loop stops after 16, even if fewer than 2 were completed.
Replay sampleReplay(std::uint64_t seed, std::int64_t rounds) {
    constexpr double kStart = 788918400.0;  // 2026-01-01T00:00:00Z
    constexpr PerSeat<Difficulty> kLevels{Difficulty::normal, Difficulty::easy, Difficulty::normal};
    ReplayRecorder recorder({"You", "Mei", "Hao"}, 0, kStart, "sample", "3C1D5E7F-2A4B-4C6D-8E9F-0A1B2C3D4E5F");
    SeededGenerator rng(seed);
    double now = kStart;
    std::int64_t number = 1;
    // Void deals (everyone passed on the bid) are dealt again and do not count.
    for (int dealt = 0; number <= rounds && dealt < rounds * 8; ++dealt) {
        std::vector<Card> deck = fullDeck();
        shuffleSeeded(deck, rng);
        auto fresh = DouDizhuGame::deal(deck, static_cast<std::int64_t>(rng.nextBelow(3)));
        if (!fresh) break;
        DouDizhuGame game = std::move(*fresh);
        recorder.record(game, number, now);
        while (game.phase != Phase::finished) {
            const Difficulty level = kLevels[static_cast<std::size_t>(game.turn)];
            if (game.phase == Phase::bidding) {
                game.bid(botBidSeeded(game, level, rng));
            } else if (const auto choice = suggestPlaySeeded(game, level, rng)) {
                if (!std::holds_alternative<Combo>(game.play(choice->cards))) break;
            } else if (!game.pass()) {
                break;
            }
            now += 2;
            recorder.record(game, number, now);
        }
        now += 10;
        // A void deal keeps its number, so the deal that replaces it is recorded under the same
        // one.
        if (!game.needsRedeal) ++number;
    }
    return recorder.log();
}

}  // namespace zv::doudizhu
