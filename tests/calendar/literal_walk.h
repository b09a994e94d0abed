// The plain form of the conversion of a day number to a Hebrew date: the calendar walked year by
// year, kept as the reference the fast conversion is measured and checked against.
#pragma once

#include <cstdint>

#include "calendar/hdate.h"

namespace zirvan {

// The conversion of a day number to a Hebrew date in its plain form: the year estimated from
// above (12 months of 29 days) and walked down one year at a time, with truncating division.
// Valid for day numbers after the epoch.
struct Ymd {
    int64_t year;
    int32_t month;
    int64_t day;
    bool operator==(const Ymd&) const = default;
};

inline Ymd LiteralFromDayNumber(int64_t x) {
    const int64_t e = x - 2 + 2067025;
    int64_t y = e / 348 + 1;
    if (NewYearDay(y) != x) {
        if (NewYearDay(y) < x) {
            while (NewYearDay(y + 1) <= x) {
                ++y;
            }
        } else {
            --y;
            while (NewYearDay(y) > x) {
                --y;
            }
        }
    }
    int64_t k = x - NewYearDay(y);
    const int32_t length = YearLength(y);
    const bool leap = IsLeapYear(y);
    int32_t i = 1;
    for (;;) {
        int32_t m = 0;
        switch (i) {
            case 1:
                m = 30;
                break;
            case 2:
                m = length % 10 == 5 ? 30 : 29;
                break;
            case 3:
                m = length % 10 == 3 ? 29 : 30;
                break;
            case 4:
            case 7:
            case 9:
            case 11:
            case 13:
                m = 29;
                break;
            default:
                m = 30;
                break;
        }
        if (k < m) {
            break;
        }
        k -= m;
        i = (i == 5 && !leap) ? i + 2 : i + 1;
    }
    return {y, i, k + 1};
}

// 1 Tishri of a year as the molad reckoning counts it, parts, hours and days one after the
// other, with the four postponements. NewYearDay counts the molad in parts at once.
inline int64_t NewYearDayByHours(int64_t year) {
    // The months before the year: 235 in each whole cycle of 19 years, 12 in each year of the
    // cycle begun and one more for each leap year among them.
    const int64_t r = FloorMod(year - 1, 19);
    const int64_t months = 235 * FloorDiv(year - 1, 19) + 12 * r +
                           (r >= 17   ? 6
                            : r >= 14 ? 5
                            : r >= 11 ? 4
                            : r >= 8  ? 3
                            : r >= 6  ? 2
                            : r >= 3  ? 1
                                      : 0);
    int64_t parts = 793 * months + 204;
    const int64_t hours = FloorDiv(parts, 1080) + 12 * months + 5;
    parts = FloorMod(parts, 1080);
    int64_t days = 29 * months + FloorDiv(hours, 24) + 2;
    const int64_t hour = FloorMod(hours, 24);
    const int64_t moladParts = hour * 1080 + parts;
    int64_t weekday = FloorMod(days, 7);
    const bool leap = FloorMod(7 * year + 1, 19) < 7;
    const bool leapBefore = FloorMod(7 * (year - 1) + 1, 19) < 7;
    if (!leap && weekday == 3 && moladParts >= 9924) {
        days += 2;
    } else if (leapBefore && weekday == 2 && moladParts >= 16789) {
        days += 1;
    } else {
        if (hour >= 18) {
            days += 1;
            weekday = (weekday + 1) % 7;
        }
        if (weekday == 1 || weekday == 4 || weekday == 6) {
            days += 1;
        }
    }
    return days - 2067025 + 2;
}

// The conversion by years and months one at a time, over the whole range the calendar takes:
// the year estimated from the mean year and walked to the one whose 1 Tishri is the last on or
// before the day, then the months of that year walked one by one. The conversion of HDate
// reads the month from a table of the six kinds of year instead; this is what it must equal.
inline Ymd WalkFromDayNumber(int64_t dayNumber) {
    const int64_t e = dayNumber - 2 + 2067025;
    int64_t year = FloorDiv(e * 98496, 35975351) + 1;
    while (NewYearDayByHours(year) > dayNumber) {
        --year;
    }
    while (NewYearDayByHours(year + 1) <= dayNumber) {
        ++year;
    }
    int64_t k = dayNumber - NewYearDayByHours(year);
    const auto length = static_cast<int32_t>(NewYearDayByHours(year + 1) - NewYearDayByHours(year));
    const bool leap = FloorMod(7 * year + 1, 19) < 7;
    int32_t month = 1;
    while (month < 13 && k >= MonthLengthInYear(month, length, leap)) {
        k -= MonthLengthInYear(month, length, leap);
        month += (month == 5 && !leap) ? 2 : 1;
    }
    return {year, month, k + 1};
}

}  // namespace zirvan
