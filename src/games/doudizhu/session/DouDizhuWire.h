#pragma once
// The three payloads a Dou Dizhu table exchanges with the world outside the
// process, as plain values with their JSON. The table around the round
// (names, scores, round, settlement, and a snapshot's banner, spectator and
// computer flags, a saved table's rounds won) is the card tables' shared part
// (net/wire/CardTablePayload.h); Dou Dizhu adds its game:
//
// - DouDizhuSnapshot, host to one guest or spectator inside `cardState`: the
//   game as that receiver may see it (the receiver at seat 0, every other
//   hand as placeholder cards, the bottom hidden while bidding; a
//   spectator's copy unrotated with every hand hidden), the table turned the
//   same way.
// - DouDizhuAction, guest to host inside `cardAction`: {"bid":{"_0":n}},
//   {"play":{"_0":[cards]}}, {"pass":{}} or {"moreTime":{}}. Only the keys
//   that are case names count: none or several of them fail with "Invalid
//   number of keys found, expected one."; other keys are ignored, and so is
//   whatever a pass or moreTime object holds.
// - DouDizhuSaved, the payload of a saved Dou Dizhu table: the whole game
//   (dealt hands included), the table, and the seat that bid first in the
//   current deal ("firstBidder").
//
// Everything here arrives from outside: decoding is strict (a wrong type or a
// missing required key fails) and is followed by a shape check (three seats,
// a settlement that is the one the game gives, a phase that agrees with the
// deal, cards that add up to one deck, …). A value that fails either is
// refused as a whole.

#include "core/Card.h"
#include "games/doudizhu/DouDizhuGame.h"
#include "net/wire/CardTablePayload.h"
#include "net/wire/NetMessage.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zv::doudizhu {

struct DouDizhuSnapshot : CardTableSnapshotFields {
    DouDizhuGame game;

    friend bool operator==(const DouDizhuSnapshot&, const DouDizhuSnapshot&) = default;
};

struct DouDizhuAction {
    enum class Type { bid, play, pass, moreTime };
    Type type = Type::pass;
    std::int64_t amount = 0;  // bid only; 0 is no bid
    std::vector<Card> cards;  // play only

    static DouDizhuAction bid(std::int64_t amount) { return {Type::bid, amount, {}}; }
    static DouDizhuAction play(std::vector<Card> cards) { return {Type::play, 0, std::move(cards)}; }
    static DouDizhuAction pass() { return {Type::pass, 0, {}}; }
    static DouDizhuAction moreTime() { return {Type::moreTime, 0, {}}; }

    friend bool operator==(const DouDizhuAction&, const DouDizhuAction&) = default;
};

struct DouDizhuSaved : CardTableSavedFields {
    DouDizhuGame game;
    std::int64_t firstBidder = 0;

    friend bool operator==(const DouDizhuSaved&, const DouDizhuSaved&) = default;
};

// The most cards one play can hold: the landlord's whole hand.
inline constexpr std::size_t kMostCardsInPlay = kHandSize + kBottomSize;

// Compact JSON bytes; nothing when the value cannot be encoded.
std::optional<Bytes> encodeSnapshot(const DouDizhuSnapshot& snapshot);
std::optional<Bytes> encodeAction(const DouDizhuAction& action);
std::optional<Bytes> encodeSaved(const DouDizhuSaved& saved);

// Strict decoding followed by the shape check; nothing when either fails.
std::optional<DouDizhuSnapshot> decodeSnapshot(std::string_view bytes);
std::optional<DouDizhuAction> decodeAction(std::string_view bytes);
std::optional<DouDizhuSaved> decodeSaved(std::string_view bytes);

// The JSON forms (the decoders throw json::DecodeError; from_json of the
// snapshot and of the saved table also runs the shape check).
void to_json(nlohmann::json& out, const DouDizhuSnapshot& snapshot);
void from_json(const nlohmann::json& in, DouDizhuSnapshot& snapshot);
void to_json(nlohmann::json& out, const DouDizhuAction& action);
void from_json(const nlohmann::json& in, DouDizhuAction& action);
void to_json(nlohmann::json& out, const DouDizhuSaved& saved);
void from_json(const nlohmann::json& in, DouDizhuSaved& saved);

}  // namespace zv::doudizhu
