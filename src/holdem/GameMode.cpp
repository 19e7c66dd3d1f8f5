/*
 * Turns a table's mode into numbers, localised texts and JSON, without keeping any mutable state.
 * The structure switches come first and feed the GameMode members, which look into the variant to
 * tell a sit-and-go from a cash table. Decoding runs through small helpers that throw
 * json::DecodeError, and decodeGameMode turns that error into an empty optional. The jackpot part
 * maps one roll to a multiplier by cumulative weight. The XP part picks the percentage shares and
 * the pool separately, then takes each paid place's percentage of that pool.
 */
#include "holdem/GameMode.h"
#include "platform/base/Saturating.h"

#include "core/SeededGenerator.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <span>

namespace zv {

namespace {

std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) noexcept { return saturatingMul(a, b); }

// amount × percent ÷ 100, rounded half away from zero, without overflow.
std::int64_t percentOf(std::int64_t amount, int percent) noexcept {
    // The product is formed in 128 bits because a saturated pool is already at the 64-bit limit,
    // and multiplying it by up to 100 would overflow.
    const __int128 scaled = static_cast<__int128>(amount) * percent;
    // Integer division truncates towards zero, so a negative amount is negated, rounded and
    // negated back. For example 35 % of 150 is 5250, and (5250 + 50) / 100 gives 53 for the exact
    // 52.5.
    const __int128 rounded = scaled >= 0 ? (scaled + 50) / 100 : -((-scaled + 50) / 100);
    return static_cast<std::int64_t>(rounded);  // |percent| ≤ 100 keeps it in range
}

// Being noreturn, it lets callers dereference an optional straight after the check that calls it.
[[noreturn]] void failDecode(std::string message) { throw json::DecodeError(std::move(message)); }

}  // namespace

// ---------------------------------------------------------------------------
// Structures

std::string_view rawValue(TournamentStructure structure) noexcept {
    // There is no default label, so a compiler can warn about an enumerator left out; the return
    // after the switch answers for a value outside the enumeration. These texts are written to
    // JSON, so changing one makes earlier data unreadable.
    switch (structure) {
        case TournamentStructure::standard: return "standard";
        case TournamentStructure::turbo: return "turbo";
        case TournamentStructure::deep: return "deep";
        case TournamentStructure::jackpot: return "jackpot";
    }
    return "standard";
}

std::optional<TournamentStructure> tournamentStructureFromRaw(std::string_view raw) noexcept {
    // Searching through rawValue keeps each text in one place. A structure missing from
    // kAllTournamentStructures could be written but never read back.
    for (TournamentStructure structure : kAllTournamentStructures) {
        if (rawValue(structure) == raw) return structure;
    }
    return std::nullopt;
}

std::string structureName(TournamentStructure structure) {
    switch (structure) {
        case TournamentStructure::standard: return tr("Standard");
        case TournamentStructure::turbo: return tr("Turbo");
        case TournamentStructure::deep: return tr("Deep Stack");
        case TournamentStructure::jackpot: return tr("Jackpot");
    }
    return {};
}

std::string structureBlurb(TournamentStructure structure) {
    // The chip counts and level lengths are spelled out in the texts, so a change in
    // startingChips, handsPerLevel or the jackpot tiers has to be repeated here.
    switch (structure) {
        case TournamentStructure::standard: return tr("1,500 chips. Blinds rise every 8 hands.");
        case TournamentStructure::turbo: return tr("1,000 chips. Blinds rise every 5 hands. Quick and sharp.");
        case TournamentStructure::deep:
            return tr("3,000 chips. Blinds rise every 10 hands. Room to outplay people.");
        case TournamentStructure::jackpot:
            return tr(
                "3 players, 500 chips, blinds rise every 3 hands. A prize multiplier is spun before the first "
                "hand: ×2 to ×1000.");
    }
    return {};
}

int startingChips(TournamentStructure structure) noexcept {
    // Against the first level's big blind of 20 these stacks are 75, 50, 150 and 25 big blinds
    // deep.
    switch (structure) {
        case TournamentStructure::standard: return 1500;
        case TournamentStructure::turbo: return 1000;
        case TournamentStructure::deep: return 3000;
        case TournamentStructure::jackpot: return 500;
    }
    return 1500;
}

