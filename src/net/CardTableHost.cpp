/*
 * Runs one hosted card table from its lobby to its close. Until a session exists, the slot list is
 * the seating: guests, computer players and open seats are edited there, and each change is
 * announced and sent to the guests. start() or resumeSaved() builds a session through the
 * registered game, and from then on the session's core holds the seating while the lobby edits
 * return early. Game messages are passed to that session or its seat desk, and table changes come
 * back through tableChanged to refresh the announcement. close() works once, and tells everyone
 * before the link goes down.
 */
#include "net/CardTableHost.h"

#include "core/SeededGenerator.h"
#include "net/SeatDesk.h"

#include <QPointer>

#include <algorithm>
#include <set>
#include <utility>

namespace zv {

const std::array<const char*, 12>& CardTableHost::botNamePool() {
    static const std::array<const char*, 12> pool{"Mei",  "Hao",   "Lin", "Jun",  "Tao",  "Yuki",
                                                  "Ravi", "Sofia", "Kai", "Nora", "Ming", "Zoe"};
    return pool;
}

// Counts the host's seat too. A kind not listed gives 0, which resumeSaved turns down.
int CardTableHost::seatCount(CardGameKind kind) {
    switch (kind) {
        case CardGameKind::bigTwo:
        case CardGameKind::shengji: return 4;
        case CardGameKind::douDizhu:
        case CardGameKind::blackjack: return 3;
        default: return 0;
    }
}

// ---- Creation ---------------------------------------------------------------

CardTableHost::CardTableHost(CardGameKind kind, std::string goal, std::shared_ptr<HostLink> link,
                             const std::string& hostName, CardTableHostServices services, QObject* parent)
    : QObject(parent),
      kind_(kind),
      goal_(cardTableGoal(goal)),
      link_(std::move(link)),
      services_(std::move(services)),
      scheduler_(services_.scheduler ? *services_.scheduler : Scheduler::shared()) {
    // Callers may leave services empty: the finder then falls back to the global registrations,
    // and the random source to the system's.
    if (!services_.games) services_.games = registeredCardTableGame;
    if (!services_.random) services_.random = systemRandomSource();
    // Shortened before the table name is built from it, so both show the same form of the name.
    hostName_ = cutSeatName(hostName);
    tableName_ = hostName_ + "'s table";
    // Slot 0 is the host's for the life of the table. Big Two, with four seats, starts as the host
    // and three open slots.
    slots_.push_back(CardSlot::host());
    for (int seat = 1; seat < seatCount(kind_); ++seat) slots_.push_back(CardSlot::open());
    // Listening starts last, when the names and slots that the handlers read are in place.
    if (link_) listen(*link_, *this, scheduler_);
}

CardTableHost::~CardTableHost() = default;

void CardTableHost::linkProblem(const std::string& text) {
    warning_ = text;
    emit warningChanged();
}

const CardTableGame* CardTableHost::game() const { return services_.games ? services_.games(kind_) : nullptr; }

// A cross-cast, as CardHostable itself is no QObject. The result is null without a session, or
// when the session's class does not derive from QObject.
QObject* CardTableHost::sessionObject() const { return dynamic_cast<QObject*>(session_.get()); }

void CardTableHost::send(const NetMessage& message, const std::string& peer) {
    if (link_) link_->send(message, peer);
}

// ---- The lobby --------------------------------------------------------------

void CardTableHost::setTableName(std::string name) {
    if (name == tableName_) return;
    tableName_ = std::move(name);
    emit tableNameChanged();
    lobbyChanged();
}

void CardTableHost::setSlots(std::vector<CardSlot> next) {
    // An unchanged list emits no signal, which is why callers edit a copy and hand it over whole.
    if (next == slots_) return;
    slots_ = std::move(next);
    emit slotsChanged();
}

void CardTableHost::lobbyChanged() {
    advertiseLobby();
    sendLobby();
}

// Shared by the two single-seat edits. The slot must still be of the kind the caller expects, so a
// request to fill a seat that a guest has just taken does nothing.
void CardTableHost::turnSlot(int slot, CardSlot::Kind from, CardSlot to) {
    if (session_ || !validSlot(slot) || slots_[static_cast<std::size_t>(slot)].kind != from) return;
    auto next = slots_;
    next[static_cast<std::size_t>(slot)] = std::move(to);
    setSlots(std::move(next));
    lobbyChanged();
}

void CardTableHost::fillSeatWithBot(int slot) { turnSlot(slot, CardSlot::Kind::open, CardSlot::bot()); }

void CardTableHost::openBotSeat(int slot) { turnSlot(slot, CardSlot::Kind::bot, CardSlot::open()); }

// All open seats change in one step, so observers get one signal and guests one lobby message,
// however many seats were filled.
void CardTableHost::fillOpenSeatsWithBots() {
    if (session_) return;
    auto next = slots_;
    for (CardSlot& slot : next)
        if (slot.kind == CardSlot::Kind::open) slot = CardSlot::bot();
    if (next == slots_) return;
    setSlots(std::move(next));
    lobbyChanged();
}

void CardTableHost::swapSeats(int a, int b) {
    // Slot 0 is excluded from both sides, so the host cannot be moved out of its seat.
    if (session_ || a < 1 || b < 1 || a == b || !validSlot(a) || !validSlot(b)) return;
    auto next = slots_;
    std::swap(next[static_cast<std::size_t>(a)], next[static_cast<std::size_t>(b)]);
    setSlots(std::move(next));
    // A swap leaves the announced seat and joined counts as they were, so only the guests need the
    // new order.
    sendLobby();
}

void CardTableHost::removeGuest(int slot) {
    if (session_ || !validSlot(slot)) return;
    // Copied, because setSlots replaces the list and the id is needed afterwards to address the
    // message.
    const CardSlot removed = slots_[static_cast<std::size_t>(slot)];
    if (removed.kind != CardSlot::Kind::guest) return;
    auto next = slots_;
    next[static_cast<std::size_t>(slot)] = CardSlot::open();
    setSlots(std::move(next));
    // The guest is already out of the slots, so the lobby update that follows no longer reaches
    // it; this message is its only notice.
    send(NetMessage{net::HostClosed{std::string(kHostRemovedReason)}}, removed.id);
    lobbyChanged();
}

int CardTableHost::openSlotCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                          [](const CardSlot& s) { return s.kind == CardSlot::Kind::open; }));
}

