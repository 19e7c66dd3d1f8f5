/*
 * Checks where TableEffectsLayout places the effects drawn over the table: dealt cards, tips, the
 * all-in stamp, emote bubbles and celebration points. The methods take the stage size and plain
 * variant lists or maps and return maps of positions and sizes. The tests compare these with the
 * seat places from sceneLayout, found through placeOf, so effects and seats must agree on one
 * geometry. Entries that name a seat outside the table, or lack a needed value, are expected to be
 * dropped. The last test covers emoteTrayCanTip, which works on a TableState and needs no layout.
 */
#include "ui/table/TableEffectsLayout.h"

#include "holdem/session/TableSceneGeometry.h"
#include "ui/table/TableSceneLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace zv::table {
namespace {

constexpr double kStageW = 1000;
constexpr double kStageH = 700;
// The layout unit on a stage of this size; offsets that don't scale with the seat are given in it.
constexpr double kStageU = 92;

// Where the table laid out on the test stage puts seat number `seat`.
const scene::SeatPlace& placeOf(int seat, int count, int mySeat, bool omaha = false) {
    const scene::TableLayout& l = sceneLayout(kStageW, kStageH, count, mySeat, omaha, false);
    // The layout stores seats by their place on screen, which depends on the local seat, so the
    // seat number has to be converted first. The local seat is passed only when the layout has
    // one.
    const auto d = scene::displayIndex(seat, count, l.options.local ? std::optional<std::int64_t>(mySeat) : std::nullopt);
    // The seat must be on the table: the index is used without a check for an empty result.
    return l.seats.at(static_cast<std::size_t>(*d));
}

QVariantMap flight(qint64 id, qint64 seat, qint64 round) {
    return {{QStringLiteral("id"), id}, {QStringLiteral("seat"), seat}, {QStringLiteral("round"), round}};
}

TEST(TableEffectsLayoutTest, OnlyLaunchedCardsOfLockedSeatsOnTheTableFly) {
    const TableEffectsLayout layout;
    const TableSceneLayout scene;
    // Seats 0, 1, 2 get their first card, then seat 0 its second; one
    // flight names a seat the table does not have.
    const QVariantList flights{flight(0, 0, 0), flight(1, 1, 0), flight(2, 2, 0), flight(3, 0, 1), flight(4, 7, 0),
                               QVariantMap{{QStringLiteral("id"), 5}}};
    // The 4 admits the first four flights and the list takes out seat 1, which leaves ids 0, 2 and
    // 3 in their original order.
    const QVariantList list = layout.dealFlights(kStageW, kStageH, flights, 4, QVariantList{1}, 3, 0, false);
    ASSERT_EQ(list.size(), 3);
    const QVariantMap first = list[0].toMap();
    const QVariantMap other = list[1].toMap();
    const QVariantMap second = list[2].toMap();
    EXPECT_EQ(first.value(QStringLiteral("id")).toLongLong(), 0);
    EXPECT_EQ(other.value(QStringLiteral("id")).toLongLong(), 2);
    EXPECT_EQ(second.value(QStringLiteral("id")).toLongLong(), 3);

    // The local player's cards are larger and land on the row beside the
    // plate; another seat's fan over its plate.
    const scene::TableLayout& table = sceneLayout(kStageW, kStageH, 3, 0, false, false);
    // Seat 0 is the local seat and so has display index 0; the second argument is the round.
    const auto mine = table.dealTarget(0, 0);
    EXPECT_DOUBLE_EQ(first.value(QStringLiteral("width")).toDouble(), mine.width);
    EXPECT_DOUBLE_EQ(other.value(QStringLiteral("width")).toDouble(), 0.44 * placeOf(2, 3, 0).unit);
    const QPointF dealer = scene.stage(kStageW, kStageH).value(QStringLiteral("dealerPoint")).toPointF();
    EXPECT_EQ(first.value(QStringLiteral("origin")).toPointF(), dealer);
    EXPECT_EQ(first.value(QStringLiteral("target")).toPointF(), mine.target);
    EXPECT_EQ(second.value(QStringLiteral("target")).toPointF(), table.dealTarget(0, 1).target);
    EXPECT_TRUE(placeOf(0, 3, 0).parts.cards.contains(second.value(QStringLiteral("target")).toPointF()));
    // Two cards are turned evenly about upright, −3 and 3 degrees.
    EXPECT_DOUBLE_EQ(first.value(QStringLiteral("angle")).toDouble(), -3);
    EXPECT_DOUBLE_EQ(second.value(QStringLiteral("angle")).toDouble(), 3);
    const scene::SeatPlace& seat2 = placeOf(2, 3, 0);
    EXPECT_NEAR(other.value(QStringLiteral("target")).toPointF().y(), seat2.point.y() - 0.48 * seat2.unit, 1e-9);

    // Omaha: four cards 0.4 card widths apart, turned −7.5 … 7.5 degrees.
    QVariantList omaha;
    // Four rounds for the same seat, so the results differ by round alone.
    for (int r = 0; r < 4; ++r) omaha << flight(r, 1, r);
    const QVariantList four = layout.dealFlights(kStageW, kStageH, omaha, 4, {}, 3, 0, true);
    ASSERT_EQ(four.size(), 4);
    const double angles[] = {-7.5, -2.5, 2.5, 7.5};
    for (int r = 0; r < 4; ++r) EXPECT_DOUBLE_EQ(four[r].toMap().value(QStringLiteral("angle")).toDouble(), angles[r]);
    // A card is 0.44 units wide, and 0.4 of that is the 0.176 units expected between neighbours.
    EXPECT_NEAR(four[1].toMap().value(QStringLiteral("target")).toPointF().x() -
                    four[0].toMap().value(QStringLiteral("target")).toPointF().x(),
                0.176 * placeOf(1, 3, 0, true).unit, 1e-9);
}

TEST(TableEffectsLayoutTest, TipsFlyFromTheSeatToTheTopOfTheRail) {
    const TableEffectsLayout layout;
    const TableSceneLayout scene;
    // With six seats, numbered 0 to 5, seat 6 doesn't exist, and the third tip has no amount, so
    // just the first should fly.
    const QVariantList tips{
        QVariantMap{{QStringLiteral("id"), QStringLiteral("a")}, {QStringLiteral("seat"), 2}, {QStringLiteral("amount"), 40}},
        QVariantMap{{QStringLiteral("id"), QStringLiteral("b")}, {QStringLiteral("seat"), 6}, {QStringLiteral("amount"), 40}},
        QVariantMap{{QStringLiteral("id"), QStringLiteral("c")}, {QStringLiteral("seat"), 1}},
    };
    // A local seat of −1 stands for a viewer who isn't seated.
    const QVariantList list = layout.tipFlights(kStageW, kStageH, tips, 6, -1);
    ASSERT_EQ(list.size(), 1);
    const QVariantMap tip = list[0].toMap();
    EXPECT_EQ(tip.value(QStringLiteral("id")).toString(), QStringLiteral("a"));
    EXPECT_EQ(tip.value(QStringLiteral("amount")).toLongLong(), 40);
    EXPECT_EQ(tip.value(QStringLiteral("origin")).toPointF(), placeOf(2, 6, -1).point);
    const double railHeight = scene.stage(kStageW, kStageH).value(QStringLiteral("railHeight")).toDouble();
    // The target is on the middle line, x = 500, and 0.1 units, 9.2 points, below the top edge of
    // the rail, whose centre is at y = 350.
    EXPECT_EQ(tip.value(QStringLiteral("target")).toPointF(), QPointF(500, 350 - railHeight / 2 + 0.1 * kStageU));
    EXPECT_DOUBLE_EQ(tip.value(QStringLiteral("size")).toDouble(), 0.23 * placeOf(2, 6, -1).unit);
    // A small stage keeps the chips 12 points.
    EXPECT_DOUBLE_EQ(layout.tipFlights(300, 200, tips, 6, -1)[0].toMap().value(QStringLiteral("size")).toDouble(), 12);
}

TEST(TableEffectsLayoutTest, AllInStampSitsOnTheSeatsChipPoint) {
    const TableEffectsLayout layout;
    const QVariantMap stamp = layout.allInStamp(kStageW, kStageH, 4, 6, 2);
    EXPECT_EQ(stamp.value(QStringLiteral("centre")).toPointF(), placeOf(4, 6, 2).chip);
    EXPECT_NEAR(stamp.value(QStringLiteral("size")).toDouble(), 0.4 * placeOf(4, 6, 2).unit, 1e-9);
    // The stamp keeps at least 18 points where the seats are small.
    EXPECT_LT(0.4 * sceneLayout(300, 200, 6, 2, false, false).seatUnit, 18);
    EXPECT_DOUBLE_EQ(layout.allInStamp(300, 200, 4, 6, 2).value(QStringLiteral("size")).toDouble(), 18);
    // Both ends of the range are tried: −1 and 6, the first number past the last of six seats.
    // Either gives an empty map.
    EXPECT_TRUE(layout.allInStamp(kStageW, kStageH, -1, 6, 2).isEmpty());
    EXPECT_TRUE(layout.allInStamp(kStageW, kStageH, 6, 6, 2).isEmpty());
}

TEST(TableEffectsLayoutTest, BubblesStandBesideTheirSeatsTowardsTheMiddleInSeatOrder) {
    const TableEffectsLayout layout;
    const int count = 12;
    // The keys are strings, which a QVariantMap sorts as text, putting 10 before 2; the result
    // must be in numeric order. Seats 3 and 4 carry codes outside the catalogue, 14 is past the
    // twelve seats and x isn't a number, so three bubbles remain.
    const QVariantMap bubbles{{QStringLiteral("10"), 0},  {QStringLiteral("2"), 8},  {QStringLiteral("0"), 9},
                              {QStringLiteral("3"), 99},  {QStringLiteral("14"), 1}, {QStringLiteral("x"), 1},
                              {QStringLiteral("4"), -1}};
    const QVariantList list = layout.bubbles(kStageW, kStageH, bubbles, count, 0);
    ASSERT_EQ(list.size(), 3);
    const qint64 seats[] = {0, 2, 10};
    for (int i = 0; i < 3; ++i) {
        const QVariantMap b = list[i].toMap();
        const qint64 seat = seats[i];
        EXPECT_EQ(b.value(QStringLiteral("seat")).toLongLong(), seat);
        const QPointF s = placeOf(static_cast<int>(seat), count, 0).point;
        // The point of slack counts a seat standing exactly on the middle line as left in spite of
        // rounding.
        const bool onLeft = s.x() <= kStageW / 2 + 1;
        const bool phrase = b.value(QStringLiteral("code")).toLongLong() >= 8;
        EXPECT_EQ(b.value(QStringLiteral("phrase")).toBool(), phrase);
        EXPECT_EQ(b.value(QStringLiteral("seatOnLeft")).toBool(), onLeft) << seat;
        // Phrases are wider than symbols, so their centre is further from the seat: 105.8 points
        // instead of 78.2, towards the middle of the table.
        const double f = phrase ? 1.15 : 0.85;
        const QPointF centre = b.value(QStringLiteral("centre")).toPointF();
        EXPECT_NEAR(centre.x(), s.x() + (onLeft ? f : -f) * kStageU, 1e-9) << seat;
        EXPECT_NEAR(centre.y(), s.y() - 0.12 * kStageU, 1e-9);
    }
    // The local seat's plate stands left of the middle, its cards right of it.
    EXPECT_LT(placeOf(0, count, 0).point.x(), kStageW / 2);
    // Code 9 is a phrase, so this bubble also checks the text looked up for it.
    EXPECT_TRUE(list[0].toMap().value(QStringLiteral("seatOnLeft")).toBool());
    EXPECT_EQ(list[0].toMap().value(QStringLiteral("text")).toString(), QStringLiteral("Good luck"));
    // Seat 10 lies on the right of a 12-seat table, seat 2 on the left.
    EXPECT_TRUE(list[1].toMap().value(QStringLiteral("seatOnLeft")).toBool());
    EXPECT_FALSE(list[2].toMap().value(QStringLiteral("seatOnLeft")).toBool());
}

TEST(TableEffectsLayoutTest, CelebrationPointsKeepTheWinnersOrder) {
    const TableEffectsLayout layout;
    // Seat 9 isn't on a table of six and leaves no gap, so a point's index need not match the
    // index in the winners list.
    const QVariantList points = layout.celebrationPoints(kStageW, kStageH, QVariantList{3, 9, 1}, 6, 1);
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0].toPointF(), placeOf(3, 6, 1).point);
    EXPECT_EQ(points[1].toPointF(), placeOf(1, 6, 1).point);
}

