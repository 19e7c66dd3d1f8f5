#pragma once
// The root view's state and operations: which screen the window shows and
// the object that screen carries, the room the player came from, the open
// sheet, and the two replace warnings. Every screen change is an assignment
// of the screen here, on the main thread; Main.qml draws the screen from it.
//
// Screens and what they carry:
//   menu       the venue (the entrance)
//   room       a room of the venue
//   solo       a poker TableSession against the computer
//   cards      a new card game (kind and Shengji goal); the view makes its table
//   resumed    a saved card game's session, restored
//   watching   a table of computer players (a TableSession or a card session)
//   replay     a stored replay of a game, by id
//   online     an OnlineModel: an online poker table being set up, hosted or joined
//   host       a poker TableHost: a table this device hosts for people nearby
//   hostCards  a CardTableHost: a card table hosted for people nearby
//   join       a JoinModel: looking for, joining or sitting at a table nearby
//
// The root view owns the object of the current screen; replacing the screen
// releases it (deleteLater, so a view still drawing it finds it alive until
// the event loop turns). Leaving a poker table stops its session first; a
// card-game session (resumed or watched) is stopped when it is released. A
// card-game view stops only a table it made itself.
//
// Saves that cannot be resumed are found before a room shows them: each
// time a room is shown, a saved card game whose session would refuse its
// payload and a saved poker table that fails TableSession::resumeProblem are
// refused in their stores (kept aside as they are; the room then says so and
// offers a new game instead of Resume). A resume that fails does the same.
//
// The root view knows each game only through its registrations: its table
// screens (ui/kit/TableGames.h: how a watched or resumed table is made, which
// component shows it and with what) and its replays (records/view/
// ReplayGames.h: which component shows one, its built-in demonstration).
// Only games whose screens are registered are routed (`routedGames`; poker by
// the keys "poker", "sitAndGo" and "cash"): a launch of any other card game
// changes nothing, so no button can lead to an empty screen. The window leaves any
// screen it has no view for through `leave`, so a table it cannot show is
// stopped at once.

#include "app/venue/VenueRoom.h"
#include "games/cardtable/CardTableSession.h"
#include "core/CardGames.h"
#include "games/shengji/ShengjiGoal.h"
#include "holdem/GameMode.h"
#include "platform/Scheduler.h"
#include "platform/base/Random.h"
#include "stores/ProgressStore.h"
#include "ui/table/TableChoice.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zv {

class SettingsStore;
class CardGameStore;
class ProgressStore;
class StatsStore;
class SavedGames;
class SavedPokerStore;
class ReplayStore;
class Preferences;
class GameCenter;
class OnlineModel;
class JoinModel;
class HostLink;
struct OnlineModelServices;
struct SavedCardGame;

// What the root view uses of the rest of the program; an unset member means
// the shared one.
struct RootServices {
    SettingsStore* settings = nullptr;
    CardGameStore* cardGames = nullptr;
    ProgressStore* progress = nullptr;
    StatsStore* stats = nullptr;
    SavedGames* savedGames = nullptr;
    SavedPokerStore* savedPoker = nullptr;
    ReplayStore* replays = nullptr;
    Preferences* preferences = nullptr;
    Scheduler* scheduler = nullptr;
    GameCenter* online = nullptr;                          // the online service
    RandomSource random;                                   // watched tables' seeds
    std::function<double()> now;                           // seconds since 2001
    std::function<void(ProgressToast::Kind)> celebrate;    // replaces celebrationFeedback (tests)
    std::function<std::shared_ptr<HostLink>()> hostLink;   // unset: a nearby link over Avahi
    std::function<JoinModel*()> makeJoinModel;             // unset: a join model over Avahi, not browsing
};

