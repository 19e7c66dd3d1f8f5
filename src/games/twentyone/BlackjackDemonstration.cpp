/*
 * Plays rounds without a person by asking the round what is legal, taking the advised action and
 * applying it until the round leaves the players' hands. The replay builder deals each round from
 * its own seed, plays it to its end and only then records it, all into one log.
 */
#include "games/twentyone/BlackjackDemonstration.h"

#include "core/Version.h"
#include "games/twentyone/BlackjackAdvice.h"

#include <string>
#include <vector>

namespace zv::twentyone {

namespace {

using Phase = BlackjackRound::Phase;

// An index into the round's seats, and so the place of "You" in the list of names.
constexpr std::int64_t kInsuringSeat = 1;

}  // namespace

void playDemonstrationRound(BlackjackRound& round, int limit) {
    for (int step = 0; step < limit; ++step) {
        if (round.phase.is(Phase::Kind::insurance)) {
            // Every seat still owing its answer answers; the last answer
            // closes the offer inside the round.
            for (std::size_t seat = 0; seat < round.seats.size(); ++seat) {
                // An answer can end the offer, so the phase is checked again before each seat.
                if (!round.phase.is(Phase::Kind::insurance)) break;
                if (round.seats[seat].insurance) continue;
                const auto number = static_cast<std::int64_t>(seat);
                round.answerInsurance(number, number == kInsuringSeat);
            }
            continue;
        }
        // The advice reads the dealer's first card, so an empty dealer hand must stop the loop
        // here.
        if (!round.phase.is(Phase::Kind::playing) || round.dealer.empty()) return;
        const std::int64_t seat = round.phase.seat;
        const std::int64_t hand = round.phase.hand;
        const auto allowed = round.legalActions(seat, hand);
        if (allowed.empty() || seat < 0 || static_cast<std::size_t>(seat) >= round.seats.size()) return;
        const auto& hands = round.seats[static_cast<std::size_t>(seat)].hands;
        if (hand < 0 || static_cast<std::size_t>(hand) >= hands.size()) return;
        // The advice is worked out in full before the round changes, and the next step reads phase
        // and hands afresh, because a split adds a hand.
        round.apply(advice(hands[static_cast<std::size_t>(hand)], round.dealer.front().rank, allowed), seat, hand);
    }
}

BJReplay demonstrationReplay(double now) {
    const std::vector<std::string> names{"Mei", "You", "Hao"};
    BJRecorder recorder(names, now, appVersionString(), std::string(kDemonstrationReplayId));
    for (std::int64_t number = 1; number <= kDemonstrationRounds; ++number) {
        BlackjackRound round =
            BlackjackRound::start({25, 50, 10}, BJShoe(kDecks, static_cast<std::uint64_t>(number)));
        playDemonstrationRound(round);
        recorder.record(round, number, names, now);
    }
    return recorder.log();
}

}  // namespace zv::twentyone
