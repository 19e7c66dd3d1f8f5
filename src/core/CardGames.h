#pragma once
// The nine card games besides poker: one catalogue for the whole program
// (rooms, table set-up, lobbies, saved games, history and statistics all name
// a game by its kind), and the small per-game record of how often it was
// played and won and how many points it brought.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

enum class CardGameKind {
    bigTwo,
    douDizhu,
    shengji,
    blackjack,
    thirteen,
    pineapple,
    solitaire,  // Klondike
    freecell,
    spider,
};

// Every kind, in catalogue order.
inline constexpr std::array<CardGameKind, 9> kAllCardGameKinds{
    CardGameKind::bigTwo,    CardGameKind::douDizhu,  CardGameKind::shengji,
    CardGameKind::blackjack, CardGameKind::thirteen,  CardGameKind::pineapple,
    CardGameKind::solitaire, CardGameKind::freecell,  CardGameKind::spider};

// The raw value: the case name ("bigTwo", "freecell", …). It is the kind's
// identity in lists, maps, JSON and stored records.
std::string_view rawValue(CardGameKind kind) noexcept;
// Exact match of a raw value, letter case included; nothing for any other text.
std::optional<CardGameKind> cardGameKindFromRaw(std::string_view raw) noexcept;

// The title, localised ("Big Two", "FreeCell", …).
std::string title(CardGameKind kind);
// The one-line description, localised.
std::string blurb(CardGameKind kind);
// The game's symbol (a name of the bundled icon set): its tile, found tables
// and lists show it.
std::string_view cardGameSymbol(CardGameKind kind) noexcept;
// The Chinese title: the simplified form when `languageCode` (the interface
// language code in force) begins with "zh-Hans", the traditional form otherwise.
std::string_view chineseTitle(CardGameKind kind, std::string_view languageCode) noexcept;
// True for the games people nearby can host and join (Big Two, Dou Dizhu,
// Shengji, Blackjack); the others are played alone or watched.
constexpr bool isHostable(CardGameKind kind) noexcept {
    return kind == CardGameKind::bigTwo || kind == CardGameKind::douDizhu || kind == CardGameKind::shengji ||
           kind == CardGameKind::blackjack;
}

// JSON: the raw string; any other value throws json::DecodeError.
void to_json(nlohmann::json& out, CardGameKind kind);
void from_json(const nlohmann::json& in, CardGameKind& kind);

// One game's record. All zero for a game never played.
struct CardGameRecord {
    std::int64_t played = 0;
    std::int64_t won = 0;
    std::int64_t points = 0;      // sum of the local player's results (may be negative)
    std::int64_t bestPoints = 0;  // best single result; 0 until a game beats it

    friend bool operator==(const CardGameRecord&, const CardGameRecord&) = default;

    // The record after one more finished game: played + 1, won + 1 when the
    // local player won, points + result, bestPoints the larger of the old
    // best and the result. The sums saturate at the 64-bit limits instead of
    // overflowing (a stored record may hold any value).
    CardGameRecord adding(bool localPlayerWon, std::int64_t result) const noexcept;
};

// JSON: {"played", "won", "points", "bestPoints"}, all four written. On
// reading each key is optional (missing or null gives 0); a present value
// that is not an integer in the 64-bit range throws json::DecodeError.
void to_json(nlohmann::json& out, const CardGameRecord& record);
void from_json(const nlohmann::json& in, CardGameRecord& record);

// The records of the games played so far, keyed by raw value. Names that are
// no kind (from a newer or older version) are kept as they are.
using CardGameRecords = std::map<std::string, CardGameRecord, std::less<>>;

// Reads a whole records map: a JSON object whose every member is a record.
// Throws json::DecodeError for anything else.
CardGameRecords decodeCardGameRecords(const nlohmann::json& value);
nlohmann::json encodeCardGameRecords(const CardGameRecords& records);

}  // namespace zv

template <>
struct std::hash<zv::CardGameKind> {
    std::size_t operator()(zv::CardGameKind kind) const noexcept {
        return std::hash<std::string_view>{}(zv::rawValue(kind));
    }
};
