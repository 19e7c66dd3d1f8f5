/*
 * Fills in the table registration with callbacks that make, resume, probe and stop Big Two
 * sessions. Watched and resumed tables both draw their services from those the caller passes in,
 * and ownership leaves through a unique_ptr.
 */
#include "games/bigtwo/view/BigTwoScreens.h"
#include "games/bigtwo/session/BigTwoTableGame.h"
#include "games/bigtwo/view/BigTwoReplayGame.h"
#include "games/bigtwo/view/BigTwoViews.h"

#include "games/bigtwo/session/BigTwoSession.h"
#include "games/bigtwo/session/BigTwoWire.h"

namespace zv::ui {

TableGame bigTwoScreens() {
    TableGame game;
    game.key = std::string(rawValue(CardGameKind::bigTwo));
    game.screenName = QStringLiteral("bigtwo");
    game.screen = QStringLiteral("qrc:/ZanvikCards/BigTwo/BigTwoTable.qml");
    game.makeWatched = [](const CardTableServices& services) -> std::unique_ptr<QObject> {
        BigTwoOptions options;
        options.watch = true;
        return std::make_unique<BigTwoSession>(std::move(options), gameServices<BigTwoServices>(services));
    };
    game.resume = [](const CardTableServices& services, const Bytes& payload,
                     std::string_view) -> std::unique_ptr<QObject> {
        auto session = std::make_unique<BigTwoSession>(BigTwoOptions{}, gameServices<BigTwoServices>(services));
        // When the session refuses the payload the caller gets null, and the session just made is
        // destroyed on return.
        if (!session->restore(payload)) return nullptr;
        return session;
    };
    // This only decodes the payload, so whether a save is readable can be asked without services
    // or a session.
    game.restores = [](std::string_view payload) { return bigtwo::decodeSaved(payload).has_value(); };
    game.stop = stopSession<BigTwoSession>;
    game.referencePages = {
        {QStringLiteral("bigtwo-gallery"), QStringLiteral("qrc:/ZanvikCards/BigTwo/BigTwoGallery.qml"), {}},
        {QStringLiteral("bigtwo-replay-gallery"), QStringLiteral("qrc:/ZanvikCards/BigTwo/BigTwoReplayGallery.qml"), {}},
    };
    return game;
}

void registerBigTwoGame() {
    registerBigTwo();
    registerReplayGame(bigTwoReplayGame());
    registerCardTableGame(bigTwoTableGame());
    registerTableGame(bigTwoScreens());
}

}  // namespace zv::ui
