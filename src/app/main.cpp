// Zanvik Cards: one window, the root view, and the application menu.

#include "app/AppInfo.h"
#include "app/Application.h"
#include "app/FontSet.h"
#include "app/Games.h"
#include "app/RootView.h"
#include "app/ScreenTour.h"
#include "platform/AppEvents.h"
#include "platform/Scheduler.h"
#include "platform/Updater.h"
#include "stores/MusicManager.h"
#include "stores/SettingsStore.h"
#include "stores/SoundManager.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

void applyDarkPalette(QGuiApplication& app) {
    QPalette p;
    const QColor window(0x14, 0x1a, 0x17);
    const QColor base(0x1c, 0x23, 0x1f);
    const QColor text(0xee, 0xe8, 0xda);
    const QColor gold(0xd8, 0xb2, 0x5c);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x24, 0x2c, 0x27));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, gold);
    p.setColor(QPalette::HighlightedText, QColor(0x1a, 0x14, 0x08));
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x8c, 0x88, 0x7c));
    p.setColor(QPalette::Light, QColor(0x3a, 0x44, 0x3e));
    p.setColor(QPalette::Midlight, QColor(0x2e, 0x37, 0x32));
    p.setColor(QPalette::Mid, QColor(0x22, 0x29, 0x25));
    p.setColor(QPalette::Dark, QColor(0x0c, 0x10, 0x0e));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e, 0x6b, 0x63));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6e, 0x6b, 0x63));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6e, 0x6b, 0x63));
    app.setPalette(p);
}

// The first item under `item` with that object name, or null.
QQuickItem* findNamed(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findNamed(child, name)) return found;
    return nullptr;
}

// Scrolls the page that holds the item of that object name until the item
// stands at its top (or the page's end is reached), so that a picture shows
// a part of a long page.
void scrollToNamed(QQuickWindow* window, const QString& name) {
    QQuickItem* target = findNamed(window->contentItem(), name);
    QQuickItem* page = target ? target->parentItem() : nullptr;
    while (page && !page->inherits("QQuickFlickable")) page = page->parentItem();
    if (!page) return;
    auto* content = page->property("contentItem").value<QQuickItem*>();
    if (!content) return;
    const double top = target->mapToItem(content, QPointF(0, 0)).y() - 12;
    const double end = page->property("contentHeight").toDouble() - page->height();
    page->setProperty("contentY", std::max(0.0, std::min(top, end)));
}

// With ZVC_SCREENSHOT set to a file name, the window is saved to that PNG
// once it has settled (ZVC_SCREENSHOT_DELAY milliseconds after its first
// frame, so a slow start does not catch it half drawn), and the application
// quits (tools/screenshot). ZVC_SCROLL_TO names an item whose page is
// scrolled to it first.
void scheduleScreenshot(QQmlApplicationEngine& engine) {
    const QString path = qEnvironmentVariable("ZVC_SCREENSHOT");
    if (path.isEmpty()) return;
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        QCoreApplication::exit(1);
        return;
    }
    bool ok = false;
    int delay = qEnvironmentVariableIntValue("ZVC_SCREENSHOT_DELAY", &ok);
    if (!ok || delay < 0) delay = 1500;
    // frameSwapped comes from the render thread and may be queued more than
    // once before the first call runs: only the first one counts.
    auto started = std::make_shared<bool>(false);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, path, delay, started] {
        if (std::exchange(*started, true)) return;
        QTimer::singleShot(delay, window, [window, path] {
            const QString scrollTo = qEnvironmentVariable("ZVC_SCROLL_TO");
            if (!scrollTo.isEmpty()) scrollToNamed(window, scrollTo);
            QCoreApplication::exit(window->grabWindow().save(path) ? 0 : 1);
        });
    });
}

// Small pictures (icons, badges, baked shapes) share one texture atlas. The
// scene graph sizes it after the window (2048 x 1024 for an 1100 x 780
// window, 8 MB made at once, mostly empty); 512 x 512 holds what the screens
// show, and a picture over 256 pixels gets a texture of its own size
// instead. Set in the environment before the window exists; a value given
// there already stands.
void sizeTextureAtlas() {
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH")) qputenv("QSG_ATLAS_WIDTH", "512");
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) qputenv("QSG_ATLAS_HEIGHT", "512");
}

