// The Shengji payloads as they travel: actions read by their one case key and
// written in their exact form, snapshots with their optional fields left out
// when absent, and the shape checks that refuse what no table could have
// sent — while every snapshot a host makes of a real deal reads back.

#include "games/shengji/session/ShengjiWire.h"

#include "../ShengjiGameTestSupport.h"
#include "core/SeatRotation.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zv::shengji::shengji_wire_test {

using Json = nlohmann::json;
using Phase = ShengjiGame::Phase;
using DeclKind = ShengjiGame::DeclKind;

// What an action decodes to, as its JSON, for readable failures.
std::string described(const std::optional<ShengjiAction>& action) {
    // The optional from encodeAction is dereferenced unchecked, so an action that will not encode
    // must not be passed here. A refused action becomes the word "nothing", which no encoded
    // action equals, so comparing two results also compares whether each was read.
    return action ? *encodeAction(*action) : std::string("nothing");
}

// The message a decoder gives for the JSON, or "" when it decodes.
template <class T>
std::string decodeFault(std::string_view text) {
    // get<T>() runs the type's own decoder. Only a DecodeError is turned into text: input that is
    // not JSON at all makes Json::parse throw its own exception, which leaves this function, so
    // callers pass well-formed JSON.
    try {
        (void)Json::parse(text).get<T>();
        return "";
    } catch (const json::DecodeError& error) {
        return error.what();
    }
}

// A deal in play after a few tricks, its trick in progress begun.
ShengjiGame midDeal() {
    // The last condition matters as much as the count: with plays empty the game would stand
    // between two tricks, where a host sends a held trick, rather than inside one.
    return testing::reached(57, [](const ShengjiGame& g) {
        return g.phase == Phase::playing && g.tricks.size() >= 3 && !g.plays.empty();
    });
}

// The snapshot a host at `game` would send seat `seat` (nothing: the
// spectators): rotated names and flags, the last trick held, the team
// numbers of a receiver at an odd seat swapped.
ShengjiSnapshot snapshotFor(const ShengjiGame& game, std::optional<std::int64_t> seat) {
    // Spectators are shown the table from seat 0, so nothing is rotated or swapped for them. The
    // second argument of redacted is what sets their view apart from that of the player at seat 0.
    const std::int64_t s = seat.value_or(0);
    const std::vector<std::string> names{"Ann", "Bo", "Cy", "Di"};
    const std::vector<bool> bots{false, true, false, true};
    ShengjiSnapshot snapshot;
    snapshot.game = game.redacted(s, !seat.has_value());
    // Names and flags turn by the same amount as the game, so that one index means one player
    // throughout the snapshot. For seat 1 the names should come out as Bo, Cy, Di, Ann, the order
    // fullSnapshot writes by hand.
    snapshot.names = rotated(names, static_cast<std::size_t>(s));
    snapshot.bots = rotated(bots, static_cast<std::size_t>(s));
    snapshot.dealNumber = 3;
    // Both levels are tested because a deal can have an outcome without ending the match;
    // matchWinner then stays absent. Teams are told apart by odd and even seats, so a receiver at
    // seat 1 or 3 reads winner 0 as 1 - 0 = 1, while one at seat 2 reads it unchanged.
    if (game.outcome && game.outcome->matchWinner) {
        snapshot.matchWinner = s % 2 == 1 ? 1 - *game.outcome->matchWinner : *game.outcome->matchWinner;
    }
    snapshot.showSummary = game.phase == Phase::finished;
    // A trick is held only between tricks: at least one is recorded and nobody has played to the
    // next. The first new card ends this state.
    if (!game.tricks.empty() && game.plays.empty()) {
        ShengjiGame::TrickRecord held = game.tricks.back();
        // The record is a copy, so the game keeps its absolute seats. Plays and winner must both
        // be turned by s; turning only one would credit the trick to the wrong player. The points
        // belong to no seat and stay as they are.
        held.plays = ShengjiGame::rotatePlays(held.plays, s);
        held.winner = *relativeSeat(held.winner, s, kSeats);
        snapshot.heldTrick = held;
    }
    // Any value from 0 to 15 passes the shape check; the field stays absent in all other phases.
    if (game.phase == Phase::declaring) snapshot.declareLeft = 5;
    // Seated receivers get no watching field at all, not a false one, and equality after reading
    // back depends on that difference.
    if (!seat) snapshot.watching = true;
    return snapshot;
}

