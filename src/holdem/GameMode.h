#pragma once
// What kind of poker table is played and its fixed numbers: the game mode, the
// sit-and-go structures, the blind schedule, the jackpot prize tiers and the
// tournament XP by finishing place. Plain values and pure functions only.
//
// Rules in brief
// - A table is a sit-and-go (players, structure, variant) or a cash table
//   (players, variant). A cash table seats everyone with 1,000 chips and plays
//   5/10 for ever; a sit-and-go starts everyone with its structure's chips and
//   climbs the twelve-level schedule every `handsPerLevel` hands, staying on
//   the last level (1,000/2,000) for the rest of the game.
// - Hand numbers count from 1; a number of 0 or below counts as hand 1.
// - A jackpot sit-and-go spins a prize multiplier before its first hand: a roll
//   r in 0 … 9,999 falls into the tiers by cumulative weight (×2 for 7,500 of
//   them, then ×3, ×5, ×10, ×25, ×100, ×1,000).
// - Tournament XP: a pool of players × 40 × the structure factor (turbo 0.75,
//   deep and jackpot 1.5), or multiplier × 60 at a jackpot table, split over
//   the paid places; every other place earns 10.
//
// JSON of a mode: {"sitAndGo": {"players", "structure", "variant"}} or
// {"cash": {"players", "variant"}}. Reading prefers "sitAndGo" when both keys
// are there, lets a missing or null structure / variant mean standard /
// Hold'em, and refuses a player count outside kMinPlayers … kMaxPlayers.

#include "holdem/PokerVariant.h"
#include "platform/base/Random.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv {

// ---------------------------------------------------------------------------
// Sit-and-go structures

enum class TournamentStructure { standard, turbo, deep, jackpot };

inline constexpr std::array<TournamentStructure, 4> kAllTournamentStructures{
    TournamentStructure::standard, TournamentStructure::turbo, TournamentStructure::deep,
    TournamentStructure::jackpot};

// "standard", "turbo", "deep", "jackpot": identifier and JSON form.
std::string_view rawValue(TournamentStructure structure) noexcept;
// The structure of that exact raw text; nothing for any other text.
std::optional<TournamentStructure> tournamentStructureFromRaw(std::string_view raw) noexcept;

// Localised name ("Standard", "Turbo", "Deep Stack", "Jackpot") and one-line description.
std::string structureName(TournamentStructure structure);
std::string structureBlurb(TournamentStructure structure);

// 1,500 / 1,000 / 3,000 / 500.
int startingChips(TournamentStructure structure) noexcept;
// 8 / 5 / 10 / 3.
int handsPerLevel(TournamentStructure structure) noexcept;

// JSON: the raw text; any other value throws json::DecodeError.
void to_json(nlohmann::json& out, TournamentStructure structure);
void from_json(const nlohmann::json& in, TournamentStructure& structure);

// Every player's stack at a cash table.
inline constexpr int kCashStartingChips = 1000;

// ---------------------------------------------------------------------------
// Blinds

struct BlindLevel {
    int small = 0;
    int big = 0;

    friend constexpr bool operator==(const BlindLevel&, const BlindLevel&) = default;

    static constexpr std::size_t kLevelCount = 12;
    // The sit-and-go levels, index 0 (10/20) to 11 (1,000/2,000).
    static const std::array<BlindLevel, kLevelCount>& schedule() noexcept;
};

// The blinds of every cash-table hand.
inline constexpr BlindLevel kCashBlinds{5, 10};

// ---------------------------------------------------------------------------
// Game modes

// The seat counts a table can have; a mode read from outside must lie in this range.
inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 9;

// The two cases of GameMode. (Declared outside it so that they are complete,
// and default-constructible, where the variant below is instantiated.)
struct SitAndGoMode {
    int players = 6;
    TournamentStructure structure = TournamentStructure::standard;
    PokerVariant variant = PokerVariant::holdem;
    friend bool operator==(const SitAndGoMode&, const SitAndGoMode&) = default;
};

struct CashMode {
    int players = 6;
    PokerVariant variant = PokerVariant::holdem;
    friend bool operator==(const CashMode&, const CashMode&) = default;
};

struct GameMode {
    using SitAndGo = SitAndGoMode;
    using Cash = CashMode;

    std::variant<SitAndGo, Cash> value;

    static GameMode sitAndGo(int players, TournamentStructure structure = TournamentStructure::standard,
                             PokerVariant variant = PokerVariant::holdem) {
        return GameMode{SitAndGo{players, structure, variant}};
    }
    static GameMode cash(int players, PokerVariant variant = PokerVariant::holdem) {
        return GameMode{Cash{players, variant}};
    }

