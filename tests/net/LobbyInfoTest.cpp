/*
 * Checks how a lobby announcement is built, written as JSON and read back. Most tests start from
 * one good lobby, then either compare it after a round trip or spoil a copy and expect a
 * DecodeError. Reading checks the values as well as the types: seats, players and countdown must
 * fit the table's limits. Unknown members are ignored, and only the countdown may be missing or
 * null.
 */
#include "net/wire/LobbyInfo.h"

#include "platform/base/Json.h"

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

// Four players, Ann, Bo, Cy and a bot, at six seats. Later tests rely on that count: they spoil
// players by index, and lower the seats to 3, one too few, or 4, exactly full.
LobbyInfo someLobby() {
    LobbyInfo lobby;
    lobby.tableName = "Friday night";
    lobby.hostName = "Ann";
    lobby.mode = GameMode::sitAndGo(6, TournamentStructure::turbo, PokerVariant::shortDeck);
    lobby.seatCount = 6;
    lobby.players = lobbyPlayers("Ann", {"Bo", "Cy"}, 1);
    lobby.secondsLeft = 25;
    return lobby;
}

LobbyInfo decodeLobby(const Json& json) { return json.get<LobbyInfo>(); }

// Named ways to spoil a good lobby object.
using Breakages = std::vector<std::pair<const char*, std::function<void(Json&)>>>;

// Each breakage works on its own copy, so they do not add up, and it must end in a DecodeError
// rather than another exception.
void expectEachRefused(const Json& good, const Breakages& breakages) {
    for (const auto& [what, breakIt] : breakages) {
        Json broken = good;
        breakIt(broken);
        EXPECT_THROW(decodeLobby(broken), json::DecodeError) << what;
    }
}

TEST(LobbyInfoTest, PlayersAreTheHostThenTheGuestsThenTheBots) {
    // The host has id 0, guests count up from 1 and bots from 100, so the two ranges start well
    // apart.
    const std::vector<LobbyPlayer> expected{
        {0, "Ann", false, true},
        {1, "Bo", false, false},
        {2, "Cy", false, false},
        {100, "Bot", true, false},
    };
    EXPECT_EQ(lobbyPlayers("Ann", {"Bo", "Cy"}, 1), expected);

    const std::vector<LobbyPlayer> many = lobbyPlayers("Ann", {}, 3);
    ASSERT_EQ(many.size(), 4u);
    EXPECT_EQ(many[0], (LobbyPlayer{0, "Ann", false, true}));
    // Index 1 gives id 100 and index 3 gives 102. Bots share one name, so only the id tells them
    // apart.
    for (std::size_t i = 1; i < many.size(); ++i)
        EXPECT_EQ(many[i], (LobbyPlayer{99 + static_cast<std::int64_t>(i), "Bot", true, false}));

    EXPECT_EQ(lobbyPlayers("Ann", {}, 0), (std::vector<LobbyPlayer>{{0, "Ann", false, true}}));
    // A negative bot count adds no bots. A guest who is called Bot still gets a guest's id and no
    // bot flag.
    EXPECT_EQ(lobbyPlayers("Ann", {"Bot"}, -2),
              (std::vector<LobbyPlayer>{{0, "Ann", false, true}, {1, "Bot", false, false}}));
}

TEST(LobbyInfoTest, LobbiesReadBackEqualWithAndWithoutACountdown) {
    LobbyInfo noCountdown = someLobby();
    noCountdown.secondsLeft.reset();
    LobbyInfo cash = someLobby();
    // The mode is built with 9 while the seat count stays 6, and the lobby still reads back: the
    // two are not held against each other. An empty player list is accepted as well.
    cash.mode = GameMode::cash(9, PokerVariant::omaha);
    cash.players.clear();
    cash.secondsLeft = 0;
    // The bounds themselves: two seats, and nine seats all taken.
    LobbyInfo headsUp = someLobby();
    headsUp.mode = GameMode::cash(2, PokerVariant::holdem);
    headsUp.seatCount = 2;
    headsUp.players = lobbyPlayers("Ann", {"Bo"}, 0);
    LobbyInfo full = someLobby();
    full.mode = GameMode::sitAndGo(9, TournamentStructure::standard, PokerVariant::holdem);
    full.seatCount = 9;
    // One host, three guests and five bots fill the nine seats.
    full.players = lobbyPlayers("Ann", {"Bo", "Cy", "Di"}, 5);

    for (const LobbyInfo& lobby : {someLobby(), noCountdown, cash, headsUp, full}) {
        // Goes through text, so the written form is parsed again as a peer would have to.
        const auto parsed = json::parse(json::dump(Json(lobby)));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(decodeLobby(*parsed), lobby);
    }
    EXPECT_FALSE(Json(noCountdown).contains("secondsLeft"));
    EXPECT_EQ(Json(someLobby()).at("secondsLeft"), 25);
    EXPECT_EQ(Json(LobbyPlayer{100, "Bot", true, false}),
              Json::parse(R"({"id":100,"name":"Bot","isBot":true,"isHost":false})"));

    // A null countdown reads as none, and unknown members are skipped both in the lobby and inside
    // a player.
    Json nullCountdown = Json(someLobby());
    nullCountdown["secondsLeft"] = nullptr;
    nullCountdown["players"][0]["extra"] = 1;
    nullCountdown["extra"] = Json::array();
    EXPECT_EQ(decodeLobby(nullCountdown), noCountdown);
}

