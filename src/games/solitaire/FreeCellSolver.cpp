#include "games/solitaire/FreeCellSolver.h"

#include "games/solitaire/SearchHeap.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zv::FreeCellSolver {

namespace {

using Move = FreeCell::Move;

// A move in five bytes: every field of a legal move fits one.
struct PackedMove {
    std::uint8_t kind = 0;
    std::uint8_t cell = 0;
    std::uint8_t from = 0;
    std::uint8_t count = 0;
    std::uint8_t to = 0;

    static PackedMove of(const Move& move) noexcept {
        return {static_cast<std::uint8_t>(move.kind), static_cast<std::uint8_t>(move.cell),
                static_cast<std::uint8_t>(move.from), static_cast<std::uint8_t>(move.count),
                static_cast<std::uint8_t>(move.to)};
    }
    Move unpacked() const noexcept { return Move{static_cast<Move::Kind>(kind), cell, from, count, to}; }
};

struct Node {
    FreeCell game;        // after its safe moves
    std::int32_t parent;  // −1 for the root
    std::int32_t g;       // searched moves from the root
    PackedMove move;      // the searched move from the parent; unused for the root
};

using Workspace = BestFirstLists<Node>;

// The line from the start to node `last`: the start's safe moves, then for
// every node on the way its move and the safe moves that followed it (played
// again from the parent's position: a node keeps only the move it was reached by).
std::vector<Move> lineTo(const FreeCell& start, const solitaire::ChunkedList<Node>& nodes, std::int64_t last) {
    std::vector<std::int64_t> path;
    for (std::int64_t i = last; i > 0; i = nodes[static_cast<std::size_t>(i)].parent) path.push_back(i);
    std::vector<Move> line;
    auto record = [&line](const Move& move) { line.push_back(move); };
    start.autoPlaySafe(record);
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const Node& node = nodes[static_cast<std::size_t>(*it)];
        FreeCell game = nodes[static_cast<std::size_t>(node.parent)].game;
        const Move move = node.move.unpacked();
        game.apply(move);
        line.push_back(move);
        game.autoPlaySafe(record);
    }
    return line;
}

}  // namespace

namespace {

// The cards of column k that lie above a card of lower rank.
std::int64_t outOfOrder(const FreeCell& game, std::size_t k) noexcept {
    std::int64_t count = 0;
    int lowest = 99;
    for (std::uint8_t code : game.column(k)) {
        const int rank = code % 13;
        if (rank > lowest) ++count;
        lowest = std::min(lowest, rank);
    }
    return count;
}

// The estimate given the out-of-order cards of all columns.
std::int64_t estimate(const FreeCell& game, std::int64_t outOfOrderCards) noexcept {
    std::int64_t home = 0;
    for (Suit suit : kAllSuits) home += game.found(suit);
    const std::int64_t cellsUsed = static_cast<std::int64_t>(FreeCell::kCells) - game.emptyCellCount();
    return 6 * (52 - home) + 3 * outOfOrderCards + 2 * cellsUsed - 2 * game.emptyColumnCount();
}

}  // namespace

std::int64_t heuristic(const FreeCell& game) noexcept {
    std::int64_t cards = 0;
    for (std::size_t k = 0; k < FreeCell::kColumns; ++k) cards += outOfOrder(game, k);
    return estimate(game, cards);
}

SolveResult<Move> solve(const FreeCell& game, std::int64_t budget, std::int64_t weight, const SolverStop* stop) {
    SolveResult<Move> result;
    const solitaire::ThreadWorkspace<Workspace> workspace;
    solitaire::ChunkedList<Node>& nodes = workspace->nodes;
    solitaire::KeySet& visited = workspace->visited;
    SearchHeap& heap = workspace->heap;

    const FreeCell root = game.autoPlaySafe([](const Move&) {});
    nodes.push_back(Node{root, -1, 0, PackedMove{}});
    visited.insert(root.stateHash());
    if (root.isWon()) {
        result.line = lineTo(game, nodes, 0);
        result.nodes = 1;
        return result;
    }
    heap.push(weight * heuristic(root), 0);
    FreeCell::MoveList moves;
    while (const std::optional<std::int64_t> popped = heap.pop()) {
        if (stopRequested(stop)) {
            result.stopped = true;
            return result;
        }
        ++result.nodes;
        if (result.nodes > budget) return result;
        const auto index = static_cast<std::size_t>(*popped);
        const FreeCell& position = nodes[index].game;
        if (position.canAutoFinish()) {
            std::vector<Move> line = lineTo(game, nodes, *popped);
            const std::vector<Move> rest = position.finishMoves();
            line.insert(line.end(), rest.begin(), rest.end());
            result.line = std::move(line);
            return result;
        }
        const std::int32_t g = nodes[index].g + 1;
        // A move and the safe moves after it only take cards off the tops of
        // columns or put them there, so a column whose size is unchanged holds
        // the same cards and keeps its hash.
        // The same holds for each column's share of the estimate.
        const FreeCell::ColumnHashes columnHashes = position.columnHashes();
        std::array<std::int64_t, FreeCell::kColumns> columnDisorder;
        for (std::size_t k = 0; k < FreeCell::kColumns; ++k) columnDisorder[k] = outOfOrder(position, k);
        moves.clear();
        position.legalMoves(moves);
        for (const Move& move : moves) {
            FreeCell child = position;
            child.apply(move);
            child.playSafeMoves([](const Move&) {});
            FreeCell::ColumnHashes childHashes = columnHashes;
            std::int64_t childDisorder = 0;
            for (std::size_t k = 0; k < FreeCell::kColumns; ++k) {
                const bool changed = child.column(k).size() != position.column(k).size();
                if (changed) childHashes[k] = child.columnHash(k);
                childDisorder += changed ? outOfOrder(child, k) : columnDisorder[k];
            }
            if (!visited.insert(child.stateHash(childHashes))) continue;
            const auto childIndex = static_cast<std::int64_t>(nodes.size());
            nodes.push_back(Node{child, static_cast<std::int32_t>(index), g, PackedMove::of(move)});
            if (child.isWon()) {
                result.line = lineTo(game, nodes, childIndex);
                return result;
            }
            heap.push(weight * estimate(child, childDisorder) + g, childIndex);
        }
    }
    return result;
}

}  // namespace zv::FreeCellSolver
