/*
 * Checks the FreeCell rules: dealing by number and by seed, move legality, tap and hint choices,
 * safe moves, automatic finishing, the position hash and the JSON forms. Most tests write a
 * position as short card texts, let a helper build the game from them, and compare the answer with
 * a move or a column spelled out by hand. Games are values, so a test copies one before changing
 * it and compares the copy with the start. The last part plays deals at random and asks at the
 * positions it reaches whether the moves offered by the helpers are legal and all 52 cards are
 * still there.
 */
#include "games/solitaire/FreeCell.h"

#include "SolitaireTestSupport.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace zv::solitaire::testing::freecelltest {
namespace {

using Move = FreeCell::Move;
using Source = FreeCell::Source;

// The codes of the cards named, in order.
std::vector<std::uint8_t> freeCellCodes(std::string_view codes) {
    std::vector<std::uint8_t> out;
    for (const std::string& code : words(codes)) out.push_back(freeCellCode(code));
    return out;
}

// The span is a view into the game's own storage, so it is copied into a vector. The copy can be
// compared with an expected list and stays valid after the game changes.
std::vector<std::uint8_t> columnOf(const FreeCell& game, std::size_t k) {
    const std::span<const std::uint8_t> column = game.column(k);
    return {column.begin(), column.end()};
}

// The sorted card identities of the cards named.
std::vector<std::int64_t> freeCellIds(std::string_view codes) {
    std::vector<std::int64_t> out;
    for (const Card& c : cards(codes)) out.push_back(c.id());
    // Sorting makes the order in which a test names the cards irrelevant. The lists from cardIDs
    // are compared with this one element by element, so they have to come in ascending order too.
    std::sort(out.begin(), out.end());
    return out;
}

// ---------------------------------------------------------------------------
// Deals

TEST(FreeCellDeal, DealOneIsTheWellKnownLayout) {
    // Row by row as the cards are dealt: the first row is the bottom of the columns.
    const char* rows[] = {"Jd 2d 9h Jc 5d 7h 7c 5h", "Kd Kc 9s 5s Ad Qc Kh 3h", "2s Ks 9d Qd Js As Ah 3c",
                          "4c 5c Ts Qh 4h Ac 4d 7s", "3s Td 4s Th 8h 2c Jh 7d", "6d 8s 8d Qs 6c 3d 8c Tc",
                          "6s 9c 2h 6h"};
    const FreeCell game = FreeCell::deal(1u);
    // Turns the rows into columns: card k of each row is appended to column k, so column 0 becomes
    // J♦ K♦ 2♠ 4♣ 3♠ 6♦ 6♠. The last row has only four cards, which is why the inner loop runs to
    // the row's own length and not to 8.
    std::array<std::vector<std::uint8_t>, 8> expected;
    for (const char* row : rows) {
        const std::vector<std::uint8_t> codes = freeCellCodes(row);
        for (std::size_t k = 0; k < codes.size(); ++k) expected[k].push_back(codes[k]);
    }
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(columnOf(game, k), expected[k]) << "column " << k;
    // The back of a column is its free end, the card that can be played; index 0 is the card lying
    // deepest.
    EXPECT_EQ(FreeCell::cardOf(game.column(0).back()), card("6s"));
}

TEST(FreeCellDeal, AFreshDealHasEightColumnsAndNothingElse) {
    for (std::uint32_t number : {1u, 617u, 11982u, 999999u}) {
        const FreeCell game = FreeCell::deal(number);
        // Four columns of seven and four of six make 28 + 24 = 52 cards, so nothing can be left
        // over for the cells or the foundations.
        for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(game.column(k).size(), k < 4 ? 7u : 6u);
        for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(game.cell(c), FreeCell::kEmptyCell);
        for (Suit suit : kAllSuits) EXPECT_EQ(game.found(suit), 0);
        EXPECT_EQ(game.moveCount(), 0);
        EXPECT_EQ(game.emptyCellCount(), 4);
        EXPECT_EQ(game.emptyColumnCount(), 0);
    }
}

TEST(FreeCellDeal, ASeedNamesTheDealOfItsRemainderByAMillion) {
    using Variant = FreeCell::Variant;
    // The deal number is the seed's remainder by 1,000,000, and a remainder of 0 stands for deal
    // 1, as there is no deal 0 in this scheme. So 1000617 gives 617, and UINT64_MAX,
    // 18446744073709551615, gives 551615, which also shows that the seed is not cut to 32 bits
    // before the division.
    EXPECT_EQ(FreeCell::dealSeeded(0, Variant::standard), FreeCell::deal(1u));
    EXPECT_EQ(FreeCell::dealSeeded(1000000, Variant::standard), FreeCell::deal(1u));
    EXPECT_EQ(FreeCell::dealSeeded(999999, Variant::standard), FreeCell::deal(999999u));
    EXPECT_EQ(FreeCell::dealSeeded(1000617, Variant::standard), FreeCell::deal(617u));
    EXPECT_EQ(FreeCell::dealSeeded(UINT64_MAX, Variant::standard), FreeCell::deal(551615u));
    EXPECT_NE(FreeCell::deal(1u), FreeCell::deal(2u));
}

TEST(FreeCellDeal, WinnableSeedsAreTheDealsOneToFifteenTwelveButThoseTheSolverCannotWinInItsBudget) {
    using Variant = FreeCell::Variant;
    // The second argument is an index into the sorted list of winnable deals, counted from 0.
    // Index 138 gives 140 because deal 139 is left out, and index 294 gives 300 because five deals
    // below 300 are left out: 300 - 1 - 5 = 294.
    EXPECT_EQ(FreeCell::winnableSeed(Variant::standard, 0), 1u);
    EXPECT_EQ(FreeCell::winnableSeed(Variant::standard, 138), 140u);
    EXPECT_EQ(FreeCell::winnableSeed(Variant::standard, 294), 300u);
    EXPECT_EQ(FreeCell::winnableSeed(Variant::standard, 1492), 1512u);
    // Indices wrap around the 1493 entries in both directions, so 1493 is the first deal again and
    // -1 the last.
    EXPECT_EQ(FreeCell::winnableSeed(Variant::standard, 1493), 1u);
    EXPECT_EQ(FreeCell::winnableSeed(Variant::standard, -1), 1512u);
    // The smallest 64-bit integer has no positive counterpart, so the wrap may not negate it. Its
    // remainder, brought into the range 0 to 1492, is 1172.
    EXPECT_EQ(FreeCell::winnableSeed(Variant::standard, INT64_MIN), FreeCell::winnableSeed(Variant::standard, 1172));
    const std::span<const std::uint16_t> deals = FreeCell::winnableDeals();
    // With 1512 numbers tried below and 19 of them missing, 1493 are found. As the list has
    // exactly that many entries, it can hold neither a duplicate nor a number outside 1 to 1512.
    ASSERT_EQ(deals.size(), 1493u);
    std::set<std::uint16_t> missing;
    for (std::uint16_t n = 1; n <= 1512; ++n)
        if (std::find(deals.begin(), deals.end(), n) == deals.end()) missing.insert(n);
    // Twelve deals that are not won, and seven that the search wins only with
    // more expanded positions than the session's budget.
    EXPECT_EQ(missing, (std::set<std::uint16_t>{139, 159, 175, 266, 299, 380, 657, 718, 739, 771, 857, 944, 991, 1218,
                                                1240, 1299, 1329, 1464, 1486}));
    // The index examples above count the gaps below a deal, which works only while the list
    // ascends.
    EXPECT_TRUE(std::is_sorted(deals.begin(), deals.end()));
}

TEST(FreeCellType, AnswersTheCatalogueQuestions) {
    using Variant = FreeCell::Variant;
    EXPECT_EQ(FreeCell::kind, CardGameKind::freecell);
    EXPECT_EQ(FreeCell::variants(), std::vector<Variant>{Variant::standard});
    EXPECT_EQ(FreeCell::variantLabel(Variant::standard), "");
    EXPECT_EQ(FreeCell::variantKey(Variant::standard), "standard");
    EXPECT_FALSE(FreeCell::hasScore);
    const FreeCell game = FreeCell::deal(5u);
    // FreeCell has neither a score nor a stock, yet it answers these calls like the other games: 0
    // for the score and nothing for the stock and hint texts.
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.stockMove(), std::nullopt);
    EXPECT_EQ(game.stockBlockedReason(), std::nullopt);
    EXPECT_EQ(game.hintText(Move::toCell(0)), std::nullopt);
    EXPECT_EQ(nlohmann::json(Variant::standard), "standard");
}

