// The Shengji replay log: its exact JSON, the defaults a reader gives what is
// missing, what damage drops one event and what makes the whole log
// unreadable, the round trip of logs made from played deals, and the test the
// store keeps logs by.

#include "games/shengji/ShengjiReplay.h"

#include "ShengjiGameTestSupport.h"
#include "platform/base/Dates.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zv::shengji::shengji_replay_test {

using testing::cards;
using Json = nlohmann::json;
using Phase = ShengjiGame::Phase;
using DeclKind = ShengjiGame::DeclKind;
using Type = ReplayEvent::Type;

// Seconds here count from 2001-01-01T00:00:00Z, not from the Unix epoch: the 9131 days up to
// 2026-01-01 times 86400 give 788918400. Tests that need a Unix time convert it with
// referenceSecondsFromUnix.
constexpr double kStart = 788918400.0;  // 2026-01-01T00:00:00Z
// Kept in upper case because the reader returns ids in upper case; a lower-case constant would
// make every round trip that uses it compare unequal.
const std::string kId = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";

// The codes are in the test notation, rank before suit, which differs from the log's own tokens:
// "as" is written as "SA" and "th" as "H10". The winner and points belong to the play that closes
// a trick, so they default to absent.
ReplayEvent play(std::int64_t seat, std::string_view codes, std::optional<std::int64_t> winner = std::nullopt,
                 std::optional<std::int64_t> points = std::nullopt) {
    return ReplayEvent::makePlay(ReplayPlay{seat, cards(codes), winner, points});
}

// The deal of `seed` played to its end with random legal moves, as a log
// holds it: a full log's deal with its deck, or a guest's (seat 0's hand from
// its plays, the bottom, a bury it could see only as the banker). Deal 1 has
// no banker; later deals start with seat 3.
ReplayDeal playedDeal(std::uint64_t seed, std::int64_t number, bool partial) {
    const std::optional<std::int64_t> banker = number == 1 ? std::nullopt : std::optional<std::int64_t>(3);
    // The game is read once, after it has ended, so the events below are rebuilt from its final
    // state in the order a log would have recorded them.
    const ShengjiGame game =
        testing::reached(seed, [](const ShengjiGame& g) { return g.phase == Phase::finished; }, banker);
    ReplayDeal deal;
    deal.dealNumber = number;
    deal.teamLevel = game.teamLevel;
    deal.banker = banker;
    deal.fallbackSeat = game.fallbackSeat;
    if (game.declaration) deal.events.push_back(ReplayEvent::makeDeclare(*game.declaration));
    deal.events.push_back(ReplayEvent::makeFinishDeclaring());
    // A declaration already settles how trump came about, so a choice of trump is logged only when
    // the game ended without one.
    if (!game.declaration) deal.events.push_back(ReplayEvent::makeChooseTrump(game.trump));
    // A guest at seat 0 sees the buried cards only when seat 0 is the banker. With the banker at
    // seat 3, a partial log gets a bury event with an empty card list, while a full log gets the
    // cards whoever buried them.
    const bool seesBottom = !partial || game.bankerSeat == 0;
    deal.events.push_back(ReplayEvent::makeBury(seesBottom ? game.bottom : std::vector<Card>{}));
    std::vector<Card> mine;
    for (const ShengjiTrickRecord& trick : game.tricks) {
        for (std::size_t i = 0; i < trick.plays.size(); ++i) {
            const SJRules::Play& p = trick.plays[i];
            // Only the play that completes a trick carries its winner and points. In a trick of
            // four plays that is i = 3, where i + 1 reaches the size; the three before it leave
            // both fields empty.
            const bool last = i + 1 == trick.plays.size();
            // Each winner and points value is wrapped in std::optional because a plain integer and
            // std::nullopt have no common type for the conditional operator.
            deal.events.push_back(ReplayEvent::makePlay(ReplayPlay{p.seat, p.cards,
                                                                   last ? std::optional(trick.winner) : std::nullopt,
                                                                   last ? std::optional(trick.points) : std::nullopt}));
            // Seat 0's hand is gathered in the order it was played, so it holds the cards that
            // seat kept after any bury, not the ones it was first dealt.
            if (p.seat == 0) mine.insert(mine.end(), p.cards.begin(), p.cards.end());
        }
    }
    // A deal holds either the guest's view (hand and bottom) or the whole deck, never both. Tests
    // that dereference myHand or deck depend on having asked for the matching kind of log.
    if (partial) {
        deal.myHand = mine;
        deal.bottom = game.bottom;
    } else {
        deal.deck = game.stock;
        // The kitty goes after the stock, so the end of the deck is the kitty. The long-deal test
        // below takes its bury from there and relies on this order.
        deal.deck->insert(deal.deck->end(), game.kitty.begin(), game.kitty.end());
    }
    deal.outcome = game.outcome;
    return deal;
}

