/*
 * Checks the fixed list of computer players and the picking of seats from it. A seeded pick is
 * compared with a second pick from the same seed, with a shuffle of the roster done by the test
 * itself, and with literal lists of names; the unseeded pick is fed the same random words and
 * compared with the seeded one. Where the outcome is not spelled out, expectWellFormed holds the
 * rules a list of seats must meet. The generator's state is compared along with the seats, because
 * a pick that drew more or fewer words would shift whatever is drawn from that generator next.
 */
#include "core/BotProfile.h"

#include "core/AvatarLook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zv {
namespace {

// The order counts as much as the values: it is the order in which the candidates enter the
// shuffle, and "Bot n" takes its style by position, so swapping two entries changes the result of
// a given seed.
TEST(BotProfileTest, RosterIsTheEightPlayersInOrder) {
    const std::vector<BotProfile> expected{
        {"Mei", -0.03, 0.45, 0.05}, {"Wei", 0.02, 0.65, 0.15},  {"Rosa", 0.06, 0.35, 0.08},
        {"Sam", -0.05, 0.75, 0.20}, {"Hiro", 0.00, 0.55, 0.10}, {"Dana", 0.08, 0.50, 0.12},
        {"Jun", -0.02, 0.40, 0.03}, {"Lena", 0.03, 0.70, 0.18},
    };
    const std::vector<BotProfile>& roster = BotProfile::roster();
    // Stops the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(roster.size(), expected.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < roster.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(roster[i].name, expected[i].name);
        EXPECT_DOUBLE_EQ(roster[i].looseness, expected[i].looseness);
        EXPECT_DOUBLE_EQ(roster[i].aggression, expected[i].aggression);
        EXPECT_DOUBLE_EQ(roster[i].bluff, expected[i].bluff);
        // Aggression and bluff must lie in 0 to 1. Looseness has no such bound here, as it is an
        // offset that may be negative (−0.05 for Sam).
        EXPECT_GE(roster[i].aggression, 0.0);
        EXPECT_LE(roster[i].aggression, 1.0);
        EXPECT_GE(roster[i].bluff, 0.0);
        EXPECT_LE(roster[i].bluff, 1.0);
        names.insert(roster[i].name);
    }
    EXPECT_EQ(names.size(), 8u);
}


std::vector<std::string> namesOf(const std::vector<BotSeat>& seats) {
    std::vector<std::string> names;
    for (const BotSeat& seat : seats) names.push_back(seat.name);
    return names;
}

