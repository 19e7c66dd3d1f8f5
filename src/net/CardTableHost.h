#pragma once
// A Big Two, Dou Dizhu, Shengji or Twenty-One table that people on other
// devices join. Before the game it keeps a lobby of seat slots (the host,
// guests, computer players, open seats) that the host arranges and guests
// join, announces the table for browsing devices and sends every guest the
// lobby. At the start it fills the empty seats with computer players, makes
// the game's session for host play through the game's registration
// (CardTableGames.h) and from then on hands the guests' messages to that
// session (CardHostable). It can also reopen a game saved while it was
// hosted, and it closes the table.
//
// Who may do what (the door's rules, HostDoor.h, and these):
// - Names are trimmed, cut to 20 characters and numbered against the names
//   at the table ("Ann", "Ann 2"); guests' names are plain text.
// - A returning player gets its seat back by its peer identity only (the
//   session's seatReturningPeer), never by a name alone.
// - A watcher's seat request goes out under the name the watcher was
//   admitted with, never under a name the request itself claims.
// - During the game the host, the seated guests and the watchers number
//   fewer than 8 together when a new watcher is admitted; only a watcher may
//   ask for a seat.
// - Closing tells every guest, every player who joined during the game and
//   every watcher "The host closed the table.", stops the session, closes the
//   advertisement and disconnects the link 0.4 s later.
//
// Main thread only. The callbacks given to the link, the session and the
// application's notices hold the host weakly.

#include "core/CardGames.h"
#include "net/CardTableCore.h"
#include "net/CardTableGames.h"
#include "net/HostDoor.h"
#include "net/Links.h"
#include "net/wire/CardLobby.h"
#include "net/wire/NetMessage.h"
#include "platform/Scheduler.h"
#include "platform/base/Random.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// One seat of a card table's lobby.
struct CardSlot {
    enum class Kind { guest, host, bot, open };
    Kind kind = Kind::open;
    std::string id;    // guest: its peer string
    std::string name;  // guest: its seat name

    static CardSlot guest(std::string id, std::string name) { return {Kind::guest, std::move(id), std::move(name)}; }
    static CardSlot host() { return {Kind::host, {}, {}}; }
    static CardSlot bot() { return {Kind::bot, {}, {}}; }
    static CardSlot open() { return {Kind::open, {}, {}}; }

    friend bool operator==(const CardSlot&, const CardSlot&) = default;
};

// A game saved at a hosted table, as the host reopens it.
struct SavedCardTable {
    CardGameKind kind = CardGameKind::bigTwo;
    std::vector<std::string> seatNames;     // in seat order
    std::map<int, std::string> humanSeats;  // seats people on other devices played → their names
    std::map<int, std::string> humanPeers;  // the same seats → their peer identities, where known
    Bytes payload;                          // the session's own saved state
};

// What a card-table host uses of the program; an unset member is the shared
// one (the registered games, the shared scheduler, the system random source).
struct CardTableHostServices {
    CardTableGameFinder games;
    Scheduler* scheduler = nullptr;
    RandomSource random;  // the order of the computer players' names
};

class CardTableHost : public QObject, public HostDoor {
    Q_OBJECT
    Q_PROPERTY(QString tableName READ tableNameText WRITE setTableNameText NOTIFY tableNameChanged)
    Q_PROPERTY(QString hostName READ hostNameText CONSTANT)
    Q_PROPERTY(QString warning READ warningText NOTIFY warningChanged)
    Q_PROPERTY(bool closed READ closed NOTIFY closedChanged)
    Q_PROPERTY(QObject* session READ sessionObject NOTIFY sessionChanged)
    Q_PROPERTY(int openSlotCount READ openSlotCount NOTIFY slotsChanged)

public:
    static constexpr double kCloseDelaySeconds = 0.4;
    // The host, the seated guests and the watchers number fewer than this.
    static constexpr int kMaxPeople = 8;
    // The names computer players take at a hosted table.
    static const std::array<const char*, 12>& botNamePool();
    // The seats of a table of the game: Big Two and Shengji 4, Dou Dizhu and
    // Twenty-One 3; 0 for a game that cannot be hosted.
    static int seatCount(CardGameKind kind);

    CardTableHost(CardGameKind kind, std::string goal, std::shared_ptr<HostLink> link, const std::string& hostName,
                  CardTableHostServices services = {}, QObject* parent = nullptr);
    ~CardTableHost() override;

