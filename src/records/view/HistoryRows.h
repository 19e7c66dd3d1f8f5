#pragma once
// What one row of the game history says about a stored replay: the result
// for the player with its colour, the short summary, the players and the log
// as indented JSON text.
//
// Each game reads its own log into a HistoryRow (one reader per game, in the
// game's own folder); the texts they share are built here so every game
// words them alike:
// - net result: the recorded seat's amounts summed over the counted rounds
//   ("+12" green, "-7" red; a zero is "+0", green in the climbing games and
//   plain in Twenty-One); "Unfinished" when no round counts yet;
// - "1 round" / "%1 rounds", "1 deal" / "%1 deals";
// - Shengji: the team result and the summary of deals, levels and flags.
//
// The logs are outside data: an amount list shorter than the recorded seat,
// or a negative seat, adds nothing, and sums saturate instead of wrapping.
// Plain values, no Qt.

#include "core/ReplayLogHeader.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::history {

// The colour a result is drawn in.
enum class ResultTone {
    good,        // green: a win, or a positive (or, in Big Two and Dou Dizhu, zero) net
    bad,         // red: a loss or a negative net
    even,        // white at 0.8: a Twenty-One net of zero
    unfinished,  // white at 0.7: nothing settled yet
    team,        // light gold: which team won when nobody was recorded
};

// "good", "bad", "even", "unfinished", "team": the tone's name for the views.
std::string_view toneName(ResultTone tone) noexcept;

struct ResultText {
    std::string text;
    ResultTone tone = ResultTone::unfinished;

    friend bool operator==(const ResultText&, const ResultText&) = default;
};

// One history row as a game's reader makes it.
struct HistoryRow {
    std::string id;
    double started = 0;  // seconds since 2001
    ResultText result;
    std::string summary;
    std::string players;
    std::string logText;  // indented JSON; "{}" when the log cannot be written
};

// A game's reader: the row of one of its stored logs, or nothing when the log
// does not read as that game's.
using RowReader = std::function<std::optional<HistoryRow>(const nlohmann::json& log)>;

// The log text a row carries: the game's indented JSON, or "{}" when there is
// none, it is empty or it is not well-formed UTF-8.
std::string rowLogText(const std::optional<std::string>& indented);

// The part of a log's row its header gives: the id, the start, the names
// joined (joinedNames) and the log text (rowLogText of `indented`, the log's
// indented JSON). The game fills in the result and the summary.
HistoryRow headerRow(const ReplayLogHeader& log, const std::optional<std::string>& indented);
// The net of a game that may end before any round is settled: "Unfinished"
// without a settled round, else netResult(net, good).
ResultText settledNetResult(std::int64_t settledRounds, std::int64_t net);

// `sum` plus the seat's entry of `amounts`; an index outside the list adds 0.
// Saturates at the 64-bit limits.
std::int64_t addSeatAmount(std::int64_t sum, const std::vector<std::int64_t>& amounts, std::int64_t seat) noexcept;

// "+N" (a zero too) or "-N"; green when positive, red when negative, and
// `zeroTone` for a zero.
ResultText netResult(std::int64_t net, ResultTone zeroTone);
// "Unfinished", in the unfinished tone.
ResultText unfinishedResult();

// "1 round", otherwise "%1 rounds" (so 0 gives "0 rounds").
std::string roundsText(std::int64_t count);
// "1 deal", otherwise "%1 deals".
std::string dealsText(std::int64_t count);

// A Shengji level's text: 11 to 14 are "J", "Q", "K", "A"; any other value
// its decimal digits.
std::string levelRankText(std::int64_t level);

// The names joined with " · ".
std::string joinedNames(const std::vector<std::string>& names);
// "A & C  vs  B & D": seats 0 and 2 against seats 1 and 3; a missing name
// is left empty.
std::string teamNames(const std::vector<std::string>& names);

// A Shengji match's result: when it is finished and has a winner, "Won" /
// "Lost" for the recorded player (always on the first team), or "First team
// won" / "Second team won" when nobody was recorded; otherwise "Unfinished".
ResultText shengjiResult(bool finished, std::optional<std::int64_t> matchWinner, bool hasHumanSeat);
// "3 deals · levels 5 – J · partial view · from a saved game": the deal
// count, then the two teams' levels when known, then the flags that are set.
std::string shengjiSummary(std::int64_t deals, std::optional<std::array<std::int64_t, 2>> levels, bool partial,
                           bool resumed);

}  // namespace zv::history
