#pragma once
// A card table played in scored rounds, one seat acting at a time (Big Two,
// Dou Dizhu), in any of its four roles:
//
//   solo     no table setup, no guest port, not watched
//   host     the table core holds a CardTableSetup; some seats are people on
//            other devices, who get their own snapshot after every change
//   guest    the table core holds a CardGuestPort; the session only mirrors
//            the host's snapshots and sends the person's actions (a
//            spectator is a guest whose snapshots say "watching")
//   watched  computer players only, with the watch controls
//
// Seat 0 is always this device's seat (on a guest, the guest's own seat: the
// host rotates every snapshot that way); the other seats follow in turn
// order.
//
// This class is the table's part: the names, scores, round, settlement,
// banner and notice the views read, the turn engine, the clocks, the deal-end
// pause of a watched table and the next round, the saved table, and the host
// and guest plumbing around the game's own payloads. The game derives from
// it and supplies its rules through the protected hooks: who is to act,
// whether the deal is over and who won it, what a computer player or a
// timed-out seat does, how its snapshots, actions and saved tables are
// encoded.
//
// The turn engine: every change of turn on a solo or hosted table goes
// through advance(), which publishes (autosave first, then each remote seat's
// and the spectators' snapshots) and then settles a won round or hands the
// turn on: the local person gets the turn clock, a remote player the host's
// remote clock, a computer seat a thinking task. Every assignment of the game
// is followed by recordState() (through gameAssigned()), so the replay
// recorder sees each state.
//
// Guarantees that protect the table from its callers and its peers:
// - start() runs once; a second call (the host and the view both start the
//   table) does nothing.
// - A round is settled once: finishRound only acts while no settlement
//   exists.
// - A guest acts only for its own seat and only when that seat is to act;
//   "more time" counts only from the seat being timed, once per turn (the
//   guest's own session asks only once; the person at a solo or hosted
//   table's own seat may ask as often as they like).
// - A guest whose action cannot be encoded sends nothing and is not left
//   waiting for the host.
// - A guest counts a round's result once, and only a round it saw in play:
//   one that was already settled when it sat down is not its own.
//
// Delayed steps (computer moves, banner clearing, the next round of a watched
// table) are tasks owned by the session that hold it weakly and re-check the
// state when they run. Main thread only.

#include "core/Card.h"
#include "core/CardGames.h"
#include "core/GameBanner.h"
#include "games/cardtable/CardTableSession.h"
#include "games/guide/PlayGuide.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// How a round table is made: the application passes no difficulty; a hosted
// table passes its setup, a guest its port, the watch screen `watch`.
struct CardRoundOptions {
    std::optional<Difficulty> difficulty;
    std::optional<CardTableSetup> table;
    std::shared_ptr<CardGuestPort> port;
    bool watch = false;
};

// What a round table's game is, for the table's part.
struct CardRoundRules {
    CardGameKind kind = CardGameKind::bigTwo;
    std::int64_t seats = 4;
    double bannerSeconds = 1.5;  // how long a banner stays
    // The pause before a watched table's next round, divided by the watch speed.
    double nextRoundSeconds = 6;
};

// The table's part of a host's snapshot for one receiver: a seat (its lists
// rotated to put it first) or, `watching`, a spectator.
struct CardRoundFrame {
    std::int64_t seat = 0;
    bool watching = false;
    std::vector<std::string> names;
    std::vector<std::int64_t> scores;
    std::int64_t round = 1;
    std::optional<std::vector<std::int64_t>> settlement;
    std::optional<BannerInfo> banner;
    std::vector<bool> bots;

    // Copies the frame into a game's snapshot (which has these fields).
    template <class Snapshot>
    void fill(Snapshot& snapshot) const {
        snapshot.names = names;
        snapshot.scores = scores;
        snapshot.round = round;
        snapshot.settlement = settlement;
        snapshot.banner = banner;
        if (watching) snapshot.watching = true;
        snapshot.bots = bots;
    }
};

