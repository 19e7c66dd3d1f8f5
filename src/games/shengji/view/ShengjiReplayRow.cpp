/*
 * Turns a Shengji log into its game history row; a stored JSON log is parsed first, and one that
 * parses goes through the same builder as a log already in memory.
 */
#include "games/shengji/view/ShengjiReplayRow.h"

#include <nlohmann/json.hpp>

namespace zv::history {

HistoryRow shengjiRow(const shengji::ShengjiReplay& log) {
    HistoryRow row = headerRow(log.header(), log.jsonData(true));
    row.players = teamNames(log.names);
    row.result = shengjiResult(log.finished, log.matchWinner, log.humanSeat.has_value());
    // The levels: at the match's end, else at the start of the last deal.
    std::optional<std::array<std::int64_t, 2>> levels = log.finalLevels;
    // With neither final levels nor a deal, `levels` stays empty and the summary is built without
    // them.
    if (!levels && !log.deals.empty()) levels = log.deals.back().teamLevel;
    row.summary = shengjiSummary(static_cast<std::int64_t>(log.deals.size()), levels, log.partial, log.resumed);
    return row;
}

std::optional<HistoryRow> shengjiRowFromJson(const nlohmann::json& log) {
    const auto replay = shengji::ShengjiReplay::fromJson(log);
    if (!replay) return std::nullopt;
    return shengjiRow(*replay);
}

}  // namespace zv::history
