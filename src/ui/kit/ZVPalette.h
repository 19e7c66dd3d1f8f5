#pragma once
// The shared colours as a QML singleton for the kit's views, so that no view
// repeats a colour value: the palette's named colours, the stops of its
// gradients, and the few fixed colours the kit's controls add.

#include "core/Card.h"
#include "core/Cosmetics.h"
#include "core/Palette.h"
#include "stores/PaletteObject.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zv::ui {

class ZVPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(QColor goldLight READ goldLight CONSTANT)
    Q_PROPERTY(QColor goldDeep READ goldDeep CONSTANT)
    Q_PROPERTY(QColor wood READ wood CONSTANT)
    Q_PROPERTY(QColor woodDark READ woodDark CONSTANT)
    Q_PROPERTY(QColor cream READ cream CONSTANT)
    Q_PROPERTY(QColor lacquer READ lacquer CONSTANT)
    Q_PROPERTY(QColor lacquerDeep READ lacquerDeep CONSTANT)
    Q_PROPERTY(QColor shade READ shade CONSTANT)
    Q_PROPERTY(QColor good READ good CONSTANT)
    Q_PROPERTY(QColor bad READ bad CONSTANT)
    // The red gradient of chosen segments and destructive buttons, top to bottom.
    Q_PROPERTY(QColor redTop READ redTop CONSTANT)
    Q_PROPERTY(QColor redMiddle READ redMiddle CONSTANT)
    Q_PROPERTY(QColor redBottom READ redBottom CONSTANT)
    // The green of the dialog's plain buttons, top to bottom.
    Q_PROPERTY(QColor feltButtonTop READ feltButtonTop CONSTANT)
    Q_PROPERTY(QColor feltButtonBottom READ feltButtonBottom CONSTANT)
    // The card-room felt behind the galleries, centre and edge.
    Q_PROPERTY(QColor feltCenter READ feltCenter CONSTANT)
    Q_PROPERTY(QColor feltEdge READ feltEdge CONSTANT)
    // The deep green behind the watch dock.
    Q_PROPERTY(QColor deepGreen READ deepGreen CONSTANT)
    // The gold and the red lacquer gradients, their stops from top to bottom.
    Q_PROPERTY(QVariantList goldGradient READ goldGradient CONSTANT)
    Q_PROPERTY(QVariantList lacquerGradient READ lacquerGradient CONSTANT)

public:
    explicit ZVPalette(QObject* parent = nullptr) : QObject(parent) {}

    QColor gold() const { return color(Palette::gold); }
    QColor goldLight() const { return color(Palette::goldLight); }
    QColor goldDeep() const { return color(Palette::goldDeep); }
    QColor wood() const { return color(Palette::wood); }
    QColor woodDark() const { return color(Palette::woodDark); }
    QColor cream() const { return color(Palette::ivory); }
    QColor lacquer() const { return color(Palette::lacquer); }
    QColor lacquerDeep() const { return color(Palette::lacquerDeep); }
    QColor shade() const { return color(Palette::shade); }
    QColor good() const { return color(Palette::good); }
    QColor bad() const { return color(Palette::bad); }
    QColor redTop() const { return color(Rgba::rgb(0.9, 0.22, 0.16)); }
    QColor redMiddle() const { return color(Rgba::rgb(0.76, 0.11, 0.10)); }
    QColor redBottom() const { return color(Rgba::rgb(0.45, 0.04, 0.05)); }
    QColor feltButtonTop() const { return color(Rgba::rgb(0.12, 0.45, 0.34)); }
    QColor feltButtonBottom() const { return color(Rgba::rgb(0.04, 0.22, 0.17)); }
    QColor feltCenter() const { return color(Rgba::rgb(0.09, 0.36, 0.25)); }
    QColor feltEdge() const { return color(Rgba::rgb(0.03, 0.14, 0.10)); }
    QColor deepGreen() const { return color(Rgba::rgb(0.04, 0.20, 0.14)); }
    QVariantList goldGradient() const { return PaletteObject::toStopList(Palette::goldGradient); }
    QVariantList lacquerGradient() const { return PaletteObject::toStopList(Palette::lacquerGradient); }

    static QColor color(const Rgba& c) {
        return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                                static_cast<float>(c.a));
    }

    // The three stops of a felt's radial gradient (centre, middle, edge) for
    // its stored raw value; an unknown value gives jade's.
    Q_INVOKABLE QVariantList feltStops(const QString& raw) const {
        const FeltStyle felt = feltStyleFromRaw(raw.toStdString()).value_or(FeltStyle::jade);
        return {color(centerColor(felt)), color(midColor(felt)), color(edgeColor(felt))};
    }

    // The colour of a suit's marks (0 clubs … 3 spades); another number gives
    // the near-black of spades.
    Q_INVOKABLE QColor suitColor(int suitRaw, bool fourColor) const {
        const auto suit = suitFromRaw(suitRaw);
        return color(suit ? zv::suitColor(*suit, fourColor) : Palette::cardBlack);
    }
};

}  // namespace zv::ui
