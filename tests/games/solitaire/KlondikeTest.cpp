/*
 * Checks Klondike's rules from the outside: a test deals a position or builds one with the
 * klondike helper, applies or queries moves, and compares the piles, score and counters that
 * result. The positions share a few conventions: the last card of a pile is its top, the four
 * foundation counts run clubs, diamonds, hearts, spades, and a hand-built position accounts for
 * all 52 cards, either by its numbers adding up or through restUnder. The tests climb from dealing
 * and single moves through taps, hints and automatic finishing to JSON. The last one plays random
 * games and runs expectKlondikeInvariants on the positions it reaches, which checks these parts
 * against each other.
 */
#include "games/solitaire/Klondike.h"

#include "SolitaireTestSupport.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace zv::solitaire::testing::klondiketest {
namespace {

using Move = Klondike::Move;
using Source = Klondike::Source;
using Draw = Klondike::Draw;

// The sorted card identities of the cards named.
std::vector<std::int64_t> ids(std::string_view codes) {
    std::vector<std::int64_t> out;
    for (const Card& c : cards(codes)) out.push_back(c.id());
    // cardIDs has to return its identities in sorted order too, since vectors compare element by
    // element. Sorting here lets a test name the cards in whatever order reads best.
    std::sort(out.begin(), out.end());
    return out;
}

// ---------------------------------------------------------------------------
// Dealing

TEST(KlondikeDeal, LaysColumnsOfOneToSevenWithTheTwentyNinthCardOnTopOfTheStock) {
    const std::vector<Card>& deck = Card::standardDeck();
    const Klondike game = Klondike::deal(deck, Draw::three);
    // Index of the next card to be dealt. Columns are filled one after another from consecutive
    // cards, not row by row: they start at deck positions 0, 1, 3, 6, 10, 15 and 21. After the
    // seventh, 28 cards are gone, which makes deck[28] the first card of the stock.
    std::size_t next = 0;
    for (std::size_t column = 0; column < 7; ++column) {
        const std::vector<Card> expected(deck.begin() + static_cast<std::ptrdiff_t>(next),
                                         deck.begin() + static_cast<std::ptrdiff_t>(next + column + 1));
        EXPECT_EQ(game.tableau(column), expected) << "column " << column;
        EXPECT_EQ(game.faceUp(column), 1);
        next += column + 1;
    }
    // The stock is the 29th to 52nd cards with the 29th on top: it is turned first.
    const std::vector<Card> stock = game.stock();
    ASSERT_EQ(stock.size(), 24u);
    EXPECT_EQ(stock.back(), deck[28]);
    EXPECT_EQ(stock.front(), deck[51]);
    EXPECT_TRUE(game.waste().empty());
    EXPECT_EQ(game.draw(), Draw::three);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.moveCount(), 0);
    EXPECT_EQ(game.recycles(), 0);
    for (Suit suit : kAllSuits) EXPECT_EQ(game.found(suit), 0);
    EXPECT_FALSE(game.canAutoFinish());
    EXPECT_FALSE(game.isWon());

    // The three cards are turned one at a time, so deck[28] goes down first and lies lowest, while
    // deck[30] ends on top and is the one that can be played. The draw needs a copy because game
    // is const.
    Klondike drawn = game;
    ASSERT_TRUE(drawn.apply(Move::draw()));
    EXPECT_EQ(drawn.waste(), (std::vector<Card>{deck[28], deck[29], deck[30]}));
}

TEST(KlondikeDeal, ASeedShufflesTheStandardDeckAndZeroCountsAsOne) {
    for (std::uint64_t seed : {1u, 2u, 12345u}) {
        // Repeats by hand what the seeded deal must do: start from the standard deck, shuffle it
        // with a generator made from the seed, then deal. This ties the two overloads of deal
        // together; it does not pin down a particular order of cards.
        std::vector<Card> deck = Card::standardDeck();
        SeededGenerator rng(seed);
        shuffleSeeded(deck, rng);
        EXPECT_EQ(Klondike::deal(seed, Draw::one), Klondike::deal(deck, Draw::one));
    }
    EXPECT_EQ(Klondike::deal(0, Draw::three), Klondike::deal(1, Draw::three));
    // Without an unequal pair, a deal that ignored its seed would satisfy the zero-equals-one
    // comparison above.
    EXPECT_NE(Klondike::deal(1, Draw::one), Klondike::deal(2, Draw::one));
}

TEST(KlondikeType, AnswersTheCatalogueQuestions) {
    EXPECT_EQ(Klondike::kind, CardGameKind::solitaire);
    EXPECT_EQ(Klondike::variants(), (std::vector<Draw>{Draw::one, Draw::three}));
    EXPECT_EQ(Klondike::defaultVariant(), Draw::one);
    EXPECT_EQ(Klondike::variantLabel(Draw::one), "Draw 1");
    EXPECT_EQ(Klondike::variantLabel(Draw::three), "Draw 3");
    EXPECT_EQ(Klondike::variantKey(Draw::one), "1");
    EXPECT_EQ(Klondike::variantKey(Draw::three), "3");
    EXPECT_TRUE(Klondike::hasScore);
    EXPECT_EQ(Klondike::deal(5, Draw::three).variant(), Draw::three);
}

