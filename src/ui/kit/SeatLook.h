#pragma once
// The avatar of a name, the same on every table and every device: a colour
// and a symbol from a stable hash of the name (32-bit FNV-1a over its UTF-8
// bytes, modulo 1000003), and the initials the local player's avatar shows
// when no symbol is chosen. The table look builds its avatars on these
// functions too, so every avatar in the application follows one rule.

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace zv::ui {

class SeatLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SeatLook(QObject* parent = nullptr) : QObject(parent) {}

    static constexpr std::uint32_t kNameHashModulus = 1000003;
    static constexpr double kHues[8] = {0.58, 0.02, 0.33, 0.75, 0.12, 0.48, 0.88, 0.2};
    static constexpr const char* kSymbols[12] = {"pawprint.fill", "hare.fill",    "tortoise.fill", "bird.fill",
                                                 "cat.fill",      "dog.fill",     "fish.fill",     "ladybug.fill",
                                                 "leaf.fill",     "flame.fill",   "bolt.fill",     "moon.stars.fill"};

    static int nameHash(const QString& name);
    static int nameHashUtf8(const QByteArray& utf8) noexcept;
    static QString symbolFor(const QString& name);
    static QString initialsOf(const QString& name);
    // The two stops (top-leading, bottom-trailing) of the hue at `index` of
    // the eight avatar hues; any index wraps to a non-negative remainder.
    static QVariantList hueStops(int index);

    Q_INVOKABLE int stableNameHash(const QString& name) const { return nameHash(name); }
    Q_INVOKABLE QVariantList gradientForName(const QString& name) const { return hueStops(nameHash(name) % 8); }
    Q_INVOKABLE QVariantList gradientForHue(int index) const { return hueStops(index); }
    Q_INVOKABLE QString symbolForName(const QString& name) const { return symbolFor(name); }
    Q_INVOKABLE QString initials(const QString& name) const { return initialsOf(name); }
};

}  // namespace zv::ui
