#pragma once
// The recorder that grows a Shengji replay log (ShengjiReplay.h) from the
// deals it is shown. It is told no actions: after each change the table
// hands it the deal as it now stands, and the recorder compares that deal
// with the log and appends whatever the log lacks. The same rules therefore
// serve a table played alone, a host, a guest's mirrored copy and a match
// resumed from a saved game.
//
// Seat 0 is the recording player throughout (a guest's copy is already
// turned so). A full log (alone or hosting) knows the whole deck of every
// deal; a partial log (a guest) knows no deck, takes the guest's hand as
// trick play begins, the bottom only at the deal's end, and an empty bury
// unless the guest is the banker.
//
// What one call adds, in this order:
// - a new deal, when the deal shown is not the log's last one (a full log
//   tells deals apart by their decks, a partial one by the deal number); the
//   first deal of a log marks it resumed when that deal had begun already;
// - the standing declaration, when it differs from the last one recorded
//   (a declaration replaced between two calls leaves no event);
// - the end of declaring, the trump named (only when nobody declared) and
//   the bury, each once, when the deal has got that far;
// - every play not yet recorded, finished tricks first (the play that
//   completed a trick carries its winner and points), then the trick in
//   progress;
// - the guest's hand, the outcome (and a guest's bottom) at the deal's end,
//   and the match's end once its summary shows.
// A finished log closes: the next new deal asks for a new log instead.
//
// Each call compares the log before and after to tell whether it changed,
// so two calls with no change in between leave `updated` as it was. Only
// the newest kReplayMaxRounds deals are kept, as the reader keeps them.
// Plain values, no Qt.

#include "games/shengji/ShengjiGame.h"
#include "games/shengji/ShengjiReplay.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::shengji {

class ShengjiRecorder {
public:
    enum class Result : std::uint8_t {
        unchanged,  // the log is as it was
        changed,    // the log changed; its `updated` is now
        closed,     // the log is finished and a new deal is shown: a new log is needed
    };

    // A new log: version 1, this build's version text, a fresh id, started
    // and updated at `now` (seconds since 2001), the goal ("quick" or
    // "full"), the names, human seat 0, partial for a guest, no deals.
    ShengjiRecorder(std::string goal, std::vector<std::string> names, bool partial, double now);
    // The same with the version text and id given (tests).
    ShengjiRecorder(std::string goal, std::vector<std::string> names, bool partial, double now, std::string app,
                    std::string id);
    // Continues a log as it is.
    explicit ShengjiRecorder(ShengjiReplay log) : log_(std::move(log)) {}

    const ShengjiReplay& log() const noexcept { return log_; }

    // Takes in the deal as it stands, with the table's names (taken only
    // when they are four and none is empty), deal number, match winner
    // (team 0 or 1, seat 0's side first), whether the deal's summary shows,
    // and the time.
    Result record(const ShengjiGame& game, const std::vector<std::string>& names, std::int64_t dealNumber,
                  std::optional<std::int64_t> matchWinner, bool showSummary, double now);

private:
    ShengjiReplay log_;
};

// How many of the log's deals have an outcome.
std::int64_t dealsWithOutcome(const ShengjiReplay& log);

}  // namespace zv::shengji
