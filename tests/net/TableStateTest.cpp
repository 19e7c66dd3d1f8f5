#include "net/wire/TableState.h"

#include "platform/AppLanguage.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zv {
namespace {

using Json = nlohmann::json;

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

TableState decodeState(const Json& json) { return json.get<TableState>(); }

Json encode(const TableState& state) { return Json(state); }

GameMode someMode() { return GameMode::sitAndGo(3, TournamentStructure::jackpot, PokerVariant::omaha); }

// A three-seat state with every optional member present.
TableState fullState() {
    TableState state = TableState::initial(someMode());

    SeatInfo ann;
    ann.id = 0;
    ann.name = "Ann";
    ann.stack = 1200;
    ann.bet = 40;
    ann.inHand = true;
    ann.cards = std::vector<Card>{{14, Suit::spades}, {13, Suit::hearts}, {2, Suit::clubs}, {7, Suit::diamonds}};
    ann.hasCards = true;
    ann.lastAction = "Raise to 40";
    ann.isWinner = true;
    ann.won = 300;

    SeatInfo bot;
    bot.id = 1;
    bot.name = "Bot";
    bot.isBot = true;
    bot.folded = true;
    bot.place = 3;
    bot.out = true;

    SeatInfo cy;
    cy.id = 2;
    cy.name = "Cy 🂡";
    cy.inHand = true;
    cy.allIn = true;
    cy.hasCards = true;
    cy.lastAction = "All-in 500";

    state.seats = {ann, bot, cy};
    state.mySeat = 0;
    state.board = {{10, Suit::hearts}, {11, Suit::hearts}, {12, Suit::hearts}};
    state.pot = 860;
    state.button = 2;
    state.handNumber = 7;
    state.smallBlind = 25;
    state.bigBlind = 50;
    state.handsUntilBlinds = 2;
    state.phase = PhaseInfo::waiting(2);
    state.banner = {"Ann wins 300 with a flush"};
    state.options = OptionsInfo{true, 0, true, 100, 1200, 50, 25};
    state.coach = CoachAdvice{"Flush draw", 0.5, 0.25, "Raise"};
    state.myHandName = "Flush";
    state.myPlace = 2;
    state.needsRebuy = true;
    state.turnSecondsLeft = 12;
    state.multiplayer = true;
    state.myResult = MyResult{6, true, -150, 400, std::numeric_limits<std::uint32_t>::max()};
    state.log = {"Hand #7", "Ann: Raise to 40"};
    state.action = ActedInfo{9, 2, ActedInfo::Kind::raise, true, 500, 540};
    state.turnTotal = 30;
    state.timeBanksLeft = 3;
    state.emote = EmoteInfo{4, 1, 13};
    state.tip = TipInfo{2, 0, 50};
    state.spectators = 2;
    state.nextHandIn = 4;
    state.jackpot = JackpotInfo{25, 1};
    state.ante = 25;
    return state;
}

// ---------------------------------------------------------------------------
// Round trips

TEST(TableStateTest, EveryStateReadsBackEqualThroughJsonText) {
    TableState noClock = fullState();
    noClock.turnSecondsLeft.reset();
    noClock.turnTotal.reset();
    TableState watcher = fullState();
    watcher.mySeat.reset();
    watcher.seats[0].cards.reset();
    watcher.phase = PhaseInfo::handOver();
    TableState extremes = fullState();
    extremes.seats[0].stack = kMax64;
    extremes.pot = kMax64;
    extremes.myResult->net = kMin64;
    extremes.seats[1].place = kMin64;

    for (const TableState& state : {TableState::initial(GameMode::cash(9)), fullState(), noClock, watcher, extremes}) {
        const std::string text = json::dump(encode(state));
        const auto parsed = json::parse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(decodeState(*parsed), state) << text;
    }
}

TEST(TableStateTest, WritersLeaveAbsentOptionalsOutAndWriteEveryOtherField) {
    const Json initial = encode(TableState::initial(someMode()));
    for (const char* absent : {"mySeat", "options", "coach", "myPlace", "turnSecondsLeft", "myResult", "action",
                               "turnTotal", "emote", "tip", "nextHandIn", "jackpot"})
        EXPECT_FALSE(initial.contains(absent)) << absent;
    EXPECT_EQ(initial.size(), 18u);  // the 30 fields less the 12 optionals
    EXPECT_EQ(initial.at("phase"), Json::parse(R"({"dealing":{}})"));
    EXPECT_EQ(encode(fullState()).size(), 30u);

    const Json seat = encode(fullState()).at("seats").at(1);
    EXPECT_FALSE(seat.contains("cards"));
    EXPECT_FALSE(seat.contains("lastAction"));
    EXPECT_EQ(seat.at("place"), 3);
    const Json result = Json(MyResult{1, false, 0, 0, std::nullopt});
    EXPECT_FALSE(result.contains("handScore"));
}

TEST(TableStateTest, RecordsWriteTheirDocumentedMemberNames) {
    EXPECT_EQ(Json(ActedInfo{9, 2, ActedInfo::Kind::call, false, 30, 0}),
              Json::parse(R"({"seq":9,"seat":2,"kind":"call","allIn":false,"amount":30,"to":0})"));
    EXPECT_EQ(Json(JackpotInfo{100, 3}), Json::parse(R"({"multiplier":100,"seq":3})"));
    EXPECT_EQ(Json(OptionsInfo{false, 20, true, 40, 990, 20, 5}),
              Json::parse(R"({"canCheck":false,"callAmount":20,"canRaise":true,"minRaiseTo":40,
                              "maxRaiseTo":990,"currentBet":20,"smallBlind":5})"));
    EXPECT_EQ(Json(PhaseInfo::waiting(4)), Json::parse(R"({"waiting":{"seat":4}})"));
    EXPECT_EQ(Json(EmoteInfo{1, 2, 3}), Json::parse(R"({"seq":1,"seat":2,"code":3})"));
    EXPECT_EQ(Json(TipInfo{1, 2, 30}), Json::parse(R"({"seq":1,"seat":2,"amount":30})"));
}

// ---------------------------------------------------------------------------
// Tolerant reading

TEST(TableStateTest, ModeAndAnEmptySeatListReadAsTheInitialState) {
    const Json object{{"mode", someMode()}, {"seats", Json::array()}};
    EXPECT_EQ(decodeState(object), TableState::initial(someMode()));
}

TEST(TableStateTest, NullMembersTakeTheirDefaultsAndUnknownMembersAreIgnored) {
    Json object = encode(fullState());
    for (auto& [key, value] : object.items()) {
        if (key != "mode" && key != "seats") value = nullptr;
    }
    for (Json& seat : object.at("seats")) {
        for (auto& [key, value] : seat.items()) {
            if (key != "id") value = nullptr;
        }
        seat["future"] = {{"x", 1}};
    }
    object["somethingNew"] = "ignored";

    TableState expected = TableState::initial(someMode());
    for (std::int64_t id = 0; id < 3; ++id) {
        SeatInfo seat;
        seat.id = id;
        expected.seats.push_back(seat);
    }
    EXPECT_EQ(decodeState(object), expected);
}

TEST(TableStateTest, ASeatWithOnlyItsIdTakesEveryDefault) {
    const Json object{{"mode", someMode()}, {"seats", Json::parse(R"([{"id":0},{"id":1},{"id":2}])")}};
    const SeatInfo seat = decodeState(object).seats.at(2);
    EXPECT_EQ(seat.id, 2);
    SeatInfo expected;
    expected.id = 2;
    EXPECT_EQ(seat, expected);
    EXPECT_FALSE(seat.place.has_value());
    EXPECT_FALSE(seat.cards.has_value());
    EXPECT_FALSE(seat.lastAction.has_value());
}

TEST(TableStateTest, ALongLogIsKeptWhole) {
    TableState state = fullState();
    for (int i = 0; i < 80; ++i) state.log.push_back("line " + std::to_string(i));
    EXPECT_EQ(decodeState(encode(state)).log.size(), 82u);
}

TEST(TableStateTest, PhaseReadsEveryCaseAndRefusesNoneOrSeveral) {
    struct Case {
        const char* json;
        PhaseInfo expected;
    };
    const std::vector<Case> readable{
        {R"({"dealing":{}})", PhaseInfo::dealing()},
        {R"({"waiting":{"seat":4}})", PhaseInfo::waiting(4)},
        {R"({"myTurn":{}})", PhaseInfo::myTurn()},
        {R"({"handOver":{}})", PhaseInfo::handOver()},
        {R"({"runout":{}})", PhaseInfo::runout()},
        {R"({"gameOver":{},"note":"other keys are not case names"})", PhaseInfo::gameOver()},
        {R"({"myTurn":{"seat":3}})", PhaseInfo::myTurn()},
    };
    for (const Case& c : readable) {
        const PhaseInfo phase = Json::parse(c.json).get<PhaseInfo>();
        EXPECT_EQ(phase, c.expected) << c.json;
        EXPECT_EQ(phase.kind, c.expected.kind) << c.json;
    }
    EXPECT_EQ(Json::parse(R"({"waiting":{"seat":4}})").get<PhaseInfo>().seat, 4);
    EXPECT_NE(PhaseInfo::waiting(1), PhaseInfo::waiting(2));
    EXPECT_EQ(PhaseInfo::dealing(), (PhaseInfo{PhaseInfo::Kind::dealing, 7}));

    for (const char* text : {R"({})", R"({"waiting":{"seat":4},"dealing":{}})", R"({"Dealing":{}})"}) {
        try {
            (void)Json::parse(text).get<PhaseInfo>();
            ADD_FAILURE() << text;
        } catch (const json::DecodeError& error) {
            EXPECT_EQ(error.what(), std::string(json::kInvalidNumberOfKeys)) << text;
        }
    }
    for (const char* text : {R"({"waiting":{}})", R"({"waiting":{"seat":"4"}})", R"({"dealing":true})", R"("dealing")",
                             R"(null)"})
        EXPECT_THROW((void)Json::parse(text).get<PhaseInfo>(), json::DecodeError) << text;
}

TEST(TableStateTest, StrictRecordsRefuseEveryMissingMember) {
    const TableState state = fullState();
    const std::vector<std::pair<const char*, std::function<void(const Json&)>>> records{
        {"options", [](const Json& j) { (void)j.get<OptionsInfo>(); }},
        {"myResult", [](const Json& j) { (void)j.get<MyResult>(); }},
        {"action", [](const Json& j) { (void)j.get<ActedInfo>(); }},
        {"jackpot", [](const Json& j) { (void)j.get<JackpotInfo>(); }},
        {"emote", [](const Json& j) { (void)j.get<EmoteInfo>(); }},
        {"tip", [](const Json& j) { (void)j.get<TipInfo>(); }},
    };
    const Json full = encode(state);
    for (const auto& [name, read] : records) {
        const Json record = full.at(name);
        EXPECT_NO_THROW(read(record)) << name;
        for (const auto& [key, value] : record.items()) {
            if (key == "handScore") continue;
            Json missing = record;
            missing.erase(key);
            EXPECT_THROW(read(missing), json::DecodeError) << name << " without " << key;
            Json nulled = record;
            nulled[key] = nullptr;
            EXPECT_THROW(read(nulled), json::DecodeError) << name << " with null " << key;
            // A broken record breaks the whole state.
            Json whole = full;
            whole[name].erase(key);
            EXPECT_THROW(decodeState(whole), json::DecodeError) << name << " without " << key;
        }
    }
    Json noScore = full.at("myResult");
    noScore["handScore"] = nullptr;
    EXPECT_EQ(noScore.get<MyResult>().handScore, std::nullopt);
    noScore.erase("handScore");
    EXPECT_EQ(noScore.get<MyResult>().handScore, std::nullopt);
}

TEST(TableStateTest, ActionKindsTravelAsTheirNamesOnly) {
    for (ActedInfo::Kind kind :
         {ActedInfo::Kind::fold, ActedInfo::Kind::check, ActedInfo::Kind::call, ActedInfo::Kind::raise}) {
        EXPECT_EQ(Json(kind), std::string(rawValue(kind)));
        EXPECT_EQ(Json(kind).get<ActedInfo::Kind>(), kind);
    }
    EXPECT_EQ(rawValue(ActedInfo::Kind::raise), "raise");
    for (const Json& other : {Json("bet"), Json("Fold"), Json(""), Json(2), Json(nullptr)})
        EXPECT_THROW((void)other.get<ActedInfo::Kind>(), json::DecodeError) << other.dump();
}

// ---------------------------------------------------------------------------
// Hostile and malformed states: each case breaks one thing of a good state.

TEST(TableStateTest, MalformedOrImpossibleStatesAreRefusedWhole) {
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
    };
    const Json hugeUnsigned = std::numeric_limits<std::uint64_t>::max();
    const std::vector<Case> cases{
        {"no mode", [](Json& j) { j.erase("mode"); }},
        {"no seats", [](Json& j) { j.erase("seats"); }},
        {"null seats", [](Json& j) { j["seats"] = nullptr; }},
        {"null mode", [](Json& j) { j["mode"] = nullptr; }},
        {"seats not a list", [](Json& j) { j["seats"] = Json::object(); }},
        {"not an object", [](Json& j) { j = Json::array(); }},
        {"pot as text", [](Json& j) { j["pot"] = "860"; }},
        {"pot as fraction", [](Json& j) { j["pot"] = 860.5; }},
        {"pot beyond 64 bits", [&](Json& j) { j["pot"] = hugeUnsigned; }},
        {"pot as huge float", [](Json& j) { j["pot"] = 1e30; }},
        {"flag as number", [](Json& j) { j["multiplayer"] = 1; }},
        {"banner line not text", [](Json& j) { j["banner"] = Json::array({1}); }},
        {"log not a list", [](Json& j) { j["log"] = "line"; }},
        {"seat without id", [](Json& j) { j["seats"][1].erase("id"); }},
        {"seat id as text", [](Json& j) { j["seats"][1]["id"] = "1"; }},
        {"seat name as number", [](Json& j) { j["seats"][0]["name"] = 7; }},
        {"seat flag as text", [](Json& j) { j["seats"][0]["inHand"] = "true"; }},
        {"seat cards not a list", [](Json& j) { j["seats"][0]["cards"] = Json::object(); }},
        {"seat id not its index", [](Json& j) { j["seats"][1]["id"] = 2; }},
        {"seat ids swapped", [](Json& j) { std::swap(j["seats"][0]["id"], j["seats"][1]["id"]); }},
        {"negative seat id", [](Json& j) { j["seats"][0]["id"] = -1; }},
        {"mySeat past the seats", [](Json& j) { j["mySeat"] = 3; }},
        {"mySeat negative", [](Json& j) { j["mySeat"] = -1; }},
        {"mySeat huge", [](Json& j) { j["mySeat"] = std::numeric_limits<std::int64_t>::max(); }},
        {"button past the seats", [](Json& j) { j["button"] = 3; }},
        {"waiting for no seat", [](Json& j) { j["phase"] = Json::parse(R"({"waiting":{"seat":5}})"); }},
        {"two phases", [](Json& j) { j["phase"]["dealing"] = Json::object(); }},
        {"action by no seat", [](Json& j) { j["action"]["seat"] = 9; }},
        {"unknown action kind", [](Json& j) { j["action"]["kind"] = "bet"; }},
        {"emote from no seat", [](Json& j) { j["emote"]["seat"] = -2; }},
        {"tip from no seat", [](Json& j) { j["tip"]["seat"] = 3; }},
        {"options without canCheck", [](Json& j) { j["options"].erase("canCheck"); }},
        {"coach without equity", [](Json& j) { j["coach"].erase("equity"); }},
        {"handScore beyond 32 bits", [](Json& j) { j["myResult"]["handScore"] = 4294967296LL; }},
        {"negative handScore", [](Json& j) { j["myResult"]["handScore"] = -1; }},
        {"board card rank 1", [](Json& j) { j["board"][0]["rank"] = 1; }},
        {"board card rank 15", [](Json& j) { j["board"][0]["rank"] = 15; }},
        {"board joker", [](Json& j) { j["board"][0] = Json{{"rank", 16}, {"suit", 0}}; }},
        {"board card huge rank", [&](Json& j) { j["board"][0]["rank"] = kMax64; }},
        {"board card suit 4", [](Json& j) { j["board"][0]["suit"] = 4; }},
        {"board card without suit", [](Json& j) { j["board"][0].erase("suit"); }},
        {"hole card rank 0", [](Json& j) { j["seats"][0]["cards"][1]["rank"] = 0; }},
        {"six board cards",
         [](Json& j) {
             for (int rank : {2, 3, 4}) j["board"].push_back(Json{{"rank", rank}, {"suit", 3}});
         }},
        {"seven hole cards",
         [](Json& j) {
             for (int rank : {3, 4, 5}) j["seats"][0]["cards"].push_back(Json{{"rank", rank}, {"suit", 1}});
         }},
        {"a card twice on the board", [](Json& j) { j["board"][1] = j["board"][0]; }},
        {"a hole card also on the board", [](Json& j) { j["seats"][0]["cards"][0] = j["board"][2]; }},
        {"negative stack", [](Json& j) { j["seats"][0]["stack"] = -1; }},
        {"negative bet", [](Json& j) { j["seats"][0]["bet"] = -40; }},
        {"negative winnings", [](Json& j) { j["seats"][0]["won"] = -300; }},
        {"negative pot", [&](Json& j) { j["pot"] = kMin64; }},
        {"negative big blind", [](Json& j) { j["bigBlind"] = -50; }},
        {"negative call amount", [](Json& j) { j["options"]["callAmount"] = -1; }},
        {"negative turn clock", [](Json& j) { j["turnSecondsLeft"] = -3; }},
        {"negative spectators", [](Json& j) { j["spectators"] = -1; }},
        {"ten seats", [](Json& j) {
             j["board"] = Json::array();
             j["seats"] = Json::array();
             for (int id = 0; id < 10; ++id) j["seats"].push_back(Json{{"id", id}});
         }},
    };
    const Json good = encode(fullState());
    ASSERT_NO_THROW(decodeState(good));
    for (const Case& c : cases) {
        Json broken = good;
        c.breakIt(broken);
        EXPECT_THROW(decodeState(broken), json::DecodeError) << c.what;
    }
}

