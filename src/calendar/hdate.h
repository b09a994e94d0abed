// The Hebrew date value and its arithmetic.
//
// The calendar is the fixed arithmetic Hebrew calendar: a mean lunation of 29 days 12 hours
// 793 parts, the 19-year cycle of 235 months and the four postponements of 1 Tishri. No table
// of years is used. A day number counts whole days from 30 December 1899 (31 December 1899 is
// day 1, 1 January 1900 day 2, a Monday).
//
// Month numbering (stored in every record of the system):
//   1 Tishri, 2 Cheshvan, 3 Kislev, 4 Tevet, 5 Shevat, 6 Adar I (leap years only),
//   7 Adar (common year) or Adar II (leap year), 8 Nisan, 9 Iyar, 10 Sivan, 11 Tammuz,
//   12 Av, 13 Elul.
//
// CASE STUDY: moving a date by a month when the target month is shorter.
//   The only day that can be missing is the 30th (Cheshvan, Kislev and every 29-day month).
//   Possible answers: lower it to the 29th, carry it to the 1st of the month after, or fail.
//   - AddMonths(n, ClampDay) lowers it to the 29th.
//   - AddMonths(n, FailIfMissing) fails: it returns -1, leaves Month and Year moved and keeps
//     Day and DayNumber as they were.
//   - SetHebrewDate / DayNumberOf never normalise: day 30 of a 29-day month denotes the 1st of
//     the next month, and month 6 of a common year denotes Adar (the same day as month 7).
//   - MonthAfterFor30th skips forward to the first month that has a 30th.
//
// CASE STUDY: a move by a count below 1.
//   AddMonths(0, ...) and AddMonths(-2, ...) both move back exactly one month, as -1 does; the
//   month search of the keeping days relies on AddMonths(0) giving the month before.
//
// Range: every function is total. Day numbers are computed in 64 bits; SetFromDayNumber clamps
// its argument to +-2^34 days (some 47 million years), which holds every 32-bit day number and
// every sum of two of them. Before the epoch of the calendar the same formulas are continued
// with floor division, so conversions round-trip for every 32-bit day number.
#pragma once

#include <cstdint>

namespace zirvan {

// Floor division and its non-negative remainder (b > 0), used wherever a value can be negative.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
constexpr int64_t FloorMod(int64_t a, int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// Saturating conversion of a 64-bit value to a 32-bit field.
constexpr int32_t ClampToInt32(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v));
}

// Modes of AddMonths (only these two are used).
enum MonthMode : int { ClampDay = 0, FailIfMissing = 2 };

// Free functions of the calendar; they depend on the year only.

// Leap years are those whose year mod 19 is 0, 3, 6, 8, 11, 14 or 17.
constexpr bool IsLeapYear(int64_t year) {
    constexpr uint32_t kLeapPlaces =
        (1u << 0) | (1u << 3) | (1u << 6) | (1u << 8) | (1u << 11) | (1u << 14) | (1u << 17);
    return ((kLeapPlaces >> FloorMod(year, 19)) & 1u) != 0;
}
// Months elapsed from the epoch to 1 Tishri of year: 235 months in 19 years, the leap months
// spread as the cycle places them.
constexpr int64_t MonthsBeforeYear(int64_t year) {
    return FloorDiv(235 * year - 234, 19);
}
// Day number of 1 Tishri of year: the molad of Tishri and the four postponements.
// NewYearDay(5785) = 45568, Thursday 3 October 2024.
int64_t NewYearDay(int64_t year);
// NewYearDay(year + 1) - NewYearDay(year): 353..355 or 383..385.
int32_t YearLength(int64_t year);
// Length of month 1..13 in year (month 6 has 0 days in a common year). Any other month: 0.
int32_t MonthLength(int32_t month, int64_t year);
// Length of month 1..13 in a year of the given length (353..355, 383..385) and leap status;
// any other month: 0. The one table of month lengths, for callers that know the year already.
int32_t MonthLengthInYear(int32_t month, int32_t yearLength, bool leap);
// Day number of day d of month m of year y, without clamping: day 30 of a 29-day month is the
// 1st of the next month, month 6 of a common year is Adar. Months past 13 count a whole year.
int64_t DayNumberOf(int64_t year, int32_t month, int64_t day);
// Weekday of a day number: 1 = Sunday .. 7 = Saturday (day number 1 is a Sunday).
int32_t Weekday(int64_t dayNumber);
// Single-month steps from fromMonth to the first month, in the direction of step (+1 or -1),
// that bears the number toMonth (years are not compared; month 6 is met in leap years only).
// Months outside 1..13 give 0.
int32_t MonthSteps(int32_t fromMonth, int64_t fromYear, int32_t toMonth, int32_t step);

// A Hebrew date with its day number: a plain value, made and copied without looking at the
// language of the interface. Only its texts (date_text.h) follow the language.
struct HDate {
    int32_t Day = 0;    // 1..30
    int32_t Month = 0;  // 1..13, 6 = Adar I, 7 = Adar or Adar II
    int32_t Year = 0;   // years from creation, e.g. 5785
    int64_t DayNumber = 0;
    // The 15-entry month-name table of its texts, set by ApplyLanguage (date_text.h); nullptr
    // names the month in the language in force when a text is made.
    const char* const* MonthNames = nullptr;

    // DayNumber 0; Day, Month and Year carry no date yet.
    HDate() = default;
    // SetHebrewDate.
    HDate(int32_t year, int32_t month, int32_t day);

    // Stores the three numbers unchanged and sets DayNumber = DayNumberOf(year, month, day).
    void SetHebrewDate(int32_t year, int32_t month, int32_t day);
    // Converts a day number to year, month and day; stores the day number. With toFirstOfMonth
    // the date becomes the 1st of its month.
    void SetFromDayNumber(int64_t dayNumber, bool toFirstOfMonth = false);
    // Moves the date by whole months: count >= 1 moves forward count months, anything below 1
    // moves back exactly one month. Returns 1, or -1 in mode FailIfMissing when the target month
    // lacks the day (Month and Year moved, Day and DayNumber unchanged).
    int AddMonths(int32_t count, MonthMode mode);
    // The Month a fresh copy (from DayNumber) reaches by AddMonths(count, mode).
    int32_t MonthAfter(int32_t count, MonthMode mode) const;
    // As MonthAfter, but a date on the 30th goes on to the first month, count months or later,
    // that has a 30th.
    int32_t MonthAfterFor30th(int32_t count, MonthMode mode) const;
    // Signed Hebrew months from this date to other; the 30th counts with the following month.
    int32_t MonthsBetween(const HDate& other) const;
    // MonthsBetween this date and the date of a day number.
    int32_t MonthsUntil(int64_t dayNumber) const;
    // MonthLength of month in year; a year below 0 means this date's Year.
    int32_t MonthLength(int32_t month, int64_t year = -1) const;
};

}  // namespace zirvan
