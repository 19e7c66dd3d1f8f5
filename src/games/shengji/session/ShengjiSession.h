#pragma once
// One Shengji table in any of its four roles (solo, host, guest, watched: see
// CardRoundSession, which runs the table; this class adds the game). Solo,
// the person at seat 0 plays with the computer player at seat 2 against the
// computer players at seats 1 and 3. Seats 0 and 2 are team 0.
//
// A deal, as the table runs it:
//   dealing        100 cards, one at a time (0.16 / 0.11 / 0.06 s each by
//                  the speed setting); the person may declare trump
//   declaring      the declare window: it closes 7 s after it opens, each
//                  declaration keeps it open 5 s more (never past 15 s);
//                  the computer seats decide at planned moments in it
//   choosingTrump  nobody declared: the banker names trump (or none)
//   kitty          the banker buries 8 cards (a turn of at least 90 s)
//   playing        tricks; a finished trick stays on the table for 2.0 /
//                  1.4 / 0.8 s before play goes on
//   finished       after the same pause the deal is settled: the summary,
//                  the records, a match winner when the goal is reached
//
// Pauses are divided by a watched table's speed and wait while it is paused;
// banners stay 2 s whatever the speed. The computer's bury and play are
// worked out off the main thread on a copy of the deal and applied only when
// the deal is still where it was; a superseded search is told to stop.
//
// Shengji's own guarantees:
// - Every play that reaches the deal is one the deal accepts: a computer
//   play or a time-out's play that it refuses is replaced by the fallback
//   play, which always stands.
// - A computer bury that the deal refuses (it changed while the bury was
//   worked out) is replaced by the default bottom of the deal as it is.
// - Declare-window plans follow who holds a seat: a seat a person takes
//   loses its plan, a seat handed to a computer player gets one.

#include "core/Card.h"
#include "core/Difficulty.h"
#include "games/cardtable/CardRoundSession.h"
#include "games/guide/PlayGuide.h"
#include "games/shengji/ShengjiBot.h"
#include "games/shengji/ShengjiGame.h"
#include "games/shengji/ShengjiGoal.h"
#include "games/shengji/ShengjiRecorder.h"
#include "games/shengji/session/ShengjiWire.h"

#include <QString>
#include <QVariantList>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// What a session uses of the rest of the program (CardTableServices), and
// what a test may fix: the deck of each new deal (a list that is not the 108
// cards is set aside for a shuffled deck).
struct ShengjiServices : CardTableServices {
    std::function<std::vector<Card>()> deck;
    // The clock of the hard computer player's time box, and how many threads
    // its search uses (unset: the steady clock, two threads).
    SteadyNow searchClock;
    int searchThreads = 2;
};

// How a table is made (CardRoundOptions) and the match it plays.
struct ShengjiOptions : CardRoundOptions {
    ShengjiGoal goal = ShengjiGoal::quick;
};

