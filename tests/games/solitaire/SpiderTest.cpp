/*
 * Pins down the rules of Spider: the deck, deals, moves, completed runs, score, taps, hints,
 * position keys and JSON. Most tests name a few cards per column and let the spider helper place
 * the others, either under the restIn column or as completed runs, before they apply moves or
 * query the result. Move::move takes the source column, the card count and the target column, in
 * that order. Positions pass through Spider::decode on the way in, so a layout that is not a whole
 * deck fails before the rule under test is reached. The last test plays seeded random games and
 * checks the same rules after each move.
 */
#include "games/solitaire/Spider.h"

#include "SolitaireTestSupport.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace zv::solitaire::testing::spidertest {
namespace {

using Move = Spider::Move;
using Source = Spider::Source;
using Suits = Spider::Suits;

// ---------------------------------------------------------------------------
// The deck and the deal

TEST(SpiderDeck, MakesEachCopyOfTheSuitsFromAceToKingInUidOrder) {
    struct Case {
        Suits suits;
        std::vector<std::uint8_t> suitOfBlock;  // the suit of uids 13b … 13b + 12
    };
    // Suits are numbered clubs 0, diamonds 1, hearts 2, spades 3. With two suits the blocks
    // alternate, so uids 0 to 12 are spades and 13 to 25 are hearts; uid 15 is the 3 of hearts, as
    // 15 % 13 + 1 = 3.
    for (const Case& c : {Case{Suits::one, {3, 3, 3, 3, 3, 3, 3, 3}}, Case{Suits::two, {3, 2, 3, 2, 3, 2, 3, 2}},
                          Case{Suits::four, {0, 1, 2, 3, 0, 1, 2, 3}}}) {
        const std::vector<Spider::SCard> deck = Spider::deck(c.suits);
        ASSERT_EQ(deck.size(), 104u);
        for (std::size_t uid = 0; uid < 104; ++uid) {
            EXPECT_EQ(deck[uid].uid, uid);
            EXPECT_EQ(deck[uid].value, uid % 13 + 1);
            EXPECT_EQ(deck[uid].suit, c.suitOfBlock[uid / 13]) << "uid " << uid;
        }
    }
}

TEST(SpiderDeck, CardsAreTheSameOnlyWhenTheirUidsAre) {
    const std::vector<Spider::SCard> deck = Spider::deck(Suits::two);
    // Uids 0 and 26 start blocks 0 and 2, so both are Aces of spades, yet they must stay distinct
    // cards.
    EXPECT_EQ(deck[0].suit, deck[26].suit);
    EXPECT_EQ(deck[0].value, deck[26].value);
    EXPECT_NE(deck[0], deck[26]);
    // Equality looks at the uid alone: a card with zeros for suit and value still equals the Six
    // of spades that has uid 5. The hash has to agree, or equal cards would be lost in hashed
    // containers.
    EXPECT_EQ(deck[5], (Spider::SCard{0, 0, 5}));
    EXPECT_EQ(std::hash<Spider::SCard>{}(deck[5]), std::hash<Spider::SCard>{}(Spider::SCard{0, 0, 5}));
}

TEST(SpiderDeal, LaysSixCardsOnTheFirstFourColumnsFiveOnTheRestAndStocksFifty) {
    const std::vector<Spider::SCard> deck = Spider::deck(Suits::two);
    const Spider game = Spider::deal(deck, Suits::two);
    // The unshuffled deck is laid a whole column at a time, so the uids simply count up: 0 to 5 in
    // column 0, 6 to 11 in column 1. Four columns of six and six of five use 54 cards, which
    // leaves uids 54 to 103 for the stock.
    std::uint8_t next = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        const std::size_t size = i < 4 ? 6 : 5;
        ASSERT_EQ(game.column(i).size(), size);
        for (std::size_t k = 0; k < size; ++k) EXPECT_EQ(game.column(i)[k], next++);
        EXPECT_EQ(game.faceUp(i), 1);
    }
    ASSERT_EQ(game.stock().size(), 50u);
    EXPECT_EQ(game.stock().front(), 54);
    EXPECT_EQ(game.stock().back(), 103);  // dealt first
    EXPECT_TRUE(game.done().empty());
    EXPECT_EQ(game.moveCount(), 0);
    EXPECT_EQ(game.suits(), Suits::two);
    EXPECT_EQ(game.score(), 500);
    EXPECT_FALSE(game.isWon());

    Spider dealt = game;
    ASSERT_TRUE(dealt.apply(Move::deal()));
    // The stock is taken from its back, one card to each column from the left: 103 goes to column
    // 0 and 94 to column 9. The new card lies face up on the one already showing, which makes two.
    EXPECT_EQ(dealt.column(0).back(), 103);
    EXPECT_EQ(dealt.column(9).back(), 94);
    EXPECT_EQ(dealt.faceUp(0), 2);
    EXPECT_EQ(dealt.stock().size(), 40u);
}