// A snapshot with every optional field present.
ShengjiSnapshot fullSnapshot() {
    // The fields need not fit together as one moment of play: a match winner and a summary stand
    // beside a deal still in progress. What counts is that each passes the shape check alone,
    // since later tests spoil one field at a time and expect that change to decide the result.
    const ShengjiGame game = midDeal();
    ShengjiSnapshot snapshot;
    snapshot.game = game.redacted(1, false);
    snapshot.names = {"Bo", "Cy", "Di", "Ann"};
    snapshot.dealNumber = 7;
    snapshot.matchWinner = 1;
    snapshot.showSummary = true;
    // A consistent trick: seat 2 leads a pair of fives and seat 1 wins with a pair of small
    // jokers. The two fives count 5 each and the king 10, which gives the 20 points.
    snapshot.heldTrick = ShengjiGame::TrickRecord{
        {{2, testing::cards("5h 5h")}, {3, testing::cards("Kh Qh")}, {0, testing::cards("2c 3c")},
         {1, testing::cards("sj sj")}},
        1,
        20};
    snapshot.banner = BannerInfo{"Trick to Bo", "star.fill", BannerInfo::Tint::gold};
    snapshot.declareLeft = 4;
    snapshot.watching = true;
    snapshot.bots = std::vector<bool>{false, true, true, false};
    return snapshot;
}

// A snapshot without any optional field.
ShengjiSnapshot bareSnapshot() {
    // dealNumber and showSummary keep their defaults here. The default deal number must itself
    // pass the shape check, which refuses 0, because this snapshot is expected to read back.
    ShengjiSnapshot snapshot;
    snapshot.game = midDeal().redacted(2, false);
    snapshot.names = {"Cy", "Di", "Ann", "Bo"};
    return snapshot;
}

// Parsing the text again lets tests compare and change fields by key, whatever their order in the
// encoded text. The snapshot must encode, as the optional is dereferenced unchecked.
Json written(const ShengjiSnapshot& snapshot) { return Json::parse(*encodeSnapshot(snapshot)); }

// ---- Actions ----------------------------------------------------------------

TEST(ShengjiWireTest, EachActionIsWrittenInItsExactFormAndReadBack) {
    struct Case {
        ShengjiAction action;
        std::string json;
    };
    // The rows fix the numbers on the wire: suits run from clubs 0 through diamonds 1 and hearts 2
    // to spades 3, a jack is rank 11, and a big joker is rank 16 with suit 0. A suit that is
    // absent is left out, not written as null.
    const std::vector<Case> cases = {
        {ShengjiAction::declare({1, DeclKind::single, Suit::hearts}),
         R"({"declare":{"_0":{"kind":1,"seat":1,"suit":2}}})"},
        {ShengjiAction::declare({2, DeclKind::pair, Suit::clubs}),
         R"({"declare":{"_0":{"kind":2,"seat":2,"suit":0}}})"},
        {ShengjiAction::declare({0, DeclKind::smallJokers, std::nullopt}), R"({"declare":{"_0":{"kind":3,"seat":0}}})"},
        {ShengjiAction::declare({3, DeclKind::bigJokers, std::nullopt}), R"({"declare":{"_0":{"kind":4,"seat":3}}})"},
        {ShengjiAction::chooseTrump(Suit::spades), R"({"chooseTrump":{"_0":3}})"},
        {ShengjiAction::chooseTrump(std::nullopt), R"({"chooseTrump":{}})"},
        {ShengjiAction::bury(testing::cards("2c 3c 4d 4d 6h 8s 9s Js")),
         R"({"bury":{"_0":[{"rank":2,"suit":0},{"rank":3,"suit":0},{"rank":4,"suit":1},{"rank":4,"suit":1},)"
         R"({"rank":6,"suit":2},{"rank":8,"suit":3},{"rank":9,"suit":3},{"rank":11,"suit":3}]}})"},
        // A pair of Shengji is two copies of one card.
        {ShengjiAction::play(testing::cards("7h 7h")), R"({"play":{"_0":[{"rank":7,"suit":2},{"rank":7,"suit":2}]}})"},
        {ShengjiAction::play(testing::cards("bj")), R"({"play":{"_0":[{"rank":16,"suit":0}]}})"},
        {ShengjiAction::moreTime(), R"({"moreTime":{}})"},
    };
    for (const Case& c : cases) {
        // This compares text, not parsed JSON, so key order and spacing count too. The next check
        // decodes that same text and encodes it again, which shows that nothing was lost in
        // reading.
        EXPECT_EQ(encodeAction(c.action), c.json);
        EXPECT_EQ(described(decodeAction(c.json)), c.json);
    }
}

