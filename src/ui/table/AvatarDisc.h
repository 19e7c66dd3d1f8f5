#pragma once
// The round disc of a seat's avatar: its two-colour gradient, a gloss from
// a light top to a darker bottom, a thin dark edge, a soft shadow below and,
// for the local player's chosen avatar frame, a gradient ring inside the
// edge with a glow in the frame's first colour. The disc has the diameter
// `disc` and is centred in the item, which leaves room for the shadow.
// Painted once per change of its inputs; nothing moves.

#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zv::table {

class AvatarDisc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Two colours, from the top leading corner to the bottom trailing one.
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY changed)
    // The frame's colours from top to bottom; empty for no frame.
    Q_PROPERTY(QVariantList frameColors READ frameColors WRITE setFrameColors NOTIFY changed)
    Q_PROPERTY(qreal disc READ disc WRITE setDisc NOTIFY changed)

public:
    explicit AvatarDisc(QQuickItem* parent = nullptr);

    QVariantList colors() const { return colors_; }
    void setColors(const QVariantList& colors);
    QVariantList frameColors() const { return frameColors_; }
    void setFrameColors(const QVariantList& colors);
    qreal disc() const { return disc_; }
    void setDisc(qreal d);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QVariantList colors_;
    QVariantList frameColors_;
    qreal disc_ = 40;
};

}  // namespace zv::table
