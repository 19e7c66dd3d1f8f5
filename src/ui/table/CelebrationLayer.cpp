/*
 * Works out and draws a celebration of rays, glints and confetti from a scene and a time.
 * celebrationFrame turns the two into a list of shapes, and celebrationTriangles turns those into
 * coloured triangles; neither keeps state between calls. The item's refresh() stores the time and
 * plans its own next call until celebrationEnd, and updatePaintNode later draws the stored time.
 * Through drewSomething_ it reports back whether there is a picture to clear.
 */
#include "ui/table/CelebrationLayer.h"

#include "core/Palette.h"
#include "holdem/session/TableSceneGeometry.h"
#include "stores/PaletteObject.h"

#include <QColor>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv::table {

namespace {

constexpr double kPi = std::numbers::pi;

double hashed(std::uint64_t stream, std::uint64_t index) {
    return scene::celebrationRand(scene::celebrationSeed(stream, index));
}

// The fixed values of one confetti piece.
struct PieceSeeds {
    double delay;  // seconds after the start
    double speed;  // units per second
    double column;
    double sway;
    double length;
    double flipRate;
    double spinRate;

    // celebrationFrame and celebrationEnd both build a piece from its index and `big`, and the end
    // only fits if they get the same values. Each field has its own stream, 4 to 10. A hashed
    // value of 0.5 gives a speed of 3.3 units per second.
    static PieceSeeds of(int i, bool big) {
        const auto k = static_cast<std::uint64_t>(i);
        return {hashed(4, k) * CelebrationTiming::confettiSpread(big),
                2.2 * hashed(5, k) + 2.2,
                hashed(6, k),
                6 * hashed(7, k),
                0.07 * hashed(8, k) + 0.1,
                4 * hashed(9, k) + 3,
                3 * hashed(10, k) + 1};
    }
};

using Vertex = QSGGeometry::ColoredPoint2D;

// A vertex of a colour at an opacity, premultiplied.
Vertex vertex(QPointF at, const QColor& colour, double opacity) {
    // QSGVertexColorMaterial blends premultiplied colours, so each channel is scaled by the
    // opacity: full red at 0.5 is stored as 128 with alpha 128. The clamps keep the values within
    // a byte.
    const double a = std::clamp(opacity, 0.0, 1.0);
    auto channel = [a](double c) { return static_cast<uchar>(std::lround(std::clamp(c, 0.0, 1.0) * a * 255)); };
    Vertex v;
    v.set(static_cast<float>(at.x()), static_cast<float>(at.y()), channel(colour.redF()), channel(colour.greenF()),
          channel(colour.blueF()), static_cast<uchar>(std::lround(a * 255)));
    return v;
}

QColor mix(const QColor& a, const QColor& b, double f) {
    f = std::clamp(f, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * f),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * f),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * f));
}

}  // namespace

double CelebrationTiming::raySeconds(bool meWon, bool big) {
    // Another player's win gives 1.68 s whatever its size; the local player's gives 2.24 s, or
    // 2.94 s when big.
    if (!meWon) return 0.7 * 2.4;
    return big ? 0.7 * 4.2 : 0.7 * 3.2;
}

int CelebrationTiming::confettiCount(bool big) { return big ? 110 : 60; }

double CelebrationTiming::confettiSpread(bool big) { return big ? 0.35 * 4.2 : 0.35 * 3.2; }