TEST(KlondikeType, WinnableSeedsWrapAroundTheirListOfAThousand) {
    // The index is reduced to 0 to 999 whatever its sign, so 1000 comes back to entry 0, -1 means
    // entry 999 and -1000 means entry 0 again.
    EXPECT_EQ(Klondike::winnableSeed(Draw::one, 0), 10000u);
    EXPECT_EQ(Klondike::winnableSeed(Draw::one, 1000), 10000u);
    EXPECT_EQ(Klondike::winnableSeed(Draw::one, 999), 11823u);
    EXPECT_EQ(Klondike::winnableSeed(Draw::three, -1), 12449u);
    EXPECT_EQ(Klondike::winnableSeed(Draw::three, -1000), 10000u);
    // The smallest 64-bit value ends in 808, so its remainder by 1000 is -808, and adding 1000
    // gives entry 192. It has no positive counterpart in the type, so an implementation that
    // negated the index first would overflow here.
    EXPECT_EQ(Klondike::winnableSeed(Draw::one, INT64_MIN), Klondike::winnableSeed(Draw::one, 192));
    for (Draw draw : Klondike::variants()) {
        // Sorted order together with 1000 distinct values means the list rises strictly: no seed
        // comes up twice before the index wraps.
        std::vector<std::uint64_t> seeds;
        for (std::int64_t i = 0; i < 1000; ++i) seeds.push_back(Klondike::winnableSeed(draw, i));
        EXPECT_TRUE(std::is_sorted(seeds.begin(), seeds.end()));
        EXPECT_EQ(std::set<std::uint64_t>(seeds.begin(), seeds.end()).size(), 1000u);
    }
}

// ---------------------------------------------------------------------------
// The stock

TEST(KlondikeStock, DrawThreeWithTwoCardsLeftTurnsBothAndTheSecondLiesOnTop) {
    // The last card listed is the stock's top, so Q♠ is turned first and J♠ lands on it. A stock
    // shorter than the draw size gives what it has; the missing third card neither blocks the draw
    // nor triggers a recycle in the same move.
    Klondike game = klondike({.columns = {"Ks"}, .stock = "Js Qs", .found = {13, 13, 13, 10}, .draw = 3});
    ASSERT_TRUE(game.apply(Move::draw()));
    EXPECT_EQ(game.waste(), cards("Qs Js"));
    EXPECT_TRUE(game.stock().empty());
    EXPECT_EQ(game.moveCount(), 1);
    EXPECT_EQ(game.score(), 0);
}

TEST(KlondikeStock, RecyclingTurnsTheWasteOverAndCostsPointsDownToZero) {
    struct Case {
        int draw;
        std::int64_t scoreBefore;
        std::int64_t scoreAfter;
    };
    // Turning the waste over costs 100 points when drawing one and 20 when drawing three, and the
    // score stops at zero. So 250 becomes 150 and 30 becomes 10, while 30 less 100 gives 0 instead
    // of -70.
    for (const Case& c : {Case{1, 30, 0}, Case{3, 30, 10}, Case{1, 250, 150}, Case{3, 0, 0}}) {
        Klondike game = klondike(
            {.columns = {"Ks"}, .waste = "Js Qs", .found = {13, 13, 13, 10}, .draw = c.draw, .score = c.scoreBefore});
        // Recycling has no move of its own: Move::draw() turns cards while the stock has some and
        // turns the waste over once it is empty. The hint text follows the same distinction, which
        // is why it changes after the first apply.
        EXPECT_EQ(game.stockMove(), Move::draw());
        EXPECT_EQ(game.hintText(Move::draw()), "Turn the waste back over.");
        ASSERT_TRUE(game.apply(Move::draw()));
        EXPECT_EQ(game.score(), c.scoreAfter) << "draw " << c.draw << " from " << c.scoreBefore;
        EXPECT_EQ(game.recycles(), 1);
        // The waste's bottom card is the stock's new top.
        EXPECT_EQ(game.stock(), cards("Qs Js"));
        EXPECT_TRUE(game.waste().empty());
        EXPECT_EQ(game.hintText(Move::draw()), "Turn over the stock.");
        // J♠ was the first card of the waste and comes out first again, so a second pass shows the
        // cards in the same order. The check uses front() because drawing three turns both cards
        // and leaves Q♠ on top.
        ASSERT_TRUE(game.apply(Move::draw()));
        EXPECT_EQ(game.waste().front(), card("Js"));
    }
}

TEST(KlondikeStock, RecyclesHaveNoLimit) {
    Klondike game = klondike({.columns = {"Ks"}, .stock = "Qs", .found = {13, 13, 13, 11}});
    // With one card in the stock, each round is one draw followed by one turn-over. Ten rounds
    // therefore give 10 recycles and 20 moves, since a recycle counts as a move too.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(game.apply(Move::draw()));
        ASSERT_TRUE(game.apply(Move::draw()));
    }
    EXPECT_EQ(game.recycles(), 10);
    EXPECT_EQ(game.moveCount(), 20);
}

TEST(KlondikeStock, WithStockAndWasteEmptyTheDrawIsRefused) {
    Klondike game = klondike({.columns = {"Ks Qh", "Qs", "Kh"}, .found = {13, 13, 11, 11}});
    const Klondike before = game;
    EXPECT_FALSE(game.isLegal(Move::draw()));
    EXPECT_FALSE(game.apply(Move::draw()));
    EXPECT_EQ(game, before);
    // An exhausted stock yields neither a move nor a reason for being blocked, so a caller cannot
    // assume that a missing stockMove comes with an explanation.
    EXPECT_EQ(game.stockMove(), std::nullopt);
    EXPECT_EQ(game.stockBlockedReason(), std::nullopt);
    EXPECT_TRUE(game.cardIDs(Move::draw()).empty());
}

// ---------------------------------------------------------------------------
// Moves and the score

TEST(KlondikeMoves, APileOfOneFaceUpCardGoingHomeOverFaceDownCardsScoresFifteen) {
    Klondike game = klondike({.columns = {"Ks As", "Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s"},
                              .faceUp = {1, 1, -1, -1, -1, -1, -1},
                              .found = {13, 13, 13, 0}});
    // The fifteen points are ten for the Ace going home and five for K♠ turning up. The turn is
    // part of the same move, so the column still has one face-up card afterwards.
    ASSERT_TRUE(game.apply(Move::tableauToFoundation(0)));
    EXPECT_EQ(game.score(), 15);
    EXPECT_EQ(game.faceUp(0), 1);
    EXPECT_EQ(game.found(Suit::spades), 1);
    EXPECT_EQ(game.tableau(0), cards("Ks"));
}

