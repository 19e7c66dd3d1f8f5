/*
 * Turns a card table's lobby, seats and banners into JSON and back, and applies the seat-name and
 * seat-rotation rules. Enum values travel as the texts that rawValue gives, and reading searches
 * the same texts, so both directions share one table. Each record reader fills a local object and
 * assigns it to the caller's as its last step, so a read that throws leaves the caller's object as
 * it was. Names run through a chain of steps: UTF-8 to UTF-16, onto one line, trimmed if wanted,
 * then cut and turned back into UTF-8.
 */
#include "net/wire/CardLobby.h"

#include "core/Palette.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <memory>

namespace zv {

namespace {

using Json = nlohmann::json;

// Counts grapheme clusters, not bytes: twenty flag emoji pass uncut although they take 160 bytes
// of UTF-8.
constexpr std::size_t kMaxSeatNameCharacters = 20;
// Every hostable card game seats three or four.
constexpr std::size_t kMinLobbySeats = 3;
constexpr std::size_t kMaxLobbySeats = 4;
constexpr std::string_view kDefaultSeatName = "Player";

// Because this never returns, the enum readers below may dereference their search result right
// after calling it for a failed search.
[[noreturn]] void failDecode(std::string message) { throw json::DecodeError(std::move(message)); }

// The tints that from_json can find. A new tint has to be added here as well as in rawValue, or
// its text is refused on reading.
constexpr std::array<BannerInfo::Tint, 4> kAllTints{BannerInfo::Tint::gold, BannerInfo::Tint::bad,
                                                    BannerInfo::Tint::neon, BannerInfo::Tint::white};
constexpr std::array<CardLobbySeat::Kind, 4> kAllSeatKinds{CardLobbySeat::Kind::host, CardLobbySeat::Kind::guest,
                                                           CardLobbySeat::Kind::bot, CardLobbySeat::Kind::open};

// ---------------------------------------------------------------------------
// Seat names

bool isWhiteSpace(const icu::UnicodeString& text, std::int32_t index) {
    // Tests a whole code point, so a surrogate pair is never judged by one half. The Unicode
    // property also covers spaces such as U+00A0.
    return u_isUWhiteSpace(text.char32At(index)) != 0;
}

// The text as UTF-16 (every malformed byte sequence becomes U+FFFD). A name
// from a packet is far below 2 GiB; the cap only keeps the length inside
// ICU's 32-bit indices.
icu::UnicodeString unicodeText(std::string_view name) {
    const auto size = static_cast<std::int32_t>(
        std::min<std::size_t>(name.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
    return icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), size));
}

// The text on one line: every control character (line breaks and tabs
// among them) and every line or paragraph separator inside it becomes a
// space, so that a name can never start a line of its own in a table's log.
icu::UnicodeString oneLine(icu::UnicodeString text) {
    // Replacing while walking is sound because the characters of these three classes all take one
    // UTF-16 unit, as does the space put in their place. The length and the later indices
    // therefore stay the same: a carriage return plus line feed becomes two spaces.
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        const std::int8_t type = u_charType(c);
        if (type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR)
            text.replace(i, U16_LENGTH(c), UChar(0x20));
    }
    return text;
}

// The text without white space and line breaks at either end.
icu::UnicodeString trimmedText(const icu::UnicodeString& text) {
    // The range kept is first up to, but not including, last. Text that is all white space moves
    // first up to last and gives an empty result.
    std::int32_t first = 0;
    std::int32_t last = text.length();
    while (first < last && isWhiteSpace(text, first)) first = text.moveIndex32(first, 1);
    while (last > first) {
        // last is exclusive, so the character to test is the one that starts a code point before
        // it.
        const std::int32_t previous = text.moveIndex32(last, -1);
        if (!isWhiteSpace(text, previous)) break;
        last = previous;
    }
    // The result is a read-only alias of text's buffer, not a copy. It must not outlive text;
    // cleanSeatName uses it within one full expression, where the temporary it points into is
    // still alive.
    return text.tempSubStringBetween(first, last);
}

