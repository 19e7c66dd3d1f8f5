#include "games/solitaire/SpiderSolver.h"

#include "games/solitaire/SearchHeap.h"

#include <algorithm>
#include <vector>

namespace zv::SpiderSolver {

namespace {

using Move = Spider::Move;

struct Node {
    Spider game;
    std::int32_t parent;  // −1 for the start
    std::int32_t g;       // moves made from the start
    Move move;            // the move from the parent; unused for the start
};

}  // namespace

SolveResult<Move> solve(const Spider& game, std::int64_t budget, std::int64_t weight, const SolverStop* stop) {
    SolveResult<Move> result;
    solitaire::ChunkedList<Node> nodes;
    solitaire::KeySet visited;
    SearchHeap heap;
    nodes.push_back(Node{game, -1, 0, Move{}});
    visited.insert(game.stateKey());
    heap.push(game.heuristic() * weight, 0);
    Spider::MoveList moves;
    while (const std::optional<std::int64_t> popped = heap.pop()) {
        if (stopRequested(stop)) {
            result.stopped = true;
            return result;
        }
        ++result.nodes;
        if (result.nodes > budget) return result;
        const auto index = static_cast<std::size_t>(*popped);
        const Node& node = nodes[index];
        const std::int32_t g = node.g + 1;
        moves = {};
        node.game.searchMoves(moves);
        for (const Move& move : moves) {
            Spider child = node.game;
            child.apply(move);
            if (!visited.insert(child.stateKey())) continue;
            const auto childIndex = static_cast<std::int64_t>(nodes.size());
            nodes.push_back(Node{child, static_cast<std::int32_t>(index), g, move});
            if (child.isWon()) {
                std::vector<Move> line;
                for (std::int64_t i = childIndex; i > 0; i = nodes[static_cast<std::size_t>(i)].parent)
                    line.push_back(nodes[static_cast<std::size_t>(i)].move);
                std::reverse(line.begin(), line.end());
                result.line = std::move(line);
                return result;
            }
            heap.push(g + weight * child.heuristic(), childIndex);
        }
    }
    return result;
}

}  // namespace zv::SpiderSolver
