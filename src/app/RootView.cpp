/*
 * Keeps which screen the window shows and carries out the moves between screens. The methods that
 * launch, resume, watch or go online build a ScreenValue, with a session or host object where one
 * is needed, and pass it to setScreen, which takes ownership, tells the views and releases the
 * object it replaced. Views read the outcome through screenName and view(). A start that would
 * overwrite a saved game is parked as a closure until answerReplaceGame or answerReplacePoker
 * settles it. The service accessors prefer what RootServices holds and fall back on the shared
 * instances, and lastRoom_ decides where leaving a table leads.
 */
#include "app/RootView.h"

#include "app/online/FriendsModel.h"

#include "core/BotProfile.h"
#include "core/SeededGenerator.h"
#include "core/SoundCues.h"
#include "holdem/session/OnlineModel.h"
#include "holdem/session/SavedPokerGame.h"
#include "holdem/session/TableSession.h"
#include "holdem/session/TableHost.h"
#include "net/CardTableHost.h"
#include "net/NearbyLinks.h"
#include "ui/lobby/JoinModel.h"
#include "net/GameCenter.h"
#include "platform/AppEvents.h"
#include "platform/Preferences.h"
#include "platform/base/Text.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "records/view/ReplayGames.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/SoundManager.h"
#include "stores/StatsStore.h"
#include "stores/WatchPlay.h"
#include "ui/kit/TableGames.h"
#include "ui/progress/ProgressLook.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace zv {

namespace {

// The names under which views know the screens. The count in the type must match the rows: one row
// too few compiles, but leaves a value-initialised pair whose name is null. A screen with no row
// is reported as "menu" by screenName.
constexpr std::array<std::pair<RootView::Screen, const char*>, 11> kScreenNames{{
    {RootView::Screen::room, "room"},
    {RootView::Screen::solo, "solo"},
    {RootView::Screen::host, "host"},
    {RootView::Screen::hostCards, "hostCards"},
    {RootView::Screen::join, "join"},
    {RootView::Screen::online, "online"},
    {RootView::Screen::cards, "cards"},
    {RootView::Screen::resumed, "resumed"},
    {RootView::Screen::watching, "watching"},
    {RootView::Screen::replay, "replay"},
    {RootView::Screen::menu, "menu"},
}};

// Read in both directions, by sheetName and setSheetName, so each name must be unique and not
// empty: setSheetName takes an empty name as a request to close the sheet.
constexpr std::array<std::pair<RootView::MenuSheet, const char*>, 7> kSheetNames{{
    {RootView::MenuSheet::settings, "settings"},
    {RootView::MenuSheet::stats, "stats"},
    {RootView::MenuSheet::help, "help"},
    {RootView::MenuSheet::rewards, "rewards"},
    {RootView::MenuSheet::style, "style"},
    {RootView::MenuSheet::friends, "friends"},
    {RootView::MenuSheet::watch, "watch"},
}};

// The key of the watched poker table among the routed games.
constexpr std::string_view kPokerGame = "poker";

// The value of a game's demonstration preference that asks for its
// demonstration replay at launch.
const QString kDemoValue = QStringLiteral("demo");

// The name of the dealer this device's tables show now: the stored choice
// ("zvc.dealerWho"), or the dealer of the day.
std::string tableDealerName(const RootServices& root) {
    // Read again whenever a table's services are built, so a changed choice reaches the tables
    // made after it. With nothing stored, "today" is looked up.
    const Preferences& prefs = root.preferences ? *root.preferences : Preferences::standard();
    const progress::DealersObject dealers(nullptr, root.progress);
    const std::string choice = prefs.string(QStringLiteral("zvc.dealerWho")).value_or(QStringLiteral("today")).toStdString();
    return progress::dealerNamed(choice, dealers.today(), dealers.pictureExists()).name;
}

// What the tables use of the root view's services (an unset member still
// means the shared one).
TableServices tableServicesFrom(const RootServices& root) {
    TableServices services;
    services.settings = root.settings;
    services.stats = root.stats;
    services.progress = root.progress;
    services.scheduler = root.scheduler;
    services.systemRandom = root.random;
    services.dealerNames = {tableDealerName(root)};
    return services;
}

// The same for a table that people on other devices join: each of them sees
// the dealer they chose, so every dealer's name is kept from the computer
// players.
TableServices hostedTableServicesFrom(const RootServices& root) {
    TableServices services = tableServicesFrom(root);
    services.dealerNames.clear();
    for (const progress::Dealer& dealer : progress::dealerRoster()) services.dealerNames.push_back(dealer.name);
    return services;
}

// Whether a session of the save's game takes its payload up: the strict
// decoding and shape checks of the game's restore, which a card-table host
// resumes through as well. Nothing for a game whose saves this program cannot
// resume at all.
std::optional<bool> payloadRestores(const SavedCardGame& saved) {
    // There are three answers: nullopt when no game is registered under the key or the game has no
    // restore check, otherwise the verdict of that check. setAsideRefusedSaves acts just on an
    // explicit false, so a save that cannot be judged stays where it is.
    const ui::TableGame* game = ui::registeredTableGame(rawValue(saved.kind));
    if (!game || !game->restores) return std::nullopt;
    return game->restores(saved.payload);
}

// Stops a card game's table that its screen no longer shows.
void stopCardTable(QObject* object) {
    // The object does not say which game it belongs to, so it is offered to each registered stop
    // function in turn. A stop function must therefore ignore objects of other types, including
    // the hosts and models that release() passes through here.
    if (!object) return;
    for (const ui::TableGame* game : ui::registeredTableGames())
        if (game->stop) game->stop(object);
}

// Stops a card game's table and deletes the screen's object once the event
// loop turns, so a view that is still being torn down can read it. Online
// play that is let go leaves its match.
void release(QPointer<QObject>& object) {
    // Each cast gives null for an object of another class, so the calls that do not fit are
    // skipped. The order matters: play is stopped and connections are closed now, while the
    // deletion waits for the event loop.
    stopCardTable(object.data());
    if (auto* online = qobject_cast<OnlineModel*>(object.data())) online->leave();
    if (auto* host = qobject_cast<TableHost*>(object.data())) host->close();
    if (auto* cardHost = qobject_cast<CardTableHost*>(object.data())) cardHost->close();
    if (auto* join = qobject_cast<JoinModel*>(object.data())) join->leave();
    // Checked again, because the QPointer is null by now if one of the calls above led to the
    // object's deletion.
    if (object) object->deleteLater();
    object.clear();
}

}  // namespace

