// Renders the Big Two table to PNGs for the screen reviews: a seeded solo
// table at seat 0's turn with the hint selected, and the round result; with
// a third file, that table mid-round as a spectator of a hosted table sees it.
//   bigtwo_table_shot <table.png> <result.png> [width height [spectator.png]]
// Run it in a real window (xvfb-run with QT_QPA_PLATFORM=xcb) so effects show.

#include "games/bigtwo/session/BigTwoSession.h"
#include "games/bigtwo/view/BigTwoTableModel.h"
#include "games/bigtwo/view/BigTwoViews.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "ui/kit/PictureProvider.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "stores/CardGameStore.h"
#include "stores/PaletteObject.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstdio>
#include <memory>

namespace {

// Lets the window draw and its animations finish (a tool, not a test).
void let(QQuickWindow* window, int ms) {
    // Real time passes here, not game time. The loop gives Qt slices of up to 20 ms until ms
    // milliseconds are over, and asks for a frame each time round so the window keeps drawing. The
    // manual scheduler is not advanced, so delays that run on it wait meanwhile.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        window->requestUpdate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Set before anything asks for a standard location, so that paths resolve to Qt's test folders
    // and not to the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: bigtwo_table_shot table.png result.png [width height [spectator.png]]\n");
        return 2;
    }
    // A size counts only when both numbers are given: a width alone leaves argc at 4 and the
    // picture at 1100 x 780.
    const int width = argc > 4 ? std::atoi(argv[3]) : 1100;
    const int height = argc > 4 ? std::atoi(argv[4]) : 780;

    // Locals are destroyed in reverse order, so what a store or the session refers to is declared
    // ahead of it: preferences and clock, then the stores, then the session.
    auto prefs = zv::Preferences::temporary();
    zv::Preferences::setStandardForTesting(prefs.get());
    zv::ManualScheduler clock;
    zv::Scheduler::setShared(&clock);
    QTemporaryDir folder;
    zv::SettingsStore settings(*prefs);
    settings.setSoloClock(30);
    settings.setPlayerName(QStringLiteral("Ann"));
    zv::CardGameStore cardGames(*prefs);
    zv::ProgressStore progress(*prefs, clock, QTimeZone::utc());
    zv::SavedGames saved(folder.filePath(QStringLiteral("saved.json")), clock);
    zv::ReplayStore replays(folder.filePath(QStringLiteral("Replays")));
    zv::BigTwoServices services;
    services.settings = &settings;
    services.cardGames = &cardGames;
    services.progress = &progress;
    services.savedGames = &saved;
    services.replays = &replays;
    services.scheduler = &clock;
    services.sound = [](zv::SoundCue) {};
    services.haptic = [](int) {};
    zv::BigTwoOptions options;
    // A fixed seed gives the same deal on each run, so pictures from two runs can be compared.
    options.seed = 7;
    zv::BigTwoSession session(std::move(options), services);

    zv::ui::registerKit();
    zv::ui::registerTable();
    zv::ui::registerBigTwo();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    zv::PaletteObject palette;
    zv::ImageCatalog images(QStringLiteral(ZVC_SOURCE_DIR "/resources/images"));
    zv::IconRegistry icons(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
    engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
    engine.rootContext()->setContextProperty(QStringLiteral("images"), &images);
    zv::ui::installPictures(engine, images, icons);
    engine.rootContext()->setContextProperty(QStringLiteral("icons"), &icons);
    engine.rootContext()->setContextProperty(QStringLiteral("settings"), &settings);
    // A window with the table screen over a session.
    auto show = [&](zv::BigTwoSession& shown) -> std::unique_ptr<QObject> {
        // Each window gets its own child context, so two sessions can both be called shotSession
        // while theme, images and settings still come from the root context. The engine is the
        // parent and deletes it.
        auto* context = new QQmlContext(engine.rootContext(), &engine);
        context->setContextProperty(QStringLiteral("shotSession"), &shown);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.BigTwo\n"
                                         "Window { width: %1; height: %2; visible: true; color: \"black\"\n"
                                         "  property alias table: t\n"
                                         "  BigTwoTable { id: t; anchors.fill: parent; session: shotSession }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/bigtwo-shot/Shot.qml")));
        std::unique_ptr<QObject> made(component.create(context));
        if (!made) std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return made;
    };
    std::unique_ptr<QObject> root = show(session);
    if (!root) return 1;
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* model = root->property("table").value<QQuickItem*>()->property("model").value<zv::ui::BigTwoTableModel*>();

    // Mid-round: seat 0's third turn, with the hint picked.
    int turns = 0;
    // Only turns on which seat 0 has a lead to answer are counted; turns on which it leads go to
    // the branch below and leave the count alone. The loop stops on the third counted turn before
    // acting, so that turn is still open for the hint. The bound ends a run that never gets there.
    for (int i = 0; i < 100000; ++i) {
        if (session.isHumanTurn() && session.game().lead) {
            clock.advance(0);
            if (++turns == 3) break;
            const auto plays = session.game().legalPlays();
            if (plays.empty()) session.passTurn(); else session.playSelected(plays.front().cards);
            continue;
        }
        if (session.isHumanTurn()) {
            // There is no pass in this branch, because a player without a lead to beat has to play
            // something.
            session.playSelected(session.game().legalPlays().front().cards);
            continue;
        }
        if (!clock.runNext()) break;
    }
    // Advancing by zero runs the steps that are already due without using up turn time, so the
    // model has caught up with the session before the hint is asked for.
    clock.advance(0);
    model->hint();
    clock.advance(4);  // part of the turn clock gone
    let(window, 3000);
    window->grabWindow().save(QString::fromLocal8Bit(argv[1]));

    // The same moment as a spectator of a hosted table sees it.
    if (argc > 5) {
        // A port makes the session a guest's. No send callback is set, since this table is only
        // looked at.
        zv::BigTwoOptions watching;
        watching.port = std::make_shared<zv::CardGuestPort>();
        zv::BigTwoSession spectator(std::move(watching), services);
        zv::bigtwo::BigTwoSnapshot snapshot;
        snapshot.game = session.game().guestView(0, true);
        snapshot.names = session.names();
        snapshot.scores = session.scores();
        snapshot.round = session.round();
        snapshot.watching = true;
        // The state takes the same way as one from a host, encoded to bytes and then applied, so
        // the picture shows what survives the encoding.
        spectator.applySnapshot(zv::bigtwo::encodeSnapshot(snapshot).value_or(zv::Bytes()));
        std::unique_ptr<QObject> watched = show(spectator);
        if (!watched) return 1;
        auto* watchedWindow = qobject_cast<QQuickWindow*>(watched.get());
        let(watchedWindow, 3000);
        watchedWindow->grabWindow().save(QString::fromLocal8Bit(argv[5]));
    }

    // The round result.
    for (int i = 0; i < 100000 && !session.settlement(); ++i) {
        // This goes on from the photographed turn instead of dealing again. The cards are passed
        // in directly, so the hint still selected on screen has no say in what is played.
        if (session.isHumanTurn()) {
            const auto plays = session.game().legalPlays();
            if (session.game().lead && plays.empty()) session.passTurn();
            else session.playSelected(plays.front().cards);
            continue;
        }
        if (!clock.runNext()) break;
    }
    clock.advance(0);
    let(window, 3000);
    window->grabWindow().save(QString::fromLocal8Bit(argv[2]));
    // The window goes while the session and the scheduler it uses are still there. The shared
    // scheduler is then cleared, because clock is a local and its address ends with main.
    root.reset();
    zv::Scheduler::setShared(nullptr);
    return 0;
}
