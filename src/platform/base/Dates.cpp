/*
 * Converts between seconds since 2001 and ISO-8601 text by way of Unix seconds and a count of
 * days. iso8601Text splits the seconds into a day and a time of day and has civilFromDays find the
 * date; parseIso8601 checks the text and has daysFromCivil turn the date back into days. Both date
 * conversions count years from 1 March, which puts the leap day last.
 */
#include "platform/base/Dates.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace zv {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian civil date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count with the year before: 2001-01-01 becomes year 2000, era 5, doy
    // 306, and so 5 * 146097 + 306 - 719468 = 11323 days.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of daysFromCivil: day 11323 shifts to 730791, giving era 5, doe 306, mp 10, hence 1
// January, and the last step moves the year from 2000 to 2001.
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

bool isLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned daysInMonth(std::int64_t y, unsigned m) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

std::string iso8601Text(double referenceSeconds) {
    double unix = std::floor(unixSecondsFromReference(referenceSeconds));
    // NaN and the infinities become 1970-01-01, since casting them to an integer is undefined.
    if (!std::isfinite(unix)) unix = 0;
    // Keep the year within four digits.
    unix = std::fmax(-62167219200.0, std::fmin(unix, 253402300799.0));
    const auto total = static_cast<std::int64_t>(unix);
    std::int64_t days = total / 86400;
    std::int64_t secs = total % 86400;
    // Division truncates toward zero, so -1 second gives day 0 and -1; borrowing a day makes it
    // 23:59:59 of day -1.
    if (secs < 0) {
        secs += 86400;
        days -= 1;
    }
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    civilFromDays(days, y, m, d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ", static_cast<long long>(y), m, d,
                  static_cast<long long>(secs / 3600), static_cast<long long>(secs / 60 % 60),
                  static_cast<long long>(secs % 60));
    return buf;
}

std::optional<double> parseIso8601(std::string_view t) {
    // yyyy-MM-ddTHH:mm:ssZ
    if (t.size() != 20) return std::nullopt;
    auto digits = [&](std::size_t pos, std::size_t count, int& out) {
        out = 0;
        for (std::size_t i = pos; i < pos + count; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            out = out * 10 + (t[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!digits(0, 4, y) || t[4] != '-' || !digits(5, 2, mo) || t[7] != '-' || !digits(8, 2, d) || t[10] != 'T' ||
        !digits(11, 2, h) || t[13] != ':' || !digits(14, 2, mi) || t[16] != ':' || !digits(17, 2, s) || t[19] != 'Z')
        return std::nullopt;
    // The month is checked before daysInMonth uses it as an index; a leap second (60) is refused.
    if (mo < 1 || mo > 12 || d < 1 || static_cast<unsigned>(d) > daysInMonth(y, static_cast<unsigned>(mo)) || h > 23 ||
        mi > 59 || s > 59)
        return std::nullopt;
    const std::int64_t days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    const double unix = static_cast<double>(days * 86400 + h * 3600 + mi * 60 + s);
    return referenceSecondsFromUnix(unix);
}

}  // namespace zv
