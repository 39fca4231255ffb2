/*
 * Converts between calendar dates and one running count of seconds, using a day number as the step
 * between. CivilSeconds and FromCivilSeconds are mirror images, and both shift between day numbers
 * based on 1970 and the timeline's start in year 1.
 */
#include "platform/notify/local_date_time.h"

#include <cstdio>

namespace tf {

namespace {

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; IsValidDate tests it first.
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end, where it shifts no other month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Undoes DaysFromCivil. Day 0 becomes 719468, which is era 4, year 369 of the era, day 306 of a
// March-based year: 1970-01-01.
void CivilFromDays(int64_t z, int& year, int& month, int& date) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    date = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

const int64_t kEpochOffsetDays = -DaysFromCivil(1, 1, 1);

}  // namespace

bool IsValidDate(const LocalDateTime& t) {
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12) return false;
    if (t.date < 1 || t.date > DaysInMonth(t.year, t.month)) return false;
    return t.hour >= 0 && t.hour <= 24 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

int64_t CivilSeconds(const LocalDateTime& t) {
    const int64_t days = DaysFromCivil(t.year, t.month, t.date) + kEpochOffsetDays;
    // Hour 24 needs no special case: January 31 24:30:00 adds a full day and equals February 1
    // 00:30:00.
    return days * kSecondsPerDay + t.hour * kSecondsPerHour + t.minute * 60 + t.second;
}

LocalDateTime FromCivilSeconds(int64_t seconds) {
    int64_t days = seconds / kSecondsPerDay;
    int64_t rest = seconds % kSecondsPerDay;
    // Division truncates toward zero, so -1 gives day 0 and rest -1; this turns it into day -1 and
    // 86399, or 23:59:59 the day before.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    LocalDateTime t;
    CivilFromDays(days - kEpochOffsetDays, t.year, t.month, t.date);
    t.hour = static_cast<int>(rest / kSecondsPerHour);
    t.minute = static_cast<int>(rest % kSecondsPerHour / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::string FormatDateTime(const LocalDateTime& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.date, t.hour, t.minute,
                  t.second);
    return buf;
}

}  // namespace tf
