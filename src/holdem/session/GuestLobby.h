#pragma once
// A guest's end of a poker table hosted on another device. It announces
// protocol version 2 and asks to play or to watch as soon as the host is
// connected, repeating that every 1.5 s at most 20 times until the host
// answers; it keeps the newest lobby the host sends; it makes the guest's
// RemoteTable when the game starts and feeds it every table state; and it
// turns refusals, closing, a lost connection and a join the host never
// answered into one reason in the user's language.
//
// Only messages and events from the host's peer string count. Main thread
// only; the link callbacks and the retry task hold the lobby weakly.

#include "holdem/session/RemoteTable.h"
#include "net/JoinRetry.h"
#include "net/Links.h"
#include "net/wire/LobbyInfo.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zv {

class GuestLobby : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* table READ tableObject NOTIFY tableChanged)
    Q_PROPERTY(QString closedReason READ closedReasonText NOTIFY closedReasonChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectionChanged)
    Q_PROPERTY(bool lostConnection READ lostConnection NOTIFY connectionChanged)
    Q_PROPERTY(double lobbyReceivedAt READ lobbyReceivedAt NOTIFY lobbyChanged)

public:
    GuestLobby(std::shared_ptr<PeerLink> link, std::string hostID, std::string name, bool spectate,
               RemoteTableServices services = {}, QObject* parent = nullptr);
    ~GuestLobby() override;

    const std::optional<LobbyInfo>& lobby() const { return lobby_; }
    double lobbyReceivedAt() const { return lobbyReceivedAt_; }
    RemoteTable* table() const { return table_.get(); }
    QObject* tableObject() const { return table_.get(); }
    const std::optional<std::string>& closedReason() const { return closedReason_; }
    bool connected() const { return connected_; }
    bool lostConnection() const { return lostConnection_; }
    const std::string& hostID() const { return hostID_; }
    const std::string& name() const { return name_; }
    bool heard() const { return heard_; }
    bool retrying() const { return retry_.running(); }

    // Announces this guest to the host (the link's connection report does it
    // for a nearby table; the online set-up calls it itself).
    void sendJoin();
    // Gives up the join or leaves the lobby: `leave` to the host and the end
    // of the link. (At the table the remote table's stop leaves.)
    Q_INVOKABLE void leave();

    QString closedReasonText() const { return closedReason_ ? QString::fromStdString(*closedReason_) : QString(); }

signals:
    void lobbyChanged();
    void tableChanged();
    void closedReasonChanged();
    void connectionChanged();

private:
    void peerConnected(const std::string& peer);
    void peerDisconnected(const std::string& peer);
    void messageReceived(const std::string& peer, const NetMessage& message);
    void sendJoinPair();
    bool joinOver() const;
    void makeTable(const GameMode& mode);
    void setClosedReason(std::string reason);
    void send(const NetMessage& message);
    Scheduler& scheduler() const;

    std::shared_ptr<PeerLink> link_;
    std::string hostID_;
    std::string name_;
    bool spectate_ = false;
    RemoteTableServices services_;
    std::optional<LobbyInfo> lobby_;
    double lobbyReceivedAt_ = 0;
    std::unique_ptr<RemoteTable> table_;
    std::optional<std::string> closedReason_;
    bool connected_ = false;
    bool lostConnection_ = false;
    bool heard_ = false;
    JoinRetry retry_;
};

}  // namespace zv