TEST(SpiderDeal, ASeedShufflesTheDeckAndZeroCountsAsOne) {
    for (Suits suits : Spider::variants()) {
        for (std::uint64_t seed : {1u, 77u}) {
            std::vector<Spider::SCard> deck = Spider::deck(suits);
            // Repeats by hand what a seeded deal must do: start from the deck in uid order and
            // shuffle it with a generator made from the seed. A change to either step would give
            // old seeds new games.
            SeededGenerator rng(seed);
            shuffleSeeded(deck, rng);
            EXPECT_EQ(Spider::deal(seed, suits), Spider::deal(deck, suits));
        }
        EXPECT_EQ(Spider::deal(0, suits), Spider::deal(1, suits));
    }
}

TEST(SpiderType, AnswersTheCatalogueQuestions) {
    EXPECT_EQ(Spider::kind, CardGameKind::spider);
    EXPECT_EQ(Spider::variants(), (std::vector<Suits>{Suits::one, Suits::two, Suits::four}));
    EXPECT_EQ(Spider::defaultVariant(), Suits::one);
    EXPECT_EQ(Spider::variantLabel(Suits::one), "1 suit");
    EXPECT_EQ(Spider::variantLabel(Suits::two), "2 suits");
    EXPECT_EQ(Spider::variantLabel(Suits::four), "4 suits");
    EXPECT_EQ(Spider::variantKey(Suits::one), "1");
    EXPECT_EQ(Spider::variantKey(Suits::two), "2");
    EXPECT_EQ(Spider::variantKey(Suits::four), "4");
    EXPECT_TRUE(Spider::hasScore);
    const Spider game = Spider::deal(3, Suits::four);
    EXPECT_EQ(game.variant(), Suits::four);
    EXPECT_FALSE(game.canAutoFinish());
    EXPECT_TRUE(game.finishMoves().empty());
}

TEST(SpiderType, WinnableSeedsWrapAroundTheirLists) {
    const std::pair<Suits, std::int64_t> sizes[] = {{Suits::one, 500}, {Suits::two, 500}, {Suits::four, 399}};
    for (const auto& [suits, size] : sizes) {
        std::vector<std::uint64_t> seeds;
        for (std::int64_t i = 0; i < size; ++i) seeds.push_back(Spider::winnableSeed(suits, i));
        // Sorted and without duplicates together mean strictly ascending, so the front is the
        // smallest seed and the bound below covers the whole list.
        EXPECT_TRUE(std::is_sorted(seeds.begin(), seeds.end()));
        EXPECT_EQ(std::set<std::uint64_t>(seeds.begin(), seeds.end()).size(), static_cast<std::size_t>(size));
        EXPECT_GE(seeds.front(), 10000u);
        EXPECT_EQ(Spider::winnableSeed(suits, size), seeds.front());
        // Negative indexes count from the end: −1 is the last seed, and −size comes round to the
        // first, just as size itself does.
        EXPECT_EQ(Spider::winnableSeed(suits, -1), seeds.back());
        EXPECT_EQ(Spider::winnableSeed(suits, -size), seeds.front());
    }
    EXPECT_EQ(Spider::winnableSeed(Suits::four, 399), 10000u);
}

// ---------------------------------------------------------------------------
// The stock

TEST(SpiderStock, ADealWaitsForEveryEmptyColumnToBeFilled) {
    // Column 9 is empty, so the ten cards in the stock cannot be dealt. The reason is given only
    // while there is something to deal.
    SpiderPiles piles{.columns = {"13", "12", "11", "10", "9", "8", "7", "6", "5", ""},
                      .stock = "1 2 3 4 5 6 7 8 9 10",
                      .restIn = 0};
    Spider game = spider(piles);
    EXPECT_FALSE(game.isLegal(Move::deal()));
    EXPECT_FALSE(game.apply(Move::deal()));
    EXPECT_EQ(game.stockMove(), std::nullopt);
    EXPECT_EQ(game.stockBlockedReason(), "Fill every empty column before you deal.");

    piles.columns[9] = "4";
    game = spider(piles);
    EXPECT_EQ(game.stockMove(), Move::deal());
    EXPECT_EQ(game.hintText(Move::deal()), "Deal a new row.");
    EXPECT_EQ(game.hintText(Move::move(0, 1, 1)), std::nullopt);

    // The column is empty again but so is the stock, and now no reason is given: an empty stock
    // comes before an empty column. A deal then has no top card to name either.
    piles.columns[9] = "";
    piles.stock = "";
    game = spider(piles);
    EXPECT_EQ(game.stockMove(), std::nullopt);
    EXPECT_EQ(game.stockBlockedReason(), std::nullopt);
    EXPECT_TRUE(game.cardIDs(Move::deal()).empty());
}

