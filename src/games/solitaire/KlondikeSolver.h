#pragma once
// The Klondike solver: a depth-first search for a line of moves that wins a
// position, within a budget of positions reached.
//
// Safe moves (Klondike::safeMove) are played at once without branching; the
// moves of each position are tried in Klondike::orderedMoves order; positions
// already reached are recognised by Klondike::stateKey (a collision of two keys
// makes the search skip an unseen position, which is accepted); a position that
// can auto-finish ends the search with its finishing moves. The node count is
// 1 for the start position plus 1 for every position reached by a searched
// move; once it exceeds the budget the search gives up.
//
// The stack keeps one fixed-size frame per position on the current path and
// the moves of all those frames in one shared list, so the search allocates
// only when its lists grow; the lists are kept between searches on a thread.

#include "games/solitaire/Klondike.h"

namespace zv::KlondikeSolver {

// The winning line from `game` (the caller's value is not changed), or nothing;
// `nodes` is the node count. A set stop flag ends the search with nothing.
SolveResult<Klondike::Move> solve(const Klondike& game, std::int64_t budget, const SolverStop* stop = nullptr);

}  // namespace zv::KlondikeSolver
