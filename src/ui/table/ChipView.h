#pragma once
// One poker chip seen at an angle: an oval face over a darker rim, `size`
// wide and 0.72 × `size` high. The face carries the edge spots, an inner
// ring, the inlay and a gloss; chips large enough to read also show their
// value on the inlay. Each (value, size, pixel ratio) is painted once into a
// shared image cache and reused by every chip of that kind.

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zv::table {

class ChipView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(qreal size READ chipSize WRITE setChipSize NOTIFY sizeChanged)

public:
    explicit ChipView(QQuickItem* parent = nullptr);

    int value() const { return value_; }
    void setValue(int value);
    qreal chipSize() const { return size_; }
    void setChipSize(qreal size);

    void paint(QPainter* painter) override;

    // The chip drawn into an image of (size × 0.72 size) points at this pixel ratio.
    static QImage render(qint64 value, qreal size, qreal pixelRatio);
    // Smallest chip width (points) that writes its value on the inlay.
    static constexpr qreal kValueLabelMinSize = 34;

signals:
    void valueChanged();
    void sizeChanged();

private:
    int value_ = 1;
    qreal size_ = 40;
};

}  // namespace zv::table
