/*
 * Carries one hosted poker table from lobby to game to closing. While `session_` is null, the
 * setters and join messages edit the lobby fields, and `lobbyEdited` passes each change to the
 * views, the announcement and the guests. `start` or `resume` builds a TableSession and hands it
 * to `beginSession`, which wires its hooks to the link. From then on peer messages are checked
 * here against the sender's role and passed to the session, whose state changes refresh the
 * announcement. `close` is final: `closed_` is not reset, and no game starts after it.
 */
#include "holdem/session/TableHost.h"

#include "core/BotProfile.h"
#include "core/SeededGenerator.h"
#include "net/SeatDesk.h"
#include "net/wire/CardLobby.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace zv {

namespace {

// Whole seconds, halves away from zero.
std::int64_t roundedSeconds(double seconds) { return static_cast<std::int64_t>(std::llround(seconds)); }

}  // namespace

// ---- Creation ---------------------------------------------------------------

TableHost::TableHost(std::shared_ptr<HostLink> link, const std::string& hostName,
                     std::optional<std::string> tableName, TableHostServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)), link_(std::move(link)) {
    // Filled in before anything else uses the services: picking the bots, shuffling the seats and
    // the session itself all draw from this source.
    if (!services_.table.systemRandom) services_.table.systemRandom = systemRandomSource();
    hostName_ = cutSeatName(hostName);
    // Remembers whether the name was given, because `setHostName` rebuilds a default name but
    // leaves a given one alone. A host "Ann" without a table name gets "Ann's table".
    tableNameCustom_ = tableName.has_value();
    tableName_ = tableName ? std::move(*tableName) : hostName_ + "'s table";

    if (link_) listen(*link_, *this, scheduler());
}

void TableHost::linkProblem(const std::string& text) {
    warning_ = text;
    emit warningChanged();
}

TableHost::~TableHost() {
    ticker_.cancel();
    // The session's hooks reach the link; nothing of the host runs after it.
    if (session_) {
        session_->onState = nullptr;
        session_->onMessage = nullptr;
        session_->onVacatedChange = nullptr;
    }
}

// Deadlines are stored as absolute times of this scheduler, so `now()` and the timers must come
// from the same one.
Scheduler& TableHost::scheduler() const {
    return services_.table.scheduler ? *services_.table.scheduler : Scheduler::shared();
}

void TableHost::send(const NetMessage& message, const std::string& peer) {
    if (link_) link_->send(message, peer);
}

// ---- The lobby, arranged by the host ----------------------------------------

void TableHost::lobbyEdited() {
    // The views hear of every edit, but the two calls below return at once when a session runs, so
    // an edit made then reaches neither the announcement nor the guests.
    emit lobbyChanged();
    updateAdvertising();
    broadcastLobby();
}

void TableHost::setTableName(std::string name) {
    // Set before the comparison: confirming the default name unchanged also fixes it, and a later
    // change of the host's name no longer touches it.
    tableNameCustom_ = true;
    if (name == tableName_) return;
    tableName_ = std::move(name);
    lobbyEdited();
}

void TableHost::setHostName(const std::string& name) {
    hostName_ = cleanSeatName(name);
    if (!tableNameCustom_) tableName_ = hostName_ + "'s table";
    lobbyEdited();
}

void TableHost::setTournament(bool tournament) {
    if (tournament == tournament_) return;
    tournament_ = tournament;
    lobbyEdited();
}

void TableHost::setStructure(TournamentStructure structure) {
    if (structure == structure_) return;
    structure_ = structure;
    lobbyEdited();
}

void TableHost::setVariant(PokerVariant variant) {
    if (variant == variant_) return;
    variant_ = variant;
    lobbyEdited();
}

void TableHost::setSeatCount(int seats) {
    if (session_) return;
    // The table cannot shrink below those already seated: with four seated, a request for 2 is
    // raised to 4. The clamp comes last, so the result stays within the player limits whatever was
    // asked.
    seatCount_ = std::clamp(std::max(seats, seatedCount()), kMinPlayers, kMaxPlayers);
    lobbyEdited();
}

void TableHost::setWaitMinutes(int minutes) {
    // Choosing the same wait again must not restart a countdown that is already running, since
    // `applyWaitMinutes` counts from now.
    if (minutes == waitMinutes_) return;
    waitMinutes_ = minutes;
    emit lobbyChanged();
    applyWaitMinutes();
}

