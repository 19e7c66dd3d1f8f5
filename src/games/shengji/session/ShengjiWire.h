#pragma once
// The two payloads a Shengji table exchanges with the world outside the
// process, as plain values with their JSON.
//
// - ShengjiSnapshot, host to one guest or spectator inside `cardState`: the
//   deal as that receiver may see it (ShengjiGame::redacted: the receiver at
//   seat 0, the other hands as placeholders; a spectator's copy unrotated
//   with every hand hidden) and the table around it turned the same way:
//   "game", "names", "dealNumber", "matchWinner", "showSummary",
//   "heldTrick", "banner", "declareLeft", "watching", "bots". An optional
//   field that is absent is left out (never null); missing or null reads as
//   absent. "game", "names", "dealNumber" and "showSummary" are required.
// - ShengjiAction, guest to host inside `cardAction`:
//   {"declare":{"_0":declaration}}, {"chooseTrump":{"_0":suit}} (or
//   {"chooseTrump":{}} for no trump suit), {"bury":{"_0":[cards]}},
//   {"play":{"_0":[cards]}} or {"moreTime":{}}. Only the keys that are case
//   names count: none or several of them fail with "Invalid number of keys
//   found, expected one."; other keys are ignored, and so is whatever a
//   moreTime object holds.
//
// Everything here arrives from outside: decoding is strict (a wrong type or a
// missing required key fails) and is followed by a shape check (a deal that
// passes the viewer-copy check, four names of bounded length, seats, teams
// and counts in range, deck cards only, no card more often than the two packs
// hold it). A value that fails either is refused as a whole.

#include "core/Card.h"
#include "games/shengji/ShengjiGame.h"
#include "net/wire/CardLobby.h"
#include "net/wire/NetMessage.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::shengji {

struct ShengjiSnapshot {
    ShengjiGame game;
    std::vector<std::string> names;             // by seat, as the receiver numbers seats
    std::int64_t dealNumber = 1;
    std::optional<std::int64_t> matchWinner;    // the winning team, as the receiver numbers teams
    bool showSummary = false;
    std::optional<ShengjiGame::TrickRecord> heldTrick;
    std::optional<BannerInfo> banner;
    std::optional<std::int64_t> declareLeft;    // seconds, while the declare window runs
    std::optional<bool> watching;               // true in the spectators' snapshot
    std::optional<std::vector<bool>> bots;      // a computer flag per seat

    // The deal has no equality of its own; it is compared by its JSON form,
    // which holds every field.
    friend bool operator==(const ShengjiSnapshot& a, const ShengjiSnapshot& b);
};

struct ShengjiAction {
    enum class Type { declare, chooseTrump, bury, play, moreTime };
    Type type = Type::moreTime;
    ShengjiGame::Declaration declaration;  // declare only
    std::optional<Suit> trump;             // chooseTrump only; none names no trump suit
    std::vector<Card> cards;               // bury and play only

    static ShengjiAction declare(const ShengjiGame::Declaration& made) { return {Type::declare, made, {}, {}}; }
    static ShengjiAction chooseTrump(std::optional<Suit> suit) { return {Type::chooseTrump, {}, suit, {}}; }
    static ShengjiAction bury(std::vector<Card> cards) { return {Type::bury, {}, {}, std::move(cards)}; }
    static ShengjiAction play(std::vector<Card> cards) { return {Type::play, {}, {}, std::move(cards)}; }
    static ShengjiAction moreTime() { return {Type::moreTime, {}, {}, {}}; }

    friend bool operator==(const ShengjiAction&, const ShengjiAction&) = default;
};

// A saved match: the whole deal (every hand), the table around it, and the
// replay log that records the match when one is known.
struct ShengjiSaved {
    ShengjiGame game;
    std::vector<std::string> names;
    std::int64_t dealNumber = 1;
    std::optional<std::int64_t> matchWinner;
    std::int64_t dealsWon = 0;
    bool showSummary = false;
    std::optional<std::string> replayID;

    friend bool operator==(const ShengjiSaved& a, const ShengjiSaved& b);
};

// The most cards one play can hold: the banker's hand with the kitty.
inline constexpr std::size_t kMostCardsInPlay = kHandSize + kKittySize;
// The longest seat name a snapshot may carry, in bytes. Seat names are cut
// to 20 user-perceived characters when a person takes a seat, but one such
// character can take many bytes (emoji sequences, combining marks); this
// only keeps a hostile host from filling a guest's screen.
inline constexpr std::size_t kMostNameBytes = 1024;
// The longest the declare window can still run, in seconds.
inline constexpr std::int64_t kMostDeclareSeconds = 15;

// Compact JSON bytes; nothing when the value cannot be encoded.
std::optional<Bytes> encodeSnapshot(const ShengjiSnapshot& snapshot);
std::optional<Bytes> encodeAction(const ShengjiAction& action);
std::optional<Bytes> encodeSaved(const ShengjiSaved& saved);

// Strict decoding followed by the shape check; nothing when either fails.
std::optional<ShengjiSnapshot> decodeSnapshot(std::string_view bytes);
std::optional<ShengjiAction> decodeAction(std::string_view bytes);
// A saved match: strict decoding, the whole deal's check (every card
// accounted for), four names, a deal number from 1, no negative deals won.
std::optional<ShengjiSaved> decodeSaved(std::string_view bytes);

// The JSON forms. The readers decode strictly, run the shape check and throw
// json::DecodeError when either fails.
void to_json(nlohmann::json& out, const ShengjiSnapshot& snapshot);
void from_json(const nlohmann::json& in, ShengjiSnapshot& snapshot);
void to_json(nlohmann::json& out, const ShengjiAction& action);
void from_json(const nlohmann::json& in, ShengjiAction& action);
void to_json(nlohmann::json& out, const ShengjiSaved& saved);
void from_json(const nlohmann::json& in, ShengjiSaved& saved);

}  // namespace zv::shengji
