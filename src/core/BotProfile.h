#pragma once
// The personal style of a computer poker player, the built-in roster and the
// picks that seat computer players at a new table.

#include "core/SeededGenerator.h"
#include "platform/base/Random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zv {

struct BotSeat;

struct BotProfile {
    std::string name;        // shown at the table
    double looseness = 0.0;  // small signed margin: how much weaker a hand it still plays
    double aggression = 0.0; // 0…1: how readily it bets and raises with a good hand
    double bluff = 0.0;      // 0…1: how readily it bets with a poor hand after the flop

    friend bool operator==(const BotProfile&, const BotProfile&) = default;

    // The eight built-in players, in a fixed order: seeded tables draw from this
    // list, so its order is part of what a seed reproduces.
    static const std::vector<BotProfile>& roster();

    // `count` computer players for a new table, drawn from `rng`, with
    // different names and different avatars (AvatarLook: a symbol of their
    // own while there are symbols left). The roster minus every profile whose
    // name equals one of `excluded` (exact, case-sensitive: the people at the
    // table and the dealer) is shuffled (forward Fisher–Yates, also when
    // `count` is 0) and taken in that order, passing over a player whose
    // avatar repeats one already seated. Then come numbered players: seat k
    // is "Bot " + n for the first n from k + 1 whose name is neither excluded
    // nor seated and whose avatar is new, with the style of roster entry
    // (n − 1) mod 8. Every seat starts with `stack`. A negative count stops
    // the program.
    static std::vector<BotSeat> pickSeeded(int count, const std::vector<std::string>& excluded, std::int64_t stack,
                                           SeededGenerator& rng);

    // The same pick drawing from a random source (the system one by default).
    static std::vector<BotSeat> pick(int count, const std::vector<std::string>& excluded, std::int64_t stack,
                                     const RandomSource& source = systemRandomSource());
};

// One computer player chosen for a seat: its name, its style (whose name is
// the seat's name) and its starting chips. It has not finished anywhere yet.
struct BotSeat {
    std::string name;
    BotProfile profile;
    std::int64_t stack = 0;

    friend bool operator==(const BotSeat&, const BotSeat&) = default;
};

}  // namespace zv
