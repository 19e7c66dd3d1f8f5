/*
 * Tests the Klondike, FreeCell and Spider searches and the heap that orders positions. A search
 * takes a game, a budget of positions and an optional stop flag, and returns a line of moves or
 * nullopt, the number of positions counted, and whether it was stopped. Lines are judged by
 * replaying them under the game's own rules in winsWith(), so a test need not know which line is
 * found. Hand-built positions cover the edge cases, seeded deals the real searches. The searches
 * have to be repeatable, since many tests compare two runs of the same one.
 */
#include "games/solitaire/FreeCellSolver.h"
#include "games/solitaire/KlondikeSolver.h"
#include "games/solitaire/SearchHeap.h"
#include "games/solitaire/SpiderSolver.h"

#include "SolitaireTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace zv::solitaire::testing::solvertest {
namespace {

// Plays `line` from `start` with the rules; true when every move is legal and the game ends won.
template <class Game, class Move>
bool winsWith(Game game, const std::vector<Move>& line) {
    // `game` is a copy, so the caller's start stays as it was. An empty line is good only if the
    // start is already won.
    for (const Move& move : line)
        if (!game.apply(move)) return false;
    return game.isWon();
}

// The budget is exact: the search that wins with B positions wins with a
// budget of B and gives up with B − 1; the game's own solve gives its line.
template <class Game, class Search>
void expectExactBudget(const Game& game, Search&& search) {
    // The deal has to be winnable within the full budget; otherwise the assertion below leaves
    // this helper at once, as there is no line to compare.
    const auto full = search(game, SolitaireGame::solveBudget);
    ASSERT_TRUE(full.line.has_value());
    EXPECT_TRUE(winsWith(game, *full.line));
    // Lines are compared whole: the budget may only decide when a search gives up, not which way
    // it goes.
    EXPECT_EQ(search(game, full.nodes).line, full.line);
    EXPECT_EQ(search(game, full.nodes - 1).line, std::nullopt);
    // The game's own solve takes no tuning number, so this also ties the number passed by the
    // FreeCell and Spider tests to the one the game uses.
    EXPECT_EQ(Game::solve(game, SolitaireGame::solveBudget), full.line);
}

TEST(SolitaireGameInterface, EveryGameSharesTheBudgetOfItsSearches) {
    // Checked at compile time: a game that no longer meets the concept stops the build rather than
    // failing a test.
    static_assert(SolitaireRules<Klondike> && SolitaireRules<FreeCell> && SolitaireRules<Spider>);
    EXPECT_EQ(SolitaireGame::solveBudget, 60000);
}

// ---------------------------------------------------------------------------
// The search heap

TEST(SearchHeap, GivesTheLowestPriorityFirstAndEqualPrioritiesInPushOrder) {
    // Nodes 11 and 12 share priority 3, so 11 comes out first because it was pushed first; 10
    // follows with priority 5. An empty heap answers nullopt.
    SearchHeap heap;
    heap.push(5, 10);
    heap.push(3, 11);
    heap.push(3, 12);
    EXPECT_EQ(heap.counter(), 3);
    EXPECT_EQ(heap.pop(), 11);
    EXPECT_EQ(heap.pop(), 12);
    EXPECT_EQ(heap.pop(), 10);
    EXPECT_EQ(heap.pop(), std::nullopt);
}

TEST(SearchHeap, PopsInPriorityThenSequenceOrderWhateverThePushOrder) {
    SeededGenerator rng(99);
    SearchHeap heap;
    // The model the heap is checked against. Pairs compare by priority and then by sequence, which
    // is just the order the heap promises.
    std::vector<std::pair<std::int64_t, std::int64_t>> pushed;  // (priority, sequence)
    for (std::int64_t node = 0; node < 500; ++node) {
        // Priorities run from -20 to 19, so 500 pushes are bound to repeat some and exercise the
        // tie rule. The cast comes before the subtraction so that the result can be negative.
        const auto priority = static_cast<std::int64_t>(rng.nextBelow(40)) - 20;
        heap.push(priority, node);
        // Sequences start at 1 while nodes start at 0, hence the - 1 wherever a popped node is
        // compared.
        pushed.emplace_back(priority, node + 1);
        // Pop now and then, as a search does.
        if (node % 7 == 6) {
            // Seven pushes precede each of these pops, so the model is not empty here. Sequences
            // are unique, so there is one smallest pair.
            const auto first = std::min_element(pushed.begin(), pushed.end());
            EXPECT_EQ(heap.pop(), first->second - 1);
            pushed.erase(first);
        }
    }
    // The 71 pops above leave 429 entries; sorted, they are the order in which the heap has to
    // drain.
    std::sort(pushed.begin(), pushed.end());
    for (const auto& [priority, sequence] : pushed) ASSERT_EQ(heap.pop(), sequence - 1);
    EXPECT_TRUE(heap.empty());
    heap.clear();
    // Clearing also restarts the sequence count, so a reused heap numbers its pushes as a new one
    // does.
    EXPECT_EQ(heap.counter(), 0);
}

// ---------------------------------------------------------------------------
// Klondike

TEST(KlondikeSolver, AWonGameGivesTheEmptyLine) {
    const Klondike won = klondike({.found = {13, 13, 13, 13}});
    // A win at the start is noticed before the budget matters, so even 0 gives a line, and an
    // empty one rather than nullopt.
    for (std::int64_t budget : {0, 60000}) {
        const auto result = KlondikeSolver::solve(won, budget);
        ASSERT_TRUE(result.line.has_value());
        EXPECT_TRUE(result.line->empty());
    }
}

TEST(KlondikeSolver, SafeMovesAloneWinWithoutSearchingAtAnyBudget) {
    const Klondike game = klondike({.columns = {"Kc", "Kd", "Kh", "Ks"}, .found = {12, 12, 12, 12}});
    // Safe moves to the foundations are played before the budget is tested. Even -5 therefore
    // wins, with the start as the one position counted.
    for (std::int64_t budget : {-5, 0, 1, 60000}) {
        const auto result = KlondikeSolver::solve(game, budget);
        ASSERT_TRUE(result.line.has_value()) << budget;
        EXPECT_EQ(*result.line, (std::vector<Klondike::Move>{
                                    Klondike::Move::tableauToFoundation(0), Klondike::Move::tableauToFoundation(1),
                                    Klondike::Move::tableauToFoundation(2), Klondike::Move::tableauToFoundation(3)}));
        EXPECT_EQ(result.nodes, 1);
    }
}

TEST(KlondikeSolver, GivesUpOnceItHasReachedMorePositionsThanItsBudget) {
    const Klondike game = Klondike::deal(Klondike::winnableSeed(Klondike::Draw::one, 0), Klondike::Draw::one);
    // With no budget a deal that needs searching ends in nullopt; a negative budget acts like 0.
    EXPECT_EQ(KlondikeSolver::solve(game, 0).line, std::nullopt);
    EXPECT_EQ(KlondikeSolver::solve(game, -1).line, std::nullopt);
    expectExactBudget(game, [](const Klondike& g, std::int64_t budget) { return KlondikeSolver::solve(g, budget); });
}

TEST(KlondikeSolver, WinsListedDealsWithLinesThatPlayThrough) {
    for (Klondike::Draw draw : Klondike::variants())
        for (std::int64_t index : {0, 437, 999}) {
            const Klondike game = Klondike::deal(Klondike::winnableSeed(draw, index), draw);
            const auto line = Klondike::solve(game, SolitaireGame::solveBudget);
            ASSERT_TRUE(line.has_value()) << "index " << index;
            EXPECT_TRUE(winsWith(game, *line)) << "index " << index;
        }
}

// ---------------------------------------------------------------------------
// FreeCell

TEST(FreeCellSolver, AWonGameGivesTheEmptyLineAfterOneExpansion) {
    const auto result = FreeCellSolver::solve(freeCell({.found = {13, 13, 13, 13}}), 60000, 3);
    ASSERT_TRUE(result.line.has_value());
    EXPECT_TRUE(result.line->empty());
    // Here the start is counted even though it is already won.
    EXPECT_EQ(result.nodes, 1);
}

TEST(FreeCellSolver, SafeMovesAloneWinAtAnyBudget) {
    const FreeCell game = freeCell({.columns = {"Kc", "Kd", "Kh", "Ks"}, .found = {12, 12, 12, 12}});
    for (std::int64_t budget : {-1, 0, 1, 60000}) {
        const auto result = FreeCellSolver::solve(game, budget, 3);
        ASSERT_TRUE(result.line.has_value()) << budget;
        EXPECT_EQ(result.line->size(), 4u);
        EXPECT_TRUE(winsWith(game, *result.line));
        EXPECT_EQ(result.nodes, 1);
    }
}

TEST(FreeCellSolver, ABudgetOfOneExpandsOnlyTheStart) {
    // After the safe moves, K♠ lies on the Q♦ it blocks; sending it home wins.
    const FreeCell nearlyWon =
        freeCell({.columns = {"Qd Ks", "Qs", "Kc", "Kh", "Kd"}, .found = {12, 11, 12, 11}});
    // The start uses up the whole budget of 1, so the win behind the king's move has to be
    // recognised without counting another position.
    const auto result = FreeCellSolver::solve(nearlyWon, 1, 3);
    ASSERT_TRUE(result.line.has_value());
    EXPECT_TRUE(winsWith(nearlyWon, *result.line));
    EXPECT_EQ(result.nodes, 1);

    // A search that gives up has counted one position more than it was allowed: 2 for a budget of
    // 1, and 1 for a budget of 0.
    const auto deal = FreeCellSolver::solve(FreeCell::deal(1u), 1, 3);
    EXPECT_EQ(deal.line, std::nullopt);
    EXPECT_EQ(deal.nodes, 2);
    const auto none = FreeCellSolver::solve(FreeCell::deal(1u), 0, 3);
    EXPECT_EQ(none.line, std::nullopt);
    EXPECT_EQ(none.nodes, 1);
}

TEST(FreeCellSolver, GivesUpOnceItHasExpandedMorePositionsThanItsBudget) {
    expectExactBudget(FreeCell::deal(1u),
                      [](const FreeCell& g, std::int64_t budget) { return FreeCellSolver::solve(g, budget, 3); });
}

// The estimate adds 6 for a card not yet home, 3 for a card lying over a lower rank and 2 for a
// cell in use, and takes off 2 for an empty column. In the last case six cards are out, K♠ covers
// Q♦, three cells are full and six columns are empty: 36 + 3 + 6 - 12 = 33.
TEST(FreeCellSolver, EstimatesTheDistanceToAWin) {
    for (std::uint32_t number : {1u, 2u, 3u}) {
        const FreeCell game = FreeCell::deal(number);
        std::int64_t outOfOrder = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            const auto column = game.column(k);
            // Index 0 is the bottom of a column. Ids are compared modulo 13, so suits play no
            // part.
            for (std::size_t i = 0; i < column.size(); ++i)
                for (std::size_t below = 0; below < i; ++below)
                    if (column[below] % 13 < column[i] % 13) {
                        ++outOfOrder;
                        // A card counts once, however many lower cards it covers.
                        break;
                    }
        }
        // A new deal has 52 cards out, and 6 * 52 is 312; no cell is used and no column is empty,
        // so those terms vanish.
        EXPECT_EQ(FreeCellSolver::heuristic(game), 312 + 3 * outOfOrder) << number;
    }
    // Cards home, cells in use and empty columns.
    EXPECT_EQ(FreeCellSolver::heuristic(freeCell({.columns = {"Qd Ks", "Qs"}, .cells = "Kc Kh Kd",
                                                  .found = {12, 11, 12, 11}})),
              6 * 6 + 3 * 1 + 2 * 3 - 2 * 6);
}