// services_ is filled in the initialiser list, before the body calls online(), so an online
// service given by the caller is the one connected to.
RootView::RootView(RootServices services, QObject* parent) : QObject(parent), services_(std::move(services)) {
    // The online service exists from the moment the root view does, so
    // sign-in has begun before online play is opened.
    connect(&online(), &GameCenter::acceptedInviteChanged, this, [this] { handleInvite(); });
}

// The delayed tasks are cancelled first, so neither opens a table or a sheet while the current one
// is being taken down.
RootView::~RootView() {
    watchTask_.cancel();
    styleTask_.cancel();
    // A table still running stops with the window.
    if (auto* table = qobject_cast<TableSession*>(screen_.object.data())) table->stop();
    stopCardTable(screen_.object.data());
    if (auto* model = qobject_cast<OnlineModel*>(screen_.object.data())) model->leave();
    // Deleted here and not left to QObject's clean-up of children, which runs after this class's
    // own members are gone. It is immediate, as there may be no further turn of the event loop for
    // deleteLater. For a screen without an object this deletes null, which does nothing.
    delete screen_.object.data();
}

// ---- Services -------------------------------------------------------------------

SettingsStore& RootView::settings() const {
    return services_.settings ? *services_.settings : SettingsStore::shared();
}
GameCenter& RootView::online() const { return services_.online ? *services_.online : GameCenter::shared(); }
SavedGames& RootView::savedGames() const {
    return services_.savedGames ? *services_.savedGames : SavedGames::shared();
}
SavedPokerStore& RootView::savedPoker() const {
    return services_.savedPoker ? *services_.savedPoker : SavedPokerStore::shared();
}
ReplayStore& RootView::replays() const { return services_.replays ? *services_.replays : ReplayStore::shared(); }
Preferences& RootView::preferences() const {
    return services_.preferences ? *services_.preferences : Preferences::standard();
}
Scheduler& RootView::scheduler() const { return services_.scheduler ? *services_.scheduler : Scheduler::shared(); }
ProgressStore& RootView::progress() const {
    return services_.progress ? *services_.progress : ProgressStore::shared();
}
// Without a clock of its own, the root view takes the time from its scheduler, so a scheduler
// given in the services also sets the time used for demonstration replays.
double RootView::now() const { return services_.now ? services_.now() : scheduler().now(); }

// ---- State ------------------------------------------------------------------------

void RootView::setScreen(ScreenValue value) {
    // The old object is remembered here but released only after screenChanged, so the views can
    // move off it while it still exists. The QPointer turns null if a handler of that signal
    // deletes it in the meantime.
    QPointer<QObject> previous = screen_.object;
    screen_ = std::move(value);
    // From here the root view owns the object, which is why callers pass the result of release()
    // or a bare new. Having a parent also keeps the QML engine from claiming it.
    if (screen_.object) screen_.object->setParent(this);
    // Before the room is drawn, so it never offers Resume for what cannot be.
    if (screen_.kind == Screen::room) setAsideRefusedSaves();
    emit screenChanged();
    // A new value may carry the same object as the old one; it is still on show then and must not
    // be released.
    if (previous && previous != screen_.object) release(previous);
}

void RootView::setAsideRefusedSaves() {
    // Collected in one pass and refused in a second, because refuse() changes the store whose list
    // the first loop is walking.
    std::vector<SavedCardGame> refused;
    for (const SavedCardGame& saved : savedGames().games()) {
        const std::optional<bool> restores = payloadRestores(saved);
        // All three conditions are needed: the game can be opened here, its restore check gave an
        // answer, and that answer was no. A nullopt from payloadRestores leaves the save alone.
        if (routed(rawValue(saved.kind)) && restores && !*restores) refused.push_back(saved);
    }
    for (const SavedCardGame& saved : refused) savedGames().refuse(saved.kind);
    if (const auto& poker = savedPoker().game(); poker && TableSession::resumeProblem(*poker)) savedPoker().refuse();
}

void RootView::refuseSavedGame(const SavedCardGame& saved) {
    // Refuses the save only if the store still holds this very one. A newer save of the same game,
    // written since the caller took its copy, is kept.
    if (savedGames().game(saved.kind) == saved) savedGames().refuse(saved.kind);
}

void RootView::setLastRoom(std::optional<VenueRoom> room) {
    // Views are told only of a real change, so entering the same room twice sends one signal.
    // Clearing the room makes showExitScreen lead out to the screen that leaveRoom sets.
    if (lastRoom_ == room) return;
    lastRoom_ = room;
    emit lastRoomChanged();
}

std::optional<CardGameKind> RootView::replaceKind() const {
    if (!replaceTarget_) return std::nullopt;
    return replaceTarget_->kind;
}

QStringList RootView::routedGames() {
    // Read from the registry at each call, so no game is routed until registerGames has run. With
    // poker registered, the list also gains sitAndGo and cash, the keys that watchChoice turns
    // into poker tables.
    QStringList games;
    for (const ui::TableGame* game : ui::registeredTableGames()) games.push_back(QString::fromStdString(game->key));
    // The watched poker tables go by their own keys.
    if (games.contains(QLatin1String(kPokerGame.data(), static_cast<qsizetype>(kPokerGame.size()))))
        games << QStringLiteral("sitAndGo") << QStringLiteral("cash");
    return games;
}

