#pragma once
// Dou Dizhu's table registration (ui/kit/TableGames.h): its table screen
// (DouDizhuTable), its watched and resumed tables and its reference pages.

#include "ui/kit/TableGames.h"

namespace zv::ui {

TableGame douDizhuScreens();

// Registers all of Dou Dizhu with the application: its QML module, its
// replay registration, its hosted table (CardTableGame) and its table screens.
void registerDouDizhuGame();

}  // namespace zv::ui
