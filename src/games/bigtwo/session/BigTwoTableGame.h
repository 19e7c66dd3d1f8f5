#pragma once
// Big Two as a game that can be hosted: how the card-table host and guest
// lobby make its sessions (CardTableGames.h). The application registers it
// with the shared services; tests pass their own.

#include "games/bigtwo/session/BigTwoSession.h"
#include "net/CardTableGames.h"

namespace zv {

// Sessions for host play (the difficulty of the settings) and guest play,
// made with these services.
CardTableGame bigTwoTableGame(BigTwoServices services = {});

}  // namespace zv
