/*
 * Checks the conversion between cards and short text tokens such as HQ, S10 and JK1, in both
 * directions. Writing takes out-of-range ranks too, while reading is strict and answers an empty
 * optional for text it does not accept. Two tables pin each direction on its own, then a full deck
 * with both jokers goes out and back through the list functions.
 */
#include "core/ReplayNotation.h"

#include "CardPrinting.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

constexpr std::optional<Card> noCard = std::nullopt;

TEST(ReplayNotationTest, WritesTokens) {
    // A joker token carries no suit: rank 15 gives JK1 for clubs and for hearts, so the suit
    // cannot be recovered from the text.
    const std::pair<Card, const char*> cases[] = {
        {{12, Suit::hearts}, "HQ"},  {{10, Suit::spades}, "S10"}, {{14, Suit::clubs}, "CA"},
        {{2, Suit::diamonds}, "D2"}, {{11, Suit::clubs}, "CJ"},   {{13, Suit::diamonds}, "DK"},
        {{15, Suit::clubs}, "JK1"},  {{16, Suit::clubs}, "JK2"},  {{15, Suit::hearts}, "JK1"},
        // Out-of-range ranks are written as digits.
        {{1, Suit::clubs}, "C1"},    {{0, Suit::hearts}, "H0"},   {{-4, Suit::spades}, "S-4"},
        {{17, Suit::clubs}, "C17"},
    };
    for (const auto& [card, token] : cases) EXPECT_EQ(cardToken(card), token) << token;
    EXPECT_TRUE(cardTokens({}).empty());
}

TEST(ReplayNotationTest, ReadsTokens) {
    // The number may have a leading zero or plus sign, so C05 reads as 5, but its value must lie
    // in 2 to 10: S11 fails because a jack is written with J. Spaces and lower case are refused,
    // and a number too large for an integer gives no card.
    const std::pair<const char*, std::optional<Card>> cases[] = {
        {"HQ", Card{12, Suit::hearts}},
        {"S10", Card{10, Suit::spades}},
        {"CA", Card{14, Suit::clubs}},
        {"D2", Card{2, Suit::diamonds}},
        {"CJ", Card{11, Suit::clubs}},
        {"DK", Card{13, Suit::diamonds}},
        {"C05", Card{5, Suit::clubs}},
        {"S010", Card{10, Suit::spades}},
        {"H+9", Card{9, Suit::hearts}},
        {"JK1", Card::smallJoker()},
        {"JK2", Card::bigJoker()},
        {"s10", noCard},
        {"SQ ", noCard},
        {" SQ", noCard},
        {"S1", noCard},
        {"S11", noCard},
        {"S-5", noCard},
        {"X5", noCard},
        {"JK3", noCard},
        {"jk1", noCard},
        {"JK1 ", noCard},
        {"Sq", noCard},
        {"S", noCard},
        {"", noCard},
        {"S+", noCard},
        {"SJK", noCard},
        {"S99999999999999999999", noCard},
    };
    for (const auto& [token, card] : cases) EXPECT_EQ(parseCardToken(token), card) << '"' << token << '"';
}

TEST(ReplayNotationTest, EveryRealCardRoundTrips) {
    std::vector<Card> cards = Card::standardDeck();
    // A joker in the middle shows that order is kept, not just content.
    cards.insert(cards.begin() + 7, Card::bigJoker());
    cards.push_back(Card::smallJoker());
    const std::vector<std::string> tokens = cardTokens(cards);
    ASSERT_EQ(tokens.size(), cards.size());
    EXPECT_EQ(tokens[7], "JK2");
    EXPECT_EQ(parseCardTokens(tokens), cards);
}

TEST(ReplayNotationTest, UnreadableTokensAreDropped) {
    const std::vector<std::string> tokens{"SA", "??", "JK2", "", "h3"};
    // Five tokens give two cards, so an index into the tokens is not an index into the result.
    EXPECT_EQ(parseCardTokens(tokens), (std::vector<Card>{Card{14, Suit::spades}, Card::bigJoker()}));
    EXPECT_TRUE(parseCardTokens({}).empty());
}

TEST(ReplayNotationTest, SuitLettersReadBackOnlyExactly) {
    for (Suit suit : kAllSuits) {
        EXPECT_EQ(suitFromLetter(suitLetter(suit)), suit);
        EXPECT_EQ(suitLetter(suit).front(), cardToken(Card{5, suit}).front());
    }
    EXPECT_EQ(suitLetter(Suit::hearts), "H");
    for (const char* text : {"h", "", "HH", "H ", " S", "\u2665", "X", "JK1"})
        EXPECT_EQ(suitFromLetter(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace zv
