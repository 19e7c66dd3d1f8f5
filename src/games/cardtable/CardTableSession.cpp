/*
 * Builds, wires and ends the part of a table session that the games share. The constructor makes
 * the turn clock, then the table core from the role's setup or port, and last connects the core's
 * callbacks, so that seat requests and seat changes reach the game's overrides. The getters look
 * up a service at each call and fall back to the shared one when it was not given. stop() shuts
 * all of this down once, and cardTableGame turns one make function into a game's host and guest
 * factories.
 */
#include "games/cardtable/CardTableSession.h"

#include "net/wire/CardLobby.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <utility>

namespace zv {

const std::array<const char*, 12>& CardTableSession::botNamePool() {
    static const std::array<const char*, 12> pool{"Mei",  "Hao",   "Lin", "Jun",  "Tao",  "Yuki",
                                                  "Ravi", "Sofia", "Kai", "Nora", "Ming", "Zoe"};
    return pool;
}

CardTableSession::CardTableSession(const CardTableServices& services, CardTableRole role, QObject* parent)
    : QObject(parent),
      services_(services),
      scheduler_(services_.scheduler ? services_.scheduler : &Scheduler::shared()) {
    // The clock gets a function instead of a value, so it can read the setting as it stands when
    // it asks. The captured this stays valid because the session owns the clock.
    clock_ = std::make_unique<TurnClock>(*scheduler_, [this] { return settings().soloClock(); });
    wantsRecording_ = settings().recordGames();
    net_ = std::make_unique<CardTableCore>(std::move(role.table), std::move(role.port), *scheduler_);
    wireTableCore();
}

CardTableSession::~CardTableSession() {
    // Nothing of ours may run once we are gone: the core's callbacks hold us
    // weakly, the tasks die with their handles.
    if (net_) {
        net_->onChange = nullptr;
        net_->desk().perform = nullptr;
    }
}

void CardTableSession::wireTableCore() {
    QPointer<CardTableSession> self(this);
    net_->desk().perform = [self](const SeatDesk::Request& request) {
        // Only requests by others go on to the game; one by the local requester ends here.
        if (!self || request.requester == kLocalRequester) return;
        self->seatRequested(request.seat, request.requester, request.requesterName);
    };
    net_->onChange = [self] {
        if (!self) return;
        self->seatsChanged();
        if (self->tableChanged) self->tableChanged();
    };
}

SettingsStore& CardTableSession::settings() const {
    return services_.settings ? *services_.settings : SettingsStore::shared();
}
CardGameStore& CardTableSession::cardGames() const {
    return services_.cardGames ? *services_.cardGames : CardGameStore::shared();
}
ProgressStore& CardTableSession::progress() const {
    return services_.progress ? *services_.progress : ProgressStore::shared();
}
SavedGames& CardTableSession::savedGames() const {
    return services_.savedGames ? *services_.savedGames : SavedGames::shared();
}
ReplayStore& CardTableSession::replays() const {
    return services_.replays ? *services_.replays : ReplayStore::shared();
}
RandomSource CardTableSession::random() const { return services_.random ? services_.random : systemRandomSource(); }

std::vector<std::string> CardTableSession::freshNames(std::size_t seats, std::size_t personSeat, bool watched) const {
    std::vector<std::string> pool(botNamePool().begin(), botNamePool().end());
    shuffleSystem(pool, random());
    // With a person at the table seats must be at least 1, as the subtraction is unsigned. The
    // bots may number at most 12, the size of the pool they are taken from.
    const std::size_t bots = watched ? seats : seats - 1;
    std::vector<std::string> names(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(bots));
    if (!watched) {
        // The clamp puts a seat past the end last: with four seats there are three bot names, so
        // personSeat 0 goes first and 3 or 7 goes to the end.
        const std::size_t at = std::min(personSeat, names.size());
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(at), settings().displayName().toStdString());
    }
    return names;
}

std::string CardTableSession::seatNameFor(std::int64_t seat, const std::string& requested) const {
    std::vector<std::string> taken;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // The seat's present name does not count as taken, so a guest may get the name of the
        // player it replaces.
        if (static_cast<std::int64_t>(i) != seat) taken.push_back(names_[i]);
    }
    return uniqueSeatName(requested, taken);
}

bool CardTableSession::sendToHost(const std::optional<Bytes>& bytes) const {
    const auto& port = net_->port();
    if (!port || !port->sendAction || !bytes) return false;
    port->sendAction(*bytes);
    return true;
}

bool CardTableSession::grantRemoteMoreTime(double seconds) {
    TurnClock& remote = net_->remoteClock();
    if (!remote.isRunning() || remoteMoreTimeLeft_ <= 0) return false;
    // A refusal costs nothing: the count drops only when the clock is really extended.
    --remoteMoreTimeLeft_;
    remote.extend(seconds);
    return true;
}

void CardTableSession::stop() {
    if (stopped_) return;
    // Set before stopping() is called, so a stop() from inside the game's override returns at
    // once.
    stopped_ = true;
    stopping();
    task_.cancel();
    bannerTask_.cancel();
    clock_->stop(false);
    net_->shutdown();
    if (isGuest()) {
        if (const auto& port = net_->port(); port && port->leave) port->leave();
    }
}

CardTableGame cardTableGame(CardGameKind kind, std::int64_t seats, MakeCardTableSession make) {
    CardTableGame game;
    game.kind = kind;
    game.seats = static_cast<int>(seats);
    // Each lambda keeps its own copy of make, so the game can outlive this call.
    game.makeHost = [make](CardTableSetup setup, const std::string& goal) -> std::unique_ptr<CardHostable> {
        return make(CardTableRole{std::move(setup), nullptr, goal});
    };
    game.makeGuest = [make](std::shared_ptr<CardGuestPort> port, const std::string& goal) -> std::unique_ptr<CardGuestable> {
        return make(CardTableRole{std::nullopt, std::move(port), goal});
    };
    return game;
}

}  // namespace zv
