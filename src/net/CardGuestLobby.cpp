/*
 * Answers the host's messages on the guest's side and feeds table snapshots to a game session that
 * is made only when the first one arrives. The session talks back through a port whose two
 * callbacks send actions and leave the table. Once a session exists, leaving runs through its
 * stop, so the link is ended by the port and not directly. Seat prompts and notices are kept
 * beside this and signal only real changes.
 */
#include "net/CardGuestLobby.h"

#include <QPointer>

#include <utility>

namespace zv {

// The base is built before the members, so the scheduler is read from services before services_
// takes it over by move.
CardGuestLobby::CardGuestLobby(std::shared_ptr<PeerLink> link, std::string hostID, std::string name, bool spectate,
                               std::optional<CardTableHint> hint, CardGuestServices services, QObject* parent)
    : GuestDoor(std::move(link), std::move(hostID), std::move(name), spectate,
                services.scheduler ? *services.scheduler : Scheduler::shared(), parent),
      hint_(std::move(hint)),
      services_(std::move(services)) {
    if (!services_.games) services_.games = registeredCardTableGame;
}

CardGuestLobby::~CardGuestLobby() = default;

// A cross-cast, as the session is held by its CardGuestable interface; the result is null without
// a session or when the session is not a QObject.
QObject* CardGuestLobby::sessionObject() const { return dynamic_cast<QObject*>(session_.get()); }

std::string CardGuestLobby::gameInfo() const {
    if (lobby_) return lobby_->goal;
    if (hint_) return hint_->goal;
    return {};
}

void CardGuestLobby::hostMessage(const NetMessage& message) {
    if (const auto* rejected = message.as<net::Rejected>()) {
        setClosedReason(localizedNetReason(rejected->reason));
    } else if (const auto* closed = message.as<net::HostClosed>()) {
        setClosedReason(localizedNetReason(closed->reason));
        // The session is stopped but kept, so session() still returns it after the table has
        // closed.
        stopSession();
    } else if (const auto* lobby = message.as<net::CardLobby>()) {
        stopRetrying();  // answered
        // A repeated lobby with the same content raises no signal, though it still counts as an
        // answer.
        if (lobby_ == lobby->info) return;
        lobby_ = lobby->info;
        emit lobbyChanged();
    } else if (const auto* state = message.as<net::CardState>()) {
        // The host's lobby outranks the hint. If no session can be made this snapshot is dropped,
        // and the next one tries again.
        if (!session_) {
            if (lobby_) {
                makeSession(lobby_->game, lobby_->goal);
            } else if (hint_) {
                makeSession(hint_->game, hint_->goal);
            }
        }
        // A closed table's session is stopped: it takes no more snapshots.
        if (session_) session_->applySnapshot(state->bytes);
    } else if (const auto* ask = message.as<net::SeatAsk>()) {
        setSeatPrompt(ask->name);
    } else if (const auto* declined = message.as<net::SeatDeclined>()) {
        setSeatNotice(localizedNetReason(declined->reason));
    }
}

void CardGuestLobby::makeSession(CardGameKind game, const std::string& goal) {
    const CardTableGame* made = services_.games ? services_.games(game) : nullptr;
    if (!made || !made->makeGuest) return;
    auto port = std::make_shared<CardGuestPort>();
    // The port is shared and may outlive this lobby; the guarded pointer then turns both callbacks
    // into no-ops.
    QPointer<CardGuestLobby> self(this);
    port->sendAction = [self](const Bytes& bytes) {
        if (self) self->send(NetMessage{net::CardAction{bytes}});
    };
    port->leave = [self] {
        if (self) self->leaveAndDisconnect();
    };
    session_ = made->makeGuest(std::move(port), cardTableGoal(goal));
    // Without a session the join is not counted as answered here, so its repeats are left running.
    if (!session_) return;
    stopRetrying();  // answered
    emit sessionChanged();
}

void CardGuestLobby::stopSession() {
    if (session_) session_->stop();
}

void CardGuestLobby::leave() {
    if (session_) {
        stopRetrying();
        session_->stop();  // ends with the port's leave
        return;
    }
    leaveAndDisconnect();
}

void CardGuestLobby::answerSeatAsk(bool accept) {
    setSeatPrompt(std::nullopt);
    send(NetMessage{net::SeatReply{accept}});
}

void CardGuestLobby::askForSeat(int tableSeat) {
    // Clearing the old notice first lets the same refusal, given twice, show and signal again,
    // since setSeatNotice ignores an unchanged text.
    setSeatNotice(std::nullopt);
    send(NetMessage{net::AskSeat{tableSeat, name()}});
}

void CardGuestLobby::sitIn() {
    setSeatNotice(std::nullopt);
    send(NetMessage{net::Hello{name()}});
}

void CardGuestLobby::setSeatPrompt(std::optional<std::string> prompt) {
    if (prompt == seatPrompt_) return;
    seatPrompt_ = std::move(prompt);
    emit seatPromptChanged();
}

void CardGuestLobby::setSeatNotice(std::optional<std::string> notice) {
    if (notice == seatNotice_) return;
    seatNotice_ = std::move(notice);
    emit seatNoticeChanged();
}

}  // namespace zv
