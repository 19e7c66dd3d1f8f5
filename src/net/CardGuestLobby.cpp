#include "net/CardGuestLobby.h"

#include "platform/base/Text.h"

#include <QPointer>

#include <utility>

namespace zv {

CardGuestLobby::CardGuestLobby(std::shared_ptr<PeerLink> link, std::string hostID, std::string name, bool spectate,
                               std::optional<CardTableHint> hint, CardGuestServices services, QObject* parent)
    : QObject(parent),
      link_(std::move(link)),
      hostID_(std::move(hostID)),
      name_(std::move(name)),
      spectate_(spectate),
      hint_(std::move(hint)),
      services_(std::move(services)),
      scheduler_(services_.scheduler ? *services_.scheduler : Scheduler::shared()),
      retry_(scheduler_) {
    if (!services_.games) services_.games = registeredCardTableGame;
    retry_.resend = [this] { sendJoinPair(); };
    retry_.over = [this] { return joinOver(); };
    retry_.fail = [this](std::string_view reason) { setClosedReason(zv::tr(reason)); };
    if (!link_) return;
    QPointer<CardGuestLobby> self(this);
    link_->onPeerConnected = [self](const std::string& peer) {
        if (self) self->peerConnected(peer);
    };
    link_->onPeerDisconnected = [self](const std::string& peer) {
        if (self) self->peerDisconnected(peer);
    };
    link_->onMessage = [self](const std::string& peer, const NetMessage& message) {
        if (self) self->messageReceived(peer, message);
    };
}

CardGuestLobby::~CardGuestLobby() = default;

QObject* CardGuestLobby::sessionObject() const { return dynamic_cast<QObject*>(session_.get()); }

std::string CardGuestLobby::gameInfo() const {
    if (lobby_) return lobby_->goal;
    if (hint_) return hint_->goal;
    return {};
}

void CardGuestLobby::send(const NetMessage& message) {
    if (link_) link_->send(message, hostID_);
}

// ---- Joining ----------------------------------------------------------------

void CardGuestLobby::peerConnected(const std::string& peer) {
    if (peer == hostID_) sendJoin();
}

void CardGuestLobby::sendJoin() {
    if (!connected_) {
        connected_ = true;
        emit connectionChanged();
    }
    sendJoinPair();
    retry_.begin();
}

void CardGuestLobby::sendJoinPair() {
    send(NetMessage{net::Version{kProtocolVersion}});
    if (spectate_) {
        send(NetMessage{net::Spectate{name_}});
    } else {
        send(NetMessage{net::Hello{name_}});
    }
}

bool CardGuestLobby::joinOver() const {
    return !connected_ || lobby_.has_value() || session_ || closedReason_.has_value();
}

// ---- The host's messages ----------------------------------------------------

void CardGuestLobby::messageReceived(const std::string& peer, const NetMessage& message) {
    if (peer != hostID_) return;
    heard_ = true;
    if (const auto* rejected = message.as<net::Rejected>()) {
        setClosedReason(localizedNetReason(rejected->reason));
    } else if (const auto* closed = message.as<net::HostClosed>()) {
        setClosedReason(localizedNetReason(closed->reason));
        stopSession();
    } else if (const auto* lobby = message.as<net::CardLobby>()) {
        retry_.cancel();  // answered
        if (lobby_ == lobby->info) return;
        lobby_ = lobby->info;
        emit lobbyChanged();
    } else if (const auto* state = message.as<net::CardState>()) {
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
    QPointer<CardGuestLobby> self(this);
    port->sendAction = [self](const Bytes& bytes) {
        if (self) self->send(NetMessage{net::CardAction{bytes}});
    };
    port->leave = [self] {
        if (!self) return;
        self->send(NetMessage{net::Leave{}});
        if (self->link_) self->link_->disconnect();
    };
    session_ = made->makeGuest(std::move(port), cardTableGoal(goal));
    if (!session_) return;
    retry_.cancel();  // answered
    emit sessionChanged();
}

void CardGuestLobby::stopSession() {
    if (session_) session_->stop();
}

void CardGuestLobby::peerDisconnected(const std::string& peer) {
    if (peer != hostID_) return;
    if (connected_) {
        connected_ = false;
        emit connectionChanged();
    }
    retry_.cancel();
    if (closedReason_) return;
    if (!heard_) {
        setClosedReason(zv::tr(kCouldNotConnectReason));
        return;
    }
    lostConnection_ = true;
    emit connectionChanged();
    setClosedReason(zv::tr(kConnectionLostReason));
    stopSession();
}

// ---- The guest's own steps ----------------------------------------------------

void CardGuestLobby::leave() {
    retry_.cancel();
    if (session_) {
        session_->stop();  // ends with the port's leave
        return;
    }
    send(NetMessage{net::Leave{}});
    if (link_) link_->disconnect();
}

void CardGuestLobby::answerSeatAsk(bool accept) {
    setSeatPrompt(std::nullopt);
    send(NetMessage{net::SeatReply{accept}});
}

void CardGuestLobby::askForSeat(int tableSeat) {
    setSeatNotice(std::nullopt);
    send(NetMessage{net::AskSeat{tableSeat, name_}});
}

// ---- Published fields -------------------------------------------------------

void CardGuestLobby::setClosedReason(std::string reason) {
    retry_.cancel();
    if (closedReason_ == reason) return;
    closedReason_ = std::move(reason);
    emit closedReasonChanged();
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
