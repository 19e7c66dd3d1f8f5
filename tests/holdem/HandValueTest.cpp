#include "holdem/HandValue.h"
#include "TestCards.h"

#include "../core/CardPrinting.h"
#include "core/SeededGenerator.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zv {
namespace {

using Json = nlohmann::json;

using testcards::cards;

std::vector<Card> shortDeckCards() {
    std::vector<Card> out;
    for (const Card& card : Card::standardDeck()) {
        if (card.rank >= 6) out.push_back(card);
    }
    return out;
}

// k distinct cards drawn from `deck` by a partial Fisher–Yates shuffle.
std::vector<Card> draw(const std::vector<Card>& deck, std::size_t k, SeededGenerator& rng) {
    std::vector<Card> pool = deck;
    for (std::size_t i = 0; i < k; ++i) {
        const std::size_t j = i + static_cast<std::size_t>(rng.nextBelow(pool.size() - i));
        std::swap(pool[i], pool[j]);
    }
    pool.resize(k);
    return pool;
}

// The best of the 21 (or 6) five-card subsets, scored by the reference.
std::uint32_t bestSubsetScore(const std::vector<Card>& hand, bool shortDeck) {
    std::uint32_t best = 0;
    const std::size_t n = hand.size();
    for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
        if (std::popcount(mask) != 5) continue;
        std::vector<Card> five;
        for (std::size_t i = 0; i < n; ++i) {
            if (mask & (1u << i)) five.push_back(hand[i]);
        }
        best = std::max(best, HandValue::evaluateReference(five, shortDeck).score);
    }
    return best;
}

// The score of five to seven cards from their sums, by evaluateSums and by
// evaluateSumsOf for their number.
std::pair<HandValue, HandValue> scoresFromSums(const std::vector<Card>& hand, bool shortDeck) {
    HandValue::Sums sums;
    for (const Card& card : hand) sums.add(card);
    HandValue sized{};
    if (hand.size() == 5) sized = HandValue::evaluateSumsOf<5>(sums, shortDeck);
    if (hand.size() == 6) sized = HandValue::evaluateSumsOf<6>(sums, shortDeck);
    if (hand.size() == 7) sized = HandValue::evaluateSumsOf<7>(sums, shortDeck);
    return {HandValue::evaluateSums(sums, shortDeck), sized};
}

// ---- Worked scores and edge cases --------------------------------------------

struct ScoreCase {
    const char* hand;
    bool shortDeck;
    std::uint32_t score;
};

const ScoreCase kScoreCases[] = {
    // Worked scores.
    {"As Qd 9c 7h 3s", false, 0x0EC973},
    {"8c 8d Ah Ks 4c", false, 0x18ED40},
    {"Ac Ad Kh Ks Qc", false, 0x2EDC00},
    {"5c 5d 5h Ks 7c", false, 0x35D700},
    {"Ac 2d 3h 4s 5c", false, 0x450000},
    {"Tc Jd Qh Ks Ac", false, 0x4E0000},
    {"Ah Jh 8h 4h 2h", false, 0x5EB842},
    {"Kc Kd Kh 2s 2c", false, 0x6D2000},
    {"9c 9d 9h 9s Ac", false, 0x79E000},
    {"Ts Js Qs Ks As", false, 0x8E0000},
    {"Ac 6d 7h 8s 9c", true, 0x1490000},
    {"Kc Kd Kh 6s 6c", true, 0x15D6000},
    {"Ad Kd 9d 8d 6d", true, 0x16ED986},
    // Two threes: nines full of fours.
    {"9c 9d 9h 4s 4c 4d Kh", false, 0x694000},
    // Three, pair, pair: the highest pair joins the three.
    {"9c 9d 9h Ks Kc 5d 5h", false, 0x69D000},
    // Three pairs: the third pair can be the kicker, or a higher single.
    {"Ac Ad Kh Ks 7c 7d 2h", false, 0x2ED700},
    {"Ac Ad Kh Ks 7c 7d Qh", false, 0x2EDC00},
    // Four of a kind with a three: the three's rank is the kicker.
    {"9c 9d 9h 9s 5c 5d 5h", false, 0x795000},
    // A seven-card flush keeps its five highest ranks.
    {"Ah Kh 9h 7h 5h 3h 2h", false, 0x5ED975},
    {"Ah Kh 9h 7h 5h 3h 2h", true, 0x16ED975},
    // 5-9 of one suit with that suit's king: a straight flush to the nine.
    {"5s 6s 7s 8s 9s Ks Kd", false, 0x890000},
    // The wheel is no short-deck straight; A-6-7-8-9 is, and low only.
    {"Ac 2d 3h 4s 5c", true, 0x10E5432},
    {"Ac 6d 7h 8s 9c Tc", true, 0x14A0000},
    {"Ac 6d 7h 8s 9c", false, 0x0E9876},
    {"6c 7d 8h 9s Tc", true, 0x14A0000},
    // Full house over four cards of a suit; a straight over three of a kind.
    {"Kh Kd Ks 6h 6c 9h 2h", false, 0x6D6000},
    {"Kh Kd Ks 6h 6c 9h 7h", true, 0x15D6000},
    {"7c 7d 7h 8s 9c Td Jh", false, 0x4B0000},
    // Two pair with two singles: the higher single is the kicker.
    {"Qc Qd 4h 4s 9c 2d 3h", false, 0x2C4900},
    // Royal flush in the short deck.
    {"Ts Js Qs Ks As 6d 6h", true, 0x18E0000},
    // A-6-7-8-9: a short-deck straight flush in one suit, a plain flush in the
    // standard deck; a short-deck straight over three of a kind; a flush in
    // another suit still beats it.
    {"As 6s 7s 8s 9s Kd Kh", true, 0x1890000},
    {"As 6s 7s 8s 9s Kd Kh", false, 0x5E9876},
    {"Ac Ad Ah 6s 7c 8d 9h", true, 0x1490000},
    {"Ac Ad Ah 6s 7c 8d 9h", false, 0x3E9800},
    {"As 6s 7s 8s Ks 9d Qs", true, 0x16EDC87},
    {"As 6s 7s 8s Ks 9d Qs", false, 0x5EDC87},
};

