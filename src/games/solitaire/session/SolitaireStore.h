#pragma once
// What the solitaire games keep between runs, in the player's preferences:
// the records of every game and variant, one saved deal in progress per game,
// and the variant and mode the player chose last for each game.
//
// Keys and formats (JSON data values):
//   "zvc.solitaire.records.v2"            {"entries": {"<kind>.<variant key>": {"wins", "played",
//                                         "bestSeconds", "bestMoves", "bestScore"}}}, every key required
//   "zvc.solitaire.save.<kind>.v1"        {"game", "trail", "seed", "mode", "elapsed"}, every key required
//   "zvc.solitaire.<kind>.variant"        text: the variant key chosen last
//   "zvc.solitaire.<kind>.mode"           text: "random", "winnable" or "daily"
//
// A store without preferences reads and writes nothing (tests that want no
// stored state make one so).
//
// The records are read entry by entry: an entry that cannot be read (a
// missing count, one that is not an integer, or a negative one) is left out
// and the others are kept; a value that is not a records object at all gives
// empty records. Either way the stored value is kept aside under
// "<key>.unreadable" before the records are written again, and an unreadable
// saved deal the same before a new deal replaces or removes it. While no side
// key can take such a value, nothing is written over it: the records (or
// that game's deals) change in memory only.

#include "core/CardGames.h"
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// How a deal number is chosen.
enum class SolitaireMode { random, winnable, daily };
std::string_view modeText(SolitaireMode mode) noexcept;
std::optional<SolitaireMode> solitaireModeFromText(std::string_view text) noexcept;

struct SolitaireRecordEntry {
    std::int64_t wins = 0;
    std::int64_t played = 0;
    std::int64_t bestSeconds = 0;  // 0: none yet
    std::int64_t bestMoves = 0;    // 0: none yet
    std::int64_t bestScore = 0;
    friend bool operator==(const SolitaireRecordEntry&, const SolitaireRecordEntry&) = default;
};

// Which best results a counted win set.
struct SolitaireRecordBreaks {
    bool time = false;
    bool moves = false;
    bool score = false;
    friend bool operator==(const SolitaireRecordBreaks&, const SolitaireRecordBreaks&) = default;
};

// A counted win: wins and played + 1, and the bests it beats. The time
// compares raw but is stored as at least 1 second.
SolitaireRecordBreaks recordWin(SolitaireRecordEntry& entry, std::int64_t seconds, std::int64_t moves,
                                std::int64_t score) noexcept;

struct SolitaireRecords {
    std::map<std::string, SolitaireRecordEntry> entries;
    friend bool operator==(const SolitaireRecords&, const SolitaireRecords&) = default;
};

// "<kind>.<variant key>", the records key of a game's variant.
std::string solitaireRecordsKey(CardGameKind kind, std::string_view variantKey);

// The readable entries of stored records, and whether any was left out.
struct DecodedSolitaireRecords {
    SolitaireRecords records;
    bool complete = true;
};

// The records from their stored JSON: every entry whose five counts are
// integers that are not negative; nothing when the value is not an object
// with an object "entries".
std::optional<DecodedSolitaireRecords> decodeSolitaireRecords(const nlohmann::json& value);
nlohmann::json encodeSolitaireRecords(const SolitaireRecords& records);

class SolitaireStore {
public:
    static constexpr const char* kRecordsKey = "zvc.solitaire.records.v2";

    // Reads the records from `preferences`; nullptr: no preferences at all.
    explicit SolitaireStore(Preferences* preferences);

    // The application's store, on the standard preferences.
    static SolitaireStore& shared();

    bool hasPreferences() const { return preferences_ != nullptr; }
    SolitaireRecords& records() { return records_; }
    const SolitaireRecords& records() const { return records_; }
    void writeRecords();

    // The saved deal of a game, as stored; nothing when absent or not JSON.
    std::optional<nlohmann::json> savedDeal(CardGameKind kind) const;
    void saveDeal(CardGameKind kind, const nlohmann::json& saved);
    void clearDeal(CardGameKind kind);
    // Keeps an unreadable saved deal aside so the next save loses nothing.
    void keepDealAside(CardGameKind kind);
    static QString dealKey(CardGameKind kind);

    // The remembered choice: the variant key and the mode text, as stored.
    std::optional<std::string> rememberedVariant(CardGameKind kind) const;
    // The remembered mode; random when absent or unknown.
    SolitaireMode rememberedMode(CardGameKind kind) const;
    void remember(CardGameKind kind, std::string_view variantKey, SolitaireMode mode);

private:
    // False while an unreadable saved deal of `kind` waits for a side key.
    bool mayWriteDeal(CardGameKind kind);

    Preferences* preferences_;
    SolitaireRecords records_;
    UnreadableValue unreadableRecords_;
    std::map<CardGameKind, UnreadableValue> unreadableDeals_;
};

}  // namespace zv
