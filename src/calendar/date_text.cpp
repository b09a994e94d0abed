#include "calendar/date_text.h"

#include "calendar/message_table.h"

namespace zirvan {

const char* const kHebrewMonthNames[15] = {
    "",     "תשרי", "חשוון", "כסלו", "טבת", "שבט",  "אדר א", "אדר",
    "ניסן", "אייר", "סיוון", "תמוז", "אב",  "אלול", "אדר ב",
};

// One spelling in every English text of the window, the report and the README.
const char* const kEnglishMonthNames[15] = {
    "",      "Tishrei", "Cheshvan", "Kislev", "Tevet", "Shevat", "Adar I",  "Adar",
    "Nisan", "Iyar",    "Sivan",    "Tamuz",  "Av",    "Elul",   "Adar II",
};

// The English names the exported files have always been written with: their bytes stay.
const char* const kFileEnglishMonthNames[15] = {
    "",      "Tishrei", "Cheshvan", "Kislev", "Teves", "Shevat", "Adar A",   "Adar",
    "Nisan", "Iyar",    "Sivan",    "Tamuz",  "Av",    "Elul",   "Adar (B)",
};

const char* const kHebrewDayNumerals[31] = {
    "א",  "ב",  "ג",  "ד", "ה",  "ו",  "ז",  "ח",  "ט",  "י",  "יא", "יב", "יג", "יד", "טו", "טז",
    "יז", "יח", "יט", "כ", "כא", "כב", "כג", "כד", "כה", "כו", "כז", "כח", "כט", "ל",  "לא",
};

const char* const kEnglishDayNumerals[31] = {
    "(1)א",   "(2)ב",   "(3)ג",   "(4)ד",   "(5)ה",   "(6)ו",   "(7)ז",   "(8)ח",
    "(9)ט",   "(10)י",  "(11)יא", "(12)יב", "(13)יג", "(14)יד", "(15)טו", "(16)טז",
    "(17)יז", "(18)יח", "(19)יט", "(20)כ",  "(21)כא", "(22)כב", "(23)כג", "(24)כד",
    "(25)כה", "(26)כו", "(27)כז", "(28)כח", "(29)כט", "(30)ל",  "(31)לא",
};

const char* const kHebrewWeekdayNames[7] = {
    "יום א", "יום ב", "יום ג", "יום ד", "יום ה", "יום ו", "שבת",
};

const char* const kEnglishWeekdayNames[7] = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Shabbat",
};

const char* const* WeekdayNames = kEnglishWeekdayNames;

namespace {

constexpr const char* kHundreds[10] = {"", "ק", "ר", "ש", "ת", "תק", "תר", "תש", "תת", "תתק"};
constexpr const char* kTens[10] = {"", "י", "כ", "ל", "מ", "נ", "ס", "ע", "פ", "צ"};
constexpr const char* kUnits[10] = {"", "א", "ב", "ג", "ד", "ה", "ו", "ז", "ח", "ט"};

bool HebrewInForce() {
    return LanguageFlag() != 0;
}

// The month names of a date's texts: its own table, else those of the language in force.
const char* const* NamesOf(const HDate& date) {
    if (date.MonthNames != nullptr) {
        return date.MonthNames;
    }
    return HebrewInForce() ? kHebrewMonthNames : kEnglishMonthNames;
}

// The day numerals that go with a month-name table: the English ones with the English names.
const char* const* NumeralsFor(const char* const* monthNames) {
    return monthNames == kEnglishMonthNames || monthNames == kFileEnglishMonthNames
               ? kEnglishDayNumerals
               : kHebrewDayNumerals;
}

std::string NumeralIn(const char* const* numerals, int64_t day) {
    if (day < 1 || day > 31) {
        return {};
    }
    return numerals[day - 1];
}

}  // namespace

void ApplyLanguage(HDate& date) {
    date.MonthNames = HebrewInForce() ? kHebrewMonthNames : kEnglishMonthNames;
}

void ApplyFileLanguage(HDate& date) {
    date.MonthNames = HebrewInForce() ? kHebrewMonthNames : kFileEnglishMonthNames;
}