void TableHost::applyWaitMinutes() {
    const double now = scheduler().now();
    // Less than one minute means no deadline, and the table waits until the host starts it.
    // Otherwise 5 minutes sets the deadline 300 seconds from now, and the 300 is shown and sent at
    // once instead of at the next tick.
    if (waitMinutes_ < 1) {
        deadline_.reset();
        setSecondsLeft(std::nullopt);
    } else {
        deadline_ = now + waitMinutes_ * 60.0;
        setSecondsLeft(std::max<std::int64_t>(roundedSeconds(*deadline_ - now), 0));
    }
    broadcastLobby();
}

void TableHost::setSecondsLeft(std::optional<std::int64_t> seconds) {
    // Emits only on a change and sends nothing to guests; they get the remaining time with the
    // lobby broadcasts.
    if (seconds == secondsLeft_) return;
    secondsLeft_ = seconds;
    emit secondsLeftChanged();
}

void TableHost::addBot() {
    if (session_ || closed_ || seatedCount() >= seatCount_) return;
    ++botCount_;
    lobbyEdited();
}

void TableHost::removeBot() {
    if (session_ || closed_ || botCount_ < 1) return;
    --botCount_;
    lobbyEdited();
}

void TableHost::removeGuest(const std::string& peer) {
    // Sent before the list is searched, so a peer that is not a guest is told too. The lobby is
    // announced again only if the list really shrank.
    send(NetMessage{net::HostClosed{std::string(kHostRemovedReason)}}, peer);
    const auto before = guests_.size();
    std::erase_if(guests_, [&peer](const Guest& guest) { return guest.id == peer; });
    if (guests_.size() == before) return;
    lobbyEdited();
}

GameMode TableHost::lobbyMode(int players) const {
    return tournament_ ? GameMode::sitAndGo(players, structure_, variant_) : GameMode::cash(players, variant_);
}

LobbyInfo TableHost::makeLobbyInfo() const {
    LobbyInfo info;
    info.tableName = tableName_;
    info.hostName = hostName_;
    info.mode = lobbyMode(seatCount_);
    info.seatCount = seatCount_;
    std::vector<std::string> names;
    for (const Guest& guest : guests_) names.push_back(guest.name);
    info.players = lobbyPlayers(hostName_, names, botCount_);
    info.secondsLeft = secondsLeft_;
    return info;
}

void TableHost::broadcastLobby() {
    if (session_) return;
    const NetMessage lobby{net::Lobby{makeLobbyInfo()}};
    for (const Guest& guest : guests_) send(lobby, guest.id);
}

std::string TableHost::uniqueGuestName(const std::string& name) const {
    // Only the host and the guests count as taken here. Bots have no names yet; `start` picks
    // theirs around the people's.
    std::vector<std::string> taken{hostName_};
    for (const Guest& guest : guests_) taken.push_back(guest.name);
    return uniqueSeatName(name, taken);
}

void TableHost::announce(std::map<std::string, std::string> info) {
    // `discoveryInfo` runs on every state change of the session, so equal info stops here and the
    // link is not reopened for nothing.
    if (info == lastInfo_) return;
    lastInfo_ = std::move(info);
    if (link_) link_->setOpen(true, lastInfo_);
}

std::map<std::string, std::string> TableHost::tableInfo(std::int64_t seats, std::int64_t joined) const {
    return {{"table", tableName_},
            {"host", hostName_},
            {"mode", tournament_ ? "sng" : "cash"},
            {"struct", std::string(rawValue(structure_))},
            {"variant", std::string(rawValue(variant_))},
            {"seats", std::to_string(seats)},
            {"joined", std::to_string(joined)}};
}

void TableHost::updateAdvertising() {
    if (session_ || closed_ || isOnline_) return;
    announce(tableInfo(seatCount_, seatedCount()));
}

void TableHost::discoveryInfo() {
    if (!session_ || closed_ || isOnline_) return;
    const auto& players = session_->players();
    const auto people = std::count_if(players.begin(), players.end(),
                                      [](const TableSession::Player& p) { return !p.kind.isBot(); });
    // Seats whose player left are subtracted from the people: four seats not held by bots and one
    // vacated give "joined" 3. The floor of 0 keeps the announced number from going negative.
    const auto held = static_cast<std::int64_t>(session_->vacated().size());
    std::map<std::string, std::string> info =
        tableInfo(static_cast<std::int64_t>(players.size()), std::max<std::int64_t>(people - held, 0));
    info["live"] = "1";
    info["vacant"] = held > 0 ? "1" : "0";
    info["bots"] = std::to_string(session_->freeSeats().size());
    announce(std::move(info));

    // A kept seat is free to newcomers from just after its last kept instant.
    reservationEnd_.cancel();
    // The end of a reservation need not come with a state change, so a timer runs this method
    // again to count the free seats anew. Each call cancels the previous timer, which leaves at
    // most one pending.
    if (const auto until = session_->reservedUntil()) {
        QPointer<TableHost> self(this);
        reservationEnd_ = scheduler().after(*until - scheduler().now() + kAfterReservationSeconds, [self] {
            if (self) self->discoveryInfo();
        });
    }
}

