#include "engine/rule_lookups.h"

namespace zirvan {

MonthMoves::MonthMoves() {
    for (KnownYear& k : known_) {
        k.year = INT64_MIN;  // no year is kept yet
        k.newYear = 0;
    }
}

int64_t MonthMoves::NewYear(int64_t year) {
    KnownYear& k = known_[static_cast<size_t>(FloorMod(year, kKnownYears))];
    if (k.year != year) {
        k.year = year;
        k.newYear = NewYearDay(year);
    }
    return k.newYear;
}

// The month lengths of the calendar: Cheshvan has 30 days in a complete year (355 or 385),
// Kislev 29 in a deficient one (353 or 383), Adar I exists in leap years only.
int32_t MonthMoves::LengthOfMonth(int32_t month, int64_t year) {
    switch (month) {
        case 1:
        case 5:
        case 8:
        case 10:
        case 12:
            return 30;
        case 2:
            return (NewYear(year + 1) - NewYear(year)) % 10 == 5 ? 30 : 29;
        case 3:
            return (NewYear(year + 1) - NewYear(year)) % 10 == 3 ? 29 : 30;
        case 6:
            return IsLeapYear(year) ? 30 : 0;
        case 4:
        case 7:
        case 9:
        case 11:
        case 13:
            return 29;
        default:
            return 0;
    }
}

// As DayNumberOf, for a month 1..13.
int64_t MonthMoves::DayNumberIn(int64_t year, int32_t month, int64_t day) {
    int64_t n = NewYear(year);
    for (int32_t i = 1; i < month; ++i) {
        n += LengthOfMonth(i, year);
    }
    return n + day - 1;
}

int MonthMoves::AddMonths(HDate& date, int32_t count, MonthMode mode) {
    // The plain case: a month that exists, a day of a month and fewer steps than a cycle of 19
    // years. Anything else is left to the date itself.
    const bool plain = date.Month >= 1 && date.Month <= 13 &&
                       (date.Month != 6 || IsLeapYear(date.Year)) && date.Day >= 1 &&
                       date.Day <= 30 && count <= 235;
    if (!plain) {
        return date.AddMonths(count, mode);
    }
    const int32_t step = count >= 1 ? 1 : -1;
    const int32_t steps = count >= 1 ? count : 1;
    for (int32_t s = 0; s < steps; ++s) {
        date.Month += step;
        if (!IsLeapYear(date.Year) && date.Month == 6) {
            date.Month += step;
        }
        if (date.Month == 14) {
            date.Month = 1;
            date.Year = ClampToInt32(int64_t{date.Year} + 1);
        }
        if (date.Month == 0) {
            date.Month = 13;
            date.Year = ClampToInt32(int64_t{date.Year} - 1);
        }
    }
    if (LengthOfMonth(date.Month, date.Year) < date.Day) {
        if (mode == FailIfMissing) {
            return -1;
        }
        date.Day -= 1;
    }
    date.DayNumber = DayNumberIn(date.Year, date.Month, date.Day);
    return 1;
}

}  // namespace zirvan