// The name must be a roster name: the iterator is dereferenced without a comparison with end().
// The reference returned points into the list behind roster().
const BotProfile& rosterEntry(const std::string& name) {
    const auto& roster = BotProfile::roster();
    return *std::find_if(roster.begin(), roster.end(), [&](const BotProfile& p) { return p.name == name; });
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test. The
// space is part of the prefix; what follows it is not looked at.
bool isNumbered(const std::string& name) { return name.rfind("Bot ", 0) == 0; }

// Every seat: its name on the profile, the given stack, a roster style
// unchanged for a roster name and the style of roster entry (n − 1) mod 8 for
// "Bot n"; no name twice, none excluded, and no two avatars alike (a symbol
// each while there are twelve or fewer seats).
void expectWellFormed(const std::vector<BotSeat>& seats, std::int64_t stack,
                      const std::vector<std::string>& excluded = {}) {
    std::set<std::string> names;
    std::set<int> symbols;
    for (const BotSeat& seat : seats) {
        SCOPED_TRACE(seat.name);
        EXPECT_EQ(seat.profile.name, seat.name);
        EXPECT_EQ(seat.stack, stack);
        if (isNumbered(seat.name)) {
            // Position 4 is the first character after "Bot ". For "Bot 10" the index below is (10
            // − 1) mod 8 = 1, which is Wei's style.
            const int n = std::stoi(seat.name.substr(4));
            const BotProfile& style = BotProfile::roster()[static_cast<std::size_t>(n - 1) % 8];
            EXPECT_EQ(seat.profile, (BotProfile{seat.name, style.looseness, style.aggression, style.bluff}));
        } else {
            EXPECT_EQ(seat.profile, rosterEntry(seat.name));
        }
        // insert() reports false in second when the name was already in the set, so the repeat is
        // reported at the seat that causes it.
        EXPECT_TRUE(names.insert(seat.name).second) << "the name repeats";
        EXPECT_TRUE(std::find(excluded.begin(), excluded.end(), seat.name) == excluded.end()) << "excluded";
        symbols.insert(AvatarLook::of(seat.name).symbol);
    }
    // Up to twelve seats the number of symbols must equal the number of seats. Above that it can
    // only show that the whole set of symbols is in use: seventeen seats must still give twelve.
    EXPECT_EQ(symbols.size(), std::min<std::size_t>(seats.size(), kAvatarSymbolCount)) << "avatars repeat";
}

TEST(BotProfilePick, SameSeedGivesSameSeatsAndGeneratorState) {
    for (std::uint64_t seed : {1ull, 2ull, 99ull, 0xDEADBEEFull}) {
        SCOPED_TRACE(seed);
        SeededGenerator a(seed);
        SeededGenerator b(seed);
        const auto first = BotProfile::pickSeeded(5, {"Rosa"}, 1500, a);
        const auto second = BotProfile::pickSeeded(5, {"Rosa"}, 1500, b);
        EXPECT_EQ(first, second);
        EXPECT_EQ(a.state, b.state);
        expectWellFormed(first, 1500, {"Rosa"});
    }
}

TEST(BotProfilePick, ManySeedsSeatDifferentNamesAndAvatarsAndNeverTheDealer) {
    // Mei, Dana and Lena share a symbol, and so do Hiro and Jun, whose
    // avatars are the same altogether.
    ASSERT_EQ(AvatarLook::of("Mei").symbol, AvatarLook::of("Dana").symbol);
    // The loops below prove something about repeated avatars only while the roster really contains
    // such clashes, so that premise is asserted before they run.
    ASSERT_EQ(AvatarLook::of("Hiro"), AvatarLook::of("Jun"));
    // The lists mix roster names with names such as "You" or "Ann" that take no candidate away.
    // The last one removes a player from each of the two groups that share a symbol.
    const std::vector<std::vector<std::string>> exclusions{
        {}, {"You", "Mei"}, {"You", "Wei"}, {"Ann", "Lan"}, {"Host", "Rosa", "Sam", "Bao"}, {"Hiro", "Mei"}};
    for (const auto& excluded : exclusions) {
        for (int count = 0; count <= 9; ++count) {
            for (std::uint64_t seed = 1; seed <= 60; ++seed) {
                SCOPED_TRACE(::testing::Message() << "count " << count << ", seed " << seed << ", excluding "
                                                  << excluded.size());
                SeededGenerator rng(seed);
                const auto seats = BotProfile::pickSeeded(count, excluded, 1000, rng);
                ASSERT_EQ(seats.size(), static_cast<std::size_t>(count));
                expectWellFormed(seats, 1000, excluded);
                // The checks in expectWellFormed do not end the caller when they fail. Without
                // this return, one broken rule could be reported again for up to 3600 picks (6
                // lists, 10 counts, 60 seeds).
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

TEST(BotProfilePick, TakesTheShuffledRosterPassingOverAvatarsAlreadySeated) {
    // The candidates in roster order, shuffled by the same generator: the
    // pick's roster players are that order without the repeated avatars, and
    // it leaves the generator where the shuffle does (seven draws for eight
    // candidates, even for no seat).
    struct Case {
        int count;
        std::vector<std::string> excluded;
    };
    // "Nobody" is not in the roster, so that case leaves six candidates. The last case leaves Lena
    // alone, a shuffle of one name.
    const Case cases[] = {
        {8, {}},
        {3, {}},
        {0, {}},
        {7, {"Rosa"}},
        {4, {"Mei", "Lena", "Nobody"}},
        {1, {"Mei", "Wei", "Rosa", "Sam", "Hiro", "Dana", "Jun"}},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(::testing::Message() << "count " << c.count << ", excluded " << c.excluded.size()
                                              << ", seed " << seed);
            std::vector<std::string> shuffled;
            for (const BotProfile& p : BotProfile::roster()) {
                // Excluded names go before the shuffle, not after it: the length of the list
                // decides how many words are drawn, and so both the order and the final state.
                if (std::find(c.excluded.begin(), c.excluded.end(), p.name) == c.excluded.end())
                    shuffled.push_back(p.name);
            }
            SeededGenerator reference(seed);
            shuffleSeeded(shuffled, reference);
            std::vector<std::string> expected;
            std::set<int> symbols;
            // The count is tested before the insertion, so a full table adds no more symbols. A
            // name whose symbol is already in the set is skipped: if Hiro comes before Jun, Jun is
            // passed over.
            for (const std::string& name : shuffled)
                if (static_cast<int>(expected.size()) < c.count && symbols.insert(AvatarLook::of(name).symbol).second)
                    expected.push_back(name);

            SeededGenerator rng(seed);
            const auto seats = BotProfile::pickSeeded(c.count, c.excluded, 2000, rng);
            std::vector<std::string> rosterNames = namesOf(seats);
            // Numbered players fill up the table when the roster runs out of new avatars. With
            // eight seats and nobody excluded, five roster names are left to compare and three
            // numbered ones are dropped.
            std::erase_if(rosterNames, isNumbered);
            EXPECT_EQ(rosterNames, expected);
            EXPECT_EQ(namesOf(seats).size(), static_cast<std::size_t>(c.count));
            EXPECT_EQ(rng.state, reference.state);
            expectWellFormed(seats, 2000, c.excluded);
        }
    }
}

TEST(BotProfilePick, NumberedPlayersTakeTheFirstFreeNumberWithANewAvatar) {
    // The roster offers five different avatars; after them, seat k is the
    // first "Bot n" from n = k + 1 on whose symbol is new.
    struct Case {
        const char* name;
        int count;
        std::vector<std::string> excluded;
        std::vector<std::string> numbered;
    };
    // In the first case five roster players sit, so the search for the sixth seat starts at "Bot
    // 6" and settles on "Bot 8", the numbers before it repeating a seated symbol. With "Bot 8"
    // excluded the same search goes on to "Bot 9".
    const Case cases[] = {
        {"nine from the whole roster", 9, {}, {"Bot 8", "Bot 10", "Bot 16", "Bot 20"}},
        {"a human named Rosa", 8, {"Rosa"}, {"Bot 5", "Bot 8", "Bot 10", "Bot 16"}},
        {"every name excluded", 3, {"Mei", "Wei", "Rosa", "Sam", "Hiro", "Dana", "Jun", "Lena"},
         {"Bot 1", "Bot 2", "Bot 5"}},
        {"a human named Bot 8", 7, {"Bot 8"}, {"Bot 9", "Bot 10"}},
        {"seventeen: new colours once every symbol is seated", 17, {},
         {"Bot 8", "Bot 10", "Bot 16", "Bot 20", "Bot 41", "Bot 88", "Bot 110", "Bot 113", "Bot 118", "Bot 120",
          "Bot 122", "Bot 126"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Up to twelve seats the seed does not affect the numbers: the shuffle decides which of
        // Mei, Dana and Lena sits, but their common symbol is seated either way.
        SeededGenerator rng(11);
        const auto seats = BotProfile::pickSeeded(c.count, c.excluded, 500, rng);
        ASSERT_EQ(seats.size(), static_cast<std::size_t>(c.count));
        expectWellFormed(seats, 500, c.excluded);
        std::vector<std::string> numbered = namesOf(seats);
        std::erase_if(numbered, [](const std::string& name) { return !isNumbered(name); });
        EXPECT_EQ(numbered, c.numbered);
    }
}

TEST(BotProfilePick, ExclusionIsExactAndZeroSeatsStillShuffle) {
    // Names in another case, with a trailing space or not in the roster
    // change nothing.
    SeededGenerator plain(3);
    SeededGenerator rng(3);
    // Each side has a generator of its own with the same seed, because the two arguments may be
    // evaluated in either order.
    EXPECT_EQ(BotProfile::pickSeeded(8, {"mei", "Rosa ", "Bao"}, 100, rng), BotProfile::pickSeeded(8, {}, 100, plain));

    SeededGenerator zero(3);
    SeededGenerator shuffled(3);
    // Only the length matters here: eight elements of any kind make the shuffle draw as many words
    // as the eight roster names do.
    std::vector<int> eight{0, 1, 2, 3, 4, 5, 6, 7};
    shuffleSeeded(eight, shuffled);
    EXPECT_TRUE(BotProfile::pickSeeded(0, {}, 100, zero).empty());
    EXPECT_EQ(zero.state, shuffled.state);
    EXPECT_TRUE(BotProfile::pick(0, {}, 100).empty());
}

TEST(BotProfilePick, UnseededPickDrawsLikeTheSeededOne) {
    for (std::uint64_t seed : {5ull, 6ull, 7ull}) {
        SCOPED_TRACE(seed);
        SeededGenerator rng(seed);
        // The generator is shared, not captured by value, so that a copy of the callable still
        // advances this one state, which is read back after the pick.
        auto source = std::make_shared<SeededGenerator>(seed);
        const RandomSource words = [source] { return source->next(); };
        EXPECT_EQ(BotProfile::pick(9, {"Sam"}, 750, words), BotProfile::pickSeeded(9, {"Sam"}, 750, rng));
        EXPECT_EQ(source->state, rng.state);
    }
    // Without a source the result cannot be predicted, so only the number of seats and the general
    // rules are checked.
    const auto system = BotProfile::pick(9, {"Jun", "Wei"}, 300);
    ASSERT_EQ(system.size(), 9u);
    expectWellFormed(system, 300, {"Jun", "Wei"});
}

}  // namespace
}  // namespace zv
