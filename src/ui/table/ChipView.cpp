#include "ui/table/ChipView.h"

#include "stores/PaletteObject.h"
#include "ui/table/TableLook.h"

#include <QCache>
#include <QFont>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

namespace zv::table {

namespace {

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// An ellipse's outline drawn inside its edge: the pen is centred on an
// ellipse inset by half the line width.
void strokeInside(QPainter& p, const QRectF& ellipse, const QPen& pen) {
    const qreal half = pen.widthF() / 2;
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ellipse.adjusted(half, half, -half, -half));
}

QString valueLabel(qint64 value) {
    if (value >= 1000 && value % 1000 == 0) return QStringLiteral("%1K").arg(value / 1000);
    return QString::number(value);
}

}  // namespace

ChipView::ChipView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitWidth(size_);
    setImplicitHeight(size_ * 0.72);
}

void ChipView::setValue(int value) {
    if (value == value_) return;
    value_ = value;
    emit valueChanged();
    update();
}

void ChipView::setChipSize(qreal size) {
    if (size == size_) return;
    size_ = size;
    setImplicitWidth(size);
    setImplicitHeight(size * 0.72);
    emit sizeChanged();
    update();
}

QImage ChipView::render(qint64 value, qreal s, qreal pixelRatio) {
    const QSize pixels(qMax(1, qCeil(s * pixelRatio)), qMax(1, qCeil(s * 0.72 * pixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    if (s <= 0) return image;

    const ChipColors colors = chipColors(value);
    const QColor fill = PaletteObject::toQColor(colors.fill);
    const QColor accent = PaletteObject::toQColor(colors.accent);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The oval, centred in the frame, and the rim 0.07 size lower. Both are
    // lifted by 0.02 size so that the rim's crescent ends on the frame's
    // bottom edge instead of spilling past it.
    const qreal h = s * 0.62;
    const QRectF face(0, (s * 0.72 - h) / 2 - s * 0.02, s, h);
    const QRectF rim = face.translated(0, s * 0.07);

    // Rim: the darkened fill, with the edge spots showing on its side.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(fill, 0.6));
    p.drawEllipse(rim);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.35f));
    p.drawEllipse(rim);

    // 1. Face fill: the fill colour fading slightly towards the bottom.
    QLinearGradient faceGradient(face.topLeft(), face.bottomLeft());
    faceGradient.setColorAt(0, fill);
    faceGradient.setColorAt(1, withAlpha(fill, 0.7));
    p.setBrush(faceGradient);
    p.drawEllipse(face);

    // 2. Edge spots: a dashed band in the accent colour.
    {
        const qreal width = 0.11 * s;
        QPen pen(withAlpha(accent, 0.95), width, Qt::CustomDashLine, Qt::FlatCap);
        // Dash lengths are in units of the line width.
        const qreal dash = (0.15 * s) / width;
        pen.setDashPattern({dash, dash});
        const qreal inset = 0.02 * s;
        strokeInside(p, face.adjusted(inset, inset, -inset, -inset), pen);
    }
    // 3. Inner ring.
    {
        const qreal inset = 0.15 * s;
        strokeInside(p, face.adjusted(inset, inset, -inset, -inset), QPen(withAlpha(accent, 0.7), 0.025 * s));
    }
    // 4. The inlay.
    const qreal centreInset = 0.22 * s;
    const QRectF inlay = face.adjusted(centreInset, centreInset, -centreInset, -centreInset);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(fill, 0.9));
    p.drawEllipse(inlay);

    // The value on the inlay, foreshortened like the face.
    if (s >= kValueLabelMinSize && inlay.height() > 4) {
        QFont font(QStringLiteral("Noto Serif"));
        font.setWeight(QFont::Black);
        font.setPixelSize(qMax(6, qRound(s * 0.2)));
        const QString label = valueLabel(value);
        p.save();
        p.translate(inlay.center());
        p.scale(1.0, 0.62 / 0.72 * 0.9);
        p.setFont(font);
        const QRectF box(-inlay.width() / 2, -inlay.width() / 2, inlay.width(), inlay.width());
        p.setPen(withAlpha(Qt::black, 0.35));
        p.drawText(box.translated(0, s * 0.012), Qt::AlignCenter, label);
        p.setPen(withAlpha(accent, 0.95));
        p.drawText(box, Qt::AlignCenter, label);
        p.restore();
    }

    // 5. Gloss over the upper half.
    QLinearGradient gloss(face.topLeft(), QPointF(face.left(), face.center().y()));
    gloss.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.35f));
    gloss.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    p.setBrush(gloss);
    p.drawEllipse(face);
    return image;
}

void ChipView::paint(QPainter* painter) {
    static QMutex mutex;
    static QCache<QString, QImage> cache(256);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QString key = QStringLiteral("%1|%2|%3").arg(value_).arg(size_).arg(ratio);
    QImage image;
    {
        QMutexLocker lock(&mutex);
        if (QImage* cached = cache.object(key)) {
            image = *cached;
        } else {
            image = render(value_, size_, ratio);
            cache.insert(key, new QImage(image));
        }
    }
    painter->drawImage(QRectF(0, 0, size_, size_ * 0.72), image);
}

}  // namespace zv::table
