#include "games/doudizhu/session/DouDizhuReplayStore.h"

#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

namespace zv {

std::optional<ReplayHeader> readDouDizhuReplayHeader(const nlohmann::json& log) {
    if (!log.is_object() || !log.contains("id") || log.at("id").is_null()) return std::nullopt;
    const auto replay = doudizhu::Replay::fromJson(log);
    if (!replay) return std::nullopt;
    return ReplayHeader{replay->id, replay->updated};
}

std::optional<StoredReplay> storedDouDizhuReplay(const doudizhu::Replay& log) {
    const auto text = log.exportJson(false);
    if (!text) return std::nullopt;
    auto document = json::parse(*text);
    if (!document) return std::nullopt;
    return StoredReplay{CardGameKind::douDizhu, log.id, log.updated, std::move(*document)};
}

void saveDouDizhu(ReplayStore& store, const doudizhu::Replay& log) {
    if (auto stored = storedDouDizhuReplay(log)) store.save(*stored, log.hasPlays());
}

std::vector<doudizhu::Replay> listDouDizhu(ReplayStore& store) {
    std::vector<doudizhu::Replay> out;
    for (const StoredReplay& replay : store.listLocked(CardGameKind::douDizhu)) {
        if (auto log = doudizhu::Replay::fromJson(replay.log)) out.push_back(std::move(*log));
    }
    return out;
}

std::optional<doudizhu::Replay> loadDouDizhu(ReplayStore& store, std::string_view id) {
    const auto stored = store.loadLocked(CardGameKind::douDizhu, id);
    if (!stored) return std::nullopt;
    return doudizhu::Replay::fromJson(stored->log);
}

std::optional<doudizhu::Replay> newestDouDizhu(ReplayStore& store) {
    std::optional<doudizhu::Replay> log;
    store.newestLocked(CardGameKind::douDizhu, [&log](const nlohmann::json& stored) {
        log = doudizhu::Replay::fromJson(stored);
        return log.has_value();
    });
    return log;
}

}  // namespace zv