TEST(FreeCellCards, CodesAreSuitTimesThirteenPlusTheRankWithTheAceLow) {
    // A code divided by 13 gives the suit (clubs, diamonds, hearts, spades) and the remainder
    // gives the rank from the ace at 0: 38 = 2 * 13 + 12 is K♥. A card's id is a separate
    // numbering, in which A♣ is 14 and K♠ is 58, so the two must not be mixed.
    EXPECT_EQ(FreeCell::cardOf(0), card("Ac"));
    EXPECT_EQ(FreeCell::cardOf(0).id(), 14);
    EXPECT_EQ(FreeCell::cardOf(12), card("Kc"));
    EXPECT_EQ(FreeCell::cardOf(13), card("Ad"));
    EXPECT_EQ(FreeCell::cardOf(38), card("Kh"));
    EXPECT_EQ(FreeCell::cardOf(51), card("Ks"));
    EXPECT_EQ(FreeCell::cardOf(51).id(), 58);
}

// ---------------------------------------------------------------------------
// Moves

TEST(FreeCellMoves, RunsMayMoveAsFarAsTheFreeSpaceAllows) {
    // Column 0: 2♦ under the run Q♥ … 6♥ of seven cards; column 2 the one empty
    // column; two free cells empty.
    const FreeCell game = freeCell({.columns = {"2d Qh Js Th 9s 8h 7s 6h", "Kc", "", "Qd", "", "Kd", "Kh", "Ks"},
                                    .cells = "3d 4d",
                                    .found = {12, 1, 5, 6},
                                    .restIn = 4});
    // The limit is one more than the empty cells, doubled for each empty column other than the
    // target. Two empty cells and empty column 2 give (2 + 1) * 2 = 6 towards column 1. Towards
    // column 2 itself the doubling is lost and 3 remain. Column 4 is written as empty but receives
    // the cards not named elsewhere, so it does not count.
    EXPECT_EQ(game.moveLimit(1), 6);
    EXPECT_EQ(game.moveLimit(2), 3);
    // A column outside 0 to 7 has a limit of 0, so nothing can be moved there.
    EXPECT_EQ(game.moveLimit(8), 0);
    EXPECT_TRUE(game.isRun(0, 7));
    EXPECT_FALSE(game.isRun(0, 8));
    // Six cards from J♠ down fit on Q♦ and just meet the limit. The next line takes all seven onto
    // K♣, where Q♥ would fit by rank and colour, so only the limit of 6 refuses it.
    EXPECT_TRUE(game.isLegal(Move::columnToColumn(0, 6, 3)));
    EXPECT_FALSE(game.isLegal(Move::columnToColumn(0, 7, 1)));
    EXPECT_TRUE(game.isLegal(Move::columnToColumn(0, 3, 2)));
    EXPECT_FALSE(game.isLegal(Move::columnToColumn(0, 4, 2)));
    EXPECT_FALSE(game.isLegal(Move::columnToColumn(0, 7, 2)));
    EXPECT_FALSE(game.isLegal(Move::columnToColumn(0, 8, 2)));  // not a run
    FreeCell moved = game;
    ASSERT_TRUE(moved.apply(Move::columnToColumn(0, 6, 3)));
    // The run keeps its order when it lands, and however many cards it carries it counts as one
    // move.
    EXPECT_EQ(columnOf(moved, 3), freeCellCodes("Qd Js Th 9s 8h 7s 6h"));
    EXPECT_EQ(columnOf(moved, 0), freeCellCodes("2d Qh"));
    EXPECT_EQ(moved.moveCount(), 1);
}

