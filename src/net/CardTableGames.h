#pragma once
// The card games a table can be hosted for: one registration per game kind,
// made in the game's own session folder and handed over by the application at
// start-up. The card-table host and guest lobby know no game themselves; they
// make a game's session through its registration:
//
// - seats: how many seats a table of the game has (seat 0 the host's);
// - makeHost: the session for host play at a table with this setup (names
//   and seat kinds, the ways to reach the guests) and goal ("quick", or
//   "full" for the full Shengji goal);
// - makeGuest: the session for guest play that mirrors the host's snapshots
//   and sends its actions through the port.
//
// Registering a kind again replaces its registration. Main thread only.

#include "core/CardGames.h"
#include "net/CardTableCore.h"

#include <functional>
#include <memory>
#include <string>

namespace zv {

struct CardTableGame {
    CardGameKind kind = CardGameKind::bigTwo;
    int seats = 4;
    std::function<std::unique_ptr<CardHostable>(CardTableSetup setup, const std::string& goal)> makeHost;
    std::function<std::unique_ptr<CardGuestable>(std::shared_ptr<CardGuestPort> port, const std::string& goal)>
        makeGuest;
};

// How a host or guest lobby finds the game of a kind; nothing for a kind that
// cannot be hosted (yet).
using CardTableGameFinder = std::function<const CardTableGame*(CardGameKind kind)>;

void registerCardTableGame(CardTableGame game);
// The registration of that kind, or nothing.
const CardTableGame* registeredCardTableGame(CardGameKind kind);

// The goal text a table announces: "full" for "full", otherwise "quick".
std::string cardTableGoal(const std::string& goal);

}  // namespace zv
