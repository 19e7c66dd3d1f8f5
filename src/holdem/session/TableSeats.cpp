// People at the table: leaving, coming back, watching, taking seats and the
// seat desk.
#include "holdem/session/TableSession.h"

#include "holdem/session/TableText.h"
#include "net/wire/CardLobby.h"
#include "stores/SettingsStore.h"
#include "stores/WatchPlay.h"

#include <algorithm>

namespace zv {

namespace {

bool isLocalId(const std::string& peer) { return peer == kLocalRequester; }

// A guest's peer string: neither the local user's id nor empty, which names
// nobody (a seat resumed without a known peer keeps an empty one).
bool isGuestPeer(const std::string& peer) { return !peer.empty() && !isLocalId(peer); }

}  // namespace

std::string TableSession::localDisplayName() const { return settings_.displayName().toStdString(); }

void TableSession::wireSeatDesk() {
    // The callbacks hold a QPointer, which becomes null when the table is destroyed, so a late
    // call from the desk does nothing or reports an empty seat.
    QPointer<TableSession> self(this);
    desk_.holderOf = [self](std::int64_t seat) { return self ? self->seatHolder(seat) : SeatHolder::none(); };
    desk_.send = [self](const NetMessage& message, const std::string& peer) {
        if (self) self->deskSend(message, peer);
    };
    desk_.perform = [self](const SeatDesk::Request& request) {
        if (self) self->performSeatRequest(request.seat, request.requester, request.requesterName);
    };
    desk_.onHostPromptChange = [self] {
        if (!self) return;
        std::optional<std::string> prompt;
        if (const auto& request = self->desk_.hostPrompt()) prompt = request->requesterName;
        // The signal follows the name and not the request: a second request under the same name
        // leaves the prompt as it is.
        if (prompt != self->seatPrompt_) {
            self->seatPrompt_ = prompt;
            emit self->seatPromptChanged();
        }
    };
}

SeatHolder TableSession::seatHolder(std::int64_t seat) const {
    if (!validSeat(seat)) return SeatHolder::none();
    const Player& player = players_[static_cast<std::size_t>(seat)];
    switch (player.kind.type) {
    case Kind::Type::remote: return SeatHolder::guest(player.kind.peer);
    case Kind::Type::local: return SeatHolder::host();
    // A bot that already has a finishing place no longer counts as holding the seat.
    case Kind::Type::bot: return player.place ? SeatHolder::none() : SeatHolder::bot();
    }
    return SeatHolder::none();
}

void TableSession::deskSend(const NetMessage& message, const std::string& peer) {
    // Messages to the local user never reach onMessage. A refusal becomes the seat notice and
    // other kinds are dropped.
    if (isLocalId(peer)) {
        if (const auto* declined = message.as<net::SeatDeclined>()) setSeatNotice(localizedNetReason(declined->reason));
        return;
    }
    if (onMessage) onMessage(peer, message);
}

void TableSession::setSeatNotice(std::optional<std::string> notice) {
    if (notice == seatNotice_) return;
    seatNotice_ = std::move(notice);
    emit seatNoticeChanged();
}

std::optional<int> TableSession::remoteSeat(const std::string& peer) const {
    if (isLocalId(peer)) return std::nullopt;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        if (players_[i].kind.isRemote() && players_[i].kind.peer == peer) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Replaces the map of left seats and notes the time for seats that were not in it before. The
// comparison needs the old map, so callers change a copy and pass it in; a seat that stays in the
// map keeps its first time and its reservation is not extended.
void TableSession::setVacated(std::map<int, Vacancy> next) {
    const double now = scheduler_.now();
    for (const auto& [seat, vacancy] : next) {
        if (!vacated_.contains(seat)) vacatedAt_[seat] = now;
    }
    vacated_ = std::move(next);
    if (onVacatedChange) onVacatedChange();
}

// A watcher is simply removed. A player's seat goes to a bot that inherits the name, the chips and
// the running hand, while the vacancy remembers who may come back.
void TableSession::peerLeft(const std::string& peer) {
    if (!isGuestPeer(peer)) return;
    // This comes before the early returns, so requests at the desk are dropped for watchers and
    // unknown peers too.
    desk_.dropPeer(peer);
    if (std::find(spectators_.begin(), spectators_.end(), peer) != spectators_.end()) {
        std::erase(spectators_, peer);
        broadcast();
        return;
    }
    const auto seat = remoteSeat(peer);
    if (!seat) return;
    std::vector<BotProfile> roster = BotProfile::roster();
    shuffleSeeded(roster, rng_);
    Player& player = players_[static_cast<std::size_t>(*seat)];
    player.kind = Kind::bot(roster.front());
    touchPlayers();
    auto next = vacated_;
    next[*seat] = Vacancy{player.name, peer};
    setVacated(std::move(next));
    appendLog(text::leftForBot(player.name));
    trimLog();
    // The kept advice belonged to the person who left.
    coachCache_.erase(*seat);
    // The bot now owes the decision: the person's timer must go, or it could still act for the
    // seat. advance() sets up the bot's turn and publishes, so no broadcast is needed here.
    if (isSeatsTurn(*seat)) {
        timeoutTask_.cancel();
        turnDeadline_.reset();
        advance();
        return;
    }
    // A busted person's seat is now a bot's, and startNextHand refills bots without chips. At a
    // two-seat cash table where the other person still has chips, that brings the funded seats
    // from one back to two, and play can go on.
    if (phase_.kind == Phase::Kind::gameOver && mode_.isCash() && personCanPlay()) {
        startNextHand();
        return;
    }
    broadcast();
}

// Gives a left seat back while it is still in vacated_ and played by a bot. The reserve time is
// not looked at, so a late return works as long as nobody else took the seat.
bool TableSession::peerReturned(const std::string& name, const std::string& peer) {
    // A seat kept without a known identity (resumed from a saved game that had
    // none for it) is given back to no one.
    if (!isGuestPeer(peer)) return false;
    // Only the very peer who left gets the seat back; a namesake does not.
    const auto found = std::find_if(vacated_.begin(), vacated_.end(), [&](const auto& entry) {
        return entry.second.name == name && entry.second.peer == peer;
    });
    if (found == vacated_.end()) return false;
    const int seat = found->first;
    if (!validSeat(seat) || !players_[static_cast<std::size_t>(seat)].kind.isBot()) return false;
    // A peer who already sits elsewhere does not get a second seat.
    if (remoteSeat(peer)) return false;
    auto next = vacated_;
    next.erase(seat);
    setVacated(std::move(next));
    players_[static_cast<std::size_t>(seat)].kind = Kind::remote(peer);
    touchPlayers();
    std::erase(spectators_, peer);
    appendLog(text::isBack(name));
    trimLog();
    coachCache_.erase(seat);
    if (isSeatsTurn(seat)) {
        // The bot's pending decision is cancelled before advance() starts the turn again for the
        // person.
        task_.cancel();
        advance();
    } else {
        broadcast();
    }
    return true;
}

void TableSession::addSpectator(const std::string& peer) {
    if (!isGuestPeer(peer)) return;
    if (std::find(spectators_.begin(), spectators_.end(), peer) != spectators_.end()) return;
    if (remoteSeat(peer)) return;
    spectators_.push_back(peer);
    broadcast();
}

// Seats a person could take over: bots without a finishing place and, in a sit-and-go, with chips
// left. A cash bot without chips counts, because performSeatRequest gives that seat new ones.
std::vector<int> TableSession::botSeats() const {
    std::vector<int> seats;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const Player& player = players_[i];
        if (!player.kind.isBot() || player.place) continue;
        if (mode_.isSitAndGo() && player.stack < 1) continue;
        seats.push_back(static_cast<int>(i));
    }
    return seats;
}

std::vector<int> TableSession::freeSeats() const {
    const double now = scheduler_.now();
    std::vector<int> seats;
    for (int seat : botSeats()) {
        if (vacated_.contains(seat)) {
            const auto at = vacatedAt_.find(seat);
            // A left seat is held for its player up to and including kReserveSeconds; one with no
            // recorded time is offered at once.
            if (at != vacatedAt_.end() && now - at->second <= kReserveSeconds) continue;
        }
        seats.push_back(seat);
    }
    return seats;
}

// The earliest moment a held seat becomes free: of two seats left at 100 and 130, the one left at
// 100 decides. Empty when no seat is held.
std::optional<double> TableSession::reservedUntil() const {
    std::optional<double> until;
    for (int seat : botSeats()) {
        if (!isRecentlyVacated(seat)) continue;
        const double end = vacatedAt_.at(seat) + kReserveSeconds;
        if (!until || end < *until) until = end;
    }
    return until;
}

// Narrows the free seats by two wishes, each dropped when it would leave none, then draws one at
// random. Seats nobody left come first, so someone who is late may still return to theirs.
std::optional<int> TableSession::seatForSitIn() {
    std::vector<int> candidates = freeSeats();
    if (candidates.empty()) return std::nullopt;
    std::vector<int> unclaimed;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(unclaimed),
                 [this](int seat) { return !vacated_.contains(seat); });
    if (!unclaimed.empty()) candidates = std::move(unclaimed);
    // During a running hand, bots no longer contending are preferred, so a newcomer takes over
    // live cards only when no such seat remains.
    if (hand_ && !hand_->result) {
        std::vector<int> idle;
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(idle), [this](int seat) {
            const auto index = static_cast<std::size_t>(seat);
            return index >= hand_->seats.size() || !hand_->seats[index].isContender();
        });
        if (!idle.empty()) candidates = std::move(idle);
    }
    return candidates[static_cast<std::size_t>(rng_.nextBelow(candidates.size()))];
}

