#pragma once
// The personal style of a computer poker player.

#include <string>
#include <vector>

namespace zv {

struct BotProfile {
    std::string name;        // shown at the table
    double looseness = 0.0;  // small signed margin: how much weaker a hand it still plays
    double aggression = 0.0; // 0…1: how readily it bets and raises with a good hand
    double bluff = 0.0;      // 0…1: how readily it bets with a poor hand after the flop

    friend bool operator==(const BotProfile&, const BotProfile&) = default;

    // The eight built-in players, in a fixed order: seeded tables draw from this
    // list, so its order is part of what a seed reproduces.
    static const std::vector<BotProfile>& roster();
};

}  // namespace zv