TEST(ShengjiWireTest, ActionsAreReadByTheirOneCaseKey) {
    struct Case {
        std::string json;
        std::optional<ShengjiAction> read;
    };
    // An empty read means the whole action is refused, which differs from an accepted chooseTrump
    // that names no suit. The last two rows fail before any case is looked at: one is an array
    // around a valid action, the other lacks its closing brace.
    const std::vector<Case> cases = {
        // Keys that name no case are ignored beside one that does.
        {R"({"play":{"_0":[{"rank":7,"suit":2}]},"hello":5})", ShengjiAction::play(testing::cards("7h"))},
        {R"({"seat":2,"moreTime":{}})", ShengjiAction::moreTime()},
        // A moreTime object's contents are not read.
        {R"({"moreTime":{"_0":"anything"}})", ShengjiAction::moreTime()},
        // A missing or null trump suit names none.
        {R"({"chooseTrump":{"_0":null}})", ShengjiAction::chooseTrump(std::nullopt)},
        {R"({"chooseTrump":{"_1":2}})", ShengjiAction::chooseTrump(std::nullopt)},
        // Wrong types and missing payloads.
        {R"({"chooseTrump":{"_0":"hearts"}})", std::nullopt},
        {R"({"chooseTrump":{"_0":4}})", std::nullopt},
        {R"({"declare":{}})", std::nullopt},
        {R"({"declare":{"_0":{"kind":1,"suit":2}}})", std::nullopt},
        {R"({"bury":{}})", std::nullopt},
        {R"({"play":{}})", std::nullopt},
        {R"({"play":{"_0":{"rank":7,"suit":2}}})", std::nullopt},
        {R"({"play":{"_0":[{"rank":7.5,"suit":2}]}})", std::nullopt},
        {R"({"moreTime":true})", std::nullopt},
        {R"([{"moreTime":{}}])", std::nullopt},
        {R"({"moreTime":{})", std::nullopt},
    };
    // Comparing descriptions keeps the two kinds of absence apart: a trump choice without a suit
    // gives {"chooseTrump":{}}, a refused action gives "nothing".
    for (const Case& c : cases) EXPECT_EQ(described(decodeAction(c.json)), described(c.read)) << c.json;
}

TEST(ShengjiWireTest, AnActionWithoutExactlyOneCaseKeyFailsAsAnInvalidNumberOfKeys) {
    // The first two texts hold two cases, each with a valid payload, so only the number of keys
    // can be at fault. The others hold no known case: an unknown name, a name in the wrong letter
    // case, and an empty object.
    for (const char* text : {R"({"play":{"_0":[{"rank":7,"suit":2}]},"moreTime":{}})",
                             R"({"chooseTrump":{},"declare":{"_0":{"kind":4,"seat":0}}})", R"({"pass":{}})",
                             R"({"moretime":{}})", R"({})"}) {
        // The typed decoder reports the reason by throwing, while decodeAction turns the same
        // failure into an empty result; both paths are checked.
        EXPECT_EQ(decodeFault<ShengjiAction>(text), json::kInvalidNumberOfKeys) << text;
        EXPECT_FALSE(decodeAction(text).has_value()) << text;
    }
}