CelebrationFrame celebrationFrame(const CelebrationScene& scene, double t) {
    CelebrationFrame frame;
    if (!(t >= 0)) return frame;  // before the start (or not a number)
    const double u = scene.unit;

    // Rays.
    const double left = 1 - t / CelebrationTiming::raySeconds(scene.meWon, scene.big);
    const double strength = left * (scene.meWon ? 0.55 : 0.35);
    if (left >= 0 && strength > 0) {
        // The rays start at a quarter of their full length and reach it after 0.375 s; for the
        // local player's win they grow from 0.85 to 3.4 units.
        const double reach = std::min(2 * t + 0.25, 1.0) * (scene.meWon ? 3.4 : 2.4) * u;
        for (const QPointF& p : scene.points) frame.rays.push_back({p, reach, strength, 0.45 * t});
    }

    // Glints.
    if (t < CelebrationTiming::kGlintSeconds) {
        // Runs from 1 down to 0 over the glint's life and drives size, opacity and distance.
        // Because of the power the flight is fast at first: halfway through the time, 0.78 of the
        // way is done.
        const double e = 1 - t / CelebrationTiming::kGlintSeconds;
        const double travelled = 1 - std::pow(e, 2.2);
        for (std::size_t q = 0; q < scene.points.size(); ++q) {
            const QPointF p = scene.points[q];
            for (int k = 0; k < CelebrationTiming::kGlints; ++k) {
                const auto kk = static_cast<std::uint64_t>(k);
                // The direction depends on the point as well as the glint, while distance and size
                // depend on the glint alone, so the points share one set of lengths.
                const double theta = 2 * kPi * hashed(q + 1, kk);
                const double r = (1.1 * hashed(2, kk) + 0.9) * u;
                const double size = (0.8 * hashed(3, kk) + 0.6) * 0.07 * u * e * 1.8;
                const QPointF centre(p.x() + std::cos(theta) * r * travelled,
                                     p.y() + std::sin(theta) * r * travelled + 0.25 * t * t * u);
                frame.glints.push_back({centre, size, k % 3 == 0, e});
            }
        }
    }

    // Confetti.
    if (scene.meWon) {
        const int n = CelebrationTiming::confettiCount(scene.big);
        const double bottom = scene.height + 20;
        for (int i = 0; i < n; ++i) {
            const PieceSeeds s = PieceSeeds::of(i, scene.big);
            const double w = t - s.delay;
            if (!(w > 0)) continue;
            // A piece starts 0.3 units above the top edge, so it falls into view. celebrationEnd
            // solves this same formula for the bottom edge; the two must change together.
            const double y = s.speed * u * w - 0.3 * u;
            if (!(y < bottom)) continue;
            // Full until 0.8 units above the bottom edge, then fading: 0.5 at 0.4 units, 0 at the
            // edge itself.
            const double opacity = std::clamp((scene.height - y) / (0.8 * u), 0.0, 1.0);
            if (opacity <= 0) continue;  // below the bottom edge: nothing to see
            const double x = s.column * scene.width + std::sin(s.sway + 3 * w) * 0.2 * u;
            const double length = s.length * u;
            // The turning over is shown as a squashed height between 0 and the full length. It is
            // held at 0.5 or more below, so that a piece seen edge-on stays a thin line.
            const double flip = std::abs(std::cos(s.flipRate * w));
            // The index goes along because pieces are left out above, so the place in the list
            // does not tell which piece it is; shape and colour are chosen by the index.
            frame.confetti.push_back(
                {i, QPointF(x, y), length, flip, std::max(flip * length, 0.5), s.spinRate * w, opacity});
        }
    }
    return frame;
}

double celebrationEnd(const CelebrationScene& scene) {
    double end = CelebrationTiming::raySeconds(scene.meWon, scene.big);
    if (!scene.points.empty()) end = std::max(end, CelebrationTiming::kGlintSeconds);
    if (scene.meWon && scene.unit > 0) {
        // A piece is gone once it has fallen past the bottom edge (it has
        // faded out there already).
        const int n = CelebrationTiming::confettiCount(scene.big);
        for (int i = 0; i < n; ++i) {
            const PieceSeeds s = PieceSeeds::of(i, scene.big);
            // The delay plus the time at which y equals the height: height 600, unit 100 and speed
            // 3.3 give 630 / 330, about 1.91 s after the delay.
            end = std::max(end, s.delay + (scene.height + 0.3 * scene.unit) / (s.speed * scene.unit));
        }
    }
    return end;
}

std::vector<QPointF> celebrationWedge(const CelebrationFrame::Rays& rays, int j) {
    // Wedges stand at equal angles and are 0.11 radians wide. celebrationTriangles relies on the
    // order: centre first, then the two outer corners.
    const double a = j / double(CelebrationTiming::kWedges) * 2 * kPi + rays.turn;
    const QPointF p = rays.centre;
    const double r = rays.reach;
    return {p, p + QPointF(r * std::cos(a - 0.055), r * std::sin(a - 0.055)),
            p + QPointF(r * std::cos(a + 0.055), r * std::sin(a + 0.055))};
}