void ChooseWeekdayNames() {
    WeekdayNames = HebrewInForce() ? kHebrewWeekdayNames : kEnglishWeekdayNames;
}

void ChooseWeekdayNames(NameLanguage language) {
    WeekdayNames = language == NameLanguage::Hebrew ? kHebrewWeekdayNames : kEnglishWeekdayNames;
}

std::string WeekdayName(int64_t weekday, NameLanguage language) {
    if (weekday < 1 || weekday > 7) {
        return {};
    }
    return (language == NameLanguage::Hebrew ? kHebrewWeekdayNames
                                             : kEnglishWeekdayNames)[weekday - 1];
}

std::string MonthName(const char* const* names, int64_t month, int64_t year) {
    if (month == 7 && IsLeapYear(year)) {
        return names[14];
    }
    if (month < 0 || month > 14) {
        return {};
    }
    return names[month];
}

std::string DayNumeral(int64_t day) {
    return NumeralIn(HebrewInForce() ? kHebrewDayNumerals : kEnglishDayNumerals, day);
}

std::string YearText(const HDate& date) {
    int32_t y = date.Year;
    if (y > 5000 && y < 6000) {
        y -= 5000;
    }
    // Truncating division: a negative year has no digit in 1..9 and gives no letters.
    const int32_t h = y / 100;
    const int32_t t = (y % 100) / 10;
    const int32_t u = y % 10;
    std::string text;
    if (h >= 1 && h <= 9) {
        text += kHundreds[h];
    }
    if (t == 1 && (u == 5 || u == 6)) {
        text += u == 5 ? "טו" : "טז";  // 15 and 16 are not written with the letters of God's name
        return text;
    }
    if (t >= 1 && t <= 9) {
        text += kTens[t];
    }
    if (u >= 1 && u <= 9) {
        text += kUnits[u];
    }
    return text;
}

std::string DateText(const HDate& date) {
    const char* const* names = NamesOf(date);
    return YearText(date) + " " + MonthName(names, date.Month, date.Year) + " " +
           NumeralIn(NumeralsFor(names), date.Day);
}

std::string MonthYearText(const HDate& date) {
    return YearText(date) + " " + MonthName(NamesOf(date), date.Month, date.Year);
}

std::string DateName(int64_t dayNumber, NameLanguage language) {
    HDate date;
    date.SetFromDayNumber(dayNumber, false);
    if (language == NameLanguage::Hebrew) {
        return (date.Day >= 1 && date.Day <= 30 ? std::string(kHebrewDayNumerals[date.Day - 1])
                                                : std::to_string(date.Day)) +
               " " + MonthName(kHebrewMonthNames, date.Month, date.Year) + " " + YearText(date);
    }
    return std::to_string(date.Day) + " " + MonthName(kEnglishMonthNames, date.Month, date.Year) +
           " " + std::to_string(date.Year);
}

std::string TableDateText(int64_t dayNumber, NameLanguage language) {
    if (language == NameLanguage::English) {
        return DateName(dayNumber, language);
    }
    HDate date;
    date.MonthNames = kHebrewMonthNames;
    date.SetFromDayNumber(dayNumber, false);
    return DateText(date);
}

std::string GridDayText(const HDate& first, int32_t offset) {
    int64_t m = first.Month;
    int64_t o = offset;
    if (first.Day + o >= 30) {
        const int64_t rest = o - MonthLength(first.Month, first.Year);
        if (rest >= 0) {
            o = rest;
            m += 1;
            if (m == 6 && !IsLeapYear(first.Year)) {
                m = 7;
            }
            if (m > 13) {
                return {};
            }
        }
    } else if (first.Day + o <= 0) {
        m -= 1;
        if (m == 6 && !IsLeapYear(first.Year)) {
            m = 5;
        }
        if (m < 1) {
            return {};
        }
        o += MonthLength(static_cast<int32_t>(m), first.Year);
    }
    const char* const* names = NamesOf(first);
    return MonthName(names, m, first.Year) + " " + NumeralIn(NumeralsFor(names), first.Day + o);
}

}  // namespace zirvan
