#include "net/wire/CardLobby.h"

#include "core/Palette.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>

namespace zv {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxSeatNameCharacters = 20;
// Every hostable card game seats three or four.
constexpr std::size_t kMinLobbySeats = 3;
constexpr std::size_t kMaxLobbySeats = 4;
constexpr std::string_view kDefaultSeatName = "Player";
constexpr char32_t kReplacement = 0xFFFD;

[[noreturn]] void failDecode(std::string message) { throw json::DecodeError(std::move(message)); }

constexpr std::array<BannerInfo::Tint, 4> kAllTints{BannerInfo::Tint::gold, BannerInfo::Tint::bad,
                                                    BannerInfo::Tint::neon, BannerInfo::Tint::white};
constexpr std::array<CardLobbySeat::Kind, 4> kAllSeatKinds{CardLobbySeat::Kind::host, CardLobbySeat::Kind::guest,
                                                           CardLobbySeat::Kind::bot, CardLobbySeat::Kind::open};

// ---------------------------------------------------------------------------
// UTF-8, decoded leniently: every malformed byte becomes U+FFFD, so any byte
// string gives a valid text.

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, point = lead & 0x1Fu, minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, point = lead & 0x0Fu, minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, point = lead & 0x07u, minimum = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t used = 1;
        for (; used < length && i + used < text.size(); ++used) {
            const auto next = static_cast<unsigned char>(text[i + used]);
            if ((next & 0xC0u) != 0x80u) break;
            point = (point << 6) | (next & 0x3Fu);
        }
        const bool valid = used == length && point >= minimum && point <= 0x10FFFF &&
                           !(point >= 0xD800 && point <= 0xDFFF);
        out.push_back(valid ? point : kReplacement);
        i += valid ? length : 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

// White space and line breaks of Unicode.
bool isWhitespaceOrNewline(char32_t c) noexcept {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

constexpr char32_t kZeroWidthJoiner = 0x200D;

bool isRegionalIndicator(char32_t c) noexcept { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// Code points that belong to the character before them: combining marks,
// variation selectors, emoji skin tones and emoji tag characters.
bool extendsCluster(char32_t c) noexcept {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF) ||
           c == kZeroWidthJoiner;
}

// Where the user-perceived character starting at `start` ends. An
// approximation of the Unicode rules that covers accents, emoji sequences
// and flags.
std::size_t clusterEnd(const std::u32string& points, std::size_t start) {
    std::size_t end = start + 1;
    if (points[start] == U'\r' && end < points.size() && points[end] == U'\n') return end + 1;
    if (isRegionalIndicator(points[start]) && end < points.size() && isRegionalIndicator(points[end])) ++end;
    while (end < points.size()) {
        if (points[end - 1] == kZeroWidthJoiner) {
            ++end;  // the joiner takes the next code point into the cluster
        } else if (extendsCluster(points[end])) {
            ++end;
        } else {
            break;
        }
    }
    return end;
}

std::string seatNameBase(std::string_view name) {
    const std::u32string points = decodeUtf8(name);
    std::size_t first = 0;
    std::size_t last = points.size();
    while (first < last && isWhitespaceOrNewline(points[first])) ++first;
    while (last > first && isWhitespaceOrNewline(points[last - 1])) --last;
    const std::u32string trimmed = points.substr(first, last - first);

    std::size_t end = 0;
    for (std::size_t count = 0; end < trimmed.size() && count < kMaxSeatNameCharacters; ++count)
        end = clusterEnd(trimmed, end);

    std::string out;
    out.reserve(end * 4);
    for (std::size_t i = 0; i < end; ++i) appendUtf8(out, trimmed[i]);
    return out.empty() ? std::string(kDefaultSeatName) : out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Banners

BannerInfo BannerInfo::fromGameBanner(const GameBanner& banner) {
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
    Rgba colour = Rgba::rgb(1, 1, 1);
    switch (tint) {
        case Tint::gold: colour = Palette::gold; break;
        case Tint::bad: colour = Palette::bad; break;
        case Tint::neon: colour = Palette::neon; break;
        case Tint::white: break;
    }
    return GameBanner::make(text, icon, colour);
}

std::string_view rawValue(BannerInfo::Tint tint) noexcept {
    switch (tint) {
        case BannerInfo::Tint::gold: return "gold";
        case BannerInfo::Tint::bad: return "bad";
        case BannerInfo::Tint::neon: return "neon";
        case BannerInfo::Tint::white: return "white";
    }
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

void to_json(nlohmann::json& out, BannerInfo::Tint value) { out = std::string(rawValue(value)); }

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
    from_json(json::requireKey(in, "game"), read.game);
    // Only the games people can host have a lobby.
    if (!isHostable(read.game)) failDecode("A lobby for " + std::string(rawValue(read.game)) + " cannot exist.");
    read.goal = json::requireString(in, "goal");
    read.tableName = json::requireString(in, "tableName");
    read.hostName = json::requireString(in, "hostName");
    read.seats = json::requireList<CardLobbySeat>(in, "seats", [](const Json& element) {
        CardLobbySeat seat;
        from_json(element, seat);
        return seat;
    });
    if (read.seats.size() < kMinLobbySeats || read.seats.size() > kMaxLobbySeats)
        failDecode("A card table with " + std::to_string(read.seats.size()) + " seats cannot exist.");
    // Entry i is seat i: a guest finds a seat by its index.
    for (std::size_t i = 0; i < read.seats.size(); ++i) {
        if (read.seats[i].id < 0 || static_cast<std::uint64_t>(read.seats[i].id) != i)
            failDecode("Lobby seat " + std::to_string(i) + " has the id " + std::to_string(read.seats[i].id) + ".");
    }
    value = std::move(read);
}

// ---------------------------------------------------------------------------
// Seating

std::string uniqueSeatName(std::string_view name, const std::vector<std::string>& taken) {
    const std::string base = seatNameBase(name);
    auto isTaken = [&taken](const std::string& candidate) {
        return std::find(taken.begin(), taken.end(), candidate) != taken.end();
    };
    if (!isTaken(base)) return base;
    // At most taken.size() candidates can be taken, so this ends.
    for (std::size_t number = 2;; ++number) {
        std::string candidate = base + " " + std::to_string(number);
        if (!isTaken(candidate)) return candidate;
    }
}

std::optional<std::int64_t> relativeSeat(std::optional<std::int64_t> seat, std::int64_t viewer, std::int64_t count) {
    if (!seat || count < 1) return std::nullopt;
    // 128-bit arithmetic: the difference of two 64-bit values may not fit in 64 bits.
    const __int128 difference = static_cast<__int128>(*seat) - viewer;
    const __int128 rotated = (difference % count + count) % count;
    return static_cast<std::int64_t>(rotated);
}

}  // namespace zv
