/*
 * Gives each venue room its text name, title, description and colours, and formats the win-rate
 * badge. The free functions work on the enum, while VenueRooms takes text names from the views and
 * sends each through parse before calling them. A name that parse rejects ends in an empty text or
 * a transparent colour. The badge follows its own path, from winRatePercent through percentText
 * into a plural pattern.
 */
#include "app/venue/VenueRoom.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

std::optional<VenueRoom> parse(const QString& room) { return venueRoomFromRaw(room.toStdString()); }

}  // namespace

// These two texts must stay equal to those in venueRoomFromRaw and VenueRooms::all, or a name
// produced here no longer reads back as its room.
std::string_view rawValue(VenueRoom room) noexcept {
    return room == VenueRoom::westernHall ? std::string_view("westernHall") : std::string_view("cardRoom");
}

std::optional<VenueRoom> venueRoomFromRaw(std::string_view raw) noexcept {
    if (raw == "cardRoom") return VenueRoom::cardRoom;
    if (raw == "westernHall") return VenueRoom::westernHall;
    return std::nullopt;
}

QString venueRoomTitle(VenueRoom room) {
    return QString::fromStdString(room == VenueRoom::westernHall ? tr("Vadedod Ored Ireze") : tr("Card Room"));
}

QString venueRoomBlurb(VenueRoom room) {
    return QString::fromStdString(
        room == VenueRoom::westernHall
            ? tr("Texas Hold'em and Twenty-One: tournaments, cash tables and the dealer's table, with the computer or "
                 "friends nearby.")
            : tr("Solitaire, Big Two, Dou Dizhu, Shengji and Chinese Poker. Play the computer, or set up a table and let "
                 "friends nearby join."));
}

QColor venueRoomAccent(VenueRoom room) {
    return room == VenueRoom::westernHall ? QColor::fromRgbF(0.42f, 0.90f, 0.74f) : QColor::fromRgbF(0.95f, 0.72f, 0.30f);
}

// Index 0 is the top shade and index 1 the bottom; topShade and bottomShade rely on that order.
std::array<QColor, 2> venueRoomBackdropShades(VenueRoom room) {
    if (room == VenueRoom::westernHall) return {QColor::fromRgbF(0.03f, 0.20f, 0.20f), QColor::fromRgbF(0.02f, 0.05f, 0.07f)};
    return {QColor::fromRgbF(0.30f, 0.10f, 0.05f), QColor::fromRgbF(0.07f, 0.04f, 0.03f)};
}

std::optional<int> winRatePercent(std::int64_t played, std::int64_t won) noexcept {
    if (played <= 0) return std::nullopt;
    // The return above guarantees played is at least 1, so the bounds are in order and the
    // division is defined. With 5 played and 7 won, kept is 5 and the result 100, never above it.
    const std::int64_t kept = std::clamp<std::int64_t>(won, 0, played);
    return static_cast<int>(std::llround(static_cast<double>(kept) / static_cast<double>(played) * 100.0));
}

// Only the language picks the layout, not the territory. The spaces are non-breaking (narrow
// U+202F for French, U+00A0 for the others), so a line break cannot part the figure from its sign.
QString percentText(int percent, const QLocale& locale) {
    const QString number = locale.toString(percent);
    const QString sign = locale.percent();
    switch (locale.language()) {
    case QLocale::Turkish:
        return sign + number;
    case QLocale::French:
        return number + QChar(0x202F) + sign;
    case QLocale::German:
    case QLocale::Spanish:
    case QLocale::Swedish:
    case QLocale::NorwegianBokmal:
    case QLocale::Danish:
    case QLocale::Finnish:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Russian:
    case QLocale::Ukrainian:
        return number + QChar(0x00A0) + sign;
    default:
        return number + sign;
    }
}

// Both figures are formatted before they enter the pattern, while the raw count picks singular or
// plural. In an English locale 1234 played and 160 won give 12.97 percent, rounded to 13, hence
// "1,234 hands · 13% won".
QString handsBadgeText(std::int64_t played, std::int64_t won, const QLocale& locale) {
    const auto rate = winRatePercent(played, won);
    if (!rate) return {};
    const std::string hands = locale.toString(static_cast<qlonglong>(played)).toStdString();
    const std::string share = percentText(*rate, locale).toStdString();
    const std::string pattern = trPlural("%1 hands · %2 won", "%1 hand · %2 won", played);
    return QString::fromStdString(fillIn(pattern, {hands, share}));
}

VenueRooms::VenueRooms(QObject* parent) : QObject(parent) {}

QString VenueRooms::handsBadge(qint64 played, qint64 won) const { return handsBadgeText(played, won); }

QStringList VenueRooms::all() const { return {QStringLiteral("cardRoom"), QStringLiteral("westernHall")}; }

QString VenueRooms::title(const QString& room) const {
    const auto r = parse(room);
    return r ? venueRoomTitle(*r) : QString();
}

QString VenueRooms::blurb(const QString& room) const {
    const auto r = parse(room);
    return r ? venueRoomBlurb(*r) : QString();
}

QColor VenueRooms::accent(const QString& room) const {
    const auto r = parse(room);
    return r ? venueRoomAccent(*r) : QColor(Qt::transparent);
}

QColor VenueRooms::topShade(const QString& room) const {
    const auto r = parse(room);
    return r ? venueRoomBackdropShades(*r)[0] : QColor(Qt::transparent);
}

QColor VenueRooms::bottomShade(const QString& room) const {
    const auto r = parse(room);
    return r ? venueRoomBackdropShades(*r)[1] : QColor(Qt::transparent);
}

}  // namespace zv
