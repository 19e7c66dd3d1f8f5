/*
 * Draws a circular mark in one of three looks: a countdown arc, a glow that follows a pulse value,
 * or a steady winner's glow; any other mode paints nothing. For the countdown, refresh works out
 * the fraction from the clock and the moment the state arrived, then books itself for the next
 * instant at which the picture should change. Changes to the mode or the clock values go through
 * refresh, while new sizes only ask for a repaint. Painting just reads the fraction that refresh
 * left behind.
 */
#include "ui/table/TurnRing.h"

#include "core/Palette.h"
#include "stores/PaletteObject.h"
#include "ui/table/RestBeat.h"

#include <QPainter>
#include <QPen>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zv::table {

namespace {

QColor withAlpha(const Rgba& c, double alpha) {
    QColor q = PaletteObject::toQColor(c);
    q.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return q;
}

// A soft glow along a circle of diameter `d`: rings that widen and fade.
void glowCircle(QPainter& p, QPointF c, double d, double lineWidth, double radius, QColor colour) {
    if (radius <= 0 || colour.alphaF() <= 0) return;
    const int steps = std::clamp(static_cast<int>(radius), 3, 10);
    const double base = colour.alphaF();
    p.setBrush(Qt::NoBrush);
    for (int i = steps; i >= 1; --i) {
        const double spread = radius * i / steps;
        // The widest stroke comes first and is the faintest; all are centred on the same circle,
        // so they add up at the line. With radius 8 and alpha 0.8 there are 8 strokes, from
        // 0.00625 for the widest to 0.05 for the narrowest.
        colour.setAlphaF(static_cast<float>(base * 0.5 / steps * (1.0 - double(i - 1) / steps)));
        p.setPen(QPen(colour, lineWidth + 2 * spread));
        p.drawEllipse(c, d / 2, d / 2);
    }
}

}  // namespace

TurnRing::TurnRing(QQuickItem* parent) : QQuickPaintedItem(parent), scheduler_(Scheduler::shared()) {
    setAntialiasing(true);
}

double TurnRing::ringFraction(double secondsLeft, double total, double receivedAt, double now) {
    if (!(total >= 1)) return 0;
    const double remaining = secondsLeft - (now - receivedAt);
    const double f = std::max(remaining, 0.0) / total;
    // 20 seconds of 40 received at time 100 give 10 / 40 = 0.25 at time 110. A value above 1 is
    // held at a full ring, and infinity or NaN gives an empty one.
    return std::isfinite(f) ? std::min(f, 1.0) : 0.0;
}

double TurnRing::nextRingChange(double secondsLeft, double total, double receivedAt, double now, double ring) {
    constexpr double never = std::numeric_limits<double>::infinity();
    if (!(total >= 1) || !std::isfinite(secondsLeft) || !std::isfinite(receivedAt) || !std::isfinite(now)) return never;
    const double end = receivedAt + secondsLeft;  // the ring is empty from here on
    const double remaining = end - now;
    if (!(remaining > 0)) return never;
    // The seconds the arc's end takes to move along one device pixel of the circle.
    const double perPixel = ring > 0 ? total / (std::numbers::pi * ring) : total;
    const double shown = std::min(remaining, total);  // a fuller state draws a full ring
    // At a total of 40 and a ring of 100 device pixels, one pixel lasts about 0.127 s, so a ring
    // just started changes 0.127 s later. With 50 seconds left the ring first stays full for 10 s,
    // and the change falls at 10.127 s.
    double next = end - (shown - perPixel);
    // Red once under a quarter is left: the first beat past that moment.
    const double red = end - 0.25 * total;
    // At exactly a quarter the arc is still gold, hence the small step past it.
    if (now < red) next = std::min(next, red + 1e-4);
    next = std::min(next, end);
    return std::max(beatAtOrAfter(receivedAt, next), beatAfter(receivedAt, now));
}

QColor TurnRing::arcColor() const {
    return PaletteObject::toQColor(fraction_ < 0.25 ? Palette::bad : Palette::gold);
}

void TurnRing::setMode(const QString& mode) {
    if (mode == mode_) return;
    mode_ = mode;
    emit modeChanged();
    refresh();
}

void TurnRing::setSecondsLeft(double s) {
    if (s == secondsLeft_) return;
    secondsLeft_ = s;
    emit clockChanged();
    refresh();
}