TEST(HandValueTest, WorkedScoresAndEdgeCasesMatchEveryEvaluator) {
    for (const ScoreCase& c : kScoreCases) {
        SCOPED_TRACE(c.hand);
        const auto hand = cards(c.hand);
        ASSERT_GE(hand.size(), 5u);
        EXPECT_EQ(HandValue::evaluate(hand, c.shortDeck).score, c.score);
        EXPECT_EQ(HandValue::evaluateReference(hand, c.shortDeck).score, c.score);
        // From the cards' sums, by both entries: the same score.
        const auto [summed, sized] = scoresFromSums(hand, c.shortDeck);
        EXPECT_EQ(summed.score, c.score);
        EXPECT_EQ(sized.score, c.score);
        // Card order never matters.
        auto reversed = hand;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(HandValue::evaluate(reversed, c.shortDeck).score, c.score);
    }
}

TEST(HandValueTest, ShortDeckFlushAndFullHouseReadAndCompare) {
    const HandValue full = HandValue::evaluate(cards("Kc Kd Kh 6s 6c"), true);
    const HandValue flush = HandValue::evaluate(cards("Ad Kd 9d 8d 6d"), true);
    EXPECT_LT(full, flush);
    EXPECT_EQ(HandValue::category(full.score), HandCategory::fullHouse);
    EXPECT_EQ(HandValue::category(flush.score), HandCategory::flush);
    EXPECT_EQ(HandValue::standardScore(full.score), 0x6D6000u);
    EXPECT_EQ(HandValue::standardScore(flush.score), 0x5ED986u);
    // Standard scores come back unchanged (bits 24 and up cleared).
    EXPECT_EQ(HandValue::standardScore(0x5ED986u), 0x5ED986u);
    EXPECT_EQ(HandValue::standardScore(0x6D6000u), 0x6D6000u);
}

TEST(HandValueTest, ThreeCardRows) {
    const struct {
        const char* hand;
        std::uint32_t score;
    } rows[] = {
        {"Qc Qd 5h", 0x1C5000}, {"5h Qc Qd", 0x1C5000}, {"7c 7d 7h", 0x370000},
        {"Kc 4d 4h", 0x14D000}, {"Ah 9c 2d", 0x0E9200}, {"2s 3s 4s", 0x043200},  // no straight or flush
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hand);
        EXPECT_EQ(HandValue::evaluateThree(cards(row.hand)).score, row.score);
    }
    // The missing kickers count as 0: Q Q 5 loses to a five-card pair of queens.
    EXPECT_LT(HandValue::evaluateThree(cards("Qc Qd 5h")), HandValue::evaluate(cards("Qh Qs 5c 4d 3h")));
    EXPECT_EQ(HandValue::evaluate(cards("Qh Qs 5c 4d 3h")).score, 0x1C5430u);
}

// ---- Exhaustive and sampled agreement ------------------------------------------

struct FiveCardCensus {
    std::map<HandCategory, std::uint64_t> categories;
    std::size_t distinctScores = 0;
    std::uint64_t mismatches = 0;
};