// A log with fixed header fields and no deals, not yet finished. It sets humanSeat, so a test
// about its absence has to reset it first.
ShengjiReplay newLog(bool partial) {
    ShengjiReplay log;
    log.app = "1.0 (7)";
    log.id = kId;
    log.started = kStart;
    log.updated = kStart + 600;
    log.goal = "quick";
    log.names = {"You", "West", "Partner", "East"};
    log.humanSeat = 0;
    log.partial = partial;
    return log;
}

// A finished match of three played deals.
ShengjiReplay playedMatch(bool partial) {
    ShengjiReplay log = newLog(partial);
    // The seeds are 41, 42 and 43, and each deal is played on its own. Neither the banker nor the
    // levels are carried over from the previous outcome, so this is a match in form only.
    for (std::int64_t number = 1; number <= 3; ++number)
        log.deals.push_back(playedDeal(static_cast<std::uint64_t>(number) + 40, number, partial));
    log.finished = true;
    log.matchWinner = 1;
    // This dereferences the outcome of the last deal, which is there because playedDeal stops only
    // at the finished phase.
    log.finalLevels = log.deals.back().outcome->teamLevel;
    return log;
}

// The log of a document; a document that does not read fails the test.
ShengjiReplay read(const Json& document) {
    auto log = ShengjiReplay::fromJson(document);
    // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot stand in
    // a function that returns one. The test is marked failed but carries on with a default log,
    // which has no deals, so callers must not index into them unchecked.
    if (!log) ADD_FAILURE() << "unreadable: " << document.dump();
    return log.value_or(ShengjiReplay{});
}

// The message a decoder gives for the JSON, or "" when it decodes.
template <class T>
std::string decodeFault(const Json& value) {
    // Only a DecodeError is turned into text. Any other exception leaves the function and fails
    // the test, so a fault of another kind is not mistaken for a decoding message.
    try {
        (void)value.get<T>();
        return "";
    } catch (const json::DecodeError& error) {
        return error.what();
    }
}

// ---- the JSON form

