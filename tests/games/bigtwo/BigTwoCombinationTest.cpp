/*
 * Checks how groups of cards become scored combinations, and how these compare, enumerate, print
 * and travel as JSON. Most cases turn short card codes into cards and pass them to combo(), which
 * gives either nothing or a kind, a key and the cards in Big Two order. The key ranks combinations
 * of the same kind, while beats() also weighs the kind when both sides have five cards. combo()
 * then serves as the reference for the rest: allCombos() is compared with it subset by subset, and
 * decoded JSON must agree with what it builds.
 */
#include "games/bigtwo/BigTwoCombination.h"

#include "BigTwoTestSupport.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace zv::bigtwo {
namespace {

using testing::card;
using testing::cards;
using Json = nlohmann::json;

std::vector<Card> sorted(std::vector<Card> list) {
    sortCardsBigTwoOrder(list);
    return list;
}

TEST(BigTwoCardOrder, ThreeOfClubsIsLowestTwoOfSpadesHighestAndTwosOutrankAces) {
    // A value is rank times four plus suit, with clubs 0 up to spades 3 and the two counted as 15:
    // 3 * 4 + 0 = 12 at the bottom, 15 * 4 + 3 = 63 at the top.
    EXPECT_EQ(cardValue(card("3c")), 12);
    EXPECT_EQ(cardValue(card("2s")), 63);
    EXPECT_GT(cardValue(card("2d")), cardValue(card("As")));
    std::set<std::int64_t> values;
    for (const Card& c : Card::standardDeck()) {
        values.insert(cardValue(c));
        EXPECT_GE(cardValue(c), 12);
        EXPECT_LE(cardValue(c), 63);
    }
    // The range 12 to 63 has exactly 52 numbers, so 52 distinct values inside it leave no gap and
    // no tie.
    EXPECT_EQ(values.size(), 52u);
}

TEST(BigTwoCardOrder, SortIsAscendingByValue) {
    EXPECT_EQ(sorted(cards("2c As 3d 3c Kh")), cards("3c 3d Kh As 2c"));
}

// Expected key of a flush: the suit leads, then the card values follow as base-64 digits, highest
// card first. A card value is at most 63, so no digit spills into the next, and comparing keys
// compares suit first, then card by card. Spades alone give 3 * 64^5 = 3221225472, which needs the
// 64-bit type.
constexpr std::int64_t flushKey(std::int64_t suit, std::initializer_list<std::int64_t> valuesHighFirst) {
    std::int64_t key = suit;
    for (auto v : valuesHighFirst) key = key * 64 + v;
    return key;
}

TEST(BigTwoClassification, KindsAndKeys) {
    struct Case {
        const char* codes;
        std::optional<Kind> kind;
        std::int64_t key;
    };
    // A pair is keyed by its higher card, so 7c 7s gives 7 * 4 + 3 = 31. Triples, full houses and
    // fours use just the rank of the equal cards, with a two as 15. A straight uses its top card:
    // 24 for 6c, 20 for an ace-low run ending on 5c. Runs that wrap past the ace, such as J Q K A
    // 2, make nothing.
    const Case table[] = {
        {"3c", Kind::single, 12},
        {"2s", Kind::single, 63},
        {"7c 7s", Kind::pair, 31},
        {"7d 7h", Kind::pair, 30},
        {"8c 8d", Kind::pair, 33},
        {"7c 8c", std::nullopt, 0},
        {"2c 2d 2h", Kind::triple, 15},
        {"Ac Ad Ah", Kind::triple, 14},
        {"Ac Ad Kh", std::nullopt, 0},
        {"Ad 2c 3h 4s 5c", Kind::straight, 20},
        {"2c 3d 4h 5s 6c", Kind::straight, 24},
        {"Tc Jd Qh Ks Ac", Kind::straight, 56},
        {"9c Td Jh Qs Kd", Kind::straight, 53},
        {"Jc Qd Kh As 2c", std::nullopt, 0},
        {"Qc Kd Ah 2s 3c", std::nullopt, 0},
        {"Kc Ad 2h 3s 4c", std::nullopt, 0},
        {"3h 4h 5h 6h 7h", Kind::straightFlush, 30},
        {"Ah 2h 3h 4h 5h", Kind::straightFlush, 22},
        {"3h 5h 7h 9h Jh", Kind::flush, flushKey(2, {46, 38, 30, 22, 14})},
        {"2s 4s 6s 8s Ts", Kind::flush, flushKey(3, {63, 43, 35, 27, 19})},
        {"Kc Kd Kh 4s 4c", Kind::fullHouse, 13},
        {"2c 2d 2h 3s 3c", Kind::fullHouse, 15},
        {"9c 9d 9h 9s 3c", Kind::fourKind, 9},
        {"9c 9d 9h 9s 2d", Kind::fourKind, 9},
        {"9c 9d 9h 9s", std::nullopt, 0},
        {"9c 9d 3h 3s 5c", std::nullopt, 0},
        {"9c 9d 9h 3s 5c", std::nullopt, 0},
        {"3c 4d 5h 6s 7c 8d", std::nullopt, 0},
        {"", std::nullopt, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.codes);
        const auto made = combo(cards(c.codes));
        ASSERT_EQ(made.has_value(), c.kind.has_value());
        if (!made) continue;
        EXPECT_EQ(made->kind, *c.kind);
        EXPECT_EQ(made->key, c.key);
        EXPECT_EQ(made->cards, sorted(cards(c.codes)));
    }
}

TEST(BigTwoClassification, CardsOutsideTheDeckMakeNoCombination) {
    EXPECT_FALSE(combo(std::vector<Card>{Card::smallJoker()}));
    EXPECT_FALSE(combo(std::vector<Card>{Card{1, Suit::clubs}}));
    // The two cards share a rank, so a check for equal ranks alone would take them for a pair.
    EXPECT_FALSE(combo(std::vector<Card>{Card{INT64_MAX, Suit::clubs}, Card{INT64_MAX, Suit::hearts}}));
    EXPECT_FALSE(combo(std::vector<Card>{Card{3, static_cast<Suit>(7)}}));
}

TEST(BigTwoClassification, AStraightHoldingATwoKeepsItLast) {
    const auto made = combo(cards("6c 2c 4h 3d 5s"));
    ASSERT_TRUE(made);
    // The two sorts above the 6 although the run goes from 2 to 6, so the last card of a straight
    // need not be its top. Code that needs the top has to ask straightTop().
    EXPECT_EQ(made->cards, cards("3d 4h 5s 6c 2c"));
}

TEST(BigTwoClassification, StraightTopNamesTheTopCardOfThePassThatSucceeded) {
    const auto low = straightTop(cards("Ad 2c 3h 4s 5c"));
    ASSERT_TRUE(low);
    // The first member is the top rank of the run, 5 when the ace counts low and 14 when it counts
    // high; the second is the card holding that rank.
    EXPECT_EQ(low->first, 5);
    EXPECT_EQ(low->second, card("5c"));
    const auto high = straightTop(cards("Tc Jd Qh Ks Ah"));
    ASSERT_TRUE(high);
    EXPECT_EQ(high->first, 14);
    EXPECT_EQ(high->second, card("Ah"));
    EXPECT_FALSE(straightTop(cards("3c 3d 4h 5s 6c")));
    EXPECT_FALSE(straightTop(cards("3c 4h 5s 6c")));
}

TEST(BigTwoComparison, BeatingTable) {
    struct Case {
        const char* challenger;
        const char* lead;
        bool beats;
    };
    // With equal card counts below five, the higher key wins. Five-card hands compare by kind
    // first, in the order straight, flush, full house, four of a kind, straight flush, and by key
    // within a kind. Flush keys put suit before rank, so a jack-high spade flush beats an ace-high
    // heart flush. Equal keys do not beat, nor does a different number of cards, however high.
    const Case table[] = {
        {"2d", "As", true},
        {"3d", "3c", true},
        {"3c", "3d", false},
        {"7c 7s", "7d 7h", true},
        {"8c 8d", "7c 7s", true},
        {"8c 8d", "8c 8d", false},
        {"2c 2d 2h", "Ac Ad Ah", true},
        {"2c 3d 4h 5s 6c", "Ad 2c 3h 4s 5c", true},
        {"Tc Jd Qh Ks Ac", "2c 3d 4h 5s 6c", true},
        {"3s 5s 7s 9s Js", "4h 6h 8h Th Ah", true},
        {"4h 6h 8h Th Ah", "3s 5s 7s 9s Js", false},
        {"3d 5d 7d 9d Kd", "4d 6d 8d Td Qd", true},
        {"3d 5d 7d Qd Kd", "4d 6d 8d Jd Kd", true},
        {"2c 2d 2h 3s 3c", "Kc Kd Kh 4s 4c", true},
        {"Kc Kd Kh 4s 4c", "3h 5h 7h 9h Jh", true},
        {"3h 5h 7h 9h Jh", "Kc Kd Kh 4s 4c", false},
        {"Tc Jd Qh Ks Ac", "3h 5h 7h 9h Jh", false},
        {"9c 9d 9h 9s 3c", "2c 2d 2h 3s 3c", true},
        {"3h 4h 5h 6h 7h", "2c 2d 2h 2s 3c", true},
        {"7c 7s", "As", false},
        {"Ac Ad Ah", "3c 3d", false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(std::string(c.challenger) + " vs " + c.lead);
        const auto challenger = combo(cards(c.challenger));
        const auto lead = combo(cards(c.lead));
        ASSERT_TRUE(challenger && lead);
        EXPECT_EQ(challenger->beats(*lead), c.beats);
    }
}

TEST(BigTwoEnumeration, ThirteenRanksWithoutAFlushGiveThirteenSinglesAndTenStraights) {
    // Suits cycle through the ranks, so no suit appears more than four times and no flush can
    // form. Straights have one top for each rank from 5 (ace low) to 14 (ace high), ten in all
    // beside the thirteen singles.
    const auto hand = cards("3c 4d 5h 6s 7c 8d 9h Ts Jc Qd Kh As 2c");
    const auto all = allCombos(hand);
    ASSERT_EQ(all.size(), 23u);
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(all[i].kind, Kind::single);
        EXPECT_EQ(all[i].cards, std::vector<Card>{sorted(hand)[i]});
    }
    std::int64_t previousTop = 0;
    for (std::size_t i = 13; i < 23; ++i) {
        ASSERT_EQ(all[i].kind, Kind::straight);
        const auto top = straightTop(all[i].cards);
        ASSERT_TRUE(top);
        // Zero marks the first straight, whose top must be 5; each later top is one higher, which
        // pins the order of the list as well as its content.
        EXPECT_EQ(top->first, previousTop == 0 ? 5 : previousTop + 1);
        previousTop = top->first;
    }
    EXPECT_EQ(previousTop, 14);
}

TEST(BigTwoEnumeration, FourNinesGiveSixPairsFourTriplesAndOneFourPerOtherCard) {
    const auto hand = cards("9c 9d 9h 9s 3c 5d Kh");
    const auto all = allCombos(hand);
    std::map<Kind, int> perKind;
    for (const auto& c : all) ++perKind[c.kind];
    // Four nines give 4 choose 2 = 6 pairs and 4 choose 3 = 4 triples, and each other card
    // completes one four of a kind: 7 + 6 + 4 + 3 = 20. The other cards differ in rank, so no full
    // house is possible.
    EXPECT_EQ(perKind[Kind::single], 7);
    EXPECT_EQ(perKind[Kind::pair], 6);
    EXPECT_EQ(perKind[Kind::triple], 4);
    EXPECT_EQ(perKind[Kind::fourKind], 3);
    EXPECT_EQ(all.size(), 20u);
    // Fours come last, the fifth card in hand order.
    EXPECT_EQ(all[17].cards, cards("3c 9c 9d 9h 9s"));
    EXPECT_EQ(all[18].cards, cards("5d 9c 9d 9h 9s"));
    EXPECT_EQ(all[19].cards, cards("9c 9d 9h 9s Kh"));
}

TEST(BigTwoEnumeration, FullHousesRunByTheRankOfTheThreeThenOfTheTwo) {
    const auto all = allCombos(cards("3c 3d 3h 5c 5d Kc Kd Kh"));
    std::vector<std::int64_t> threes;
    std::vector<std::vector<Card>> firstTwo;
    for (const auto& c : all) {
        if (c.kind != Kind::fullHouse) continue;
        threes.push_back(c.key);
        if (firstTwo.size() < 2) firstTwo.push_back(c.cards);
    }
    // Three 3s carry the 5s then three pairs of kings; three kings carry three pairs of 3s then the 5s.
    EXPECT_EQ(threes, (std::vector<std::int64_t>{3, 3, 3, 3, 13, 13, 13, 13}));
    EXPECT_EQ(firstTwo[0], cards("3c 3d 3h 5c 5d"));
    EXPECT_EQ(firstTwo[1], cards("3c 3d 3h Kc Kd"));
}

// Every combination of a hand, found the slow way: each subset of 1, 2, 3 or
// 5 cards that classifies. allCombos must find each exactly once.
TEST(BigTwoEnumeration, MatchesEverySubsetThatClassifiesOnSeededHands) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        const auto game = testing::seededDeal(seed);
        const auto& hand = game.hands[seed % 4];
        auto ids = [](const std::vector<Card>& list) {
            std::vector<std::int64_t> out;
            for (const Card& c : list) out.push_back(c.id());
            return out;
        };
        // A multiset keeps repeats, so a combination enumerated twice fails the comparison; a
        // plain set would hide it.
        std::multiset<std::vector<std::int64_t>> expected;
        // Four is skipped because no four cards form a combination. A hand of 13 gives 13 + 78 +
        // 286 + 1287 = 1664 subsets to classify.
        for (std::size_t k : {1u, 2u, 3u, 5u}) {
            for (const auto& subset : subsets(hand, k)) {
                if (auto made = combo(subset)) expected.insert(ids(made->cards));
            }
        }
        std::multiset<std::vector<std::int64_t>> found;
        for (const auto& c : allCombos(hand)) {
            // Covers the kind and key of each listed combination, which the comparison of card ids
            // below does not see.
            EXPECT_EQ(combo(c.cards), c);
            found.insert(ids(c.cards));
        }
        EXPECT_EQ(found, expected);
    }
}

