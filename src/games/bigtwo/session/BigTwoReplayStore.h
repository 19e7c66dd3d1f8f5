#pragma once
// Big Two replay logs in the replay store: files "bigtwo-<id>.json", read back
// with the Big Two log reader.

#include "games/bigtwo/BigTwoReplay.h"
#include "records/ReplayStore.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zv {

// The header of a stored Big Two log: a file counts only when it reads as a
// whole Big Two log with its own id (a log without an id would get a fresh
// one on every read, so it is not listed).
std::optional<ReplayHeader> readBigTwoReplayHeader(const nlohmann::json& log);

// Installs that header reader on the store. Call it once before use.
void installBigTwoReplayReader(ReplayStore& store);

// The log as the store keeps it; nothing when it cannot be encoded.
std::optional<StoredReplay> storedBigTwoReplay(const bigtwo::Replay& log);

// Writes the log when it holds a play and encodes; otherwise does nothing.
void saveBigTwo(ReplayStore& store, const bigtwo::Replay& log);

// Every stored Big Two log that reads, newest first. Takes the store's lock.
std::vector<bigtwo::Replay> listBigTwo(ReplayStore& store);

// The stored log with that id, or nothing. Takes the store's lock.
std::optional<bigtwo::Replay> loadBigTwo(ReplayStore& store, std::string_view id);

// The newest stored log that reads, or nothing; reads the stored logs one at
// a time, not all of them. Takes the store's lock.
std::optional<bigtwo::Replay> newestBigTwo(ReplayStore& store);

}  // namespace zv
