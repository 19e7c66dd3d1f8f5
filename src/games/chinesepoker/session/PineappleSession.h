#pragma once
// One Pineapple open-face table with three seats, solo or watched. Seat 0 is
// the person (or, on a watched table, a computer player playing for it);
// seats 1 and 2 are computer players. Nothing of a hand is saved: a finished
// hand goes to the "pineapple" card-game record and the progress (never on a
// watched table), a hand in progress ends with its table.
//
// The session drives one PineappleGame turn by turn:
//   the person's turn   seat 0 places its cards one at a time (tapRow),
//                       takes back what it placed this turn (takeBack),
//                       throws one away (throwAway) and ends the turn
//                       (finishTurn); forced placements are made for it
//                       (autoPlace); its turn clock runs; Hint suggests, Auto
//                       places the whole turn
//   the autopilot turn  seat 0 on a watched table: 0.8 s (scaled), then the
//                       placement search places the whole turn at once
//   a computer turn     the placement search off the main thread, 0.5 s
//                       (scaled), then the cards land one by one, 0.49 /
//                       0.35 / 0.1925 s apart by the speed setting
//   settled             the nets are added to the scores, the banner and cue
//                       tell the outcome, Fantasyland is carried to the next
//                       hand; under the autopilot the next hand follows after
//                       6 s (watched) or 3 s (scaled)
//
// Pauses: a base length × 1.4 / 1 / 0.55 by the speed setting, ÷ 1 / 2 / 4 by
// the watch speed while watched; after each pause a watched table waits
// while its watch controls are paused. Banners stay 1.8 s.
//
// One generator (seeded, or drawn from the system source) shuffles every
// deal and seeds every placement search at the moment it starts, so a given
// seed with the same actions deals the same hands and the computer seats
// make the same choices. Seat names come from the system source.
//
// A placement search runs at most once at a time for seat 0 (`thinking`);
// stopping the table, and anything else that drops a running search for seat
// 0, clears `thinking`, so Auto, Hint, the time-out and taking a seat never stay
// blocked. A time-out always ends the person's turn: one that comes while a
// hint is being worked out drops the hint and places the turn.
//
// Main thread only; every task and the clock's expiry hold the session
// weakly.

#include "core/Card.h"
#include "core/GameBanner.h"
#include "core/SeededGenerator.h"
#include "core/SoundCues.h"
#include "games/cardtable/CardTableSession.h"
#include "games/chinesepoker/CP.h"
#include "games/chinesepoker/PineappleGame.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// What a session uses of the rest of the program. An unset member means the
// shared one (the process-wide store, the shared scheduler, the system random
// source, the shared sound manager).
struct PineappleServices {
    SettingsStore* settings = nullptr;
    CardGameStore* cardGames = nullptr;
    ProgressStore* progress = nullptr;
    Scheduler* scheduler = nullptr;
    RandomSource random;                                // seat names, and the seed when none is given
    std::function<void(SoundCue, float volume)> sound;  // plays a cue at once
    std::function<void()> haptic;                       // the level-change pattern (asked only when haptics are on)
    // What a test may fix: the deck of each new deal, drawn from its end. The
    // generator still shuffles a deck first, so it is drawn from as always;
    // a list that is not the 52 cards of a pack is set aside for that deck.
    std::function<std::vector<Card>()> deck;
};

struct PineappleOptions {
    std::optional<std::uint64_t> seed;  // a random one (never 0) when none
    bool autopilot = false;             // seat 0 played by the computer
    bool watching = false;              // three computer players, with the watch controls
};

