#pragma once
// The animation state of one poker table as one viewer sees it: the deal of
// each hand, the board turned up card by card, the win celebration, the
// all-in stamp, the dealer's line and face, tips flying to the dealer, emote
// bubbles, banners, the jackpot draw, and the armed pre-action.
//
// The model is fed the viewer's TableState, whatever runs the table: a solo
// or watched TableSession, or a guest's RemoteTable that gets the host's
// states. It takes each state (ingest, or automatically from a `driver`),
// derives the effect events from the previous one (FXEvent::diff) and
// publishes what the table scene draws; timed steps run on the Scheduler and
// take the effects away again. `shownState` is the state with what the
// running effects still hide taken out (cards not yet dealt, board cards not
// yet turned): the screen draws the seats, the log and the coach from it.
//
// Times (seconds): the dealer's line stays 2.0 and its face 1.8; a banner 3.0;
// the all-in stamp 1.3; an emote bubble 2.8; a tip flight 1.4. A celebration
// shows 0.5 after the win for 3.2 (4.2 for a big pot, 2.4 when the viewer did
// not win). A pre-action plays 0.45 after the turn comes, or after the deal
// ends when that is later. Deal and board by speed (slow, normal, fast): the
// pause before the first card 0.6/0.45/0.2, then one card every
// 0.1/0.07/0.035, one board card every 0.22/0.15/0.08 after a first wait of
// 0.28. A card flies 0.3: its seat unlocks 0.27 after its last card leaves
// the deck, and the deal ends 0.4 after the last card.
//
// Tasks are Task handles of the model: replacing one cancels the old, and
// destroying the model cancels them all. Only the removal of a tip flight is
// fire-and-forget, and it checks that the model still exists.
//
// For the views every field is also a property; seats are numbers (a seat's
// id), absent values are -1, empty texts or empty maps. Texts are localised;
// `dealerLine` may hold a player's name and is shown as plain text.
//
// Main thread only.

#include "core/SoundCues.h"
#include "holdem/HoldemHand.h"
#include "holdem/session/TableDriver.h"
#include "holdem/session/TableEffects.h"
#include "net/wire/TableState.h"
#include "platform/Haptics.h"
#include "platform/Scheduler.h"
#include "stores/SettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zv {

// One card of the current deal on its way to a seat.
struct DealFlight {
    std::int64_t id = 0;     // its place in the deal, from 0
    std::int64_t seat = 0;
    std::int64_t round = 0;  // the pass around the table, 0 for each seat's first card
    friend bool operator==(const DealFlight&, const DealFlight&) = default;
};

// A tip on its way to the dealer.
struct TipFlight {
    std::string id;  // a UUID
    std::int64_t seat = 0;
    std::int64_t amount = 0;
    friend bool operator==(const TipFlight&, const TipFlight&) = default;
};

// The win celebration over the winners' seats.
struct Celebration {
    std::string id;  // a UUID
    std::vector<std::int64_t> seats;
    bool meWon = false;
    bool big = false;
    double start = 0;  // Scheduler time it began
    friend bool operator==(const Celebration&, const Celebration&) = default;
};

// The banner over the table.
struct TableBanner {
    std::string id;    // a UUID
    std::string icon;  // a symbol name
    std::string title;
    std::string subtitle;
    friend bool operator==(const TableBanner&, const TableBanner&) = default;
};

// Whether the pre-action toggles are offered: the viewer holds cards and
// chips in the hand, is not all in, and another seat is to act or the cards
// are being dealt.
bool canPreAct(const TableState& state);

// What the model uses of the application; anything left empty is the shared one.
struct TableFXServices {
    Scheduler* scheduler = nullptr;
    // Plays a cue at a volume after a delay (SoundManager::shared()).
    std::function<void(SoundCue cue, float volume, double delay)> sound;
    // Haptic feedback (through SoundManager::shared(), which checks the preference).
    std::function<void(Haptics::Pattern pattern)> haptic;
};

class TableFXModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(zv::TableDriver* driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(QVariantList flights READ flightsList NOTIFY dealChanged)
    Q_PROPERTY(int launched READ launchedCount NOTIFY dealChanged)
    Q_PROPERTY(bool dealing READ dealing NOTIFY dealChanged)
    Q_PROPERTY(QVariantList unlocked READ unlockedList NOTIFY dealChanged)
    Q_PROPERTY(bool shuffling READ shuffling NOTIFY dealChanged)
    Q_PROPERTY(int lastDealtSeat READ lastDealtSeatNumber NOTIFY dealChanged)
    Q_PROPERTY(int shownBoard READ shownBoardCount NOTIFY shownBoardChanged)
    Q_PROPERTY(QVariantMap celebration READ celebrationMap NOTIFY celebrationChanged)
    Q_PROPERTY(int allInSeat READ allInSeatNumber NOTIFY stampChanged)
    Q_PROPERTY(int allInTick READ allInTickCount NOTIFY stampChanged)
    Q_PROPERTY(QString dealerLine READ dealerLineText NOTIFY dealerLineChanged)
    Q_PROPERTY(QString dealerMood READ dealerMoodText NOTIFY dealerMoodChanged)
    Q_PROPERTY(QVariantList tipFlights READ tipFlightsList NOTIFY tipFlightsChanged)
    Q_PROPERTY(QVariantMap bubbles READ bubblesMap NOTIFY bubblesChanged)
    Q_PROPERTY(QVariantMap tableBanner READ tableBannerMap NOTIFY tableBannerChanged)
    Q_PROPERTY(QVariantMap jackpotSpin READ jackpotSpinMap NOTIFY jackpotSpinChanged)
    Q_PROPERTY(QString preAction READ preActionText WRITE setPreActionText NOTIFY preActionChanged)
    Q_PROPERTY(bool canPreAct READ canPreActNow NOTIFY shownChanged)
    Q_PROPERTY(QVariantMap shown READ shownMap NOTIFY shownChanged)

public:
    using Speed = SettingsStore::Speed;
    using Services = TableFXServices;

    explicit TableFXModel(Services services = {}, QObject* parent = nullptr);
    ~TableFXModel() override;

    // ---- Feeding -------------------------------------------------------------------
    // Takes the next state of the table at a speed.
    void ingest(const TableState& state, Speed speed);
    // Ingests the driver's state now and whenever it changes, at `speed`, and
    // sends pre-actions to the driver. Nothing when null.
    TableDriver* driver() const { return driver_; }
    void setDriver(TableDriver* driver);
    int speed() const { return static_cast<int>(speed_); }
    void setSpeed(int raw);  // 0 slow, 1 normal, 2 fast; others ignored
    // Where a pre-action goes (the driver's act when a driver is set).
    void setAct(std::function<void(PokerAction)> act) { act_ = std::move(act); }
    // Stops every task; what is on screen stays as it is.
    Q_INVOKABLE void cancelAll();

    // The state with undealt cards and unturned board cards taken out.
    TableState shownState(const TableState& state) const;
    // The last state ingested.
    const std::optional<TableState>& last() const { return last_; }

    // ---- What the scene draws --------------------------------------------------------
    const std::vector<DealFlight>& flights() const { return flights_; }
    std::int64_t launched() const { return launched_; }
    bool dealing() const { return dealing_; }
    const std::set<std::int64_t>& unlocked() const { return unlocked_; }
    bool shuffling() const { return shuffling_; }
    std::int64_t lastDealtSeat() const { return lastDealtSeat_; }
    std::int64_t shownBoard() const { return shownBoard_; }
    const std::optional<Celebration>& celebration() const { return celebration_; }
    std::optional<std::int64_t> allInSeat() const { return allInSeat_; }
    std::int64_t allInTick() const { return allInTick_; }
    const std::optional<std::string>& dealerLine() const { return dealerLine_; }
    DealerMood dealerMood() const { return dealerMood_; }
    const std::vector<TipFlight>& tipFlights() const { return tipFlights_; }
    const std::map<std::int64_t, std::int64_t>& bubbles() const { return bubbles_; }
    const std::optional<TableBanner>& tableBanner() const { return tableBanner_; }
    const std::optional<JackpotInfo>& jackpotSpin() const { return jackpotSpin_; }
    std::optional<PreAction> preAction() const { return preAction_; }
    void setPreAction(std::optional<PreAction> action);
    // The Scheduler time at which the current deal's last card lands.
    double dealEndsAt() const { return dealEndsAt_; }

    // ---- The same for the views --------------------------------------------------------
    QVariantList flightsList() const;
    int launchedCount() const { return static_cast<int>(launched_); }
    QVariantList unlockedList() const;
    int lastDealtSeatNumber() const { return static_cast<int>(lastDealtSeat_); }
    int shownBoardCount() const { return static_cast<int>(shownBoard_); }
    QVariantMap celebrationMap() const;
    int allInSeatNumber() const { return allInSeat_ ? static_cast<int>(*allInSeat_) : -1; }
    int allInTickCount() const { return static_cast<int>(allInTick_); }
    QString dealerLineText() const;
    QString dealerMoodText() const;
    QVariantList tipFlightsList() const;
    QVariantMap bubblesMap() const;
    QVariantMap tableBannerMap() const;
    QVariantMap jackpotSpinMap() const;
    QString preActionText() const;
    void setPreActionText(const QString& raw);  // "checkFold", "callAny"; anything else clears
    bool canPreActNow() const { return last_ && canPreAct(*last_); }
    QVariantMap shownMap() const;
    // What a bubble shows for an emote code (empty outside the catalogue).
    Q_INVOKABLE QString emoteText(qint64 code) const;
    Q_INVOKABLE bool emoteIsPhrase(qint64 code) const { return Emote::isCatalogued(code) && code >= Emote::kFirstPhrase; }
    // The toggle's label of "checkFold" or "callAny" (empty for anything else).
    Q_INVOKABLE QString preActionLabelOf(const QString& raw) const;

signals:
    void driverChanged();
    void speedChanged();
    void dealChanged();
    void shownBoardChanged();
    void celebrationChanged();
    void stampChanged();
    void dealerLineChanged();
    void dealerMoodChanged();
    void tipFlightsChanged();
    void bubblesChanged();
    void tableBannerChanged();
    void jackpotSpinChanged();
    void preActionChanged();
    // A new state was ingested, or what it hides changed.
    void shownChanged();

private:
    // Cancels the task in `handle` and puts a new one there; its steps are
    // scheduled on the token, so a step never lands on a later task.
    static TaskToken replace(Task& handle);
    void play(SoundCue cue, float volume = 1.0f, double delay = 0.0);
    void haptic(Haptics::Pattern pattern);

    void effect(const FXEvent& event, const TableState& next, Speed speed);
    void startDealFlights(const TableState& state, Speed speed);
    void dealStep(const TaskToken& token, std::size_t index, double interval, std::int64_t passes);
    void endDeal();
    void revealBoard(const TableState& state, Speed speed, bool instant);
    void revealStep(const TaskToken& token, double interval);
    void startLine(std::string line, double delay);
    void setMood(DealerMood mood);
    void stampAllIn(std::int64_t seat);
    void showBanner(TableBanner banner, double delay);
    void showBubble(const EmoteInfo& emote);
    void flyTip(const TipInfo& tip, const TableState& next);
    void celebrate(const FXEvent::HandWon& won);
    void clearStalePreAction(const TableState* previous, const TableState& next);
    void scheduleAutoAction();
    void playPreAction();

    void setShownBoard(std::int64_t count);
    void setDealerLine(std::optional<std::string> line);
    void setCelebration(std::optional<Celebration> celebration);
    void setAllInSeat(std::optional<std::int64_t> seat);
    void setTableBanner(std::optional<TableBanner> banner);
    void ingestDriverState();

    Scheduler& scheduler_;
    std::function<void(SoundCue, float, double)> sound_;
    std::function<void(Haptics::Pattern)> haptic_;
    std::function<void(PokerAction)> act_;
    QPointer<TableDriver> driver_;
    QMetaObject::Connection driverConnection_;
    Speed speed_ = Speed::normal;

    std::optional<TableState> last_;
    std::vector<DealFlight> flights_;
    std::int64_t launched_ = 0;
    bool dealing_ = false;
    std::set<std::int64_t> unlocked_;
    bool shuffling_ = false;
    std::int64_t lastDealtSeat_ = 0;
    std::int64_t shownBoard_ = 0;
    std::optional<Celebration> celebration_;
    std::optional<std::int64_t> allInSeat_;
    std::int64_t allInTick_ = 0;
    std::optional<std::string> dealerLine_;
    DealerMood dealerMood_ = DealerMood::calm;
    std::vector<TipFlight> tipFlights_;
    std::map<std::int64_t, std::int64_t> bubbles_;
    std::optional<TableBanner> tableBanner_;
    std::optional<JackpotInfo> jackpotSpin_;
    std::optional<PreAction> preAction_;
    double dealEndsAt_ = 0;  // the distant past

    Task dealTask_;
    std::vector<Task> unlockTasks_;
    Task boardTask_;
    bool revealing_ = false;  // a reveal holds boardTask_
    Task autoTask_;
    Task celebrationTask_;
    Task stampTask_;
    Task bannerTask_;
    Task lineTask_;
    Task moodTask_;
    std::map<std::int64_t, Task> bubbleTasks_;
    mutable std::optional<QVariantMap> shownCache_;
};

}  // namespace zv
