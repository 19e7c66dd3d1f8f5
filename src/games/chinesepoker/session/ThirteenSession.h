#pragma once
// One Thirteen table: four seats, each dealt thirteen cards to set into a
// front row of three and a middle and a back row of five. Seat 0 is the
// person at this computer (on a watched table, a computer player playing for
// it); seats 1 to 3 are always computer players. Played here only: nothing
// of a table is saved but the "thirteen" record and the progress of each
// finished round (never while watched).
//
// A round:
//   arranging  seat 0 sets its rows card by card (tapRow, takeBack,
//              clearRows), or by the search (autoSet); its turn clock runs.
//              The computer players' search starts with the round, on a
//              worker, and may land before or after seat 0 confirms.
//   waiting    seat 0 has confirmed; the computer players are still setting.
//   showdown   settled: the nets go to the scores and the records, the seats
//              are revealed in the order 1, 2, 3, 0, one reveal step each,
//              and the result is announced; then nextRound deals again
//              (the autopilot does so by itself after a pause).
//
// Pauses: a base length × 1.4 / 1 / 0.55 for the slow / normal / fast speed
// setting, divided while watched by the watch speed (1, 2, 4); after
// sleeping, a watched table waits while its watch controls are paused. The
// reveal step is 0.55 s, the pause after the last reveal 0.4 s, the
// autopilot's pause before it sets 1 s; under the autopilot the next round
// follows the result after 6 s ÷ the watch speed when watched (not scaled by
// the speed setting), after a 3 s pause otherwise. Banners stay 1.8 s.
//
// Guarantees:
// - Taps, the clock and the banners go on while a search runs; a search's
//   result is applied on the main thread only when its task was not
//   cancelled and the session still exists.
// - stop() ends every task and the clock and clears `thinking`; nothing runs
//   until startRound() is called again. Opened again, a round that was
//   settled before the stop is not reopened: the next one is dealt.
// - A time-out always ends seat 0's turn: it sets and confirms by the
//   search, or, when an Auto search is already running, has that search
//   confirm when it lands.
// - takeBack of a card that is in no row changes nothing; identifiers in
//   `selected` that name no card of the hand are ignored.
//
// Main thread only.

#include "core/Card.h"
#include "core/GameBanner.h"
#include "core/SeededGenerator.h"
#include "core/SoundCues.h"
#include "games/cardtable/CardTableSession.h"
#include "games/chinesepoker/CP.h"
#include "games/chinesepoker/ThirteenGame.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace zv {

// What a session uses of the rest of the program. An unset member means the
// shared one (the process-wide store, the shared scheduler, the system random
// source, the shared sound manager, the search of the rules).
struct ThirteenServices {
    SettingsStore* settings = nullptr;
    CardGameStore* cardGames = nullptr;
    ProgressStore* progress = nullptr;
    Scheduler* scheduler = nullptr;
    RandomSource random;                              // the names, and the seed when none is given
    std::function<void(SoundCue, float volume)> sound;
    std::function<void()> haptic;                     // the level-change pattern (asked only when haptics are on)
    // The set hand of thirteen cards; runs on a worker thread.
    std::function<std::optional<CP::Arrangement>(std::span<const Card>)> search;
};

// How a table is made: the table screen passes nothing; the screen that lets
// the person watch passes `watch`.
struct ThirteenOptions {
    std::optional<std::uint64_t> seed;  // the generator of every deal; a random one when none
    bool autopilot = false;             // seat 0 is played by the computer
    bool watch = false;                 // watched: the watch controls, the autopilot, no records
};

