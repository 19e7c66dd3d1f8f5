/*
 * Checks the message layer between peers in both directions: messages become JSON text, and text
 * is read back or refused. One helper supplies a filled message for each case, shared by the
 * naming and round-trip tests; another supplies malformed packets, which go straight to the
 * decoder and also through a loopback link. Later tests cover base64, the record of peer versions
 * and the lookup of refusal sentences. That lookup is shared state, so its tests run in a fixture
 * that puts the earlier one back.
 */
#include "net/wire/NetMessage.h"

#include "net/Links.h"
#include "net/LoopbackHub.h"
#include "platform/ManualScheduler.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using zv::NetMessage;
namespace net = zv::net;

// Fields get values that are not empty, so one that is lost in encoding or decoding makes the copy
// in the round-trip test unequal. The three seats differ on purpose: one with visible cards, a
// computer that is out, and a guest whose cards are hidden.
zv::TableState sampleTableState() {
    zv::TableState state = zv::TableState::initial(zv::GameMode::sitAndGo(3, zv::TournamentStructure::turbo));
    zv::SeatInfo me;
    me.id = 0;
    // The ë takes two bytes in UTF-8, which puts text outside ASCII into the round trip.
    me.name = "Zoë";
    me.stack = 1450;
    me.bet = 50;
    me.inHand = true;
    me.cards = std::vector<zv::Card>{{14, zv::Suit::spades}, {13, zv::Suit::hearts}};
    me.hasCards = true;
    me.lastAction = "Raise to 50";
    zv::SeatInfo bot;
    bot.id = 1;
    bot.name = "Bot";
    // Stack 0, out and place 3 belong together: the first to leave a table of three finishes
    // third.
    bot.stack = 0;
    bot.isBot = true;
    bot.out = true;
    bot.place = 3;
    zv::SeatInfo guest;
    guest.id = 2;
    guest.name = "Ann";
    guest.stack = 1500;
    guest.inHand = true;
    guest.hasCards = true;  // cards hidden from this viewer
    guest.lastAction = "Call 50";
    // Ids equal positions in this list, so seat 0 and button 2 mean the same seats whether they
    // are read as ids or as indexes.
    state.seats = {me, bot, guest};
    state.mySeat = 0;
    state.board = {{2, zv::Suit::clubs}, {10, zv::Suit::diamonds}, {11, zv::Suit::hearts}};
    state.pot = 150;
    state.button = 2;
    state.handNumber = 7;
    state.smallBlind = 25;
    state.bigBlind = 50;
    state.handsUntilBlinds = 2;
    state.phase = zv::PhaseInfo::myTurn();
    state.banner = {"Blinds up"};
    state.options = zv::OptionsInfo{true, 0, true, 100, 1500, 50, 25};
    // 0.5 and 0.25 are exact in binary, so the comparison after the trip through decimal text does
    // not hinge on rounding.
    state.coach = zv::CoachAdvice{"Ace high", 0.5, 0.25, "Raise"};
    state.myHandName = "Ace high";
    state.turnSecondsLeft = 17;
    state.multiplayer = true;
    state.log = {"Ann calls 50", "Zoë raises to 50"};
    state.action = zv::ActedInfo{12, 2, zv::ActedInfo::Kind::call, false, 50, 0};
    state.turnTotal = 20;
    state.timeBanksLeft = 1;
    state.emote = zv::EmoteInfo{3, 2, 5};
    state.tip = zv::TipInfo{1, 2, 50};
    state.spectators = 2;
    state.jackpot = zv::JackpotInfo{2, 1};
    state.ante = 5;
    return state;
}

// The values must stay inside the limits the decoder enforces: no more players than seats and no
// countdown below zero. A sample outside them would encode and then fail to decode in the
// round-trip test.
zv::LobbyInfo sampleLobby() {
    zv::LobbyInfo lobby;
    lobby.tableName = "Friday table";
    lobby.hostName = "Hal";
    lobby.mode = zv::GameMode::cash(6, zv::PokerVariant::omaha);
    lobby.seatCount = 6;
    lobby.players = zv::lobbyPlayers("Hal", {"Ann", "Bea"}, 2);
    lobby.secondsLeft = 25;
    return lobby;
}