std::vector<CardTableHost::GuestSlot> CardTableHost::guestSlots() const {
    std::vector<GuestSlot> guests;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].kind == CardSlot::Kind::guest)
            guests.push_back(GuestSlot{static_cast<int>(i), slots_[i].id, slots_[i].name});
    }
    return guests;
}

// Seat ids are the slot positions. Only the host and guests carry a name here; computer players
// are named in start().
CardLobbyInfo CardTableHost::makeLobbyInfo() const {
    CardLobbyInfo info;
    info.game = kind_;
    info.goal = goal_;
    info.tableName = tableName_;
    info.hostName = hostName_;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        CardLobbySeat seat;
        seat.id = static_cast<std::int64_t>(i);
        switch (slots_[i].kind) {
            case CardSlot::Kind::host:
                seat.name = hostName_;
                seat.kind = CardLobbySeat::Kind::host;
                break;
            case CardSlot::Kind::guest:
                seat.name = slots_[i].name;
                seat.kind = CardLobbySeat::Kind::guest;
                break;
            case CardSlot::Kind::bot: seat.kind = CardLobbySeat::Kind::bot; break;
            case CardSlot::Kind::open: seat.kind = CardLobbySeat::Kind::open; break;
        }
        info.seats.push_back(std::move(seat));
    }
    return info;
}

// The caller decides what joined means. A lobby of a host, a guest, a computer player and an open
// seat announces 3 of 4, since every slot that is not open counts; during play only seats not held
// by a computer count, which would be 2.
std::map<std::string, std::string> CardTableHost::tableInfo(std::int64_t joined) const {
    return {{"table", tableName_},
            {"host", hostName_},
            {"mode", "card"},
            {"game", std::string(rawValue(kind_))},
            {"goal", goal_},
            {"seats", std::to_string(slots_.size())},
            {"joined", std::to_string(joined)}};
}