std::vector<QSGGeometry::ColoredPoint2D> celebrationTriangles(const CelebrationFrame& frame, double unit) {
    const QColor gold = PaletteObject::toQColor(Palette::gold);
    const QColor goldLight = PaletteObject::toQColor(Palette::goldLight);
    const QColor goldDeep = PaletteObject::toQColor(Palette::goldDeep);
    const QColor cardRed = PaletteObject::toQColor(Palette::cardRed);
    std::vector<Vertex> out;
    // An upper bound for each shape, so that the vector need not grow: three triangles a wedge,
    // eight a glint, and at most twelve for a confetti piece, for which 48 vertices leave room.
    out.reserve(frame.rays.size() * CelebrationTiming::kWedges * 9 + frame.glints.size() * 24 +
                frame.confetti.size() * 48);
    auto triangle = [&out](const Vertex& a, const Vertex& b, const Vertex& c) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
    };

    // Rays: pale gold at the seat, gold at 0.35 of the strength halfway from
    // 0.2 units out to the tip, clear at the tip.
    for (const auto& rays : frame.rays) {
        const double inner = std::clamp(0.2 * unit / rays.reach, 0.0, 1.0);
        const double half = (inner + 1) / 2;
        const Vertex seat = vertex(rays.centre, goldLight, rays.strength);
        for (int j = 0; j < CelebrationTiming::kWedges; ++j) {
            const std::vector<QPointF> w = celebrationWedge(rays, j);
            const QPointF m1 = w[0] + (w[1] - w[0]) * half;
            const QPointF m2 = w[0] + (w[2] - w[0]) * half;
            const Vertex a = vertex(m1, gold, 0.35 * rays.strength);
            const Vertex b = vertex(m2, gold, 0.35 * rays.strength);
            const Vertex c = vertex(w[1], gold, 0);
            const Vertex d = vertex(w[2], gold, 0);
            // One triangle runs from the seat to the middle line and two fill the four-sided outer
            // part; colours blend between the corners.
            triangle(seat, a, b);
            triangle(a, c, d);
            triangle(a, d, b);
        }
    }

    // Glints: four-pointed stars, from the centre to each pair of corners.
    for (const auto& g : frame.glints) {
        const QColor colour = g.white ? QColor(Qt::white) : goldLight;
        const Vertex centre = vertex(g.centre, colour, g.opacity);
        Vertex corners[8];
        for (int c = 0; c < 8; ++c) {
            const double a = c * kPi / 4;
            const double r = c % 2 == 0 ? g.size : 0.28 * g.size;
            corners[c] = vertex(g.centre + QPointF(r * std::cos(a), r * std::sin(a)), colour, g.opacity);
        }
        for (int c = 0; c < 8; ++c) triangle(centre, corners[c], corners[(c + 1) % 8]);
    }

    // Confetti: the piece's box turned by its spin about its origin.
    for (const auto& piece : frame.confetti) {
        const double cs = std::cos(piece.spin);
        const double sn = std::sin(piece.spin);
        auto place = [&](double x, double y) { return piece.origin + QPointF(x * cs - y * sn, x * sn + y * cs); };
        const double left = -piece.length / 2;
        // The box is centred on the origin while its height is flip times length. When the height
        // is held at 0.5 instead, it reaches a little further down than up.
        const double top = -piece.flip * piece.length / 2;
        // Of four pieces in a row, two are ellipses, one is a red rectangle and one a pale gold
        // one.
        if (piece.index % 2 == 1) {
            const QColor colour = piece.index % 4 == 1 ? cardRed : goldLight;
            const Vertex a = vertex(place(left, top), colour, piece.opacity);
            const Vertex b = vertex(place(left + piece.length, top), colour, piece.opacity);
            const Vertex c = vertex(place(left + piece.length, top + piece.height), colour, piece.opacity);
            const Vertex d = vertex(place(left, top + piece.height), colour, piece.opacity);
            triangle(a, b, c);
            triangle(a, c, d);
        } else {
            // The ellipse in the box, its fill running from pale gold at the
            // piece's origin to deep gold at (ℓ, ℓ).
            const QPointF mid(left + piece.length / 2, top + piece.height / 2);
            auto at = [&](double x, double y) {
                // The box reaches only half a length from the origin, so a fully round piece gets
                // no further than about 0.35 towards deep gold. Negative values on the upper left
                // are held at pale gold by mix().
                const double f = (x + y) / (2 * piece.length);
                return vertex(place(x, y), mix(goldLight, goldDeep, f), piece.opacity);
            };
            constexpr int kSides = 12;
            const Vertex centre = at(mid.x(), mid.y());
            Vertex rim[kSides];
            for (int k = 0; k < kSides; ++k) {
                const double a = 2 * kPi * k / kSides;
                rim[k] = at(mid.x() + piece.length / 2 * std::cos(a), mid.y() + piece.height / 2 * std::sin(a));
            }
            for (int k = 0; k < kSides; ++k) triangle(centre, rim[k], rim[(k + 1) % kSides]);
        }
    }
    return out;
}

