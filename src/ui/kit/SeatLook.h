#pragma once
// The avatar of a name, the same on every table and every device: a colour
// and a symbol from a stable hash of the name (32-bit FNV-1a over its UTF-8
// bytes, modulo 1000003), and the initials the local player's avatar shows
// when no symbol is chosen. This is the table look's avatar rule, repeated
// here because the kit sits below the table look; a test keeps the two equal.

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zv::ui {

class SeatLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SeatLook(QObject* parent = nullptr) : QObject(parent) {}

    static int nameHash(const QString& name);
    // The two stops (top-leading, bottom-trailing) of the hue at `index` of
    // the eight avatar hues; any index wraps to a non-negative remainder.
    static QVariantList hueStops(int index);

    Q_INVOKABLE int stableNameHash(const QString& name) const { return nameHash(name); }
    Q_INVOKABLE QVariantList gradientForName(const QString& name) const { return hueStops(nameHash(name) % 8); }
    Q_INVOKABLE QVariantList gradientForHue(int index) const { return hueStops(index); }
    Q_INVOKABLE QString symbolForName(const QString& name) const;
    Q_INVOKABLE QString initials(const QString& name) const;
};

}  // namespace zv::ui
