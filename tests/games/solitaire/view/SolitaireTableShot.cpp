// Renders the solitaire screens to PNGs for the screen reviews: each game
// part-way through a winnable deal with a hint showing, and the same deal won.
//   solitaire_table_shot <folder> [width height]
// writes <game>-mid-<w>x<h>.png and <game>-won-<w>x<h>.png for klondike,
// freecell and spider. Run it in a real window (xvfb-run with
// QT_QPA_PLATFORM=xcb) so effects show.

#include "games/solitaire/FreeCell.h"
#include "games/solitaire/Klondike.h"
#include "games/solitaire/Spider.h"

#include "games/solitaire/session/SolitaireSession.h"
#include "games/solitaire/view/SolitaireLauncher.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/CardGameStore.h"
#include "stores/PaletteObject.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "ui/kit/KitInfo.h"
#include "ui/kit/PictureProvider.h"
#include "ui/table/TableViews.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimeZone>

#include <cstdio>
#include <memory>

namespace {

// Keeps the window alive for a stretch of real time by asking for a new frame and handling events,
// up to 20 ms at a go. Animations that follow real time move on here, while the session's manual
// clock stands still.
void let(QQuickWindow* window, int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        window->requestUpdate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The winning line of the session's position, as JSON moves.
template <class G>
std::vector<nlohmann::json> lineOf(const zv::SolitaireSession& session) {
    // An empty result can mean that the position did not decode, that no win was found within the
    // budget, or that no move is needed. The caller treats them all as failure.
    std::vector<nlohmann::json> out;
    const auto game = G::decode(session.positionJSON());
    if (!game) return out;
    // The budget bounds the search, so a hard deal ends without a plan instead of running on.
    const auto plan = G::solve(*game, 3'000'000);
    if (plan)
        for (const auto& move : *plan) out.push_back(move);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // Sends the standard paths to Qt's test locations, so a run does not touch the user's own
    // files. It comes before the objects that might look them up.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: solitaire_table_shot folder [width height]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The size counts only when both numbers are given; with a width alone, both fall back to 1100
    // by 780.
    const int width = argc > 3 ? std::atoi(argv[2]) : 1100;
    const int height = argc > 3 ? std::atoi(argv[3]) : 780;
    QDir().mkpath(folder);

    auto prefs = zv::Preferences::temporary();
    // The temporary preferences and the manual clock are made the shared ones before the stores
    // and the interface are built, so code that asks for the shared objects gets these.
    zv::Preferences::setStandardForTesting(prefs.get());
    zv::ManualScheduler clock;
    zv::Scheduler::setShared(&clock);
    zv::SettingsStore settings(*prefs);
    zv::CardGameStore cardGames(*prefs);
    zv::ProgressStore progress(*prefs, clock, QTimeZone::utc());
    zv::SolitaireStore store(prefs.get());

    zv::ui::registerKit();
    zv::ui::registerTable();
    zv::ui::registerSolitaire();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    zv::PaletteObject palette;
    // The pictures and icons are read from the source tree, whose path is fixed when the program
    // is built, so the tool can be started from any folder.
    zv::ImageCatalog images(QStringLiteral(ZVC_SOURCE_DIR "/resources/images"));
    zv::IconRegistry icons(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
    engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
    engine.rootContext()->setContextProperty(QStringLiteral("images"), &images);
    // The icons tinted and the pictures drawn as in the program.
    zv::ui::installPictures(engine, images, icons);
    engine.rootContext()->setContextProperty(QStringLiteral("icons"), &icons);
    engine.rootContext()->setContextProperty(QStringLiteral("settings"), &settings);

    struct Game {
        const char* name;
        zv::CardGameKind kind;
        const char* variant;
        // Each game has its own solver type; the function pointer hides it, so one loop can serve
        // all three.
        std::vector<nlohmann::json> (*line)(const zv::SolitaireSession&);
    };
    const Game games[] = {
        {"klondike", zv::CardGameKind::solitaire, "3", &lineOf<zv::Klondike>},
        {"freecell", zv::CardGameKind::freecell, "standard", &lineOf<zv::FreeCell>},
        {"spider", zv::CardGameKind::spider, "2", &lineOf<zv::Spider>},
    };
    for (const Game& g : games) {
        zv::SolitaireServices services;
        services.store = &store;
        services.cardGames = &cardGames;
        services.progress = &progress;
        services.scheduler = &clock;
        // A fixed word in place of chance, so that repeated runs choose the same deals and their
        // pictures can be compared.
        services.random = [] { return std::uint64_t{0x5DEECE66Dull} << 20; };
        services.sound = [](zv::SoundCue) {};
        services.haptic = [] {};
        zv::SolitaireOptions options;
        options.kind = g.kind;
        options.variantKey = g.variant;
        options.mode = zv::SolitaireMode::winnable;
        const auto session = zv::SolitaireSession::make(options, services);
        // Solved from the untouched deal, before the first move. The same line is then used for
        // both pictures, so its moves have to be performed in order and without gaps.
        const std::vector<nlohmann::json> line = g.line(*session);
        if (line.empty()) {
            std::fprintf(stderr, "%s: no winning line\n", g.name);
            return 1;
        }

        // The context belongs to the engine and hands the session to the QML text below under the
        // name shotSession. It has to be set before the component is created, because the table
        // binds to it.
        auto* context = new QQmlContext(engine.rootContext(), &engine);
        context->setContextProperty(QStringLiteral("shotSession"), session.get());
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport ZanvikCards.Solitaire\n"
                                         "Window { width: %1; height: %2; visible: true; color: \"black\"\n"
                                         "  SolitaireTable { anchors.fill: parent; session: shotSession }\n"
                                         "}")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/solitaire-shot/Shot.qml")));
        std::unique_ptr<QObject> root(component.create(context));
        if (!root) {
            // Reached when the QML does not load, for example when an import is not found; the
            // component's own message tells why.
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        auto* window = qobject_cast<QQuickWindow*>(root.get());

        // A third of the way in, a couple of minutes on the clock, a hint showing.
        const std::size_t part = line.size() / 3;
        for (std::size_t i = 0; i < part; ++i) session->perform(line[i]);
        // 137 seconds are 2:17 on the session's clock.
        clock.advance(137);
        session->requestHint();
        // No time passes, but work that is already due runs, so the hint can arrive without
        // changing the clock in the picture.
        clock.advance(0);
        // Seven real seconds for the card movements and effects to come to rest before the window
        // is grabbed.
        let(window, 7000);
        const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
        window->grabWindow().save(folder + QStringLiteral("/%1-mid-%2.png").arg(QLatin1String(g.name), size));

        // Goes on where the first picture stopped. The session may finish the deal by itself, so
        // the win is checked before each move.
        for (std::size_t i = part; i < line.size() && !session->won(); ++i) session->perform(line[i]);
        // Gives such a finishing run up to 600 x 0.11 = 66 seconds on the manual clock to play the
        // last cards.
        for (int i = 0; i < 600 && !session->won(); ++i) clock.advance(0.11);
        let(window, 7000);
        window->grabWindow().save(folder + QStringLiteral("/%1-won-%2.png").arg(QLatin1String(g.name), size));
        // The window goes first, while the session it shows still exists.
        root.reset();
        // No event loop is running here, so objects marked for later deletion would stay until the
        // program ends. Sending these events removes them before the next game's window is made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The clock is a local object, so the shared pointer is cleared before it goes out of scope.
    zv::Scheduler::setShared(nullptr);
    return 0;
}
