#pragma once
// Who sits at a hosted poker table before its game starts, and how long until
// it starts by itself. The host sends it whenever it changes and every five
// seconds while its countdown runs.
//
// JSON: objects with the field names as members. Every member is required but
// "secondsLeft", which may be missing or null and is left out when absent.
// Unknown members are ignored. Reading also refuses a lobby outside the table
// limits: a seat count outside kMinPlayers … kMaxPlayers, more players than
// seats, or a negative countdown.

#include "holdem/GameMode.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv {

struct LobbyPlayer {
    // 0 the host; 1, 2, … the guests in list order; 100, 101, … the bots.
    std::int64_t id = 0;
    std::string name;  // every computer player is "Bot"
    bool isBot = false;
    bool isHost = false;

    friend bool operator==(const LobbyPlayer&, const LobbyPlayer&) = default;
};

struct LobbyInfo {
    std::string tableName;
    std::string hostName;
    GameMode mode;
    std::int64_t seatCount = 0;
    std::vector<LobbyPlayer> players;  // host, guests in joining order, bots
    std::optional<std::int64_t> secondsLeft;

    friend bool operator==(const LobbyInfo&, const LobbyInfo&) = default;
};

// The player list of a lobby: the host, then the guests, then `bots`
// computer players, with their ids.
std::vector<LobbyPlayer> lobbyPlayers(const std::string& hostName, const std::vector<std::string>& guestNames,
                                      int bots);

void to_json(nlohmann::json& out, const LobbyPlayer& value);
void from_json(const nlohmann::json& in, LobbyPlayer& value);
void to_json(nlohmann::json& out, const LobbyInfo& value);
void from_json(const nlohmann::json& in, LobbyInfo& value);

}  // namespace zv
