#pragma once
// The three payloads a Big Two table exchanges with the world outside the
// process, as plain values with their JSON. The table around the round
// (names, scores, round, settlement, and a snapshot's banner, spectator and
// computer flags, a saved table's rounds won) is the card tables' shared part
// (net/wire/CardTablePayload.h); Big Two adds its game:
//
// - BigTwoSnapshot, host to one guest or spectator inside `cardState`: the
//   game as that receiver may see it (the receiver at seat 0, every other
//   hand hidden, never the dealt hands), the table turned the same way.
// - BigTwoAction, guest to host inside `cardAction`: {"play":{"_0":[cards]}},
//   {"pass":{}} or {"moreTime":{}}. Only the keys that are case names count:
//   none or several of them fail with "Invalid number of keys found, expected
//   one."; other keys are ignored. A play is at most five cards of the deck,
//   each once.
// - BigTwoSaved, the payload of a saved Big Two table: the whole game (dealt
//   hands included) and the table, settled exactly when the round is won.
//
// Everything here arrives from outside: decoding is strict (a wrong type or a
// missing required key fails) and is followed by a shape check (four seats,
// a settlement that is the one the game gives, …). A value that fails either
// is refused as a whole.

#include "core/Card.h"
#include "games/bigtwo/BigTwoGame.h"
#include "net/wire/CardTablePayload.h"
#include "net/wire/NetMessage.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zv::bigtwo {

struct BigTwoSnapshot : CardTableSnapshotFields {
    BigTwoGame game;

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

struct BigTwoSaved : CardTableSavedFields {
    BigTwoGame game;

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