// Every five-card hand of `deck`: the fast evaluators (from the cards and from
// running sums) against the reference, by category and distinct score.
FiveCardCensus censusOfFiveCardHands(const std::vector<Card>& deck, bool shortDeck) {
    FiveCardCensus census;
    std::vector<bool> seen(std::size_t{1} << 25, false);
    const std::size_t n = deck.size();
    std::array<Card, 5> hand{};
    for (std::size_t a = 0; a < n; ++a) {
        const auto sa = HandValue::Sums::of(deck[a]);
        hand[0] = deck[a];
        for (std::size_t b = a + 1; b < n; ++b) {
            const auto sb = sa + HandValue::Sums::of(deck[b]);
            hand[1] = deck[b];
            for (std::size_t c = b + 1; c < n; ++c) {
                const auto sc = sb + HandValue::Sums::of(deck[c]);
                hand[2] = deck[c];
                for (std::size_t d = c + 1; d < n; ++d) {
                    const auto sd = sc + HandValue::Sums::of(deck[d]);
                    hand[3] = deck[d];
                    for (std::size_t e = d + 1; e < n; ++e) {
                        hand[4] = deck[e];
                        const HandValue reference = HandValue::evaluateReference(hand, shortDeck);
                        const HandValue fast = HandValue::evaluate(hand, shortDeck);
                        const HandValue summed = HandValue::evaluateSums(sd + HandValue::Sums::of(deck[e]), shortDeck);
                        if (fast != reference || summed != reference) ++census.mismatches;
                        ++census.categories[HandValue::category(reference.score)];
                        if (!seen[reference.score]) {
                            seen[reference.score] = true;
                            ++census.distinctScores;
                        }
                    }
                }
            }
        }
    }
    return census;
}

TEST(HandValueTest, EveryFiveCardHandOfTheStandardDeck) {
    const FiveCardCensus census = censusOfFiveCardHands(Card::standardDeck(), false);
    EXPECT_EQ(census.mismatches, 0u);
    EXPECT_EQ(census.distinctScores, 7462u);
    const std::map<HandCategory, std::uint64_t> expected{
        {HandCategory::highCard, 1302540}, {HandCategory::onePair, 1098240},    {HandCategory::twoPair, 123552},
        {HandCategory::threeOfAKind, 54912}, {HandCategory::straight, 10200},   {HandCategory::flush, 5108},
        {HandCategory::fullHouse, 3744},     {HandCategory::fourOfAKind, 624}, {HandCategory::straightFlush, 40},
    };
    EXPECT_EQ(census.categories, expected);
}

TEST(HandValueTest, EveryFiveCardHandOfTheShortDeck) {
    const FiveCardCensus census = censusOfFiveCardHands(shortDeckCards(), true);
    EXPECT_EQ(census.mismatches, 0u);
    EXPECT_EQ(census.distinctScores, 1404u);
    // 376,992 hands of 36 cards: 24 straight flushes and 480 flushes (126
    // rank sets in four suits), 6,120 straights (six rank runs, 4^5 - 4
    // suitings each) …
    const std::map<HandCategory, std::uint64_t> expected{
        {HandCategory::highCard, 122400},    {HandCategory::onePair, 193536},  {HandCategory::twoPair, 36288},
        {HandCategory::threeOfAKind, 16128}, {HandCategory::straight, 6120},   {HandCategory::flush, 480},
        {HandCategory::fullHouse, 1728},     {HandCategory::fourOfAKind, 288}, {HandCategory::straightFlush, 24},
    };
    EXPECT_EQ(census.categories, expected);
}

TEST(HandValueTest, FiveToSevenCardHandsAgreeWithTheReference) {
    SeededGenerator rng(0x5EEDC0DEull);
    const std::vector<Card> shortDeck = shortDeckCards();
    // Each deck with its rules, and the standard deck with short-deck rules,
    // whose low cards take another path.
    const struct {
        const std::vector<Card>* deck;
        bool shortRules;
    } decks[] = {{&Card::standardDeck(), false}, {&shortDeck, true}, {&Card::standardDeck(), true}};
    for (const auto& d : decks) {
        for (const std::size_t size : {std::size_t{5}, std::size_t{6}, std::size_t{7}}) {
            std::uint64_t mismatches = 0;
            for (int trial = 0; trial < 20000; ++trial) {
                const auto hand = draw(*d.deck, size, rng);
                const HandValue reference = HandValue::evaluateReference(hand, d.shortRules);
                const auto [summed, sized] = scoresFromSums(hand, d.shortRules);
                if (HandValue::evaluate(hand, d.shortRules) != reference || summed != reference || sized != reference)
                    ++mismatches;
            }
            EXPECT_EQ(mismatches, 0u) << "deck of " << d.deck->size() << ", short rules " << d.shortRules << ", "
                                      << size << " cards";
        }
    }
}

