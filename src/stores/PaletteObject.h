#pragma once
// The palette and the cosmetic colours for QML: every palette colour as a
// constant property of the same name, the three gradients as lists of their
// stops (top to bottom, evenly spaced), and lookups of the felt, card-back,
// frame and suit colours by raw value.

#include "core/Palette.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace zv {

class PaletteObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(QColor goldLight READ goldLight CONSTANT)
    Q_PROPERTY(QColor goldDeep READ goldDeep CONSTANT)
    Q_PROPERTY(QColor good READ good CONSTANT)
    Q_PROPERTY(QColor bad READ bad CONSTANT)
    Q_PROPERTY(QColor neon READ neon CONSTANT)
    Q_PROPERTY(QColor wood READ wood CONSTANT)
    Q_PROPERTY(QColor woodDark READ woodDark CONSTANT)
    Q_PROPERTY(QColor railLight READ railLight CONSTANT)
    Q_PROPERTY(QColor railDark READ railDark CONSTANT)
    Q_PROPERTY(QColor ivory READ ivory CONSTANT)
    Q_PROPERTY(QColor shade READ shade CONSTANT)
    Q_PROPERTY(QColor maroon READ maroon CONSTANT)
    Q_PROPERTY(QColor cardRed READ cardRed CONSTANT)
    Q_PROPERTY(QColor cardBlack READ cardBlack CONSTANT)
    Q_PROPERTY(QColor cardGreen READ cardGreen CONSTANT)
    Q_PROPERTY(QColor lacquer READ lacquer CONSTANT)
    Q_PROPERTY(QColor lacquerDeep READ lacquerDeep CONSTANT)
    Q_PROPERTY(QVariantList goldGradient READ goldGradient CONSTANT)
    Q_PROPERTY(QVariantList lacquerGradient READ lacquerGradient CONSTANT)
    Q_PROPERTY(QVariantList coralGradient READ coralGradient CONSTANT)

public:
    explicit PaletteObject(QObject* parent = nullptr);

    static QColor toQColor(const Rgba& color);
    // The gradient's stops, top to bottom, as QColor values.
    static QVariantList toStopList(const LinearGradient& gradient);

    QColor gold() const { return toQColor(Palette::gold); }
    QColor goldLight() const { return toQColor(Palette::goldLight); }
    QColor goldDeep() const { return toQColor(Palette::goldDeep); }
    QColor good() const { return toQColor(Palette::good); }
    QColor bad() const { return toQColor(Palette::bad); }
    QColor neon() const { return toQColor(Palette::neon); }
    QColor wood() const { return toQColor(Palette::wood); }
    QColor woodDark() const { return toQColor(Palette::woodDark); }
    QColor railLight() const { return toQColor(Palette::railLight); }
    QColor railDark() const { return toQColor(Palette::railDark); }
    QColor ivory() const { return toQColor(Palette::ivory); }
    QColor shade() const { return toQColor(Palette::shade); }
    QColor maroon() const { return toQColor(Palette::maroon); }
    QColor cardRed() const { return toQColor(Palette::cardRed); }
    QColor cardBlack() const { return toQColor(Palette::cardBlack); }
    QColor cardGreen() const { return toQColor(Palette::cardGreen); }
    QColor lacquer() const { return toQColor(Palette::lacquer); }
    QColor lacquerDeep() const { return toQColor(Palette::lacquerDeep); }
    QVariantList goldGradient() const { return toStopList(Palette::goldGradient); }
    QVariantList lacquerGradient() const { return toStopList(Palette::lacquerGradient); }
    QVariantList coralGradient() const { return toStopList(Palette::coralGradient); }

    // Raw values that match no case give the first case, as the settings do.
    // [centre, middle, edge] of the felt's radial gradient.
    Q_INVOKABLE QVariantList feltColors(const QString& feltRaw) const;
    // {primary, secondary, medallion: QColor; trim: list of stops}.
    Q_INVOKABLE QVariantMap cardBackColors(const QString& backRaw) const;
    // [top, bottom], or an empty list for the plain frame.
    Q_INVOKABLE QVariantList frameColors(const QString& frameRaw) const;
    // The colour of a suit's marks (suit raw 0 clubs … 3 spades); another
    // number gives the near-black of spades.
    Q_INVOKABLE QColor suitColor(int suitRaw, bool fourColor) const;
};

}  // namespace zv
