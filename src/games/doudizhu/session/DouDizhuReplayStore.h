#pragma once
// Dou Dizhu replay logs in the replay store: files "doudizhu-<id>.json", read
// back with the Dou Dizhu log reader.

#include "games/doudizhu/DouDizhuReplay.h"
#include "records/ReplayStore.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zv {

// The header of a stored Dou Dizhu log: a file counts only when it reads as a
// whole Dou Dizhu log with its own id (a log without an id would get a fresh
// one on every read, so it is not listed).
std::optional<ReplayHeader> readDouDizhuReplayHeader(const nlohmann::json& log);

// The log as the store keeps it; nothing when it cannot be encoded.
std::optional<StoredReplay> storedDouDizhuReplay(const doudizhu::Replay& log);

// Writes the log when it holds a play and encodes; otherwise does nothing.
void saveDouDizhu(ReplayStore& store, const doudizhu::Replay& log);

// Every stored Dou Dizhu log that reads, newest first. Takes the store's lock.
std::vector<doudizhu::Replay> listDouDizhu(ReplayStore& store);

// The stored log with that id, or nothing. Takes the store's lock.
std::optional<doudizhu::Replay> loadDouDizhu(ReplayStore& store, std::string_view id);

// The newest stored log that reads, or nothing; reads the stored logs one at
// a time, not all of them. Takes the store's lock.
std::optional<doudizhu::Replay> newestDouDizhu(ReplayStore& store);

}  // namespace zv
