/*
 * Turns the core's plain colour values into Qt types that QML can read. toQColor is the one
 * conversion the other methods go through, with toStopList applying it to each stop of a gradient.
 * The lookups parse a raw value first and fall back to a fixed case when it matches nothing, so
 * they return colours for unknown text too. The object keeps no state, so results depend on the
 * arguments alone.
 */
#include "stores/PaletteObject.h"

#include "core/Card.h"
#include "core/Cosmetics.h"

#include <string>

namespace zv {

PaletteObject::PaletteObject(QObject* parent) : QObject(parent) {}

QColor PaletteObject::toQColor(const Rgba& color) {
    return QColor::fromRgbF(static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b),
                            static_cast<float>(color.a));
}

QVariantList PaletteObject::toStopList(const LinearGradient& gradient) {
    QVariantList stops;
    for (const Rgba& stop : gradient.stops()) stops.append(toQColor(stop));
    return stops;
}

QVariantList PaletteObject::feltColors(const QString& feltRaw) const {
    const FeltStyle felt = feltStyleFromRaw(feltRaw.toStdString()).value_or(FeltStyle::jade);
    return {toQColor(centerColor(felt)), toQColor(midColor(felt)), toQColor(edgeColor(felt))};
}

QVariantMap PaletteObject::cardBackColors(const QString& backRaw) const {
    const CardBackStyle back = cardBackStyleFromRaw(backRaw.toStdString()).value_or(CardBackStyle::lacquer);
    return {
        {QStringLiteral("primary"), toQColor(primaryColor(back))},
        {QStringLiteral("secondary"), toQColor(secondaryColor(back))},
        {QStringLiteral("medallion"), toQColor(medallionColor(back))},
        {QStringLiteral("trim"), toStopList(trimGradient(back))},
    };
}

QVariantList PaletteObject::frameColors(const QString& frameRaw) const {
    const AvatarFrame frame = avatarFrameFromRaw(frameRaw.toStdString()).value_or(AvatarFrame::none);
    QVariantList out;
    for (const Rgba& color : colors(frame)) out.append(toQColor(color));
    return out;
}

QColor PaletteObject::suitColor(int suitRaw, bool fourColor) const {
    const auto suit = suitFromRaw(suitRaw);
    if (!suit) return toQColor(Palette::cardBlack);
    // The zv:: is needed: inside this method the plain name finds the member itself, which hides
    // the free function of the same name.
    return toQColor(zv::suitColor(*suit, fourColor));
}

}  // namespace zv