class PineappleSession : public CardTableSession {
    Q_OBJECT
    // ---- The hand (all on gameChanged) -------------------------------------------
    // Per seat, seat 0 first: {front, middle, back (card lists, in the order
    // placed), pendingCount, discardsDue, fantasyland (plays this hand
    // there), done, fouled (incomplete or out of order), royalties (0 for a
    // fouled board), isTurn}. A card is {rank, suit, label}.
    Q_PROPERTY(QVariantList seats READ seatsList NOTIFY gameChanged)
    // Seat 0's pending cards, in the order dealt (and taken back).
    Q_PROPERTY(QVariantList pending READ pendingList NOTIFY gameChanged)
    // Seat 0's cards placed this turn, in order: {rank, suit, label, row (0 front, 1 middle, 2 back)}.
    Q_PROPERTY(QVariantList placedThisTurn READ placedThisTurnList NOTIFY gameChanged)
    Q_PROPERTY(int discardsDue READ discardsDue NOTIFY gameChanged)  // seat 0's, 0 or 1
    Q_PROPERTY(int round READ roundIndex NOTIFY gameChanged)         // 0 for the five cards, then 1 … 4
    Q_PROPERTY(int turn READ turnSeat NOTIFY gameChanged)            // the seat to act; -1 when none
    Q_PROPERTY(int buttonSeat READ buttonSeat NOTIFY gameChanged)
    Q_PROPERTY(bool autopilot READ autopilot NOTIFY gameChanged)
    Q_PROPERTY(bool isHumanTurn READ isHumanTurn NOTIFY gameChanged)
    Q_PROPERTY(bool canFinish READ canFinish NOTIFY gameChanged)
    Q_PROPERTY(QVariantList fantasyland READ fantasylandList NOTIFY gameChanged)  // per seat, this hand
    Q_PROPERTY(QVariantList royalties READ royaltiesList NOTIFY gameChanged)      // per seat
    Q_PROPERTY(QVariantList fouled READ fouledList NOTIFY gameChanged)            // per seat
    // Once settled: each seat's net (empty before); duels[i][j] seat i's board
    // against seat j's, {rows: [front, middle, back] of +1/0/-1, scoop,
    // royaltyDiff, points}, null on the diagonal; rowResults the sum over
    // seats 1 and 2 of seat 0's outcome in each row (empty before).
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY gameChanged)
    Q_PROPERTY(QVariantList result READ resultList NOTIFY gameChanged)
    Q_PROPERTY(QVariantList duels READ duelsList NOTIFY gameChanged)
    Q_PROPERTY(QVariantList rowResults READ rowResultsList NOTIFY gameChanged)
    // ---- The table ------------------------------------------------------------
    Q_PROPERTY(QVariantList scores READ scoresList NOTIFY scoresChanged)
    Q_PROPERTY(int hand READ handNumber NOTIFY handChanged)
    // {id, text, icon, tint, color}; empty when none.
    Q_PROPERTY(QVariantMap banner READ bannerMap NOTIFY bannerChanged)
    Q_PROPERTY(bool hasBanner READ hasBanner NOTIFY bannerChanged)
    // Empty when none. The view writes back a notice that tapRow or throwAway returned.
    Q_PROPERTY(QString notice READ noticeText WRITE setNoticeText NOTIFY noticeChanged)
    Q_PROPERTY(bool hasNotice READ hasNotice NOTIFY noticeChanged)
    // The pending card of seat 0 that the person picked: {rank, suit, label},
    // empty when none; selectedId is its Card id, -1 when none.
    Q_PROPERTY(QVariantMap selected READ selectedMap WRITE setSelectedMap NOTIFY selectedChanged)
    Q_PROPERTY(int selectedId READ selectedId NOTIFY selectedChanged)
    Q_PROPERTY(QVariantList fantasyNext READ fantasyNextList NOTIFY fantasyNextChanged)
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
    Q_PROPERTY(bool thinking READ thinking NOTIFY thinkingChanged)
    Q_PROPERTY(QStringList names READ namesList NOTIFY namesChanged)
    Q_PROPERTY(zv::WatchPlay* watch READ watch NOTIFY watchChanged)
    Q_PROPERTY(bool isWatching READ isWatchedTable NOTIFY watchChanged)

