#pragma once
// Thirteen's table registration (ui/kit/TableGames.h): its table screen
// (ThirteenTable), its watched table of four computer players, and the
// reference pages of the table while arranging and at its results. A
// Thirteen table is played here only: it is never hosted, saved or replayed.

#include "ui/kit/TableGames.h"

namespace zv::ui {

TableGame thirteenScreens();

// Registers Thirteen with the application: the Chinese-poker QML module and
// the table screens.
void registerThirteenGame();

}  // namespace zv::ui
