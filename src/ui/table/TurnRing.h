#pragma once
// The mark behind a seat's avatar: the countdown ring of the seat to act,
// the gold glow of a seat to act without a clock, or the green ring of a
// winner. The circle has the diameter `ring` and is centred in the
// item, which leaves room round it for the glow.
//
// The countdown follows from the state's seconds left, the moment the state
// arrived and the Scheduler's clock alone. The ring is drawn again only when
// its arc has moved by a device pixel, turns red or runs out, and then on the
// table's rest beat (RestBeat.h) counted from the moment the state arrived:
// once a second at most, in the same frames as the turn clock's seconds.
// The glow and the winner ring hold still: while computer players take
// their turns nothing is drawn between their moves. Nothing repaints while
// hidden, when the ring is empty, or when `frozen` (reference pages show the
// moment the state arrived).

#include "platform/Scheduler.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zv::table {

class TurnRing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // "ring", "glow", "winner"; anything else draws nothing.
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(double secondsLeft READ secondsLeft WRITE setSecondsLeft NOTIFY clockChanged)
    Q_PROPERTY(double total READ total WRITE setTotal NOTIFY clockChanged)
    // Scheduler time at which the state arrived.
    Q_PROPERTY(double receivedAt READ receivedAt WRITE setReceivedAt NOTIFY clockChanged)
    Q_PROPERTY(bool frozen READ frozen WRITE setFrozen NOTIFY clockChanged)
    // The circle's diameter and the line width (0.09 of the avatar's).
    Q_PROPERTY(qreal ring READ ring WRITE setRing NOTIFY sizeChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY sizeChanged)
    // The glow's spread (0.12 or 0.14 of the avatar's diameter).
    Q_PROPERTY(qreal glowRadius READ glowRadius WRITE setGlowRadius NOTIFY sizeChanged)
    // What the latest paint shows: the ring's filled share and colour, the glow's opacity (1).
    Q_PROPERTY(double fraction READ fraction NOTIFY frameChanged)
    Q_PROPERTY(QColor arcColor READ arcColor NOTIFY frameChanged)
    Q_PROPERTY(double pulse READ pulse NOTIFY frameChanged)
    Q_PROPERTY(bool running READ running NOTIFY frameChanged)

public:
    explicit TurnRing(QQuickItem* parent = nullptr);

    QString mode() const { return mode_; }
    void setMode(const QString& mode);
    double secondsLeft() const { return secondsLeft_; }
    void setSecondsLeft(double s);
    double total() const { return total_; }
    void setTotal(double s);
    double receivedAt() const { return receivedAt_; }
    void setReceivedAt(double t);
    bool frozen() const { return frozen_; }
    void setFrozen(bool frozen);
    qreal ring() const { return ring_; }
    void setRing(qreal d);
    qreal lineWidth() const { return lineWidth_; }
    void setLineWidth(qreal w);
    qreal glowRadius() const { return glowRadius_; }
    void setGlowRadius(qreal r);

    double fraction() const { return fraction_; }
    QColor arcColor() const;
    double pulse() const { return pulse_; }
    bool running() const { return tick_.isPending(); }

    // The ring's share at `now`: the seconds left when the state arrived,
    // less the time since, over the turn's total, within 0…1.
    static double ringFraction(double secondsLeft, double total, double receivedAt, double now);
    // When a ring of diameter `ring` device pixels, drawn at `now`, next
    // looks different: its arc a device pixel shorter, red (under a quarter
    // left) or empty, on the first beat from `receivedAt` at or after that
    // and after `now`. Infinity when it never changes again.
    static double nextRingChange(double secondsLeft, double total, double receivedAt, double now, double ring);

    void paint(QPainter* painter) override;

signals:
    void modeChanged();
    void clockChanged();
    void sizeChanged();
    void frameChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void refresh();
    double devicePixelRatio() const;

    Scheduler& scheduler_;
    QString mode_;
    double secondsLeft_ = 0;
    double total_ = 45;
    double receivedAt_ = 0;
    bool frozen_ = false;
    qreal ring_ = 40;
    qreal lineWidth_ = 3;
    qreal glowRadius_ = 5;
    double fraction_ = 0;
    double pulse_ = 1;
    QString drawn_;  // what the latest update() asked to be drawn
    Task tick_;
};

}  // namespace zv::table