public:
    static constexpr std::int64_t kSeats = 3;
    static constexpr std::int64_t kFirstButton = 2;
    // Pause bases in seconds (scaled by the speed setting and the watch speed).
    static constexpr double kComputerThinkSeconds = 0.5;
    static constexpr double kAutopilotSeconds = 0.8;
    static constexpr double kNextHandSeconds = 3.0;
    // Unscaled by the speed setting: divided only by the watch speed.
    static constexpr double kNextWatchedHandSeconds = 6.0;
    static constexpr double kBannerSeconds = 1.8;
    // A computer seat's pause after each card it places: slow, normal, fast.
    static constexpr std::array<double, 3> kCardSeconds{0.49, 0.35, 0.1925};
    static constexpr std::int64_t kWinXP = 16;
    static constexpr std::int64_t kPlayXP = 6;

    using Options = PineappleOptions;
    using Placement = PineappleGame::Placement;

    // Deals the first hand (button 2, so the person acts first) and starts no turn.
    explicit PineappleSession(Options options = {}, PineappleServices services = {}, QObject* parent = nullptr);
    ~PineappleSession() override;

    // ---- Flow -------------------------------------------------------------------
    // Settles a finished hand, or starts the turn of the seat to act.
    Q_INVOKABLE void advance();
    // Cancels the running turn, the hint and the banner's removal, and the
    // clock's expiry; clears `thinking`. advance() starts again.
    Q_INVOKABLE void stop() override;
    // Deals and starts the next hand (only once the hand is settled).
    Q_INVOKABLE void nextHand();
    // The watching person takes seat 0 (only while watched).
    Q_INVOKABLE void sitIn();

    // ---- The person's operations ------------------------------------------------
    // Places `card` (or the selected card) into `row`; nothing when it went,
    // else the notice published.
    std::optional<std::string> tapRow(std::optional<Card> card, CP::Row row);
    // Throws `card` (or the selected card) away; nothing when it went, else
    // the notice published.
    std::optional<std::string> throwAway(std::optional<Card> card);
    // A card placed this turn back to the pending cards.
    void takeBack(const Card& card);
    // Ends the person's turn, or publishes why it cannot end.
    Q_INVOKABLE void finishTurn();
    // A placement search whose result is published as a suggestion.
    Q_INVOKABLE void hint();
    // Places seat 0's whole turn by the placement search (Auto, the
    // autopilot and the time-out).
    Q_INVOKABLE void autoTurn();
    // Picks one of seat 0's pending cards (none clears the pick).
    void setSelected(std::optional<Card> card);

    // The same for the view.
    Q_INVOKABLE QString tapRowAt(int row);               // the selected card; row 0 front, 1 middle, 2 back
    Q_INVOKABLE QString throwAwaySelected();
    Q_INVOKABLE void takeBackCard(int rank, int suit);
    // A tap on a pending card in the tray: picks it, or clears the pick when
    // it already is the picked card; nothing when it is not the person's turn.
    Q_INVOKABLE void tapPending(int rank, int suit);

    // ---- Steps the session takes itself -----------------------------------------
    // The forced placements for the person.
    void autoPlace();
    // The turn clock's expiry action.
    void autoPlaceOnTimeout();
    // Settles the finished hand once.
    void settleHand();
    // Shows the banner and removes it 1.8 s later.
    void showBanner(GameBanner banner);

    // ---- Queries ----------------------------------------------------------------
    // Seat 0 is to act, the hand is not settled and the autopilot is off.
    bool isHumanTurn() const;
    // The person may end the turn: isHumanTurn and nothing pending.
    bool canFinish() const;
    // Whether a seat's board fouls (incomplete or out of order).
    bool boardFouls(std::int64_t seat) const;

    // ---- State ------------------------------------------------------------------
    const PineappleGame& game() const { return game_; }
    const std::vector<std::int64_t>& scores() const { return scores_; }
    std::int64_t hand() const { return hand_; }
    const std::optional<GameBanner>& banner() const { return banner_; }
    const std::optional<std::string>& notice() const { return notice_; }
    const std::optional<Card>& selected() const { return selected_; }
    const std::vector<bool>& fantasyNext() const { return fantasyNext_; }
    bool settled() const { return settled_; }
    bool thinking() const { return thinking_; }
    bool autopilot() const { return autopilot_; }
    std::int64_t button() const { return button_; }
    // A task is pending: a turn, a search or a wait.
    bool hasPendingTask() const { return task_.isPending(); }
    bool hasPendingHint() const { return hintTask_.isPending(); }
    const std::vector<std::string>& seatNames() const { return names_; }

    // Property readers.
    QVariantList seatsList() const;
    QVariantList pendingList() const;
    QVariantList placedThisTurnList() const;
    int discardsDue() const;
    int roundIndex() const { return static_cast<int>(game_.round); }
    int turnSeat() const { return game_.turn ? static_cast<int>(*game_.turn) : -1; }
    int buttonSeat() const { return static_cast<int>(button_); }
    QVariantList fantasylandList() const;
    QVariantList royaltiesList() const;
    QVariantList fouledList() const;
    bool hasResult() const { return game_.result.has_value(); }
    QVariantList resultList() const;
    QVariantList duelsList() const;
    QVariantList rowResultsList() const;
    QVariantList scoresList() const;
    int handNumber() const { return static_cast<int>(hand_); }
    QVariantMap bannerMap() const;
    bool hasBanner() const { return banner_.has_value(); }
    QString noticeText() const;
    void setNoticeText(const QString& text);
    bool hasNotice() const { return notice_.has_value(); }
    QVariantMap selectedMap() const;
    void setSelectedMap(const QVariantMap& card);
    int selectedId() const { return selected_ ? static_cast<int>(selected_->id()) : -1; }
    QVariantList fantasyNextList() const;
    QStringList namesList() const;
    bool isWatchedTable() const { return watch_ != nullptr; }