class ShengjiSession : public CardRoundSession {
    Q_OBJECT
    // The deal, seat 0 first.
    Q_PROPERTY(QString phase READ phaseText NOTIFY gameChanged)  // "dealing" … "finished"
    Q_PROPERTY(int level READ level NOTIFY gameChanged)
    Q_PROPERTY(QVariantList teamLevels READ teamLevelsList NOTIFY gameChanged)
    Q_PROPERTY(int banker READ bankerSeat NOTIFY gameChanged)    // -1 before one is named
    Q_PROPERTY(int trumpSuit READ trumpSuit NOTIFY gameChanged)  // -1 without a trump suit
    Q_PROPERTY(QVariantList hand READ handCards NOTIFY gameChanged)
    Q_PROPERTY(QVariantList cardCounts READ cardCountsList NOTIFY gameChanged)
    Q_PROPERTY(QVariantList plays READ playsList NOTIFY gameChanged)        // the trick: [{seat, cards}]
    Q_PROPERTY(QVariantList heldTrick READ heldTrickList NOTIFY gameChanged)  // a finished trick shown
    Q_PROPERTY(int heldWinner READ heldWinner NOTIFY gameChanged)           // -1 without one
    Q_PROPERTY(int attackerPoints READ attackerPoints NOTIFY gameChanged)
    Q_PROPERTY(int cardsDealt READ cardsDealt NOTIFY gameChanged)
    Q_PROPERTY(QVariantList declareOptions READ declareOptionsList NOTIFY gameChanged)
    Q_PROPERTY(QString declareLine READ declareLineText NOTIFY declareChanged)
    Q_PROPERTY(int declareSecondsLeft READ declareSeconds NOTIFY declareChanged)  // -1 outside the window
    Q_PROPERTY(bool isHumanToPlay READ isHumanToPlay NOTIFY gameChanged)
    Q_PROPERTY(bool isHumanToBury READ isHumanToBury NOTIFY gameChanged)
    Q_PROPERTY(bool isHumanToChooseTrump READ isHumanToChooseTrump NOTIFY gameChanged)
    // The match.
    Q_PROPERTY(int matchWinner READ matchWinnerTeam NOTIFY matchChanged)  // -1 while it runs
    Q_PROPERTY(bool showSummary READ hasSettlement NOTIFY settlementChanged)
    Q_PROPERTY(QString goalTitle READ goalTitle CONSTANT)
    Q_PROPERTY(QStringList partnerLabels READ partnerLabels NOTIFY namesChanged)

public:
    using Goal = ShengjiGoal;
    using Options = ShengjiOptions;

    // Per-card pause by speed (slow, normal, fast).
    static constexpr std::array<double, 3> kDealSeconds{0.16, 0.11, 0.06};
    // A finished trick's hold, and the pause before the deal end, by speed.
    static constexpr std::array<double, 3> kHoldSeconds{2.0, 1.4, 0.8};
    static constexpr double kBannerSeconds = 2;
    static constexpr double kNextDealSeconds = 8;
    // The declare window.
    static constexpr double kWindowSeconds = 7;
    static constexpr double kWindowLimitSeconds = 15;
    static constexpr double kWindowExtendSeconds = 5;
    static constexpr double kWindowTickSeconds = 0.2;
    // The shortest bury turn.
    static constexpr double kBurySeconds = 90;

    explicit ShengjiSession(Options options = {}, ShengjiServices services = {}, QObject* parent = nullptr);
    ~ShengjiSession() override;

    static QString goalTitle(Goal goal);

    // A guest mirrors the host's snapshot (decoded strictly and checked first).
    void applySnapshot(const Bytes& bytes) override;
    // The host applies a seated guest's action for that guest's seat when the
    // rules allow it, and answers anything else with a fresh snapshot.
    void receiveAction(const std::string& peer, const Bytes& bytes) override;

    // ---- The person's operations ----------------------------------------------
    // Declares trump with one of seat 0's options (on a guest, asks the host).
    void declare(const shengji::ShengjiGame::Declaration& declaration);
    // The option of declareOptions at `index`.
    Q_INVOKABLE void declareOption(int index);
    // The banker names the trump suit (0 … 3), or -1 for no trump.
    Q_INVOKABLE void chooseTrumpSuit(int suit);
    void chooseTrump(std::optional<Suit> suit);
    // Buries the picked cards: nothing when they went (or it was not the
    // person's to do), else the message shown.
    std::optional<std::string> buryPicked(const std::vector<Card>& cards);
    // Plays the picked cards for seat 0: nothing when they went, else why not.
    std::optional<std::string> playSelected(const std::vector<Card>& cards) override;
    // Shengji has no passing.
    Q_INVOKABLE void passTurn() override {}
    std::optional<PlayGuide> playGuide() const override;
    // The hint: the hard computer player's play for seat 0 (worked out off
    // the main thread), or the default bottom while seat 0 buries; nothing
    // otherwise. `done` runs on the main thread, unless the session goes first.
    void suggest(std::function<void(std::optional<std::vector<Card>>)> done);
    // The next deal, or the first deal of a new match after a match winner.
    Q_INVOKABLE void startNextDeal() { startRound(); }

