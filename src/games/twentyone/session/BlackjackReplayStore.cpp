#include "games/twentyone/session/BlackjackReplayStore.h"

#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

namespace zv::twentyone {

std::optional<ReplayHeader> readBlackjackReplayHeader(const nlohmann::json& log) {
    if (!log.is_object() || !log.contains("id") || log.at("id").is_null()) return std::nullopt;
    const auto replay = BJReplay::fromJson(log);
    if (!replay) return std::nullopt;
    return ReplayHeader{replay->id, replay->updated};
}

void installBlackjackReplayReader(ReplayStore& store) {
    store.setHeaderReader(CardGameKind::blackjack, readBlackjackReplayHeader);
}

std::optional<StoredReplay> storedBlackjackReplay(const BJReplay& log) {
    const auto text = log.exportJson(false);
    if (!text) return std::nullopt;
    auto document = json::parse(*text);
    if (!document) return std::nullopt;
    return StoredReplay{CardGameKind::blackjack, log.id, log.updated, std::move(*document)};
}

void saveBlackjack(ReplayStore& store, const BJReplay& log) {
    if (auto stored = storedBlackjackReplay(log)) store.save(*stored, !log.rounds.empty());
}

std::vector<BJReplay> listBlackjack(ReplayStore& store) {
    std::vector<BJReplay> out;
    for (const StoredReplay& replay : store.listLocked(CardGameKind::blackjack)) {
        if (auto log = BJReplay::fromJson(replay.log)) out.push_back(std::move(*log));
    }
    return out;
}

std::optional<BJReplay> loadBlackjack(ReplayStore& store, std::string_view id) {
    const auto stored = store.loadLocked(CardGameKind::blackjack, id);
    if (!stored) return std::nullopt;
    return BJReplay::fromJson(stored->log);
}

std::optional<BJReplay> newestBlackjack(ReplayStore& store) {
    std::optional<BJReplay> log;
    store.newestLocked(CardGameKind::blackjack, [&log](const nlohmann::json& stored) {
        log = BJReplay::fromJson(stored);
        return log.has_value();
    });
    return log;
}

}  // namespace zv::twentyone
