/*
 * Tests how settled rounds become a stored log and how that log is read back. The recorder side
 * checks which rounds are kept, how insurance enters the nets and that the oldest round gives way
 * to the newest. The JSON side checks the written form, the defaults for missing keys, and the
 * line between entries that are dropped, values that are clamped and faults that make the whole
 * log unreadable. Size and event limits are tried from both sides, with a log just over the limit
 * and one longer than a table could write.
 */
#include "games/twentyone/BlackjackReplay.h"

#include "TwentyOneTestSupport.h"
#include "../../support/FixtureFile.h"
#include "core/Version.h"
#include "platform/base/Dates.h"
#include "platform/base/Uuid.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace zv::twentyone {
namespace {

using testing::cards;
using testing::dealRound;
using Json = nlohmann::json;

using testing::kId;
using testing::kStart;

BJRecorder newRecorder() { return BJRecorder({"West", "You", "East"}, kStart, "1.0 (7)", kId); }

// Seat 1 insures 12 against an ace and loses its 25 to the dealer's 19.
BlackjackRound insuredRound() {
    // Cards go round the staked seats and then the dealer, twice: seat 0 gets 9 and 7, seat 1 gets
    // 10 and 6, and the dealer gets ace and 8. Both seats must answer the insurance offer before
    // either can stand, and the round settles with the second stand.
    BlackjackRound round = dealRound({10, 25, 0}, "9s 10c Ah 7c 6h 8d");
    round.answerInsurance(1, true);
    round.answerInsurance(0, false);
    round.apply(BJAction::stand, 0, 0);
    round.apply(BJAction::stand, 1, 0);
    return round;
}

TEST(BlackjackRecorder, AppendsSettledRoundsWithEachSeatsNet) {
    BJRecorder recorder = newRecorder();
    const BlackjackRound round = insuredRound();
    ASSERT_EQ(round.phase, BlackjackRound::Phase::settled());
    recorder.record(round, 3, {"Ann", "Me", "Bo"}, kStart + 60);

    const BJReplay& log = recorder.log();
    ASSERT_EQ(log.rounds.size(), 1u);
    const BJRoundLog& entry = log.rounds[0];
    EXPECT_EQ(entry.number, 3);
    EXPECT_EQ(entry.wagers, (std::vector<std::int64_t>{10, 25, 0}));
    EXPECT_EQ(entry.shoeTop, round.shoeTop);
    EXPECT_EQ(entry.events, round.history);
    // Seat 1 loses its bet and its insurance, 25 + 12 = 37, because the dealer has 19 and no
    // natural. Seat 0 declined insurance and loses just its 10.
    EXPECT_EQ(entry.nets, (std::vector<std::int64_t>{-10, -25 - 12, 0}));
    // The names and the update time come from the latest recorded round, while the start time and
    // id stay as the recorder was built with them.
    EXPECT_EQ(log.names, (std::vector<std::string>{"Ann", "Me", "Bo"}));
    EXPECT_EQ(log.updated, kStart + 60);
    EXPECT_EQ(log.started, kStart);
    EXPECT_EQ(log.humanSeat, 1);
    EXPECT_EQ(log.id, kId);
}

TEST(BlackjackRecorder, InsuranceAgainstADealerNaturalCountsInTheNet) {
    // Seat 1 bets 10, insures 5; the dealer turns a natural.
    BlackjackRound round = dealRound({0, 10, 0}, "9s Ah 8c Kd");
    // Seat 1 is the only seat with a stake, so its answer closes the offer. The dealer's ace and
    // king then settle the round without any action being played.
    round.answerInsurance(1, true);
    ASSERT_EQ(round.phase, BlackjackRound::Phase::settled());
    BJRecorder recorder = newRecorder();
    recorder.record(round, 1, {"West", "You", "East"}, kStart);
    // Insurance of 5 pays two to one, 10, which cancels the lost bet of 10 and leaves a net of 0.
    EXPECT_EQ(recorder.log().rounds.at(0).nets, (std::vector<std::int64_t>{0, -10 + 10, 0}));
}

TEST(BlackjackRecorder, SkipsRoundsNotSettledOrSatOut) {
    BJRecorder recorder = newRecorder();
    // Still in play.
    recorder.record(dealRound({10, 25, 0}, "9s 10c 5h 7c 6h 8d"), 1, {"A", "B", "C"}, kStart + 5);
    // The human (seat 1) sat out.
    BlackjackRound satOut = dealRound({10, 0, 0}, "9s 5h 7c 8d");
    satOut.apply(BJAction::stand, 0, 0);
    ASSERT_EQ(satOut.phase, BlackjackRound::Phase::settled());
    // This round is settled, so it is the empty human seat that keeps it out of the log, not its
    // phase.
    recorder.record(satOut, 2, {"A", "B", "C"}, kStart + 9);
    EXPECT_TRUE(recorder.log().rounds.empty());
    // A skipped round leaves no trace at all: the update time and the names stay as they were,
    // even though both calls passed new ones.
    EXPECT_EQ(recorder.log().updated, kStart);
    EXPECT_EQ(recorder.log().names, (std::vector<std::string>{"West", "You", "East"}));
}

TEST(BlackjackRecorder, KeepsTheHundredNewestRounds) {
    BJRecorder recorder = newRecorder();
    const BlackjackRound round = insuredRound();
    for (std::int64_t n = 1; n <= 100; ++n) recorder.record(round, n, {"W", "Y", "E"}, kStart + n);
    ASSERT_EQ(recorder.log().rounds.size(), 100u);
    EXPECT_EQ(recorder.log().rounds.front().number, 1);
    // The log is full at 100, so round 101 pushes out number 1 and the log then runs from 2 to
    // 101.
    recorder.record(round, 101, {"W", "Y", "E"}, kStart + 101);
    ASSERT_EQ(recorder.log().rounds.size(), 100u);
    EXPECT_EQ(recorder.log().rounds.front().number, 2);
    EXPECT_EQ(recorder.log().rounds.back().number, 101);
}

TEST(BlackjackReplayJson, WritesEveryKeySortedWithTokensAndDates) {
    BJRecorder recorder({"West/2", "You", "East"}, kStart + 0.75, "1.0 (7)", kId);
    recorder.record(insuredRound(), 1, {"West/2", "You", "East"}, kStart + 30.5);
    const auto compact = recorder.log().exportJson(false);
    ASSERT_TRUE(compact);
    EXPECT_EQ(compact->find('\n'), std::string::npos);
    EXPECT_NE(compact->find("\"West/2\""), std::string::npos);  // slashes stay as they are
    // Times are written in whole seconds with the fraction cut off: 0.75 becomes second 0 and 30.5
    // becomes second 30.
    EXPECT_NE(compact->find("\"started\":\"2026-01-01T00:00:00Z\""), std::string::npos);
    EXPECT_NE(compact->find("\"updated\":\"2026-01-01T00:00:30Z\""), std::string::npos);
    EXPECT_LT(compact->find("\"app\""), compact->find("\"humanSeat\""));
    EXPECT_LT(compact->find("\"events\""), compact->find("\"wagers\""));
    const Json document = Json::parse(*compact);
    const Json& round = document.at("rounds").at(0);
    // A card token puts the suit letter before the rank, the reverse of the test notation: 9s is
    // written S9 and Ah is written HA.
    EXPECT_EQ(round.at("shoeTop").at(0), "S9");
    EXPECT_EQ(round.at("shoeTop").at(1), "C10");
    EXPECT_EQ(round.at("shoeTop").at(2), "HA");
    for (const char* key : {"events", "nets", "number", "shoeTop", "wagers"}) EXPECT_TRUE(round.contains(key));

    const auto pretty = recorder.log().exportJson(true);
    ASSERT_TRUE(pretty);
    EXPECT_NE(pretty->find('\n'), std::string::npos);

    // Reading back gives the same log, dates to the whole second.
    BJReplay expected = recorder.log();
    // The fractions are lost in the text, so the expected log has to drop them too before the two
    // can be equal.
    expected.started = kStart;
    expected.updated = kStart + 30;
    EXPECT_EQ(BJReplay::fromText(*compact), expected);
    EXPECT_EQ(BJReplay::fromText(*pretty), expected);
}

TEST(BlackjackReplayJson, MissingKeysTakeTheirDefaults) {
    const auto empty = BJReplay::fromText("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->version, 1);
    EXPECT_EQ(empty->app, "unknown");
    EXPECT_TRUE(isUuidText(empty->id));
    EXPECT_EQ(empty->started, referenceSecondsFromUnix(0));
    EXPECT_EQ(empty->updated, referenceSecondsFromUnix(0));
    EXPECT_EQ(empty->names, (std::vector<std::string>{"West", "You", "East"}));
    EXPECT_EQ(empty->humanSeat, 1);
    EXPECT_TRUE(empty->rounds.empty());
    // A log without an id gets a fresh one at each reading, so two readings of the same text are
    // not equal.
    EXPECT_NE(BJReplay::fromText("{}")->id, empty->id);

    // A null counts as a missing key. A missing update time falls back to the start time if there
    // is one, and to the Unix epoch if there is none.
    const auto nulls = BJReplay::fromText(
        R"({"app":null,"names":null,"started":"2026-01-01T00:00:00Z","updated":null,"rounds":[{"number":4}]})");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->app, "unknown");
    EXPECT_EQ(nulls->updated, kStart);
    ASSERT_EQ(nulls->rounds.size(), 1u);
    const BJRoundLog& round = nulls->rounds[0];
    EXPECT_EQ(round.number, 4);
    EXPECT_EQ(round.wagers, (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_TRUE(round.shoeTop.empty());
    EXPECT_TRUE(round.events.empty());
    EXPECT_EQ(round.nets, (std::vector<std::int64_t>{0, 0, 0}));
}

TEST(BlackjackReplayJson, DropsUnreadableEventsAndTokens) {
    const auto log = BJReplay::fromText(R"({"rounds":[{
        "events":[{"type":"act","seat":1,"hand":0,"action":"hit"},
                  {"type":"bet","seat":1},
                  {"type":"act","seat":1,"action":"stand"},
                  {"type":"act","seat":1,"hand":0,"action":"fold"},
                  "stand",
                  {"type":"insurance","seat":1,"take":false}],
        "shoeTop":["H10","H1","CA","H11","X5","JK1","JK3","D2"]}]})");
    ASSERT_TRUE(log);
    const BJRoundLog& round = log->rounds.at(0);
    // Four entries are dropped without failing the log: an unknown type, an act without a hand, an
    // unknown action and a bare string. The events around them keep their order.
    EXPECT_EQ(round.events, (std::vector<BJEvent>{BJEvent::act(1, 0, BJAction::hit), BJEvent::insuranceAnswer(1, false)}));
    // Just H10, CA and D2 are cards. Ranks 1 and 11, the suit X and the joker tokens are dropped
    // one by one.
    EXPECT_EQ(round.shoeTop, cards("10h Ac 2d"));
}