void CardTableHost::advertiseLobby() {
    // Once a game runs, advertisePlaying takes over, and after close() nothing may open the table
    // again.
    if (session_ || closed_) return;
    announce(tableInfo(std::count_if(slots_.begin(), slots_.end(),
                                     [](const CardSlot& s) { return s.kind != CardSlot::Kind::open; })));
}

void CardTableHost::sendLobby() {
    if (session_) return;
    const NetMessage lobby{net::CardLobby{makeLobbyInfo()}};
    for (const GuestSlot& guest : guestSlots()) send(lobby, guest.peer);
}

void CardTableHost::announce(std::map<std::string, std::string> info) {
    // Repeated information is dropped here, so callers can announce after every change without
    // checking. Clearing lastInfo_ makes the next call go through.
    if (info == lastInfo_) return;
    lastInfo_ = std::move(info);
    if (link_) link_->setOpen(true, lastInfo_);
}

std::string CardTableHost::uniqueGuestName(const std::string& name) const {
    // The host's name is taken as well, so a guest cannot appear under it.
    std::vector<std::string> taken{hostName_};
    for (const CardSlot& slot : slots_)
        if (slot.kind == CardSlot::Kind::guest) taken.push_back(slot.name);
    return uniqueSeatName(name, taken);
}

// ---- Messages ---------------------------------------------------------------

void CardTableHost::lobbyHello(const std::string& peer, const std::string& name) {
    // The peer decides, not the name, so a second hello from a seated guest neither takes another
    // slot nor renames it.
    const bool seated = std::any_of(slots_.begin(), slots_.end(), [&](const CardSlot& slot) {
        return slot.kind == CardSlot::Kind::guest && slot.id == peer;
    });
    if (seated) return;  // a repeated join
    auto free = std::find_if(slots_.begin(), slots_.end(),
                             [](const CardSlot& s) { return s.kind == CardSlot::Kind::open; });
    // With no open slot left, a joining guest takes the first computer player's place. Only a
    // table full of people refuses.
    if (free == slots_.end())
        free = std::find_if(slots_.begin(), slots_.end(), [](const CardSlot& s) { return s.kind == CardSlot::Kind::bot; });
    if (free == slots_.end()) {
        refuse(peer, kTableFullReason);
        return;
    }
    auto next = slots_;
    // The iterator points into slots_, so it is turned into an index for the copy. The unique name
    // is worked out while slots_ still holds the old seating.
    next[static_cast<std::size_t>(free - slots_.begin())] = CardSlot::guest(peer, uniqueGuestName(name));
    setSlots(std::move(next));
    lobbyChanged();
}

void CardTableHost::guestLeft(const std::string& peer) {
    // During a game the session's core decides what happens to a left seat, so the slots stay as
    // they are.
    if (session_) return;
    auto next = slots_;
    bool changed = false;
    for (CardSlot& slot : next) {
        if (slot.kind == CardSlot::Kind::guest && slot.id == peer) {
            slot = CardSlot::open();
            changed = true;
        }
    }
    if (!changed) return;
    setSlots(std::move(next));
    lobbyChanged();
}

// Needs a session, as do the other game handlers below, which use it without a check.
void CardTableHost::gamePeerLeft(const std::string& peer) { session_->peerLeft(peer); }

// Tries the known message types in turn and ignores the rest. An explicit leave ends in the same
// session call as a lost connection in gamePeerLeft.
void CardTableHost::gameMessage(const std::string& peer, const NetMessage& message) {
    CardTableCore& net = session_->net();
    if (const auto* hello = message.as<net::Hello>()) {
        gameHello(peer, hello->name);
    } else if (const auto* spectate = message.as<net::Spectate>()) {
        gameSpectate(peer, spectate->name);
    } else if (const auto* action = message.as<net::CardAction>()) {
        session_->receiveAction(peer, action->bytes);
    } else if (const auto* ask = message.as<net::AskSeat>()) {
        // Only a watcher asks for a seat: a player has one, and a stranger
        // has not been admitted.
        const auto& watchers = net.watchers();
        if (std::find(watchers.begin(), watchers.end(), peer) == watchers.end()) return;
        const auto known = watcherNames_.find(peer);
        // A watcher may have no stored name, for instance a player displaced from a seat, whom the
        // core turns into a watcher without gameSpectate. The cleaned empty name then stands in.
        net.desk().request(peer, known != watcherNames_.end() ? known->second : cleanSeatName(""), ask->seat);
    } else if (const auto* reply = message.as<net::SeatReply>()) {
        net.desk().holderAnswered(peer, reply->accept);
    } else if (message.is<net::Leave>()) {
        session_->peerLeft(peer);
    }
}