class RootView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString screenName READ screenName NOTIFY screenChanged)
    Q_PROPERTY(QObject* session READ screenObject NOTIFY screenChanged)
    Q_PROPERTY(QString game READ gameName NOTIFY screenChanged)
    Q_PROPERTY(QString goal READ goalName NOTIFY screenChanged)
    Q_PROPERTY(QString replayId READ replayIdText NOTIFY screenChanged)
    // How the window shows the current screen when it is a game's table or
    // replay: {route: "table" or "replay", screen: the URL of the component,
    // properties: what it is made with}; empty for any other screen.
    Q_PROPERTY(QVariantMap view READ view NOTIFY screenChanged)
    Q_PROPERTY(QString room READ roomName NOTIFY screenChanged)
    Q_PROPERTY(QString lastRoom READ lastRoomName NOTIFY lastRoomChanged)
    Q_PROPERTY(QString sheet READ sheetName WRITE setSheetName NOTIFY sheetChanged)
    Q_PROPERTY(bool replacingGame READ replacingGame NOTIFY replaceChanged)
    Q_PROPERTY(QString replaceGameMessage READ replaceGameMessage NOTIFY replaceChanged)
    Q_PROPERTY(bool replacingPoker READ replacingPoker NOTIFY replaceChanged)
    Q_PROPERTY(QStringList watchable READ watchable CONSTANT)
    Q_PROPERTY(QStringList sheets READ availableSheets CONSTANT)
    // The online service the views show (the account, friends, invitations).
    Q_PROPERTY(QObject* online READ onlineObject CONSTANT)
    // Whether the rooms look for tables nearby (the preference zvc.nearbyOn).
    Q_PROPERTY(bool nearbyOn READ nearbyOn WRITE setNearbyOn NOTIFY nearbyOnChanged)