// An unknown word inside an event or token is dropped, but a value of the wrong JSON type fails
// the whole log. The shoe top shows the difference: the string "H1" is skipped, while the number 1
// makes the log unreadable. Dates with a space or a fraction, a malformed id and a version that is
// not whole fail as well.
TEST(BlackjackReplayJson, WrongTypesMakeTheWholeLogUnreadable) {
    for (const char* text : {
             R"([])",
             R"({"app":7})",
             R"({"humanSeat":"1"})",
             R"({"names":"West"})",
             R"({"names":["West",2]})",
             R"({"rounds":{}})",
             R"({"rounds":[{"number":1},7]})",
             R"({"rounds":[{"wagers":[25,"x"]}]})",
             R"({"rounds":[{"nets":{}}]})",
             R"({"rounds":[{"events":{}}]})",
             R"({"rounds":[{"shoeTop":[1]}]})",
             R"({"started":"2026-01-01 00:00:00"})",
             R"({"updated":"2026-01-01T00:00:00.5Z"})",
             R"({"id":"not-a-uuid"})",
             R"({"version":1.5})",
         }) {
        EXPECT_FALSE(BJReplay::fromText(text)) << text;
    }
}

TEST(BlackjackReplayJson, ReadingKeepsStakesAndRoundsWithinWhatTheTableWrites) {
    const auto log = BJReplay::fromText(
        R"({"rounds":[{"wagers":[-5, 9223372036854775807, 500, 501, 25]}]})");
    ASSERT_TRUE(log);
    // Stakes are clamped to 0 through 500 instead of being refused: -5 becomes 0, while 501 and
    // the largest 64-bit value become 500. The list keeps its length, even with more entries than
    // there are seats.
    EXPECT_EQ(log->rounds.at(0).wagers, (std::vector<std::int64_t>{0, 500, 500, 500, 25}));

    Json many = Json::object();
    many["rounds"] = Json::array();
    for (int n = 1; n <= 130; ++n) many["rounds"].push_back(Json{{"number", n}});
    const auto capped = BJReplay::fromJson(many);
    ASSERT_TRUE(capped);
    ASSERT_EQ(capped->rounds.size(), 100u);
    // Reading keeps the last hundred of the 130 rounds, so the first 30 are dropped and number 31
    // comes first.
    EXPECT_EQ(capped->rounds.front().number, 31);
    EXPECT_EQ(capped->rounds.back().number, 130);
    // Rounds past the hundred newest must still read.
    many["rounds"][0] = 5;
    // The first round would be dropped by the cap anyway, yet a 5 in its place still fails the
    // log, so rounds are checked before the old ones are cut.
    EXPECT_FALSE(BJReplay::fromJson(many));
}

