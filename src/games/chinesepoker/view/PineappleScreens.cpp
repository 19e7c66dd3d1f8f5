/*
 * Describes the Pineapple table to the application as one TableGame record: its screen, how to
 * make and stop a watched table, and its reference pages. Registration hands that record to the
 * shared table registry after the Chinese-poker module is registered.
 */
#include "games/chinesepoker/view/PineappleScreens.h"

#include "core/CardGames.h"
#include "games/chinesepoker/session/PineappleSession.h"
#include "games/chinesepoker/view/CPViews.h"

#include <memory>
#include <string>
#include <utility>

namespace zv::ui {

namespace {

// The shared services a table is given, as a Pineapple table takes them.
PineappleServices pineappleServices(const CardTableServices& services) {
    PineappleServices out;
    out.settings = services.settings;
    out.cardGames = services.cardGames;
    out.progress = services.progress;
    out.scheduler = services.scheduler;
    out.random = services.random;
    // The shared sound takes just a cue, so the float the table passes along is dropped. The
    // callback is captured by value and does not depend on the services reference staying alive;
    // without a shared sound the member is left as it was.
    if (services.sound) out.sound = [sound = services.sound](SoundCue cue, float) { sound(cue); };
    // The level-change pattern.
    if (services.haptic) out.haptic = [haptic = services.haptic] { haptic(2); };
    return out;
}

}  // namespace

TableGame pineappleScreens() {
    TableGame game;
    game.key = std::string(rawValue(CardGameKind::pineapple));
    game.screenName = QStringLiteral("pineapple");
    game.screen = QStringLiteral("qrc:/ZanvikCards/ChinesePoker/PineappleTable.qml");
    game.makeWatched = [](const CardTableServices& services) -> std::unique_ptr<QObject> {
        PineappleOptions options;
        options.watching = true;
        return std::make_unique<PineappleSession>(std::move(options), pineappleServices(services));
    };
    game.stop = stopSession<PineappleSession>;
    // The table in the middle of a hand, at its results and in Fantasyland
    // (PineappleLauncher).
    const QString gallery = QStringLiteral("qrc:/ZanvikCards/ChinesePoker/PineappleGallery.qml");
    // Gives the pages pineapple-midhand, pineapple-result and pineapple-fantasyland. The bare
    // scene name goes to the gallery page as a property, and a name newReferencePineapple does not
    // know gets no table.
    for (const char* scene : {"midhand", "result", "fantasyland"})
        game.referencePages.push_back({QStringLiteral("pineapple-") + QLatin1String(scene), gallery,
                                       {{QStringLiteral("scene"), QLatin1String(scene)}}});
    return game;
}

void registerPineappleGame() {
    registerChinesePoker();
    registerTableGame(pineappleScreens());
}

}  // namespace zv::ui
