#include "core/BotProfile.h"

#include <gtest/gtest.h>

#include <set>

namespace zv {
namespace {

TEST(BotProfileTest, RosterIsTheEightPlayersInOrder) {
    const std::vector<BotProfile> expected{
        {"Mei", -0.03, 0.45, 0.05}, {"Wei", 0.02, 0.65, 0.15},  {"Rosa", 0.06, 0.35, 0.08},
        {"Sam", -0.05, 0.75, 0.20}, {"Hiro", 0.00, 0.55, 0.10}, {"Dana", 0.08, 0.50, 0.12},
        {"Jun", -0.02, 0.40, 0.03}, {"Lena", 0.03, 0.70, 0.18},
    };
    const std::vector<BotProfile>& roster = BotProfile::roster();
    ASSERT_EQ(roster.size(), expected.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < roster.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(roster[i].name, expected[i].name);
        EXPECT_DOUBLE_EQ(roster[i].looseness, expected[i].looseness);
        EXPECT_DOUBLE_EQ(roster[i].aggression, expected[i].aggression);
        EXPECT_DOUBLE_EQ(roster[i].bluff, expected[i].bluff);
        EXPECT_GE(roster[i].aggression, 0.0);
        EXPECT_LE(roster[i].aggression, 1.0);
        EXPECT_GE(roster[i].bluff, 0.0);
        EXPECT_LE(roster[i].bluff, 1.0);
        names.insert(roster[i].name);
    }
    EXPECT_EQ(names.size(), 8u);
}

}  // namespace
}  // namespace zv