TEST(KlondikeMoves, ScoresEachKindOfMove) {
    // Red King in column 0, the black Queens on foundations, spare cards in the waste.
    const KlondikePiles piles{.columns = {"Kh", "", "Ks Jd", "Kc", "Kd"},
                              .faceUp = {-1, -1, 1, -1, -1, -1, -1},
                              .waste = "Qd Qh",
                              .found = {12, 10, 11, 12}};
    struct Case {
        Move move;
        std::int64_t score;
    };
    // Each move is played on a fresh game, so the expected number is that move's score alone. Q♠
    // taken back from its foundation would cost fifteen, but the score is already at zero and
    // stays there. K♥ moving to the empty column turns nothing up and earns nothing.
    for (const Case& c : {Case{Move::wasteToTableau(3), 5},       // Q♥ onto K♣
                          Case{Move::wasteToFoundation(), 10},    // Q♥ home
                          Case{Move::foundationToTableau(Suit::spades, 0), 0},
                          Case{Move::tableauToFoundation(2), 15},  // J♦ home, K♠ turns up
                          Case{Move::tableauToTableau(0, 1, 1), 0}}) {
        Klondike game = klondike(piles);
        ASSERT_TRUE(game.apply(c.move)) << ::testing::PrintToString(c.move);
        EXPECT_EQ(game.score(), c.score) << ::testing::PrintToString(c.move);
        EXPECT_EQ(game.moveCount(), 1);
    }
}

TEST(KlondikeMoves, TakingACardBackFromItsFoundationCostsFifteenDownToZero) {
    // A spades count of 12 means Q♠ is the foundation's top card, and taking it back lowers the
    // count to 11. The score of 10 less 15 stops at zero. The returned card lands face up, so the
    // column's face-up count rises to 2.
    Klondike game = klondike({.columns = {"Kh", "Ks"}, .found = {13, 13, 12, 12}, .score = 10});
    ASSERT_TRUE(game.apply(Move::foundationToTableau(Suit::spades, 0)));
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.tableau(0), cards("Kh Qs"));
    EXPECT_EQ(game.faceUp(0), 2);
    EXPECT_EQ(game.found(Suit::spades), 11);
}

TEST(KlondikeMoves, IllegalMovesChangeNothing) {
    const Klondike start = klondike({.columns = {"Kh Qs", "Ks", "Qh", "Kd Qd", "Js"},
                                     .faceUp = {2, -1, -1, 1, -1, -1, -1},
                                     .waste = "Jd",
                                     .found = {13, 10, 11, 10}});
    // The arguments of tableauToTableau are source, number of cards, target. In order, the moves
    // try the same column as source and target, three cards from a column of two, no cards, a
    // source and a target out of range, and a lift that includes the face-down K♦. Then come J♦
    // onto K♠, Q♠ going home before J♠, an empty column and bad indexes. The foundation moves fail
    // because K♣ and J♥ do not fit on K♠, and because column 7 does not exist.
    for (const Move& move : {Move::tableauToTableau(0, 2, 0), Move::tableauToTableau(0, 3, 1),
                             Move::tableauToTableau(0, 0, 1), Move::tableauToTableau(7, 1, 1),
                             Move::tableauToTableau(1, 1, -1), Move::tableauToTableau(3, 2, 5),
                             Move::wasteToTableau(1), Move::wasteToTableau(9), Move::tableauToFoundation(0),
                             Move::tableauToFoundation(6), Move::tableauToFoundation(-1),
                             Move::foundationToTableau(Suit::clubs, 1), Move::foundationToTableau(Suit::hearts, 1),
                             Move::foundationToTableau(Suit::clubs, 7)}) {
        Klondike game = start;
        EXPECT_FALSE(game.apply(move)) << ::testing::PrintToString(move);
        EXPECT_EQ(game, start);
    }
}

TEST(KlondikeMoves, AnAceMayLieOnATwoOfTheOtherColour) {
    Klondike game = klondike({.columns = {"2s", "Ah", "", "", "", "", "Ks"}, .found = {13, 13, 0, 1}, .restUnder = 6});
    // Cards store the Ace as rank 14, so a plain comparison of ranks would refuse it on a two; for
    // stacking it has to count as one. Column 1 refuses A♥ because its top card is that same Ace.
    EXPECT_TRUE(game.canStack(card("Ah"), 0));
    EXPECT_FALSE(game.canStack(card("Ah"), 1));
    EXPECT_TRUE(game.apply(Move::tableauToTableau(1, 1, 0)));
    EXPECT_EQ(game.tableau(0), cards("2s Ah"));
}

// ---------------------------------------------------------------------------
// Taps

