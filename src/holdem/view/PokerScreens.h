#pragma once
// The poker table's registration (ui/kit/TableGames.h): the table screen
// (PokerTable, given its table as `driver`) and the poker reference pages.
// The root view makes the poker tables itself.

#include "ui/kit/TableGames.h"

namespace zv::ui {

TableGame pokerScreens();

// Registers the poker table with the application: its QML module and its
// table screen.
void registerPokerGame();

}  // namespace zv::ui