// Sums are plain additions: a repeated card is not caught there, but its
// sums still read inside the tables (which the sanitizers check) and give
// some score, in either deck, without an assertion.
TEST(HandValueTest, SumsWithARepeatedCardStayInsideTheTables) {
    SeededGenerator rng(0xD0B1Eull);
    for (int trial = 0; trial < 20000; ++trial) {
        std::vector<Card> hand = draw(Card::standardDeck(), 6, rng);
        hand.push_back(hand[static_cast<std::size_t>(rng.nextBelow(6))]);
        HandValue::Sums sums;
        for (const Card& card : hand) sums.add(card);
        for (const bool isShort : {false, true}) {
            const HandValue value = HandValue::evaluateSums(sums, isShort);
            EXPECT_LE(value.score, 0x18E0000u);
        }
    }
    // Four aces and three more of them: weights past the top of the sums.
    HandValue::Sums aces;
    for (int i = 0; i < 7; ++i) aces.add(Card{14, static_cast<Suit>(i % 4)});
    EXPECT_LE(HandValue::evaluateSums(aces).score, 0x8E0000u);
}

TEST(HandValueTest, SevenCardScoreIsTheBestOfItsFiveCardSubsets) {
    SeededGenerator rng(0xB357F1FEull);
    const std::vector<Card> shortDeck = shortDeckCards();
    for (const bool isShort : {false, true}) {
        const std::vector<Card>& deck = isShort ? shortDeck : Card::standardDeck();
        for (int trial = 0; trial < 2000; ++trial) {
            const auto hand = draw(deck, 7, rng);
            const std::uint32_t best = bestSubsetScore(hand, isShort);
            ASSERT_EQ(HandValue::evaluate(hand, isShort).score, best) << "short deck " << isShort;
            // And bestFive finds five cards worth exactly that.
            EXPECT_EQ(HandValue::evaluate(HandValue::bestFive(hand, isShort), isShort).score, best);
        }
    }
}

// Hands built to hit the rare classes that random sampling seldom reaches.
TEST(HandValueTest, RareSevenCardShapesAgreeWithTheReference) {
    SeededGenerator rng(0xFACADEull);
    const std::vector<Card> shortDeck = shortDeckCards();
    for (const bool isShort : {false, true}) {
        const std::vector<Card>& deck = isShort ? shortDeck : Card::standardDeck();
        for (int trial = 0; trial < 6000; ++trial) {
            // Start from five cards of one suit or four of one rank, then fill.
            std::vector<Card> hand;
            const auto suit = static_cast<Suit>(rng.nextBelow(4));
            const std::int64_t rank = isShort ? 6 + static_cast<std::int64_t>(rng.nextBelow(9))
                                              : 2 + static_cast<std::int64_t>(rng.nextBelow(13));
            std::vector<Card> seedCards;
            for (const Card& card : deck) {
                if (trial % 2 == 0 ? card.suit == suit : card.rank == rank) seedCards.push_back(card);
            }
            hand = draw(seedCards, trial % 2 == 0 ? 5 : 4, rng);
            std::vector<Card> rest;
            for (const Card& card : deck) {
                if (std::find(hand.begin(), hand.end(), card) == hand.end()) rest.push_back(card);
            }
            const std::size_t extra = static_cast<std::size_t>(rng.nextBelow(3));  // 5 to 7 cards
            const std::size_t take = std::min<std::size_t>(extra, 7 - hand.size());
            for (const Card& card : draw(rest, take, rng)) hand.push_back(card);
            if (hand.size() < 5) hand.push_back(draw(rest, 1, rng)[0]);
            ASSERT_EQ(HandValue::evaluate(hand, isShort), HandValue::evaluateReference(hand, isShort));
        }
    }
}

// ---- Building blocks ---------------------------------------------------------

TEST(HandValueTest, PackExchangesFlushAndFullHouseOnlyForTheShortDeck) {
    EXPECT_EQ(HandValue::pack(HandCategory::flush, {14, 11, 8, 4, 2}).score, 0x5EB842u);
    EXPECT_EQ(HandValue::pack(HandCategory::flush, {14, 11, 8, 4, 2}, true).score, 0x16EB842u);
    EXPECT_EQ(HandValue::pack(HandCategory::fullHouse, {13, 6}, true).score, 0x15D6000u);
    EXPECT_EQ(HandValue::pack(HandCategory::straight, {9}, true).score, 0x1490000u);
    // Ranks beyond the fifth are ignored; a short list leaves zeros.
    const std::vector<int> seven{14, 13, 12, 11, 9, 8, 7};
    EXPECT_EQ(HandValue::pack(HandCategory::highCard, seven).score, 0x0EDCB9u);
    EXPECT_EQ(HandValue::pack(HandCategory::onePair, {12}).score, 0x1C0000u);
    EXPECT_EQ(HandValue::pack(HandCategory::highCard, std::span<const int>()).score, 0u);
    for (const HandCategory category : kAllHandCategories) {
        for (const bool isShort : {false, true}) {
            const std::uint32_t score = HandValue::pack(category, {10, 9}, isShort).score;
            EXPECT_EQ(HandValue::category(score), category);
            EXPECT_EQ((score & HandValue::kShortDeckFlag) != 0, isShort);
            EXPECT_EQ(HandValue::standardScore(score), HandValue::pack(category, {10, 9}).score);
        }
    }
}

