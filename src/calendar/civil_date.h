// Civil (proleptic Gregorian) dates and the day numbers of the system.
//
// A day number counts whole days from 30 December 1899 (day 0); 31 December 1899 is day 1 and
// 1 January 1900 day 2, as in hdate.h. The conversions follow Howard Hinnant's
// "chrono-Compatible Low-Level Date Algorithms" (days_from_civil and civil_from_days), shifted
// to that epoch. They are total over every 32-bit day number and every year within +-2^31.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zirvan {

struct CivilDate {
    int64_t Year = 1899;  // astronomical numbering: year 0 is 1 BCE
    int32_t Month = 12;   // 1..12
    int32_t Day = 30;     // 1..31
    bool operator==(const CivilDate&) const = default;
};

// The day number of 1 January 1970, the day 0 of Hinnant's count: 30 December 1899 is 25569
// days before it.
inline constexpr int64_t kDayNumberOfUnixEpoch = 25569;

// Whether year-month-day names a day of the Gregorian calendar (month 1..12, day within it).
bool IsCivilDate(int64_t year, int32_t month, int32_t day);
// The day number of a civil date; the fields must satisfy IsCivilDate and |year| < 2^31.
int64_t DayNumberOfCivil(const CivilDate& date);
// The civil date of a day number, |dayNumber| < 2^40.
CivilDate CivilOfDayNumber(int64_t dayNumber);

// ISO 8601 calendar date, "YYYY-MM-DD", for years 0..9999; other years are written with a sign
// and at least four digits ("-0001-01-01", "+10000-01-01"), as ISO 8601 extends them.
std::string IsoDateText(const CivilDate& date);
// Reads exactly "YYYY-MM-DD" (four-digit year 0001..9999, two-digit month and day) naming a
// real date. False, and date unchanged, for anything else.
bool ParseIsoDate(std::string_view text, CivilDate& date);

}  // namespace zirvan
