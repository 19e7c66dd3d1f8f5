#pragma once
// One Dou Dizhu table in any of its four roles:
//
//   solo     no table setup, no guest port, not watched: the person at seat 0
//            against two computer players
//   host     the table core holds a CardTableSetup; some seats are people on
//            other devices, who get their own view after every change
//   guest    the table core holds a CardGuestPort; the session only mirrors
//            the host's snapshots and sends the person's bids, plays and
//            passes (a spectator is a guest whose snapshots say "watching")
//   watched  three computer players, with the watch controls
//
// Seat 0 is always this device's seat (on a guest, the guest's own seat: the
// host rotates every snapshot that way); seats 1 and 2 follow in turn order.
//
// A round: the deal, one round of bids (a bid of 3 ends it at once); the
// highest bidder becomes the landlord, takes the bottom and leads; when all
// three pass the deal is void and the same seat bids first in a new deal of
// the same round 1.6 s later. The first hand to empty wins its side the
// round, which is then settled into the scores.
//
// The turn engine: every change of a solo or hosted table goes through
// advance(), which publishes (autosave first, then each remote seat's and the
// spectators' snapshots) and then settles a won round or hands the turn on:
// the local person gets the turn clock, a remote player the host's remote
// clock, a computer seat a thinking task. Every assignment of the game is
// followed by recordState(), so the replay recorder sees each state.
//
// Guarantees that protect the table from its callers and its peers:
// - start() runs once; a second call (the host and the view both start the
//   table) does nothing.
// - A round is settled once: finishRound only acts while no settlement
//   exists, and a restored settled round is shown, not settled again.
// - Snapshots and saved tables are decoded strictly and shape-checked before
//   anything of them is used (DouDizhuWire.h); a restore also checks that the
//   first bidder is the deal's.
// - A guest acts only for its own seat and only when that seat is to act;
//   "more time" counts only from the seat being timed, once per turn.
// - A guest counts a round's result once, and only a round it played: one
//   that was already settled when it sat down is not its own.
// - A spectator's copy hides every hand: its `hand` is empty, the view draws
//   the backs from `cardCounts`.
//
// Delayed steps (computer moves, the restart after a void deal, banner
// clearing, the next round of a watched table) are tasks owned by the
// session that hold it weakly and re-check the state when they run. Main
// thread only.

#include "core/Card.h"
#include "core/Difficulty.h"
#include "core/GameBanner.h"
#include "core/SoundCues.h"
#include "games/doudizhu/DouDizhuGame.h"
#include "games/doudizhu/DouDizhuReplay.h"
#include "games/doudizhu/session/DouDizhuWire.h"
#include "games/guide/PlayGuide.h"
#include "net/CardTableCore.h"
#include "platform/Scheduler.h"
#include "platform/base/Random.h"
#include "stores/TurnClock.h"
#include "stores/WatchPlay.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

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
// source, the shared sound manager, the computer player of the rules, a
// shuffled deck).
struct DouDizhuServices {
    SettingsStore* settings = nullptr;
    CardGameStore* cardGames = nullptr;
    ProgressStore* progress = nullptr;
    SavedGames* savedGames = nullptr;
    ReplayStore* replays = nullptr;
    Scheduler* scheduler = nullptr;
    RandomSource random;                    // deals, first bidder, names, computer choices
    std::function<void(SoundCue)> sound;    // plays a cue at once, full volume
    std::function<void(int kind)> haptic;   // haptic feedback of a kind (0 … 4)
    // The deck of the next deal; a list that is not the 54 cards once each
    // is set aside for a shuffled deck.
    std::function<std::vector<Card>()> deck;
    // What a computer player bids (0 passes) and plays (nothing passes) for
    // the seat to act at a strength.
    std::function<std::int64_t(const doudizhu::DouDizhuGame&, Difficulty)> bid;
    std::function<std::optional<doudizhu::Combo>(const doudizhu::DouDizhuGame&, Difficulty)> choose;
};

// How a table is made: the application passes no difficulty; a hosted table
// passes its setup, a guest its port, the watch screen `watch`.
struct DouDizhuOptions {
    std::optional<Difficulty> difficulty;
    std::optional<CardTableSetup> table;
    std::shared_ptr<CardGuestPort> port;
    bool watch = false;
};

