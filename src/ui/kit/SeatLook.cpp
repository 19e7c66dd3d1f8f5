#include "ui/kit/SeatLook.h"

#include <QTextBoundaryFinder>

#include <cstdint>

namespace zv::ui {

namespace {

QString firstGrapheme(const QString& word) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    finder.toStart();
    const qsizetype end = finder.toNextBoundary();
    return end <= 0 ? word : word.left(end);
}

}  // namespace

int SeatLook::nameHash(const QString& name) { return nameHashUtf8(name.toUtf8()); }

int SeatLook::nameHashUtf8(const QByteArray& utf8) noexcept {
    std::uint32_t h = 2166136261u;
    for (char c : utf8) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h % kNameHashModulus);
}

QVariantList SeatLook::hueStops(int index) {
    const int wrapped = ((index % 8) + 8) % 8;
    const auto hue = static_cast<float>(kHues[wrapped]);
    return {QColor::fromHsvF(hue, 0.55f, 0.78f).toRgb(), QColor::fromHsvF(hue, 0.65f, 0.45f).toRgb()};
}

QString SeatLook::symbolFor(const QString& name) {
    return QString::fromLatin1(kSymbols[(nameHash(name) / 7) % 12]);
}

QString SeatLook::initialsOf(const QString& name) {
    QString joined;
    int words = 0;
    for (const QString& piece : name.split(QChar(u' '), Qt::SkipEmptyParts)) {
        joined += firstGrapheme(piece);
        if (++words == 2) break;
    }
    return joined.isEmpty() ? QStringLiteral("?") : joined.toUpper();
}

}  // namespace zv::ui