// Seats 0 to 3 are each of a different kind, so four kinds cross the wire. The bot and open seats
// have empty names, which the decoder must accept.
zv::CardLobbyInfo sampleCardLobby() {
    zv::CardLobbyInfo lobby;
    lobby.game = zv::CardGameKind::shengji;
    lobby.goal = "full";
    lobby.tableName = "Shengji night";
    lobby.hostName = "Hal";
    lobby.seats = {{0, "Hal", zv::CardLobbySeat::Kind::host},
                   {1, "Ann", zv::CardLobbySeat::Kind::guest},
                   {2, "", zv::CardLobbySeat::Kind::bot},
                   {3, "", zv::CardLobbySeat::Kind::open}};
    return lobby;
}

// Returns 256 bytes, 0x00 to 0xff in order. The NUL at the start and the bytes from 0x80 up, which
// are not valid UTF-8 in this order, show that card payloads are treated as bytes and not as text.
std::string everyByte() {
    std::string bytes;
    // The counter is an int because an 8-bit type could never reach 256, and the loop would not
    // end.
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

// One message of every case, in declaration order.
std::vector<NetMessage> oneOfEachCase() {
    // The position matters: the next test compares each message's place here with its variant
    // index. A new case belongs at the place where the variant declares it, and its name at the
    // same place in the expected list.
    return {
        {net::Hello{"Ann"}},
        {net::Lobby{sampleLobby()}},
        {net::Rejected{"The table is full."}},
        {net::Started{}},
        {net::State{sampleTableState()}},
        {net::Action{zv::PokerAction::raise(120)}},
        {net::Rebuy{}},
        {net::Leave{}},
        {net::TimeBank{}},
        {net::Emote{7}},
        {net::Tip{}},
        {net::Spectate{"Watcher 2"}},
        {net::HostClosed{"The host closed the table."}},
        {net::CardLobby{sampleCardLobby()}},
        {net::CardState{everyByte()}},
        {net::CardAction{R"({"play":[17,18]})"}},
        {net::AskSeat{3, "Bea"}},
        {net::SeatAsk{"Bea"}},
        {net::SeatReply{true}},
        {net::SeatDeclined{"The player wants to keep the seat."}},
        {net::Version{2}},
    };
}

// Ties three things to one order: the list of names, the variant index and the name a message
// reports for itself. With 21 cases, "version" stands last and must have index 20.
TEST(NetMessageTest, CaseNamesFollowTheDeclarationOrder) {
    const std::vector<std::string_view> expected = {
        "hello",     "lobby",     "rejected",   "started",   "state",    "action",    "rebuy",
        "leave",     "timeBank",  "emote",      "tip",       "spectate", "hostClosed", "cardLobby",
        "cardState", "cardAction", "askSeat",   "seatAsk",   "seatReply", "seatDeclined", "version"};
    EXPECT_EQ(zv::netMessageCaseNames(), expected);
    const auto messages = oneOfEachCase();
    // The loop indexes both lists with the same counter, so unequal sizes must end the test before
    // it reads past the end.
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].value.index(), i);
        EXPECT_EQ(messages[i].caseName(), expected[i]);
    }
}

