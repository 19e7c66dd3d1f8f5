#pragma once
// Random legal moves for a Shengji deal, drawn from a seeded generator, and a
// whole deal played out with them: the invariant tests, the deals-per-second
// benchmark and the fuzzing run deals this way. One seed gives one deal.
//
// Leads are a random single, a random pair or tractor, or now and then a
// throw of several components of one class (which the deal may turn into a
// failed throw). Follows are built to be legal: the lead's class while it
// lasts, the tractors the hand can answer taken from its longest runs, as
// many pairs as the lead asks, then random cards.

#include "core/SeededGenerator.h"
#include "games/shengji/ShengjiGame.h"

#include <functional>
#include <optional>
#include <vector>

namespace zv::shengji {

// A random lead from `hand` (one class, at least one card); nothing for an
// empty hand.
std::optional<std::vector<Card>> randomLead(const SJRules& rules, const std::vector<Card>& hand, SeededGenerator& rng);

// A random legal follow to `lead` from `hand`; nothing when the lead is empty
// or mixed, or the hand holds fewer cards than the lead.
std::optional<std::vector<Card>> randomFollow(const SJRules& rules, std::span<const Card> lead,
                                              const std::vector<Card>& hand, SeededGenerator& rng);

// The cards the seat on turn plays next (a lead or a follow); nothing outside
// play or when the seat has nothing legal to play.
std::optional<std::vector<Card>> randomPlay(const ShengjiGame& game, SeededGenerator& rng);

// Plays the deal on from where it stands to its end: the remaining dealing
// steps with now and then a random legal declaration, the end of declaring, a
// random trump when the banker names it, 8 random cards buried, then random
// plays. `onStep` sees the deal after every step. False when the deal stops
// before it is finished (a copy or a damaged deal with no legal move left).
bool playOutRandomly(ShengjiGame& game, SeededGenerator& rng,
                     const std::function<void(const ShengjiGame&)>& onStep = {});

}  // namespace zv::shengji
