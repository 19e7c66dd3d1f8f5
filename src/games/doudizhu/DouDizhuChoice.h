#pragma once
// The Dou Dizhu computer player's two decisions for the seat to act: its bid
// while bidding and its play (or pass) while playing, at a difficulty and
// with a source of randomness. The game is never changed.
//
// Bid: the hand's strength (handStrength), with noise at easy (±3) and normal
// (±1), gives 3 from 10, 2 from 7, 1 from 4.5, else 0; a bid that is not
// allowed becomes 0.
//
// Play: a combination that empties the hand is played at once. Otherwise:
// easy   leads a random non-bomb; follows with the cheapest non-bomb, passing
//        three times in ten; with only bombs to follow, bombs four times in
//        ten.
// normal leads, out of the first 60 non-bombs, the one that leaves the
//        fewest plays (no pair when an opponent holds two cards, no single
//        when one, or the highest single when singles are all it has);
//        never beats its partner; follows with the non-bomb that leaves the
//        fewest plays, but keeps a 2 or a joker back from a low lead seven
//        times in ten while its hand and the leader's are long; bombs when
//        the leader or an opponent is nearly out or the hand nearly done,
//        else two times in ten.
// hard   as normal without the draws: never spends a 2 or a joker on a low
//        lead early, never bombs early, will not break its hand up early,
//        and, as the peasant seated after the landlord, leaves a king or
//        higher to its partner when the partner holds fewer cards.
// Normal and hard draw only where named above; easy draws for every pass
// chance and random lead. A seeded generator reproduces every decision.

#include "core/Difficulty.h"
#include "core/SeededGenerator.h"
#include "games/doudizhu/DouDizhuGame.h"

#include <optional>
#include <span>

namespace zv::doudizhu {

// True when a is given up more cheaply than b: a non-bomb before a bomb or
// the rocket, then the lower key, then more cards.
bool isCheaper(const Combo& a, const Combo& b) noexcept;

// The bid of the seat to act, 0…3. Meant for the bidding phase.
std::int64_t botBid(const DouDizhuGame& game, Difficulty difficulty,
                    const RandomSource& source = systemRandomSource());
std::int64_t botBidSeeded(const DouDizhuGame& game, Difficulty difficulty, SeededGenerator& rng);

// The play of the seat to act, or none to pass. Meant for the playing phase.
std::optional<Combo> suggestPlay(const DouDizhuGame& game, Difficulty difficulty,
                                 const RandomSource& source = systemRandomSource());
std::optional<Combo> suggestPlaySeeded(const DouDizhuGame& game, Difficulty difficulty, SeededGenerator& rng);

}  // namespace zv::doudizhu
