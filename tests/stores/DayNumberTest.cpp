/*
 * Checks the mapping between instants, given as seconds since the start of 2001, and day numbers,
 * which count local calendar dates in a time zone with 1 January 2001 as 0. Expected instants come
 * from Qt's own date and zone arithmetic, so dayNumber and dayStart are measured against an
 * independent calendar. Fixed examples come first, then whole weeks around clock changes, then
 * instants and days far outside any real calendar.
 */
#include "stores/DayNumber.h"

#include "platform/base/Dates.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zv {
namespace {

// Seconds since 2001 of a local wall-clock time in `zone`.
double at(const QTimeZone& zone, int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    const QDateTime local(QDate(y, m, d), QTime(h, min, s), zone);
    return referenceSecondsFromUnix(static_cast<double>(local.toSecsSinceEpoch()));
}

// An invalid zone would be counted in UTC without complaint, so the check here makes a missing
// time zone show up under its own name.
QTimeZone zone(const char* name) {
    QTimeZone z(name);
    EXPECT_TRUE(z.isValid()) << name;
    return z;
}

TEST(DayNumber, CountsFromTheFirstOfJanuary2001) {
    const QTimeZone utc = QTimeZone::utc();
    EXPECT_EQ(dayNumber(0, utc), 0);
    EXPECT_EQ(dayNumber(86399.9, utc), 0);
    EXPECT_EQ(dayNumber(86400, utc), 1);
    // Half a second before the start belongs to the previous day, so the count rounds down, not
    // towards zero.
    EXPECT_EQ(dayNumber(-0.5, utc), -1);
    EXPECT_EQ(dayNumber(at(utc, 2026, 12, 15, 12), utc), 9479);
    // 25 years of 365 days make 9125, plus the six leap days from 2004 to 2024.
    EXPECT_EQ(dayNumber(at(utc, 2026, 1, 1), utc), 9131);
}

TEST(DayNumber, UsesTheLocalDateOfTheZone) {
    // 04:00 UTC on 16 December is still the 15th in Los Angeles and already
    // the 16th in Tokyo.
    const double instant = at(QTimeZone::utc(), 2026, 12, 16, 4);
    EXPECT_EQ(dayNumber(instant, zone("America/Los_Angeles")), 9479);
    EXPECT_EQ(dayNumber(instant, zone("Asia/Tokyo")), 9480);
    // This zone is 14 hours ahead, so one second past midnight on the 15th is still the 14th in
    // UTC.
    EXPECT_EQ(dayNumber(at(zone("Pacific/Kiritimati"), 2026, 12, 15, 0, 0, 1), zone("Pacific/Kiritimati")), 9479);
}

struct ZoneWeek {
    const char* zone;
    int year, month, day;  // first day of a week that holds a clock change
};

class DayNumberAcrossClockChanges : public ::testing::TestWithParam<ZoneWeek> {};

TEST_P(DayNumberAcrossClockChanges, ConsecutiveLocalDatesAreConsecutiveNumbers) {
    const ZoneWeek& week = GetParam();
    const QTimeZone z = zone(week.zone);
    const QDate first(week.year, week.month, week.day);
    // Noon keeps the starting number well away from clock changes, which happen at night.
    const std::int64_t firstNumber = dayNumber(at(z, week.year, week.month, week.day, 12), z);
    EXPECT_EQ(firstNumber, QDate(2001, 1, 1).daysTo(first));
    for (int i = 0; i < 7; ++i) {
        const QDate date = first.addDays(i);
        // The first moment that exists on the date, which is 01:00 where the clock change skips
        // midnight.
        const QDateTime start = date.startOfDay(z);
        // The end of day is 23:59:59.999, and whole seconds drop the fraction. One second more is
        // therefore the first instant of the next date, even where that date begins at 01:00.
        const QDateTime end = date.endOfDay(z);
        const double startSeconds = referenceSecondsFromUnix(static_cast<double>(start.toSecsSinceEpoch()));
        const double endSeconds = referenceSecondsFromUnix(static_cast<double>(end.toSecsSinceEpoch()));
        EXPECT_EQ(dayNumber(startSeconds, z), firstNumber + i) << date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(dayNumber(endSeconds, z), firstNumber + i) << date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(dayNumber(endSeconds + 1, z), firstNumber + i + 1) << date.toString(Qt::ISODate).toStdString();
        // dayStart must undo dayNumber exactly; adding a fixed 86400 seconds per day would be an
        // hour off after a 23-hour or 25-hour day.
        EXPECT_EQ(dayStart(firstNumber + i, z), startSeconds) << date.toString(Qt::ISODate).toStdString();
    }
}

// In each week the clock change falls on the fourth day, so dates before, on and after it are
// covered.
INSTANTIATE_TEST_SUITE_P(DayNumberZones, DayNumberAcrossClockChanges,
                         ::testing::Values(ZoneWeek{"Europe/Berlin", 2026, 3, 26},      // 23-hour day
                                           ZoneWeek{"Europe/Berlin", 2026, 10, 22},     // 25-hour day
                                           ZoneWeek{"America/New_York", 2026, 3, 5},
                                           ZoneWeek{"America/New_York", 2026, 10, 29},
                                           ZoneWeek{"America/Sao_Paulo", 2018, 11, 1},  // day began at 01:00
                                           ZoneWeek{"Australia/Lord_Howe", 2026, 4, 2}  // half-hour change
                                           ));

TEST(DayNumber, OddInstantsStayInRange) {
    const QTimeZone utc = QTimeZone::utc();
    const std::int64_t high = dayNumber(std::numeric_limits<double>::max(), utc);
    // Converting an infinite or oversized double to an integer is undefined in C++, so the value
    // has to be limited first.
    const std::int64_t low = dayNumber(-std::numeric_limits<double>::infinity(), utc);
    EXPECT_GT(high, 3'000'000);
    EXPECT_LT(low, -3'000'000);
    EXPECT_EQ(dayNumber(std::nan(""), utc), 0);
    // Days beyond that range start where its last days start.
    for (const std::int64_t day : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        // The extreme day is pulled back to the supported range by dayStart; counting that instant
        // gives the day it really landed on.
        const std::int64_t clamped = dayNumber(dayStart(day, utc), utc);
        EXPECT_GT(std::abs(clamped), 3'000'000) << day;
        // Once limited, the day must be stable: its own start counts as the same day again.
        EXPECT_EQ(dayNumber(dayStart(clamped, utc), utc), clamped) << day;
    }
    // An invalid zone counts in UTC rather than failing.
    EXPECT_EQ(dayNumber(at(utc, 2026, 12, 15, 12), QTimeZone("Not/AZone")), 9479);
}

}  // namespace
}  // namespace zv
