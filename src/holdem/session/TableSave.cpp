// Autosave and resume: the table as a SavedPokerGame, and a table rebuilt
// from one after checking everything it restores.
#include "holdem/session/TableSession.h"

#include "holdem/session/TableText.h"

#include <algorithm>
#include <set>

namespace zv {

namespace {

using SavedSeat = SavedPokerGame::Seat;

// The style a person's seat is saved with, and played with by the computer
// player that keeps it until the person comes back.
constexpr double kPersonLooseness = 0.0;
// Looseness 0 is the middle of the range that resumeProblem accepts, so this seat plays neither
// loose nor tight.
constexpr double kPersonAggression = 0.5;
constexpr double kPersonBluff = 0.1;

// How far a saved style may reach: looseness is a small signed margin,
// aggression and bluff are shares.
constexpr double kMaxLooseness = 1.0;

// A value that is not a number fails both comparisons and so counts as out of range.
bool inRange(double value, double low, double high) { return value >= low && value <= high; }

// Accepts a saved multiplier only when it belongs to one of the jackpot's own tiers.
bool knownMultiplier(std::int64_t multiplier) {
    return std::any_of(Jackpot::kTiers.begin(), Jackpot::kTiers.end(),
                       [multiplier](const Jackpot::Tier& tier) { return tier.multiplier == multiplier; });
}

}  // namespace

// ---------------------------------------------------------------------------
// Autosave

void TableSession::autosave() {
    // Without a store, or while watched() holds, the stored game is neither replaced nor cleared.
    SavedPokerStore* store = autosaveStore_.data();
    if (!store || watched()) return;
    // A finished game has nothing left to continue, so its save is removed instead of being
    // offered again.
    if (phase_.kind == Phase::Kind::gameOver) {
        store->clear();
        return;
    }
    // Until the first hand is complete savedGame gives nothing, and the store keeps whatever it
    // held before.
    if (auto game = savedGame()) store->save(std::move(*game));
}

// Follows the same conditions as autosave and savedGame, and has to change together with them.
// During the first hand the answer is notYet; from the end of that hand on it is saved.
TableDriver::Kept TableSession::keptOnLeaving() const {
    if (!autosaveStore_ || watched() || phase_.kind == Phase::Kind::gameOver) return Kept::nothing;
    return completedHands() > 0 ? Kept::saved : Kept::notYet;
}

// handNumber_ includes the hand being played, which counts only once it is over: during hand 5
// this gives 4, and at that hand's handOver it gives 5. The callers here rule out gameOver first,
// since that phase would also subtract one.
std::int64_t TableSession::completedHands() const {
    return phase_.kind == Phase::Kind::handOver ? handNumber_ : handNumber_ - 1;
}

std::optional<SavedPokerGame> TableSession::savedGame() const {
    if (watched() || phase_.kind == Phase::Kind::gameOver) return std::nullopt;
    const bool settled = phase_.kind == Phase::Kind::handOver;
    const std::int64_t completed = completedHands();
    if (completed <= 0) return std::nullopt;

    SavedPokerGame game;
    game.mode = mode_;
    game.hosted = multiplayer_;
    game.tableName = saveIdentity_.table;
    game.hostName = saveIdentity_.host;
    game.seats.reserve(players_.size());
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const Player& player = players_[i];
        SavedSeat seat;
        seat.name = player.name;
        seat.stack = player.stack;
        if (player.place) seat.place = *player.place;
        if (player.kind.isBot()) {
            // A seat in vacated_ is played by a computer player but still belongs to the person
            // who left it. Saving it as a person's lets resume keep it waiting for them; the style
            // saved with it is that of the computer player now in the seat.
            seat.role = vacated_.contains(static_cast<int>(i)) ? SavedSeat::Role::person : SavedSeat::Role::bot;
            seat.looseness = player.kind.profile.looseness;
            seat.aggression = player.kind.profile.aggression;
            seat.bluff = player.kind.profile.bluff;
        } else {
            seat.role = player.kind.isLocal() ? SavedSeat::Role::local : SavedSeat::Role::person;
            seat.looseness = kPersonLooseness;
            seat.aggression = kPersonAggression;
            seat.bluff = kPersonBluff;
        }
        game.seats.push_back(std::move(seat));
    }
    // Seats without a known identity keep their peer unset, which resume turns into an empty
    // string.
    for (const auto& [seat, peer] : personPeers()) game.seats[static_cast<std::size_t>(seat)].peer = peer;
    // The button has to match the hand count above: during hand 5 the save says 4 completed hands,
    // so it takes the button from before hand 5. Once the hand is over, the current button goes
    // with the full count.
    game.button = settled ? button_ : buttonBeforeHand_;
    game.handNumber = completed;
    game.placed = placed_;
    for (const auto& [seat, banks] : timeBanks_) game.timeBanks[seat] = banks;
    game.jackpot = jackpot_;
    game.summary = text::savedSummary(mode_.title(), completed);
    game.savedAt = scheduler_.now();
    return game;
}

