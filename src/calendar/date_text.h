// Names, numerals and the text forms of Hebrew dates.
//
// Texts are UTF-8 and built in logical order, first part first; drawing them right to left is
// the display's business. The language is applied where the names are produced: a date that
// carries a month-name table (ApplyLanguage) is named by it, with the day numerals of the same
// language; any other date in the language in force when its text is made, read from the
// message table's flag (non-zero: Hebrew names). The year is always written in Hebrew letters.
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

// The weekday-name table in use, chosen once by the main window after its texts are loaded.
extern const char* const* WeekdayNames;

// Gives the date the month-name table of the language in force (LanguageFlag()): its texts keep
// that language, whatever the flag reads later.
void ApplyLanguage(HDate& date);
// Chooses the weekday names by LanguageFlag().
void ChooseWeekdayNames();

// The month name of month in year with the given table: entry 14 for month 7 of a leap year.
// A month outside 0..14 has an empty name.
std::string MonthName(const char* const* names, int64_t month, int64_t year);
// The numeral of a day 1..31 in the language in force; empty for any other day.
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