// A log of `rounds` rounds, numbered from 1, whose events are `events`
// stands in all, as evenly spread as they go.
BJReplay logWithStands(std::size_t rounds, std::size_t events) {
    // Rounds are added to a copy of the log directly, not through the recorder, so its cap of a
    // hundred does not apply and a longer log can be built.
    BJReplay log = newRecorder().log();
    for (std::size_t r = 0; r < rounds; ++r) {
        BJRoundLog round;
        round.number = static_cast<std::int64_t>(r) + 1;
        // The remainder goes to the first rounds, one stand each: 7 events over 3 rounds give 3, 2
        // and 2. With no rounds the loop does not run, so there is no division by zero.
        const std::size_t count = events / rounds + (r < events % rounds ? 1 : 0);
        round.events.assign(count, BJEvent::act(1, 0, BJAction::stand));
        log.rounds.push_back(std::move(round));
    }
    return log;
}

TEST(BlackjackReplayJson, ALogWithMoreEventsThanAnyTableWritesIsUnreadable) {
    // One stand more than the limit, in rounds past the newest hundred as
    // well: every round of the document is read.
    Json log = Json::parse(*logWithStands(120, 0).exportJson(false));
    const Json stand = Json{{"type", "act"}, {"seat", 1}, {"hand", 0}, {"action", "stand"}};
    log["rounds"][0]["events"] = Json::array();
    // Half the limit goes into the first round and half into the last. The halves add up to the
    // full limit only while it is an even number, and the extra stand in the middle then takes the
    // log one past it.
    for (std::size_t i = 0; i < kReplayMaxEvents / 2; ++i) log["rounds"][0]["events"].push_back(stand);
    // Index 0 lies outside the newest hundred of these 120 rounds and index 119 inside, so the
    // count has to cover both to reach the limit.
    log["rounds"][119]["events"] = log["rounds"][0]["events"];
    log["rounds"][60]["events"].push_back(stand);
    EXPECT_FALSE(BJReplay::fromJson(log));
    // Unreadable events count as well: they are in the file.
    log["rounds"][60]["events"][0] = Json{{"type", "fold"}, {"seat", 0}};
    EXPECT_FALSE(BJReplay::fromJson(log));
    log["rounds"][60]["events"] = Json::array();
    // Without the extra event the log holds exactly the limit, which is still allowed.
    EXPECT_TRUE(BJReplay::fromJson(log));
}