TEST(ShengjiReplayJson, ASmallLogIsWrittenInItsExactForm) {
    ShengjiReplay log = newLog(false);
    log.updated = kStart + 90.75;  // the fraction is not written
    log.names = {"You", "West/2", "Partner", "East"};
    log.finished = true;
    log.matchWinner = 1;
    log.finalLevels = {{6, 3}};
    // This deal leaves number, levels and fallback seat at their defaults, which shows that those
    // three are written even when nobody set them, unlike banker or outcome.
    ReplayDeal first;
    first.deck = cards("2c bj");
    // The declaration by big jokers has no suit, and its JSON has no "suit" key at all rather than
    // a null.
    first.events = {ReplayEvent::makeDeclare({2, DeclKind::single, Suit::hearts}),
                    ReplayEvent::makeDeclare({3, DeclKind::bigJokers, std::nullopt}),
                    ReplayEvent::makeFinishDeclaring()};
    ReplayDeal second;
    second.dealNumber = 2;
    second.teamLevel = {5, 3};
    second.banker = 1;
    second.fallbackSeat = 1;
    second.myHand = cards("sj 3c");
    second.bottom = cards("5h kd");
    // Two trump choices in a row and an empty bury would not make a sensible deal. The JSON form
    // records events as given and does not check them against the rules, so every variant can sit
    // in one list.
    second.events = {ReplayEvent::makeChooseTrump(std::nullopt), ReplayEvent::makeChooseTrump(Suit::spades),
                     ReplayEvent::makeBury({}), play(1, "as"), play(2, "th", 2, 10)};
    // The values are positional and line up with the expected text: 130 attacker points, 10 bonus
    // points, banker not held, winning team 0, 1 level gained, next banker 2. The trailing empty
    // optional has no key in the output.
    second.outcome = ShengjiOutcome{130, 10, false, 0, 1, 2, {6, 3}, std::nullopt};
    log.deals = {first, second};

    // The first piece needs the longer raw-string delimiter because the app text ends in a
    // parenthesis followed by a quote, which would close a plain raw string early. Keys stand in
    // alphabetical order at every level, since nlohmann::json keeps objects sorted by default, so
    // a new field must be placed by its name and not by its declaration.
    const std::string expected =
        R"json({"app":"1.0 (7)","deals":[)json"
        R"({"dealNumber":1,"deck":["C2","JK2"],"events":[)"
        R"({"kind":"single","seat":2,"suit":"H","type":"declare"},)"
        R"({"kind":"bigJokers","seat":3,"type":"declare"},)"
        R"({"type":"finishDeclaring"}],"fallbackSeat":0,"teamLevel":[2,2]},)"
        R"({"banker":1,"bottom":["H5","DK"],"dealNumber":2,"events":[)"
        R"({"type":"chooseTrump"},{"suit":"S","type":"chooseTrump"},{"cards":[],"type":"bury"},)"
        R"({"cards":["SA"],"seat":1,"type":"play"},)"
        R"({"cards":["H10"],"points":10,"seat":2,"type":"play","winner":2}],)"
        R"("fallbackSeat":1,"myHand":["JK1","C3"],)"
        R"("outcome":{"attackerPoints":130,"bankerHeld":false,"bonusPoints":10,"levelsGained":1,)"
        R"("nextBanker":2,"teamLevel":[6,3],"winningTeam":0},"teamLevel":[5,3]}],)"
        R"("finalLevels":[6,3],"finished":true,"goal":"quick","humanSeat":0,)"
        R"("id":"0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3","matchWinner":1,)"
        R"("names":["You","West/2","Partner","East"],"partial":false,"resumed":false,)"
        R"("started":"2026-01-01T00:00:00Z","updated":"2026-01-01T00:01:30Z","version":1})";
    // The optional is compared directly with the string, so a log that could not be written counts
    // as unequal instead of being dereferenced.
    EXPECT_EQ(log.jsonData(false), expected);

    // Shared and copied: the same JSON indented by two spaces.
    const auto pretty = log.jsonData(true);
    ASSERT_TRUE(pretty);
    // The 24 characters are the opening brace and line break, the indented app entry with its
    // comma and line break, and the next indent. They pin the two-space indentation; the parsed
    // comparison that follows ignores whitespace.
    EXPECT_EQ(pretty->substr(0, 24), "{\n  \"app\": \"1.0 (7)\",\n  ");
    EXPECT_EQ(Json::parse(*pretty), Json::parse(expected));

    // The only loss: the fraction of a second.
    ShengjiReplay back = log;
    // 90.75 seconds after the start is written as 00:01:30Z and so reads back as 90. Every other
    // field must survive exactly.
    back.updated = kStart + 90;
    EXPECT_EQ(ShengjiReplay::fromText(expected), back);
}

TEST(ShengjiReplayJson, KeysWrittenOnlyWhenSetAreLeftOutWhenNot) {
    ShengjiReplay log = newLog(false);
    log.humanSeat.reset();
    log.deals = {ReplayDeal{}};
    // An absent value must have no key, so the test looks at the parsed document. Comparing logs
    // alone would not notice a null, because the reader treats null like a missing key.
    const Json written = Json::parse(*log.jsonData(false));
    for (const char* key : {"humanSeat", "matchWinner", "finalLevels"}) EXPECT_FALSE(written.contains(key)) << key;
    for (const char* key : {"banker", "deck", "myHand", "bottom", "outcome"})
        EXPECT_FALSE(written["deals"][0].contains(key)) << key;
    EXPECT_EQ(ShengjiReplay::fromJson(written), log);
}

TEST(ShengjiReplayJson, PlayedMatchesReadBackEqual) {
    for (const bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "partial" : "full");
        ShengjiReplay log = playedMatch(partial);
        const ReplayDeal& last = log.deals.back();
        ASSERT_EQ(last.events.back().type, Type::play);
        ASSERT_TRUE(last.events.back().play.winner);
        if (partial) {
            // The hand was collected play by play, so a full hand here shows that the fixture
            // caught all of seat 0's cards. Without this check a truncated fixture would still
            // round-trip.
            ASSERT_EQ(last.myHand->size(), kHandSize);
        } else {
            ASSERT_EQ(last.deck->size(), kDeckSize);
        }
        EXPECT_EQ(ShengjiReplay::fromText(*log.jsonData(false)), log);
        EXPECT_EQ(ShengjiReplay::fromText(*log.jsonData(true)), log);
        // A ReplayPlay on its own is the play event's object without "type".
        Json alone = Json(last.events.back());
        // Removing "type" from the event leaves seat, cards, winner and points, which must match
        // what ReplayPlay writes by itself. The last event closes a trick, so both optional keys
        // take part in the comparison.
        alone.erase("type");
        EXPECT_EQ(Json(last.events.back().play), alone);
        EXPECT_EQ(alone.get<ReplayPlay>(), last.events.back().play);
    }
}

