#include "app/Games.h"

#include "games/bigtwo/session/BigTwoTableGame.h"
#include "games/bigtwo/view/BigTwoReplayGame.h"
#include "games/bigtwo/view/BigTwoViews.h"
#include "games/doudizhu/session/DouDizhuTableGame.h"
#include "games/doudizhu/view/DouDizhuReplayGame.h"
#include "games/solitaire/view/SolitaireLauncher.h"
#include "games/doudizhu/view/DouDizhuViews.h"
#include "games/twentyone/view/BlackjackReplayGame.h"
#include "games/twentyone/session/BlackjackTableGame.h"
#include "games/twentyone/view/BlackjackViews.h"
#include "records/ReplayStore.h"
#include "records/view/ReplayGames.h"

namespace zv {

void registerGames() {
    static const bool once = [] {
        ui::registerBigTwo();
        ui::registerSolitaire();
        ui::registerDouDizhu();
        ui::registerReplayGame(ui::bigTwoReplayGame());
        ui::registerReplayGame(ui::douDizhuReplayGame());
        ui::registerReplayGame(ui::blackjackReplayGame());
        registerCardTableGame(bigTwoTableGame());
        registerCardTableGame(blackjackTableGame());
        registerCardTableGame(douDizhuTableGame());
        ui::registerTwentyOne();

        ui::installReplayHeaderReaders(ReplayStore::shared());
        return true;
    }();
    (void)once;
}

}  // namespace zv