TEST(ShengjiWireTest, ActionsOutsideTheRulesShapesAreRefused) {
    // 33 cards: the banker's hand with the kitty, two copies of each.
    std::vector<Card> most;
    // Taking the first cards of a real deck keeps every card within its two copies, so the play of
    // 33 is judged by its size alone.
    for (const Card& card : shengjiDeck()) {
        if (most.size() < kMostCardsInPlay) most.push_back(card);
    }
    std::vector<Card> tooMany = most;
    // One card more takes the count to 34, just past the limit.
    tooMany.push_back(Card::bigJoker());
    struct Case {
        const char* what;
        ShengjiAction action;
        bool accepted;
    };
    // Rows come in near pairs so that one property decides each: seats 3 and 4, plays of 33 and 34
    // cards. Singles and pairs need a suit and joker declarations must have none. A play must hold
    // at least one card, but the size of a bury is left to the rules of the game.
    const std::vector<Case> cases = {
        {"a declaration by seat 3", ShengjiAction::declare({3, DeclKind::pair, Suit::spades}), true},
        {"a declaration by seat 4", ShengjiAction::declare({4, DeclKind::pair, Suit::spades}), false},
        {"a declaration by seat -1", ShengjiAction::declare({-1, DeclKind::single, Suit::spades}), false},
        {"a single without a suit", ShengjiAction::declare({0, DeclKind::single, std::nullopt}), false},
        {"a pair without a suit", ShengjiAction::declare({0, DeclKind::pair, std::nullopt}), false},
        {"small jokers with a suit", ShengjiAction::declare({0, DeclKind::smallJokers, Suit::hearts}), false},
        {"big jokers with a suit", ShengjiAction::declare({0, DeclKind::bigJokers, Suit::clubs}), false},
        {"a bury of 8", ShengjiAction::bury(testing::cards("2c 2c 3c 3c sj sj bj bj")), true},
        // The host refuses a bottom of another count with a fresh snapshot.
        {"a bury of 7", ShengjiAction::bury(testing::cards("2c 2c 3c 3c sj sj bj")), true},
        {"a bury of 9", ShengjiAction::bury(testing::cards("2c 2c 3c 3c sj sj bj bj 4h")), true},
        {"a bury with three copies", ShengjiAction::bury(testing::cards("2c 2c 2c 3c sj sj bj bj")), false},
        {"a bury with a rank 1", ShengjiAction::bury({Card{1, Suit::clubs}, Card{2, Suit::clubs}, Card{3, Suit::clubs},
                                                      Card{4, Suit::clubs}, Card{5, Suit::clubs}, Card{6, Suit::clubs},
                                                      Card{7, Suit::clubs}, Card{8, Suit::clubs}}),
         false},
        {"a play of 33", ShengjiAction::play(most), true},
        {"a play of 34", ShengjiAction::play(tooMany), false},
        {"a play of nothing", ShengjiAction::play({}), false},
        {"a play of a pair", ShengjiAction::play(testing::cards("sj sj")), true},
        {"a play with three copies", ShengjiAction::play(testing::cards("9d 9d 9d")), false},
        {"a play of a red joker suit", ShengjiAction::play({Card{Card::kSmallJokerRank, Suit::hearts}}), false},
        {"a play of rank 17", ShengjiAction::play({Card{17, Suit::clubs}}), false},
        {"a play of rank 0", ShengjiAction::play({Card{0, Suit::spades}}), false},
    };
    for (const Case& c : cases) {
        const std::optional<Bytes> bytes = encodeAction(c.action);
        // Encoding must succeed even for the actions to be refused, because the writer does not
        // judge shapes. The refusal below is therefore the reader's doing.
        ASSERT_TRUE(bytes.has_value()) << c.what;
        const std::optional<ShengjiAction> read = decodeAction(*bytes);
        EXPECT_EQ(read.has_value(), c.accepted) << c.what;
        if (c.accepted) {
            // Accepted actions must also come back unchanged; for refused ones there is nothing to
            // compare.
            EXPECT_EQ(described(read), *bytes) << c.what;
        }
    }
    // A declaration's kind outside 1…4 does not even decode.
    EXPECT_FALSE(decodeAction(R"({"declare":{"_0":{"kind":5,"seat":0}}})").has_value());
    // This text has a valid seat and suit, so the kind 0 is the only thing wrong with it.
    EXPECT_FALSE(decodeAction(R"({"declare":{"_0":{"kind":0,"seat":0,"suit":1}}})").has_value());
}

// ---- Snapshots --------------------------------------------------------------