// Sends each case through the encoder and back. The comparison with dump() also pins the order of
// members: nlohmann's default object writes its keys sorted, so the encoder must write them sorted
// as well.
TEST(NetMessageTest, EveryCaseSurvivesTheWireFormat) {
    for (const NetMessage& message : oneOfEachCase()) {
        SCOPED_TRACE(std::string(message.caseName()));
        const auto bytes = zv::encodeNetMessage(message);
        // ASSERT leaves the test here, because the lines below dereference the optional.
        ASSERT_TRUE(bytes.has_value());
        // One object whose only member is the case name, holding an object.
        const json value = json::parse(*bytes);
        ASSERT_TRUE(value.is_object());
        ASSERT_EQ(value.size(), 1u);
        EXPECT_EQ(value.begin().key(), message.caseName());
        EXPECT_TRUE(value.begin()->is_object());
        // Compact output.
        EXPECT_EQ(*bytes, value.dump());

        // The decoder gets the encoder's own bytes, so a mistake that both sides share would pass
        // here. The literal forms in the next test catch that.
        const auto back = zv::decodeNetMessage(*bytes);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, message);
    }
}

// One message with its literal JSON, checked in both directions.
struct FixedForm {
    NetMessage message;
    const char* json;
};

// Shows the three shapes of a payload: named members such as "name" or "seat", a single unnamed
// value under "_0", and an empty object when there is nothing to carry. Card payloads travel as
// base64: the bytes 00 ff split into the six-bit values 0, 15 and 60, which gives "AP8=".
TEST(NetMessageTest, EncodesTheDocumentedForms) {
    // The two-byte card action states its length because its first byte is NUL, which would
    // otherwise end the string at once.
    const std::vector<FixedForm> forms = {
        {{net::Hello{"Ann"}}, R"({"hello":{"name":"Ann"}})"},
        {{net::Spectate{"Ann"}}, R"({"spectate":{"name":"Ann"}})"},
        {{net::SeatAsk{"Ann"}}, R"({"seatAsk":{"name":"Ann"}})"},
        {{net::Rejected{"No."}}, R"({"rejected":{"reason":"No."}})"},
        {{net::HostClosed{"Bye."}}, R"({"hostClosed":{"reason":"Bye."}})"},
        {{net::SeatDeclined{"No answer."}}, R"({"seatDeclined":{"reason":"No answer."}})"},
        {{net::AskSeat{3, "Bea"}}, R"({"askSeat":{"seat":3,"name":"Bea"}})"},
        {{net::SeatReply{false}}, R"({"seatReply":{"accept":false}})"},
        {{net::SeatReply{true}}, R"({"seatReply":{"accept":true}})"},
        {{net::Emote{13}}, R"({"emote":{"_0":13}})"},
        {{net::Version{2}}, R"({"version":{"_0":2}})"},
        {{net::Action{zv::PokerAction::raise(60)}}, R"({"action":{"_0":{"raise":{"to":60}}}})"},
        {{net::Action{zv::PokerAction::fold()}}, R"({"action":{"_0":{"fold":{}}}})"},
        {{net::CardState{""}}, R"({"cardState":{"_0":""}})"},
        {{net::CardAction{std::string("\x00\xff", 2)}}, R"({"cardAction":{"_0":"AP8="}})"},
        {{net::CardState{"foobar"}}, R"({"cardState":{"_0":"Zm9vYmFy"}})"},
        {{net::Started{}}, R"({"started":{}})"},
        {{net::Rebuy{}}, R"({"rebuy":{}})"},
        {{net::Leave{}}, R"({"leave":{}})"},
        {{net::TimeBank{}}, R"({"timeBank":{}})"},
        {{net::Tip{}}, R"({"tip":{}})"},
    };
    for (const FixedForm& form : forms) {
        SCOPED_TRACE(form.json);
        const auto bytes = zv::encodeNetMessage(form.message);
        ASSERT_TRUE(bytes.has_value());
        // Both sides are parsed before comparing, so the order of members does not count. The
        // askSeat literal has "seat" first, while sorted output has "name" first.
        EXPECT_EQ(json::parse(*bytes), json::parse(form.json));
        // An empty optional never equals a message, so a refused text fails here without a
        // separate check.
        EXPECT_EQ(zv::decodeNetMessage(form.json), form.message);
    }
}

// The text is a std::string because some cases are assembled at run time.
struct Accepted {
    std::string text;
    NetMessage message;
};

