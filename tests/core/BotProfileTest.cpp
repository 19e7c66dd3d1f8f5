#include "core/BotProfile.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace zv {
namespace {

TEST(BotProfileTest, RosterIsTheEightPlayersInOrder) {
    const std::vector<BotProfile> expected{
        {"Mei", -0.03, 0.45, 0.05}, {"Wei", 0.02, 0.65, 0.15},  {"Rosa", 0.06, 0.35, 0.08},
        {"Sam", -0.05, 0.75, 0.20}, {"Hiro", 0.00, 0.55, 0.10}, {"Dana", 0.08, 0.50, 0.12},
        {"Jun", -0.02, 0.40, 0.03}, {"Lena", 0.03, 0.70, 0.18},
    };
    const std::vector<BotProfile>& roster = BotProfile::roster();
    ASSERT_EQ(roster.size(), expected.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < roster.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(roster[i].name, expected[i].name);
        EXPECT_DOUBLE_EQ(roster[i].looseness, expected[i].looseness);
        EXPECT_DOUBLE_EQ(roster[i].aggression, expected[i].aggression);
        EXPECT_DOUBLE_EQ(roster[i].bluff, expected[i].bluff);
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

const BotProfile& rosterEntry(const std::string& name) {
    const auto& roster = BotProfile::roster();
    return *std::find_if(roster.begin(), roster.end(), [&](const BotProfile& p) { return p.name == name; });
}

// Every seat: its name on the profile, the given stack, and a roster style
// unchanged for a roster name.
void expectWellFormed(const std::vector<BotSeat>& seats, std::int64_t stack) {
    for (const BotSeat& seat : seats) {
        SCOPED_TRACE(seat.name);
        EXPECT_EQ(seat.profile.name, seat.name);
        EXPECT_EQ(seat.stack, stack);
        if (seat.name.rfind("Bot ", 0) != 0) {
            EXPECT_EQ(seat.profile, rosterEntry(seat.name));
        }
    }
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
        expectWellFormed(first, 1500);
    }
}

TEST(BotProfilePick, ShufflesTheCandidatesWithTheStandardShuffle) {
    // The candidates in roster order, shuffled by the same generator: the
    // pick's seats are exactly that order, and it leaves the generator where
    // the shuffle does (seven draws for eight candidates, even for no seat).
    struct Case {
        int count;
        std::vector<std::string> excluded;
    };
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
            std::vector<std::string> expected;
            for (const BotProfile& p : BotProfile::roster()) {
                if (std::find(c.excluded.begin(), c.excluded.end(), p.name) == c.excluded.end())
                    expected.push_back(p.name);
            }
            SeededGenerator reference(seed);
            shuffleSeeded(expected, reference);
            expected.resize(std::min(expected.size(), static_cast<std::size_t>(c.count)));

            SeededGenerator rng(seed);
            const auto seats = BotProfile::pickSeeded(c.count, c.excluded, 2000, rng);
            EXPECT_EQ(namesOf(seats), expected);
            EXPECT_EQ(rng.state, reference.state);
            expectWellFormed(seats, 2000);
        }
    }
}

TEST(BotProfilePick, NumberedPlayersBorrowStylesByPosition) {
    struct Case {
        const char* name;
        int count;
        std::vector<std::string> excluded;
        std::vector<std::pair<std::string, std::string>> numbered;  // seat name, style it borrows
    };
    const Case cases[] = {
        {"ten from the whole roster", 10, {}, {{"Bot 9", "Mei"}, {"Bot 10", "Wei"}}},
        {"a human named Rosa", 8, {"Rosa"}, {{"Bot 8", "Lena"}}},
        {"every name excluded", 3, {"Mei", "Wei", "Rosa", "Sam", "Hiro", "Dana", "Jun", "Lena"},
         {{"Bot 1", "Mei"}, {"Bot 2", "Wei"}, {"Bot 3", "Rosa"}}},
        {"seventeen: the styles wrap round", 17, {}, {{"Bot 9", "Mei"}, {"Bot 16", "Lena"}, {"Bot 17", "Mei"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeededGenerator rng(11);
        const auto seats = BotProfile::pickSeeded(c.count, c.excluded, 500, rng);
        ASSERT_EQ(seats.size(), static_cast<std::size_t>(c.count));
        expectWellFormed(seats, 500);
        const auto candidates = static_cast<std::size_t>(
            std::count_if(BotProfile::roster().begin(), BotProfile::roster().end(), [&](const BotProfile& p) {
                return std::find(c.excluded.begin(), c.excluded.end(), p.name) == c.excluded.end();
            }));
        std::set<std::string> rosterNames;
        for (std::size_t k = 0; k < candidates && k < seats.size(); ++k) {
            EXPECT_TRUE(std::find(c.excluded.begin(), c.excluded.end(), seats[k].name) == c.excluded.end());
            rosterNames.insert(seats[k].name);
        }
        EXPECT_EQ(rosterNames.size(), std::min(candidates, seats.size())) << "roster names repeat";
        for (const auto& [seatName, styleName] : c.numbered) {
            SCOPED_TRACE(seatName);
            const auto it =
                std::find_if(seats.begin(), seats.end(), [&](const BotSeat& s) { return s.name == seatName; });
            ASSERT_NE(it, seats.end());
            const BotProfile& borrowed = rosterEntry(styleName);
            EXPECT_EQ(it->profile, (BotProfile{seatName, borrowed.looseness, borrowed.aggression, borrowed.bluff}));
            // Seat k is named Bot k + 1.
            EXPECT_EQ(seatName, "Bot " + std::to_string(it - seats.begin() + 1));
        }
    }
}

TEST(BotProfilePick, ExclusionIsExactAndZeroSeatsStillShuffle) {
    SeededGenerator rng(3);
    const auto seats = BotProfile::pickSeeded(8, {"mei", "Bot 1", "Rosa "}, 100, rng);
    std::vector<std::string> names = namesOf(seats);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Dana", "Hiro", "Jun", "Lena", "Mei", "Rosa", "Sam", "Wei"}));

    SeededGenerator zero(3);
    SeededGenerator shuffled(3);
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
        auto source = std::make_shared<SeededGenerator>(seed);
        const RandomSource words = [source] { return source->next(); };
        EXPECT_EQ(BotProfile::pick(9, {"Sam"}, 750, words), BotProfile::pickSeeded(9, {"Sam"}, 750, rng));
        EXPECT_EQ(source->state, rng.state);
    }
    const auto system = BotProfile::pick(10, {"Jun"}, 300);
    ASSERT_EQ(system.size(), 10u);
    expectWellFormed(system, 300);
    EXPECT_EQ(system[7].name, "Bot 8");
    EXPECT_EQ(system[7].profile.aggression, BotProfile::roster()[7].aggression);
    EXPECT_EQ(system[9].name, "Bot 10");
    for (const BotSeat& seat : system) EXPECT_NE(seat.name, "Jun");
}

}  // namespace
}  // namespace zv