TEST(FreeCellMoves, AFreeCardGoesIntoTheLowestEmptyCell) {
    FreeCell game = freeCell({.columns = {"Kc"}, .cells = "- 5d - 6d", .restIn = 1});
    // Cells 0 and 2 are both empty. A move to a cell names only the column it comes from; the game
    // picks the cell itself, here 0.
    ASSERT_TRUE(game.apply(Move::toCell(0)));
    EXPECT_EQ(game.cell(0), freeCellCode("Kc"));
    EXPECT_EQ(game.cell(2), FreeCell::kEmptyCell);
    EXPECT_TRUE(game.column(0).empty());
}

TEST(FreeCellMoves, EachKindOfMoveChangesItsPiles) {
    const FreeCell start = freeCell({.columns = {"Kd Qs", "Ac", "", "2d", "", "", "", "Kh"},
                                     .cells = "Jh 2c",
                                     .restIn = 7});
    FreeCell game = start;
    // The order of these steps matters: 2♣ can leave its cell only after A♣ has gone home, and
    // each step relies on the piles the one before it left.
    ASSERT_TRUE(game.apply(Move::columnToFoundation(1)));
    EXPECT_EQ(game.found(Suit::clubs), 1);
    ASSERT_TRUE(game.apply(Move::cellToFoundation(1)));
    EXPECT_EQ(game.found(Suit::clubs), 2);
    EXPECT_EQ(game.cell(1), FreeCell::kEmptyCell);
    ASSERT_TRUE(game.apply(Move::cellToColumn(0, 0)));
    EXPECT_EQ(columnOf(game, 0), freeCellCodes("Kd Qs Jh"));
    // The position began with two occupied cells, and both have been played out of by now.
    EXPECT_EQ(game.emptyCellCount(), 4);
    EXPECT_EQ(game.moveCount(), 3);
}

TEST(FreeCellMoves, IllegalMovesChangeNothing) {
    const FreeCell start = freeCell({.columns = {"Kd Qs", "5c", "", "2d", "9h", "Th", "Ts", "Kh"},
                                     .cells = "Jc 2c 3c 4c",
                                     .restIn = 7});
    // The moves fail for different reasons: all four cells are full, a card does not fit by rank
    // (J♣ on 5♣) or by colour (9♥ on 10♥), the source is empty, the target is the source itself,
    // the count is 0 or more than the column holds, a foundation is not ready for the card, or an
    // index lies below 0 or past the end.
    for (const Move& move :
         {Move::toCell(0), Move::cellToColumn(0, 1), Move::cellToColumn(4, 2), Move::cellToColumn(-1, 2),
          Move::cellToColumn(0, 8), Move::columnToColumn(0, 1, 0), Move::columnToColumn(0, 0, 2),
          Move::columnToColumn(0, 3, 2), Move::columnToColumn(4, 1, 5), Move::columnToColumn(2, 1, 3),
          Move::columnToColumn(8, 1, 2), Move::columnToColumn(0, 1, -1), Move::columnToFoundation(0),
          Move::columnToFoundation(2), Move::columnToFoundation(8), Move::cellToFoundation(1),
          Move::cellToFoundation(4)}) {
        // Each move gets a fresh copy, so one that slipped through could not affect the verdict on
        // the next. A refused apply returns false and has to leave the position equal to the
        // start.
        FreeCell game = start;
        EXPECT_FALSE(game.apply(move)) << ::testing::PrintToString(move);
        EXPECT_EQ(game, start);
    }
    // A card with a free cell: nothing stops it but the full cells.
    FreeCell game = start;
    // The counterpart to the refused 9♥ on 10♥: the same card is accepted on the black 10♠, in the
    // same position with its cells full.
    EXPECT_TRUE(game.apply(Move::columnToColumn(4, 1, 6)));
}