class CardRoundSession : public CardTableSession {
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
    Q_PROPERTY(bool isSeated READ isSeated NOTIFY roleChanged)
    Q_PROPERTY(bool autopilot READ autopilot NOTIFY roleChanged)
    Q_PROPERTY(bool awaitingHost READ awaitingHost NOTIFY awaitingHostChanged)
    // Whether "More time" may be asked now: always at this device's own table;
    // on a guest, until the turn has had its one request.
    Q_PROPERTY(bool moreTimeOffered READ moreTimeOffered NOTIFY moreTimeOfferedChanged)
    // The round, seat 0 first.
    Q_PROPERTY(int turn READ turn NOTIFY gameChanged)
    Q_PROPERTY(int winner READ winnerSeat NOTIFY gameChanged)  // -1 while the round runs
    Q_PROPERTY(bool isHumanTurn READ isHumanTurn NOTIFY gameChanged)

public:
    // Extra seconds one "more time" gives, and how often a guest's turn may ask.
    static constexpr double kMoreTimeSeconds = 15;
    static constexpr int kMoreTimePerTurn = 1;
    // The usual pause before a watched table's next round (CardRoundRules).
    static constexpr double kNextRoundSeconds = 6;
    // How long the computer thinks for the person's seat on autopilot.
    static constexpr double kAutopilotThinkSeconds = 0.5;

    // ---- CardHostable / CardGuestable -----------------------------------------
    Q_INVOKABLE void start() override;
    void receiveAction(const std::string& peer, const Bytes& bytes) override;
    void peerLeft(const std::string& peer) override;
    bool seatNewcomer(const std::string& peer, const std::string& name) override;
    bool seatReturningPeer(const std::string& peer, const std::string& name) override;
    void addWatcher(const std::string& peer) override;
    void setSaveIdentity(std::string tableName, std::string hostName) override;

    // ---- The person's operations ----------------------------------------------
    // More time on the running turn clock (15 s); a guest also asks its host,
    // once per turn. False when not allowed now.
    Q_INVOKABLE bool moreTime();
    // The next deal, once the round is over (a second call deals once).
    Q_INVOKABLE void startRound();
    // A watched table's person takes seat 0 and plays on from here.
    Q_INVOKABLE void takeSeat();
    Q_INVOKABLE void clearNotice();
    // Shows a remark of the table screen (the Hint's) in the notice, until
    // the session next changes it.
    Q_INVOKABLE void showNotice(const QString& text) { setNotice(text.toStdString()); }

    // ---- Play from the hand (the game's part; the table screen's model calls it)
    // Seat 0's cards in hand order, and as the hand view shows them.
    virtual std::vector<Card> ownHand() const = 0;
    virtual QVariantList handCards() const = 0;
    // What seat 0 may play now; nothing when it is not its turn to play.
    virtual std::optional<PlayGuide> playGuide() const = 0;
    // Plays these cards for seat 0: nothing once played, else why not.
    virtual std::optional<std::string> playSelected(const std::vector<Card>& cards) = 0;
    virtual void passTurn() = 0;

    // ---- Saved game -----------------------------------------------------------
    // The table as its game encodes it; nothing when it cannot be encoded.
    virtual std::optional<Bytes> savedPayload() const = 0;
    virtual QString savedSummary() const;
    // The match length a saved table is filed under.
    virtual std::string savedGoal() const { return "quick"; }

    // ---- State ------------------------------------------------------------------
    const std::vector<std::int64_t>& scores() const { return scores_; }
    std::int64_t round() const { return round_; }
    const std::optional<std::vector<std::int64_t>>& settlement() const { return settlement_; }
    const std::optional<GameBanner>& banner() const { return banner_; }
    const std::optional<std::string>& notice() const { return notice_; }
    bool isSeated() const { return watch_ == nullptr && !isWatching_; }
    bool autopilot() const { return autopilot_; }
    bool awaitingHost() const { return awaitingHost_; }
    bool moreTimeOffered() const { return !isGuest() || moreTimeLeft_ > 0; }
    bool isHumanTurn() const;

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
    int turn() const { return static_cast<int>(turnSeat()); }
    int winnerSeat() const;

    // A card as the views read it: {rank, suit, label}.
    static QVariantMap cardMap(const Card& card);
    static QVariantList cardList(const std::vector<Card>& cards);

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
    // A round ended at this device with this winner (seat 0 first; -1 when
    // none is known): after the settlement on a solo, hosted or watched
    // table; after mirroring it on a seated guest.
    void roundFinished(int winner);

protected:
    CardRoundSession(CardRoundRules rules, CardRoundOptions options, const CardTableServices& services,
                     bool autopilot, QObject* parent);

