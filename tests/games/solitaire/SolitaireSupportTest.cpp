/*
 * Checks the solitaire containers and the small sort against simpler references. Piles and KeySet
 * run beside standard containers through seeded random operations, so a failing run can be
 * repeated exactly. The sort is tried on each input of 0s and 1s, and ChunkedList on values whose
 * addresses are remembered. A model changes right beside the object it mirrors; a branch that
 * updated just one of them would make a later comparison fail.
 */
#include "games/solitaire/SolitaireSupport.h"

#include "core/SeededGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace zv::solitaire {
namespace {

TEST(SolitairePiles, BehaveLikeSeparateListsUnderEveryOperation) {
    constexpr std::size_t kPiles = 5;
    using TestPiles = Piles<40, kPiles>;
    SeededGenerator rng(7);
    TestPiles piles;
    std::vector<std::vector<std::uint8_t>> model(kPiles);
    std::uint8_t nextCard = 0;
    auto total = [&] {
        std::size_t n = 0;
        for (const auto& pile : model) n += pile.size();
        return n;
    };
    for (int step = 0; step < 3000; ++step) {
        const auto a = static_cast<std::size_t>(rng.nextBelow(kPiles));
        const auto b = static_cast<std::size_t>(rng.nextBelow(kPiles));
        switch (rng.nextBelow(4)) {
            case 0:
                // The piles share room for 40 cards, so a push at 40 is skipped on both sides.
                if (total() < 40) {
                    piles.push(a, nextCard);
                    model[a].push_back(nextCard);
                    nextCard = static_cast<std::uint8_t>((nextCard + 1) % 200);
                }
                break;
            case 1:
                if (!model[a].empty()) {
                    ASSERT_EQ(piles.pop(a), model[a].back());
                    model[a].pop_back();
                }
                break;
            case 2:
                if (a != b && !model[a].empty()) {
                    // From one card up to the whole pile: with three cards nextBelow gives 0 to 2,
                    // so count is 1 to 3. The guard above keeps nextBelow from being given 0.
                    const auto count = 1 + static_cast<std::size_t>(rng.nextBelow(model[a].size()));
                    piles.moveTop(a, count, b);
                    // The copy comes before the resize, which destroys the source cards. It also
                    // needs a and b to differ, as a vector cannot insert a range of itself.
                    model[b].insert(model[b].end(), model[a].end() - static_cast<std::ptrdiff_t>(count), model[a].end());
                    model[a].resize(model[a].size() - count);
                }
                break;
            case 3:
                piles.reverse(a);
                std::reverse(model[a].begin(), model[a].end());
                break;
        }
        for (std::size_t p = 0; p < kPiles; ++p) {
            const auto pile = piles.pile(p);
            ASSERT_EQ(std::vector<std::uint8_t>(pile.begin(), pile.end()), model[p]) << "step " << step;
            ASSERT_EQ(piles.empty(p), model[p].empty());
            if (!model[p].empty()) {
                ASSERT_EQ(piles.top(p), model[p].back());
            }
        }
        // Unused bytes stay marked, so equal piles compare equal.
        for (std::size_t i = piles.total(); i < 40; ++i) ASSERT_EQ(piles.cards[i], TestPiles::kNoCard);
    }
}

TEST(SolitairePiles, MergingIntoTheEmptyPileBeforeHandsOverEveryCard) {
    Piles<10, 3> piles;
    piles.push(0, 1);
    piles.push(2, 7);
    piles.push(2, 8);
    // Pile 1 is empty between two filled piles; 7 and 8 must arrive there in order, without the 1
    // of pile 0.
    piles.mergeIntoPrevious(2);
    EXPECT_TRUE(piles.empty(2));
    EXPECT_EQ(std::vector<std::uint8_t>(piles.pile(1).begin(), piles.pile(1).end()), (std::vector<std::uint8_t>{7, 8}));
}

template <std::size_t N>
bool sortsEveryZeroOneInput() {
    for (unsigned bits = 0; bits < (1u << N); ++bits) {
        std::array<int, N> values;
        // Bit i becomes element i: with N = 4, bits = 6 gives 0, 1, 1, 0. For N = 10 the loop
        // tries 1024 inputs.
        for (std::size_t i = 0; i < N; ++i) values[i] = (bits >> i) & 1;
        sortSmall(values);
        if (!std::is_sorted(values.begin(), values.end())) return false;
    }
    return true;
}

TEST(SolitaireSort, SortsShortArraysOfEverySizeUsed) {
    // A comparator network sorts every input when it sorts every input of 0s and 1s.
    EXPECT_TRUE(sortsEveryZeroOneInput<4>());
    EXPECT_TRUE(sortsEveryZeroOneInput<8>());
    EXPECT_TRUE(sortsEveryZeroOneInput<10>());
    EXPECT_TRUE(sortsEveryZeroOneInput<5>());
    // Two of these values have the top bit set, so comparing them as signed numbers would put them
    // first; the two 7s cover equal keys.
    std::array<std::uint64_t, 10> wide{UINT64_MAX, 0, 5, 1ull << 63, 7, 7, 3, 42, 1, 2};
    sortSmall(wide);
    EXPECT_TRUE(std::is_sorted(wide.begin(), wide.end()));
}

TEST(SolitaireKeySet, HoldsEachKeyOnceAcrossGrowthAndClearing) {
    KeySet keys;
    std::set<std::uint64_t> model;
    SeededGenerator rng(3);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 20000; ++i) {
            // Small keys repeat often; 0 is a key like any other.
            const std::uint64_t key = i % 3 == 0 ? rng.nextBelow(500) : rng.next();
            ASSERT_EQ(keys.insert(key), model.insert(key).second);
        }
        EXPECT_EQ(keys.size(), model.size());
        for (std::uint64_t key : model) ASSERT_TRUE(keys.contains(key));
        keys.clear();
        EXPECT_EQ(keys.size(), 0u);
        // The model still holds the removed keys here, so it is cleared only after this check. The
        // second round then refills the same KeySet.
        for (std::uint64_t key : model) ASSERT_FALSE(keys.contains(key));
        model.clear();
    }
}

TEST(SolitaireChunkedList, KeepsEveryValueInPlaceAcrossChunks) {
    ChunkedList<std::uint64_t, 16> list;
    std::vector<const std::uint64_t*> addresses;
    for (std::uint64_t i = 0; i < 100; ++i) {
        list.push_back(i * i);
        addresses.push_back(&list[static_cast<std::size_t>(i)]);
    }
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(list[i], i * i);
        EXPECT_EQ(&list[i], addresses[i]);  // appending never moved it
    }
    // Six chunks of 16 hold just 96 values, so 100 need a seventh, and bytes counts it whole.
    EXPECT_EQ(list.bytes(), 7u * 16 * sizeof(std::uint64_t));
    list.clear();
    EXPECT_EQ(list.size(), 0u);
    list.push_back(5);
    EXPECT_EQ(list[0], 5u);
    EXPECT_EQ(list.bytes(), 7u * 16 * sizeof(std::uint64_t));  // the chunks are kept
}

}  // namespace
}  // namespace zv::solitaire
