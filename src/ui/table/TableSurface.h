#pragma once
// The poker table itself: a capsule of felt inside a wooden rail, the
// table's soft shadow on the floor, a gold glow round the rail when asked
// for, the gold and white rail lines, the felt's gradient, picture, speckle,
// sheen and vignette, and the betting line. The whole drawing is painted
// once into an image and repainted only when the size, the felt, the glow or
// the picture changes; nothing is drawn between those changes.

#include "core/Cosmetics.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace zv::table {

class TableSurface : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool glow READ glow WRITE setGlow NOTIFY glowChanged)
    // The felt's raw name ("jade", "midnight", …); jade for any other text.
    Q_PROPERTY(QString feltStyle READ feltStyle WRITE setFeltStyle NOTIFY feltStyleChanged)
    // The jade felt's picture (a "qrc:" or file URL); the gradient alone without it.
    Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY pictureChanged)
    // The room kept free round the table for its shadow and glow: the table
    // is the item's size less this margin on every side.
    Q_PROPERTY(qreal margin READ margin CONSTANT)

public:
    explicit TableSurface(QQuickItem* parent = nullptr);

    bool glow() const { return glow_; }
    void setGlow(bool glow);
    QString feltStyle() const { return feltStyle_; }
    void setFeltStyle(const QString& style);
    QString picture() const { return picture_; }
    void setPicture(const QString& picture);

    static constexpr qreal kMargin = 36;
    qreal margin() const { return kMargin; }

    void paint(QPainter* painter) override;

    // The table of width × height points drawn into an image at this pixel
    // ratio, with kMargin points round it for the shadow and the glow
    // (transparent round the capsule and its shadow).
    static QImage render(double width, double height, bool glow, FeltStyle style, const QImage& picture,
                         qreal pixelRatio);

    // The specks of a felt of width × height points: one per 90 square
    // points, from the generator seeded with 42, three draws each (x, y,
    // tone); a light speck when the tone is above one half.
    struct Speck {
        double x = 0;
        double y = 0;
        bool light = false;
    };
    static std::vector<Speck> specks(double width, double height);

signals:
    void glowChanged();
    void feltStyleChanged();
    void pictureChanged();

private:
    void invalidate();

    bool glow_ = false;
    QString feltStyle_ = QStringLiteral("jade");
    QString picture_;
    QImage pictureImage_;
    QImage cache_;
    bool dirty_ = true;
};

}  // namespace zv::table
