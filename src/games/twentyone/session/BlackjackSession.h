#pragma once
// One Twenty-One table in any of its four roles:
//
//   solo     no table setup, no guest port, not watched: the person in the
//            middle seat against two computer players
//   host     the table core holds a CardTableSetup; table seat 0 (the host)
//            sits in the middle seat, table seat 1 to its right (seat 2),
//            table seat 2 to its left (seat 0); every remote seat and watcher
//            gets its own snapshot after each change
//   guest    the table core holds a CardGuestPort; the session only mirrors
//            the host's snapshots (the guest always in the middle seat) and
//            sends the person's stake, insurance answer and actions
//   watched  three computer players, with the watch controls, on chips of
//            their own (the "watchstack" preferences, emptied each time a
//            watched table is made): the person's chips are never touched
//
// Seats 0, 1, 2 run left to right; seat 1 is this device's person.
//
// The round runs through one step task at a time (the opening deal, a
// computer player's thinking, the dealer's cards, a watched table's next
// deal); the betting countdown, the insurance time limit, the banner and the
// dealer's line each have a task of their own. Every task holds the session
// weakly. advance() stops both turn clocks and cancels the pending step
// before it starts the next, so one turn never gets two decisions.
//
// Guarantees that protect the table from its peers:
// - A guest acts only for its own seat: a stake only between rounds, once,
//   within 5 … 500; an insurance answer only while its own is open; an action
//   only on its own hand to act and only when legal. Anything else is dropped
//   without an answer; the next snapshot shows the truth.
// - "More time" counts only from the seat to act, once per turn.
// - A remote player's turn and insurance answer are bounded even with the
//   turn clock switched off (kRemoteBoundSeconds), so a silent guest cannot
//   hold the table for ever.
// - A guest sends one action a turn: its turn waits for the host's next
//   snapshot, so a second press cannot hit or double twice.
// - A guest settles each round once; a stake the host never took (the guest
//   sat the round out) comes back quietly, without a round counted; the
//   payout from the host's nets saturates.
// - A seat left by a guest goes back only to the same peer.
// Main thread only.

#include "core/GameBanner.h"
#include "games/cardtable/CardTableSession.h"
#include "games/twentyone/BlackjackReplay.h"
#include "games/twentyone/BlackjackRound.h"
#include "games/twentyone/BlackjackWire.h"
#include "stores/CasinoStore.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

class Preferences;

// What a session uses of the rest of the program. An unset member means the
// shared one (the process-wide store, the shared scheduler, the system random
// source, the shared sound manager). Unlike CardTableServices, a cue plays at
// a volume and there is one haptic signal; no saved games are kept.
struct BlackjackServices {
    SettingsStore* settings = nullptr;
    CardGameStore* cardGames = nullptr;
    ProgressStore* progress = nullptr;
    ReplayStore* replays = nullptr;
    Scheduler* scheduler = nullptr;
    CasinoStore* chips = nullptr;               // the person's own chips
    Preferences* watchPreferences = nullptr;    // a watched table's chips (the "watchstack" domain)
    RandomSource random;                        // names, computer stakes and choices, shoe seeds
    std::function<void(SoundCue, float volume)> sound;
    std::function<void()> haptic;               // the haptic signal (only asked when haptics are on)
};

struct BlackjackOptions {
    std::optional<CardTableSetup> table;
    std::shared_ptr<CardGuestPort> port;
    bool watch = false;
    std::optional<std::uint64_t> shoeSeed;      // the first shoe; a random one when none
};

