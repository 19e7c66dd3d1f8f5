/*
 * Ties the Shengji log type to the shared replay store: the header reader turns stored JSON into
 * an id and a time, and the save and read helpers pass the card game kind on, so callers need not
 * name it.
 */
#include "games/shengji/session/ShengjiReplayStore.h"

#include "records/ReplayLogStore.h"

namespace zv {

using shengji::ShengjiReplay;

std::optional<ReplayHeader> readShengjiReplayHeader(const nlohmann::json& log) {
    if (!namesItsReplayId(log)) return std::nullopt;
    // The id check above comes first, so a log that names no id is dropped before the full parse.
    const auto replay = ShengjiReplay::fromJson(log);
    if (!replay || !replay->hasAnyPlay()) return std::nullopt;
    return ReplayHeader{replay->id, replay->updated};
}

void installShengjiReplayReader(ReplayStore& store) {
    store.setHeaderReader(CardGameKind::shengji, readShengjiReplayHeader);
}

std::optional<StoredReplay> storedShengjiReplay(const ShengjiReplay& log) {
    return storedReplayFromText(CardGameKind::shengji, log.header(), log.jsonData(false));
}

void saveShengji(ReplayStore& store, const ShengjiReplay& log) {
    // A log without a stored form is skipped, with no report to the caller.
    if (auto stored = storedShengjiReplay(log)) store.save(*stored, log.hasAnyPlay());
}

std::vector<ShengjiReplay> listShengji(ReplayStore& store) {
    return listGameReplays<ShengjiReplay>(store, CardGameKind::shengji);
}

std::optional<ShengjiReplay> loadShengji(ReplayStore& store, std::string_view id) {
    return loadGameReplay<ShengjiReplay>(store, CardGameKind::shengji, id);
}

std::optional<ShengjiReplay> newestShengji(ReplayStore& store) {
    return newestGameReplay<ShengjiReplay>(store, CardGameKind::shengji);
}

}  // namespace zv
