#pragma once
// The length of a Shengji match: a quick match to level 6, or a full match
// to the Ace. Stored and sent as "quick" or "full". The Shengji session
// names it ShengjiSession::Goal; the launching code and the table choice
// carry it before any Shengji table exists.

#include <optional>
#include <string_view>

namespace zv {

enum class ShengjiGoal { quick, full };

constexpr std::string_view rawValue(ShengjiGoal goal) noexcept {
    return goal == ShengjiGoal::full ? std::string_view("full") : std::string_view("quick");
}

// The goal of that exact stored text; nothing for any other text.
constexpr std::optional<ShengjiGoal> shengjiGoalFromRaw(std::string_view raw) noexcept {
    if (raw == "quick") return ShengjiGoal::quick;
    if (raw == "full") return ShengjiGoal::full;
    return std::nullopt;
}

}  // namespace zv