// ---- The countdown ------------------------------------------------------------

void TableHost::startTicker() {
    ticks_ = 0;
    QPointer<TableHost> self(this);
    // A one-shot timer that `tick` sets again each time. The guarded pointer makes a late call
    // harmless once the host is gone.
    ticker_ = scheduler().after(1, [self] {
        if (self) self->tick();
    });
}

void TableHost::tick() {
    // Returning without setting the timer again is what ends the ticking.
    if (session_ || closed_) return;
    ++ticks_;
    if (!deadline_) {
        setSecondsLeft(std::nullopt);
    } else {
        // Rounded to the nearest second, so the start can come up to half a second early: 0.6 left
        // shows 1 and waits, 0.4 left gives 0 and starts the game with the empty seats filled by
        // bots.
        const std::int64_t s = roundedSeconds(*deadline_ - scheduler().now());
        setSecondsLeft(std::max<std::int64_t>(s, 0));
        if (s <= 0) {
            start(true);
            return;
        }
    }
    if (ticks_ % kLobbyResendTicks == 0) broadcastLobby();
    QPointer<TableHost> self(this);
    ticker_ = scheduler().after(1, [self] {
        if (self) self->tick();
    });
}

// ---- Messages ---------------------------------------------------------------

void TableHost::lobbyHello(const std::string& peer, const std::string& name) {
    const bool known = std::any_of(guests_.begin(), guests_.end(), [&peer](const Guest& g) { return g.id == peer; });
    if (known) return;  // a repeated join
    // The guest limit holds apart from the seat count and is checked first, so a newcomer over it
    // is refused even where a bot could make room.
    if (static_cast<int>(guests_.size()) >= kMaxGuests) {
        refuse(peer, kTableFullReason);
        return;
    }
    // At a full table a bot gives way and the total stays the same: six seated with three bots
    // become six seated with two bots. Without a bot to remove, the newcomer is refused.
    if (seatedCount() >= seatCount_) {
        if (botCount_ < 1) {
            refuse(peer, kTableFullReason);
            return;
        }
        --botCount_;  // the newcomer takes a computer player's place
    }
    guests_.push_back(Guest{peer, uniqueGuestName(name)});
    lobbyEdited();
}

void TableHost::guestLeft(const std::string& peer) {
    // During a game the list stays as it was at the start; departures then go through
    // `gamePeerLeft`. `close` still uses the list to tell everyone.
    if (session_) return;
    const auto before = guests_.size();
    std::erase_if(guests_, [&peer](const Guest& guest) { return guest.id == peer; });
    if (guests_.size() == before) return;
    lobbyEdited();
}

// Needs a running session, as do the other game handlers below: they use `session_` without
// checking it.
void TableHost::gamePeerLeft(const std::string& peer) { session_->peerLeft(peer); }

void TableHost::gameMessage(const std::string& peer, const NetMessage& message) {
    TableSession& table = *session_;
    // Joining, watching, asking for a seat, answering a request and leaving come first because
    // they do not need a seat. The sender's role is looked up by its peer id, not read from the
    // message.
    if (const auto* hello = message.as<net::Hello>()) {
        gameHello(peer, hello->name);
        return;
    }
    if (const auto* spectate = message.as<net::Spectate>()) {
        gameSpectate(peer, spectate->name);
        return;
    }
    if (const auto* ask = message.as<net::AskSeat>()) {
        // Only a watcher asks for a seat: a player has one, and a stranger
        // has not been admitted.
        const auto& watchers = table.spectators();
        if (std::find(watchers.begin(), watchers.end(), peer) == watchers.end()) return;
        // Under the name the watcher was admitted with, not the one it claims now.
        const auto known = watcherNames_.find(peer);
        table.desk().request(peer, known != watcherNames_.end() ? known->second : cleanSeatName(""), ask->seat);
        return;
    }
    if (const auto* reply = message.as<net::SeatReply>()) {
        table.desk().holderAnswered(peer, reply->accept);
        return;
    }
    if (message.is<net::Leave>()) {
        // Leaving on purpose takes the same path as a lost connection.
        table.peerLeft(peer);
        return;
    }
    // The rest needs a seat of the sender's own.
    const std::optional<int> seat = table.remoteSeat(peer);
    if (!seat) return;
    if (const auto* action = message.as<net::Action>()) {
        // Only for the sender's seat, only while its turn runs.
        if (table.isSeatsTurn(*seat)) table.applyAction(action->action);
    } else if (const auto* emote = message.as<net::Emote>()) {
        table.sendEmote(*seat, emote->code);
    } else if (message.is<net::Tip>()) {
        table.sendTip(*seat);
    } else if (message.is<net::Rebuy>()) {
        table.rebuy(*seat);
    } else if (message.is<net::TimeBank>()) {
        table.useTimeBank(*seat);
    }
}

