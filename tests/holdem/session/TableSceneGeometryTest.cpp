/*
 * Checks the arithmetic that places a poker table on a stage of a given size. The early tests pin
 * single steps with numbers worked by hand: the unit of length, the rail, points along an outline,
 * and the share of that outline each seat gets beside the dealer's opening. Later tests build
 * whole layouts, and expectReadable searches them for overlapping or off-stage pieces over many
 * stage sizes, seat counts and viewers. Screen coordinates are used throughout, with y growing
 * downwards, so a clockwise walk from the bottom centre goes left first. The end covers dealt
 * cards and the celebration numbers.
 */
#include "holdem/session/TableSceneGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zv::scene {
namespace {

constexpr double kTol = 1e-9;

// Compares the two coordinates separately, so a failure tells which axis is off. The default
// tolerance is wider than kTol because points on an outline come out of lengths that involve pi.
void expectPoint(QPointF actual, QPointF expected, double tol = 1e-6) {
    EXPECT_NEAR(actual.x(), expected.x(), tol);
    EXPECT_NEAR(actual.y(), expected.y(), tol);
}

// With a unit of 92 the rail is 1000 − 1.5 × 92 = 862 wide and 700 − 1.9 × 92 = 525.2 high. The
// track lies inside it, 0.2 × 92 = 18.4 smaller each way. In landscape the dealer stands one unit
// right of the middle, at 500 + 92.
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
    // The track is 2 × (843.6 − 506.8) + pi × 506.8, about 2266 long, so this opening takes up
    // roughly 424 of it. The value is given to three places only, hence the wide tolerance.
    EXPECT_NEAR(g.seatGap(), 0.187, 0.0005);
    EXPECT_NEAR(g.boardCardWidth(), 60.72, kTol);
    EXPECT_TRUE(g.dealerRoom);
}

// A tall stage gives up less at the sides than a wide one: 700 − 1.3 × 92 = 580.4. The height
// still loses 1.9 units, and the dealer moves from one unit right of the middle to the middle
// itself, at the same height as in landscape.
TEST(TableSceneGeometryTest, PortraitStageKeepsTheDealerOnTheCentreLine) {
    const StageGeometry g = StageGeometry::of(700, 1000);
    EXPECT_TRUE(g.portrait);
    EXPECT_DOUBLE_EQ(g.unit, 92);
    EXPECT_NEAR(g.railWidth, 580.4, kTol);
    EXPECT_NEAR(g.railHeight, 825.2, kTol);
    expectPoint(g.dealerPoint, {350, 144.44});
    expectPoint(g.tableCentre, {350, 500});
}

// A width of 540 gives 75, which is 540 / 7.2. By that ratio 300 would give about 41.7 and is
// raised to 48, while 2000 would give far more than 92 and is held there.
TEST(TableSceneGeometryTest, UnitIsCappedThenRaised) {
    EXPECT_DOUBLE_EQ(StageGeometry::of(300, 700).unit, 48);
    EXPECT_DOUBLE_EQ(StageGeometry::of(2000, 700).unit, 92);
    EXPECT_NEAR(StageGeometry::of(540, 700).unit, 75, kTol);
}

TEST(TableSceneGeometryTest, DealerRoomNeedsARailTallerThanThreePointTwoUnits) {
    // RH = H − 1.9u; with u = 92, RH = 3.2u exactly at H = 5.1u.
    EXPECT_FALSE(StageGeometry::of(1000, 5.1 * 92).dealerRoom);
    // The comparison is strict: a rail of exactly 294.4 has no dealer room, and one pixel more
    // height is enough to get it.
    EXPECT_TRUE(StageGeometry::of(1000, 5.1 * 92 + 1).dealerRoom);
}

// The fraction is a share of the whole outline, so 0.25 falls at the middle of the left side
// whether the stadium is wide or tall. Whole numbers, negative ones included, lead back to the
// bottom centre.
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
    // Only the part after whole turns counts: 1.25 and −0.75 both stand for 0.25. A plain fmod
    // would keep the minus sign of the second one.
    expectPoint(railPoint(1.25, 300, 100, c), railPoint(0.25, 300, 100, c));
    expectPoint(railPoint(-0.75, 300, 100, c), railPoint(0.25, 300, 100, c));
}

