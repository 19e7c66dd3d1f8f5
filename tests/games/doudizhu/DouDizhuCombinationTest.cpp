/*
 * Checks how a set of cards becomes a combination, and what follows from it: which one beats
 * another, how it is worded and how it is stored as JSON. Classifying gives a kind, a key, a
 * length and the sorted cards, and the later checks all start from that result. Tables put valid
 * shapes next to ones that just miss, so a rule that is too loose shows as clearly as one that is
 * too strict.
 */
#include "games/doudizhu/DouDizhuCombination.h"

#include "DouDizhuTestSupport.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace zv::doudizhu {
namespace {

using testing::cards;
using testing::sorted;
using Json = nlohmann::json;

// The key is the value that is compared: 15 for a 2, 17 for the big joker, 99 for the rocket, and
// the highest value of a run. The length counts the steps of a run and stays 1 for anything else.
// Neither is read when no kind is expected.
struct ClassifyCase {
    const char* codes;
    std::optional<Kind> kind;  // none: no combination
    std::int64_t key = 0;
    std::int64_t length = 1;
};

// Some cards fit two shapes, and the table fixes which one wins. Four 3s with four 4s are a plane
// of two triples whose wings are the spare 3 and 4, not a four with two pairs. Four 3s with four
// 5s cannot be a plane, as 3 and 5 are not neighbours, so they are a four with two pairs under the
// lower key, 3. Four 5s may also serve as the two pairs of a plane.
TEST(DouDizhuClassify, EveryKindAndTheNearMissesAroundIt) {
    const ClassifyCase cases[] = {
        {"", std::nullopt},
        {"7h", Kind::single, 7},
        {"2s", Kind::single, 15},
        {"bj", Kind::single, 17},
        {"9c 9s", Kind::pair, 9},
        {"sj bj", Kind::rocket, 99},
        {"sj 3c", std::nullopt},
        {"bj 2c", std::nullopt},
        {"9c 9s 9d", Kind::triple, 9},
        {"9c 9s 8d", std::nullopt},
        {"3c 3d 3h 4c", Kind::tripleSingle, 3},
        {"2c 2d 2h 3c", Kind::tripleSingle, 15},
        {"3c 3d 4h 4c", std::nullopt},
        {"3c 4d 5h 6c", std::nullopt},
        {"3c 3d 3h 3s", Kind::bomb, 3},
        {"3c 3d 3h 4c 4d", Kind::triplePair, 3},
        {"3c 3d 3h 3s 4d", std::nullopt},
        {"3c 4d 5h 6c 7s", Kind::straight, 7, 5},
        {"Tc Jd Qh Kc As", Kind::straight, 14, 5},
        {"Jc Qd Kh Ac 2s", std::nullopt},
        {"3c 4d 5h 6c 7s 8s 9s Ts Js Qs Ks As", Kind::straight, 14, 12},
        {"3c 4d 5h 6c 8s", std::nullopt},
        {"3c 3d 4c 4d 5c 5d", Kind::pairStraight, 5, 3},
        {"3c 3d 4c 4d", std::nullopt},
        {"Qc Qd Kc Kd Ac Ad 2c 2d", std::nullopt},
        {"3c 3d 3h 4c 4d 4h", Kind::plane, 4, 2},
        {"3c 3d 3h 5c 5d 5h", std::nullopt},
        {"Ac Ad Ah 2c 2d 2h", std::nullopt},
        {"3c 3d 3h 4c 4d 4h 5c 6c", Kind::planeSingles, 4, 2},
        {"3c 3d 3h 4c 4d 4h sj bj", std::nullopt},
        {"3c 3d 3h 4c 4d 4h 5c sj", Kind::planeSingles, 4, 2},
        {"Kc Kd Kh Ac Ad Ah 2c 3c", Kind::planeSingles, 14, 2},
        {"3c 3d 3h 3s 4c 4d 4h 4s", Kind::planeSingles, 4, 2},
        {"3c 3d 3h 3s 5c 5d 5h 5s", Kind::fourPairs, 3},
        {"3c 3d 3h 4c 4d 4h 5c 5d 5h 5s", Kind::planePairs, 4, 2},
        {"3c 3d 3h 4c 4d 4h 5c 5d 6c 6d", Kind::planePairs, 4, 2},
        {"3c 3d 3h 4c 4d 4h 5c 5d 6c 7d", std::nullopt},
        {"3c 3d 3h 3s 5c 6d", Kind::fourSingles, 3},
        {"3c 3d 3h 3s 5c 5d", Kind::fourSingles, 3},
        {"3c 3d 3h 3s sj bj", std::nullopt},
        {"3c 3d 3h 3s 5c 5d 6c 6d", Kind::fourPairs, 3},
        {"3c 3d 3h 3s 5c 5d 6c 7d", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codes);
        const auto selection = cards(c.codes);
        const auto made = classify(selection);
        ASSERT_EQ(made.has_value(), c.kind.has_value());
        // Both sides agree that there is no combination, so there is nothing more to compare.
        if (!made) continue;
        EXPECT_EQ(made->kind, *c.kind);
        EXPECT_EQ(made->key, c.key);
        EXPECT_EQ(made->length, c.length);
        EXPECT_EQ(made->cards, sorted(c.codes));
    }
}

// Aces count as 14 and 2s as 15, so a rank of 1 belongs to no card. Ranks are checked as well as
// the shape.
TEST(DouDizhuClassify, ACardOutsideTheDeckIsNoCombination) {
    EXPECT_FALSE(classify(std::vector<Card>{Card{1, Suit::clubs}}));
    EXPECT_FALSE(classify(std::vector<Card>{Card{15, Suit::hearts}, Card{16, Suit::clubs}}));
}

// Ranks go from high to low, but suits within a rank go up from clubs to spades, so this is not a
// plain reversal.
TEST(DouDizhuCards, SortingPutsTheBigJokerFirstAndOrdersSuitsWithinARank) {
    auto hand = cards("3s 3c bj 2d Ah 3d sj 2c");
    sortCards(hand);
    EXPECT_EQ(hand, cards("bj sj 2c 2d Ah 3c 3d 3s"));
}

// The values may come in any order, and a single one counts as a run. The minimum lengths are
// therefore not checked here; classifying is what refuses a straight of four or two pairs in a
// row. 15 ends a run because a 2 cannot join one.
TEST(DouDizhuCards, RunsAreDistinctConsecutiveValuesUpToTheAce) {
    EXPECT_TRUE(isRun({5, 3, 4}));
    EXPECT_TRUE(isRun({14}));
    EXPECT_FALSE(isRun({}));
    EXPECT_FALSE(isRun({3, 4, 4, 5}));
    EXPECT_FALSE(isRun({13, 14, 15}));
    EXPECT_FALSE(isRun({3, 5}));
}

// Outside bombs and the rocket, kind and length must match and the key must be higher. Suits do
// not break a tie, so one 3 does not beat another. Kickers do not count either: three 5s with a 6
// beat three 4s with a 9. A bomb beats a straight of twelve but needs a higher key against another
// bomb, and the rocket beats the highest bomb.
TEST(DouDizhuBeating, TheBeatingRule) {
    struct BeatCase {
        const char* play;
        const char* lead;
        bool beats;
    };
    const BeatCase cases[] = {
        {"4c", "3c", true},
        {"3d", "3c", false},
        {"2c", "Ac", true},
        {"bj", "sj", true},
        {"4c 4d", "3c", false},
        {"3c 3d 3h 3s", "3c 4d 5h 6c 7s 8s 9s Ts Js Qs Ks As", true},
        {"5c 5d 5h 5s", "4c 4d 4h 4s", true},
        {"4c 4d 4h 4s", "5c 5d 5h 5s", false},
        {"sj bj", "2c 2d 2h 2s", true},
        {"2c 2d 2h 2s", "sj bj", false},
        {"Kc Kd", "4c 4d 4h 4s", false},
        {"4c 5d 6h 7c 8s 9s", "3c 4d 5h 6c 7s", false},
        {"4c 5d 6h 7c 8s", "3c 4d 5h 6c 7s", true},
        {"4c 4d 5c 5d 6c 6d", "3c 3d 3h 4c 4d 4h", false},
        {"5c 5d 5h 6c 6d 6h 7c 8c", "3c 3d 3h 4c 4d 4h 9c 9d", true},
        {"5c 5d 5h 6c", "4c 4d 4h 9c", true},
        {"5c 5d 5h 6c 6d", "4c 4d 4h 9c", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.play) + " on " + c.lead);
        const auto play = classify(cards(c.play));
        const auto lead = classify(cards(c.lead));
        // Both must be combinations before the lead is dereferenced below.
        ASSERT_TRUE(play && lead);
        EXPECT_EQ(play->beats(*lead), c.beats);
    }
}

