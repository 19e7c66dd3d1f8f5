#pragma once
// One online match as the link over it sees it: the other players, reliable
// sends of bytes to one of them, and reports of received data, players'
// connection states and the match's failure.
//
// Reports may arrive on a thread of the service's own (the platform thread);
// the link copies what it needs there and queues the rest to the main thread.
// `players`, `send` and `disconnect` may be called from the main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zv {

// A player in a match: the identifier other players know them by and the
// name shown for them.
struct OnlinePlayer {
    std::string gamePlayerID;
    std::string displayName;
    friend bool operator==(const OnlinePlayer&, const OnlinePlayer&) = default;
};

enum class OnlineConnectionState { unknown = 0, connected = 1, disconnected = 2 };

class OnlineMatchDelegate {
public:
    virtual ~OnlineMatchDelegate() = default;
    virtual void matchReceived(const std::string& bytes, const OnlinePlayer& from) = 0;
    virtual void matchPlayerChanged(const OnlinePlayer& player, OnlineConnectionState state) = 0;
    // The match can no longer carry messages (the room went away, this
    // player was removed from it, the connection to the server broke).
    virtual void matchFailed(const std::string& reason) = 0;
};

class OnlineMatch {
public:
    virtual ~OnlineMatch() = default;

    // The other players in the match now.
    virtual std::vector<OnlinePlayer> players() const = 0;
    // Sends reliably to these players; false with a reason when refused
    // (too large, not connected).
    virtual bool send(const std::string& bytes, const std::vector<OnlinePlayer>& to, std::string* error) = 0;
    virtual void disconnect() = 0;
    // The delegate gets every later report while it lives; the match holds
    // it weakly.
    virtual void setDelegate(std::weak_ptr<OnlineMatchDelegate> delegate) = 0;
};

}  // namespace zv
