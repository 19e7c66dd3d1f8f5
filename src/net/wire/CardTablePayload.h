#pragma once
// The table around a round that the snapshots and saved tables of the seated
// card games (Big Two, Dou Dizhu and the games after them) carry besides
// their own game value. A game's payload derives from one of these and adds
// its game under "game" (and whatever else it keeps); its coders write and
// read these fields with the functions below.
//
// - CardTableTally: "names" and "scores" (one per seat), "round" (1 or more)
//   and, once a round is settled, "settlement" (one score change per seat).
// - CardTableSnapshotFields, what the host sends one receiver inside
//   `cardState`, adds the receiver's "banner", "watching": true for a
//   spectator and "bots", a computer flag per seat (or none at all).
// - CardTableSavedFields, the saved table, adds "roundsWon" (by seat 0,
//   0 … round).
//
// Optional fields are written only when present and read as absent when
// missing or null. Reading is strict and checks the shape for the game's
// number of seats; whether a settlement is the round's own is the game's
// check, since only the game knows its round.

#include "net/wire/CardLobby.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv {

struct CardTableTally {
    std::vector<std::string> names;
    std::vector<std::int64_t> scores;
    std::int64_t round = 1;
    std::optional<std::vector<std::int64_t>> settlement;

    friend bool operator==(const CardTableTally&, const CardTableTally&) = default;
};

struct CardTableSnapshotFields : CardTableTally {
    std::optional<BannerInfo> banner;
    std::optional<bool> watching;
    std::optional<std::vector<bool>> bots;

    friend bool operator==(const CardTableSnapshotFields&, const CardTableSnapshotFields&) = default;
};

struct CardTableSavedFields : CardTableTally {
    std::int64_t roundsWon = 0;

    friend bool operator==(const CardTableSavedFields&, const CardTableSavedFields&) = default;
};

// A JSON object holding the fields; the game adds its own keys to it.
nlohmann::json tableFieldsJson(const CardTableSnapshotFields& fields);
nlohmann::json tableFieldsJson(const CardTableSavedFields& fields);

// Reads the fields from the object `in` and checks their shape for a table
// of `seats` seats; throws json::DecodeError when either fails.
void readTableFields(const nlohmann::json& in, std::size_t seats, CardTableSnapshotFields& fields);
void readTableFields(const nlohmann::json& in, std::size_t seats, CardTableSavedFields& fields);

}  // namespace zv
