/*
 * Describes the poker table to the application as a TableGame: its screen, the property that
 * receives the session, and one reference page per scene. registerPokerGame makes the QML module
 * known and then registers that description.
 */
#include "holdem/view/PokerScreens.h"
#include "holdem/view/PokerViews.h"

namespace zv::ui {

TableGame pokerScreens() {
    TableGame game;
    game.key = "poker";
    game.screen = QStringLiteral("qrc:/ZanvikCards/Poker/PokerTable.qml");
    game.sessionProperty = QStringLiteral("driver");
    const QString screens = QStringLiteral("qrc:/ZanvikCards/Poker/PokerScreenGallery.qml");
    const QString streets = QStringLiteral("qrc:/ZanvikCards/Poker/PokerStreetGallery.qml");
    // Each name serves twice: "bust" gives the page "poker-bust" and is passed to the gallery as
    // its scene property.
    for (const char* scene : {"preflop", "showdown", "end", "bust", "info", "help", "focus"})
        game.referencePages.push_back({QStringLiteral("poker-") + QLatin1String(scene), screens,
                                       {{QStringLiteral("scene"), QString::fromLatin1(scene)}}});
    for (const char* scene : {"flop", "turn", "river"})
        game.referencePages.push_back({QStringLiteral("poker-") + QLatin1String(scene), streets,
                                       {{QStringLiteral("scene"), QString::fromLatin1(scene)}}});
    return game;
}

void registerPokerGame() {
    registerPoker();
    registerTableGame(pokerScreens());
}

}  // namespace zv::ui
