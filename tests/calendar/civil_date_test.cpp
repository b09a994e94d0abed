#include "calendar/civil_date.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace zirvan {
namespace {

std::string Text(const CivilDate& d) {
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(d.Year), d.Month,
                  d.Day);
    return text;
}

// Day numbers whose dates are known, and why each is worth knowing.
struct KnownDate {
    int64_t dayNumber;
    const char* date;
    const char* why;
};
const KnownDate kKnownDates[] = {
    {0, "1899-12-30", "day 0 of the count is the day before the day before 1900"},
    {1, "1899-12-31", "the day before 1900"},
    {2, "1900-01-01", "day 2 is 1 January 1900, as the whole system counts"},
    {61, "1900-03-01", "1900 is no leap year: 28 February is day 60"},
    {25569, "1970-01-01", "the epoch of the clock's seconds"},
    {36585, "2000-02-29", "2000 is a leap year"},
    {45568, "2024-10-03", "1 Tishri 5785"},
    {-1, "1899-12-29", "before the count, the same rules"},
    {-693593, "0001-01-01", "the first day of the common era, the first a calendar file can write"},
    {2958465, "9999-12-31", "the last day of four-digit years, the last a calendar file can write"},
};

TEST(CivilDate, KnownDatesHaveTheirDayNumbers) {
    for (const KnownDate& k : kKnownDates) {
        EXPECT_EQ(Text(CivilFromDayNumber(k.dayNumber)), k.date) << k.why;
        const CivilDate d = CivilFromDayNumber(k.dayNumber);
        EXPECT_EQ(DayNumberFromCivil(d.Year, d.Month, d.Day), k.dayNumber) << k.why;
    }
}

TEST(CivilDate, EveryDayOfFiveCenturiesRoundTripsAndFollowsTheDayBefore) {
    CivilDate before = CivilFromDayNumber(-80000);
    for (int64_t n = -79999; n <= 120000; ++n) {
        const CivilDate d = CivilFromDayNumber(n);
        ASSERT_EQ(DayNumberFromCivil(d.Year, d.Month, d.Day), n) << Text(d);
        const bool nextDay =
            d.Year == before.Year && d.Month == before.Month && d.Day == before.Day + 1;
        const bool nextMonth =
            d.Day == 1 &&
            ((d.Year == before.Year && d.Month == before.Month + 1) ||
             (d.Year == before.Year + 1 && d.Month == 1 && before.Month == 12 && before.Day == 31));
        ASSERT_TRUE(nextDay || nextMonth) << Text(before) << " then " << Text(d);
        ASSERT_TRUE(IsWritableCivilDate(d.Year, d.Month, d.Day)) << Text(d);
        before = d;
    }
}

TEST(CivilDate, EveryThirtyTwoBitDayNumberConverts) {
    for (int64_t n : {int64_t{INT32_MIN}, int64_t{INT32_MIN} + 1, int64_t{-1}, int64_t{INT32_MAX},
                      int64_t{INT32_MAX} - 1}) {
        const CivilDate d = CivilFromDayNumber(n);
        EXPECT_EQ(DayNumberFromCivil(d.Year, d.Month, d.Day), n);
        EXPECT_FALSE(IsWritableCivilDate(d.Year, d.Month, d.Day) && (n < -693593 || n > 2958465));
    }
}

TEST(CivilDate, OnlyRealDatesOfYearsOneToNineThousandNineHundredNinetyNineAreWritable) {
    EXPECT_TRUE(IsWritableCivilDate(2024, 2, 29));
    EXPECT_FALSE(IsWritableCivilDate(2023, 2, 29));
    EXPECT_FALSE(IsWritableCivilDate(1900, 2, 29));
    EXPECT_FALSE(IsWritableCivilDate(2024, 4, 31));
    EXPECT_FALSE(IsWritableCivilDate(2024, 13, 1));
    EXPECT_FALSE(IsWritableCivilDate(2024, 0, 1));
    EXPECT_FALSE(IsWritableCivilDate(0, 12, 31));
    EXPECT_FALSE(IsWritableCivilDate(10000, 1, 1));
}

