#pragma once
// The Big Two computer player: picks one of the legal plays of the seat to act,
// or none for a pass. A pure function of the game, the difficulty and a
// random source; the game is never changed.
//
// Its measure is playsToGoOut, a cheap estimate of how many plays a hand still
// needs: one per rank held, less four for every five ranks of a run (a
// straight goes out in one play), less one for every three that can carry a
// pair as a full house.
//
// easy    never passes when leading; otherwise passes a quarter of the time,
//         plays a random legal play three times in ten, else the cheapest.
// normal  goes out at once when it can; leads the play that leaves the fewest
//         plays (a non-single, or its highest single, when an opponent is down
//         to one card); follows cheaply when an opponent is down to one or two
//         cards; keeps its 2s for later with a long hand unless the lead holds
//         an ace or a 2.
// hard    as normal, but with 7 or more cards also passes rather than make a
//         play that leaves the hand needing more plays than now.
// normal and hard draw nothing; easy draws from the source given, in a fixed
// order (pass draw when following, play draw, index draw when playing at
// random), so a seeded generator reproduces every decision.

#include "core/Difficulty.h"
#include "core/SeededGenerator.h"
#include "games/bigtwo/BigTwoGame.h"

#include <optional>
#include <span>
#include <vector>

namespace zv::bigtwo {

// The estimate above; 0 for an empty hand, at least 1 otherwise.
std::int64_t playsToGoOut(std::span<const Card> hand);

// playsToGoOut of the hand without the combination's cards (each removed once).
std::int64_t playsLeftAfter(const Combo& combo, std::span<const Card> hand);

// True when a is cheaper to give up than b: a small kind before a five-card
// kind, then the lower kind, then the lower key.
bool isCheaper(const Combo& a, const Combo& b) noexcept;

// The cheapest member, the first of equally cheap ones. `combos` must not be empty.
const Combo& cheapest(std::span<const Combo> combos);

// The play for the seat to act, or none to pass; randomness (easy only) from
// the system source unless another source is given.
std::optional<Combo> choosePlay(const BigTwoGame& game, Difficulty difficulty,
                                const RandomSource& source = systemRandomSource());

// The same decision with every draw taken from `rng`, which is advanced.
std::optional<Combo> choosePlaySeeded(const BigTwoGame& game, Difficulty difficulty, SeededGenerator& rng);

}  // namespace zv::bigtwo
