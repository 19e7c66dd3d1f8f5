#include "stores/DayNumber.h"

#include "platform/base/Dates.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// About ten thousand years either way: far beyond any real clock, well
// inside what QDateTime handles.
constexpr double kLimit = 3.2e11;
constexpr std::int64_t kDayLimit = static_cast<std::int64_t>(kLimit / 86400);

qint64 referenceJulianDay() {
    static const qint64 reference = QDate(2001, 1, 1).toJulianDay();
    return reference;
}

}  // namespace

std::int64_t dayNumber(double secondsSince2001, const QTimeZone& zone) {
    double seconds = std::isnan(secondsSince2001) ? 0.0 : std::clamp(secondsSince2001, -kLimit, kLimit);
    const auto unixSeconds = static_cast<qint64>(std::floor(unixSecondsFromReference(seconds)));
    const QTimeZone& effective = zone.isValid() ? zone : QTimeZone::utc();
    const QDate localDate = QDateTime::fromSecsSinceEpoch(unixSeconds, effective).date();
    // Counting whole local dates: a day of 23 or 25 hours, or one that
    // starts at 01:00 because the clocks moved at midnight, is still one day.
    return localDate.toJulianDay() - referenceJulianDay();
}

double dayStart(std::int64_t day, const QTimeZone& zone) {
    const QTimeZone& effective = zone.isValid() ? zone : QTimeZone::utc();
    const QDate date = QDate::fromJulianDay(referenceJulianDay() + std::clamp(day, -kDayLimit, kDayLimit));
    return referenceSecondsFromUnix(static_cast<double>(date.startOfDay(effective).toSecsSinceEpoch()));
}

}  // namespace zv