    // ---- The game's rules -------------------------------------------------------
    // The seat to act.
    virtual std::int64_t turnSeat() const = 0;
    // No seat is to act in this deal: it was won, or it is void.
    virtual bool dealOver() const = 0;
    // The seat that won the deal, if it was won.
    virtual std::optional<std::int64_t> dealWinner() const = 0;
    // The deal has been played into far enough to be worth saving.
    virtual bool dealUnderway() const = 0;
    // What the won deal changes of each seat's score, seat 0 first.
    virtual std::optional<std::vector<std::int64_t>> dealSettlement() const = 0;
    // Whether seat 0's side won the settled deal.
    virtual bool seatZeroWon(const std::vector<std::int64_t>& change) const = 0;
    // Something of the game's own to show once a deal is settled.
    virtual void dealSettled() {}
    // Whether a new deal may come now: the same round again (a void deal),
    // the next round, or not yet.
    enum class NextDeal { none, again, nextRound };
    virtual NextDeal nextDeal() const = 0;
    // Deals (and assigns) the next deal; the round number has already moved.
    virtual void dealNext(bool nextRound) = 0;
    // A step of the game's own in place of a seat's turn (dealing cards, a
    // pause before the deal is settled, a finished trick left on the table):
    // advance() calls it after publishing and gives no seat the turn when it
    // answers true.
    virtual bool scheduleOwnStep() { return false; }
    // While true, a change of seats or of the person's role only publishes
    // instead of advancing: the game's own pending step moves the table on.
    virtual bool turnOnHold() const { return false; }
    // The length of the turn about to start; nothing for the turn-time setting.
    virtual std::optional<double> turnSeconds() const { return std::nullopt; }
    // Whether the person's turn starting now is announced with the `turn` cue.
    virtual bool announcesTurn() const { return true; }
    // The sound of a settled deal for seat 0's side.
    virtual SoundCue settledCue(bool won) const { return won ? SoundCue::win : SoundCue::lose; }
    // A started table that was restored with its deal over: shown as it is.
    virtual void resumeOverDeal() { publish(); }
    // A computer player's move for the seat to act.
    virtual void computerMove(std::int64_t seat, Difficulty strength) = 0;
    // The seat's turn clock ran out (seat 0: the person here; otherwise a
    // remote player's seat on the host).
    virtual void turnTimedOut(std::int64_t seat) = 0;
    // A seated guest's action on its own turn (still to be decoded). A move
    // the rules refuse is answered with the table as it is (publish) and
    // leaves the turn, and its clock, running: the seat still has to move,
    // or is moved for when its time runs out. "More time" goes to
    // grantRemoteMoreTime.
    virtual void seatAction(std::int64_t seat, const Bytes& bytes) = 0;
    // A guest's request for more time, sent to the host.
    virtual bool sendMoreTimeRequest() = 0;
    // The game's snapshot for one receiver.
    virtual std::optional<Bytes> snapshotFor(const CardRoundFrame& frame) const = 0;
    // The replay recorder looks at the table / files its log.
    virtual void recordState() = 0;
    virtual void storeReplay() = 0;

    // ---- For the game -------------------------------------------------------------
    // Tells the views and the recorder that the game was assigned.
    void gameAssigned();
    void setNames(std::vector<std::string> names);
    void setScores(std::vector<std::int64_t> scores);
    void setRound(std::int64_t round);
    void setSettlement(std::optional<std::vector<std::int64_t>> settlement);
    void setRoundsWon(std::int64_t won);
    void setNotice(std::optional<std::string> notice);
    void setBanner(std::optional<GameBanner> banner);
    void setAwaitingHost(bool waiting);
    // A restored table's names, scores, round, settlement and rounds won.
    void restoreTable(std::vector<std::string> names, std::vector<std::int64_t> scores, std::int64_t round,
                      std::optional<std::vector<std::int64_t>> settlement, std::int64_t roundsWon);

