#pragma once
// The tournament information sheet's figures for one TableState: where the
// viewer stands (players left, chips, average, rank), the XP prizes with the
// jackpot tiers, the blind schedule, or the cash table's note. Everything is
// computed from the state; the sheet changes nothing.
//
// Chip sums and the average saturate, so a hostile state cannot overflow them.
// Main thread (texts are looked up in the current language).

#include "net/wire/TableState.h"

#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <vector>

namespace zv::poker {

struct Standing {
    std::int64_t liveSeats = 0;
    std::int64_t seatCount = 0;
    std::int64_t myChips = 0;
    std::int64_t average = 0;
    std::optional<std::int64_t> myRank;  // 1-based among the live seats by chips
};

// Stack plus bet, saturating.
std::int64_t seatChips(const SeatInfo& seat);
Standing standing(const TableState& state);
// "You are 2nd in chips · above the average." and the like; empty when no line is shown.
QString rankLine(const TableState& state, const Standing& standing);
// "They rise every 8 hands. …"; empty at a cash table.
QString blindsTimingText(const TableState& state);
// The prizes' subtitle, with or without the jackpot.
QString prizesSubtitle(const TableState& state);

// Everything the sheet draws, for the views.
QVariantMap tournamentInfo(const TableState& state);

}  // namespace zv::poker