// Depth 2 gives "[[]]". The depth must not be negative: it is converted to an unsigned size and
// would ask for an enormous string.
std::string nestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Lists input that must decode although the encoder would not write it. Unknown members are
// skipped at both levels, and names match by exact case, so "Leave" counts as unknown and does not
// clash with "hello".
TEST(NetMessageTest, AcceptsWhatTheReaderMustTolerate) {
    // The 200 brackets inside a name go far beyond the nesting limit but are plain text, so depth
    // may be counted outside strings only. The integers include both ends of the signed 64-bit
    // range, which a detour through a double would not preserve at the upper end.
    const std::vector<Accepted> cases = {
        // Members that are not case names, at the top and inside the payload.
        {R"({"hello":{"name":"Ann"},"extra":{"leave":1}})", {net::Hello{"Ann"}}},
        {R"({"Leave":{},"hello":{"name":"Ann","seat":[1,2],"_0":true}})", {net::Hello{"Ann"}}},
        {R"({"leave":{"reason":"x"}})", {net::Leave{}}},
        {" \n{ \"leave\" :\t{ } }\r\n", {net::Leave{}}},
        // The message layer keeps any integer; hosts check seats against their table.
        {R"({"askSeat":{"seat":-1,"name":""}})", {net::AskSeat{-1, ""}}},
        {R"({"askSeat":{"seat":9223372036854775807,"name":"x"}})", {net::AskSeat{INT64_MAX, "x"}}},
        {R"({"version":{"_0":-9223372036854775808}})", {net::Version{INT64_MIN}}},
        {R"({"emote":{"_0":-0}})", {net::Emote{0}}},  // "-0" is a JSON integer
        {R"({"version":{"_0":3}})", {net::Version{3}}},
        // Strings: escapes, non-ASCII, NUL, brackets that are not nesting.
        {R"({"hello":{"name":"Zo\u00eb \"[[[\\"}})", {net::Hello{"Zoë \"[[[\\"}}},
        {R"({"hello":{"name":"a\u0000b"}})", {net::Hello{std::string("a\0b", 3)}}},
        {"{\"hello\":{\"name\":\"" + std::string(200, '[') + "\"}}", {net::Hello{std::string(200, '[')}}},
        {"{\"hello\":{\"name\":\"🂡\"}}", {net::Hello{"🂡"}}},
        // Nesting at the limit: the message object plus 63 arrays.
        {"{\"x\":" + nestedArrays(63) + ",\"leave\":{}}", {net::Leave{}}},
    };
    for (const Accepted& c : cases) {
        // Cuts the text to keep failure output readable; a shorter text is used whole.
        SCOPED_TRACE(c.text.substr(0, 120));
        EXPECT_EQ(zv::decodeNetMessage(c.text), c.message);
    }
}

// Exactly one member must be a known case name. The four texts have none, none, two and three, and
// the second shows that an unknown member does not count as a case.
TEST(NetMessageTest, NoCaseOrSeveralCasesFailWithTheKeyCountError) {
    for (const char* text : {R"({})", R"({"extra":{}})", R"({"hello":{"name":"a"},"leave":{}})",
                             R"({"started":{},"rebuy":{},"tip":{}})"}) {
        SCOPED_TRACE(text);
        // Calls from_json directly because decodeNetMessage returns an empty optional and does not
        // tell the reason.
        NetMessage message;
        try {
            zv::from_json(json::parse(text), message);
            // Reached only if nothing was thrown. An exception of another type passes the handler
            // below and fails the test as well.
            ADD_FAILURE() << "decoded";
        } catch (const zv::json::DecodeError& error) {
            // The string_view makes this a comparison of characters; two C strings would be
            // compared by address.
            EXPECT_EQ(std::string_view(error.what()), zv::json::kInvalidNumberOfKeys);
        }
        EXPECT_FALSE(zv::decodeNetMessage(text).has_value());
    }
}