    // The turn engine.
    void advance();
    void publish();
    // Settles the finished deal once (scores, records, sounds, a watched
    // table's next round); advance() does this itself unless the game's own
    // step takes the deal end over.
    void settleRound() { finishRound(); }
    // A banner for every seat (no seat) or for one seat only, built per
    // receiving seat; cleared after the game's banner time.
    void showBanner(std::optional<std::int64_t> seat, const std::function<GameBanner(std::int64_t)>& build);
    void play(SoundCue cue) const;
    // A cue at a lower volume (0 … 1); a test's sound function hears the cue.
    void play(SoundCue cue, float volume) const;
    void haptic(int kind) const;
    // A refused move of the person's: the reason as the notice, with the
    // haptic of a refusal when haptics are on; returns the reason.
    std::string refuse(std::string reason);
    // The person's move at seat 0. On a guest it goes to the host as
    // `encode` makes it, with the sound `sent`, and the turn waits for the
    // host's answer; an action that cannot be sent leaves the turn (and its
    // clock) with the person and says why. Elsewhere `here` makes it.
    std::optional<std::string> movePerson(const std::function<std::optional<Bytes>()>& encode, SoundCue sent,
                                          const std::function<void()>& here);
    // After a guest's action went out: its turn waits for the host.
    void awaitHost(SoundCue cue);

    // A guest mirrors a decoded snapshot of its game (which has the fields of
    // CardRoundFrame and its `game`): the role, the game as `assign` takes
    // it, then the table. The game then plays its own sounds and calls
    // mirrorTurn() for the turn clock and the round's result.
    template <class Snapshot, class Assign>
    void mirror(Snapshot& snapshot, Assign&& assign) {
        mirrorRole(snapshot.watching.value_or(false), snapshot.bots.value_or(std::vector<bool>{}));
        assign(std::move(snapshot.game));
        mirrorTable(std::move(snapshot.names), std::move(snapshot.scores), snapshot.round,
                    std::move(snapshot.settlement), snapshot.banner);
    }
    void mirrorTurn();

    // The kind of a seat: the table setup's, or (without one) the person at
    // seat 0 and computer players elsewhere; nothing beyond the setup's list.
    std::optional<CardSeatKind> seatKind(std::int64_t seat) const;
    // The table's part of stop(); a game that adds its own calls it.
    void stopping() override;

    // A restored table whose deal was over when it was saved: the first
    // start (or next deal) shows it instead of playing on. Set by the game's
    // restore.
    bool resumedFinished_ = false;

    // The two halves of mirror(), for a game whose snapshot has its own
    // shape: the role (and the answered action), then the table.
    void mirrorRole(bool watching, std::vector<bool> bots);
    void mirrorTable(std::vector<std::string> names, std::vector<std::int64_t> scores, std::int64_t round,
                     std::optional<std::vector<std::int64_t>> settlement, const std::optional<BannerInfo>& banner);

private:
    void setMoreTimeLeft(int left);
    void setIsWatching(bool watching);
    void setSeatIsBot(std::vector<bool> flags);
    void seatRequested(std::int64_t seat, const std::string& peer, const std::string& name) override;
    void seatsChanged() override;

    bool seatIsRemote(std::int64_t seat) const;
    double thinkSeconds(std::int64_t seat) const;
    void scheduleComputerMove(std::int64_t seat);
    void botMove();
    void humanClockExpired();
    void remoteClockExpired();
    void clearBanners();
    void finishRound();
    void reportRound(const std::vector<std::int64_t>& change);
    void autosave();
    void seatGuest(std::int64_t seat, const std::string& peer, const std::string& requestedName);

    CardRoundRules rules_;
    std::vector<std::int64_t> scores_;
    std::int64_t round_ = 1;
    std::optional<std::vector<std::int64_t>> settlement_;
    std::optional<GameBanner> banner_;
    std::int64_t roundsWon_ = 0;
    std::optional<std::string> notice_;
    bool autopilot_ = false;
    Task nextTask_;
    std::optional<std::pair<std::string, std::string>> saveIdentity_;
    // A guest: whether its last snapshot had a settlement, whether a snapshot
    // showed a round in play since it sat down, and the last round it counted.
    bool mirroredSettlement_ = false;
    bool sawRoundInPlay_ = false;
    std::int64_t lastCountedRound_ = 0;
};

}  // namespace zv
