#pragma once
// The table registration of a solitaire game (ui/kit/TableGames.h): Klondike
// ("solitaire"), FreeCell or Spider, each shown by SolitaireTable with its
// `kind`. A new table takes up the game's saved deal itself.

#include "core/CardGames.h"
#include "ui/kit/TableGames.h"

namespace zv::ui {

TableGame solitaireScreens(CardGameKind kind);

// Registers the three solitaire games with the application: their QML module
// and their table screens.
void registerSolitaireGames();

}  // namespace zv::ui