// Packets a broken or hostile peer might send; each must be refused.
std::vector<std::string> hostilePackets() {
    // Most entries break a single rule, so a failure points to that rule. Limits are tested one
    // step outside: 9223372036854775808 is one above the largest signed 64-bit integer, and 64
    // arrays inside the message object are one level more than the accepted 63. The runs of 100000
    // and 500000 brackets could exhaust the stack of a reader that recurses before it checks the
    // depth. The last packet holds a name of 1048576 letters, so its size alone must get it
    // refused.
    std::vector<std::string> packets = {
        // Not one JSON object.
        "", " ", "null", "true", "42", R"("hello")", R"([{"leave":{}}])", R"({"leave":{})",
        R"({"leave":{}} x)", R"({"leave":{}}{"leave":{}})", R"({"leave":{},})", R"({'leave':{}})",
        // Key count.
        "{}", R"({"extra":{}})", R"({"hello":{"name":"a"},"leave":{}})", R"({"Hello":{"name":"a"}})",
        // The case value must be an object, also without payload.
        R"({"leave":true})", R"({"leave":null})", R"({"leave":3})", R"({"leave":[]})", R"({"leave":"{}"})",
        // Listed members: present and of the listed type.
        R"({"hello":{}})", R"({"hello":{"name":3}})", R"({"hello":{"name":null}})", R"({"hello":{"name":["a"]}})",
        R"({"spectate":{"reason":"a"}})", R"({"rejected":{"name":"a"}})", R"({"seatDeclined":{}})",
        R"({"askSeat":{"seat":1}})", R"({"askSeat":{"name":"a"}})", R"({"askSeat":{"seat":"1","name":"a"}})",
        R"({"seatReply":{}})", R"({"seatReply":{"accept":1}})", R"({"seatReply":{"accept":"true"}})",
        R"({"emote":{}})", R"({"emote":{"code":1}})", R"({"version":{"_0":"2"}})", R"({"version":{"_0":true}})",
        // Integers: JSON integers in the signed 64-bit range only.
        R"({"version":{"_0":2.0}})", R"({"version":{"_0":2.5}})", R"({"version":{"_0":2e0}})",
        R"({"version":{"_0":9.3e18}})", R"({"version":{"_0":-0.0}})", R"({"emote":{"_0":9223372036854775808}})",
        R"({"emote":{"_0":-9223372036854775809}})", R"({"askSeat":{"seat":1.5,"name":"a"}})",
        R"({"version":{"_0":NaN}})", R"({"version":{"_0":Infinity}})", R"({"version":{"_0":0x2}})",
        // Base64: standard alphabet, padded, nothing else.
        R"({"cardState":{"_0":3}})", R"({"cardState":{}})", R"({"cardState":{"_0":"Zg"}})",
        R"({"cardState":{"_0":"Zg="}})", R"({"cardState":{"_0":"Zg==="}})", R"({"cardState":{"_0":"Zm9"}})",
        R"({"cardState":{"_0":"Zm9v\n"}})", R"({"cardState":{"_0":" Zm9v"}})", R"({"cardState":{"_0":"Zm 9v"}})",
        R"({"cardState":{"_0":"-_8="}})", R"({"cardState":{"_0":"Zg==Zg=="}})", R"({"cardState":{"_0":"===="}})",
        R"({"cardState":{"_0":"Z==="}})", R"({"cardAction":{"_0":"Zh=="}})", R"({"cardAction":{"_0":"Zm9="}})",
        R"({"cardAction":{"_0":"Zm9v!"}})",
        // Records decode by their own rules.
        R"({"action":{}})", R"({"action":{"_0":{}}})", R"({"action":{"_0":{"raise":{}}}})",
        R"({"action":{"_0":{"fold":{},"call":{}}}})", R"({"action":{"_0":"fold"}})", R"({"state":{"_0":{}}})",
        R"({"state":{"_0":[]}})", R"({"lobby":{"_0":{}}})", R"({"lobby":{}})", R"({"cardLobby":{"_0":{}}})",
        R"({"cardLobby":{"_0":null}})",
        // Lobbies outside the table limits: seat counts, players beyond the seats, a countdown below zero.
        R"({"lobby":{"_0":{"tableName":"T","hostName":"H","mode":{"cash":{"players":2}},"seatCount":1,"players":[]}}})",
        R"({"lobby":{"_0":{"tableName":"T","hostName":"H","mode":{"cash":{"players":9}},"seatCount":10,)"
        R"("players":[]}}})",
        R"({"lobby":{"_0":{"tableName":"T","hostName":"H","mode":{"cash":{"players":2}},"seatCount":2,"players":[)"
        R"({"id":0,"name":"H","isBot":false,"isHost":true},{"id":1,"name":"A","isBot":false,"isHost":false},)"
        R"({"id":100,"name":"Bot","isBot":true,"isHost":false}]}}})",
        R"({"lobby":{"_0":{"tableName":"T","hostName":"H","mode":{"cash":{"players":2}},"seatCount":2,"players":[],)"
        R"("secondsLeft":-5}}})",
        R"({"cardLobby":{"_0":{"game":"douDizhu","goal":"quick","tableName":"T","hostName":"H","seats":[)"
        R"({"id":0,"name":"H","kind":"host"},{"id":1,"name":"","kind":"open"}]}}})",
        R"({"cardLobby":{"_0":{"game":"bigTwo","goal":"quick","tableName":"T","hostName":"H","seats":[)"
        R"({"id":0,"name":"H","kind":"host"},{"id":1,"name":"","kind":"open"},{"id":2,"name":"","kind":"open"},)"
        R"({"id":3,"name":"","kind":"open"},{"id":4,"name":"","kind":"open"}]}}})",
        // Text that is not UTF-8, or escapes that make none.
        "{\"hello\":{\"name\":\"\xff\"}}", "{\"hello\":{\"name\":\"\xc3\"}}", "{\"hello\":{\"name\":\"\xed\xa0\x80\"}}",
        R"({"hello":{"name":"\ud800"}})", R"({"hello":{"name":"\udc00x"}})", "{\"hello\":{\"name\":\"a\nb\"}}",
        // Nesting beyond the limit, also in ignored members, and far beyond it.
        "{\"x\":" + nestedArrays(64) + ",\"leave\":{}}",
        "{\"leave\":{\"x\":" + std::string(100000, '{') + "}}",
        std::string(500000, '['),
        // Too large, even though well formed.
        "{\"hello\":{\"name\":\"" + std::string(std::size_t{1} << 20, 'a') + "\"}}",
    };
    return packets;
}