int handsPerLevel(TournamentStructure structure) noexcept {
    // Each value must stay above zero, because levelIndex divides by it.
    switch (structure) {
        case TournamentStructure::standard: return 8;
        case TournamentStructure::turbo: return 5;
        case TournamentStructure::deep: return 10;
        case TournamentStructure::jackpot: return 3;
    }
    return 8;
}

void to_json(nlohmann::json& out, TournamentStructure structure) { out = std::string(rawValue(structure)); }

void from_json(const nlohmann::json& in, TournamentStructure& structure) {
    const std::string raw = json::asString(in);
    const auto value = tournamentStructureFromRaw(raw);
    if (!value) failDecode("Cannot initialize TournamentStructure from invalid String value " + raw);
    // Assigned only once the text is known, so a failed decode leaves the caller's value as it
    // was.
    structure = *value;
}

// ---------------------------------------------------------------------------
// Blinds

const std::array<BlindLevel, BlindLevel::kLevelCount>& BlindLevel::schedule() noexcept {
    // The table must have exactly kLevelCount rows: an extra row does not compile, but a missing
    // one would silently become a 0/0 level at the end. It is static because callers receive a
    // reference to it.
    static constexpr std::array<BlindLevel, kLevelCount> levels{{
        {10, 20},
        {15, 30},
        {25, 50},
        {50, 100},
        {75, 150},
        {100, 200},
        {150, 300},
        {200, 400},
        {300, 600},
        {400, 800},
        {600, 1200},
        {1000, 2000},
    }};
    return levels;
}

// ---------------------------------------------------------------------------
// Game modes

int GameMode::players() const noexcept {
    // One generic lambda serves both cases, so any case added to the variant needs a member called
    // players, and likewise one called variant for the next method.
    return std::visit([](const auto& mode) { return mode.players; }, value);
}

PokerVariant GameMode::variant() const noexcept {
    return std::visit([](const auto& mode) { return mode.variant; }, value);
}

std::optional<TournamentStructure> GameMode::structure() const noexcept {
    if (const SitAndGo* sng = asSitAndGo()) return sng->structure;
    return std::nullopt;
}

bool GameMode::isJackpot() const noexcept {
    const SitAndGo* sng = asSitAndGo();
    return sng != nullptr && sng->structure == TournamentStructure::jackpot;
}

int GameMode::startingChips() const noexcept {
    // The zv:: prefix is needed because this member function hides the free function of the same
    // name.
    if (const SitAndGo* sng = asSitAndGo()) return zv::startingChips(sng->structure);
    return kCashStartingChips;
}

std::string GameMode::identifier() const {
    std::string id;
    // Hold'em adds no prefix and the standard structure no suffix, so the plainest modes have the
    // shortest identifiers. Short-deck cash for nine, for instance, becomes "short-" + "cash" +
    // "9".
    switch (variant()) {
        case PokerVariant::holdem: break;
        case PokerVariant::omaha: id = "omaha-"; break;
        case PokerVariant::shortDeck: id = "short-"; break;
    }
    id += isSitAndGo() ? "sng" : "cash";
    id += std::to_string(players());
    if (const SitAndGo* sng = asSitAndGo(); sng && sng->structure != TournamentStructure::standard) {
        // Only the first letter of the raw text is used. The letters t, d and j differ today; a
        // new structure starting with one of them would give two modes the same identifier.
        id += rawValue(sng->structure).front();
    }
    return id;
}

