#pragma once
// Achievements (nineteen one-time milestones) and the progress record that
// keeps them with the XP, the hand counters, the daily missions, the daily
// bonus and the dealer tips.

#include "core/Missions.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct Achievement {
    std::string id;    // stable; the key in the progress record
    std::string icon;  // symbol image name

    // The catalogue in its fixed order (the rewards screen lists it so).
    static const std::vector<Achievement>& all();
    // The entry with exactly that id, or nullptr.
    static const Achievement* find(std::string_view id);
    // Localised title and description; for an id outside the catalogue the
    // title is the id itself and the description is empty.
    static std::string title(std::string_view id);
    static std::string detail(std::string_view id);

    friend bool operator==(const Achievement&, const Achievement&) = default;
};

// XP paid by every achievement except the one unlocked without XP.
inline constexpr std::int64_t kAchievementXP = 50;

// ---- The progress record ------------------------------------------------------

// Preference key of the stored record.
inline constexpr std::string_view kProgressKey = "zvc.progress.v1";

struct ProgressData {
    std::int64_t xp = 0;
    std::int64_t handsPlayed = 0;  // Hold'em hands reported
    std::int64_t handsWon = 0;
    std::map<std::string, std::int64_t> achievements;  // earned id → day number of earning
    std::int64_t missionDay = 0;                        // day of the current missions; 0 at first
    std::vector<MissionProgress> missions;              // in pick order
    std::int64_t lastBonusDay = 0;                      // 0 when never claimed
    std::int64_t streak = 0;                            // consecutive claim days ending at lastBonusDay
    std::optional<std::int64_t> tips;                   // none until the first tip

    friend bool operator==(const ProgressData&, const ProgressData&) = default;
};

// The keys "xp", "handsPlayed", "handsWon", "achievements" (id → day),
// "missionDay", "missions", "lastBonusDay", "streak" and "tips" ("tips" left
// out while none). Reading is tolerant of missing or null keys (the fresh
// value) but strict about types: a wrong type anywhere, a mission without
// "id", or a negative counter (xp, hands, streak, tips, a mission count)
// throws json::DecodeError.
void to_json(nlohmann::json& out, const ProgressData& data);
void from_json(const nlohmann::json& in, ProgressData& data);

// The stored bytes of a record, and back; nothing when the text is not a
// readable record.
std::string encodeProgressData(const ProgressData& data);
std::optional<ProgressData> decodeProgressData(std::string_view text);

}  // namespace zv