TEST(KlondikeTap, TapsMakeTheMovesOfTheirSource) {
    // Column 1: K♥ over a face-down 5♣; column 2 empty; column 3 the run K♠ Q♥;
    // column 4 the run 9♣ 8♥; column 6: K♣ over every other card, face down.
    const Klondike game = klondike({.columns = {"Kd", "5c Kh", "", "Ks Qh", "9c 8h", "10d", "Kc"},
                                    .faceUp = {-1, 1, -1, 2, 2, -1, -1},
                                    .waste = "9s",
                                    .found = {0, 9, 7, 7},
                                    .restUnder = 6});
    struct Case {
        const char* what;
        Source source;
        std::optional<Move> move;
    };
    // The count in Source::tableau is taken from the top of the column downwards. 9♠ cannot go
    // home because spades stand at 7, so it takes 10♦ in column 5. Hearts stand at 7 too, which
    // lets 8♥ go home when tapped alone, while tapping two cards moves the run under 9♣. From the
    // foundations, 7♠ fits on 8♥ in column 4, but 9♦ would need a black Ten on top of a column,
    // and there is none.
    const Case cases[] = {
        {"the waste onto the lowest column that takes it", Source::waste(), Move::wasteToTableau(5)},
        {"a King over face-down cards to the empty column", Source::tableau(1, 1), Move::tableauToTableau(1, 1, 2)},
        {"a King that is its whole column", Source::tableau(0, 1), std::nullopt},
        {"a run whose base is the King at the bottom", Source::tableau(3, 2), std::nullopt},
        {"a Queen onto the black King", Source::tableau(3, 1), Move::tableauToTableau(3, 1, 6)},
        {"a single card home", Source::tableau(4, 1), Move::tableauToFoundation(4)},
        {"a run onto a red Ten", Source::tableau(4, 2), Move::tableauToTableau(4, 2, 5)},
        {"more cards than lie face up", Source::tableau(4, 3), std::nullopt},
        {"no card", Source::tableau(4, 0), std::nullopt},
        {"a column that does not exist", Source::tableau(9, 1), std::nullopt},
        {"an empty column", Source::tableau(2, 1), std::nullopt},
        {"an empty foundation", Source::foundation(Suit::clubs), std::nullopt},
        {"a foundation card no column takes", Source::foundation(Suit::diamonds), std::nullopt},
        {"a foundation card back onto a column", Source::foundation(Suit::spades),
         Move::foundationToTableau(Suit::spades, 4)},
    };
    for (const Case& c : cases) EXPECT_EQ(game.tapMove(c.source), c.move) << c.what;
}

TEST(KlondikeTap, ALoneKingGoesHomeAndCardsFromTheWasteGoHomeFirst) {
    Klondike game = klondike({.columns = {"Kd", "Ks"}, .waste = "Qs", .found = {13, 12, 13, 11}});
    // Q♠ would also fit on K♦ in column 0; the foundation wins because tapMove looks there before
    // it looks for a column.
    EXPECT_EQ(game.tapMove(Source::waste()), Move::wasteToFoundation());
    EXPECT_EQ(game.tapMove(Source::tableau(0, 1)), Move::tableauToFoundation(0));
    // Empty columns stand ready here as well, but moving a King that is its whole column would
    // merely swap one empty column for another, so the tap gives nothing.
    EXPECT_EQ(game.tapMove(Source::tableau(1, 1)), std::nullopt);  // the Q♠ is not home yet
}

TEST(KlondikeTap, EmptyWasteOrFoundationGivesNothing) {
    const Klondike game = Klondike::deal(3, Draw::one);
    EXPECT_EQ(game.tapMove(Source::waste()), std::nullopt);
    for (Suit suit : kAllSuits) EXPECT_EQ(game.tapMove(Source::foundation(suit)), std::nullopt);
}

TEST(KlondikeTap, AFoundationCardGoesToTheLowestColumnThatTakesIt) {
    const Klondike game = klondike({.columns = {"", "Kh", "Kd", "Ks"}, .found = {13, 12, 12, 12}});
    EXPECT_EQ(game.tapMove(Source::foundation(Suit::spades)), Move::foundationToTableau(Suit::spades, 1));
    // The second argument is a column to leave out. Q♠ fits on K♥ in column 1 and on K♦ in column
    // 2, so leaving out column 1 gives 2 and leaving out none gives 1. K♣ takes the empty column
    // 0, but J♥ may not, and no black Queen lies on a column for it.
    EXPECT_EQ(game.columnFor(card("Qs"), 1), 2);
    EXPECT_EQ(game.columnFor(card("Qs"), std::nullopt), 1);
    EXPECT_EQ(game.columnFor(card("Kc"), std::nullopt), 0);
    EXPECT_EQ(game.columnFor(card("Jh"), std::nullopt), std::nullopt);
}

// ---------------------------------------------------------------------------
// Candidates, safe moves, hints, finishing

TEST(KlondikeCandidates, KingsMoveToEmptyColumnsOnlyFromAboveOtherCards) {
    const Klondike game = klondike({.columns = {"Kd", "5c Kh", "", "", "", "", "Ks"},
                                    .faceUp = {-1, 1, -1, -1, -1, -1, -1},
                                    .restUnder = 6});
    const std::vector<Move> moves = game.candidateMoves();
    // K♥ and K♠ both have cards beneath them, so moving them uncovers something. K♦ is alone in
    // its column, so its move would change nothing that matters and is left out of the candidates,
    // though isLegal still accepts it.
    EXPECT_EQ(std::count(moves.begin(), moves.end(), Move::tableauToTableau(1, 1, 2)), 1);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), Move::tableauToTableau(6, 1, 2)), 1);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), Move::tableauToTableau(0, 1, 2)), 0);
    EXPECT_TRUE(game.isLegal(Move::tableauToTableau(0, 1, 2)));  // legal all the same
}