TEST(FreeCellMoves, AWholeColumnMayMoveToAnEmptyColumnButNoHelperOffersIt) {
    const FreeCell game = freeCell({.columns = {"Kc Qh", "", "", "", "", "", "", "2s"}, .restIn = 7});
    // Moving a whole column to an empty one only swaps two columns, which the position hash treats
    // as the same position. So legalMoves, taps and hints leave it out, although apply accepts it
    // for a player who asks for it. The list from legalMoves can therefore be shorter than the set
    // of moves apply allows.
    const std::vector<Move> legal = game.legalMoves();
    EXPECT_EQ(std::count(legal.begin(), legal.end(), Move::columnToColumn(0, 2, 1)), 0);
    EXPECT_EQ(game.tapMove(Source::column(0, 2)), std::nullopt);
    EXPECT_NE(game.hint(), Move::columnToColumn(0, 2, 1));
    FreeCell moved = game;
    EXPECT_TRUE(moved.apply(Move::columnToColumn(0, 2, 1)));
    EXPECT_EQ(columnOf(moved, 1), freeCellCodes("Kc Qh"));
}

TEST(FreeCellMoves, LegalMovesComeInTheirFixedOrder) {
    const FreeCell game = freeCell({.columns = {"Kd Qs", "Ac", "", "Kc", "2d", "2h", "2s", "Kh"},
                                    .cells = "Jh",
                                    .restIn = 7});
    // The order is columns to foundations, column to column by source and then by target, cells to
    // columns, and last columns to cells. Kings and twos alone in their columns are not offered
    // empty column 2, but Q♠ is, since K♦ stays behind. The order is part of the behaviour,
    // because a hint may fall back on the first entry.
    EXPECT_EQ(game.legalMoves(),
              (std::vector<Move>{Move::columnToFoundation(1), Move::columnToColumn(0, 1, 2),
                                 Move::columnToColumn(0, 1, 7), Move::columnToColumn(1, 1, 4),
                                 Move::columnToColumn(1, 1, 5), Move::columnToColumn(7, 1, 2),
                                 Move::cellToColumn(0, 0), Move::cellToColumn(0, 2), Move::toCell(0), Move::toCell(1),
                                 Move::toCell(3), Move::toCell(4), Move::toCell(5), Move::toCell(6),
                                 Move::toCell(7)}));
}

// ---------------------------------------------------------------------------
// Taps

struct TapCase {
    const char* what;
    FreeCellPiles piles;
    Source source;
    // Empty when the tap should do nothing.
    std::optional<Move> move;
};

TEST(FreeCellTap, AFreeCellCardGoesHomeElseToAColumnWithCardsElseToAnEmptyOne) {
    // In the first case column 0 is empty and has the lower number, yet 9♥ goes to column 5, since
    // a column that holds cards is preferred and an empty one is worth keeping. In the second, 10♥
    // has the wrong colour for it, and the lowest empty column is used.
    const TapCase cases[] = {
        {"onto the column that holds cards", {.columns = {"", "", "", "", "", "Ts", "", ""}, .cells = "9h", .restIn = 7},
         Source::freeCell(0), Move::cellToColumn(0, 5)},
        {"else the lowest empty column", {.columns = {"", "", "", "", "", "Th", "", ""}, .cells = "9h", .restIn = 7},
         Source::freeCell(0), Move::cellToColumn(0, 0)},
        {"home first", {.columns = {"", "", "", "", "", "Ts", "", ""}, .cells = "- Ah", .restIn = 7},
         Source::freeCell(1), Move::cellToFoundation(1)},
        {"an empty cell", {.columns = {"Ts"}, .cells = "9h", .restIn = 7}, Source::freeCell(1), std::nullopt},
        {"a cell that does not exist", {.columns = {"Ts"}, .cells = "9h", .restIn = 7}, Source::freeCell(4),
         std::nullopt},
        {"no column takes it", {.columns = {"Kd", "Kh", "Ks", "Kc", "Qd", "Qh", "Qs"}, .cells = "9h", .restIn = 7},
         Source::freeCell(0), std::nullopt},
    };
    for (const TapCase& c : cases) EXPECT_EQ(freeCell(c.piles).tapMove(c.source), c.move) << c.what;
}