TEST(SpiderStock, ADealThatCompletesTwoRunsTakesBothTheLowerColumnFirst) {
    // Counting from the back of the stock, 12s goes to column 0, 1h to column 2 and 1s to column
    // 5, so one deal finishes the hearts and the spades together. The other eight cards complete
    // nothing.
    Spider game = spider({.suits = Suits::two,
                          .columns = {"5h", "5s", "13h 12h 11h 10h 9h 8h 7h 6h 5h 4h 3h 2h", "6h", "6s",
                                      "13s 12s 11s 10s 9s 8s 7s 6s 5s 4s 3s 2s", "7h", "7s", "8h", "8s"},
                          .stock = "9h 9s 10h 10s 1s 11h 11s 1h 12h 12s",
                          .restIn = 0});
    ASSERT_EQ(game.completedRuns(), 0);
    ASSERT_TRUE(game.apply(Move::deal()));
    ASSERT_EQ(game.completedRuns(), 2);
    // done is one flat list with thirteen cards to a run, King first. Entries 0 to 12 are the run
    // taken first, and entry 13 is the King of the second.
    EXPECT_EQ(game.card(game.done()[0]).suit, 2);  // the hearts of column 2
    EXPECT_EQ(game.card(game.done()[0]).value, 13);
    EXPECT_EQ(game.card(game.done()[12]).value, 1);
    EXPECT_EQ(game.card(game.done()[13]).suit, 3);
    EXPECT_TRUE(game.column(2).empty());
    EXPECT_TRUE(game.column(5).empty());
    EXPECT_EQ(game.faceUp(2), 0);
    EXPECT_EQ(game.moveCount(), 1);
    EXPECT_EQ(game.score(), 500 - 1 + 200);
}

// ---------------------------------------------------------------------------
// Runs and moves

TEST(SpiderMoves, AnyCardGoesOnAValueOneHigherButOnlyASuitMakesARun) {
    // The 7h lies on the 8s in sequence but in another suit, so just the 7h can be lifted; the 6s
    // 5s 4s lift together.
    Spider game = spider(
        {.suits = Suits::four, .columns = {"8s 7h", "7h", "8c", "", "6s 5s 4s", "", "", "", "", "13d"}, .restIn = 9});
    EXPECT_EQ(game.runLength(0), 1);
    EXPECT_EQ(game.runLength(3), 0);
    EXPECT_EQ(game.runLength(4), 3);
    EXPECT_TRUE(game.isLegal(Move::move(1, 1, 2)));
    EXPECT_TRUE(game.isLegal(Move::move(4, 3, 3)));  // a whole column onto an empty one
    // A Six needs a Seven to land on, and column 2 shows an Eight. The next line lifts just the
    // 4s, which any empty column accepts.
    EXPECT_FALSE(game.isLegal(Move::move(4, 3, 2)));
    EXPECT_TRUE(game.isLegal(Move::move(4, 1, 3)));
    ASSERT_TRUE(game.apply(Move::move(1, 1, 2)));
    EXPECT_EQ(game.runLength(2), 1);
    EXPECT_EQ(game.faceUp(2), 2);
}

