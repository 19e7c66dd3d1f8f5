/*
 * Plays a log back by dealing each round again and feeding it the recorded events. The constructor
 * walks every round once, registering the deal and then whether each event fitted; frameAt later
 * rebuilds a single position from that index. Both paths go through applyRecordedEvent, so they
 * agree on which events count.
 */
#include "games/twentyone/BlackjackReplayPlayer.h"

#include <algorithm>
#include <utility>

namespace zv::twentyone {

// Checks the fit before acting because the round's own methods do not report it: apply returns no
// cards for a stand as well as for a refusal, and answerInsurance returns nothing.
bool applyRecordedEvent(BlackjackRound& round, const BJEvent& event) {
    if (event.type == BJEvent::Type::act) {
        const auto legal = round.legalActions(event.seat, event.hand);
        if (std::find(legal.begin(), legal.end(), event.action) == legal.end()) return false;
        round.apply(event.action, event.seat, event.hand);
        return true;
    }
    if (!round.phase.is(BlackjackRound::Phase::Kind::insurance)) return false;
    if (event.seat < 0 || event.seat >= static_cast<std::int64_t>(round.seats.size())) return false;
    if (round.seats[static_cast<std::size_t>(event.seat)].insurance.has_value()) return false;
    round.answerInsurance(event.seat, event.take);
    return true;
}

BJReplayPlayer::BJReplayPlayer(BJReplay replay) : ReplayLogPlayer(std::move(replay)) {
    const BJShoe base(kDecks, kShoeSeed);
    const auto baseCards = base.cards();
    for (std::size_t position = 0; position < replay_.rounds.size(); ++position) {
        const BJRoundLog& log = replay_.rounds[position];
        // The recorded top goes on the end of the list, last card first, so
        // that its first card is drawn first.
        std::vector<Card> cards;
        cards.reserve(baseCards.size() + log.shoeTop.size());
        cards.assign(baseCards.begin(), baseCards.end());
        cards.insert(cards.end(), log.shoeTop.rbegin(), log.shoeTop.rend());
        // Each round gets its own card list and the generator from `base`, so nothing drawn in one
        // round affects the next.
        BlackjackRound round = BlackjackRound::start(log.wagers, BJShoe(std::move(cards), kDecks, base.rng()));
        addDeal(position, round);
        for (const BJEvent& event : log.events) addEvent(round, applyRecordedEvent(round, event));
    }
}

BJFrame BJReplayPlayer::frameAt(std::int64_t index) const {
    const ReplayFrameSpot spot = spotOf(index);
    const BJRoundLog& log = replay_.rounds[spot.round];
    BJFrame out{static_cast<std::int64_t>(spot.round), rebuilt(spot, log.events, applyRecordedEvent), std::nullopt};
    // spot.events counts the events applied, so 3 selects events[2], and 0 is the deal, which has
    // no event.
    if (spot.events > 0) out.last = log.events[spot.events - 1];
    return out;
}

BJReplayDamage replayDamage(const BJReplay& replay) noexcept {
    if (replay.rounds.empty()) return BJReplayDamage::noFrames;
    for (const BJRoundLog& round : replay.rounds) {
        if (round.wagers.size() != static_cast<std::size_t>(kSeats)) return BJReplayDamage::wagersNotThree;
    }
    if (replay.humanSeat < 0 || replay.humanSeat >= kSeats) return BJReplayDamage::humanSeatOutOfRange;
    return BJReplayDamage::none;
}

double replayHoldSeconds(const BJFrame& frame) noexcept {
    // Tested first, so a round that settles on the deal is held for 2.6 rather than 1.2.
    if (frame.state.phase.is(BlackjackRound::Phase::Kind::settled)) return 2.6;
    return frame.last ? 1.0 : 1.2;
}

}  // namespace zv::twentyone
