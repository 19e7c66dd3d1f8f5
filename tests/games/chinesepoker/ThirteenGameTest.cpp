/*
 * Tests a thirteen-card game from deal to payout. Seeded or stacked decks go to
 * `ThirteenGame::deal`, which takes cards off the end of the deck and holds each hand sorted;
 * `arrange` then stores a player's three rows, and `settle` fills in `result` once every player
 * has rows. The tests follow that order, since `settle` leaves the result empty while a player is
 * missing and `arrange` refuses after it is filled. Refused calls are compared with a copy taken
 * beforehand, to show that they change nothing. The last tests play many seeded hands and check
 * that points balance between players.
 */
#include "ChinesePokerTestSupport.h"

#include "core/SeededGenerator.h"
#include "games/chinesepoker/ArrangementSearch.h"
#include "games/chinesepoker/ThirteenGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zv::ThirteenGameTest {
namespace {

using cptest::cards;

// The same seed gives the same deck, so a failing hand can be replayed from the seed alone.
Deck shuffledDeck(std::uint64_t seed) {
    Deck deck{Card::standardDeck()};
    SeededGenerator rng(seed);
    shuffleSeeded(deck.cards, rng);
    return deck;
}

// A deck that deals `hands` (each in dealing order), the rest of the pack
// below them in pack order.
Deck stackedDeck(const std::vector<std::vector<Card>>& hands) {
    // Interleaves the hands the way they are dealt: with two hands, the order is first card of
    // hand 0, first card of hand 1, second card of hand 0, and so on. Each hand needs at least 13
    // cards, or `at` throws.
    std::vector<Card> dealt;
    for (std::size_t round = 0; round < 13; ++round) {
        for (const auto& hand : hands) dealt.push_back(hand.at(round));
    }
    Deck deck;
    for (const Card& card : Card::standardDeck()) {
        // Cards already in a hand are left out of the rest, so hands without shared cards give a
        // full pack of 52.
        if (std::find(dealt.begin(), dealt.end(), card) == dealt.end()) deck.cards.push_back(card);
    }
    // Reversed because dealing starts at the end: `dealt[0]` must become the last element of the
    // deck.
    deck.cards.insert(deck.cards.end(), dealt.rbegin(), dealt.rend());
    return deck;
}

// High ranks come first, and equal ranks go by the lower raw suit, so the ace of clubs sorts
// before the ace of spades.
bool dealtOrder(const Card& a, const Card& b) {
    return a.rank != b.rank ? a.rank > b.rank : suitRaw(a.suit) < suitRaw(b.suit);
}

// The 13 sorted cards split back, middle, front as they fall: always
// accepted, often a foul.
CP::Arrangement splitAsSorted(const std::vector<Card>& hand) {
    // The braces fill front, middle, back. With high cards first, indices 0 to 4 make the back, 5
    // to 9 the middle and 10 to 12 the front. The hand must hold 13 cards for the iterators to be
    // valid and the rows to have 3, 5 and 5. A pair that falls in the middle under an unpaired
    // back is one way this fouls.
    return CP::Arrangement{{hand.begin() + 10, hand.end()}, {hand.begin() + 5, hand.begin() + 10},
                           {hand.begin(), hand.begin() + 5}};
}

TEST(ThirteenGameDeal, TakesFromTheEndRoundByRound) {
    for (int players = 2; players <= 4; ++players) {
        SCOPED_TRACE(players);
        Deck deck = shuffledDeck(0x5EED + static_cast<std::uint64_t>(players));
        // `deal` shrinks the deck it is given, so the original order is kept here to work out the
        // expected hands.
        const std::vector<Card> before = deck.cards;
        const auto game = ThirteenGame::deal(players, deck);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->players, players);
        const std::size_t left = 52 - 13 * static_cast<std::size_t>(players);
        EXPECT_EQ(deck.cards, std::vector<Card>(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(left)));
        ASSERT_EQ(game->hands.size(), static_cast<std::size_t>(players));
        for (int p = 0; p < players; ++p) {
            std::vector<Card> expected;
            for (int round = 0; round < 13; ++round) {
                // Cards leave from index 51 downwards, one per player per round. With three
                // players, round 2 and player 1 give 51 - 7 = 44; the very last card dealt is
                // index 13, just above the 13 cards that stay in the deck.
                expected.push_back(before[51 - static_cast<std::size_t>(round * players + p)]);
            }
            std::sort(expected.begin(), expected.end(), dealtOrder);
            const auto& hand = game->hands[static_cast<std::size_t>(p)];
            EXPECT_EQ(hand, expected);
            EXPECT_EQ(game->specials[static_cast<std::size_t>(p)], Thirteen::special(hand));
        }
        // One empty slot per player: nobody has set rows yet.
        EXPECT_EQ(game->arrangements, std::vector<std::optional<CP::Arrangement>>(static_cast<std::size_t>(players)));
        EXPECT_FALSE(game->result);
    }
}