QStringList RootView::availableSheets() {
    // A fixed list that leaves out the friends sheet, although setSheetName can open that one by
    // name.
    return {QStringLiteral("watch"), QStringLiteral("settings"), QStringLiteral("stats"), QStringLiteral("style"),
            QStringLiteral("rewards"), QStringLiteral("help")};
}

bool RootView::routed(std::string_view game) const {
    // The length is passed along because a string_view need not end in a null character.
    return routedGames().contains(QString::fromUtf8(game.data(), static_cast<qsizetype>(game.size())));
}

QString RootView::screenName() const {
    for (const auto& [kind, name] : kScreenNames)
        if (kind == screen_.kind) return QString::fromLatin1(name);
    return QStringLiteral("menu");
}

QString RootView::roomName() const {
    // Reads up to the terminating null, so the text behind rawValue must be null-terminated.
    // lastRoomName relies on the same.
    return screen_.room ? QString::fromUtf8(rawValue(*screen_.room).data()) : QString();
}

QString RootView::lastRoomName() const {
    return lastRoom_ ? QString::fromUtf8(rawValue(*lastRoom_).data()) : QString();
}

QString RootView::sheetName() const {
    if (!sheet_) return {};
    for (const auto& [kind, name] : kSheetNames)
        if (kind == *sheet_) return QString::fromLatin1(name);
    return {};
}

void RootView::setSheetName(const QString& name) {
    if (name.isEmpty()) {
        closeSheet();
        return;
    }
    // A name that is not in the table falls out of the loop and leaves the open sheet as it is.
    for (const auto& [kind, text] : kSheetNames) {
        if (name == QLatin1String(text)) {
            openSheet(kind);
            return;
        }
    }
}

// ---- Navigation ---------------------------------------------------------------------

void RootView::showExitScreen() {
    // Returns to the room last entered. With none, next stays a default ScreenValue, the same
    // value that leaveRoom sets.
    ScreenValue next;
    if (lastRoom_) {
        next.kind = Screen::room;
        next.room = lastRoom_;
    }
    setScreen(std::move(next));
}

void RootView::enterRoom(VenueRoom room) {
    // The room is recorded before the screen changes, so a view that reacts to screenChanged
    // already reads the new lastRoomName.
    setLastRoom(room);
    ScreenValue next;
    next.kind = Screen::room;
    next.room = room;
    setScreen(std::move(next));
}

void RootView::enterRoomNamed(const QString& room) {
    if (const auto parsed = venueRoomFromRaw(room.toStdString())) enterRoom(*parsed);
}

// Turns the map a view sends into a choice, or into nothing when a needed field does not parse.
// For cards, an unknown kind gives up while an unknown goal becomes quick. For poker, variant,
// structure and seats must all be valid: 2 and 9 seats pass, 1 and 10 do not. A missing tournament
// flag reads as false, which means a cash table.
std::optional<TableChoice> RootView::tableChoiceFrom(const QVariantMap& choice) {
    const QString type = choice.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("cards")) {
        const auto kind = cardGameKindFromRaw(choice.value(QStringLiteral("kind")).toString().toStdString());
        const auto goal = shengjiGoalFromRaw(choice.value(QStringLiteral("goal")).toString().toStdString());
        if (!kind) return std::nullopt;
        return TableChoice::cards(*kind, goal.value_or(ShengjiGoal::quick));
    }
    if (type == QLatin1String("poker")) {
        const auto variant = pokerVariantFromRaw(choice.value(QStringLiteral("variant")).toString().toStdString());
        const auto structure =
            tournamentStructureFromRaw(choice.value(QStringLiteral("structure")).toString().toStdString());
        bool ok = false;
        const int seats = choice.value(QStringLiteral("seats")).toInt(&ok);
        if (!variant || !structure || !ok || seats < 2 || seats > 9) return std::nullopt;
        return TableChoice::poker(*variant, choice.value(QStringLiteral("tournament")).toBool(), *structure, seats);
    }
    return std::nullopt;
}

bool RootView::setUpTableFrom(const QVariantMap& choice, bool wait) {
    const auto parsed = tableChoiceFrom(choice);
    if (!parsed) return false;
    // Checked here because showCardGame drops an unrouted game silently while setUpTable still
    // returns true. Without this line the view would be told that a table had opened.
    if (const auto* cards = parsed->asCards(); cards && !routed(rawValue(cards->kind))) return false;
    if (parsed->asPoker() && !routed(kPokerGame)) return false;
    return setUpTable(*parsed, wait);
}

void RootView::leaveRoom() {
    setLastRoom(std::nullopt);
    setScreen(ScreenValue{});
}

void RootView::exitTable() { showExitScreen(); }

void RootView::stopAndExit(const std::function<void()>& stop) {
    // The stop runs while the table is still the current screen, before setScreen passes it to
    // release().
    if (stop) stop();
    showExitScreen();
}

QObject* RootView::nearbyModel(const QString& room) {
    const auto parsed = venueRoomFromRaw(room.toStdString());
    if (!parsed) return nullptr;
    // One model is kept for each room, made when first asked for, so a view that asks again gets
    // the same one. The subscript adds a null entry for a new room, and an entry whose model has
    // been deleted is null as well; both are filled below.
    QPointer<JoinModel>& model = joinModels_[*parsed];
    if (!model) {
        model = services_.makeJoinModel ? services_.makeJoinModel() : new JoinModel(false);
        model->setParent(this);
    }
    return model.data();
}

bool RootView::nearbyOn() const { return preferences().boolean(QStringLiteral("zvc.nearbyOn")); }

void RootView::setNearbyOn(bool on) {
    // The stored preference is the only copy of this state, so it is compared and written
    // directly. Setting the value it already has sends no signal.
    if (nearbyOn() == on) return;
    preferences().setBoolean(QStringLiteral("zvc.nearbyOn"), on);
    emit nearbyOnChanged();
}

