/*
 * Carries a guest's join to one host from the first `version` to a closing reason. The host's
 * connection triggers `sendJoin`, which sends the pair and starts `retry_`; each repeat calls
 * `sendJoinPair` again. Messages from the host set `heard_`, and that flag later decides which
 * reason `peerDisconnected` gives. Reasons pass through `setClosedReason`, which also stops the
 * repeats.
 */
#include "net/GuestDoor.h"

#include "platform/base/Text.h"

#include <QPointer>

#include <utility>

namespace zv {

GuestDoor::GuestDoor(std::shared_ptr<PeerLink> link, std::string hostID, std::string name, bool spectate,
                     Scheduler& scheduler, QObject* parent)
    : QObject(parent),
      link_(std::move(link)),
      hostID_(std::move(hostID)),
      name_(std::move(name)),
      spectate_(spectate),
      retry_(scheduler) {
    retry_.resend = [this] { sendJoinPair(); };
    retry_.over = [this] { return !connected_ || closedReason_.has_value() || joinAnswered(); };
    retry_.fail = [this](std::string_view reason) { setClosedReason(zv::tr(reason)); };
    if (!link_) return;
    QPointer<GuestDoor> self(this);
    link_->onPeerConnected = [self](const std::string& peer) {
        if (self && peer == self->hostID_) self->sendJoin();
    };
    link_->onPeerDisconnected = [self](const std::string& peer) {
        if (self) self->peerDisconnected(peer);
    };
    link_->onMessage = [self](const std::string& peer, const NetMessage& message) {
        if (!self || peer != self->hostID_) return;
        self->heard_ = true;
        self->hostMessage(message);
    };
}

GuestDoor::~GuestDoor() = default;

void GuestDoor::send(const NetMessage& message) {
    if (link_) link_->send(message, hostID_);
}

void GuestDoor::sendJoin() {
    if (!connected_) {
        // Set before `begin`, because `over` counts an unconnected door as finished and the first
        // step would end the repeats.
        connected_ = true;
        emit connectionChanged();
    }
    sendJoinPair();
    retry_.begin();
}

void GuestDoor::sendJoinPair() {
    // `version` goes first, because the host checks a join against the version announced before
    // it.
    send(NetMessage{net::Version{kProtocolVersion}});
    if (spectate_) {
        send(NetMessage{net::Spectate{name_}});
    } else {
        send(NetMessage{net::Hello{name_}});
    }
}

void GuestDoor::leaveAndDisconnect() {
    retry_.cancel();
    send(NetMessage{net::Leave{}});
    if (link_) link_->disconnect();
}

void GuestDoor::peerDisconnected(const std::string& peer) {
    if (peer != hostID_) return;
    retry_.cancel();
    if (connected_) {
        connected_ = false;
        emit connectionChanged();
    }
    // A reason already set, such as a refusal, stands; the disconnect that follows does not
    // replace it.
    if (closedReason_) return;
    if (!heard_) {
        setClosedReason(zv::tr(kCouldNotConnectReason));
        return;
    }
    lostConnection_ = true;
    // Emitted even if `connected_` has just announced its change, because `lostConnection` shares
    // this signal and changes only now.
    emit connectionChanged();
    setClosedReason(zv::tr(kConnectionLostReason));
    hostLost();
}

void GuestDoor::setClosedReason(std::string reason) {
    retry_.cancel();
    if (closedReason_ == reason) return;
    closedReason_ = std::move(reason);
    emit closedReasonChanged();
}

}  // namespace zv
