#include "calendar/civil_date.h"

#include "calendar/hdate.h"

namespace zirvan {

namespace {

// Days from 1 March of year 0 to 30 December 1899 (day number 0).
constexpr int64_t kMarchZeroToDayNumberZero = 693899;

bool IsLeap(int64_t year) {
    return FloorMod(year, 4) == 0 && (FloorMod(year, 100) != 0 || FloorMod(year, 400) == 0);
}

int32_t DaysInMonth(int64_t year, int32_t month) {
    constexpr int32_t kDays[1 + 12] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month];
}

}  // namespace

CivilDate CivilFromDayNumber(int64_t dayNumber) {
    const int64_t z = dayNumber + kMarchZeroToDayNumberZero;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;                                       // [0, 146096]
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
    CivilDate date;
    date.Day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);  // [1, 31]
    date.Month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);   // [1, 12]
    date.Year = yoe + era * 400 + (date.Month <= 2 ? 1 : 0);
    return date;
}

int64_t DayNumberFromCivil(int64_t year, int32_t month, int32_t day) {
    // Months outside 1..12 move the year first, so that the formula sees 1..12.
    const int64_t m0 = int64_t{month} - 1;
    year += FloorDiv(m0, 12);
    const int64_t m = FloorMod(m0, 12) + 1;  // [1, 12]
    const int64_t y = m <= 2 ? year - 1 : year;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;  // [0, 399]
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - kMarchZeroToDayNumberZero;
}

bool IsWritableCivilDate(int64_t year, int32_t month, int32_t day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int64_t AddCivilMonths(int64_t dayNumber, int32_t count) {
    const CivilDate date = CivilFromDayNumber(dayNumber);
    const int64_t months = date.Year * 12 + (date.Month - 1) + count;
    const int64_t year = FloorDiv(months, 12);
    const auto month = static_cast<int32_t>(FloorMod(months, 12) + 1);
    const int32_t last = DaysInMonth(year, month);
    return DayNumberFromCivil(year, month, date.Day < last ? date.Day : last);
}

namespace {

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
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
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