class BlackjackSession : public CardTableSession {
    Q_OBJECT
    Q_PROPERTY(QString stage READ stageName NOTIFY changed)
    Q_PROPERTY(int dealt READ dealtCount NOTIFY changed)
    Q_PROPERTY(int bet READ betAmount NOTIFY changed)
    Q_PROPERTY(int roundNumber READ roundNumberValue NOTIFY changed)
    Q_PROPERTY(int dealerShown READ dealerShownCount NOTIFY changed)
    Q_PROPERTY(QStringList names READ namesList NOTIFY changed)
    Q_PROPERTY(QVariantList bets READ betsList NOTIFY changed)
    Q_PROPERTY(QVariantList ready READ readyList NOTIFY changed)
    Q_PROPERTY(QVariantList seatIsBot READ seatIsBotList NOTIFY changed)
    Q_PROPERTY(QVariantMap banner READ bannerMap NOTIFY changed)
    Q_PROPERTY(QString dealerLine READ dealerLineText NOTIFY changed)
    Q_PROPERTY(QString dealerMood READ dealerMoodText NOTIFY changed)
    Q_PROPERTY(QString notice READ noticeText WRITE showNotice NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ secondsLeftOrMinusOne NOTIFY changed)
    Q_PROPERTY(bool isWatching READ isWatching NOTIFY changed)
    Q_PROPERTY(bool seatQueued READ seatQueued NOTIFY changed)
    Q_PROPERTY(int cardsLeft READ cardsLeftCount NOTIFY changed)
    Q_PROPERTY(bool canDeal READ canDeal NOTIFY changed)
    Q_PROPERTY(bool canRefill READ canRefill NOTIFY changed)
    Q_PROPERTY(bool isMyTurn READ isMyTurn NOTIFY changed)
    Q_PROPERTY(bool insuranceOffered READ insuranceOffered NOTIFY changed)
    Q_PROPERTY(bool waitingForOthers READ waitingForOthers NOTIFY changed)
    Q_PROPERTY(zv::WatchPlay* watch READ watch NOTIFY changed)
    Q_PROPERTY(zv::CasinoStore* chips READ chips NOTIFY changed)

public:
    using Stage = twentyone::BlackjackStage;
    enum class Mood { calm, surprised, happy };

    struct QueueEntry {
        std::string peer;
        std::string name;
        std::optional<std::int64_t> seat;  // a reserved table-setup seat
        friend bool operator==(const QueueEntry&, const QueueEntry&) = default;
    };

    static constexpr std::int64_t kSeats = twentyone::kSeats;
    static constexpr std::int64_t kBetCap = twentyone::kMaxBet;
    static constexpr double kCountdownSeconds = 20;
    static constexpr double kCountdownPollSeconds = 0.25;
    static constexpr double kFirstWatchedDealSeconds = 1.2;
    static constexpr double kNextWatchedDealSeconds = 6.0;
    static constexpr double kLineSeconds = 2.6;
    static constexpr double kBannerSeconds = 1.6;
    static constexpr double kMoreTimeSeconds = 15;
    static constexpr int kMoreTimePerTurn = 1;
    // A remote player's turn or insurance answer when the host's turn clock
    // is off: long enough for anyone at the table, short enough that the
    // others are not held.
    static constexpr double kRemoteBoundSeconds = 60;
    static constexpr std::int64_t kBigWin = 200;

    // The fixed maps between the session's seats and a hosted table's seats.
    static std::int64_t tableSeatOfSessionSeat(std::int64_t seat);
    static std::int64_t sessionSeatOfTableSeat(std::int64_t seat);

    using Options = BlackjackOptions;
    explicit BlackjackSession(Options options = {}, BlackjackServices services = {}, QObject* parent = nullptr);

    // ---- CardHostable / CardGuestable -----------------------------------------
    Q_INVOKABLE void start() override;
    void receiveAction(const std::string& peer, const Bytes& bytes) override;
    void peerLeft(const std::string& peer) override;
    bool seatNewcomer(const std::string& peer, const std::string& name) override;
    bool seatReturningPeer(const std::string& peer, const std::string& name) override;
    void addWatcher(const std::string& peer) override;
    void applySnapshot(const Bytes& bytes) override;
    int hostSeat() const override { return 1; }
    int tableSeat(int shownSeat) const override { return static_cast<int>(tableSeatOfSessionSeat(shownSeat)); }

