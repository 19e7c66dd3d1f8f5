#pragma once
// The guest side of nearby play. It owns the browser that lists the tables
// people nearby host, joins one of them to play or to watch, holds the
// guest lobby of that table (a GuestLobby for poker, a CardGuestLobby for a
// card game) and leaves it again.
//
// When the connection to a table where the player plays is lost, it looks
// for the table again for up to 240 s: the table is the same when it comes
// back under the same host peer, or with the same table and host names, and
// plays the same game. It joins the first such table in the browser's list
// and checks 10 s later that the new lobby is connected, else it leaves it
// and looks again. While a search runs the application becoming active
// restarts the browser.
//
// Main thread only; every timed step holds the model weakly.

#include "holdem/session/GuestLobby.h"
#include "net/CardGuestLobby.h"
#include "net/NearbyLinks.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace zv {

// What a join model uses of the program; an unset member is the shared one.
struct JoinModelServices {
    std::function<std::unique_ptr<MultipeerBrowser>()> makeBrowser;  // unset: the Avahi browser
    std::function<std::string()> playerName;  // unset: the settings' nearby display name
    Scheduler* scheduler = nullptr;
    RemoteTableServices poker;
    CardGuestServices cards;
};

class JoinModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList tables READ tableRows NOTIFY tablesChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QObject* lobby READ lobbyObject NOTIFY lobbyChanged)
    Q_PROPERTY(QObject* cardLobby READ cardLobbyObject NOTIFY lobbyChanged)
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY searchChanged)
    Q_PROPERTY(bool gaveUp READ gaveUp NOTIFY searchChanged)

public:
    static constexpr double kSearchSeconds = 240;
    static constexpr double kRejoinCheckSeconds = 10;

    explicit JoinModel(bool startSearching = false, JoinModelServices services = {}, QObject* parent = nullptr);
    ~JoinModel() override;

    MultipeerBrowser& browser() const { return *browser_; }
    GuestLobby* lobby() const { return lobby_.data(); }
    CardGuestLobby* cardLobby() const { return cardLobby_.data(); }
    bool reconnecting() const { return reconnecting_; }
    bool gaveUp() const { return gaveUp_; }
    const std::optional<FoundTable>& joinedTable() const { return joinedTable_; }

    // Joins the table to play or to watch; nothing when the browser gives no
    // link for it. Stops browsing.
    void join(const FoundTable& table, bool watch);
    // The listed table with this id; false when it is not listed (or gives no link).
    Q_INVOKABLE bool joinTable(const QString& id, bool watch);
    // Leaves the lobby and stops browsing (the join screen's exit).
    Q_INVOKABLE void leave();
    // Leaves the lobby and browses afresh (back to the list of tables).
    Q_INVOKABLE void backToTables();
    // A table where the player plays was lost: look for it again.
    Q_INVOKABLE void startSearch();
    Q_INVOKABLE void startBrowsing() { browser_->start(); }
    Q_INVOKABLE void stopBrowsing() { browser_->stop(); }
    // The listed tables, as rows for the views; with a room ("westernHall" or
    // "cardRoom") only that room's tables.
    Q_INVOKABLE QVariantList tablesOf(const QString& room) const;

    QVariantList tableRows() const { return tablesOf(QString()); }
    QString errorText() const;
    QObject* lobbyObject() const { return lobby_.data(); }
    QObject* cardLobbyObject() const { return cardLobby_.data(); }

signals:
    void tablesChanged();
    void errorChanged();
    void lobbyChanged();
    void searchChanged();

private:
    void dropLobbies();
    void leaveLobbies();
    void rejoinIfFound();
    void stopSearch();
    void checkRejoin(QPointer<CardGuestLobby> card, QPointer<GuestLobby> poker);
    void appBecameActive();
    void setSearch(bool reconnecting, bool gaveUp);
    std::string playerName() const;
    Scheduler& scheduler() const;

    JoinModelServices services_;
    std::unique_ptr<MultipeerBrowser> browser_;
    // Children of the model, released with deleteLater so a view still
    // drawing one finds it alive until the event loop turns.
    QPointer<GuestLobby> lobby_;
    QPointer<CardGuestLobby> cardLobby_;
    bool reconnecting_ = false;
    bool gaveUp_ = false;
    std::optional<FoundTable> joinedTable_;
    QMetaObject::Connection tablesSub_;
    Task giveUp_;
};

}  // namespace zv
