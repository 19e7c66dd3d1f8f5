/*
 * Paints an avatar disc in layers from back to front: shadow, colour fill, gloss, dark edge and,
 * when frame colours are set, a glow with a ring over it. A setter that takes a new value
 * announces it and asks for a repaint. Sizes in paint() scale with the diameter, except the edge
 * line, which is one unit wide.
 */
#include "ui/table/AvatarDisc.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace zv::table {

namespace {

QColor colourAt(const QVariantList& list, int i, QColor fallback) {
    // A missing entry, or one that is no colour, takes the fallback, so a list with one colour
    // still gives a full gradient.
    if (i < 0 || i >= list.size()) return fallback;
    const QColor c = list[i].value<QColor>();
    return c.isValid() ? c : fallback;
}

// A soft shadow of a disc: discs that widen and fade.
void shadowDisc(QPainter& p, QPointF c, double r, double radius, QColor colour) {
    const int steps = std::clamp(static_cast<int>(radius), 3, 8);
    const double base = colour.alphaF();
    p.setPen(Qt::NoPen);
    for (int i = steps; i >= 1; --i) {
        // The discs overlap, so opacity builds up towards the middle. With alpha 0.5 and three
        // steps the widest disc gets 0.07, the next 0.14 and the smallest 0.22. The base is read
        // before the loop because this line overwrites the colour's alpha.
        colour.setAlphaF(static_cast<float>(base / steps * 1.3 * (1.0 - double(i - 1) / steps)));
        p.setBrush(colour);
        const double grow = radius * i / steps;
        p.drawEllipse(c, r + grow, r + grow);
    }
}

}  // namespace

AvatarDisc::AvatarDisc(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void AvatarDisc::setColors(const QVariantList& colors) {
    if (colors == colors_) return;
    colors_ = colors;
    emit changed();
    update();
}

void AvatarDisc::setFrameColors(const QVariantList& colors) {
    if (colors == frameColors_) return;
    frameColors_ = colors;
    emit changed();
    update();
}

void AvatarDisc::setDisc(qreal d) {
    // Written so that NaN is refused along with negative sizes; 0 is taken and paints nothing.
    if (d == disc_ || !(d >= 0)) return;
    disc_ = d;
    emit changed();
    update();
}

// For a diameter of 100 the shadow ends 61 below the centre and the glow 56 from it, against 50
// for the disc. The item has to leave that much room, as what falls outside it is cut off.
void AvatarDisc::paint(QPainter* painter) {
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    const double h = disc_;
    const double r = h / 2;
    const QPointF c(width() / 2, height() / 2);
    if (r <= 0) return;

    // Shadow: black at 0.5, 0.08 of the diameter soft, 0.05 down.
    shadowDisc(p, c + QPointF(0, 0.05 * h), r * 0.96, 0.08 * h, QColor::fromRgbF(0, 0, 0, 0.5f));

    // The disc.
    const QRectF box(c.x() - r, c.y() - r, h, h);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, colourAt(colors_, 0, QColor(90, 90, 90)));
    fill.setColorAt(1, colourAt(colors_, 1, QColor(40, 40, 40)));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(box);
    // Gloss.
    QLinearGradient gloss(box.topLeft(), box.bottomLeft());
    gloss.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.28f));
    gloss.setColorAt(0.5, QColor::fromRgbF(1, 1, 1, 0));
    gloss.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.25f));
    p.setBrush(gloss);
    p.drawEllipse(box);
    // Edge: one point inside the disc.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.45f), 1));
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));

    // The frame ring: 0.07 of the diameter inside the edge, with a glow.
    if (!frameColors_.isEmpty()) {
        const double w = 0.07 * h;
        QColor first = colourAt(frameColors_, 0, Qt::white);
        first.setAlphaF(0.6f);
        const int steps = 5;
        p.setBrush(Qt::NoBrush);
        for (int i = steps; i >= 1; --i) {
            QColor g = first;
            g.setAlphaF(static_cast<float>(0.6 / steps * (1.0 - double(i - 1) / steps)));
            p.setPen(QPen(g, w + 2 * 0.06 * h * i / steps));
            p.drawEllipse(c, r - w / 2, r - w / 2);
        }
        QLinearGradient ring(box.topLeft(), box.bottomLeft());
        const int n = static_cast<int>(frameColors_.size());
        // A single colour sits at 0 and fills the ring, which avoids a division by zero. Three
        // colours sit at 0, 0.5 and 1.
        for (int i = 0; i < n; ++i) ring.setColorAt(n == 1 ? 0 : double(i) / (n - 1), colourAt(frameColors_, i, Qt::white));
        p.setPen(QPen(QBrush(ring), w));
        p.drawEllipse(c, r - w / 2, r - w / 2);
    }
}

}  // namespace zv::table
