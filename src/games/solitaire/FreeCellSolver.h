#pragma once
// The FreeCell solver: a weighted best-first search for a line of moves that
// wins a position, within a budget of expanded positions.
//
// Every position is first advanced by its safe foundation moves
// (FreeCell::autoPlaySafe). Open positions wait in a SearchHeap ordered by
// weight × heuristic + the number of searched moves from the start; positions
// already reached are recognised by FreeCell::stateHash, so positions that
// differ only in the order of their columns or free cells are searched once
// (a collision of two hashes skips an unseen position, which is accepted). A
// won position ends the search when it is created, one that can auto-finish
// when it is expanded. The budget counts expanded positions.
//
// A node keeps its position, its parent and the one searched move that led to
// it; the safe moves after that move are played again from the parent's
// position when the line is written out, so a node has a fixed size.

#include "games/solitaire/FreeCell.h"

namespace zv::FreeCellSolver {

// Estimate of the distance to a win, lower is closer: 6 × (cards not home)
// + 3 × (cards lying above a lower card of their column) + 2 × (free cells in
// use) − 2 × (empty columns).
std::int64_t heuristic(const FreeCell& game) noexcept;

// The winning line from `game` (the caller's value is not changed), or nothing;
// `nodes` is the number of positions expanded. A set stop flag ends the search
// with nothing.
SolveResult<FreeCell::Move> solve(const FreeCell& game, std::int64_t budget, std::int64_t weight,
                                  const SolverStop* stop = nullptr);

}  // namespace zv::FreeCellSolver