class ThirteenSession : public CardTableSession {
    Q_OBJECT
    // "arranging", "waiting" or "showdown".
    Q_PROPERTY(QString stage READ stageName NOTIFY stageChanged)
    // Seat 0's cards not yet in a row, in hand order: [{rank, suit, label}].
    Q_PROPERTY(QVariantList hand READ handList NOTIFY handChanged)
    // Seat 0's rows as it builds them: [front, middle, back], each [{rank, suit, label}].
    Q_PROPERTY(QVariantList rows READ rowsList NOTIFY rowsChanged)
    // HandItem identifiers ("<card id>-0") of the chosen cards of `hand`;
    // the hand view adds and removes them.
    Q_PROPERTY(QStringList selected READ selectedList WRITE setSelectedList NOTIFY selectedChanged)
    // Running totals of every seat's nets, seat 0 first.
    Q_PROPERTY(QVariantList scores READ scoresList NOTIFY scoresChanged)
    Q_PROPERTY(int round READ roundNumber NOTIFY roundChanged)
    // {id, text, icon, tint, color}; empty when there is none.
    Q_PROPERTY(QVariantMap banner READ bannerMap NOTIFY bannerChanged)
    // The last refusal for the person; empty when none. The view writes the
    // text an operation returned (or an empty text to clear it).
    Q_PROPERTY(QString notice READ noticeText WRITE setNoticeText NOTIFY noticeChanged)
    // Seats whose rows are face up, in increasing order.
    Q_PROPERTY(QVariantList revealed READ revealedList NOTIFY revealedChanged)
    // An Auto search for seat 0 is running.
    Q_PROPERTY(bool thinking READ thinking NOTIFY thinkingChanged)
    Q_PROPERTY(QStringList names READ namesList NOTIFY namesChanged)
    // The watch controls; null unless the table is watched.
    Q_PROPERTY(zv::WatchPlay* watch READ watch NOTIFY watchChanged)
    Q_PROPERTY(bool watched READ watched NOTIFY watchChanged)
    Q_PROPERTY(bool autopilot READ autopilot NOTIFY autopilotChanged)

    // The deal as the table shows it, seat 0 first (all change with gameChanged).
    // Whether each seat has set its rows.
    Q_PROPERTY(QVariantList seatsSet READ seatsSetList NOTIFY gameChanged)
    // Each seat's rows once revealed ({front, middle, back}), else null.
    Q_PROPERTY(QVariantList boards READ boardsList NOTIFY gameChanged)
    // Each seat's special hand ({raw, title, chineseTitle, points}), else
    // null: seat 0's from the deal on, the others' once revealed.
    Q_PROPERTY(QVariantList specials READ specialsList NOTIFY gameChanged)
    // Each seat: revealed and its rows a foul (a special hand never is).
    Q_PROPERTY(QVariantList fouls READ foulsList NOTIFY gameChanged)
    // The settlement, present from the moment the round is settled.
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY gameChanged)
    // Every seat's net of the round; empty until settled.
    Q_PROPERTY(QVariantList nets READ netsList NOTIFY gameChanged)
    // The seat that hit a home run; -1 when none (or not settled).
    Q_PROPERTY(int homeRun READ homeRunSeat NOTIFY gameChanged)
    // 4 × 4: entry [i][j] the duel of seat i against seat j,
    // {rows: [front, middle, back] (empty when a special hand decided), shot, points};
    // null on the diagonal. Empty until settled.
    Q_PROPERTY(QVariantList duels READ duelsList NOTIFY gameChanged)
    // Per row of seat 0 (front, middle, back): its points summed over the
    // duels against seats 1 to 3 that were played row by row; null when no
    // duel counts or before the settlement.
    Q_PROPERTY(QVariantList rowResults READ rowResultsList NOTIFY gameChanged)
    // Per seat: how many other seats it shot (duels won with a shot); zeros
    // before the settlement.
    Q_PROPERTY(QVariantList shots READ shotsList NOTIFY gameChanged)

    // Computed.
    // Seat 0's rows are 3/5/5 and out of order (special hands not considered).
    Q_PROPERTY(bool rowsFoul READ rowsFoul NOTIFY rowsChanged)
    // Arranging, and the rows complete or seat 0 holding a special hand.
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY canConfirmChanged)

