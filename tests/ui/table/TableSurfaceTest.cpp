#include "ui/table/TableSurface.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>

namespace zv::table {
namespace {

TEST(TableSurfaceTest, SpeckleIsOneSpeckPerNinetySquarePointsAndNeverMoves) {
    const auto specks = TableSurface::specks(700, 450);
    EXPECT_EQ(specks.size(), static_cast<std::size_t>(700 * 450 / 90));
    const auto again = TableSurface::specks(700, 450);
    ASSERT_EQ(again.size(), specks.size());
    for (std::size_t i = 0; i < specks.size(); ++i) {
        EXPECT_EQ(again[i].x, specks[i].x);
        EXPECT_EQ(again[i].y, specks[i].y);
        EXPECT_EQ(again[i].light, specks[i].light);
    }
    const auto light = std::count_if(specks.begin(), specks.end(), [](const auto& s) { return s.light; });
    EXPECT_GT(light, static_cast<long>(specks.size() * 4 / 10));
    EXPECT_LT(light, static_cast<long>(specks.size() * 6 / 10));
    for (const auto& s : specks) {
        EXPECT_GE(s.x, 0);
        EXPECT_LT(s.x, 700);
        EXPECT_GE(s.y, 0);
        EXPECT_LT(s.y, 450);
    }
    // A smaller felt starts with the same specks, scaled to its size.
    const auto small = TableSurface::specks(350, 225);
    ASSERT_EQ(small.size(), static_cast<std::size_t>(350 * 225 / 90));
    EXPECT_DOUBLE_EQ(small[0].x * 2, specks[0].x);
    EXPECT_TRUE(TableSurface::specks(9, 9).empty());
    EXPECT_TRUE(TableSurface::specks(0, 500).empty());
}

TEST(TableSurfaceTest, DrawsACapsuleOfFeltInsideTheRail) {
    const QImage image = TableSurface::render(600, 300, false, FeltStyle::midnight, QImage(), 1.0);
    const int m = static_cast<int>(TableSurface::kMargin);
    ASSERT_EQ(image.size(), QSize(600 + 2 * m, 300 + 2 * m));
    // The table's corners lie outside the capsule: only the faint floor shadow there.
    EXPECT_LT(qAlpha(image.pixel(m + 1, m + 1)), 60);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // The middle is opaque felt; the rail at the top centre is opaque wood.
    EXPECT_EQ(qAlpha(image.pixel(m + 300, m + 150)), 255);
    EXPECT_EQ(qAlpha(image.pixel(m + 300, m + 6)), 255);
    EXPECT_NE(image.pixel(m + 300, m + 150), image.pixel(m + 300, m + 6));
    // The same inputs give the same picture.
    EXPECT_EQ(image, TableSurface::render(600, 300, false, FeltStyle::midnight, QImage(), 1.0));
}

TEST(TableSurfaceTest, GlowBrightensTheRoomAroundTheRail) {
    const QImage calm = TableSurface::render(600, 300, false, FeltStyle::jade, QImage(), 1.0);
    const QImage glowing = TableSurface::render(600, 300, true, FeltStyle::jade, QImage(), 1.0);
    const int m = static_cast<int>(TableSurface::kMargin);
    // Just left of the rail's left end, beside its centre.
    const QColor before = calm.pixelColor(m - 4, m + 150);
    const QColor after = glowing.pixelColor(m - 4, m + 150);
    EXPECT_GT(after.red() + after.green(), before.red() + before.green() + 10);
    EXPECT_EQ(calm.pixel(m + 300, m + 150), glowing.pixel(m + 300, m + 150));
}

TEST(TableSurfaceTest, RefusesSizesItCannotDraw) {
    EXPECT_TRUE(TableSurface::render(0, 300, false, FeltStyle::jade, QImage(), 1.0).isNull());
    EXPECT_TRUE(TableSurface::render(600, -1, false, FeltStyle::jade, QImage(), 1.0).isNull());
    EXPECT_TRUE(TableSurface::render(1e9, 300, false, FeltStyle::jade, QImage(), 1.0).isNull());
}

}  // namespace
}  // namespace zv::table
