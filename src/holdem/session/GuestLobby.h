#pragma once
// A guest's end of a poker table hosted on another device. Besides what every
// guest lobby does (GuestDoor.h: the join and its repeats, the reasons a join
// ends), it keeps the newest lobby the host sends, makes the guest's
// RemoteTable when the game starts and feeds it every table state, the seat
// prompts and notices, and why the table ended.

#include "holdem/session/RemoteTable.h"
#include "net/GuestDoor.h"
#include "net/wire/LobbyInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace zv {

class GuestLobby : public GuestDoor {
    Q_OBJECT
    Q_PROPERTY(QObject* table READ tableObject NOTIFY tableChanged)
    Q_PROPERTY(double lobbyReceivedAt READ lobbyReceivedAt NOTIFY lobbyChanged)

public:
    GuestLobby(std::shared_ptr<PeerLink> link, std::string hostID, std::string name, bool spectate,
               RemoteTableServices services = {}, QObject* parent = nullptr);
    ~GuestLobby() override;

    const std::optional<LobbyInfo>& lobby() const { return lobby_; }
    // When the lobby arrived: the lobby screen counts its seconds from it.
    double lobbyReceivedAt() const { return lobbyReceivedAt_; }
    RemoteTable* table() const { return table_.get(); }
    QObject* tableObject() const { return table_.get(); }

    // Gives up the join or leaves the lobby: `leave` to the host and the end
    // of the link. (At the table the remote table's stop leaves.)
    Q_INVOKABLE void leave() { leaveAndDisconnect(); }

signals:
    void lobbyChanged();
    void tableChanged();

private:
    bool joinAnswered() const override { return lobby_.has_value() || table_ != nullptr; }
    void hostMessage(const NetMessage& message) override;
    void hostLost() override;
    void makeTable(const GameMode& mode);
    Scheduler& scheduler() const;

    RemoteTableServices services_;
    std::optional<LobbyInfo> lobby_;
    double lobbyReceivedAt_ = 0;
    std::unique_ptr<RemoteTable> table_;
};

}  // namespace zv