std::uint16_t rankSet(std::initializer_list<int> ranks) {
    std::uint16_t set = 0;
    for (int r : ranks) set |= HandValue::rankBit(r);
    return set;
}

TEST(HandValueTest, StraightHigh) {
    const struct {
        std::initializer_list<int> ranks;
        bool shortDeck;
        std::optional<int> high;
    } cases[] = {
        {{14, 2, 3, 4, 5}, false, 5},           {{14, 2, 3, 4, 5}, true, std::nullopt},
        {{14, 6, 7, 8, 9}, true, 9},            {{14, 6, 7, 8, 9}, false, std::nullopt},
        {{10, 11, 12, 13, 14}, false, 14},      {{10, 11, 12, 13, 14}, true, 14},
        {{2, 3, 4, 5, 6, 7, 8}, false, 8},      {{2, 3, 4, 5, 6}, true, std::nullopt},
        {{14, 2, 3, 4, 5, 6}, false, 6},        {{13, 12, 11, 10, 8}, false, std::nullopt},
        {{5, 6, 7, 8, 9, 14}, true, 9},         {{6, 7, 8, 9, 10}, true, 10},
        {{}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HandValue::straightHigh(rankSet(c.ranks), c.shortDeck), c.high);
    }
    // Bits outside 2…14 are no ranks: bit 1 does not complete a wheel.
    EXPECT_EQ(HandValue::straightHigh(static_cast<std::uint16_t>(0b0000000000111110), false), std::nullopt);
}

TEST(HandValueTest, FullHouseCandidate) {
    using V = std::vector<int>;
    const struct {
        V threes, pairs;
        std::optional<std::uint32_t> score;
    } cases[] = {
        {{}, {13, 12}, std::nullopt},
        {{9}, {}, std::nullopt},
        {{9}, {13, 5}, 0x69D000},
        {{9, 4}, {}, 0x694000},
        {{9, 4}, {13}, 0x69D000},
        {{9, 4}, {2}, 0x694000},
    };
    for (const auto& c : cases) {
        const auto full = HandValue::fullHouse(c.threes, c.pairs);
        ASSERT_EQ(full.has_value(), c.score.has_value());
        if (full) {
            EXPECT_EQ(full->score, *c.score);
        }
    }
    EXPECT_EQ(HandValue::fullHouse(V{13}, V{6}, true)->score, 0x15D6000u);
}

TEST(HandValueTest, ReadingScores) {
    EXPECT_EQ(HandValue::kickerRanks(0x0EC973), (std::array<int, 5>{14, 12, 9, 7, 3}));
    EXPECT_EQ(HandValue::kickerRanks(0x16ED986), (std::array<int, 5>{14, 13, 9, 8, 6}));
    EXPECT_TRUE(HandValue::isRoyalFlush(0x8E0000));
    EXPECT_TRUE(HandValue::isRoyalFlush(0x18E0000));
    EXPECT_FALSE(HandValue::isRoyalFlush(0x890000));
    EXPECT_FALSE(HandValue::isRoyalFlush(0x4E0000));
    // A forged stored category above 8 reads as high card, never out of range.
    EXPECT_EQ(HandValue::category(0xF00000), HandCategory::highCard);
    EXPECT_EQ(HandValue::category(0x1900000), HandCategory::highCard);
    for (int raw = -2; raw <= 10; ++raw) {
        const auto category = handCategoryFromRaw(raw);
        ASSERT_EQ(category.has_value(), raw >= 0 && raw <= 8) << raw;
        if (category) {
            EXPECT_EQ(handCategoryRaw(*category), raw);
        }
    }
}

TEST(HandValueTest, BestFive) {
    // Fewer than six cards come back as they are, even when they are not five.
    const auto five = cards("2c 7d 9h Js Kc");
    EXPECT_EQ(HandValue::bestFive(five), five);
    EXPECT_EQ(HandValue::bestFive(cards("2c 7d")), cards("2c 7d"));
    // The chosen cards keep the order they were given in.
    EXPECT_EQ(HandValue::bestFive(cards("2c Th 7d Kh Qh 3s Jh Ah")), cards("Th Kh Qh Jh Ah"));
    EXPECT_EQ(HandValue::bestFive(cards("9h Kh Kd 2c Ks 6h 6c"), true), cards("Kh Kd Ks 6h 6c"));
}

