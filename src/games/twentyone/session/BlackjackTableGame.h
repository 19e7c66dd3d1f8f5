#pragma once
// Twenty-One as a game that can be hosted: how the card-table host and guest
// lobby make its sessions (CardTableGames.h). The application registers it
// with the shared services; tests pass their own.

#include "games/twentyone/session/BlackjackSession.h"
#include "net/CardTableGames.h"

namespace zv {

// Sessions for host play (three seats, the host in the middle) and guest
// play, made with these services.
CardTableGame blackjackTableGame(BlackjackServices services = {});

}  // namespace zv
