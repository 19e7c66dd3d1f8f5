#include "games/solitaire/SpiderSolver.h"

#include "games/solitaire/SearchHeap.h"

#include <algorithm>
#include <vector>

namespace zv::SpiderSolver {

namespace {

using Move = Spider::Move;

// A move in three bytes: a deal has the count 0.
struct PackedMove {
    std::uint8_t from = 0;
    std::uint8_t count = 0;
    std::uint8_t to = 0;

    static PackedMove of(const Move& move) noexcept {
        if (move.kind == Move::Kind::deal) return {};
        return {static_cast<std::uint8_t>(move.from), static_cast<std::uint8_t>(move.count),
                static_cast<std::uint8_t>(move.to)};
    }
    Move unpacked() const noexcept { return count == 0 ? Move::deal() : Move::move(from, count, to); }
};

struct Node {
    Spider game;
    std::int32_t parent;  // −1 for the start
    std::int32_t g;       // moves made from the start
    PackedMove move;      // the move from the parent; unused for the start
};

using Workspace = BestFirstLists<Node>;

}  // namespace

SolveResult<Move> solve(const Spider& game, std::int64_t budget, std::int64_t weight, const SolverStop* stop) {
    SolveResult<Move> result;
    const solitaire::ThreadWorkspace<Workspace> workspace;
    solitaire::ChunkedList<Node>& nodes = workspace->nodes;
    solitaire::KeySet& visited = workspace->visited;
    SearchHeap& heap = workspace->heap;

    nodes.push_back(Node{game, -1, 0, PackedMove{}});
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
        // A move changes the columns it takes from and puts on (a completed run
        // leaving the table changes the size of its column too); a column
        // whose size and face-up count are unchanged keeps its hash.
        const Spider::ColumnKeys columnKeys = node.game.columnKeys();
        moves.clear();
        node.game.searchMoves(moves);
        for (const Move& move : moves) {
            Spider child = node.game;
            child.apply(move);
            Spider::ColumnKeys childKeys = columnKeys;
            for (std::size_t i = 0; i < Spider::kColumns; ++i)
                if (child.column(i).size() != node.game.column(i).size() || child.faceUp(i) != node.game.faceUp(i))
                    childKeys[i] = child.columnKey(i);
            if (!visited.insert(child.stateKey(childKeys))) continue;
            const auto childIndex = static_cast<std::int64_t>(nodes.size());
            nodes.push_back(Node{child, static_cast<std::int32_t>(index), g, PackedMove::of(move)});
            if (child.isWon()) {
                std::vector<Move> line;
                for (std::int64_t i = childIndex; i > 0; i = nodes[static_cast<std::size_t>(i)].parent)
                    line.push_back(nodes[static_cast<std::size_t>(i)].move.unpacked());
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
