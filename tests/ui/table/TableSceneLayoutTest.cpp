/*
 * Checks the maps that hand table geometry to the views against the scene layout they are built
 * from and against literal measures. A table is requested with a size, a seat count and the
 * viewer's seat, and its seats are then read back by table seat number. The tests cover how seats
 * are turned around the viewer, what large cards change, and the measures of the stage and of a
 * single seat box.
 */
#include "ui/table/TableSceneLayout.h"

#include <QRectF>
#include <QVariantList>

#include <gtest/gtest.h>

namespace zv::table {
namespace {

// Indexed by table seat number, not by place on screen. A missing key or seat yields an empty map,
// so a wrong layout shows up as a failed comparison and not as a crash.
QVariantMap seatOfTable(const QVariantMap& table, int seat) {
    return table.value(QStringLiteral("seats")).toList().value(seat).toMap();
}

TEST(TableSceneLayoutTest, SeatsAreTurnedSoTheLocalPlayerSitsAtTheBottom) {
    const TableSceneLayout layout;
    const QVariantMap watched = layout.table(1000, 700, 6, -1, false, false);
    const QVariantMap played = layout.table(1000, 700, 6, 3, false, false);
    // The reference geometry counts places from the local seat. With the viewer in seat 3 of 6, a
    // seat's place is (seat - 3 + 6) % 6, so seat 3 takes place 0 and seat 4 place 1.
    const scene::TableLayout geometry = scene::TableLayout::of(1000, 700, 6, {true, 2, false});
    // Seat 3 is the viewer's: drawn where the layout puts the local seat,
    // with its cards beside the plate; seat 4 follows it.
    EXPECT_EQ(seatOfTable(played, 3).value(QStringLiteral("point")).toPointF(), geometry.seats[0].point);
    EXPECT_TRUE(seatOfTable(played, 3).value(QStringLiteral("local")).toBool());
    EXPECT_EQ(seatOfTable(played, 4).value(QStringLiteral("point")).toPointF(), geometry.seats[1].point);
    EXPECT_EQ(seatOfTable(played, 4).value(QStringLiteral("chip")).toPointF(), geometry.seats[1].chip);
    EXPECT_EQ(seatOfTable(played, 4).value(QStringLiteral("bet")).toRectF(), geometry.seats[1].bet);
    EXPECT_FALSE(seatOfTable(played, 4).value(QStringLiteral("local")).toBool());
    // A watcher sees seat 0 at the bottom centre, like any other seat.
    EXPECT_NEAR(seatOfTable(watched, 0).value(QStringLiteral("point")).toPointF().x(), 500, 1e-9);
    EXPECT_FALSE(seatOfTable(watched, 0).value(QStringLiteral("local")).toBool());
    EXPECT_EQ(played.value(QStringLiteral("board")).toRectF(), geometry.board);
    EXPECT_EQ(played.value(QStringLiteral("potRow")).toRectF(), geometry.potRow);
    EXPECT_EQ(played.value(QStringLiteral("seats")).toList().size(), 6);
    // A local seat the table does not have makes a watcher's table.
    EXPECT_EQ(layout.table(1000, 700, 6, 9, false, false).value(QStringLiteral("board")).toRectF(),
              watched.value(QStringLiteral("board")).toRectF());

    // The stage depends on the size alone. The dealer's expected x of 592 is half the width plus
    // one unit, 500 + 92.
    const QVariantMap stage = layout.stage(1000, 700);
    EXPECT_DOUBLE_EQ(stage.value(QStringLiteral("unit")).toDouble(), 92);
    EXPECT_NEAR(stage.value(QStringLiteral("boardCardWidth")).toDouble(), 60.72, 1e-9);
    const QPointF dealer = stage.value(QStringLiteral("dealerPoint")).toPointF();
    EXPECT_NEAR(dealer.x(), 592, 1e-9);
    EXPECT_NEAR(dealer.y(), 144.44, 1e-9);
}

TEST(TableSceneLayoutTest, LargeCardsAndOmahaChangeOnlyTheLocalSeatsRoom) {
    const TableSceneLayout layout;
    const QVariantMap normal = layout.table(1400, 692, 6, 0, false, false);
    // Only the last argument differs from the call above, so any change in a seat's unit comes
    // from it.
    const QVariantMap large = layout.table(1400, 692, 6, 0, false, true);
    const double unit = normal.value(QStringLiteral("seatUnit")).toDouble();
    EXPECT_DOUBLE_EQ(seatOfTable(large, 0).value(QStringLiteral("unit")).toDouble(), 1.15 * unit);
    EXPECT_DOUBLE_EQ(seatOfTable(large, 1).value(QStringLiteral("unit")).toDouble(), unit);
    // The seat measures the views draw to.
    const QVariantMap mine = layout.seatBox(80, true, 4);
    // The plate is not a fixed multiple of the unit: 128 / 80 is 1.6 for this local box, while 80
    // / 40 is 2 for the other player's box below.
    EXPECT_DOUBLE_EQ(mine.value(QStringLiteral("localCardWidth")).toDouble(), 0.82 * 0.76 * 80);
    EXPECT_DOUBLE_EQ(mine.value(QStringLiteral("plateWidth")).toDouble(), 128);
    EXPECT_DOUBLE_EQ(layout.seatBox(40, false, 2).value(QStringLiteral("plateWidth")).toDouble(), 80);
    // The key is left out, not set to zero, so script reading it for another player's seat gets
    // undefined.
    EXPECT_FALSE(layout.seatBox(80, false, 2).contains(QStringLiteral("localCardWidth")));
}

}  // namespace
}  // namespace zv::table