TEST(TableSceneGeometryTest, RailPointIsContinuousAndStaysOnTheOutline) {
    for (const auto& [w, h] : std::vector<std::pair<double, double>>{{300, 100}, {100, 300}, {200, 200}}) {
        QPointF previous = railPoint(0, w, h, {0, 0});
        // Two straight sides of |w − h| and two half circles across the shorter side. For 300 ×
        // 100 that is 400 + 314.16 = 714.16, so one of the 2000 steps covers at most about 0.357.
        const double perimeter = 2 * std::abs(w - h) + std::numbers::pi * std::min(w, h);
        for (int i = 1; i <= 2000; ++i) {
            const QPointF p = railPoint(i / 2000.0, w, h, {0, 0});
            const double step = std::hypot(p.x() - previous.x(), p.y() - previous.y());
            // The straight distance between two points of the outline cannot exceed the way along
            // it. A longer step would therefore mean a jump, for example where a straight side
            // passes into an arc.
            EXPECT_LE(step, perimeter / 2000.0 + 1e-6) << w << "x" << h << " at " << i;
            // distance from the stadium's spine equals the radius
            const double r = std::min(w, h) / 2;
            // The spine is the middle line that the round ends are drawn about. At 300 × 100 it
            // reaches 100 to either side of the centre and has no height; at 200 × 200 it shrinks
            // to a point. At least one of sx and sy is zero.
            const double sx = std::max(0.0, (w - h) / 2), sy = std::max(0.0, (h - w) / 2);
            const double dx = std::max(std::abs(p.x()) - sx, 0.0), dy = std::max(std::abs(p.y()) - sy, 0.0);
            EXPECT_NEAR(std::hypot(dx, dy), r, 1e-6) << w << "x" << h << " at " << i;
            previous = p;
        }
    }
}

// The opening is centred on 0.5 and the rest of the track is shared equally. Six seats with a gap
// of 0.1 get 0.9 / 6 = 0.15 each; index 3 would stand at 0.45, the opening's near edge, and is
// moved on by the gap to 0.55. With two seats the other one stands at 0.58, farther along than
// that rule gives.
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
    // Two seats are left out because their second seat has its own place, 0.58 at a gap of 0.1.
    // The gaps run from 0.08 to 0.24, the whole range dealerGap allows.
    for (std::int64_t n = 4; n <= 10; n += 2) {
        for (int i = 0; i <= 1600; ++i) {
            const double gap = 0.08 + 0.0001 * i;
            // Before the opening is added, this seat stands at (n / 2) × (1 − gap) / n = 0.5 − gap
            // / 2, exactly on its near edge. A rounding error there could leave the seat on the
            // wrong side of the dealer, so many close gaps are tried.
            EXPECT_NEAR(seatRailFraction(n / 2, n, gap), 0.5 + gap / 2, kTol) << n << " seats, gap " << gap;
        }
    }
}

// The gap is kept between 0.08 for a very long track and 0.24 for a short one. Without a positive
// length there is nothing to divide by, and 0.12 is used instead.
TEST(TableSceneGeometryTest, DealerGapIsClampedAndFallsBackForAnEmptyTrack) {
    EXPECT_DOUBLE_EQ(dealerGap(92, 10000), 0.08);
    EXPECT_DOUBLE_EQ(dealerGap(92, 500), 0.24);
    EXPECT_DOUBLE_EQ(dealerGap(92, 0), 0.12);
    EXPECT_DOUBLE_EQ(dealerGap(92, -5), 0.12);
    // Not a number fails every ordered comparison, so a clamp alone would let it through and spoil
    // each seat position computed from it.
    EXPECT_DOUBLE_EQ(dealerGap(92, std::numeric_limits<double>::quiet_NaN()), 0.12);
    // A rail clamped to 120 × 120 still gives a track 0.2u smaller.
    const StageGeometry tiny = StageGeometry::of(100, 100);
    EXPECT_DOUBLE_EQ(tiny.railWidth, 120);
    EXPECT_NEAR(tiny.trackWidth(), 120 - 0.2 * 48, kTol);
    // The track here is a circle 110.4 across, only about 347 long, so the dealer's opening is cut
    // to the upper limit.
    EXPECT_NEAR(tiny.seatGap(), 0.24, kTol);
}

