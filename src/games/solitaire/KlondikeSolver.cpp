/*
 * Searches depth first with an explicit stack instead of recursion. A frame holds a full copy of
 * its position and a slice of one shared move list. Trying a move copies that position, applies
 * the move and the safe moves that follow, and appends them all to `line`. When a win is found,
 * `line` is therefore already the path from the start. Frames must leave in reverse order of
 * arrival, because a pop cuts the shared list back to where that frame's slice began.
 */
#include "games/solitaire/KlondikeSolver.h"

#include <cstddef>
#include <vector>

namespace zv::KlondikeSolver {

namespace {

using Move = Klondike::Move;

struct Frame {
    Klondike game;
    std::uint32_t movesBegin = 0;  // this frame's moves in the shared list: [movesBegin, movesEnd)
    std::uint32_t movesEnd = 0;
    std::uint32_t next = 0;  // index in the shared list of the next move to try
    std::uint32_t base = 0;  // the line's length before the move that led here
};

// Ends because a safe move takes one more card home. The moves are recorded as well as applied, so
// `line` can be replayed from the start position.
void playSafeMoves(Klondike& game, std::vector<Move>& line) {
    while (const auto safe = game.safeMove()) {
        game.apply(*safe);
        line.push_back(*safe);
    }
}

void pushFrame(std::vector<Frame>& stack, std::vector<Move>& moves, const Klondike& game, std::size_t base) {
    Klondike::MoveList ordered;
    game.orderedMoves(ordered);
    const auto begin = static_cast<std::uint32_t>(moves.size());
    moves.insert(moves.end(), ordered.begin(), ordered.end());
    stack.push_back(Frame{game, begin, static_cast<std::uint32_t>(moves.size()), begin,
                          static_cast<std::uint32_t>(base)});
}

struct Workspace {
    std::vector<Frame> stack;
    std::vector<Move> moves;  // the moves of every frame on the stack, end to end
    solitaire::KeySet visited;

    void clear() noexcept {
        stack.clear();
        moves.clear();
        visited.clear();
    }
    std::size_t bytes() const noexcept {
        return stack.capacity() * sizeof(Frame) + moves.capacity() * sizeof(Move) + visited.bytes();
    }
};

std::vector<Move> finished(std::vector<Move> line, const Klondike& game) {
    const std::vector<Move> rest = game.finishMoves();
    line.insert(line.end(), rest.begin(), rest.end());
    return line;
}

}  // namespace

SolveResult<Move> solve(const Klondike& game, std::int64_t budget, const SolverStop* stop) {
    SolveResult<Move> result;
    Klondike start = game;
    std::vector<Move> line;
    playSafeMoves(start, line);
    result.nodes = 1;
    if (start.isWon()) {
        result.line = std::move(line);
        return result;
    }
    const solitaire::ThreadWorkspace<Workspace> workspace;
    std::vector<Frame>& stack = workspace->stack;
    std::vector<Move>& moves = workspace->moves;
    solitaire::KeySet& visited = workspace->visited;
    // With a budget below 1 nothing is pushed and the loop is skipped: the answer is no line and
    // one node.
    if (budget >= 1) {
        visited.insert(start.stateKey());
        if (start.canAutoFinish()) {
            result.line = finished(std::move(line), start);
            return result;
        }
        pushFrame(stack, moves, start, 0);
    }
    bool outOfBudget = budget < 1;
    while (!stack.empty()) {
        if (outOfBudget) return result;
        if (stopRequested(stop)) {
            result.stopped = true;
            return result;
        }
        Frame& frame = stack.back();
        if (frame.next == frame.movesEnd) {
            // `base` was measured before the move that led here, so this removes that move and the
            // safe moves played after it.
            line.resize(frame.base);
            moves.resize(frame.movesBegin);
            stack.pop_back();
            continue;
        }
        const Move move = moves[frame.next++];
        Klondike child = frame.game;
        const std::size_t mark = line.size();
        child.apply(move);
        line.push_back(move);
        playSafeMoves(child, line);
        if (child.isWon()) {
            result.line = std::move(line);
            return result;
        }
        ++result.nodes;
        // With a budget of 1 the first child raises the count to 2. It has been tested for a win
        // above, but it is not expanded, and the next pass returns.
        if (result.nodes > budget) outOfBudget = true;
        if (!outOfBudget && visited.insert(child.stateKey())) {
            if (child.canAutoFinish()) {
                result.line = finished(std::move(line), child);
                return result;
            }
            pushFrame(stack, moves, child, mark);  // `frame` is not used after this
        } else {
            // Position reached before, or budget spent: take back the move and its safe moves so
            // the next sibling starts from the frame's own line.
            line.resize(mark);
        }
    }
    return result;
}

}  // namespace zv::KlondikeSolver