TEST(SpiderMoves, RunsStopAtTheFaceDownCards) {
    // All four cards are in sequence and of one suit, but only the 5 and 4 are face up, so the run
    // ends at two and a lift of three is refused.
    Spider game = spider({.columns = {"7 6 5 4", "", "", "", "", "", "", "", "", "13"},
                          .faceUp = {2, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                          .restIn = 9});
    EXPECT_EQ(game.runLength(0), 2);
    EXPECT_FALSE(game.isLegal(Move::move(0, 3, 1)));
    ASSERT_TRUE(game.apply(Move::move(0, 2, 1)));
    EXPECT_EQ(game.faceUp(0), 1);  // the card beneath turns up
    EXPECT_EQ(game.runLength(0), 1);
    EXPECT_EQ(game.faceUp(1), 2);
}

TEST(SpiderMoves, IllegalMovesChangeNothing) {
    // In order, the moves below try a deal with empty columns, a column onto itself, no cards,
    // three cards from a column of two, a Five onto a Nine, an empty source, a source past column
    // 9 and a negative target.
    const Spider start = spider({.columns = {"8 7", "5", "", "9", "", "", "", "", "", "13"}, .stock = "1 2 3 4 5 6 7 8 9 10",
                                 .restIn = 9});
    for (const Move& move : {Move::deal(), Move::move(0, 1, 0), Move::move(0, 0, 1), Move::move(0, 3, 2),
                             Move::move(1, 1, 3), Move::move(2, 1, 3), Move::move(10, 1, 2), Move::move(0, 1, -1)}) {
        // Each move gets a fresh copy, so a move that changed something cannot affect the cases
        // after it.
        Spider game = start;
        EXPECT_FALSE(game.apply(move)) << ::testing::PrintToString(move);
        EXPECT_EQ(game, start);
    }
}

TEST(SpiderMoves, ACompletedRunLeavesOnlyFromTheTopOfItsColumn) {
    // Under a Five: not taken by a deal, which puts a card on it.
    Spider covered = spider({.columns = {"13 12 11 10 9 8 7 6 5 4 3 2 1 5", "12", "13", "1", "2", "3", "4 5 6", "7 8 9",
                                         "10 11", "12 13"},
                             .stock = "1 2 3 4 6 7 8 9 10 11"});
    // The columns and the stock name 39 cards. The other 65 make five completed runs before the
    // deal, so the count is compared with itself and not with zero.
    const std::int64_t runs = covered.completedRuns();
    // An 11 lands on the Five in column 0, so the full run stays buried and the column grows from
    // 14 cards to 15.
    ASSERT_TRUE(covered.apply(Move::deal()));
    EXPECT_EQ(covered.completedRuns(), runs);
    EXPECT_EQ(covered.column(0).size(), 15u);

    // Made by a move that lands the Ace on it: taken, and the card beneath turns up.
    Spider landed = spider({.columns = {"5 13 12 11 10 9 8 7 6 5 4 3 2", "1", "", "", "", "", "", "", "", "13"},
                            .faceUp = {12, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                            .restIn = 9});
    // Twelve of the 13 cards in column 0 are face up, which leaves the 5 face down beneath them.
    // The Ace makes the run whole; its removal and the turning of the 5 belong to the same move.
    ASSERT_TRUE(landed.apply(Move::move(1, 1, 0)));
    EXPECT_EQ(landed.completedRuns(), 1);
    EXPECT_EQ(spiderValues(landed, 0), std::vector<int>{5});
    EXPECT_EQ(landed.faceUp(0), 1);
    EXPECT_TRUE(landed.column(1).empty());
    EXPECT_EQ(landed.faceUp(1), 0);
}

TEST(SpiderMoves, TheScoreFallsOneAMoveGainsAHundredARunAndStopsAtZero) {
    nlohmann::json value = Spider::deal(4, Suits::one);
    using Case = std::pair<std::int64_t, std::int64_t>;
    // 500 − 600 would be −100, so the score is held at 0. The largest 64-bit move count must end
    // at the same floor.
    for (const auto& [moves, score] : {Case{0, 500}, Case{450, 50}, Case{600, 0}, Case{INT64_MAX, 0}}) {
        value["moveCount"] = moves;
        EXPECT_EQ(Spider::decode(value)->score(), score) << moves;
    }
    // The 13 cards on the column are in order but still count as unfinished: only the 91 named
    // nowhere become runs, seven of them.
    const Spider sevenRuns = spider({.columns = {"13 12 11 10 9 8 7 6 5 4 3 2 1"}, .moveCount = 650});
    ASSERT_EQ(sevenRuns.completedRuns(), 7);
    // The floor applies to the final sum, 550. Holding 500 − 650 at 0 before adding the runs would
    // give 700.
    EXPECT_EQ(sevenRuns.score(), 500 - 650 + 700);
}

// ---------------------------------------------------------------------------
// Taps

TEST(SpiderTap, ARunGoesToItsOwnSuitThenAnySuitThenAnEmptyColumn) {
    struct Case {
        const char* what;
        std::array<std::string, 10> columns;
        Source source;
        std::optional<Move> move;
    };
    // Column 9 ends in a King, so the unnamed cards beneath offer no landing place. In the second
    // case the 5s prefers the 6h to the empty column 1; in the third nothing fits, and moving a
    // whole column into an empty one would gain nothing. In the last, 6s 5s pass the 7h in column
    // 2 for the 7s in column 7.
    const Case cases[] = {
        {"its own suit first", {"5s", "", "6h", "", "", "", "", "6s", "", "13h"}, Source::run(0, 1), Move::move(0, 1, 7)},
        {"else any suit", {"5s", "", "6h", "", "", "", "", "9s", "", "13h"}, Source::run(0, 1), Move::move(0, 1, 2)},
        {"a whole column never to an empty one", {"5s", "", "7h", "", "", "", "", "9s", "", "13h"}, Source::run(0, 1),
         std::nullopt},
        {"part of a column to the lowest empty one", {"9h 5s", "", "7h", "", "", "", "", "9s", "", "13h"},
         Source::run(0, 1), Move::move(0, 1, 1)},
        {"more cards than the run", {"9h 5s", "", "7h", "", "", "", "", "9s", "", "13h"}, Source::run(0, 2),
         std::nullopt},
        {"no card", {"9h 5s", "", "7h", "", "", "", "", "9s", "", "13h"}, Source::run(0, 0), std::nullopt},
        {"a column that does not exist", {"9h 5s", "", "7h", "", "", "", "", "9s", "", "13h"}, Source::run(10, 1),
         std::nullopt},
        {"a run of two of one suit", {"9h 6s 5s", "", "7h", "", "", "", "", "7s", "", "13h"}, Source::run(0, 2),
         Move::move(0, 2, 7)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spider({.suits = Suits::two, .columns = c.columns, .restIn = 9}).tapMove(c.source), c.move) << c.what;
}

// ---------------------------------------------------------------------------
// Hints

TEST(SpiderHint, ListsCandidatesInOrderAndTheSolverANarrowerList) {
    const Spider game = spider({.suits = Suits::two,
                                .columns = {"6s 5s", "7h", "", "6h", "13s", "10h", "10s", "2h", "2s", "13h"},
                                .faceUp = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -2},
                                .restIn = 9});
    // The order is by source column, then count, then target. A card that is alone in its column,
    // such as the 7h, is not offered to the empty one. The solver's list drops the first two
    // moves, which would part the 5s from its 6s.
    EXPECT_EQ(game.hintCandidates(), (std::vector<Move>{Move::move(0, 1, 2), Move::move(0, 1, 3), Move::move(0, 2, 1),
                                                        Move::move(3, 1, 1), Move::move(9, 1, 2)}));
    EXPECT_EQ(game.searchMoves(), (std::vector<Move>{Move::move(0, 2, 1), Move::move(3, 1, 1), Move::move(9, 1, 2)}));
}

TEST(SpiderHint, ScoresSameSuitLandingsUncoveredCardsEmptyColumnsAndSplitRuns) {
    const Spider game = spider({.suits = Suits::two,
                                .columns = {"9s 8h 7s", "8s", "8h", "", "6s 5s 4s", "6h", "", "", "", "13h"},
                                .faceUp = {1, -1, -1, -1, 2, -1, -1, -1, -1, -1},
                                .restIn = 9});
    struct Case {
        Move move;
        std::int64_t score;
    };
    // The 7s turns a card up wherever it goes, so its three scores differ only by the landing: 18
    // on its own suit, 8 on another and 3 on an empty column. Taking the 5s 4s off the 6s costs
    // more than turning that card up earns. The last move is illegal, a Four on a Six, and scores
    // 0 like a deal.
    for (const Case& c : {Case{Move::move(0, 1, 1), 18}, Case{Move::move(0, 1, 2), 8}, Case{Move::move(0, 1, 3), 3},
                          Case{Move::move(4, 2, 5), -12}, Case{Move::move(4, 1, 3), -5}, Case{Move::deal(), 0},
                          Case{Move::move(4, 1, 5), 0}})
        EXPECT_EQ(game.moveScore(c.move), c.score) << ::testing::PrintToString(c.move);
    EXPECT_EQ(game.hint(), Move::move(0, 1, 1));
}

TEST(SpiderHint, DealsWhenNothingScoresAboveZero) {
    // The 5h could go on the 6s and the 4s on the 5h, but both land on another suit and turn
    // nothing up. With no empty column the deal is allowed, so the hint prefers it.
    const Spider game = spider({.suits = Suits::two,
                                .columns = {"5h", "6s", "9h", "9s", "11h", "11s", "2h", "2s", "4s", "13h"},
                                .stock = "1h 1s 3h 3s 7h 7s 8h 8s 10h 10s",
                                .restIn = 9});
    EXPECT_EQ(game.hint(), Move::deal());
}

TEST(SpiderHint, WithAnEmptyColumnTakesTheBestCandidateEvenBelowZero) {
    // The empty column 1 blocks the deal, so the hint must choose among moves that lose points.
    // Column 9 is face up throughout (−2), because a King lifted off a face-down card would earn
    // points for turning it up.
    const Spider game = spider({.suits = Suits::two,
                                .columns = {"7h 5s", "", "9h", "9s", "11h", "11s", "2h", "2s", "7s", "13h"},
                                .faceUp = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -2},
                                .stock = "1h 1s 3s 4h 4s 6h 6s 8h 8s 10h",
                                .restIn = 9});
    EXPECT_EQ(game.moveScore(Move::move(0, 1, 1)), -5);
    EXPECT_EQ(game.hint(), Move::move(0, 1, 1));
}

TEST(SpiderCardIDs, NameTheLiftedRunAndTheCardItLandsOn) {
    const Spider game = spider({.columns = {"9 8 7", "8", "", "", "", "", "", "", "", "13"},
                                .stock = "1 2 3 4 5 6 7 8 9 10",
                                .restIn = 9});
    auto uids = [&](std::size_t column, std::size_t count) {
        std::vector<std::int64_t> out;
        const auto pile = game.column(column);
        for (std::size_t k = pile.size() - count; k < pile.size(); ++k) out.push_back(pile[k]);
        return out;
    };
    // The ids are expected in ascending order, hence the sort after the target card is added. The
    // 8 could not legally land on another 8: cardIDs names the cards without judging the move.
    std::vector<std::int64_t> expected = uids(0, 2);
    expected.push_back(game.column(1).back());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(game.cardIDs(Move::move(0, 2, 1)), expected);
    // An empty target has no card to name, so only the lifted one is listed.
    EXPECT_EQ(game.cardIDs(Move::move(0, 1, 2)), uids(0, 1));
    EXPECT_EQ(game.cardIDs(Move::deal()), std::vector<std::int64_t>{game.stock().back()});
}

// ---------------------------------------------------------------------------
// The position key and the estimate

TEST(SpiderKey, IgnoresColumnOrderUidsTheVariantAndTheMoveCount) {
    const Spider game = spider({.suits = Suits::two,
                                .columns = {"6s 5s", "7h", "", "6h", "", "", "", "", "", "13h"},
                                .faceUp = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -2},
                                .restIn = 9});
    nlohmann::json value = game;
    // The face-up counts are swapped together with the columns, since each count belongs to the
    // column at the same index.
    std::swap(value["columns"][0], value["columns"][3]);
    std::swap(value["faceUp"][0], value["faceUp"][3]);
    value["moveCount"] = 40;
    // The 7♥ of column 1 and another 7♥ deep in column 9 trade places.
    nlohmann::json& seven = value["columns"][1][0];
    for (nlohmann::json& other : value["columns"][9])
        if (other["suit"] == seven["suit"] && other["value"] == seven["value"]) {
            // Only the uids change hands. Suit and value stay where they are and are the same on
            // both cards, so each uid still matches its card and decode accepts the position.
            std::swap(other["uid"], seven["uid"]);
            break;
        }
    const Spider other = *Spider::decode(value);
    EXPECT_NE(other, game);
    EXPECT_EQ(other.stateKey(), game.stateKey());
    // Face-up counts do belong to the key: the same cards with just the King showing are another
    // position.
    value["faceUp"][9] = 1;
    EXPECT_NE(Spider::decode(value)->stateKey(), game.stateKey());
    EXPECT_EQ(game.stateKey(game.columnKeys()), game.stateKey());
}