// Seats are counted on from the local one, round the table: seat 2 seen from seat 3 of six is (2 −
// 3 + 6) mod 6 = 5. A spectator sees the seats under their own numbers, and a seat outside the
// table has no index at all.
TEST(TableSceneGeometryTest, DisplayIndexPutsTheLocalSeatAtTheBottom) {
    EXPECT_EQ(displayIndex(3, 6, 3), 0);
    EXPECT_EQ(displayIndex(4, 6, 3), 1);
    EXPECT_EQ(displayIndex(2, 6, 3), 5);
    EXPECT_EQ(displayIndex(2, 6, std::nullopt), 2);
    EXPECT_EQ(displayIndex(6, 6, 3), std::nullopt);
    EXPECT_EQ(displayIndex(-1, 6, 3), std::nullopt);
    // A local seat the table does not have counts as a spectator.
    EXPECT_EQ(displayIndex(2, 6, 9), 2);
}

TEST(TableSceneGeometryTest, TheLocalSeatTakesItsShareOfTheTrack) {
    // With a share of 3 at six seats and a gap of 0.1 a seat's share is
    // 0.9 / 8; the others keep their order and the opening.
    struct Case {
        std::int64_t n;
        double gap, share;
        std::vector<double> fractions;
    };
    // For six seats and a share of 3, one plain share is 0.9 / 8 = 0.1125. Seat 1 is half the
    // local share plus half its own away from the bottom, (1.5 + 0.5) × 0.1125 = 0.225, and each
    // later seat adds 0.1125, with the gap added from index 3 on. A share of 1 must give the same
    // places as leaving the argument out.
    const std::vector<Case> cases{
        {6, 0.1, 1, {0, 0.15, 0.3, 0.55, 0.7, 0.85}},
        {6, 0.1, 3, {0, 0.225, 0.3375, 0.55, 0.6625, 0.775}},
        {5, 0.2, 2, {0, 0.2, 0.333333333333, 0.666666666667, 0.8}},
        {2, 0.1, 3, {0, 0.58}},
    };
    for (const Case& k : cases) {
        for (std::int64_t d = 0; d < k.n; ++d)
            EXPECT_NEAR(seatRailFraction(d, k.n, k.gap, k.share), k.fractions[static_cast<std::size_t>(d)], 1e-9)
                << k.n << " seats, share " << k.share << ", index " << d;
    }
}

