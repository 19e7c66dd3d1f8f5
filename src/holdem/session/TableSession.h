#pragma once
// The engine of one poker table on the device that runs it: a solo table
// against computer players, a computer-only table that the user watches, or a
// table hosted for people on other devices.
//
// The session owns the players and their chips, deals one HoldemHand after
// another, runs the turns and the computer players, settles every hand, and
// publishes one TableState per viewer: the local screen's as `state`, every
// remote player's and spectator's through `onState`. It never hands out its
// own fields.
//
// Pacing. A table is "paced for people" while it is watched or some person
// (local or remote) still holds live cards in the hand. Only then do computer
// decisions and runout streets wait by the speed preference (divided by the
// watch speed when watched); otherwise a computer decision follows 0.12 s and a
// runout street 0.15 s after the previous step.
//
// Timing. Every delayed step is a Scheduler task that holds the session
// weakly and, after its wait, checks its own cancellation and the turn token
// before acting. At most one of each kind is pending: `task` (computer turn,
// runout, next deal or the first deal of a jackpot table), `timeoutTask`
// (turn time-out) and `restartTask` (the automatic restart of a watched table).
//
// Outside input. Seat numbers, peers and amounts from elsewhere are checked:
// a request that does not fit the moment is ignored without a message, and
// betting amounts are normalised by the hand rules. The requester id "local"
// always means the local user and is never accepted as a peer.
//
// Turn clock. When the turn passes to a person (local or remote) a clock
// starts: 45 s at a multiplayer table for every person, the soloClock
// preference for the local player at a solo table (no clock when it is below
// 1), none for computer players. When it runs out the seat checks if it may,
// else folds. Each seat has three time banks per game, each adding 20 s to
// the running turn.
//
// Autosave. With an autosave store (solo tables and tables hosted nearby),
// every publication first hands the store the table as a SavedPokerGame: during
// a hand the table as that hand began, after it the settled table; nothing
// before the first hand is over or at a watched table; a game over clears the
// store. `resume` rebuilds a table from a saved game after checking it, and
// deals the interrupted hand again under its own number with fresh cards.
//
// Stacked decks. `stackNextDeck` has the next hand deal the given cards
// first: the table's reference pages and tests play scripted hands with it.
//
// Main thread only.

#include "core/BotProfile.h"
#include "core/SeededGenerator.h"
#include "holdem/Coach.h"
#include "holdem/GameMode.h"
#include "holdem/HoldemHand.h"
#include "holdem/session/SavedPokerGame.h"
#include "holdem/session/TableDriver.h"
#include "net/SeatDesk.h"
#include "net/wire/NetMessage.h"
#include "net/wire/TableState.h"
#include "platform/Scheduler.h"
#include "platform/base/Random.h"
#include "stores/WatchPlay.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zv {

class SettingsStore;
class StatsStore;
class ProgressStore;

// What a table session uses of the application; anything left empty is the
// shared instance (the system random source for `systemRandom`).
struct TableServices {
    SettingsStore* settings = nullptr;
    StatsStore* stats = nullptr;
    ProgressStore* progress = nullptr;
    Scheduler* scheduler = nullptr;
    RandomSource systemRandom;  // fresh seeds and the jackpot draw
    // The names of the dealers the people at the table see: the computer
    // players seated at a new table are never named so.
    std::vector<std::string> dealerNames;
};

class TableSession : public TableDriver {
    Q_OBJECT
    Q_PROPERTY(int handNumber READ handNumber NOTIFY handNumberChanged)
    Q_PROPERTY(QString phaseName READ phaseName NOTIFY phaseChanged)
    Q_PROPERTY(bool multiplayer READ multiplayer CONSTANT)

public:
    // Who plays a seat.
    struct Kind {
        enum class Type { remote, bot, local };
        Type type = Type::local;
        std::string peer;    // remote: the transport's peer identifier
        BotProfile profile;  // bot: its style

        static Kind remote(std::string peer) { return {Type::remote, std::move(peer), {}}; }
        static Kind bot(BotProfile profile) { return {Type::bot, {}, std::move(profile)}; }
        static Kind local() { return {Type::local, {}, {}}; }

