/*
 * Checks the messages of a blackjack table: the snapshot that describes the table and the action a
 * player sends back. Each is encoded to JSON text and decoded again, where a failed decode gives
 * an empty optional and not an exception. Optional snapshot keys are left out when unset, unknown
 * keys are ignored, and a wrong type, count or range refuses the whole message. The last test runs
 * stored payloads through both directions and compares bytes.
 */
#include "games/twentyone/BlackjackWire.h"

#include "TwentyOneTestSupport.h"
#include "../../support/StoredPayloads.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace zv::twentyone {
namespace {

using testing::dealRound;
using Json = nlohmann::json;
using Outcome = BJResult::Outcome;

BlackjackSnapshot settledSnapshot() {
    // Seat 0 has 17, seat 1 has 18, seat 2 has 11 and the dealer stands on 17. After three stands
    // seat 0 pushes, seat 1 wins 50 and seat 2 loses 10.
    BlackjackRound round = dealRound({25, 50, 10}, "10s 9c 5d 8h 7d 9d 6h 9s");
    round.apply(BJAction::stand, 0, 0);
    round.apply(BJAction::stand, 1, 0);
    round.apply(BJAction::stand, 2, 0);
    BlackjackSnapshot s;
    // The round is seen by receiver 0, so the per-seat lists below follow that view: positions 0,
    // 1, 2 are the round's seats 2, 0, 1.
    s.round = guestView(round, 0);
    s.stage = BlackjackStage::settled;
    s.dealt = 8;
    s.dealerShown = 2;
    s.names = {"Lin", "Mara", "Host/1"};
    // The stakes 25, 50, 10 in view order.
    s.bets = {10, 25, 50};
    s.ready = {false, true, false};
    s.bots = {true, false, false};
    s.roundNumber = 4;
    // Results and nets have to be rotated by hand, since the round knows nothing of positions. The
    // nets come to -10, 0 and 50.
    s.results = {round.results(2), round.results(0), round.results(1)};
    s.nets = {round.seatNet(2), round.seatNet(0), round.seatNet(1)};
    s.shoeLeft = 304;
    return s;
}

// Parsed back into a tree, so the tests can look up and change keys without depending on their
// order in the text.
Json jsonOf(const BlackjackSnapshot& snapshot) { return Json::parse(*encodeSnapshot(snapshot)); }

TEST(BlackjackSnapshot, RoundTripsWithAndWithoutItsOptionalKeys) {
    BlackjackSnapshot seated = settledSnapshot();
    const Json coded = jsonOf(seated);
    for (const char* key : {"round", "stage", "dealt", "dealerShown", "names", "bets", "ready", "bots", "roundNumber",
                            "results", "nets", "shoeLeft"}) {
        EXPECT_TRUE(coded.contains(key)) << key;
    }
    // These three are unset in the fixture, and an unset value must leave no key behind, not even
    // a null.
    for (const char* key : {"secondsLeft", "watching", "queued"}) EXPECT_FALSE(coded.contains(key)) << key;
    EXPECT_EQ(coded.at("stage"), "settled");
    EXPECT_EQ(decodeSnapshot(*encodeSnapshot(seated)), seated);

    BlackjackSnapshot spectator = settledSnapshot();
    // A spectator's snapshot may come without a round, so the key has to vanish while the other
    // fields stay.
    spectator.round.reset();
    spectator.stage = BlackjackStage::betting;
    spectator.secondsLeft = 12;
    spectator.watching = true;
    spectator.queued = true;
    const Json codedSpectator = jsonOf(spectator);
    EXPECT_FALSE(codedSpectator.contains("round"));
    EXPECT_EQ(codedSpectator.at("watching"), true);
    EXPECT_EQ(codedSpectator.at("queued"), true);
    EXPECT_EQ(codedSpectator.at("secondsLeft"), 12);
    EXPECT_EQ(decodeSnapshot(*encodeSnapshot(spectator)), spectator);

    // Null optional keys and unknown keys read as absent.
    Json nulls = coded;
    // Null is written for three of the optional keys, while "queued" is missing altogether; both
    // must read as unset.
    nulls["round"] = nullptr;
    nulls["secondsLeft"] = nullptr;
    nulls["watching"] = nullptr;
    nulls["extra"] = {1, 2};
    const auto read = decodeSnapshot(nulls.dump());
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->round || read->secondsLeft || read->watching || read->queued);
}