TEST(ThirteenGameDeal, SortsByRankThenSuitAndStoresSpecials) {
    // The first hand has pairs of aces, kings and nines given out of order, which exercises the
    // suit tie-break. The second holds one card of each rank, which makes it a dragon.
    Deck deck = stackedDeck({cards("As 2d Ac Kh 7h Kc 3s 9d 9s Jh 4c 8d Td"),
                             cards("Ah 2c 3d 4s 5h 6d 7c 8s 9h Tc Jc Qs Ks")});
    const auto game = ThirteenGame::deal(2, deck);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->hands[0], cards("Ac As Kc Kh Jh Td 9d 9s 8d 7h 4c 3s 2d"));
    EXPECT_EQ(game->hands[1], cards("Ah Ks Qs Jc Tc 9h 8s 7c 6d 5h 4s 3d 2c"));
    EXPECT_EQ(game->specials[0], std::nullopt);
    EXPECT_EQ(game->specials[1], Thirteen::Special::dragon);
    EXPECT_EQ(deck.cards.size(), 26u);
}

TEST(ThirteenGameDeal, RefusesPlayerCountsAndShortDecks) {
    struct Case {
        int players;
        std::size_t deckSize;
    };
    // The first four cases have a full pack and a player count outside 2 to 4. The next three are
    // one card short of 13 per player (26, 39 and 52), and the last has no cards at all.
    const Case refused[] = {{-1, 52}, {0, 52}, {1, 52}, {5, 52}, {2, 25}, {3, 38}, {4, 51}, {2, 0}};
    for (const auto& c : refused) {
        SCOPED_TRACE(std::to_string(c.players) + " players, " + std::to_string(c.deckSize) + " cards");
        Deck deck = shuffledDeck(7);
        deck.cards.resize(c.deckSize);
        const Deck before = deck;
        EXPECT_FALSE(ThirteenGame::deal(c.players, deck));
        EXPECT_EQ(deck.cards, before.cards);
    }
    // The boundary on the accepted side: 3 × 13 = 39 cards is just enough and leaves the deck
    // empty.
    Deck exact = shuffledDeck(7);
    exact.cards.resize(39);
    EXPECT_TRUE(ThirteenGame::deal(3, exact));
    EXPECT_TRUE(exact.cards.empty());
}

TEST(ThirteenGameArrange, RefusesWithoutChange) {
    Deck deck = shuffledDeck(42);
    auto dealt = ThirteenGame::deal(2, deck);
    ASSERT_TRUE(dealt);
    ThirteenGame game = *dealt;
    const std::vector<Card>& mine = game.hands[0];
    const CP::Arrangement sorted = splitAsSorted(mine);

    CP::Arrangement otherCard = sorted;
    // Row sizes and card count stay right, so only the check that the cards belong to the player
    // can refuse this.
    otherCard.middle[2] = game.hands[1][4];
    CP::Arrangement repeated = sorted;
    // Still 13 cards, all from the player's own hand, but one appears twice and the front card it
    // replaced is missing.
    repeated.front[0] = repeated.back[0];
    // All 13 of the player's own cards, each used once; only the row sizes are wrong.
    CP::Arrangement uneven{{mine[0], mine[1], mine[2]}, {mine.begin() + 3, mine.begin() + 7},
                           {mine.begin() + 7, mine.end()}};
    CP::Arrangement short12 = sorted;
    short12.back.pop_back();
    CP::Arrangement fourteen = sorted;
    fourteen.back.push_back(game.hands[1][0]);

    struct Case {
        const char* name;
        CP::Arrangement rows;
        int player;
    };
    const Case refused[] = {
        {"a card from another hand", otherCard, 0},
        {"a card repeated", repeated, 0},
        {"rows of 3, 4 and 6", uneven, 0},
        {"twelve cards", short12, 0},
        {"fourteen cards", fourteen, 0},
        {"another player's cards", sorted, 1},
        {"player below range", sorted, -1},
        {"player above range", sorted, 2},
        {"no cards", CP::Arrangement{}, 0},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Taken afresh for each case, so a failure points to the case that changed the game.
        const ThirteenGame before = game;
        EXPECT_FALSE(game.arrange(c.rows, c.player));
        EXPECT_EQ(game, before);
    }
}