// The window is drawn on the main thread. The views animate there in any
// case (none uses an animator, the only kind a render thread would run on
// its own), and a render thread keeps its own copy of every font face it
// draws with: about 5 MB more, most of it the Chinese shop signs' faces.
// A loop named in the environment stands.
void renderOnMainThread() {
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
}

// The window size ZVC_WINDOW_SIZE asks for ("1400x900"), at least the
// window's least size; nothing when it is unset or cannot be read.
QSize askedWindowSize() {
    const QStringList parts = qEnvironmentVariable("ZVC_WINDOW_SIZE").split(QLatin1Char('x'));
    const int w = parts.value(0).toInt();
    const int h = parts.value(1).toInt();
    if (parts.size() == 2 && w >= 560 && h >= 720 && w <= 4000 && h <= 4000) return {w, h};
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    sizeTextureAtlas();
    renderOnMainThread();
    // Before the application object: its font database reads the
    // configuration once.
    zv::useNarrowedFonts();
    QGuiApplication::setApplicationName(QStringLiteral("ZanvikCards"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zanvik Cards"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zanvik-cards"));
    QGuiApplication app(argc, argv);

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/zvc/images/AppLogo.png")));
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    applyDarkPalette(app);

    // Loading the settings puts the chosen interface language in force before
    // any text is looked up.
    zv::SettingsStore::shared();
    // Han characters in the face of that language, before any text is laid
    // out and before the views retranslate on a change.
    zv::followInterfaceLanguageWithHanFace();

    zv::Updater updater;
    zv::AppInfo appInfo(&updater);

    // The games, before anything reads the replay store: it reads each
    // game's logs with that game's own reader.
    zv::registerGames();

    // ZVC_SCREEN_TOUR ("all", or screen names with commas between them):
    // every screen in turn, each checked once it has settled
    // (tests/app/screen-tour.sh).
    if (qEnvironmentVariableIsSet("ZVC_SCREEN_TOUR")) {
        const QString which = qEnvironmentVariable("ZVC_SCREEN_TOUR");
        const QSize size = askedWindowSize();
        return zv::runScreenTour(appInfo, size.isValid() ? size : QSize(1100, 780),
                                 which == QLatin1String("all") ? QStringList() : which.split(QLatin1Char(','), Qt::SkipEmptyParts));
    }

    zv::RootView rootView;
    // What the first frame does not need waits for it: the menus' items, the
    // dialogs and the pictures decoded in the background (the views'), the
    // start-up task (render the sound cues in the background, then start or
    // hold the music as the settings say: the sound module is loaded then),
    // then the poker evaluator's tables on a worker. (Made before the engine,
    // so that it outlives the views that read it.)
    zv::FirstFrameTasks afterFirstFrame(zv::Scheduler::shared());
    QQmlApplicationEngine engine;
    // tools/screenshot can open a reference page or dialog (ZVC_SCREEN).
    zv::exposeToViews(engine, appInfo, rootView, qEnvironmentVariable("ZVC_SCREEN"));
    zv::exposeFirstFrame(engine, afterFirstFrame);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(zv::rootViewUrl());
    if (engine.rootObjects().isEmpty()) return 1;

    // tools/screenshot asks for an exact window size.
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first()); window && askedWindowSize().isValid())
        window->resize(askedWindowSize());
    scheduleScreenshot(engine);

    // Each return to the active state is announced to whoever listens.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &rootView,
                     [&rootView](Qt::ApplicationState state) { rootView.scenePhaseChanged(state == Qt::ApplicationActive); });

    afterFirstFrame.watch(qobject_cast<QQuickWindow*>(engine.rootObjects().first()));
    afterFirstFrame.add([] {
        zv::startupTask(zv::SoundManager::shared(), zv::MusicManager::shared(), zv::SettingsStore::shared());
    });
    zv::Task evaluatorWarmUp;
    afterFirstFrame.add([&evaluatorWarmUp] { evaluatorWarmUp = zv::warmPokerEvaluator(zv::Scheduler::shared()); });
    return app.exec();
}