    // ---- Saved game -----------------------------------------------------------
    // The match as it is saved; nothing for a won match whose summary shows
    // (it is not offered for resuming).
    std::optional<Bytes> savedPayload() const override;
    // "Deal 3 · levels 2 – J".
    QString savedSummary() const override;
    std::string savedGoal() const override { return std::string(rawValue(goal_)); }
    // Takes a saved match into a session made for it and not yet started;
    // false (and nothing changed) for a guest or a payload that does not
    // decode or fails the checks.
    bool restore(const Bytes& payload) override;
    // The replay log a restored match brought, until recording takes it up.
    const std::optional<std::string>& resumeReplayID() const { return resumeReplayID_; }
    // The recorder of this match's replay log; none until recording starts
    // (never with recording off, on a watched table or for a spectator).
    const std::optional<shengji::ShengjiRecorder>& recorder() const { return recorder_; }

    // ---- State ------------------------------------------------------------------
    const shengji::ShengjiGame& game() const { return game_; }
    Goal goal() const { return goal_; }
    const std::optional<shengji::ShengjiGame::TrickRecord>& heldTrick() const { return heldTrick_; }
    std::optional<std::int64_t> matchWinner() const { return matchWinner_; }
    std::int64_t dealNumber() const { return round(); }
    std::int64_t dealsWon() const { return roundsWon(); }
    const std::optional<std::string>& declareLine() const { return declareLine_; }
    std::optional<std::int64_t> declareSecondsLeft() const { return declareSecondsLeft_; }
    bool isHumanToPlay() const;
    bool isHumanToBury() const;
    bool isHumanToChooseTrump() const;
    bool isSeatedPlayer() const { return watch() == nullptr && !isWatching(); }
    // The declaration line for `viewer`: "You declared ♥", "Mei doubled ♠" …
    std::string declarationLine(std::int64_t seat, shengji::ShengjiGame::DeclKind kind, std::optional<Suit> suit,
                                std::int64_t viewer) const;
    // The snapshot the host sends one remote seat, or the spectators (nothing).
    shengji::ShengjiSnapshot snapshotOf(std::optional<std::int64_t> seat) const;

    // Property readers.
    QString phaseText() const;
    int level() const { return static_cast<int>(game_.level); }
    QVariantList teamLevelsList() const;
    int bankerSeat() const { return game_.bankerSeat ? static_cast<int>(*game_.bankerSeat) : -1; }
    int trumpSuit() const { return game_.trump ? static_cast<int>(suitRaw(*game_.trump)) : -1; }
    QVariantList handCards() const override;
    // Seat 0's hand sorted for display, as the hand view shows it.
    std::vector<Card> ownHand() const override;
    QVariantList cardCountsList() const;
    QVariantList playsList() const;
    QVariantList heldTrickList() const;
    int heldWinner() const { return heldTrick_ ? static_cast<int>(heldTrick_->winner) : -1; }
    int attackerPoints() const { return static_cast<int>(game_.attackerPoints); }
    int cardsDealt() const { return static_cast<int>(game_.dealt); }
    QVariantList declareOptionsList() const;
    QString declareLineText() const;
    int declareSeconds() const { return declareSecondsLeft_ ? static_cast<int>(*declareSecondsLeft_) : -1; }
    int matchWinnerTeam() const { return matchWinner_ ? static_cast<int>(*matchWinner_) : -1; }
    QString goalTitle() const { return goalTitle(goal_); }
    QStringList partnerLabels() const;

signals:
    void declareChanged();
    void matchChanged();

private:
    // The rules, for the table.
    std::int64_t turnSeat() const override;
    bool dealOver() const override { return game_.phase == shengji::ShengjiGame::Phase::finished; }
    std::optional<std::int64_t> dealWinner() const override;
    bool dealUnderway() const override;
    std::optional<std::vector<std::int64_t>> dealSettlement() const override;
    bool seatZeroWon(const std::vector<std::int64_t>& change) const override;
    void dealSettled() override;
    NextDeal nextDeal() const override;
    void dealNext(bool nextRound) override;
    void computerMove(std::int64_t seat, Difficulty strength) override;
    void turnTimedOut(std::int64_t seat) override;
    void seatAction(std::int64_t, const Bytes&) override {}
    bool sendMoreTimeRequest() override { return sendAction(shengji::ShengjiAction::moreTime()); }
    std::optional<Bytes> snapshotFor(const CardRoundFrame& frame) const override;
    void recordState() override;
    void storeReplay() override;
    bool scheduleOwnStep() override;
    bool turnOnHold() const override { return heldTrick_.has_value(); }
    std::optional<double> turnSeconds() const override;
    SoundCue settledCue(bool won) const override;
    bool announcesTurn() const override { return game_.phase == shengji::ShengjiGame::Phase::playing; }
    void stopping() override;