TEST(TableSceneGeometryTest, RoundedTrackIsTheStadiumAtFullRoundnessAndSquaresOff) {
    const QPointF c{400, 300};
    for (const auto& [w, h] : {std::pair{600.0, 300.0}, std::pair{300.0, 600.0}}) {
        // With a corner radius of half the shorter side the corners join into half circles, so
        // length and points must agree with railPoint in both orientations.
        EXPECT_NEAR(roundedTrackLength(w, h, std::min(w, h) / 2), std::numbers::pi * 300 + 600, 1e-9);
        for (int i = 0; i <= 40; ++i) {
            const double f = i / 40.0;
            expectPoint(roundedTrackPoint(f, w, h, std::min(w, h) / 2, c), railPoint(f, w, h, c));
        }
    }
    // Square corners: the walk passes each corner after its share of the
    // outline (clockwise on screen from the bottom centre).
    const double w = 600;
    const double h = 300;
    // With no radius the outline is a plain rectangle of 2 × (600 + 300). From the bottom centre
    // (400, 450) it is 300 to the lower left corner, then 300 up, 600 across the top and 300 down,
    // which gives the distances used below.
    const double length = roundedTrackLength(w, h, 0);
    EXPECT_DOUBLE_EQ(length, 1800);
    expectPoint(roundedTrackPoint(300 / length, w, h, 0, c), {100, 450});
    expectPoint(roundedTrackPoint(600 / length, w, h, 0, c), {100, 150});
    expectPoint(roundedTrackPoint(1200 / length, w, h, 0, c), {700, 150});
    expectPoint(roundedTrackPoint(1500 / length, w, h, 0, c), {700, 450});
    expectPoint(roundedTrackPoint(0.5, w, h, 0, c), {400, 150});
    // A quarter way round a corner of radius 100.
    const double r = 100;
    // The straight part from the bottom centre to the first corner is 300 − 100 = 200 long. A
    // further pi × 100 / 4 turns 45 degrees about the corner's centre at (200, 350), which gives
    // about (129.3, 420.7).
    const double arcStart = (w / 2 - r) / roundedTrackLength(w, h, r);
    const double eighth = (std::numbers::pi * r / 4) / roundedTrackLength(w, h, r);
    expectPoint(roundedTrackPoint(arcStart + eighth, w, h, r, c),
                {400 - 200 - r * std::sin(std::numbers::pi / 4), 350 + r * std::cos(std::numbers::pi / 4)});
}

// ---- The whole table -----------------------------------------------------------------

std::string show(const QRectF& r) {
    std::ostringstream out;
    out << "(" << r.x() << ", " << r.y() << " " << r.width() << "×" << r.height() << ")";
    return out.str();
}

// An empty rectangle, such as the pill of a seat without a hand name, meets nothing. Rectangles
// that merely share an edge do not meet either, since Qt asks for a common area.
bool meet(const QRectF& a, const QRectF& b) { return !a.isEmpty() && !b.isEmpty() && a.intersects(b); }

struct Viewer {
    const char* name;
    LayoutOptions options;
};

// The options are, in order, whether a local player sits at the bottom, the number of hole cards,
// and whether the cards are large. Each of them changes the room the seats need.
const std::vector<Viewer>& viewers() {
    static const std::vector<Viewer> list{{"player", {true, 2, false}},
                                          {"Omaha player", {true, 4, false}},
                                          {"player with large cards", {true, 2, true}},
                                          {"watcher", {false, 2, false}}};
    return list;
}

