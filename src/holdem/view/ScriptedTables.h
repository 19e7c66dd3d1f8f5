#pragma once
// The tables behind the poker screen's reference pages. Each is a real table
// (TableSession) resumed from a saved six-seat sit-and-go, dealt stacked
// decks and played by a fixed list of actions, on a clock of its own and
// with settings, statistics and progress of its own (nothing reaches the
// user's). So every number on a page (stacks, bets, pots, action labels,
// hand names, banners, places) is one the table computed.
//
//   preflop   hand 6: the player's turn before the flop, with the coach
//   showdown  hand 6 played on: the river waiting for Otto's call, then the
//             player's win at the showdown
//   end       hand 41, heads-up: the player wins the tournament
//   bust      a table hosted for Otto: the player goes out 4th in hand 26,
//             and hand 27 waits for Otto
//
// The same scene always plays the same way. A script that no longer fits the
// table's rules (an action out of turn, a hand that ends elsewhere) gives no
// table at all rather than a page the rules did not make.
//
// Main thread only.

#include "net/wire/TableState.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace zv::ui {

struct ScriptedTable {
    // Every state the table published for the player, in order.
    std::vector<TableState> published;
    // The states the page shows, in order: indices into `published`.
    std::vector<std::size_t> pages;

    const TableState& page(std::size_t i) const { return published.at(pages.at(i)); }
};

// The table of the scene named "preflop", "showdown", "end" or "bust";
// nothing for any other name.
std::optional<ScriptedTable> playScriptedTable(std::string_view scene);

}  // namespace zv::ui