void RootView::showJoin(const QString& room) {
    auto* model = qobject_cast<JoinModel*>(nearbyModel(room));
    if (!model) return;
    // The model passes from the map to the screen. Left in the map, it would be handed out again
    // by nearbyModel after the screen had released it; erased, the next request makes a new one.
    // The room can be parsed again without a check because nearbyModel returned a model, which it
    // does only for a valid name.
    joinModels_.erase(*venueRoomFromRaw(room.toStdString()));
    ScreenValue next;
    next.kind = Screen::join;
    next.object = model;
    next.room = lastRoom_;
    setScreen(std::move(next));
}

// The way out depends on what is running. Online play leaves its match, a solo or watched poker
// table is stopped before the screen changes, and other screens simply exit, with release()
// stopping or closing their object once the new screen is up.
void RootView::leave() {
    if (screen_.kind == Screen::online) {
        leaveOnline();
        return;
    }
    const bool pokerTable = screen_.kind == Screen::solo || (screen_.kind == Screen::watching && screen_.game == kPokerGame);
    if (pokerTable) {
        // The closure holds a QPointer, so a table that is gone by the time it runs is skipped.
        QPointer<QObject> object = screen_.object;
        stopAndExit([object] {
            if (auto* table = qobject_cast<TableSession*>(object.data())) table->stop();
        });
        return;
    }
    exitTable();
}

// ---- Launching ------------------------------------------------------------------------

void RootView::startPoker(const GameMode& mode) {
    if (savedPoker().game()) {
        // The parked action calls startSoloTable and not startPoker. The old save is still in the
        // store when the player agrees, so startPoker would ask the same question again. The mode
        // is captured by value because the caller's reference may not outlast the wait.
        replacePoker_ = [this, mode] { startSoloTable(mode); };
        emit replaceChanged();
        return;
    }
    startSoloTable(mode);
}

void RootView::startSoloTable(const GameMode& mode) {
    TableServices services = tableServicesFrom(services_);
    std::unique_ptr<TableSession> table = TableSession::makeSolo(mode, std::nullopt, std::move(services));
    // The store is attached before setScreen, so it is in place when a view first reaches the
    // table.
    table->setAutosaveStore(&savedPoker());
    ScreenValue next;
    next.kind = Screen::solo;
    next.game = std::string(kPokerGame);
    next.object = table.release();
    setScreen(std::move(next));
}

void RootView::startCardGame(CardGameKind kind, ShengjiGoal goal) {
    confirmReplacingSavedGame(kind, [this, kind, goal] { showCardGame(kind, goal); });
}

void RootView::startCardGameNamed(const QString& kind, const QString& goal) {
    const auto parsed = cardGameKindFromRaw(kind.toStdString());
    if (!parsed) return;
    startCardGame(*parsed, shengjiGoalFromRaw(goal.toStdString()).value_or(ShengjiGoal::quick));
}

void RootView::showCardGame(CardGameKind kind, ShengjiGoal goal) {
    if (!routed(rawValue(kind))) return;
    // No object is set for Screen::cards: the table's own view makes the session, and view()
    // passes null for it. The games opened by resuming or watching bring their object along
    // instead.
    ScreenValue next;
    next.kind = Screen::cards;
    next.game = std::string(rawValue(kind));
    next.goal = goal;
    setScreen(std::move(next));
}

void RootView::confirmReplacingSavedGame(CardGameKind kind, std::function<void()> action) {
    // With a save in the way the action is parked and nothing starts yet. There is room for one
    // parked action, so a second request before the answer takes the place of the first.
    if (savedGames().game(kind)) {
        replaceTarget_ = ReplaceTarget{kind, std::move(action)};
        emit replaceChanged();
        return;
    }
    if (action) action();
}

// With wait set, this opens a table that nearby devices can join; otherwise it starts a game on
// this device. False means that nothing was opened and the current screen is unchanged. True means
// that the choice was accepted, which for a local game may still leave the replace question
// waiting for an answer. The hosted path does not ask that question.
bool RootView::setUpTable(const TableChoice& choice, bool wait) {
    if (wait) {
        std::shared_ptr<HostLink> link =
            services_.hostLink ? services_.hostLink() : makeNearbyHostLink(preferences());
        if (!link) return false;
        const std::string hostName = settings().multiplayerDisplayName().toStdString();
        ScreenValue next;
        next.room = lastRoom_;
        if (const auto* cards = choice.asCards()) {
            // A seat count of zero marks a game that the card-table host cannot run. hasSavedGame
            // and resumeHostedCardGame test for it in the same way.
            if (CardTableHost::seatCount(cards->kind) == 0) return false;
            CardTableHostServices hostServices;
            hostServices.scheduler = services_.scheduler;
            next.kind = Screen::hostCards;
            next.game = std::string(rawValue(cards->kind));
            next.goal = cards->goal;
            next.object = new CardTableHost(cards->kind, std::string(rawValue(cards->goal)), link, hostName,
                                            std::move(hostServices));
        } else {
            TableHostServices hostServices;
            hostServices.table = hostedTableServicesFrom(services_);
            hostServices.savedPoker = services_.savedPoker;
            auto* host = new TableHost(link, hostName, std::nullopt, std::move(hostServices));
            // The choice is applied before the table is advertised, so the first announcement and
            // the first lobby message already describe the variant, structure and seats that were
            // picked.
            if (const auto* poker = choice.asPoker()) {
                host->setTournament(poker->tournament);
                host->setVariant(poker->variant);
                host->setStructure(poker->structure);
                host->setSeatCount(poker->seats);
            }
            // Devices nearby see the table from the start.
            host->updateAdvertising();
            host->broadcastLobby();
            next.kind = Screen::host;
            next.game = kPokerGame;
            next.object = host;
        }
        // Reached only when a host was made. The failing returns above leave the sheet open, with
        // the choice still in front of the player.
        closeSheet();
        setScreen(std::move(next));
        return true;
    }
    if (const auto* cards = choice.asCards()) {
        const CardGameKind kind = cards->kind;
        const ShengjiGoal goal = cards->goal;
        confirmReplacingSavedGame(kind, [this, kind, goal] { showCardGame(kind, goal); });
        return true;
    }
    startPoker(choice.pokerMode());
    return true;
}

