#pragma once
// The history counts of a room: how many stored replays belong to the room's
// games and how many Hold'em hands are recorded. The counts are worked out
// when asked (refresh), not observed: the room asks when it comes into view
// and when its game history closes.
//
//   RoomHistory { id: history; room: "cardRoom" }   history.refresh()

#include "app/venue/VenueRoom.h"
#include "core/CardGames.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zv {

class ReplayStore;
class HandHistoryStore;
struct StoredReplay;

// How many of `replays` belong to the room's replay kinds.
int countRoomReplays(VenueRoom room, const std::vector<StoredReplay>& replays);

class RoomHistory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString room READ room WRITE setRoom NOTIFY roomChanged)
    Q_PROPERTY(int historyCount READ historyCount NOTIFY countsChanged)
    Q_PROPERTY(int handCount READ handCount NOTIFY countsChanged)

public:
    explicit RoomHistory(QObject* parent = nullptr);

    // The stores the counts are read from; unset ones are the shared stores.
    void setStores(ReplayStore* replays, HandHistoryStore* hands);
    // Tests give every RoomHistory made afterwards these stores (nullptr
    // restores the shared ones).
    static void setDefaultStoresForTesting(ReplayStore* replays, HandHistoryStore* hands);

    QString room() const { return room_; }
    void setRoom(const QString& room);
    int historyCount() const { return historyCount_; }
    int handCount() const { return handCount_; }

    // Reads both counts again: the room's stored replays (taken under the
    // replay store's lock) and every recorded hand. An unknown room counts
    // no replays.
    Q_INVOKABLE void refresh();

signals:
    void roomChanged();
    void countsChanged();

private:
    ReplayStore& replays() const;
    HandHistoryStore& hands() const;

    QString room_ = QStringLiteral("cardRoom");
    ReplayStore* replays_ = nullptr;
    QPointer<HandHistoryStore> hands_;
    bool handsGiven_ = false;
    int historyCount_ = 0;
    int handCount_ = 0;
};

}  // namespace zv
