/*
 * Turns hosts, guest lobbies and card sessions into maps, lists and strings for QML, and passes a
 * few changes back to a poker host. Methods that read a host or lobby take a plain QObject and
 * cast it; null or another type gives an empty or default result instead of an error. The rows are
 * copies made at the time of the call and send no change signals, so a view has to ask again when
 * the host or lobby changes. The free functions hold the wording and the rules, and the methods
 * wrap their results for QML.
 */
#include "ui/lobby/LobbyViews.h"

#include "holdem/session/GuestLobby.h"
#include "holdem/session/TableHost.h"
#include "net/CardGuestLobby.h"
#include "net/CardTableHost.h"
#include "platform/Scheduler.h"
#include "ui/kit/TableGames.h"
#include "ui/lobby/LobbyGallery.h"
#include "platform/base/Text.h"

#include <algorithm>

#include <cmath>
#include <cstdio>

namespace zv {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// The switch has no default, so a compiler can warn when a kind is added. The return after it
// covers a value outside the enum, which then shows as an open seat.
const char* slotKind(CardSlot::Kind kind) {
    switch (kind) {
        case CardSlot::Kind::host: return "host";
        case CardSlot::Kind::guest: return "guest";
        case CardSlot::Kind::bot: return "bot";
        case CardSlot::Kind::open: return "open";
    }
    return "open";
}

// Gives the same four words as slotKind, so a view can treat a host's slots and a guest's received
// seats alike.
const char* seatKind(CardLobbySeat::Kind kind) {
    switch (kind) {
        case CardLobbySeat::Kind::host: return "host";
        case CardLobbySeat::Kind::guest: return "guest";
        case CardLobbySeat::Kind::bot: return "bot";
        case CardLobbySeat::Kind::open: return "open";
    }
    return "open";
}

}  // namespace

// The count matters only outside Shengji and blackjack: with four at Big Two, seats 1, 2 and 3 are
// left, across and right, while with three, seat 2 is to the right. Blackjack runs the other way
// round, with seat 1 to the right. In Shengji seat 2 is the partner.
std::string seatLabel(CardGameKind kind, int index, int count) {
    if (index == 0) return zv::tr("You (host)");
    if (kind == CardGameKind::shengji) {
        if (index == 1) return zv::tr("Opponent · to your left");
        if (index == 2) return zv::tr("Your partner");
        return zv::tr("Opponent · to your right");
    }
    if (kind == CardGameKind::blackjack) return index == 1 ? zv::tr("To your right") : zv::tr("To your left");
    if (index == 2 && count != 3) return zv::tr("Across from you");
    return index == 1 ? zv::tr("To your left") : zv::tr("To your right");
}

// Only Shengji shows its goal; a Big Two table with the goal "quick" gives just the game's title.
std::string cardGameLine(CardGameKind kind, const std::string& goal) {
    std::string line = title(kind);
    if (kind == CardGameKind::shengji) {
        line += " · ";
        if (goal == "quick") line += zv::tr("Quick match · to 6");
        if (goal == "full") line += zv::tr("Full match · to Ace");
    }
    return line;
}

// Minutes are not carried into hours: 65 gives "1:05" and 3725 gives "62:05". The longest 64-bit
// value needs 18 digits of minutes, so 32 bytes are enough.
std::string countdownText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// The names, the computer flags and hostSeat share the session's own seat order, and tableSeat
// turns an index into the host's numbering. With names Ann, Bo, Cy, flags false, true, false and
// the host at 0, canSitIn is true and only Cy is askable, as tableSeat(2).
CardWatchOptions cardWatchOptions(const CardGuestable& session) {
    CardWatchOptions options;
    const std::vector<std::string> names = session.names();
    const std::vector<bool> bots = session.seatIsBot();
    options.canSitIn = std::find(bots.begin(), bots.end(), true) != bots.end();
    const int hostSeat = session.hostSeat();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int seat = static_cast<int>(i);
        if (seat == hostSeat) continue;
        if (i < bots.size() && bots[i]) continue;
        options.askable.push_back({session.tableSeat(seat), names[i]});
    }
    return options;
}

// All three keys are set in each case, so a view can bind to them before there is a session; the
// flags are then false and the list is empty.
QVariantMap LobbyViews::cardWatch(QObject* object) const {
    QVariantMap out;
    const auto* lobby = qobject_cast<CardGuestLobby*>(object);
    const CardGuestable* session = lobby ? lobby->session() : nullptr;
    out.insert(QStringLiteral("watching"), session != nullptr && session->isWatching());
    const CardWatchOptions options = session ? cardWatchOptions(*session) : CardWatchOptions{};
    out.insert(QStringLiteral("canSitIn"), options.canSitIn);
    QVariantList askable;
    // The name goes in through a single arg call, so a name that itself contains "%1" is shown as
    // it is.
    for (const CardWatchSeat& seat : options.askable)
        askable.append(QVariantMap{{QStringLiteral("seat"), seat.tableSeat},
                                   {QStringLiteral("title"), QString::fromStdString(zv::tr("Ask %1 for the seat")).arg(q(seat.name))}});
    out.insert(QStringLiteral("askable"), askable);
    return out;
}