// Each packet is tried twice, directly and over a link. On the link it must raise the counter by
// exactly one and never reach the host's handler.
TEST(NetMessageTest, HostilePacketsAreRefusedAndCountedOnce) {
    zv::ManualScheduler scheduler;
    auto hub = zv::LoopbackHub::make(scheduler);
    auto host = hub->addHost("host");
    auto guest = hub->addGuest("guest");
    int delivered = 0;
    host->onMessage = [&](const std::string&, const NetMessage&) { ++delivered; };

    for (const std::string& packet : hostilePackets()) {
        SCOPED_TRACE(packet.substr(0, 80));
        EXPECT_FALSE(zv::decodeNetMessage(packet).has_value());
        // The counter is shared beyond this test, so only the difference counts. It is read after
        // the direct decode above, which keeps that call out of the result.
        const std::int64_t before = zv::undecodableMessageCount();
        guest->sendRaw(packet, "host");
        // Checked before the scheduler runs: the packet is already counted when sendRaw returns.
        EXPECT_EQ(zv::undecodableMessageCount(), before + 1);
        // Runs anything the link has queued, so a packet let through by mistake would show up in
        // the delivered count.
        scheduler.runDue();
    }
    EXPECT_EQ(delivered, 0);

    // The link stays up: a good packet still arrives, and is not counted.
    const std::int64_t before = zv::undecodableMessageCount();
    // Sent on the same link after all the refusals, so it proves that none of them closed it.
    guest->sendRaw(R"({"leave":{}})", "host");
    scheduler.runDue();
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(zv::undecodableMessageCount(), before);
}