void RootView::resumeHostedCardGame(const SavedCardGame& saved) {
    if (CardTableHost::seatCount(saved.kind) == 0 || !routed(rawValue(saved.kind))) return;
    std::shared_ptr<HostLink> link = services_.hostLink ? services_.hostLink() : makeNearbyHostLink(preferences());
    if (!link) return;
    // The host name saved with the game, so returning guests find the same table.
    const std::string hostName =
        saved.hostName.empty() ? settings().multiplayerDisplayName().toStdString() : saved.hostName;
    CardTableHostServices hostServices;
    hostServices.scheduler = services_.scheduler;
    // The host stays in a unique_ptr until the resume has worked, so the failing return below
    // destroys it.
    auto host = std::make_unique<CardTableHost>(saved.kind, saved.goal, link, hostName, std::move(hostServices));
    if (!saved.tableName.empty()) host->setTableName(saved.tableName);
    SavedCardTable table;
    table.kind = saved.kind;
    table.seatNames = saved.seatNames;
    table.humanSeats = saved.humanSeats;
    table.humanPeers = saved.humanPeers;
    table.payload = Bytes(saved.payload.begin(), saved.payload.end());
    // If the table cannot be rebuilt, the host is closed so that it stops serving guests, the save
    // is set aside, and the screen stays as it was.
    if (!host->resumeSaved(table)) {
        host->close();
        refuseSavedGame(saved);
        return;
    }
    ScreenValue next;
    next.kind = Screen::hostCards;
    next.game = std::string(rawValue(saved.kind));
    // Only the exact text "full" gives the full match; "quick" and anything else give the quick
    // one. resumeCardGame and startNewGameFor read the saved goal the same way.
    next.goal = saved.goal == "full" ? ShengjiGoal::full : ShengjiGoal::quick;
    next.room = lastRoom_;
    next.object = host.release();
    setScreen(std::move(next));
}

void RootView::resumeCardGame(const SavedCardGame& saved) {
    // Hosted saves are taken up again by a nearby card-table host.
    if (saved.hosted) {
        resumeHostedCardGame(saved);
        return;
    }
    const ShengjiGoal goal = saved.goal == "full" ? ShengjiGoal::full : ShengjiGoal::quick;
    if (!routed(rawValue(saved.kind))) return;

    const ui::TableGame* game = ui::registeredTableGame(rawValue(saved.kind));
    // Two failures are kept apart. A game that registers no resume function leaves its save
    // untouched, while a resume that returns no object, further down, means that the payload was
    // not accepted, and the save is then set aside.
    if (!game || !game->resume) return;
    std::unique_ptr<QObject> object =
        game->resume(cardTableServices(), Bytes(saved.payload.begin(), saved.payload.end()), saved.goal);
    if (!object) {
        refuseSavedGame(saved);
        return;
    }
    ScreenValue next;
    next.kind = Screen::resumed;
    next.game = std::string(rawValue(saved.kind));
    next.goal = goal;
    next.object = object.release();
    setScreen(std::move(next));
}

bool RootView::resumeSavedGame(const QString& kind) {
    const auto parsed = cardGameKindFromRaw(kind.toStdString());
    if (!parsed) return false;
    const auto saved = savedGames().game(*parsed);
    if (!saved) return false;
    // Kept for its address alone and not read through. resumeCardGame returns nothing, so a
    // different object on a fitting screen is the sign of success.
    const QObject* before = screen_.object.data();
    resumeCardGame(*saved);
    // A resume that worked carries a new session (the old one is only
    // deleted later, so its address cannot come back at once).
    return (screen_.kind == Screen::resumed || screen_.kind == Screen::hostCards) && screen_.object.data() != before;
}

bool RootView::hasSavedGame(const QString& kind) const {
    const auto parsed = cardGameKindFromRaw(kind.toStdString());
    if (!parsed) return false;
    const auto saved = savedGames().game(*parsed);
    if (!saved || !routed(rawValue(*parsed))) return false;
    // A hosted save counts only if the card-table host can seat the game. The payload is not
    // examined here; setAsideRefusedSaves does that whenever a room is about to be shown.
    return !saved->hosted || CardTableHost::seatCount(*parsed) > 0;
}

bool RootView::canResumeSavedPoker() const {
    const auto& saved = savedPoker().game();
    return saved && !TableSession::resumeProblem(*saved);
}

bool RootView::resumeSavedPoker() {
    if (!savedPoker().game()) return false;
    const QObject* before = screen_.object.data();
    resumePoker();
    // Both kinds count, because a hosted save reopens as a host screen and any other as a solo
    // table.
    return (screen_.kind == Screen::solo || screen_.kind == Screen::host) && screen_.object.data() != before;
}

void RootView::resumePoker() {
    const auto& saved = savedPoker().game();
    if (!saved) return;
    if (saved->hosted) {
        // A hosted save reopens as a nearby table under the names saved with it.
        if (TableSession::resumeProblem(*saved)) {
            // Decided before a link is made, so a save that cannot resume is set aside without a
            // table being offered to nearby devices.
            savedPoker().refuse();
            return;
        }
        std::shared_ptr<HostLink> link =
            services_.hostLink ? services_.hostLink() : makeNearbyHostLink(preferences());
        if (!link) return;
        const std::string hostName =
            saved->hostName.empty() ? settings().multiplayerDisplayName().toStdString() : saved->hostName;
        TableHostServices hostServices;
        hostServices.table = hostedTableServicesFrom(services_);
        hostServices.savedPoker = services_.savedPoker;
        // An empty name becomes nullopt, which is also what setUpTable passes for a new table.
        const std::optional<std::string> tableName =
            saved->tableName.empty() ? std::nullopt : std::optional<std::string>(saved->tableName);
        auto host = std::make_unique<TableHost>(link, hostName, tableName, std::move(hostServices));
        if (!host->resume(*saved)) {
            // Unlike the card games' version, this does not refuse the save: it has already passed
            // resumeProblem, so the host is closed and the current screen stays.
            host->close();
            return;
        }
        ScreenValue next;
        next.kind = Screen::host;
        next.game = std::string(kPokerGame);
        next.room = lastRoom_;
        next.object = host.release();
        setScreen(std::move(next));
        return;
    }
    TableServices services = tableServicesFrom(services_);
    // A refused save is set aside in the store and kept aside beside its file.
    std::unique_ptr<TableSession> table = TableSession::resumeStored(savedPoker(), std::move(services));
    if (!table) return;
    ScreenValue next;
    next.kind = Screen::solo;
    next.game = std::string(kPokerGame);
    next.object = table.release();
    setScreen(std::move(next));
}

