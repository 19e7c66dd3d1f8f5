// The Shengji table's layout numbers: the hand's card width for a column and
// a hand, the felt's mini cards and where each seat's play stands, and the
// Chinese title by the interface language.

#include "games/shengji/view/ShengjiTableModel.h"

#include <gtest/gtest.h>

namespace zv::ui {
namespace shengji_layout_test {

TEST(ShengjiLayout, TheHandsCardWidthSharesTheColumnBetweenUpToSixteenOverlapsWithinFortyToFiftyFour) {
    struct Case {
        double column;
        int cards;
        double width;
    };
    const Case cases[] = {
        {560, 1, 54},            // 536 / 1.5 is far above the largest
        {560, 2, 54},            // still one overlap
        {560, 3, 54},            // 536 / 2
        {560, 25, 54},           // 536 / 9 ≈ 59.6
        {400, 25, 376.0 / 9},    // ≈ 41.8
        {400, 17, 376.0 / 9},    // 17 cards and more all take 16 overlaps
        {400, 16, 376.0 / 8.5},  // one overlap fewer
        {300, 25, 40},           // 276 / 9 ≈ 30.7, raised to the smallest
        {400, 0, 54},            // an empty hand counts as one overlap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.column << " wide, " << c.cards << " cards");
        EXPECT_NEAR(ShengjiTableModel::handCardWidth(c.column, c.cards), c.width, 1e-9);
    }
}

TEST(ShengjiLayout, MiniCardsAreThreeFortiethsOfTheFeltBetweenTwentyAndThirtyTwo) {
    EXPECT_DOUBLE_EQ(ShengjiTableModel::miniCardWidth(560), 32);  // 42 lowered
    EXPECT_DOUBLE_EQ(ShengjiTableModel::miniCardWidth(300), 22.5);
    EXPECT_DOUBLE_EQ(ShengjiTableModel::miniCardWidth(240), 20);  // 18 raised
}

TEST(ShengjiLayout, EachSeatsPlayStandsTowardItsSeatAndTheSideSeatsMeetInTheMiddleOnANarrowFelt) {
    struct Case {
        int seat;
        double w, h, c;
        double x, y;
    };
    const Case cases[] = {
        // A wide felt: the side plays keep their distance from the plates.
        {0, 560, 400, 32, 280, 400 - 0.7 * 32 - 24},
        {1, 560, 400, 32, 153.6, 208},  // min(153.6, 254.4)
        {2, 560, 400, 32, 280, 0.7 * 32 + 124},
        {3, 560, 400, 32, 406.4, 208},  // max(305.6, 406.4)
        // A narrow one: they close in on the middle instead.
        {1, 300, 300, 22.5, 132, 158},  // min(136.5, 132)
        {3, 300, 300, 22.5, 168, 158},  // max(168, 163.5)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "seat " << c.seat << " on " << c.w);
        const QPointF point = ShengjiTableModel::trickPoint(c.seat, c.w, c.h, c.c);
        EXPECT_NEAR(point.x(), c.x, 1e-9);
        EXPECT_NEAR(point.y(), c.y, 1e-9);
    }
}

TEST(ShengjiLayout, TheChineseTitleIsSimplifiedOnlyForSimplifiedChinese) {
    EXPECT_EQ(ShengjiTableModel::chineseTitle(QStringLiteral("zh-Hans")), QStringLiteral("升级 · 拖拉机"));
    EXPECT_EQ(ShengjiTableModel::chineseTitle(QStringLiteral("zh-Hans-CN")), QStringLiteral("升级 · 拖拉机"));
    for (const char* code : {"zh-Hant", "en", "ja", ""})
        EXPECT_EQ(ShengjiTableModel::chineseTitle(QString::fromLatin1(code)), QStringLiteral("升級 · 拖拉機")) << code;
}

}  // namespace shengji_layout_test
}  // namespace zv::ui