TEST(SpiderKey, EstimatesTheWorkLeft) {
    // These 13 cards hold each value once, so the other 91 make seven runs. The broken pairs are 5
    // 9 in column 1 and the seven rising pairs of column 3; 13 12 11 has none.
    const Spider game = spider({.columns = {"13 12 11", "5 9", "", "1 2 3 4 6 7 8 10"},
                                .faceUp = {1, -1, -1, -1, -1, -1, -1, -1, -1, -1}});
    ASSERT_EQ(game.completedRuns(), 7);
    // 2 face-down cards, 7 empty columns, 8 broken pairs, 7 runs.
    EXPECT_EQ(game.heuristic(), 6 * 2 - 8 * 7 + 3 * 8 - 40 * 7);
    const Spider fresh = Spider::deal(1, Suits::one);
    // A fresh deal has 54 cards out and ten face up, so 44 are face down. The extra 50 is a lower
    // bound for the broken pairs at 3 points each, which 17 of them already reach.
    EXPECT_GE(fresh.heuristic(), 6 * 44 + 50);
}

// ---------------------------------------------------------------------------
// JSON

TEST(SpiderJson, WritesThePositionAndReadsItBack) {
    Spider game = Spider::deal(5, Suits::four);
    game.apply(Move::deal());
    const nlohmann::json value = game;
    EXPECT_EQ(value["suits"], 4);
    EXPECT_EQ(value["columns"][0][0], nlohmann::json({{"suit", game.card(game.column(0)[0]).suit},
                                                      {"value", game.card(game.column(0)[0]).value},
                                                      {"uid", game.column(0)[0]}}));
    EXPECT_EQ(Spider::decode(value), game);
    // The other 102 cards lie in column 2 with only the top one face up, and seven columns are
    // empty, so a very uneven position must survive the round trip too.
    const Spider withRuns = spider({.columns = {"13", "12"}, .restIn = 2});
    EXPECT_EQ(Spider::decode(nlohmann::json(withRuns)), withRuns);
}