    // ---- The person's operations ----------------------------------------------
    Q_INVOKABLE void addChips(qint64 amount);
    Q_INVOKABLE void clearBet();
    Q_INVOKABLE void refillChips();
    Q_INVOKABLE void placeBet();
    Q_INVOKABLE void answerInsurance(bool take);
    // Why nothing happened, or nothing when the action was taken.
    std::optional<std::string> humanAct(twentyone::BJAction action);
    std::optional<twentyone::BJAction> hint() const;
    // More time on the person's own running clock; a guest also asks its
    // host. False when nothing is timed.
    Q_INVOKABLE bool moreTime();
    Q_INVOKABLE void takeSeat();
    void showNotice(const QString& text);

    // ---- Queries ------------------------------------------------------------
    bool isPersonSeat(std::int64_t seat) const;
    const twentyone::BJSeat* mySeat() const;
    bool isMyTurn() const;
    std::vector<twentyone::BJAction> myActions() const;
    bool canDeal() const;
    bool canRefill() const;
    bool insuranceOffered() const;
    bool waitingForOthers() const;
    std::int64_t cardsLeft() const;

    // ---- State ------------------------------------------------------------------
    const std::optional<twentyone::BlackjackRound>& round() const { return round_; }
    Stage stage() const { return stage_; }
    std::int64_t dealt() const { return dealt_; }
    std::int64_t bet() const { return bet_; }
    const std::vector<twentyone::BJResult>& results() const { return results_; }
    const std::vector<std::vector<twentyone::BJResult>>& resultsBySeat() const { return resultsBySeat_; }
    const std::optional<GameBanner>& banner() const { return banner_; }
    const std::optional<std::string>& dealerLine() const { return dealerLine_; }
    Mood dealerMood() const { return mood_; }
    std::int64_t roundNumber() const { return roundNumber_; }
    const std::optional<std::string>& notice() const { return notice_; }
    std::int64_t dealerShown() const { return dealerShown_; }
    const std::vector<std::int64_t>& bets() const { return bets_; }
    const std::vector<bool>& readyFlags() const { return ready_; }
    const std::optional<std::int64_t>& secondsLeft() const { return secondsLeft_; }
    bool seatQueued() const { return seatQueued_; }
    bool insuranceAnswered() const { return insuranceAnswered_; }
    std::int64_t staked() const { return staked_; }
    const std::vector<std::int64_t>& botBets() const { return botBets_; }
    const std::vector<QueueEntry>& queue() const { return queue_; }
    const twentyone::BJShoe& shoe() const { return shoe_; }
    const std::optional<twentyone::BJRecorder>& recorder() const { return recorder_; }
    CasinoStore* chips() const { return chips_; }

    // The host's snapshot for one receiver: a session seat, or none for a
    // watcher (queued when it waits for a seat).
    twentyone::BlackjackSnapshot snapshot(std::optional<std::int64_t> seat, bool queued) const;

    // Property readers.
    QString stageName() const;
    int dealtCount() const { return static_cast<int>(dealt_); }
    int betAmount() const { return static_cast<int>(bet_); }
    int roundNumberValue() const { return static_cast<int>(roundNumber_); }
    int dealerShownCount() const { return static_cast<int>(dealerShown_); }
    QStringList namesList() const;
    QVariantList betsList() const;
    QVariantList readyList() const;
    QVariantList seatIsBotList() const;
    QVariantMap bannerMap() const;
    QString dealerLineText() const;
    QString dealerMoodText() const;
    QString noticeText() const;
    int secondsLeftOrMinusOne() const { return secondsLeft_ ? static_cast<int>(*secondsLeft_) : -1; }
    int cardsLeftCount() const { return static_cast<int>(cardsLeft()); }

signals:
    // Any published field changed.
    void changed();
    // A round settled at this device: after the settlement on a solo, hosted
    // or watched table; after mirroring it on a seated guest.
    void roundSettled(qint64 number);

private:
    void seatRequested(std::int64_t tableSeat, const std::string& peer, const std::string& name) override;
    void seatsChanged() override { touch(); }
    void stopping() override;

