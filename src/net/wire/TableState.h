#pragma once
// Everything one viewer may see of a poker table at one moment. The table
// session builds one per viewer (a seat, or none for a watcher) on every
// change; a host sends each remote viewer its own inside a `state` message;
// the hand history keeps them inside its replay frames.
//
// Seats are never rotated: entry i is seat i, and `mySeat` names the viewer's.
// Hole cards the viewer may not see are simply absent.
//
// JSON: objects whose member names are the field names. Writers leave absent
// optionals out. `TableState` and `SeatInfo` are read tolerantly: only "mode"
// and "seats" (and a seat's "id") are required, and a missing or null member
// takes its default; a member that is present but malformed fails the whole
// state. The other records are strict. Unknown members are ignored.

#include "core/Card.h"
#include "holdem/Coach.h"
#include "holdem/GameMode.h"
#include "net/wire/Emotes.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct SeatInfo {
    std::int64_t id = 0;
    std::string name;
    std::int64_t stack = 0;
    std::int64_t bet = 0;
    bool inHand = false;
    bool folded = false;
    bool allIn = false;
    bool isBot = false;
    std::optional<std::int64_t> place;
    bool out = false;
    std::optional<std::vector<Card>> cards;
    bool hasCards = false;
    // "Fold", "Check", "Call N", "Raise to N", "All-in N", in English.
    std::optional<std::string> lastAction;
    bool isWinner = false;
    std::int64_t won = 0;

    friend bool operator==(const SeatInfo&, const SeatInfo&) = default;
};

struct OptionsInfo {
    bool canCheck = false;
    std::int64_t callAmount = 0;
    bool canRaise = false;
    std::int64_t minRaiseTo = 0;
    std::int64_t maxRaiseTo = 0;
    std::int64_t currentBet = 0;
    std::int64_t smallBlind = 0;

    friend bool operator==(const OptionsInfo&, const OptionsInfo&) = default;
};

// What the table waits for, seen from one viewer.
struct PhaseInfo {
    enum class Kind { dealing, waiting, myTurn, handOver, runout, gameOver };
    Kind kind = Kind::dealing;
    std::int64_t seat = 0;  // the seat to act, for `waiting` only

    static PhaseInfo dealing() { return {Kind::dealing, 0}; }
    static PhaseInfo waiting(std::int64_t seat) { return {Kind::waiting, seat}; }
    static PhaseInfo myTurn() { return {Kind::myTurn, 0}; }
    static PhaseInfo handOver() { return {Kind::handOver, 0}; }
    static PhaseInfo runout() { return {Kind::runout, 0}; }
    static PhaseInfo gameOver() { return {Kind::gameOver, 0}; }

    // The seat matters only for `waiting`.
    friend bool operator==(const PhaseInfo& a, const PhaseInfo& b) {
        return a.kind == b.kind && (a.kind != Kind::waiting || a.seat == b.seat);
    }
};

struct MyResult {
    std::int64_t handNumber = 0;
    bool won = false;
    std::int64_t net = 0;
    std::int64_t pot = 0;
    std::optional<std::uint32_t> handScore;  // packed score of the viewer's evaluated hand

    friend bool operator==(const MyResult&, const MyResult&) = default;
};

struct ActedInfo {
    enum class Kind { fold, check, call, raise };
    std::int64_t seq = 0;
    std::int64_t seat = 0;
    Kind kind = Kind::fold;
    bool allIn = false;
    std::int64_t amount = 0;
    std::int64_t to = 0;  // the total a raise went to; 0 otherwise

    friend bool operator==(const ActedInfo&, const ActedInfo&) = default;
};

struct JackpotInfo {
    std::int64_t multiplier = 0;
    std::int64_t seq = 0;

    friend bool operator==(const JackpotInfo&, const JackpotInfo&) = default;
};

struct TableState {
    GameMode mode;
    std::vector<SeatInfo> seats;
    std::optional<std::int64_t> mySeat;
    std::vector<Card> board;
    std::int64_t pot = 0;
    std::int64_t button = 0;
    std::int64_t handNumber = 0;
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;
    std::int64_t handsUntilBlinds = 0;
    PhaseInfo phase;
    std::vector<std::string> banner;
    std::optional<OptionsInfo> options;
    std::optional<CoachAdvice> coach;
    std::string myHandName;
    std::optional<std::int64_t> myPlace;
    bool needsRebuy = false;
    std::optional<std::int64_t> turnSecondsLeft;
    bool multiplayer = false;
    std::optional<MyResult> myResult;
    std::vector<std::string> log;
    std::optional<ActedInfo> action;
    std::optional<std::int64_t> turnTotal;
    std::int64_t timeBanksLeft = 0;
    std::optional<EmoteInfo> emote;
    std::optional<TipInfo> tip;
    std::int64_t spectators = 0;
    std::optional<std::int64_t> nextHandIn;
    std::optional<JackpotInfo> jackpot;
    std::int64_t ante = 0;

    // The state before the first hand: the mode, and nothing else.
    static TableState initial(GameMode mode);

    friend bool operator==(const TableState&, const TableState&) = default;
};

std::string_view rawValue(ActedInfo::Kind kind) noexcept;

void to_json(nlohmann::json& out, const SeatInfo& value);
void from_json(const nlohmann::json& in, SeatInfo& value);
void to_json(nlohmann::json& out, const OptionsInfo& value);
void from_json(const nlohmann::json& in, OptionsInfo& value);
void to_json(nlohmann::json& out, const PhaseInfo& value);
void from_json(const nlohmann::json& in, PhaseInfo& value);
void to_json(nlohmann::json& out, const MyResult& value);
void from_json(const nlohmann::json& in, MyResult& value);
void to_json(nlohmann::json& out, ActedInfo::Kind value);
void from_json(const nlohmann::json& in, ActedInfo::Kind& value);
void to_json(nlohmann::json& out, const ActedInfo& value);
void from_json(const nlohmann::json& in, ActedInfo& value);
void to_json(nlohmann::json& out, const JackpotInfo& value);
void from_json(const nlohmann::json& in, JackpotInfo& value);
void to_json(nlohmann::json& out, const TableState& value);
// Throws json::DecodeError when "mode" or "seats" is missing or anything
// present is malformed.
void from_json(const nlohmann::json& in, TableState& value);

// The number after `prefix` when `text` is exactly the prefix followed by a
// base-10 integer (optional sign, digits only, within 64 bits).
std::optional<std::int64_t> parseAmountAfter(std::string_view text, std::string_view prefix);
// An English action text ("Fold", "Check", "Call N", "Raise to N",
// "All-in N") in the interface language; any other text unchanged.
std::string localizedActionText(std::string_view text);
// The same, with a raise in the short form "Raise N".
std::string shortActionText(std::string_view text);
// "1st", "2nd", "3rd", otherwise "Nth", in the interface language.
std::string ordinalPlace(std::int64_t place);

}  // namespace zv
