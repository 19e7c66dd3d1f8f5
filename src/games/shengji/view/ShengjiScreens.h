#pragma once
// Shengji's table registration (ui/kit/TableGames.h): its table screen
// (ShengjiTable), its watched and resumed matches, and its replay header
// reader for the game history.

#include "records/view/ReplayGames.h"
#include "ui/kit/TableGames.h"

namespace zv::ui {

TableGame shengjiScreens();

// Shengji in the game history: for now its header reader only (no rows and
// no replay screen).
ReplayGame shengjiReplayGame();

// Registers all of Shengji with the application: its QML module, its
// replay registration, its hosted table (CardTableGame) and its table screens.
void registerShengjiGame();

}  // namespace zv::ui