    CasinoStore& ownChips() const;
    std::uint64_t randomWord() const;
    std::size_t randomIndex(std::size_t count) const;
    double randomUnit() const;

    void play(SoundCue cue, float volume = 1.0f) const;
    void haptic() const;
    void touch() { emit changed(); }
    void setNotice(std::optional<std::string> notice);
    void setLine(std::string text);
    void showBanner(GameBanner banner);
    double paced(double base) const;
    // A task that, after a paused watched game resumes, waits `seconds` and
    // then runs fn unless the session is gone.
    Task pause(double seconds, std::function<void(BlackjackSession&)> fn);
    bool isNetworked() const { return net_->isHost() || net_->isGuest(); }
    const CardSeatKind* tableKind(std::int64_t sessionSeat) const;
    std::optional<std::string> remotePeerOfSeat(std::int64_t sessionSeat) const;
    double remoteSeconds() const;

    // Round flow.
    void setReady(std::int64_t seat, std::int64_t stake);
    void checkBets();
    void countdownTick(double deadline, std::int64_t shown);
    void refreshSeatKinds();
    void dealRound();
    void dealStep();
    void afterDeal();
    void offerInsurance();
    void startInsuranceTimer();
    void peekForBlackjack();
    void advance();
    void dealerStep();
    void narrateDealer();
    void settleRound();
    void scheduleDeal(double delay);

    // Decisions.
    void applyAct(twentyone::BJAction action, std::int64_t seat, std::int64_t hand);
    void standOnTimeout();
    void standRemoteOnTimeout();
    void botAct();
    void insuranceFor(std::int64_t seat, bool take);

    // Results.
    void finishRound(std::int64_t net);
    void refundSatOut();
    void recordRound(const twentyone::BlackjackRound& round);

    // Hosting.
    void publish();
    void seatGuest(std::int64_t tableSeat, const std::string& peer, const std::string& name);
    void seatQueuedGuests();
    bool seatName(std::int64_t tableSeat, const std::string& peer, const std::string& name);
    bool sendAction(const twentyone::BlackjackAction& action);

    CasinoStore* ownChips_ = nullptr;
    std::function<void(SoundCue, float volume)> sound_;
    std::function<void()> haptic_;

    std::optional<twentyone::BlackjackRound> round_;
    Stage stage_ = Stage::betting;
    std::int64_t dealt_ = 0;
    std::int64_t bet_ = 0;
    std::vector<twentyone::BJResult> results_;
    std::vector<std::vector<twentyone::BJResult>> resultsBySeat_ =
        std::vector<std::vector<twentyone::BJResult>>(kSeats);
    std::optional<GameBanner> banner_;
    std::optional<std::string> dealerLine_;
    Mood mood_ = Mood::calm;
    std::int64_t roundNumber_ = 0;
    std::optional<std::string> notice_;
    std::int64_t dealerShown_ = 1;
    std::vector<std::int64_t> bets_ = std::vector<std::int64_t>(kSeats, 0);
    std::vector<bool> ready_ = std::vector<bool>(kSeats, false);
    std::optional<std::int64_t> secondsLeft_;
    bool seatQueued_ = false;
    bool insuranceAnswered_ = false;
    std::int64_t shoeLeft_ = 0;
    std::unique_ptr<CasinoStore> watchChips_;
    CasinoStore* chips_ = nullptr;
    twentyone::BJShoe shoe_;
    Task betTask_;
    Task insuranceTask_;
    Task lineTask_;
    std::vector<std::int64_t> botBets_ = std::vector<std::int64_t>(kSeats, 0);
    std::int64_t staked_ = 0;
    std::vector<QueueEntry> queue_;
    std::optional<twentyone::BJRecorder> recorder_;
    std::int64_t settledRound_ = 0;
};

}  // namespace zv
