/*
 * Derives an avatar's colour stops, symbol and initials from a player's name. Hashing and symbol
 * choice are delegated to AvatarLook over the name's UTF-8 bytes, while the hue and symbol tables
 * live in SeatLook.
 */
#include "ui/kit/SeatLook.h"

#include "core/AvatarLook.h"

#include <QTextBoundaryFinder>

#include <cstddef>
#include <iterator>
#include <string_view>

namespace zv::ui {

// Ties the table sizes to the core counts, so changing one side alone stops the build.
static_assert(std::size(SeatLook::kHues) == kAvatarHueCount);
static_assert(std::size(SeatLook::kSymbols) == kAvatarSymbolCount);

namespace {

// Cuts by grapheme, so a letter with combining marks or a surrogate pair stays whole.
QString firstGrapheme(const QString& word) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    finder.toStart();
    const qsizetype end = finder.toNextBoundary();
    return end <= 0 ? word : word.left(end);
}

}  // namespace

int SeatLook::nameHash(const QString& name) { return nameHashUtf8(name.toUtf8()); }

int SeatLook::nameHashUtf8(const QByteArray& utf8) noexcept {
    return avatarNameHash(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QVariantList SeatLook::hueStops(int index) {
    // The second remainder handles negatives: -3 % 8 is -3, plus 8 gives 5.
    const int wrapped = ((index % 8) + 8) % 8;
    const auto hue = static_cast<float>(kHues[wrapped]);
    return {QColor::fromHsvF(hue, 0.55f, 0.78f).toRgb(), QColor::fromHsvF(hue, 0.65f, 0.45f).toRgb()};
}

QString SeatLook::symbolFor(const QString& name) {
    return QString::fromLatin1(kSymbols[AvatarLook::of(name.toUtf8().toStdString()).symbol]);
}

QString SeatLook::initialsOf(const QString& name) {
    QString joined;
    int words = 0;
    for (const QString& piece : name.split(QChar(u' '), Qt::SkipEmptyParts)) {
        joined += firstGrapheme(piece);
        if (++words == 2) break;
    }
    // "anna maria lee" gives "AM"; an empty or all-space name gives "?".
    return joined.isEmpty() ? QStringLiteral("?") : joined.toUpper();
}

}  // namespace zv::ui
