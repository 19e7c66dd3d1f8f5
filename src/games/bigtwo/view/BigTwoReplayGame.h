#pragma once
// Big Two in the game history: the row of a stored log, the sample logs of
// the reference pages, and the registration that hands both, the header
// reader and the replay screen to the records (see records/view/ReplayGames.h).

#include "games/bigtwo/BigTwoReplay.h"
#include "records/view/HistoryRows.h"
#include "records/view/ReplayGames.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace zv::history {

// A Big Two log's row: the net over the settled rounds (or "Unfinished"),
// the settled-round count, the names and the indented log.
HistoryRow bigTwoRow(const bigtwo::Replay& log);
// The same from a stored log; nothing when it does not read as a Big Two log.
std::optional<HistoryRow> bigTwoRowFromJson(const nlohmann::json& log);

}  // namespace zv::history

namespace zv::ui {

// Sample number `index` as it is stored, started `hoursAgo` before now (on
// the shared scheduler): four tables of names in turn, the fourth with no
// settled round.
bigtwo::Replay bigTwoSampleLog(int index, double hoursAgo);

// Big Two's registration: its header reader, rows, replay screen
// (BigTwoReplayScreen) and samples.
ReplayGame bigTwoReplayGame();

}  // namespace zv::ui