TEST(TableEffectsLayoutTest, EmoteCatalogueForTheTray) {
    const QVariantList emotes = TableEffectsLayout().emotes();
    // The place in the list equals the code: 0 to 7 are the short emotes and 8 to 13 the phrases.
    ASSERT_EQ(emotes.size(), 14);
    for (int code = 0; code < 14; ++code) {
        const QVariantMap e = emotes[code].toMap();
        EXPECT_EQ(e.value(QStringLiteral("code")).toInt(), code);
        EXPECT_EQ(e.value(QStringLiteral("phrase")).toBool(), code >= 8);
        EXPECT_FALSE(e.value(QStringLiteral("text")).toString().isEmpty());
    }
}

TEST(EmoteTrayTest, TipIsOfferedAfterTheHandWithMoreThanThreeBigBlinds) {
    struct Case {
        PhaseInfo phase;
        std::optional<std::int64_t> mySeat;
        std::int64_t bigBlind;
        std::int64_t stack;
        bool canTip;
    };
    // Three times this value doesn't fit in 64 bits, so the rule can't simply multiply the big
    // blind. With a third of it, rounded down, three big blinds come to one less than the stack,
    // and the tip is just allowed.
    constexpr auto huge = std::numeric_limits<std::int64_t>::max();
    const Case cases[] = {
        {PhaseInfo::handOver(), 1, 100, 301, true},
        {PhaseInfo::handOver(), 1, 100, 300, false},  // strictly less
        {PhaseInfo::waiting(2), 1, 100, 5000, false},
        {PhaseInfo::myTurn(), 1, 100, 5000, false},
        {PhaseInfo::gameOver(), 1, 100, 5000, false},
        {PhaseInfo::handOver(), std::nullopt, 100, 5000, false},
        {PhaseInfo::handOver(), 7, 100, 5000, false},  // a seat outside the table has no chips
        {PhaseInfo::handOver(), -1, 0, 5000, false},
        {PhaseInfo::handOver(), 1, huge, huge, false},  // no overflow
        {PhaseInfo::handOver(), 1, huge / 3, huge, true},
    };
    for (const auto& c : cases) {
        TableState state;
        state.phase = c.phase;
        state.mySeat = c.mySeat;
        state.bigBlind = c.bigBlind;
        state.seats.resize(3);
        // The other seats get 10 chips, too few for a tip at a big blind of 100, so reading the
        // wrong seat would show. Seat 1 is set after the loop, which would otherwise overwrite it.
        for (auto& seat : state.seats) seat.stack = 10;
        state.seats[1].stack = c.stack;
        EXPECT_EQ(emoteTrayCanTip(state), c.canTip) << c.bigBlind << " " << c.stack;
    }
}

}  // namespace
}  // namespace zv::table