TEST(ShengjiWireTest, ASnapshotWithEveryFieldIsWrittenUnderItsKeysAndReadBack) {
    const ShengjiSnapshot snapshot = fullSnapshot();
    Json out = written(snapshot);
    // The deal is compared through its own conversion and then removed. What remains must equal
    // the literal exactly, so an extra key fails the test just as a missing one does.
    EXPECT_EQ(out["game"], Json(snapshot.game));
    out.erase("game");
    EXPECT_EQ(out, Json::parse(R"({
        "names": ["Bo", "Cy", "Di", "Ann"],
        "dealNumber": 7,
        "matchWinner": 1,
        "showSummary": true,
        "heldTrick": {"plays": [
            {"seat": 2, "cards": [{"rank": 5, "suit": 2}, {"rank": 5, "suit": 2}]},
            {"seat": 3, "cards": [{"rank": 13, "suit": 2}, {"rank": 12, "suit": 2}]},
            {"seat": 0, "cards": [{"rank": 2, "suit": 0}, {"rank": 3, "suit": 0}]},
            {"seat": 1, "cards": [{"rank": 15, "suit": 0}, {"rank": 15, "suit": 0}]}],
            "winner": 1, "points": 20},
        "banner": {"text": "Trick to Bo", "icon": "star.fill", "tint": "gold"},
        "declareLeft": 4,
        "watching": true,
        "bots": [false, true, true, false]
    })"));
    const std::optional<ShengjiSnapshot> read = decodeSnapshot(*encodeSnapshot(snapshot));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == snapshot);
    // Equality sees the deal too.
    ShengjiSnapshot other = snapshot;
    // If equality passed over the game, the round trip above would succeed even with a damaged
    // deal. Changing a single number inside it must make the two snapshots differ.
    other.game.attackerPoints += 5;
    EXPECT_FALSE(other == snapshot);
}

TEST(ShengjiWireTest, AbsentOptionalFieldsAreLeftOutAndReadAsAbsent) {
    const ShengjiSnapshot snapshot = bareSnapshot();
    const Json out = written(snapshot);
    std::vector<std::string> keys;
    // nlohmann's default object keeps its keys sorted, so the expected list is alphabetical and
    // not in the order of the struct's fields.
    for (const auto& item : out.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"dealNumber", "game", "names", "showSummary"}));
    const std::optional<ShengjiSnapshot> read = decodeSnapshot(out.dump());
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == snapshot);
    // Absent must stay distinct from a value: a missing watching is not false, and missing bots
    // are not an empty list, which the shape check would refuse.
    EXPECT_FALSE(read->watching.has_value());
    EXPECT_FALSE(read->bots.has_value());

    // Null reads as absent; unknown keys are ignored.
    Json nulls = out;
    // These are all the optional keys. Since the result must equal the bare snapshot, each null
    // has to read as no value and not as a zero or false.
    for (const char* key : {"matchWinner", "heldTrick", "banner", "declareLeft", "watching", "bots"}) {
        nulls[key] = nullptr;
    }
    nulls["seatCount"] = 4;
    const std::optional<ShengjiSnapshot> readNulls = decodeSnapshot(nulls.dump());
    ASSERT_TRUE(readNulls.has_value());
    EXPECT_TRUE(*readNulls == snapshot);
}

TEST(ShengjiWireTest, ASnapshotWithoutARequiredKeyOrWithAWrongTypeFailsToDecode) {
    // Starting from the full snapshot means every field a case removes or retypes is really there.
    const Json good = written(fullSnapshot());
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
    };
    // Types are strict in both directions: 1 does not stand for true, nor true for 1. nlohmann's
    // own integer conversion would cut 1.5 down to 1, so the fraction row guards against relying
    // on it. The last row wraps a valid snapshot in an array.
    const std::vector<Case> cases = {
        {"no showSummary", [](Json& j) { j.erase("showSummary"); }},
        {"no game", [](Json& j) { j.erase("game"); }},
        {"no names", [](Json& j) { j.erase("names"); }},
        {"no dealNumber", [](Json& j) { j.erase("dealNumber"); }},
        {"a null showSummary", [](Json& j) { j["showSummary"] = nullptr; }},
        {"showSummary as a number", [](Json& j) { j["showSummary"] = 1; }},
        {"dealNumber as a fraction", [](Json& j) { j["dealNumber"] = 1.5; }},
        {"dealNumber as text", [](Json& j) { j["dealNumber"] = "2"; }},
        {"a name as a number", [](Json& j) { j["names"][1] = 7; }},
        {"matchWinner as a flag", [](Json& j) { j["matchWinner"] = true; }},
        {"watching as a number", [](Json& j) { j["watching"] = 1; }},
        {"a computer flag as a number", [](Json& j) { j["bots"][0] = 0; }},
        {"a banner without a tint", [](Json& j) { j["banner"].erase("tint"); }},
        {"a banner of an unknown tint", [](Json& j) { j["banner"]["tint"] = "purple"; }},
        {"a held trick without points", [](Json& j) { j["heldTrick"].erase("points"); }},
        {"a game without hands", [](Json& j) { j["game"].erase("hands"); }},
        {"not an object", [](Json& j) { j = Json::array({j}); }},
    };
    // The unchanged snapshot has to decode first; otherwise every refusal below could come from a
    // bad starting point and prove nothing.
    EXPECT_TRUE(decodeSnapshot(good.dump()).has_value());
    for (const Case& c : cases) {
        // Each case works on a fresh copy, so changes do not add up.
        Json bad = good;
        c.change(bad);
        EXPECT_FALSE(decodeSnapshot(bad.dump()).has_value()) << c.what;
    }
    // Text cut off in the middle must give an empty result too, not an exception.
    EXPECT_FALSE(decodeSnapshot("{\"names\":").has_value());
}

