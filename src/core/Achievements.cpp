/*
 * Holds the achievement catalogue and converts the progress record to and from JSON text. One
 * static table feeds everything about achievements: the public catalogue copies its ids and icons,
 * and the title and detail lookups translate its texts. Encoding runs through to_json, decoding
 * through from_json, which throws on bad data; decodeProgressData turns those exceptions into an
 * empty result.
 */
#include "core/Achievements.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zv {

namespace {

// The texts are kept untranslated and passed to tr on each request, because the table is built
// only once and would otherwise stay in the language of its first use.
struct AchievementRow {
    Achievement entry;
    std::string_view title;
    std::string_view detail;
};

// Row order is the order of the public catalogue. The ids are also the keys of earned achievements
// in stored records, so renaming one cuts existing records off from their entry.
const std::vector<AchievementRow>& rows() {
    static const std::vector<AchievementRow> table{
        {{"first_hand", "figure.walk"}, englishText("First Steps"), englishText("Play your first hand.")},
        {{"first_win", "drop.fill"}, englishText("First Blood"), englishText("Win a hand.")},
        {{"hands_100", "calendar"}, englishText("Regular player"), englishText("Play 100 hands.")},
        {{"wins_50", "tray.full.fill"}, englishText("Pot Collector"), englishText("Win 50 hands.")},
        {{"showdown", "eye.fill"}, englishText("Show and Tell"), englishText("Win a hand at showdown.")},
        {{"flush", "drop.triangle.fill"}, englishText("Flush with Success"),
         englishText("Win with a flush or better.")},
        {{"boat", "house.fill"}, englishText("Full House Party"), englishText("Win with a full house or better.")},
        {{"quads", "square.grid.2x2.fill"}, englishText("Quad Squad"),
         englishText("Win with four of a kind or better.")},
        {{"big_pot", "fish.fill"}, englishText("Big Fish"), englishText("Win a pot of 30 big blinds or more.")},
        {{"all_in_win", "bolt.heart.fill"}, englishText("Nerves of Steel"), englishText("Win a hand while all-in.")},
        {{"champion", "crown.fill"}, englishText("Champion"), englishText("Win a Sit & Go.")},
        {{"podium", "medal.fill"}, englishText("On the Podium"), englishText("Finish in the money in a Sit & Go.")},
        {{"duelist", "person.2.fill"}, englishText("Duelist"), englishText("Win a heads-up match.")},
        {{"streak_3", "flame.fill"}, englishText("Regular Visitor"),
         englishText("Claim the daily bonus 3 days in a row.")},
        {{"streak_7", "flame.circle.fill"}, englishText("Dedicated"),
         englishText("Claim the daily bonus 7 days in a row.")},
        {{"belt_orange", "figure.martial.arts"}, englishText("Orange Belt"), englishText("Reach level 10.")},
        {{"generous", "gift.fill"}, englishText("Generous"), englishText("Tip the dealer 5 times.")},
        {{"jackpot", "sparkles"}, englishText("Jackpot Winner"), englishText("Win a Jackpot game.")},
        {{"jackpot_25", "star.circle.fill"}, englishText("Lucky Spin"), englishText("Spin a jackpot of ×25 or more.")},
    };
    return table;
}

const AchievementRow* findRow(std::string_view id) {
    const auto& table = rows();
    auto it = std::find_if(table.begin(), table.end(), [&](const AchievementRow& row) { return row.entry.id == id; });
    return it == table.end() ? nullptr : &*it;
}

// A missing counter reads as 0, but a negative one throws, which makes from_json reject the whole
// record rather than repair it.
std::int64_t readCounter(const nlohmann::json& in, std::string_view key) {
    const std::int64_t value = json::optionalInt64(in, key).value_or(0);
    if (value < 0) throw json::DecodeError("The counter \"" + std::string(key) + "\" cannot be negative.");
    return value;
}

}  // namespace

