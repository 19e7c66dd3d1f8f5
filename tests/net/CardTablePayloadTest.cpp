// The table around a round that every seated card game's snapshot and saved
// table carry, for any number of seats, and the shared readers of payloads.

#include "net/wire/CardTablePayload.h"

#include "net/wire/PayloadJson.h"
#include "platform/base/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zv {
namespace {

using Json = nlohmann::json;

// Each entry spoils a fresh copy of a payload that reads well, so a refusal can only come from
// that one change. The name is printed when the bad payload is accepted.
struct Hostile {
    const char* name;
    std::function<void(Json&)> change;
};

// A settled round at a table of `seats`, as a receiver's snapshot.
CardTableSnapshotFields settledSnapshot(std::size_t seats) {
    CardTableSnapshotFields f;
    for (std::size_t i = 0; i < seats; ++i) {
        f.names.push_back("Seat " + std::to_string(i));
        // Scores rise by three per seat, 0, 3, 6 for three seats, so values read back in another
        // order would not compare equal.
        f.scores.push_back(static_cast<std::int64_t>(i) * 3);
    }
    f.round = 4;
    // Settlement and computer flags get one entry per seat, which is what lets the hostile entries
    // make them a seat short by erasing one.
    f.settlement = std::vector<std::int64_t>(seats, 0);
    f.banner = BannerInfo{"Spring!", "sun.max.fill", BannerInfo::Tint::gold};
    f.watching = true;
    f.bots = std::vector<bool>(seats, true);
    return f;
}

TEST(CardTablePayload, SnapshotFieldsRoundTripAndRefuseTheWrongShapeForEachTableSize) {
    const std::vector<Hostile> hostile{
        {"one name short", [](Json& j) { j["names"].erase(0); }},
        {"a score too many", [](Json& j) { j["scores"].push_back(0); }},
        {"round 0", [](Json& j) { j["round"] = 0; }},
        {"no round", [](Json& j) { j.erase("round"); }},
        {"a name not a text", [](Json& j) { j["names"][0] = 7; }},
        {"a settlement a seat short", [](Json& j) { j["settlement"].erase(0); }},
        {"a computer flag a seat short", [](Json& j) { j["bots"].erase(0); }},
        {"watching as text", [](Json& j) { j["watching"] = "yes"; }},
        {"an unknown tint", [](Json& j) { j["banner"]["tint"] = "pink"; }},
        {"not an object", [](Json& j) { j = Json::array(); }},
    };
    for (const std::size_t seats : {std::size_t{3}, std::size_t{4}}) {
        const CardTableSnapshotFields fields = settledSnapshot(seats);
        const Json good = tableFieldsJson(fields);
        CardTableSnapshotFields read;
        readTableFields(good, seats, read);
        EXPECT_EQ(read, fields) << seats;

        // A seat count the table does not have is refused as a whole.
        CardTableSnapshotFields other;
        // A payload with three names is read here for four seats. The caller supplies the seat
        // count, and the lists are held against it.
        EXPECT_THROW(readTableFields(good, seats + 1, other), json::DecodeError) << seats;

        for (const Hostile& h : hostile) {
            Json bad = good;
            h.change(bad);
            CardTableSnapshotFields refused;
            // Only the refusal is checked here, not the type thrown, while the wrong seat count
            // above must give a DecodeError.
            EXPECT_ANY_THROW(readTableFields(bad, seats, refused)) << seats << ": " << h.name;
        }
    }

    // Optional fields are left out when absent, read as absent when null, and
    // an empty list of computer flags stands for none known.
    CardTableSnapshotFields bare;
    bare.names = {"A", "B", "C"};
    bare.scores = {0, 0, 0};
    // An empty list is accepted for three seats, although a list one flag short is refused in the
    // cases above.
    bare.bots = std::vector<bool>{};
    Json coded = tableFieldsJson(bare);
    // nlohmann::json keeps object members sorted by key, so the expected text is alphabetical.
    // Round 1 is the default, since the test never sets it.
    EXPECT_EQ(json::dump(coded), R"({"bots":[],"names":["A","B","C"],"round":1,"scores":[0,0,0]})");
    coded["settlement"] = nullptr;
    coded["watching"] = nullptr;
    CardTableSnapshotFields read;
    readTableFields(coded, 3, read);
    EXPECT_EQ(read, bare);
}

TEST(CardTablePayload, SavedFieldsKeepTheRoundsWonWithinTheRoundsPlayed) {
    CardTableSavedFields saved;
    saved.names = {"A", "B", "C", "D"};
    saved.scores = {1, 2, 3, -6};
    saved.round = 3;
    // Three won out of three played is the highest count allowed. The loop below tries 4, one past
    // it.
    saved.roundsWon = 3;
    const Json good = tableFieldsJson(saved);
    EXPECT_EQ(json::dump(good), R"({"names":["A","B","C","D"],"round":3,"roundsWon":3,"scores":[1,2,3,-6]})");
    CardTableSavedFields read;
    readTableFields(good, 4, read);
    EXPECT_EQ(read, saved);

    // The null value is a marker: it makes the loop remove the member, so the last case is a
    // missing count rather than a null one.
    for (const Json& roundsWon : {Json(4), Json(-1), Json("1"), Json()}) {
        Json bad = good;
        if (roundsWon.is_null()) bad.erase("roundsWon");
        else bad["roundsWon"] = roundsWon;
        CardTableSavedFields refused;
        EXPECT_ANY_THROW(readTableFields(bad, 4, refused)) << roundsWon;
    }
}

TEST(CardTablePayload, PlayedCardsAreFewEnoughAndEachACardOfTheDeckOnce) {
    // The caller decides what belongs to the deck. Rank 15 fails this test, so the same reader can
    // serve decks with other cards.
    const auto noJokers = [](const Card& card) { return card.isPlayingCard() && card.rank <= 14; };
    struct Case {
        const char* text;
        bool accepted;
    };
    const std::vector<Case> cases{
        {R"([])", true},
        {R"([{"rank":3,"suit":0},{"rank":14,"suit":3}])", true},
        {R"([{"rank":3,"suit":0},{"rank":4,"suit":0},{"rank":5,"suit":0}])", false},  // more than two
        {R"([{"rank":3,"suit":0},{"rank":3,"suit":0}])", false},                      // one card twice
        {R"([{"rank":15,"suit":0}])", false},                                         // not in this deck
        {R"([{"rank":3,"suit":9}])", false},                                          // no such suit
        {R"({"rank":3,"suit":0})", false},                                            // not a list
    };
    for (const Case& c : cases) {
        const Json value = Json::parse(c.text);
        if (c.accepted) {
            // Writing the cards back and comparing with the source checks order and values too.
            // The second case holds exactly two cards, the limit passed in.
            EXPECT_EQ(Json(readPlayedCards(value, 2, noJokers)), value) << c.text;
        } else {
            EXPECT_ANY_THROW(readPlayedCards(value, 2, noJokers)) << c.text;
        }
    }

    // The value of an unlabeled case sits under "_0", inside an object keyed by the case name.
    const Json play = writeUnlabeledCase("play", Json::parse(R"([{"rank":3,"suit":0}])"));
    EXPECT_EQ(json::dump(play), R"({"play":{"_0":[{"rank":3,"suit":0}]}})");
    EXPECT_EQ(unlabeledValue(json::readTagged(play, {"play"})), play["play"]["_0"]);
    // The tag is a known one, but its body has no "_0", so there is no value to hand back.
    EXPECT_THROW(unlabeledValue(json::readTagged(Json::parse(R"({"play":{}})"), {"play"})), json::DecodeError);
}

}  // namespace
}  // namespace zv