void CardTableHost::gameSpectate(const std::string& peer, const std::string& name) {
    CardTableCore& net = session_->net();
    const auto& watchers = net.watchers();
    // The limit covers players, the host included, and watchers together. A peer already at the
    // table is not counted again, so repeating the request at a full table is not refused.
    const bool known = net.seatOf(peer) || std::find(watchers.begin(), watchers.end(), peer) != watchers.end();
    if (!known && net.humanSeatCount() + static_cast<int>(watchers.size()) >= kMaxPeople) {
        refuse(peer, kTableFullReason);
        return;
    }
    // The first name a watcher gives is the one it keeps.
    watcherNames_.try_emplace(peer, cleanSeatName(name));
    session_->addWatcher(peer);
}

void CardTableHost::gameHello(const std::string& peer, const std::string& name) {
    CardTableCore& net = session_->net();
    if (net.seatOf(peer)) return;  // a repeated join
    const auto& watchers = net.watchers();
    // Must be read before the seating calls below, because taking a seat removes the peer from the
    // watchers.
    const bool watching = std::find(watchers.begin(), watchers.end(), peer) != watchers.end();
    // A watcher sits in under the name it was admitted with.
    const auto known = watching ? watcherNames_.find(peer) : watcherNames_.end();
    // known equals end() both for a peer that is not watching and for a watcher without a stored
    // name; both use the name from the message.
    const std::string cut = known != watcherNames_.end() ? known->second : cutSeatName(name);
    // The order matters: a returning player first gets its own former seat, and only if there is
    // none is it treated as a newcomer, for whom reserved seats do not count as free.
    if (session_->seatReturningPeer(peer, cut) || session_->seatNewcomer(peer, cut)) return;
    // A watcher who finds no seat is only told so and goes on watching, while a peer with no place
    // at the table is refused.
    if (watching) {
        send(NetMessage{net::SeatDeclined{std::string(kNoComputerSeatReason)}}, peer);
    } else {
        refuse(peer, kTableFullReason);
    }
}

// ---- The game ---------------------------------------------------------------

void CardTableHost::start() {
    // The game is looked up before any slot changes, so a kind without a registration leaves the
    // lobby untouched.
    if (session_ || closed_ || !game()) return;
    // Has to run before the session is set, because it does nothing afterwards. Guests thereby see
    // the final seating in the lobby.
    fillOpenSeatsWithBots();
    lastInfo_.clear();

    std::vector<std::string> taken{hostName_};
    for (const CardSlot& slot : slots_)
        if (slot.kind == CardSlot::Kind::guest) taken.push_back(slot.name);
    std::vector<std::string> pool(botNamePool().begin(), botNamePool().end());
    // Shuffled first, then stripped of names already at the table. With a guest called Kai, eleven
    // names remain and no computer player shares that name.
    shuffleSystem(pool, services_.random);
    std::erase_if(pool, [&taken](const std::string& name) {
        return std::find(taken.begin(), taken.end(), name) != taken.end();
    });

    // Filled in step, one entry each per slot, so that an index means the same seat in both lists.
    std::vector<std::string> names;
    std::vector<CardSeatKind> kinds;
    // Counts computer players rather than seats: the first takes pool[0], the next pool[1],
    // wherever they sit, so their names differ while the pool lasts.
    std::size_t bots = 0;
    for (const CardSlot& slot : slots_) {
        switch (slot.kind) {
            case CardSlot::Kind::host:
                names.push_back(hostName_);
                kinds.push_back(CardSeatKind::local());
                break;
            case CardSlot::Kind::guest:
                names.push_back(slot.name);
                kinds.push_back(CardSeatKind::remote(slot.id));
                break;
            case CardSlot::Kind::bot:
            case CardSlot::Kind::open: {
                // The pool has twelve names and a table at most three
                // computer players, so it is never empty.
                const std::string name = pool.empty() ? "Bot " + std::to_string(names.size()) : pool[bots % pool.size()];
                ++bots;
                taken.push_back(name);
                names.push_back(name);
                kinds.push_back(CardSeatKind::bot());
                break;
            }
        }
    }
    std::unique_ptr<CardHostable> session = makeSession(std::move(names), std::move(kinds));
    // If no session could be made, the table stays a lobby, with its open seats now filled by
    // computer players.
    if (session) installSession(std::move(session));
}

