/*
 * Checks the Shengji card rules held by an SJRules value, which is built from a level rank and an
 * optional trump suit. The tests climb from single cards to whole tricks: order values and classes
 * first, then the split of a set of cards into singles, pairs and tractors, then the shape
 * comparisons, legal follows and trick winners that rest on that split. Most tests walk a table of
 * rows whose cards are written as short codes, and a failing row prints its text or cards. The
 * last tests cover the JSON form of classes, rules and plays, with the malformed inputs that must
 * raise a DecodeError.
 */
#include "games/shengji/SJRules.h"

#include "ShengjiTestSupport.h"
#include "core/SeededGenerator.h"
#include "platform/base/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace zv::shengji {
namespace {

using testing::card;
using testing::cards;
using Kind = SJRules::Comp::Kind;
using Comp = SJRules::Comp;
using Play = SJRules::Play;
using Json = nlohmann::json;

// The named, typed empty optional lets table rows and constructor calls say "no trump suit" in the
// same place where others name a suit.
constexpr std::optional<Suit> kNoTrump = std::nullopt;

// The 108 cards: every card of two packs, jokers included.
std::vector<Card> doubleDeck() {
    std::vector<Card> deck;
    // The standard deck brings only the 52 suited cards, so both jokers are added by hand in each
    // round: 2 x (52 + 2) = 108.
    for (int copy = 0; copy < 2; ++copy) {
        for (const Card& c : Card::standardDeck()) deck.push_back(c);
        deck.push_back(Card::smallJoker());
        deck.push_back(Card::bigJoker());
    }
    return deck;
}

// --- Order values and classes ----------------------------------------------

TEST(SJRules, OrderValues) {
    // Ranks above the level drop by one to fill its gap: at level 7 the 6 stays 6, the 8 becomes 7
    // and the ace 13. Level cards outside the trump suit take 14, the one in the trump suit 15,
    // and the jokers 16 and 17. Plain suits and the trump suit share the range 2 to 13, so a value
    // only ranks cards within one class: with spades trump and level 2, 3h and 3s are both 2.
    const struct {
        std::int64_t level;
        std::optional<Suit> trump;
        const char* card;
        std::int64_t value;
    } table[] = {
        // Level 2: the plain ranks close up from the three.
        {2, Suit::spades, "3h", 2},
        {2, Suit::spades, "Ah", 13},
        {2, Suit::spades, "3s", 2},
        {2, Suit::spades, "As", 13},
        {2, Suit::spades, "2h", 14},
        {2, Suit::spades, "2c", 14},
        {2, Suit::spades, "2s", 15},
        {2, Suit::spades, "sj", 16},
        {2, Suit::spades, "bj", 17},
        // Level 14: 2 to K keep their number, the aces are the level cards.
        {14, Suit::hearts, "2d", 2},
        {14, Suit::hearts, "Kd", 13},
        {14, Suit::hearts, "Kh", 13},
        {14, Suit::hearts, "Ac", 14},
        {14, Suit::hearts, "Ah", 15},
        // Level in the middle: ranks above close up over it.
        {7, Suit::clubs, "6d", 6},
        {7, Suit::clubs, "8d", 7},
        {7, Suit::clubs, "Ad", 13},
        {7, Suit::clubs, "7d", 14},
        {7, Suit::clubs, "7c", 15},
        // Without a trump suit every level card is 14, the jokers 15 and 16.
        {5, kNoTrump, "5c", 14},
        {5, kNoTrump, "5s", 14},
        {5, kNoTrump, "4s", 4},
        {5, kNoTrump, "6s", 5},
        {5, kNoTrump, "sj", 15},
        {5, kNoTrump, "bj", 16},
    };
    for (const auto& row : table) {
        const SJRules rules{row.level, row.trump};
        EXPECT_EQ(rules.orderValue(card(row.card)), row.value)
            << row.card << " at level " << row.level << (row.trump ? "" : " without trump");
    }
}

// Hearts stay plain here because diamonds are trump, so skipping the level rank leaves twelve
// plain cards. Comparing the whole list catches both a gap and a repeated value: at level 7 the
// ranks 2 to 6 give 2 to 6, and 8 to 14 give 7 to 13.
TEST(SJRules, PlainRanksTakeTwoToThirteenAtEveryLevel) {
    for (std::int64_t level = 2; level <= 14; ++level) {
        const SJRules rules{level, Suit::diamonds};
        std::vector<std::int64_t> values;
        for (std::int64_t rank = 2; rank <= 14; ++rank) {
            if (rank != level) values.push_back(rules.orderValue(Card{rank, Suit::hearts}));
        }
        std::vector<std::int64_t> expected;
        for (std::int64_t v = 2; v <= 13; ++v) expected.push_back(v);
        EXPECT_EQ(values, expected) << "level " << level;
    }
}

// A list has a class only when its cards all share one. The empty list and any mixture give
// nullopt, including "9h 5h": both are hearts, but at level 5 the 5h belongs to the trumps.
TEST(SJRules, ClassOf) {
    const SJRules rules{5, Suit::spades};
    const struct {
        const char* cards;
        std::optional<SJClass> expected;
    } table[] = {
        {"", std::nullopt},
        {"sj", SJClass::trump()},
        {"bj", SJClass::trump()},
        {"5c", SJClass::trump()},
        {"3s", SJClass::trump()},
        {"5h", SJClass::trump()},
        {"sj 5c 3s As 5s", SJClass::trump()},
        {"9h", SJClass::plain(Suit::hearts)},
        {"9h Kh 2h", SJClass::plain(Suit::hearts)},
        {"9h sj", std::nullopt},
        {"9h 5h", std::nullopt},
        {"9h 9d", std::nullopt},
        {"3s 3c", std::nullopt},
    };
    for (const auto& row : table) {
        EXPECT_EQ(rules.classOf(cards(row.cards)), row.expected) << row.cards;
    }
}

// The four cards of the first check come from two suits and the jokers yet form one class, since
// level cards leave their suits even when no suit is trump. The other aces, twos and kings stay in
// their own suits.
TEST(SJRules, WithoutATrumpSuitOnlyJokersAndLevelCardsAreTrump) {
    const SJRules rules{9, kNoTrump};
    EXPECT_EQ(rules.classOf(cards("9s 9d sj bj")), SJClass::trump());
    EXPECT_EQ(rules.classOf(cards("As")), SJClass::plain(Suit::spades));
    EXPECT_EQ(rules.classOf(cards("2c")), SJClass::plain(Suit::clubs));
    EXPECT_FALSE(rules.isTrump(card("Kc")));
}

TEST(SJRules, ClassEqualityAndHash) {
    // A trump class equals every other trump class whatever its unused suit.
    const SJClass oddTrump{SJClass::Kind::trump, Suit::hearts};
    EXPECT_EQ(oddTrump, SJClass::trump());
    EXPECT_NE(SJClass::plain(Suit::hearts), SJClass::plain(Suit::spades));
    EXPECT_NE(SJClass::plain(Suit::clubs), SJClass::trump());

    // Five entries shrink to three: the two trump values merge and so do the two hearts. That
    // works only if the hash, like equality, ignores the suit stored in a trump class; otherwise
    // equal trumps could land in different buckets and be kept twice.
    std::unordered_set<SJClass> voids{SJClass::trump(), oddTrump, SJClass::plain(Suit::hearts),
                                      SJClass::plain(Suit::hearts), SJClass::plain(Suit::clubs)};
    EXPECT_EQ(voids.size(), 3u);
    EXPECT_TRUE(voids.contains(SJClass::trump()));
    EXPECT_FALSE(voids.contains(SJClass::plain(Suit::diamonds)));
}

// --- Suit order and display order -------------------------------------------

TEST(SJRules, SuitOrders) {
    using S = Suit;
    // The trump suit comes first and the colours alternate after it, so neighbouring suits in a
    // displayed hand are easy to tell apart. Without a trump suit the order is the same as for
    // spades.
    const struct {
        std::optional<Suit> trump;
        std::array<Suit, 4> order;
    } table[] = {
        {S::clubs, {S::clubs, S::hearts, S::spades, S::diamonds}},
        {S::diamonds, {S::diamonds, S::spades, S::hearts, S::clubs}},
        {S::hearts, {S::hearts, S::spades, S::diamonds, S::clubs}},
        {S::spades, {S::spades, S::hearts, S::clubs, S::diamonds}},
        {kNoTrump, {S::spades, S::hearts, S::clubs, S::diamonds}},
    };
    for (const auto& row : table) {
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping: the comma inside SJRules{2, row.trump} would otherwise split the macro's
        // arguments. In the failure text, -1 stands for no trump suit.
        EXPECT_EQ((SJRules{2, row.trump}.suitOrder()), row.order)
            << (row.trump ? int(suitRaw(*row.trump)) : -1);
    }
}

// The whole double deck shuffled and sorted for display, against the order
// written out by hand (each card twice in a row).
TEST(SJRules, DisplayOrderOfTheWholeDeck) {
    const auto twice = [](const std::string& codes) {
        std::vector<Card> out;
        for (const Card& c : cards(codes)) {
            out.push_back(c);
            out.push_back(c);
        }
        return out;
    };
    // The sevens are left out because they are the level cards in this test and are written in
    // front of the suits, next to the jokers.
    const std::string suitRun = "A K Q J T 9 8 6 5 4 3 2";  // without the 7
    // Turns the rank list into card codes of one suit, as in "As Ks Qs " for 's'. The trailing
    // space lets the runs be joined directly.
    const auto run = [&](char suit) {
        std::string out;
        for (const char rank : suitRun) {
            if (rank == ' ') continue;
            out += std::string(1, rank) + suit + " ";
        }
        return out;
    };
    // Jokers lead, then the sevens, then the suits, where sevens and suits both follow
    // suitOrder(). With diamonds trump that puts 7d first and then 7s 7h 7c. Each text names 2
    // jokers, 4 sevens and 48 other cards, 54 in all, which doubling brings to 108.
    const struct {
        const char* what;
        std::optional<Suit> trump;
        std::string expected;
    } table[] = {
        {"level 7, trump spades", Suit::spades,
         "bj sj 7s 7h 7c 7d " + run('s') + run('h') + run('c') + run('d')},
        {"level 7, trump diamonds", Suit::diamonds,
         "bj sj 7d 7s 7h 7c " + run('d') + run('s') + run('h') + run('c')},
        {"level 7, no trump suit", kNoTrump, "bj sj 7s 7h 7c 7d " + run('s') + run('h') + run('c') + run('d')},
    };
    for (const auto& row : table) {
        const SJRules rules{7, row.trump};
        std::vector<Card> deck = doubleDeck();
        // The fixed seed makes the shuffle repeatable, so a failure can be reproduced.
        SeededGenerator rng(55);
        shuffleSeeded(deck, rng);
        rules.sortForDisplay(deck);
        // Comparing whole vectors also shows that sorting neither loses nor duplicates a card, and
        // that the two copies of a card end up side by side.
        EXPECT_EQ(deck, twice(row.expected)) << row.what;
    }
}

TEST(SJRules, DisplayOrderSmallCases) {
    const SJRules rules{2, Suit::hearts};
    std::vector<Card> empty;
    rules.sortForDisplay(empty);
    EXPECT_TRUE(empty.empty());

    // With hearts trump at level 2 the kings of hearts are trumps and so come before the 4s, while
    // 2s precedes 2d because spades follow hearts in the suit order.
    std::vector<Card> hand = cards("3c Kh 2s 3c sj Kh 2h 4s 2d");
    rules.sortForDisplay(hand);
    EXPECT_EQ(hand, cards("sj 2h 2s 2d Kh Kh 4s 3c 3c"));
}

// --- Components ---------------------------------------------------------

Comp pairOf(const SJRules& rules, const char* code) {
    const Card c = card(code);
    const auto v = rules.orderValue(c);
    // A pair covers a single order value, so the same number serves as both its low and its top;
    // the 1 is its pair count.
    return Comp{Kind::pair, {c, c}, v, 1, v};
}

// Takes one code per pair, from the lowest to the highest, and doubles each card. At level 5 "4h
// 6h" gives the cards 4h 4h 6h 6h, two pairs, low 4 and top 5. The codes must not be empty, since
// front() and back() are read, and must be ascending, since low and top are taken from the ends
// without sorting.
Comp tractorOf(const SJRules& rules, const char* codes) {
    Comp comp{Kind::tractor, {}, 0, 0, 0};
    for (const Card& c : cards(codes)) {
        comp.cards.push_back(c);
        comp.cards.push_back(c);
        ++comp.pairs;
    }
    comp.low = rules.orderValue(comp.cards.front());
    comp.top = rules.orderValue(comp.cards.back());
    return comp;
}

Comp singleOf(const SJRules& rules, const char* code) {
    const Card c = card(code);
    const auto v = rules.orderValue(c);
    // A single counts zero pairs, which sets it apart from a pair of the same value beyond its
    // kind and its card list.
    return Comp{Kind::single, {c}, v, 0, v};
}

TEST(SJRules, Decompositions) {
    const SJRules five{5, Suit::spades};
    const SJRules fiveNoTrump{5, kNoTrump};
    // Pairs chain into a tractor when their order values differ by exactly one. At level 5 with
    // spades trump, As is 13, 5c and 5h are both 14 and 5s is 15, so the four pairs cannot form
    // one run: As joins 5c, and 5h joins 5s. Across a plain suit 4h and 6h are 4 and 5, hence a
    // tractor over the missing five.
    const struct {
        const char* what;
        SJRules rules;
        const char* cards;
        std::vector<Comp> expected;
    } table[] = {
        {"nothing", five, "", {}},
        {"two identical cards", five, "9h 9h", {pairOf(five, "9h")}},
        {"three different cards, identity order", five, "Kh 3c 9d",
         {singleOf(five, "3c"), singleOf(five, "9d"), singleOf(five, "Kh")}},
        {"a plain tractor runs over the level rank", five, "6h 4h 6h 4h", {tractorOf(five, "4h 6h")}},
        {"the jokers chain", five, "bj sj sj bj", {tractorOf(five, "sj bj")}},
        {"trump ace and an off-suit level card chain", five, "5c As 5c As", {tractorOf(five, "As 5c")}},
        {"off-suit level pairs stay apart", five, "As As 5c 5c 5h 5h 5s 5s",
         {tractorOf(five, "As 5c"), tractorOf(five, "5h 5s")}},
        {"off-suit level pairs alone", five, "5d 5d 5h 5h", {pairOf(five, "5d"), pairOf(five, "5h")}},
        {"no trump suit: level, small and big joker", fiveNoTrump, "5d 5d sj sj bj bj",
         {tractorOf(fiveNoTrump, "5d sj bj")}},
        {"pairs first, then the singles", five, "Kh 9h 9h 2h Jh Jh Qh Qh 3h",
         {pairOf(five, "9h"), tractorOf(five, "Jh Qh"), singleOf(five, "2h"), singleOf(five, "3h"),
          singleOf(five, "Kh")}},
        {"a gap ends a chain", five, "7h 7h 8h 8h Th Th", {tractorOf(five, "7h 8h"), pairOf(five, "Th")}},
        {"three copies make a pair and a single", five, "9h 9h 9h", {pairOf(five, "9h"), singleOf(five, "9h")}},
    };
    for (const auto& row : table) {
        // Compares the components in order as well as in content: pairs and tractors come first
        // and singles after them, each group rising in value, whatever the order of the input
        // cards.
        EXPECT_EQ(row.rules.decompose(cards(row.cards)), row.expected) << row.what;
    }
}

TEST(SJRules, ShapeMeasures) {
    const SJRules rules{2, Suit::spades};
    // The signature writes a single as 1, a pair as 2 and a tractor as 100 plus its pairs, largest
    // first. pairUnits lists only the pair counts, also largest first, and pairCount is their sum.
    // For 9h 9h Th Th Jh Jh 4h 4h Ah that is {103, 2, 1}, {3, 1} and 4. The strongest top is 10,
    // from the jack that ends the tractor, not the ace's 13; among components of equal size the
    // higher top counts.
    const struct {
        const char* cards;
        std::vector<std::int64_t> signature;
        std::vector<std::int64_t> pairUnits;
        std::int64_t pairCount;
        std::int64_t strongestTop;
    } table[] = {
        {"", {}, {}, 0, 0},
        {"9h", {1}, {}, 0, 8},
        {"9h Kh 4h", {1, 1, 1}, {}, 0, 12},
        {"9h 9h", {2}, {1}, 1, 8},
        {"9h 9h Kh Kh", {2, 2}, {1, 1}, 2, 12},
        {"9h 9h Th Th", {102}, {2}, 2, 9},
        {"9h 9h Th Th Jh Jh 4h 4h Ah", {103, 2, 1}, {3, 1}, 4, 10},
        // The largest component is the one with most cards, not the highest.
        {"3h 3h 4h 4h Ah Ah", {102, 2}, {2, 1}, 3, 3},
        {"3h 3h Ah Kh", {2, 1, 1}, {1}, 1, 2},
        {"3h 3h 4h 4h 8h 8h 9h 9h", {102, 102}, {2, 2}, 4, 8},
    };
    for (const auto& row : table) {
        const auto list = cards(row.cards);
        EXPECT_EQ(rules.signature(list), row.signature) << row.cards;
        EXPECT_EQ(rules.pairUnits(list), row.pairUnits) << row.cards;
        EXPECT_EQ(rules.pairCount(list), row.pairCount) << row.cards;
        EXPECT_EQ(rules.strongestTop(list), row.strongestTop) << row.cards;
    }
}

TEST(SJRules, CoversShape) {
    const SJRules rules{2, Suit::spades};
    // Only the shape matters, not the values or suits: low spades may cover high hearts. The card
    // counts must be equal, a lead tractor must fit inside one run of the play, and a run may be
    // cut up to serve several parts of the lead. In the row with runs of four and three, putting
    // the lead's three into the four would leave pieces of one and three, with room for just one
    // of the two remaining tractors.
    const struct {
        const char* lead;
        const char* play;
        bool covers;
    } table[] = {
        {"9h 9h Kh Kh", "3s 3s 4s 4s", true},        // two pairs held by a tractor
        {"9h 9h Kh Kh", "3s 3s 5s 5s", true},        // two pairs by two pairs
        {"9h 9h Th Th", "3s 3s 5s 5s", false},       // a tractor is not two pairs
        {"9h 9h Th Th", "3s 3s 4s 4s", true},
        {"9h 9h Kh Kh", "3s 3s 4s 6s", false},       // a pair and two singles
        {"9h 9h Kh Kh", "3s 3s 4s 4s 5s 5s", false}, // card counts differ
        {"9h Kh", "3s 6s", true},                    // singles need nothing
        {"9h 9h Th Th Kh Kh", "3s 3s 4s 4s 5s 5s", true},  // tractor and pair in a tractor of three
        {"8h 8h 9h 9h Jh Jh Qh Qh", "3s 3s 4s 4s 5s 5s 6s 6s", true},  // two tractors in one of four
        {"8h 8h 9h 9h Th Th Qh Qh Kh Kh", "3s 3s 4s 4s 6s 6s 7s 7s 9s 9s", false},  // 3 into 2+2+1
        {"8h 8h 9h 9h Th Th Qh Qh Kh Kh", "3s 3s 4s 4s 5s 5s 7s 7s 9s 9s", false},  // 2 into 1+1
        {"8h 8h 9h 9h Th Th Qh Qh Kh Kh", "3s 3s 4s 4s 5s 5s 7s 7s 8s 8s", true},
        // Each lead tractor takes the smallest run that holds it: the run of
        // three goes into the three, leaving the four for both twos.
        {"3h 3h 4h 4h 5h 5h 7h 7h 8h 8h Th Th Jh Jh", "3s 3s 4s 4s 5s 5s 6s 6s 8s 8s 9s 9s Ts Ts", true},
        {"", "", true},
    };
    for (const auto& row : table) {
        EXPECT_EQ(rules.coversShape(cards(row.lead), cards(row.play)), row.covers)
            << row.lead << " / " << row.play;
    }
}

TEST(SJRules, MatchingTop) {
    const SJRules rules{2, Suit::spades};
    // The result is the highest top among the play's components that can answer the lead's largest
    // component. Order values start at 2, so 0 can only mean that nothing answers. In the row "4s
    // 4s As" without a lead, the pair's 3 is returned although the ace is worth 13.
    const struct {
        const char* play;
        const char* lead;
        std::int64_t top;
    } table[] = {
        {"Kh Kh 4h", "9h 9h 3h", 12},          // the pair answers the lead's pair
        {"Ah Kh Qh", "9h 9h 3h", 0},           // nothing answers it
        {"5s 5s 6s 6s Ks", "9h 9h Th Th 3h", 5},  // the tractor's top
        {"Ks 5s", "9h 3h", 12},                // singles: the highest card
        {"4s 4s As", "", 3},                   // no lead: the strongest top (the pair)
        {"4s 4s 6s 6s", "9h 9h Kh Kh", 5},     // either pair answers; the higher
    };
    for (const auto& row : table) {
        EXPECT_EQ(rules.matchingTop(cards(row.play), cards(row.lead)), row.top) << row.play << " / " << row.lead;
    }
}

// --- Legal follows -----------------------------------------------------------

TEST(SJRules, LegalFollows) {
    const SJRules rules{2, Suit::spades};
    // The hand is the follower's full hand, still holding the cards of the play. How many cards of
    // the led class it holds, compared with the size of the lead, decides which rule applies. With
    // 3h 4h 4h against a lead of four hearts, all three must go and the fourth card is free; with
    // six or more hearts against six, pairs and runs are demanded instead. Copies are counted, so
    // one 5h in hand does not allow 5h 5h.
    const struct {
        const char* what;
        const char* lead;
        const char* hand;
        const char* play;
        bool legal;
    } table[] = {
        // Too few of the led suit: all of them, the rest free.
        {"short suit, all hearts and a club", "Ah Kh Qh Jh", "3h 5h 7h 3c 9d Jc", "3h 5h 7h 3c", true},
        {"short suit, all hearts and a diamond", "Ah Kh Qh Jh", "3h 5h 7h 3c 9d Jc", "7h 3h 9d 5h", true},
        {"short suit, a heart kept back", "Ah Kh Qh Jh", "3h 5h 7h 3c 9d Jc", "3h 5h 3c 9d", false},
        {"exactly as many as the lead: any of them", "9h 9h", "3h 4h 5c", "3h 4h", true},
        {"exactly as many as the lead: one kept back", "9h 9h", "3h 4h 5c", "3h 5c", false},
        {"pair lead, one heart short", "9h 9h Th Th", "3h 4h 4h Ks Kc", "3h 4h 4h Kc", true},
        {"pair lead, one heart short, a heart kept", "9h 9h Th Th", "3h 4h 4h Ks Kc", "3h 4h Ks Kc", false},
        // Enough of the suit: only the suit, and the pairs.
        {"pair lead, the pair played", "9h 9h", "5h 5h 7h 8h 3c", "5h 5h", true},
        {"pair lead, the pair broken", "9h 9h", "5h 5h 7h 8h 3c", "7h 8h", false},
        {"pair lead, another pair", "9h 9h", "5h 5h Kh Kh 8h", "Kh Kh", true},
        {"pair lead, a club with enough hearts", "9h 9h", "5h 5h 7h 8h 3c", "5h 3c", false},
        {"single lead, any heart", "9h", "5h 5h 7h 3c", "7h", true},
        {"single lead, a club", "9h", "5h 5h 7h 3c", "3c", false},
        // Void: anything of the right count.
        {"void follower", "9h 9h", "3c 4c 9d As", "3c 9d", true},
        {"void follower, wrong count", "9h 9h", "3c 4c 9d As", "3c", false},
        {"void follower, trumps", "9h 9h", "3c 4c 9d As 2d", "As 2d", true},
        // Tractors.
        {"tractor lead, two separate pairs both required", "9h 9h Th Th", "3h 3h 7h 7h Kh Qh",
         "3h 3h 7h 7h", true},
        {"tractor lead, one of two separate pairs", "9h 9h Th Th", "3h 3h 7h 7h Kh Qh", "3h 3h Kh Qh", false},
        {"tractor lead, the tractor held", "9h 9h Th Th", "5h 5h 6h 6h Jh Jh 3h", "5h 5h 6h 6h", true},
        {"tractor lead, two pairs instead of the tractor", "9h 9h Th Th", "5h 5h 6h 6h Jh Jh 3h",
         "5h 5h Jh Jh", false},
        {"tractor of three into a tractor of two and a pair", "9h 9h Th Th Jh Jh", "3h 3h 4h 4h 7h 7h Kh Ah",
         "3h 3h 4h 4h 7h 7h", true},
        {"tractor of three, the tractor broken", "9h 9h Th Th Jh Jh", "3h 3h 4h 4h 7h 7h Kh Ah",
         "3h 3h 7h 7h Kh Ah", false},
        {"tractor of three with one pair in hand", "9h 9h Th Th Jh Jh", "3h 3h 4h 5h 7h 8h Kh",
         "3h 3h 4h 5h 7h 8h", true},
        {"tractor of three with one pair in hand, pair dropped", "9h 9h Th Th Jh Jh", "3h 3h 4h 5h 7h 8h Kh",
         "3h 4h 5h 7h 8h Kh", false},
        // Trump led: the trump class, level cards and jokers included.
        {"trump pair led, trump pair played", "2h 2h", "3s 3s 2c Ah Kh", "3s 3s", true},
        {"trump pair led, pair broken", "2h 2h", "3s 3s 2c Ah Kh", "3s 2c", false},
        {"trump pair led, level card and joker pair", "2h 2h", "sj sj 2c 2c 3s", "2c 2c", true},
        // Refusals.
        {"empty lead", "", "3h", "", false},
        {"mixed lead", "9h 9c", "3h 4h 5h", "3h 4h", false},
        {"card not in hand", "9h", "5h 7h", "8h", false},
        {"both copies with one in hand", "9h 9h", "5h 7h 8h", "5h 5h", false},
        {"count mismatch", "9h 9h", "5h 5h 7h", "5h 5h 7h", false},
    };
    for (const auto& row : table) {
        EXPECT_EQ(rules.isLegalFollow(cards(row.lead), cards(row.hand), cards(row.play)), row.legal) << row.what;
    }
}

TEST(SJRules, FollowDemands) {
    const SJRules rules{2, Suit::spades};
    // A demand is a number of pairs plus the lengths of the runs that must be among them. The
    // second text holds only the follower's cards of the led class. Pairs are capped by what both
    // sides have: a tractor of three against 3h 3h 4h 4h 7h 7h asks for three pairs with one run
    // of two. Separate pairs in the lead ask for no run, even when the follower holds a tractor.
    const struct {
        const char* lead;
        const char* suited;
        SJRules::FollowDemand demand;
    } table[] = {
        {"9h", "3h 3h 4h", {0, {}}},
        {"9h 9h", "3h 4h 5h", {0, {}}},
        {"9h 9h Kh Kh", "3h 3h 4h 4h 8h", {2, {}}},
        // A tractor of three against a run of two and a pair: the run of two.
        {"9h 9h Th Th Jh Jh", "3h 3h 4h 4h 7h 7h Kh", {3, {2}}},
        // Two tractors of two against one run of three: the run answers the
        // first, and what is left of it (one pair) is no run.
        {"3h 3h 4h 4h 8h 8h 9h 9h", "5h 5h 6h 6h 7h 7h Kh", {3, {2}}},
        // A tractor of four against runs of three and two: three, then one
        // more pair is no run.
        {"3h 3h 4h 4h 5h 5h 6h 6h", "7h 7h 8h 8h 9h 9h Jh Jh Qh Qh", {4, {3}}},
        // A tractor of four against two runs of two: two, then two.
        {"3h 3h 4h 4h 5h 5h 6h 6h", "7h 7h 8h 8h Jh Jh Qh Qh Ah", {4, {2, 2}}},
    };
    for (const auto& row : table) {
        EXPECT_EQ(rules.followDemand(cards(row.lead), cards(row.suited)), row.demand) << row.lead;
    }
    // The arguments of metBy are the play's pair count and its pair units. A run of three
    // satisfies a demand for a run of two, three loose pairs do not, and two pairs fall short of
    // the three demanded even when they form the required run.
    const SJRules::FollowDemand demand{3, {2}};
    const std::vector<std::int64_t> tractorAndPair{2, 1};
    const std::vector<std::int64_t> threePairs{1, 1, 1};
    const std::vector<std::int64_t> tractorOfThree{3};
    EXPECT_TRUE(demand.metBy(3, tractorAndPair));
    EXPECT_TRUE(demand.metBy(3, tractorOfThree));
    EXPECT_FALSE(demand.metBy(3, threePairs));
    EXPECT_FALSE(demand.metBy(2, tractorAndPair));
}

// --- The trick winner ---------------------------------------------------------

struct TrickRow {
    const char* what;
    // Seat and card codes in the order of play, the first entry being the lead. The seats need not
    // start at 0: one row runs 2, 3, 0.
    std::vector<std::pair<std::int64_t, const char*>> plays;
    // The winning seat, not the position in the list. A trick without plays gives 0.
    std::int64_t winner;
};

std::vector<Play> playsOf(const TrickRow& row) {
    std::vector<Play> out;
    for (const auto& [seat, codes] : row.plays) out.push_back(Play{seat, cards(codes)});
    return out;
}

TEST(SJRules, TrickWinners) {
    const SJRules rules{2, Suit::spades};
    // A later play must be strictly higher to take over, so ties stay with the earlier one: 2c and
    // 2d are both worth 14. Within the led class a tractor does not beat two separate pairs, but a
    // trump tractor may cover two plain pairs. Rival trumps are then compared by the part
    // answering the lead's largest component: against Ah Ah Kh, 5s 6s 6s beats 3s 3s 4s because
    // its pair tops at 5 against 2.
    const TrickRow table[] = {
        {"no plays", {}, 0},
        {"the lead alone", {{2, "Ah"}}, 2},
        {"a trump single beats a plain ace", {{0, "Ah"}, {1, "3s"}}, 1},
        {"a higher trump beats it", {{0, "Ah"}, {1, "3s"}, {2, "5s"}}, 2},
        {"a lower trump does not", {{0, "Ah"}, {1, "5s"}, {2, "3s"}}, 1},
        {"equal off-suit level cards: the first stays", {{0, "Ah"}, {1, "2c"}, {2, "2d"}}, 1},
        {"the trump-suit level card beats them", {{0, "Ah"}, {1, "2c"}, {2, "2s"}, {3, "sj"}}, 3},
        {"a plain card of another suit never wins", {{0, "3h"}, {1, "Ac"}, {2, "Ad"}}, 0},
        {"a higher card of the led suit wins", {{0, "3h"}, {1, "9h"}, {2, "4h"}}, 1},
        {"two identical cards: the first stays", {{2, "Kh"}, {3, "Ah"}, {0, "Ah"}}, 3},
        {"plain pair over pair", {{0, "9h 9h"}, {1, "Kh Kh"}}, 1},
        {"plain pair over two singles: no", {{0, "9h 9h"}, {1, "Kh Ah"}}, 0},
        {"a mixed follow is passed over", {{0, "9h 9h"}, {1, "3s Ah"}}, 0},
        {"trump pair over trump pair", {{0, "9h 9h"}, {1, "3s 3s"}, {2, "5s 5s"}, {3, "4s 4s"}}, 2},
        {"plain follow after a trump: no", {{0, "9h"}, {1, "3s"}, {2, "Ah"}}, 1},
        {"trump two pairs over plain two pairs", {{0, "9h 9h Kh Kh"}, {1, "3s 3s 5s 5s"}}, 1},
        {"trump tractor over plain two pairs", {{0, "9h 9h Kh Kh"}, {1, "3s 3s 4s 4s"}}, 1},
        {"trump pair and singles over plain two pairs: no", {{0, "9h 9h Kh Kh"}, {1, "3s 3s 4s 6s"}}, 0},
        {"trump tractor, then higher trump pairs over plain pairs",
         {{0, "9h 9h Kh Kh"}, {1, "3s 3s 4s 4s"}, {2, "7s 7s 9s 9s"}}, 2},
        {"trump led: a tractor does not beat two trump pairs", {{0, "3s 3s 5s 5s"}, {1, "7s 7s 8s 8s"}}, 0},
        {"trump led: higher pairs win", {{0, "3s 3s 5s 5s"}, {1, "7s 7s 9s 9s"}}, 1},
        {"plain tractor beats a lower one", {{0, "5h 5h 6h 6h"}, {1, "9h 9h Th Th"}}, 1},
        {"plain pairs cannot beat a plain tractor", {{0, "5h 5h 6h 6h"}, {1, "9h 9h Jh Jh"}}, 0},
        {"a throw is answered by its largest part", {{0, "Ah Ah Kh"}, {1, "3s 3s 4s"}, {2, "5s 6s 6s"}}, 2},
        {"an empty follow is passed over", {{0, "Ah"}, {1, ""}, {2, "3s"}}, 2},
    };
    for (const auto& row : table) {
        EXPECT_EQ(rules.trickWinner(playsOf(row)), row.winner) << row.what;
    }
}

// --- JSON ----------------------------------------------------------------

TEST(SJRulesJson, ClassCoding) {
    EXPECT_EQ(Json(SJClass::trump()), Json::parse(R"({"trump":{}})"));
    // The suit is stored as its raw number under "_0", with hearts as 2; the trump class carries
    // an empty object because it has no suit to record.
    EXPECT_EQ(Json(SJClass::plain(Suit::hearts)), Json::parse(R"({"plain":{"_0":2}})"));
    // Trump and the four plain suits are all the distinct classes, so this round trip is
    // exhaustive.
    for (const SJClass cls : {SJClass::trump(), SJClass::plain(Suit::clubs), SJClass::plain(Suit::diamonds),
                              SJClass::plain(Suit::hearts), SJClass::plain(Suit::spades)}) {
        EXPECT_EQ(Json(cls).get<SJClass>(), cls);
    }
    // Keys naming no case are ignored.
    EXPECT_EQ(Json::parse(R"({"plain":{"_0":1},"other":3})").get<SJClass>(), SJClass::plain(Suit::diamonds));
}

TEST(SJRulesJson, ClassRefusals) {
    // The flag marks rows where the number of recognised keys is not one. An unknown key does not
    // count, so {"other":{}} fails just as {} does. The remaining rows have a bad payload or are
    // no object at all, and only the exception type is checked for them.
    const struct {
        const char* text;
        bool keyCountMessage;
    } table[] = {
        {R"({"trump":{},"plain":{"_0":2}})", true},
        {R"({})", true},
        {R"({"other":{}})", true},
        {R"({"plain":{}})", false},
        {R"({"plain":{"_0":4}})", false},
        {R"({"plain":{"_0":"2"}})", false},
        {R"({"trump":3})", false},
        {R"([])", false},
        {R"("trump")", false},
    };
    for (const auto& row : table) {
        try {
            (void)Json::parse(row.text).get<SJClass>();
            // Reached only when decoding succeeds. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << row.text << " decoded";
        } catch (const json::DecodeError& error) {
            if (row.keyCountMessage) {
                EXPECT_EQ(std::string(error.what()), json::kInvalidNumberOfKeys) << row.text;
            }
        }
    }
}

TEST(SJRulesJson, RulesCoding) {
    // Without a trump suit the key is left out when writing, while reading accepts both a missing
    // key and an explicit null.
    EXPECT_EQ(Json(SJRules{7, kNoTrump}), Json::parse(R"({"level":7})"));
    EXPECT_EQ(Json(SJRules{14, Suit::spades}), Json::parse(R"({"level":14,"trump":3})"));
    EXPECT_EQ(Json::parse(R"({"level":7})").get<SJRules>(), (SJRules{7, kNoTrump}));
    EXPECT_EQ(Json::parse(R"({"level":7,"trump":null})").get<SJRules>(), (SJRules{7, kNoTrump}));
    EXPECT_EQ(Json::parse(R"({"level":3,"trump":1})").get<SJRules>(), (SJRules{3, Suit::diamonds}));
    // The level is required and must be a whole number: 7.5 is refused, not rounded, and so is the
    // string "7". A trump of 9 names no suit, and an array cannot stand in for the object.
    for (const char* bad : {R"({})", R"({"trump":1})", R"({"level":"7"})", R"({"level":7,"trump":9})",
                            R"({"level":7.5})", R"([7])"}) {
        EXPECT_THROW((void)Json::parse(bad).get<SJRules>(), json::DecodeError) << bad;
    }
    EXPECT_NE((SJRules{7, kNoTrump}), (SJRules{7, Suit::clubs}));
}

TEST(SJRulesJson, PlayCoding) {
    // The two copies of 9h are set apart by a joker, so the check shows that cards keep their
    // order and their duplicates. The small joker is written with rank 15 and suit 0, because a
    // card always has both keys.
    const Play play{3, cards("9h sj 9h")};
    EXPECT_EQ(Json(play), Json::parse(R"({"seat":3,"cards":[{"rank":9,"suit":2},{"rank":15,"suit":0},
                                                        {"rank":9,"suit":2}]})"));
    EXPECT_EQ(Json(play).get<Play>(), play);
    // Both keys are required and neither is converted: a seat given as text, an object in place of
    // the card array and a card without its suit are all refused.
    for (const char* bad : {R"({"seat":1})", R"({"cards":[]})", R"({"seat":1,"cards":[{"rank":9}]})",
                            R"({"seat":"1","cards":[]})", R"({"seat":1,"cards":{}})"}) {
        EXPECT_THROW((void)Json::parse(bad).get<Play>(), json::DecodeError) << bad;
    }
}

}  // namespace
}  // namespace zv::shengji