TEST(KlondikeCandidates, ComeInTheirFixedOrderAndTheSolverTriesThemByPriority) {
    const Klondike game = klondike({.columns = {"Kh Qs", "Kd", "Ks Qh", "Kc", "", "9c 8d", "9s"},
                                    .faceUp = {2, -1, 2, -1, -1, 1, -1},
                                    .waste = "Jc",
                                    .restUnder = 6});
    // The waste comes first, then moves between columns by source column, then the stock. The draw
    // is listed although the stock is empty, because J♣ in the waste can be turned over. The whole
    // runs under K♥ and K♠ are not offered to the empty column 4.
    EXPECT_EQ(game.candidateMoves(),
              (std::vector<Move>{Move::wasteToTableau(2), Move::tableauToTableau(0, 1, 1),
                                 Move::tableauToTableau(2, 1, 3), Move::tableauToTableau(5, 1, 6), Move::draw()}));
    // Lower priorities come first. 8♦ onto 9♠ turns up 9♣ and rates 1, J♣ onto Q♥ rates 3 and the
    // draw 9. The two Queens tie at 5 and keep the order they have among the candidates.
    EXPECT_EQ(game.orderedMoves(),
              (std::vector<Move>{Move::tableauToTableau(5, 1, 6), Move::wasteToTableau(2),
                                 Move::tableauToTableau(0, 1, 1), Move::tableauToTableau(2, 1, 3), Move::draw()}));
    struct Case {
        Move move;
        int priority;
    };
    // movePriority rates a move by its kind and its effect without asking whether it is legal: J♣
    // may not go to the empty column 4, yet that move rates 4. From column 0, both cards moved to
    // the empty column rate 6, and Q♠ alone rates 7.
    for (const Case& c : {Case{Move::tableauToTableau(5, 1, 6), 1}, Case{Move::wasteToFoundation(), 2},
                          Case{Move::tableauToFoundation(1), 3}, Case{Move::wasteToTableau(2), 3},
                          Case{Move::wasteToTableau(4), 4}, Case{Move::tableauToTableau(0, 1, 1), 5},
                          Case{Move::tableauToTableau(0, 2, 4), 6}, Case{Move::tableauToTableau(0, 1, 4), 7},
                          Case{Move::draw(), 9}})
        EXPECT_EQ(game.movePriority(c.move), c.priority) << ::testing::PrintToString(c.move);
    // A move naming a column that does not exist is last, not read out of range.
    EXPECT_EQ(game.movePriority(Move::tableauToTableau(7, 1, 0)), 9);
    EXPECT_EQ(game.movePriority(Move::wasteToTableau(-2)), 9);
    const Klondike overFaceDown = klondike({.columns = {"Ks Ah"}, .faceUp = {1, -1, -1, -1, -1, -1, -1},
                                            .found = {13, 13, 0, 12}, .restUnder = 1});
    // A♥ going home also turns up K♠, which puts it ahead of a move between columns that turns a
    // card up (1) and of a card going home without turning anything up (3).
    EXPECT_EQ(overFaceDown.movePriority(Move::tableauToFoundation(0)), 0);
}

TEST(KlondikeSafeMoves, AnAceOrATwoIsAlwaysSafeAndHigherCardsWaitForTheOtherColour) {
    struct Case {
        std::array<int, 4> found;
        const char* top;
        bool safe;
    };
    // Above a two, a card is safe once both foundations of the other colour have reached the rank
    // just below it. Such a card could serve on a column by holding one of those lower cards, and
    // they are home by then. 3♣ needs both red foundations at 2, so counts of 2 and 1 are not
    // enough; 5♦ needs both black ones at 4, so clubs at 5 and spades at 3 fail.
    const Case cases[] = {
        {{0, 13, 13, 13}, "Ac", true},  {{1, 0, 0, 0}, "2c", true},       {{2, 1, 1, 5}, "3c", false},
        {{2, 2, 1, 5}, "3c", false},    {{2, 2, 2, 5}, "3c", true},       {{5, 4, 9, 4}, "5d", true},
        {{5, 4, 9, 3}, "5d", false},    {{12, 12, 12, 12}, "Kh", true},   {{11, 12, 12, 12}, "Kh", false},
        {{0, 0, 0, 0}, "2c", false},  // not home at all
    };
    for (const Case& c : cases) {
        const Klondike game = klondike({.columns = {c.top}, .found = c.found, .restUnder = 6});
        EXPECT_EQ(game.isSafeHome(card(c.top)), c.safe) << c.top;
        // An unsafe case cannot expect an empty result: restUnder places the remaining cards in
        // column 6, and the top one there may be safe itself.
        if (c.safe)
            EXPECT_EQ(game.safeMove(), Move::tableauToFoundation(0)) << c.top;
        else
            EXPECT_NE(game.safeMove(), Move::tableauToFoundation(0)) << c.top;
    }
    // The waste's top card comes before the columns.
    const Klondike fromWaste = klondike({.columns = {"Ac"}, .waste = "Ad", .restUnder = 6});
    EXPECT_EQ(fromWaste.safeMove(), Move::wasteToFoundation());
}

