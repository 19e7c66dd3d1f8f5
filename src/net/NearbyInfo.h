#pragma once
// What a nearby table announces before anyone connects, and how this device
// is known to the others.
//
// - The service type every nearby host publishes and every browser looks for.
// - advertisedInfo: the host's discovery information as it is published:
//   "ver" always "2", "table" cut to 40 and "host" to 30 user-perceived
//   characters, and every value cut so that its TXT string ("key=value")
//   fits the record's 255 bytes, at a character boundary.
// - FoundTable: one found host's information as a browser reads it; each key
//   is read by itself and a missing or unreadable value gives its default.
// - The local display name: `zvc.peerName` when set, else the computer's
//   name followed by " ~" and a four-character suffix made once and kept
//   (`zvc.peerSuffix`); at most 63 bytes of UTF-8. The peer key is a random
//   identifier made once per installation (`zvc.peerKey`), sent only to the
//   host a guest connects to.

#include "core/CardGames.h"
#include "holdem/GameMode.h"
#include "holdem/PokerVariant.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

class Preferences;

using DiscoveryInfo = std::map<std::string, std::string>;

inline constexpr std::string_view kNearbyServiceType = "_zanvik-cards._tcp";
inline constexpr std::size_t kMaxDisplayNameBytes = 63;
inline constexpr std::size_t kMaxTxtStringBytes = 255;
inline constexpr std::size_t kMaxAdvertisedTableCharacters = 40;
inline constexpr std::size_t kMaxAdvertisedHostCharacters = 30;

// The text cut after its first `count` user-perceived characters.
std::string firstCharacters(std::string_view text, std::size_t count);
// The longest run of whole user-perceived characters of the text that fits
// in `bytes` bytes of UTF-8.
std::string cutToBytes(std::string_view text, std::size_t bytes);

// The information as the host link publishes it.
DiscoveryInfo advertisedInfo(const DiscoveryInfo& info);

struct FoundTable {
    std::string id;  // the host's display name (its service name)
    std::string tableName;
    std::string hostName;
    bool tournament = true;
    std::int64_t seats = 0;
    std::int64_t joined = 0;
    bool inProgress = false;
    bool hasVacancy = false;
    std::int64_t botSeats = 0;
    TournamentStructure structure = TournamentStructure::standard;
    PokerVariant variant = PokerVariant::holdem;
    std::optional<CardGameKind> game;
    std::string goal;
    std::int64_t version = 0;

    friend bool operator==(const FoundTable&, const FoundTable&) = default;
};

FoundTable foundTable(const std::string& displayName, const DiscoveryInfo& info);

// An optional sign and decimal digits, nothing else, within 64 bits.
std::optional<std::int64_t> discoveryInteger(std::string_view text);

// The display name from the chosen name (used whole when not empty, cut to
// 63 bytes), else the computer's name (or "Linux") cut so that " ~" and the
// suffix follow within 63 bytes.
std::string localDisplayName(std::string_view chosenName, std::string_view computerName, std::string_view suffix);

struct LocalPeer {
    std::string displayName;
    std::string key;  // 32 lower-case hex digits
};

// This device's display name and peer key, making and storing the suffix
// and the key on first use.
LocalPeer localPeer(Preferences& preferences);

// True for a peer key as localPeer makes it.
bool isPeerKey(std::string_view key);

}  // namespace zv