std::unique_ptr<CardHostable> CardTableHost::makeSession(std::vector<std::string> names,
                                                         std::vector<CardSeatKind> kinds) {
    const CardTableGame* made = game();
    if (!made || !made->makeHost) return nullptr;
    CardTableSetup setup;
    setup.names = std::move(names);
    setup.kinds = std::move(kinds);
    // The session's callbacks hold the link weakly, so a session cannot keep it alive. Once the
    // link is gone, sending quietly does nothing.
    std::weak_ptr<HostLink> link = link_;
    setup.send = [link](const std::string& peer, const Bytes& bytes) {
        if (auto live = link.lock()) live->send(NetMessage{net::CardState{bytes}}, peer);
    };
    setup.message = [link](const std::string& peer, const NetMessage& message) {
        if (auto live = link.lock()) live->send(message, peer);
    };
    std::unique_ptr<CardHostable> session = made->makeHost(std::move(setup), goal_);
    // Set here, before the session is restored or started, for new and resumed games alike.
    if (session) session->setSaveIdentity(tableName_, hostName_);
    return session;
}

void CardTableHost::installSession(std::unique_ptr<CardHostable> session) {
    // Stored before the signal, so that a listener of sessionChanged can already reach the
    // session.
    session_ = std::move(session);
    emit sessionChanged();
    // The pointer turns null when this object is destroyed, so a late report from the session is
    // dropped.
    QPointer<CardTableHost> self(this);
    session_->tableChanged = [self] {
        if (self) self->advertisePlaying();
    };
    // Started after tableChanged is set, so changes made during the start are announced. The call
    // below covers a start that reports none; an identical announcement is dropped.
    session_->start();
    advertisePlaying();
}

void CardTableHost::advertisePlaying() {
    if (!session_ || closed_) return;
    CardTableCore& net = session_->net();
    const std::vector<std::int64_t> bots = net.botSeats();
    // True for any left seat that a computer still holds, however long ago it was left, because
    // its former player can still reclaim it. With a host, a guest and two computer seats, one of
    // them left 30 seconds ago, the table announces bots 1, vacant 1 and joined 2.
    const bool vacant = std::any_of(net.vacated().begin(), net.vacated().end(), [&bots](const auto& entry) {
        return std::find(bots.begin(), bots.end(), entry.first) != bots.end();
    });
    std::map<std::string, std::string> info = tableInfo(net.humanSeatCount());
    info["live"] = "1";
    info["bots"] = std::to_string(net.freeSeats().size());
    info["vacant"] = vacant ? "1" : "0";
    announce(std::move(info));

    // A kept seat is free to newcomers from just after its last kept
    // instant, which no change of the table reports.
    reservationEnd_.cancel();
    const double now = scheduler_.now();
    // Only the earliest end is timed, since the timer calls this method again and finds the next
    // one. With seats left at 100 and 130 and the time at 150, the ends are 190 and 220, so the
    // wait is 40 seconds plus the margin.
    std::optional<double> until;
    for (const auto& [seat, entry] : net.vacated()) {
        const double end = entry.at + kSeatReservedSeconds;
        // An end equal to now still counts as reserved, matching freeSeats, which includes the
        // last instant.
        if (end < now || std::find(bots.begin(), bots.end(), seat) == bots.end()) continue;
        if (!until || end < *until) until = end;
    }
    if (until) {
        QPointer<CardTableHost> self(this);
        reservationEnd_ = scheduler_.after(*until - now + kAfterReservationSeconds, [self] {
            if (self) self->advertisePlaying();
        });
    }
}