TEST(ThirteenGameArrange, AcceptsAnyOrderAndReplaces) {
    Deck deck = shuffledDeck(43);
    auto game = ThirteenGame::deal(3, deck);
    ASSERT_TRUE(game);
    const std::vector<Card>& mine = game->hands[1];
    // Strongest cards in front: almost surely out of order, accepted all the same.
    const CP::Arrangement reversed{{mine.begin(), mine.begin() + 3}, {mine.begin() + 3, mine.begin() + 8},
                                   {mine.begin() + 8, mine.end()}};
    EXPECT_TRUE(game->arrange(reversed, 1));
    EXPECT_EQ(game->arrangements[1], reversed);
    CP::Arrangement shuffledRows = splitAsSorted(mine);
    std::reverse(shuffledRows.middle.begin(), shuffledRows.middle.end());
    // A second call before settlement replaces the first rows.
    EXPECT_TRUE(game->arrange(shuffledRows, 1));
    EXPECT_EQ(game->arrangements[1], shuffledRows);
    EXPECT_FALSE(game->arrangements[0]);
    EXPECT_FALSE(game->arrangements[2]);
}

TEST(ThirteenGameSettle, WaitsForEveryoneThenFreezes) {
    Deck deck = shuffledDeck(44);
    auto dealt = ThirteenGame::deal(3, deck);
    ASSERT_TRUE(dealt);
    ThirteenGame game = *dealt;
    // Player 1 is left out, so the gap sits between two players who are ready.
    ASSERT_TRUE(game.arrange(splitAsSorted(game.hands[0]), 0));
    ASSERT_TRUE(game.arrange(splitAsSorted(game.hands[2]), 2));
    game.settle();
    EXPECT_FALSE(game.result);
    ASSERT_TRUE(game.arrange(splitAsSorted(game.hands[1]), 1));
    game.settle();
    ASSERT_TRUE(game.result);
    std::vector<Thirteen::Hand> hands;
    // The expected result is computed directly from the stored rows and specials, which ties the
    // game's settlement to `Thirteen::settle`.
    for (std::size_t p = 0; p < 3; ++p) hands.push_back({*game.arrangements[p], game.specials[p]});
    EXPECT_EQ(*game.result, Thirteen::settle(hands));

    const ThirteenGame settled = game;
    game.settle();
    EXPECT_EQ(game, settled);
    CP::Arrangement other = splitAsSorted(game.hands[0]);
    // The same cards in the same rows, merely reordered, would be accepted before settlement, so
    // the refusal comes from the hand being settled.
    std::reverse(other.back.begin(), other.back.end());
    EXPECT_FALSE(game.arrange(other, 0));
    EXPECT_EQ(game, settled);
}

TEST(ThirteenGameSettle, SpecialHandIsPaidWhateverItsRows) {
    Deck deck = stackedDeck({cards("Ah 2d 3c 4s 5h 6d 7c 8s 9h Td Jc Qs Kh"),
                             cards("Ad Qc 3h Qh Qd 9c 5s 2s Kc Kd 9d 5d 2h")});
    auto game = ThirteenGame::deal(2, deck);
    ASSERT_TRUE(game);
    ASSERT_EQ(game->specials[0], Thirteen::Special::dragon);
    ASSERT_EQ(game->specials[1], std::nullopt);
    // The front is ace high while the middle is only seven high, so the rows are out of order.
    const auto fouled = cptest::board("Ah Kh Qs", "2d 3c 4s 5h 7c", "6d 8s 9h Td Jc");
    ASSERT_TRUE(CP::fouls(fouled));
    ASSERT_TRUE(game->arrange(fouled, 0));
    ASSERT_TRUE(game->arrange(cptest::board("Ad Qc 3h", "Qh Qd 9c 5s 2s", "Kc Kd 9d 5d 2h"), 1));
    game->settle();
    ASSERT_TRUE(game->result);
    // The dragon collects 13 points from its single opponent even though its rows foul and the
    // other board is in order.
    EXPECT_EQ(game->result->net, (std::vector<int>{13, -13}));
    EXPECT_EQ(game->result->duels[0][1], (Thirteen::Duel{{}, false, 13}));
    EXPECT_EQ(game->result->homeRun, std::nullopt);
}