public:
    enum class Stage { arranging, waiting, showdown };
    Q_ENUM(Stage)

    static constexpr std::int64_t kSeats = 4;
    static constexpr double kBannerSeconds = 1.8;
    static constexpr double kRevealSeconds = 0.55;
    static constexpr double kAfterRevealSeconds = 0.4;
    static constexpr double kAutopilotSeconds = 1.0;
    static constexpr double kWatchedNextRoundSeconds = 6.0;
    static constexpr double kNextRoundSeconds = 3.0;
    static constexpr int kWinXP = 16;
    static constexpr int kOtherXP = 6;

    using Options = ThirteenOptions;
    using Services = ThirteenServices;

    // Deals the first round; starts nothing.
    explicit ThirteenSession(Options options = {}, Services services = {}, QObject* parent = nullptr);
    ~ThirteenSession() override;

    // ---- The round ----------------------------------------------------------------
    // Opens the current deal for setting: the round's fields reset, the
    // computer players' search starts, and then either the autopilot's pause
    // or seat 0's turn clock.
    Q_INVOKABLE void startRound();
    // Deals and starts the next round; only in the showdown.
    Q_INVOKABLE void nextRound();
    // The watching person takes seat 0 (only while watched); the scores
    // start again from zero.
    Q_INVOKABLE void sitIn();
    // (stop() ends every task and the clock, and clears `thinking`.)

    // ---- Seat 0's rows ------------------------------------------------------------
    // Moves the selected cards of the hand into `row`, in hand order. Nothing
    // when the cards were moved; else the notice it published (no cards
    // picked, or not enough room). Nothing at all outside `arranging`.
    std::optional<std::string> tapRow(CP::Row row);
    // The same for the view: the row's raw number (0 front, 1 middle,
    // 2 back); the notice, or an empty text.
    Q_INVOKABLE QString tapRow(int row);
    // Returns a card from the rows to the hand; nothing for a card in no row.
    void takeBack(const Card& card);
    Q_INVOKABLE void takeBack(int rank, int suit);
    // Every card back to the hand; the selection emptied.
    Q_INVOKABLE void clearRows();
    // Auto: all thirteen dealt cards set by the search (those placed too),
    // then confirmed when `confirmAfter`. Nothing while a search runs.
    Q_INVOKABLE void autoSet(bool confirmAfter);
    // Hands seat 0's rows to the game (a special hand with incomplete rows
    // is set and confirmed by the search). Nothing when accepted or not
    // possible now; the notice it published when the rows are incomplete.
    std::optional<std::string> confirm();
    // The same for the view: the notice, or an empty text.
    Q_INVOKABLE QString confirmRows();
    // The turn clock's expiry: the time-out banner, then seat 0 is set and
    // confirmed.
    void autoSetOnTimeout();
    // Settles once seat 0 has confirmed and every computer player has set.
    void settleRound();
    // Shows a banner and clears it 1.8 s later (a new one replaces it).
    void showBanner(GameBanner banner);
    // Turns a seat face up.
    void reveal(int seat);

    void setSelected(std::set<std::string> ids);
    void setNotice(std::optional<std::string> notice);

    // ---- State ------------------------------------------------------------------
    // The current round: hands, arrangements, specials, result.
    const ThirteenGame& game() const { return game_; }
    Stage stage() const { return stage_; }
    const CP::Arrangement& rows() const { return rows_; }
    const std::vector<Card>& hand() const { return hand_; }
    const std::set<std::string>& selected() const { return selected_; }
    const std::array<std::int64_t, 4>& scores() const { return scores_; }
    std::int64_t round() const { return round_; }
    const std::optional<GameBanner>& banner() const { return banner_; }
    const std::optional<std::string>& notice() const { return notice_; }
    const std::set<int>& revealed() const { return revealed_; }
    bool thinking() const { return thinking_; }
    bool autopilot() const { return autopilot_; }
    bool watched() const { return watch_ != nullptr; }
    bool botsDone() const { return botsDone_; }
    bool rowsFoul() const;
    bool canConfirm() const;

    // The HandItem identifier of a card of a Thirteen hand: its identity and "-0".
    static std::string handItemId(const Card& card);
    // Hand order: rank from high to low, equal ranks clubs, diamonds, hearts, spades.
    static void sortHand(std::vector<Card>& cards);

    // Property readers.
    QString stageName() const;
    QVariantList handList() const;
    QVariantList rowsList() const;
    QStringList selectedList() const;
    void setSelectedList(const QStringList& ids);
    QVariantList scoresList() const;
    int roundNumber() const { return static_cast<int>(round_); }
    QVariantMap bannerMap() const;
    QString noticeText() const;
    void setNoticeText(const QString& text);
    QVariantList revealedList() const;
    QStringList namesList() const;
    QVariantList seatsSetList() const;
    QVariantList boardsList() const;
    QVariantList specialsList() const;
    QVariantList foulsList() const;
    bool hasResult() const;
    QVariantList netsList() const;
    int homeRunSeat() const;
    QVariantList duelsList() const;
    QVariantList rowResultsList() const;
    QVariantList shotsList() const;

    // ---- CardHostable / CardGuestable: a Thirteen table is never hosted ----------
    // start() opens the first round once (the view calls startRound itself).
    void start() override;
    void receiveAction(const std::string&, const Bytes&) override {}
    void peerLeft(const std::string&) override {}
    bool seatNewcomer(const std::string&, const std::string&) override { return false; }
    bool seatReturningPeer(const std::string&, const std::string&) override { return false; }
    void addWatcher(const std::string&) override {}
    void applySnapshot(const Bytes&) override {}

