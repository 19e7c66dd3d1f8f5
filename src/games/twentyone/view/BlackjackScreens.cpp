/*
 * Describes Twenty-One's table screens and registers the game's parts with the application.
 * blackjackScreens() fills one TableGame with the screen's address, a maker for watched tables, a
 * stop function and the reference pages. registerBlackjackGame() hands that over last, after the
 * module, the replay game and the hosted table.
 */
#include "games/twentyone/view/BlackjackScreens.h"
#include "games/twentyone/session/BlackjackTableGame.h"
#include "games/twentyone/view/BlackjackReplayGame.h"
#include "games/twentyone/view/BlackjackViews.h"

#include "games/twentyone/session/BlackjackSession.h"

namespace zv::ui {

TableGame blackjackScreens() {
    TableGame game;
    game.key = std::string(rawValue(CardGameKind::blackjack));
    game.screenName = QStringLiteral("blackjack");
    game.screen = QStringLiteral("qrc:/ZanvikCards/TwentyOne/BlackjackTable.qml");
    // Builds a session with the watch option set, passing on the services it was given. The caller
    // owns the session through the returned pointer.
    game.makeWatched = [](const CardTableServices& services) -> std::unique_ptr<QObject> {
        BlackjackServices table;
        table.settings = services.settings;
        table.cardGames = services.cardGames;
        table.progress = services.progress;
        table.replays = services.replays;
        table.scheduler = services.scheduler;
        table.random = services.random;
        BlackjackOptions options;
        options.watch = true;
        return std::make_unique<BlackjackSession>(std::move(options), std::move(table));
    };
    game.stop = stopSession<BlackjackSession>;
    const QString gallery = QStringLiteral("qrc:/ZanvikCards/TwentyOne/BlackjackTableGallery.qml");
    // Two of the pages open the same gallery file; only the "scene" entry tells the split page
    // apart.
    game.referencePages = {
        {QStringLiteral("blackjack-replay-gallery"), QStringLiteral("qrc:/ZanvikCards/TwentyOne/BlackjackReplayGallery.qml"), {}},
        {QStringLiteral("blackjack-midround"), gallery, {}},
        {QStringLiteral("blackjack-split"), gallery, {{QStringLiteral("scene"), QStringLiteral("split")}}},
    };
    return game;
}

void registerBlackjackGame() {
    registerTwentyOne();
    registerReplayGame(blackjackReplayGame());
    registerCardTableGame(blackjackTableGame());
    registerTableGame(blackjackScreens());
}

}  // namespace zv::ui
