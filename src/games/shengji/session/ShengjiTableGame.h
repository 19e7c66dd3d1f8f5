#pragma once
// Shengji as a game that can be hosted: how the card-table host and guest
// lobby make its sessions (CardTableGames.h), each carrying the match length
// the lobby announced. The application registers it with the shared
// services; tests pass their own.

#include "games/shengji/session/ShengjiSession.h"
#include "net/CardTableGames.h"

namespace zv {

// Sessions for host play (the difficulty of the settings) and guest play,
// made with these services; the goal "full" plays to the Ace, any other to 6.
CardTableGame shengjiTableGame(ShengjiServices services = {});

}  // namespace zv
