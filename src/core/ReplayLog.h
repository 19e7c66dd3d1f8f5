#pragma once
// What every game's replay log and recorder are made of, beyond the shared
// header (ReplayLogHeader): the log's rounds, the recorder that keeps the
// newest kReplayMaxRounds of them, and the recorder that works out a round's
// events by comparing each whole game it is shown with the one before.
//
// A game's log is a ReplayLog of its own round type, with its own JSON coder
// (core/ReplayLogJson.h); its recorder derives from ReplayLogRecorder or
// DealReplayRecorder and writes the game's own events. Plain values, no Qt,
// no JSON library: the fuzz build reads the logs with them.

#include "core/Card.h"
#include "core/ReplayLogHeader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zv {

// A game's log `Log`: the shared header and the rounds, oldest first, with
// the text and the reader every log has. Log derives from it (as
// `struct Replay : ReplayLog<Replay, ReplayRound>`) and has its own to_json
// and from_json. The members are defined in core/ReplayLogJson.h: the game's
// coder explicitly instantiates the class there
// (`template struct zv::ReplayLog<Replay, ReplayRound>;`).
template <class Log, class Round>
struct ReplayLog : ReplayLogHeader {
    std::vector<Round> rounds;

    // The document's text, compact or indented (keys sorted); nothing when it
    // cannot be encoded.
    std::optional<std::string> exportJson(bool pretty) const;

    // The game's tolerant reader; nothing for an unreadable document.
    static std::optional<Log> fromJson(const nlohmann::json& value);
    static std::optional<Log> fromText(std::string_view text);

    friend bool operator==(const ReplayLog&, const ReplayLog&) = default;
};

// Some round holds an event of the type `play` (the store keeps only logs
// with one).
template <class Round>
bool anyRoundHoldsPlay(const std::vector<Round>& rounds) {
    return std::any_of(rounds.begin(), rounds.end(), [](const Round& round) {
        return std::any_of(round.events.begin(), round.events.end(), [](const auto& event) {
            return event.type == std::remove_cvref_t<decltype(event.type)>::play;
        });
    });
}

// True when the round's recorded hands are `dealt`, hand for hand.
template <class Hands>
bool sameDealtHands(const std::vector<std::vector<Card>>& recorded, const Hands& dealt) {
    return recorded.size() == dealt.size() && std::equal(recorded.begin(), recorded.end(), dealt.begin());
}

// The recorder's log: a new one started at construction, to which whole
// rounds are appended.
template <class Log>
class ReplayLogRecorder {
public:
    const Log& log() const noexcept { return log_; }
    Log& log() noexcept { return log_; }

    // A new log: version 1, this build's version text, a fresh id, started
    // and updated at `now` (seconds since 2001), the names and the recorded
    // seat.
    ReplayLogRecorder(std::vector<std::string> names, std::int64_t humanSeat, double now)
        : ReplayLogRecorder(ReplayLogHeader::fresh(std::move(names), humanSeat, now)) {}
    // The same with the version text and id given (tests, demonstrations).
    ReplayLogRecorder(std::vector<std::string> names, std::int64_t humanSeat, double now, std::string app,
                      std::string id)
        : ReplayLogRecorder(
              ReplayLogHeader::fresh(std::move(names), humanSeat, now, std::move(app), std::move(id))) {}

protected:
    explicit ReplayLogRecorder(ReplayLogHeader header) { static_cast<ReplayLogHeader&>(log_) = std::move(header); }

    // Appends a round and keeps the newest kReplayMaxRounds: a table played
    // longer drops its oldest round for each new one.
    template <class Round>
    void appendRound(Round round) {
        log_.rounds.push_back(std::move(round));
        if (log_.rounds.size() > kReplayMaxRounds)
            log_.rounds.erase(log_.rounds.begin(),
                              log_.rounds.end() - static_cast<std::ptrdiff_t>(kReplayMaxRounds));
    }

    Log log_;
};

// A recorder told nothing but whole games: it keeps the game it saw last and
// whether the round it writes is live (seen from its deal on), and works out
// the events from the difference.
template <class Log, class Game>
class DealReplayRecorder : public ReplayLogRecorder<Log> {
public:
    using ReplayLogRecorder<Log>::ReplayLogRecorder;

    const std::optional<Game>& previous() const { return previous_; }
    bool isLive() const { return live_; }

protected:

    // Forgets the game seen last: the next one is compared with nothing.
    void forgetPrevious() {
        previous_.reset();
        live_ = false;
    }

    std::optional<Game> previous_;
    bool live_ = false;
};

}  // namespace zv