TEST(HandValueTest, BestFiveKeepsTheEarliestOfEqualHands) {
    // The straight can take either nine: the earlier position wins.
    EXPECT_EQ(HandValue::bestFive(cards("5c 6d 7h 8s 9c 9d 2h")), cards("5c 6d 7h 8s 9c"));
    EXPECT_EQ(HandValue::bestFive(cards("5c 6d 7h 8s 9d 9c 2h")), cards("5c 6d 7h 8s 9d"));
    // Aces and kings with either seven as the kicker.
    EXPECT_EQ(HandValue::bestFive(cards("2h 7d Ac Ad Kh Ks 7c")), cards("7d Ac Ad Kh Ks"));
}

TEST(HandValueTest, BestFiveSearchOverAnyNumberOfCards) {
    const auto eight = cards("2c 3d 9h 9s 9c 4d Kh Kd");
    BestFive best;
    std::vector<Card> chosen;
    HandValue::bestFiveSearch(0, chosen, false, best, eight);
    ASSERT_TRUE(best.found);
    EXPECT_EQ(best.value.score, 0x69D000u);
    EXPECT_EQ(best.cards, cards("9h 9s 9c Kh Kd"));
    EXPECT_TRUE(chosen.empty());

    BestFive none;
    HandValue::bestFiveSearch(0, chosen, false, none, cards("Ac Kd Qh Js"));
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.cards.empty());
}

// ---- JSON --------------------------------------------------------------------

TEST(HandValueTest, JsonRoundTripAndStrictDecoding) {
    const HandValue value{0x16ED986};
    const Json encoded = value;
    EXPECT_EQ(encoded, Json::parse(R"({"score": 24041862})"));
    EXPECT_EQ(encoded.get<HandValue>(), value);
    EXPECT_EQ(Json::parse(R"({"score": 4294967295})").get<HandValue>().score, 0xFFFFFFFFu);
    for (const char* bad : {R"({"score": -1})", R"({"score": 4294967296})", R"({"score": 1.5})",
                            R"({"score": "7"})", R"({})", R"([7])", R"(7)", R"({"score": null})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Json::parse(bad).get<HandValue>(), json::DecodeError);
    }
}

TEST(HandValueTest, EqualityOrderAndHashFollowTheScore) {
    const HandValue a{0x2EDC00}, b{0x2EDC00}, c{0x2EDC01};
    EXPECT_EQ(a, b);
    EXPECT_LT(a, c);
    EXPECT_EQ(std::hash<HandValue>{}(a), std::hash<HandValue>{}(b));
    const std::unordered_set<HandValue> set{a, b, c};
    EXPECT_EQ(set.size(), 2u);
}

// ---- Names and descriptions --------------------------------------------------

// Installs a lookup that marks every looked-up text, and restores English.
class HandValueTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTextLookup([](std::string_view english) {
            if (english == "Pair of %1") return std::string("Paar %1");
            if (english == "%1 full of %2") return std::string("%1 voll %2");
            if (english == "Sixes") return std::string("Sechsen");
            if (english == "Twos") return std::string("Zweien");
            return "<" + std::string(english) + ">";
        });
    }
    void TearDown() override { setTextLookup({}); }
};

TEST(HandValueTest, PlainDescriptions) {
    const struct {
        std::uint32_t score;
        const char* text;
    } cases[] = {
        {0x0EC973, "Ace-high"},
        {0x170000, "Pair of Sevens"},
        {0x160000, "Pair of Sixes"},
        {0x1A0000, "Pair of Tens"},
        {0x2EDC00, "Aces and Kings"},
        {0x35D700, "Three Fives"},
        {0x450000, "Five-high Straight"},
        {0x1490000, "Nine-high Straight"},
        {0x5EB842, "Ace-high Flush"},
        {0x16ED986, "Ace-high Flush"},
        {0x6D2000, "Kings full of Twos"},
        {0x15D6000, "Kings full of Sixes"},
        {0x79E000, "Four Nines"},
        {0x8E0000, "Royal Flush"},
        {0x18E0000, "Royal Flush"},
        {0x890000, "Nine-high Straight Flush"},
        {0x1C5000, "Pair of Queens"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HandValue::plainDescription(c.score), c.text) << std::hex << c.score;
        // Without a translation the localised form is the same English.
        EXPECT_EQ(HandValue::localizedDescription(c.score), c.text) << std::hex << c.score;
    }
}