// The encoder must give no bytes at all when any text in the message is not UTF-8, so the sender
// finds out instead of the receiver refusing the packet.
TEST(NetMessageTest, TextThatIsNotUtf8CannotBeEncoded) {
    // The byte ff never occurs in UTF-8. The c3 used below opens a two-byte sequence that is then
    // missing its second byte.
    const std::string bad = "Ann\xff";
    zv::LobbyInfo lobby = sampleLobby();
    // Here and in the log line the bad text sits deep inside a record, so checking only the direct
    // members of the message would miss it.
    lobby.players[1].name = bad;
    zv::TableState state = sampleTableState();
    state.log.push_back(bad);
    const std::vector<NetMessage> messages = {
        {net::Hello{bad}},       {net::Rejected{"\xc3"}},     {net::AskSeat{1, bad}},
        {net::SeatDeclined{bad}}, {net::Lobby{lobby}},         {net::State{state}},
    };
    for (const NetMessage& message : messages) {
        SCOPED_TRACE(std::string(message.caseName()));
        EXPECT_FALSE(zv::encodeNetMessage(message).has_value());
    }
    // Bytes payloads are not text: any bytes travel.
    EXPECT_TRUE(zv::encodeNetMessage({net::CardState{"\xff\xfe"}}).has_value());
}

// Decoding is strict, so each byte string has a single accepted text. In "Zh==", Z is 25 and h is
// 33, or 011001 100001: the first eight bits are "f" and the remaining four are 0001, so it is
// refused. "Zg==" leaves 0000 and is accepted.
TEST(NetMessageTest, Base64IsStandardAndPadded) {
    // One leftover byte needs two padding signs, two need one, and three need none. The last row,
    // fb ff bf, splits into 62, 63, 62, 63 and so covers the two signs that are neither letters
    // nor digits.
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(zv::base64Encode(bytes), text);
        EXPECT_EQ(zv::base64Decode(text), bytes);
    }
    const std::string all = everyByte();
    // The lengths are 0, 37, 74 and so on up to 222. Since 37 leaves remainder 1 when divided by
    // 3, they run through all three padding forms.
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        // Taking the slice from the end puts the high byte values into each slice that is not
        // empty. Length 0 starts at the very end, which substr allows.
        const std::string slice = all.substr(all.size() - length);
        EXPECT_EQ(zv::base64Decode(zv::base64Encode(slice)), slice) << length;
    }
    // Unused bits after the last byte must be zero, so every accepted text is
    // exactly what the encoder writes.
    for (const char* text : {"Zh==", "Zm9=", "Zm+=", "Zg", "Zg=", "Zm9v====", "=Zm9", "Zm=v", "Zm9v\r\n"})
        EXPECT_FALSE(zv::base64Decode(text).has_value()) << text;
}

// A later announcement replaces an earlier one, even a matching one: 2 then 3 is not current, 3
// then 2 is. A peer that announced nothing is not current either.
TEST(NetMessageTest, PeerVersionsKeepTheLastAnnouncement) {
    struct Row {
        std::vector<std::int64_t> announced;
        bool current;
    };
    const std::vector<Row> rows = {
        {{}, false}, {{2}, true}, {{3}, false}, {{3, 2}, true}, {{2, 3}, false}, {{2, 1, 2}, true}, {{-2}, false},
    };
    for (const Row& row : rows) {
        zv::PeerVersions versions;
        for (std::int64_t v : row.announced) versions.record("peer", v);
        // A second peer with a fixed version shows that the records are kept apart by peer.
        versions.record("other", 2);
        EXPECT_EQ(versions.isCurrent("peer"), row.current) << ::testing::PrintToString(row.announced);
        // With no announcement there is no entry: at() would throw, and back() on an empty vector
        // is undefined.
        if (!row.announced.empty()) {
            EXPECT_EQ(versions.versions.at("peer"), row.announced.back());
        }
        EXPECT_TRUE(versions.isCurrent("other"));
    }
    // The rows above spell out 2 as the current version. When the constant changes, this line
    // shows that they must change too.
    EXPECT_EQ(zv::kProtocolVersion, 2);
}