signals:
    void stageChanged();
    void handChanged();
    void rowsChanged();
    void selectedChanged();
    void scoresChanged();
    void roundChanged();
    void bannerChanged();
    void noticeChanged();
    void revealedChanged();
    void thinkingChanged();
    void namesChanged();
    void watchChanged();
    void autopilotChanged();
    void gameChanged();
    void canConfirmChanged();
    // A round was settled (after the scores, records and progress).
    void roundSettled(int round);

private:
    void seatRequested(std::int64_t, const std::string&, const std::string&) override {}
    void seatsChanged() override {}
    void stopping() override;

    void play(SoundCue cue, float volume) const;
    void haptic() const;
    double paced(double base) const;
    // Adds a step to `token`: sleeps `seconds`, then (watched) waits while
    // paused, then runs fn unless the task was cancelled or the session is gone.
    void sleepThen(const TaskToken& token, double seconds, std::function<void(ThirteenSession&)> fn);
    void dealRound();
    void startBots();
    void startClock();
    void autoLanded(std::optional<CP::Arrangement> found);
    void announceStep(const TaskToken& token, std::size_t step, std::int64_t net, std::optional<int> homeRun);
    void announceResult(std::int64_t net, std::optional<int> homeRun);
    void afterResult(const TaskToken& token);
    std::optional<CP::Arrangement> runSearch(std::span<const Card> cards) const;

    void setStage(Stage stage);
    void setRows(CP::Arrangement rows);
    void setHand(std::vector<Card> hand);
    void setThinking(bool thinking);
    void setRevealed(std::set<int> revealed);
    void setScores(const std::array<std::int64_t, 4>& scores);
    void setBanner(std::optional<GameBanner> banner);
    void announceConfirmable();

    std::function<void(SoundCue, float)> sound_;
    std::function<void()> haptic_;
    std::function<std::optional<CP::Arrangement>(std::span<const Card>)> search_;

    ThirteenGame game_;  // the rules value of the current round
    Stage stage_ = Stage::arranging;
    CP::Arrangement rows_;
    std::vector<Card> hand_;
    std::set<std::string> selected_;
    std::array<std::int64_t, 4> scores_{0, 0, 0, 0};
    std::int64_t round_ = 1;
    std::optional<GameBanner> banner_;
    std::optional<std::string> notice_;
    std::set<int> revealed_;
    bool thinking_ = false;
    bool autopilot_ = false;
    SeededGenerator rng_{1};
    Task autoTask_;            // the autopilot's pause, or an Auto search
    bool botsDone_ = false;
    bool confirmWhenSet_ = false;  // the running Auto search confirms when it lands
    bool lastCanConfirm_ = false;
};

}  // namespace zv