TEST(HandValueTest, RankNames) {
    const char* singular[] = {"Two", "Three", "Four", "Five", "Six", "Seven", "Eight",
                              "Nine", "Ten", "Jack", "Queen", "King", "Ace"};
    const char* plural[] = {"Twos", "Threes", "Fours", "Fives", "Sixes", "Sevens", "Eights",
                            "Nines", "Tens", "Jacks", "Queens", "Kings", "Aces"};
    for (int rank = 2; rank <= 14; ++rank) {
        EXPECT_EQ(plainRankName(rank), singular[rank - 2]);
        EXPECT_EQ(rankName(rank), singular[rank - 2]);
        EXPECT_EQ(rankNamePlural(rank), plural[rank - 2]);
        EXPECT_EQ(plainRankNamePlural(rank), plural[rank - 2]);
    }
    for (std::int64_t odd : {std::int64_t{0}, std::int64_t{1}, std::int64_t{15}, std::int64_t{99},
                             std::numeric_limits<std::int64_t>::min()}) {
        EXPECT_EQ(plainRankName(odd), "Two");
        EXPECT_EQ(rankNamePlural(odd), "Twos");
    }
    EXPECT_EQ(handCategoryName(HandCategory::threeOfAKind), "Three of a Kind");
    EXPECT_EQ(handCategoryName(HandCategory::straightFlush), "Straight Flush");
}

TEST_F(HandValueTextTest, LocalisedFormsTranslatePatternAndNames) {
    EXPECT_EQ(HandValue::localizedDescription(0x160000), "Paar Sechsen");
    EXPECT_EQ(HandValue::plainDescription(0x160000), "Pair of Sixes");
    EXPECT_EQ(HandValue::localizedDescription(0x662000), "Sechsen voll Zweien");
    EXPECT_EQ(HandValue::localizedDescription(0x8E0000), "<Royal Flush>");
    EXPECT_EQ(HandValue::localizedDescription(0x070000), "<<Seven>-high>");
    EXPECT_EQ(handCategoryName(HandCategory::onePair), "<One Pair>");
    EXPECT_EQ(rankName(11), "<Jack>");
    EXPECT_EQ(plainRankName(11), "Jack");
}

TEST_F(HandValueTextTest, LocalizedFromPlain) {
    EXPECT_EQ(HandValue::localizedFromPlain("Sixes full of Twos"), "Sechsen voll Zweien");
    EXPECT_EQ(HandValue::localizedFromPlain("Seven-high"), "<<Seven>-high>");
    EXPECT_EQ(HandValue::localizedFromPlain("Royal Flush"), "<Royal Flush>");
    for (const char* unknown : {"Sixs full of Twos", "", "pair of sixes", "Twos and Aces", "Four-high Straight"}) {
        EXPECT_EQ(HandValue::localizedFromPlain(unknown), unknown);
    }
}

// Every score five cards can make in a deck: one hand per rank multiset
// (suits spread so that there is no flush), and every set of five distinct
// ranks in one suit.
std::set<std::uint32_t> everyFiveCardScore(bool shortDeck) {
    std::set<std::uint32_t> scores;
    const int low = shortDeck ? 6 : 2;
    std::vector<Card> hand;
    const auto walk = [&](auto&& self, int rank, int left) -> void {
        if (left == 0) {
            scores.insert(HandValue::evaluateReference(hand, shortDeck).score);
            return;
        }
        if (rank > 14) return;
        for (int copies = std::min(left, 4); copies >= 0; --copies) {
            for (int k = 0; k < copies; ++k) hand.push_back(Card{rank, static_cast<Suit>(hand.size() % 4)});
            self(self, rank + 1, left - copies);
            hand.resize(hand.size() - static_cast<std::size_t>(copies));
        }
    };
    walk(walk, low, 5);
    for (std::uint32_t mask = 0; mask < (1u << 13); ++mask) {
        if (std::popcount(mask) != 5) continue;
        hand.clear();
        for (int r = 0; r < 13; ++r) {
            if ((mask & (1u << r)) && r + 2 >= low) hand.push_back(Card{r + 2, Suit::hearts});
        }
        if (hand.size() == 5) scores.insert(HandValue::evaluateReference(hand, shortDeck).score);
    }
    return scores;
}

TEST_F(HandValueTextTest, EveryPlainDescriptionMapsBackToItsHand) {
    for (const bool isShort : {false, true}) {
        const std::set<std::uint32_t> scores = everyFiveCardScore(isShort);
        EXPECT_EQ(scores.size(), isShort ? 1404u : 7462u);
        for (const std::uint32_t score : scores) {
            const std::string plain = HandValue::plainDescription(score);
            ASSERT_EQ(HandValue::localizedFromPlain(plain), HandValue::localizedDescription(score)) << plain;
            EXPECT_NE(HandValue::localizedFromPlain(plain), plain) << plain;
        }
    }
}

// ---- Broken preconditions ------------------------------------------------------

