#include "holdem/session/GuestLobby.h"

#include "platform/base/Text.h"

#include <QPointer>

#include <utility>

namespace zv {

GuestLobby::GuestLobby(std::shared_ptr<PeerLink> link, std::string hostID, std::string name, bool spectate,
                       RemoteTableServices services, QObject* parent)
    : QObject(parent),
      link_(std::move(link)),
      hostID_(std::move(hostID)),
      name_(std::move(name)),
      spectate_(spectate),
      services_(services),
      retry_(scheduler()) {
    lobbyReceivedAt_ = scheduler().now();
    retry_.resend = [this] { sendJoinPair(); };
    retry_.over = [this] { return joinOver(); };
    retry_.fail = [this](std::string_view reason) { setClosedReason(zv::tr(reason)); };
    if (!link_) return;
    QPointer<GuestLobby> self(this);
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

GuestLobby::~GuestLobby() = default;

Scheduler& GuestLobby::scheduler() const {
    return services_.scheduler ? *services_.scheduler : Scheduler::shared();
}

void GuestLobby::send(const NetMessage& message) {
    if (link_) link_->send(message, hostID_);
}

// ---- Joining ----------------------------------------------------------------

void GuestLobby::peerConnected(const std::string& peer) {
    if (peer == hostID_) sendJoin();
}

void GuestLobby::sendJoin() {
    if (!connected_) {
        connected_ = true;
        emit connectionChanged();
    }
    sendJoinPair();
    retry_.begin();
}

void GuestLobby::sendJoinPair() {
    send(NetMessage{net::Version{kProtocolVersion}});
    if (spectate_) {
        send(NetMessage{net::Spectate{name_}});
    } else {
        send(NetMessage{net::Hello{name_}});
    }
}

bool GuestLobby::joinOver() const {
    return !connected_ || lobby_.has_value() || table_ || closedReason_.has_value();
}

void GuestLobby::leave() {
    retry_.cancel();
    send(NetMessage{net::Leave{}});
    if (link_) link_->disconnect();
}

// ---- The host's messages ----------------------------------------------------

void GuestLobby::messageReceived(const std::string& peer, const NetMessage& message) {
    if (peer != hostID_) return;
    heard_ = true;
    if (const auto* lobby = message.as<net::Lobby>()) {
        retry_.cancel();  // answered
        lobby_ = lobby->info;
        lobbyReceivedAt_ = scheduler().now();
        emit lobbyChanged();
    } else if (const auto* rejected = message.as<net::Rejected>()) {
        setClosedReason(localizedNetReason(rejected->reason));
    } else if (const auto* state = message.as<net::State>()) {
        if (!table_) makeTable(state->state.mode);
        table_->recordResults(state->state);
    } else if (message.is<net::Started>()) {
        if (!table_ && lobby_) makeTable(lobby_->mode);
    } else if (const auto* closed = message.as<net::HostClosed>()) {
        setClosedReason(localizedNetReason(closed->reason));
        if (table_) table_->setEndedReason(closedReason_, false);
    } else if (const auto* ask = message.as<net::SeatAsk>()) {
        if (table_) table_->setSeatPrompt(ask->name);
    } else if (const auto* declined = message.as<net::SeatDeclined>()) {
        if (table_) table_->setSeatNotice(localizedNetReason(declined->reason));
    }
}

void GuestLobby::makeTable(const GameMode& mode) {
    retry_.cancel();  // answered
    table_ = std::make_unique<RemoteTable>(link_, hostID_, name_, mode, services_);
    emit tableChanged();
}

void GuestLobby::peerDisconnected(const std::string& peer) {
    if (peer != hostID_) return;
    retry_.cancel();
    if (connected_) {
        connected_ = false;
        emit connectionChanged();
    }
    if (closedReason_) return;
    if (!heard_) {
        setClosedReason(zv::tr(kCouldNotConnectReason));
        return;
    }
    lostConnection_ = true;
    emit connectionChanged();
    setClosedReason(zv::tr(kConnectionLostReason));
    if (table_) table_->setEndedReason(closedReason_, true);
}

void GuestLobby::setClosedReason(std::string reason) {
    retry_.cancel();
    if (closedReason_ == reason) return;
    closedReason_ = std::move(reason);
    emit closedReasonChanged();
}

}  // namespace zv
