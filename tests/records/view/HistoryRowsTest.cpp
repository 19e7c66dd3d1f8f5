/*
 * Checks the functions that turn stored replays into the texts and tones of a history row. The
 * first tests feed the small formatters plain values; the later ones build Big Two logs with
 * bigTwoLog, set settlements by hand and look at the finished row, made either from a Replay or
 * from its JSON. The text lookup is shared between tests, so the one that swaps it puts the old
 * one back.
 */
#include "records/view/HistoryRows.h"

#include "HistoryFixture.h"
#include "games/bigtwo/view/BigTwoReplayGame.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace zv::history {
namespace {

using zv::testing::bigTwoLog;

// The caller's zeroTone counts only at zero. The other cases pass a tone that differs from the
// expected one, so 12 with `even` must still come out good. The smallest 64-bit value has no
// positive counterpart: a formatter that negated it to write the sign would overflow.
TEST(HistoryRows, NetResultSignsAndColours) {
    struct Case {
        std::int64_t net;
        ResultTone zeroTone;
        ResultText expected;
    };
    const Case cases[] = {
        {-7, ResultTone::good, {"-7", ResultTone::bad}},
        {0, ResultTone::good, {"+0", ResultTone::good}},   // Big Two, Dou Dizhu
        {0, ResultTone::even, {"+0", ResultTone::even}},   // Twenty-One
        {12, ResultTone::even, {"+12", ResultTone::good}},
        {std::numeric_limits<std::int64_t>::min(), ResultTone::good, {"-9223372036854775808", ResultTone::bad}},
    };
    for (const Case& c : cases) EXPECT_EQ(netResult(c.net, c.zeroTone), c.expected) << c.net;
}

// Seat 1 holds -3, so 10 becomes 7; seat 4 is one past the end, and it, -1 and any seat of an
// empty list leave the sum at 10. Near the limits the sum stops at the limit, since a signed
// overflow would be undefined behaviour.
TEST(HistoryRows, SeatAmountsOutsideTheListAddNothingAndSumsSaturate) {
    const std::vector<std::int64_t> amounts{5, -3, 2, -4};
    EXPECT_EQ(addSeatAmount(10, amounts, 1), 7);
    EXPECT_EQ(addSeatAmount(10, amounts, 4), 10);
    EXPECT_EQ(addSeatAmount(10, amounts, -1), 10);
    EXPECT_EQ(addSeatAmount(10, {}, 0), 10);
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(addSeatAmount(kMax - 1, {kMax}, 0), kMax);
    EXPECT_EQ(addSeatAmount(kMin + 1, {kMin}, 0), kMin);
}

// Only exactly one takes the singular; zero is a plural.
TEST(HistoryRows, CountTexts) {
    EXPECT_EQ(roundsText(0), "0 rounds");
    EXPECT_EQ(roundsText(1), "1 round");
    EXPECT_EQ(roundsText(12), "12 rounds");
    EXPECT_EQ(dealsText(0), "0 deals");
    EXPECT_EQ(dealsText(1), "1 deal");
    EXPECT_EQ(dealsText(3), "3 deals");
}

// Just 11 to 14 turn into letters. Numbers outside the ranks, such as 15 or -3, are written as
// they are rather than rejected.
TEST(HistoryRows, LevelTexts) {
    const std::pair<std::int64_t, const char*> cases[] = {{2, "2"},   {10, "10"}, {11, "J"}, {12, "Q"},
                                                          {13, "K"},  {14, "A"},  {15, "15"}, {-3, "-3"}};
    for (const auto& [level, text] : cases) EXPECT_EQ(levelRankText(level), text) << level;
}

// With a human in the game the result is told from team 0's side: winner 0 is "Won", winner 1
// "Lost". Without one the winning team is named in a neutral tone. An unfinished game stays
// unfinished even with a winner set, and so does a finished one that has none.
TEST(HistoryRows, ShengjiResults) {
    struct Case {
        bool finished;
        std::optional<std::int64_t> winner;
        bool human;
        ResultText expected;
    };
    const Case cases[] = {
        {true, 0, false, {"First team won", ResultTone::team}},
        {true, 1, false, {"Second team won", ResultTone::team}},
        {true, 0, true, {"Won", ResultTone::good}},
        {true, 1, true, {"Lost", ResultTone::bad}},
        {false, 0, true, {"Unfinished", ResultTone::unfinished}},
        {true, std::nullopt, true, {"Unfinished", ResultTone::unfinished}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shengjiResult(c.finished, c.winner, c.human), c.expected) << c.expected.text;
}

// Optional parts follow the deal count in a fixed order (levels, partial view, saved game), and an
// absent part takes its separator with it. Levels go through the rank letters, so 5 and 11 read "5
// – J".
TEST(HistoryRows, ShengjiSummaries) {
    EXPECT_EQ(shengjiSummary(3, std::array<std::int64_t, 2>{5, 11}, false, true),
              "3 deals · levels 5 – J · from a saved game");
    EXPECT_EQ(shengjiSummary(0, std::nullopt, false, false), "0 deals");
    EXPECT_EQ(shengjiSummary(0, std::nullopt, true, true), "0 deals · partial view · from a saved game");
    EXPECT_EQ(shengjiSummary(1, std::array<std::int64_t, 2>{14, 2}, true, false), "1 deal · levels A – 2 · partial view");
}

// Partners sit opposite each other: seats 0 and 2 against 1 and 3. With two names the places of
// seats 2 and 3 stay blank, but the "&" and "vs" around them remain.
TEST(HistoryRows, PlayerLines) {
    EXPECT_EQ(joinedNames({"You", "Mei", "Hao", "Lin"}), "You · Mei · Hao · Lin");
    EXPECT_EQ(joinedNames({}), "");
    EXPECT_EQ(teamNames({"You", "Mei", "Hao", "Lin"}), "You & Hao  vs  Mei & Lin");
    EXPECT_EQ(teamNames({"You", "Mei"}), "You &   vs  Mei & ");
}

TEST(HistoryRows, TheDefaultNameShowsInTheInterfaceLanguage) {
    const TextLookup saved = textLookup();
    // This lookup knows only "You" and answers an empty string to everything else; the other names
    // must still show unchanged.
    setTextLookup([](std::string_view english) { return english == "You" ? std::string("Du") : std::string(); });
    EXPECT_EQ(joinedNames({"Mei", "You", "Hao"}), "Mei · Du · Hao");
    EXPECT_EQ(joinedNames({"Youssef", "you"}), "Youssef · you");  // only the default name itself
    EXPECT_EQ(teamNames({"You", "Mei", "Hao", "Lin"}), "Du & Hao  vs  Mei & Lin");
    // The lookup outlives the test: without this, later tests that expect "You" would get "Du".
    // The checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    setTextLookup(saved);
}

// The log does hold one played round, but the summary counts settled rounds only, hence "0
// rounds".
TEST(HistoryRows, BigTwoWithoutASettledRoundIsUnfinished) {
    const HistoryRow row = bigTwoRow(bigTwoLog(1, 1, 0));
    EXPECT_EQ(row.result, (ResultText{"Unfinished", ResultTone::unfinished}));
    EXPECT_EQ(row.summary, "0 rounds");
}

TEST(HistoryRows, BigTwoNetIsTheRecordedSeatsSumOverSettledRounds) {
    bigtwo::Replay log = bigTwoLog(1, 3, 3);
    log.rounds[0].settlement = std::vector<std::int64_t>{4, -1, -1, -2};
    log.rounds[1].settlement = std::vector<std::int64_t>{-9, 3, 3, 3};
    log.rounds[2].settlement.reset();  // left unsettled: counts nothing
    log.rounds[2].winner.reset();
    log.humanSeat = 0;
    // Seat 0 has 4 - 9 = -5 over the two settled rounds; seat 1, below, has -1 + 3 = 2.
    HistoryRow row = bigTwoRow(log);
    EXPECT_EQ(row.result, (ResultText{"-5", ResultTone::bad}));
    EXPECT_EQ(row.summary, "2 rounds");

    log.humanSeat = 1;
    EXPECT_EQ(bigTwoRow(log).result, (ResultText{"+2", ResultTone::good}));
    // A recorded seat beyond the settlements adds nothing: "+0", green.
    log.humanSeat = 7;
    EXPECT_EQ(bigTwoRow(log).result, (ResultText{"+0", ResultTone::good}));

    log.rounds.resize(1);
    log.humanSeat = 0;
    EXPECT_EQ(bigTwoRow(log).summary, "1 round");
}

// The log text is laid out for reading, yet it must parse back to an equal Replay, so the row
// loses nothing of the log.
TEST(HistoryRows, BigTwoRowCarriesTheLogAsIndentedJson) {
    const bigtwo::Replay log = bigTwoLog(4);
    const HistoryRow row = bigTwoRow(log);
    EXPECT_EQ(row.id, log.id);
    EXPECT_EQ(row.started, log.started);
    EXPECT_EQ(row.players, joinedNames(log.names));
    EXPECT_NE(row.logText.find("\n  \""), std::string::npos) << "indented";
    EXPECT_EQ(bigtwo::Replay::fromText(row.logText), log);
}

// Wrong shape, bad id and a wrongly typed field each give an empty result instead of an exception.
// The sound log at the end shows that the reader does not simply refuse everything.
TEST(HistoryRows, BigTwoReaderRefusesWhatIsNotABigTwoLog) {
    EXPECT_FALSE(bigTwoRowFromJson(nlohmann::json::array()));
    EXPECT_FALSE(bigTwoRowFromJson(nlohmann::json{{"id", "not a uuid"}}));
    EXPECT_FALSE(bigTwoRowFromJson(nlohmann::json{{"rounds", "many"}}));
    const auto row = bigTwoRowFromJson(nlohmann::json::parse(*bigTwoLog(2).exportJson(false)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id, bigTwoLog(2).id);
}

}  // namespace
}  // namespace zv::history