// Jackpot has its own flag because it is not among the paces: while it is chosen, no entry of the
// list matches the structure.
QVariantMap LobbyViews::pokerForm(QObject* object) const {
    QVariantMap out;
    const auto* host = qobject_cast<TableHost*>(object);
    if (!host) return out;
    const TournamentStructure structure = host->structure();
    out.insert(QStringLiteral("structure"), static_cast<int>(structure));
    out.insert(QStringLiteral("jackpot"), structure == TournamentStructure::jackpot);
    out.insert(QStringLiteral("note"), q(structureBlurb(structure)));
    QVariantList paces;
    // Keep this list the same as the one in setPokerPace; a pace added only here would be offered
    // but ignored when chosen.
    for (TournamentStructure pace : {TournamentStructure::standard, TournamentStructure::turbo, TournamentStructure::deep})
        paces.append(QVariantMap{{QStringLiteral("value"), static_cast<int>(pace)},
                                 {QStringLiteral("label"), q(structureName(pace))}});
    out.insert(QStringLiteral("paces"), paces);
    return out;
}

// The number is compared with the known paces rather than cast, so a stray value from QML never
// becomes a structure.
void LobbyViews::setPokerPace(QObject* object, int structure) const {
    auto* host = qobject_cast<TableHost*>(object);
    if (!host) return;
    for (TournamentStructure pace : {TournamentStructure::standard, TournamentStructure::turbo, TournamentStructure::deep})
        if (static_cast<int>(pace) == structure) host->setStructure(pace);
}

void LobbyViews::setPokerHostName(QObject* object, const QString& name) const {
    if (auto* host = qobject_cast<TableHost*>(object)) host->setHostName(name.toStdString());
}

// Rows keep the order of the slots, so a row's position is its seat number. The host's name is
// read from the host itself, not from its slot.
QVariantList LobbyViews::cardSlots(QObject* object) const {
    QVariantList rows;
    const auto* host = qobject_cast<CardTableHost*>(object);
    if (!host) return rows;
    // A variable called plain slots would clash with Qt's macro of that name.
    const auto& lobbySlots = host->lobbySlots();
    const int count = static_cast<int>(lobbySlots.size());
    for (int i = 0; i < count; ++i) {
        const CardSlot& slot = lobbySlots[static_cast<std::size_t>(i)];
        QVariantMap row;
        row[QStringLiteral("kind")] = QString::fromLatin1(slotKind(slot.kind));
        std::string name;
        switch (slot.kind) {
            case CardSlot::Kind::host: name = host->hostName(); break;
            case CardSlot::Kind::guest: name = slot.name; break;
            case CardSlot::Kind::bot: name = zv::tr("Computer player"); break;
            case CardSlot::Kind::open: name = zv::tr("Waiting for a friend…"); break;
        }
        row[QStringLiteral("name")] = q(name);
        row[QStringLiteral("label")] = q(seatLabel(host->kind(), i, count));
        rows.push_back(row);
    }
    return rows;
}

QString LobbyViews::cardHostGame(QObject* object) const {
    const auto* host = qobject_cast<CardTableHost*>(object);
    return host ? q(cardGameLine(host->kind(), host->goal())) : QString();
}

// Until the lobby has arrived the map holds only "has", so a view must check that before it reads
// another key.
QVariantMap LobbyViews::cardLobby(QObject* object) const {
    QVariantMap map;
    const auto* lobby = qobject_cast<CardGuestLobby*>(object);
    map[QStringLiteral("has")] = lobby && lobby->lobby().has_value();
    if (!lobby || !lobby->lobby()) return map;
    const CardLobbyInfo& info = *lobby->lobby();
    map[QStringLiteral("tableName")] = q(info.tableName);
    map[QStringLiteral("hostName")] = q(info.hostName);
    map[QStringLiteral("game")] = q(cardGameLine(info.game, info.goal));
    QVariantList seats;
    for (const CardLobbySeat& seat : info.seats) {
        QVariantMap row;
        row[QStringLiteral("kind")] = QString::fromLatin1(seatKind(seat.kind));
        // For computer players and open seats the name in the received lobby is passed over for
        // wording in this device's language.
        const std::string name = seat.kind == CardLobbySeat::Kind::bot    ? zv::tr("Computer player")
                                 : seat.kind == CardLobbySeat::Kind::open ? zv::tr("Waiting for a friend…")
                                                                          : seat.name;
        row[QStringLiteral("name")] = q(name);
        seats.push_back(row);
    }
    map[QStringLiteral("seats")] = seats;
    return map;
}