std::string TableSession::cleanName(const std::string& name) const {
    // The seat-name rule of every hosted table, against every name at the
    // table: the seat being taken counts with its old name, so the log never
    // reads "Ana takes Ana's seat."
    std::vector<std::string> taken;
    taken.reserve(players_.size());
    for (const auto& player : players_) taken.push_back(player.name);
    return uniqueSeatName(name, taken);
}

void TableSession::performSeatRequest(std::int64_t seatNumber, const std::string& requester,
                                      const std::string& requesterName) {
    if (!validSeat(seatNumber) || requester.empty()) return;
    const int seat = static_cast<int>(seatNumber);
    const bool local = isLocalId(requester);
    // Nobody may hold two seats; a request from someone already seated is ignored.
    if (local ? localSeat().has_value() : remoteSeat(requester).has_value()) return;

    Player& player = players_[static_cast<std::size_t>(seat)];
    const std::string newName = cleanName(local ? localDisplayName() : requesterName);
    const std::string oldName = player.name;
    std::erase(spectators_, requester);
    // A guest who loses the seat goes on as a watcher and keeps receiving states. This must run
    // before the kind is replaced, since the peer is read from it.
    if (player.kind.isRemote() &&
        std::find(spectators_.begin(), spectators_.end(), player.kind.peer) == spectators_.end()) {
        spectators_.push_back(player.kind.peer);
    }
    player.kind = local ? Kind::local() : Kind::remote(requester);
    // Taking a seat ends watching, and with it the automatic restart of a finished game.
    if (local) {
        setWatch(nullptr);
        restartTask_.cancel();
    }
    player.name = newName;
    // A cash seat without chips gets a fresh stack. In other modes, and for a seat with chips, the
    // newcomer plays on with what is there.
    if (mode_.isCash() && player.stack == 0) player.stack = kCashStartingChips;
    touchPlayers();
    timeBanks_[seat] = kTimeBanks;
    if (vacated_.contains(seat)) {
        auto next = vacated_;
        next.erase(seat);
        setVacated(std::move(next));
    }
    coachCache_.erase(seat);
    lastActions_.erase(seat);
    appendLog(text::takesSeat(newName, oldName));
    trimLog();
    // The turn may have been a bot's, pending in task_, or a person's, running in timeoutTask_.
    // Both are cancelled so that neither acts for the new holder.
    if (isSeatsTurn(seat)) {
        task_.cancel();
        timeoutTask_.cancel();
        advance();
    } else {
        broadcast();
    }
}

// Takes a seat directly, without a request at the desk; askForSeat is the way that goes through
// it.
void TableSession::sitIn() {
    if (localSeat()) return;
    if (const auto seat = seatForSitIn()) performSeatRequest(*seat, std::string(kLocalRequester), localDisplayName());
}

bool TableSession::canSitIn() const { return !localSeat() && !freeSeats().empty(); }

void TableSession::askForSeat(qint64 seat) {
    if (localSeat()) return;
    // A refusal from an earlier request must not stay on show beside the new one.
    setSeatNotice(std::nullopt);
    desk_.request(std::string(kLocalRequester), localDisplayName(), seat);
}

void TableSession::answerSeatRequest(bool accept) { desk_.hostAnswered(accept); }

}  // namespace zv
