/*
 * Ties the Big Two log type and its game kind to the generic replay store helpers, so reading,
 * saving and listing share one path. The header reader has to be installed on a store before use;
 * the other helpers then take that same store.
 */
#include "games/bigtwo/session/BigTwoReplayStore.h"

#include "records/ReplayLogStore.h"

namespace zv {

std::optional<ReplayHeader> readBigTwoReplayHeader(const nlohmann::json& log) {
    return readGameReplayHeader<bigtwo::Replay>(log);
}

void installBigTwoReplayReader(ReplayStore& store) {
    store.setHeaderReader(CardGameKind::bigTwo, readBigTwoReplayHeader);
}

std::optional<StoredReplay> storedBigTwoReplay(const bigtwo::Replay& log) {
    return storedGameReplay(CardGameKind::bigTwo, log);
}

// log.hasPlays() goes along as the test for keeping the log, so one with deals but no play does
// not count as worth storing.
void saveBigTwo(ReplayStore& store, const bigtwo::Replay& log) {
    saveGameReplay(store, CardGameKind::bigTwo, log, log.hasPlays());
}

std::vector<bigtwo::Replay> listBigTwo(ReplayStore& store) {
    return listGameReplays<bigtwo::Replay>(store, CardGameKind::bigTwo);
}

std::optional<bigtwo::Replay> loadBigTwo(ReplayStore& store, std::string_view id) {
    return loadGameReplay<bigtwo::Replay>(store, CardGameKind::bigTwo, id);
}

std::optional<bigtwo::Replay> newestBigTwo(ReplayStore& store) {
    return newestGameReplay<bigtwo::Replay>(store, CardGameKind::bigTwo);
}

}  // namespace zv
