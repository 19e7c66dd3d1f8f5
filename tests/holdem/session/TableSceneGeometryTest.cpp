#include "holdem/session/TableSceneGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace zv::scene {
namespace {

constexpr double kTol = 1e-9;

void expectPoint(QPointF actual, QPointF expected, double tol = 1e-6) {
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
}

TEST(TableSceneGeometryTest, LandscapeStageOfThousandBySevenHundred) {
    const StageGeometry g = StageGeometry::of(1000, 700);
    EXPECT_DOUBLE_EQ(g.unit, 92);
    EXPECT_FALSE(g.portrait);
    EXPECT_NEAR(g.railWidth, 862, kTol);
    EXPECT_NEAR(g.railHeight, 525.2, kTol);
    expectPoint(g.dealerPoint, {592, 144.44});
    expectPoint(g.tableCentre, {500, 337.12});
    EXPECT_NEAR(g.trackWidth(), 843.6, kTol);
    EXPECT_NEAR(g.trackHeight(), 506.8, kTol);
    EXPECT_NEAR(g.seatGap(), 0.187, 0.0005);
    EXPECT_NEAR(g.boardCardWidth(), 60.72, kTol);
    EXPECT_TRUE(g.dealerRoom);
}

TEST(TableSceneGeometryTest, PortraitStageKeepsTheDealerOnTheCentreLine) {
    const StageGeometry g = StageGeometry::of(700, 1000);
    EXPECT_TRUE(g.portrait);
    EXPECT_DOUBLE_EQ(g.unit, 92);
    EXPECT_NEAR(g.railWidth, 580.4, kTol);
    EXPECT_NEAR(g.railHeight, 825.2, kTol);
    expectPoint(g.dealerPoint, {350, 144.44});
    expectPoint(g.tableCentre, {350, 500});
}

TEST(TableSceneGeometryTest, UnitIsCappedThenRaised) {
    EXPECT_DOUBLE_EQ(StageGeometry::of(300, 700).unit, 48);
    EXPECT_DOUBLE_EQ(StageGeometry::of(2000, 700).unit, 92);
    EXPECT_NEAR(StageGeometry::of(540, 700).unit, 75, kTol);
}

TEST(TableSceneGeometryTest, DealerRoomNeedsARailTallerThanThreePointTwoUnits) {
    // RH = H − 1.9u; with u = 92, RH = 3.2u exactly at H = 5.1u.
    EXPECT_FALSE(StageGeometry::of(1000, 5.1 * 92).dealerRoom);
    EXPECT_TRUE(StageGeometry::of(1000, 5.1 * 92 + 1).dealerRoom);
}

TEST(TableSceneGeometryTest, RailPointWalksClockwiseFromTheBottomCentre) {
    const QPointF c{100, 50};
    struct Case {
        double fraction, w, h;
        QPointF expected;
    };
    const std::vector<Case> cases{
        {0, 300, 100, {100, 100}},      {1, 300, 100, {100, 100}},     {-3, 300, 100, {100, 100}},
        {0.5, 300, 100, {100, 0}},      {0.5, 100, 300, {100, -100}},  {0, 100, 300, {100, 200}},
        // the middle of the left end of a wide stadium, and of the left side of a tall one
        {0.25, 300, 100, {-50, 50}},    {0.75, 300, 100, {250, 50}},   {0.25, 100, 300, {50, 50}},
        {0.75, 100, 300, {150, 50}},    {0.25, 100, 100, {50, 50}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.fraction << " " << k.w << "x" << k.h);
        expectPoint(railPoint(k.fraction, k.w, k.h, c), k.expected);
    }
    expectPoint(railPoint(1.25, 300, 100, c), railPoint(0.25, 300, 100, c));
    expectPoint(railPoint(-0.75, 300, 100, c), railPoint(0.25, 300, 100, c));
}

TEST(TableSceneGeometryTest, RailPointIsContinuousAndStaysOnTheOutline) {
    for (const auto& [w, h] : std::vector<std::pair<double, double>>{{300, 100}, {100, 300}, {200, 200}}) {
        QPointF previous = railPoint(0, w, h, {0, 0});
        const double perimeter = 2 * std::abs(w - h) + std::numbers::pi * std::min(w, h);
        for (int i = 1; i <= 2000; ++i) {
            const QPointF p = railPoint(i / 2000.0, w, h, {0, 0});
            const double step = std::hypot(p.x() - previous.x(), p.y() - previous.y());
            EXPECT_LE(step, perimeter / 2000.0 + 1e-6) << w << "x" << h << " at " << i;
            // distance from the stadium's spine equals the radius
            const double r = std::min(w, h) / 2;
            const double sx = std::max(0.0, (w - h) / 2), sy = std::max(0.0, (h - w) / 2);
            const double dx = std::max(std::abs(p.x()) - sx, 0.0), dy = std::max(std::abs(p.y()) - sy, 0.0);
            EXPECT_NEAR(std::hypot(dx, dy), r, 1e-6) << w << "x" << h << " at " << i;
            previous = p;
        }
    }
}

TEST(TableSceneGeometryTest, SeatFractionsLeaveTheDealersOpeningFree) {
    struct Case {
        std::int64_t n;
        double gap;
        std::vector<double> fractions;
    };
    const std::vector<Case> cases{
        {1, 0.1, {0}},
        {2, 0.1, {0, 0.58}},
        {4, 0.2, {0, 0.2, 0.6, 0.8}},
        {6, 0.1, {0, 0.15, 0.3, 0.55, 0.7, 0.85}},
        {9, 0.1, {0, 0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9}},
    };
    for (const Case& k : cases) {
        for (std::int64_t d = 0; d < k.n; ++d)
            EXPECT_NEAR(seatRailFraction(d, k.n, k.gap), k.fractions[static_cast<std::size_t>(d)], kTol)
                << k.n << " seats, index " << d;
    }
}

TEST(TableSceneGeometryTest, OppositeSeatAtAnEvenTableSitsRightOfTheOpening) {
    for (std::int64_t n = 4; n <= 10; n += 2) {
        for (int i = 0; i <= 1600; ++i) {
            const double gap = 0.08 + 0.0001 * i;
            EXPECT_NEAR(seatRailFraction(n / 2, n, gap), 0.5 + gap / 2, kTol) << n << " seats, gap " << gap;
        }
    }
}

TEST(TableSceneGeometryTest, DealerGapIsClampedAndFallsBackForAnEmptyTrack) {
    EXPECT_DOUBLE_EQ(dealerGap(92, 10000), 0.08);
    EXPECT_DOUBLE_EQ(dealerGap(92, 500), 0.24);
    EXPECT_DOUBLE_EQ(dealerGap(92, 0), 0.12);
    EXPECT_DOUBLE_EQ(dealerGap(92, -5), 0.12);
    EXPECT_DOUBLE_EQ(dealerGap(92, std::numeric_limits<double>::quiet_NaN()), 0.12);
    // A rail clamped to 120 × 120 still gives a track 0.2u smaller.
    const StageGeometry tiny = StageGeometry::of(100, 100);
    EXPECT_DOUBLE_EQ(tiny.railWidth, 120);
    EXPECT_NEAR(tiny.trackWidth(), 120 - 0.2 * 48, kTol);
    EXPECT_NEAR(tiny.seatGap(), 0.24, kTol);
}

TEST(TableSceneGeometryTest, DisplayIndexPutsTheLocalSeatAtTheBottom) {
    EXPECT_EQ(displayIndex(3, 6, 3), 0);
    EXPECT_EQ(displayIndex(4, 6, 3), 1);
    EXPECT_EQ(displayIndex(2, 6, 3), 5);
    EXPECT_EQ(displayIndex(2, 6, std::nullopt), 2);
    EXPECT_EQ(displayIndex(6, 6, 3), std::nullopt);
    EXPECT_EQ(displayIndex(-1, 6, 3), std::nullopt);
    // A local seat the table does not have counts as a spectator.
    EXPECT_EQ(displayIndex(2, 6, 9), 2);

    const StageGeometry g = StageGeometry::of(1000, 700);
    const QPointF left = g.seatPoint(1, 6);
    expectPoint(left, railPoint(seatRailFraction(1, 6, g.seatGap()), g.trackWidth(), g.trackHeight(), g.centre));
    EXPECT_LT(left.x(), g.centre.x());
}

TEST(TableSceneGeometryTest, LocalSeatIsLiftedAndKeepsRoomBelow) {
    const StageGeometry g = StageGeometry::of(1000, 700);
    const QPointF bottom = g.seatPoint(0, 6);
    expectPoint(bottom, {500, 350 + 506.8 / 2 - 0.16 * 92});
    EXPECT_NEAR(g.seatPoint(0, 1).y(), bottom.y(), kTol);

    // On a short window the room below wins.
    const StageGeometry shortStage = StageGeometry::of(1000, 250);
    EXPECT_NEAR(shortStage.seatPoint(0, 6).y(), 250 - (0.77 * 92 + 36), kTol);
    for (double h : {180.0, 250.0, 400.0, 720.0, 1000.0}) {
        const StageGeometry s = StageGeometry::of(560, h);
        EXPECT_LE(s.seatPoint(0, 9).y(), h - (0.77 * s.unit + 36) + kTol) << h;
    }
}

TEST(TableSceneGeometryTest, ChipsLieOnTheLineToTheCentre) {
    const StageGeometry g = StageGeometry::of(1000, 700);
    for (std::int64_t d : {0, 1, 4}) {
        const QPointF s = g.seatPoint(d, 6);
        const double t = d == 0 ? 0.36 : 0.4;
        expectPoint(g.chipPoint(d, 6), s + t * (g.centre - s));
    }
}

TEST(TableSceneGeometryTest, DealtCardsFanAboveTheSeat) {
    const StageGeometry g = StageGeometry::of(1000, 700);
    const double u = g.unit;
    const QPointF seat{300, 200};
    std::vector<StageGeometry::FlightEnd> omaha, holdem;
    for (int r = 0; r < 4; ++r) omaha.push_back(g.dealTarget(seat, false, true, r));
    for (int r = 0; r < 2; ++r) holdem.push_back(g.dealTarget(seat, false, false, r));
    const std::vector<double> omahaAngles{-7.5, -2.5, 2.5, 7.5};
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(omaha[r].angle, omahaAngles[r], kTol);
        EXPECT_NEAR(omaha[r].target.y(), seat.y() - 0.48 * u, kTol);
        if (r > 0) {
            EXPECT_NEAR(omaha[r].target.x() - omaha[r - 1].target.x(), 0.176 * u, kTol);
        }
    }
    EXPECT_NEAR(holdem[1].target.x() - holdem[0].target.x(), 0.2464 * u, kTol);
    EXPECT_NEAR(holdem[0].angle, -7, kTol);
    EXPECT_NEAR(holdem[1].angle, 7, kTol);
    EXPECT_NEAR((holdem[0].target.x() + holdem[1].target.x()) / 2, seat.x(), kTol);
    const auto mine = g.dealTarget(seat, true, false, 0);
    EXPECT_NEAR(mine.target.y(), seat.y() - 0.78 * u, kTol);
    EXPECT_NEAR(mine.target.x(), seat.x() - 0.5 * 0.56 * 0.5 * u, kTol);
}

TEST(TableSceneGeometryTest, CelebrationHashGivesTheKnownValues) {
    const std::vector<double> expected{0.4894, 0.0876, 0.7888, 0.7311, 0.9912,
                                       0.5777, 0.1137, 0.8322, 0.7671, 0.0912};
    for (std::uint64_t m = 1; m <= 10; ++m)
        EXPECT_NEAR(celebrationRand(celebrationSeed(m, 0)), expected[m - 1], 1e-12) << "stream " << m;
    // The first glint of the first winner flies almost straight left.
    EXPECT_NEAR(2 * std::numbers::pi * celebrationRand(celebrationSeed(1, 0)), 3.075, 0.0005);
    EXPECT_NEAR((1.1 * celebrationRand(celebrationSeed(2, 0)) + 0.9), 0.99636, 1e-9);
    // Values stay in [0, 1) in steps of 0.0001.
    for (std::uint64_t i = 0; i < 200; ++i) {
        const double v = celebrationRand(celebrationSeed(5, i));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 1);
        EXPECT_NEAR(v * 10000, std::round(v * 10000), 1e-6);
    }
}

}  // namespace
}  // namespace zv::scene
