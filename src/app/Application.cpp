/*
 * Publishes the application's objects to the QML engine and schedules the work around the first
 * frame. exposeToViews registers the view modules and sets the context properties;
 * exposeFirstFrame runs after it, because it holds back the picture provider that exposeToViews
 * installed. FirstFrameTasks queues work until a swapped frame or the fallback timer calls
 * frameShown, whichever comes first.
 */
#include "app/Application.h"

#include "app/AppInfo.h"
#include "app/Games.h"
#include "app/RootView.h"
#include "app/rooms/RoomViews.h"
#include "app/sheets/SheetsViews.h"
#include "app/venue/VenueViews.h"
#include "holdem/view/PokerViews.h"
#include "holdem/HandValue.h"
#include "ui/lobby/LobbyModule.h"
#include "ui/lobby/LobbyViews.h"
#include "holdem/session/SavedPokerGame.h"
#include "platform/AppLanguage.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "records/SavedCardGames.h"
#include "records/view/RecordsViews.h"
#include "stores/CardGameStore.h"
#include "stores/CasinoStore.h"
#include "stores/MusicManager.h"
#include "stores/PaletteObject.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/SoundManager.h"
#include "stores/StatsStore.h"
#include "ui/kit/KitInfo.h"
#include "ui/kit/PictureProvider.h"
#include "ui/progress/ProgressViews.h"
#include "ui/table/TableViews.h"

#include <QQmlApplicationEngine>
#include <QPointer>
#include <QQmlContext>
#include <QQuickWindow>

#include <array>
#include <utility>

namespace zv {

void exposeToViews(QQmlApplicationEngine& engine, AppInfo& appInfo, RootView& rootView, const QString& initialScreen) {
    // The QML modules of the view libraries live in the resources under
    // their URIs (ZanvikCards/Kit/…); the games register their own.
    ui::registerKit();
    ui::registerTable();
    ui::registerProgress();
    ui::registerRecords();
    ui::registerVenue();
    ui::registerRooms();
    ui::registerSheets();
    ui::registerPoker();
    ui::registerLobby();
    registerGames();
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&Localization::shared(), &Localization::languageChanged, &engine, &QQmlEngine::retranslate);
    // A context property is a plain pointer that the engine does not own, so appInfo and rootView
    // must live as long as the views read them.
    engine.rootContext()->setContextProperty(QStringLiteral("appInfo"), &appInfo);
    engine.rootContext()->setContextProperty(QStringLiteral("icons"), &IconRegistry::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("images"), &ImageCatalog::shared());
    ui::installPictures(engine, ImageCatalog::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("initialScreen"), initialScreen);
    engine.rootContext()->setContextProperty(QStringLiteral("rootView"), &rootView);
    // Static, because the engine keeps the pointer after this function returns.
    static LobbyViews lobbyViews;
    engine.rootContext()->setContextProperty(QStringLiteral("lobbyViews"), &lobbyViews);
    engine.rootContext()->setContextProperty(QStringLiteral("onlineCenter"), rootView.onlineObject());
    // The player's stores, shared by every screen.
    static PaletteObject palette;
    engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
    engine.rootContext()->setContextProperty(QStringLiteral("settings"), &SettingsStore::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("progress"), &ProgressStore::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("stats"), &StatsStore::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("casino"), &CasinoStore::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("cardGames"), &CardGameStore::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("savedGames"), &SavedGames::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("savedPoker"), &SavedPokerStore::shared());
}

void startupTask(SoundManager& sound, MusicManager& music, const SettingsStore& settings) {
    if (!sound.ready() && !sound.preparing()) sound.prepare();
    music.setWanted(settings.musicOn());
}

QUrl rootViewUrl() { return QUrl(QStringLiteral("qrc:/ZanvikCards/Main.qml")); }

// The timer's callback holds a QPointer, so one that fires after this object is deleted does
// nothing.
FirstFrameTasks::FirstFrameTasks(Scheduler& scheduler, double fallbackSeconds, QObject* parent) : QObject(parent) {
    fallback_ = scheduler.after(fallbackSeconds, [self = QPointer<FirstFrameTasks>(this)] {
        if (self) self->frameShown();
    });
}

void FirstFrameTasks::watch(QQuickWindow* window) {
    if (!window) return;
    // frameSwapped comes from the render thread, possibly several times
    // before the main thread gets to the first.
    watched_.push_back(
        connect(window, &QQuickWindow::frameSwapped, this, &FirstFrameTasks::frameShown, Qt::QueuedConnection));
}

void FirstFrameTasks::add(std::function<void()> work) {
    if (started_) {
        work();
        return;
    }
    pending_.push_back(std::move(work));
}

void FirstFrameTasks::frameShown() {
    // The flag is set before anything else. A second queued frame returns here, and work added by
    // a startedChanged handler or by one of the steps runs at once through add() and does not join
    // a queue that is already being emptied.
    if (std::exchange(started_, true)) return;
    fallback_.cancel();
    for (const auto& connection : watched_) disconnect(connection);
    watched_.clear();
    // The queue is moved into a local before the loop, so the steps are walked in a vector that no
    // other call can reach. startedChanged goes out first, which lets held pictures start before
    // the queued work takes the main thread.
    auto work = std::move(pending_);
    pending_.clear();
    emit startedChanged();
    for (auto& step : work) step();
}

void exposeFirstFrame(QQmlApplicationEngine& engine, FirstFrameTasks& tasks) {
    engine.rootContext()->setContextProperty(QStringLiteral("firstFrame"), &tasks);
    // The pictures decoded in the background are not in the first frame:
    // they wait for it, instead of taking the processor from it.
    ui::PictureProvider* pictures = ui::installedPictures(engine);
    // Once the tasks have started, startedChanged does not come again, so pictures held from then
    // on would stay held.
    if (!pictures || tasks.started()) return;
    pictures->setHeld(true);
    QObject::connect(&tasks, &FirstFrameTasks::startedChanged, &engine, [pictures] { pictures->setHeld(false); });
}

// The XOR makes the worker's result depend on both evaluations, one for each deck's rules. The
// number itself has no use, and the completion ignores it.
Task warmPokerEvaluator(Scheduler& scheduler) {
    return scheduler.background(
        [] {
            // Seven cards of each deck's rules: the first call builds the tables.
            const std::array<Card, 7> cards{Card{14, Suit::spades}, Card{13, Suit::spades}, Card{9, Suit::hearts},
                                            Card{9, Suit::clubs},   Card{6, Suit::diamonds}, Card{7, Suit::spades},
                                            Card{8, Suit::hearts}};
            return HandValue::evaluate(cards).score ^ HandValue::evaluate(cards, /*shortDeck*/ true).score;
        },
        [](std::uint32_t) {});
}

}  // namespace zv