// Infinity and NaN have no calendar date, so jsonData returns an empty optional and writes
// nothing. The two date fields are spoiled one at a time, in compact and in indented form, so that
// each is proved on its own.
TEST(ShengjiReplayJson, ALogWithDatesThatCannotBeWrittenHasNoData) {
    ShengjiReplay log = newLog(false);
    log.updated = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(log.jsonData(false));
    // The finite date is put back first, so the second failure can come only from the start date.
    log.updated = kStart;
    log.started = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(log.jsonData(true));
}

// ---- the reader's defaults

TEST(ShengjiReplayJson, AnEmptyObjectReadsAsDefaults) {
    const ShengjiReplay log = read(Json::object());
    EXPECT_EQ(log.version, 1);
    EXPECT_EQ(log.app, "unknown");
    EXPECT_TRUE(isUuidText(log.id));
    EXPECT_NE(read(Json::object()).id, log.id);  // a fresh id each time
    // A missing date reads as the Unix epoch, 1970-01-01, which is -978307200 in reference
    // seconds. It does not read as zero, which would be 2001.
    EXPECT_EQ(log.started, referenceSecondsFromUnix(0));
    EXPECT_EQ(log.updated, log.started);
    EXPECT_EQ(log.goal, "full");
    EXPECT_EQ(log.names, (std::vector<std::string>{"You", "West", "Partner", "East"}));
    EXPECT_FALSE(log.humanSeat);
    EXPECT_FALSE(log.partial);
    EXPECT_FALSE(log.resumed);
    EXPECT_FALSE(log.finished);
    EXPECT_FALSE(log.matchWinner);
    EXPECT_FALSE(log.finalLevels);
    EXPECT_TRUE(log.deals.empty());

    // The fields not set here, such as version and goal, keep the defaults of the struct. The
    // comparison therefore also ties those defaults to the reader's, and changing one side alone
    // breaks it.
    ShengjiReplay expected;
    expected.app = "unknown";
    expected.id = log.id;
    expected.started = expected.updated = referenceSecondsFromUnix(0);
    expected.names = log.names;
    EXPECT_EQ(log, expected);
}

TEST(ShengjiReplayJson, NullsReadAsMissingKeys) {
    Json document = Json::object();
    for (const char* key : {"version", "app", "started", "updated", "goal", "names", "humanSeat", "partial", "resumed",
                            "finished", "matchWinner", "finalLevels", "deals"})
        document[key] = nullptr;
    // The id is kept because a missing one is replaced by a fresh random id on each read, and the
    // two logs compared below would then never be equal.
    document["id"] = kId;
    ShengjiReplay log = read(document);
    EXPECT_EQ(log, read(Json{{"id", kId}}));
    EXPECT_FALSE(log.humanSeat);

    Json deal = Json::object();
    for (const char* key : {"dealNumber", "teamLevel", "banker", "fallbackSeat", "deck", "myHand", "bottom", "events",
                            "outcome"})
        deal[key] = nullptr;
    // One deal has every key null and the other has no keys. Both must equal a default-constructed
    // ReplayDeal, so null and missing are shown to mean the same at this level too.
    EXPECT_EQ(read(Json{{"deals", {deal, Json::object()}}}).deals, (std::vector<ReplayDeal>(2)));
}

TEST(ShengjiReplayJson, AnEmptyDealReadsAsDealOneAtLevelTwo) {
    // The checked at(0) matters here: if the document does not read, the helper returns a log
    // without deals, and this throws instead of reading past the end.
    const ReplayDeal deal = read(Json{{"deals", {Json::object()}}}).deals.at(0);
    EXPECT_EQ(deal.dealNumber, 1);
    EXPECT_EQ(deal.teamLevel, (std::array<std::int64_t, 2>{2, 2}));
    EXPECT_FALSE(deal.banker);
    EXPECT_EQ(deal.fallbackSeat, 0);
    EXPECT_FALSE(deal.deck);
    EXPECT_FALSE(deal.myHand);
    EXPECT_FALSE(deal.bottom);
    EXPECT_TRUE(deal.events.empty());
    EXPECT_FALSE(deal.outcome);
}