class DouDizhuSession : public QObject, public CardHostable, public CardGuestable {
    Q_OBJECT
    // Table.
    Q_PROPERTY(QStringList names READ namesList NOTIFY namesChanged)
    Q_PROPERTY(QVariantList scores READ scoresList NOTIFY scoresChanged)
    Q_PROPERTY(int round READ roundNumber NOTIFY roundChanged)
    Q_PROPERTY(bool hasSettlement READ hasSettlement NOTIFY settlementChanged)
    Q_PROPERTY(QVariantList settlement READ settlementList NOTIFY settlementChanged)
    Q_PROPERTY(int roundsWon READ roundsWon NOTIFY roundsWonChanged)
    Q_PROPERTY(QVariantMap banner READ bannerMap NOTIFY bannerChanged)
    Q_PROPERTY(QString notice READ noticeText NOTIFY noticeChanged)
    Q_PROPERTY(bool isWatching READ isWatching NOTIFY isWatchingChanged)
    Q_PROPERTY(QVariantList seatIsBot READ seatIsBotList NOTIFY seatIsBotChanged)
    Q_PROPERTY(zv::WatchPlay* watch READ watch NOTIFY watchChanged)
    Q_PROPERTY(zv::TurnClock* clock READ clock CONSTANT)
    Q_PROPERTY(bool isHost READ isHost CONSTANT)
    Q_PROPERTY(bool isGuest READ isGuest CONSTANT)
    Q_PROPERTY(bool isSeated READ isSeated NOTIFY roleChanged)
    Q_PROPERTY(bool autopilot READ autopilot NOTIFY roleChanged)
    Q_PROPERTY(bool awaitingHost READ awaitingHost NOTIFY awaitingHostChanged)
    Q_PROPERTY(bool moreTimeOffered READ moreTimeOffered NOTIFY moreTimeOfferedChanged)
    // The deal, seat 0 first.
    Q_PROPERTY(QString phase READ phaseText NOTIFY gameChanged)          // "bidding", "playing", "finished"
    Q_PROPERTY(int turn READ turn NOTIFY gameChanged)
    Q_PROPERTY(int landlord READ landlordSeat NOTIFY gameChanged)        // -1 while bidding
    Q_PROPERTY(int winner READ winnerSeat NOTIFY gameChanged)            // -1 while the round runs
    Q_PROPERTY(int leadPlayer READ leadPlayerSeat NOTIFY gameChanged)    // -1 without a lead
    Q_PROPERTY(int highestBid READ highestBid NOTIFY gameChanged)
    Q_PROPERTY(int multiplier READ multiplier NOTIFY gameChanged)
    Q_PROPERTY(QVariantList allowedBids READ allowedBidsList NOTIFY gameChanged)
    Q_PROPERTY(QVariantList bids READ bidsList NOTIFY gameChanged)       // per seat: -1 none yet, 0 pass, 1…3
    Q_PROPERTY(QVariantList lead READ leadCards NOTIFY gameChanged)
    Q_PROPERTY(QString leadText READ leadText NOTIFY gameChanged)
    Q_PROPERTY(QVariantList hand READ handCards NOTIFY gameChanged)      // seat 0's cards; none for a spectator
    Q_PROPERTY(QVariantList bottom READ bottomCards NOTIFY gameChanged)  // none while hidden
    Q_PROPERTY(QVariantList cardCounts READ cardCountsList NOTIFY gameChanged)
    Q_PROPERTY(QVariantList shown READ shownList NOTIFY gameChanged)     // per seat: its last play, or empty
    Q_PROPERTY(QVariantList passed READ passedList NOTIFY gameChanged)
    Q_PROPERTY(bool isHumanTurn READ isHumanTurn NOTIFY gameChanged)
    Q_PROPERTY(bool isRoundOver READ isRoundOver NOTIFY gameChanged)

public:
    // The computer players' names, in their fixed order.
    static const std::array<const char*, 12>& botNamePool();
    // Extra seconds one "more time" gives, and how often a turn may ask.
    static constexpr double kMoreTimeSeconds = 15;
    static constexpr int kMoreTimePerTurn = 1;
    // Fixed pauses: not scaled by the watch speed.
    static constexpr double kBannerSeconds = 1.5;
    static constexpr double kRedealSeconds = 1.6;
    // Divided by the watch speed.
    static constexpr double kNextRoundSeconds = 6;

    using Options = DouDizhuOptions;
    using Saved = doudizhu::DouDizhuSaved;

    explicit DouDizhuSession(Options options = {}, DouDizhuServices services = {}, QObject* parent = nullptr);
    ~DouDizhuSession() override;