TEST(BlackjackSnapshot, EveryStageReadsByName) {
    for (BlackjackStage stage : kAllStages) {
        BlackjackSnapshot s = settledSnapshot();
        s.stage = stage;
        EXPECT_EQ(decodeSnapshot(*encodeSnapshot(s))->stage, stage) << stageText(stage);
    }
    EXPECT_EQ(stageFromText("dealing"), BlackjackStage::dealing);
    // Stage names are matched exactly, including case.
    EXPECT_FALSE(stageFromText("Dealing").has_value());
}

TEST(BlackjackSnapshot, RefusesWhatNoHostSends) {
    const Json good = jsonOf(settledSnapshot());
    ASSERT_TRUE(decodeSnapshot(good.dump()));
    struct Case {
        const char* name;
        Json snapshot;
    };
    std::vector<Case> cases;
    const auto with = [&](const char* name, auto&& change) {
        Json copy = good;
        change(copy);
        cases.push_back({name, std::move(copy)});
    };
    // "round" is not in this list because it may be missing; these eleven keys may not.
    for (const char* key : {"stage", "dealt", "dealerShown", "names", "bets", "ready", "bots", "roundNumber",
                            "results", "nets", "shoeLeft"}) {
        // The key is captured by value, so the lambda holds its own copy of the pointer.
        with(key, [key](Json& s) { s.erase(key); });
    }
    with("an unknown stage", [](Json& s) { s["stage"] = "shuffling"; });
    with("a number for the stage", [](Json& s) { s["stage"] = 2; });
    with("two names", [](Json& s) { s["names"].erase(0); });
    with("four stakes", [](Json& s) { s["bets"].push_back(5); });
    with("two ready flags", [](Json& s) { s["ready"].erase(0); });
    with("four computer flags", [](Json& s) { s["bots"].push_back(true); });
    with("two result lists", [](Json& s) { s["results"].erase(0); });
    with("two nets", [](Json& s) { s["nets"].erase(0); });
    with("five results for one seat", [](Json& s) {
        // Position 1 has one result, the push. Four copies make five, one more than the four hands
        // a seat can split into.
        for (int i = 0; i < 4; ++i) s["results"][1].push_back(s["results"][1][0]);
    });
    with("an unknown outcome", [](Json& s) { s["results"][1][0]["outcome"] = "jackpot"; });
    with("a fraction for a stake", [](Json& s) { s["bets"][0] = 2.5; });
    with("a negative deal counter", [](Json& s) { s["dealt"] = -1; });
    with("a negative dealer counter", [](Json& s) { s["dealerShown"] = -1; });
    with("a shoe larger than six decks", [](Json& s) { s["shoeLeft"] = 1000000; });
    with("negative seconds", [](Json& s) { s["secondsLeft"] = -3; });
    with("a string for watching", [](Json& s) { s["watching"] = "true"; });
    // The round inside a snapshot goes through its own checks, so a bad view refuses the whole
    // snapshot.
    with("a round of four seats", [](Json& s) { s["round"]["seats"].push_back(s["round"]["seats"][0]); });
    with("a round whose turn is at no seat", [](Json& s) {
        s["round"]["phase"] = Json{{"playing", {{"seat", 7}, {"hand", 0}}}};
    });
    for (const Case& c : cases) EXPECT_FALSE(decodeSnapshot(c.snapshot.dump())) << c.name;
    // Text that is no JSON, and JSON that is no object, are refused in the same quiet way as a bad
    // field.
    EXPECT_FALSE(decodeSnapshot("not json"));
    EXPECT_FALSE(decodeSnapshot("[]"));
}