TEST(ShengjiWireTest, TheShapeCheckRefusesWhatNoHostSends) {
    // Here the JSON types stay right and only values or counts leave their range, so a refusal
    // comes from the shape check and not from reading the fields.
    const Json good = written(fullSnapshot());
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        bool accepted;
    };
    const Json card = {{"rank", 9}, {"suit", 1}};
    // Accepted rows mark the edges of the ranges: 0 and 15 declare seconds pass, while -1 and 16
    // do not. A held trick may have no plays, but each play it has needs a card. Names and flags
    // must number exactly four, though the flags may be missing altogether. The last rows show
    // that the game inside the snapshot is checked as well.
    const std::vector<Case> cases = {
        {"three names", [](Json& j) { j["names"].erase(3); }, false},
        {"five names", [](Json& j) { j["names"].push_back("Ed"); }, false},
        {"a name of the longest length", [](Json& j) { j["names"][2] = std::string(kMostNameBytes, 'x'); }, true},
        {"a name one byte longer", [](Json& j) { j["names"][2] = std::string(kMostNameBytes + 1, 'x'); }, false},
        {"an empty name", [](Json& j) { j["names"][2] = ""; }, true},
        {"deal number 1", [](Json& j) { j["dealNumber"] = 1; }, true},
        {"deal number 0", [](Json& j) { j["dealNumber"] = 0; }, false},
        {"match winner 0", [](Json& j) { j["matchWinner"] = 0; }, true},
        {"match winner 2", [](Json& j) { j["matchWinner"] = 2; }, false},
        {"match winner -1", [](Json& j) { j["matchWinner"] = -1; }, false},
        {"declare seconds 0", [](Json& j) { j["declareLeft"] = 0; }, true},
        {"declare seconds 15", [](Json& j) { j["declareLeft"] = 15; }, true},
        {"declare seconds 16", [](Json& j) { j["declareLeft"] = 16; }, false},
        {"declare seconds -1", [](Json& j) { j["declareLeft"] = -1; }, false},
        {"three computer flags", [](Json& j) { j["bots"].erase(3); }, false},
        {"five computer flags", [](Json& j) { j["bots"].push_back(true); }, false},
        {"no computer flags", [](Json& j) { j["bots"] = Json::array(); }, false},
        {"watching false", [](Json& j) { j["watching"] = false; }, true},
        {"a held trick of no plays", [](Json& j) { j["heldTrick"]["plays"] = Json::array(); }, true},
        {"a held trick of five plays",
         [&](Json& j) { j["heldTrick"]["plays"].push_back({{"seat", 2}, {"cards", {card}}}); },
         false},
        {"a held trick won by seat 4", [](Json& j) { j["heldTrick"]["winner"] = 4; }, false},
        {"a held trick won by seat -1", [](Json& j) { j["heldTrick"]["winner"] = -1; }, false},
        {"a held trick of no points", [](Json& j) { j["heldTrick"]["points"] = 0; }, true},
        {"a held trick of negative points", [](Json& j) { j["heldTrick"]["points"] = -5; }, false},
        {"a held play by seat 4", [](Json& j) { j["heldTrick"]["plays"][1]["seat"] = 4; }, false},
        {"a held play of no cards", [](Json& j) { j["heldTrick"]["plays"][1]["cards"] = Json::array(); }, false},
        {"a held card of rank 1", [](Json& j) { j["heldTrick"]["plays"][1]["cards"][0]["rank"] = 1; }, false},
        {"a held joker of hearts", [](Json& j) { j["heldTrick"]["plays"][3]["cards"][0]["suit"] = 2; }, false},
        {"a held card three times",
         [](Json& j) {
             // This play already holds two fives of hearts, so one more makes a third copy. The
             // card is copied out before it is appended, because a growing array may move its
             // elements.
             Json& pair = j["heldTrick"]["plays"][0]["cards"];
             const Json first = pair[0];
             pair.push_back(first);
         },
         false},
        {"a game at level 15", [](Json& j) { j["game"]["level"] = 15; }, false},
        {"a game whose turn is no seat", [](Json& j) { j["game"]["turn"] = 4; }, false},
        {"a game with a card of rank 20", [](Json& j) { j["game"]["hands"][0][0]["rank"] = 20; }, false},
        {"a game with a fifth hand", [](Json& j) { j["game"]["hands"].push_back(Json::array()); }, false},
    };
    for (const Case& c : cases) {
        Json changed = good;
        c.change(changed);
        // The name of the case is printed on failure, since the changed JSON alone would be hard
        // to tell from the good one.
        EXPECT_EQ(decodeSnapshot(changed.dump()).has_value(), c.accepted) << c.what;
    }
}