// The copy is made on the first call and never changed afterwards, so references to it and the
// pointers handed out by find stay valid until the program's statics are destroyed.
const std::vector<Achievement>& Achievement::all() {
    static const std::vector<Achievement> catalogue = [] {
        std::vector<Achievement> out;
        for (const AchievementRow& row : rows()) out.push_back(row.entry);
        return out;
    }();
    return catalogue;
}

const Achievement* Achievement::find(std::string_view id) {
    const auto& catalogue = all();
    auto it = std::find_if(catalogue.begin(), catalogue.end(), [&](const Achievement& a) { return a.id == id; });
    return it == catalogue.end() ? nullptr : &*it;
}

std::string Achievement::title(std::string_view id) {
    const AchievementRow* row = findRow(id);
    return row ? tr(row->title) : std::string(id);
}

std::string Achievement::detail(std::string_view id) {
    const AchievementRow* row = findRow(id);
    return row ? tr(row->detail) : std::string();
}

void to_json(nlohmann::json& out, const ProgressData& data) {
    out = nlohmann::json::object();
    out["xp"] = data.xp;
    out["handsPlayed"] = data.handsPlayed;
    out["handsWon"] = data.handsWon;
    // Starting from an explicit object, and from an explicit array for the missions below, writes
    // empty collections as {} and [] instead of null.
    nlohmann::json achievements = nlohmann::json::object();
    for (const auto& [id, day] : data.achievements) achievements[id] = day;
    out["achievements"] = std::move(achievements);
    out["missionDay"] = data.missionDay;
    nlohmann::json missions = nlohmann::json::array();
    for (const MissionProgress& mission : data.missions) missions.push_back(mission);
    out["missions"] = std::move(missions);
    out["lastBonusDay"] = data.lastBonusDay;
    out["streak"] = data.streak;
    if (data.tips) out["tips"] = *data.tips;
}

// Everything is read into a local record and moved into data at the very end, so an exception
// halfway leaves the caller's record as it was.
void from_json(const nlohmann::json& in, ProgressData& data) {
    json::asObject(in);
    ProgressData read;
    read.xp = readCounter(in, "xp");
    read.handsPlayed = readCounter(in, "handsPlayed");
    read.handsWon = readCounter(in, "handsWon");
    if (const nlohmann::json* achievements = json::findKey(in, "achievements")) {
        // The id is not checked against the catalogue: an entry with an unfamiliar id is kept and
        // written out again on the next save.
        for (const auto& [id, day] : json::asObject(*achievements).items()) read.achievements[id] = json::asInt64(day);
    }
    // The day numbers, here and in lastBonusDay, bypass readCounter, so a negative day is accepted
    // where a negative counter is not.
    read.missionDay = json::optionalInt64(in, "missionDay").value_or(0);
    if (const nlohmann::json* missions = json::findKey(in, "missions")) {
        read.missions = json::readList<MissionProgress>(
            *missions, [](const nlohmann::json& element) { return element.get<MissionProgress>(); });
    }
    read.lastBonusDay = json::optionalInt64(in, "lastBonusDay").value_or(0);
    read.streak = readCounter(in, "streak");
    // The key is looked up first because readCounter would turn a missing count into 0, and "no
    // tip yet" has to remain distinct from a stored 0.
    if (json::findKey(in, "tips")) read.tips = readCounter(in, "tips");
    data = std::move(read);
}

std::string encodeProgressData(const ProgressData& data) { return json::dump(nlohmann::json(data)); }

// Text that does not parse is caught by the first check; valid JSON of the wrong shape shows up as
// an exception from from_json. Both exception types are caught, since the json helpers throw
// DecodeError and the library has its own.
std::optional<ProgressData> decodeProgressData(std::string_view text) {
    const auto parsed = json::parse(text);
    if (!parsed) return std::nullopt;
    try {
        return parsed->get<ProgressData>();
    } catch (const json::DecodeError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace zv