    // ---- CardHostable / CardGuestable -----------------------------------------
    CardTableCore& net() override { return *net_; }
    Q_INVOKABLE void start() override;
    Q_INVOKABLE void stop() override;
    void receiveAction(const std::string& peer, const Bytes& bytes) override;
    void peerLeft(const std::string& peer) override;
    bool seatNewcomer(const std::string& peer, const std::string& name) override;
    bool seatReturningPeer(const std::string& peer, const std::string& name) override;
    void addWatcher(const std::string& peer) override;
    void applySnapshot(const Bytes& bytes) override;
    bool isWatching() const override { return isWatching_; }
    std::vector<std::string> names() const override { return names_; }
    std::vector<bool> seatIsBot() const override { return seatIsBot_; }

    // ---- The person's operations ----------------------------------------------
    // A bid of 1 to 3, or 0 to pass; ignored unless it is the person's turn
    // to bid and the amount is allowed.
    Q_INVOKABLE void humanBid(int amount);
    // Why nothing happened, or nothing when the play was taken (or sent).
    std::optional<std::string> playSelected(const std::vector<Card>& cards);
    Q_INVOKABLE void passTurn();
    // More time on the running turn clock (15 s); a guest also asks its
    // host, once per turn. False when not allowed now.
    Q_INVOKABLE bool moreTime();
    Q_INVOKABLE void startRound();
    Q_INVOKABLE void takeSeat();
    Q_INVOKABLE void clearNotice();
    // A note of the view's own for the status line (the hint's "pass").
    Q_INVOKABLE void showNotice(const QString& text) { setNotice(text.toStdString()); }
    // The guide to what seat 0 may play on a lead; nothing when it leads,
    // while bidding and when it is not its turn.
    std::optional<PlayGuide> playGuide() const;
    // What the computer would play for seat 0 now (the Hint): nothing to pass.
    std::optional<doudizhu::Combo> hint() const;

    // ---- Saved game -----------------------------------------------------------
    // Called once, right after creation and before start(). False (and the
    // session unchanged) for a guest or a payload that is not a saved table.
    bool restore(const Bytes& payload) override;
    std::optional<Bytes> savedPayload() const;
    QString savedSummary() const;
    void setSaveIdentity(std::string tableName, std::string hostName) override;

    // ---- State ------------------------------------------------------------------
    const doudizhu::DouDizhuGame& game() const { return game_; }
    const std::vector<std::int64_t>& scores() const { return scores_; }
    std::int64_t round() const { return round_; }
    const std::optional<std::vector<std::int64_t>>& settlement() const { return settlement_; }
    const std::optional<GameBanner>& banner() const { return banner_; }
    const std::optional<std::string>& notice() const { return notice_; }
    std::int64_t firstBidder() const { return firstBidder_; }
    Difficulty difficulty() const { return difficulty_; }
    bool isHost() const { return net_->isHost(); }
    bool isGuest() const { return net_->isGuest(); }
    bool isSeated() const { return watch_ == nullptr && !isWatching_; }
    bool autopilot() const { return autopilot_; }
    bool awaitingHost() const { return awaitingHost_; }
    bool moreTimeOffered() const { return !isGuest() || moreTimeLeft_ > 0; }
    bool isHumanTurn() const;
    bool isRoundOver() const;
    bool isStarted() const { return started_; }
    bool isStopped() const { return stopped_; }
    WatchPlay* watch() const { return watch_; }
    TurnClock* clock() const { return clock_.get(); }
    const std::optional<doudizhu::ReplayRecorder>& recorder() const { return recorder_; }

    // Property readers.
    QStringList namesList() const;
    QVariantList scoresList() const;
    int roundNumber() const { return static_cast<int>(round_); }
    bool hasSettlement() const { return settlement_.has_value(); }
    QVariantList settlementList() const;
    int roundsWon() const { return static_cast<int>(roundsWon_); }
    QVariantMap bannerMap() const;
    QString noticeText() const;
    QVariantList seatIsBotList() const;
    QString phaseText() const;
    int turn() const { return static_cast<int>(game_.turn); }
    int landlordSeat() const { return game_.landlord ? static_cast<int>(*game_.landlord) : -1; }
    int winnerSeat() const { return game_.winner ? static_cast<int>(*game_.winner) : -1; }
    int leadPlayerSeat() const { return game_.leadPlayer ? static_cast<int>(*game_.leadPlayer) : -1; }
    int highestBid() const { return static_cast<int>(game_.highestBid); }
    int multiplier() const;
    QVariantList allowedBidsList() const;
    QVariantList bidsList() const;
    QVariantList leadCards() const;
    QString leadText() const;
    QVariantList handCards() const;
    QVariantList bottomCards() const;
    QVariantList cardCountsList() const;
    QVariantList shownList() const;
    QVariantList passedList() const;