TEST(BigTwoEnumeration, SubsetsComeInLexicographicOrderOfPositions) {
    const auto list = cards("3c 4c 5c 6c");
    const auto pairs = subsets(list, 2);
    const std::vector<std::vector<Card>> expected{cards("3c 4c"), cards("3c 5c"), cards("3c 6c"),
                                                  cards("4c 5c"), cards("4c 6c"), cards("5c 6c")};
    EXPECT_EQ(pairs, expected);
    EXPECT_EQ(subsets(list, 4).size(), 1u);
    EXPECT_TRUE(subsets(list, 5).empty());
    EXPECT_EQ(subsets(list, 0).size(), 1u);
}

TEST(BigTwoTexts, KindNamesAndDescriptions) {
    const struct {
        const char* codes;
        const char* description;
        const char* kindName;
    } table[] = {
        {"3c", "Single 3♣", "Single"},
        {"7c 7s", "Pair of 7s", "Pair"},
        {"Kc Kd Kh", "Three Ks", "Three of a kind"},
        {"Tc Td Th", "Three 10s", "Three of a kind"},
        {"2c 3d 4h 5s 6c", "Straight", "Straight"},
        {"3h 5h 7h 9h Jh", "Flush", "Flush"},
        {"Kc Kd Kh 4s 4c", "Full house", "Full house"},
        {"9c 9d 9h 9s 3c", "Four of a kind", "Four of a kind"},
        {"3h 4h 5h 6h 7h", "Straight flush", "Straight flush"},
    };
    for (const auto& row : table) {
        const auto made = combo(cards(row.codes));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->describe(), row.description);
        EXPECT_EQ(kindDisplayName(made->kind), row.kindName);
    }
}

