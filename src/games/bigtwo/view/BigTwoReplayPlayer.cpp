/*
 * Rebuilds the positions of a recorded log by dealing each round again and running its events
 * through the game rules. The constructor walks the log once to register deals, events and
 * boundaries; frameAt later rebuilds a single position with the same applyRecordedEvent, so both
 * agree on what an event does. Judging a log for damage is separate from playing it, and samples
 * are made by letting the bot play against itself.
 */
#include "games/bigtwo/view/BigTwoReplayPlayer.h"

#include "core/Difficulty.h"
#include "core/SeededGenerator.h"
#include "games/bigtwo/BigTwoBot.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>

namespace zv::bigtwo {

namespace {

// The four recorded hands as the rules take them, or none unless the round
// holds exactly four.
std::optional<std::array<std::vector<Card>, 4>> fourHands(const ReplayRound& round) {
    // The count must be settled before the copy below, which would run past the end of the array
    // with a fifth hand.
    if (round.dealt.size() != static_cast<std::size_t>(kSeats)) return std::nullopt;
    std::array<std::vector<Card>, 4> hands;
    std::copy(round.dealt.begin(), round.dealt.end(), hands.begin());
    return hands;
}

// True for four hands of 13 cards that hold the 52 cards of one deck once each.
bool isOneDeck(const std::array<std::vector<Card>, 4>& hands) {
    std::set<std::int64_t> seen;
    for (const auto& hand : hands) {
        if (hand.size() != kHandSize) return false;
        for (const Card& card : hand) {
            if (!card.isPlayingCard() || card.rank > 14) return false;
            // The insert reports false for an id already present, so a card dealt twice, within
            // one hand or across two, fails at its second copy.
            if (!seen.insert(card.id()).second) return false;
        }
    }
    return seen.size() == 52;
}

}  // namespace

bool applyRecordedEvent(BigTwoGame& game, const ReplayEvent& event) {
    // The seat is compared first because play and pass take no seat: they act for whoever is on
    // turn, and would credit the move to the wrong player.
    if (event.seat != game.turn) return false;
    switch (event.type) {
    case ReplayEvent::Type::play:
        return std::holds_alternative<Combo>(game.play(event.cards));
    case ReplayEvent::Type::pass:
        if (!game.lead || game.winner) return false;
        return game.pass();
    }
    return false;
}

double replayHoldSeconds(const ReplayFrame& frame) noexcept {
    // The settlement comes first because the frame that ends a round also has a last play, and
    // would otherwise be held for 0.95 seconds.
    if (frame.settlement) return 3.0;
    if (!frame.last) return 1.0;
    return frame.last->type == ReplayEvent::Type::play ? 0.95 : 0.6;
}

ReplayPlayer::ReplayPlayer(Replay replay) : ReplayLogPlayer(std::move(replay)) {
    for (std::size_t position = 0; position < replay_.rounds.size(); ++position) {
        const ReplayRound& round = replay_.rounds[position];
        const auto hands = fourHands(round);
        // A skipped round adds no frames but still uses up its position, so if round 0 cannot be
        // dealt the first frame belongs to round 1.
        if (!hands) continue;
        auto dealt = BigTwoGame::dealHands(*hands);
        if (!dealt) continue;  // not one deck: the rules cannot deal it
        BigTwoGame game = std::move(*dealt);
        addDeal(position, game);
        for (const ReplayEvent& event : round.events) {
            // A refused event is added as well, marked false, and later events are still tried
            // against the unchanged game.
            addEvent(game, applyRecordedEvent(game, event));
            // A clear table counts only once something was played; otherwise an event refused
            // straight after the deal would be marked as the end of a trick.
            if (game.winner || (!game.lead && game.plays > 0)) markBoundary();
        }
    }
}

ReplayFrame ReplayPlayer::frameAt(std::int64_t index) const {
    const ReplayFrameSpot spot = spotOf(index);
    const ReplayRound& round = replay_.rounds[spot.round];
    ReplayFrame out{static_cast<std::int64_t>(spot.round), rebuilt(spot, round.events, applyRecordedEvent),
                    std::nullopt, std::nullopt};
    // This spot is the deal itself. Returning here also keeps the unsigned events - 1 below from
    // wrapping to a huge index.
    if (spot.events == 0) return out;
    out.last = round.events[spot.events - 1];
    if (out.game.winner) out.settlement = round.settlement;
    return out;
}

ReplayDamage replayDamage(const Replay& replay) {
    if (replay.humanSeat < 0 || replay.humanSeat >= kSeats) return ReplayDamage::humanSeatOutOfRange;
    bool anyDeal = false;
    for (const ReplayRound& round : replay.rounds) {
        const auto hands = fourHands(round);
        // A round without exactly four hands is passed over and matters only if no other round can
        // be dealt, whereas four hands that are not one deck condemn the whole log.
        if (!hands) continue;
        if (!isOneDeck(*hands)) return ReplayDamage::badHands;
        anyDeal = true;
    }
    // Settlements get their own pass after all the hands, so bad hands in a late round are
    // reported ahead of a bad settlement in an early one.
    for (const ReplayRound& round : replay.rounds) {
        if (round.settlement && round.settlement->size() != static_cast<std::size_t>(kSeats)) {
            return ReplayDamage::badSettlement;
        }
    }
    return anyDeal ? ReplayDamage::none : ReplayDamage::noFrames;
}

Replay sampleReplay(std::uint64_t seed, std::int64_t rounds) {
    constexpr double kStart = 788918400.0;  // 2026-01-01T00:00:00Z
    ReplayRecorder recorder({"Mara", "Basil", "Odette", "Kenji"}, 0, kStart, "sample",
                            "5A3E1C2B-7D4F-4E6A-9B8C-0D1E2F3A4B5C");
    SeededGenerator rng(seed);
    double now = kStart;
    for (std::int64_t number = 1; number <= rounds; ++number) {
        std::vector<Card> deck = Card::standardDeck();
        shuffleSeeded(deck, rng);
        auto dealt = BigTwoGame::deal(deck);
        if (!dealt) break;
        BigTwoGame game = std::move(*dealt);
        recorder.observe(game, number, now);
        while (!game.winner) {
            // Seats 0 and 2 play at normal and seats 1 and 3 at easy. The shuffles and the choices
            // draw from one generator, so an extra draw anywhere changes everything after it.
            const Difficulty level = game.turn % 2 == 0 ? Difficulty::normal : Difficulty::easy;
            const auto choice = choosePlaySeeded(game, level, rng);
            bool moved = false;
            if (choice) moved = std::holds_alternative<Combo>(game.play(choice->cards));
            else moved = game.pass();
            if (!moved) {
                // A leader cannot pass: it plays its cheapest legal play.
                const auto plays = game.legalPlays();
                if (plays.empty()) break;
                game.play(cheapest(plays).cards);
            }
            // Time advances by fixed steps from a fixed start, not from the clock, which keeps the
            // log the same for the same seed.
            now += 2;
            recorder.observe(game, number, now);
        }
        now += 10;
    }
    return recorder.log();
}

}  // namespace zv::bigtwo
