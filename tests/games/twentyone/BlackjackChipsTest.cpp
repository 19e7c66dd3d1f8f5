// Chips between the player and the house over many seeded rounds: whatever the
// decisions, every chip a seat puts up comes back to it or goes to the house,
// exactly as each hand's outcome says.

#include "games/twentyone/BlackjackRound.h"

#include "TwentyOneTestSupport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace zv::twentyone {
namespace {

using Phase = BlackjackRound::Phase;
using Outcome = BJResult::Outcome;

// The chips a table hands back for one settled hand, from its outcome alone:
// a natural its bet and half again (rounded down), a win twice its bet, a push
// its bet, a surrender the half it keeps, a loss or a bust nothing.
std::int64_t returnedFor(const BJHand& hand, Outcome outcome) {
    switch (outcome) {
        case Outcome::blackjack: return hand.bet + hand.bet * 3 / 2;
        case Outcome::win: return 2 * hand.bet;
        case Outcome::push: return hand.bet;
        case Outcome::surrender: return hand.bet - hand.bet / 2;
        case Outcome::lose:
        case Outcome::bust: return 0;
    }
    return 0;
}

struct Seat {
    std::int64_t chips = 1000;
    std::int64_t staked = 0;  // put up in the current round
};

TEST(BlackjackChips, ConservedBetweenPlayersAndHouseOverManySeededRounds) {
    SeededGenerator choices(2024);
    BJShoe shoe(kDecks, 77);
    std::array<Seat, 3> seats;
    std::int64_t house = 0;
    std::int64_t refilled = 0;
    std::array<std::int64_t, 6> outcomes{};

    for (int number = 0; number < 3000; ++number) {
        if (shoe.needsRefill()) shoe.refill();
        std::vector<std::int64_t> wagers;
        for (Seat& seat : seats) {
            if (seat.chips < kMinBet) {  // broke: a refill brings chips in from outside
                refilled += 1000 - seat.chips;
                seat.chips = 1000;
            }
            const bool sitsOut = choices.nextBelow(5) == 0;
            const std::int64_t bet =
                sitsOut ? 0 : std::min(seat.chips, choices.nextInClosedRange(kMinBet, kMaxBet));
            seat.chips -= bet;
            seat.staked = bet;
            wagers.push_back(bet);
        }
        BlackjackRound round = BlackjackRound::start(wagers, shoe);

        while (round.phase.is(Phase::Kind::insurance)) {
            for (std::size_t s = 0; s < 3; ++s) {
                if (round.seats[s].insurance) continue;
                const std::int64_t cost = round.seats[s].hands[0].bet / 2;
                const bool take = choices.nextBelow(2) == 0 && seats[s].chips >= cost;
                round.answerInsurance(static_cast<std::int64_t>(s), take);
                if (take) {
                    seats[s].chips -= cost;
                    seats[s].staked += cost;
                }
            }
        }
        while (round.phase.is(Phase::Kind::playing)) {
            const std::int64_t s = round.phase.seat;
            const std::int64_t h = round.phase.hand;
            Seat& seat = seats[static_cast<std::size_t>(s)];
            const std::int64_t bet = round.seats[static_cast<std::size_t>(s)].hands[static_cast<std::size_t>(h)].bet;
            auto legal = round.legalActions(s, h);
            ASSERT_FALSE(legal.empty());
            // Doubling and splitting need the chips to cover the extra stake.
            if (seat.chips < bet) {
                std::erase_if(legal, [](BJAction a) { return a == BJAction::doubleDown || a == BJAction::split; });
            }
            const BJAction action = legal[static_cast<std::size_t>(choices.nextBelow(legal.size()))];
            const auto dealt = round.apply(action, s, h);
            ASSERT_EQ(dealt.size(), action == BJAction::split ? 2u : (action == BJAction::hit || action == BJAction::doubleDown ? 1u : 0u));
            if (action == BJAction::doubleDown || action == BJAction::split) {
                seat.chips -= bet;
                seat.staked += bet;
            }
        }
        ASSERT_EQ(round.phase, Phase::settled()) << "round " << number;

        for (std::size_t s = 0; s < 3; ++s) {
            const BJSeat& played = round.seats[s];
            Seat& seat = seats[s];
            // What was put up is exactly the hands' bets and the insurance stake.
            const std::int64_t bets = std::accumulate(played.hands.begin(), played.hands.end(), std::int64_t{0},
                                                      [](std::int64_t sum, const BJHand& h) { return sum + h.bet; });
            ASSERT_EQ(seat.staked, bets + played.insurance.value_or(0)) << "round " << number << " seat " << s;

            const auto results = round.results(static_cast<std::int64_t>(s));
            ASSERT_EQ(results.size(), played.hands.size());
            std::int64_t returned = 0;
            for (std::size_t h = 0; h < results.size(); ++h) {
                ++outcomes[static_cast<std::size_t>(results[h].outcome)];
                returned += returnedFor(played.hands[h], results[h].outcome);
                EXPECT_EQ(results[h].net, returnedFor(played.hands[h], results[h].outcome) - played.hands[h].bet);
            }
            const std::int64_t stake = played.insurance.value_or(0);
            if (stake > 0 && round.dealerHasBlackjack()) returned += 3 * stake;

            // The payout the table makes, stakes plus the round's net, is what
            // the outcomes return, and never less than nothing.
            const std::int64_t payout = seat.staked + round.seatNet(static_cast<std::int64_t>(s));
            ASSERT_EQ(payout, returned) << "round " << number << " seat " << s;
            ASSERT_GE(payout, 0);
            house += seat.staked - payout;
            seat.chips += payout;
            seat.staked = 0;
            ASSERT_GE(seat.chips, 0);
        }
        shoe = round.shoe;

        const std::int64_t players = seats[0].chips + seats[1].chips + seats[2].chips;
        ASSERT_EQ(players + house, 3 * 1000 + refilled) << "round " << number;
    }
    // Every outcome came up along the way.
    for (std::size_t i = 0; i < outcomes.size(); ++i) EXPECT_GT(outcomes[i], 0) << "outcome " << i;
}

}  // namespace
}  // namespace zv::twentyone