// The board, the pot row and every bet lie in the open; no plates touch;
// the local player's cards and hand name lie under no other plate; and
// everything stays on the stage.
void expectReadable(const TableLayout& l) {
    const QRectF stage(0, 0, l.stage.width, l.stage.height);
    EXPECT_TRUE(stage.contains(l.board)) << "board " << show(l.board);
    EXPECT_FALSE(meet(l.board, l.potRow));
    std::vector<std::pair<std::string, QRectF>> pieces;
    for (std::size_t d = 0; d < l.seats.size(); ++d) {
        const SeatPlace& s = l.seats[d];
        const std::string who = "seat " + std::to_string(d) + "'s ";
        pieces.emplace_back(who + "plate", s.parts.plate);
        pieces.emplace_back(who + "cards", s.parts.cards);
        if (!s.parts.pill.isEmpty()) pieces.emplace_back(who + "hand name", s.parts.pill);
        // An empty bet would pass all the overlap checks below, so it has to be ruled out first.
        EXPECT_FALSE(s.bet.isEmpty()) << who << "bet";
        EXPECT_TRUE(stage.contains(s.bet)) << who << "bet " << show(s.bet);
        EXPECT_TRUE(stage.contains(s.parts.all())) << who << "pieces " << show(s.parts.all());
        // Chips fly to and from this point, so it has to stay the middle of the bet's rectangle.
        EXPECT_EQ(s.chip, s.bet.center());
    }
    for (const auto& [what, r] : pieces) {
        EXPECT_FALSE(meet(r, l.board)) << what << " " << show(r) << " on the board " << show(l.board);
        EXPECT_FALSE(meet(r, l.potRow)) << what << " " << show(r) << " on the pot " << show(l.potRow);
        // Every piece is held against the bets of all seats, its own included, since a bet hidden
        // by its own seat's cards is just as unreadable.
        for (const SeatPlace& s : l.seats)
            EXPECT_FALSE(meet(r, s.bet)) << what << " " << show(r) << " on a bet " << show(s.bet);
    }
    for (std::size_t a = 0; a < l.seats.size(); ++a) {
        const SeatPlace& s = l.seats[a];
        EXPECT_FALSE(meet(s.bet, l.board)) << "bet " << show(s.bet) << " on the board";
        EXPECT_FALSE(meet(s.bet, l.potRow)) << "bet " << show(s.bet) << " on the pot";
        for (std::size_t b = a + 1; b < l.seats.size(); ++b) {
            const SeatPlace& o = l.seats[b];
            // One plate is grown by a pixel on each side before the test, so neighbours need a
            // visible gap and may not just stop at the same edge.
            EXPECT_FALSE(meet(s.parts.plate.adjusted(-1, -1, 1, 1), o.parts.plate))
                << "plates of seats " << a << " and " << b << " touch: " << show(s.parts.plate) << " " << show(o.parts.plate);
            EXPECT_FALSE(meet(s.bet, o.bet)) << "bets of seats " << a << " and " << b << " meet";
        }
        // Only a local player has cards beside the plate at index 0 that must stay readable; for a
        // watcher that seat is like the others.
        if (a > 0 && l.options.local) {
            EXPECT_FALSE(meet(l.seats[0].parts.cards, s.parts.plate)) << "the player's cards under seat " << a;
            EXPECT_FALSE(meet(l.seats[0].parts.pill, s.parts.plate)) << "the hand name under seat " << a;
        }
    }
    // The layout code's own check must come to the same verdict as the separate checks above.
    EXPECT_TRUE(layoutProblems(l).empty());
}

TEST(TableSceneGeometryTest, NothingLiesOnTheBoardAndEveryBetIsInTheOpenAtTheWindowSizes) {
    // The stages the poker screen gives the table at a window of 560 × 720
    // (the smallest), 1100 × 780 (the first) and 1400 × 900: on the
    // player's turn, while others act, and between hands.
    const std::vector<QSizeF> stages{{560, 400},  {560, 444},  {560, 512},  {1100, 460}, {1100, 504},
                                     {1100, 572}, {1400, 580}, {1400, 624}, {1400, 692}};
    for (const QSizeF& size : stages) {
        for (std::int64_t n = 2; n <= 9; ++n) {
            for (const Viewer& v : viewers()) {
                SCOPED_TRACE(::testing::Message() << size.width() << "×" << size.height() << ", " << n << " seats, " << v.name);
                const TableLayout l = TableLayout::of(size.width(), size.height(), n, v.options);
                ASSERT_EQ(l.seats.size(), static_cast<std::size_t>(n));
                expectReadable(l);
                // Leaving at the first bad layout keeps the trace to one stage, seat count and
                // viewer; there are 288 combinations here.
                if (HasFailure()) return;
            }
        }
    }
}

TEST(TableSceneGeometryTest, NothingLiesOnTheBoardAtOtherStageSizes) {
    for (double w : {640.0, 820.0, 1280.0, 1920.0}) {
        for (double h : {420.0, 540.0, 760.0, 1000.0}) {
            for (std::int64_t n : {2, 5, 6, 9}) {
                for (const Viewer& v : viewers()) {
                    SCOPED_TRACE(::testing::Message() << w << "×" << h << ", " << n << " seats, " << v.name);
                    expectReadable(TableLayout::of(w, h, n, v.options));
                    if (HasFailure()) return;
                }
            }
        }
    }
}