std::string GameMode::title() const {
    const PokerVariant game = variant();
    const bool holdem = game == PokerVariant::holdem;

    if (const SitAndGo* sng = asSitAndGo()) {
        const bool standard = sng->structure == TournamentStructure::standard;
        // For two seats the variant takes precedence over the structure: another variant shows
        // only its own name, and the structure appears only for Hold'em. Use identifier, not the
        // title, to tell modes apart.
        if (sng->players == 2) {
            if (!holdem) return fillIn(tr("%1 Heads-Up"), {variantDisplayName(game)});
            if (standard) return tr("Heads-Up");
            return fillIn(tr("Heads-Up · %1"), {structureName(sng->structure)});
        }
        std::string lead;
        if (holdem) {
            lead = standard ? tr("Sit & Go") : structureName(sng->structure);
        } else {
            lead = standard ? variantDisplayName(game)
                            : fillIn(tr("%1 %2"), {variantDisplayName(game), structureName(sng->structure)});
        }
        // The lead is filled in after the plural form has been chosen by the player count. A deep
        // Hold'em table for six reads "Deep Stack · 6 players" in English.
        return fillIn(trPlural("%1 · %n players", "%1 · 1 player", players()), {lead});
    }
    if (holdem) return trPlural("Cash Table · %n seats", "Cash Table · 1 seat", players());
    return fillIn(trPlural("%1 Cash · %n seats", "%1 Cash · 1 seat", players()), {variantDisplayName(game)});
}

std::string GameMode::blurb() const {
    const PokerVariant game = variant();
    // Other variants describe the variant itself and add only the kind of table, so their
    // structure is not mentioned.
    if (game != PokerVariant::holdem) {
        return variantBlurb(game) + " " + (isCash() ? tr("Cash table.") : tr("Sit & Go."));
    }
    const SitAndGo* sng = asSitAndGo();
    if (sng == nullptr) return tr("Steady blinds. Rebuy when you run out. Play as long as you like.");
    // The structure is tested before the seat count, so a turbo for two shows the turbo text and
    // only a standard one gets the heads-up text.
    if (sng->structure != TournamentStructure::standard) return structureBlurb(sng->structure);
    if (sng->players == 2) return tr("One opponent. Blinds climb until one of you is out.");
    return tr("Everyone starts equal. Blinds rise. Last one standing wins.");
}

int GameMode::levelIndex(std::int64_t hand) const noexcept {
    const SitAndGo* sng = asSitAndGo();
    if (sng == nullptr) return 0;
    // The hand is raised to 1 before the subtraction, which also keeps the smallest 64-bit value
    // from overflowing. With 8 hands per level, hand 8 gives 7 / 8 = 0 and hand 9 gives 8 / 8 = 1.
    const std::int64_t played = std::max<std::int64_t>(hand, 1) - 1;
    const std::int64_t level = played / handsPerLevel(sng->structure);
    // The cap is applied in 64 bits, before narrowing, so a huge hand number cannot wrap in the
    // int. A turbo reaches the last index, 11, at hand 56: 55 / 5 = 11.
    return static_cast<int>(std::min<std::int64_t>(level, BlindLevel::kLevelCount - 1));
}

BlindLevel GameMode::blindLevel(std::int64_t hand) const noexcept {
    if (isCash()) return kCashBlinds;
    // The unchecked index relies on levelIndex staying within 0 … kLevelCount − 1.
    return BlindLevel::schedule()[static_cast<std::size_t>(levelIndex(hand))];
}

void to_json(nlohmann::json& out, const GameMode& mode) {
    if (const GameMode::SitAndGo* sng = mode.asSitAndGo()) {
        out = json::writeTagged("sitAndGo", nlohmann::json{
                                                {"players", sng->players},
                                                {"structure", std::string(rawValue(sng->structure))},
                                                {"variant", std::string(rawValue(sng->variant))},
                                            });
        return;
    }
    // The variant has just two cases, so once the sit-and-go is ruled out this pointer is not
    // null. A third case would need its own branch before this line.
    const GameMode::Cash& cash = *mode.asCash();
    out = json::writeTagged("cash", nlohmann::json{
                                        {"players", cash.players},
                                        {"variant", std::string(rawValue(cash.variant))},
                                    });
}

