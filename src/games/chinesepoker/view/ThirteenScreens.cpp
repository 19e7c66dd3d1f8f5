/*
 * Builds the table entry that makes Thirteen known to the application (its key, its screen, a
 * factory for watched tables, a stop function and two reference pages), then registers it right
 * after the Chinese-poker module.
 */
#include "games/chinesepoker/view/ThirteenScreens.h"

#include "core/CardGames.h"
#include "games/chinesepoker/session/ThirteenSession.h"
#include "games/chinesepoker/view/CPViews.h"

#include <string>

namespace zv::ui {

TableGame thirteenScreens() {
    TableGame game;
    game.key = std::string(rawValue(CardGameKind::thirteen));
    game.screenName = QStringLiteral("thirteen");
    game.screen = QStringLiteral("qrc:/ZanvikCards/ChinesePoker/ThirteenTable.qml");
    // A watched table runs on the caller's stores, scheduler and random source; the remaining
    // services keep the defaults of ThirteenServices. The caller owns the session it gets back.
    game.makeWatched = [](const CardTableServices& services) -> std::unique_ptr<QObject> {
        ThirteenServices table;
        table.settings = services.settings;
        table.cardGames = services.cardGames;
        table.progress = services.progress;
        table.scheduler = services.scheduler;
        table.random = services.random;
        ThirteenOptions options;
        options.watch = true;
        return std::make_unique<ThirteenSession>(std::move(options), std::move(table));
    };
    game.stop = stopSession<ThirteenSession>;
    // The table of a seeded round held while the person arranges, and at
    // its results (ThirteenLauncher).
    const QString gallery = QStringLiteral("qrc:/ZanvikCards/ChinesePoker/ThirteenGallery.qml");
    // Each scene name is used twice: "results" makes the page name "thirteen-results" and is also
    // the scene argument given to the gallery page.
    for (const char* scene : {"arranging", "results"})
        game.referencePages.push_back({QStringLiteral("thirteen-") + QLatin1String(scene), gallery,
                                       {{QStringLiteral("scene"), QLatin1String(scene)}}});
    return game;
}

void registerThirteenGame() {
    registerChinesePoker();
    registerTableGame(thirteenScreens());
}

}  // namespace zv::ui