// More than the longest log a table can write: the hundred newest rounds, all
// the recorder keeps, each longer than the rules let a round be: three
// insurance answers, then for each of the three seats three splits and four
// hands of 22 actions (a hand is done at 21, and no 21 takes more than 21
// cards), each written as the longest action; a full shoe top of the longest
// card token. The names are as long as the name field takes (40 characters),
// in three-byte characters; stakes and nets as large as they go.
BJReplay longestTableLog() {
    std::string name;
    for (int i = 0; i < 40; ++i) name += "\u9f8d";
    BJReplay log = BJRecorder({name, name, name}, kStart, appVersionString(), kId).log();
    log.updated = kStart + 3600.0 * 24 * 30;
    for (std::int64_t number = 1; number <= static_cast<std::int64_t>(kReplayMaxRounds); ++number) {
        BJRoundLog round;
        // Numbers from 100001 upward have six digits each, which makes every round's text longer
        // than small numbers would.
        round.number = number + 100000;
        round.wagers = {kMaxBet, kMaxBet, kMaxBet};
        round.shoeTop.assign(BlackjackRound::kShoeTopSize, Card{10, Suit::spades});
        // Each round ends up with 3 + 3 * (3 + 4 * 22) = 276 events: three answers, then three
        // splits and 88 actions for each seat. These are written straight into the log and are not
        // meant to be playable.
        for (std::int64_t seat = 0; seat < 3; ++seat) round.events.push_back(BJEvent::insuranceAnswer(seat, true));
        for (std::int64_t seat = 0; seat < 3; ++seat) {
            for (int split = 0; split < 3; ++split) round.events.push_back(BJEvent::act(seat, 0, BJAction::split));
            for (std::int64_t hand = 0; hand < 4; ++hand)
                for (int action = 0; action < 22; ++action)
                    round.events.push_back(BJEvent::act(seat, hand, BJAction::surrender));
        }
        round.nets = {-4250, -4250, -4250};
        log.rounds.push_back(std::move(round));
    }
    return log;
}

