#include "SolitaireTestSupport.h"

#include "games/solitaire/SolitairePiles.h"

#include <string>
#include <vector>

namespace {

using namespace zv;
using namespace zv::solitaire::testing;
using Kind = SolitairePile::Kind;

// Stock Qh 5c, waste 9d, the clubs home to the 3, the diamonds to the Ace, the
// hearts to the 2; columns: Ks | empty | Kh Qs | 39 face-down cards under 7h | empty…
Klondike sampleKlondike() {
    return klondike({.columns = {"Ks", "", "Kh Qs", "7h"},
                     .stock = "Qh 5c",
                     .waste = "9d",
                     .found = {3, 1, 2, 0},
                     .restUnder = 3});
}

// 9c in the first free cell; column 1 holds Qs under Kd (not a run), the rest lie in column 8.
FreeCell sampleFreeCell() { return freeCell({.columns = {"Qs Kd"}, .cells = "9c", .restIn = 7}); }

// One suit; the King to the 7 in column 1, the 6 to the Ace in column 2, seven runs completed.
Spider sampleSpider() { return spider({.columns = {"13 12 11 10 9 8 7", "6 5 4 3 2 1"}}); }

std::vector<std::string> descriptions(const std::vector<SolitairePile>& piles) {
    std::vector<std::string> out;
    for (const SolitairePile& pile : piles) out.push_back(pileDescription(pile));
    return out;
}

std::vector<std::string> ids(const std::vector<SolitairePile>& piles) {
    std::vector<std::string> out;
    for (const SolitairePile& pile : piles) out.push_back(pile.id());
    return out;
}

TEST(KeyboardPiles, KlondikePilesInReadingOrderWithTheirNames) {
    const auto piles = solitairePiles(sampleKlondike());
    EXPECT_EQ(ids(piles), (std::vector<std::string>{"stock", "waste", "f0", "f1", "f2", "f3", "p0", "p1", "p2", "p3",
                                                    "p4", "p5", "p6"}));
    EXPECT_EQ(descriptions(piles), (std::vector<std::string>{
                                       "Stock, 2 cards",
                                       "Waste, 1 card, 9 of diamonds on top",
                                       "Foundation 1, 3 cards, 3 of clubs on top",
                                       "Foundation 2, 1 card, Ace of diamonds on top",
                                       "Foundation 3, 2 cards, 2 of hearts on top",
                                       "Foundation 4, empty",
                                       "Column 1, 1 card, King of spades on top",
                                       "Column 2, empty",
                                       "Column 3, 2 cards, Queen of spades on top",
                                       "Column 4, 40 cards, 7 of hearts on top",
                                       "Column 5, empty",
                                       "Column 6, empty",
                                       "Column 7, empty",
                                   }));
    EXPECT_EQ(piles[9].faceDown, 39);
}

TEST(KeyboardPiles, FreeCellAndSpiderPilesWithTheirNames) {
    const auto cells = solitairePiles(sampleFreeCell());
    EXPECT_EQ(ids(cells), (std::vector<std::string>{"c0", "c1", "c2", "c3", "f0", "f1", "f2", "f3", "p0", "p1", "p2",
                                                    "p3", "p4", "p5", "p6", "p7"}));
    EXPECT_EQ(pileDescription(cells[0]), "Free cell 1, 9 of clubs");
    EXPECT_EQ(pileDescription(cells[1]), "Free cell 2, empty");
    EXPECT_EQ(pileDescription(cells[4]), "Foundation 1, empty");
    EXPECT_EQ(pileDescription(cells[8]), "Column 1, 2 cards, King of diamonds on top");

    const auto spider = solitairePiles(sampleSpider());
    EXPECT_EQ(ids(spider), (std::vector<std::string>{"stock", "runs", "p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7",
                                                     "p8", "p9"}));
    EXPECT_EQ(pileDescription(spider[0]), "Stock, empty");
    EXPECT_EQ(pileDescription(spider[1]), "Finished suits, 7 of 8");
    EXPECT_EQ(pileDescription(spider[2]), "Column 1, 7 cards, 7 of spades on top");
    EXPECT_EQ(pileDescription(spider[3]), "Column 2, 6 cards, Ace of spades on top");
}

TEST(KeyboardPiles, ArrowKeysMoveOverPilesAndCards) {
    // Piles of the sample: 0 stock, 1 waste, 2–5 foundations (board columns 3–6), 6–12 the columns.
    const auto piles = solitairePiles(sampleKlondike());
    struct Case {
        SolitaireCursor from;
        CursorStep step;
        SolitaireCursor to;
    };
    const Case cases[] = {
        {{6, 0}, CursorStep::left, {6, 0}},     // the first column is the left edge
        {{6, 0}, CursorStep::right, {7, -1}},   // onto an empty column: the pile itself
        {{7, -1}, CursorStep::right, {8, 1}},   // arriving on a pile: its top card
        {{8, 1}, CursorStep::up, {8, 0}},       // up the column to the card beneath
        {{8, 0}, CursorStep::down, {8, 1}},
        {{8, 1}, CursorStep::down, {8, 1}},     // the top card is the bottom edge
        {{8, 0}, CursorStep::up, {1, 0}},       // past the column: the nearer top pile, the left one on a tie
        {{9, 39}, CursorStep::up, {2, 2}},      // face-down cards are passed over
        {{0, -1}, CursorStep::down, {6, 0}},    // from the stock down to the column below it
        {{0, -1}, CursorStep::left, {0, -1}},
        {{0, -1}, CursorStep::up, {0, -1}},
        {{0, -1}, CursorStep::right, {1, 0}},
        {{1, 0}, CursorStep::right, {2, 2}},    // the gap between waste and foundations is skipped
        {{5, -1}, CursorStep::right, {5, -1}},
        {{5, -1}, CursorStep::down, {12, -1}},
        {{12, -1}, CursorStep::up, {5, -1}},
        {{12, -1}, CursorStep::left, {11, -1}},
    };
    for (const Case& c : cases) {
        const SolitaireCursor to = cursorMoved(piles, c.from, c.step);
        EXPECT_EQ(to, c.to) << "from pile " << c.from.pile << " card " << c.from.card << " step "
                            << static_cast<int>(c.step) << ": pile " << to.pile << " card " << to.card;
    }
    EXPECT_EQ(cursorHome(piles), (SolitaireCursor{6, 0}));
}

TEST(KeyboardPiles, ACursorThatCannotRestWhereItIsGoesToThePileTop) {
    const auto piles = solitairePiles(sampleKlondike());
    struct Case {
        SolitaireCursor from;
        SolitaireCursor to;
    };
    const Case cases[] = {
        {{9, 5}, {9, 39}},      // a face-down card
        {{8, 7}, {8, 1}},       // past the top
        {{7, 0}, {7, -1}},      // on an empty pile
        {{0, 1}, {0, -1}},      // the stock's cards are never under the cursor
        {{99, 0}, {6, 0}},      // no such pile: home
        {{-1, 0}, {6, 0}},
        {{8, 0}, {8, 0}},       // a card it may rest on stays
    };
    for (const Case& c : cases) EXPECT_EQ(cursorSettled(piles, c.from), c.to) << c.from.pile << " " << c.from.card;

    // In FreeCell every card of a column is reached, face up as they all are; in the waste only the top.
    const auto cells = solitairePiles(sampleFreeCell());
    EXPECT_EQ(cursorMoved(cells, {8, 1}, CursorStep::up), (SolitaireCursor{8, 0}));
    EXPECT_EQ(cursorMoved(cells, {8, 0}, CursorStep::up), (SolitaireCursor{0, 0}));
    const auto three = solitairePiles(klondike({.columns = {"Ks"}, .waste = "Qh 5c 9d", .restUnder = 0}));
    EXPECT_EQ(cursorSettled(three, {1, 0}), (SolitaireCursor{1, 2}));
    EXPECT_EQ(cursorMoved(three, {1, 2}, CursorStep::up), (SolitaireCursor{1, 2}));
}

TEST(KeyboardPiles, TheCursorIsDescribedAsItsPileOrItsCard) {
    const auto piles = solitairePiles(sampleKlondike());
    EXPECT_EQ(cursorDescription(piles, {8, 1}), "Column 3, 2 cards, Queen of spades on top");
    EXPECT_EQ(cursorDescription(piles, {8, 0}), "King of hearts, Column 3");
    EXPECT_EQ(cursorDescription(piles, {7, -1}), "Column 2, empty");
}

TEST(KeyboardPiles, KlondikeMovesOntoAChosenPile) {
    const Klondike game = sampleKlondike();
    const auto piles = solitairePiles(game);
    using S = Klondike::Source;
    using M = Klondike::Move;
    struct Case {
        S source;
        std::size_t target;
        std::optional<M> move;
    };
    const Case cases[] = {
        {S::tableau(2, 1), 5, M::tableauToFoundation(2)},   // Qs to the spades (the game refuses it later)
        {S::tableau(2, 1), 4, std::nullopt},                // to the hearts
        {S::tableau(2, 2), 5, std::nullopt},                // two cards home
        {S::tableau(2, 2), 7, M::tableauToTableau(2, 2, 1)},
        {S::tableau(2, 1), 8, std::nullopt},                // onto its own column
        {S::waste(), 6, M::wasteToTableau(0)},
        {S::waste(), 3, M::wasteToFoundation()},            // 9d to the diamonds
        {S::waste(), 2, std::nullopt},
        {S::foundation(Suit::clubs), 9, M::foundationToTableau(Suit::clubs, 3)},
        {S::foundation(Suit::clubs), 2, std::nullopt},
        {S::tableau(0, 1), 0, std::nullopt},                // nothing goes onto the stock
        {S::tableau(0, 1), 1, std::nullopt},                // nor onto the waste
    };
    for (const Case& c : cases) EXPECT_EQ(pileMove(game, c.source, piles[c.target]), c.move) << c.target;
}

TEST(KeyboardPiles, FreeCellAndSpiderMovesOntoAChosenPile) {
    const FreeCell game = sampleFreeCell();
    const auto piles = solitairePiles(game);
    using S = FreeCell::Source;
    using M = FreeCell::Move;
    struct Case {
        S source;
        std::size_t target;
        std::optional<M> move;
    };
    const Case cases[] = {
        {S::column(0, 1), 1, M::toCell(0)},        // into an empty free cell
        {S::column(0, 1), 0, std::nullopt},        // not into a full one
        {S::column(0, 2), 1, std::nullopt},        // one card at a time
        {S::freeCell(0), 11, M::cellToColumn(0, 3)},
        {S::freeCell(0), 4, M::cellToFoundation(0)},   // 9c to the clubs (refused later)
        {S::freeCell(0), 5, std::nullopt},
        {S::freeCell(0), 1, std::nullopt},         // from cell to cell is no move
        {S::column(0, 1), 5, M::columnToFoundation(0)},  // Kd to the diamonds
        {S::column(0, 1), 7, std::nullopt},
        {S::column(0, 2), 8, std::nullopt},
        {S::column(0, 2), 9, M::columnToColumn(0, 2, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(pileMove(game, c.source, piles[c.target]), c.move) << c.target;

    const Spider spider = sampleSpider();
    const auto spiderPiles = solitairePiles(spider);
    EXPECT_EQ(pileMove(spider, Spider::Source::run(1, 6), spiderPiles[2]), Spider::Move::move(1, 6, 0));
    EXPECT_EQ(pileMove(spider, Spider::Source::run(1, 6), spiderPiles[3]), std::nullopt);
    EXPECT_EQ(pileMove(spider, Spider::Source::run(1, 6), spiderPiles[0]), std::nullopt);
    EXPECT_EQ(pileMove(spider, Spider::Source::run(1, 6), spiderPiles[1]), std::nullopt);
}

}  // namespace
