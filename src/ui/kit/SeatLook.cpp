#include "ui/kit/SeatLook.h"

#include <QTextBoundaryFinder>

#include <cstdint>

namespace zv::ui {

namespace {

constexpr std::uint32_t kNameHashModulus = 1000003;
constexpr double kHues[8] = {0.58, 0.02, 0.33, 0.75, 0.12, 0.48, 0.88, 0.2};
constexpr const char* kSymbols[12] = {"pawprint.fill", "hare.fill",    "tortoise.fill", "bird.fill",
                                      "cat.fill",      "dog.fill",     "fish.fill",     "ladybug.fill",
                                      "leaf.fill",     "flame.fill",   "bolt.fill",     "moon.stars.fill"};

QString firstGrapheme(const QString& word) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    finder.toStart();
    const qsizetype end = finder.toNextBoundary();
    return end <= 0 ? word : word.left(end);
}

}  // namespace

int SeatLook::nameHash(const QString& name) {
    std::uint32_t h = 2166136261u;
    for (char c : name.toUtf8()) {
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

QString SeatLook::symbolForName(const QString& name) const {
    return QString::fromLatin1(kSymbols[(nameHash(name) / 7) % 12]);
}

QString SeatLook::initials(const QString& name) const {
    QString joined;
    int words = 0;
    for (const QString& piece : name.split(QChar(u' '), Qt::SkipEmptyParts)) {
        joined += firstGrapheme(piece);
        if (++words == 2) break;
    }
    return joined.isEmpty() ? QStringLiteral("?") : joined.toUpper();
}

}  // namespace zv::ui