TEST(FreeCellTap, AColumnRunGoesHomeOrToAColumnOrASingleCardToAFreeCell) {
    // Every column holds cards; no red Ten lies on top for the 9♣.
    const FreeCellPiles noRoom{.columns = {"5h 9c", "Kd", "Kh", "Ks", "Kc", "Qd", "Qh", "Ah"}, .restIn = 7};
    // A source names the column and how many cards are lifted from its free end, so a count of 0
    // or one beyond the column's size must find no move. Two cards never go to the cells: a free
    // cell is the last resort for a single card only.
    const TapCase cases[] = {
        {"a single card no column takes goes to a free cell", noRoom, Source::column(0, 1), Move::toCell(0)},
        {"two cards that are not a run", noRoom, Source::column(0, 2), std::nullopt},
        {"a card going home", noRoom, Source::column(7, 1), Move::columnToFoundation(7)},
        {"more cards than the column holds", noRoom, Source::column(1, 2), std::nullopt},
        {"no card", noRoom, Source::column(1, 0), std::nullopt},
        {"a column that does not exist", noRoom, Source::column(8, 1), std::nullopt},
        {"with every free cell full",
         {.columns = {"5h 9c", "Kd", "Kh", "Ks", "Kc", "Qd", "Qh", "Ah"}, .cells = "2c 3c 4c 5c", .restIn = 7},
         Source::column(0, 1), std::nullopt},
        {"a run onto the column that holds cards before an empty one",
         {.columns = {"5h 9c 8h", "", "Td", "", "", "", "", "Ah"}, .restIn = 7}, Source::column(0, 2),
         Move::columnToColumn(0, 2, 2)},
        {"a run to the lowest empty column when no other takes it",
         {.columns = {"5h 9c 8h", "Kd", "", "", "Kc", "", "", "Ah"}, .restIn = 7}, Source::column(0, 2),
         Move::columnToColumn(0, 2, 2)},
        {"a run longer than the free space allows",
         {.columns = {"5h Jc Th 9c 8h", "Kd", "Qd", "Kh", "Kc", "Qh", "Qs", "Ah"}, .cells = "2c 3c 4c", .restIn = 7},
         Source::column(0, 3), std::nullopt},
    };
    for (const TapCase& c : cases) EXPECT_EQ(freeCell(c.piles).tapMove(c.source), c.move) << c.what;
}

// ---------------------------------------------------------------------------
// Safe moves, finishing, hints

TEST(FreeCellSafeMoves, LowCardsAreSafeAndHigherOnesWaitForTheOtherColour) {
    // The foundation counts are in the order clubs, diamonds, hearts, spades.
    struct Case {
        std::array<int, 4> found;
        const char* top;
        bool safe;
    };
    // Aces and twos are safe at once. A higher card is safe when both foundations of the other
    // colour have reached the rank just below it, because then no card is left that might need to
    // be laid on it. 5♦ waits for clubs and spades at 4: with 4 and 4 it may go, with 4 and 3 it
    // may not. The other suit of its own colour plays no part, as 3♦ is safe with hearts at 0.
    const Case cases[] = {
        {{0, 0, 0, 0}, "Ah", true},    {{0, 0, 1, 0}, "2h", true},    {{1, 2, 0, 2}, "3d", false},
        {{2, 2, 0, 1}, "3d", false},   {{2, 2, 0, 2}, "3d", true},    {{4, 4, 9, 4}, "5d", true},
        {{4, 4, 9, 3}, "5d", false},   {{12, 5, 5, 11}, "Qs", false}, {{12, 11, 11, 11}, "Qs", true},
    };
    for (const Case& c : cases) {
        const FreeCell game = freeCell({.columns = {c.top, "", "", "", "", "", "", "Kc"}, .found = c.found, .restIn = 7});
        if (c.safe)
            EXPECT_EQ(game.nextSafeAutoMove(), Move::columnToFoundation(0)) << c.top;
        else
            EXPECT_NE(game.nextSafeAutoMove(), Move::columnToFoundation(0)) << c.top;
    }
    // Free cells come before the columns.
    const FreeCell withCell = freeCell({.columns = {"Ac"}, .cells = "- Ad", .restIn = 7});
    EXPECT_EQ(withCell.nextSafeAutoMove(), Move::cellToFoundation(1));
    // The safe moves are played one after another on a copy. The result carries both the moves, in
    // playing order, and the position they lead to, while the game asked stays as it was.
    const FreeCell::Advanced advanced = withCell.autoPlaySafe();
    EXPECT_EQ(advanced.moves, (std::vector<Move>{Move::cellToFoundation(1), Move::columnToFoundation(0)}));
    EXPECT_EQ(advanced.game.found(Suit::clubs), 1);
    EXPECT_EQ(advanced.game.found(Suit::diamonds), 1);
}