TEST(SpiderJson, RefusesAPositionThatIsNotWhole) {
    // The named cards are one full set of hearts and one of spades, 26 in all, so the remaining 78
    // give the six runs that the cases below damage.
    const nlohmann::json good = spider({.suits = Suits::two,
                                        .columns = {"13h 12h 11h", "5s", "", "1s 2s 3s 4s 6s 7s 8s 9s 10s 11s 12s 13s"},
                                        .stock = "1h 2h 3h 4h 5h 6h 7h 8h 9h 10h"});
    ASSERT_TRUE(Spider::decode(good).has_value());
    ASSERT_EQ(good["done"].size(), 6u);
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
    };
    // Each case breaks one rule and keeps the others intact where it can, so that no other check
    // hides the one meant. Uid 104 is one past the last card. The suit 259 would shrink to 3 in a
    // byte, the Five's own suit, so it has to be refused before it is narrowed.
    const Case cases[] = {
        {"a missing key", [](nlohmann::json& v) { v.erase("done"); }},
        {"three suits", [](nlohmann::json& v) { v["suits"] = 3; }},
        {"nine columns", [](nlohmann::json& v) { v["columns"].erase(9); }},
        {"eleven face-up counts", [](nlohmann::json& v) { v["faceUp"].push_back(0); }},
        {"more face-up cards than the column holds", [](nlohmann::json& v) { v["faceUp"][1] = 2; }},
        {"no face-up card on a column with cards", [](nlohmann::json& v) { v["faceUp"][1] = 0; }},
        {"a face-up card on an empty column", [](nlohmann::json& v) { v["faceUp"][2] = 1; }},
        {"a stock of nine", [](nlohmann::json& v) {
             // The card moves to the empty column and is counted as face up there, so all 104
             // cards are still present and only the size of the stock is wrong.
             v["columns"][2].push_back(v["stock"][0]);
             v["faceUp"][2] = 1;
             v["stock"].erase(0);
         }},
        {"a card twice", [](nlohmann::json& v) { v["columns"][1][0] = v["columns"][0][0]; }},
        {"a card missing", [](nlohmann::json& v) {
             v["columns"][1].erase(0);
             // The count follows the removed card down to 0; otherwise the face-up check could
             // refuse the position before the missing card is noticed.
             v["faceUp"][1] = 0;
         }},
        {"a uid beyond the deck", [](nlohmann::json& v) { v["columns"][1][0]["uid"] = 104; }},
        {"a card that does not match its uid", [](nlohmann::json& v) { v["columns"][1][0]["value"] = 4; }},
        {"a suit from the other variant", [](nlohmann::json& v) { v["suits"] = 4; }},
        {"a byte out of range", [](nlohmann::json& v) { v["columns"][1][0]["suit"] = 259; }},
        {"a run of twelve", [](nlohmann::json& v) {
             // The Ace of the first run moves onto column 3 and is not lost, so the deck stays
             // whole and only the length of the run is wrong.
             v["columns"][3].push_back(v["done"][0][12]);
             v["done"][0].erase(12);
         }},
        {"a run out of order", [](nlohmann::json& v) { std::swap(v["done"][0][0], v["done"][0][1]); }},
        {"a move count as text", [](nlohmann::json& v) { v["moveCount"] = "3"; }},
    };
    for (const Case& c : cases) {
        nlohmann::json value = good;
        c.spoil(value);
        EXPECT_EQ(Spider::decode(value), std::nullopt) << c.what;
    }
}