// A sample of the list (its whole is solved by tools/make-solitaire-deals --check).
TEST(FreeCellSolver, WinsListedDealsWithinTheBudgetWithLinesThatPlayThrough) {
    // The index -1 has to give a winnable seed as well.
    for (std::int64_t index : {0, 138, 294, 777, -1}) {
        const FreeCell game = FreeCell::dealSeeded(FreeCell::winnableSeed(FreeCell::Variant::standard, index),
                                                   FreeCell::Variant::standard);
        const auto line = FreeCell::solve(game, SolitaireGame::solveBudget);
        ASSERT_TRUE(line.has_value()) << "index " << index;
        EXPECT_TRUE(winsWith(game, *line)) << "index " << index;
    }
}

// ---------------------------------------------------------------------------
// Spider

TEST(SpiderSolver, AWonStartGivesNothing) {
    const Spider won = spider({});
    ASSERT_TRUE(won.isWon());
    // Unlike the other two solvers, this one gives nullopt for a won start, not an empty line, so
    // nullopt alone does not mean that the game is lost.
    const auto result = SpiderSolver::solve(won, 60000, 2);
    EXPECT_EQ(result.line, std::nullopt);
    EXPECT_EQ(result.nodes, 1);
}

TEST(SpiderSolver, NeverDealsWhileAColumnIsEmpty) {
    const Spider game = spider({.columns = {"13", "12", "11", "10", "9", "8", "7", "6", "5 4", ""},
                                .stock = "1 2 3 4 5 6 7 8 9 10",
                                .restIn = 0});
    // The tenth column is empty and the stock still holds a full deal of ten, so a deal is left
    // out because of the empty column, not for want of cards.
    const std::vector<Spider::Move> moves = game.searchMoves();
    EXPECT_EQ(std::count(moves.begin(), moves.end(), Spider::Move::deal()), 0);
    // Without this the check above would also pass on an empty list of moves.
    EXPECT_FALSE(moves.empty());
}

