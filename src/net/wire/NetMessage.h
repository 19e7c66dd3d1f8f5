#pragma once
// The one message every table that spans devices speaks: one JSON object per
// packet, protocol version 2.
//
// JSON: an object with exactly one case member (other members are ignored)
// whose value is an object: {"hello": {"name": "Ann"}}, {"leave": {}},
// {"version": {"_0": 2}}, {"state": {"_0": {…table state…}}},
// {"cardState": {"_0": "<base64 with padding>"}}. Payload members not listed
// for a case are ignored; a listed one that is missing or of another JSON type
// fails the message.

#include "holdem/HoldemHand.h"
#include "net/wire/CardLobby.h"
#include "net/wire/LobbyInfo.h"
#include "net/wire/TableState.h"
#include "platform/base/Text.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv {

inline constexpr int kProtocolVersion = 2;

// The refusal sent to a peer whose announced version is missing or not 2.
inline constexpr std::string_view kVersionsDifferReason =
    englishText("The versions of Zanvik Cards differ. Update the app on every device to play together.");
// The other sentences hosts send (refusals, closing, removal), in English;
// the receiving guest shows them in its own language (localizedNetReason).
inline constexpr std::string_view kTableFullReason = englishText("The table is full.");
inline constexpr std::string_view kNotStartedReason =
    englishText("The game has not started yet. Join as a player instead.");
inline constexpr std::string_view kHostClosedReason = englishText("The host closed the table.");
inline constexpr std::string_view kHostRemovedReason = englishText("The host removed you from the table.");
inline constexpr std::string_view kNoComputerSeatReason =
    englishText("There is no computer player to take the seat from.");
// What a guest's own device says when a join ends without a word from the
// host. Nearby tables meet over the local network, found through the Avahi
// service.
inline constexpr std::string_view kCouldNotConnectReason = englishText(
    "Could not connect to the table. Check that this computer is on the same local network as the host and that "
    "the Avahi service is running, and try again.");
inline constexpr std::string_view kConnectionLostReason = englishText("The connection to the host was lost.");
inline constexpr std::string_view kNoAnswerReason = englishText("The host did not answer. Try joining again.");
// "The game has already started, and there is no empty seat for "<name>"."
std::string noEmptySeatReason(std::string_view name);

using Bytes = std::string;  // raw payload bytes (cardState, cardAction)

namespace net {
struct Hello { std::string name; friend bool operator==(const Hello&, const Hello&) = default; };
struct Lobby { LobbyInfo info; friend bool operator==(const Lobby&, const Lobby&) = default; };
struct Rejected { std::string reason; friend bool operator==(const Rejected&, const Rejected&) = default; };
struct Started { friend bool operator==(const Started&, const Started&) = default; };
struct State { TableState state; friend bool operator==(const State&, const State&) = default; };
struct Action { PokerAction action; friend bool operator==(const Action&, const Action&) = default; };
struct Rebuy { friend bool operator==(const Rebuy&, const Rebuy&) = default; };
struct Leave { friend bool operator==(const Leave&, const Leave&) = default; };
struct TimeBank { friend bool operator==(const TimeBank&, const TimeBank&) = default; };
struct Emote { std::int64_t code = 0; friend bool operator==(const Emote&, const Emote&) = default; };
struct Tip { friend bool operator==(const Tip&, const Tip&) = default; };
struct Spectate { std::string name; friend bool operator==(const Spectate&, const Spectate&) = default; };
struct HostClosed { std::string reason; friend bool operator==(const HostClosed&, const HostClosed&) = default; };
struct CardLobby { CardLobbyInfo info; friend bool operator==(const CardLobby&, const CardLobby&) = default; };
struct CardState { Bytes bytes; friend bool operator==(const CardState&, const CardState&) = default; };
struct CardAction { Bytes bytes; friend bool operator==(const CardAction&, const CardAction&) = default; };
struct AskSeat { std::int64_t seat = 0; std::string name; friend bool operator==(const AskSeat&, const AskSeat&) = default; };
struct SeatAsk { std::string name; friend bool operator==(const SeatAsk&, const SeatAsk&) = default; };
struct SeatReply { bool accept = false; friend bool operator==(const SeatReply&, const SeatReply&) = default; };
struct SeatDeclined { std::string reason; friend bool operator==(const SeatDeclined&, const SeatDeclined&) = default; };
struct Version { std::int64_t version = 0; friend bool operator==(const Version&, const Version&) = default; };
}  // namespace net

// The 21 cases, in declaration order.
struct NetMessage {
    using Value = std::variant<net::Hello, net::Lobby, net::Rejected, net::Started, net::State, net::Action,
                               net::Rebuy, net::Leave, net::TimeBank, net::Emote, net::Tip, net::Spectate,
                               net::HostClosed, net::CardLobby, net::CardState, net::CardAction, net::AskSeat,
                               net::SeatAsk, net::SeatReply, net::SeatDeclined, net::Version>;
    Value value;

    template <class Case>
    const Case* as() const noexcept { return std::get_if<Case>(&value); }
    template <class Case>
    bool is() const noexcept { return std::holds_alternative<Case>(value); }

    // The case name as it travels ("hello", "cardState", …).
    std::string_view caseName() const noexcept;

    friend bool operator==(const NetMessage&, const NetMessage&) = default;
};

// The case names, in declaration order.
const std::vector<std::string_view>& netMessageCaseNames();

void to_json(nlohmann::json& out, const NetMessage& message);
// Throws json::DecodeError (kInvalidNumberOfKeys for zero or several cases).
void from_json(const nlohmann::json& in, NetMessage& message);

// One packet: compact JSON text. Nothing when the message cannot be encoded
// (a text that is not valid UTF-8).
std::optional<std::string> encodeNetMessage(const NetMessage& message);
// Nothing when the bytes are not one well-formed message.
std::optional<NetMessage> decodeNetMessage(std::string_view bytes);

// Standard base64 with padding; decoding refuses anything else.
std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

// The protocol version each peer announced, kept by every host.
struct PeerVersions {
    std::map<std::string, std::int64_t> versions;

    void record(const std::string& peer, std::int64_t version) { versions[peer] = version; }
    // True when the peer's last announced version is ours.
    bool isCurrent(const std::string& peer) const {
        const auto found = versions.find(peer);
        return found != versions.end() && found->second == kProtocolVersion;
    }
};

// A reason sentence sent by a host (refusal, closing, seat decline) in the
// interface language; a sentence this version does not know shows as sent.
std::string localizedNetReason(std::string_view english);

}  // namespace zv
