#pragma once
// Twenty-One in the game history: the row of a stored log, the sample logs of
// the reference pages, and the registration that hands both, the header
// reader and the replay screen (BlackjackReplayScreen) to the records (see
// records/view/ReplayGames.h).

#include "games/twentyone/BlackjackReplay.h"
#include "records/view/HistoryRows.h"
#include "records/view/ReplayGames.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace zv::history {

// A Twenty-One log's row: the net of the recorded seat over every round
// (never "Unfinished"; a zero is "+0" in the even tone), the round count, the
// names and the indented log.
HistoryRow blackjackRow(const twentyone::BJReplay& log);
// The same from a stored log; nothing when it does not read as a Twenty-One log.
std::optional<HistoryRow> blackjackRowFromJson(const nlohmann::json& log);

}  // namespace zv::history

namespace zv::ui {

// Sample number `index` as it is stored, started `hoursAgo` before now (on
// the shared scheduler): three tables of names in turn, each a few rounds
// that every seat plays by basic strategy from a seeded shoe.
twentyone::BJReplay blackjackSampleLog(int index, double hoursAgo);

// Twenty-One's registration: its header reader, rows, replay screen and samples.
ReplayGame blackjackReplayGame();

}  // namespace zv::ui