TEST(ShengjiReplayJson, AnIdIsReadInUpperCase) {
    EXPECT_EQ(read(Json{{"id", "0a1b2c3d-4e5f-4a6b-8c7d-8e9fa0b1c2d3"}}).id, kId);
}

// ---- damaged input

TEST(ShengjiReplayJson, UnreadableEventsAreDroppedAndTheOthersKeepTheirOrder) {
    // Each case between two plays that read: the event it reads as, or none.
    const std::pair<const char*, std::optional<ReplayEvent>> cases[] = {
        {R"({"type": "declare", "seat": 1, "kind": "pair", "suit": "D"})",
         ReplayEvent::makeDeclare({1, DeclKind::pair, Suit::diamonds})},
        {R"({"type": "declare", "seat": 1, "kind": "smallJokers"})",
         ReplayEvent::makeDeclare({1, DeclKind::smallJokers, std::nullopt})},
        {R"({"type": "declare", "seat": 1, "kind": "single", "suit": "h"})",
         ReplayEvent::makeDeclare({1, DeclKind::single, std::nullopt})},
        {R"({"type": "declare", "seat": 1, "kind": "single", "suit": "Hearts"})",
         ReplayEvent::makeDeclare({1, DeclKind::single, std::nullopt})},
        {R"({"type": "declare", "seat": 1, "suit": "H"})", std::nullopt},
        {R"({"type": "declare", "seat": 1, "kind": "double", "suit": "H"})", std::nullopt},
        {R"({"type": "declare", "seat": 1, "kind": 1, "suit": "H"})", std::nullopt},
        {R"({"type": "declare", "kind": "pair", "suit": "H"})", std::nullopt},
        {R"({"type": "declare", "seat": 4, "kind": "pair", "suit": "H"})", std::nullopt},
        {R"({"type": "declare", "seat": 1, "kind": "pair", "suit": 2})", std::nullopt},
        {R"({"type": "chooseTrump"})", ReplayEvent::makeChooseTrump(std::nullopt)},
        {R"({"type": "chooseTrump", "suit": "C"})", ReplayEvent::makeChooseTrump(Suit::clubs)},
        {R"({"type": "chooseTrump", "suit": "X"})", ReplayEvent::makeChooseTrump(std::nullopt)},
        {R"({"type": "chooseTrump", "suit": null})", ReplayEvent::makeChooseTrump(std::nullopt)},
        {R"({"type": "chooseTrump", "suit": ["C"]})", std::nullopt},
        {R"({"type": "bury", "cards": ["C3", "X9", "JK2"]})", ReplayEvent::makeBury(cards("3c bj"))},
        {R"({"type": "bury"})", std::nullopt},
        {R"({"type": "bury", "cards": "C3"})", std::nullopt},
        {R"({"type": "bury", "cards": [3]})", std::nullopt},
        {R"({"type": "play", "seat": 3, "cards": ["SK"], "winner": 0, "points": 15})", play(3, "ks", 0, 15)},
        {R"({"type": "play", "seat": 3, "cards": ["SK"], "winner": null})", play(3, "ks")},
        {R"({"type": "play", "cards": ["SK"]})", std::nullopt},
        {R"({"type": "play", "seat": 3})", std::nullopt},
        {R"({"type": "play", "seat": -1, "cards": ["SK"]})", std::nullopt},
        {R"({"type": "play", "seat": 3, "cards": ["SK"], "winner": 4})", std::nullopt},
        {R"({"type": "play", "seat": 3, "cards": ["SK"], "points": "10"})", std::nullopt},
        {R"({"type": "play", "seat": 1.5, "cards": ["SK"]})", std::nullopt},
        {R"({"type": "finishDeclaring", "seat": "anything"})", ReplayEvent::makeFinishDeclaring()},
        {R"({"type": "FinishDeclaring"})", std::nullopt},
        {R"({"type": "pass", "seat": 1})", std::nullopt},
        {R"({"seat": 1, "cards": ["SK"]})", std::nullopt},
        {R"({"type": 3})", std::nullopt},
        {R"(7)", std::nullopt},
        {R"(null)", std::nullopt},
        {R"(["play"])", std::nullopt},
    };
    // The table separates two kinds of damage. A suit given as unknown text, such as "h" or "X",
    // reads as no suit, and an unknown card token is skipped, so C3, X9, JK2 becomes two cards. A
    // value of the wrong JSON type, a seat outside 0 to 3, or a missing seat, kind or card list
    // drops the whole event.
    for (const auto& [text, expected] : cases) {
        // The tested event stands between two readable ones, so the check covers both neighbours:
        // a reader that stopped at the first bad event, or one that reordered them, would fail.
        const Json events = Json::array({Json::parse(R"({"type":"play","seat":0,"cards":["C2"]})"), Json::parse(text),
                                         Json::parse(R"({"type":"play","seat":1,"cards":["C4"]})")});
        const ShengjiReplay log = read(Json{{"deals", {Json{{"events", events}}}}});
        std::vector<ReplayEvent> kept{play(0, "2c")};
        if (expected) kept.push_back(*expected);
        kept.push_back(play(1, "4c"));
        ASSERT_EQ(log.deals.size(), 1u) << text;
        EXPECT_EQ(log.deals[0].events, kept) << text;
    }
}