namespace {

int decodePlayers(const nlohmann::json& payload) {
    const int players = json::requireInt(payload, "players");
    // The range is enforced here only for decoded modes; the sitAndGo and cash factories take the
    // count as given.
    if (players < kMinPlayers || players > kMaxPlayers) {
        failDecode("GameMode players out of range: " + std::to_string(players));
    }
    return players;
}

PokerVariant decodeVariant(const nlohmann::json& payload) {
    const std::optional<std::string> raw = json::optionalString(payload, "variant");
    if (!raw) return PokerVariant::holdem;
    const std::optional<PokerVariant> variant = pokerVariantFromRaw(*raw);
    // Only an absent variant falls back to Hold'em. An unknown text is refused, so a saved table
    // never turns quietly into a different game.
    if (!variant) failDecode("Cannot initialize PokerVariant from invalid String value " + *raw);
    return *variant;
}

TournamentStructure decodeStructure(const nlohmann::json& payload) {
    const nlohmann::json* raw = json::findKey(payload, "structure");
    if (raw == nullptr) return TournamentStructure::standard;
    // This goes through the structure's own from_json above, which throws on an unknown text.
    return raw->get<TournamentStructure>();
}

}  // namespace

void from_json(const nlohmann::json& in, GameMode& mode) {
    const nlohmann::json& object = json::asObject(in);
    // A sit-and-go wins when both cases are present; otherwise exactly one case
    // key must be there (other keys are ignored).
    const nlohmann::json* payload = nullptr;
    // Once this key exists its payload must decode; a broken one is an error even if a usable
    // "cash" entry stands beside it.
    bool sitAndGo = object.contains("sitAndGo");
    if (sitAndGo) {
        payload = &json::asObject(object.at("sitAndGo"));
    } else {
        const json::TaggedCase found = json::readTagged(object, {"sitAndGo", "cash"}, json::OtherKeys::ignore);
        // The index follows the order of the names in the list above, so swapping them would swap
        // the two modes.
        sitAndGo = found.index == 0;
        payload = found.payload;
    }
    if (sitAndGo) {
        const int players = decodePlayers(*payload);
        const TournamentStructure structure = decodeStructure(*payload);
        // The mode is replaced only after every field has decoded, so an exception leaves the
        // caller's mode unchanged.
        mode = GameMode::sitAndGo(players, structure, decodeVariant(*payload));
    } else {
        const int players = decodePlayers(*payload);
        mode = GameMode::cash(players, decodeVariant(*payload));
    }
}

