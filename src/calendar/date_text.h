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
// The English names of the exported seeing files (the tab-separated export and the table),
// kept as those files have always spelled them ("Teves", "Adar A", "Adar (B)").
extern const char* const kFileEnglishMonthNames[15];
// Day-numeral tables, 31 entries: entry i is the numeral of day i + 1.
extern const char* const kHebrewDayNumerals[31];
extern const char* const kEnglishDayNumerals[31];
// Weekday-name tables, 7 entries, Sunday first.
extern const char* const kHebrewWeekdayNames[7];
extern const char* const kEnglishWeekdayNames[7];

// The weekday-name table in use, chosen once by the main window after its texts are loaded.
extern const char* const* WeekdayNames;

// The language of a name where its caller chooses it, whatever the language flag reads: the
// window's interface language, the report's --language.
enum class NameLanguage { Hebrew, English };

// Gives the date the month-name table of the language in force (LanguageFlag()): its texts keep
// that language, whatever the flag reads later.
void ApplyLanguage(HDate& date);
// The same for a date written into an exported file: in English its file spellings.
void ApplyFileLanguage(HDate& date);
// Chooses the weekday names by LanguageFlag().
void ChooseWeekdayNames();
// Chooses the weekday names of language.
void ChooseWeekdayNames(NameLanguage language);
// The name of weekday 1 (Sunday) .. 7 in language; empty for any other.
std::string WeekdayName(int64_t weekday, NameLanguage language);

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
// The Hebrew date of a day as a sentence names it, day, month and year: "י ניסן תשפה",
// "10 Nisan 5785". A day past the numerals (never in a date the calendar gives) keeps its digits.
std::string DateName(int64_t dayNumber, NameLanguage language);
// The Hebrew date of a day as the tables show it: in Hebrew DateText with the Hebrew names
// ("תשפה ניסן י"), in English day, month and year in English ("10 Nisan 5785").
std::string TableDateText(int64_t dayNumber, NameLanguage language);
// The text of the calendar cell offset days from first, the 1st of the month shown: the month
// name and day numeral of that day, or empty before Tishri and after Elul.
std::string GridDayText(const HDate& first, int32_t offset);

}  // namespace zirvan
