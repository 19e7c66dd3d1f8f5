/*
 * Checks the daily missions: which three templates a day number picks, how templates are looked up
 * by id, and how kinds and progress are written to and read from JSON. The picks depend only on
 * the day's remainder mod 9, so one table of nine rows covers all days, negative and extreme ones
 * included. Decoding is strict about types and fills in defaults only for absent or null optional
 * fields.
 */
#include "core/Missions.h"

#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace zv {
namespace {

using nlohmann::json;
using zv::json::DecodeError;

// Keeps the order of the picks, so comparing the ids also checks the order in which the missions
// are listed.
std::vector<std::string> ids(const std::vector<MissionTemplate>& picks) {
    std::vector<std::string> out;
    for (const auto& pick : picks) out.push_back(pick.id);
    return out;
}

TEST(MissionPick, FollowsTheNineDayCycle) {
    const std::vector<std::vector<std::string>> cycle{
        {"play10", "win3", "show2"},  {"bigpot", "sng1", "play10"},  {"play25", "win6", "bigpot"},
        {"strong2", "top3", "play25"}, {"win3", "show2", "strong2"}, {"sng1", "play10", "win3"},
        {"win6", "bigpot", "sng1"},   {"top3", "play25", "win6"},    {"show2", "strong2", "top3"},
    };
    // 27 days are three full turns of the cycle, which shows that it repeats. The date below works
    // the same way: 9479 is 9 · 1053 + 2, so it gives row 2.
    for (std::int64_t day = 0; day < 27; ++day) EXPECT_EQ(ids(pickDailyMissions(day)), cycle[day % 9]) << day;
    // 15 December 2026.
    EXPECT_EQ(ids(pickDailyMissions(9479)), (std::vector<std::string>{"play25", "win6", "bigpot"}));
    // Days before 2001 take the non-negative remainder: day −1 is like day 8.
    EXPECT_EQ(ids(pickDailyMissions(-1)), cycle[8]);
    EXPECT_EQ(ids(pickDailyMissions(-9)), cycle[0]);
}

TEST(MissionPick, ExtremeDaysPickThreeDifferentKindsWithoutOverflow) {
    // max / 5 + 1 is the smallest day whose product with 5 no longer fits in 64 bits, so
    // multiplying the day before reducing it would overflow.
    for (std::int64_t day : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
                             std::numeric_limits<std::int64_t>::max() / 5 + 1}) {
        const auto picks = pickDailyMissions(day);
        ASSERT_EQ(picks.size(), kDailyMissionCount) << day;
        std::set<MissionKind> kinds;
        for (const auto& pick : picks) kinds.insert(pick.kind);
        // The set drops repeated kinds, so its size equals the number of picks only if they all
        // differ.
        EXPECT_EQ(kinds.size(), kDailyMissionCount) << day;
        // Same picks as the day with the same remainder mod 9.
        const std::int64_t remainder = ((day % 9) + 9) % 9;
        // In C++ the remainder takes the sign of the dividend, hence the added 9 above: for −1 it
        // goes from −1 to 8.
        EXPECT_EQ(picks, pickDailyMissions(remainder)) << day;
    }
}

TEST(MissionTemplate, TitlesAndLookup) {
    EXPECT_EQ(MissionTemplate::all().size(), 9u);
    EXPECT_EQ(MissionTemplate::title("win3"), "Win 3 hands");
    EXPECT_EQ(MissionTemplate::title("bigpot"), "Win a pot of 20 big blinds or more");
    // An unknown id is returned as its own title, whereas find reports it with nullptr. Ids are
    // matched exactly, so "Top3" is not "top3".
    EXPECT_EQ(MissionTemplate::title("nope"), "nope");
    ASSERT_NE(MissionTemplate::find("top3"), nullptr);
    EXPECT_EQ(MissionTemplate::find("top3")->reward, 80);
    EXPECT_EQ(MissionTemplate::find("top3")->kind, MissionKind::topThree);
    EXPECT_EQ(MissionTemplate::find("Top3"), nullptr);
    std::set<std::string> unique;
    for (const auto& t : MissionTemplate::all()) unique.insert(t.id);
    EXPECT_EQ(unique.size(), 9u);
}

TEST(MissionKind, RawValuesRoundTripAndOthersAreRejected) {
    for (MissionKind kind : kAllMissionKinds) {
        EXPECT_EQ(missionKindFromRaw(rawValue(kind)), kind);
        EXPECT_EQ(json(kind).get<MissionKind>(), kind);
    }
    EXPECT_EQ(rawValue(MissionKind::playTournament), "playTournament");
    EXPECT_FALSE(missionKindFromRaw("PlayHands"));
    EXPECT_FALSE(missionKindFromRaw(""));
    // "bigpot" is the id of a template, not the raw value of a kind, so the two name sets must not
    // be mixed up.
    EXPECT_THROW(json("bigpot").get<MissionKind>(), DecodeError);
    EXPECT_THROW(json(3).get<MissionKind>(), DecodeError);
}

TEST(MissionProgressJson, WritesAllKeysAndReadsDefaults) {
    const MissionProgress progress{"win3", 2, true};
    const json written = progress;
    EXPECT_EQ(written, json::parse(R"({"id":"win3","count":2,"done":true})"));
    EXPECT_EQ(written.get<MissionProgress>(), progress);
    // Only id is required. An absent count or done reads as 0 or false, and so does an explicit
    // null.
    EXPECT_EQ(json::parse(R"({"id":"x"})").get<MissionProgress>(), (MissionProgress{"x", 0, false}));
    EXPECT_EQ(json::parse(R"({"id":"x","count":null,"done":null})").get<MissionProgress>(),
              (MissionProgress{"x", 0, false}));
}

TEST(MissionProgressJson, RejectsMissingIdWrongTypesAndNegativeCounts) {
    // Values are not converted between types: "3", 1.5 and a done of 1 are all refused. −1 has the
    // right type but is out of range for a count.
    for (const char* text : {R"({"count":1,"done":false})", R"({"id":null})", R"({"id":7})",
                             R"({"id":"x","count":"3"})", R"({"id":"x","count":1.5})", R"({"id":"x","done":1})",
                             R"({"id":"x","count":-1})", R"(["x"])"}) {
        EXPECT_THROW(json::parse(text).get<MissionProgress>(), DecodeError) << text;
    }
}

}  // namespace
}  // namespace zv
