#pragma once
// Shengji in the game history: the row of a stored log. The result is the
// match's ("Won" / "Lost" for the recorded player, "First team won" /
// "Second team won" when nobody was recorded, "Unfinished" until the match
// has a winner), the summary its deals, levels and flags ("3 deals · levels
// 5 – J · partial view · from a saved game"), the players its two teams
// ("A & C  vs  B & D").

#include "games/shengji/ShengjiReplay.h"
#include "records/view/HistoryRows.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace zv::history {

HistoryRow shengjiRow(const shengji::ShengjiReplay& log);
// The same from a stored log; nothing when it does not read as a Shengji log.
std::optional<HistoryRow> shengjiRowFromJson(const nlohmann::json& log);

}  // namespace zv::history