TEST(TableSceneGeometryTest, ARoomyTableKeepsTheStagesUnitAndTheUsualOpening) {
    const TableLayout l = TableLayout::of(1000, 700, 6, {true, 2, false});
    EXPECT_DOUBLE_EQ(l.seatUnit, 92);
    EXPECT_NEAR(l.gap, 0.187, 0.0005);
    // Index 0 is left out: the local seat is shifted left of its rail point so that plate and
    // cards together stand in the middle.
    for (std::int64_t d = 1; d < 6; ++d) {
        const QPointF on = railPoint(seatRailFraction(d, 6, l.gap, l.localShare), l.stage.trackWidth(),
                                     l.stage.trackHeight(), l.stage.centre);
        const QPointF at = l.seats[static_cast<std::size_t>(d)].point;
        EXPECT_NEAR(at.x(), on.x(), 1e-9) << d;
        // The seat by the opening comes down a little, to keep its cards
        // on the stage.
        EXPECT_GE(at.y(), on.y() - 1e-9) << d;
        // Index 3 is the seat at the opening's edge, 0.5 + gap / 2. It may sink by up to 0.05 × 92
        // = 4.6 pixels; the others must stay on the track.
        EXPECT_LE(at.y(), on.y() + (d == 3 ? 0.05 * 92 : 1e-9)) << d;
    }
    // The board stands where the table's centre puts it, the pot row over it.
    expectPoint(l.board.center(), l.stage.tableCentre);
    EXPECT_NEAR(l.boardCardWidth, 60.72, 1e-9);
    EXPECT_LT(l.potRow.bottom(), l.board.top());
}

TEST(TableSceneGeometryTest, ThePlayersCardsStandBesideThePlateWithTheHandNameUnder) {
    for (int holes : {2, 4}) {
        SCOPED_TRACE(holes);
        const TableLayout l = TableLayout::of(1400, 692, 6, {true, holes, false});
        const SeatPlace& me = l.seats[0];
        const SeatFootprint& f = me.parts;
        // Beside the plate on its right, no higher than the avatar's top.
        EXPECT_GT(f.cards.left() + 0.12 * me.unit, f.plate.right());
        EXPECT_GE(f.cards.top() + 0.05 * me.unit, me.point.y() - seatbox::height(me.unit, true) / 2);
        // The cards' box reaches out past the cards by a margin that is larger for a fan of more
        // than two, and the hand name starts that much further in.
        EXPECT_EQ(f.pill.left(), f.cards.left() + (holes > 2 ? 0.12 : 0.06) * me.unit);
        EXPECT_GT(f.pill.top(), f.cards.bottom() - 0.05 * me.unit);
        // The plate and the cards together stand centred at the bottom.
        EXPECT_NEAR((f.plate.left() + std::max(f.cards.right(), f.pill.right())) / 2, 700, 0.15 * me.unit);
        EXPECT_LT(me.point.x(), 700);
        // With room, the player's bet stands over the plate.
        EXPECT_NEAR(me.chip.x(), me.point.x(), 1e-9);
        EXPECT_LT(me.bet.bottom(), f.plate.top());
    }
    // A watcher sees the bottom seat like any other: its cards over its plate.
    const TableLayout watched = TableLayout::of(1400, 692, 6, {false, 2, false});
    const SeatFootprint& bottom = watched.seats[0].parts;
    EXPECT_TRUE(bottom.pill.isEmpty());
    EXPECT_LT(bottom.cards.top(), bottom.plate.top());
    EXPECT_NEAR(watched.seats[0].point.x(), 700, 1e-9);
}

