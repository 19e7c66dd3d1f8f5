// The payloads a Big Two table exchanges: actions, snapshots and the saved
// table, read strictly and shape-checked.

#include "BigTwoFixture.h"
#include "../../../support/StoredPayloads.h"

#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace zv::testing {
namespace {

using bigtwo::BigTwoAction;
using bigtwo::BigTwoSnapshot;

// An action is an object with exactly one known case key. Unknown keys beside it are ignored, but
// two known ones, or none, make the whole text invalid. The cards of a play are checked on reading
// too: their rank and suit, that none appears twice, and that there are at most five.
TEST(BigTwoWire, ActionsReadOnlyTheirCaseKeys) {
    struct Case {
        const char* text;
        // Empty means the text must be refused.
        std::optional<BigTwoAction> expected;
    };
    const std::vector<Case> cases{
        {R"({"pass":{}})", BigTwoAction::pass()},
        {R"({"moreTime":{}})", BigTwoAction::moreTime()},
        {R"({"play":{"_0":[{"rank":3,"suit":0}]}})", BigTwoAction::play({Card{3, Suit::clubs}})},
        {R"({"pass":{},"note":"other keys are ignored"})", BigTwoAction::pass()},
        {R"({"pass":{},"play":{"_0":[]}})", std::nullopt},                  // two cases
        {R"({})", std::nullopt},                                             // no case
        {R"({"fold":{}})", std::nullopt},                                    // not a case
        {R"({"play":{}})", std::nullopt},                                    // no cards
        {R"({"play":{"_0":[{"rank":3.5,"suit":0}]}})", std::nullopt},        // not an integer
        {R"({"play":{"_0":[{"rank":15,"suit":0}]}})", std::nullopt},         // no jokers in Big Two
        {R"({"play":{"_0":[{"rank":3,"suit":4}]}})", std::nullopt},          // no such suit
        {R"({"play":{"_0":[{"rank":3,"suit":0},{"rank":3,"suit":0}]}})", std::nullopt},  // one card twice
        {R"({"play":{"_0":[{"rank":3,"suit":0},{"rank":4,"suit":0},{"rank":5,"suit":0},)"
         R"({"rank":6,"suit":0},{"rank":7,"suit":0},{"rank":8,"suit":0}]}})",
         std::nullopt},  // six cards
        {R"([])", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(bigtwo::decodeAction(c.text), c.expected) << c.text;

    // The way back: what the encoder writes, the decoder reads as an equal action, with a pair
    // covering a play of more than one card.
    for (const BigTwoAction& action : {BigTwoAction::pass(), BigTwoAction::moreTime(),
                                       BigTwoAction::play({Card{3, Suit::clubs}, Card{3, Suit::spades}})}) {
        const auto bytes = bigtwo::encodeAction(action);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(bigtwo::decodeAction(*bytes), action);
    }
    // Pins the exact text, because a round trip alone would also pass if encoder and decoder
    // changed together.
    EXPECT_EQ(*bigtwo::encodeAction(BigTwoAction::pass()), R"({"pass":{}})");
}

using BigTwoSnapshotTest = BigTwoFixture;

// Gives a guest table one good snapshot and then damaged versions of it. Each must fail to decode
// and must leave the game, names and scores shown to the guest untouched.
TEST_F(BigTwoSnapshotTest, HostileSnapshotsAreRefusedAndLeaveTheGuestAsItWas) {
    // A real snapshot of a finished round, as seat 2 would get it.
    auto host = solo(/*autopilot*/ true);
    host->start();
    ASSERT_TRUE(runUntil([&] { return host->settlement().has_value(); }));
    BigTwoSnapshot real;
    // The view for a seat is used and not the host's full game, because a snapshot that carries
    // the dealt hands is refused, as one of the cases below shows.
    real.game = host->game().guestView(2, false);
    real.names = {"Bo", "Cy", "Ann", "Di"};
    // Made-up totals, unrelated to the round just played. They are accepted, since scores may
    // include earlier rounds; the settlement below is different and has to match the game.
    real.scores = {1, 2, 3, -6};
    real.round = 3;
    real.settlement = real.game.settlement();
    real.bots = std::vector<bool>{false, true, false, true};
    real.banner = BannerInfo{"Four of a kind!", "flame.fill", BannerInfo::Tint::bad};
    const nlohmann::json good = nlohmann::json::parse(*bigtwo::encodeSnapshot(real));
    // Confirms that the starting point decodes, so each later refusal is due to the one change
    // made to it.
    ASSERT_EQ(bigtwo::decodeSnapshot(json::dump(good)), real);

    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> change;
    };
    // Wrong sizes, wrong types, missing parts and values out of range stand beside contradictions
    // such as a settlement the game does not give. The score of 1e30 is a valid JSON number but
    // far beyond a 64-bit integer, which ends near 9.2e18; the turn of 4 is one past the last
    // seat, 3.
    const std::vector<Case> cases{
        {"three names", [](nlohmann::json& j) { j["names"].erase(0); }},
        {"five scores", [](nlohmann::json& j) { j["scores"].push_back(0); }},
        {"no round", [](nlohmann::json& j) { j.erase("round"); }},
        {"negative round", [](nlohmann::json& j) { j["round"] = -1; }},
        {"huge score", [](nlohmann::json& j) { j["scores"][0] = 1e30; }},
        {"settlement of two", [](nlohmann::json& j) { j["settlement"] = {1, -1}; }},
        {"settlement not the round's", [](nlohmann::json& j) { j["settlement"][0] = 500; }},
        {"three computer flags", [](nlohmann::json& j) { j["bots"].erase(0); }},
        {"watching as text", [](nlohmann::json& j) { j["watching"] = "yes"; }},
        {"unknown tint", [](nlohmann::json& j) { j["banner"]["tint"] = "pink"; }},
        {"dealt hands sent", [](nlohmann::json& j) { j["game"]["dealt"] = j["game"]["hands"]; }},
        {"turn out of range", [](nlohmann::json& j) { j["game"]["turn"] = 4; }},
        {"five hands", [](nlohmann::json& j) { j["game"]["hands"].push_back(nlohmann::json::array()); }},
        {"no game", [](nlohmann::json& j) { j.erase("game"); }},
    };

    auto port = std::make_shared<CardGuestPort>();
    BigTwoSession::Options options;
    // The port makes this table a guest that shows what it is sent.
    options.port = port;
    auto guest = make(std::move(options));
    // The good snapshot goes first, so the guest holds real content that a bad one could spoil; an
    // empty table would hide partial changes.
    guest->applySnapshot(json::dump(good));
    ASSERT_EQ(guest->names(), real.names);
    const bigtwo::BigTwoGame mirrored = guest->game();
    for (const Case& c : cases) {
        nlohmann::json hostile = good;
        c.change(hostile);
        const std::string bytes = json::dump(hostile);
        // The decoder is checked by itself first and then through the guest, so a failure shows
        // which of the two let the damage in.
        EXPECT_FALSE(bigtwo::decodeSnapshot(bytes).has_value()) << c.name;
        guest->applySnapshot(bytes);
        EXPECT_EQ(guest->game(), mirrored) << c.name;
        EXPECT_EQ(guest->names(), real.names) << c.name;
        EXPECT_EQ(guest->scores(), real.scores) << c.name;
    }
    // Text that is not JSON at all must be turned away quietly, without an exception reaching the
    // caller.
    guest->applySnapshot("{not json");
    EXPECT_EQ(guest->game(), mirrored);
}

// Snapshots for a seat and for a spectator, every kind of action and the
// saved table of a round in play and of a settled one, as this table wrote
// them: each decodes and encodes to the very same bytes.
TEST(BigTwoWire, StoredPayloadsDecodeAndEncodeByteForByte) {
    struct Case {
        const char* file;
        // A plain function pointer is enough, since the lambdas below capture nothing and convert
        // to it.
        std::optional<Bytes> (*recode)(std::string_view);
    };
    // Decodes and encodes in one go; each kind of payload differs only in the pair of functions
    // handed over.
    const auto snapshot = [](std::string_view b) {
        return recoded(b, &bigtwo::decodeSnapshot, &bigtwo::encodeSnapshot);
    };
    const auto action = [](std::string_view b) { return recoded(b, &bigtwo::decodeAction, &bigtwo::encodeAction); };
    const auto saved = [](std::string_view b) { return recoded(b, &bigtwo::decodeSaved, &bigtwo::encodeSaved); };
    const std::vector<Case> cases{
        {"snapshot-seat.json", snapshot},     {"snapshot-watching.json", snapshot},
        {"snapshot-settled.json", snapshot},  {"action-play.json", action},
        {"action-pass.json", action},         {"action-moretime.json", action},
        {"saved-round.json", saved},          {"saved-settled.json", saved},
    };
    for (const Case& c : cases) {
        const std::string stored = storedPayload(std::string("games/bigtwo/session/wire/") + c.file);
        // Catches a payload that could not be read under its file name, before it shows up as a
        // puzzling mismatch.
        ASSERT_FALSE(stored.empty()) << c.file;
        // The left side is optional, and an empty one never equals a string, so a payload that
        // fails to decode fails here as well.
        EXPECT_EQ(c.recode(stored), stored) << c.file;
    }
}

}  // namespace
}  // namespace zv::testing