std::optional<GameMode> decodeGameMode(const nlohmann::json& value) {
    try {
        return value.get<GameMode>();
    } catch (const json::DecodeError&) {
        // Only decode errors become an empty result; any other exception still reaches the caller.
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// Jackpot

namespace Jackpot {

int oddsOneIn(std::int64_t multiplier) noexcept {
    for (const Tier& tier : kTiers) {
        if (tier.multiplier != multiplier) continue;
        // A tier without weight can never be rolled; leaving the loop avoids dividing by zero. For
        // a weight of 1,500 the next line gives (10000 + 750) / 1500 = 7, for 70 it gives 143.
        if (tier.weight <= 0) break;
        return (kTotalWeight + tier.weight / 2) / tier.weight;  // both positive: half rounds up
    }
    return kTotalWeight;
}

int multiplierForRoll(std::int64_t roll) noexcept {
    std::int64_t cumulative = 0;
    for (const Tier& tier : kTiers) {
        cumulative += tier.weight;
        // The comparison is strict because each running total is the first roll of the next tier.
        // A roll of 9,000 passes 7,500 and 9,000 and stops at 9,700, giving ×5.
        if (roll < cumulative) return tier.multiplier;
    }
    return kTiers.back().multiplier;
}

int drawMultiplier(const RandomSource& source) {
    const auto roll = static_cast<std::int64_t>(systemBelow(static_cast<std::uint64_t>(kTotalWeight), source));
    return multiplierForRoll(roll);
}

}  // namespace Jackpot

// ---------------------------------------------------------------------------
// Tournament XP

namespace {

// The share of the pool, in percent, of each paid place, place 1 first.
std::span<const int> paidShares(std::int64_t players, std::optional<std::int64_t> jackpotMultiplier) noexcept {
    // The arrays are static because the returned span does not own its elements; local ones would
    // leave it dangling. Each set adds up to 100.
    static constexpr std::array<int, 1> winnerTakesAll{100};
    static constexpr std::array<int, 2> topTwo{65, 35};
    static constexpr std::array<int, 3> topThree{50, 30, 20};
    static constexpr std::array<int, 3> bigJackpot{80, 12, 8};
    // With a multiplier the player count plays no part: the tiers up to ×10 pay only the winner,
    // those from ×25 pay three places.
    if (jackpotMultiplier) {
        if (*jackpotMultiplier < 25) return winnerTakesAll;
        return bigJackpot;
    }
    if (players <= 3) return winnerTakesAll;
    if (players <= 6) return topTwo;
    return topThree;
}

// XP per player of the pool without a jackpot: 40 × the structure factor
// (1, 0.75, 1.5, 1.5), which is a whole number for every structure.
std::int64_t poolPerPlayer(TournamentStructure structure) noexcept {
    switch (structure) {
        case TournamentStructure::standard: return 40;
        case TournamentStructure::turbo: return 30;
        case TournamentStructure::deep: return 60;
        case TournamentStructure::jackpot: return 60;
    }
    return 40;
}

}  // namespace

std::int64_t xpPool(std::int64_t players, TournamentStructure structure,
                    std::optional<std::int64_t> jackpotMultiplier) noexcept {
    // The multiplier replaces both the player count and the structure: ×10 makes a pool of 600.
    // Without one, six turbo players make 6 × 30 = 180.
    if (jackpotMultiplier) return saturatingMultiply(*jackpotMultiplier, 60);
    return saturatingMultiply(players, poolPerPlayer(structure));
}

std::int64_t xpPayoutForPlace(std::int64_t place, std::int64_t players, TournamentStructure structure,
                              std::optional<std::int64_t> jackpotMultiplier) noexcept {
    const std::span<const int> shares = paidShares(players, jackpotMultiplier);
    // This check must come before the share is looked up, since place − 1 is used as an unchecked
    // index. With six standard players the pool is 240, so place 2 gets 35 %, or 84, and place 3
    // is already unpaid.
    if (place < 1 || place > static_cast<std::int64_t>(shares.size())) return kUnpaidPlaceXP;
    const std::int64_t pool = xpPool(players, structure, jackpotMultiplier);
    return percentOf(pool, shares[static_cast<std::size_t>(place - 1)]);
}

std::vector<XpPayout> xpPayouts(std::int64_t players, TournamentStructure structure,
                                std::optional<std::int64_t> jackpotMultiplier) {
    const std::span<const int> shares = paidShares(players, jackpotMultiplier);
    const std::int64_t pool = xpPool(players, structure, jackpotMultiplier);
    std::vector<XpPayout> payouts;
    payouts.reserve(shares.size());
    for (std::size_t i = 0; i < shares.size(); ++i) {
        // Each place is rounded on its own, so the payouts need not add up to the pool: five turbo
        // players share 150 as 98 and 53.
        payouts.push_back(XpPayout{static_cast<int>(i + 1), percentOf(pool, shares[i])});
    }
    return payouts;
}

}  // namespace zv

std::size_t std::hash<zv::GameMode>::operator()(const zv::GameMode& mode) const noexcept {
    // Index, players, structure (4 for none) and variant packed into one word.
    const auto structure = mode.structure();
    // The fields take separate bit ranges: players from bit 8, the structure from bit 4, the
    // variant below it. The cast to unsigned keeps a negative count from spreading its sign into
    // the case index at bit 40. A six-player turbo contributes 0x600 and 0x10.
    const std::size_t packed =
        (static_cast<std::size_t>(mode.value.index()) << 40) ^
        (static_cast<std::size_t>(static_cast<unsigned>(mode.players())) << 8) ^
        (static_cast<std::size_t>(structure ? static_cast<int>(*structure) : 4) << 4) ^
        static_cast<std::size_t>(static_cast<int>(mode.variant()));
    return std::hash<std::size_t>{}(packed);
}