TEST(SpiderJson, MovesHaveExactlyOneKey) {
    EXPECT_EQ(nlohmann::json(Move::deal()).dump(), R"({"deal":{}})");
    EXPECT_EQ(nlohmann::json(Move::move(1, 2, 3)).dump(), R"({"move":{"count":2,"from":1,"to":3}})");
    EXPECT_EQ(nlohmann::json::parse(R"({"deal":{}})").get<Move>(), Move::deal());
    EXPECT_EQ(nlohmann::json::parse(R"({"move":{"count":2,"from":1,"to":3}})").get<Move>(), Move::move(1, 2, 3));
    for (const char* bad : {R"({})", R"({"deal":{},"move":{"count":2,"from":1,"to":3}})", R"({"deal":{},"x":1})"}) {
        // A plain try is used because the message is checked as well as the type. No key, two
        // known keys and a known key beside an unknown one must all give the same message.
        try {
            (void)nlohmann::json::parse(bad).get<Move>();
            ADD_FAILURE() << bad;
        } catch (const json::DecodeError& error) {
            EXPECT_EQ(std::string(error.what()), json::kInvalidNumberOfKeys) << bad;
        }
    }
    EXPECT_THROW((void)nlohmann::json::parse(R"({"move":{"from":1,"to":3}})").get<Move>(), json::DecodeError);
}