void TableHost::gameHello(const std::string& peer, const std::string& name) {
    TableSession& table = *session_;
    // The very peer that left a seat gets it back while a computer player
    // holds it, whatever name it gives now; a namesake does not.
    for (const auto& [held, vacancy] : table.vacated()) {
        if (vacancy.peer != peer) continue;
        // Copied because `vacancy` refers into the session's own container, which `peerReturned`
        // may change.
        const std::string name = vacancy.name;
        if (table.peerReturned(name, peer)) {
            send(NetMessage{net::Started{}}, peer);
            return;
        }
        // The seat could not be given back, so the peer continues below as a newcomer. Leaving the
        // loop also avoids walking a container the call may have changed.
        break;
    }
    if (table.remoteSeat(peer)) return;  // a repeated join
    const std::string cleaned = cleanSeatName(name);
    const std::optional<int> seat = table.seatForSitIn();
    if (!seat) {
        refuse(peer, noEmptySeatReason(cleaned));
        return;
    }
    // The session numbers the name against every name at the table.
    table.performSeatRequest(*seat, peer, cleaned);
    // Whether the request succeeded is read from the seat itself, so a peer that got none is not
    // told that the game started.
    if (table.remoteSeat(peer)) send(NetMessage{net::Started{}}, peer);
}

void TableHost::gameSpectate(const std::string& peer, const std::string& name) {
    TableSession& table = *session_;
    const auto& watchers = table.spectators();
    if (table.remoteSeat(peer) || std::find(watchers.begin(), watchers.end(), peer) != watchers.end()) return;
    const auto& players = table.players();
    const auto people = std::count_if(players.begin(), players.end(),
                                      [](const TableSession::Player& p) { return !p.kind.isBot(); });
    // Players who are not bots and watchers share one limit, so watchers can fill it while seats
    // are still held by bots.
    if (people + static_cast<std::int64_t>(watchers.size()) >= kMaxPeople) {
        refuse(peer, kTableFullReason);
        return;
    }
    // The watcher hears that the game runs before its first state.
    send(NetMessage{net::Started{}}, peer);
    // The first name stays: a peer that comes back to watch under another name keeps the one
    // recorded, which `gameMessage` uses for its seat requests.
    watcherNames_.try_emplace(peer, cleanSeatName(name));
    table.addSpectator(peer);
}

// ---- The game -----------------------------------------------------------------

void TableHost::start(bool fill) {
    if (session_ || closed_) return;
    ticker_.cancel();
    if (link_) link_->setOpen(false, {});
    // Forgotten along with the closed lobby, so the running game's first announcement always
    // reaches the link.
    lastInfo_.clear();

    const int guests = static_cast<int>(guests_.size());
    // With `fill`, bots take every seat left: six seats and two guests give 6 - 3 = 3 bots.
    // Otherwise the number arranged in the lobby stands.
    int bots = fill ? std::max(seatCount_ - (guests + 1), 0) : botCount_;
    // A host alone gets one opponent.
    if (guests + bots + 1 <= 1) bots = 1;
    // The jackpot format overrides both counts above and fills up to three players: no guests give
    // 2 bots, one guest gives 1, two or more give none.
    if (tournament_ && structure_ == TournamentStructure::jackpot) bots = guests < 3 ? 2 - guests : 0;
    const std::int64_t stack = lobbyMode(kMaxPlayers).startingChips();

    std::vector<TableSession::Player> players;
    players.push_back(TableSession::Player{hostName_, TableSession::Kind::local(), stack, std::nullopt});
    for (const Guest& guest : guests_)
        players.push_back(TableSession::Player{guest.name, TableSession::Kind::remote(guest.id), stack, std::nullopt});
    // The dealers' names are added to the players' so that bots can be picked around both.
    std::vector<std::string> taken;
    for (const auto& player : players) taken.push_back(player.name);
    taken.insert(taken.end(), services_.table.dealerNames.begin(), services_.table.dealerNames.end());
    for (BotSeat& bot : BotProfile::pick(bots, taken, stack, services_.table.systemRandom))
        players.push_back(TableSession::Player{bot.name, TableSession::Kind::bot(bot.profile), bot.stack, std::nullopt});
    // Seat order, the host's own seat included, is random.
    shuffleSystem(players, services_.table.systemRandom);

    // The session's mode uses the players really seated, which can be fewer than the lobby
    // offered: a host, one guest and one bot make a table of 3 even if six seats were set.
    const int count = static_cast<int>(players.size());
    auto session = std::make_unique<TableSession>(lobbyMode(count), std::move(players), true, std::nullopt,
                                                  services_.table);
    beginSession(std::move(session));
}

