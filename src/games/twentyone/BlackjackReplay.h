#pragma once
// The Twenty-One replay log and its recorder.
//
// A log records, round by round, each seat's stake, the top of the shoe when
// the round was dealt, every insurance answer and action in the order applied,
// and each seat's net result. The rules are deterministic, so these facts are
// enough to deal and play every round again (BJReplayPlayer).
//
// JSON (every key written, keys sorted, cards as replay tokens such as "H10",
// dates as whole-second ISO-8601 UTC text, slashes unescaped):
//   log    {"app", "humanSeat", "id", "names", "rounds", "started", "updated", "version"}
//   round  {"events", "nets", "number", "shoeTop", "wagers"}
//   event  as BJEvent
// Reading is tolerant where the log can afford it: unknown keys are ignored,
// a missing or null key takes its default ("unknown" app, a fresh id, names
// West, You, East, human seat 1, started at the Unix epoch, updated when
// started, version 1; a round numbered 1 with stakes and nets 0, 0, 0); an
// unreadable event or card token is dropped, and so is a card that is not a
// Twenty-One card. A known key with a value of the wrong type, a date in
// another form, an unreadable round or an id that is not UUID text (ids
// become file names) makes the whole log unreadable.
//
// What is read is kept within what the recorder writes: the 100 newest rounds
// only, and every stake within 0 … 500 (the table's limit). A log holding
// more events than any table writes (kReplayMaxEvents) is unreadable.

#include "core/ReplayLog.h"
#include "games/twentyone/BlackjackRound.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::twentyone {

struct BJRoundLog {
    std::int64_t number = 1;
    std::vector<std::int64_t> wagers{0, 0, 0};
    std::vector<Card> shoeTop;  // first drawn first
    std::vector<BJEvent> events;
    std::vector<std::int64_t> nets{0, 0, 0};

    friend bool operator==(const BJRoundLog&, const BJRoundLog&) = default;
};

// The shared header and the rounds, oldest first, with the text and the
// reader (as described above) of every log; a Twenty-One log's human sits in
// seat 1.
struct BJReplay : ReplayLog<BJReplay, BJRoundLog> {
    static constexpr std::size_t kMaxRounds = kReplayMaxRounds;
    static constexpr std::int64_t kHumanSeat = 1;

    BJReplay() { humanSeat = kHumanSeat; }

    friend bool operator==(const BJReplay&, const BJReplay&) = default;
};

// The names a log without names reads as.
std::vector<std::string> defaultSeatNames();

void to_json(nlohmann::json& out, const BJRoundLog& round);
void from_json(const nlohmann::json& in, BJRoundLog& round);
void to_json(nlohmann::json& out, const BJReplay& replay);
void from_json(const nlohmann::json& in, BJReplay& replay);

class BJRecorder : public ReplayLogRecorder<BJReplay> {
public:
    // A new log: version 1, this build's version text, a fresh id, started
    // and updated at `now` (seconds since 2001), the names, human seat 1.
    BJRecorder(std::vector<std::string> names, double now);
    // The same with the version text and id given (tests, the demonstration).
    BJRecorder(std::vector<std::string> names, double now, std::string app, std::string id);

    // Appends a settled round the human played, with each seat's net, keeps
    // the 100 newest rounds, and takes the names and the date. A round not
    // yet settled, or one the human sat out, changes nothing.
    void record(const BlackjackRound& round, std::int64_t number, std::vector<std::string> names, double now);
};

}  // namespace zv::twentyone
