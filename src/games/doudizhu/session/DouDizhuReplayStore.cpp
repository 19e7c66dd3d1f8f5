/*
 * Binds the generic replay store helpers to the Dou Dizhu log type and game kind, so that logs are
 * saved, listed and loaded under the same kind.
 */
#include "games/doudizhu/session/DouDizhuReplayStore.h"

#include "records/ReplayLogStore.h"

namespace zv {

std::optional<ReplayHeader> readDouDizhuReplayHeader(const nlohmann::json& log) {
    return readGameReplayHeader<doudizhu::Replay>(log);
}

void installDouDizhuReplayReader(ReplayStore& store) {
    store.setHeaderReader(CardGameKind::douDizhu, readDouDizhuReplayHeader);
}

std::optional<StoredReplay> storedDouDizhuReplay(const doudizhu::Replay& log) {
    return storedGameReplay(CardGameKind::douDizhu, log);
}

void saveDouDizhu(ReplayStore& store, const doudizhu::Replay& log) {
    // hasPlays tells the helper whether the log is worth keeping; one that holds nothing but bids
    // is passed with false.
    saveGameReplay(store, CardGameKind::douDizhu, log, log.hasPlays());
}

std::vector<doudizhu::Replay> listDouDizhu(ReplayStore& store) {
    return listGameReplays<doudizhu::Replay>(store, CardGameKind::douDizhu);
}

std::optional<doudizhu::Replay> loadDouDizhu(ReplayStore& store, std::string_view id) {
    return loadGameReplay<doudizhu::Replay>(store, CardGameKind::douDizhu, id);
}

std::optional<doudizhu::Replay> newestDouDizhu(ReplayStore& store) {
    return newestGameReplay<doudizhu::Replay>(store, CardGameKind::douDizhu);
}

}  // namespace zv
