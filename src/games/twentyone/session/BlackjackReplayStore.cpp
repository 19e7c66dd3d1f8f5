/*
 * Binds the general replay-log helpers to the Twenty-One log type and its game kind, so that
 * callers cannot pair the log with the wrong kind.
 */
#include "games/twentyone/session/BlackjackReplayStore.h"

#include "records/ReplayLogStore.h"

namespace zv::twentyone {

std::optional<ReplayHeader> readBlackjackReplayHeader(const nlohmann::json& log) {
    return readGameReplayHeader<BJReplay>(log);
}

void installBlackjackReplayReader(ReplayStore& store) {
    store.setHeaderReader(CardGameKind::blackjack, readBlackjackReplayHeader);
}

std::optional<StoredReplay> storedBlackjackReplay(const BJReplay& log) {
    return storedGameReplay(CardGameKind::blackjack, log);
}

// The session calls this after each round it records, passing the recorder's current log, so one
// sitting saves repeatedly.
void saveBlackjack(ReplayStore& store, const BJReplay& log) {
    saveGameReplay(store, CardGameKind::blackjack, log, !log.rounds.empty());
}

std::vector<BJReplay> listBlackjack(ReplayStore& store) {
    return listGameReplays<BJReplay>(store, CardGameKind::blackjack);
}

std::optional<BJReplay> loadBlackjack(ReplayStore& store, std::string_view id) {
    return loadGameReplay<BJReplay>(store, CardGameKind::blackjack, id);
}

std::optional<BJReplay> newestBlackjack(ReplayStore& store) {
    return newestGameReplay<BJReplay>(store, CardGameKind::blackjack);
}

}  // namespace zv::twentyone
