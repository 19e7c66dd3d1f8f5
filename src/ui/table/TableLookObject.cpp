/*
 * Hands the plain functions of the table look to QML, turning their vectors, structs and Rgba
 * colours into variant lists, maps and QColor. Apart from amount formatting and the equity
 * thresholds, the methods only forward and convert.
 */
#include "ui/table/TableLookObject.h"

#include "stores/PaletteObject.h"
#include "ui/table/TableLook.h"

#include <QLocale>
#include <QVariantMap>

namespace zv::table {

namespace {

QVariantList gradientList(const AvatarGradient& gradient) {
    return {PaletteObject::toQColor(gradient.first), PaletteObject::toQColor(gradient.second)};
}

}  // namespace

QVariantList TableLookObject::chipBreakdown(qint64 amount, int limit) const {
    QVariantList list;
    // The `table::` qualifier is essential here and in the other methods that share a name with
    // their function: unqualified, the name would find the member itself and recurse without end.
    for (int chip : table::chipBreakdown(amount, limit)) list.append(chip);
    return list;
}

QVariantList TableLookObject::chipColumns(qint64 amount) const {
    QVariantList list;
    for (const ChipColumn& column : table::chipColumns(amount)) {
        list.append(QVariantMap{{QStringLiteral("value"), column.value}, {QStringLiteral("count"), column.count}});
    }
    return list;
}

QColor TableLookObject::chipFill(qint64 value) const { return PaletteObject::toQColor(chipColors(value).fill); }

QColor TableLookObject::chipAccent(qint64 value) const { return PaletteObject::toQColor(chipColors(value).accent); }

// A default-constructed QLocale follows the application's default locale at each call, so text
// already handed out keeps its old grouping.
QString TableLookObject::formatAmount(qint64 amount) const { return QLocale().toString(amount); }

int TableLookObject::stableNameHash(const QString& name) const { return table::stableNameHash(name); }

QVariantList TableLookObject::avatarGradient(const QString& name) const {
    return gradientList(table::avatarGradient(name));
}

QVariantList TableLookObject::avatarHueGradient(int index) const {
    return gradientList(table::avatarHueGradient(index));
}

QString TableLookObject::botAvatarSymbol(const QString& name) const { return table::botAvatarSymbol(name); }

QString TableLookObject::avatarInitials(const QString& name) const { return table::avatarInitials(name); }

QColor TableLookObject::equityColor(double value) const {
    // Both bounds are strict: exactly 0.5 is gold and exactly 0.3 is bad. NaN fails both tests and
    // is bad too.
    if (value > 0.5) return PaletteObject::toQColor(Palette::good);
    if (value > 0.3) return PaletteObject::toQColor(Palette::gold);
    return PaletteObject::toQColor(Palette::bad);
}

}  // namespace zv::table
