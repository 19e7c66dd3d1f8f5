#pragma once
// Dou Dizhu in the game history: the row of a stored log, and the
// registration that hands it, the header reader and the replay screen
// (DouDizhuReplayScreen) to the records (see records/view/ReplayGames.h).
// It keeps no sample logs.

#include "games/doudizhu/DouDizhuReplay.h"
#include "records/view/HistoryRows.h"
#include "records/view/ReplayGames.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace zv::history {

// A Dou Dizhu log's row: the human seat's net over the finished deals (or
// "Unfinished"), the finished-deal count, the names and the indented log.
HistoryRow douDizhuRow(const doudizhu::Replay& log);
// The same from a stored log; nothing when it does not read as a Dou Dizhu log.
std::optional<HistoryRow> douDizhuRowFromJson(const nlohmann::json& log);

}  // namespace zv::history

namespace zv::ui {

// Dou Dizhu's registration: its header reader, rows and replay screen.
ReplayGame douDizhuReplayGame();

}  // namespace zv::ui