// The text cut after its first 20 user-perceived characters (extended
// grapheme clusters), as UTF-8.
std::string firstCharacters(const icu::UnicodeString& text) {
    std::int32_t end = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The root locale makes the cut the same whatever language the device is set to. The factory
    // hands over ownership, hence the unique_ptr.
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_SUCCESS(status) && characters) {
        characters->setText(text);
        // Each next() gives the boundary after one more cluster, and end keeps the last one
        // reached. A name of 5 clusters stops at DONE with end at its full length, one of 25 stops
        // after the 20th, and an empty one leaves end at 0.
        for (std::size_t count = 0; count < kMaxSeatNameCharacters; ++count) {
            const std::int32_t next = characters->next();
            if (next == icu::BreakIterator::DONE) break;
            end = next;
        }
    } else {
        // Without ICU's data, code points are the closest count there is.
        end = text.moveIndex32(0, static_cast<std::int32_t>(kMaxSeatNameCharacters));
    }
    std::string out;
    text.tempSubString(0, end).toUTF8String(out);
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Banners

BannerInfo BannerInfo::fromGameBanner(const GameBanner& banner) {
    // Colours are compared for equality, so one that matches no palette entry travels as white and
    // comes back from toGameBanner as white.
    Tint tint = Tint::white;
    if (banner.tint == Palette::bad) {
        tint = Tint::bad;
    } else if (banner.tint == Palette::neon) {
        tint = Tint::neon;
    } else if (banner.tint == Palette::gold) {
        tint = Tint::gold;
    }
    return BannerInfo{banner.text, banner.icon, tint};
}

GameBanner BannerInfo::toGameBanner() const {
    // White is the one tint without a palette entry, so the starting colour stands for it.
    Rgba colour = Rgba::rgb(1, 1, 1);
    switch (tint) {
        case Tint::gold: colour = Palette::gold; break;
        case Tint::bad: colour = Palette::bad; break;
        case Tint::neon: colour = Palette::neon; break;
        case Tint::white: break;
    }
    return GameBanner::make(text, icon, colour);
}

// These texts are the wire format: changing one makes the two ends of a connection refuse each
// other's banners.
std::string_view rawValue(BannerInfo::Tint tint) noexcept {
    switch (tint) {
        case BannerInfo::Tint::gold: return "gold";
        case BannerInfo::Tint::bad: return "bad";
        case BannerInfo::Tint::neon: return "neon";
        case BannerInfo::Tint::white: return "white";
    }
    // Reached only by a value that is none of the enumerators.
    return "white";
}

std::string_view rawValue(CardLobbySeat::Kind kind) noexcept {
    switch (kind) {
        case CardLobbySeat::Kind::host: return "host";
        case CardLobbySeat::Kind::guest: return "guest";
        case CardLobbySeat::Kind::bot: return "bot";
        case CardLobbySeat::Kind::open: return "open";
    }
    return "open";
}

// Without this overload the JSON library would write the enum as its number.
void to_json(nlohmann::json& out, BannerInfo::Tint value) { out = std::string(rawValue(value)); }

// The match is exact, case included: "gold" is accepted and "Gold" throws.
void from_json(const nlohmann::json& in, BannerInfo::Tint& value) {
    const std::string raw = json::asString(in);
    const auto found = std::find_if(kAllTints.begin(), kAllTints.end(), [&](auto tint) { return rawValue(tint) == raw; });
    if (found == kAllTints.end()) failDecode("Cannot initialize BannerInfo.Tint from invalid String value " + raw);
    value = *found;
}

void to_json(nlohmann::json& out, const BannerInfo& value) {
    out = Json{{"text", value.text}, {"icon", value.icon}, {"tint", value.tint}};
}

void from_json(const nlohmann::json& in, BannerInfo& value) {
    BannerInfo read;
    read.text = json::requireString(in, "text");
    read.icon = json::requireString(in, "icon");
    from_json(json::requireKey(in, "tint"), read.tint);
    value = std::move(read);
}

// ---------------------------------------------------------------------------
// Lobby

void to_json(nlohmann::json& out, CardLobbySeat::Kind value) { out = std::string(rawValue(value)); }

// Works like the tint reader: an unknown text throws before value is touched.
void from_json(const nlohmann::json& in, CardLobbySeat::Kind& value) {
    const std::string raw = json::asString(in);
    const auto found =
        std::find_if(kAllSeatKinds.begin(), kAllSeatKinds.end(), [&](auto kind) { return rawValue(kind) == raw; });
    if (found == kAllSeatKinds.end())
        failDecode("Cannot initialize CardLobbySeat.Kind from invalid String value " + raw);
    value = *found;
}

void to_json(nlohmann::json& out, const CardLobbySeat& value) {
    out = Json{{"id", value.id}, {"name", value.name}, {"kind", value.kind}};
}

