#include "games/bigtwo/session/BigTwoReplayStore.h"

#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

namespace zv {

std::optional<ReplayHeader> readBigTwoReplayHeader(const nlohmann::json& log) {
    if (!log.is_object() || !log.contains("id") || log.at("id").is_null()) return std::nullopt;
    const auto replay = bigtwo::Replay::fromJson(log);
    if (!replay) return std::nullopt;
    return ReplayHeader{replay->id, replay->updated};
}

void installBigTwoReplayReader(ReplayStore& store) {
    store.setHeaderReader(CardGameKind::bigTwo, readBigTwoReplayHeader);
}

std::optional<StoredReplay> storedBigTwoReplay(const bigtwo::Replay& log) {
    const auto text = log.exportJson(false);
    if (!text) return std::nullopt;
    auto document = json::parse(*text);
    if (!document) return std::nullopt;
    return StoredReplay{CardGameKind::bigTwo, log.id, log.updated, std::move(*document)};
}

void saveBigTwo(ReplayStore& store, const bigtwo::Replay& log) {
    if (auto stored = storedBigTwoReplay(log)) store.save(*stored, log.hasPlays());
}

std::vector<bigtwo::Replay> listBigTwo(ReplayStore& store) {
    const std::vector<StoredReplay> stored = store.listLocked(CardGameKind::bigTwo);
    std::vector<bigtwo::Replay> out;
    out.reserve(stored.size());
    for (const StoredReplay& replay : stored) {
        if (auto log = bigtwo::Replay::fromJson(replay.log)) out.push_back(std::move(*log));
    }
    return out;
}

std::optional<bigtwo::Replay> loadBigTwo(ReplayStore& store, std::string_view id) {
    const auto stored = store.loadLocked(CardGameKind::bigTwo, id);
    if (!stored) return std::nullopt;
    return bigtwo::Replay::fromJson(stored->log);
}

std::optional<bigtwo::Replay> newestBigTwo(ReplayStore& store) {
    std::optional<bigtwo::Replay> log;
    store.newestLocked(CardGameKind::bigTwo, [&log](const nlohmann::json& stored) {
        log = bigtwo::Replay::fromJson(stored);
        return log.has_value();
    });
    return log;
}

}  // namespace zv
