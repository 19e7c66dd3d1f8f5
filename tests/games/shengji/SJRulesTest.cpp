#include "games/shengji/SJRules.h"

#include "ShengjiTestSupport.h"

#include <gtest/gtest.h>

namespace zv::shengji {
namespace {

using testing::card;
using testing::cards;

TEST(SJRules, OrderValueAtLevelTwo) {
    const SJRules rules{2, Suit::spades};
    EXPECT_EQ(rules.orderValue(card("3h")), 2);
    EXPECT_EQ(rules.orderValue(card("Ah")), 13);
    EXPECT_EQ(rules.orderValue(card("2h")), 14);
    EXPECT_EQ(rules.orderValue(card("2s")), 15);
}

}  // namespace
}  // namespace zv::shengji
