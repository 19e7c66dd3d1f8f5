#pragma once
// Pineapple's table registration (ui/kit/TableGames.h): its table screen
// (PineappleTable), the watched table, and the reference pages of the table
// in the middle of a hand, at its results and in Fantasyland. A Pineapple table is never
// saved, hosted or replayed.

#include "ui/kit/TableGames.h"

namespace zv::ui {

TableGame pineappleScreens();

// Registers Pineapple with the application: the Chinese-poker QML module and
// its table screens.
void registerPineappleGame();

}  // namespace zv::ui