TEST(FreeCellFinish, EqualNeighboursDoNotStopTheFinishWhateverTheCellsHold) {
    const FreeCell game = freeCell({.columns = {"9h 9s 5c", "Kc Qc Jc Tc 9c 8c 7c 6c", "Kh Qh Jh Th", "Ks Qs Js"},
                                    .cells = "Ts",
                                    .found = {4, 13, 8, 8}});
    // No card here lies above a lower one in its column. Then the lowest rank left on the table is
    // free to play, because anything covering it has the same rank, and its foundation is ready
    // for it; repeating this empties the table. 9♠ on 9♥ is therefore no obstacle, and a card in a
    // cell is free anyway.
    ASSERT_TRUE(game.canAutoFinish());
    const std::vector<Move> moves = game.finishMoves();
    FreeCell played = game;
    for (const Move& move : moves) ASSERT_TRUE(played.apply(move));
    EXPECT_TRUE(played.isWon());
    // The foundations start with 4 + 13 + 8 + 8 = 33 cards, which leaves 19, each going home in
    // one move of its own.
    EXPECT_EQ(moves.size(), 19u);
    // A won game has nothing left to finish, so this is false and not trivially true. A caller
    // that keeps asking comes to a stop.
    EXPECT_FALSE(played.canAutoFinish());
    EXPECT_TRUE(played.finishMoves().empty());
    EXPECT_TRUE(played.legalMoves().empty());
    EXPECT_EQ(played.hint(), std::nullopt);
    // A card above a lower one stops it.
    EXPECT_FALSE(freeCell({.columns = {"9h 5c 9s", "Kc Qc Jc Tc 9c 8c 7c 6c", "Kh Qh Jh Th", "Ks Qs Js"},
                           .cells = "Ts",
                           .found = {4, 13, 8, 8}})
                     .canAutoFinish());
}