// The snapshots a host makes of a deal, for each remote seat and for the
// spectators, at every change of phase and every held trick from the first
// dealt card to the deal's end, read back as they were sent: the shape check
// refuses nothing a table sends.
TEST(ShengjiWireTest, TheSnapshotsOfARealDealReadBack) {
    // Seat 0 is missing because it is the host's own and gets nothing over the wire; the empty
    // entry stands for the spectators.
    const std::vector<std::optional<std::int64_t>> receivers{std::nullopt, 1, 2, 3};
    ShengjiGame game = testing::newDeal(testing::shuffledDeck(58), {14, 13}, std::nullopt, 2);
    // With a fixed seed the playout is the same on every run, so a failure can be repeated.
    SeededGenerator rng(58);
    // Empty at first, so the opening state always counts as a change of phase and is checked.
    std::optional<Phase> lastPhase;
    int heldTricks = 0;
    std::vector<std::string> refused;
    const auto check = [&](const ShengjiGame& now) {
        const bool held = !now.tricks.empty() && now.plays.empty();
        // States inside a trick are passed over unless the phase has just changed. A state that
        // passes goes to all four receivers, but a held trick is counted once per call, not once
        // per receiver.
        if (now.phase == lastPhase && !held) return;
        lastPhase = now.phase;
        if (held) ++heldTricks;
        for (const std::optional<std::int64_t>& seat : receivers) {
            const ShengjiSnapshot snapshot = snapshotFor(now, seat);
            const std::optional<Bytes> bytes = encodeSnapshot(snapshot);
            const std::optional<ShengjiSnapshot> read = bytes ? decodeSnapshot(*bytes) : std::nullopt;
            // Failing to encode, failing to read and reading back different all count as refused.
            // Collecting them lets the deal run to its end instead of stopping at the first.
            if (!read || !(*read == snapshot)) refused.push_back(bytes.value_or("(not encoded)"));
        }
    };
    // The opening state is checked before anything is played. Should the playout report it again,
    // the unchanged phase makes check skip it.
    check(game);
    ASSERT_TRUE(playOutRandomly(game, rng, check));
    // lastPhase is set only inside check, so this proves that the finished deal itself went
    // through the round trip.
    EXPECT_EQ(lastPhase, Phase::finished);
    // Guards against an empty success: with few or no held tricks seen, an empty list of refusals
    // would say little.
    EXPECT_GE(heldTricks, 10);
    // The first refused text is printed whole, so the failing snapshot can be decoded by itself.
    EXPECT_TRUE(refused.empty()) << refused.size() << " refused, the first "
                                 << (refused.empty() ? "" : refused.front());
}

}  // namespace zv::shengji::shengji_wire_test