// ---- The item -----------------------------------------------------------------------------

CelebrationLayer::CelebrationLayer(QQuickItem* parent) : QQuickItem(parent), scheduler_(Scheduler::shared()) {
    setFlag(ItemHasContents, true);
}
void CelebrationLayer::setCelebration(const QVariantMap& celebration) {
    if (celebration == celebration_) return;
    celebration_ = celebration;
    emit celebrationChanged();
    refresh();
}

void CelebrationLayer::setPoints(const QVariantList& points) {
    if (points == points_) return;
    points_ = points;
    emit pointsChanged();
    refresh();
}

void CelebrationLayer::setUnit(qreal unit) {
    // The unit is a divisor in the drawing, so zero, negative and NaN values are refused.
    if (unit == unit_ || !(unit > 0)) return;
    unit_ = unit;
    emit unitChanged();
    refresh();
}

void CelebrationLayer::setFixedTime(qreal t) {
    if (t == fixedTime_) return;
    fixedTime_ = t;
    emit fixedTimeChanged();
    refresh();
}

CelebrationScene CelebrationLayer::scene() const {
    CelebrationScene s;
    for (const QVariant& p : points_) {
        if (p.canConvert<QPointF>()) s.points.push_back(p.toPointF());
    }
    s.meWon = celebration_.value(QStringLiteral("meWon")).toBool();
    s.big = celebration_.value(QStringLiteral("big")).toBool();
    s.unit = unit_;
    s.width = width();
    s.height = height();
    return s;
}

void CelebrationLayer::setTime(double t) {
    if (t == time_) return;
    time_ = t;
    emit timeChanged();
}

// Called by the setters, by changes of size and visibility and by its own timer. Without a fixed
// time the moment comes from the clock and not from counting frames, so an item shown again
// carries on at the present moment, not where it stopped.
void CelebrationLayer::refresh() {
    const bool wasRunning = running();
    const bool present = !celebration_.isEmpty() && width() > 0 && height() > 0;
    bool more = false;
    if (!present) {
        setTime(-1);
        tick_.cancel();
    } else {
        const double start = celebration_.value(QStringLiteral("start")).toDouble();
        // A fixed time of 0 or more freezes the picture at that moment; a negative one follows the
        // clock, on which `start` is measured.
        const double t = fixedTime_ >= 0 ? fixedTime_ : scheduler_.now() - start;
        setTime(t);
        const CelebrationScene s = scene();
        if (fixedTime_ < 0 && isVisible() && t < celebrationEnd(s)) {
            more = true;
            // Before the start one wait covers the whole gap: with 2 s to go, the next call is
            // planned in 2 s, and only then frame by frame.
            tick_ = scheduler_.after(t < 0 ? -t : kFrameSeconds, [this] { refresh(); });
        } else {
            // The call that finds the end passed still stores the time and asks for a repaint
            // below, which clears the last picture.
            tick_.cancel();
        }
    }
    // Nothing to repaint while the frame stays empty.
    if (drewSomething_ || (present && time_ >= 0)) update();
    if (!more) tick_.cancel();
    if (wasRunning != running()) emit runningChanged();
}

void CelebrationLayer::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged) refresh();
}

void CelebrationLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the size enters the scene; a move of the item leaves the picture as it is.
    if (newGeometry.size() != oldGeometry.size()) refresh();
}

QSGNode* CelebrationLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const CelebrationFrame frame = celebration_.isEmpty() ? CelebrationFrame{} : celebrationFrame(scene(), time_);
    // Read by refresh(), which asks for one more repaint when a celebration is taken away, so that
    // its last picture goes.
    drewSomething_ = !frame.empty();
    if (frame.empty()) {
        // Returning null after deleting the node takes the picture out of the scene graph. The
        // owner flags set below make the node delete its geometry and material too.
        delete old;
        return nullptr;
    }
    const std::vector<Vertex> triangles = celebrationTriangles(frame, unit_);
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    QSGGeometry* geometry = node->geometry();
    // The number of triangles changes from frame to frame, so the buffer is sized anew and fully
    // rewritten; the dirty mark afterwards tells the renderer to take up the new data.
    geometry->allocate(static_cast<int>(triangles.size()));
    std::copy(triangles.begin(), triangles.end(), geometry->vertexDataAsColoredPoint2D());
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

}  // namespace zv::table
