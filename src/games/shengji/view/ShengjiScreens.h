#pragma once
// Shengji's table registration (ui/kit/TableGames.h): its table screen
// (ShengjiTable), its watched and resumed matches, and its replay header
// reader for the game history.

#include "records/view/ReplayGames.h"
#include "ui/kit/TableGames.h"

namespace zv::ui {

TableGame shengjiScreens();

// Shengji in the game history: its header reader, its rows and how a stored
// log opens in its replay model (ShengjiReplayModel).
ReplayGame shengjiReplayGame();

// Registers all of Shengji with the application: its QML module, its
// replay registration, its hosted table (CardTableGame) and its table screens.
void registerShengjiGame();

}  // namespace zv::ui