TEST(TableSceneGeometryTest, ACrowdedSmallTableDrawsItsSeatsSmaller) {
    const TableLayout roomy = TableLayout::of(1400, 692, 9, {true, 2, false});
    const TableLayout tight = TableLayout::of(560, 400, 9, {true, 2, false});
    EXPECT_DOUBLE_EQ(roomy.seatUnit, roomy.stage.unit);
    EXPECT_LT(tight.seatUnit, tight.stage.unit);
    // The seats may shrink to 55 percent of the stage's unit and no further, as their text and
    // cards would stop being legible; the local seat stops at 80 percent.
    EXPECT_GE(tight.seatUnit, 0.55 * tight.stage.unit - 1e-9);
    // The player's own seat, whose cards are read most, shrinks less.
    EXPECT_GE(tight.seats[0].unit, 0.8 * tight.stage.unit - 1e-9);
    EXPECT_GT(tight.seats[0].unit, tight.seatUnit);
    // Large cards make the player's seat 1.15 times larger than the others.
    const TableLayout large = TableLayout::of(1400, 692, 6, {true, 2, true});
    EXPECT_DOUBLE_EQ(large.seats[0].unit, 1.15 * large.seatUnit);
    EXPECT_DOUBLE_EQ(large.seats[1].unit, large.seatUnit);
}

TEST(TableSceneGeometryTest, DealtCardsLandWhereTheSeatsDrawThem) {
    const TableLayout l = TableLayout::of(1400, 692, 6, {true, 2, false});
    const SeatPlace& me = l.seats[0];
    const auto first = l.dealTarget(0, 0);
    const auto second = l.dealTarget(0, 1);
    // The player's two cards land on the row beside the plate.
    for (const auto& end : {first, second}) {
        EXPECT_TRUE(me.parts.cards.contains(end.target)) << end.target.x() << ", " << end.target.y();
        EXPECT_DOUBLE_EQ(end.width, seatbox::localCardWidth(me.unit, 2));
    }
    // The two cards overlap: each is a whole width wide but the second starts 0.72 of a width
    // later, and they lean 3 degrees apart from upright in opposite directions.
    EXPECT_NEAR(second.target.x() - first.target.x(), 0.72 * first.width, 1e-9);
    EXPECT_DOUBLE_EQ(first.angle, -3);
    EXPECT_DOUBLE_EQ(second.angle, 3);

    // Another seat's cards land fanned over its plate: at Omaha four 0.4
    // card widths apart, turned −7.5 … 7.5 degrees; at Hold'em two 0.56
    // card widths apart, turned −7 and 7.
    const TableLayout omaha = TableLayout::of(1400, 692, 6, {true, 4, false});
    const SeatPlace& seat = omaha.seats[2];
    const std::vector<double> angles{-7.5, -2.5, 2.5, 7.5};
    for (int r = 0; r < 4; ++r) {
        const auto end = omaha.dealTarget(2, r);
        EXPECT_NEAR(end.angle, angles[static_cast<std::size_t>(r)], 1e-9);
        EXPECT_NEAR(end.target.y(), seat.point.y() - 0.48 * seat.unit, 1e-9);
        // Subtracting 1.5 centres four cards on the seat: with a card width of 0.44 units and
        // steps of 0.4 widths they stand at −0.264, −0.088, 0.088 and 0.264 units.
        EXPECT_NEAR(end.target.x(), seat.point.x() + 0.4 * 0.44 * seat.unit * (r - 1.5), 1e-9);
        EXPECT_TRUE(seat.parts.cards.contains(end.target));
    }
    const auto left = l.dealTarget(3, 0);
    const auto right = l.dealTarget(3, 1);
    EXPECT_NEAR(right.target.x() - left.target.x(), 0.56 * 0.44 * l.seats[3].unit, 1e-9);
    EXPECT_DOUBLE_EQ(left.angle, -7);
    EXPECT_DOUBLE_EQ(right.angle, 7);
    EXPECT_DOUBLE_EQ(left.width, 0.44 * l.seats[3].unit);
    // Seats the table does not have get nothing.
    EXPECT_EQ(l.dealTarget(6, 0).width, 0);
}

// Pins the hash to fixed values, so that a change in seed mixing or rounding shows up here and not
// as a different animation. The first argument picks the stream, the second the place in it.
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
        // Scaled by 10,000 each value must be a whole number again; the tolerance only allows for
        // binary rounding.
        EXPECT_NEAR(v * 10000, std::round(v * 10000), 1e-6);
    }
}

}  // namespace
}  // namespace zv::scene
