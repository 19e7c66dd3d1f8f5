#pragma once
// Big Two's table registration (ui/kit/TableGames.h): its table screen
// (BigTwoTable), its watched and resumed tables and its reference pages.

#include "ui/kit/TableGames.h"

namespace zv::ui {

TableGame bigTwoScreens();

// Registers all of Big Two with the application: its QML module, its replay
// registration, its hosted table (CardTableGame) and its table screens.
void registerBigTwoGame();

}  // namespace zv::ui
