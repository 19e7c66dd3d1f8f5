#pragma once
// The games the application has, registered in one place: each game's QML
// module, its replay registration (its logs in the replay store and the
// game history, and its replay screen) and, for a game that can be hosted,
// how the card-table host and guest make its sessions. A new game adds its
// lines here.

namespace zv {

// Registers every game and gives the shared replay store each game's header
// reader. Call it on the main thread before any store or view is used; later
// calls do nothing.
void registerGames();

}  // namespace zv
