/*
 * Pins down the achievement catalogue and the JSON form of the progress record. The catalogue
 * tests fix the number, the uniqueness and parts of the order of the entries, and what an unknown
 * id yields. The record tests encode and decode whole records and set the line between gaps, which
 * take fresh values, and wrong data, which makes the decoder return nothing at all.
 */
#include "core/Achievements.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace zv {
namespace {

using nlohmann::json;

TEST(AchievementCatalogue, NineteenUniqueEntriesInOrder) {
    const auto& all = Achievement::all();
    ASSERT_EQ(all.size(), 19u);
    EXPECT_EQ(all.front(), (Achievement{"first_hand", "figure.walk"}));
    EXPECT_EQ(all[15].id, "belt_orange");
    EXPECT_EQ(all.back(), (Achievement{"jackpot_25", "star.circle.fill"}));
    std::set<std::string> unique;
    // The set drops repeated ids, so a duplicate makes it smaller than the list.
    for (const auto& a : all) unique.insert(a.id);
    EXPECT_EQ(unique.size(), all.size());
}

TEST(AchievementCatalogue, TitlesAndDetailsByIdWithFallbacks) {
    EXPECT_EQ(Achievement::title("boat"), "Full House Party");
    EXPECT_EQ(Achievement::detail("boat"), "Win with a full house or better.");
    EXPECT_EQ(Achievement::title("streak_7"), "Dedicated");
    // An unknown id comes back as its own title, while its detail is empty.
    EXPECT_EQ(Achievement::title("mystery"), "mystery");
    EXPECT_EQ(Achievement::detail("mystery"), "");
    EXPECT_EQ(Achievement::find("Boat"), nullptr);  // ids compare exactly
}

// Fills in every field that gets written, including the optional tips and missions with both flag
// values, so that a field lost on the way shows up in the comparison.
ProgressData sampleRecord() {
    ProgressData data;
    data.xp = 12345;
    data.handsPlayed = 321;
    data.handsWon = 120;
    data.achievements = {{"first_hand", 9400}, {"boat", 9478}};
    data.missionDay = 9479;
    data.missions = {{"play25", 7, false}, {"win6", 6, true}, {"bigpot", 0, false}};
    data.lastBonusDay = 9478;
    data.streak = 4;
    data.tips = 3;
    return data;
}

TEST(AchievementRecordJson, RoundTripsAndLeavesTipsOutWhileNone) {
    const ProgressData data = sampleRecord();
    const auto decoded = decodeProgressData(encodeProgressData(data));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, data);

    ProgressData noTips = data;
    noTips.tips.reset();
    // Eight keys are left of nine: tips is omitted altogether and not written as null.
    const json written = noTips;
    EXPECT_FALSE(written.contains("tips"));
    EXPECT_EQ(written.size(), 8u);
    EXPECT_EQ(decodeProgressData(written.dump()), noTips);

    ProgressData extremes;
    // The ends of the 64-bit range must survive exactly, which a detour through a double would not
    // allow. Tips of 0 must come back as 0 and not as none.
    extremes.xp = std::numeric_limits<std::int64_t>::max();
    extremes.missionDay = std::numeric_limits<std::int64_t>::min();
    extremes.tips = 0;
    EXPECT_EQ(decodeProgressData(encodeProgressData(extremes)), extremes);
}

TEST(AchievementRecordJson, MissingAndNullKeysTakeTheFreshValues) {
    EXPECT_EQ(decodeProgressData("{}"), ProgressData{});
    const std::string nulls =
        R"({"xp":null,"handsPlayed":null,"handsWon":null,"achievements":null,"missionDay":null,)"
        R"("missions":null,"lastBonusDay":null,"streak":null,"tips":null})";
    EXPECT_EQ(decodeProgressData(nulls), ProgressData{});
    const auto partial = decodeProgressData(R"({"xp":250,"missions":[{"id":"win3"}]})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->xp, 250);
    // A mission needs just its id; the count becomes 0 and the flag false.
    EXPECT_EQ(partial->missions, (std::vector<MissionProgress>{{"win3", 0, false}}));
    EXPECT_FALSE(partial->tips);
}

TEST(AchievementRecordJson, AnyWrongTypeOrNegativeCounterFailsTheWholeRecord) {
    // One bad value rejects everything, with no partly filled record. 18446744073709551615 is 2^64
    // − 1 and too large for a signed 64-bit count. Null is accepted for a top-level key but not
    // inside a collection, as the boat and mission rows show.
    const char* unreadable[] = {
        "",
        "not json",
        "[]",
        "42",
        R"({"xp":"100"})",
        R"({"xp":1.5})",
        R"({"xp":true})",
        R"({"xp":18446744073709551615})",
        R"({"xp":-1})",
        R"({"handsPlayed":-3})",
        R"({"handsWon":"2"})",
        R"({"achievements":[]})",
        R"({"achievements":{"boat":"9400"}})",
        R"({"achievements":{"boat":null}})",
        R"({"missionDay":"9479"})",
        R"({"missions":{}})",
        R"({"missions":[{"count":1}]})",
        R"({"missions":[{"id":"win3","count":-2}]})",
        R"({"missions":[null]})",
        R"({"lastBonusDay":[1]})",
        R"({"streak":-1})",
        R"({"tips":false})",
        R"({"tips":-5})",
    };
    for (const char* text : unreadable) EXPECT_FALSE(decodeProgressData(text)) << text;
}

TEST(AchievementRecordJson, UnknownKeysAndUnknownIdsAreKept) {
    // Ids that match nothing are harmless: the store ignores them when it reads.
    const auto decoded =
        decodeProgressData(R"({"future":1,"achievements":{"someday":5},"missions":[{"id":"gone","count":9}]})");
    // The extra top-level key does not make the decoding fail either.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->achievements.at("someday"), 5);
    EXPECT_EQ(decoded->missions.at(0).id, "gone");
}

}  // namespace
}  // namespace zv
