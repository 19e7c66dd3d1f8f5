#pragma once
// The winners' celebration over the poker table: turning golden rays and a
// glow at every winner's seat, a spray of small stars from those seats and,
// when the viewer won, confetti falling over the table.
//
// Every frame is computed afresh from the time since the celebration began:
// each particle's path follows from its number through the celebration's
// fixed hash, so a frame looks the same whenever it is drawn and nothing is
// kept between frames. The item draws one frame as coloured triangles of the
// scene graph (no texture, no shader of its own: glows are colours that fade
// from vertex to vertex) and asks for the next one at most 30 times a second
// on the Scheduler, only while it is visible and something is still moving;
// before the start and after the last piece has fallen it draws nothing and
// asks for nothing.

#include <QPointF>
#include <QQuickItem>
#include <QSGGeometry>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "platform/Scheduler.h"

namespace zv::table {

// What one celebration is drawn from.
struct CelebrationScene {
    std::vector<QPointF> points;  // the winners' seat points, in the celebration's order
    bool meWon = false;
    bool big = false;
    double unit = 48;
    double width = 0;
    double height = 0;
};

// One frame of a celebration at `t` seconds after its start.
struct CelebrationFrame {
    // The star of 14 wedges at one winner's seat.
    struct Rays {
        QPointF centre;
        double reach = 0;     // R
        double strength = 0;  // b, the glow's opacity near the seat
        double turn = 0;      // radians the star has turned (clockwise)
    };
    struct Glint {
        QPointF centre;
        double size = 0;  // the outer radius
        bool white = false;
        double opacity = 0;
    };
    struct Piece {
        int index = 0;
        QPointF origin;
        double length = 0;  // ℓ, the width
        double flip = 0;    // f
        double height = 0;  // max(f·ℓ, 0.5)
        double spin = 0;    // radians
        double opacity = 0;
    };
    std::vector<Rays> rays;
    std::vector<Glint> glints;
    std::vector<Piece> confetti;

    bool empty() const { return rays.empty() && glints.empty() && confetti.empty(); }
};

// The constants of a celebration.
struct CelebrationTiming {
    static double raySeconds(bool meWon, bool big);     // T
    static int confettiCount(bool big);                 // N
    static double confettiSpread(bool big);             // E
    static constexpr double kGlintSeconds = 1.5;
    static constexpr int kWedges = 14;
    static constexpr int kGlints = 18;
};

CelebrationFrame celebrationFrame(const CelebrationScene& scene, double t);

// The time after which every frame of the celebration is empty: the end of
// the rays, of the glints and of the slowest confetti piece.
double celebrationEnd(const CelebrationScene& scene);

// The corners of wedge `j` of a star of rays: the seat point and the two
// far corners.
std::vector<QPointF> celebrationWedge(const CelebrationFrame::Rays& rays, int j);

// The frame as coloured triangles (three vertices each, colours
// premultiplied by their opacity): each wedge glows from pale gold at the
// seat through gold to clear at its tip, glints are eight-cornered stars,
// confetti pieces turned rectangles and ellipses.
std::vector<QSGGeometry::ColoredPoint2D> celebrationTriangles(const CelebrationFrame& frame, double unit);

class CelebrationLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The effects model's celebration: seats, meWon, big, start (Scheduler
    // time); empty for none.
    Q_PROPERTY(QVariantMap celebration READ celebration WRITE setCelebration NOTIFY celebrationChanged)
    // The winners' seat points on this item, in the order of the seats.
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(qreal unit READ unit WRITE setUnit NOTIFY unitChanged)
    // A fixed moment to show (seconds after the start), for still pictures;
    // negative for the live celebration.
    Q_PROPERTY(qreal fixedTime READ fixedTime WRITE setFixedTime NOTIFY fixedTimeChanged)
    // The moment drawn, in seconds after the start.
    Q_PROPERTY(qreal time READ time NOTIFY timeChanged)
    // Whether further frames are still asked for.
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit CelebrationLayer(QQuickItem* parent = nullptr);

    static constexpr double kFrameSeconds = 1.0 / 30.0;

    QVariantMap celebration() const { return celebration_; }
    void setCelebration(const QVariantMap& celebration);
    QVariantList points() const { return points_; }
    void setPoints(const QVariantList& points);
    qreal unit() const { return unit_; }
    void setUnit(qreal unit);
    qreal fixedTime() const { return fixedTime_; }
    void setFixedTime(qreal t);
    qreal time() const { return time_; }
    bool running() const { return tick_.isPending(); }

    CelebrationScene scene() const;

signals:
    void celebrationChanged();
    void pointsChanged();
    void unitChanged();
    void fixedTimeChanged();
    void timeChanged();
    void runningChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // Takes the current moment, repaints when the frame can differ, and asks
    // for the next frame while anything is left to move.
    void refresh();
    void setTime(double t);

    Scheduler& scheduler_;
    QVariantMap celebration_;
    QVariantList points_;
    qreal unit_ = 48;
    qreal fixedTime_ = -1;
    double time_ = -1;
    bool drewSomething_ = false;
    Task tick_;
};

}  // namespace zv::table
