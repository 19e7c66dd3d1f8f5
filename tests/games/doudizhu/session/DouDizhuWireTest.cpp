// The Dou Dizhu payloads as they travel and as they are stored: actions read
// by their one case key, snapshots with their optional fields, and the shape
// checks that refuse what no table could have sent.

#include "DouDizhuFixture.h"
#include "../../../support/StoredPayloads.h"

#include <nlohmann/json.hpp>

namespace zv::testing {
namespace {

using doudizhu::DouDizhuAction;
using doudizhu::DouDizhuSnapshot;

// Checks both directions of the action format. Each text is decoded and compared with the expected
// optional, where an empty one means refused, and an accepted action is then encoded and decoded
// once more.
TEST(DouDizhuWireTest, ActionsReadByTheirOneCaseKey) {
    struct Case {
        std::string json;
        std::optional<DouDizhuAction> read;
    };
    // The same two cards as in the play case below: rank 7 with suits 0 and 1. The decoded cards
    // must match these in order as well.
    const std::vector<Card> pair = doudizhu::testing::cards("7c 7d");
    // An action needs exactly one known case key with an object as its value. An unknown key
    // beside it, such as "hello", and a surplus field inside "pass" are ignored, but two known
    // keys together, none at all or a bare true are refused. A known key can still fail on its
    // content: a bid of 1.5, the same card twice, or a rank of 1.
    const std::vector<Case> cases = {
        {R"({"bid":{"_0":0}})", DouDizhuAction::bid(0)},
        {R"({"bid":{"_0":3}})", DouDizhuAction::bid(3)},
        {R"({"play":{"_0":[{"rank":7,"suit":0},{"rank":7,"suit":1}]}})", DouDizhuAction::play(pair)},
        {R"({"pass":{}})", DouDizhuAction::pass()},
        {R"({"pass":{"_0":1}})", DouDizhuAction::pass()},
        {R"({"pass":{},"hello":5})", DouDizhuAction::pass()},
        {R"({"moreTime":{}})", DouDizhuAction::moreTime()},
        {R"({"pass":{},"moreTime":{}})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"pass":true})", std::nullopt},
        {R"({"bid":{"_0":1.5}})", std::nullopt},
        {R"({"play":{"_0":[{"rank":7,"suit":0},{"rank":7,"suit":0}]}})", std::nullopt},
        {R"({"play":{"_0":[{"rank":1,"suit":0}]}})", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(doudizhu::decodeAction(c.json), c.read) << c.json;
        if (c.read) {
            // The second pass compares actions and not texts, because three different texts above
            // all read as the same pass and encoding can give back only one of them.
            EXPECT_EQ(doudizhu::decodeAction(*doudizhu::encodeAction(*c.read)), c.read) << c.json;
        }
    }
    // The landlord's whole hand is one play; one card more is not.
    const std::vector<Card> deck = doudizhu::fullDeck();
    // Twenty is the 17 dealt cards plus the 3 of the bottom. The cards come from the front of the
    // deck, so they are all different and the refusal of the 21st below comes from the count, not
    // from a repeated card.
    std::vector<Card> twenty(deck.begin(), deck.begin() + 20);
    EXPECT_TRUE(doudizhu::decodeAction(*doudizhu::encodeAction(DouDizhuAction::play(twenty))).has_value());
    twenty.push_back(deck[20]);
    EXPECT_FALSE(doudizhu::decodeAction(*doudizhu::encodeAction(DouDizhuAction::play(twenty))).has_value());
}

// Writes a snapshot taken during the bidding, reads it back as an equal value, then damages the
// written form in one way at a time and expects a refusal.
TEST(DouDizhuWireTest, SnapshotsKeepTheirOptionalFieldsAndRefuseWhatNoHostSends) {
    const DouDizhuGame game = *DouDizhuGame::deal(quietDeck(), 1);
    DouDizhuSnapshot snapshot;
    snapshot.game = game.maskedForSeat(2, false);
    snapshot.names = {"Cy", "Ann", "Bo"};
    snapshot.scores = {3, -1, -2};
    snapshot.round = 2;
    // Parsed into a tree so that the test can look for single keys here and alter them in the
    // cases below. Optional fields that were not set must be missing from the text altogether, not
    // written as null.
    const nlohmann::json written = nlohmann::json::parse(*doudizhu::encodeSnapshot(snapshot));
    EXPECT_FALSE(written.contains("watching"));
    EXPECT_FALSE(written.contains("bots"));
    EXPECT_FALSE(written.contains("settlement"));
    const auto read = doudizhu::decodeSnapshot(written.dump());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, snapshot);
    EXPECT_FALSE(read->watching.has_value());

    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
    };
    // Each change breaks one rule and leaves the rest valid. The first puts the dealt hands of the
    // unmasked game into the masked one, and the last lengthens hand 0 by a copy of its own first
    // entry.
    const std::vector<Case> refused = {
        {"the dealt hands", [&](nlohmann::json& j) { j["game"]["dealt"] = nlohmann::json(game)["dealt"]; }},
        {"two names", [](nlohmann::json& j) { j["names"] = {"Cy", "Ann"}; }},
        {"no round", [](nlohmann::json& j) { j.erase("round"); }},
        {"a settlement while bidding", [](nlohmann::json& j) { j["settlement"] = {0, 0, 0}; }},
        {"two computer flags", [](nlohmann::json& j) { j["bots"] = {true, false}; }},
        {"a hand too many", [](nlohmann::json& j) { j["game"]["hands"][0].push_back(j["game"]["hands"][0][0]); }},
    };
    for (const Case& c : refused) {
        // A fresh copy for each case, so one damage can't hide behind another.
        nlohmann::json bad = written;
        c.change(bad);
        EXPECT_FALSE(doudizhu::decodeSnapshot(bad.dump()).has_value()) << c.what;
    }
}

// Snapshots while bidding, in play, for a spectator and of a settled round,
// every kind of action, and the saved table in play and settled, as this
// table wrote them: each decodes and encodes to the very same bytes.
TEST(DouDizhuWire, StoredPayloadsDecodeAndEncodeByteForByte) {
    struct Case {
        const char* file;
        // A plain function pointer, so the lambdas below must stay without captures to convert to
        // it.
        std::optional<Bytes> (*recode)(std::string_view);
    };
    const auto snapshot = [](std::string_view b) {
        return recoded(b, &doudizhu::decodeSnapshot, &doudizhu::encodeSnapshot);
    };
    const auto action = [](std::string_view b) { return recoded(b, &doudizhu::decodeAction, &doudizhu::encodeAction); };
    const auto saved = [](std::string_view b) { return recoded(b, &doudizhu::decodeSaved, &doudizhu::encodeSaved); };
    const std::vector<Case> cases{
        {"snapshot-bidding.json", snapshot}, {"snapshot-seat.json", snapshot}, {"snapshot-watching.json", snapshot},
        {"snapshot-settled.json", snapshot}, {"action-bid.json", action},      {"action-nobid.json", action},
        {"action-play.json", action},        {"action-pass.json", action},     {"action-moretime.json", action},
        {"saved-playing.json", saved},       {"saved-settled.json", saved},
    };
    for (const Case& c : cases) {
        const std::string stored = storedPayload(std::string("games/doudizhu/session/wire/") + c.file);
        // Stops at a payload that could not be read, naming it, before its empty text reaches the
        // decoder.
        ASSERT_FALSE(stored.empty()) << c.file;
        // A payload that fails to decode gives an empty optional, which never equals the stored
        // text, so this one comparison covers both refusal and changed bytes.
        EXPECT_EQ(c.recode(stored), stored) << c.file;
    }
}

}  // namespace
}  // namespace zv::testing