    // A card as the views read it: {rank, suit, label}.
    static QVariantMap cardMap(const Card& card);

signals:
    void gameChanged();
    void namesChanged();
    void scoresChanged();
    void roundChanged();
    void settlementChanged();
    void roundsWonChanged();
    void bannerChanged();
    void noticeChanged();
    void isWatchingChanged();
    void seatIsBotChanged();
    void watchChanged();
    void roleChanged();
    void awaitingHostChanged();
    void moreTimeOfferedChanged();
    // A round ended at this device (seat 0 first): after the settlement on a
    // solo, hosted or watched table; after mirroring it on a seated guest.
    void roundFinished(int winner);

private:
    Scheduler& scheduler() const { return *scheduler_; }
    SettingsStore& settings() const;
    CardGameStore& cardGames() const;
    ProgressStore& progress() const;
    SavedGames& savedGames() const;
    ReplayStore& replays() const;
    RandomSource random() const;

    void wireTableCore();
    void setGame(doudizhu::DouDizhuGame game);
    void setNames(std::vector<std::string> names);
    void setScores(std::vector<std::int64_t> scores);
    void setRound(std::int64_t round);
    void setSettlement(std::optional<std::vector<std::int64_t>> settlement);
    void setRoundsWon(std::int64_t won);
    void setNotice(std::optional<std::string> notice);
    void setBanner(std::optional<GameBanner> banner);
    void setAwaitingHost(bool waiting);
    void setMoreTimeLeft(int left);
    void setIsWatching(bool watching);
    void setSeatIsBot(std::vector<bool> flags);

    void advance();
    void publish();
    void recordState();
    void storeReplay();
    void applyBid(std::int64_t amount);
    void finishBidding();
    bool apply(const std::vector<Card>& cards);
    bool applyPass();
    void botMove();
    std::int64_t computerBid(Difficulty strength) const;
    std::optional<doudizhu::Combo> computerChoice(Difficulty strength) const;
    void forceMove();
    void autoActOnTimeout();
    void scheduleComputerMove();
    // A banner for every seat (seat absent) or for one seat only, built per
    // receiving seat.
    void showBanner(std::optional<std::int64_t> seat, const std::function<GameBanner(std::int64_t)>& build);
    void clearBanners();
    void finishRound();
    void reportRound(std::int64_t change);
    void autosave();
    void humanClockExpired();
    void remoteClockExpired();
    void seatGuest(std::int64_t seat, const std::string& peer, const std::string& requestedName);
    bool sendAction(const doudizhu::DouDizhuAction& action);
    void play(SoundCue cue) const;
    void haptic(int kind) const;
    double thinkSeconds() const;
    std::optional<CardSeatKind> seatKind(std::int64_t seat) const;
    bool seatIsRemote(std::int64_t seat) const;
    doudizhu::DouDizhuGame freshDeal(std::int64_t firstBidder) const;

    DouDizhuServices services_;
    Scheduler* scheduler_;

    doudizhu::DouDizhuGame game_;
    std::vector<std::int64_t> scores_{0, 0, 0};
    std::int64_t round_ = 1;
    std::optional<std::vector<std::int64_t>> settlement_;
    std::optional<GameBanner> banner_;
    std::int64_t roundsWon_ = 0;
    std::optional<std::string> notice_;
    std::vector<std::string> names_;
    std::unique_ptr<TurnClock> clock_;
    bool isWatching_ = false;
    std::vector<bool> seatIsBot_;
    QPointer<WatchPlay> watch_;
    std::unique_ptr<CardTableCore> net_;
    Difficulty difficulty_ = Difficulty::normal;
    Task task_;
    Task bannerTask_;
    bool autopilot_ = false;
    Task nextTask_;
    std::int64_t firstBidder_ = 0;
    bool awaitingHost_ = false;
    bool wantsRecording_ = false;
    std::optional<doudizhu::ReplayRecorder> recorder_;
    std::optional<std::pair<std::string, std::string>> saveIdentity_;
    bool resumedFinished_ = false;

    bool started_ = false;
    bool stopped_ = false;
    int moreTimeLeft_ = 0;        // the local clock's turn
    int remoteMoreTimeLeft_ = 0;  // the remote clock's turn
    // A guest: whether a snapshot showed a round in play since it sat down,
    // and the last round it counted.
    bool sawRoundInPlay_ = false;
    std::int64_t lastCountedRound_ = 0;
};

}  // namespace zv