bool CardTableHost::resumeSaved(const SavedCardTable& saved) {
    if (session_ || closed_ || saved.kind != kind_) return false;
    lastInfo_.clear();
    const int count = seatCount(kind_);
    if (count < 1) return false;
    // The names are fitted to the seat count: extra ones are cut off, and missing ones are filled
    // by position, so two saved names at a table of four gain Bot 2 and Bot 3.
    std::vector<std::string> names(saved.seatNames.begin(),
                                   saved.seatNames.begin() +
                                       static_cast<std::ptrdiff_t>(std::min<std::size_t>(saved.seatNames.size(), count)));
    while (names.size() < static_cast<std::size_t>(count)) names.push_back("Bot " + std::to_string(names.size()));
    // Every seat but the host's starts as a computer's, since no guest is connected to the resumed
    // game yet.
    std::vector<CardSeatKind> kinds{CardSeatKind::local()};
    while (kinds.size() < names.size()) kinds.push_back(CardSeatKind::bot());

    // Both lists are passed as copies, because the size of names is needed again for the slots.
    std::unique_ptr<CardHostable> session = makeSession(names, kinds);
    // The session is still local here, so a failed restore discards it and the slots keep their
    // state.
    if (!session || !session->restore(saved.payload)) return false;

    // Each former guest's seat waits for that guest: for 90 s nobody else is
    // given it, and only the peer that played it can take it back. A seat
    // saved without its peer (an older file) goes back to no one.
    CardTableCore& net = session->net();
    const std::vector<std::int64_t> bots = net.botSeats();
    for (const auto& [seat, name] : saved.humanSeats) {
        // Skips the host's seat and any seat that is not a computer's in the restored table, as
        // neither can wait for a guest.
        if (seat < 1 || std::find(bots.begin(), bots.end(), seat) == bots.end()) continue;
        const auto peer = saved.humanPeers.find(seat);
        // The reservation starts at the moment of resuming, not when the guest left the saved
        // game.
        net.setVacated(seat, VacatedSeat{name, scheduler_.now(),
                                         peer == saved.humanPeers.end() ? std::string() : peer->second});
    }
    std::vector<CardSlot> seats{CardSlot::host()};
    while (seats.size() < names.size()) seats.push_back(CardSlot::bot());
    setSlots(std::move(seats));
    // Installed only after the vacated seats are recorded, so the first announcement already
    // leaves them out of the free computer seats.
    installSession(std::move(session));
    return true;
}

void CardTableHost::close() {
    if (closed_) return;
    // Set before anything else, so a second close returns at once, and table changes reported
    // while the session stops announce nothing.
    closed_ = true;
    reservationEnd_.cancel();
    emit closedChanged();

    // Everybody at the table hears why it ends: the lobby's guests, the
    // players who joined during the game and the watchers.
    std::set<std::string> told;
    // A guest from the lobby usually appears in the session's seats too; the set makes sure each
    // peer is told once.
    for (const GuestSlot& guest : guestSlots()) told.insert(guest.peer);
    if (session_) {
        CardTableCore& net = session_->net();
        if (const auto& table = net.table()) {
            for (const CardSeatKind& kind : table->kinds)
                if (const std::string* peer = kind.peer()) told.insert(*peer);
        }
        for (const std::string& watcher : net.watchers()) told.insert(watcher);
    }
    // Sent while the link is still up and before the session stops.
    for (const std::string& peer : told) send(NetMessage{net::HostClosed{std::string(kHostClosedReason)}}, peer);

    if (session_) session_->stop();
    if (!link_) return;
    link_->setOpen(false, {});
    // The delayed call owns a share of the link, which keeps it alive until the disconnect even if
    // this host is destroyed first. The delay leaves time for the closing messages to go out.
    std::shared_ptr<HostLink> link = link_;
    scheduler_.detach(kCloseDelaySeconds, [link] { link->disconnect(); });
}

}  // namespace zv