public:
    enum class Screen { room, solo, host, hostCards, join, online, cards, resumed, watching, replay, menu };
    Q_ENUM(Screen)
    enum class MenuSheet { settings, stats, help, rewards, style, friends, watch };
    Q_ENUM(MenuSheet)

    // The delays of the sheet actions.
    static constexpr double kWatchPickDelay = 0.35;
    static constexpr double kOpenStyleDelay = 0.5;
    // Starting chips of each computer player at a watched cash table.
    static constexpr std::int64_t kWatchedCashChips = 1000;

    explicit RootView(RootServices services = {}, QObject* parent = nullptr);
    ~RootView() override;

    // ---- State ------------------------------------------------------------------
    Screen screen() const { return screen_.kind; }
    QObject* screenObject() const { return screen_.object.data(); }
    // cards, resumed, watching, replay: the game (its registration's key:
    // a card game's raw kind, or "poker").
    const std::string& game() const { return screen_.game; }
    ShengjiGoal goal() const { return screen_.goal; }
    const std::string& replayId() const { return screen_.replayId; }
    std::optional<VenueRoom> room() const { return screen_.room; }
    std::optional<VenueRoom> lastRoom() const { return lastRoom_; }
    std::optional<MenuSheet> sheet() const { return sheet_; }
    bool replacingGame() const { return replaceTarget_.has_value(); }
    bool replacingPoker() const { return static_cast<bool>(replacePoker_); }
    // The kind whose saved game a pending warning is about.
    std::optional<CardGameKind> replaceKind() const;

    // The games that have a table screen now, by their watch keys.
    static QStringList routedGames();
    QStringList watchable() const { return routedGames(); }
    // The menu sheets that have a view now.
    static QStringList availableSheets();
    // Whether the game (a card game's raw kind, or "poker") has a screen, so
    // that a tile or button for it can start it.
    Q_INVOKABLE bool canStart(const QString& game) const { return routedGames().contains(game); }

    // ---- Navigation ---------------------------------------------------------------
    // Where a table is left to: the room entered last, else the venue.
    void showExitScreen();
    void enterRoom(VenueRoom room);
    Q_INVOKABLE void leaveRoom();
    // Leaves without stopping anything (card-game views end their own sessions).
    Q_INVOKABLE void exitTable();
    // Runs `stop` to its end, then leaves.
    void stopAndExit(const std::function<void()>& stop);
    // The exit of the current screen: a poker table (solo or watched) is
    // stopped first; any other screen is left plainly (a card game's session
    // stops when it is released).
    Q_INVOKABLE void leave();

    // ---- Launching ----------------------------------------------------------------
    void startPoker(const GameMode& mode);
    void startSoloTable(const GameMode& mode);
    void startCardGame(CardGameKind kind, ShengjiGoal goal);
    void showCardGame(CardGameKind kind, ShengjiGoal goal);
    void confirmReplacingSavedGame(CardGameKind kind, std::function<void()> action);
    // Playing the computer now, or waiting for players nearby: a hosted
    // table over a new nearby link, shown as its host screen.
    bool setUpTable(const TableChoice& choice, bool wait);
    // ---- Nearby play ------------------------------------------------------------------
    // The join model of a room ("westernHall" or "cardRoom"), made with
    // browsing off the first time it is asked for; nullptr for another name.
    Q_INVOKABLE QObject* nearbyModel(const QString& room);
    // Shows the join screen over the room's join model, which the screen then
    // carries (the room makes a new one when it shows again).
    Q_INVOKABLE void showJoin(const QString& room);
    bool nearbyOn() const;
    // On from "Look for tables nearby", off again from "Stop looking".
    void setNearbyOn(bool on);
    // A hosted save reopens as a nearby card table whose former guests can
    // take their seats back.
    void resumeCardGame(const SavedCardGame& saved);
    // Resumes the saved poker table of the store; a hosted one reopens as a
    // nearby table.
    void resumePoker();
    void openSheet(MenuSheet sheet);
    void presentSheet(MenuSheet sheet) { openSheet(sheet); }
    void closeSheet();
    // Shows a stored replay of the game; nothing for a game whose replays
    // have no screen.
    void showReplay(CardGameKind kind, const std::string& id);

    // ---- Online play --------------------------------------------------------------
    // Hosts an online table inviting these friends (bare addresses; none: the
    // matchmaker lets the player pick).
    Q_INVOKABLE void inviteFriends(const QStringList& recipients);
    // Takes the invitation the player accepted: online play opens for it
    // only while the venue or a room is shown; on any other screen it is
    // dropped.
    void handleInvite();
    // Leaves online play: the matchmaker goes, the match is disconnected,
    // and the last room or the venue shows.
    Q_INVOKABLE void leaveOnline();
    // A new friends model for the friends sheet, owned by the sheet.
    Q_INVOKABLE QObject* makeFriendsModel();
    OnlineModel* onlineModel() const;
    QObject* onlineObject() const;

    // ---- Watching -------------------------------------------------------------------
    void watchBots(const TableChoice& choice);
    // The watch sheet's pick: closes the sheet now, shows the table 0.35 s later.
    void watchPicked(const TableChoice& choice);
    // The rewards sheet's "Open Style": the style sheet 0.5 s later.
    Q_INVOKABLE void openStyleLater();

    // ---- The replace warnings ---------------------------------------------------------
    // "Start a New Game" (true) or "Cancel"/closed (false).
    Q_INVOKABLE void answerReplaceGame(bool replace);
    Q_INVOKABLE void answerReplacePoker(bool replace);
    QString replaceGameMessage() const;

    // ---- Appearing, activation, celebrations -------------------------------------------
    // Runs when the window's content appears: installs the celebration
    // feedback and runs a demonstration replay when a preference asks (a
    // game's replay registration names its preference; the first game asked
    // for opens, so at most one does).
    Q_INVOKABLE void demoReplayHook();
    // Stores the game's built-in demonstration replay (unless it is stored
    // already) and shows it; false for a game that has none.
    bool showDemonstration(CardGameKind kind);
    void celebrationFeedback(ProgressToast::Kind kind);
    void scenePhaseChanged(bool active);

    // ---- For the views (text keys) ---------------------------------------------------
    Q_INVOKABLE void enterRoomNamed(const QString& room);
    // The set-up sheet's choice, {type: "cards", kind, goal} or {type:
    // "poker", variant, tournament, structure, seats}; false when the choice
    // cannot be read or the table cannot be opened.
    Q_INVOKABLE bool setUpTableFrom(const QVariantMap& choice, bool wait);
    // The table choice of a set-up sheet's map; nothing when it cannot be read.
    static std::optional<TableChoice> tableChoiceFrom(const QVariantMap& choice);
    Q_INVOKABLE void startCardGameNamed(const QString& kind, const QString& goal = QStringLiteral("quick"));
    Q_INVOKABLE void watchPickedGame(const QString& game);
    Q_INVOKABLE void watchGame(const QString& game);
    // Watches computer players at the table a set-up choice names (a room's
    // poker tile); nothing when the choice cannot be read.
    Q_INVOKABLE void watchTable(const QVariantMap& choice);
    // Resumes the saved game of that kind; false when none can be resumed.
    Q_INVOKABLE bool resumeSavedGame(const QString& kind);
    Q_INVOKABLE bool hasSavedGame(const QString& kind) const;
    // Resumes the saved poker table; false when none can be resumed.
    Q_INVOKABLE bool resumeSavedPoker();
    // A new game in place of the save of `kind` (a card game's raw kind, or
    // "poker"): the same game with the save's goal, or a solo poker table of
    // its mode. A refused save is replaced without a warning (it is kept
    // aside); a save that can be resumed asks first, as any new game does.
    Q_INVOKABLE void startNewGameFor(const QString& kind);
    // Whether the saved poker table can be taken up as it is: one that passes
    // TableSession::resumeProblem.
    Q_INVOKABLE bool canResumeSavedPoker() const;
    // The same by the game's raw kind; nothing for an unknown kind.
    Q_INVOKABLE void showReplay(const QString& kind, const QString& id);
    // The id of the game's newest stored replay, or "" when none is stored.
    Q_INVOKABLE QString newestReplay(const QString& kind) const;

    // The reference renderings' names of the registered games' screens, in
    // the order of registration: "<name>" (a new table), "<name>-watch" and,
    // for a game that keeps replays, "<name>-replay".
    Q_INVOKABLE QStringList gameScreenNames() const;
    // Opens the game screen of that name; false for any other name.
    Q_INVOKABLE bool openGameScreen(const QString& name);
    // A registered game's reference page: {url, properties}; empty for any
    // other name. gameReferencePages: every such name.
    Q_INVOKABLE QVariantMap gameReferencePage(const QString& name) const;
    Q_INVOKABLE QStringList gameReferencePages() const;

    // The table choice a watch key names (a card game's raw kind, "shengji" (full match),
    // "sitAndGo" (6 players, standard), "cash" (6 seats), …); nothing for an
    // unknown key.
    static std::optional<TableChoice> watchChoice(std::string_view key);

    QString screenName() const;
    QString gameName() const { return QString::fromStdString(screen_.game); }
    QString goalName() const { return QString::fromUtf8(rawValue(screen_.goal).data()); }
    QString replayIdText() const { return QString::fromStdString(screen_.replayId); }
    QVariantMap view() const;
    QString roomName() const;
    QString lastRoomName() const;
    QString sheetName() const;
    void setSheetName(const QString& name);

