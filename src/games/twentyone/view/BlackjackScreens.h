#pragma once
// Twenty-One's table registration (ui/kit/TableGames.h): its table screen
// (BlackjackTable), its watched table and its reference pages. Its tables
// keep no saved game.

#include "ui/kit/TableGames.h"

namespace zv::ui {

TableGame blackjackScreens();

// Registers all of Twenty-One with the application: its QML module, its
// replay registration, its hosted table (CardTableGame) and its table screens.
void registerBlackjackGame();

}  // namespace zv::ui
