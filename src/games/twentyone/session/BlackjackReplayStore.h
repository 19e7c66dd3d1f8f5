#pragma once
// Twenty-One replay logs in the replay store: files "blackjack-<id>.json", read back
// with the Twenty-One log reader. Each helper is its namesake in
// records/ReplayLogStore.h for the Twenty-One log (the header reader, the
// stored form, save, list, load and newest); a log is worth keeping when it
// holds a round. list, load and newest take the store's lock.

#include "games/twentyone/BlackjackReplay.h"
#include "records/ReplayStore.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace zv::twentyone {

std::optional<ReplayHeader> readBlackjackReplayHeader(const nlohmann::json& log);
// Installs that header reader on the store. Call it once before use.
void installBlackjackReplayReader(ReplayStore& store);

std::optional<StoredReplay> storedBlackjackReplay(const BJReplay& log);
void saveBlackjack(ReplayStore& store, const BJReplay& log);
std::vector<BJReplay> listBlackjack(ReplayStore& store);
std::optional<BJReplay> loadBlackjack(ReplayStore& store, std::string_view id);
std::optional<BJReplay> newestBlackjack(ReplayStore& store);

}  // namespace zv::twentyone