    void setGame(shengji::ShengjiGame game);
    void setHeldTrick(std::optional<shengji::ShengjiGame::TrickRecord> trick);
    void setDeclareLine(std::optional<std::string> line);
    void setDeclareSecondsLeft(std::optional<std::int64_t> seconds);
    void setMatchWinner(std::optional<std::int64_t> winner);
    shengji::ShengjiGame freshDeal(std::array<std::int64_t, 2> levels, std::optional<std::int64_t> banker) const;
    bool sendAction(const shengji::ShengjiAction& action);
    int speedIndex() const;
    // Runs `step` after `seconds` (divided by a watched table's speed, then
    // waiting while it is paused) as the table's pending step.
    void pauseThen(double seconds, std::function<void(ShengjiSession&)> step);
    bool seatIsComputer(std::int64_t seat) const;

    // Dealing and the declare window.
    void dealStep();
    void openWindow();
    void windowTick();
    void planSeat(std::int64_t seat, double now, double from, double to);
    void recordDeclaration(const shengji::ShengjiGame::Declaration& declaration);

    // Decisions reaching the deal.
    void announceTrump();
    void applyPlay(const std::vector<Card>& cards);
    void applyBury(const std::vector<Card>& cards);
    std::vector<Card> heuristicPlay() const;
    // Works `work` out off the main thread on a copy of the deal; `apply`
    // gets the result on the main thread unless the table moved on.
    using OffThreadWork = std::function<std::vector<Card>(const shengji::ShengjiGame&,
                                                          const shengji::ShengjiBot::SearchOptions&, RandomSource)>;
    void computeOffThread(OffThreadWork work, std::function<void(ShengjiSession&, std::vector<Card>)> apply);
    // The search options of a computation with this stop flag.
    shengji::ShengjiBot::SearchOptions searchOptions(const std::atomic<bool>* stop) const;
    void stopSearch();
    // The replay log: grown after each change, stored at deal ends, the
    // match end and the stop.
    void recordReplay();
    shengji::ShengjiRecorder startRecording();
    // A won match whose summary shows is no longer offered for resuming.
    void dropFinishedMatch();

    std::function<std::vector<Card>()> deck_;
    SteadyNow searchClock_;
    int searchThreads_ = 2;
    Goal goal_ = Goal::quick;
    shengji::ShengjiGame game_;
    std::optional<shengji::ShengjiGame::TrickRecord> heldTrick_;
    std::optional<std::int64_t> matchWinner_;
    std::optional<std::string> declareLine_;
    std::optional<std::int64_t> declareSecondsLeft_;
    bool declaredInWindow_ = false;
    std::optional<std::string> resumeReplayID_;
    std::optional<shengji::ShengjiRecorder> recorder_;
    std::int64_t savedDeals_ = 0;   // the log's deals with an outcome when it was last stored
    bool savedFinished_ = false;    // whether it was finished then

    // The running declare window.
    struct Window {
        double closeAt = 0;
        double limitAt = 0;
        std::map<std::int64_t, double> plans;  // computer seat → planned moment
        std::array<bool, 4> computer{};        // who held each seat at the last tick
        std::int64_t lastShown = -1;
    };
    std::optional<Window> window_;
    std::int64_t dealCounter_ = 0;  // cards dealt by the running deal task

    // The background computation in flight and its stop flag.
    Task computeTask_;
    std::shared_ptr<std::atomic<bool>> searchStop_;
    Task hintTask_;
};

}  // namespace zv
