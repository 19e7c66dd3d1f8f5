/*
 * Picks a computer player's action by weighing a noisy win estimate against the fair share of the
 * pot and the price of a call. The estimate comes from the coach's Monte Carlo trials, run with
 * fewer or more trials and wider or narrower noise by difficulty. Where checking is free the
 * choice is bet, bluff or check; otherwise it is raise, call or fold. Every random number comes
 * from the caller's generator, so adding, removing or reordering a draw changes all later
 * decisions from the same seed.
 */
#include "holdem/ComputerPlayer.h"

#include "holdem/Coach.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace zv {

namespace {

// A double of chips as a whole number of chips, truncated toward zero and
// kept inside the 64-bit range.
std::int64_t truncatedChips(double amount) noexcept {
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(amount)) return 0;
    constexpr double top = 0x1p63;  // the first double beyond INT64_MAX
    if (amount >= top) return std::numeric_limits<std::int64_t>::max();
    if (amount <= -top) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(amount);
}

// The maximum is applied last, so it wins if the minimum exceeds it: limits of 200 and 150 give
// 150. std::clamp would be undefined there.
std::int64_t clampRaise(std::int64_t to, const HoldemHand::ActionOptions& options) noexcept {
    return std::min(std::max(to, options.minRaiseTo), options.maxRaiseTo);
}

}  // namespace

int botEquityTrials(Difficulty difficulty) noexcept {
    switch (difficulty) {
        case Difficulty::easy:
            return 150;
        case Difficulty::normal:
            return 350;
        case Difficulty::hard:
            return 700;
    }
    return 350;
}

double botNoiseBound(Difficulty difficulty) noexcept {
    switch (difficulty) {
        case Difficulty::easy:
            return 0.14;
        case Difficulty::normal:
            return 0.06;
        case Difficulty::hard:
            return 0.02;
    }
    return 0.06;
}

int botOpponentsCounted(const HoldemHand& hand, int seat) noexcept {
    int opponents = 0;
    for (const Seat& s : hand.seats) {
        if (s.inHand && !s.folded && s.id != seat) ++opponents;
    }
    int counted = std::max(opponents, 1);
    // With five live opponents before the flop, the estimate faces three hands and the fair share
    // becomes 1/4 instead of 1/6.
    if (hand.street == Street::preflop) counted = std::min(counted, 3);
    return counted;
}

// Equity 0.45 against two opponents gives 0.45 - 0.333 = 0.117; Omaha's weight lifts that to
// 0.175, past the 0.12 betting threshold.
double botEdge(double equity, int opponentsCounted, PokerVariant variant) noexcept {
    const double fairShare = 1.0 / static_cast<double>(opponentsCounted + 1);
    const double weight = variant == PokerVariant::omaha ? 1.5 : 1.0;
    return (equity - fairShare) * weight;
}

std::int64_t botRaiseTo(const HoldemHand& hand, const HoldemHand::ActionOptions& options, double amount) noexcept {
    std::int64_t to = addChips(truncatedChips(amount), hand.currentBet);
    to = clampRaise(to, options);
    // The floor of 1 also keeps a zero small blind from dividing by zero.
    const std::int64_t unit = hand.smallBlind >= 2 ? hand.smallBlind : 1;
    to = (to / unit) * unit;
    // Rounding down can undercut the minimum: with unit 10 and minimum 95, 97 becomes 90 and is
    // lifted back to 95.
    return clampRaise(to, options);
}

PokerAction botAction(const HoldemHand& hand, int seat, const BotProfile& profile, Difficulty difficulty,
                      SeededGenerator& rng) {
    const std::optional<HoldemHand::ActionOptions> options = hand.actionOptions();
    if (!options) return PokerAction::check();
    const HoldemHand::ActionOptions& o = *options;
    // The caller passes the seat to act; a seat outside the table has nothing
    // sensible to decide and is answered like a hand with nobody to act.
    if (seat < 0 || static_cast<std::size_t>(seat) >= hand.seats.size()) return PokerAction::check();
    // The seat is an index here but is compared with Seat::id in the loops, so the two must agree.
    const Seat& me = hand.seats[static_cast<std::size_t>(seat)];

    int opponents = 0;
    for (const Seat& s : hand.seats) {
        if (s.inHand && !s.folded && s.id != seat) ++opponents;
    }
    const int counted = botOpponentsCounted(hand, seat);
    const bool preflop = hand.street == Street::preflop;

    const double raw = estimateEquity(std::span<const Card>(me.hole), std::span<const Card>(hand.board), counted,
                                      botEquityTrials(difficulty), rng, hand.variant);
    const double n = botNoiseBound(difficulty);
    const double equity = raw + rng.nextDoubleInClosedRange(-n, n);
    const double pot = static_cast<double>(hand.potTotal());
    const double edge = botEdge(equity, counted, hand.variant);
    // One roll serves every test below, so they are not independent: with non-negative aggression,
    // a strong hand that fails the first betting test also fails the second and checks.
    const double roll = rng.nextUnitDouble();

    const double base = std::max(pot, static_cast<double>(hand.bigBlind));
    const double aggression = profile.aggression;

    if (o.canCheck) {
        if (!o.canRaise) return PokerAction::check();
        if (edge > 0.28 && roll < 0.6 * aggression + 0.4) {
            const double r = rng.nextUnitDouble();
            return PokerAction::raise(botRaiseTo(hand, o, base * (0.5 + 0.5 * r)));
        }
        if (edge > 0.12 && roll < 0.5 * aggression + 0.2) {
            return PokerAction::raise(botRaiseTo(hand, o, base * 0.35));
        }
        const double bluffWeight = difficulty == Difficulty::hard ? 1.4 : 0.8;
        if (opponents < 3 && !preflop && edge < 0.05 && roll < profile.bluff * bluffWeight) {
            return PokerAction::raise(botRaiseTo(hand, o, base * 0.5));
        }
        return PokerAction::check();
    }

    const double toCall = static_cast<double>(o.callAmount);
    double margin = profile.looseness;
    if (preflop) margin += 0.04;
    if (toCall >= 0.4 * (static_cast<double>(me.stack) + static_cast<double>(me.bet))) margin += 0.06;
    if (toCall > 6.0 * static_cast<double>(hand.bigBlind)) margin += 0.03;

    if (o.canRaise && edge > 0.3 && roll < 0.7 * aggression + 0.25) {
        const double r = rng.nextUnitDouble();
        return PokerAction::raise(botRaiseTo(hand, o, base * (0.75 + 0.5 * r)));
    }
    // Before the flop against two or more, another caller is expected behind.
    const double expectedCaller = preflop && counted >= 2 ? 1.0 : 0.0;
    // Calling 50 into 100 needs 50/150 = 0.33, or 50/200 = 0.25 with the expected caller.
    const double denominator = pot + toCall + expectedCaller * toCall;
    const double potOdds = denominator > 0 ? toCall / denominator : 0.0;
    if (equity >= margin + potOdds) return PokerAction::call();
    // A cheap price can rescue a hand that missed the margin: 10 into 90 is 0.10, under the limit.
    if (potOdds < 0.12 && difficulty != Difficulty::hard && roll < 2.0 * profile.looseness + 0.25) {
        return PokerAction::call();
    }
    return PokerAction::fold();
}

}  // namespace zv