TEST(CivilDate, AddingMonthsLowersTheDayToTheEndOfAShorterMonth) {
    struct Row {
        const char* from;
        int32_t months;
        const char* to;
    };
    const Row rows[] = {
        {"2024-01-31", 1, "2024-02-29"},  {"2023-01-31", 1, "2023-02-28"},
        {"2024-03-31", -1, "2024-02-29"}, {"2024-10-15", 12, "2025-10-15"},
        {"2024-12-01", 1, "2025-01-01"},  {"2024-01-01", -1, "2023-12-01"},
        {"2024-05-31", 1, "2024-06-30"},  {"2024-05-31", 0, "2024-05-31"},
    };
    for (const Row& row : rows) {
        int y = 0, m = 0, d = 0;
        ASSERT_EQ(std::sscanf(row.from, "%d-%d-%d", &y, &m, &d), 3);
        EXPECT_EQ(Text(CivilFromDayNumber(AddCivilMonths(DayNumberFromCivil(y, m, d), row.months))),
                  row.to)
            << row.from << " + " << row.months;
    }
}

TEST(CivilDate, MidnightSecondsCountFromTheClocksEpoch) {
    EXPECT_EQ(UtcMidnightSeconds(kUnixEpochDayNumber), 0);
    EXPECT_EQ(UtcMidnightSeconds(DayNumberFromCivil(2024, 3, 21)), 1710979200);
    EXPECT_EQ(UtcMidnightSeconds(2), -2208988800);  // 1 January 1900
}

// The ISO 8601 text of a day number.
std::string IsoText(int64_t dayNumber) {
    return IsoDateText(CivilFromDayNumber(dayNumber));
}

TEST(CivilDate, KnownDatesAreWrittenAndReadAsIsoText) {
    for (const KnownDate& k : kKnownDates) {
        EXPECT_EQ(IsoText(k.dayNumber), k.date) << k.why;
        CivilDate parsed;
        ASSERT_TRUE(ParseIsoDate(k.date, parsed)) << k.date;
        EXPECT_EQ(DayNumberFromCivil(parsed.Year, parsed.Month, parsed.Day), k.dayNumber) << k.why;
    }
}

TEST(CivilDate, EveryDayOfFourDigitYearsIsReadBackFromItsText) {
    for (int64_t n = -693593; n <= 2958465; ++n) {
        const CivilDate date = CivilFromDayNumber(n);
        ASSERT_TRUE(IsCivilDate(date.Year, date.Month, date.Day)) << n;
        CivilDate parsed;
        ASSERT_TRUE(ParseIsoDate(IsoDateText(date), parsed)) << IsoDateText(date);
        ASSERT_EQ(parsed, date);
    }
}

TEST(CivilDate, YearsBeyondFourDigitsAreWrittenWithASign) {
    EXPECT_EQ(IsoText(INT32_MAX), "+5881510-07-10");
    EXPECT_EQ(IsoText(INT32_MIN), "-5877711-06-20");
    EXPECT_EQ(IsoText(-693594), "0000-12-31");  // year 0 is 1 BCE, still four digits
    EXPECT_EQ(IsoText(-693594 - 366), "-0001-12-31");
    EXPECT_EQ(IsoText(2958466), "+10000-01-01");
}

TEST(CivilDate, ACivilDateIsAnyRealDayOfAnyYear) {
    EXPECT_TRUE(IsCivilDate(0, 2, 29));  // year 0 is a leap year
    EXPECT_TRUE(IsCivilDate(10000, 1, 1));
    EXPECT_TRUE(IsCivilDate(-5877711, 6, 20));
    EXPECT_FALSE(IsCivilDate(2023, 2, 29));
    EXPECT_FALSE(IsCivilDate(1900, 2, 29));
    EXPECT_FALSE(IsCivilDate(2024, 4, 31));
    EXPECT_FALSE(IsCivilDate(2024, 13, 1));
    EXPECT_FALSE(IsCivilDate(2024, 0, 1));
    EXPECT_FALSE(IsCivilDate(2024, 1, 0));
}

TEST(CivilDate, OnlyAnExactIsoDateIsRead) {
    struct Case {
        const char* text;
        bool read;
    };
    const Case cases[] = {
        {"2024-10-03", true},     {"2024-02-29", true},
        {"2023-02-29", false},    {"2024-13-01", false},
        {"2024-00-10", false},    {"2024-04-31", false},
        {"2024-1-03", false},     {"24-10-03", false},
        {"2024/10/03", false},    {" 2024-10-03", false},
        {"+2024-10-03", false},   {"0000-01-01", false},
        {"2024-10-0x", false},    {"", false},
        {"2024-10-03T10", false},
    };
    for (const Case& c : cases) {
        CivilDate date{7, 7, 7};
        EXPECT_EQ(ParseIsoDate(c.text, date), c.read) << '"' << c.text << '"';
        if (c.read) {
            EXPECT_EQ(IsoDateText(date), c.text);
        } else {
            EXPECT_EQ(date, (CivilDate{7, 7, 7})) << "a refused text leaves the date alone";
        }
    }
}

}  // namespace
}  // namespace zirvan