    bool isSitAndGo() const noexcept { return std::holds_alternative<SitAndGo>(value); }
    bool isCash() const noexcept { return std::holds_alternative<Cash>(value); }
    const SitAndGo* asSitAndGo() const noexcept { return std::get_if<SitAndGo>(&value); }
    const Cash* asCash() const noexcept { return std::get_if<Cash>(&value); }

    int players() const noexcept;
    PokerVariant variant() const noexcept;
    // The structure of a sit-and-go; nothing at a cash table.
    std::optional<TournamentStructure> structure() const noexcept;
    // A sit-and-go with the jackpot structure.
    bool isJackpot() const noexcept;

    // Everyone's stack at the start: the structure's chips, 1,000 at a cash table.
    int startingChips() const noexcept;

    // Identity in lists and saves: [omaha-|short-](sng|cash)<players>[t|d|j],
    // e.g. "omaha-sng6t", "sng3j", "short-cash6", "sng4".
    std::string identifier() const;
    // Localised display title, e.g. "Omaha Turbo · 6 players", "Heads-Up · Deep Stack".
    std::string title() const;
    // Localised one-line description.
    std::string blurb() const;

    // Blinds of hand `hand` (from 1; 0 and below count as 1).
    BlindLevel blindLevel(std::int64_t hand) const noexcept;
    // Index into BlindLevel::schedule() for that hand; always 0 at a cash table.
    int levelIndex(std::int64_t hand) const noexcept;

    friend bool operator==(const GameMode&, const GameMode&) = default;
};

// JSON as described at the top. Decoding throws json::DecodeError on a
// missing case or "players", a wrong type, an unknown structure or variant
// text, or a player count outside kMinPlayers … kMaxPlayers.
void to_json(nlohmann::json& out, const GameMode& mode);
void from_json(const nlohmann::json& in, GameMode& mode);

// The mode in `value`, or nothing when it does not decode.
std::optional<GameMode> decodeGameMode(const nlohmann::json& value);

// ---------------------------------------------------------------------------
// Jackpot prize tiers

namespace Jackpot {

struct Tier {
    int multiplier = 0;
    int weight = 0;  // out of kTotalWeight
    friend constexpr bool operator==(const Tier&, const Tier&) = default;
};

inline constexpr std::array<Tier, 7> kTiers{{
    {2, 7500},
    {3, 1500},
    {5, 700},
    {10, 200},
    {25, 70},
    {100, 25},
    {1000, 5},
}};

inline constexpr int kTotalWeight = [] {
    int total = 0;
    for (const Tier& tier : kTiers) total += tier.weight;
    return total;
}();
static_assert(kTotalWeight == 10000);

// The N of "1 in N" for a multiplier: total weight ÷ the weight of the first
// tier with that multiplier, rounded half away from zero; the total weight
// itself for a multiplier that no tier has.
int oddsOneIn(std::int64_t multiplier) noexcept;

// The multiplier for a roll in 0 … kTotalWeight − 1, by cumulative weight (2
// for 0 … 7,499, 3 for 7,500 … 8,999, …, 1,000 for 9,995 … 9,999). A roll below
// 0 counts as 0, one past the end as the last.
int multiplierForRoll(std::int64_t roll) noexcept;

// Spins the prize of a jackpot sit-and-go: one roll below kTotalWeight from `source`.
int drawMultiplier(const RandomSource& source = systemRandomSource());

}  // namespace Jackpot

// ---------------------------------------------------------------------------
// Tournament XP
//
// Amounts saturate at the limits of std::int64_t, so counts and multipliers
// read from outside can never overflow.

// XP earned by every place that is not paid.
inline constexpr std::int64_t kUnpaidPlaceXP = 10;

// The XP pool of a finished sit-and-go: players × 40 × the structure factor, or
// multiplier × 60 when the table had a jackpot multiplier.
std::int64_t xpPool(std::int64_t players, TournamentStructure structure,
                    std::optional<std::int64_t> jackpotMultiplier = std::nullopt) noexcept;

// XP for finishing in `place` (1 is the winner): the pool's share for a paid
// place, kUnpaidPlaceXP for any other place (0 and negative places included).
std::int64_t xpPayoutForPlace(std::int64_t place, std::int64_t players, TournamentStructure structure,
                              std::optional<std::int64_t> jackpotMultiplier = std::nullopt) noexcept;

struct XpPayout {
    int place = 0;
    std::int64_t xp = 0;
    friend bool operator==(const XpPayout&, const XpPayout&) = default;
};

// The paid places with their XP, place 1 first.
std::vector<XpPayout> xpPayouts(std::int64_t players, TournamentStructure structure,
                                std::optional<std::int64_t> jackpotMultiplier = std::nullopt);

}  // namespace zv

template <>
struct std::hash<zv::GameMode> {
    std::size_t operator()(const zv::GameMode& mode) const noexcept;
};
