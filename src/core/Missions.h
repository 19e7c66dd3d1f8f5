#pragma once
// Daily missions: the nine mission templates, the kinds of event they count,
// one mission's progress as the progress record stores it, and the daily
// pick of three templates.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The kind of event a mission counts; its raw value (and JSON form) is the case name.
enum class MissionKind { playHands, winHands, winShowdown, bigPot, strongHand, playTournament, topThree };

inline constexpr std::array<MissionKind, 7> kAllMissionKinds{
    MissionKind::playHands,  MissionKind::winHands,       MissionKind::winShowdown, MissionKind::bigPot,
    MissionKind::strongHand, MissionKind::playTournament, MissionKind::topThree};

std::string_view rawValue(MissionKind kind) noexcept;
// The kind whose case name is exactly `raw`; nothing for any other text.
std::optional<MissionKind> missionKindFromRaw(std::string_view raw) noexcept;

void to_json(nlohmann::json& out, MissionKind kind);
// Any value but one of the case names throws json::DecodeError.
void from_json(const nlohmann::json& in, MissionKind& kind);

struct MissionTemplate {
    std::string id;  // stable; also the key of the mission's progress
    MissionKind kind = MissionKind::playHands;
    std::int64_t goal = 1;    // the count that completes it
    std::int64_t reward = 0;  // XP paid on completion
    std::string icon;         // symbol image name

    // The nine templates in their fixed order (the daily pick walks it).
    static const std::vector<MissionTemplate>& all();
    // The template with that id, or nullptr.
    static const MissionTemplate* find(std::string_view id);
    // The localised display text of an id ("Play 10 hands"); the id itself
    // for an id outside the table.
    static std::string title(std::string_view id);
    std::string title() const { return title(id); }
    // The English key of that text (the id itself for an unknown id).
    static std::string_view englishTitle(std::string_view id);

    friend bool operator==(const MissionTemplate&, const MissionTemplate&) = default;
};

// Today's progress on one mission.
struct MissionProgress {
    std::string id;
    std::int64_t count = 0;  // events counted so far; not capped at the goal
    bool done = false;       // completed and paid

    friend bool operator==(const MissionProgress&, const MissionProgress&) = default;
};

// {"id", "count", "done"}, all three always written. Reading requires "id";
// "count" and "done" may be missing or null. A wrong type, or a negative
// count, throws json::DecodeError.
void to_json(nlohmann::json& out, const MissionProgress& progress);
void from_json(const nlohmann::json& in, MissionProgress& progress);

inline constexpr std::size_t kDailyMissionCount = 3;

// The day's three templates in pick order: start at template (5·day) mod 9,
// step by 2 (mod 9), taking each template whose kind is not yet taken. A
// pure function of the day; the picks repeat every nine days.
std::vector<MissionTemplate> pickDailyMissions(std::int64_t day);

}  // namespace zv
