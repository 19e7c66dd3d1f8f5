#pragma once
// Playing a hand step by step in tests.

#include "holdem/HoldemHand.h"

#include <gtest/gtest.h>

#include <optional>

namespace zv::testing {

// Applies the action, first checking that `seat` is the one to act.
inline void act(HoldemHand& hand, int seat, PokerAction action) {
    EXPECT_EQ(hand.toAct, std::optional<int>(seat)) << "wrong seat to act";
    hand.apply(action);
}

}  // namespace zv::testing
