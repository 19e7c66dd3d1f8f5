#pragma once
// The Dou Dizhu replay log and its recorder.
//
// A log holds the seat names, the human's seat and, deal by deal, the three
// hands and the bottom as dealt, the first bidder, every bid, play and pass in
// order, whether the deal was void, and the result of a finished deal.
// Positions are never stored: the replay player rebuilds them with the rules.
//
// JSON (keys sorted when written; cards as replay tokens such as "S10",
// "JK1", "JK2"; dates as whole-second ISO-8601 UTC text):
//   log      {"app", "humanSeat", "id", "names", "rounds", "started",
//             "updated", "version"}
//   round    {"bottom", "dealt", "events", "firstBidder", "number",
//             "outcome"?, "redeal"}
//   event    {"type": "bid", "seat", "amount"}, {"type": "play", "seat",
//             "cards"} or {"type": "pass", "seat"}
//   outcome  {"bombs", "landlord", "multiplier", "settlement", "spring",
//             "winner"}, all required
// Reading is tolerant where the log can afford it: unknown keys are ignored,
// a null counts as absent and absent keys take their defaults (names "You",
// "West", "East"; app "unknown"; started 1 January 1970; updated the started
// date; a fresh id); a card token that cannot be read is left out of its
// list; an event that cannot be read, or that names no seat 0…2, is dropped
// and its round keeps the others. A key of the wrong type, a date in another
// form, an id that is not UUID text (ids become file names), names that are
// not three, a human seat or first bidder outside 0…2, or an outcome that is
// incomplete, names no seat or settles other than three seats makes the
// whole log unreadable, and so do more events than any table writes
// (kReplayMaxEvents). Only the newest 100 rounds are kept, as the recorder
// keeps them. A round's hands are not checked here: the player skips a deal
// it cannot deal again.
//
// The recorder is told nothing but whole games: after every change at the
// table it is handed the game and works out the new bids, plays and passes
// and the end of the deal by comparing it with the game it saw before. A deal
// is logged only when the recorder has seen it from its start. It keeps the
// newest 100 rounds (void deals count): a table played longer drops its
// oldest round for each new deal.

#include "core/Card.h"
#include "core/ReplayLog.h"
#include "games/doudizhu/DouDizhuGame.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::doudizhu {

struct ReplayEvent {
    enum class Type { bid, play, pass };
    Type type = Type::pass;
    std::int64_t seat = 0;
    std::int64_t amount = 0;  // a bid's amount, 0 for a pass on the bid; 0 otherwise
    std::vector<Card> cards;  // a play's cards in the order played; empty otherwise

    static ReplayEvent makeBid(std::int64_t seat, std::int64_t amount) {
        return ReplayEvent{Type::bid, seat, amount, {}};
    }
    static ReplayEvent makePlay(std::int64_t seat, std::vector<Card> cards) {
        return ReplayEvent{Type::play, seat, 0, std::move(cards)};
    }
    static ReplayEvent makePass(std::int64_t seat) { return ReplayEvent{Type::pass, seat, 0, {}}; }

    friend bool operator==(const ReplayEvent&, const ReplayEvent&) = default;
};

struct Outcome {
    std::int64_t winner = 0;
    std::int64_t landlord = 0;
    std::int64_t multiplier = 0;
    std::int64_t bombs = 0;
    bool spring = false;
    std::vector<std::int64_t> settlement;  // one change per seat

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

struct ReplayRound {
    std::int64_t number = 1;
    std::int64_t firstBidder = 0;
    std::vector<std::vector<Card>> dealt;  // three hands of 17 when written by the recorder
    std::vector<Card> bottom;
    std::vector<ReplayEvent> events;
    bool redeal = false;
    std::optional<Outcome> outcome;

    friend bool operator==(const ReplayRound&, const ReplayRound&) = default;
};

// The shared header and the deals, with the text and the reader (as
// described above) of every log.
struct Replay : ReplayLog<Replay, ReplayRound> {
    // Some deal holds a play (the store keeps only such logs).
    bool hasPlays() const { return anyRoundHoldsPlay(rounds); }
    // The deals with an outcome.
    std::int64_t completedRounds() const;
    friend bool operator==(const Replay&, const Replay&) = default;
};

void to_json(nlohmann::json& out, const ReplayEvent& event);
// Throws json::DecodeError ("unknown event" for a type other than bid, play and pass).
void from_json(const nlohmann::json& in, ReplayEvent& event);
void to_json(nlohmann::json& out, const Outcome& outcome);
void from_json(const nlohmann::json& in, Outcome& outcome);
void to_json(nlohmann::json& out, const ReplayRound& round);
void from_json(const nlohmann::json& in, ReplayRound& round);
void to_json(nlohmann::json& out, const Replay& replay);
void from_json(const nlohmann::json& in, Replay& replay);

// Made with the names, the human's seat and the time, and the version text
// and id when they are given (tests): see ReplayLogRecorder.
class ReplayRecorder : public DealReplayRecorder<Replay, DouDizhuGame> {
public:
    using DealReplayRecorder::DealReplayRecorder;

    // Takes in the game reached after the latest change at the table, with
    // the table's round number and the time.
    void record(const DouDizhuGame& game, std::int64_t roundNumber, double now);
};

}  // namespace zv::doudizhu