TEST(LobbyInfoTest, EveryRequiredMemberMustBePresentAndWellFormed) {
    const Json good = Json(someLobby());
    for (const char* key : {"tableName", "hostName", "mode", "seatCount", "players"}) {
        Json missing = good;
        missing.erase(key);
        EXPECT_THROW(decodeLobby(missing), json::DecodeError) << "without " << key;
        // Null counts as missing for these members, unlike for the countdown.
        Json nulled = good;
        nulled[key] = nullptr;
        EXPECT_THROW(decodeLobby(nulled), json::DecodeError) << "null " << key;
    }
    for (const char* key : {"id", "name", "isBot", "isHost"}) {
        Json missing = good;
        missing["players"][2].erase(key);
        EXPECT_THROW(decodeLobby(missing), json::DecodeError) << "player without " << key;
    }
    // Values are not converted: "6" is no number and 0 is no false. 18446744073709551615 is 2^64 -
    // 1, too large for a signed 64-bit integer, and a plain cast would turn it into -1.
    expectEachRefused(good, {
        {"seat count as text", [](Json& j) { j["seatCount"] = "6"; }},
        {"seat count beyond 64 bits", [](Json& j) { j["seatCount"] = 18446744073709551615ULL; }},
        {"countdown as fraction", [](Json& j) { j["secondsLeft"] = 2.5; }},
        {"players not a list", [](Json& j) { j["players"] = Json::object(); }},
        {"player not an object", [](Json& j) { j["players"][1] = "Bo"; }},
        {"player flag as number", [](Json& j) { j["players"][1]["isBot"] = 0; }},
        {"player name as number", [](Json& j) { j["players"][1]["name"] = 5; }},
        {"mode with too many players", [](Json& j) { j["mode"]["sitAndGo"]["players"] = 10; }},
        {"table name as list", [](Json& j) { j["tableName"] = Json::array(); }},
        {"not an object", [](Json& j) { j = "lobby"; }},
    });
}

// A peer's lobby must describe a table this system can seat: 2 to 9 seats, no
// more players than seats, a countdown that has not run out past zero.
TEST(LobbyInfoTest, LobbiesOutsideTheTableLimitsAreRefused) {
    const Json good = Json(someLobby());
    // These objects have the right members and types, so each is refused for its values alone.
    expectEachRefused(good, {
        {"no seats", [](Json& j) { j["seatCount"] = 0; }},
        {"one seat", [](Json& j) { j["seatCount"] = 1; }},
        {"ten seats", [](Json& j) { j["seatCount"] = 10; }},
        {"negative seats", [](Json& j) { j["seatCount"] = -6; }},
        {"seats at the 64-bit limit", [](Json& j) { j["seatCount"] = std::numeric_limits<std::int64_t>::max(); }},
        {"more players than seats",
         [](Json& j) {
             j["seatCount"] = 3;  // four players: Ann, Bo, Cy and a bot
         }},
        {"ten players at nine seats",
         [](Json& j) {
             j["seatCount"] = 9;
             // One host, two guests and seven bots make ten, one more than the highest seat count
             // allowed.
             j["players"] = Json(lobbyPlayers("Ann", {"Bo", "Cy"}, 7));
         }},
        {"a negative countdown", [](Json& j) { j["secondsLeft"] = -1; }},
        {"a countdown at the 64-bit minimum",
         [](Json& j) { j["secondsLeft"] = std::numeric_limits<std::int64_t>::min(); }},
    });

    // Just inside the limits.
    Json lastSecond = good;
    // Zero is the lowest countdown accepted, next to the -1 refused above.
    lastSecond["secondsLeft"] = 0;
    EXPECT_EQ(decodeLobby(lastSecond).secondsLeft, 0);
    Json exactlyFull = good;
    // Four players at four seats pass, where three seats were refused.
    exactlyFull["seatCount"] = 4;
    EXPECT_EQ(decodeLobby(exactlyFull).seatCount, 4);
}

}  // namespace
}  // namespace zv