TEST(DouDizhuTexts, DescriptionsNameTheKeyOrTheLength) {
    const std::pair<const char*, const char*> cases[] = {
        {"7h", "Single 7"},
        {"sj", "Single small joker"},
        {"Qc Qd", "Pair of Qs"},
        {"2c 2d 2h", "Three 2s"},
        {"Kc Kd Kh 3c", "Three Ks with one"},
        {"Kc Kd Kh 3c 3d", "Three Ks with a pair"},
        {"3c 4d 5h 6c 7s 8s", "Straight of 6"},
        {"3c 3d 4c 4d 5c 5d", "Pair straight of 3"},
        {"3c 3d 3h 4c 4d 4h", "Plane of 2"},
        {"3c 3d 3h 4c 4d 4h 5c 6c", "Plane of 2 with wings"},
        {"Ac Ad Ah As 5c 6d", "Four As with two"},
        {"Tc Td Th Ts 5c 5d 6c 6d", "Four 10s with two pairs"},
        {"9c 9d 9h 9s", "Bomb of 9s"},
        {"sj bj", "Rocket"},
    };
    // The result is dereferenced unchecked, so a row added here has to be a valid combination.
    for (const auto& [codes, text] : cases) EXPECT_EQ(classify(cards(codes))->description(), text) << codes;
    EXPECT_EQ(kindName(Kind::planeSingles), "Plane with singles");
    EXPECT_EQ(rankName(17), "big joker");
    // A number without a card name falls back to its digits instead of failing.
    EXPECT_EQ(rankName(21), "21");
}