TEST(KlondikeHint, FollowsItsOrderOfPreference) {
    struct Case {
        const char* what;
        KlondikePiles piles;
        std::optional<Move> hint;
    };
    // In the second case Q♠ is not safe, because hearts stand at 10 and J♥ is still on the table.
    // It could also go onto K♥ and turn up K♠ just the same, but the move home is found first. In
    // the fourth case 5♦ would need clubs at 4 to be safe and they stand at 2, so the hint reaches
    // it at a later step.
    const Case cases[] = {
        {"a safe move first",
         {.columns = {"Kc Qc Jc 10c 9c 8c 7c 6c 5c 4c 3c 2c Ac"}, .faceUp = {1, -1, -1, -1, -1, -1, -1},
          .found = {0, 13, 13, 13}},
         Move::tableauToFoundation(0)},
        {"then the first move that turns a card up, here a card going home",
         {.columns = {"Ks Qs", "Kh", "Jh Qh"}, .faceUp = {1, -1, 1, -1, -1, -1, -1}, .found = {13, 13, 10, 11}},
         Move::tableauToFoundation(0)},
        {"or a run that uncovers a face-down card",
         {.columns = {"2c Qh Js", "Kc", "", "", "", "", "Kd"}, .faceUp = {2, -1, -1, -1, -1, -1, -1},
          .restUnder = 6},
         Move::tableauToTableau(0, 2, 1)},
        {"then a card home that is not safe",
         {.columns = {"5d", "Kd Qd Jd 10d 9d 8d 7d 6d", "", "", "", "", "Qc"}, .faceUp = {-1, 1, -1, -1, -1, -1, -1},
          .found = {2, 4, 13, 13}, .restUnder = 6},
         Move::tableauToFoundation(0)},
        {"then the waste onto a column",
         {.columns = {"Kh"}, .waste = "Qh Js Ks Qs", .found = {13, 13, 11, 10}},
         Move::wasteToTableau(0)},
        {"then a move between columns that leaves its column holding cards",
         {.columns = {"Kh Qs", "Kd", "Ks Qh", "Kc", "", "", "2h"}, .restUnder = 6},
         Move::tableauToTableau(0, 1, 1)},
        {"then the stock",
         {.columns = {"Kh", "Kd", "Ks", "Kc"}, .stock = "Qh Qd Qs Qc", .found = {11, 11, 11, 11}},
         Move::draw()},
        {"nothing when no move is left",
         {.columns = {"Kh", "Kd", "Ks", "Kc", "5h", "5d", "5s"}, .restUnder = 6},
         std::nullopt},
    };
    for (const Case& c : cases) {
        const Klondike game = klondike(c.piles);
        EXPECT_EQ(game.hint(), c.hint) << c.what;
        if (const auto hint = game.hint()) {
            // A hint has to be playable, not just equal to the expected move. It is tried on a
            // copy because apply changes the game.
            Klondike copy = game;
            EXPECT_TRUE(copy.apply(*hint)) << c.what;
        }
    }
}

TEST(KlondikeFinish, PlaysEveryCardHomeOnceAllIsFaceUpAndTheStockIsGone) {
    const Klondike game = klondike({.columns = {"Kh Qs Jh", "Ks Qh Js", "Kd", "Kc Qd", "Qc Jd", "", "Jc"},
                                    .found = {10, 10, 10, 10}});
    ASSERT_TRUE(game.canAutoFinish());
    // Foundations at ten leave the twelve court cards, and each needs one move. The order matters:
    // J♥ lies on Q♠, and Q♠ also has to wait for J♠ from column 1. Applying the list one move at a
    // time proves that each is legal when its turn comes.
    const std::vector<Move> moves = game.finishMoves();
    EXPECT_EQ(moves.size(), 12u);
    EXPECT_EQ(moves.front(), Move::tableauToFoundation(0));
    Klondike played = game;
    for (const Move& move : moves) ASSERT_TRUE(played.apply(move));
    EXPECT_TRUE(played.isWon());
    EXPECT_FALSE(played.canAutoFinish());
    EXPECT_TRUE(played.finishMoves().empty());
    EXPECT_EQ(game.moveCount(), 0);  // the game itself is unchanged
}

TEST(KlondikeFinish, NotWhileACardIsFaceDownOrTheStockOrWasteHoldsCards) {
    // The same two Kings remain in all four positions, and both could go home at once if they were
    // free. The first three break one condition each: a face-down card, a card in the stock, a
    // card in the waste. The last has K♠ under K♥ but face up, which is enough.
    EXPECT_FALSE(klondike({.columns = {"Ks Kh"}, .faceUp = {1, -1, -1, -1, -1, -1, -1}, .found = {13, 13, 12, 12}})
                     .canAutoFinish());
    EXPECT_FALSE(klondike({.columns = {"Ks"}, .stock = "Kh", .found = {13, 13, 12, 12}}).canAutoFinish());
    EXPECT_FALSE(klondike({.columns = {"Ks"}, .waste = "Kh", .found = {13, 13, 12, 12}}).canAutoFinish());
    EXPECT_TRUE(klondike({.columns = {"Ks Kh"}, .found = {13, 13, 12, 12}}).canAutoFinish());
}

// ---------------------------------------------------------------------------
// Card identities of a move

TEST(KlondikeCardIDs, NameTheLiftedCardsAndTheCardTheyLandOn) {
    const Klondike game = klondike({.columns = {"Kh Qs Jh", "Kc", "Ks", "Kd"},
                                    .stock = "Qh",
                                    .waste = "Qd",
                                    .found = {12, 11, 10, 11}});
    // cardIDs does not ask whether the move is legal: Q♠ may not lie on K♣, yet both are named. An
    // empty target such as column 5 adds no card.
    EXPECT_EQ(game.cardIDs(Move::tableauToTableau(0, 2, 1)), ids("Qs Jh Kc"));
    EXPECT_EQ(game.cardIDs(Move::tableauToTableau(0, 3, 5)), ids("Kh Qs Jh"));
    EXPECT_EQ(game.cardIDs(Move::wasteToTableau(2)), ids("Qd"));  // not the card it lands on
    EXPECT_EQ(game.cardIDs(Move::wasteToFoundation()), ids("Qd"));
    EXPECT_EQ(game.cardIDs(Move::tableauToFoundation(0)), ids("Jh"));
    EXPECT_EQ(game.cardIDs(Move::draw()), ids("Qh"));
    EXPECT_EQ(game.cardIDs(Move::foundationToTableau(Suit::spades, 0)), ids("Js Jh"));
    EXPECT_EQ(game.cardIDs(Move::foundationToTableau(Suit::hearts, 1)), ids("10h Kc"));
    // A missing card is simply left out. The empty column 5 gives an empty list, and a source
    // column that does not exist still leaves K♣, the card at the target.
    EXPECT_EQ(game.cardIDs(Move::tableauToFoundation(5)), ids(""));
    EXPECT_EQ(game.cardIDs(Move::tableauToTableau(9, 2, 1)), ids("Kc"));
}

