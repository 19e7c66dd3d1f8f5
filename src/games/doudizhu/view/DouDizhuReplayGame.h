#pragma once
// Dou Dizhu in the game history: the row of a stored log, the sample logs of
// the reference pages, and the registration that hands both, the header
// reader and the replay screen (DouDizhuReplayScreen) to the records (see
// records/view/ReplayGames.h).

#include "games/doudizhu/DouDizhuReplay.h"
#include "records/view/HistoryRows.h"
#include "records/view/ReplayGames.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace zv::history {

// A Dou Dizhu log's row: the human seat's net over the rounds with an
// outcome (or "Unfinished"), the count of those rounds ("%n rounds"), the
// names and the indented log.
HistoryRow douDizhuRow(const doudizhu::Replay& log);
// The same from a stored log; nothing when it does not read as a Dou Dizhu log.
std::optional<HistoryRow> douDizhuRowFromJson(const nlohmann::json& log);

}  // namespace zv::history

namespace zv::ui {

// Sample number `index` as it is stored, started `hoursAgo` before now (on
// the shared scheduler): three computer-played games of one to three rounds
// at three tables of names in turn.
doudizhu::Replay douDizhuSampleLog(int index, double hoursAgo);

// Dou Dizhu's registration: its header reader, rows, replay screen and samples.
ReplayGame douDizhuReplayGame();

}  // namespace zv::ui
