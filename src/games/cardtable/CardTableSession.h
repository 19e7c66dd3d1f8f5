#pragma once
// What every card-game table session is besides its game: one QObject that
// the card-table host and guest lobby drive (CardHostable / CardGuestable),
// holding the table core (who plays each seat, the watchers, the remote
// clock, the way back to a host), the person's turn clock, the watch
// controls of a watched table, the seat names and which seats a computer
// plays, and the stores, scheduler and random source it was given.
//
// A game derives from it (directly, like Twenty-One, or through
// CardRoundSession for the games played in scored rounds) and says what
// happens when a guest asks for a seat and when the seats change. Main
// thread only; the table core's callbacks hold the session weakly.

#include "core/Difficulty.h"
#include "core/SoundCues.h"
#include "net/CardTableCore.h"
#include "net/CardTableGames.h"
#include "platform/Scheduler.h"
#include "platform/base/Random.h"
#include "stores/TurnClock.h"
#include "stores/WatchPlay.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

class SettingsStore;
class CardGameStore;
class ProgressStore;
class SavedGames;
class ReplayStore;

// What a session uses of the rest of the program. An unset member means the
// shared one (the process-wide store, the shared scheduler, the system random
// source, the shared sound manager).
struct CardTableServices {
    SettingsStore* settings = nullptr;
    CardGameStore* cardGames = nullptr;
    ProgressStore* progress = nullptr;
    SavedGames* savedGames = nullptr;
    ReplayStore* replays = nullptr;
    Scheduler* scheduler = nullptr;
    RandomSource random;                    // deals, names, computer choices
    std::function<void(SoundCue)> sound;    // plays a cue at once, full volume
    std::function<void(int kind)> haptic;   // haptic feedback of a kind (0 … 4)
};

// The roles a table is made for: a hosted table passes its setup, a guest its
// port; neither makes a solo (or, with `watch`, a watched) table.
struct CardTableRole {
    std::optional<CardTableSetup> table;
    std::shared_ptr<CardGuestPort> port;
    std::string goal;  // the hosted table's match length, as the lobby carries it
};

class CardTableSession : public QObject, public CardHostable, public CardGuestable {
    Q_OBJECT
    Q_PROPERTY(zv::TurnClock* clock READ clock CONSTANT)
    Q_PROPERTY(bool isHost READ isHost CONSTANT)
    Q_PROPERTY(bool isGuest READ isGuest CONSTANT)

public:
    // The computer players' names, in their fixed order.
    static const std::array<const char*, 12>& botNamePool();

    ~CardTableSession() override;

    // ---- CardHostable / CardGuestable -----------------------------------------
    CardTableCore& net() override { return *net_; }
    // Stops the table once: no task of the session runs after it, the table
    // core closes, and a guest leaves its host.
    Q_INVOKABLE void stop() override;
    bool isWatching() const override { return isWatching_; }
    std::vector<std::string> names() const override { return names_; }
    std::vector<bool> seatIsBot() const override { return seatIsBot_; }

    // ---- State ------------------------------------------------------------------
    Difficulty difficulty() const { return difficulty_; }
    bool isHost() const { return net_->isHost(); }
    bool isGuest() const { return net_->isGuest(); }
    bool isStarted() const { return started_; }
    bool isStopped() const { return stopped_; }
    WatchPlay* watch() const { return watch_; }
    TurnClock* clock() const { return clock_.get(); }

protected:
    CardTableSession(const CardTableServices& services, CardTableRole role, QObject* parent);

    // A guest asked the seat desk for a seat of the table.
    virtual void seatRequested(std::int64_t seat, const std::string& peer, const std::string& name) = 0;
    // The table core's seats or watchers changed (tableChanged is told after).
    virtual void seatsChanged() = 0;
    // The game's own part of stop(), before the common tasks end.
    virtual void stopping() {}

    Scheduler& scheduler() const { return *scheduler_; }
    SettingsStore& settings() const;
    CardGameStore& cardGames() const;
    ProgressStore& progress() const;
    SavedGames& savedGames() const;
    ReplayStore& replays() const;
    RandomSource random() const;

    // The names of a new solo or watched table of `seats` seats: the computer
    // players' names shuffled, the person's own at `personSeat` unless the
    // table is watched.
    std::vector<std::string> freshNames(std::size_t seats, std::size_t personSeat, bool watched) const;
    // A name for a guest taking `seat`: the asked-for one, made unlike every
    // other seat's.
    std::string seatNameFor(std::int64_t seat, const std::string& requested) const;
    // Sends an encoded action to the host; false when there is no way to the
    // host or the action could not be encoded (nothing is sent then).
    bool sendToHost(const std::optional<Bytes>& bytes) const;
    // The remote seat's clock runs out once more time has been asked for
    // this turn already; true when the turn got its extra seconds.
    bool grantRemoteMoreTime(double seconds);

    CardTableServices services_;
    Scheduler* scheduler_;
    std::unique_ptr<TurnClock> clock_;
    std::unique_ptr<CardTableCore> net_;
    QPointer<WatchPlay> watch_;
    std::vector<std::string> names_;
    std::vector<bool> seatIsBot_;
    bool isWatching_ = false;
    Difficulty difficulty_ = Difficulty::normal;
    bool wantsRecording_ = false;
    Task task_;        // the pending step of the round
    Task bannerTask_;  // the clearing of the banner

    bool started_ = false;
    bool stopped_ = false;
    bool awaitingHost_ = false;   // a guest's action is on its way to the host
    int moreTimeLeft_ = 0;        // the local clock's turn
    int remoteMoreTimeLeft_ = 0;  // the remote clock's turn

private:
    void wireTableCore();
};

// A game's registration for hosting (net/CardTableGames.h): its sessions for
// host play (the role holds the table setup) and guest play (the role holds
// the port) both come from `make`.
using MakeCardTableSession = std::function<std::unique_ptr<CardTableSession>(CardTableRole role)>;
CardTableGame cardTableGame(CardGameKind kind, std::int64_t seats, MakeCardTableSession make);

}  // namespace zv