signals:
    void gameChanged();
    void scoresChanged();
    void handChanged();
    void bannerChanged();
    void noticeChanged();
    void selectedChanged();
    void fantasyNextChanged();
    void settledChanged();
    void thinkingChanged();
    void namesChanged();
    void watchChanged();
    // A hand was settled (after its scores, banner and records).
    void handSettled(qint64 hand);

private:
    struct Decision {
        std::vector<Placement> placements;
        std::optional<Card> discard;
    };
    using SearchDone = void (PineappleSession::*)(const PineappleGame& copy, const Decision& decision);

    // A Pineapple table is played on this computer only: it is never hosted
    // or joined, so the table core has nothing to ask of it (the view starts
    // a hand with advance()).
    void start() override {}
    void receiveAction(const std::string&, const Bytes&) override {}
    void peerLeft(const std::string&) override {}
    bool seatNewcomer(const std::string&, const std::string&) override { return false; }
    bool seatReturningPeer(const std::string&, const std::string&) override { return false; }
    void addWatcher(const std::string&) override {}
    void applySnapshot(const Bytes&) override {}
    void seatRequested(std::int64_t, const std::string&, const std::string&) override {}
    void seatsChanged() override {}

    void play(SoundCue cue, float volume) const;
    void haptic() const;
    void setNotice(std::optional<std::string> notice);
    void setThinking(bool thinking);
    void setGame(PineappleGame game);
    void touchGame() { emit gameChanged(); }

    double speedFactor() const;
    double watchFactor() const;
    // base × the speed factor ÷ the watch factor.
    double scaledDelay(double base) const;
    // The pause after a computer seat's card.
    double cardPause() const;
    // One step of `token`: sleeps `seconds`, then waits while the watch is
    // paused, then runs fn (unless the task was cancelled or the session went).
    void waitThen(const TaskToken& token, double seconds, std::function<void(PineappleSession&)> fn);
    std::uint64_t drawSeed();

    const PineappleGame::Seat& seat(std::int64_t index) const;
    PineappleGame dealHand();

    // Seat 0's placement search; the task is returned to keep.
    Task searchPlacement(SearchDone done);
    void suggestionText(const PineappleGame& copy, const Decision& decision);
    void applyPlacement(const PineappleGame& copy, const Decision& decision);
    void cancelAutoSearch();

    // A computer seat's turn and its steps.
    void startComputerTurn(std::int64_t seat);
    void placeComputerCard(const TaskToken& token, std::int64_t seat, Decision decision, std::size_t next);
    void finishComputerTurn(std::int64_t seat, const std::optional<Card>& discard);
    void startAutopilotTurn();
    void startNextHandWait();
    void recordHand(std::int64_t net);

    PineappleServices services_;
    PineappleGame game_;
    std::vector<std::int64_t> scores_ = std::vector<std::int64_t>(kSeats, 0);
    std::int64_t hand_ = 1;
    std::optional<GameBanner> banner_;
    std::optional<std::string> notice_;
    std::optional<Card> selected_;
    std::vector<bool> fantasyNext_ = std::vector<bool>(kSeats, false);
    bool settled_ = false;
    bool thinking_ = false;
    bool autopilot_ = false;
    SeededGenerator rng_{1};
    std::int64_t button_ = kFirstButton;
    Task hintTask_;
    bool autoSearching_ = false;  // task_ holds seat 0's automatic placement search
};

}  // namespace zv
