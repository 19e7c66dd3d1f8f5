/*
 * Runs two arrangement searches over seeded thirteen-card hands and checks rules that hold for
 * whatever board they pick. No expected board is stored, so a change in which legal board wins
 * does not break the test.
 */
#include "ChinesePokerTestSupport.h"

#include "core/SeededGenerator.h"
#include "games/chinesepoker/ArrangementSearch.h"
#include "games/chinesepoker/OFC.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zv::ArrangementSearchTest {
namespace {

using cptest::board;
using cptest::cards;

// The first 13 cards of a seeded shuffle.
std::vector<Card> dealThirteen(std::uint64_t seed) {
    SeededGenerator rng(seed);
    std::vector<Card> deck = Card::standardDeck();
    shuffleSeeded(deck, rng);
    deck.resize(13);
    return deck;
}

// Takes copies so both sides can be sorted by id; a dropped, repeated or swapped card then shows
// up as unequal vectors.
bool sameCards(std::vector<Card> a, std::vector<Card> b) {
    const auto byId = [](const Card& x, const Card& y) { return x.id() < y.id(); };
    std::sort(a.begin(), a.end(), byId);
    std::sort(b.begin(), b.end(), byId);
    return a == b;
}

std::vector<Card> allCards(const CP::Arrangement& board) {
    std::vector<Card> out = board.front;
    out.insert(out.end(), board.middle.begin(), board.middle.end());
    out.insert(out.end(), board.back.begin(), board.back.end());
    return out;
}

TEST(ArrangementSearch, SearchGivesBoardsInOrderOfTheSameCards) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<Card> hand = dealThirteen(seed);
        for (const auto& result : {Thirteen::bestArrangement(hand), OFC::bestArrangement(hand)}) {
            // An assert, not an expect, because the next lines dereference the result.
            ASSERT_TRUE(result);
            EXPECT_TRUE(CP::isInOrder(*result));
            EXPECT_TRUE(sameCards(allCards(*result), hand));
        }
    }
}

}  // namespace
}  // namespace zv::ArrangementSearchTest