// ---------------------------------------------------------------------------
// JSON

TEST(KlondikeJson, WritesThePositionAndReadsItBack) {
    Klondike game = Klondike::deal(42, Draw::three);
    // The draw puts cards in the waste, so that pile is written and read back with content too.
    game.apply(Move::draw());
    const nlohmann::json value = game;
    for (const char* key : {"tableau", "faceUp", "found", "stock", "waste", "draw", "score", "moveCount", "recycles"})
        EXPECT_TRUE(value.contains(key)) << key;
    EXPECT_EQ(value["draw"], 3);
    EXPECT_EQ(value["tableau"][0][0], nlohmann::json(game.tableau(0)[0]));
    EXPECT_EQ(Klondike::decode(value), game);
    // Going through text is a test of its own. The parser stores non-negative whole numbers as
    // unsigned, whereas values written from signed integers are held as signed, and decode has to
    // accept both.
    EXPECT_EQ(Klondike::decode(nlohmann::json::parse(value.dump())), game);
}

TEST(KlondikeJson, RefusesAPositionThatIsNotWhole) {
    const nlohmann::json good = Klondike::deal(9, Draw::one);
    // The untouched deal must decode first; otherwise the cases below could be refused for a
    // reason other than the one they name.
    ASSERT_TRUE(Klondike::decode(good).has_value());
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
    };
    // The faults fit this deal: column 0 holds one card, so two face up are too many, and column 3
    // holds four, so at least one must be face up. Rank 1 is no card because Aces are stored as
    // 14. Raising a foundation to 1 claims an Ace that the deal has already placed among the
    // columns or the stock.
    const Case cases[] = {
        {"a missing key", [](nlohmann::json& v) { v.erase("recycles"); }},
        {"draw 2", [](nlohmann::json& v) { v["draw"] = 2; }},
        {"draw as text", [](nlohmann::json& v) { v["draw"] = "1"; }},
        {"six columns", [](nlohmann::json& v) { v["tableau"].erase(6); }},
        {"six face-up counts", [](nlohmann::json& v) { v["faceUp"].erase(6); }},
        {"three foundations", [](nlohmann::json& v) { v["found"].erase(3); }},
        {"more face-up cards than the column holds", [](nlohmann::json& v) { v["faceUp"][0] = 2; }},
        {"no face-up card on a column with cards", [](nlohmann::json& v) { v["faceUp"][3] = 0; }},
        {"a negative face-up count", [](nlohmann::json& v) { v["faceUp"][3] = -1; }},
        {"a card twice", [](nlohmann::json& v) { v["stock"][0] = v["tableau"][0][0]; }},
        {"a card missing", [](nlohmann::json& v) { v["stock"].erase(0); }},
        {"a card too many", [](nlohmann::json& v) { v["waste"].push_back(v["stock"][0]); }},
        {"a joker", [](nlohmann::json& v) { v["stock"][0] = {{"rank", 15}, {"suit", 0}}; }},
        {"rank 1", [](nlohmann::json& v) { v["stock"][0]["rank"] = 1; }},
        {"suit 4", [](nlohmann::json& v) { v["stock"][0]["suit"] = 4; }},
        {"a foundation of 14", [](nlohmann::json& v) { v["found"][0] = 14; }},
        {"a foundation whose cards are also on the table", [](nlohmann::json& v) { v["found"][0] = 1; }},
        {"a score as a fraction", [](nlohmann::json& v) { v["score"] = 1.5; }},
        {"an array", [](nlohmann::json& v) { v = nlohmann::json::array(); }},
    };
    for (const Case& c : cases) {
        // Each fault goes into its own copy, so a refusal comes from that fault alone.
        nlohmann::json value = good;
        c.spoil(value);
        EXPECT_EQ(Klondike::decode(value), std::nullopt) << c.what;
    }
}

TEST(KlondikeJson, MovesHaveOneKeyNamingTheirCase) {
    // The text is compared exactly. nlohmann::json keeps object keys in alphabetical order, which
    // puts count before from whatever order the encoder writes them in. A lone column number goes
    // under the key _0.
    const std::pair<Move, const char*> forms[] = {
        {Move::draw(), R"({"draw":{}})"},
        {Move::wasteToTableau(4), R"({"wasteToTableau":{"_0":4}})"},
        {Move::wasteToFoundation(), R"({"wasteToFoundation":{}})"},
        {Move::tableauToFoundation(6), R"({"tableauToFoundation":{"_0":6}})"},
        {Move::tableauToTableau(1, 3, 5), R"({"tableauToTableau":{"count":3,"from":1,"to":5}})"},
        {Move::foundationToTableau(Suit::hearts, 2), R"({"foundationToTableau":{"suit":2,"to":2}})"},
    };
    for (const auto& [move, text] : forms) {
        EXPECT_EQ(nlohmann::json(move).dump(), text);
        EXPECT_EQ(nlohmann::json::parse(text).get<Move>(), move);
    }
    // Keys that are not case names are ignored.
    EXPECT_EQ(nlohmann::json::parse(R"({"draw":{},"extra":1})").get<Move>(), Move::draw());
    // The number of known case names has to be exactly one. The first text has none, the second
    // has two, and the third has none either, because an unknown key is ignored and not counted.
    for (const char* bad : {R"({})", R"({"draw":{},"wasteToFoundation":{}})", R"({"other":{}})"}) {
        try {
            (void)nlohmann::json::parse(bad).get<Move>();
            // Reached when the text was accepted. Without this line a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << bad;
        } catch (const json::DecodeError& error) {
            EXPECT_EQ(std::string(error.what()), json::kInvalidNumberOfKeys) << bad;
        }
    }
    // Here the case name is right, so the failure has to come from inside it: first a missing
    // count, then a suit outside the four that exist.
    EXPECT_THROW((void)nlohmann::json::parse(R"({"tableauToTableau":{"from":1,"to":2}})").get<Move>(),
                 json::DecodeError);
    EXPECT_THROW((void)nlohmann::json::parse(R"({"foundationToTableau":{"suit":7,"to":2}})").get<Move>(),
                 json::DecodeError);
}

