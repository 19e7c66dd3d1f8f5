/*
 * Sorts what a host's link reports into the hooks of the class built on it. `listen` installs
 * callbacks that reach the door through a weak pointer; messages go to `receive`, departures to
 * `peerGone`. Both first drop whatever comes after closing or from a non-guest, then choose by
 * `gameRunning`, so the same departure reaches a different hook before and during the game.
 */
#include "net/HostDoor.h"

#include "net/SeatDesk.h"
#include "platform/AppEvents.h"

#include <QObject>

namespace zv {

bool HostDoor::isGuestPeer(const std::string& peer) { return !peer.empty() && peer != kLocalRequester; }

void HostDoor::listen(HostLink& link, QObject& context, Scheduler& scheduler) {
    std::weak_ptr<HostDoor*> weak = self_;
    link.onProblem = [weak](const std::string& text) {
        if (const auto door = weak.lock()) (*door)->linkProblem(text);
    };
    link.onMessage = [weak](const std::string& peer, const NetMessage& message) {
        if (const auto door = weak.lock()) (*door)->receive(peer, message);
    };
    link.onPeerDisconnected = [weak](const std::string& peer) {
        if (const auto door = weak.lock()) (*door)->peerGone(peer);
    };
    // The door's owner owns the link: while the door lives, so does the link.
    // On a desktop the notice comes with every change of focus: the notices
    // of one burst give one announcement, a moment after the first.
    QObject::connect(&AppEvents::shared(), &AppEvents::appBecameActive, &context, [weak, &link, &scheduler] {
        const auto door = weak.lock();
        // With notices at 0, 0.3 and 0.9 s, the first sets a task for 1.0 s and the others find it
        // pending, so one announcement follows.
        if (!door || (*door)->refreshTask_.isPending()) return;
        (*door)->refreshTask_ = scheduler.after(kRefreshDelaySeconds, [&link] { link.refreshAdvertising(); });
    });
}

void HostDoor::receive(const std::string& peer, const NetMessage& message) {
    if (doorClosed() || !isGuestPeer(peer)) return;
    if (const auto* version = message.as<net::Version>()) {
        peerVersions_.record(peer, version->version);
        return;
    }
    const bool joins = message.is<net::Hello>() || message.is<net::Spectate>();
    // Tested before `gameRunning`, so it covers joins during a game too; a `version` counts only
    // if it arrived before the join.
    if (joins && !peerVersions_.isCurrent(peer)) {
        refuse(peer, kVersionsDifferReason);
        return;
    }
    if (gameRunning()) {
        gameMessage(peer, message);
    } else if (const auto* hello = message.as<net::Hello>()) {
        lobbyHello(peer, hello->name);
    } else if (message.is<net::Spectate>()) {
        refuse(peer, kNotStartedReason);
    } else if (message.is<net::Leave>()) {
        guestLeft(peer);
    }
}

void HostDoor::peerGone(const std::string& peer) {
    if (doorClosed() || !isGuestPeer(peer)) return;
    if (gameRunning()) {
        gamePeerLeft(peer);
    } else {
        guestLeft(peer);
    }
}

}  // namespace zv
