// Day numbers as Qt's dates. Day number 0 is 30 December 1899; the interface, the place and the
// tools convert between the two here and nowhere else.
#pragma once

#include <QDate>
#include <cstdint>
#include <limits>

#include "calendar/civil_date.h"

namespace zirvan::ui {

// The QDate of a day number: every 32-bit day number has one; a day number beyond QDate's
// range gives an invalid date.
inline QDate DateOfDayNumber(int64_t dayNumber) {
    if (dayNumber > std::numeric_limits<int64_t>::max() - kJulianDayOfDayNumberZero) {
        return QDate();
    }
    return QDate::fromJulianDay(kJulianDayOfDayNumberZero + dayNumber);
}

// The day number of a date; 0 for an invalid date, as QDate::daysTo counts it.
inline int64_t DayNumberOfDate(const QDate& date) {
    return date.isValid() ? date.toJulianDay() - kJulianDayOfDayNumberZero : 0;
}

}  // namespace zirvan::ui