TEST(BlackjackReplayJson, TheLongestLogATableWritesIsReadWellWithinTheLimits) {
    const BJReplay log = longestTableLog();
    std::size_t events = 0;
    for (const BJRoundLog& round : log.rounds) events += round.events.size();
    const auto text = log.exportJson(false);
    ASSERT_TRUE(text);
    ::testing::Test::RecordProperty("bytes", static_cast<int>(text->size()));
    ::testing::Test::RecordProperty("events", static_cast<int>(events));
    // The text must fit four times into the file limit, and the events below three times into
    // theirs. Lowering either limit, or making the stored form longer, fails here before a real
    // log becomes unreadable.
    EXPECT_LE(static_cast<std::int64_t>(text->size()) * 4, kReplayMaxFileBytes) << text->size() << " bytes";
    EXPECT_LE(events * 3, kReplayMaxEvents) << events << " events";
    const auto read = BJReplay::fromText(*text);
    ASSERT_TRUE(read);
    // Equality shows that reading neither clamped a stake nor dropped a round, event or card, so
    // the largest values written are still within what reading accepts.
    EXPECT_EQ(*read, log);
}

TEST(BlackjackReplayJson, KeepsTheIdInUpperCase) {
    const auto log = BJReplay::fromText(R"({"id":"0a1b2c3d-4e5f-4a6b-8c7d-8e9fa0b1c2d3"})");
    ASSERT_TRUE(log);
    // The id goes in with lower-case letters and must come out as the upper-case kId, so two
    // spellings of one id compare equal after reading.
    EXPECT_EQ(log->id, kId);
}

// A log as a table wrote it (settled rounds with insurance answers and
// actions; names with a slash and characters beyond ASCII) reads back and
// writes again to the very same bytes: what is on disk stays as it is.
TEST(BlackjackReplayJson, AStoredLogWritesBackToTheSameBytes) {
    const auto bytes = ::zv::testing::readFixture("tests/games/twentyone/blackjack-replay-fixture.json");
    ASSERT_TRUE(bytes);
    const auto log = BJReplay::fromText(*bytes);
    ASSERT_TRUE(log);
    ASSERT_EQ(log->rounds.size(), 5u);
    // Looks for at least one event of the given type in any round. Without both types in the
    // stored log, the byte comparison below would say nothing about how the absent one is written.
    const auto holds = [&log](BJEvent::Type type) {
        return std::any_of(log->rounds.begin(), log->rounds.end(), [type](const BJRoundLog& round) {
            return std::any_of(round.events.begin(), round.events.end(),
                               [type](const BJEvent& e) { return e.type == type; });
        });
    };
    EXPECT_TRUE(holds(BJEvent::Type::act));
    EXPECT_TRUE(holds(BJEvent::Type::insurance));
    // The comparison is with the compact form, which has no line breaks, so the stored file has to
    // stay compact. Pretty-printing it or ending it with a newline would fail this test.
    EXPECT_EQ(log->exportJson(false), *bytes);
}

}  // namespace
}  // namespace zv::twentyone
