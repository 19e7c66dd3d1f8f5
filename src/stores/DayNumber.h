#pragma once
// Day numbers: local calendar days since 1 January 2001 (day 0). They drive
// the daily missions, the daily bonus, the achievement dates, the dealer of
// the day and the solitaire daily deal.

#include <QTimeZone>

#include <cstdint>

namespace zv {

// The local calendar day, in `zone`, of an instant given in seconds since
// 1 January 2001 00:00 UTC. Consecutive local dates give consecutive
// numbers, days of 23 or 25 hours at daylight-saving changes included.
// Instants outside ±10,000 years of 2001 (and NaN) are clamped into range.
std::int64_t dayNumber(double secondsSince2001, const QTimeZone& zone = QTimeZone::systemTimeZone());

// The first instant of day `day` in `zone`, in seconds since 1 January 2001
// 00:00 UTC: its local midnight, or the first local time after it when the
// clocks skip midnight. Days beyond the range of dayNumber are clamped.
double dayStart(std::int64_t day, const QTimeZone& zone = QTimeZone::systemTimeZone());

}  // namespace zv