TEST(TableStateTest, LegitimateEdgeValuesAreAccepted) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
    };
    const std::vector<Case> cases{
        {"negative net result", [](Json& j) { j["myResult"]["net"] = -1000; }},
        {"no seats and any button", [](Json& j) {
             j["seats"] = Json::array();
             j["board"] = Json::array();
             j.erase("mySeat");
             j.erase("action");
             j.erase("emote");
             j.erase("tip");
             j["phase"] = Json::parse(R"({"dealing":{}})");
             j["button"] = 5;
         }},
        {"place zero", [](Json& j) { j["seats"][1]["place"] = 0; }},
        {"six hole cards and a full board", [](Json& j) {
             for (int rank : {5, 6}) j["seats"][0]["cards"].push_back(Json{{"rank", rank}, {"suit", 0}});
             for (int rank : {2, 3}) j["board"].push_back(Json{{"rank", rank}, {"suit", 3}});
         }},
        {"same rank in other suits", [](Json& j) { j["board"][1] = Json{{"rank", 10}, {"suit", 2 - 1}}; }},
    };
    for (const Case& c : cases) {
        Json changed = encode(fullState());
        c.change(changed);
        EXPECT_NO_THROW(decodeState(changed)) << c.what;
    }
}

// ---------------------------------------------------------------------------
// Action texts and places