TEST(ShengjiReplayJson, AnUnknownEventAndAnUnknownKindSayWhy) {
    EXPECT_EQ(decodeFault<ReplayEvent>(Json{{"type", "deal"}}), "unknown event");
    // Seat 0 is valid, so the unknown kind is the only fault and its message must name that key.
    EXPECT_EQ(decodeFault<ReplayEvent>(Json{{"type", "declare"}, {"seat", 0}, {"kind", "triple"}}), "kind");
    // The kind is read before the seat.
    EXPECT_EQ(decodeFault<ReplayEvent>(Json{{"type", "declare"}, {"kind", "triple"}}), "kind");
}

TEST(ShengjiReplayJson, BadShapesMakeTheWholeLogUnreadable) {
    // A full match of three deals is the base because the damages reach into deals 0, 1 and 2 and
    // their outcomes.
    const Json good = Json::parse(*playedMatch(false).jsonData(false));
    // Without this check a base that did not read would let every damaged case below pass for the
    // wrong reason.
    ASSERT_TRUE(ShengjiReplay::fromJson(good));
    // Each entry spoils one thing outside the event entries, where damage is not dropped piecemeal
    // but rejects the whole log. The cases also mark the ranges: seats stop at 3, teams at 1, and
    // levels 1 and 15 are both refused. Some keys, such as myHand, are absent from a full log and
    // are added by the assignment itself.
    const std::pair<const char*, std::function<void(Json&)>> damages[] = {
        {"the document an array", [](Json& j) { j = Json::array({j}); }},
        {"an id that is no UUID", [](Json& j) { j["id"] = "../shengji"; }},
        {"an id of 35 digits", [](Json& j) { j["id"] = std::string(kId, 0, 35); }},
        {"an id as a number", [](Json& j) { j["id"] = 7; }},
        {"version as text", [](Json& j) { j["version"] = "1"; }},
        {"app as a number", [](Json& j) { j["app"] = 1; }},
        {"a date with fractions", [](Json& j) { j["started"] = "2026-01-01T00:00:00.5Z"; }},
        {"a date with an offset", [](Json& j) { j["updated"] = "2026-01-01T01:00:00+01:00"; }},
        {"a date as a number", [](Json& j) { j["updated"] = kStart; }},
        {"goal as a number", [](Json& j) { j["goal"] = 0; }},
        {"three names", [](Json& j) { j["names"] = {"A", "B", "C"}; }},
        {"a name as a number", [](Json& j) { j["names"][2] = 2; }},
        {"human seat 4", [](Json& j) { j["humanSeat"] = 4; }},
        {"human seat as text", [](Json& j) { j["humanSeat"] = "0"; }},
        {"partial as text", [](Json& j) { j["partial"] = "no"; }},
        {"resumed as a number", [](Json& j) { j["resumed"] = 0; }},
        {"finished as text", [](Json& j) { j["finished"] = "true"; }},
        {"match winner 2", [](Json& j) { j["matchWinner"] = 2; }},
        {"one final level", [](Json& j) { j["finalLevels"] = {6}; }},
        {"a final level of 15", [](Json& j) { j["finalLevels"] = {15, 3}; }},
        {"deals as an object", [](Json& j) { j["deals"] = Json::object(); }},
        {"a deal that is a number", [](Json& j) { j["deals"].push_back(1); }},
        {"a deal number as text", [](Json& j) { j["deals"][1]["dealNumber"] = "2"; }},
        {"three team levels", [](Json& j) { j["deals"][1]["teamLevel"] = {2, 2, 2}; }},
        {"a team level of 1", [](Json& j) { j["deals"][1]["teamLevel"] = {1, 2}; }},
        {"banker 4", [](Json& j) { j["deals"][1]["banker"] = 4; }},
        {"fallback seat -1", [](Json& j) { j["deals"][1]["fallbackSeat"] = -1; }},
        {"fallback seat as text", [](Json& j) { j["deals"][1]["fallbackSeat"] = "0"; }},
        {"a deck as text", [](Json& j) { j["deals"][1]["deck"] = "C3"; }},
        {"a hand of numbers", [](Json& j) { j["deals"][1]["myHand"] = {3, 4}; }},
        {"events as an object", [](Json& j) { j["deals"][1]["events"] = Json::object(); }},
        {"the last outcome without its points", [](Json& j) { j["deals"][2]["outcome"].erase("attackerPoints"); }},
        {"the last outcome without its levels", [](Json& j) { j["deals"][2]["outcome"].erase("teamLevel"); }},
        {"an outcome whose winning team is 2", [](Json& j) { j["deals"][2]["outcome"]["winningTeam"] = 2; }},
        {"an outcome whose next banker is 4", [](Json& j) { j["deals"][0]["outcome"]["nextBanker"] = 4; }},
        {"an outcome as a list", [](Json& j) { j["deals"][0]["outcome"] = Json::array(); }},
    };
    for (const auto& [name, damage] : damages) {
        // Every damage works on its own copy, so the cases cannot add up and their order does not
        // matter.
        Json bad = good;
        damage(bad);
        EXPECT_FALSE(ShengjiReplay::fromJson(bad)) << name;
        // The same damage must also be refused when it arrives as text, which is how fromText
        // receives a log.
        EXPECT_FALSE(ShengjiReplay::fromText(bad.dump())) << name;
    }
    // Text that is not complete JSON gives an empty result as well; a parse exception must not
    // reach the caller.
    EXPECT_FALSE(ShengjiReplay::fromText("{\"id\": "));
    EXPECT_FALSE(ShengjiReplay::fromText(""));
}

