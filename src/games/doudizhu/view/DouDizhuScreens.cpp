/*
 * Supplies the application with what it needs to open, resume and stop a Dou Dizhu session, mostly
 * as callbacks that run later. The factories make a fresh session from the services passed in and
 * hand its ownership to the caller as a plain QObject.
 */
#include "games/doudizhu/view/DouDizhuScreens.h"
#include "games/doudizhu/session/DouDizhuTableGame.h"
#include "games/doudizhu/view/DouDizhuReplayGame.h"
#include "games/doudizhu/view/DouDizhuViews.h"

#include "games/doudizhu/session/DouDizhuSession.h"
#include "games/doudizhu/session/DouDizhuWire.h"

namespace zv::ui {

TableGame douDizhuScreens() {
    TableGame game;
    game.key = std::string(rawValue(CardGameKind::douDizhu));
    game.screenName = QStringLiteral("doudizhu");
    game.screen = QStringLiteral("qrc:/ZanvikCards/DouDizhu/DouDizhuTable.qml");
    game.makeWatched = [](const CardTableServices& services) -> std::unique_ptr<QObject> {
        DouDizhuOptions options;
        options.watch = true;
        return std::make_unique<DouDizhuSession>(std::move(options), gameServices<DouDizhuServices>(services));
    };
    game.resume = [](const CardTableServices& services, const Bytes& payload,
                     std::string_view) -> std::unique_ptr<QObject> {
        auto session = std::make_unique<DouDizhuSession>(DouDizhuOptions{}, gameServices<DouDizhuServices>(services));
        // A payload the session refuses ends in null, and the half-made session is destroyed here.
        if (!session->restore(payload)) return nullptr;
        return session;
    };
    // Decodes the payload and drops the result, so the question is answered without services or a
    // session.
    game.restores = [](std::string_view payload) { return doudizhu::decodeSaved(payload).has_value(); };
    game.stop = stopSession<DouDizhuSession>;
    game.referencePages = {
        {QStringLiteral("doudizhu-replay-gallery"), QStringLiteral("qrc:/ZanvikCards/DouDizhu/DouDizhuReplayGallery.qml"), {}},
    };
    return game;
}

void registerDouDizhuGame() {
    // Must run before any view importing the QML module is loaded.
    registerDouDizhu();
    registerReplayGame(douDizhuReplayGame());
    registerCardTableGame(douDizhuTableGame());
    registerTableGame(douDizhuScreens());
}

}  // namespace zv::ui