void from_json(const nlohmann::json& in, CardLobbySeat& value) {
    CardLobbySeat read;
    read.id = json::requireInt64(in, "id");
    read.name = json::requireString(in, "name");
    from_json(json::requireKey(in, "kind"), read.kind);
    value = std::move(read);
}

void to_json(nlohmann::json& out, const CardLobbyInfo& value) {
    out = Json{{"game", value.game},
               {"goal", value.goal},
               {"tableName", value.tableName},
               {"hostName", value.hostName},
               {"seats", value.seats}};
}

void from_json(const nlohmann::json& in, CardLobbyInfo& value) {
    CardLobbyInfo read;
    // The game is read and judged first, so a lobby for a game that cannot be hosted is refused
    // before its seats are looked at.
    from_json(json::requireKey(in, "game"), read.game);
    // Only the games people can host have a lobby.
    if (!isHostable(read.game)) failDecode("A lobby for " + std::string(rawValue(read.game)) + " cannot exist.");
    read.goal = json::requireString(in, "goal");
    read.tableName = json::requireString(in, "tableName");
    read.hostName = json::requireString(in, "hostName");
    // An exception from one seat leaves the lambda and ends the whole read; no seat is skipped.
    read.seats = json::requireList<CardLobbySeat>(in, "seats", [](const Json& element) {
        CardLobbySeat seat;
        from_json(element, seat);
        return seat;
    });
    if (read.seats.size() < kMinLobbySeats || read.seats.size() > kMaxLobbySeats)
        failDecode("A card table with " + std::to_string(read.seats.size()) + " seats cannot exist.");
    // Entry i is seat i: a guest finds a seat by its index.
    for (std::size_t i = 0; i < read.seats.size(); ++i) {
        // Ids 0, 1, 2 pass, while 0, 2, 1 fail at entry 1. Gaps, duplicates and negative ids are
        // caught by the same comparison.
        if (read.seats[i].id < 0 || static_cast<std::uint64_t>(read.seats[i].id) != i)
            failDecode("Lobby seat " + std::to_string(i) + " has the id " + std::to_string(read.seats[i].id) + ".");
    }
    value = std::move(read);
}

// ---------------------------------------------------------------------------
// Seating

std::string cleanSeatName(std::string_view name) {
    // The order matters. oneLine runs first because some control characters, such as a bell, are
    // not white space: only once they are spaces can trimming remove them from the ends. Trimming
    // comes before the cut so that leading spaces do not use up the 20 characters.
    std::string out = firstCharacters(trimmedText(oneLine(unicodeText(name))));
    return out.empty() ? std::string(kDefaultSeatName) : out;
}

// Unlike cleanSeatName this keeps white space at the ends and lets an empty name stay empty, as
// the seats without a person need.
std::string cutSeatName(std::string_view name) { return firstCharacters(oneLine(unicodeText(name))); }

std::string uniqueSeatName(std::string_view name, const std::vector<std::string>& taken) {
    const std::string base = cleanSeatName(name);
    auto isTaken = [&taken](const std::string& candidate) {
        return std::find(taken.begin(), taken.end(), candidate) != taken.end();
    };
    if (!isTaken(base)) return base;
    // At most taken.size() candidates can be taken, so this ends.
    for (std::size_t number = 2;; ++number) {
        // With "Ann" and "Ann 2" taken, a third "Ann" becomes "Ann 3". The number is added after
        // the cut, so a name of 20 characters grows to 22 with " 2".
        std::string candidate = base + " " + std::to_string(number);
        if (!isTaken(candidate)) return candidate;
    }
}

std::optional<std::int64_t> relativeSeat(std::optional<std::int64_t> seat, std::int64_t viewer, std::int64_t count) {
    // A count of 0 would make the remainder below a division by zero.
    if (!seat || count < 1) return std::nullopt;
    // 128-bit arithmetic: the difference of two 64-bit values may not fit in 64 bits.
    const __int128 difference = static_cast<__int128>(*seat) - viewer;
    // In C++ the remainder takes the sign of the dividend, so count is added and the remainder
    // taken again. Seat 0 seen from seat 2 of 4: -2 % 4 is -2, plus 4 is 2, and the result is 2.
    const __int128 rotated = (difference % count + count) % count;
    // The value lies between 0 and count - 1, so it fits in 64 bits again.
    return static_cast<std::int64_t>(rotated);
}

}  // namespace zv
