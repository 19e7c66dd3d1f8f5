/*
 * Pins the random number code to exact outputs, because a given seed must reproduce the same draws
 * and the same card order. Two kinds of word source feed the procedures: a seeded generator, whose
 * state reveals how many words were taken, and a scripted list that forces chosen words, including
 * ones that must be rejected. Higher draws (ranges, real numbers, list elements, seeds, shuffles)
 * are checked against the bounded draw they build on. Many tests therefore check two things, the
 * value and the number of words consumed, since one extra or missing word would shift whatever is
 * drawn next.
 */
#include "core/SeededGenerator.h"

#include "CardPrinting.h"
#include "core/BotProfile.h"
#include "core/Card.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <set>
#include <stdexcept>
#include <vector>

namespace zv {
namespace {

// The state grows by this amount for each word, modulo 2^64, so a state of seed + k × kGamma shows
// that k words were drawn.
constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kTwo63 = std::uint64_t{1} << 63;
constexpr std::int64_t kMinInt = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxInt = std::numeric_limits<std::int64_t>::max();

// Hands out the given words in order and counts how many were taken; running
// past the end throws, which fails the test.
struct ScriptedWords {
    std::vector<std::uint64_t> words;
    std::size_t taken = 0;

    explicit ScriptedWords(std::initializer_list<std::uint64_t> list) : words(list) {}

    std::uint64_t operator()() {
        if (taken >= words.size()) throw std::runtime_error("drew more words than scripted");
        return words[taken++];
    }