TEST(ShengjiReplayJson, UnknownKeysAreIgnored) {
    const ShengjiReplay log = playedMatch(true);
    Json document = Json::parse(*log.jsonData(false));
    // One unknown key is added at each level: log, deal, event and outcome. The deal's "number" is
    // deliberately close to the real key "dealNumber" and has the wrong type, yet it must not
    // affect the result.
    document["rounds"] = 7;
    document["deals"][0]["number"] = "x";
    document["deals"][0]["events"][0]["extra"] = Json::array();
    document["deals"][0]["outcome"]["extra"] = false;
    EXPECT_EQ(ShengjiReplay::fromJson(document), log);
}

// ---- sizes

TEST(ShengjiReplayJson, OnlyTheNewestHundredDealsAreRead) {
    ShengjiReplay log = newLog(false);
    for (std::int64_t number = 1; number <= 130; ++number) {
        ReplayDeal deal;
        deal.dealNumber = number;
        log.deals.push_back(deal);
    }
    const ShengjiReplay back = read(Json::parse(*log.jsonData(false)));
    // The size is asserted first because front and back are undefined on an empty vector. Of 130
    // deals the first 30 are dropped, which leaves numbers 31 to 130, exactly one hundred.
    ASSERT_EQ(back.deals.size(), kReplayMaxRounds);
    EXPECT_EQ(back.deals.front().dealNumber, 31);
    EXPECT_EQ(back.deals.back().dealNumber, 130);
}

TEST(ShengjiReplayJson, ALogWithMoreEventsThanAnyTableWritesIsUnreadable) {
    // The limit split over two deals: unreadable events count as well, since
    // they are in the file.
    const Json finish = Json{{"type", "finishDeclaring"}};
    Json document = Json{{"id", kId}, {"deals", Json::array({Json::object(), Json::object()})}};
    document["deals"][0]["events"] = Json::array();
    // Each deal gets half the limit, so neither deal exceeds it alone and only a count across the
    // whole log can catch the excess.
    for (std::size_t i = 0; i < kReplayMaxEvents / 2; ++i) document["deals"][0]["events"].push_back(finish);
    document["deals"][1]["events"] = document["deals"][0]["events"];
    // This swaps a readable event for an unreadable one and leaves the total as it was. With a
    // limit of N, the log now holds N entries of which N - 1 read.
    document["deals"][1]["events"][0] = Json{{"type", "deal"}};
    ASSERT_TRUE(ShengjiReplay::fromJson(document));
    // The entry added here makes N + 1 in the file but only N readable ones. A reader that counted
    // after dropping the bad event would still accept the log.
    document["deals"][1]["events"].push_back(finish);
    EXPECT_FALSE(ShengjiReplay::fromJson(document));
}