TEST(HandValueDeathTest, BrokenPreconditionsAreRefusedWithoutUndefinedBehaviour) {
    std::vector<std::vector<Card>> bad{
        {Card{2, Suit::clubs}, Card{3, Suit::clubs}, Card{4, Suit::clubs}, Card{5, Suit::clubs}, Card::smallJoker()},
        {Card{2, Suit::clubs}, Card{3, Suit::clubs}, Card{4, Suit::clubs}, Card{5, Suit::clubs}, Card{99, Suit::clubs}},
        {Card{2, Suit::clubs}, Card{3, Suit::clubs}, Card{4, Suit::clubs}, Card{5, Suit::clubs},
         Card{std::numeric_limits<std::int64_t>::min(), Suit::clubs}},
        {Card{2, Suit::clubs}, Card{3, Suit::clubs}, Card{4, Suit::clubs}, Card{5, Suit::clubs},
         Card{6, static_cast<Suit>(7)}},
        {Card{2, Suit::clubs}, Card{3, Suit::clubs}, Card{4, Suit::clubs}, Card{1, Suit::clubs}, Card{6, Suit::clubs}},
        cards("Ac Kd Qh Js"),
        cards("Ac Kd Qh Js 9c 8d 7h 6s"),
    };
    for (const auto& hand : bad) {
        SCOPED_TRACE(hand.size());
        EXPECT_DEBUG_DEATH(
            {
                const HandValue fast = HandValue::evaluate(hand, false);
                const HandValue reference = HandValue::evaluateReference(hand, true);
                EXPECT_EQ(fast.score, 0u);
                EXPECT_EQ(reference.score, 0u);
            },
            "");
    }
    EXPECT_DEBUG_DEATH(EXPECT_EQ(HandValue::evaluateThree(cards("Ac Kd")).score, 0u), "");
    EXPECT_DEBUG_DEATH(EXPECT_EQ(HandValue::evaluateThree(std::vector<Card>{Card{15, Suit::clubs}, Card{2, Suit::clubs},
                                                                           Card{3, Suit::clubs}})
                                     .score,
                                 0u),
                       "");
    EXPECT_DEBUG_DEATH(EXPECT_EQ(HandValue::pack(HandCategory::onePair, {16}).score, 0u), "");
    EXPECT_DEBUG_DEATH(EXPECT_EQ(HandValue::pack(static_cast<HandCategory>(9), {5}).score, 0u), "");
    EXPECT_DEBUG_DEATH(EXPECT_EQ(HandValue::evaluateSums(HandValue::Sums::of(Card{99, Suit::clubs})).score, 0u), "");
}

// A card outside the deck whose rank or suit spills into the bits that name
// another card (18 or 66 of clubs, a rank past 2^62, the six of suit 4 - read
// naively as the two of diamonds, the two of clubs, the two of clubs, the
// six of clubs) completes no straight or flush: the fast path refuses it on
// its own.
TEST(HandValueDeathTest, CardsOutsideTheDeckNeverPassForOthers) {
    const std::vector<std::vector<Card>> hands{
        {Card{3, Suit::clubs}, Card{4, Suit::clubs}, Card{5, Suit::clubs}, Card{6, Suit::clubs}, Card{18, Suit::clubs}},
        {Card{3, Suit::hearts}, Card{4, Suit::clubs}, Card{5, Suit::clubs}, Card{6, Suit::clubs},
         Card{66, Suit::clubs}, Card{9, Suit::clubs}},
        {Card{3, Suit::clubs}, Card{4, Suit::clubs}, Card{5, Suit::clubs}, Card{6, Suit::clubs},
         Card{(std::int64_t{1} << 62) + 2, Suit::clubs}, Card{9, Suit::hearts}, Card{10, Suit::hearts}},
        {Card{2, Suit::clubs}, Card{3, Suit::clubs}, Card{4, Suit::clubs}, Card{5, Suit::clubs},
         Card{6, static_cast<Suit>(4)}, Card{9, Suit::hearts}, Card{10, Suit::hearts}},
    };
    for (std::size_t i = 0; i < hands.size(); ++i) {
        SCOPED_TRACE(i);
        for (const bool isShort : {false, true})
            EXPECT_DEBUG_DEATH(EXPECT_EQ(HandValue::evaluate(hands[i], isShort).score, 0u), "");
    }
}

TEST(HandValueTest, RepeatedCardsGetTheCountingScore) {
    // Not a real hand, but never undefined: the fast path defers to counting.
    for (const char* hand : {"As As Kd Qh Jc", "As As As As As", "2c 2c 2c 2c 3d 3d 3d"}) {
        SCOPED_TRACE(hand);
        const auto list = cards(hand);
        EXPECT_EQ(HandValue::evaluate(list), HandValue::evaluateReference(list));
        EXPECT_EQ(HandValue::evaluate(list, true), HandValue::evaluateReference(list, true));
    }
}

}  // namespace
}  // namespace zv