// Gives the link identity behind each person's seat: the present peer of a remote player, or the
// peer remembered in vacated_ while a computer player holds the seat. The local player, ordinary
// computer players and vacancies with an empty peer are left out.
std::map<int, std::string> TableSession::personPeers() const {
    std::map<int, std::string> peers;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const int seat = static_cast<int>(i);
        if (players_[i].kind.isRemote()) {
            peers[seat] = players_[i].kind.peer;
        } else if (const auto vacancy = vacated_.find(seat);
                   vacancy != vacated_.end() && players_[i].kind.isBot() && !vacancy->second.peer.empty()) {
            peers[seat] = vacancy->second.peer;
        }
    }
    return peers;
}

// ---------------------------------------------------------------------------
// Resume

std::optional<std::string> TableSession::resumeProblem(const SavedPokerGame& game) {
    // The checks stop at the first failure and return its text; nothing returned means that the
    // table may be rebuilt. The seat count is settled first because the button, the places and the
    // time banks are later measured against it.
    const auto count = static_cast<std::int64_t>(game.seats.size());
    if (count < kMinPlayers || count > kMaxPlayers) return "The number of seats is out of range.";
    if (count != game.mode.players()) return "The seats do not match the mode's number of players.";
    if (!game.isWellFormed()) return "The saved table is not well formed.";

    int locals = 0;
    int persons = 0;
    int funded = 0;
    std::int64_t chips = 0;
    std::int64_t placedSeats = 0;
    std::set<std::int64_t> places;
    for (const SavedSeat& seat : game.seats) {
        if (seat.role == SavedSeat::Role::local) ++locals;
        if (seat.role == SavedSeat::Role::person) ++persons;
        if (seat.stack < 0) return "A stack is negative.";
        // Compares with the room that is left instead of adding first, so a huge stack cannot
        // overflow the sum. Negative stacks are already refused above, which keeps the running
        // total from shrinking.
        if (seat.stack > kMaxSavedChips - chips) return "The chips on the table are out of range.";
        chips += seat.stack;
        if (seat.stack > 0) ++funded;
        if (!inRange(seat.looseness, -kMaxLooseness, kMaxLooseness) || !inRange(seat.aggression, 0.0, 1.0) ||
            !inRange(seat.bluff, 0.0, 1.0))
            return "A playing style is out of range.";
        if (seat.place) {
            ++placedSeats;
            if (!places.insert(*seat.place).second) return "Two seats share a finishing place.";
        }
    }
    if (locals > 1) return "More than one seat is the local player's.";
    // A hosted table may lack a local seat and may hold persons; a solo one needs exactly one
    // local seat, and its other seats must be computer players.
    if (!game.hosted && (locals != 1 || persons != 0)) return "A solo table has one local player and no guests.";

    if (game.mode.isCash()) {
        if (game.placed != 0 || placedSeats != 0) return "A cash table has no finishing places.";
    } else {
        // Every busted seat holds one of the last `placed` places, and only those.
        if (placedSeats != game.placed) return "The finishing places do not match the number placed.";
        for (const SavedSeat& seat : game.seats) {
            if (seat.place.has_value() != (seat.stack == 0)) return "A finishing place does not match its stack.";
            if (seat.place && *seat.place <= count - game.placed) return "A finishing place is out of range.";
        }
        // A tournament with one funded seat is already decided. Cash tables are not held to this.
        if (funded < 2) return "Fewer than two seats have chips.";
    }

    if (game.button < 0 || game.button >= count) return "The button is not at a seat.";
    // The lower bound agrees with savedGame, which produces nothing before one hand is complete.
    if (game.handNumber < 1 || game.handNumber > kMaxSavedHands) return "The hand number is out of range.";
    for (const auto& [seat, banks] : game.timeBanks) {
        if (seat < 0 || seat >= count) return "A time bank belongs to no seat.";
        if (banks < 0 || banks > kTimeBanks) return "A number of time banks is out of range.";
    }
    // The jackpot is optional even in a jackpot mode; only one that is present is checked.
    if (game.jackpot) {
        if (!game.mode.isJackpot()) return "A jackpot is saved for a table without one.";
        if (!knownMultiplier(game.jackpot->multiplier) || game.jackpot->seq < 1)
            return "The jackpot is out of range.";
    }

    std::set<std::string> peers;
    for (const auto& [seat, peer] : game.seatPeers()) {
        if (game.seats[static_cast<std::size_t>(seat)].role != SavedSeat::Role::person)
            return "A peer identity belongs to no person's seat.";
        // The local requester's own identifier must not stand for a guest, and an unknown peer has
        // to be left out, not listed as empty.
        if (peer.empty() || peer == kLocalRequester) return "A peer identity is not valid.";
        // A shared identity would let one returning peer match two kept seats.
        if (!peers.insert(peer).second) return "Two seats share a peer identity.";
    }
    return std::nullopt;
}