// As in cardLobby, "has" stands alone until a lobby has arrived.
QVariantMap LobbyViews::pokerLobby(QObject* object) const {
    QVariantMap map;
    const auto* lobby = qobject_cast<GuestLobby*>(object);
    map[QStringLiteral("has")] = lobby && lobby->lobby().has_value();
    if (!lobby || !lobby->lobby()) return map;
    const LobbyInfo& info = *lobby->lobby();
    map[QStringLiteral("tableName")] = q(info.tableName);
    const std::string mode = info.mode.isSitAndGo() ? zv::tr("Sit & Go") : zv::tr("Cash table");
    // The seat count picks the plural form, and fillIn then sets the mode and host: "Sit & Go · 6
    // seats · hosted by Ann".
    const std::string seats = zv::trPlural("%1 · %n seats · hosted by %2", "%1 · 1 seat · hosted by %2", info.seatCount);
    map[QStringLiteral("line")] = q(fillIn(seats, {mode, info.hostName}));
    QVariantList players;
    for (const LobbyPlayer& player : info.players) {
        QVariantMap row;
        row[QStringLiteral("id")] = QVariant::fromValue<qint64>(player.id);
        row[QStringLiteral("name")] = q(player.name);
        row[QStringLiteral("isBot")] = player.isBot;
        row[QStringLiteral("isHost")] = player.isHost;
        players.push_back(row);
    }
    map[QStringLiteral("players")] = players;
    map[QStringLiteral("hasCountdown")] = info.secondsLeft.has_value();
    // The value comes from the host's message, so it is held to between zero and one day, which
    // also fits the int that countdown takes: 100000 becomes 86400 and -5 becomes 0. A lobby
    // without a countdown gives 0 too, so only hasCountdown tells it from one that has run out.
    map[QStringLiteral("secondsLeft")] =
        info.secondsLeft ? static_cast<double>(std::clamp<std::int64_t>(*info.secondsLeft, 0, 86400)) : 0.0;
    map[QStringLiteral("receivedAt")] = lobby->lobbyReceivedAt();
    return map;
}

// Both times must come from the same clock, the one now() reads. With 90 s left, received at 100
// and now 112.7, 12 whole seconds have passed and the text is "1:18". A clock that seems to run
// backwards counts as no time passed.
QString LobbyViews::countdown(int secondsLeft, double receivedAt, double now) const {
    const double passed = now - receivedAt;
    const std::int64_t whole = passed > 0 && std::isfinite(passed) ? static_cast<std::int64_t>(passed) : 0;
    std::int64_t remaining = static_cast<std::int64_t>(secondsLeft) - whole;
    if (remaining < 1) remaining = 0;
    return q(countdownText(remaining));
}

// Compares the exact class name, which spares this code the session headers. A renamed session
// class or namespace has to be changed here as well, or its game comes back as "".
QString LobbyViews::sessionGame(QObject* session) const {
    if (!session) return {};
    const QByteArray name = session->metaObject()->className();
    if (name == "zv::BigTwoSession") return QStringLiteral("bigTwo");
    if (name == "zv::DouDizhuSession") return QStringLiteral("douDizhu");
    if (name == "zv::ShengjiSession") return QStringLiteral("shengji");
    if (name == "zv::BlackjackSession") return QStringLiteral("blackjack");
    return {};
}

QString LobbyViews::tableScreen(const QString& game) const {
    const ui::TableGame* registered = ui::registeredTableGame(game.toStdString());
    return registered ? registered->screen : QString();
}

// The session is handed on unchecked, null included, so a game's screenProperties has to cope with
// whatever the view passes.
QVariantMap LobbyViews::tableProperties(const QString& game, QObject* session) const {
    const ui::TableGame* registered = ui::registeredTableGame(game.toStdString());
    return registered ? registered->screenProperties(session) : QVariantMap();
}

// The negative check comes before the cast to an unsigned type, and an index past the end of the
// list is ignored.
void LobbyViews::removePokerGuest(QObject* object, int index) const {
    auto* host = qobject_cast<TableHost*>(object);
    if (!host || index < 0 || static_cast<std::size_t>(index) >= host->guests().size()) return;
    // The id is copied because removing the guest changes the list it is read from.
    const std::string peer = host->guests()[static_cast<std::size_t>(index)].id;
    host->removeGuest(peer);
}

// Each call builds a new gallery. Having a parent, it is not collected by the QML engine and lives
// as long as this object unless deleted earlier.
QObject* LobbyViews::gallery(const QString& scene) { return new LobbyGallery(scene, this); }

double LobbyViews::now() const { return Scheduler::shared().now(); }

}  // namespace zv