TEST(SpiderSolver, GivesUpOnceItHasExpandedMorePositionsThanItsBudget) {
    const Spider game = Spider::deal(Spider::winnableSeed(Spider::Suits::one, 0), Spider::Suits::one);
    const auto none = SpiderSolver::solve(game, 0, 2);
    EXPECT_EQ(none.line, std::nullopt);
    EXPECT_EQ(none.nodes, 1);
    expectExactBudget(game, [](const Spider& g, std::int64_t budget) { return SpiderSolver::solve(g, budget, 2); });
}

TEST(SpiderSolver, WinsListedDealsOfEachVariant) {
    // One suit is left out here because the budget test above already wins such a deal.
    for (Spider::Suits suits : {Spider::Suits::two, Spider::Suits::four}) {
        const Spider game = Spider::deal(Spider::winnableSeed(suits, -1), suits);
        const auto line = Spider::solve(game, SolitaireGame::solveBudget);
        ASSERT_TRUE(line.has_value()) << Spider::variantKey(suits);
        EXPECT_TRUE(winsWith(game, *line)) << Spider::variantKey(suits);
    }
}

// ---------------------------------------------------------------------------
// Stopping and threads

TEST(SolitaireSolvers, AStopFlagEndsASearchWithNothingAndAClearOneChangesNothing) {
    // The flag is set before the searches start, so they have to look at it early. `stopped` tells
    // this ending from a spent budget, as both give no line.
    SolverStop stop{true};
    const FreeCell freeCellGame = FreeCell::deal(1u);
    const auto stoppedFreeCell = FreeCellSolver::solve(freeCellGame, 60000, 3, &stop);
    EXPECT_EQ(stoppedFreeCell.line, std::nullopt);
    EXPECT_TRUE(stoppedFreeCell.stopped);
    const Klondike klondikeGame = Klondike::deal(10000, Klondike::Draw::one);
    const auto stoppedKlondike = KlondikeSolver::solve(klondikeGame, 60000, &stop);
    EXPECT_EQ(stoppedKlondike.line, std::nullopt);
    EXPECT_TRUE(stoppedKlondike.stopped);
    const Spider spiderGame = Spider::deal(Spider::winnableSeed(Spider::Suits::one, 0), Spider::Suits::one);
    const auto stoppedSpider = SpiderSolver::solve(spiderGame, 60000, 2, &stop);
    EXPECT_EQ(stoppedSpider.line, std::nullopt);
    EXPECT_TRUE(stoppedSpider.stopped);

    stop = false;
    // A clear flag has to give the same line as no flag at all.
    EXPECT_EQ(FreeCell::solve(freeCellGame, 60000, &stop), FreeCell::solve(freeCellGame, 60000));
    EXPECT_EQ(Klondike::solve(klondikeGame, 60000, &stop), Klondike::solve(klondikeGame, 60000));
    EXPECT_EQ(Spider::solve(spiderGame, 60000, &stop), Spider::solve(spiderGame, 60000));
    EXPECT_FALSE(FreeCellSolver::solve(freeCellGame, 60000, 3, &stop).stopped);
}

