#include "calendar/hdate.h"

namespace zirvan {

namespace {

// The count of days of the molad reckoning (E) of 1 January 1900 is 2067025 + 2 - 2 = 2067025;
// day number n corresponds to E = n - 2 + 2067025.
constexpr int64_t kEpochOffset = 2067025;

// Parts (1080 to the hour) in a day and in a mean lunation (29 days 12 hours 793 parts), and
// the first molad: 5 hours 204 parts of day 2 of the count of days.
constexpr int64_t kPartsPerDay = 24 * 1080;
constexpr int64_t kPartsPerLunation = 29 * kPartsPerDay + 12 * 1080 + 793;
constexpr int64_t kFirstMolad = 2 * kPartsPerDay + 5 * 1080 + 204;

// Day numbers are clamped to this range before conversion (see the header).
constexpr int64_t kDayNumberLimit = int64_t{1} << 34;

// 235 months make 19 years exactly, so moving a valid date by 235 months adds 19 years.
constexpr int32_t kMonthsPerCycle = 235;
constexpr int32_t kYearsPerCycle = 19;

bool IsValidMonth(int32_t month, int64_t year) {
    return month >= 1 && month <= 13 && (month != 6 || IsLeapYear(year));
}

constexpr int32_t MonthLengthOf(int32_t month, int32_t yearLength, bool leap) {
    switch (month) {
        case 1:
        case 5:
        case 8:
        case 10:
        case 12:
            return 30;
        case 2:  // Cheshvan: 30 in a complete year (355 or 385 days)
            return yearLength % 10 == 5 ? 30 : 29;
        case 3:  // Kislev: 29 in a deficient year (353 or 383 days)
            return yearLength % 10 == 3 ? 29 : 30;
        case 6:
            return leap ? 30 : 0;
        case 4:
        case 7:
        case 9:
        case 11:
        case 13:
            return 29;
        default:
            return 0;
    }
}

}  // namespace

int32_t MonthLengthInYear(int32_t month, int32_t yearLength, bool leap) {
    return MonthLengthOf(month, yearLength, leap);
}

namespace {

// Day number of 1 Tishri of the year that begins `months` months after the epoch (its
// MonthsBeforeYear), given whether that year and the year before it are leap years.
[[gnu::always_inline]] constexpr int64_t NewYearDayAfterMonths(int64_t months, bool leap,
                                                               bool leapBefore) {
    // The molad of Tishri in parts (1080 to the hour) from the beginning of the count of days:
    // each month a mean lunation of 29 days 12 hours 793 parts on from the first molad, at
    // 5 hours 204 parts of day 2.
    const int64_t molad = kPartsPerLunation * months + kFirstMolad;
    int64_t days = FloorDiv(molad, kPartsPerDay);
    const int64_t moladParts = molad - days * kPartsPerDay;  // [0, 25919] into its day
    const int64_t hour = moladParts / 1080;                  // [0, 23]
    int64_t weekday = FloorMod(days, 7);                     // 1 Sunday .. 6 Friday, 0 Saturday
    if (!leap && weekday == 3 && moladParts >= 9924) {
        days += 2;  // a common year may not begin on a Tuesday past 9h 204p
    } else if (leapBefore && weekday == 2 && moladParts >= 16789) {
        days += 1;  // after a leap year, not on a Monday past 15h 589p
    } else {
        if (hour >= 18) {  // molad zaken: past noon
            days += 1;
            weekday = (weekday + 1) % 7;
        }
        if (weekday == 1 || weekday == 4 || weekday == 6) {  // lo ADU rosh
            days += 1;
        }
    }
    return days - kEpochOffset + 2;
}

// The first day of each month of a year, counted from 1 Tishri, by the month's place in the
// year (Tishri first, Elul last; a common year has 12 places, a leap year 13), for each of the
// six kinds of year: 353, 354 and 355 days, then 383, 384 and 385. The entry after the last
// month is the length of the year.
struct YearKind {
    int32_t start[14];
};
constexpr YearKind MakeYearKind(int32_t yearLength) {
    YearKind kind{};
    const bool leap = yearLength > 355;
    int32_t place = 0;
    int32_t start = 0;
    for (int32_t month = 1; month <= 13; ++month) {
        const int32_t length = MonthLengthOf(month, yearLength, leap);
        if (length == 0) {
            continue;  // Adar I of a common year
        }
        kind.start[place++] = start;
        start += length;
    }
    for (; place < 14; ++place) {
        kind.start[place] = start;
    }
    return kind;
}
constexpr YearKind kYearKinds[6] = {MakeYearKind(353), MakeYearKind(354), MakeYearKind(355),
                                    MakeYearKind(383), MakeYearKind(384), MakeYearKind(385)};

// The new years of the years that nearly every conversion meets, 5661 to 6300 (September 1900
// to 2540), reckoned once by the compiler: a day of those years finds its year among them
// instead of from the molad. kNewYears.day[i] is the day number of 1 Tishri of year
// kFirstTableYear + i; the last entry ends the last year.
constexpr int64_t kFirstTableYear = 5661;
constexpr int64_t kTableYears = 640;
struct NewYearTable {
    int32_t day[kTableYears + 1];
};
constexpr NewYearTable MakeNewYearTable() {
    NewYearTable table{};
    for (int64_t i = 0; i <= kTableYears; ++i) {
        const int64_t year = kFirstTableYear + i;
        table.day[i] = static_cast<int32_t>(
            NewYearDayAfterMonths(MonthsBeforeYear(year), IsLeapYear(year), IsLeapYear(year - 1)));
    }
    return table;
}
constexpr NewYearTable kNewYears = MakeNewYearTable();
// Years per day, scaled by 2^32: 19 years are 235 mean lunations of 29.530594 days. The year
// estimated from it is at most one off, which the table then puts right.
constexpr int64_t kYearsPerDayScaled = 11759082;

// The date of a day of the year that begins on day start and lasts yearLength days.
[[gnu::always_inline]] inline void SetFromYear(HDate& date, int64_t year, int64_t dayNumber,
                                               int64_t start, int32_t yearLength,
                                               bool toFirstOfMonth) {
    // The month by its place in the year, from the table of the year's kind: every month has
    // 29 or 30 days, so the place is the day of the year divided by 30, or one more.
    const bool leap = yearLength > 355;
    const auto k = static_cast<int32_t>(dayNumber - start);  // [0, 384] day of the year, from 0
    const YearKind& kind = kYearKinds[(leap ? 3 : 0) + (yearLength % 10 - 3)];
    int32_t place = k / 30;
    if (kind.start[place + 1] <= k) {
        ++place;
    }
    const int32_t month = place + (leap || place < 5 ? 1 : 2);
    date.Year = static_cast<int32_t>(year);
    date.Month = month;
    date.Day = k - kind.start[place] + 1;
    date.DayNumber = dayNumber;
    if (toFirstOfMonth) {
        date.Day = 1;
        date.DayNumber = DayNumberOf(date.Year, date.Month, 1);
    }
}

}  // namespace

int64_t NewYearDay(int64_t year) {
    return NewYearDayAfterMonths(MonthsBeforeYear(year), IsLeapYear(year), IsLeapYear(year - 1));
}

int32_t YearLength(int64_t year) {
    return static_cast<int32_t>(NewYearDay(year + 1) - NewYearDay(year));
}

int32_t MonthLength(int32_t month, int64_t year) {
    if (month < 1 || month > 13) {
        return 0;
    }
    if (month == 2 || month == 3) {
        return MonthLengthInYear(month, YearLength(year), false);
    }
    return MonthLengthInYear(month, 0, IsLeapYear(year));
}

int64_t DayNumberOf(int64_t year, int32_t month, int64_t day) {
    const int64_t start = NewYearDay(year);
    const auto yearLength = static_cast<int32_t>(NewYearDay(year + 1) - start);
    const bool leap = IsLeapYear(year);
    const int64_t lastFull = int64_t{month} - 1 > 13 ? 13 : int64_t{month} - 1;
    int64_t n = start;
    for (int32_t i = 1; i <= lastFull; ++i) {
        n += MonthLengthInYear(i, yearLength, leap);
    }
    return n + day - 1;
}

int32_t Weekday(int64_t dayNumber) {
    return static_cast<int32_t>(FloorMod(dayNumber + 6, 7)) + 1;
}

int32_t MonthSteps(int32_t fromMonth, int64_t fromYear, int32_t toMonth, int32_t step) {
    if (fromMonth == toMonth) {
        return 0;
    }
    if (fromMonth < 1 || fromMonth > 13 || toMonth < 1 || toMonth > 13) {
        return 0;
    }
    // Counted by years rather than walked month by month: the months of a year between two
    // month numbers are their difference, less Adar I when a common year lacks it. Every month
    // number but 6 is met in the next year; 6 within three (a leap year comes at least every
    // third year).
    const auto lacks6 = [](int64_t year) { return IsLeapYear(year) ? 0 : 1; };
    const auto met = [](int32_t month, int64_t year) { return month != 6 || IsLeapYear(year); };
    if (step >= 0) {
        if (toMonth > fromMonth && met(toMonth, fromYear)) {
            return toMonth - fromMonth - (fromMonth < 6 && toMonth > 6 ? lacks6(fromYear) : 0);
        }
        // The rest of the year, whole years, then the months of the year met up to toMonth.
        int32_t sum = 13 - fromMonth - (fromMonth < 6 ? lacks6(fromYear) : 0);
        for (int64_t year = fromYear + 1;; ++year) {
            if (met(toMonth, year)) {
                return sum + toMonth - (toMonth > 6 ? lacks6(year) : 0);
            }
            sum += 13 - lacks6(year);
        }
    }
    if (toMonth < fromMonth && met(toMonth, fromYear)) {
        return -(fromMonth - toMonth - (toMonth < 6 && fromMonth > 6 ? lacks6(fromYear) : 0));
    }
    // Back to the start of the year, whole years, then the months of the year met from its end
    // down to toMonth.
    int32_t sum = fromMonth - 1 - (fromMonth > 6 ? lacks6(fromYear) : 0);
    for (int64_t year = fromYear - 1;; --year) {
        if (met(toMonth, year)) {
            return -(sum + 14 - toMonth - (toMonth < 6 ? lacks6(year) : 0));
        }
        sum += 13 - lacks6(year);
    }
}

HDate::HDate(int32_t year, int32_t month, int32_t day) {
    SetHebrewDate(year, month, day);
}

void HDate::SetHebrewDate(int32_t year, int32_t month, int32_t day) {
    Year = year;
    Month = month;
    Day = day;
    DayNumber = DayNumberOf(year, month, day);
}

void HDate::SetFromDayNumber(int64_t dayNumber, bool toFirstOfMonth) {
    if (dayNumber > kDayNumberLimit) {
        dayNumber = kDayNumberLimit;
    } else if (dayNumber < -kDayNumberLimit) {
        dayNumber = -kDayNumberLimit;
    }
    if (dayNumber >= kNewYears.day[0] && dayNumber < kNewYears.day[kTableYears]) {
        int64_t i = ((dayNumber - kNewYears.day[0]) * kYearsPerDayScaled) >> 32;
        if (i >= kTableYears) {
            i = kTableYears - 1;
        }
        while (kNewYears.day[i] > dayNumber) {
            --i;
        }
        while (kNewYears.day[i + 1] <= dayNumber) {
            ++i;
        }
        const int32_t start = kNewYears.day[i];
        const int32_t yearLength = kNewYears.day[i + 1] - start;
        SetFromYear(*this, kFirstTableYear + i, dayNumber, start, yearLength, toFirstOfMonth);
        return;
    }
    // The year whose 1 Tishri is the last on or before the day. The months whose molad falls
    // on or before the day are counted, and the year of the last of them is taken: 1 Tishri
    // falls on the day of its molad or up to two days later, so that year is the one sought
    // unless the day lies in those two days before its new year, in the year before.
    const int64_t e = dayNumber - 2 + kEpochOffset;
    const int64_t lastMonth = FloorDiv((e + 1) * kPartsPerDay - kFirstMolad - 1, kPartsPerLunation);
    int64_t year = FloorDiv(19 * lastMonth + 252, 235);  // the year that month lies in
    int64_t months = MonthsBeforeYear(year);
    bool leap = IsLeapYear(year);
    int64_t start = NewYearDayAfterMonths(months, leap, IsLeapYear(year - 1));
    int64_t next = 0;
    if (start > dayNumber) {
        next = start;
        --year;
        leap = IsLeapYear(year);
        months -= leap ? 13 : 12;
        start = NewYearDayAfterMonths(months, leap, IsLeapYear(year - 1));
    } else {
        next = NewYearDayAfterMonths(months + (leap ? 13 : 12), IsLeapYear(year + 1), leap);
    }
    SetFromYear(*this, year, dayNumber, start, static_cast<int32_t>(next - start), toFirstOfMonth);
}

int HDate::AddMonths(int32_t count, MonthMode mode) {
    // A month outside 1..13 can only come from SetHebrewDate with a value no record holds; it
    // is brought into range first so that every step below stays within 0..14.
    if (Month < 1) {
        Month = 1;
    } else if (Month > 13) {
        Month = 13;
    }
    const int32_t step = count >= 1 ? 1 : -1;
    int32_t steps = count >= 1 ? count : 1;
    auto oneStep = [this, step] {
        Month += step;
        if (!IsLeapYear(Year) && Month == 6) {
            Month += step;
        }
        if (Month == 14) {
            Month = 1;
            Year = ClampToInt32(int64_t{Year} + 1);
        }
        if (Month == 0) {
            Month = 13;
            Year = ClampToInt32(int64_t{Year} - 1);
        }
    };
    // Month 6 of a common year is left by the first step; from a month that exists, every 235
    // steps forward reach the same month 19 years later, so whole cycles are taken at once.
    if (!IsValidMonth(Month, Year)) {
        oneStep();
        --steps;
    }
    if (steps > kMonthsPerCycle) {
        const int32_t cycles = steps / kMonthsPerCycle;
        Year = ClampToInt32(int64_t{Year} + int64_t{cycles} * kYearsPerCycle);
        steps -= cycles * kMonthsPerCycle;
    }
    for (; steps > 0; --steps) {
        oneStep();
    }
    if (zirvan::MonthLength(Month, Year) < Day) {
        if (mode == FailIfMissing) {
            return -1;
        }
        Day -= 1;
    }
    DayNumber = DayNumberOf(Year, Month, Day);
    return 1;
}

int32_t HDate::MonthAfter(int32_t count, MonthMode mode) const {
    HDate copy;
    copy.SetFromDayNumber(DayNumber, false);
    copy.AddMonths(count, mode);
    return copy.Month;
}

int32_t HDate::MonthAfterFor30th(int32_t count, MonthMode mode) const {
    HDate copy;
    copy.SetFromDayNumber(DayNumber, false);
    if (copy.Day < 30) {
        return MonthAfter(count, mode);
    }
    copy.AddMonths(count, ClampDay);
    // A month of 30 days comes at least every second month; the bound only guards the walk.
    for (int guard = 0; copy.Day < 30 && guard < 13; ++guard) {
        copy.AddMonths(1, ClampDay);
        if (zirvan::MonthLength(copy.Month, copy.Year) == 30) {
            copy.Day = 30;
        }
    }
    return copy.Month;
}

int32_t HDate::MonthsBetween(const HDate& other) const {
    const int32_t dir = other.DayNumber > DayNumber ? 1 : -1;
    int32_t correction = 0;
    if (Day >= 30 && other.Day <= 4) {
        correction = -1;
    } else if (Day <= 5 && other.Day >= 30) {
        correction = 1;
    }
    return MonthSteps(Month, Year, other.Month, dir) + correction;
}

int32_t HDate::MonthsUntil(int64_t dayNumber) const {
    HDate other;
    other.SetFromDayNumber(dayNumber, false);
    return MonthsBetween(other);
}

int32_t HDate::MonthLength(int32_t month, int64_t year) const {
    return zirvan::MonthLength(month, year < 0 ? Year : year);
}

}  // namespace zirvan
