#pragma once
// The two interfaces every hosted table talks through. A link carries whole
// messages between this device and its peers and reports what happens to
// them; hosts and guests are written against these interfaces only, so one
// host runs unchanged over nearby sessions, online rooms and the in-process
// loopback hub.
//
// Delivery: a link decodes received bytes where they arrive, counts packets
// that do not decode, and hands every event to the main thread as one job, in
// arrival order. The callback is read when the job runs: an unset callback
// drops the event. So every callback runs on the main thread.
//
// Peers are named by strings the link chooses (an identity no other peer can
// take over); owners hand the same string back to `send`.

#include "net/wire/NetMessage.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace zv {

using PeerMessageHandler = std::function<void(const std::string& peer, const NetMessage& message)>;
using PeerHandler = std::function<void(const std::string& peer)>;

class PeerLink {
public:
    virtual ~PeerLink() = default;

    PeerMessageHandler onMessage;
    PeerHandler onPeerConnected;
    PeerHandler onPeerDisconnected;

    // Sends one message to one peer, reliably, at most once. A peer that is
    // not connected or a message that cannot be encoded drops the message
    // without any report.
    virtual void send(const NetMessage& message, const std::string& peer) = 0;
    // Ends the link.
    virtual void disconnect() = 0;
};

class HostLink : public PeerLink {
public:
    // A problem, in words for the user (advertising could not start, …).
    std::function<void(const std::string& text)> onProblem;

    // Opens the table to newcomers with this discovery information, or
    // closes it.
    virtual void setOpen(bool open, const std::map<std::string, std::string>& info) = 0;
    // Announces the last information again while the table is open.
    virtual void refreshAdvertising() = 0;
};

// Received packets that did not decode as a message, process-wide; never
// lowered. The guest lobbies take growth during a join as a sign that the two
// devices run different versions.
std::int64_t undecodableMessageCount();
void countUndecodableMessage();

}  // namespace zv
