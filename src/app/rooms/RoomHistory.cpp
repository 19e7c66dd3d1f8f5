/*
 * Counts a room's stored replays and the recorded hands, reading both from stores that are either
 * given or shared. A new RoomHistory takes over the default stores, setStores() can replace them,
 * and refresh() does the reading and signals a change. Setting the room does not recount, so
 * refresh() has to follow it.
 */
#include "app/rooms/RoomHistory.h"

#include "app/rooms/RoomCatalog.h"
#include "records/HandHistory.h"
#include "records/ReplayStore.h"

#include <algorithm>
#include <limits>

namespace zv {

namespace {

struct DefaultStores {
    ReplayStore* replays = nullptr;
    HandHistoryStore* hands = nullptr;
};

DefaultStores& defaults() {
    static DefaultStores stores;
    return stores;
}

// Keeps a count too large for int at the largest int, where a plain cast could turn it negative.
int clampedCount(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(std::numeric_limits<int>::max())));
}

}  // namespace

int countRoomReplays(VenueRoom room, const std::vector<StoredReplay>& replays) {
    const std::vector<CardGameKind> kinds = roomReplayKinds(room);
    const auto belongs = [&kinds](const StoredReplay& replay) {
        return std::find(kinds.begin(), kinds.end(), replay.kind) != kinds.end();
    };
    return clampedCount(static_cast<std::size_t>(std::count_if(replays.begin(), replays.end(), belongs)));
}

RoomHistory::RoomHistory(QObject* parent) : QObject(parent) {
    // Read once, at construction; changing the defaults later leaves existing objects as they are.
    const DefaultStores& given = defaults();
    setStores(given.replays, given.hands);
}

void RoomHistory::setStores(ReplayStore* replays, HandHistoryStore* hands) {
    replays_ = replays;
    hands_ = hands;
    // The QPointer becomes null when its store is destroyed, just as if none had been given. This
    // flag keeps the two cases apart for refresh(). The replay store is a plain pointer and must
    // outlive its use here.
    handsGiven_ = hands != nullptr;
}

void RoomHistory::setDefaultStoresForTesting(ReplayStore* replays, HandHistoryStore* hands) {
    defaults() = DefaultStores{replays, hands};
}

void RoomHistory::setRoom(const QString& room) {
    if (room == room_) return;
    room_ = room;
    emit roomChanged();
}

ReplayStore& RoomHistory::replays() const { return replays_ ? *replays_ : ReplayStore::shared(); }

HandHistoryStore& RoomHistory::hands() const { return hands_ ? *hands_ : HandHistoryStore::shared(); }

void RoomHistory::refresh() {
    const auto room = venueRoomFromRaw(room_.toStdString());
    const int history = room ? countRoomReplays(*room, replays().allLocked()) : 0;
    // A given hand store that has gone away counts nothing rather than
    // falling back to the shared one.
    const int handsCount = handsGiven_ && !hands_ ? 0 : clampedCount(hands().records().size());
    // Both counts share one signal, so it is sent once, after both fields hold their new values.
    if (history == historyCount_ && handsCount == handCount_) return;
    historyCount_ = history;
    handCount_ = handsCount;
    emit countsChanged();
}

}  // namespace zv