TEST(TableStateTest, ParseAmountAfterTakesOnlyASignedDecimalInRange) {
    struct Case {
        std::string text;
        std::string prefix;
        std::optional<std::int64_t> expected;
    };
    const std::vector<Case> cases{
        {"Call 20", "Call ", 20},
        {"Call +20", "Call ", 20},
        {"Call -20", "Call ", -20},
        {"Call 007", "Call ", 7},
        {"Call 9223372036854775807", "Call ", kMax64},
        {"Call -9223372036854775808", "Call ", kMin64},
        {"Call 9223372036854775808", "Call ", std::nullopt},
        {"Call -9223372036854775809", "Call ", std::nullopt},
        {"Call ", "Call ", std::nullopt},
        {"Call +", "Call ", std::nullopt},
        {"Call -", "Call ", std::nullopt},
        {"Call +-5", "Call ", std::nullopt},
        {"Call --5", "Call ", std::nullopt},
        {"Call  5", "Call ", std::nullopt},
        {"Call 5 ", "Call ", std::nullopt},
        {"Call 5a", "Call ", std::nullopt},
        {"Call 1e3", "Call ", std::nullopt},
        {"Call 0x10", "Call ", std::nullopt},
        {"Call 1,000", "Call ", std::nullopt},
        {"Call ５", "Call ", std::nullopt},
        {"call 5", "Call ", std::nullopt},
        {"Call", "Call ", std::nullopt},
        {"Raise to 5", "Call ", std::nullopt},
        {"42", "", 42},
    };
    for (const Case& c : cases) EXPECT_EQ(parseAmountAfter(c.text, c.prefix), c.expected) << '"' << c.text << '"';
}