TEST(BlackjackAction, EachCaseHasItsOwnKey) {
    struct Case {
        BlackjackAction action;
        const char* json;
    };
    // The value of "act" sits under the key "_0", and doubleDown is written as "double", so the
    // text differs from the enumerator's name.
    const Case cases[] = {
        {BlackjackAction::makeReady(25), R"({"ready":{"bet":25}})"},
        {BlackjackAction::makeInsurance(true), R"({"insurance":{"take":true}})"},
        {BlackjackAction::makeAct(BJAction::doubleDown), R"({"act":{"_0":"double"}})"},
        {BlackjackAction::makeAct(BJAction::surrender), R"({"act":{"_0":"surrender"}})"},
        {BlackjackAction::makeMoreTime(), R"({"moreTime":{}})"},
    };
    for (const Case& c : cases) {
        // Both sides are parsed first, so key order and spacing do not matter in this test.
        EXPECT_EQ(Json::parse(*encodeAction(c.action)), Json::parse(c.json)) << c.json;
        EXPECT_EQ(decodeAction(c.json), c.action) << c.json;
    }
    EXPECT_EQ(decodeAction(R"({"ready":{"bet":5},"from":"me"})"), BlackjackAction::makeReady(5));
}

TEST(BlackjackAction, RefusesAnythingButOneWellFormedCase) {
    // Covers two cases at once, no case, unknown names, missing fields and wrong types. Nothing is
    // converted: 1 is not true, "25" is not a number, and an empty array does not pass for the
    // empty object of "moreTime".
    for (const char* text : {
             R"({"ready":{"bet":25},"act":{"_0":"hit"}})",
             R"({})",
             R"({"fold":{}})",
             R"({"act":{"_0":"fold"}})",
             R"({"act":{"_0":1}})",
             R"({"act":{}})",
             R"({"ready":{}})",
             R"({"ready":{"bet":"25"}})",
             R"({"insurance":{"take":1}})",
             R"({"moreTime":[]})",
             R"("hit")",
         }) {
        EXPECT_FALSE(decodeAction(text)) << text;
    }
}

// Snapshots of a table betting, in play (with and without a clock, for a
// seat and for a spectator) and settled, and every kind of action, as a
// table wrote them: each decodes and encodes to the very same bytes.
TEST(BlackjackWire, StoredPayloadsDecodeAndEncodeByteForByte) {
    using zv::testing::recoded;
    struct Case {
        const char* file;
        // A plain function pointer is enough because the two lambdas below capture nothing.
        std::optional<Bytes> (*recode)(std::string_view);
    };
    // Decodes the bytes and encodes the result again, so the comparison below covers both
    // directions in one call.
    const auto snapshot = [](std::string_view b) { return recoded(b, &decodeSnapshot, &encodeSnapshot); };
    const auto action = [](std::string_view b) { return recoded(b, &decodeAction, &encodeAction); };
    const std::vector<Case> cases{
        {"snapshot-betting-watching.json", snapshot}, {"snapshot-playing.json", snapshot},
        {"snapshot-playing-clock.json", snapshot},    {"snapshot-playing-watching.json", snapshot},
        {"snapshot-settled.json", snapshot},          {"snapshot-settled-seat.json", snapshot},
        {"action-ready.json", action},                {"action-insurance.json", action},
        {"action-noinsurance.json", action},          {"action-hit.json", action},
        {"action-stand.json", action},                {"action-double.json", action},
        {"action-split.json", action},                {"action-surrender.json", action},
        {"action-moretime.json", action},
    };
    for (const Case& c : cases) {
        const std::string stored = zv::testing::storedPayload(std::string("games/twentyone/wire/") + c.file);
        // An empty payload stops the test here, before an empty string can reach the decoder and
        // blur the cause.
        ASSERT_FALSE(stored.empty()) << c.file;
        // Equal content is not enough here: key order, spacing and number format have to match as
        // well, so a change to the encoder that still round-trips can fail this test.
        EXPECT_EQ(c.recode(stored), stored) << c.file;
    }
}

}  // namespace
}  // namespace zv::twentyone