        bool isBot() const noexcept { return type == Type::bot; }
        bool isLocal() const noexcept { return type == Type::local; }
        bool isRemote() const noexcept { return type == Type::remote; }
        friend bool operator==(const Kind&, const Kind&) = default;
    };

    // One seat of the table; its index in `players` is the seat number.
    struct Player {
        std::string name;
        Kind kind;
        std::int64_t stack = 0;         // chips outside the current hand
        std::optional<int> place;       // sit-and-go finishing place
        friend bool operator==(const Player&, const Player&) = default;
    };

    struct Phase {
        enum class Kind { waiting, dealing, humanTurn, handOver, runout, gameOver };
        Kind kind = Kind::dealing;
        int seat = 0;  // waiting only

        static Phase waiting(int seat) { return {Kind::waiting, seat}; }
        static Phase dealing() { return {Kind::dealing, 0}; }
        static Phase humanTurn() { return {Kind::humanTurn, 0}; }
        static Phase handOver() { return {Kind::handOver, 0}; }
        static Phase runout() { return {Kind::runout, 0}; }
        static Phase gameOver() { return {Kind::gameOver, 0}; }
        friend bool operator==(const Phase& a, const Phase& b) {
            return a.kind == b.kind && (a.kind != Kind::waiting || a.seat == b.seat);
        }
    };

    struct Winner {
        int seat = 0;
        std::int64_t amount = 0;
        std::optional<std::string> hand;
        friend bool operator==(const Winner&, const Winner&) = default;
    };

    // A seat a person left: who held it (name and peer identity) and when.
    struct Vacancy {
        std::string name;
        std::string peer;
        friend bool operator==(const Vacancy&, const Vacancy&) = default;
    };

    using Services = TableServices;

    static constexpr int kTurnSeconds = 45;
    static constexpr int kTimeBanks = 3;
    static constexpr int kTimeBankSeconds = 20;
    // A saved game whose chips add up to more than this is refused.
    static constexpr std::int64_t kMaxSavedChips = 1'000'000'000'000;
    // A saved game further on than this many hands is refused.
    static constexpr std::int64_t kMaxSavedHands = 1'000'000;
    static constexpr double kReserveSeconds = 90.0;
    static constexpr std::int64_t kRebuyChips = 1000;
    static constexpr std::size_t kLogLimit = 200;
    static constexpr std::size_t kStateLogLines = 60;

    TableSession(GameMode mode, std::vector<Player> players, bool multiplayer,
                 std::optional<std::uint64_t> seed = std::nullopt, Services services = {},
                 QObject* parent = nullptr);
    ~TableSession() override;

    // A solo table: the local player in seat 0, computer players picked from
    // the seed (or a fresh one) in the other seats, named neither like the
    // player nor like the dealers of `services`.
    static std::unique_ptr<TableSession> makeSolo(GameMode mode, std::optional<std::uint64_t> seed = std::nullopt,
                                                  Services services = {});

    // Who the table saves itself as: the table and host names of a table hosted
    // nearby, both empty for a solo table.
    struct SaveIdentity {
        std::string table;
        std::string host;
        friend bool operator==(const SaveIdentity&, const SaveIdentity&) = default;
    };

    // The table of a saved game, not yet started, or nullptr when the saved
    // game does not pass `resumeProblem`. A resumed hosted table reserves each
    // seat saved with the role `person` for the peer saved with it (the peer
    // identifier the person's connection had), for 90 s against newcomers
    // and until someone takes it. A person seat saved without a peer (a file
    // from before seats kept it) is reserved for 90 s and can be given back
    // to no one.
    static std::unique_ptr<TableSession> resume(const SavedPokerGame& game, Services services = {});
    // Why a saved game cannot be resumed (an English text for the logs), or
    // nothing when it can: the seats must number the mode's players (2 to 9),
    // hold at most one local seat (exactly one and no person seats at a solo
    // table), have stacks not negative and in all at most kMaxSavedChips,
    // styles in range, distinct places that match `placed`; the button must be
    // a seat, the hand number 1 to kMaxSavedHands, the time banks 0 to 3 for
    // existing seats, the jackpot only at a jackpot table with a known
    // multiplier; peers only on person seats, distinct, not empty and not
    // "local".
    static std::optional<std::string> resumeProblem(const SavedPokerGame& game);
    // `resume` on the store's game, with the store as the new table's
    // autosave store. A stored game that is refused is set aside in the store
    // (SavedPokerStore::refuse): its file is kept aside as ".unreadable" so
    // that a later save loses nothing of it. nullptr when the store is empty
    // or the game is refused.
    static std::unique_ptr<TableSession> resumeStored(SavedPokerStore& store, Services services = {});

