#include "engine/rule_lookups.h"

namespace zirvan {

MonthMoves::MonthMoves() {
    for (KnownYear& k : known_) {
        k.year = INT64_MIN;  // no year is kept yet
    }
}

// The months of a year, met once: Cheshvan has 30 days in a complete year (355 or 385),
// Kislev 29 in a deficient one (353 or 383), Adar I exists in leap years only.
const MonthMoves::KnownYear& MonthMoves::Meet(KnownYear& k, int64_t year) {
    k.year = year;
    const int64_t newYear = NewYearDay(year);
    const auto yearLength = static_cast<int32_t>(NewYearDay(year + 1) - newYear);
    const bool leap = IsLeapYear(year);
    k.monthsBefore = MonthsBeforeYear(year);
    k.newYear = newYear;
    k.leap = leap;
    int32_t offset = 0;
    k.monthOffset[0] = 0;
    k.monthLength[0] = 0;
    for (int32_t month = 1; month <= 13; ++month) {
        const int32_t length = MonthLengthInYear(month, yearLength, leap);
        k.monthOffset[month] = static_cast<int16_t>(offset);
        k.monthLength[month] = static_cast<int8_t>(length);
        offset += length;
    }
    return k;
}

int MonthMoves::AddMonths(HDate& date, int32_t count, MonthMode mode) {
    // The plain case: a month that exists, a day of a month, fewer steps than a cycle of 19
    // years and a year not near the ends of the range. Anything else is left to the date
    // itself.
    const bool plain = date.Month >= 1 && date.Month <= 13 && date.Day >= 1 && date.Day <= 30 &&
                       count <= 235 && date.Year > -kFarYear && date.Year < kFarYear;
    if (!plain) {
        return date.AddMonths(count, mode);
    }
    const bool fromLeap = IsLeapYear(date.Year);
    if (date.Month == 6 && !fromLeap) {
        return date.AddMonths(count, mode);
    }
    const int32_t steps = count >= 1 ? count : -1;
    // Month by month, every step goes to the next month that exists: the same as counting the
    // months from the epoch, adding the steps and reading the year and month back.
    const auto placeOf = [](int32_t month, bool leap) {
        return month - (leap || month < 6 ? 1 : 2);  // 0 for Tishri
    };
    const int64_t month = MonthsBeforeYear(date.Year) + placeOf(date.Month, fromLeap) + steps;
    const int64_t year = FloorDiv(19 * month + 252, 235);
    const KnownYear& to = Year(year);
    const auto place = static_cast<int32_t>(month - to.monthsBefore);
    date.Year = static_cast<int32_t>(year);
    date.Month = place + (to.leap || place < 5 ? 1 : 2);
    if (to.monthLength[date.Month] < date.Day) {
        if (mode == FailIfMissing) {
            return -1;
        }
        date.Day -= 1;
    }
    date.DayNumber = to.newYear + to.monthOffset[date.Month] + date.Day - 1;
    return 1;
}

}  // namespace zirvan
