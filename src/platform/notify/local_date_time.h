// A date and time as the device's calendar shows it (local time, no zone attached), and the
// arithmetic on it. Seconds are counted on one uniform civil timeline (every day 86400 s), so
// differences are exact across month and year ends and leap days; a daylight-saving shift
// shows up as an hour gained or lost, as it does on the wall.
#pragma once

#include <cstdint>
#include <string>

namespace tf {

struct LocalDateTime {
    int year = 0;
    int month = 0;  // 1..12
    int date = 0;   // day of the month, 1..31
    int hour = 0;   // 0..23 (24 is accepted and means the next day's first hour)
    int minute = 0;
    int second = 0;

    constexpr bool operator==(const LocalDateTime&) const = default;
};

// A real calendar day (month 1..12, date within the month, year 1..9999) and a time of day
// 0:00:00..24:59:59. The zero record a settings store reads for a missing date is not valid.
bool IsValidDate(const LocalDateTime& t);
// Seconds since 0001-01-01 00:00:00 on the civil timeline; meaningful for valid dates.
int64_t CivilSeconds(const LocalDateTime& t);
// The inverse of CivilSeconds (hours always 0..23).
LocalDateTime FromCivilSeconds(int64_t seconds);
// "2025-01-31 23:05:09", for log lines.
std::string FormatDateTime(const LocalDateTime& t);

inline constexpr int64_t kSecondsPerHour = 3600;
inline constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

}  // namespace tf