// The nets sum to zero and each duel is the mirror of its opposite.
void expectBalanced(const Thirteen::Settlement& result, int players) {
    int sum = 0;
    for (int net : result.net) sum += net;
    EXPECT_EQ(sum, 0);
    const auto n = static_cast<std::size_t>(players);
    ASSERT_EQ(result.duels.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_EQ(result.duels[i].size(), n);
        EXPECT_FALSE(result.duels[i][i]);
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            // Both directions must exist before they are dereferenced below. A failed assertion
            // returns from this helper only, so the calling test carries on.
            ASSERT_TRUE(result.duels[i][j] && result.duels[j][i]);
            const Thirteen::Duel& forward = *result.duels[i][j];
            const Thirteen::Duel& back = *result.duels[j][i];
            EXPECT_EQ(back.points, -forward.points);
            // `shot` has the same value seen from either side, unlike the points and rows, which
            // change sign.
            EXPECT_EQ(back.shot, forward.shot);
            ASSERT_EQ(back.rows.size(), forward.rows.size());
            for (std::size_t r = 0; r < forward.rows.size(); ++r) EXPECT_EQ(back.rows[r], -forward.rows[r]);
        }
    }
}

// Every seeded deal, set in the plainest way and settled, pays out exactly
// what it takes in, and each duel is the mirror of its opposite.
TEST(ThirteenGameProperty, SeededDealsSettleToZero) {
    // Counted across all deals, to prove at the end that the seeds really reached these two
    // outcomes.
    int homeRuns = 0;
    int specials = 0;
    for (int players = 2; players <= 4; ++players) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(std::to_string(players) + " players, seed " + std::to_string(seed));
            // Mixing in the player count gives each table size its own decks: seed 1 becomes
            // 1000005 for two players and 1000006 for three.
            Deck deck = shuffledDeck(seed * 1000003u + static_cast<std::uint64_t>(players));
            auto game = ThirteenGame::deal(players, deck);
            ASSERT_TRUE(game);
            for (int p = 0; p < players; ++p) {
                const auto& hand = game->hands[static_cast<std::size_t>(p)];
                // `splitAsSorted` relies on this order to put the high cards in the back.
                ASSERT_TRUE(std::is_sorted(hand.begin(), hand.end(), dealtOrder));
                ASSERT_TRUE(game->arrange(splitAsSorted(hand), p));
                if (game->specials[static_cast<std::size_t>(p)]) ++specials;
            }
            game->settle();
            ASSERT_TRUE(game->result);
            const auto& result = *game->result;
            expectBalanced(result, players);
            if (result.homeRun) {
                ++homeRuns;
                // A home run needs at least two opponents, so it must not appear at a table of
                // two.
                EXPECT_GE(players, 3);
            }
        }
    }
    // The sorted split fouls often, so a home run against fouled hands is common.
    EXPECT_GT(homeRuns, 0);
    EXPECT_GT(specials, 0);
}

// Four computer players set every seeded deal with the arrangement search:
// each board is accepted and in order (or the hand is special), and the deal
// settles to zero.
TEST(ThirteenGameProperty, ComputerPlayersSettleSeededDeals) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Deck deck = shuffledDeck(seed * 7919u);
        // Four players use the whole pack: 4 × 13 = 52.
        auto game = ThirteenGame::deal(4, deck);
        ASSERT_TRUE(game);
        for (int p = 0; p < 4; ++p) {
            const auto rows = Thirteen::bestArrangement(game->hands[static_cast<std::size_t>(p)]);
            ASSERT_TRUE(rows);
            // Checked for each hand, those with a special included. `arrange` alone would not show
            // it, since it also accepts rows that foul.
            EXPECT_TRUE(CP::isInOrder(*rows));
            ASSERT_TRUE(game->arrange(*rows, p));
        }
        game->settle();
        ASSERT_TRUE(game->result);
        expectBalanced(*game->result, 4);
    }
}

}  // namespace
}  // namespace zv::ThirteenGameTest
