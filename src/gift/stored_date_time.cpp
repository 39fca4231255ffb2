/*
 * Moves a date and time between the clock, a struct and six integer settings. The constructor
 * chosen decides the effect: no arguments reads the clock, a name alone reads the store, and a
 * name with values writes to it. Store goes through the writing one.
 */
#include "gift/stored_date_time.h"

#include <utility>

#include "gift/real_clock.h"
#include "progress/settings_access.h"

namespace tf {

namespace {
using keys::TimeField;
}  // namespace

StoredDateTime::StoredDateTime() {
    const LocalDateTime now = RealClock::Current().Now();
    year = now.year;
    month = now.month;
    date = now.date;
    hour = now.hour;
    minute = now.minute;
    second = now.second;
}

StoredDateTime::StoredDateTime(std::string type_) : type(std::move(type_)) {
    // Keys are built from the member `type`, since type_ has already been moved from.
    year = ReadSetting(keys::TimeRecord(TimeField::year, type));
    month = ReadSetting(keys::TimeRecord(TimeField::month, type));
    date = ReadSetting(keys::TimeRecord(TimeField::date, type));
    hour = ReadSetting(keys::TimeRecord(TimeField::hour, type));
    minute = ReadSetting(keys::TimeRecord(TimeField::minute, type));
    second = ReadSetting(keys::TimeRecord(TimeField::second, type));
}

StoredDateTime::StoredDateTime(std::string type_, int year_, int month_, int date_, int hour_, int minute_,
                               int second_)
    : type(std::move(type_)),
      year(year_),
      month(month_),
      date(date_),
      hour(hour_),
      minute(minute_),
      second(second_) {
    // Constructing an object this way is itself the write, so even a discarded temporary replaces
    // the record's six values.
    WriteSetting(keys::TimeRecord(TimeField::year, type), year);
    WriteSetting(keys::TimeRecord(TimeField::month, type), month);
    WriteSetting(keys::TimeRecord(TimeField::date, type), date);
    WriteSetting(keys::TimeRecord(TimeField::hour, type), hour);
    WriteSetting(keys::TimeRecord(TimeField::minute, type), minute);
    WriteSetting(keys::TimeRecord(TimeField::second, type), second);
}

StoredDateTime StoredDateTime::Store(std::string type, const LocalDateTime& t) {
    return StoredDateTime(std::move(type), t.year, t.month, t.date, t.hour, t.minute, t.second);
}

}  // namespace tf
