#pragma once
// A Hold'em table run on this device for people on other devices.
//
// Lobby stage: the host advertises the table, admits guests who announced
// protocol version 2 (at most 7, never more people than seats: a newcomer
// takes a lobby computer player's place instead), keeps their names unique,
// lets the host's user choose the mode, the seats and the computer players,
// counts down to an automatic start and sends every guest the lobby whenever
// it changes (and every 5 s while the countdown runs).
//
// Game stage: the host owns the TableSession that plays the game with the
// host's user in one seat, carries each remote player's and watcher's own
// TableState to them, seats newcomers in free computer seats, gives a seat
// back to the very peer that left it (by its peer identity, never by a name
// alone), admits watchers while people and watchers number fewer than 8, and
// forwards each guest's actions, emotes, tips, rebuys and time banks (only
// from its own seat) and each watcher's seat requests to the session, which
// checks every one of them.
//
// Closing tells every guest, player and watcher "The host closed the table.",
// stops the session, closes the advertisement and disconnects 0.4 s later.
//
// Who may speak at all, the version check and the joins before the game are
// the door's (HostDoor.h). Main thread only; the link callbacks, the ticker,
// the session hooks and the application's notices hold the host weakly.

#include "holdem/GameMode.h"
#include "holdem/session/SavedPokerGame.h"
#include "holdem/session/TableSession.h"
#include "net/HostDoor.h"
#include "net/Links.h"
#include "net/wire/LobbyInfo.h"
#include "net/wire/NetMessage.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// What a poker host uses of the program; anything unset is the shared one.
struct TableHostServices {
    TableServices table;                 // for the session it makes
    SavedPokerStore* savedPoker = nullptr;
};

class TableHost : public QObject, public HostDoor {
    Q_OBJECT
    // Set once, before any view is given the host.
    Q_PROPERTY(bool isOnline READ isOnline CONSTANT)
    Q_PROPERTY(QString tableName READ tableNameText WRITE setTableNameText NOTIFY lobbyChanged)
    Q_PROPERTY(QString hostName READ hostNameText NOTIFY lobbyChanged)
    Q_PROPERTY(bool tournament READ tournament WRITE setTournament NOTIFY lobbyChanged)
    Q_PROPERTY(int seatCount READ seatCount WRITE setSeatCount NOTIFY lobbyChanged)
    Q_PROPERTY(int botCount READ botCount NOTIFY lobbyChanged)
    Q_PROPERTY(int seatedCount READ seatedCount NOTIFY lobbyChanged)
    Q_PROPERTY(QStringList guestNames READ guestNames NOTIFY lobbyChanged)
    Q_PROPERTY(int waitMinutes READ waitMinutes WRITE setWaitMinutes NOTIFY lobbyChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeftValue NOTIFY secondsLeftChanged)
    Q_PROPERTY(QString warning READ warningText NOTIFY warningChanged)
    Q_PROPERTY(QObject* session READ sessionObject NOTIFY sessionChanged)
    Q_PROPERTY(bool closed READ closed NOTIFY closedChanged)

public:
    struct Guest {
        std::string id;    // its peer string on the link
        std::string name;  // its unique name at this table
        friend bool operator==(const Guest&, const Guest&) = default;
    };

    static constexpr int kMaxGuests = 7;
    static constexpr int kDefaultSeats = 6;
    static constexpr int kDefaultWaitMinutes = 5;
    // People (not computer players) and watchers number fewer than this when
    // a new watcher is admitted.
    static constexpr int kMaxPeople = 8;
    static constexpr int kLobbyResendTicks = 5;
    static constexpr double kCloseDelaySeconds = 0.4;

    TableHost(std::shared_ptr<HostLink> link, const std::string& hostName,
              std::optional<std::string> tableName = std::nullopt, TableHostServices services = {},
              QObject* parent = nullptr);
    ~TableHost() override;

