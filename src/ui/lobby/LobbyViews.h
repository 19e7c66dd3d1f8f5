#pragma once
// What the nearby screens read of the hosts and lobbies, as plain rows for
// QML: the seats of a card table's lobby with their labels, the game line,
// and the lobby a poker or card guest received. Names from peers are passed
// on verbatim; the views show them as plain text. Main thread only.

#include "core/CardGames.h"
#include "net/CardTableCore.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace zv {

// The position of a lobby seat as the host (seat 0) sees it.
std::string seatLabel(CardGameKind kind, int index, int count);
// The game's title, and for Shengji its goal's title after " · ".
std::string cardGameLine(CardGameKind kind, const std::string& goal);
// "%d:%02d" of whole seconds (0 below 0).
std::string countdownText(std::int64_t seconds);

// What a watcher at a card table may do: sit in for a computer player when
// any seat has one, or ask a seated person for the seat. Askable are the shown
// seats with a name, except the host's and those of computer players (a seat
// past the end of the computer flags counts as askable); each is sent as the
// host numbers it.
struct CardWatchSeat {
    int tableSeat = 0;
    std::string name;
    friend bool operator==(const CardWatchSeat&, const CardWatchSeat&) = default;
};
struct CardWatchOptions {
    bool canSitIn = false;
    std::vector<CardWatchSeat> askable;
};
CardWatchOptions cardWatchOptions(const CardGuestable& session);

class LobbyViews : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A CardTableHost's slots: {kind: "host"|"guest"|"bot"|"open", name, label}.
    Q_INVOKABLE QVariantList cardSlots(QObject* host) const;
    Q_INVOKABLE QString cardHostGame(QObject* host) const;
    // A CardGuestLobby's lobby: {has, tableName, hostName, game, seats: [{kind, name}]}.
    Q_INVOKABLE QVariantMap cardLobby(QObject* lobby) const;
    // A CardGuestLobby's watch panel: {watching, canSitIn, askable: [{seat, title}]},
    // watching false without a session.
    Q_INVOKABLE QVariantMap cardWatch(QObject* lobby) const;
    // A GuestLobby's lobby: {has, tableName, line, players: [{id, name, isBot, isHost}],
    // hasCountdown, secondsLeft, receivedAt}.
    Q_INVOKABLE QVariantMap pokerLobby(QObject* lobby) const;
    // The waiting line's time: seconds left less those passed since `receivedAt`.
    Q_INVOKABLE QString countdown(int secondsLeft, double receivedAt, double now) const;
    // The game of a hosted card game's session ("bigTwo", "douDizhu",
    // "blackjack"), "" for anything else.
    Q_INVOKABLE QString sessionGame(QObject* session) const;
    // The screen a game's table is shown with, as the game registers it (""
    // for a game without one), and what that screen is made with for a
    // hosted or joined table's session.
    Q_INVOKABLE QString tableScreen(const QString& game) const;
    Q_INVOKABLE QVariantMap tableProperties(const QString& game, QObject* session) const;
    // A poker host's settings form: {structure (the structure's index),
    // jackpot, note (the chosen structure's description), paces: [{value, label}]
    // for Standard, Turbo and Deep Stack}; {} for anything else.
    Q_INVOKABLE QVariantMap pokerForm(QObject* host) const;
    // Sets a poker host's pace: Standard, Turbo or Deep Stack by index; any
    // other index (Jackpot included) is ignored.
    Q_INVOKABLE void setPokerPace(QObject* host, int structure) const;
    // The host's seat name, as the settings' shown name gives it.
    Q_INVOKABLE void setPokerHostName(QObject* host, const QString& name) const;
    // Removes the guest at this position of a poker host's guest list.
    Q_INVOKABLE void removePokerGuest(QObject* host, int index) const;
    // A reference page's hosts and lobbies (LobbyGallery.h), kept by this object.
    Q_INVOKABLE QObject* gallery(const QString& scene);
    // The shared scheduler's clock, which lobbies stamp their arrivals with.
    Q_INVOKABLE double now() const;
};

}  // namespace zv
