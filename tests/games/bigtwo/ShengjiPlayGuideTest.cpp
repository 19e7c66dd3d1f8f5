// The play guide when following a Shengji trick.

#include "games/guide/PlayGuide.h"

#include "../shengji/ShengjiTestSupport.h"
#include "core/SeededGenerator.h"
#include "games/shengji/SJRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace zv::shengji {
namespace {

using testing::cards;

constexpr std::optional<Suit> kNoTrump = std::nullopt;

CardCounts counts(const char* codes) { return PlayGuide::cardCounts(cards(codes)); }

PlayGuide guideOf(std::optional<CardCounts> eligible, CardCounts forced, bool onlyPlay) {
    PlayGuide guide;
    guide.eligible = std::move(eligible);
    guide.forced = std::move(forced);
    guide.onlyPlay = onlyPlay;
    return guide;
}

TEST(ShengjiPlayGuide, Cases) {
    const struct {
        const char* what;
        std::int64_t level;
        std::optional<Suit> trump;
        const char* lead;
        const char* hand;
        std::optional<PlayGuide> expected;
    } table[] = {
        {"the person leads", 2, Suit::spades, "", "5h 5h 3c", std::nullopt},
        {"a lead of mixed classes", 2, Suit::spades, "9h 9c", "5h 5h 3c", std::nullopt},
        {"none of the led suit", 2, Suit::spades, "9h 9h", "3c 4d As 2h", PlayGuide::unrestricted()},
        {"pair lead, exactly two copies of one card", 2, Suit::spades, "9h 9h", "5h 5h 3c 4d",
         guideOf(std::nullopt, counts("5h 5h"), false)},
        {"pair lead, the hand is the two copies", 2, Suit::spades, "9h 9h", "5h 5h",
         guideOf(std::nullopt, counts("5h 5h"), true)},
        {"pair lead, exactly two different cards", 2, Suit::spades, "9h 9h", "5h 9h 3c",
         guideOf(std::nullopt, counts("5h 9h"), false)},
        {"one card short of the lead", 2, Suit::spades, "9h 9h", "5h 3c 4c",
         guideOf(std::nullopt, counts("5h"), false)},
        {"the only pair must go", 2, Suit::spades, "9h 9h", "5h 5h 7h 8h 3c",
         guideOf(counts("5h 5h"), counts("5h 5h"), true)},
        {"either pair", 2, Suit::spades, "9h 9h", "5h 5h Kh Kh 8h 3c",
         guideOf(counts("5h 5h Kh Kh"), {}, false)},
        {"single lead, any heart", 2, Suit::spades, "9h", "3h 5h 3c",
         guideOf(counts("3h 5h"), {}, false)},
        {"trump pair led: level cards are trump", 2, Suit::spades, "2h 2h", "3s 3s 2c Ah Kh",
         guideOf(counts("3s 3s"), counts("3s 3s"), true)},
        {"tractor led into two separate pairs", 2, Suit::spades, "9h 9h Th Th", "3h 3h 7h 7h Kh Qh 3c",
         guideOf(counts("3h 3h 7h 7h"), counts("3h 3h 7h 7h"), true)},
        {"no trump suit: jokers and level cards follow a joker", 9, kNoTrump, "sj", "9d 9c bj 3c 4c",
         guideOf(counts("9d 9c bj"), {}, false)},
        {"tractor led, the tractor held", 2, Suit::spades, "9h 9h Th Th",
         "5h 5h 6h 6h 8h 3c", guideOf(counts("5h 5h 6h 6h"), counts("5h 5h 6h 6h"), true)},
    };
    for (const auto& row : table) {
        EXPECT_EQ(PlayGuide::forShengji(cards(row.lead), cards(row.hand), row.level, row.trump), row.expected)
            << row.what;
    }
}

// The candidate card sets of a lead of n singles into a holding of p pairs and
// s singles of the class are the x^n coefficient of (1 + x + x²)^p (1 + x)^s.
// Every one of them is legal (the lead has no pairs), so the guide stands or
// falls with the candidate cut alone.
TEST(ShengjiPlayGuide, NoGuideBeyondTheCandidateCut) {
    // 4 pairs and 9 singles of trump, 7 led: 5914 candidates.
    const auto under = cards("bj bj sj sj 2s 2s 2h 2h 2c 2d As Ks Qs Js Ts 9s 8s 3c 4c 5d");
    const auto guide = PlayGuide::forShengji(cards("3s 4s 5s 6s 7s 8s 9s"), under, 2, Suit::spades);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->eligible, counts("bj bj sj sj 2s 2s 2h 2h 2c 2d As Ks Qs Js Ts 9s 8s"));
    EXPECT_TRUE(guide->forced.empty());
    EXPECT_FALSE(guide->onlyPlay);

