#pragma once
// What every host does the same way at its door, poker table or card table:
// who may speak at all, the protocol version each peer announced, and the
// joins before the game.
//
// - A peer string that names nobody (empty) or the host's own user ("local")
//   is never admitted: everything it sends, and its departure, is ignored,
//   as is everything once the table is closed.
// - `version` is recorded at every stage; `hello` and `spectate` from a peer
//   whose last announced version is not 2 are refused with the versions
//   sentence at every stage.
// - Before the game: `hello` goes to lobbyHello, `spectate` is refused ("The
//   game has not started yet. Join as a player instead."), `leave` and a
//   departure go to guestLeft; everything else is ignored.
// - During the game every other message goes to gameMessage and a departure
//   to gamePeerLeft.
//
// A host derives from it, answers the hooks and calls listen once with its
// link. Main thread only.

#include "net/Links.h"
#include "net/wire/NetMessage.h"
#include "platform/Scheduler.h"

#include <memory>
#include <string>

class QObject;

namespace zv {

class HostDoor {
public:
    virtual ~HostDoor() = default;

    const PeerVersions& peerVersions() const { return peerVersions_; }

    // A peer string that names a guest.
    static bool isGuestPeer(const std::string& peer);

    // How long after the application became active the table is announced
    // again; further notices meanwhile change nothing.
    static constexpr double kRefreshDelaySeconds = 1.0;
    // A seat kept for a player who left is kept up to and including its last
    // instant; the running table is announced again this long after it.
    static constexpr double kAfterReservationSeconds = 0.001;

protected:
    // Hands the link's messages and departures to this door and its problems
    // to linkProblem, and asks the link to announce the table again when the
    // application becomes active (once per burst of notices, on the
    // scheduler, while `context` and the door live). The callbacks hold the
    // door weakly.
    void listen(HostLink& link, QObject& context, Scheduler& scheduler);
    void receive(const std::string& peer, const NetMessage& message);
    void peerGone(const std::string& peer);
    virtual void linkProblem(const std::string& text) = 0;

    virtual bool doorClosed() const = 0;
    virtual bool gameRunning() const = 0;
    virtual void sendTo(const NetMessage& message, const std::string& peer) = 0;
    // A join before the game from a peer that announced version 2.
    virtual void lobbyHello(const std::string& peer, const std::string& name) = 0;
    virtual void guestLeft(const std::string& peer) = 0;
    // During the game: anything but `version`; `hello` and `spectate` only
    // from a peer that announced version 2.
    virtual void gameMessage(const std::string& peer, const NetMessage& message) = 0;
    virtual void gamePeerLeft(const std::string& peer) = 0;

    void refuse(const std::string& peer, std::string_view reason) {
        sendTo(NetMessage{net::Rejected{std::string(reason)}}, peer);
    }

    PeerVersions peerVersions_;

private:
    Task refreshTask_;
    // Alive as long as the door: the link's callbacks hold it weakly.
    std::shared_ptr<HostDoor*> self_ = std::make_shared<HostDoor*>(this);
};

}  // namespace zv