    // The same script as a RandomSource, for the system-source procedures.
    RandomSource source() {
        // The lambda keeps a pointer to this object, so the script must outlive the source, and
        // words drawn through the source are counted in `taken` here.
        return [this] { return (*this)(); };
    }
};

TEST(SeededGeneratorTest, SplitMix64KnownOutputs) {
    SeededGenerator zero(0);
    EXPECT_EQ(zero.next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(zero.next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(zero.next(), 0x06C45D188009454Full);
    EXPECT_EQ(zero.state, 3 * kGamma);

    SeededGenerator one(1);
    EXPECT_EQ(one.state, 1u);
    EXPECT_EQ(one.next(), 0x910A2DEC89025CC1ull);
}

TEST(SeededGeneratorTest, SameSeedSameSequenceAndCopiesAreIndependent) {
    SeededGenerator a(12345);
    SeededGenerator b(12345);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.next(), b.next());

    // A copy takes the current state with it and shares nothing afterwards, so the three draws
    // from `a` leave it where it was.
    SeededGenerator copy = a;
    const std::uint64_t first = a.next();
    a.next();
    a.next();
    EXPECT_EQ(copy.next(), first);
    EXPECT_NE(copy.state, a.state);
}

TEST(SeededGeneratorTest, NextBelowOneIsZeroAndStillConsumesAWord) {
    SeededGenerator rng(99);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(rng.nextBelow(1), 0u);
        EXPECT_EQ(rng.state, 99 + static_cast<std::uint64_t>(i) * kGamma);
    }
}

TEST(SeededGeneratorTest, NextBelowStaysInBoundsAndMatchesTheBoundedDraw) {
    SeededGenerator rng(7);
    // A twin with the same seed feeds the free function. If the two procedures ever used a
    // different number of words, the sequences would drift apart and later comparisons fail. The
    // bound 2^63 + 1 makes this a real test of redrawing, as nearly half of the possible words are
    // rejected for it.
    SeededGenerator words(7);
    for (std::uint64_t n : std::initializer_list<std::uint64_t>{2, 3, 52, 1000, kTwo63 + 1}) {
        for (int i = 0; i < 200; ++i) {
            const std::uint64_t value = rng.nextBelow(n);
            ASSERT_LT(value, n);
            ASSERT_EQ(value, boundedDraw(n, [&] { return words.next(); }));
        }
    }
}

TEST(SeededGeneratorTest, BoundOfZeroStopsTheProgram) {
    SeededGenerator rng(1);
    // EXPECT_DEATH runs the statement in a child process and the empty pattern accepts whatever
    // message it prints. The two range calls are also bounds of zero: 5 ..< 5 holds no value, and
    // 5 ... 4 has 4 − 5 + 1 = 0 values.
    EXPECT_DEATH(rng.nextBelow(0), "");
    EXPECT_DEATH(systemBelow(0), "");
    EXPECT_DEATH(rng.nextInRange(5, 5), "");
    EXPECT_DEATH(rng.nextInClosedRange(5, 4), "");
}

TEST(BoundedDrawTest, MaxBoundRejectsOnlyAZeroLowHalf) {
    // For n = 2^64 − 1 the low half of r × n is −r, below n for most words, but
    // the threshold 2^64 mod n is 1: only a word of 0 is redrawn.
    ScriptedWords once{7};
    // The result is the high half of the product: 7 × (2^64 − 1) = 6 × 2^64 + (2^64 − 7), which
    // gives 6.
    EXPECT_EQ(boundedDraw(UINT64_MAX, once), 6u);
    EXPECT_EQ(once.taken, 1u);

    ScriptedWords top{UINT64_MAX};
    EXPECT_EQ(boundedDraw(UINT64_MAX, top), UINT64_MAX - 1);
    EXPECT_EQ(top.taken, 1u);

    ScriptedWords rejected{0, 0, 5};
    EXPECT_EQ(boundedDraw(UINT64_MAX, rejected), 4u);
    EXPECT_EQ(rejected.taken, 3u);
}

TEST(BoundedDrawTest, RejectsBelowTheThresholdNotBelowTheBound) {
    // n = 2^63 + 1: the threshold 2^64 mod n is 2^63 − 1. A word whose low half
    // falls in [threshold, n) is kept; one below the threshold is redrawn.
    const std::uint64_t n = kTwo63 + 1;
    // 2^63 × (2^63 + 1) = 2^126 + 2^63, so the high half is 2^62. The low half is below n but not
    // below the threshold, which is the case a simpler test against n would reject.
    ScriptedWords kept{kTwo63};  // low half 2^63
    EXPECT_EQ(boundedDraw(n, kept), std::uint64_t{1} << 62);
    EXPECT_EQ(kept.taken, 1u);

    // The last word gives (2^63 − 1) × (2^63 + 1) = 2^126 − 1, whose high half is 2^62 − 1.
    ScriptedWords redrawn{2, 4, kTwo63 - 1};  // low halves 2, 4, then 2^64 − 1
    EXPECT_EQ(boundedDraw(n, redrawn), (std::uint64_t{1} << 62) - 1);
    EXPECT_EQ(redrawn.taken, 3u);
}

TEST(BoundedDrawTest, SystemBelowUsesTheSameProcedure) {
    ScriptedWords script{0, 0, 5};
    EXPECT_EQ(systemBelow(UINT64_MAX, script.source()), 4u);
    EXPECT_EQ(script.taken, 3u);

    // The default source cannot be predicted, so just the bound is checked.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(systemBelow(10), 10u);
}

TEST(RangeDrawTest, HalfOpenAndClosedRanges) {
    struct Case {
        std::int64_t lo, hi;
        bool closed;
        std::uint64_t word;
        std::int64_t expected;
    };
    // A word of 2^64 − 1 draws the top of the range, a word of 1 its bottom.
    const Case cases[] = {
        {10, 13, false, UINT64_MAX, 12},
        {10, 13, false, 1, 10},
        {10, 13, true, UINT64_MAX, 13},
        {10, 13, true, 1, 10},
        {-5, -2, false, UINT64_MAX, -3},
        {-5, -2, true, UINT64_MAX, -2},
        {7, 7, true, 12345, 7},
        {kMinInt, kMaxInt, false, UINT64_MAX, kMaxInt - 1},
        {kMinInt, kMaxInt, false, 1, kMinInt},
        {kMinInt + 1, kMaxInt, true, UINT64_MAX, kMaxInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << (c.closed ? " ... " : " ..< ") << c.hi);
        ScriptedWords script{c.word};
        const std::int64_t value = c.closed ? drawInClosedRange(c.lo, c.hi, script) : drawInRange(c.lo, c.hi, script);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(script.taken, 1u);
    }
}

// The closed range over every 64-bit value has 2^64 members, a count that wraps to 0 and cannot
// serve as a bound. The word is added to the low end instead: −2^63 + (2^63 + 5) = 5.
TEST(RangeDrawTest, FullClosedRangeTakesOneRawWord) {
    // A raw word 0 would be redrawn by a bounded draw; here it is used as is.
    ScriptedWords zero{0};
    EXPECT_EQ(drawInClosedRange(kMinInt, kMaxInt, zero), kMinInt);
    EXPECT_EQ(zero.taken, 1u);
    ScriptedWords word{kTwo63 + 5};
    EXPECT_EQ(systemInClosedRange(kMinInt, kMaxInt, word.source()), 5);

    SeededGenerator rng(3);
    SeededGenerator raw(3);
    // Adding 2^63 modulo 2^64 is the same as starting from kMinInt, so both sides can be compared
    // as unsigned values.
    EXPECT_EQ(static_cast<std::uint64_t>(rng.nextInClosedRange(kMinInt, kMaxInt)), raw.next() + kTwo63);
    EXPECT_EQ(rng.state, raw.state);
}

TEST(RangeDrawTest, SeededRangesAddTheBoundedDrawToTheLowEnd) {
    SeededGenerator rng(21);
    SeededGenerator copy = rng;
    EXPECT_EQ(rng.nextInRange(-10, 10), -10 + static_cast<std::int64_t>(copy.nextBelow(20)));
    EXPECT_EQ(rng.nextInClosedRange(-10, 10), -10 + static_cast<std::int64_t>(copy.nextBelow(21)));
    EXPECT_EQ(rng.state, copy.state);
}

TEST(RealDrawTest, UnitDrawUsesTheLow53Bits) {
    const std::pair<std::uint64_t, double> cases[] = {
        {0, 0.0},
        {std::uint64_t{1} << 53, 0.0},  // only bit 53 set: outside the low 53 bits
        {UINT64_MAX, 1.0 - 0x1p-53},
        {std::uint64_t{1} << 52, 0.5},
        {(std::uint64_t{0xFFF} << 52) | 1, 0.5 + 0x1p-53},
    };
    for (const auto& [word, expected] : cases) {
        ScriptedWords script{word};
        EXPECT_EQ(drawUnitDouble(script), expected) << std::hex << word;
    }
    SeededGenerator rng(0);
    // The first word for seed 0 is 0xE220A8397B1DCDAF; dropping the top 11 bits leaves
    // 0xA8397B1DCDAF.
    EXPECT_EQ(rng.nextUnitDouble(), static_cast<double>(0xA8397B1DCDAFull) * 0x1p-53);
}

TEST(RealDrawTest, ClosedRangeGivesExactlyTheTopForTheLastStep) {
    // 0.3 + (0.9 − 0.3) is not 0.9 in doubles; the top step must give b itself.
    ScriptedWords top{UINT64_MAX};  // k = 2^53
    // k runs over 2^53 + 1 steps, 0 to 2^53 inclusive, which is what makes both ends reachable.
    EXPECT_EQ(drawDoubleInClosedRange(0.3, 0.9, top), 0.9);

    ScriptedWords bottom{1};  // k = 0
    EXPECT_EQ(drawDoubleInClosedRange(0.3, 0.9, bottom), 0.3);

    ScriptedWords middle{kTwo63};  // k = 2^52
    // Half of the way: −1 + 4 × 2^52 / 2^53 = 1.
    EXPECT_EQ(drawDoubleInClosedRange(-1.0, 3.0, middle), 1.0);

    SeededGenerator rng(5);
    for (int i = 0; i < 1000; ++i) {
        const double value = rng.nextDoubleInClosedRange(-0.05, 0.08);
        ASSERT_GE(value, -0.05);
        ASSERT_LE(value, 0.08);
    }
}

TEST(RandomElementTest, EmptyListGivesNothingAndDrawsNothing) {
    SeededGenerator rng(8);
    const std::vector<int> empty;
    // The empty case has to be settled before drawing, since a bound of zero ends the program.
    EXPECT_EQ(randomElementSeeded(empty, rng), nullptr);
    EXPECT_EQ(rng.state, 8u);
    ScriptedWords script{};
    EXPECT_EQ(randomElementSystem(empty, script.source()), nullptr);
    EXPECT_EQ(script.taken, 0u);
}

TEST(RandomElementTest, PicksTheElementAtTheBoundedDraw) {
    const std::vector<int> list{10, 20, 30, 40, 50};
    SeededGenerator rng(8);
    SeededGenerator copy(8);
    for (int i = 0; i < 20; ++i) {
        // The result points into `list`, so it is valid only while the list is alive and
        // unchanged.
        const int* picked = randomElementSeeded(list, rng);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(*picked, list[copy.nextBelow(list.size())]);
    }
    ScriptedWords script{UINT64_MAX};
    const int* last = randomElementSystem(list, script.source());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(*last, 50);
}

TEST(RandomSeedTest, NeverZero) {
    // A zero word is redrawn, and a word of 1 draws 0 below 2^64 − 1: seed 1.
    ScriptedWords lowest{0, 1};
    // The seed is 1 plus a draw below 2^64 − 1, which covers 1 to 2^64 − 1 without overflow.
    EXPECT_EQ(randomSeed(lowest.source()), 1u);
    EXPECT_EQ(lowest.taken, 2u);

    ScriptedWords highest{UINT64_MAX};
    EXPECT_EQ(randomSeed(highest.source()), UINT64_MAX);

    for (int i = 0; i < 1000; ++i) ASSERT_NE(randomSeed(), 0u);
}

TEST(ShuffleTest, KnownSeededOrder) {
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    SeededGenerator rng(42);
    shuffleSeeded(list, rng);
    // A literal order, not a property: a change of swap direction, bounds or draw procedure would
    // alter what existing seeds produce and fails here.
    EXPECT_EQ(list, (std::vector<int>{7, 2, 4, 5, 1, 9, 6, 3, 8, 0}));
    EXPECT_EQ(rng.state, 0x8FF34785799E5CE7ull);
    EXPECT_EQ(rng.state, 42 + 9 * kGamma);  // nine words, none rejected
}

TEST(ShuffleTest, SeedOneDeckOrder) {
    std::vector<Card> deck = Card::standardDeck();
    SeededGenerator rng(1);
    shuffleSeeded(deck, rng);
    ASSERT_EQ(deck.size(), 52u);
    EXPECT_EQ(deck[0], (Card{5, Suit::hearts}));
    EXPECT_EQ(deck[1], (Card{2, Suit::spades}));
    EXPECT_EQ(deck[2], (Card{13, Suit::spades}));

    // The same seed on another table deals the same order; the deck keeps its cards.
    std::vector<Card> other = Card::standardDeck();
    SeededGenerator otherRng(1);
    shuffleSeeded(other, otherRng);
    EXPECT_EQ(other, deck);
    std::set<std::int64_t> ids;
    // Ids go into a set, so a duplicated or lost card would leave fewer than 52.
    for (const Card& card : deck) ids.insert(card.id());
    EXPECT_EQ(ids.size(), 52u);
}

TEST(ShuffleTest, FewerThanTwoItemsDrawNothing) {
    // A shuffle of n items takes n − 1 bounded draws, hence none for zero or one item, and the
    // state stays at its seed.
    SeededGenerator rng(77);
    std::vector<int> empty;
    shuffleSeeded(empty, rng);
    std::vector<int> single{4};
    shuffleSeeded(single, rng);
    EXPECT_EQ(rng.state, 77u);
    EXPECT_EQ(single, std::vector<int>{4});

    ScriptedWords script{};
    shuffleSystem(empty, script.source());
    shuffleSystem(single, script.source());
    EXPECT_EQ(script.taken, 0u);
}

TEST(ShuffleTest, ForwardWithDecreasingBounds) {
    // Each top word draws bound − 1: swap position i with the last one, for
    // bounds 4, 3, 2 in turn.
    std::vector<int> list{0, 1, 2, 3};
    ScriptedWords script{UINT64_MAX, UINT64_MAX, UINT64_MAX};
    shuffleSystem(list, script.source());
    // Step by step: 0123 becomes 3120 (swap 0 and 3), then 3021 (swap 1 and 3), then 3012 (swap 2
    // and 3).
    EXPECT_EQ(list, (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(script.taken, 3u);

    // Words of 1 draw 0 every time: nothing moves.
    std::vector<int> still{0, 1, 2, 3, 4};
    // Five items use bounds 5, 4, 3 and 2; the last position needs no draw.
    ScriptedWords ones{1, 1, 1, 1};
    shuffleSystem(still, ones.source());
    EXPECT_EQ(still, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ones.taken, 4u);
}

TEST(ShuffleTest, SystemShuffleKeepsTheItems) {
    std::vector<BotProfile> profiles = BotProfile::roster();
    // No seed here, so the order is unknown and the check is that eight distinct names survive.
    shuffleSystem(profiles);
    ASSERT_EQ(profiles.size(), 8u);
    std::set<std::string> names;
    for (const BotProfile& profile : profiles) names.insert(profile.name);
    EXPECT_EQ(names.size(), 8u);
}

}  // namespace
}  // namespace zv