    // ---- Published fields ---------------------------------------------------------
    const std::string& tableName() const { return tableName_; }
    // The user's own table name: it no longer follows the host name.
    void setTableName(std::string name);
    bool tournament() const { return tournament_; }
    void setTournament(bool tournament);
    TournamentStructure structure() const { return structure_; }
    void setStructure(TournamentStructure structure);
    PokerVariant variant() const { return variant_; }
    void setVariant(PokerVariant variant);
    const std::string& hostName() const { return hostName_; }
    // Trimmed, cut to 20 characters, "Player" when empty; the table name
    // follows it until the user names the table.
    void setHostName(const std::string& name);
    const std::optional<std::string>& warning() const { return warning_; }
    int seatCount() const { return seatCount_; }
    // Clamped to at least seatedCount() and 2, at most 9; announces and sends
    // the lobby.
    void setSeatCount(int seats);
    int botCount() const { return botCount_; }
    const std::vector<Guest>& guests() const { return guests_; }
    int waitMinutes() const { return waitMinutes_; }
    // Followed by applyWaitMinutes.
    void setWaitMinutes(int minutes);
    const std::optional<std::int64_t>& secondsLeft() const { return secondsLeft_; }
    TableSession* session() const { return session_.get(); }
    QObject* sessionObject() const { return session_.get(); }
    bool closed() const { return closed_; }
    bool isOnline() const { return isOnline_; }
    // An online table is never saved nor advertised.
    void setOnline(bool online) { isOnline_ = online; }
    const std::map<std::string, std::string>& lastInfo() const { return lastInfo_; }

    // ---- Operations -----------------------------------------------------------------
    // The deadline of the automatic start: waitMinutes from now, none below 1.
    Q_INVOKABLE void applyWaitMinutes();
    Q_INVOKABLE void startTicker();
    Q_INVOKABLE void addBot();
    // One computer player fewer in the lobby; nothing without one or once the game runs.
    Q_INVOKABLE void removeBot();
    void removeGuest(const std::string& peer);
    int seatedCount() const { return static_cast<int>(guests_.size()) + botCount_ + 1; }
    // The Start button passes false, the countdown true (it fills every free seat).
    Q_INVOKABLE void start(bool fill = false);
    // Continues a saved hosted game; false when nothing changed.
    bool resume(const SavedPokerGame& saved);
    Q_INVOKABLE void close();
    void updateAdvertising();
    void broadcastLobby();
    LobbyInfo makeLobbyInfo() const;
    std::string uniqueGuestName(const std::string& name) const;
    // What the running table announces; it runs whenever the table's state
    // changes and when a seat kept for a player who left is no longer kept,
    // and announces only what differs from the last announcement.
    void discoveryInfo();

    // Property readers.
    QString tableNameText() const { return QString::fromStdString(tableName_); }
    void setTableNameText(const QString& name) { setTableName(name.toStdString()); }
    QString hostNameText() const { return QString::fromStdString(hostName_); }
    QStringList guestNames() const {
        QStringList names;
        for (const Guest& guest : guests_) names.append(QString::fromStdString(guest.name));
        return names;
    }
    QString warningText() const { return warning_ ? QString::fromStdString(*warning_) : QString(); }
    int secondsLeftValue() const { return secondsLeft_ ? static_cast<int>(*secondsLeft_) : -1; }

signals:
    void lobbyChanged();
    void secondsLeftChanged();
    void warningChanged();
    void sessionChanged();
    void closedChanged();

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
    void tick();
    void setSecondsLeft(std::optional<std::int64_t> seconds);
    void announce(std::map<std::string, std::string> info);
    // What both stages announce: the table, its mode and its seats.
    std::map<std::string, std::string> tableInfo(std::int64_t seats, std::int64_t joined) const;
    void lobbyEdited();
    void beginSession(std::unique_ptr<TableSession> session);
    void send(const NetMessage& message, const std::string& peer);
    GameMode lobbyMode(int players) const;
    Scheduler& scheduler() const;

    TableHostServices services_;
    std::shared_ptr<HostLink> link_;
    std::string tableName_;
    bool tournament_ = true;
    TournamentStructure structure_ = TournamentStructure::standard;
    PokerVariant variant_ = PokerVariant::holdem;
    std::string hostName_;
    std::optional<std::string> warning_;
    int seatCount_ = kDefaultSeats;
    int botCount_ = 0;
    std::vector<Guest> guests_;
    int waitMinutes_ = kDefaultWaitMinutes;
    std::optional<std::int64_t> secondsLeft_;
    std::unique_ptr<TableSession> session_;
    bool closed_ = false;
    bool isOnline_ = false;
    bool tableNameCustom_ = false;
    Task ticker_;
    // Announces the running table again when a kept seat becomes free.
    Task reservationEnd_;
    int ticks_ = 0;
    std::optional<double> deadline_;
    std::map<std::string, std::string> lastInfo_;
    // The name each watcher was admitted with; its seat requests use it.
    std::map<std::string, std::string> watcherNames_;
};

}  // namespace zv
