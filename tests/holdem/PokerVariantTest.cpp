#include "holdem/PokerVariant.h"
#include "TestCards.h"

#include "../core/CardPrinting.h"
#include "core/SeededGenerator.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <unordered_set>
#include <vector>

namespace zv {
namespace {

using Json = nlohmann::json;

using testcards::cards;

TEST(PokerVariantTest, RawValuesAndJson) {
    const struct {
        PokerVariant variant;
        const char* raw;
        int holeCards;
    } cases[] = {
        {PokerVariant::holdem, "holdem", 2},
        {PokerVariant::omaha, "omaha", 4},
        {PokerVariant::shortDeck, "shortDeck", 2},
    };
    ASSERT_EQ(std::size(cases), kAllPokerVariants.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(kAllPokerVariants[i], c.variant);
        EXPECT_EQ(rawValue(c.variant), c.raw);
        EXPECT_EQ(pokerVariantFromRaw(c.raw), c.variant);
        EXPECT_EQ(holeCardCount(c.variant), c.holeCards);
        const Json encoded = c.variant;
        EXPECT_EQ(encoded, Json(c.raw));
        EXPECT_EQ(encoded.get<PokerVariant>(), c.variant);
    }
    for (const char* other : {"Omaha", "", "holdem ", "short_deck", "texas"}) {
        EXPECT_EQ(pokerVariantFromRaw(other), std::nullopt) << other;
        EXPECT_THROW(Json(other).get<PokerVariant>(), json::DecodeError) << other;
    }
    EXPECT_THROW(Json(1).get<PokerVariant>(), json::DecodeError);
    EXPECT_THROW(Json(nullptr).get<PokerVariant>(), json::DecodeError);
    const std::unordered_set<PokerVariant> all(kAllPokerVariants.begin(), kAllPokerVariants.end());
    EXPECT_EQ(all.size(), 3u);
}

TEST(PokerVariantTest, Decks) {
    EXPECT_EQ(variantDeck(PokerVariant::holdem), Card::standardDeck());
    EXPECT_EQ(variantDeck(PokerVariant::omaha), Card::standardDeck());
    const std::vector<Card>& shortDeck = variantDeck(PokerVariant::shortDeck);
    ASSERT_EQ(shortDeck.size(), 36u);
    std::vector<Card> expected;
    for (const Card& card : Card::standardDeck()) {
        if (card.rank >= 6) expected.push_back(card);
    }
    EXPECT_EQ(shortDeck, expected);  // same order, ranks 6 to ace in every suit
    EXPECT_EQ(&variantDeck(PokerVariant::shortDeck), &shortDeck);  // built once
}

TEST(PokerVariantTest, NamesAndBlurbsAreLocalised) {
    EXPECT_EQ(variantDisplayName(PokerVariant::holdem), "Texas Hold'em");
    EXPECT_EQ(variantDisplayName(PokerVariant::omaha), "Omaha");
    EXPECT_EQ(variantDisplayName(PokerVariant::shortDeck), "Short-Deck");
    EXPECT_EQ(variantBlurb(PokerVariant::holdem), "Two cards each, five shared. No limit.");
    EXPECT_EQ(variantBlurb(PokerVariant::omaha), "Four cards each, use exactly two. Pot limit.");
    EXPECT_EQ(variantBlurb(PokerVariant::shortDeck), "36 cards, sixes and up. Flush beats a full house. Antes.");
    setTextLookup([](std::string_view english) { return "<" + std::string(english) + ">"; });
    EXPECT_EQ(variantDisplayName(PokerVariant::shortDeck), "<Short-Deck>");
    EXPECT_EQ(variantBlurb(PokerVariant::omaha), "<Four cards each, use exactly two. Pot limit.>");
    setTextLookup({});
}

// ---- Omaha -------------------------------------------------------------------

struct OmahaCase {
    const char* name;
    const char* hole;
    const char* board;
    std::uint32_t score;
    const char* five;
};

const OmahaCase kOmahaCases[] = {
    // Four suited hole cards and two suited board cards make no flush.
    {"no flush from two board spades", "As Ks Qs Js", "2s 7d 9c 3h 8s", 0x0ED987, "As Ks 9c 8s 7d"},
    // One spade in the hand with four on the board: no flush, but the
    // six-high straight from the two low hearts.
    {"straight, not flush", "As 2h 3h Qc", "4s 5s 6s 7s Kd", 0x460000, "2h 3h 4s 5s 6s"},
    // Two spades in the hand complete the board's four.
    {"two spades make the flush", "As 3s 4d 7c", "2s 5s 9s Js Kd", 0x5EB953, "As 3s 9s Js 5s"},
    // A straight on the board does not play: two hole cards are required.
    {"board straight needs two hole cards", "Ac Ad Kc Kd", "5h 6s 7d 8c 9h", 0x1E9870, "Ac Ad 7d 8c 9h"},
    // Equal hands: the lowest hole pair wins (any two nines play alike) …
    {"hole tie", "9c 9d 9h 9s", "Ah Kd Qc Js 2d", 0x19EDC0, "9c 9d Ah Kd Qc"},
    // … and within it the lowest board triple (either seven plays).
    {"board tie", "Ac Qd 5h 4s", "7c 7d Kh Ks 2c", 0x1DEC70, "Ac Qd 7c Kh Ks"},
    // On the flop there are six combinations; three hole cards never play.
    {"flop", "9c 9d Kh 2s", "9h Kd 4c", 0x39D400, "9c 9d 9h Kd 4c"},
};

TEST(OmahaTest, ExactlyTwoHoleCardsAndThreeBoardCards) {
    for (const OmahaCase& c : kOmahaCases) {
        SCOPED_TRACE(c.name);
        const auto hole = cards(c.hole);
        const auto board = cards(c.board);
        const OmahaHand best = omahaBest(hole, board);
        EXPECT_EQ(best.value.score, c.score) << std::hex << best.value.score;
        auto five = cards(c.five);
        // The five cards are given hole a, hole b, then the board triple in
        // board order.
        EXPECT_EQ(best.cards.size(), 5u);
        EXPECT_EQ(HandValue::evaluate(best.cards).score, c.score);
        EXPECT_EQ(std::vector<Card>(best.cards.begin(), best.cards.begin() + 2),
                  std::vector<Card>(five.begin(), five.begin() + 2));
        EXPECT_TRUE(std::is_permutation(best.cards.begin(), best.cards.end(), five.begin(), five.end()));
        EXPECT_EQ(variantEvaluate(hole, board, PokerVariant::omaha), best.value);
        EXPECT_EQ(variantBestFive(hole, board, PokerVariant::omaha), best.cards);
    }
}

TEST(OmahaTest, CardsKeepHoleThenBoardPositionOrder) {
    const OmahaHand best = omahaBest(cards("9c 9d 9h 9s"), cards("Ah Kd Qc Js 2d"));
    EXPECT_EQ(best.cards, cards("9c 9d Ah Kd Qc"));
    const OmahaHand board = omahaBest(cards("Ac Qd 5h 4s"), cards("7c 7d Kh Ks 2c"));
    EXPECT_EQ(board.cards, cards("Ac Qd 7c Kh Ks"));
    const OmahaHand straight = omahaBest(cards("As 2h 3h Qc"), cards("4s 5s 6s 7s Kd"));
    EXPECT_EQ(straight.cards, cards("2h 3h 4s 5s 6s"));
}

TEST(OmahaTest, TooFewCardsFallBackToOneHand) {
    // Before the flop: score 0 and the hole cards.
    const auto hole = cards("As Ks Qd Jd");
    const OmahaHand preflop = omahaBest(hole, {});
    EXPECT_EQ(preflop.value.score, 0u);
    EXPECT_EQ(preflop.cards, hole);
    // Four hole cards and one board card: one five-card hand, as given.
    const auto one = cards("Ts");
    const OmahaHand five = omahaBest(hole, one);
    EXPECT_EQ(five.value.score, 0x4E0000u);
    EXPECT_EQ(five.cards, cards("As Ks Qd Jd Ts"));
    // One hole card with a full board: the best five of all six.
    const OmahaHand single = omahaBest(cards("Ah"), cards("Ac Ad Kc Kd 2s"));
    EXPECT_EQ(single.value.score, 0x6ED000u);
    EXPECT_EQ(single.cards, cards("Ah Ac Ad Kc Kd"));
    // Six hole cards and two board cards (never dealt): the best five of all.
    const OmahaHand many = omahaBest(cards("2c 3d 9h 9s 4c 5d"), cards("9c Kd"));
    EXPECT_EQ(many.value.score, 0x39D500u);
    EXPECT_EQ(many.cards, cards("9h 9s 5d 9c Kd"));
    // Fewer than five cards in all: score 0, the cards as they are.
    const OmahaHand few = omahaBest(cards("Ah 2c"), cards("Kd"));
    EXPECT_EQ(few.value.score, 0u);
    EXPECT_EQ(few.cards, cards("Ah 2c Kd"));
}

// The best hand over every two of the hole cards with every three of the
// board, by the counting evaluator.
std::uint32_t bruteOmaha(const std::vector<Card>& hole, const std::vector<Card>& board) {
    std::uint32_t best = 0;
    for (std::size_t a = 0; a < hole.size(); ++a)
        for (std::size_t b = a + 1; b < hole.size(); ++b)
            for (std::size_t x = 0; x < board.size(); ++x)
                for (std::size_t y = x + 1; y < board.size(); ++y)
                    for (std::size_t z = y + 1; z < board.size(); ++z) {
                        const std::vector<Card> five{hole[a], hole[b], board[x], board[y], board[z]};
                        best = std::max(best, HandValue::evaluateReference(five).score);
                    }
    return best;
}

TEST(OmahaTest, RandomDealsMatchTheBruteForceBest) {
    SeededGenerator rng(0x0AAA);
    for (int trial = 0; trial < 1500; ++trial) {
        std::vector<Card> deck = Card::standardDeck();
        shuffleSeeded(deck, rng);
        const std::size_t boardSize = 3 + static_cast<std::size_t>(rng.nextBelow(3));
        const std::vector<Card> hole(deck.begin(), deck.begin() + 4);
        const std::vector<Card> board(deck.begin() + 4, deck.begin() + 4 + static_cast<std::ptrdiff_t>(boardSize));
        const OmahaHand best = omahaBest(hole, board);
        ASSERT_EQ(best.value.score, bruteOmaha(hole, board));
        ASSERT_EQ(HandValue::evaluate(best.cards).score, best.value.score);
        // Exactly two hole cards, in hole order, then three board cards in board order.
        const auto holeIndex = [&](const Card& card) {
            return std::find(hole.begin(), hole.end(), card) - hole.begin();
        };
        const auto boardIndex = [&](const Card& card) {
            return std::find(board.begin(), board.end(), card) - board.begin();
        };
        ASSERT_LT(holeIndex(best.cards[0]), holeIndex(best.cards[1]));
        ASSERT_LT(holeIndex(best.cards[1]), 4);
        ASSERT_LT(boardIndex(best.cards[2]), boardIndex(best.cards[3]));
        ASSERT_LT(boardIndex(best.cards[3]), boardIndex(best.cards[4]));
        ASSERT_LT(boardIndex(best.cards[4]), static_cast<std::ptrdiff_t>(boardSize));
    }
}

// ---- Hold'em and Short Deck --------------------------------------------------

TEST(PokerVariantTest, HoldemAndShortDeckEvaluateHoleAndBoardTogether) {
    const auto hole = cards("Ac 6d");
    const auto board = cards("7h 8s 9c Kd Qh");
    // A-6-7-8-9 is the lowest short-deck straight but no straight in Hold'em.
    EXPECT_EQ(variantEvaluate(hole, board, PokerVariant::shortDeck).score, 0x1490000u);
    EXPECT_EQ(variantEvaluate(hole, board, PokerVariant::holdem).score, 0x0EDC98u);
    EXPECT_EQ(variantBestFive(hole, board, PokerVariant::shortDeck), cards("Ac 6d 7h 8s 9c"));
    EXPECT_EQ(variantBestFive(hole, board, PokerVariant::holdem), cards("Ac 8s 9c Kd Qh"));

    // In the short deck a flush beats a full house.
    const auto flushBoard = cards("Kh Kd 9h 8h 6c");
    const HandValue flush = variantEvaluate(cards("Ah 7h"), flushBoard, PokerVariant::shortDeck);
    const HandValue full = variantEvaluate(cards("Ks 6s"), flushBoard, PokerVariant::shortDeck);
    EXPECT_EQ(HandValue::category(flush.score), HandCategory::flush);
    EXPECT_EQ(HandValue::category(full.score), HandCategory::fullHouse);
    EXPECT_GT(flush, full);
    EXPECT_LT(variantEvaluate(cards("Ah 7h"), flushBoard, PokerVariant::holdem),
              variantEvaluate(cards("Ks 6s"), flushBoard, PokerVariant::holdem));

    // From the flop on: five, six and seven cards.
    SeededGenerator rng(21);
    for (int trial = 0; trial < 300; ++trial) {
        for (const PokerVariant variant : {PokerVariant::holdem, PokerVariant::shortDeck}) {
            std::vector<Card> deck = variantDeck(variant);
            shuffleSeeded(deck, rng);
            const std::size_t boardSize = 3 + static_cast<std::size_t>(trial % 3);
            const std::vector<Card> h(deck.begin(), deck.begin() + 2);
            const std::vector<Card> b(deck.begin() + 2, deck.begin() + 2 + static_cast<std::ptrdiff_t>(boardSize));
            std::vector<Card> all = h;
            all.insert(all.end(), b.begin(), b.end());
            const bool isShort = variant == PokerVariant::shortDeck;
            ASSERT_EQ(variantEvaluate(h, b, variant), HandValue::evaluateReference(all, isShort));
            ASSERT_EQ(variantBestFive(h, b, variant), HandValue::bestFive(all, isShort));
        }
    }
}

}  // namespace
}  // namespace zv