TEST(SolitaireSolvers, AStopFlagSetFromAnotherThreadEndsARunningSearch) {
    // Deal 139 is not won by this search at any budget it could reach here.
    SolverStop stop{false};
    SolveResult<FreeCell::Move> result;
    // The budget cannot run out in practice, so the flag is what ends the search. The thread
    // writes to locals by reference; they have to live until the join.
    std::thread search([&] { result = FreeCellSolver::solve(FreeCell::deal(139u), INT64_MAX, 3, &stop); });
    // This may happen before the search begins or while it runs; the expected result is the same.
    stop = true;
    // The result may be read only after the join, since the other thread writes it.
    search.join();
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.line, std::nullopt);
}

TEST(SolitaireSolvers, SearchesOnSeveralThreadsAtOnceGiveTheirOwnResults) {
    const std::vector<FreeCell> freeCells{FreeCell::deal(1u), FreeCell::deal(2u), FreeCell::deal(3u)};
    const std::vector<Klondike> klondikes{Klondike::deal(10000, Klondike::Draw::one),
                                          Klondike::deal(10001, Klondike::Draw::three)};
    std::vector<std::optional<std::vector<FreeCell::Move>>> expectedFreeCell;
    // The expected lines are found on one thread first; afterwards the threads only read these
    // vectors.
    for (const FreeCell& game : freeCells) expectedFreeCell.push_back(FreeCell::solve(game, 60000));
    std::vector<std::optional<std::vector<Klondike::Move>>> expectedKlondike;
    for (const Klondike& game : klondikes) expectedKlondike.push_back(Klondike::solve(game, 60000));

    // Atomic because several threads may count at once; the expectation itself waits until they
    // have all ended.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    // `t` is captured by value, since the loop changes it while the threads run.
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 2; ++round) {
                // Each thread starts at another deal, so different games are searched side by
                // side: thread 1 takes deals 2, 3 and 1.
                for (std::size_t i = 0; i < freeCells.size(); ++i)
                    if (FreeCell::solve(freeCells[(i + t) % freeCells.size()], 60000) !=
                        expectedFreeCell[(i + t) % freeCells.size()])
                        ++mismatches;
                for (std::size_t i = 0; i < klondikes.size(); ++i)
                    if (Klondike::solve(klondikes[i], 60000) != expectedKlondike[i]) ++mismatches;
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace zv::solitaire::testing::solvertest
