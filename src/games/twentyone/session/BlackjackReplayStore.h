#pragma once
// Twenty-One replay logs in the replay store: files "blackjack-<id>.json",
// read back with the Twenty-One log reader.

#include "games/twentyone/BlackjackReplay.h"
#include "records/ReplayStore.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace zv::twentyone {

// The header of a stored Twenty-One log: a file counts only when it reads as
// a whole Twenty-One log with its own id (a log without an id would get a
// fresh one on every read, so it is not listed).
std::optional<ReplayHeader> readBlackjackReplayHeader(const nlohmann::json& log);

// Installs that header reader on the store. Call it once before use.
void installBlackjackReplayReader(ReplayStore& store);

// The log as the store keeps it; nothing when it cannot be encoded.
std::optional<StoredReplay> storedBlackjackReplay(const BJReplay& log);

// Writes the log when it holds a round and encodes; otherwise does nothing.
void saveBlackjack(ReplayStore& store, const BJReplay& log);

// Every stored Twenty-One log that reads, newest first. Takes the store's lock.
std::vector<BJReplay> listBlackjack(ReplayStore& store);

// The stored log with that id, or nothing. Takes the store's lock.
std::optional<BJReplay> loadBlackjack(ReplayStore& store, std::string_view id);

// The newest stored log that reads, or nothing; reads the stored logs one at
// a time, not all of them. Takes the store's lock.
std::optional<BJReplay> newestBlackjack(ReplayStore& store);

}  // namespace zv::twentyone
