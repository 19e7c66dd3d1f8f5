#pragma once
// The Spider solver: a weighted best-first search for a line of moves that
// wins a position, within a budget of expanded positions.
//
// From each position it tries Spider::searchMoves. Open positions wait in a
// SearchHeap ordered by the moves made from the start + weight ×
// Spider::heuristic; positions already reached are recognised by
// Spider::stateKey, so positions whose columns are the same piles in another
// order count as one (a collision of two keys skips an unseen position, which
// is accepted). A won position ends the search when it is generated; the start
// position itself is never tested, so a won start gives nothing. The budget
// counts expanded positions.

#include "games/solitaire/Spider.h"

namespace zv::SpiderSolver {

// The winning line from `game` (the caller's value is not changed), or nothing;
// `nodes` is the number of positions expanded. A set stop flag ends the search
// with nothing.
SolveResult<Spider::Move> solve(const Spider& game, std::int64_t budget, std::int64_t weight,
                                const SolverStop* stop = nullptr);

}  // namespace zv::SpiderSolver