    // ---- Observable fields ----------------------------------------------------
    const TableState& state() const override { return state_; }
    double receivedAt() const override { return receivedAt_; }
    const std::vector<Player>& players() const { return players_; }
    const Phase& phase() const { return phase_; }
    QString phaseName() const;
    int handNumber() const { return static_cast<int>(handNumber_); }
    std::optional<std::string> seatPrompt() const override { return seatPrompt_; }
    std::optional<std::string> seatNotice() const override { return seatNotice_; }
    WatchPlay* watch() const override { return watch_.data(); }
    // Always true: this device runs the table.
    bool isHost() const override { return true; }
    // The watch controls of a computer-only table (not owned; nullptr: not watched).
    void setWatch(WatchPlay* watch);

    // ---- Read-only views used by the owner and tests -----------------------------
    const GameMode& mode() const { return mode_; }
    bool multiplayer() const { return multiplayer_; }
    const std::optional<HoldemHand>& hand() const { return hand_; }
    const std::vector<std::string>& log() const { return log_; }
    const std::vector<Winner>& winners() const { return winners_; }
    const std::vector<std::string>& spectators() const { return spectators_; }
    const std::map<int, Vacancy>& vacated() const { return vacated_; }
    const std::optional<JackpotInfo>& jackpot() const { return jackpot_; }
    const std::map<int, MyResult>& lastResults() const { return lastResults_; }
    std::optional<double> nextDealAt() const { return nextDealAt_; }
    int button() const { return button_; }
    BlindLevel level() const { return level_; }
    int turnToken() const { return turnToken_; }
    bool started() const { return started_; }
    bool taskPending() const { return task_.isPending(); }
    bool restartPending() const { return restartTask_.isPending(); }
    bool resumed() const { return resumed_; }
    std::optional<double> turnDeadline() const { return turnDeadline_; }
    int turnTotal() const { return turnTotal_; }
    bool timeoutPending() const { return timeoutTask_.isPending(); }
    const std::map<int, int>& timeBanks() const { return timeBanks_; }
    SeatDesk& desk() { return desk_; }

    // The first seat of kind local, or nothing when the local user only watches.
    std::optional<int> localSeat() const;

    // ---- Callbacks installed by the owner --------------------------------------
    std::function<void(const std::string& peer, const TableState& state)> onState;
    std::function<void(const std::string& peer, const NetMessage& message)> onMessage;
    std::function<void()> onVacatedChange;

    // ---- Lifecycle --------------------------------------------------------------
    // Deals the first hand (after the jackpot spin at a fresh jackpot table);
    // a second call does nothing.
    void start() override;
    // Cancels what is pending and closes the open seat requests.
    void stop() override;
    void restartGame();
    int rollJackpotMultiplier();

    // ---- Play -------------------------------------------------------------------
    // The local player's action; ignored unless it is the local seat's turn.
    void act(PokerAction action) override;
    // The action of the hand's seat to act; the caller checked the sender.
    void applyAction(PokerAction action);
    // True when `seat` may act now (a hand without result whose toAct is seat).
    bool isSeatsTurn(int seat) const;
    void dealNow() override;
    // The next hand deals `first` before any other card, in the order given:
    // the hole cards round by round from the first seat after the button
    // that is dealt in, then the flop, turn and river. The rest of the deck
    // is shuffled as usual. A card the variant's deck lacks, or a repeat, is
    // skipped; the hand after the next is shuffled again.
    void stackNextDeck(std::vector<Card> first);

