#pragma once
// The two payloads a hosted Twenty-One table exchanges, as plain values with
// their JSON:
//
// - BlackjackSnapshot, host to one guest or spectator inside `cardState`: the
//   round as that receiver may see it (BJRoundView) and the table around it,
//   every per-seat list turned so that the receiver sits in the middle seat
//   (rotatedForSeat; a spectator gets the host's order).
//   {"round"?, "stage", "dealt", "dealerShown", "names", "bets", "ready",
//    "bots", "roundNumber", "results", "nets", "shoeLeft", "secondsLeft"?,
//    "watching"?, "queued"?}; the optional keys are written only when present
//   and read as absent when missing or null.
// - BlackjackAction, guest to host inside `cardAction`: {"ready":{"bet":25}},
//   {"insurance":{"take":true}}, {"act":{"_0":"hit"}} or {"moreTime":{}}.
//   Only the keys that are case names count: none or several of them fail
//   with "Invalid number of keys found, expected one."; other keys are ignored.
//
// Everything here arrives from another device: decoding is strict (a wrong
// type, a missing required key, an unknown stage or action text fail) and a
// snapshot's shape is checked too (three entries in every per-seat list, at
// most four results a seat, no negative counter, a shoe count within a full
// six-deck shoe, a readable round view). A value that fails is refused whole.

#include "games/twentyone/BlackjackRoundView.h"
#include "net/wire/NetMessage.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::twentyone {

// Where a table stands; coded as the case name.
enum class BlackjackStage { betting, dealing, insurance, playing, dealer, settled };

inline constexpr std::array<BlackjackStage, 6> kAllStages{BlackjackStage::betting,   BlackjackStage::dealing,
                                                          BlackjackStage::insurance, BlackjackStage::playing,
                                                          BlackjackStage::dealer,    BlackjackStage::settled};

std::string_view stageText(BlackjackStage stage) noexcept;
std::optional<BlackjackStage> stageFromText(std::string_view text) noexcept;

struct BlackjackSnapshot {
    std::optional<BJRoundView> round;
    BlackjackStage stage = BlackjackStage::betting;
    std::int64_t dealt = 0;
    std::int64_t dealerShown = 0;
    std::vector<std::string> names;
    std::vector<std::int64_t> bets;
    std::vector<bool> ready;
    std::vector<bool> bots;
    std::int64_t roundNumber = 0;
    std::vector<std::vector<BJResult>> results;
    std::vector<std::int64_t> nets;
    std::int64_t shoeLeft = 0;
    std::optional<std::int64_t> secondsLeft;
    std::optional<bool> watching;  // true, only in a spectator's snapshot
    std::optional<bool> queued;    // true, only for a spectator waiting for a seat

    friend bool operator==(const BlackjackSnapshot&, const BlackjackSnapshot&) = default;
};

struct BlackjackAction {
    enum class Type { ready, insurance, act, moreTime };
    Type type = Type::moreTime;
    std::int64_t bet = 0;            // ready only
    bool take = false;               // insurance only
    BJAction action = BJAction::stand;  // act only

    static BlackjackAction makeReady(std::int64_t bet) noexcept { return {Type::ready, bet, false, BJAction::stand}; }
    static BlackjackAction makeInsurance(bool take) noexcept { return {Type::insurance, 0, take, BJAction::stand}; }
    static BlackjackAction makeAct(BJAction action) noexcept { return {Type::act, 0, false, action}; }
    static BlackjackAction makeMoreTime() noexcept { return {Type::moreTime, 0, false, BJAction::stand}; }

    // Equal when the case and its own payload are equal.
    friend bool operator==(const BlackjackAction& a, const BlackjackAction& b) noexcept;
};

// Compact JSON bytes; nothing when the value cannot be encoded.
std::optional<Bytes> encodeSnapshot(const BlackjackSnapshot& snapshot);
std::optional<Bytes> encodeAction(const BlackjackAction& action);

// Strict decoding followed by the shape check; nothing when either fails.
std::optional<BlackjackSnapshot> decodeSnapshot(std::string_view bytes);
std::optional<BlackjackAction> decodeAction(std::string_view bytes);

void to_json(nlohmann::json& out, BlackjackStage stage);
void from_json(const nlohmann::json& in, BlackjackStage& stage);
void to_json(nlohmann::json& out, const BlackjackSnapshot& snapshot);
void from_json(const nlohmann::json& in, BlackjackSnapshot& snapshot);
void to_json(nlohmann::json& out, const BlackjackAction& action);
void from_json(const nlohmann::json& in, BlackjackAction& action);

}  // namespace zv::twentyone