void TurnRing::setTotal(double s) {
    if (s == total_) return;
    total_ = s;
    emit clockChanged();
    refresh();
}

void TurnRing::setReceivedAt(double t) {
    if (t == receivedAt_) return;
    receivedAt_ = t;
    emit clockChanged();
    refresh();
}

void TurnRing::setFrozen(bool frozen) {
    if (frozen == frozen_) return;
    frozen_ = frozen;
    emit clockChanged();
    refresh();
}

void TurnRing::setRing(qreal d) {
    // The negated comparison also refuses NaN, as in the two setters below.
    if (d == ring_ || !(d >= 0)) return;
    ring_ = d;
    emit sizeChanged();
    update();
}

void TurnRing::setLineWidth(qreal w) {
    if (w == lineWidth_ || !(w >= 0)) return;
    lineWidth_ = w;
    emit sizeChanged();
    update();
}

void TurnRing::setGlowRadius(qreal r) {
    if (r == glowRadius_ || !(r >= 0)) return;
    glowRadius_ = r;
    emit sizeChanged();
    update();
}

// Time runs on while the item is hidden, so showing it again recomputes the ring from the clock
// instead of resuming where it stopped.
void TurnRing::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change != ItemVisibleHasChanged) return;
    // Hidden (also while being taken apart): only stop asking for frames.
    if (isVisible()) refresh();
    else tick_.cancel();
}

double TurnRing::devicePixelRatio() const {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return ratio > 0 ? ratio : 1.0;
}

void TurnRing::refresh() {
    // Frozen time stands at the moment of receipt, so the ring shows secondsLeft with nothing
    // taken off.
    const double now = frozen_ ? receivedAt_ : scheduler_.now();
    double next = 0;  // seconds to the next frame; none when 0
    if (mode_ == QLatin1String("ring")) {
        fraction_ = ringFraction(secondsLeft_, total_, receivedAt_, now);
        if (fraction_ > 0) {
            const double at = nextRingChange(secondsLeft_, total_, receivedAt_, now, ring_ * devicePixelRatio());
            // The lower bound matters because 0 means no frame: a moment equal to now would
            // otherwise end the countdown.
            if (std::isfinite(at)) next = std::max(at - now, 1e-3);
        }
    }
    if (next > 0 && !frozen_ && isVisible())
        tick_ = scheduler_.after(next, [this] { refresh(); });
    else
        tick_.cancel();
    // A new state that leaves the picture as it was (the same ring a second
    // later at a still table, any state for an empty mark) draws nothing.
    const QString drawn = mode_ == QLatin1String("ring")
                              ? mode_ + QString::number(std::lround(fraction_ * 360 * 16)) + (fraction_ < 0.25 ? u'r' : u'g')
                              : mode_;
    emit frameChanged();
    // The key counts the arc in the same 1/16 degrees that paint uses, 5760 to a full ring, and
    // adds the colour, since red can set in without the rounded arc moving. Sizes are not part of
    // it, which is why their setters call update() themselves.
    if (drawn == drawn_) return;
    drawn_ = drawn;
    update();
}

void TurnRing::paint(QPainter* painter) {
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(width() / 2, height() / 2);
    const double d = ring_;
    if (mode_ == QLatin1String("ring")) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.15f), lineWidth_));
        p.drawEllipse(c, d / 2, d / 2);
        if (fraction_ > 0) {
            QPen arc(arcColor(), lineWidth_);
            arc.setCapStyle(Qt::RoundCap);
            p.setPen(arc);
            // From 12 o'clock, clockwise (Qt counts angles anticlockwise in 1/16 degree).
            p.drawArc(QRectF(c.x() - d / 2, c.y() - d / 2, d, d), 90 * 16, -static_cast<int>(std::lround(fraction_ * 360 * 16)));
        }
    } else if (mode_ == QLatin1String("glow")) {
        glowCircle(p, c, d, lineWidth_, glowRadius_, withAlpha(Palette::gold, 0.8 * pulse_));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(Palette::gold, pulse_), lineWidth_));
        p.drawEllipse(c, d / 2, d / 2);
    } else if (mode_ == QLatin1String("winner")) {
        glowCircle(p, c, d, lineWidth_, glowRadius_, withAlpha(Palette::good, 0.8));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(Palette::good, 1), lineWidth_));
        p.drawEllipse(c, d / 2, d / 2);
    }
}

}  // namespace zv::table
