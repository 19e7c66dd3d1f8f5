#include "ui/table/TableSceneLayout.h"

#include <gtest/gtest.h>

namespace zv::table {
namespace {

TEST(TableSceneLayoutTest, SeatsAreTurnedSoTheLocalPlayerSitsAtTheBottom) {
    const TableSceneLayout layout;
    const QPointF bottom = layout.seatPoint(1000, 700, 0, 6, -1);
    EXPECT_EQ(layout.seatPoint(1000, 700, 3, 6, 3), bottom);
    EXPECT_EQ(layout.seatPoint(1000, 700, 4, 6, 3), layout.seatPoint(1000, 700, 1, 6, -1));
    EXPECT_NEAR(bottom.x(), 500, 1e-9);
    // Seats the table does not have are placed nowhere.
    EXPECT_EQ(layout.seatPoint(1000, 700, 6, 6, 0), QPointF(-1, -1));
    EXPECT_EQ(layout.chipPoint(1000, 700, -1, 6, 0), QPointF(-1, -1));

    const QVariantMap stage = layout.stage(1000, 700);
    EXPECT_DOUBLE_EQ(stage.value(QStringLiteral("unit")).toDouble(), 92);
    EXPECT_NEAR(stage.value(QStringLiteral("boardCardWidth")).toDouble(), 60.72, 1e-9);
    const QPointF dealer = stage.value(QStringLiteral("dealerPoint")).toPointF();
    EXPECT_NEAR(dealer.x(), 592, 1e-9);
    EXPECT_NEAR(dealer.y(), 144.44, 1e-9);
}

}  // namespace
}  // namespace zv::table
