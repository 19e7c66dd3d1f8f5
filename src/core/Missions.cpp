/*
 * Holds the fixed table of missions, picks three of them for a given day, and converts kinds and
 * progress to and from JSON. One private table feeds everything: the template list is copied from
 * it in the same order, and titles are looked up in it by id. Both tables are built on first use
 * and then never change, so pointers into them stay valid. The readers assign their output only
 * after the whole input has been accepted.
 */
#include "core/Missions.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zv {

namespace {

// Keeps the English title beside the template, because MissionTemplate has no field for it.
struct MissionRow {
    MissionTemplate mission;
    std::string_view title;
};

// Row order decides the daily picks, since pickDailyMissions works by index; moving, adding or
// removing a row changes which missions a day gets.
const std::vector<MissionRow>& rows() {
    static const std::vector<MissionRow> table{
        {{"play10", MissionKind::playHands, 10, 30, "suit.spade.fill"}, englishText("Play 10 hands")},
        {{"play25", MissionKind::playHands, 25, 60, "suit.spade.fill"}, englishText("Play 25 hands")},
        {{"win3", MissionKind::winHands, 3, 40, "trophy.fill"}, englishText("Win 3 hands")},
        {{"win6", MissionKind::winHands, 6, 70, "trophy.fill"}, englishText("Win 6 hands")},
        {{"show2", MissionKind::winShowdown, 2, 50, "eye.fill"}, englishText("Win 2 hands at showdown")},
        {{"bigpot", MissionKind::bigPot, 1, 60, "dollarsign.circle.fill"},
         englishText("Win a pot of 20 big blinds or more")},
        {{"strong2", MissionKind::strongHand, 2, 50, "star.fill"}, englishText("Win with two pair or better, twice")},
        {{"sng1", MissionKind::playTournament, 1, 40, "flag.checkered"}, englishText("Finish a Sit & Go")},
        {{"top3", MissionKind::topThree, 1, 80, "medal.fill"}, englishText("Finish in the top three of a Sit & Go")},
    };
    return table;
}

const MissionRow* findRow(std::string_view id) {
    const auto& table = rows();
    auto it = std::find_if(table.begin(), table.end(), [&](const MissionRow& row) { return row.mission.id == id; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

std::string_view rawValue(MissionKind kind) noexcept {
    switch (kind) {
        case MissionKind::playHands: return "playHands";
        case MissionKind::winHands: return "winHands";
        case MissionKind::winShowdown: return "winShowdown";
        case MissionKind::bigPot: return "bigPot";
        case MissionKind::strongHand: return "strongHand";
        case MissionKind::playTournament: return "playTournament";
        case MissionKind::topThree: return "topThree";
    }
    return "playHands";
}

std::optional<MissionKind> missionKindFromRaw(std::string_view raw) noexcept {
    for (MissionKind kind : kAllMissionKinds)
        if (rawValue(kind) == raw) return kind;
    return std::nullopt;
}

// The raw value is a view, so it is copied into a string that the JSON value can own.
void to_json(nlohmann::json& out, MissionKind kind) { out = std::string(rawValue(kind)); }

void from_json(const nlohmann::json& in, MissionKind& kind) {
    const std::string raw = json::asString(in);
    const auto parsed = missionKindFromRaw(raw);
    if (!parsed) throw json::DecodeError("Cannot initialize MissionKind from invalid String value " + raw);
    // Assigned last, so `kind` keeps its old value when the text is rejected.
    kind = *parsed;
}

// The lambda runs once, on the first call; later calls return the same vector.
const std::vector<MissionTemplate>& MissionTemplate::all() {
    static const std::vector<MissionTemplate> templates = [] {
        std::vector<MissionTemplate> out;
        for (const MissionRow& row : rows()) out.push_back(row.mission);
        return out;
    }();
    return templates;
}

const MissionTemplate* MissionTemplate::find(std::string_view id) {
    const auto& templates = all();
    auto it = std::find_if(templates.begin(), templates.end(), [&](const MissionTemplate& t) { return t.id == id; });
    return it == templates.end() ? nullptr : &*it;
}

std::string_view MissionTemplate::englishTitle(std::string_view id) {
    const MissionRow* row = findRow(id);
    // For an unknown id the result is the caller's own view, so it lives only as long as the text
    // passed in.
    return row ? row->title : id;
}

std::string MissionTemplate::title(std::string_view id) {
    const MissionRow* row = findRow(id);
    return row ? tr(row->title) : std::string(id);
}

void to_json(nlohmann::json& out, const MissionProgress& progress) {
    out = nlohmann::json::object();
    out["id"] = progress.id;
    out["count"] = progress.count;
    out["done"] = progress.done;
}

void from_json(const nlohmann::json& in, MissionProgress& progress) {
    // Filled separately and moved out at the end, so a throw part way leaves `progress` untouched.
    MissionProgress read;
    read.id = json::requireString(in, "id");
    read.count = json::optionalInt64(in, "count").value_or(0);
    if (read.count < 0) throw json::DecodeError("A mission count cannot be negative.");
    read.done = json::optionalBool(in, "done").value_or(false);
    progress = std::move(read);
}

// Day 0 starts at index 0 and steps to 2 and 4, giving play10, win3 and show2. Day −1 reduces to
// 8, starts at 40 mod 9 = 4 and steps to 6 and 8, giving show2, strong2 and top3.
std::vector<MissionTemplate> pickDailyMissions(std::int64_t day) {
    const auto& templates = MissionTemplate::all();
    const auto n = static_cast<std::int64_t>(templates.size());
    // (5·day) mod 9 without overflow: reduce the day first.
    std::int64_t i = ((day % n) + n) % n * 5 % n;
    std::vector<MissionTemplate> picks;
    std::vector<MissionKind> taken;
    // The step 2 is coprime with 9, so n steps visit every template once.
    for (std::int64_t step = 0; step < n && picks.size() < kDailyMissionCount; ++step) {
        const MissionTemplate& candidate = templates[static_cast<std::size_t>(i)];
        // Rows of one kind are neighbours in the present table, and three steps of 2 never land on
        // two neighbours, so this skips nothing today; it keeps the kinds distinct if the table
        // changes.
        if (std::find(taken.begin(), taken.end(), candidate.kind) == taken.end()) {
            picks.push_back(candidate);
            taken.push_back(candidate.kind);
        }
        // Wraps past the end: from index 7 the next is 9 mod 9 = 0.
        i = (i + 2) % n;
    }
    return picks;
}

}  // namespace zv
