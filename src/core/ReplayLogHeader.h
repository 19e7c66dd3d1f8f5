#pragma once
// The header that every game's replay log shares, and the readers of the
// pieces all logs are made of (card token lists, dates).
//
// JSON keys: "version" (1), "app" (the version text of the build that made
// the log), "id" (upper-case UUID text), "started" and "updated" (whole-second
// ISO-8601 UTC text), "names" (the seat names) and "humanSeat". On reading, a
// missing or null key takes its default: version 1, app "unknown", a fresh
// id, started 1 January 1970, updated the started date, the game's default
// names and human seat (0 unless the game says otherwise). A key of the wrong type, a date in another form, or an
// id that is not UUID text (ids become file names) throws json::DecodeError.

#include "core/Card.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// What a replay log may hold, whatever wrote it. No table comes near these:
// the longest log a table can write (the newest 100 rounds, each as long as
// the rules allow it to be) holds under 28,000 events in under 1.6 MB (each
// game's tests build it), and the limits leave several times that. A log beyond them is unreadable, so a
// file grown or made by other hands is never expanded into positions.
// - Rounds: the recorders keep the newest 100, and so do the readers.
inline constexpr std::size_t kReplayMaxRounds = 100;
// - Events: a log whose rounds hold more, all together, is unreadable.
inline constexpr std::size_t kReplayMaxEvents = 100'000;
// - Bytes: the replay store reads no larger file.
inline constexpr std::int64_t kReplayMaxFileBytes = 8 * 1024 * 1024;

struct ReplayLogHeader {
    static constexpr std::int64_t kVersion = 1;

    std::int64_t version = kVersion;
    std::string app;
    std::string id;      // upper-case UUID text
    double started = 0;  // seconds since 2001
    double updated = 0;  // seconds since 2001
    std::vector<std::string> names;
    std::int64_t humanSeat = 0;

    // A new log's header: started and updated at `now`.
    static ReplayLogHeader fresh(std::vector<std::string> names, std::int64_t humanSeat, double now, std::string app,
                                 std::string id);
    // The same with this build's version text and a fresh id.
    static ReplayLogHeader fresh(std::vector<std::string> names, std::int64_t humanSeat, double now);

    // Whether the dates can be written (finite).
    bool isEncodable() const noexcept;

    friend bool operator==(const ReplayLogHeader&, const ReplayLogHeader&) = default;
};

// Writes the header's keys into the object `out`.
void writeReplayLogHeader(nlohmann::json& out, const ReplayLogHeader& header);

// Reads the header's keys of the object `in` with the defaults above.
ReplayLogHeader readReplayLogHeader(const nlohmann::json& in, std::vector<std::string> defaultNames,
                                    std::int64_t defaultHumanSeat = 0);

// A list of card tokens: the value must be an array of strings (else
// json::DecodeError); tokens that do not read as cards are left out.
std::vector<Card> readCardTokenList(const nlohmann::json& value);

// The tokens of the cards as a JSON array.
nlohmann::json cardTokenList(const std::vector<Card>& cards);

// Hands as dealt: a list of card token lists, as written and as read (each
// hand as readCardTokenList reads it).
nlohmann::json dealtHandList(const std::vector<std::vector<Card>>& hands);
std::vector<std::vector<Card>> readDealtHandList(const nlohmann::json& value);

// A round's number: its "number", 1 when absent.
std::int64_t readRoundNumber(const nlohmann::json& round);

}  // namespace zv