bool TableHost::resume(const SavedPokerGame& saved) {
    if (session_ || closed_) return false;
    // Built before anything is changed, so a save that cannot be resumed leaves the lobby open and
    // its countdown running.
    std::unique_ptr<TableSession> session = TableSession::resume(saved, services_.table);
    if (!session) return false;
    ticker_.cancel();
    if (link_) link_->setOpen(false, {});
    lastInfo_.clear();
    // The lobby fields take over the saved game's settings because `tableInfo` announces from
    // them. A cash game has no structure and falls back to the standard one.
    tournament_ = saved.mode.isSitAndGo();
    structure_ = saved.mode.structure().value_or(TournamentStructure::standard);
    variant_ = saved.mode.variant();
    seatCount_ = static_cast<int>(saved.seats.size());
    // Only the signal, not `lobbyEdited`: `session_` is still null here, so that would announce
    // the table as an open lobby again.
    emit lobbyChanged();
    beginSession(std::move(session));
    return true;
}

void TableHost::beginSession(std::unique_ptr<TableSession> session) {
    session_ = std::move(session);
    // Only a table that is not online is saved automatically, under its table and host names.
    if (!isOnline_) {
        session_->setAutosaveStore(services_.savedPoker ? services_.savedPoker : &SavedPokerStore::shared());
        session_->setSaveIdentity(TableSession::SaveIdentity{tableName_, hostName_});
    }
    // The hooks hold the link weakly, so the session does not keep it alive, and a state sent
    // after it is gone is dropped.
    std::weak_ptr<HostLink> link = link_;
    session_->onState = [link](const std::string& peer, const TableState& state) {
        if (auto live = link.lock()) live->send(NetMessage{net::State{state}}, peer);
    };
    session_->onMessage = [link](const std::string& peer, const NetMessage& message) {
        if (auto live = link.lock()) live->send(message, peer);
    };
    QPointer<TableHost> self(this);
    session_->onVacatedChange = [self] {
        if (self) self->discoveryInfo();
    };
    // Anyone sitting in, leaving or going broke changes what the table
    // announces; every change of the table's state is a moment to look.
    connect(session_.get(), &TableDriver::stateChanged, this, &TableHost::discoveryInfo);
    emit sessionChanged();
    // Sent before the session starts, so guests learn that the game runs before its first state
    // reaches them.
    for (const Guest& guest : guests_) send(NetMessage{net::Started{}}, guest.id);
    session_->start();
    discoveryInfo();
}

void TableHost::close() {
    if (closed_) return;
    // Set before the rest, so a repeated call returns at once and a start or resume is refused
    // from here on.
    closed_ = true;
    ticker_.cancel();
    reservationEnd_.cancel();
    emit closedChanged();

    // A guest from the lobby is usually a player of the session too; the set makes sure each peer
    // is told once. Remote players without a peer id are skipped.
    std::set<std::string> told;
    for (const Guest& guest : guests_) told.insert(guest.id);
    if (session_) {
        for (const auto& player : session_->players())
            if (player.kind.isRemote() && !player.kind.peer.empty()) told.insert(player.kind.peer);
        for (const std::string& watcher : session_->spectators()) told.insert(watcher);
    }
    for (const std::string& peer : told) send(NetMessage{net::HostClosed{std::string(kHostClosedReason)}}, peer);

    if (session_) session_->stop();
    if (!link_) return;
    link_->setOpen(false, {});
    std::shared_ptr<HostLink> link = link_;
    // The delay lets the closing notices go out before the connection ends. The task holds its own
    // share of the link, so it still works if the host is destroyed in the meantime.
    scheduler().detach(kCloseDelaySeconds, [link] { link->disconnect(); });
}

}  // namespace zv
