#include "app/Application.h"

#include "app/AppInfo.h"
#include "app/Games.h"
#include "app/RootView.h"
#include "app/rooms/RoomViews.h"
#include "app/sheets/SheetsViews.h"
#include "app/venue/VenueViews.h"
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
#include "ui/progress/ProgressViews.h"
#include "ui/table/TableViews.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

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
    registerGames();
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&Localization::shared(), &Localization::languageChanged, &engine, &QQmlEngine::retranslate);
    engine.rootContext()->setContextProperty(QStringLiteral("appInfo"), &appInfo);
    engine.rootContext()->setContextProperty(QStringLiteral("icons"), &IconRegistry::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("images"), &ImageCatalog::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("initialScreen"), initialScreen);
    engine.rootContext()->setContextProperty(QStringLiteral("rootView"), &rootView);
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

}  // namespace zv
