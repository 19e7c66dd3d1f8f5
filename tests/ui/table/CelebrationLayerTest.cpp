/*
 * Checks the win celebration at two levels. The CelebrationFrameTest cases call celebrationFrame
 * with a scene and a time and compare the rays, glints and confetti it returns with figures worked
 * out by hand, then check how celebrationTriangles turns a frame into coloured vertices. The
 * CelebrationLayerTest cases run the item itself on a ManualScheduler installed as the shared
 * Scheduler, so that frames happen when the test moves the clock. Lengths are multiples of the
 * unit kU, and times are seconds from the start of the celebration.
 */
#include "ui/table/CelebrationLayer.h"

#include "platform/ManualScheduler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace zv::table {
namespace {

constexpr double kU = 92;

// The two default points give two winners, so a test can tell per-winner values from shared ones.
// The 1000 by 700 size matters too: confetti x scales with the width, and the fade depends on the
// height.
CelebrationScene sceneOf(bool meWon, bool big, std::vector<QPointF> points = {{300, 500}, {700, 200}}) {
    return {std::move(points), meWon, big, kU, 1000, 700};
}

TEST(CelebrationFrameTest, NothingIsDrawnBeforeTheStartOrAfterTheEnd) {
    for (bool meWon : {false, true}) {
        for (bool big : {false, true}) {
            const CelebrationScene s = sceneOf(meWon, big);
            EXPECT_TRUE(celebrationFrame(s, -0.01).empty());
            // NaN compares false with everything, so a plain pair of range checks would let it
            // through; it has to give an empty frame as well.
            EXPECT_TRUE(celebrationFrame(s, std::nan("")).empty());
            EXPECT_FALSE(celebrationFrame(s, 0).empty());
            const double end = celebrationEnd(s);
            EXPECT_TRUE(celebrationFrame(s, end + 1e-6).empty()) << meWon << big;
            // Checked just inside the end, so that the reported end can't lie much later than the
            // last thing drawn.
            EXPECT_FALSE(celebrationFrame(s, end - 0.05).empty()) << meWon << big;
        }
    }
}

TEST(CelebrationFrameTest, RaysGrowFadeAndEndByWhoWon) {
    struct Case {
        bool meWon, big;
        double seconds, reach, strength;
    };
    // The size of the pot changes the length only when the viewer won: 1.68 s either way for
    // somebody else's win, but 2.24 s or 2.94 s for the viewer's.
    const Case cases[] = {
        {false, false, 1.68, 2.4, 0.35}, {false, true, 1.68, 2.4, 0.35},
        {true, false, 2.24, 3.4, 0.55},  {true, true, 2.94, 3.4, 0.55},
    };
    for (const auto& c : cases) {
        const CelebrationScene s = sceneOf(c.meWon, c.big);
        const auto start = celebrationFrame(s, 0);
        ASSERT_EQ(start.rays.size(), 2u);
        // Rays start at a quarter of their reach. For another player's win that is 0.25 × 2.4 × 92
        // = 55.2 points, growing to 220.8 by half a second.
        EXPECT_NEAR(start.rays[0].reach, 0.25 * c.reach * kU, 1e-9);
        EXPECT_NEAR(start.rays[0].strength, c.strength, 1e-12);
        EXPECT_EQ(start.rays[1].centre, QPointF(700, 200));
        const auto grown = celebrationFrame(s, 0.5);
        EXPECT_NEAR(grown.rays[0].reach, c.reach * kU, 1e-9);
        // The strength falls in a straight line to zero at the end: with 1.68 s, half a second
        // leaves 0.702 of 0.35, about 0.246.
        EXPECT_NEAR(grown.rays[0].strength, (1 - 0.5 / c.seconds) * c.strength, 1e-12);
        // The turn at half a second is the same in all four cases, so it depends neither on the
        // winner nor on how long the rays last.
        EXPECT_NEAR(grown.rays[0].turn, 0.225, 1e-12);
        EXPECT_TRUE(celebrationFrame(s, c.seconds + 0.001).rays.empty()) << c.seconds;
        EXPECT_FALSE(celebrationFrame(s, c.seconds - 0.01).rays.empty()) << c.seconds;
    }
    // Wedge 0 points right at the start, 0.11 radians wide, as long as the reach.
    const auto rays = celebrationFrame(sceneOf(true, false), 0.5).rays[0];
    // The ray is given as centre, reach, strength and turn. With no turn, corners 1 and 2 lie half
    // the width, 0.055 radians, on either side of the x axis; y grows downwards, so corner 1 is
    // the upper one.
    const auto w = celebrationWedge({QPointF(0, 0), 100, 0.5, 0}, 0);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_NEAR(w[1].x(), 100 * std::cos(0.055), 1e-9);
    EXPECT_NEAR(w[1].y(), -100 * std::sin(0.055), 1e-9);
    EXPECT_NEAR(w[2].y(), 100 * std::sin(0.055), 1e-9);
    // Wedge 7 points the other way; the star turns clockwise.
    const auto opposite = celebrationWedge(rays, 7);
    // Seven of the 14 wedges is half a circle. The turn of 0.225 added to that still leaves the
    // cosine negative, so the corner lies left of the centre.
    EXPECT_LT(opposite[1].x(), rays.centre.x());
}

TEST(CelebrationFrameTest, GlintsStartAtTheSeatsAndFlyOutByTheHash) {
    const CelebrationScene s = sceneOf(false, false);
    const auto start = celebrationFrame(s, 0);
    // Each winner has 18 glints, stored winner by winner, which is why index 18 further down is
    // the first glint of the second winner.
    ASSERT_EQ(start.glints.size(), 36u);
    for (const auto& g : start.glints) {
        EXPECT_TRUE(g.centre == QPointF(300, 500) || g.centre == QPointF(700, 200));
        EXPECT_DOUBLE_EQ(g.opacity, 1);
    }
    // First glint of the first winner: size factor 0.6 + 0.8 × 0.7888.
    EXPECT_NEAR(start.glints[0].size, (0.6 + 0.8 * 0.7888) * 0.07 * kU * 1.8, 1e-9);
    // Glints 0 and 3 are white and 1 is not, which fits a pattern of one white glint in three.
    EXPECT_TRUE(start.glints[0].white);
    EXPECT_FALSE(start.glints[1].white);
    EXPECT_TRUE(start.glints[3].white);

    // Its direction is 3.075 radians and its distance 0.99636 units: at
    // t = 1 it has travelled 1 − (1/3)^2.2 of that and fallen 0.25 units.
    const auto later = celebrationFrame(s, 1.0);
    // One third is the share of the 1.5 s life still left at t = 1. The power of 2.2 makes the
    // flight fast at first, about 0.911 of the distance by now, while the opacity falls evenly
    // with the same third.
    const double c = 1 - std::pow(1.0 / 3, 2.2);
    const double theta = 2 * std::numbers::pi * 0.4894;
    EXPECT_NEAR(theta, 3.075, 1e-3);
    EXPECT_NEAR(later.glints[0].centre.x(), 300 + std::cos(theta) * 0.99636 * kU * c, 1e-6);
    EXPECT_NEAR(later.glints[0].centre.y(), 500 + std::sin(theta) * 0.99636 * kU * c + 0.25 * kU, 1e-6);
    EXPECT_NEAR(later.glints[0].opacity, 1.0 / 3, 1e-12);
    // The second winner's glints go other ways, as far.
    const QPointF first = later.glints[0].centre - QPointF(300, 500);
    const QPointF second = later.glints[18].centre - QPointF(700, 200);
    // The fall of 0.25 units is the same for both glints and isn't part of the outward flight, so
    // it is taken off before the distances are compared.
    EXPECT_NEAR(std::hypot(first.x(), first.y() - 0.25 * kU), std::hypot(second.x(), second.y() - 0.25 * kU), 1e-6);
    EXPECT_GT(std::abs(first.x() - second.x()), 1);

    // Glints last 1.5 s, less than the shortest rays, so they vanish while the celebration is
    // still running.
    EXPECT_TRUE(celebrationFrame(s, 1.5).glints.empty());
    EXPECT_FALSE(celebrationFrame(s, 1.49).glints.empty());
}

TEST(CelebrationFrameTest, ConfettiOnlyForTheViewersWinAtMostOneHundredAndTenPieces) {
    struct Case {
        bool meWon, big;
        std::size_t pieces;
        double spread;
    };
    // Somebody else's win has no confetti even when it is big. The spread is the time within which
    // the pieces set off.
    const Case cases[] = {{false, true, 0, 0}, {true, false, 60, 1.12}, {true, true, 110, 1.47}};
    for (const auto& c : cases) {
        const CelebrationScene s = sceneOf(c.meWon, c.big);
        std::set<int> seen;
        std::map<int, double> lastY;
        double latestStart = 0;
        // Steps through the celebration at 60 frames a second and a little past its end,
        // collecting every piece that turns up.
        for (double t = 0; t < celebrationEnd(s) + 0.1; t += 1.0 / 60) {
            const auto frame = celebrationFrame(s, t);
            EXPECT_LE(frame.confetti.size(), c.pieces);
            for (const auto& piece : frame.confetti) {
                // Must come before the insert, or no piece would count as new and latestStart
                // would stay zero.
                if (!seen.count(piece.index)) latestStart = std::max(latestStart, t);
                seen.insert(piece.index);
                ASSERT_GE(piece.index, 0);
                ASSERT_LT(piece.index, static_cast<int>(c.pieces));
                // A piece never moves back up.
                if (lastY.count(piece.index)) {
                    // The lookup is guarded because lastY[...] would create a zero for a new
                    // piece, and pieces start above the top edge at a negative y.
                    EXPECT_GT(piece.origin.y(), lastY[piece.index]);
                }
                lastY[piece.index] = piece.origin.y();
                // The flip is the absolute value of a cosine and can come close to zero, so the
                // height has a lower limit that keeps an edge-on piece visible.
                EXPECT_GE(piece.height, 0.5);
            }
        }
        EXPECT_EQ(seen.size(), c.pieces);
        if (c.pieces) {
            // A piece is first seen at the sample after it sets off, hence the one frame of slack.
            // The lower bound makes sure the starts really fill the spread instead of bunching at
            // the beginning.
            EXPECT_LE(latestStart, c.spread + 1.0 / 60);
            EXPECT_GT(latestStart, c.spread - 0.2);
        }
    }
}

TEST(CelebrationFrameTest, FirstPieceFollowsItsSeeds) {
    const CelebrationScene s = sceneOf(true, false);
    // Looks a piece up by its index field and not by its place in the list, since a piece that
    // hasn't set off yet is missing from the frame.
    auto first = [&](double t) -> std::optional<CelebrationFrame::Piece> {
        for (const auto& p : celebrationFrame(s, t).confetti)
            if (p.index == 0) return p;
        return std::nullopt;
    };
    // The seed is a fraction of the 1.12 s spread, so piece 0 sets off at about 0.819 s.
    const double start = 0.7311 * 1.12;
    EXPECT_FALSE(first(start - 0.005));
    const auto a = first(start + 0.1);
    const auto b = first(start + 0.2);
    ASSERT_TRUE(a && b);
    // The fall has constant speed: 4.38064 units a second, about 403 points, so the two samples
    // 0.1 s apart differ by about 40.3.
    EXPECT_NEAR((b->origin.y() - a->origin.y()) / 0.1, (2.2 * 0.9912 + 2.2) * kU, 1e-6);
    // Pieces start 0.3 units above the top edge, at −27.6, so after 0.1 s this one is at about
    // 12.7.
    EXPECT_NEAR(a->origin.y(), (2.2 * 0.9912 + 2.2) * kU * 0.1 - 0.3 * kU, 1e-6);
    // The column is 577.7 and the sway adds up to 0.2 units, 18.4 points, either way; its phase
    // comes from another seed.
    EXPECT_NEAR(a->origin.x(), 0.5777 * 1000 + std::sin(6 * 0.1137 + 0.3) * 0.2 * kU, 1e-6);
    EXPECT_NEAR(a->length, (0.07 * 0.8322 + 0.1) * kU, 1e-9);
    EXPECT_NEAR(a->flip, std::abs(std::cos((4 * 0.7671 + 3) * 0.1)), 1e-9);
    EXPECT_NEAR(a->spin, (3 * 0.0912 + 1) * 0.1, 1e-9);
}

TEST(CelebrationFrameTest, PiecesOfBothKindsFadeAlikeNearTheBottom) {
    const CelebrationScene s = sceneOf(true, true);
    bool odd = false;
    bool even = false;
    for (double t = 0; t < celebrationEnd(s); t += 0.01) {
        for (const auto& p : celebrationFrame(s, t).confetti) {
            // Opacity drops over the last 0.8 units, 73.6 points, above the bottom edge at 700; a
            // piece at y = 663.2 would be half clear.
            const double expected = std::clamp((700 - p.origin.y()) / (0.8 * kU), 0.0, 1.0);
            EXPECT_NEAR(p.opacity, expected, 1e-12);
            // A piece that has faded out completely must be left out of the frame, not returned
            // with zero opacity.
            EXPECT_GT(p.opacity, 0);
            // Odd and even indexes are the two kinds of piece. The conditional picks which flag to
            // set, so the final check proves that both kinds were caught fading.
            if (p.opacity < 1) (p.index % 2 ? odd : even) = true;
        }
    }
    EXPECT_TRUE(odd && even);
}

TEST(CelebrationFrameTest, SameCelebrationLooksTheSameFrameByFrame) {
    const CelebrationScene s = sceneOf(true, true);
    // Compared exactly, without a tolerance: a frame must follow from the scene and the time
    // alone, with no state or fresh random numbers between calls.
    for (double t : {0.0, 0.4, 1.1, 2.5}) {
        const auto a = celebrationFrame(s, t);
        const auto b = celebrationFrame(s, t);
        ASSERT_EQ(a.confetti.size(), b.confetti.size());
        for (std::size_t i = 0; i < a.confetti.size(); ++i) {
            EXPECT_EQ(a.confetti[i].origin, b.confetti[i].origin);
            EXPECT_EQ(a.confetti[i].spin, b.confetti[i].spin);
        }
        ASSERT_EQ(a.glints.size(), b.glints.size());
        for (std::size_t i = 0; i < a.glints.size(); ++i) EXPECT_EQ(a.glints[i].centre, b.glints[i].centre);
    }
}

TEST(CelebrationFrameTest, TrianglesGlowFromTheSeatToClearTipsAndArePremultiplied) {
    CelebrationFrame frame;
    frame.rays.push_back({QPointF(100, 100), 200, 0.5, 0});
    auto rays = celebrationTriangles(frame, kU);
    // Each of the 14 wedges takes nine vertices, three triangles, so that the glow can have a
    // middle step between seat and tip.
    ASSERT_EQ(rays.size(), 14u * 9);
    EXPECT_EQ(rays[0].a, 128);  // the seat at the strength
    EXPECT_FLOAT_EQ(rays[0].x, 100);
    EXPECT_EQ(rays[1].a, std::lround(0.35 * 0.5 * 255));  // halfway out
    EXPECT_EQ(rays[4].a, 0);                              // the tip
    // Colours are premultiplied by alpha, so a fully clear vertex must have zero colour too;
    // otherwise the tip would add light.
    EXPECT_EQ(rays[4].r, 0);
    EXPECT_NEAR(std::hypot(rays[4].x - 100, rays[4].y - 100), 200, 1e-3);

    frame = {};
    frame.glints.push_back({QPointF(0, 0), 10, false, 0.5});
    frame.confetti.push_back({1, QPointF(50, 50), 10, 0.5, 5, 0, 1});
    frame.confetti.push_back({2, QPointF(80, 50), 10, 1, 10, 0, 0.25});
    const auto shapes = celebrationTriangles(frame, kU);
    // The glint takes 24 vertices, the odd piece 6 and the even piece 36, in that order, so the
    // odd piece starts at 24 and the even one at 30.
    ASSERT_EQ(shapes.size(), 24u + 6 + 36);
    for (const auto& v : shapes) {
        EXPECT_LE(v.r, v.a);
        EXPECT_LE(v.g, v.a);
        EXPECT_LE(v.b, v.a);
    }
    EXPECT_EQ(shapes[24].a, 255);
    // An opacity of 0.25 gives 63.75, rounded to 64.
    EXPECT_EQ(shapes[24 + 6].a, 64);
    // The rectangle is ℓ wide and f·ℓ tall round its origin.
    EXPECT_FLOAT_EQ(shapes[24].x, 45);
    EXPECT_FLOAT_EQ(shapes[24].y, 47.5);
}

// ---- The item's frames on the Scheduler --------------------------------------------------

class CelebrationLayerTest : public ::testing::Test {
protected:
    // The clock is installed before the layer is made, so the layer doesn't meet any other
    // scheduler.
    void SetUp() override {
        Scheduler::setShared(&clock);
        layer = std::make_unique<CelebrationLayer>();
        layer->setSize(QSizeF(1000, 700));
        layer->setUnit(kU);
        layer->setPoints({QPointF(500, 600)});
    }
    // The layer goes first, while its clock is still installed. The shared pointer is then cleared
    // because the clock is a member of this fixture and is destroyed with it.
    void TearDown() override {
        layer.reset();
        Scheduler::setShared(nullptr);
    }
    // The start is a time on the scheduler's clock, not a delay, so callers build it from
    // clock.now().
    QVariantMap celebration(double start, bool meWon = true) const {
        return {{QStringLiteral("id"), QStringLiteral("c1")},
                {QStringLiteral("seats"), QVariantList{0}},
                {QStringLiteral("meWon"), meWon},
                {QStringLiteral("big"), false},
                {QStringLiteral("start"), start}};
    }

