/*
 * Runs the games' registration functions in the initialiser of a function-local static, which the
 * language runs once even if first calls overlap. The shared replay store gets its header readers
 * last, after the games above have registered, and the lambda's result exists just to give the
 * static a value.
 */
#include "app/Games.h"

#include "games/bigtwo/view/BigTwoScreens.h"
#include "games/chinesepoker/view/PineappleScreens.h"
#include "games/chinesepoker/view/ThirteenScreens.h"
#include "games/doudizhu/view/DouDizhuScreens.h"
#include "games/shengji/view/ShengjiScreens.h"
#include "games/solitaire/view/SolitaireScreens.h"
#include "games/twentyone/view/BlackjackScreens.h"
#include "holdem/view/PokerScreens.h"
#include "records/ReplayStore.h"
#include "records/view/ReplayGames.h"

namespace zv {

void registerGames() {
    static const bool once = [] {
        // One line per game, in the order the lists of games keep.
        ui::registerBigTwoGame();
        ui::registerDouDizhuGame();
        ui::registerShengjiGame();
        ui::registerBlackjackGame();
        ui::registerThirteenGame();
        ui::registerPineappleGame();
        ui::registerSolitaireGames();
        ui::registerPokerGame();

        ui::installReplayHeaderReaders(ReplayStore::shared());
        return true;
    }();
    (void)once;
}

}  // namespace zv
