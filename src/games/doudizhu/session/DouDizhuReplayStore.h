#pragma once
// Dou Dizhu replay logs in the replay store: files "doudizhu-<id>.json", read back
// with the Dou Dizhu log reader. Each helper is its namesake in
// records/ReplayLogStore.h for the Dou Dizhu log (the header reader, the
// stored form, save, list, load and newest); a log is worth keeping when it
// holds a play. list, load and newest take the store's lock.

#include "games/doudizhu/DouDizhuReplay.h"
#include "records/ReplayStore.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace zv {

std::optional<ReplayHeader> readDouDizhuReplayHeader(const nlohmann::json& log);
// Installs that header reader on the store. Call it once before use.
void installDouDizhuReplayReader(ReplayStore& store);

std::optional<StoredReplay> storedDouDizhuReplay(const doudizhu::Replay& log);
void saveDouDizhu(ReplayStore& store, const doudizhu::Replay& log);
std::vector<doudizhu::Replay> listDouDizhu(ReplayStore& store);
std::optional<doudizhu::Replay> loadDouDizhu(ReplayStore& store, std::string_view id);
std::optional<doudizhu::Replay> newestDouDizhu(ReplayStore& store);

}  // namespace zv