TEST(DouDizhuComboJson, RoundTripsAndRefusesBadShapes) {
    const Combo straight = *classify(cards("3c 4d 5h 6c 7s"));
    const Json encoded = straight;
    // The kind is stored as a number. That it equals the length here is chance: a straight has the
    // number 5, and this one has five cards.
    EXPECT_EQ(encoded.at("kind"), 5);
    EXPECT_EQ(encoded.at("length"), 5);
    EXPECT_EQ(encoded.get<Combo>(), straight);

    const Json missingLength = Json{{"kind", 0}, {"cards", Json::array()}, {"key", 3}};
    EXPECT_THROW(missingLength.get<Combo>(), json::DecodeError);
    Json badKind = encoded;
    // Each damaged copy differs from the good encoding in one place, so the refusal can only come
    // from that place. A kind number past the known ones and a card rank outside the deck are
    // refused even though their JSON types are right.
    badKind["kind"] = 14;
    EXPECT_THROW(badKind.get<Combo>(), json::DecodeError);
    Json foreignCard = encoded;
    foreignCard["cards"][0] = Json{{"rank", 40}, {"suit", 0}};
    EXPECT_THROW(foreignCard.get<Combo>(), json::DecodeError);
}

}  // namespace
}  // namespace zv::doudizhu
