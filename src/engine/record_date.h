// The Hebrew date of a record, read from the fields that hold it.
//
// Every record of the lists is made by MakeSeeing or moved by SetDate, which keep HebYear,
// HebMonth and HebDay in step with DayNumber; the date rules ask for the date of the same seeing
// many times over, so it is read from those fields instead of being converted again. A record
// whose fields do not hold a date at all (never set) is converted from its day number.
#pragma once

#include "calendar/hdate.h"
#include "engine/netuni_day.h"

namespace zirvan {

inline HDate RecordDate(const NetuniDay& record) {
    HDate date;
    const bool held = record.HebDay >= 1 && record.HebDay <= 30 && record.HebMonth >= 1 &&
                      record.HebMonth <= 13 && (record.HebMonth != 6 || IsLeapYear(record.HebYear));
    if (!held) {
        date.SetFromDayNumber(record.DayNumber, false);
        return date;
    }
    date.Year = record.HebYear;
    date.Month = record.HebMonth;
    date.Day = record.HebDay;
    date.DayNumber = record.DayNumber;
    return date;
}

}  // namespace zirvan