void RootView::startNewGameFor(const QString& kind) {
    if (kind == QLatin1String(kPokerGame.data(), static_cast<qsizetype>(kPokerGame.size()))) {
        const auto& saved = savedPoker().game();
        const auto& refused = savedPoker().refusedGame();
        // A refused save still tells which mode was being played, so a new game can follow it when
        // no usable save is left. With neither there is no mode to go by and nothing starts. If a
        // usable save exists, startPoker asks before replacing it.
        if (saved || refused) startPoker(saved ? saved->mode : refused->mode);
        return;
    }
    const auto parsed = cardGameKindFromRaw(kind.toStdString());
    if (!parsed) return;
    std::optional<SavedCardGame> save = savedGames().game(*parsed);
    if (!save) save = savedGames().refusedGame(*parsed);
    // The goal comes from the save, usable or refused: a Shengji save with goal "full" starts
    // another full match. With no save at all the game starts as quick.
    startCardGame(*parsed, save && save->goal == "full" ? ShengjiGoal::full : ShengjiGoal::quick);
}

void RootView::openSheet(MenuSheet sheet) {
    // One sheet is open at a time. Opening another replaces it directly, with a single
    // sheetChanged and no closed state in between.
    if (sheet_ == sheet) return;
    sheet_ = sheet;
    emit sheetChanged();
}

void RootView::closeSheet() {
    if (!sheet_) return;
    sheet_.reset();
    emit sheetChanged();
}

void RootView::showReplay(CardGameKind kind, const std::string& id) {
    const ui::ReplayGame* game = ui::registeredReplayGame(kind);
    // A game without a replay screen leaves the current screen in place. The id is passed on
    // unchecked, so it may be empty when openGameScreen found no stored replay.
    if (!game || game->screen.isEmpty()) return;
    ScreenValue next;
    next.kind = Screen::replay;
    next.game = std::string(rawValue(kind));
    next.replayId = id;
    setScreen(std::move(next));
}

void RootView::showReplay(const QString& kind, const QString& id) {
    if (const auto parsed = cardGameKindFromRaw(kind.toStdString())) showReplay(*parsed, id.toStdString());
}

QString RootView::newestReplay(const QString& kind) const {
    const auto parsed = cardGameKindFromRaw(kind.toStdString());
    // A game whose kind has no replay file prefix is answered without asking the store. An empty
    // string also means that no log has been stored yet.
    if (!parsed || !replayFilePrefix(*parsed)) return {};
    const auto log = replays().newest(*parsed);
    return log ? QString::fromStdString(log->id) : QString();
}

CardTableServices RootView::cardTableServices() const {
    // Copies the members of services_ directly and not what the accessors return, so a service
    // that was not given is passed on as unset and the table falls back for itself.
    CardTableServices services;
    services.settings = services_.settings;
    services.cardGames = services_.cardGames;
    services.progress = services_.progress;
    services.savedGames = services_.savedGames;
    services.replays = services_.replays;
    services.scheduler = services_.scheduler;
    services.random = services_.random;
    return services;
}

// Tells the window which page to load and which properties to give it. An empty map means that the
// current screen is not a page registered by a game, as with the menu, a room, a hosted table or
// online play, or that its game has no screen registered. The window must then draw that screen by
// other means.
QVariantMap RootView::view() const {
    QVariantMap out;
    if (screen_.kind == Screen::replay) {
        const auto kind = cardGameKindFromRaw(screen_.game);
        const ui::ReplayGame* game = kind ? ui::registeredReplayGame(*kind) : nullptr;
        if (!game || game->screen.isEmpty()) return {};
        out.insert(QStringLiteral("route"), QStringLiteral("replay"));
        out.insert(QStringLiteral("screen"), game->screen);
        out.insert(QStringLiteral("properties"),
                   QVariantMap{{QStringLiteral("replayId"), QString::fromStdString(screen_.replayId)}});
        return out;
    }
    const bool table = screen_.kind == Screen::cards || screen_.kind == Screen::resumed ||
                       screen_.kind == Screen::watching || screen_.kind == Screen::solo;
    const ui::TableGame* game = table ? ui::registeredTableGame(screen_.game) : nullptr;
    if (!game || game->screen.isEmpty()) return {};
    out.insert(QStringLiteral("route"), QStringLiteral("table"));
    out.insert(QStringLiteral("screen"), game->screen);
    // A new table makes its own session; a game whose table takes a goal
    // (Shengji's match length) is given the one chosen.
    QVariantMap properties = game->screenProperties(screen_.kind == Screen::cards ? nullptr : screen_.object.data());
    if (properties.contains(QStringLiteral("goal"))) properties.insert(QStringLiteral("goal"), goalName());
    out.insert(QStringLiteral("properties"), properties);
    return out;
}

QStringList RootView::gameScreenNames() const {
    QStringList names;
    for (const ui::TableGame* game : ui::registeredTableGames()) {
        if (game->screenName.isEmpty()) continue;
        // A game with screenName x adds x and x-watch, and x-replay only if it also has a replay
        // screen. Games without a screenName are left out altogether.
        names << game->screenName << game->screenName + QStringLiteral("-watch");
        const auto kind = cardGameKindFromRaw(game->key);
        if (const ui::ReplayGame* replay = kind ? ui::registeredReplayGame(*kind) : nullptr; replay && !replay->screen.isEmpty())
            names << game->screenName + QStringLiteral("-replay");
    }
    return names;
}

