#pragma once
// One Big Two table in any of its four roles:
//
//   solo     no table setup, no guest port, not watched
//   host     the table core holds a CardTableSetup; some seats are people on
//            other devices, who get their own view after every change
//   guest    the table core holds a CardGuestPort; the session only mirrors
//            the host's snapshots and sends the person's plays and passes
//   watched  four computer players, with the watch controls
//
// Seat 0 is always the person at this device (on a guest, the guest's own
// seat: the host rotates every snapshot that way); seats 1 to 3 follow in
// playing order.
//
// The turn engine: every change of turn on a solo or hosted table goes
// through advance(), which publishes (autosave first, then each remote
// seat's snapshot) and then either settles the round or hands the turn on:
// the local person gets the turn clock, a remote player the host's remote
// clock, a computer seat a thinking task. Every assignment of the game is
// followed by recordState(), so the replay recorder sees each state.
//
// Guarantees that protect the table from its callers and its peers:
// - start() runs once; a second call (the host and the view both start the
//   table) does nothing.
// - A round is settled once: finishRound only acts while no settlement exists.
// - Snapshots and saved tables are decoded strictly and shape-checked before
//   anything of them is used (BigTwoWire.h).
// - A guest acts only for its own seat and only when that seat is to act;
//   "more time" counts only from the seat being timed, once per turn (the
//   guest's own session asks only once; the person at a solo or hosted
//   table's own seat may ask as often as they like).
// - A guest whose action cannot be encoded sends nothing and is not left
//   waiting for the host.
//
// Delayed steps (computer moves, banner clearing, the next round of a watched
// table) are tasks owned by the session that hold it weakly and re-check the
// state when they run. Main thread only.

#include "core/Card.h"
#include "core/Difficulty.h"
#include "core/GameBanner.h"
#include "core/SoundCues.h"
#include "games/bigtwo/BigTwoGame.h"
#include "games/bigtwo/BigTwoReplay.h"
#include "games/bigtwo/session/BigTwoWire.h"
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
// source, the shared sound manager, the computer player of the rules).
struct BigTwoServices {
    SettingsStore* settings = nullptr;
    CardGameStore* cardGames = nullptr;
    ProgressStore* progress = nullptr;
    SavedGames* savedGames = nullptr;
    ReplayStore* replays = nullptr;
    Scheduler* scheduler = nullptr;
    RandomSource random;                    // deals after the first, names, computer choices
    std::function<void(SoundCue)> sound;    // plays a cue at once, full volume
    std::function<void(int kind)> haptic;   // haptic feedback of a kind (0 … 4)
    // What a computer player (or the clock, for a person) plays for the seat
    // to act at a strength; nothing to pass.
    std::function<std::optional<bigtwo::Combo>(const bigtwo::BigTwoGame&, Difficulty)> choose;
};

// How a table is made: the application passes no difficulty, no seed and no
// autopilot; a hosted table passes its setup, a guest its port, the watch
// screen `watch`.
struct BigTwoOptions {
    std::optional<Difficulty> difficulty;
    std::optional<std::uint64_t> seed;  // the first deal only
    bool autopilot = false;
    std::optional<CardTableSetup> table;
    std::shared_ptr<CardGuestPort> port;
    bool watch = false;
};

class BigTwoSession : public QObject, public CardHostable, public CardGuestable {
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
    // Whether "More time" may be asked now: always at this device's own table;
    // on a guest, until the turn has had its one request.
    Q_PROPERTY(bool moreTimeOffered READ moreTimeOffered NOTIFY moreTimeOfferedChanged)
    // The round, seat 0 first.
    Q_PROPERTY(int turn READ turn NOTIFY gameChanged)
    Q_PROPERTY(int winner READ winnerSeat NOTIFY gameChanged)          // -1 while the round runs
    Q_PROPERTY(int leadPlayer READ leadPlayerSeat NOTIFY gameChanged)  // -1 without a lead
    Q_PROPERTY(QVariantList lead READ leadCards NOTIFY gameChanged)
    Q_PROPERTY(QString leadText READ leadText NOTIFY gameChanged)
    Q_PROPERTY(bool isFirstPlay READ isFirstPlay NOTIFY gameChanged)
    Q_PROPERTY(QVariantList hand READ handCards NOTIFY gameChanged)    // seat 0's cards
    Q_PROPERTY(QVariantList hands READ handsList NOTIFY gameChanged)   // four lists (hidden cards as placeholders)
    Q_PROPERTY(QVariantList cardCounts READ cardCountsList NOTIFY gameChanged)
    Q_PROPERTY(QVariantList shown READ shownList NOTIFY gameChanged)   // per seat: its last play, or empty
    Q_PROPERTY(QVariantList passed READ passedList NOTIFY gameChanged)
    Q_PROPERTY(bool isHumanTurn READ isHumanTurn NOTIFY gameChanged)

public:
    // The computer players' names, in their fixed order.
    static const std::array<const char*, 12>& botNamePool();
    // Extra seconds one "more time" gives, and how often a guest's turn may ask.
    static constexpr double kMoreTimeSeconds = 15;
    static constexpr int kMoreTimePerTurn = 1;
    static constexpr double kBannerSeconds = 1.4;
    static constexpr double kNextRoundSeconds = 6;
    static constexpr double kAutopilotThinkSeconds = 0.5;

    using Options = BigTwoOptions;