    // ---- Emotes, tips, rebuy ----------------------------------------------------
    void sendEmote(int seat, std::int64_t code);
    bool canTip(int seat) const;
    void sendTip(int seat);
    void rebuy(int seat);

    // ---- People -----------------------------------------------------------------
    void peerLeft(const std::string& peer);
    bool peerReturned(const std::string& name, const std::string& peer);
    void addSpectator(const std::string& peer);
    void performSeatRequest(std::int64_t seat, const std::string& requester, const std::string& requesterName);
    std::vector<int> freeSeats() const;
    // When the first of the seats now kept for players who left stops being
    // kept from newcomers (scheduler seconds); nothing when none is kept.
    std::optional<double> reservedUntil() const;
    std::optional<int> seatForSitIn();
    std::vector<int> botSeats() const;
    std::optional<int> remoteSeat(const std::string& peer) const;
    std::string cleanName(const std::string& name) const;
    void sitIn() override;
    bool canSitIn() const override;
    void askForSeat(qint64 seat) override;
    // The local user's answer to a guest's request for their seat.
    void answerSeatRequest(bool accept);
    SeatHolder seatHolder(std::int64_t seat) const;
    bool isRecentlyVacated(int seat) const;

    // ---- Publication ------------------------------------------------------------
    // Autosave, then the local state and every remote viewer's state.
    void broadcast();
    TableState makeState(std::optional<int> viewer) const;

    // ---- Turn clock and time banks ---------------------------------------------
    // The seconds of a turn for the seat: 45 for everyone at a multiplayer
    // table; the soloClock preference for the local player at a solo table;
    // 0 (no clock) for anyone else.
    int turnSeconds(int seat) const;
    // Starts the seat's clock for the turn `token` (replacing the running one);
    // below one second: no clock and no time-out.
    void startTurnTimer(int seat, int token);
    // Replaces the pending time-out with one `seconds` from now.
    void scheduleTimeout(int seat, int token, double seconds);
    // The seat ran out of time: it checks when it may, else folds. Nothing
    // unless `token` is still the current turn and it is the seat's turn.
    void timeOut(int seat, int token);
    // Spends one of the seat's time banks on its running turn: 20 s more.
    // Nothing out of turn, without a running clock, or with no banks left.
    void useTimeBank(int seat);
    // The seat's time banks left (3 until it spends one).
    int timeBanksLeft(int seat) const;

    // ---- Autosave ---------------------------------------------------------------
    // The store the table saves itself to (not owned; nullptr: no saving).
    void setAutosaveStore(SavedPokerStore* store) { autosaveStore_ = store; }
    SavedPokerStore* autosaveStore() const { return autosaveStore_.data(); }
    void setSaveIdentity(SaveIdentity identity) { saveIdentity_ = std::move(identity); }
    const SaveIdentity& saveIdentity() const { return saveIdentity_; }
    // Hands the store the table as it stands; a game over clears the store.
    void autosave();
    Kept keptOnLeaving() const override;
    // The table as a saved game, or nothing when watched, over, or before the
    // first hand is over.
    std::optional<SavedPokerGame> savedGame() const;
    // The peer identity of every seat a saved game would list as `person`
    // (the guest playing it, or the guest a computer player keeps it for; no
    // entry when unknown): saved with those seats for `resume`.
    std::map<int, std::string> personPeers() const;

    // ---- The table driver for the local user --------------------------------------
    // Each action for "the local player" runs for localSeat(), and does
    // nothing while the local user holds no seat.
    void rebuy() override;
    void rematch() override { restartGame(); }
    void useTimeBank() override;
    void emote(qint64 code) override;
    void tip() override;
    void answerSeatAsk(bool accept) override { answerSeatRequest(accept); }
    void refresh() override { broadcast(); }

signals:
    void playersChanged();
    void phaseChanged();
    void handNumberChanged();

private:
    Scheduler& scheduler_;
    SettingsStore& settings_;
    StatsStore& stats_;
    ProgressStore& progress_;
    RandomSource systemRandom_;

