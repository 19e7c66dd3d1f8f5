/*
 * Describes each solitaire game as a table the application can open, with a key, a screen name, a
 * screen file and functions that make and stop a session. The registration function makes the QML
 * module known first, then adds one description per game.
 */
#include "games/solitaire/view/SolitaireScreens.h"
#include "games/solitaire/view/SolitaireLauncher.h"

#include "games/solitaire/session/SolitaireSession.h"

namespace zv::ui {

TableGame solitaireScreens(CardGameKind kind) {
    TableGame game;
    // The key stays "solitaire" for Klondike; only the screen name differs.
    game.key = std::string(rawValue(kind));
    // Klondike's screens keep the name players know it by.
    game.screenName = kind == CardGameKind::solitaire ? QStringLiteral("klondike") : QString::fromStdString(game.key);
    game.screen = QStringLiteral("qrc:/ZanvikCards/Solitaire/SolitaireTable.qml");
    game.properties = {{QStringLiteral("kind"), QString::fromStdString(game.key)}};
    // The lambda runs after this function has returned, so it holds its own copy of the kind.
    game.makeWatched = [kind](const CardTableServices& services) -> std::unique_ptr<QObject> {
        SolitaireOptions options;
        options.kind = kind;
        options.watch = true;
        SolitaireServices table;
        table.cardGames = services.cardGames;
        table.progress = services.progress;
        table.scheduler = services.scheduler;
        table.random = services.random;
        return SolitaireSession::make(options, std::move(table));
    };
    game.stop = stopSession<SolitaireSession>;
    return game;
}

void registerSolitaireGames() {
    registerSolitaire();
    for (CardGameKind kind : {CardGameKind::solitaire, CardGameKind::freecell, CardGameKind::spider})
        registerTableGame(solitaireScreens(kind));
}

}  // namespace zv::ui
