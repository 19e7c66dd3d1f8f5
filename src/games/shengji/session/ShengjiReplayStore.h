#pragma once
// Shengji replay logs in the replay store: files "shengji-<id>.json", read
// back with the Shengji log reader. Each helper is its namesake in
// records/ReplayLogStore.h for the Shengji log (the header reader, the stored
// form, save, list, load and newest). A log is worth keeping, and a file is
// listed, only when some deal holds a play; a file is listed only when it
// names its own id. list, load and newest take the store's lock.

#include "games/shengji/ShengjiReplay.h"
#include "records/ReplayStore.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace zv {

std::optional<ReplayHeader> readShengjiReplayHeader(const nlohmann::json& log);
// Installs that header reader on the store. Call it once before use.
void installShengjiReplayReader(ReplayStore& store);

std::optional<StoredReplay> storedShengjiReplay(const shengji::ShengjiReplay& log);
void saveShengji(ReplayStore& store, const shengji::ShengjiReplay& log);
std::vector<shengji::ShengjiReplay> listShengji(ReplayStore& store);
std::optional<shengji::ShengjiReplay> loadShengji(ReplayStore& store, std::string_view id);
std::optional<shengji::ShengjiReplay> newestShengji(ReplayStore& store);

}  // namespace zv
