/*
 * Keeps one constant table of names, titles and descriptions for the card games, and turns kinds
 * and game records into JSON and back. Lookups by kind go through entry, which uses the kind's
 * number as the row index, so the rows must keep the order of the enumeration. A kind travels
 * through JSON as its raw name. The decoders finish reading before they hand over a result, so a
 * throw leaves the caller's value as it was.
 */
#include "core/CardGames.h"
#include "platform/base/Saturating.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace zv {

namespace {

// The raw name and both Chinese titles are views of string literals, so they stay valid for the
// whole run of the program.
struct Entry {
    std::string_view raw;
    const char* title;  // English: the localisation key
    std::string_view simplified;
    std::string_view traditional;
    const char* blurb;  // English: the localisation key
};

// In the order of CardGameKind.
constexpr std::array<Entry, 9> kCatalogue{{
    {"bigTwo", englishText("Big Two"), "大老二", "大老二",
     englishText("4 players. Shed your cards first. 2 is the highest card.")},
    {"douDizhu", englishText("Dou Dizhu"), "斗地主", "鬥地主",
     englishText("3 players. Bid to be the landlord against two peasants. Bombs and the rocket.")},
    {"shengji", englishText("Shengji"), "升级 · 拖拉机", "升級 · 拖拉機",
     englishText("4 players, 2 teams. Trump, tractors and points. Climb from 2 to Ace.")},
    {"blackjack", englishText("Twenty-One"), "二十一点", "二十一點",
     englishText("Beat the dealer to 21. Double, split, insurance. Blackjack pays 3 to 2.")},
    {"thirteen", englishText("Thirteen"), "十三水", "十三水",
     englishText("4 players. Set 13 cards into three rows in secret. Shoot, home runs and special hands.")},
    {"pineapple", englishText("Pineapple"), "大菠萝", "大菠蘿",
     englishText("3 players. Build three rows face up, a few cards at a time. Royalties and Fantasyland.")},
    {"solitaire", englishText("Solitaire"), "纸牌接龙", "紙牌接龍",
     englishText("Klondike. Draw one or three, undo, hints, and deals that can always be won.")},
    {"freecell", englishText("FreeCell"), "空当接龙", "空當接龍",
     englishText("Eight columns and four free cells. Nearly every deal can be won with careful play.")},
    {"spider", englishText("Spider"), "蜘蛛纸牌", "蜘蛛紙牌",
     englishText("Build whole suits from king to ace. One, two or four suits.")},
}};

// The kind must be one of the enumerators, because its number is the index: freecell is 7 and
// picks the eighth row. A new kind needs its row at the matching position.
const Entry& entry(CardGameKind kind) noexcept { return kCatalogue[static_cast<std::size_t>(kind)]; }


}  // namespace

std::string_view rawValue(CardGameKind kind) noexcept { return entry(kind).raw; }

std::optional<CardGameKind> cardGameKindFromRaw(std::string_view raw) noexcept {
    // Searches by kind rather than by row, so a kind left out of kAllCardGameKinds could be
    // written but not read back.
    for (CardGameKind kind : kAllCardGameKinds)
        if (entry(kind).raw == raw) return kind;
    return std::nullopt;
}

std::string title(CardGameKind kind) { return tr(entry(kind).title); }

std::string blurb(CardGameKind kind) { return tr(entry(kind).blurb); }

std::string_view cardGameSymbol(CardGameKind kind) noexcept {
    switch (kind) {
    case CardGameKind::bigTwo: return "2.square.fill";
    case CardGameKind::douDizhu: return "crown.fill";
    case CardGameKind::shengji: return "arrow.up.right.circle.fill";
    case CardGameKind::blackjack: return "21.circle.fill";
    case CardGameKind::thirteen: return "water.waves";
    case CardGameKind::pineapple: return "leaf.fill";
    case CardGameKind::solitaire: return "rectangle.portrait.on.rectangle.portrait.fill";
    case CardGameKind::freecell: return "square.grid.4x3.fill";
    case CardGameKind::spider: return "ladybug.fill";
    }
    // Only a value outside the enumeration gets here.
    return "";
}

std::string_view chineseTitle(CardGameKind kind, std::string_view languageCode) noexcept {
    // A prefix test, so "zh-Hans-CN" also gives the simplified form, while "zh-Hant", "en" and an
    // empty code give the traditional one.
    return languageCode.starts_with("zh-Hans") ? entry(kind).simplified : entry(kind).traditional;
}

// Stored by name, so renumbering the enumeration leaves saved data readable; renaming a raw value
// does not.
void to_json(nlohmann::json& out, CardGameKind kind) { out = std::string(rawValue(kind)); }

void from_json(const nlohmann::json& in, CardGameKind& kind) {
    const std::string raw = json::asString(in);
    const auto value = cardGameKindFromRaw(raw);
    if (!value) throw json::DecodeError("Cannot initialize CardGameKind from invalid String value " + raw);
    kind = *value;
}

CardGameRecord CardGameRecord::adding(bool localPlayerWon, std::int64_t result) const noexcept {
    // Works on a copy. From an all-zero record, a lost game with result -5 gives played 1, points
    // -5 and bestPoints still 0; a win of 12 then gives points 7 and bestPoints 12.
    CardGameRecord next = *this;
    next.played = saturatingAdd(played, 1);
    if (localPlayerWon) next.won = saturatingAdd(won, 1);
    next.points = saturatingAdd(points, result);
    next.bestPoints = std::max(bestPoints, result);
    return next;
}

void to_json(nlohmann::json& out, const CardGameRecord& record) {
    out = nlohmann::json{{"played", record.played},
                         {"won", record.won},
                         {"points", record.points},
                         {"bestPoints", record.bestPoints}};
}

void from_json(const nlohmann::json& in, CardGameRecord& record) {
    // Called for its type check alone; the members are read from the same value below.
    json::asObject(in);
    CardGameRecord read;
    read.played = json::optionalInt64(in, "played").value_or(0);
    read.won = json::optionalInt64(in, "won").value_or(0);
    read.points = json::optionalInt64(in, "points").value_or(0);
    read.bestPoints = json::optionalInt64(in, "bestPoints").value_or(0);
    record = read;
}

CardGameRecords decodeCardGameRecords(const nlohmann::json& value) {
    const nlohmann::json& object = json::asObject(value);
    CardGameRecords records;
    // Names are not checked against the catalogue. One member that fails to decode throws and ends
    // the whole read, so no partial map is returned.
    for (auto it = object.begin(); it != object.end(); ++it) records.emplace(it.key(), it.value().get<CardGameRecord>());
    return records;
}

nlohmann::json encodeCardGameRecords(const CardGameRecords& records) {
    // Starts as an object because a default JSON value is null: an empty map must give {} for
    // decodeCardGameRecords to accept it.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, record] : records) out[name] = record;
    return out;
}

}  // namespace zv