bool RootView::openGameScreen(const QString& name) {
    // Tested against the published list first, so a "-replay" name is turned down for a game that
    // has no replay screen. A result of true says that the name was recognised, not that the
    // screen has changed: starting a game may first ask about a saved one.
    if (!gameScreenNames().contains(name)) return false;
    for (const ui::TableGame* game : ui::registeredTableGames()) {
        if (game->screenName.isEmpty()) continue;
        const QString key = QString::fromStdString(game->key);
        if (name == game->screenName) {
            startCardGameNamed(key);
            return true;
        }
        if (name == game->screenName + QStringLiteral("-watch")) {
            watchGame(key);
            return true;
        }
        if (name == game->screenName + QStringLiteral("-replay")) {
            showReplay(key, newestReplay(key));
            return true;
        }
    }
    return false;
}

QVariantMap RootView::gameReferencePage(const QString& name) const {
    const ui::ReferencePage* page = ui::registeredReferencePage(name);
    if (!page) return {};
    return {{QStringLiteral("url"), page->url}, {QStringLiteral("properties"), page->properties}};
}

QStringList RootView::gameReferencePages() const {
    QStringList names;
    for (const ui::TableGame* game : ui::registeredTableGames())
        for (const ui::ReferencePage& page : game->referencePages) names << page.name;
    return names;
}

// ---- Online play ---------------------------------------------------------------------------

QObject* RootView::onlineObject() const { return &online(); }

OnlineModel* RootView::onlineModel() const {
    // Null on any screen other than the online one, even if the current object were an
    // OnlineModel.
    return screen_.kind == Screen::online ? qobject_cast<OnlineModel*>(screen_.object.data()) : nullptr;
}

OnlineModelServices RootView::onlineServices() const {
    OnlineModelServices services;
    services.center = &online();
    services.settings = services_.settings;
    services.scheduler = services_.scheduler;
    // Players on other devices join online tables, so the names of all dealers are reserved here,
    // as for a nearby table.
    services.host.table = hostedTableServicesFrom(services_);
    services.host.savedPoker = services_.savedPoker;
    services.guest = RemoteTableServices{services_.stats, services_.progress, services_.scheduler};
    return services;
}

void RootView::showOnline(OnlineModel* model) {
    ScreenValue next;
    next.kind = Screen::online;
    next.game = std::string(kPokerGame);
    // setScreen becomes the owner of the model. No room is stored in the screen; leaving goes by
    // lastRoom_ instead.
    next.object = model;
    setScreen(std::move(next));
}

void RootView::inviteFriends(const QStringList& recipients) {
    std::vector<std::string> friends;
    for (const QString& address : recipients) friends.push_back(address.trimmed().toStdString());
    // A model with no invitation and a list of friends sends invitations; handleInvite builds the
    // opposite, an invitation with an empty list.
    showOnline(new OnlineModel(std::nullopt, std::move(friends), onlineServices()));
}

void RootView::handleInvite() {
    std::optional<OnlineInvitation> invitation = online().takeAcceptedInvite();
    if (!invitation) return;
    // An invitation opens only from the menu or a room, so it does not tear down a table, a replay
    // or online play in progress.
    if (screen_.kind != Screen::menu && screen_.kind != Screen::room) return;
    showOnline(new OnlineModel(std::move(invitation), {}, onlineServices()));
}

QObject* RootView::makeFriendsModel() {
    // No parent: the sheet that asked holds it and lets it go when it closes.
    return new FriendsModel(FriendsSource::of(online()), &scheduler());
}

void RootView::leaveOnline() {
    // release() calls leave() on the same model again once the screen has changed, so leave() has
    // to accept a second call.
    if (OnlineModel* model = onlineModel()) model->leave();
    showExitScreen();
}

// ---- Watching -----------------------------------------------------------------------------

std::optional<TableChoice> RootView::watchChoice(std::string_view key) {
    if (key == "sitAndGo") return TableChoice::poker(PokerVariant::holdem, true, TournamentStructure::standard, 6);
    if (key == "cash") return TableChoice::poker(PokerVariant::holdem, false, TournamentStructure::standard, 6);
    const auto kind = cardGameKindFromRaw(key);
    if (!kind) return std::nullopt;
    // Shengji is watched over its full match. The other games take quick, which has no effect on
    // tables that have no goal.
    return TableChoice::cards(*kind, *kind == CardGameKind::shengji ? ShengjiGoal::full : ShengjiGoal::quick);
}

// Opens a table on which only computer players sit. Poker is put together here from seeded bots,
// while a card game is made by the makeWatched function it registered. Whenever no table can be
// made, the method returns before setScreen and the current screen stays.
void RootView::watchBots(const TableChoice& choice) {
    ScreenValue next;
    next.kind = Screen::watching;
    if (choice.asPoker()) {
        const GameMode mode = choice.pokerMode();
        // The draw lies between 0 and one less than the 64-bit maximum, so adding 1 cannot
        // overflow: a draw of 0 gives seed 1, and the highest draw gives the maximum. A random
        // source set in the services makes the seed, and the bots picked from it, repeatable.
        const RandomSource source = services_.random ? services_.random : systemRandomSource();
        // A seed from 1 to the largest 64-bit value.
        const std::uint64_t seed = 1 + boundedDraw(std::numeric_limits<std::uint64_t>::max(), source);
        SeededGenerator rng(seed);
        // Cash mode uses a fixed stack made for watching, and a tournament the starting chips of
        // its mode. Each bot is given the same amount.
        const std::int64_t chips = mode.isCash() ? kWatchedCashChips : mode.startingChips();
        TableServices services = tableServicesFrom(services_);
        std::vector<TableSession::Player> players;
        for (BotSeat& bot : BotProfile::pickSeeded(mode.players(), services.dealerNames, chips, rng))
            players.push_back(TableSession::Player{bot.name, TableSession::Kind::bot(bot.profile), bot.stack, std::nullopt});
        auto table = std::make_unique<TableSession>(mode, std::move(players), false, std::nullopt, std::move(services));
        // Attached while the unique_ptr still holds the table, so the views find the watch in
        // place when the table first appears.
        auto* watch = new WatchPlay(table.get());
        table->setWatch(watch);
        next.game = std::string(kPokerGame);
        next.object = table.release();
        setScreen(std::move(next));
        return;
    }
    const auto* cards = choice.asCards();
    if (!cards || !routed(rawValue(cards->kind))) return;
    next.game = std::string(rawValue(cards->kind));
    next.goal = cards->goal;
    const ui::TableGame* game = ui::registeredTableGame(next.game);
    if (!game || !game->makeWatched) return;  // a game routed by screens of its own
    std::unique_ptr<QObject> table = game->makeWatched(cardTableServices());
    if (!table) return;
    next.object = table.release();
    setScreen(std::move(next));
}

