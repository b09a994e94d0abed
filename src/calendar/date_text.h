// Names, numerals and the text forms of Hebrew dates.
//
// Texts are UTF-8 and built in logical order, first part first; drawing them right to left is
// the display's business. The language in force is read from the message table's flag
// (non-zero: Hebrew names); the year is always written in Hebrew letters.
#pragma once

#include <string>

#include "calendar/hdate.h"

namespace zirvan {

// Month-name tables, 15 entries each, indexed by month number; entry 0 is empty and entry 14
// names month 7 of a leap year (Adar II).
extern const char* const kHebrewMonthNames[15];
extern const char* const kEnglishMonthNames[15];
// Day-numeral tables, 31 entries: entry i is the numeral of day i + 1.
extern const char* const kHebrewDayNumerals[31];
extern const char* const kEnglishDayNumerals[31];
// Weekday-name tables, 7 entries, Sunday first.
extern const char* const kHebrewWeekdayNames[7];
extern const char* const kEnglishWeekdayNames[7];

// The day-numeral table in use, set by every ApplyLanguage.
extern const char* const* DayNumerals;
// The weekday-name table in use, chosen once by the main window after its texts are loaded.
extern const char* const* WeekdayNames;

// Chooses the Hebrew or English tables by LanguageFlag(): the date's MonthNames and the global
// day numerals.
void ApplyLanguage(HDate& date);
// Chooses the weekday names by LanguageFlag().
void ChooseWeekdayNames();

// The month name of month in year with the given table: entry 14 for month 7 of a leap year.
// A month outside 0..14 has an empty name.
std::string MonthName(const char* const* names, int64_t month, int64_t year);
// The numeral of a day 1..31 in the table in use; empty for any other day.
std::string DayNumeral(int64_t day);

// The year in Hebrew letters, thousands dropped between 5001 and 5999: 5785 -> "תשפה".
std::string YearText(const HDate& date);
// Year, month name and day numeral with a blank between them: "תשפה תשרי א".
std::string DateText(const HDate& date);
// Year and month name: "תשפה חשוון".
std::string MonthYearText(const HDate& date);
// The text of the calendar cell offset days from first, the 1st of the month shown: the month
// name and day numeral of that day, or empty before Tishri and after Elul.
std::string GridDayText(const HDate& first, int32_t offset);

}  // namespace zirvan
