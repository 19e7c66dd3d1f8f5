#pragma once
// What every guest lobby does the same way, poker table or card table: it
// sends its join (version 2, then `hello` or `spectate` under its name) when
// the host connects and repeats it until the host answers (JoinRetry.h),
// listens only to the host's peer string, and ends the join with one reason
// in the user's language: the host's refusal or closing (set by the lobby),
// different versions, a join the host never answered, a host that never
// connected or a connection lost after the host had been heard.
//
// The lobbies derive from it: they tell whether the host has answered, take
// every message from the host (after `heard` is set), and stop their game
// when the connection is lost. Main thread only; the link callbacks hold the
// lobby weakly.

#include "net/JoinRetry.h"
#include "net/Links.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace zv {

class GuestDoor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString closedReason READ closedReasonText NOTIFY closedReasonChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectionChanged)
    Q_PROPERTY(bool lostConnection READ lostConnection NOTIFY connectionChanged)

public:
    ~GuestDoor() override;

    // Why this device is not (or no longer) at the table, in the user's
    // language; once set, the join is over.
    const std::optional<std::string>& closedReason() const { return closedReason_; }
    bool connected() const { return connected_; }
    bool lostConnection() const { return lostConnection_; }
    const std::string& hostID() const { return hostID_; }
    const std::string& name() const { return name_; }
    bool spectating() const { return spectate_; }
    bool heard() const { return heard_; }
    bool retrying() const { return retry_.running(); }

    // Announces this guest to the host (the link's connection report does it
    // for a nearby table; an online set-up calls it itself).
    void sendJoin();

    QString closedReasonText() const { return closedReason_ ? QString::fromStdString(*closedReason_) : QString(); }

signals:
    void closedReasonChanged();
    void connectionChanged();

protected:
    GuestDoor(std::shared_ptr<PeerLink> link, std::string hostID, std::string name, bool spectate,
              Scheduler& scheduler, QObject* parent);

    // The host answered the join (a lobby, a table, a game).
    virtual bool joinAnswered() const = 0;
    // A message from the host.
    virtual void hostMessage(const NetMessage& message) = 0;
    // The connection to the host dropped after it had been heard; the
    // reason is set.
    virtual void hostLost() = 0;

    void send(const NetMessage& message);
    void setClosedReason(std::string reason);
    void stopRetrying() { retry_.cancel(); }
    // Tells the host this guest leaves and ends the link.
    void leaveAndDisconnect();

    std::shared_ptr<PeerLink> link_;

private:
    void sendJoinPair();
    void peerDisconnected(const std::string& peer);

    std::string hostID_;
    std::string name_;
    bool spectate_ = false;
    std::optional<std::string> closedReason_;
    bool connected_ = false;
    bool lostConnection_ = false;
    bool heard_ = false;
    JoinRetry retry_;
};

}  // namespace zv
