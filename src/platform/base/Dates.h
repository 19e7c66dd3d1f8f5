#pragma once
// Dates as the stored files hold them: seconds since 1 January 2001 00:00 UTC
// (a double), or whole-second ISO-8601 UTC text such as 2026-12-16T03:58:54Z.

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Seconds from the Unix epoch to 1 January 2001 00:00:00 UTC.
inline constexpr double kSecondsFrom1970To2001 = 978307200.0;

inline double referenceSecondsFromUnix(double unixSeconds) { return unixSeconds - kSecondsFrom1970To2001; }
inline double unixSecondsFromReference(double referenceSeconds) { return referenceSeconds + kSecondsFrom1970To2001; }

// Whole-second ISO-8601 text in UTC ("yyyy-MM-ddTHH:mm:ssZ") of a date given
// in seconds since 2001; fractions of a second are dropped (rounded down).
std::string iso8601Text(double referenceSeconds);

// Reads whole-second ISO-8601 UTC text back to seconds since 2001; nothing
// for any other text (fractions, offsets other than Z, invalid dates).
std::optional<double> parseIso8601(std::string_view text);

}  // namespace zv
