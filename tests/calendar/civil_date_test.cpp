#include "calendar/civil_date.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace zirvan {
namespace {

std::string Text(int64_t dayNumber) {
    return IsoDateText(CivilOfDayNumber(dayNumber));
}

TEST(CivilDate, KnownDaysHaveTheirDayNumbers) {
    struct Known {
        int64_t dayNumber;
        const char* date;
        const char* why;
    };
    const Known known[] = {
        {0, "1899-12-30", "day 0 of the count"},
        {1, "1899-12-31", "the day before 1900"},
        {2, "1900-01-01", "1900 begins on day 2"},
        {61, "1900-03-01", "1900 is no leap year"},
        {25569, "1970-01-01", "the start of Unix time"},
        {36585, "2000-02-29", "2000 is a leap year"},
        {45568, "2024-10-03", "1 Tishri 5785"},
        {-1, "1899-12-29", "before the count, the same rules"},
        {-693593, "0001-01-01", "the first day of the common era"},
    };
    for (const Known& k : known) {
        EXPECT_EQ(Text(k.dayNumber), k.date) << k.why;
        CivilDate parsed;
        ASSERT_TRUE(ParseIsoDate(k.date, parsed)) << k.date;
        EXPECT_EQ(DayNumberOfCivil(parsed), k.dayNumber) << k.why;
    }
}

TEST(CivilDate, EveryDayRoundTripsAndTheNextDayIsTheNextDate) {
    CivilDate previous = CivilOfDayNumber(-800001);
    for (int64_t n = -800000; n <= 3000000; ++n) {
        const CivilDate date = CivilOfDayNumber(n);
        ASSERT_TRUE(IsCivilDate(date.Year, date.Month, date.Day)) << n;
        ASSERT_EQ(DayNumberOfCivil(date), n);
        const bool nextDay = date.Year == previous.Year && date.Month == previous.Month &&
                             date.Day == previous.Day + 1;
        const bool nextMonth =
            date.Day == 1 &&
            ((date.Year == previous.Year && date.Month == previous.Month + 1) ||
             (date.Year == previous.Year + 1 && date.Month == 1 && previous.Month == 12));
        ASSERT_TRUE(nextDay || nextMonth) << Text(n - 1) << " then " << Text(n);
        previous = date;
    }
}

TEST(CivilDate, The32BitEndsRoundTrip) {
    for (int64_t n : {int64_t{INT32_MIN}, int64_t{INT32_MAX}}) {
        EXPECT_EQ(DayNumberOfCivil(CivilOfDayNumber(n)), n);
    }
    EXPECT_EQ(Text(INT32_MAX), "+5881510-07-10");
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
