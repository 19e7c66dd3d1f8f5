#pragma once
// The three payloads a Big Two table exchanges with the world outside the
// process, as plain values with their JSON:
//
// - BigTwoSnapshot, host to one guest or spectator inside `cardState`: the
//   game as that receiver may see it (the receiver at seat 0, every other
//   hand hidden), the rotated names, scores, settlement and computer flags,
//   the receiver's banner and, for a spectator, "watching": true.
// - BigTwoAction, guest to host inside `cardAction`: {"play":{"_0":[cards]}},
//   {"pass":{}} or {"moreTime":{}}. Only the keys that are case names count:
//   none or several of them fail with "Invalid number of keys found, expected
//   one."; other keys are ignored.
// - BigTwoSaved, the payload of a saved Big Two table: the whole game (dealt
//   hands included), names, scores, round, the settlement of a finished round
//   and the rounds won by seat 0.
//
// Everything here arrives from outside: decoding is strict (a wrong type or a
// missing required key fails) and is followed by a shape check (four names,
// four scores, a settlement of four that matches the game, a round number of
// at least 1, …). A value that fails either is refused as a whole.

#include "core/Card.h"
#include "games/bigtwo/BigTwoGame.h"
#include "net/wire/CardLobby.h"
#include "net/wire/NetMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::bigtwo {

struct BigTwoSnapshot {
    BigTwoGame game;
    std::vector<std::string> names;
    std::vector<std::int64_t> scores;
    std::int64_t round = 1;
    std::optional<std::vector<std::int64_t>> settlement;
    std::optional<BannerInfo> banner;
    std::optional<bool> watching;
    std::optional<std::vector<bool>> bots;

    friend bool operator==(const BigTwoSnapshot&, const BigTwoSnapshot&) = default;
};

struct BigTwoAction {
    enum class Type { play, pass, moreTime };
    Type type = Type::pass;
    std::vector<Card> cards;  // play only

    static BigTwoAction play(std::vector<Card> cards) { return {Type::play, std::move(cards)}; }
    static BigTwoAction pass() { return {Type::pass, {}}; }
    static BigTwoAction moreTime() { return {Type::moreTime, {}}; }

    friend bool operator==(const BigTwoAction&, const BigTwoAction&) = default;
};

struct BigTwoSaved {
    BigTwoGame game;
    std::vector<std::string> names;
    std::vector<std::int64_t> scores;
    std::int64_t round = 1;
    std::optional<std::vector<std::int64_t>> settlement;
    std::int64_t roundsWon = 0;

    friend bool operator==(const BigTwoSaved&, const BigTwoSaved&) = default;
};

// Compact JSON bytes; nothing when the value cannot be encoded.
std::optional<Bytes> encodeSnapshot(const BigTwoSnapshot& snapshot);
std::optional<Bytes> encodeAction(const BigTwoAction& action);
std::optional<Bytes> encodeSaved(const BigTwoSaved& saved);

// Strict decoding followed by the shape check; nothing when either fails.
std::optional<BigTwoSnapshot> decodeSnapshot(std::string_view bytes);
std::optional<BigTwoAction> decodeAction(std::string_view bytes);
std::optional<BigTwoSaved> decodeSaved(std::string_view bytes);

// The JSON forms (the decoders throw json::DecodeError; from_json of the
// snapshot and of the saved table also runs the shape check).
void to_json(nlohmann::json& out, const BigTwoSnapshot& snapshot);
void from_json(const nlohmann::json& in, BigTwoSnapshot& snapshot);
void to_json(nlohmann::json& out, const BigTwoAction& action);
void from_json(const nlohmann::json& in, BigTwoAction& action);
void to_json(nlohmann::json& out, const BigTwoSaved& saved);
void from_json(const nlohmann::json& in, BigTwoSaved& saved);

}  // namespace zv::bigtwo
