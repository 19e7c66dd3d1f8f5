#pragma once
// A guest's end of a card table hosted on another device. It announces
// itself as a player or a watcher (protocol version 2, then `hello` or
// `spectate`) as soon as the host is connected, repeats that every 1.5 s at
// most 20 times until the host answers, keeps the lobby the host sends, turns
// the first snapshot into a session of the host's game (made through the
// game's registration, CardTableGames.h) and hands that session every later
// snapshot. It reports what the guest has to see: a refusal, the host closing
// the table, a lost connection, a join the host never answered, a watcher
// asking for this guest's seat, the answer to the guest's own seat request;
// reasons from the host show in the user's language.
//
// Only messages and events from the host's peer string count; anything from
// another peer changes nothing. Main thread only; the link callbacks, the
// retry task and the session's port hold the lobby weakly.

#include "core/CardGames.h"
#include "net/CardTableCore.h"
#include "net/CardTableGames.h"
#include "net/JoinRetry.h"
#include "net/Links.h"
#include "net/wire/CardLobby.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zv {

// The game and goal a table announced, for when no lobby arrives (a watcher
// of a running game).
struct CardTableHint {
    CardGameKind game = CardGameKind::bigTwo;
    std::string goal = "quick";
};

struct CardGuestServices {
    CardTableGameFinder games;  // unset: the registered games
    Scheduler* scheduler = nullptr;
};

class CardGuestLobby : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* session READ sessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString closedReason READ closedReasonText NOTIFY closedReasonChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectionChanged)
    Q_PROPERTY(bool lostConnection READ lostConnection NOTIFY connectionChanged)
    Q_PROPERTY(QString seatPrompt READ seatPromptText NOTIFY seatPromptChanged)
    Q_PROPERTY(QString seatNotice READ seatNoticeText NOTIFY seatNoticeChanged)

public:
    CardGuestLobby(std::shared_ptr<PeerLink> link, std::string hostID, std::string name, bool spectate,
                   std::optional<CardTableHint> hint = std::nullopt, CardGuestServices services = {},
                   QObject* parent = nullptr);
    ~CardGuestLobby() override;

    const std::optional<CardLobbyInfo>& lobby() const { return lobby_; }
    CardGuestable* session() const { return session_.get(); }
    QObject* sessionObject() const;
    const std::optional<std::string>& closedReason() const { return closedReason_; }
    bool connected() const { return connected_; }
    bool lostConnection() const { return lostConnection_; }
    const std::optional<std::string>& seatPrompt() const { return seatPrompt_; }
    const std::optional<std::string>& seatNotice() const { return seatNotice_; }
    const std::string& hostID() const { return hostID_; }
    const std::string& name() const { return name_; }
    bool spectating() const { return spectate_; }
    bool heard() const { return heard_; }
    bool retrying() const { return retry_.running(); }
    // The table's goal text: the lobby's, else the hint's, else "".
    std::string gameInfo() const;

    // Announces this guest to the host (the link's connection report does it
    // for a nearby table).
    void sendJoin();
    // Leaves the table: the session's stop (which tells the host and ends the
    // link), or without a session `leave` and the end of the link.
    Q_INVOKABLE void leave();
    // The answer to a watcher who asks for this guest's seat.
    Q_INVOKABLE void answerSeatAsk(bool accept);
    // Asks the host for a seat (a table seat, as the session's tableSeat
    // gives it) under this guest's name.
    Q_INVOKABLE void askForSeat(int tableSeat);

    QString closedReasonText() const { return closedReason_ ? QString::fromStdString(*closedReason_) : QString(); }
    QString seatPromptText() const { return seatPrompt_ ? QString::fromStdString(*seatPrompt_) : QString(); }
    QString seatNoticeText() const { return seatNotice_ ? QString::fromStdString(*seatNotice_) : QString(); }

signals:
    void lobbyChanged();
    void sessionChanged();
    void closedReasonChanged();
    void connectionChanged();
    void seatPromptChanged();
    void seatNoticeChanged();

private:
    void peerConnected(const std::string& peer);
    void peerDisconnected(const std::string& peer);
    void messageReceived(const std::string& peer, const NetMessage& message);
    void sendJoinPair();
    bool joinOver() const;
    void makeSession(CardGameKind game, const std::string& goal);
    void stopSession();
    void setClosedReason(std::string reason);
    void setSeatPrompt(std::optional<std::string> prompt);
    void setSeatNotice(std::optional<std::string> notice);
    void send(const NetMessage& message);

    std::shared_ptr<PeerLink> link_;
    std::string hostID_;
    std::string name_;
    bool spectate_ = false;
    std::optional<CardTableHint> hint_;
    CardGuestServices services_;
    Scheduler& scheduler_;

    std::optional<CardLobbyInfo> lobby_;
    std::unique_ptr<CardGuestable> session_;
    std::optional<std::string> closedReason_;
    bool connected_ = false;
    bool lostConnection_ = false;
    std::optional<std::string> seatPrompt_;
    std::optional<std::string> seatNotice_;
    bool heard_ = false;
    JoinRetry retry_;
};

}  // namespace zv