// Rebuilds the table only after resumeProblem finds nothing, so the narrowing casts and seat
// indexes below rely on its ranges. A refused game gives null, and no session is made.
std::unique_ptr<TableSession> TableSession::resume(const SavedPokerGame& game, Services services) {
    if (resumeProblem(game)) return nullptr;

    std::vector<Player> players;
    players.reserve(game.seats.size());
    for (const SavedSeat& seat : game.seats) {
        Player player;
        player.name = seat.name;
        player.stack = seat.stack;
        if (seat.place) player.place = static_cast<int>(*seat.place);
        if (seat.role == SavedSeat::Role::local) {
            player.kind = Kind::local();
        } else {
            // Persons' seats start as computer players too, under the person's name and with the
            // saved style, so that play can go on before anyone returns.
            player.kind = Kind::bot(BotProfile{seat.name, seat.looseness, seat.aggression, seat.bluff});
        }
        players.push_back(std::move(player));
    }

    auto session = std::make_unique<TableSession>(game.mode, std::move(players), game.hosted, std::nullopt,
                                                  std::move(services));
    TableSession& table = *session;
    table.resumed_ = true;
    table.handNumber_ = game.handNumber;
    table.button_ = static_cast<int>(game.button);
    // No hand is running yet, so both button fields hold the same seat.
    table.buttonBeforeHand_ = table.button_;
    table.placed_ = static_cast<int>(game.placed);
    // Cleared first so that the table holds exactly the saved entries, with none left from
    // construction.
    table.timeBanks_.clear();
    for (const auto& [seat, banks] : game.timeBanks) table.timeBanks_[seat] = static_cast<int>(banks);
    if (game.jackpot) table.jackpot_ = game.jackpot;
    table.saveIdentity_ = SaveIdentity{game.tableName, game.hostName};
    if (game.hosted) {
        // Each person's seat waits for its person; no owner listens yet.
        const double now = table.scheduler_.now();
        // The entry in vacated_ is what tells these seats from ordinary computer players. Without
        // it the next save would record them as bots and drop the person's claim. All of them
        // count as vacated from the moment of resuming, not from when the person really left.
        for (std::size_t i = 0; i < game.seats.size(); ++i) {
            if (game.seats[i].role != SavedSeat::Role::person) continue;
            const int seat = static_cast<int>(i);
            table.vacated_[seat] = Vacancy{game.seats[i].name, game.seats[i].peer.value_or(std::string())};
            table.vacatedAt_[seat] = now;
        }
    }
    return session;
}

// Gives null both when nothing is stored and when the stored game is refused.
std::unique_ptr<TableSession> TableSession::resumeStored(SavedPokerStore& store, Services services) {
    if (!store.game()) return nullptr;
    auto session = resume(*store.game(), std::move(services));
    if (!session) {
        // Its bytes are kept beside the file before any later save can
        // replace them.
        store.refuse();
        return nullptr;
    }
    // The store is attached only to a session that was rebuilt, so a refused game never gets one
    // that could autosave over it.
    session->setAutosaveStore(&store);
    return session;
}

}  // namespace zv
