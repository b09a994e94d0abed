#include "calendar/civil_date.h"

#include "calendar/hdate.h"

namespace zirvan {

namespace {

// Days of the 400-year cycle: a whole number of weeks, so weekdays repeat with it too.
constexpr int64_t kDaysPer400Years = 146097;
static_assert(kDaysPer400Years == 400 * 365 + 97);
static_assert(kDaysPer400Years % 7 == 0);

bool IsLeapCivilYear(int64_t year) {
    return FloorMod(year, 4) == 0 && (FloorMod(year, 100) != 0 || FloorMod(year, 400) == 0);
}

int32_t CivilMonthLength(int64_t year, int32_t month) {
    static constexpr int32_t kLengths[1 + 12] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapCivilYear(year)) {
        return 29;
    }
    return month >= 1 && month <= 12 ? kLengths[month] : 0;
}

void AppendDigits(std::string& text, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (digits.size() < static_cast<size_t>(width)) {
        text.append(static_cast<size_t>(width) - digits.size(), '0');
    }
    text += digits;
}

// The value of exactly count ASCII digits at the start of text, or -1.
int64_t Digits(std::string_view text, size_t count) {
    if (text.size() < count) {
        return -1;
    }
    int64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

bool IsCivilDate(int64_t year, int32_t month, int32_t day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= CivilMonthLength(year, month);
}

int64_t DayNumberOfCivil(const CivilDate& date) {
    // days_from_civil: the year is counted from March, so the leap day ends it.
    const int64_t y = date.Year - (date.Month <= 2 ? 1 : 0);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;                                          // [0, 399]
    const int64_t monthFromMarch = date.Month > 2 ? date.Month - 3 : date.Month + 9;  // [0, 11]
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.Day - 1;          // [0, 365]
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int64_t daysFromUnixEpoch = era * kDaysPer400Years + dayOfEra - 719468;
    return daysFromUnixEpoch + kDayNumberOfUnixEpoch;
}

CivilDate CivilOfDayNumber(int64_t dayNumber) {
    // civil_from_days, from the day number's distance to 1 March of year 0.
    const int64_t z = dayNumber - kDayNumberOfUnixEpoch + 719468;
    const int64_t era = FloorDiv(z, kDaysPer400Years);
    const int64_t dayOfEra = z - era * kDaysPer400Years;  // [0, 146096]
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;  // [0, 11]
    CivilDate date;
    date.Day = static_cast<int32_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.Month =
        static_cast<int32_t>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.Year = yearOfEra + era * 400 + (date.Month <= 2 ? 1 : 0);
    return date;
}

std::string IsoDateText(const CivilDate& date) {
    std::string text;
    if (date.Year < 0 || date.Year > 9999) {
        text += date.Year < 0 ? '-' : '+';
        AppendDigits(text, date.Year < 0 ? -date.Year : date.Year, 4);
    } else {
        AppendDigits(text, date.Year, 4);
    }
    text += '-';
    AppendDigits(text, date.Month, 2);
    text += '-';
    AppendDigits(text, date.Day, 2);
    return text;
}

bool ParseIsoDate(std::string_view text, CivilDate& date) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    const int64_t year = Digits(text, 4);
    const int64_t month = Digits(text.substr(5), 2);
    const int64_t day = Digits(text.substr(8), 2);
    if (year < 1 || month < 0 || day < 0 ||
        !IsCivilDate(year, static_cast<int32_t>(month), static_cast<int32_t>(day))) {
        return false;
    }
    date = CivilDate{year, static_cast<int32_t>(month), static_cast<int32_t>(day)};
    return true;
}

}  // namespace zirvan
