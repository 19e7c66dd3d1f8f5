#pragma once
// Dou Dizhu in the replay store and the game history: files
// "doudizhu-<id>.json" read back with the Dou Dizhu log reader, and the
// history row of a stored log. No replay screen yet, so the history cannot
// open these logs.

#include "games/doudizhu/DouDizhuReplay.h"
#include "records/view/HistoryRows.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace zv {

namespace ui {
class GameHistoryModel;
}
class ReplayStore;

// Installs the Dou Dizhu header reader on the store and, when a history is
// given, the Dou Dizhu row reader on it. Call it once before use.
void registerDouDizhuRecords(ReplayStore& store, ui::GameHistoryModel* history);

// The header reader alone: a file counts only when it reads as a whole Dou
// Dizhu log with its own id (a log without an id would get a fresh one on
// every read, so it is not listed).
void installDouDizhuReplayReader(ReplayStore& store);

// Writes the log when it holds a play and encodes; otherwise does nothing.
void saveDouDizhu(ReplayStore& store, const doudizhu::Replay& log);

// Every stored Dou Dizhu log that reads, newest first. Takes the store's lock.
std::vector<doudizhu::Replay> listDouDizhu(ReplayStore& store);

// The stored log with that id, or nothing. Takes the store's lock.
std::optional<doudizhu::Replay> loadDouDizhu(ReplayStore& store, std::string_view id);

namespace history {

// A Dou Dizhu log's row: the human seat's net over the finished deals (or
// "Unfinished"), the finished-deal count, the names and the indented log.
HistoryRow douDizhuRow(const doudizhu::Replay& log);
// The same from a stored log; nothing when it does not read as a Dou Dizhu log.
std::optional<HistoryRow> douDizhuRowFromJson(const nlohmann::json& log);

}  // namespace history

}  // namespace zv