struct ActionTextTest : ::testing::Test {
    Localization& l10n = Localization::shared();
    void SetUp() override { l10n.apply(AppLanguage::en); }
    void TearDown() override {
        l10n.setSystemLanguagesForTesting({QStringLiteral("en-US")});
        l10n.apply(AppLanguage::system);
    }
};

TEST_F(ActionTextTest, EnglishActionTextsAndTheirShortForms) {
    struct Case {
        std::string text;
        std::string localized;
        std::string shortForm;
    };
    const std::vector<Case> cases{
        {"Fold", "Fold", "Fold"},
        {"Check", "Check", "Check"},
        {"Raise to 120", "Raise to 120", "Raise 120"},
        {"All-in 500", "All-in 500", "All-in 500"},
        {"Call +20", "Call 20", "Call 20"},
        {"Call 0020", "Call 20", "Call 20"},
        // Anything that is not exactly an action text comes back as it was.
        {"Raise to ", "Raise to ", "Raise to "},
        {"Call twenty", "Call twenty", "Call twenty"},
        {"All-in 50x", "All-in 50x", "All-in 50x"},
        {"Folded", "Folded", "Folded"},
        {"fold", "fold", "fold"},
        {"Check ", "Check ", "Check "},
        {"Raise 120", "Raise 120", "Raise 120"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(localizedActionText(c.text), c.localized) << c.text;
        EXPECT_EQ(shortActionText(c.text), c.shortForm) << c.text;
    }
}

TEST_F(ActionTextTest, OrdinalPlacesInEnglish) {
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {21, "21th"}, {0, "0th"}, {-1, "-1th"},
        {kMax64, "9223372036854775807th"},
    };
    for (const auto& [place, text] : cases) EXPECT_EQ(ordinalPlace(place), text) << place;
}

TEST_F(ActionTextTest, TextsFollowTheInterfaceLanguage) {
    l10n.apply(AppLanguage::de);
    EXPECT_EQ(localizedActionText("Raise to 120"), "Erhöhen auf 120");
    EXPECT_EQ(shortActionText("Raise to 120"), "Erhöhen 120");
    EXPECT_EQ(localizedActionText("Call 20"), "Mitgehen 20");
    EXPECT_EQ(localizedActionText("Fold"), "Passen");
    EXPECT_EQ(localizedActionText("Folded"), "Folded");
    EXPECT_EQ(ordinalPlace(1), "1.");
    EXPECT_EQ(ordinalPlace(4), "4.");

    l10n.apply(AppLanguage::fr);
    EXPECT_EQ(ordinalPlace(1), "1er");
    EXPECT_EQ(ordinalPlace(2), "2e");
}

}  // namespace
}  // namespace zv