// ---------------------------------------------------------------------------
// Random play

// Every card in one pile, face-up counts in range, face-up parts valid runs.
void expectKlondikeInvariants(const Klondike& game) {
    // The set and the counter work as a pair. A lost card with another doubled would still count
    // 52, but the set would hold fewer, so both have to reach 52.
    std::set<std::int64_t> seen;
    std::size_t count = 0;
    auto add = [&](const std::vector<Card>& pile) {
        for (const Card& c : pile) {
            seen.insert(c.id());
            ++count;
        }
    };
    for (std::size_t i = 0; i < 7; ++i) {
        const std::vector<Card> column = game.tableau(i);
        add(column);
        // A column with cards must show at least its top card, so a move that uncovers a face-down
        // card has to turn it up in the same step.
        ASSERT_GE(game.faceUp(i), column.empty() ? 0 : 1);
        ASSERT_LE(game.faceUp(i), static_cast<std::int64_t>(column.size()));
        // Compares each face-up card with the one beneath it, starting at the second face-up card.
        // With six cards, three of them face up, k runs over 4 and 5 and checks the pairs 3-4 and
        // 4-5. An empty column starts at 1, past its size of 0, so nothing is read.
        for (std::size_t k = column.size() - static_cast<std::size_t>(game.faceUp(i)) + 1; k < column.size(); ++k) {
            const auto rank = [](const Card& c) { return c.rank == 14 ? 1 : c.rank; };
            ASSERT_EQ(rank(column[k - 1]), rank(column[k]) + 1);
            ASSERT_NE(isRed(column[k - 1].suit), isRed(column[k].suit));
        }
    }
    add(game.stock());
    add(game.waste());
    for (Suit suit : kAllSuits)
        for (std::int64_t n = 1; n <= game.found(suit); ++n) {
            // A foundation is held as a count and not as a pile, so its cards are rebuilt from 1
            // up to that count to take part in the tally.
            seen.insert(solitaire::solitaireCard(n, suit).id());
            ++count;
        }
    ASSERT_EQ(count, 52u);
    ASSERT_EQ(seen.size(), 52u);
    ASSERT_GE(game.score(), 0);
    ASSERT_EQ(Klondike::decode(nlohmann::json(game)), game);
}

TEST(KlondikeRandomPlay, KeepsEveryInvariantAndEveryHelperOffersLegalMoves) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Odd seeds draw one card and even seeds three, so both variants get six games.
        const Draw draw = seed % 2 ? Draw::one : Draw::three;
        std::int64_t moves = 0;
        playAtRandom(Klondike::deal(seed, draw), seed, 300,
                     [](const Klondike& game) {
                         // This first function supplies the moves to choose from; the second one
                         // checks the positions. Adding the foundation moves lets play lower the
                         // foundations too, which the candidates alone would not do.
                         std::vector<Move> list = game.candidateMoves();
                         // Foundation cards back down too, which no candidate list holds.
                         for (Suit suit : kAllSuits)
                             for (std::int32_t to = 0; to < 7; ++to)
                                 if (game.isLegal(Move::foundationToTableau(suit, to)))
                                     list.push_back(Move::foundationToTableau(suit, to));
                         return list;
                     },
                     [&](const Klondike& game) {
                         ++moves;
                         expectKlondikeInvariants(game);
                         for (const Move& move : game.candidateMoves()) ASSERT_TRUE(game.isLegal(move));
                         // Equal priorities may stand in either order here; the test asks just
                         // that no move comes before one with a smaller number.
                         const std::vector<Move> ordered = game.orderedMoves();
                         ASSERT_TRUE(std::is_sorted(ordered.begin(), ordered.end(), [&](const Move& a, const Move& b) {
                             return game.movePriority(a) < game.movePriority(b);
                         }));
                         if (const auto hint = game.hint()) {
                             ASSERT_TRUE(game.isLegal(*hint));
                         }
                         if (const auto safe = game.safeMove()) {
                             ASSERT_TRUE(game.isLegal(*safe));
                         }
                         if (const auto stock = game.stockMove()) {
                             ASSERT_TRUE(game.isLegal(*stock));
                         }
                         // The counts deliberately go past what a column can offer: 0 lifts
                         // nothing, and 13 is the longest possible run, King down to Ace. tapMove
                         // has to return nothing or a legal move for each of them.
                         for (std::int32_t pile = 0; pile < 7; ++pile)
                             for (std::int32_t count = 0; count <= 13; ++count)
                                 if (const auto tap = game.tapMove(Source::tableau(pile, count))) {
                                     ASSERT_TRUE(game.isLegal(*tap));
                                 }
                         if (const auto tap = game.tapMove(Source::waste())) {
                             ASSERT_TRUE(game.isLegal(*tap));
                         }
                         if (game.canAutoFinish()) {
                             // Whenever canAutoFinish says yes, its promise is played out to the
                             // end on a copy, so the game under test goes on unchanged.
                             Klondike finished = game;
                             for (const Move& move : game.finishMoves()) ASSERT_TRUE(finished.apply(move));
                             ASSERT_TRUE(finished.isWon());
                         }
                     });
        // Guards against a hollow pass: if play stopped almost at once, the checks above would
        // hardly have run.
        EXPECT_GT(moves, 10) << "seed " << seed;
    }
}

}  // namespace
}  // namespace zv::solitaire::testing::klondiketest
