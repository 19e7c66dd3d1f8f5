#pragma once
// What a card-game session (Big Two, Dou Dizhu, Shengji, Twenty-One) needs of
// the network, in one object the session owns: on the host, who plays each
// seat, how to reach each guest, who watches, which seats were left by whom
// and when, the banner each remote viewer sees, the clock of a remote turn and
// the seat desk; on a guest, the way back to the host. A solo or watched table
// has neither, and every host-only operation then does nothing.
// Main thread only.

#include "net/SeatDesk.h"
#include "net/wire/CardLobby.h"
#include "net/wire/NetMessage.h"
#include "platform/Scheduler.h"
#include "stores/TurnClock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// The host's table: one name and one kind per seat (seat 0 is the host), and
// the two ways to reach a guest. Both callbacks hold the link weakly.
struct CardTableSetup {
    std::vector<std::string> names;
    std::vector<CardSeatKind> kinds;
    std::function<void(const std::string& peer, const Bytes& bytes)> send;  // as `cardState`
    std::function<void(const std::string& peer, const NetMessage& message)> message;
};

// A guest's way back to its host; both reach the lobby weakly.
struct CardGuestPort {
    std::function<void(const Bytes& bytes)> sendAction;  // as `cardAction`
    std::function<void()> leave;                          // `leave`, then disconnect
};

// A seat a remote player left: who (the seat's name and the peer identity of
// the connection that played it; empty when not known), and when (scheduler
// seconds).
struct VacatedSeat {
    std::string name;
    double at = 0;
    std::string peer;
    friend bool operator==(const VacatedSeat&, const VacatedSeat&) = default;
};

// How long a left seat stays reserved for the player who left it.
inline constexpr double kSeatReservedSeconds = 90;

class CardTableCore {
public:
    CardTableCore(std::optional<CardTableSetup> table, std::shared_ptr<CardGuestPort> port,
                  Scheduler& scheduler = Scheduler::shared());
    CardTableCore(const CardTableCore&) = delete;
    CardTableCore& operator=(const CardTableCore&) = delete;

    const std::optional<CardTableSetup>& table() const { return table_; }
    const std::shared_ptr<CardGuestPort>& port() const { return port_; }
    bool isHost() const { return table_.has_value(); }
    bool isGuest() const { return port_ != nullptr; }

    const std::map<std::int64_t, BannerInfo>& viewerBanners() const { return viewerBanners_; }
    const std::vector<std::string>& watchers() const { return watchers_; }
    const std::map<std::int64_t, VacatedSeat>& vacated() const { return vacated_; }
    TurnClock& remoteClock() { return *remoteClock_; }
    SeatDesk& desk() { return desk_; }

    // Told whenever seats or watchers change.
    std::function<void()> onChange;

    // Derived values.
    std::optional<std::int64_t> seatOf(const std::string& peer) const;
    std::vector<std::int64_t> remoteSeats() const;
    std::vector<std::int64_t> botSeats() const;
    int humanSeatCount() const;
    std::vector<bool> seatIsBotFlags() const;
    // Computer seats a newcomer may take: not left by a remote player within
    // the last 90 seconds.
    std::vector<std::int64_t> freeSeats() const;
    // Seat -> the name of whoever plays (or last played) each remote seat.
    std::map<std::int64_t, std::string> remoteSeatNames() const;
    // Seat -> the peer identity of whoever plays (or last played) each remote
    // seat, where it is known; saved with the names so that a resumed table
    // gives each seat back to the very guest who played it.
    std::map<std::int64_t, std::string> remoteSeatPeers() const;

    // Operations. An empty peer string names nobody: every operation that
    // takes one does nothing for it.
    void seatGuest(std::int64_t seat, const std::string& peer);
    void setSeatName(const std::string& name, std::int64_t seat);
    void addWatcher(const std::string& peer);
    void removeWatcher(const std::string& peer);
    // The seat the peer held, now a computer player's; nothing for a watcher
    // or a stranger.
    std::optional<std::int64_t> peerLeft(const std::string& peer);
    // A computer-held seat left by this very peer, however long ago. Seats go
    // back by peer identity only: a namesake on another device gets nothing,
    // and a seat left by an unknown peer goes back to no one.
    std::optional<std::int64_t> reclaimSeat(const std::string& peer) const;
    // Stores (or, with no banner, clears) the banner for these seats; no seats
    // means every seat of the table.
    void setViewerBanner(const std::optional<BannerInfo>& banner,
                         const std::optional<std::vector<std::int64_t>>& seats = std::nullopt);
    // A resumed game's record of who left which seat.
    void setVacated(std::int64_t seat, VacatedSeat entry);
    // Stops the remote clock and closes every open seat request.
    void shutdown();

private:
    void changed();

    Scheduler& scheduler_;
    std::optional<CardTableSetup> table_;
    std::shared_ptr<CardGuestPort> port_;
    std::map<std::int64_t, BannerInfo> viewerBanners_;
    std::unique_ptr<TurnClock> remoteClock_;
    std::vector<std::string> watchers_;
    SeatDesk desk_;
    std::map<std::int64_t, VacatedSeat> vacated_;
};

// The host's view of a card-game session.
class CardHostable {
public:
    virtual ~CardHostable() = default;
    virtual CardTableCore& net() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void receiveAction(const std::string& peer, const Bytes& bytes) = 0;
    virtual void peerLeft(const std::string& peer) = 0;
    virtual bool seatNewcomer(const std::string& peer, const std::string& name) = 0;
    // Seats a peer that left a seat of this table (found by its peer identity,
    // never by the name alone) back in it.
    virtual bool seatReturningPeer(const std::string& peer, const std::string& name) = 0;
    virtual void addWatcher(const std::string& peer) = 0;
    // Loads the payload of a game the session saved, before start; false
    // (and nothing changed) when it does not restore or the game keeps no
    // saved games.
    virtual bool restore(const Bytes&) { return false; }
    // The table and host names the session's saved game keeps.
    virtual void setSaveIdentity(std::string /*tableName*/, std::string /*hostName*/) {}
    std::function<void()> tableChanged;
};

// The guest's view of a card-game session.
class CardGuestable {
public:
    virtual ~CardGuestable() = default;
    virtual void applySnapshot(const Bytes& bytes) = 0;
    virtual void stop() = 0;
    virtual bool isWatching() const = 0;
    virtual std::vector<std::string> names() const = 0;
    virtual std::vector<bool> seatIsBot() const = 0;
    virtual int hostSeat() const { return 0; }
    virtual int tableSeat(int shownSeat) const { return shownSeat; }
};

}  // namespace zv
