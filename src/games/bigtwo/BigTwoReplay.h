#pragma once
// The Big Two replay log and its recorder.
//
// A log holds the seat names, the recorded seat and, round by round, the four
// hands as dealt, every play and pass in order, and the result. Positions are
// never stored: the replay player rebuilds them with BigTwoGame.
//
// JSON (keys sorted when written; cards as replay tokens such as "S10";
// dates as whole-second ISO-8601 UTC text):
//   log    {"version", "app", "id", "started", "updated", "names",
//           "humanSeat", "rounds"}
//   round  {"number", "dealt", "events", "winner"?, "settlement"?}
//   event  {"type": "play", "seat", "cards"} or {"type": "pass", "seat"}
// Reading is tolerant where the log can afford it: unknown keys are ignored,
// a null counts as absent and absent keys take their defaults; a card token
// that cannot be read is left out of its list; an event that cannot be read
// is dropped and its round keeps the others. A known key of the log or of a
// round with a value of the wrong type makes the whole log unreadable, and so
// does an id that is not UUID text (ids become file names) or more events
// than any table writes (kReplayMaxEvents). Only the newest 100 rounds are
// kept, as the recorder keeps them.
//
// The recorder is told nothing but whole states: after every deal, play and
// pass it is handed the game and works out what happened by comparing it with
// the state it saw before. It keeps the newest 100 rounds: a table played
// longer drops its oldest round for each new deal.

#include "core/Card.h"
#include "core/ReplayLog.h"
#include "games/bigtwo/BigTwoGame.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::bigtwo {

struct ReplayEvent {
    enum class Type { play, pass };
    Type type = Type::pass;
    std::int64_t seat = 0;
    std::vector<Card> cards;  // a play's cards in the order they stood in the hand; empty for a pass

    static ReplayEvent makePlay(std::int64_t seat, std::vector<Card> cards) {
        return ReplayEvent{Type::play, seat, std::move(cards)};
    }
    static ReplayEvent makePass(std::int64_t seat) { return ReplayEvent{Type::pass, seat, {}}; }

    friend bool operator==(const ReplayEvent&, const ReplayEvent&) = default;
};

struct ReplayRound {
    std::int64_t number = 1;
    std::vector<std::vector<Card>> dealt;  // four hands when written by the recorder
    std::vector<ReplayEvent> events;
    std::optional<std::int64_t> winner;
    std::optional<std::vector<std::int64_t>> settlement;

    friend bool operator==(const ReplayRound&, const ReplayRound&) = default;
};

// The shared header and the rounds, with the text and the reader (as
// described above) of every log.
struct Replay : ReplayLog<Replay, ReplayRound> {
    // Some round holds a play (the store keeps only such logs).
    bool hasPlays() const { return anyRoundHoldsPlay(rounds); }
    // The rounds with a settlement.
    std::int64_t finishedRoundCount() const;
    friend bool operator==(const Replay&, const Replay&) = default;
};

void to_json(nlohmann::json& out, const ReplayEvent& event);
// Throws json::DecodeError ("unknown event" for a type other than play and pass).
void from_json(const nlohmann::json& in, ReplayEvent& event);
void to_json(nlohmann::json& out, const ReplayRound& round);
void from_json(const nlohmann::json& in, ReplayRound& round);
void to_json(nlohmann::json& out, const Replay& replay);
void from_json(const nlohmann::json& in, Replay& replay);

// Made with the names, the recorded seat and the time, and the version text
// and id when they are given (tests, the demo replay): see ReplayLogRecorder.
class ReplayRecorder : public DealReplayRecorder<Replay, BigTwoGame> {
public:
    using DealReplayRecorder::DealReplayRecorder;

    // Takes in the state reached after the latest deal, play or pass, with
    // the table's round number and the time.
    void observe(const BigTwoGame& state, std::int64_t roundNumber, double now);
};

// The built-in demonstration game. Seats "You", "Mei", "Hao" and "Lin", the
// recorded seat 0; one generator with state 5 shuffles the deck and then
// makes every computer decision at normal difficulty, so every run gives
// the same game, play for play. A seat without a play passes when a trick is
// being followed and otherwise leads the first legal play. The log has one
// round, this build's version text and the fixed id below, so storing it
// again replaces the stored copy instead of adding another.
inline constexpr std::string_view kDemonstrationReplayId = "0D3E5A1C-2B7F-4C8D-9E6A-5F4B3C2D1E0F";
Replay demonstrationReplay(double now);
// One move of the demonstration game for the seat to act: the computer's
// choice when it made one; without one a pass while a trick is being
// followed, else the first legal play. False when nothing could be played.
bool demonstrationMove(BigTwoGame& game, const std::optional<Combo>& choice);

}  // namespace zv::bigtwo