TEST(FreeCellHint, FollowsItsOrderOfPreference) {
    struct Case {
        const char* what;
        FreeCellPiles piles;
        std::optional<Move> hint;
    };
    // Each case takes away what the earlier rules would have chosen. The two cases with 9♥ and 10♠
    // in columns expect the same move for different reasons: with 2♦ beneath it, 9♥ leaves cards
    // behind and meets the rule for columns; alone, it would empty its column, so the move is
    // found only as the first legal one.
    const Case cases[] = {
        {"a safe move first", {.columns = {"Kd Qs", "Ac", "", "Kc", "2d", "2h", "2s", "Kh"}, .cells = "Jh", .restIn = 7},
         Move::columnToFoundation(1)},
        {"then a card home that is not safe", {.columns = {"3d", "", "", "", "", "", "", "Kh"}, .found = {0, 2, 0, 0},
         .restIn = 7}, Move::columnToFoundation(0)},
        {"then a free cell's card onto a column", {.columns = {"Ts", "", "", "", "", "", "", "Kh"}, .cells = "9h",
         .restIn = 7}, Move::cellToColumn(0, 0)},
        {"then a move between columns that holds cards on both sides",
         {.columns = {"2d 9h", "Ts", "", "", "", "", "", "Kh"}, .restIn = 7}, Move::columnToColumn(0, 1, 1)},
        {"then the first legal move", {.columns = {"9h", "Ts", "", "", "", "", "", "Kh"}, .restIn = 7},
         Move::columnToColumn(0, 1, 1)},
        {"nothing once won", {.found = {13, 13, 13, 13}}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(freeCell(c.piles).hint(), c.hint) << c.what;
}

TEST(FreeCellCardIDs, NameTheLiftedCardsAndTheCardTheyLandOn) {
    const FreeCell game = freeCell({.columns = {"Kd Qs Jh", "Kc", "", "Qd"}, .cells = "- Ac", .restIn = 3});
    EXPECT_EQ(game.cardIDs(Move::toCell(0)), freeCellIds("Jh"));
    EXPECT_EQ(game.cardIDs(Move::columnToFoundation(0)), freeCellIds("Jh"));
    EXPECT_EQ(game.cardIDs(Move::cellToFoundation(1)), freeCellIds("Ac"));
    // The cards are named without asking whether the move is legal: A♣ does not fit on J♥, and
    // below Q♠ does not fit on Q♦. On an empty column there is no card to land on, so only the
    // lifted ones are named.
    EXPECT_EQ(game.cardIDs(Move::cellToColumn(1, 0)), freeCellIds("Ac Jh"));
    EXPECT_EQ(game.cardIDs(Move::cellToColumn(1, 2)), freeCellIds("Ac"));
    EXPECT_EQ(game.cardIDs(Move::columnToColumn(0, 2, 3)), freeCellIds("Qs Jh Qd"));
    EXPECT_EQ(game.cardIDs(Move::columnToColumn(0, 3, 2)), freeCellIds("Kd Qs Jh"));
    // Cell 0 is empty and column 9 does not exist; neither may make the call read past the piles.
    EXPECT_EQ(game.cardIDs(Move::cellToFoundation(0)), freeCellIds(""));
    EXPECT_EQ(game.cardIDs(Move::toCell(9)), freeCellIds(""));
}

// ---------------------------------------------------------------------------
// The position hash

TEST(FreeCellHash, IgnoresTheOrderOfColumnsAndCellsAndTheMoveCount) {
    const FreeCell game = freeCell({.columns = {"Kd Qs", "Ac", "", "Kc", "2d", "2h", "2s", "Kh"},
                                    .cells = "Jh - 5c",
                                    .restIn = 7});
    // Editing the JSON reorders the piles directly, which no single move could do. The result
    // still holds each card once, so decode accepts it and the optional can be dereferenced.
    nlohmann::json swapped = game;
    std::swap(swapped["columns"][0], swapped["columns"][3]);
    std::swap(swapped["cells"][0], swapped["cells"][3]);
    swapped["moveCount"] = 12;
    const FreeCell other = *FreeCell::decode(swapped);
    // Equality does see the order of the piles, so two games with equal hashes need not be equal.
    EXPECT_NE(other, game);
    EXPECT_EQ(other.stateHash(), game.stateHash());
    FreeCell moved = game;
    // 2♦ goes into cell 1, the lowest empty one, which is a real change of position and has to
    // show in the hash.
    ASSERT_TRUE(moved.apply(Move::toCell(4)));
    EXPECT_NE(moved.stateHash(), game.stateHash());
    // The hash in parts is the same hash.
    EXPECT_EQ(game.stateHash(game.columnHashes()), game.stateHash());
}

// ---------------------------------------------------------------------------
// JSON

TEST(FreeCellJson, WritesThePositionAndReadsItBack) {
    FreeCell game = FreeCell::deal(7u);
    game.apply(Move::toCell(3));
    const nlohmann::json value = game;
    // The card taken from column 3 lies in cell 0 as its code, and an empty cell is written as
    // 255.
    EXPECT_EQ(value["cells"], nlohmann::json::array({game.cell(0), 255, 255, 255}));
    EXPECT_EQ(value["found"], nlohmann::json::array({0, 0, 0, 0}));
    EXPECT_EQ(value["moveCount"], 1);
    EXPECT_EQ(value["columns"].size(), 8u);
    EXPECT_EQ(FreeCell::decode(value), game);
}

TEST(FreeCellJson, RefusesAPositionThatIsNotWhole) {
    const nlohmann::json good = FreeCell::deal(2u);
    struct Case {
        const char* what;
        // Breaks one thing in an otherwise good position.
        std::function<void(nlohmann::json&)> spoil;
    };
    // The numbers must be checked before they are narrowed to a byte: 300 would become 44, a real
    // card code, and -1 would become 255, the mark of an empty cell. Other cases have valid
    // numbers throughout and fail only as a whole, such as hearts at 3 while those three cards are
    // still in the columns.
    const Case cases[] = {
        {"a missing key", [](nlohmann::json& v) { v.erase("moveCount"); }},
        {"seven columns", [](nlohmann::json& v) { v["columns"].erase(7); }},
        {"nine columns", [](nlohmann::json& v) { v["columns"].push_back(nlohmann::json::array()); }},
        {"three cells", [](nlohmann::json& v) { v["cells"].erase(3); }},
        {"five cells", [](nlohmann::json& v) { v["cells"].push_back(255); }},
        {"code 52", [](nlohmann::json& v) { v["columns"][0][0] = 52; }},
        {"an empty-cell mark in a column", [](nlohmann::json& v) { v["columns"][0][0] = 255; }},
        {"a negative code", [](nlohmann::json& v) { v["columns"][0][0] = -1; }},
        {"a cell code of 300", [](nlohmann::json& v) { v["cells"][0] = 300; }},
        {"a card twice", [](nlohmann::json& v) { v["cells"][0] = v["columns"][0][0]; }},
        {"a card missing", [](nlohmann::json& v) { v["columns"][0].erase(0); }},
        {"a foundation of 14", [](nlohmann::json& v) { v["found"][0] = 14; }},
        {"a foundation whose cards are on the table", [](nlohmann::json& v) { v["found"][2] = 3; }},
        {"a code as text", [](nlohmann::json& v) { v["columns"][0][0] = "3"; }},
        {"a column that is not a list", [](nlohmann::json& v) { v["columns"][0] = 3; }},
        {"not an object", [](nlohmann::json& v) { v = 3; }},
    };
    for (const Case& c : cases) {
        nlohmann::json value = good;
        c.spoil(value);
        // A bad position gives an empty result and not an exception, including a missing key or a
        // value of the wrong type. Reading a move, tested below, throws instead.
        EXPECT_EQ(FreeCell::decode(value), std::nullopt) << c.what;
    }
}

TEST(FreeCellJson, MovesHaveOneKeyNamingTheirCase) {
    const std::pair<Move, const char*> forms[] = {
        {Move::toCell(2), R"({"toCell":{"from":2}})"},
        {Move::cellToColumn(0, 5), R"({"cellToColumn":{"cell":0,"to":5}})"},
        {Move::columnToColumn(1, 3, 4), R"({"columnToColumn":{"count":3,"from":1,"to":4}})"},
        {Move::columnToFoundation(6), R"({"columnToFoundation":{"from":6}})"},
        {Move::cellToFoundation(3), R"({"cellToFoundation":{"cell":3}})"},
    };
    for (const auto& [move, text] : forms) {
        // The library writes object keys in alphabetical order, which is why count comes before
        // from and to in the expected text.
        EXPECT_EQ(nlohmann::json(move).dump(), text);
        EXPECT_EQ(nlohmann::json::parse(text).get<Move>(), move);
    }
    // Keys that name no move are ignored and do not count towards the one key required.
    EXPECT_EQ(nlohmann::json::parse(R"({"toCell":{"from":2},"note":"x"})").get<Move>(), Move::toCell(2));
    for (const char* bad : {R"({})", R"({"toCell":{"from":2},"cellToFoundation":{"cell":3}})"}) {
        // Written out as try and catch because the message is checked as well as the type. If the
        // read returns, the failure line after it is reached.
        try {
            (void)nlohmann::json::parse(bad).get<Move>();
            ADD_FAILURE() << bad;
        } catch (const json::DecodeError& error) {
            EXPECT_EQ(std::string(error.what()), json::kInvalidNumberOfKeys) << bad;
        }
    }
    // Here the move's key is right but its target is missing, which is an error too; a missing
    // field does not default to 0.
    EXPECT_THROW((void)nlohmann::json::parse(R"({"cellToColumn":{"cell":0}})").get<Move>(), json::DecodeError);
}

// ---------------------------------------------------------------------------
// Random play

void expectFreeCellInvariants(const FreeCell& game) {
    // The count and the set work together. 52 cards counted and 52 different codes rule out a
    // duplicate, and with none above 51 the codes are exactly 0 to 51, so no card is missing
    // either.
    std::set<int> seen;
    std::size_t count = 0;
    for (std::size_t k = 0; k < 8; ++k)
        for (std::uint8_t code : game.column(k)) {
            seen.insert(code);
            ++count;
        }
    for (std::size_t c = 0; c < 4; ++c)
        if (game.cell(c) != FreeCell::kEmptyCell) {
            seen.insert(game.cell(c));
            ++count;
        }
    for (Suit suit : kAllSuits)
        for (std::int64_t n = 0; n < game.found(suit); ++n) {
            // A foundation stores only how many cards it holds, so their codes are worked out
            // again: hearts at 3 stands for 26, 27 and 28.
            seen.insert(static_cast<int>(suitRaw(suit) * 13 + n));
            ++count;
        }
    ASSERT_EQ(count, 52u);
    ASSERT_EQ(seen.size(), 52u);
    // Reading the last element needs a set that is not empty, which the check just above has made
    // sure of.
    ASSERT_LE(*seen.rbegin(), 51);
    ASSERT_EQ(FreeCell::decode(nlohmann::json(game)), game);
}

TEST(FreeCellRandomPlay, KeepsEveryInvariantAndEveryHelperOffersLegalMoves) {
    for (std::uint32_t deal = 1; deal <= 12; ++deal) {
        playAtRandom(FreeCell::deal(deal), deal, 250, [](const FreeCell& game) { return game.legalMoves(); },
                     [](const FreeCell& game) {
                         expectFreeCellInvariants(game);
                         const std::vector<Move> legal = game.legalMoves();
                         for (const Move& move : legal) {
                             // This holds in one direction only: each listed move is legal, but
                             // moving a whole column to an empty one is legal and not listed.
                             ASSERT_TRUE(game.isLegal(move));
                             // A move and the safe moves after it change a column
                             // only by changing its size (the solver relies on it).
                             FreeCell child = game;
                             child.apply(move);
                             child = child.autoPlaySafe().game;
                             // A move shortens its source and lengthens its target, and the safe
                             // moves afterwards only take cards off. So a column back at its old
                             // size has lost just the cards that landed on it, and its contents,
                             // like its hash, are the old ones.
                             for (std::size_t k = 0; k < 8; ++k)
                                 if (child.column(k).size() == game.column(k).size()) {
                                     ASSERT_EQ(child.columnHash(k), game.columnHash(k));
                                 }
                         }
                         if (const auto hint = game.hint()) {
                             ASSERT_TRUE(game.isLegal(*hint));
                         }
                         if (const auto safe = game.nextSafeAutoMove()) {
                             ASSERT_TRUE(game.isLegal(*safe));
                         }
                         // No run is longer than 13 cards, king to ace. The counts also go past
                         // the size of many columns, where a tap must give nothing or a legal
                         // move.
                         for (std::int32_t pile = 0; pile < 8; ++pile)
                             for (std::int32_t count = 1; count <= 13; ++count)
                                 if (const auto tap = game.tapMove(Source::column(pile, count))) {
                                     ASSERT_TRUE(game.isLegal(*tap));
                                 }
                         for (std::int32_t cell = 0; cell < 4; ++cell)
                             if (const auto tap = game.tapMove(Source::freeCell(cell))) {
                                 ASSERT_TRUE(game.isLegal(*tap));
                             }
                         if (game.canAutoFinish()) {
                             FreeCell finished = game;
                             // The promise of canAutoFinish is tested by playing it out: each move
                             // has to be accepted in the given order, and the last has to win the
                             // game.
                             for (const Move& move : game.finishMoves()) ASSERT_TRUE(finished.apply(move));
                             ASSERT_TRUE(finished.isWon());
                         }
                     });
    }
}

}  // namespace
}  // namespace zv::solitaire::testing::freecelltest
