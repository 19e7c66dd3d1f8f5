#pragma once
// One game's replay logs in the replay store, whatever the game: the header
// reader the store is given for the game, and save, list, load and newest in
// the game's own log type. A game's store helpers (such as
// games/bigtwo/session/BigTwoReplayStore.h) are these with its kind, its log
// type and its keep test; the records know no game themselves.
//
// L is a game's replay log (core/ReplayLog.h): a ReplayLogHeader with
//   std::optional<std::string> exportJson(bool pretty) const and
//   static std::optional<L> fromJson(const nlohmann::json& value).

#include "core/CardGames.h"
#include "core/ReplayLogHeader.h"
#include "records/ReplayStore.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

// True for an object that names its own id: a log without one would get a
// fresh id on every read, so it is never listed.
bool namesItsReplayId(const nlohmann::json& log);

// The log as the store keeps it, from its header and its compact text;
// nothing without a text or when the text is not JSON.
std::optional<StoredReplay> storedReplayFromText(CardGameKind kind, const ReplayLogHeader& header,
                                                 const std::optional<std::string>& text);

// The header of a stored log of the game: a file counts only when it reads as
// a whole L with its own id.
template <class L>
std::optional<ReplayHeader> readGameReplayHeader(const nlohmann::json& log) {
    if (!namesItsReplayId(log)) return std::nullopt;
    const auto replay = L::fromJson(log);
    if (!replay) return std::nullopt;
    return ReplayHeader{replay->id, replay->updated};
}

// The log as the store keeps it; nothing when it cannot be encoded.
template <class L>
std::optional<StoredReplay> storedGameReplay(CardGameKind kind, const L& log) {
    return storedReplayFromText(kind, log, log.exportJson(false));
}

// Writes the log when it encodes, if `worthKeeping` (see ReplayStore::save).
template <class L>
void saveGameReplay(ReplayStore& store, CardGameKind kind, const L& log, bool worthKeeping) {
    if (auto stored = storedGameReplay(kind, log)) store.save(*stored, worthKeeping);
}

// Every stored log of the game that reads as L, newest first. Takes the
// store's lock.
template <class L>
std::vector<L> listGameReplays(ReplayStore& store, CardGameKind kind) {
    const std::vector<StoredReplay> stored = store.listLocked(kind);
    std::vector<L> out;
    out.reserve(stored.size());
    for (const StoredReplay& replay : stored) {
        if (auto log = L::fromJson(replay.log)) out.push_back(std::move(*log));
    }
    return out;
}

// The stored log of the game with that id, or nothing. Takes the store's lock.
template <class L>
std::optional<L> loadGameReplay(ReplayStore& store, CardGameKind kind, std::string_view id) {
    const auto stored = store.loadLocked(kind, id);
    if (!stored) return std::nullopt;
    return L::fromJson(stored->log);
}

// The newest stored log of the game that reads as L, or nothing; reads the
// stored logs one at a time, not all of them. Takes the store's lock.
template <class L>
std::optional<L> newestGameReplay(ReplayStore& store, CardGameKind kind) {
    std::optional<L> log;
    store.newestLocked(kind, [&log](const nlohmann::json& stored) {
        log = L::fromJson(stored);
        return log.has_value();
    });
    return log;
}

}  // namespace zv
