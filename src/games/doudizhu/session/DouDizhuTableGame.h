#pragma once
// Dou Dizhu as a game that can be hosted: how the card-table host and guest
// lobby make its sessions (CardTableGames.h). The application registers it
// with the shared services; tests pass their own.

#include "games/doudizhu/session/DouDizhuSession.h"
#include "net/CardTableGames.h"

namespace zv {

// Sessions for host play (the difficulty of the settings) and guest play,
// made with these services.
CardTableGame douDizhuTableGame(DouDizhuServices services = {});

}  // namespace zv
