#pragma once
// The small records of a hosted card table (Big Two, Dou Dizhu, Shengji,
// Twenty-One) besides the games' own snapshots and actions: the lobby the host
// sends before the game, the banner inside the snapshots, who plays each seat,
// and the seat-name and seat-rotation rules every card-table session uses.
//
// JSON: every member listed is required; a tint, kind or game text outside
// the listed names fails the record, and so does a lobby without three or four
// seats or whose seat i does not have the id i; unknown members are ignored.

#include "core/CardGames.h"
#include "core/GameBanner.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv {

// A short table message as sent to a guest.
struct BannerInfo {
    enum class Tint { gold, bad, neon, white };
    std::string text;
    std::string icon;  // a symbol name; shown only through the icon registry
    Tint tint = Tint::white;

    // The wire form of a local banner: its colour becomes the palette tint it
    // equals (bad, neon, gold, in that order), any other colour white.
    static BannerInfo fromGameBanner(const GameBanner& banner);
    // What a guest shows: a new banner with the tint's palette colour.
    GameBanner toGameBanner() const;

    friend bool operator==(const BannerInfo&, const BannerInfo&) = default;
};

struct CardLobbySeat {
    enum class Kind { host, guest, bot, open };
    std::int64_t id = 0;  // the seat index at the host's table; 0 is the host
    std::string name;     // empty for a computer seat and an open seat
    Kind kind = Kind::open;

    friend bool operator==(const CardLobbySeat&, const CardLobbySeat&) = default;
};

struct CardLobbyInfo {
    CardGameKind game = CardGameKind::bigTwo;
    std::string goal = "quick";  // "full" for the full Shengji goal
    std::string tableName;
    std::string hostName;
    std::vector<CardLobbySeat> seats;  // seat order: entry i has id i

    friend bool operator==(const CardLobbyInfo&, const CardLobbyInfo&) = default;
};

// Who plays one seat of a hosted card table (kept by the host, never sent).
struct CardSeatKind {
    struct Remote {
        std::string peer;
        friend bool operator==(const Remote&, const Remote&) = default;
    };
    struct Local {
        friend bool operator==(const Local&, const Local&) = default;
    };
    struct Bot {
        friend bool operator==(const Bot&, const Bot&) = default;
    };
    std::variant<Remote, Local, Bot> value = Bot{};

    static CardSeatKind remote(std::string peer) { return {Remote{std::move(peer)}}; }
    static CardSeatKind local() { return {Local{}}; }
    static CardSeatKind bot() { return {Bot{}}; }

    bool isRemote() const noexcept { return std::holds_alternative<Remote>(value); }
    bool isLocal() const noexcept { return std::holds_alternative<Local>(value); }
    bool isBot() const noexcept { return std::holds_alternative<Bot>(value); }
    // The peer string of a remote seat.
    const std::string* peer() const noexcept {
        const Remote* remote = std::get_if<Remote>(&value);
        return remote ? &remote->peer : nullptr;
    }

    friend bool operator==(const CardSeatKind&, const CardSeatKind&) = default;
};

std::string_view rawValue(BannerInfo::Tint tint) noexcept;
std::string_view rawValue(CardLobbySeat::Kind kind) noexcept;

void to_json(nlohmann::json& out, BannerInfo::Tint value);
void from_json(const nlohmann::json& in, BannerInfo::Tint& value);
void to_json(nlohmann::json& out, const BannerInfo& value);
void from_json(const nlohmann::json& in, BannerInfo& value);
void to_json(nlohmann::json& out, CardLobbySeat::Kind value);
void from_json(const nlohmann::json& in, CardLobbySeat::Kind& value);
void to_json(nlohmann::json& out, const CardLobbySeat& value);
void from_json(const nlohmann::json& in, CardLobbySeat& value);
void to_json(nlohmann::json& out, const CardLobbyInfo& value);
void from_json(const nlohmann::json& in, CardLobbyInfo& value);

// A name from a person: on one line (control characters, line breaks and
// line or paragraph separators inside it become spaces), white space taken
// off both ends, cut to its first 20 user-perceived characters (grapheme
// clusters), "Player" when nothing is left. Malformed UTF-8 becomes U+FFFD.
std::string cleanSeatName(std::string_view name);
// The name on one line and cut to its first 20 user-perceived characters,
// nothing else.
std::string cutSeatName(std::string_view name);

// The name a joining person is seated under: cleanSeatName, then numbered
// " 2", " 3", … until it differs from every name in `taken` (exact
// comparison).
std::string uniqueSeatName(std::string_view name, const std::vector<std::string>& taken);

// A seat as `viewer` sees it, the viewer sitting at 0. `count` must be at
// least 1 (a smaller count gives nothing).
std::optional<std::int64_t> relativeSeat(std::optional<std::int64_t> seat, std::int64_t viewer, std::int64_t count);

}  // namespace zv