    // ---- Published fields ---------------------------------------------------------
    CardGameKind kind() const { return kind_; }
    const std::string& goal() const { return goal_; }
    const std::string& tableName() const { return tableName_; }
    // Every change before the game announces and sends the lobby again.
    void setTableName(std::string name);
    const std::string& hostName() const { return hostName_; }
    const std::vector<CardSlot>& lobbySlots() const { return slots_; }
    const std::optional<std::string>& warning() const { return warning_; }
    // The running game; nullptr in the lobby.
    CardHostable* session() const { return session_.get(); }
    QObject* sessionObject() const;
    bool closed() const { return closed_; }
    const std::map<std::string, std::string>& lastInfo() const { return lastInfo_; }

    // ---- The lobby, arranged by the host (nothing once the game runs) ----------
    Q_INVOKABLE void fillSeatWithBot(int slot);
    Q_INVOKABLE void openBotSeat(int slot);
    Q_INVOKABLE void fillOpenSeatsWithBots();
    Q_INVOKABLE void swapSeats(int a, int b);
    Q_INVOKABLE void removeGuest(int slot);
    int openSlotCount() const;
    struct GuestSlot {
        int slot = 0;
        std::string peer;
        std::string name;
        friend bool operator==(const GuestSlot&, const GuestSlot&) = default;
    };
    std::vector<GuestSlot> guestSlots() const;
    CardLobbyInfo makeLobbyInfo() const;

    // Announces the lobby to devices nearby and sends it to every seated
    // guest (the lobby screen does this when it shows); nothing once the game
    // runs or the table is closed.
    Q_INVOKABLE void announceLobby() {
        advertiseLobby();
        sendLobby();
    }

    // ---- The table ----------------------------------------------------------------
    // Begins the game; once only, never after closing.
    Q_INVOKABLE void start();
    // Reopens a game of this host's kind saved at a hosted table; false when
    // nothing changed (a session exists, closed, another kind, a game that
    // keeps no saves, or a payload that does not restore).
    bool resumeSaved(const SavedCardTable& saved);
    // Ends the table; a second call does nothing.
    Q_INVOKABLE void close();

    // Property readers.
    QString tableNameText() const { return QString::fromStdString(tableName_); }
    void setTableNameText(const QString& name) { setTableName(name.toStdString()); }
    QString hostNameText() const { return QString::fromStdString(hostName_); }
    QString warningText() const { return warning_ ? QString::fromStdString(*warning_) : QString(); }

signals:
    void tableNameChanged();
    void warningChanged();
    void closedChanged();
    void sessionChanged();
    void slotsChanged();

private:
    void linkProblem(const std::string& text) override;
    bool doorClosed() const override { return closed_; }
    bool gameRunning() const override { return session_ != nullptr; }
    void sendTo(const NetMessage& message, const std::string& peer) override { send(message, peer); }
    void lobbyHello(const std::string& peer, const std::string& name) override;
    void guestLeft(const std::string& peer) override;
    void gameMessage(const std::string& peer, const NetMessage& message) override;
    void gamePeerLeft(const std::string& peer) override;
    void gameHello(const std::string& peer, const std::string& name);
    void gameSpectate(const std::string& peer, const std::string& name);
    void lobbyChanged();
    void advertiseLobby();
    void sendLobby();
    void advertisePlaying();
    // What both stages announce: the table, its game and its seats.
    std::map<std::string, std::string> tableInfo(std::int64_t joined) const;
    void announce(std::map<std::string, std::string> info);
    std::string uniqueGuestName(const std::string& name) const;
    std::unique_ptr<CardHostable> makeSession(std::vector<std::string> names, std::vector<CardSeatKind> kinds);
    void installSession(std::unique_ptr<CardHostable> session);
    void send(const NetMessage& message, const std::string& peer);
    void setSlots(std::vector<CardSlot> next);
    // Before the game: a slot of kind `from` becomes `to`.
    void turnSlot(int slot, CardSlot::Kind from, CardSlot to);
    bool validSlot(int slot) const { return slot >= 0 && static_cast<std::size_t>(slot) < slots_.size(); }
    const CardTableGame* game() const;

    CardGameKind kind_;
    std::string goal_;
    std::shared_ptr<HostLink> link_;
    CardTableHostServices services_;
    Scheduler& scheduler_;
    std::string tableName_;
    std::string hostName_;
    std::vector<CardSlot> slots_;
    std::optional<std::string> warning_;
    std::unique_ptr<CardHostable> session_;
    bool closed_ = false;
    std::map<std::string, std::string> lastInfo_;
    // Announces the running table again when a kept seat becomes free.
    Task reservationEnd_;
    // The name each watcher gave when it was admitted; its seat requests go
    // out under this name, whatever a request claims.
    std::map<std::string, std::string> watcherNames_;
};

}  // namespace zv
