// StoredDateTime: a date-time record of the timed gift, kept in the settings store as six int keys,
// the field name followed by the record's name ("hourtimeTarget123432", ...).
#pragma once

#include <string>

#include "platform/notify/local_date_time.h"

namespace tf {

struct StoredDateTime {
    std::string type;  // the record's name
    int year = 0, month = 0, date = 0, hour = 0, minute = 0, second = 0;

    // The device's date and time now (through RealClock), nothing stored.
    StoredDateTime();
    // Reads the record `type` from the store (a missing field reads 0).
    explicit StoredDateTime(std::string type);
    // Sets the fields and writes all six keys of `type`.
    StoredDateTime(std::string type, int year, int month, int date, int hour, int minute, int second);

    LocalDateTime dateTime() const { return {year, month, date, hour, minute, second}; }
    // Writes `t` as the record `type` and returns it.
    static StoredDateTime Store(std::string type, const LocalDateTime& t);
};

}  // namespace tf