signals:
    void screenChanged();
    void lastRoomChanged();
    void sheetChanged();
    void replaceChanged();
    void nearbyOnChanged();

private:
    struct ScreenValue {
        Screen kind = Screen::menu;
        QPointer<QObject> object;  // owned: released when the screen changes
        std::string game;
        ShengjiGoal goal = ShengjiGoal::quick;
        std::string replayId;
        std::optional<VenueRoom> room;
    };
    struct ReplaceTarget {
        CardGameKind kind;
        std::function<void()> action;
    };

    void setScreen(ScreenValue value);
    // Refuses, in their stores, the saves that could not be resumed as they are.
    void setAsideRefusedSaves();
    // Refuses the store's save of `saved.kind` when it is `saved`.
    void refuseSavedGame(const SavedCardGame& saved);
    void setLastRoom(std::optional<VenueRoom> room);
    void resumeHostedCardGame(const SavedCardGame& saved);
    bool routed(std::string_view game) const;
    void runDemonstrations();
    // What a card table is made with: the root's stores, clock and random source.
    CardTableServices cardTableServices() const;

    SettingsStore& settings() const;
    GameCenter& online() const;
    void showOnline(OnlineModel* model);
    OnlineModelServices onlineServices() const;
    SavedGames& savedGames() const;
    SavedPokerStore& savedPoker() const;
    ReplayStore& replays() const;
    Preferences& preferences() const;
    Scheduler& scheduler() const;
    ProgressStore& progress() const;
    double now() const;

    RootServices services_;
    ScreenValue screen_;
    std::optional<VenueRoom> lastRoom_;
    std::optional<MenuSheet> sheet_;
    std::optional<ReplaceTarget> replaceTarget_;
    std::function<void()> replacePoker_;
    Task watchTask_;
    Task styleTask_;
    std::map<VenueRoom, QPointer<JoinModel>> joinModels_;
};

}  // namespace zv