    explicit BigTwoSession(Options options = {}, BigTwoServices services = {}, QObject* parent = nullptr);
    ~BigTwoSession() override;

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
    // Why nothing happened, or nothing when the play was taken.
    std::optional<std::string> playSelected(const std::vector<Card>& cards);
    Q_INVOKABLE void passTurn();
    // More time on the running turn clock (15 s); a guest also asks its host,
    // once per turn. False when not allowed now.
    Q_INVOKABLE bool moreTime();
    Q_INVOKABLE void startRound();
    Q_INVOKABLE void takeSeat();
    Q_INVOKABLE void clearNotice();
    // Shows a remark of the table screen (the Hint's) in the notice, until
    // the session next changes it.
    Q_INVOKABLE void showNotice(const QString& text) { setNotice(text.toStdString()); }
    // The guide to what seat 0 may play now; nothing when not its turn.
    std::optional<PlayGuide> playGuide() const;

    // ---- Saved game -----------------------------------------------------------
    // Called once, right after creation and before start(). False (and the
    // session unchanged) for a guest or a payload that is not a saved table.
    bool restore(const Bytes& payload) override;
    std::optional<Bytes> savedPayload() const;
    QString savedSummary() const;
    void setSaveIdentity(std::string tableName, std::string hostName) override;

    // ---- State ------------------------------------------------------------------
    const bigtwo::BigTwoGame& game() const { return game_; }
    const std::vector<std::int64_t>& scores() const { return scores_; }
    std::int64_t round() const { return round_; }
    const std::optional<std::vector<std::int64_t>>& settlement() const { return settlement_; }
    const std::optional<GameBanner>& banner() const { return banner_; }
    const std::optional<std::string>& notice() const { return notice_; }
    Difficulty difficulty() const { return difficulty_; }
    bool isHost() const { return net_->isHost(); }
    bool isGuest() const { return net_->isGuest(); }
    bool isSeated() const { return watch_ == nullptr && !isWatching_; }
    bool autopilot() const { return autopilot_; }
    bool awaitingHost() const { return awaitingHost_; }
    bool moreTimeOffered() const { return !isGuest() || moreTimeLeft_ > 0; }
    bool isHumanTurn() const;
    bool isStarted() const { return started_; }
    bool isStopped() const { return stopped_; }
    WatchPlay* watch() const { return watch_; }
    TurnClock* clock() const { return clock_.get(); }
    const std::optional<bigtwo::ReplayRecorder>& recorder() const { return recorder_; }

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
    int turn() const { return static_cast<int>(game_.turn); }
    int winnerSeat() const { return game_.winner ? static_cast<int>(*game_.winner) : -1; }
    int leadPlayerSeat() const { return game_.leadPlayer ? static_cast<int>(*game_.leadPlayer) : -1; }
    QVariantList leadCards() const;
    QString leadText() const;
    bool isFirstPlay() const { return game_.isFirstPlay; }
    QVariantList handCards() const;
    QVariantList handsList() const;
    QVariantList cardCountsList() const;
    QVariantList shownList() const;
    QVariantList passedList() const;

    // A card as the views read it: {rank, suit, label}.
    static QVariantMap cardMap(const Card& card);

    // tableChanged (inherited from CardHostable) is called whenever the table
    // core reports a change of seats or watchers.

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
    // A round ended at this device with this winner (seat 0 first): after the
    // settlement on a solo, hosted or watched table; after mirroring it on a
    // seated guest.
    void roundFinished(int winner);

private:
    Scheduler& scheduler() const { return *scheduler_; }
    SettingsStore& settings() const;
    CardGameStore& cardGames() const;
    ProgressStore& progress() const;
    SavedGames& savedGames() const;
    ReplayStore& replays() const;

    void wireTableCore();
    void setGame(bigtwo::BigTwoGame game);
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
    bool apply(const std::vector<Card>& cards);
    void botMove();
    std::optional<bigtwo::Combo> computerChoice(Difficulty strength) const;
    void fallbackMove();
    void scheduleComputerMove(std::int64_t seat);
    void showBanner(GameBanner banner, std::optional<std::int64_t> seat);
    void clearBanners();
    void finishRound(std::int64_t winner);
    void reportRound(std::int64_t winner, std::int64_t change);
    void autosave();
    void humanClockExpired();
    void remoteClockExpired();
    void startHumanClock(std::function<void()> onExpire);
    void seatGuest(std::int64_t seat, const std::string& peer, const std::string& requestedName);
    bool sendAction(const bigtwo::BigTwoAction& action);
    void play(SoundCue cue) const;
    double thinkSeconds(std::int64_t seat) const;
    bool seatIsRemote(std::int64_t seat) const;
    std::vector<Card> freshDeck(std::optional<std::uint64_t> seed) const;

    BigTwoServices services_;
    Scheduler* scheduler_;

    bigtwo::BigTwoGame game_;
    std::vector<std::int64_t> scores_{0, 0, 0, 0};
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
    bool awaitingHost_ = false;
    bool wantsRecording_ = false;
    std::optional<bigtwo::ReplayRecorder> recorder_;
    std::optional<std::pair<std::string, std::string>> saveIdentity_;
    bool resumedFinished_ = false;

    bool started_ = false;
    bool stopped_ = false;
    int moreTimeLeft_ = 0;        // the local clock's turn, on a guest
    int remoteMoreTimeLeft_ = 0;  // the remote clock's turn
    std::int64_t lastCountedRound_ = 0;  // a guest counts each round's result once
};

}  // namespace zv
