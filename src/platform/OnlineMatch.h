#pragma once
// One online match as the link over it sees it: the other players, reliable
// sends of bytes to one of them, and reports of received data, players'
// connection states and the match's failure.
//
// Reports may arrive on a thread of the service's own (the platform thread);
// the link copies what it needs there and queues the rest to the main thread.
// `players`, `send` and `disconnect` may be called from the main thread.

#include <cstddef>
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

// The largest picture of a player that is taken in (bytes as stored).
inline constexpr std::size_t kOnlinePhotoLimit = 256 * 1024;

// An invitation to a friend's match, as it arrived.
struct OnlineInvitation {
    std::string room;  // bare address of the room
    std::string from;  // bare address of the friend who invites
    std::string reason;
    friend bool operator==(const OnlineInvitation&, const OnlineInvitation&) = default;
};

// The signed-in online account: hosting and joining matches, invitations
// among friends. Reports reach the callbacks on the main thread (the thread
// that made the account); every operation may be called from it.
class OnlineAccount {
public:
    virtual ~OnlineAccount() = default;

    std::function<void()> onConnected;
    // The connection failed or was lost, in words for the user (English key).
    std::function<void(const std::string& text)> onFailed;
    std::function<void(const OnlineInvitation&)> onInvitation;
    // A friend declined an invitation to a hosted match (bare address).
    std::function<void(const std::string& who)> onDeclined;
    // An invitation to a hosted match could not reach the friend (bare
    // address): the text says why, in English with the friend as %1.
    std::function<void(const std::string& who, const std::string& text)> onInvitationFailed;
    // The room service that hosted matches use, once known after
    // connecting: the one set in the settings, or the one the server
    // offers; empty when it offers none (matches can then be joined, not
    // hosted).
    std::function<void(const std::string& service)> onRoomService;
    // The roster friends (bare addresses), sent after connecting.
    std::function<void(const std::vector<std::string>& friends)> onFriends;
    // The bytes of the player's own picture (from their vCard), once after
    // connecting when there is one; at most kOnlinePhotoLimit bytes.
    std::function<void(const std::string& bytes)> onPhoto;

    virtual void connect() = 0;
    // Ends the connection at once, as when the network goes away: no
    // goodbye to the server.
    virtual void drop() = 0;
    virtual void close() = 0;

    // `ready` runs on the main thread with the match, or with nothing and a
    // reason (English key).
    using MatchReady = std::function<void(std::shared_ptr<OnlineMatch>, const std::string& error)>;
    // Creates a new match for this player to host.
    virtual void hostMatch(MatchReady ready) = 0;
    // Invites a friend to a hosted match with this text. A failure to
    // deliver it that comes back is reported through onInvitationFailed.
    virtual void invite(const std::shared_ptr<OnlineMatch>& match, const std::string& friendAddress,
                        const std::string& text) = 0;
    // Ends an invitation that was not answered: the friend can no longer
    // join the match with it. An account without the means does nothing.
    virtual void withdraw(const std::shared_ptr<OnlineMatch>& match, const std::string& friendAddress) {
        (void)match;
        (void)friendAddress;
    }
    virtual void accept(const OnlineInvitation& invitation, MatchReady ready) = 0;
    virtual void decline(const OnlineInvitation& invitation, const std::string& reason) = 0;

    // Asks for a friend's picture (from their vCard). `done` runs on the main
    // thread with at most kOnlinePhotoLimit bytes, or is never called when
    // there is none or it cannot be had. An account without pictures of
    // friends never calls it.
    using PhotoReady = std::function<void(const std::string& bytes)>;
    virtual void loadPhoto(const std::string& friendAddress, PhotoReady done) {
        (void)friendAddress;
        (void)done;
    }

    virtual const std::string& address() const = 0;
    // The most players the server lets into one match, once a hosted match
    // has told; 0 while unknown.
    virtual int roomLimit() const = 0;
};

}  // namespace zv
