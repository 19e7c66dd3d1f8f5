/*
 * Checks how an XP total becomes a level, the progress within it, a belt and a title. Level L
 * starts at 100·(L−1) + 25·(L−1)·(L−2), and levelForXP has to invert that exactly. Hand-worked
 * boundary cases come first, then a comparison with a plain search over the low levels, then level
 * starts up to two million and totals near the 64-bit limits. Belts and titles depend on the level
 * alone and are checked against their first levels.
 */
#include "core/Levels.h"

#include <gtest/gtest.h>

#include <limits>

namespace zv {
namespace {

constexpr std::int64_t kMostXP = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeastXP = std::numeric_limits<std::int64_t>::min();

// The level by the defining search: the smallest L >= 1 with
// xp < 100·L + 25·L·(L−1).
int levelBySearch(std::int64_t xp) {
    // Each bound is the total at which level + 1 starts. For xp = 250 the bounds are 100 at level
    // 1 and 250 at level 2, both reached, then 450 at level 3, so the answer is 3.
    std::int64_t level = 1;
    while (xp >= 100 * level + 25 * level * (level - 1)) ++level;
    return static_cast<int>(level);
}

// A total with everything derived from it. For 2699 the level is 9, which starts at 2200, so into
// is 499 and span is 500: one more point reaches level 10.
struct LevelCase {
    std::int64_t xp;
    int level;
    std::int64_t into;
    // The XP from the start of this level to the start of the next: 100 at level 1 and 50 more for
    // each level after that.
    std::int64_t span;
    Belt belt;
    int title;
};

class LevelForXPTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelForXPTest, GivesLevelProgressBeltAndTitle) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(levelForXP(c.xp), c.level);
    EXPECT_EQ(levelProgress(c.xp), (LevelProgress{c.level, c.into, c.span}));
    EXPECT_EQ(beltForLevel(c.level), c.belt);
    EXPECT_EQ(levelTitleIndex(c.level), c.title);
}

// Many cases come in pairs on either side of a boundary. From 2699 to 2700 the level, the belt and
// the title all change together, while from 99 to 100 only the level does.
INSTANTIATE_TEST_SUITE_P(LevelBoundaries, LevelForXPTest,
                         ::testing::Values(LevelCase{0, 1, 0, 100, Belt::white, 0},
                                           LevelCase{99, 1, 99, 100, Belt::white, 0},
                                           LevelCase{100, 2, 0, 150, Belt::white, 0},
                                           LevelCase{249, 2, 149, 150, Belt::white, 0},
                                           LevelCase{250, 3, 0, 200, Belt::white, 0},
                                           LevelCase{700, 5, 0, 300, Belt::yellow, 0},
                                           LevelCase{2699, 9, 499, 500, Belt::yellow, 0},
                                           LevelCase{2700, 10, 0, 550, Belt::orange, 1},
                                           LevelCase{5950, 15, 0, 800, Belt::green, 1},
                                           LevelCase{10450, 20, 0, 1050, Belt::blue, 2},
                                           LevelCase{16200, 25, 0, 1300, Belt::brown, 2},
                                           LevelCase{23199, 29, 1499, 1500, Belt::brown, 2},
                                           LevelCase{23200, 30, 0, 1550, Belt::red, 3},
                                           LevelCase{40949, 39, 1999, 2000, Belt::red, 3},
                                           LevelCase{40950, 40, 0, 2050, Belt::black, 4},
                                           LevelCase{43000, 41, 0, 2100, Belt::black, 4}));

// kLeastXP has no positive counterpart in 64 bits, so code that negated the total would overflow
// on it.
TEST(LevelForXP, NegativeTotalsAreLevelOne) {
    for (std::int64_t xp : {std::int64_t{-1}, std::int64_t{-100000}, kLeastXP}) EXPECT_EQ(levelForXP(xp), 1) << xp;
}

TEST(LevelForXP, ClosedFormAgreesWithTheSearchOnEveryTotalOfTheFirstFiftyLevels) {
    // Level 50 starts at 63700, so this tries each total from 0 to 63710. ASSERT stops at the
    // first mismatch instead of printing thousands.
    for (std::int64_t xp = 0; xp <= levelStartXP(50) + 10; ++xp) ASSERT_EQ(levelForXP(xp), levelBySearch(xp)) << xp;
}

TEST(LevelForXP, ClosedFormHitsEveryLevelStartExactlyUpToHighLevels) {
    // Where floating-point rounding could land one level off: at each start.
    for (std::int64_t level = 2; level <= 2'000'000; level += (level < 5000 ? 1 : 997)) {
        const std::int64_t start = levelStartXP(level);
        ASSERT_EQ(levelForXP(start), level) << level;
        // One point less must still be the level before, so the two checks pin the boundary from
        // both sides.
        ASSERT_EQ(levelForXP(start - 1), level - 1) << level;
    }
}