TEST(BigTwoComboJson, RoundTripsWithItsThreeKeys) {
    for (const char* codes : {"3c", "7c 7s", "2c 2d 2h", "Ad 2c 3h 4s 5c", "3h 5h 7h 9h Jh", "9c 9d 9h 9s 3c"}) {
        const auto made = *combo(cards(codes));
        const Json encoded = made;
        EXPECT_EQ(encoded.size(), 3u);
        EXPECT_EQ(encoded.at("kind"), kindRaw(made.kind));
        EXPECT_EQ(encoded.get<Combo>(), made);
    }
}

TEST(BigTwoComboJson, RefusesValuesThatCouldNotHaveBeenWritten) {
    const Json good = *combo(cards("7c 7s"));
    // Each lambda runs at once on its own copy of the valid pair, so edits do not pile up. Kind
    // and key follow from the cards, and the decoder holds them to that: 7c 7s must carry key 31.
    // The value 31.0 is refused because JSON stores it as a floating-point number.
    const struct {
        const char* what;
        Json value;
    } table[] = {
        {"missing kind", [&] { Json j = good; j.erase("kind"); return j; }()},
        {"missing cards", [&] { Json j = good; j.erase("cards"); return j; }()},
        {"missing key", [&] { Json j = good; j.erase("key"); return j; }()},
        {"kind 8", [&] { Json j = good; j["kind"] = 8; return j; }()},
        {"kind -1", [&] { Json j = good; j["kind"] = -1; return j; }()},
        {"kind 1.5", [&] { Json j = good; j["kind"] = 1.5; return j; }()},
        {"kind as text", [&] { Json j = good; j["kind"] = "1"; return j; }()},
        {"wrong kind for the cards", [&] { Json j = good; j["kind"] = 0; return j; }()},
        {"wrong key", [&] { Json j = good; j["key"] = 99; return j; }()},
        {"key 31.0", [&] { Json j = good; j["key"] = 31.0; return j; }()},
        {"cards out of order", [&] { Json j = good; std::swap(j["cards"][0], j["cards"][1]); return j; }()},
        {"no combination", [&] { Json j = good; j["cards"][1]["rank"] = 8; return j; }()},
        {"joker", [&] { Json j = good; j["cards"][0]["rank"] = 15; return j; }()},
        {"suit 4", [&] { Json j = good; j["cards"][1]["suit"] = 4; return j; }()},
        {"not an object", Json::array({1, 2})},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(row.value.get<Combo>(), json::DecodeError);
    }
}

}  // namespace
}  // namespace zv::bigtwo
