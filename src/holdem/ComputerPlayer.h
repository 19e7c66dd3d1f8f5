#pragma once
// The computer poker player: one decision for the seat to act.
//
// The decision is a short fixed recipe. Estimate the hand's equity by Monte
// Carlo against the live opponents (at most three counted before the flop),
// blur it with noise that shrinks as the difficulty rises, compare it with a
// fair share of the pot and let one roll, weighed by the player's style,
// choose between checking, betting, calling, raising, bluffing and folding.
//
// Every random number comes from the generator passed in, in a fixed order:
// the equity trials, one noise draw, one roll, and one sizing draw only for a
// value bet or a value raise. A table started from the same seed and fed the
// same actions therefore plays the same way.

#include "core/BotProfile.h"
#include "core/Difficulty.h"
#include "core/SeededGenerator.h"
#include "holdem/HoldemHand.h"
#include "holdem/PokerVariant.h"

#include <cstdint>

namespace zv {

// Equity trials of one decision: 150, 350 or 700 from easy to hard (Omaha's
// estimate runs 30 % of them).
int botEquityTrials(Difficulty difficulty) noexcept;

// The bound n of the noise added to the estimate: 0.14, 0.06 or 0.02.
double botNoiseBound(Difficulty difficulty) noexcept;

// How many opponents the decision counts for `seat`: the other seats still in
// the hand, at least one, and at most three before the flop.
int botOpponentsCounted(const HoldemHand& hand, int seat) noexcept;

// The equity above the fair share 1 / (opponents + 1); Omaha's edge counts
// half as much again.
double botEdge(double equity, int opponentsCounted, PokerVariant variant) noexcept;

// The raise total for a bet or raise of `amount` chips on top of the bet to
// match: truncated to whole chips, clamped into the options' raise bounds,
// rounded down to a multiple of the small blind (when it is 2 or more) and
// clamped again.
std::int64_t botRaiseTo(const HoldemHand& hand, const HoldemHand::ActionOptions& options, double amount) noexcept;

// The action of the computer player in `seat`, which the caller has made sure
// is the hand's seat to act. Returns check, drawing nothing, when nobody is to
// act. The result is always legal for the options of the seat to act: check
// only when checking is free, call and fold only facing a bet, raise only when
// raising is allowed and within its bounds. Advances `rng`.
PokerAction botAction(const HoldemHand& hand, int seat, const BotProfile& profile, Difficulty difficulty,
                      SeededGenerator& rng);

}  // namespace zv
