/*
 * Builds the player list of a poker lobby and converts the lobby to and from JSON. Reading
 * collects all members in a local object, checks the limits across them and only then assigns it,
 * so a refused lobby leaves the caller's object unchanged. Writing does not run that check.
 */
#include "net/wire/LobbyInfo.h"

#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

namespace zv {

namespace {

using Json = nlohmann::json;

// Guests count from 1 after the host; computer players from 100.
constexpr std::int64_t kFirstGuestId = 1;
// Leaves ids 1 to 99 to the guests, so the two ranges stay apart at any table within the seat
// limit.
constexpr std::int64_t kFirstBotId = 100;

[[noreturn]] void failDecode(std::string message) { throw json::DecodeError(std::move(message)); }

// A lobby describes a table this system can seat: 2 to 9 seats, at most one
// player per seat, and a countdown that never runs below zero.
void checkLobbyShape(const LobbyInfo& lobby) {
    // Must come before the player check: a negative seat count cast to size_t would turn into a
    // huge limit that any list passes.
    if (lobby.seatCount < kMinPlayers || lobby.seatCount > kMaxPlayers)
        failDecode("A lobby with " + std::to_string(lobby.seatCount) + " seats cannot exist.");
    if (lobby.players.size() > static_cast<std::size_t>(lobby.seatCount)) failDecode("More players than seats.");
    if (lobby.secondsLeft && *lobby.secondsLeft < 0) failDecode("Negative countdown.");
}

}  // namespace

std::vector<LobbyPlayer> lobbyPlayers(const std::string& hostName, const std::vector<std::string>& guestNames,
                                      int bots) {
    std::vector<LobbyPlayer> players;
    // A negative bots counts as 0 here, since the cast would otherwise ask for an enormous
    // reserve; the loop below then adds none.
    players.reserve(1 + guestNames.size() + static_cast<std::size_t>(bots > 0 ? bots : 0));
    players.push_back(LobbyPlayer{0, hostName, false, true});
    std::int64_t guestId = kFirstGuestId;
    // A host, two guests and two bots get the ids 0, 1, 2, 100 and 101.
    for (const std::string& guest : guestNames) players.push_back(LobbyPlayer{guestId++, guest, false, false});
    for (int i = 0; i < bots; ++i) players.push_back(LobbyPlayer{kFirstBotId + i, "Bot", true, false});
    return players;
}

void to_json(nlohmann::json& out, const LobbyPlayer& value) {
    out = Json{{"id", value.id}, {"name", value.name}, {"isBot", value.isBot}, {"isHost", value.isHost}};
}

void from_json(const nlohmann::json& in, LobbyPlayer& value) {
    LobbyPlayer read;
    read.id = json::requireInt64(in, "id");
    read.name = json::requireString(in, "name");
    read.isBot = json::requireBool(in, "isBot");
    read.isHost = json::requireBool(in, "isHost");
    value = std::move(read);
}

void to_json(nlohmann::json& out, const LobbyInfo& value) {
    out = Json{{"tableName", value.tableName}, {"hostName", value.hostName}, {"mode", value.mode},
               {"seatCount", value.seatCount}, {"players", value.players}};
    // Without a countdown the key is left out altogether, not written as null.
    if (value.secondsLeft) out["secondsLeft"] = *value.secondsLeft;
}

void from_json(const nlohmann::json& in, LobbyInfo& value) {
    LobbyInfo read;
    read.tableName = json::requireString(in, "tableName");
    read.hostName = json::requireString(in, "hostName");
    from_json(json::requireKey(in, "mode"), read.mode);
    read.seatCount = json::requireInt64(in, "seatCount");
    read.players = json::requireList<LobbyPlayer>(in, "players", [](const Json& element) {
        LobbyPlayer player;
        from_json(element, player);
        return player;
    });
    read.secondsLeft = json::optionalInt64(in, "secondsLeft");
    // Runs once everything is read, because it compares the players with the seat count.
    checkLobbyShape(read);
    value = std::move(read);
}

}  // namespace zv