    ManualScheduler clock;
    std::unique_ptr<CelebrationLayer> layer;
};

TEST_F(CelebrationLayerTest, AsksForAtMostThirtyFramesASecondAndStopsAtTheEnd) {
    EXPECT_FALSE(layer->running());
    layer->setCelebration(celebration(clock.now()));
    EXPECT_TRUE(layer->running());
    EXPECT_DOUBLE_EQ(layer->time(), 0);
    QSignalSpy frames(layer.get(), &CelebrationLayer::timeChanged);
    clock.advance(1.0);
    EXPECT_LE(frames.count(), 30);
    EXPECT_GE(frames.count(), 29);
    // The time moves on with the frames, so it may lag the clock by up to one frame.
    EXPECT_NEAR(layer->time(), 1.0, CelebrationLayer::kFrameSeconds);

    const double end = celebrationEnd(layer->scene());
    clock.advance(end);
    EXPECT_FALSE(layer->running());
    EXPECT_GE(layer->time(), end);
    // Idle: no further frames.
    frames.clear();
    clock.advance(10);
    EXPECT_EQ(frames.count(), 0);
    // A negative value means that nothing is queued, which is stronger than seeing no signal: the
    // item isn't waking up for nothing.
    EXPECT_LT(clock.nextDueIn(), 0);
}

TEST_F(CelebrationLayerTest, WaitsForAStartInTheFutureWithoutFrames) {
    // The item counts as running while it waits, but should use a single wake-up set for the
    // start.
    layer->setCelebration(celebration(clock.now() + 2));
    EXPECT_TRUE(layer->running());
    EXPECT_LT(layer->time(), 0);
    QSignalSpy frames(layer.get(), &CelebrationLayer::timeChanged);
    clock.advance(1.99);
    EXPECT_EQ(frames.count(), 0);
    clock.advance(0.02);
    EXPECT_EQ(frames.count(), 1);
    // The clock stands at 2.01 s, yet the time is 0, so the first frame came exactly at the start;
    // the next isn't due for another thirtieth of a second.
    EXPECT_NEAR(layer->time(), 0, 1e-9);
}

TEST_F(CelebrationLayerTest, NoFramesWhileHiddenFixedOrCleared) {
    layer->setCelebration(celebration(clock.now()));
    ASSERT_TRUE(layer->running());
    layer->setVisible(false);
    EXPECT_FALSE(layer->running());
    QSignalSpy frames(layer.get(), &CelebrationLayer::timeChanged);
    clock.advance(0.5);
    EXPECT_EQ(frames.count(), 0);
    layer->setVisible(true);
    EXPECT_TRUE(layer->running());
    // No frames ran while the item was hidden, but the celebration went on: the time is taken from
    // the clock and doesn't resume where it stopped.
    EXPECT_NEAR(layer->time(), 0.5, 1e-9);

    layer->setFixedTime(0.9);
    EXPECT_FALSE(layer->running());
    EXPECT_DOUBLE_EQ(layer->time(), 0.9);
    // A negative fixed time gives control back to the clock, and the running celebration carries
    // on.
    layer->setFixedTime(-1);
    EXPECT_TRUE(layer->running());

    // An empty map clears the celebration, and the time turns negative, which draws nothing.
    layer->setCelebration({});
    EXPECT_FALSE(layer->running());
    EXPECT_LT(layer->time(), 0);
    frames.clear();
    clock.advance(5);
    EXPECT_EQ(frames.count(), 0);
}

}  // namespace
}  // namespace zv::table