TEST(LevelForXP, HugeTotalsAnswerAtOnceWithAConsistentLevel) {
    // A search would take hundreds of millions of steps on these totals.
    for (std::int64_t xp : {kMostXP, kMostXP - 1, kMostXP / 2, std::int64_t{1} << 62, std::int64_t{999'999'999'999}}) {
        const int level = levelForXP(xp);
        ASSERT_GT(level, 1);
        // start(L) <= xp < start(L+1), checked without overflow.
        EXPECT_LE(levelStartXP(level), xp) << xp;
        // The level is widened before 1 is added so that the sum is done in 64 bits. Near kMostXP
        // the next start does not fit and levelStartXP returns kMostXP instead, which the check
        // below accepts.
        const std::int64_t next = levelStartXP(static_cast<std::int64_t>(level) + 1);
        EXPECT_TRUE(next > xp || next == kMostXP) << xp;
        const LevelProgress progress = levelProgress(xp);
        EXPECT_EQ(progress.level, level);
        EXPECT_GE(progress.into, 0);
        EXPECT_LT(progress.into, progress.span);
    }
    EXPECT_EQ(beltForLevel(levelForXP(kMostXP)), Belt::black);
    EXPECT_EQ(levelTitleIndex(levelForXP(kMostXP)), 4);
}

TEST(LevelStartXP, MatchesTheLevelTable) {
    const std::pair<std::int64_t, std::int64_t> table[] = {{1, 0},      {2, 100},     {3, 250},     {4, 450},
                                                           {5, 700},    {10, 2700},   {15, 5950},   {20, 10450},
                                                           {25, 16200}, {30, 23200},  {40, 40950}};
    for (const auto& [level, start] : table) EXPECT_EQ(levelStartXP(level), start) << level;
    EXPECT_EQ(levelStartXP(0), 0);
    // A start too large for 64 bits is capped at the maximum and does not wrap round.
    EXPECT_EQ(levelStartXP(kMostXP), kMostXP);
}

TEST(Belt, ForLevelFollowsTheFirstLevelsInRawOrder) {
    // Indexed in step with kAllBelts, so it needs one entry for each belt, in the same order.
    const int firsts[] = {1, 5, 10, 15, 20, 25, 30, 40};
    for (std::size_t i = 0; i < kAllBelts.size(); ++i) {
        EXPECT_EQ(beltRaw(kAllBelts[i]), static_cast<int>(i));
        EXPECT_EQ(beltFirstLevel(kAllBelts[i]), firsts[i]);
        EXPECT_EQ(beltFromRaw(static_cast<std::int64_t>(i)), kAllBelts[i]);
    }
    for (int level = 1; level <= 60; ++level) {
        // Belts are tried in rising order and the last one reached wins. Level 17 passes white,
        // yellow, orange and green but not blue, which starts at 20, so green is expected.
        Belt expected = Belt::white;
        for (Belt belt : kAllBelts)
            if (level >= beltFirstLevel(belt)) expected = belt;
        EXPECT_EQ(beltForLevel(level), expected) << level;
    }
    EXPECT_EQ(beltForLevel(0), Belt::white);
    EXPECT_EQ(beltForLevel(-5), Belt::white);
    EXPECT_FALSE(beltFromRaw(8));
    EXPECT_FALSE(beltFromRaw(-1));
}

TEST(Belt, NamesAndColours) {
    EXPECT_EQ(beltName(Belt::white), "White");
    EXPECT_EQ(beltName(Belt::orange), "Orange");
    EXPECT_EQ(beltName(Belt::black), "Black");
    EXPECT_EQ(beltColor(Belt::white), Rgba::grey(0.92));
    EXPECT_EQ(beltColor(Belt::yellow), Rgba::rgb(0.98, 0.84, 0.25));
    EXPECT_EQ(beltColor(Belt::black), Rgba::grey(0.16));
    for (Belt belt : kAllBelts) EXPECT_EQ(beltColor(belt).a, 1.0);
}

TEST(LevelTitle, IndexNamesAndNext) {
    const std::pair<int, int> table[] = {{1, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {29, 2},
                                         {30, 3}, {39, 3}, {40, 4}, {1000, 4}, {0, 0}};
    for (const auto& [level, index] : table) EXPECT_EQ(levelTitleIndex(level), index) << level;
    EXPECT_EQ(levelTitleName(0), "Novice");
    EXPECT_EQ(levelTitleName(1), "Disciple");
    EXPECT_EQ(levelTitleName(4), "Grandmaster");
    EXPECT_EQ(levelTitleName(99), "Grandmaster");  // out of range is clamped, never indexed
    EXPECT_EQ(levelTitleName(-3), "Novice");
    EXPECT_EQ(nextLevelTitle(0), 1);
    EXPECT_EQ(nextLevelTitle(3), 4);
    EXPECT_FALSE(nextLevelTitle(4));
    // Unlike levelTitleName, which clamps, an index below the range has no next title.
    EXPECT_FALSE(nextLevelTitle(-1));
    // Ties the two functions together: the first level of each title must map back to that title's
    // index.
    for (int i = 0; i < kLevelTitleCount; ++i) EXPECT_EQ(levelTitleIndex(levelTitleFirstLevel(i)), i);
}

}  // namespace
}  // namespace zv
