#pragma once
// How a table found nearby is described in the lists of tables (a room's
// "Tables nearby" section and the join screen): the line under its name, the
// title of its seat button, which buttons it offers, its symbol and the room
// it belongs to. A table speaking another protocol version offers nothing.
//
// Texts are localised in the current language; names that came from the
// host are put in verbatim, in one pass, so a name holding "%1" stays as it is.

#include "net/NearbyInfo.h"

#include <cstdint>
#include <string>

namespace zv {

inline constexpr std::int64_t kNearbyProtocolVersion = 2;

// The table speaks this program's protocol (a host that gave no version is 0).
bool speaksOurVersion(const FoundTable& table);
// "Join" for a waiting table; at a running one "Rejoin" when a seat is free,
// else "Sit in".
std::string joinTitle(const FoundTable& table);
// The one-line description under the table's name.
std::string detailText(const FoundTable& table);
// Whether the seat button is offered: our version, and the table waits, has a
// computer-held seat or has a free seat.
bool offersSeat(const FoundTable& table);
// Whether the watch button is offered: our version and a running table.
bool offersWatch(const FoundTable& table);
// Poker and Twenty-One tables belong to the Western hall, every other game to
// the Card Room.
bool belongsToWesternHall(const FoundTable& table);
// The icon name of the table's game ("person.3.fill" for poker).
std::string tableSymbol(const FoundTable& table);
// Whether `candidate` is the lost table `lost` come back: the same host peer
// (its id) or the same table and host names, and in either case the same game.
bool isSameTable(const FoundTable& lost, const FoundTable& candidate);

}  // namespace zv
