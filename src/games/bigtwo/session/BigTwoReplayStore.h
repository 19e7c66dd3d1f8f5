#pragma once
// Big Two replay logs in the replay store: files "bigtwo-<id>.json", read back
// with the Big Two log reader. Each helper is its namesake in
// records/ReplayLogStore.h for the Big Two log (the header reader, the
// stored form, save, list, load and newest); a log is worth keeping when it
// holds a play. list, load and newest take the store's lock.

#include "games/bigtwo/BigTwoReplay.h"
#include "records/ReplayStore.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace zv {

std::optional<ReplayHeader> readBigTwoReplayHeader(const nlohmann::json& log);
// Installs that header reader on the store. Call it once before use.
void installBigTwoReplayReader(ReplayStore& store);

std::optional<StoredReplay> storedBigTwoReplay(const bigtwo::Replay& log);
void saveBigTwo(ReplayStore& store, const bigtwo::Replay& log);
std::vector<bigtwo::Replay> listBigTwo(ReplayStore& store);
std::optional<bigtwo::Replay> loadBigTwo(ReplayStore& store, std::string_view id);
std::optional<bigtwo::Replay> newestBigTwo(ReplayStore& store);

}  // namespace zv