// ---------------------------------------------------------------------------
// Random play

void expectSpiderInvariants(const Spider& game) {
    // Both totals are needed: 104 cards counted and 104 different uids seen mean that each card is
    // in exactly one place. The count alone would accept a duplicate in place of a lost card.
    std::set<int> seen;
    std::size_t count = 0;
    auto add = [&](std::span<const std::uint8_t> uids) {
        for (std::uint8_t uid : uids) {
            seen.insert(uid);
            ++count;
        }
    };
    for (std::size_t i = 0; i < 10; ++i) {
        add(game.column(i));
        const auto size = static_cast<std::int64_t>(game.column(i).size());
        ASSERT_LE(game.faceUp(i), size);
        // A column with cards shows at least one, so a move that uncovers a face-down card must
        // turn it up before it ends.
        ASSERT_GE(game.faceUp(i), size == 0 ? 0 : 1);
        ASSERT_LE(game.runLength(i), std::max<std::int64_t>(game.faceUp(i), size == 0 ? 0 : 1));
    }
    add(game.stock());
    add(game.done());
    ASSERT_EQ(count, 104u);
    ASSERT_EQ(seen.size(), 104u);
    // Deals take ten cards at a time, so the stock can only hold a multiple of ten.
    ASSERT_EQ(game.stock().size() % 10, 0u);
    ASSERT_LE(game.completedRuns(), 8);
    for (std::int64_t run = 0; run < game.completedRuns(); ++run)
        for (std::size_t k = 0; k < 13; ++k) {
            // Run r fills entries 13r to 13r + 12, so run 1 starts at entry 13. Within a run, k =
            // 0 must be the King and k = 12 the Ace, all in the suit of that King.
            const Spider::SCard c = game.card(game.done()[static_cast<std::size_t>(run * 13) + k]);
            ASSERT_EQ(c.value, 13 - k);
            ASSERT_EQ(c.suit, game.card(game.done()[static_cast<std::size_t>(run * 13)]).suit);
        }
    ASSERT_EQ(game.score(), std::max<std::int64_t>(0, 500 - game.moveCount() + 100 * game.completedRuns()));
    ASSERT_EQ(Spider::decode(nlohmann::json(game)), game);
}

TEST(SpiderRandomPlay, KeepsEveryInvariantAndEveryHelperOffersLegalMoves) {
    for (Suits suits : Spider::variants())
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            // The seed picks both the deal and the moves, so a failure can be replayed. A game
            // ends before 150 moves when no candidate is left.
            playAtRandom(
                Spider::deal(seed, suits), seed, 150,
                [](const Spider& game) { return game.hintCandidates(); },
                [](const Spider& game) {
                    // A failed assertion leaves only the function it stands in, so the checks
                    // below still run for this position; playAtRandom then stops because it sees
                    // the failure.
                    expectSpiderInvariants(game);
                    for (const Move& move : game.hintCandidates()) ASSERT_TRUE(game.isLegal(move));
                    for (const Move& move : game.searchMoves()) {
                        ASSERT_TRUE(game.isLegal(move));
                        // A column whose size and face-up count a move leaves
                        // alone keeps its hash (the solver relies on it).
                        Spider child = game;
                        // Legality was asserted just above, so child is the position after the
                        // move while game stays as the one to compare with.
                        child.apply(move);
                        for (std::size_t i = 0; i < 10; ++i)
                            if (child.column(i).size() == game.column(i).size() && child.faceUp(i) == game.faceUp(i)) {
                                ASSERT_EQ(child.columnKey(i), game.columnKey(i));
                            }
                    }
                    // A missing hint is allowed here, as are a missing stock move or tap below;
                    // only a move that is offered has to be legal.
                    if (const auto hint = game.hint()) {
                        ASSERT_TRUE(game.isLegal(*hint));
                    }
                    if (const auto stock = game.stockMove()) {
                        ASSERT_TRUE(game.isLegal(*stock));
                    }
                    // Tries all 130 pairs of column and count, many of them longer than the run on
                    // that column, where a tap must not offer an illegal lift.
                    for (std::int32_t pile = 0; pile < 10; ++pile)
                        for (std::int32_t count = 1; count <= 13; ++count)
                            if (const auto tap = game.tapMove(Source::run(pile, count))) {
                                ASSERT_TRUE(game.isLegal(*tap));
                            }
                });
        }
}

}  // namespace
}  // namespace zv::solitaire::testing::spidertest