void RootView::watchPicked(const TableChoice& choice) {
    // The sheet closes at once and the table follows after kWatchPickDelay. The choice is captured
    // by value because the caller's copy is gone by then, and the destructor cancels the wait
    // through watchTask_.
    closeSheet();
    QPointer<RootView> self(this);
    watchTask_ = scheduler().after(kWatchPickDelay, [self, choice] {
        if (self) self->watchBots(choice);
    });
}

void RootView::watchPickedGame(const QString& game) {
    // An unknown key does not reach watchPicked, so the sheet stays open.
    if (const auto choice = watchChoice(game.toStdString())) watchPicked(*choice);
}

void RootView::watchTable(const QVariantMap& choice) {
    // Opens the table immediately, without closing the sheet or waiting as watchPicked does.
    // watchGame does the same from a key.
    if (const auto parsed = tableChoiceFrom(choice)) watchBots(*parsed);
}

void RootView::watchGame(const QString& game) {
    if (const auto choice = watchChoice(game.toStdString())) watchBots(*choice);
}

void RootView::openStyleLater() {
    QPointer<RootView> self(this);
    // If the style sheet is already open when the delay ends, openSheet does nothing; another open
    // sheet is replaced.
    styleTask_ = scheduler().after(kOpenStyleDelay, [self] {
        if (self) self->openSheet(MenuSheet::style);
    });
}

// ---- The replace warnings ------------------------------------------------------------------

void RootView::answerReplaceGame(bool replace) {
    if (!replaceTarget_) return;
    // The action is taken out and the question cleared before it runs. An action may lead to a new
    // question, and clearing afterwards would wipe that one out. The signal goes out in between,
    // so the views drop the warning first. Declining clears the question and keeps the save.
    std::function<void()> action = std::move(replaceTarget_->action);
    replaceTarget_.reset();
    emit replaceChanged();
    if (replace && action) action();
}

void RootView::answerReplacePoker(bool replace) {
    if (!replacePoker_) return;
    std::function<void()> action = std::move(replacePoker_);
    // A moved-from std::function is left in an unspecified state, and replacePoker_ being set is
    // what marks the question as open, so it is emptied explicitly.
    replacePoker_ = nullptr;
    emit replaceChanged();
    if (replace && action) action();
}

QString RootView::replaceGameMessage() const {
    if (!replaceTarget_) return {};
    return QString::fromStdString(
        fillIn(zv::tr("You have a saved %1 game. A new one replaces it. To keep it, resume it from the Card Room instead."),
               {title(replaceTarget_->kind)}));
}

// ---- Appearing, activation, celebrations -----------------------------------------------------

void RootView::demoReplayHook() {
    // The progress store keeps this callback and may outlive the root view, so it holds a
    // QPointer. It is installed before the demonstrations run.
    QPointer<RootView> self(this);
    progress().setOnCelebrate([self](ProgressToast::Kind kind) {
        if (self) self->celebrationFeedback(kind);
    });
    runDemonstrations();
}

void RootView::runDemonstrations() {
    // In the order the games are registered; at most one demonstration
    // opens: after the first the venue no longer shows.
    for (const ui::TableGame* table : ui::registeredTableGames()) {
        const auto kind = cardGameKindFromRaw(table->key);
        const ui::ReplayGame* game = kind ? ui::registeredReplayGame(*kind) : nullptr;
        if (screen_.kind != Screen::menu) return;
        if (!game || !game->demonstration || game->demonstrationPreference.isEmpty()) continue;
        // If the game turns out to have no replay screen, the menu is still showing afterwards and
        // the loop goes on to the next game.
        if (preferences().string(game->demonstrationPreference) == kDemoValue) showDemonstration(game->kind);
    }
}

bool RootView::showDemonstration(CardGameKind kind) {
    const ui::ReplayGame* game = ui::registeredReplayGame(kind);
    if (!game || !game->demonstration) return false;
    // The demonstration is stored once: a later launch opens the stored copy.
    showReplay(kind, game->demonstration(replays(), now()));
    // True means that a demonstration was registered, even if showReplay kept the current screen.
    return true;
}

void RootView::celebrationFeedback(ProgressToast::Kind kind) {
    // A handler in the services replaces the feedback below entirely and is also told of
    // experience gains, which otherwise pass without sound or haptics.
    if (services_.celebrate) {
        services_.celebrate(kind);
        return;
    }
    if (kind == ProgressToast::Kind::xp) return;
    SoundManager& sound = SoundManager::shared();
    // Only level and the remaining kinds get this far, so whatever is not a level change sounds as
    // an achievement.
    sound.play(kind == ProgressToast::Kind::level ? SoundCue::levelUp : SoundCue::achievement, 1.0f, 0.0);
    sound.haptic(2);  // the level-change pattern, when haptics are on
}

void RootView::scenePhaseChanged(bool active) {
    // Only activation is passed on; a window that becomes inactive posts nothing.
    if (active) AppEvents::shared().postAppBecameActive();
}

}  // namespace zv
