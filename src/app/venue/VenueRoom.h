#pragma once
// The two rooms of the venue: the Card Room (solitaire, Big Two, Dou Dizhu,
// Shengji and the Chinese poker games) and the Vadedod Ored Ireze (Texas
// Hold'em and Twenty-One). Each has a name, a description, an accent colour
// that its door, backdrop and screen are drawn in, and two backdrop shades.
// Stored and passed as the case name ("cardRoom", "westernHall").

#include <QColor>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zv {

enum class VenueRoom { cardRoom, westernHall };

inline constexpr std::array<VenueRoom, 2> kAllVenueRooms{VenueRoom::cardRoom, VenueRoom::westernHall};

std::string_view rawValue(VenueRoom room) noexcept;
// The room of that exact text; nothing for any other text.
std::optional<VenueRoom> venueRoomFromRaw(std::string_view raw) noexcept;

// Localised name and description.
QString venueRoomTitle(VenueRoom room);
QString venueRoomBlurb(VenueRoom room);
// The accent (opaque sRGB) and the backdrop's top and bottom shades.
QColor venueRoomAccent(VenueRoom room);
std::array<QColor, 2> venueRoomBackdropShades(VenueRoom room);

// The share of hands won as a whole percent: won ÷ played × 100, halves
// rounded away from zero. Nothing before the first hand. A stored count of
// wins outside 0…played is taken as the nearest end of that range.
std::optional<int> winRatePercent(std::int64_t played, std::int64_t won) noexcept;
// A whole percent in the locale's percent format ("13%", "13 %", "%13").
QString percentText(int percent, const QLocale& locale);
// The entrance's badge of poker hands ("1,234 hands · 13% won"), figures in
// the locale's format; empty before the first hand.
QString handsBadgeText(std::int64_t played, std::int64_t won, const QLocale& locale = QLocale());

// The rooms for the views, by their text names. An unknown name gives an
// empty text and a transparent colour. The texts are in the interface
// language: a binding appends `ZVLanguage.retranslation` to follow it.
class VenueRooms : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList all READ all CONSTANT)

public:
    explicit VenueRooms(QObject* parent = nullptr);

    QStringList all() const;
    Q_INVOKABLE QString title(const QString& room) const;
    Q_INVOKABLE QString blurb(const QString& room) const;
    Q_INVOKABLE QColor accent(const QString& room) const;
    Q_INVOKABLE QColor topShade(const QString& room) const;
    Q_INVOKABLE QColor bottomShade(const QString& room) const;
    // handsBadgeText in the system's locale.
    Q_INVOKABLE QString handsBadge(qint64 played, qint64 won) const;
};

}  // namespace zv