    GameMode mode_;
    bool multiplayer_ = false;
    TableState state_;
    double receivedAt_ = 0;
    std::vector<Player> players_;
    Phase phase_;
    int buttonBeforeHand_ = 0;
    bool resumed_ = false;
    QPointer<SavedPokerStore> autosaveStore_;
    SaveIdentity saveIdentity_;
    QPointer<WatchPlay> watch_;
    Task restartTask_;
    std::int64_t handNumber_ = 0;
    std::optional<HoldemHand> hand_;
    BlindLevel level_;
    int handsUntilBlinds_ = 0;
    int button_ = 0;
    std::map<int, std::string> lastActions_;
    std::optional<ActedInfo> lastActed_;
    std::int64_t actionSeq_ = 0;
    std::vector<std::string> log_;
    std::vector<Winner> winners_;
    bool bannerReady_ = false;
    std::size_t boardShown_ = 0;
    // The coach's advice per seat, with the spot it was made for: made again
    // when the seat decides on a new street or at a new price.
    struct KeptAdvice {
        CoachSpot spot;
        CoachAdvice advice;
    };
    std::map<int, KeptAdvice> coachCache_;
    std::map<int, MyResult> lastResults_;
    std::optional<double> turnDeadline_;
    std::optional<double> nextDealAt_;
    int turnTotal_ = 0;
    int turnToken_ = 0;
    std::map<int, int> timeBanks_;
    std::int64_t emoteSeq_ = 0;
    std::optional<EmoteInfo> lastEmote_;
    std::map<int, double> lastEmoteAt_;
    std::int64_t tipSeq_ = 0;
    std::optional<TipInfo> lastTip_;
    std::map<int, std::int64_t> tipAdjust_;
    std::vector<std::string> spectators_;
    SeatDesk desk_;
    std::optional<std::string> seatPrompt_;
    std::optional<std::string> seatNotice_;
    std::map<int, Vacancy> vacated_;
    std::map<int, double> vacatedAt_;
    SeededGenerator rng_;
    Task task_;
    Task timeoutTask_;
    std::size_t seenEvents_ = 0;
    std::vector<std::int64_t> stackAtStart_;
    std::vector<Card> stackedCards_;
    int placed_ = 0;
    bool started_ = false;
    // How many times stop() ran: a step that publishes the table compares it
    // before and after, since whoever hears the table may stop it.
    int stops_ = 0;
    std::optional<JackpotInfo> jackpot_;
    std::set<int> statsRecordedFor_;
    bool playersDirty_ = false;

    // The hands of this game that are over: the current one once settled.
    std::int64_t completedHands() const;

    // Dealing and turns.
    void startNextHand();
    void gameOverNow();
    bool personCanPlay() const;
    void recordAction();
    void advance();
    // Keeps the coach's advice for the seat to act, made afresh unless the
    // kept one is for the same spot.
    void adviseSeat(int seat);
    void finishHandIfDone();
    void computerTurn(int seat, int token);
    double computerDelay();
    bool personInHand() const;
    bool pacedForPeople() const { return watched() || personInHand(); }
    void runOutStep(double pause);
    void revealNextStreet();
    void settleHand();
    void scheduleNextDeal();
    void scheduleBotEmotes(const std::vector<int>& winnerSeats, std::int64_t pot);
    void scheduleWatchRestart();

    // Publication and small helpers.
    void publish();
    // The local screen's state made again, for it alone.
    void publishLocally();
    void setPhase(Phase phase);
    void setHandNumber(std::int64_t number);
    void appendLog(std::string line);
    void trimLog();
    void touchPlayers() { playersDirty_ = true; }
    void setVacated(std::map<int, Vacancy> next);
    void setSeatNotice(std::optional<std::string> notice);
    void deskSend(const NetMessage& message, const std::string& peer);
    void wireSeatDesk();
    bool validSeat(std::int64_t seat) const { return seat >= 0 && seat < static_cast<std::int64_t>(players_.size()); }
    std::string localDisplayName() const;
    std::string streetLine(Street street, std::size_t cards) const;

    // A task that waits `seconds`, then (when `heedPause`) while the watch is
    // paused, then runs `fn` unless it was cancelled or the session is gone.
    Task pacedTask(double seconds, std::function<void(TableSession&)> fn, bool heedPause = true);
};

}  // namespace zv
