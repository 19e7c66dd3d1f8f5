/*
 * Keeps the local player's running totals in memory and mirrors them to the preferences as one
 * JSON document. The constructor loads the record. After that, a change is made on a copy and
 * handed to commit, which swaps it in, saves it and then signals. Decoding is all or nothing: one
 * bad field rejects the whole document. A rejected document is not overwritten until the old value
 * has been put aside, so a save may leave the new numbers in memory for a while.
 */
#include "stores/StatsStore.h"
#include "platform/base/Saturating.h"

#include "platform/Preferences.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <QByteArray>

#include <algorithm>
#include <limits>

namespace zv {

namespace {

constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();


// A count: a JSON integer that is not negative; 0 when missing or null.
std::int64_t readCount(const json::Json& object, std::string_view key) {
    const std::int64_t value = json::optionalInt64(object, key).value_or(0);
    // A negative count is refused, not clamped, so a single one makes decode() reject the whole
    // record.
    if (value < 0) throw json::DecodeError("Value " + std::to_string(value) + " of \"" + std::string(key) +
                                           "\" is negative.");
    return value;
}

}  // namespace

// ---- PlayerStats ------------------------------------------------------------

double PlayerStats::relativePlace(std::int64_t place, std::int64_t players) noexcept {
    // Besides covering the empty record, this guard keeps the division below from dividing by zero
    // when the field is 1. Third of nine gives 2 / 8 = 0.25.
    if (players < 2) return 1.0;
    return (static_cast<double>(place) - 1.0) / (static_cast<double>(players) - 1.0);
}

void to_json(nlohmann::json& out, const PlayerStats& s) {
    // These key strings are the stored format and must match those in from_json. A key renamed on
    // one side would silently read back as 0.
    out = nlohmann::json{
        {"handsPlayed", s.handsPlayed},
        {"handsWon", s.handsWon},
        {"chipsWonTotal", s.chipsWonTotal},
        {"biggestPot", s.biggestPot},
        {"bestHandScore", s.bestHandScore},
        {"bestHandName", s.bestHandName},
        {"tournamentsPlayed", s.tournamentsPlayed},
        {"tournamentsWon", s.tournamentsWon},
        {"bestPlace", s.bestPlace},
        {"bestPlacePlayers", s.bestPlacePlayers},
        {"jackpotsPlayed", s.jackpotsPlayed},
        {"jackpotsWon", s.jackpotsWon},
        {"bestJackpot", s.bestJackpot},
    };
}

void from_json(const nlohmann::json& in, PlayerStats& stats) {
    const json::Json& o = json::asObject(in);
    // Filled as a local and moved out at the end, so a throw halfway leaves the caller's record
    // untouched.
    PlayerStats s;
    s.handsPlayed = readCount(o, "handsPlayed");
    s.handsWon = readCount(o, "handsWon");
    s.chipsWonTotal = readCount(o, "chipsWonTotal");
    s.biggestPot = readCount(o, "biggestPot");
    if (const json::Json* score = json::findKey(o, "bestHandScore")) {
        const std::uint64_t value = json::asUInt64(*score);
        // Checked before the narrowing cast, which would otherwise wrap: 4294967296 would turn
        // into a score of 0.
        if (value > std::numeric_limits<std::uint32_t>::max())
            throw json::DecodeError("Number " + std::to_string(value) + " does not fit in UInt32.");
        s.bestHandScore = static_cast<std::uint32_t>(value);
    }
    s.bestHandName = json::optionalString(o, "bestHandName").value_or(std::string());
    s.tournamentsPlayed = readCount(o, "tournamentsPlayed");
    s.tournamentsWon = readCount(o, "tournamentsWon");
    s.bestPlace = readCount(o, "bestPlace");
    s.bestPlacePlayers = readCount(o, "bestPlacePlayers");
    s.jackpotsPlayed = readCount(o, "jackpotsPlayed");
    s.jackpotsWon = readCount(o, "jackpotsWon");
    s.bestJackpot = readCount(o, "bestJackpot");
    stats = std::move(s);
}

std::string PlayerStats::encode() const { return json::dump(nlohmann::json(*this)); }

// Malformed text, a wrong type and an out-of-range number come back as the same empty result, so
// the caller has one failure case to handle.
std::optional<PlayerStats> PlayerStats::decode(std::string_view document) {
    const std::optional<json::Json> parsed = json::parse(document);
    if (!parsed) return std::nullopt;
    try {
        return parsed->get<PlayerStats>();
    } catch (const json::DecodeError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// ---- StatsStore -------------------------------------------------------------

StatsStore& StatsStore::shared() {
    // Lives for the whole process, like the preferences it writes to.
    static StatsStore* instance = new StatsStore(Preferences::standard());
    return *instance;
}

StatsStore::StatsStore(Preferences& preferences, QObject* parent) : QObject(parent), preferences_(preferences) {
    const QString storeKey = key();
    // No stored value is the normal first run: the zero record stands and there is nothing to keep
    // aside.
    if (!preferences_.contains(storeKey)) return;
    // Stays empty both when the value cannot be had as bytes and when the bytes do not decode.
    // Either way the old value is marked to be kept.
    std::optional<PlayerStats> stored;
    if (const std::optional<QByteArray> bytes = preferences_.data(storeKey))
        stored = PlayerStats::decode(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (stored)
        stats_ = std::move(*stored);
    else
        keepStoredAside_ = true;
}

StatsStore::~StatsStore() = default;

QString StatsStore::bestHandDisplayName() const {
    return QString::fromStdString(HandValue::localizedFromPlain(stats_.bestHandName));
}

void StatsStore::recordHand(bool won, std::int64_t net, std::int64_t pot, std::optional<HandValue> handScore) {
    // Worked on as a copy, because commit() compares it with the current record to decide whether
    // to signal.
    PlayerStats next = stats_;
    next.handsPlayed = saturatingAdd(next.handsPlayed, 1);
    if (won) {
        next.handsWon = saturatingAdd(next.handsWon, 1);
        // A hand can be won in part and still cost chips; a negative net then adds 0, so the total
        // does not fall.
        next.chipsWonTotal = saturatingAdd(next.chipsWonTotal, std::max<std::int64_t>(net, 0));
        next.biggestPot = std::max(next.biggestPot, pot);
        if (handScore) {
            // Standard-deck and short-deck hands compare on the standard scale;
            // the name describes the hand as it was played.
            const std::uint32_t standard = HandValue::standardScore(handScore->score);
            // Strictly greater, so an equal hand keeps the earlier name. Score and name change
            // together and keep describing the same hand.
            if (standard > next.bestHandScore) {
                next.bestHandScore = standard;
                next.bestHandName = HandValue::plainDescription(handScore->score);
            }
        }
    }
    commit(next);
}

void StatsStore::recordTournament(std::int64_t place, std::int64_t players, std::optional<std::int64_t> jackpot) {
    PlayerStats next = stats_;
    next.tournamentsPlayed = saturatingAdd(next.tournamentsPlayed, 1);
    if (place == 1) next.tournamentsWon = saturatingAdd(next.tournamentsWon, 1);
    if (jackpot) {
        next.jackpotsPlayed = saturatingAdd(next.jackpotsPlayed, 1);
        if (place == 1) next.jackpotsWon = saturatingAdd(next.jackpotsWon, 1);
        // Raised whatever the finishing place, so a lost jackpot counts too.
        next.bestJackpot = std::max(next.bestJackpot, *jackpot);
    }
    // A place below 1 or an empty field names no finish; it cannot become the
    // best (a best place of 0 means "none yet").
    if (place >= 1 && players >= 1) {
        const double r = PlayerStats::relativePlace(place, players);
        const double b = PlayerStats::relativePlace(next.bestPlace, next.bestPlacePlayers);
        // The lower relative place wins, and a tie goes to the larger field. With a best of 2 of 5
        // (1 / 4 = 0.25), a finish of 3 of 9 (2 / 8 = 0.25) ties and replaces it, since 9 > 5.
        if (next.bestPlace == 0 || r < b || (r == b && players > next.bestPlacePlayers)) {
            next.bestPlace = place;
            next.bestPlacePlayers = players;
        }
    }
    commit(next);
}

void StatsStore::reset() { commit(PlayerStats{}); }

void StatsStore::save() {
    const std::string document = stats_.encode();
    // The old value must be handed over before setData() below replaces it under the same key. The
    // flag is cleared so that this happens once.
    if (keepStoredAside_) {
        unreadable_.hold(preferences_, key());
        keepStoredAside_ = false;
    }
    if (!unreadable_.keptAside()) return;  // nothing over the unread record until it is safe
    preferences_.setData(key(), QByteArray(document.data(), static_cast<qsizetype>(document.size())));
}

void StatsStore::commit(const PlayerStats& next) {
    // Compared before the assignment, which would make the two equal. Listeners are told last,
    // when stats_ already holds the new numbers and the save has been attempted.
    const bool changed = next != stats_;
    stats_ = next;
    save();
    if (changed) emit statsChanged();
}

}  // namespace zv
