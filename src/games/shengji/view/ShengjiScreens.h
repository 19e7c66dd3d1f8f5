#pragma once
// Shengji's table registration (ui/kit/TableGames.h): its table screen
// (ShengjiTable), its watched and resumed matches, and its replay header
// reader for the game history.

#include "games/shengji/ShengjiReplay.h"
#include "records/view/ReplayGames.h"
#include "ui/kit/TableGames.h"

namespace zv::ui {

TableGame shengjiScreens();

// Sample number `index` as it is stored, started `hoursAgo` before now (on
// the shared scheduler): matches of computer players at three tables of
// names in turn, of two deals, of one deal as a guest recorded it, and of
// three deals.
shengji::ShengjiReplay shengjiSampleLog(int index, double hoursAgo);

// Shengji in the game history: its header reader, its rows, how a stored
// log opens in its replay model (ShengjiReplayModel) and its samples.
ReplayGame shengjiReplayGame();

// Registers all of Shengji with the application: its QML module, its
// replay registration, its hosted table (CardTableGame) and its table screens.
void registerShengjiGame();

}  // namespace zv::ui
