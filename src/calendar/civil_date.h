// Civil dates: the proleptic Gregorian calendar over the same day numbers as the Hebrew dates.
//
// Day number 2 is 1 January 1900 and day number 25569 is 1 January 1970, the start of the
// seconds the system's clock and the time zones count. The Hebrew day of a day number is the
// one whose daylight falls on that civil date: it began at the sunset of the civil date before.
//
// After H. Hinnant, "chrono-Compatible Low-Level Date Algorithms" (civil_from_days and
// days_from_civil), in 64 bits with floor division, so every 32-bit day number converts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zirvan {

struct CivilDate {
    int64_t Year = 0;   // proleptic Gregorian; 0 is 1 BCE
    int32_t Month = 0;  // 1..12
    int32_t Day = 0;    // 1..31
    bool operator==(const CivilDate&) const = default;
};

// Day number of 1 January 1970.
constexpr int64_t kUnixEpochDayNumber = 25569;
// The Julian day number (the count QDate keeps) of day number 0, 30 December 1899. Julian day
// 2440588 is 1 January 1970.
constexpr int64_t kJulianDayOfDayNumberZero = 2440588 - kUnixEpochDayNumber;
static_assert(kJulianDayOfDayNumberZero == 2415019);
constexpr int64_t kSecondsPerDay = 86400;

// The civil date of a day number.
CivilDate CivilFromDayNumber(int64_t dayNumber);
// The day number of a civil date. Month 1..12 and a day within the month are expected; other
// values are carried over arithmetically (day 0 is the last day of the month before).
int64_t DayNumberFromCivil(int64_t year, int32_t month, int32_t day);
// Whether year, month and day name a real date of years 1..9999 (the years a calendar file can
// write).
bool IsWritableCivilDate(int64_t year, int32_t month, int32_t day);
// The day number count civil months after dayNumber, the day lowered to the end of a shorter
// month (31 January + 1 month is 28 or 29 February). count may be negative.
int64_t AddCivilMonths(int64_t dayNumber, int32_t count);

// Seconds from 1970-01-01T00:00Z to 00:00 UTC of the civil date of dayNumber.
constexpr int64_t UtcMidnightSeconds(int64_t dayNumber) {
    return (dayNumber - kUnixEpochDayNumber) * kSecondsPerDay;
}

// Whether year-month-day names a day of the Gregorian calendar (month 1..12, day within it), in
// any year.
bool IsCivilDate(int64_t year, int32_t month, int32_t day);

// ISO 8601 calendar date, "YYYY-MM-DD", for years 0..9999; other years are written with a sign
// and at least four digits ("-0001-01-01", "+10000-01-01"), as ISO 8601 extends them.
std::string IsoDateText(const CivilDate& date);
// Reads exactly "YYYY-MM-DD" (four-digit year 0001..9999, two-digit month and day) naming a
// real date. False, and date unchanged, for anything else.
bool ParseIsoDate(std::string_view text, CivilDate& date);

}  // namespace zirvan