// The lookup is saved when the fixture is built and restored after the test, even if an assertion
// failed. The second test needs this as well, because its lookup refers to a local vector that is
// gone once the test body ends.
struct LocalizedNetReasonTest : ::testing::Test {
    zv::TextLookup saved = zv::textLookup();
    void TearDown() override { zv::setTextLookup(saved); }
};

TEST_F(LocalizedNetReasonTest, KnownSentencesAreLookedUpAndOthersPassThrough) {
    const std::vector<std::string> known = {
        "The host removed you from the table.",
        std::string(zv::kVersionsDifferReason),
        "The table is full.",
        "The host closed the table.",
        "The game has already started.",
        "The game has not started yet. Join as a player instead.",
        "That seat is not available.",
        "That player has another request to answer.",
        "The player wants to keep the seat.",
        "No answer. The seat stays as it is.",
        "There is no computer player to take the seat from.",
    };
    // The match is exact, so a missing full stop, a small first letter or an extra space makes the
    // sentence unknown. The last four lack, in turn, the name, the full stop, the closing quote
    // and the opening quote.
    const std::vector<std::string> unknown = {
        "", "The table is full", "the table is full.", " The table is full.", "The table is full. ", "Bonjour.",
        // The name form needs a name, the closing quote and the full stop.
        R"(The game has already started, and there is no empty seat for "".)",
        R"(The game has already started, and there is no empty seat for "Ann")",
        R"(The game has already started, and there is no empty seat for "Ann.)",
        R"(The game has already started, and there is no empty seat for Ann".)",
    };
    // Without a lookup the English sentence comes back unchanged.
    zv::setTextLookup(nullptr);
    for (const std::string& text : known) EXPECT_EQ(zv::localizedNetReason(text), text);

    // The angle brackets mark text that went through the lookup, so "<The table is full.>" can be
    // told apart from a sentence that was passed through.
    zv::setTextLookup([](std::string_view english) { return "<" + std::string(english) + ">"; });
    for (const std::string& text : known) EXPECT_EQ(zv::localizedNetReason(text), "<" + text + ">");
    for (const std::string& text : unknown) EXPECT_EQ(zv::localizedNetReason(text), text);
}

TEST_F(LocalizedNetReasonTest, TheNoEmptySeatSentenceCarriesTheName) {
    const std::string prefix = "The game has already started, and there is no empty seat for \"";
    // Awkward names test how the name is cut out and put back. Quotes and full stops inside it
    // must not end it early, and "%2 %1" must appear as it stands, not be taken for a placeholder.
    const std::vector<std::string> names = {"Ann", "A", "Zoë 2", R"(Ann "the" Bold)", "%2 %1", "\"", "."};
    zv::setTextLookup(nullptr);
    for (const std::string& name : names) EXPECT_EQ(zv::localizedNetReason(prefix + name + "\"."), prefix + name + "\".");

    std::vector<std::string> keys;
    // Records each sentence asked for and answers with a translation that holds %1 where the name
    // goes.
    zv::setTextLookup([&keys](std::string_view english) {
        keys.emplace_back(english);
        return "Das Spiel läuft schon; kein freier Platz für „%1“.";
    });
    for (const std::string& name : names) {
        keys.clear();
        EXPECT_EQ(zv::localizedNetReason(prefix + name + "\"."), "Das Spiel läuft schon; kein freier Platz für „" + name + "“.");
        // There is one lookup per sentence, and its key has %1 in place of the name, so a single
        // translation serves all names.
        EXPECT_EQ(keys, std::vector<std::string>{prefix + "%1\"."});
    }
}

}  // namespace
