#pragma once
// The built-in Twenty-One demonstration: four rounds at a table of "Mei",
// "You" and "Hao" (the recorded seat 1), numbered 1 to 4, with the stakes
// 25, 50 and 10 in every round, each dealt from a fresh six-deck shoe seeded
// with the round's number. Every hand follows the basic-strategy advice;
// when insurance is offered, seat 1 takes it (half its bet) and the others
// decline. Each round stops after at most 200 steps, and is recorded as a
// played round would be, so every run gives the same four rounds.
//
// The log carries this build's version text and the fixed id below, so
// storing it again replaces the stored copy instead of adding another.
//
// Plain values, no Qt.

#include "games/twentyone/BlackjackReplay.h"

#include <cstdint>
#include <string_view>

namespace zv::twentyone {

inline constexpr std::string_view kDemonstrationReplayId = "6A0F2C7B-3D4E-4B5A-8C9D-1E2F3A4B5C6D";
inline constexpr std::int64_t kDemonstrationRounds = 4;
inline constexpr int kDemonstrationStepLimit = 200;

// The demonstration log, started and updated at `now` (seconds since 2001).
BJReplay demonstrationReplay(double now);

// Steps a dealt round as the demonstration does, at most `limit` times:
// insurance answers (seat 1 takes, the others decline), then each hand's
// advised action, until the round reaches the dealer or is settled.
void playDemonstrationRound(BlackjackRound& round, int limit = kDemonstrationStepLimit);

}  // namespace zv::twentyone