    // 1 pair and 14 singles of trump, 6 led: 6006 candidates.
    const auto over = cards("bj bj sj 2s 2h 2c 2d As Ks Qs Js Ts 9s 8s 7s 6s 3c");
    EXPECT_FALSE(PlayGuide::forShengji(cards("3s 4s 5s 3s 4s 5s"), over, 2, Suit::spades));
    EXPECT_FALSE(PlayGuide::forShengji(cards("3s 4s 5s 6s 7s 8s"), over, 2, Suit::spades));
}

// Against a guide built from every subset of the hand's positions that the
// follow rules accept: the enumeration of distinct card sets must find the
// same follows. Hands rich in pairs of the led class, and leads of singles,
// pairs, tractors and throws, so that the tractor rules come into play.
TEST(ShengjiPlayGuide, AgreesWithEverySubsetOfTheHand) {
    std::vector<Card> pack = Card::standardDeck();
    pack.push_back(Card::smallJoker());
    pack.push_back(Card::bigJoker());
    SeededGenerator rng(4202);
    int compared = 0;
    for (int round = 0; round < 150; ++round) {
        const SJRules rules{static_cast<std::int64_t>(2 + rng.nextBelow(13)),
                            rng.nextBelow(5) == 4 ? kNoTrump : std::optional<Suit>(kAllSuits[rng.nextBelow(4)])};
        const SJClass leadClass = rules.cardClass(pack[rng.nextBelow(pack.size())]);
        std::vector<Card> classPack;
        std::vector<Card> otherPack;
        for (const Card& c : pack) (rules.cardClass(c) == leadClass ? classPack : otherPack).push_back(c);
        std::sort(classPack.begin(), classPack.end(), [&](const Card& a, const Card& b) {
            return std::pair(rules.orderValue(a), a.id()) < std::pair(rules.orderValue(b), b.id());
        });

        // The lead: a run of 1 to 3 pairs from a random place of the class,
        // a single, or a throw of a pair and a single.
        std::vector<Card> lead;
        const std::size_t at = rng.nextBelow(classPack.size());
        switch (rng.nextBelow(4)) {
            case 0: lead = {classPack[at]}; break;
            case 1:
                lead = {classPack[at], classPack[at], classPack[(at + 3) % classPack.size()]};
                break;
            default: {
                const std::size_t pairs = 1 + rng.nextBelow(3);
                for (std::size_t i = 0; i < pairs && at + i < classPack.size(); ++i) {
                    lead.push_back(classPack[at + i]);
                    lead.push_back(classPack[at + i]);
                }
            }
        }

        // The hand: 5 to 7 class cards, each once or twice, the rest of other
        // classes; now and then a third copy of a class card, which no deck
        // holds (the guide then checks every candidate in full).
        shuffleSeeded(classPack, rng);
        shuffleSeeded(otherPack, rng);
        std::vector<Card> hand;
        const std::size_t kinds = 5 + rng.nextBelow(3);
        for (std::size_t i = 0; i < kinds && i < classPack.size(); ++i) {
            hand.push_back(classPack[i]);
            if (rng.nextBelow(3) != 0) hand.push_back(classPack[i]);
        }
        if (round % 5 == 0) hand.push_back(hand.front());
        for (std::size_t i = 0; hand.size() < 25 && i < otherPack.size(); ++i) hand.push_back(otherPack[i]);
        shuffleSeeded(hand, rng);

        std::vector<std::size_t> classPositions;
        for (std::size_t i = 0; i < hand.size(); ++i) {
            if (rules.cardClass(hand[i]) == leadClass) classPositions.push_back(i);
        }
        if (classPositions.size() <= lead.size()) continue;

        std::set<std::vector<std::int64_t>> seen;
        std::vector<std::vector<Card>> legal;
        const std::size_t n = classPositions.size();
        // Every mask of lead-size bits, in increasing order.
        for (std::uint32_t mask = (1u << lead.size()) - 1; mask < (1u << n);) {
            std::vector<Card> play;
            for (std::size_t bit = 0; bit < n; ++bit) {
                if (mask & (1u << bit)) play.push_back(hand[classPositions[bit]]);
            }
            std::vector<std::int64_t> ids;
            for (const Card& c : play) ids.push_back(c.id());
            std::sort(ids.begin(), ids.end());
            if (seen.insert(ids).second && rules.isLegalFollow(lead, hand, play)) legal.push_back(play);
            const std::uint32_t lowest = mask & (~mask + 1);
            const std::uint32_t ripple = mask + lowest;
            mask = ripple | (((mask ^ ripple) >> 2) / lowest);
        }
        ASSERT_FALSE(legal.empty()) << "round " << round;
        EXPECT_EQ(PlayGuide::forShengji(lead, hand, rules.level, rules.trump), PlayGuide::forClimbingGame(legal, false))
            << "round " << round;
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace zv::shengji