// A hundred deals, each as long as a deal gets (four declarations, every
// card played one at a time in the longest token), with names as long as the
// name field takes in three-byte characters, stay well within what a replay
// file may hold.
TEST(ShengjiReplayJson, AHundredLongDealsStayWellWithinTheLimits) {
    ShengjiReplay log = newLog(false);
    std::string name;
    // U+9F8D takes three bytes in UTF-8, so forty of them make a name of 120 bytes.
    for (int i = 0; i < 40; ++i) name += "\u9f8d";
    log.names.assign(4, name);
    // One played deal supplies the deck and outcome for all hundred copies. It must be a full one,
    // since the bury below dereferences the deck.
    const ReplayDeal played = playedDeal(7, 2, false);
    for (std::int64_t number = 1; number <= 100; ++number) {
        ReplayDeal deal = played;
        // The offset gives every deal number six digits, 100001 to 100100, to lengthen the text.
        deal.dealNumber = number + 100000;
        deal.events.clear();
        for (std::int64_t kind = 1; kind <= 4; ++kind) {
            const std::optional<Suit> suit = kind <= 2 ? std::optional(Suit::hearts) : std::nullopt;
            // Kinds 1 to 4 are cast straight to DeclKind, so this depends on the enumerators
            // having those values. The seats run 1, 2, 3, 0, and only the first two kinds carry a
            // suit.
            deal.events.push_back(ReplayEvent::makeDeclare({kind % 4, static_cast<DeclKind>(kind), suit}));
        }
        deal.events.push_back(ReplayEvent::makeFinishDeclaring());
        deal.events.push_back(ReplayEvent::makeChooseTrump(Suit::spades));
        deal.events.push_back(ReplayEvent::makeBury(std::vector<Card>(deal.deck->end() - 8, deal.deck->end())));
        // Each play holds a single card, so a deal has kStockSize plays plus the seven events
        // above. The ten of spades is repeated because "S10" is among the longest tokens; the
        // reader does not check the cards against the deck. Winner and points go on every play,
        // which makes it longer than real ones.
        for (std::size_t i = 0; i < kStockSize; ++i)
            deal.events.push_back(play(static_cast<std::int64_t>(i % 4), "ts", 3, 200));
        log.deals.push_back(std::move(deal));
    }
    std::size_t events = 0;
    for (const ReplayDeal& deal : log.deals) events += deal.events.size();
    const auto text = log.jsonData(false);
    ASSERT_TRUE(text);
    // The factor leaves room to spare: the text may fill at most a quarter of the file limit, and
    // the events at most a third of theirs. A new field that makes logs much longer shows up here
    // before real files reach the limit.
    EXPECT_LE(static_cast<std::int64_t>(text->size()) * 4, kReplayMaxFileBytes) << text->size() << " bytes";
    EXPECT_LE(events * 3, kReplayMaxEvents) << events << " events";
    // Equality also shows that all hundred deals are read, so none of them is trimmed as too old.
    EXPECT_EQ(ShengjiReplay::fromText(*text), log);
}

// ---- the store's keep test

TEST(ShengjiReplayJson, HasAnyPlayLooksForAPlayInEveryDeal) {
    // This deal has every other type of event, so a test that merely looked for events would
    // wrongly keep it.
    ReplayDeal declaring;
    declaring.events = {ReplayEvent::makeDeclare({0, DeclKind::pair, Suit::clubs}), ReplayEvent::makeFinishDeclaring(),
                        ReplayEvent::makeChooseTrump(std::nullopt), ReplayEvent::makeBury(cards("2c 3c"))};
    ReplayDeal withPlay = declaring;
    withPlay.events.push_back(play(0, "2d"));
    // The two true cases put the play in the last deal and then in the first, so looking at only
    // one end of the list is not enough.
    const std::pair<std::vector<ReplayDeal>, bool> cases[] = {
        {{}, false},
        {{ReplayDeal{}}, false},
        {{declaring, declaring}, false},
        {{declaring, withPlay}, true},
        {{withPlay, ReplayDeal{}}, true},
    };
    for (const auto& [deals, expected] : cases) {
        ShengjiReplay log;
        log.deals = deals;
        EXPECT_EQ(log.hasAnyPlay(), expected) << deals.size() << " deals";
    }
}

}  // namespace zv::shengji::shengji_replay_test
