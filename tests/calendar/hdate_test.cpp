#include "calendar/hdate.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/literal_walk.h"

namespace zirvan {
namespace {

// ---------------------------------------------------------------------------------------------
// Two independent references.

// The Hebrew new year by the other classic formulation: elapsed days from the molad of the
// months elapsed, the weekday rule folded into one test, and the year-length corrections.
// Fixed dates count from 1 January of year 1 of the proleptic Gregorian calendar (day 1).
int64_t ElapsedDays(int64_t y) {
    const int64_t months = FloorDiv(235 * y - 234, 19);
    const int64_t parts = 12084 + 13753 * months;
    const int64_t day = 29 * months + FloorDiv(parts, 25920);
    return FloorMod(3 * (day + 1), 7) < 3 ? day + 1 : day;
}

int64_t IndependentNewYearFixed(int64_t y) {
    const int64_t ny0 = ElapsedDays(y - 1), ny1 = ElapsedDays(y), ny2 = ElapsedDays(y + 1);
    const int64_t correction = (ny2 - ny1 == 356) ? 2 : (ny1 - ny0 == 382) ? 1 : 0;
    return -1373427 + ny1 + correction;
}

constexpr int64_t kFixedOfDayNumberZero = 693594;  // 30 December 1899

// Days from 1 January 1970 of a proleptic Gregorian date (civil calendar).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int64_t DayNumberOfCivil(int64_t y, int64_t m, int64_t d) {
    return DaysFromCivil(y, m, d) - DaysFromCivil(1899, 12, 30);
}

std::string Text(const HDate& d) {
    return std::to_string(d.Day) + "/" + std::to_string(d.Month) + "/" + std::to_string(d.Year);
}

std::string Text(int64_t year, int32_t month, int64_t day) {
    return std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
}

// ---------------------------------------------------------------------------------------------

TEST(HDate, KnownNewYearsFallOnTheirCivilDatesAndWeekdays) {
    struct Row {
        int32_t year;
        int64_t dayNumber;
        int civilYear, civilMonth, civilDay;
        int32_t weekday;  // 1 Sunday .. 7 Saturday
    };
    const Row rows[] = {
        {5784, 45185, 2023, 9, 16, 7},  // 1 Tishri 5784 is Saturday 16 September 2023
        {5785, 45568, 2024, 10, 3, 5},  // 1 Tishri 5785 is Thursday 3 October 2024
        {5786, 45923, 2025, 9, 23, 3},  // 1 Tishri 5786 is Tuesday 23 September 2025
        {5661, 268, 1900, 9, 24, 2},    // 1 Tishri 5661 is Monday 24 September 1900
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.year);
        EXPECT_EQ(NewYearDay(r.year), r.dayNumber);
        EXPECT_EQ(DayNumberOfCivil(r.civilYear, r.civilMonth, r.civilDay), r.dayNumber);
        EXPECT_EQ(Weekday(r.dayNumber), r.weekday);
    }
    EXPECT_EQ(DayNumberOfCivil(1899, 12, 31), 1);
    EXPECT_EQ(Weekday(1), 1);  // 31 December 1899, a Sunday
    EXPECT_EQ(Weekday(2), 2);  // 1 January 1900, a Monday
}

TEST(HDate, LeapYearsAndYearLengths) {
    EXPECT_TRUE(IsLeapYear(5784));
    EXPECT_TRUE(IsLeapYear(5787));
    EXPECT_FALSE(IsLeapYear(5785));
    EXPECT_FALSE(IsLeapYear(5786));
    const std::pair<int32_t, int32_t> lengths[] = {{5780, 355}, {5781, 353}, {5782, 384},
                                                   {5783, 355}, {5784, 383}, {5785, 355},
                                                   {5786, 354}, {5787, 385}};
    for (auto [year, length] : lengths) {
        EXPECT_EQ(YearLength(year), length) << year;
    }
}

// The months of a year add up to the year, month 6 exists in leap years only, and the day
// after the 29th of Elul is the next new year.
void CheckYear(int32_t year) {
    SCOPED_TRACE(year);
    int32_t sum = 0;
    for (int32_t m = 1; m <= 13; ++m) {
        sum += MonthLength(m, year);
    }
    EXPECT_EQ(sum, YearLength(year));
    EXPECT_EQ(MonthLength(6, year), IsLeapYear(year) ? 30 : 0);
    EXPECT_EQ(DayNumberOf(year, 13, 29) + 1, NewYearDay(year + 1));
    EXPECT_EQ(MonthLength(2, year), YearLength(year) % 10 == 5 ? 30 : 29);
    EXPECT_EQ(MonthLength(3, year), YearLength(year) % 10 == 3 ? 29 : 30);
}

TEST(HDate, EveryKindOfYearIsWhole) {
    // 5781 deficient, 5786 regular, 5785 complete; 5784 deficient leap, 5782 regular leap,
    // 5787 complete leap.
    for (int32_t year : {5781, 5786, 5785, 5784, 5782, 5787}) {
        CheckYear(year);
    }
    EXPECT_EQ(MonthLength(0, 5785), 0);
    EXPECT_EQ(MonthLength(14, 5785), 0);
}

TEST(HDate, DayNumbersOfKnownDates) {
    EXPECT_EQ(DayNumberOf(5785, 8, 1), 45746);  // 1 Nisan 5785, Sunday 30 March 2025
    EXPECT_EQ(DayNumberOfCivil(2025, 3, 30), 45746);
    EXPECT_EQ(DayNumberOf(5785, 8, 15), 45760);  // 15 Nisan 5785, 13 April 2025
    EXPECT_EQ(DayNumberOf(5784, 7, 14), 45375);  // 14 Adar II 5784, 24 March 2024
    EXPECT_EQ(DayNumberOfCivil(2024, 3, 24), 45375);
    // Month 6 of a common year is Adar itself.
    EXPECT_EQ(DayNumberOf(5785, 6, 10), 45726);
    EXPECT_EQ(DayNumberOf(5785, 7, 10), 45726);
    HDate d;
    d.SetFromDayNumber(45726);
    EXPECT_EQ(Text(d), "10/7/5785");
    // Day 30 of a 29-day month is the 1st of the next.
    EXPECT_EQ(DayNumberOf(5785, 4, 30), DayNumberOf(5785, 5, 1));
}

// Every day from 1 January 1900 to 31 December 6000: the fast conversion gives what its plain
// form, the walk year by year, gives, the date converts back to the same day number, the next
// day number is the next date, and the weekday advances by one. The span holds both ends of
// the table of new years (1 Tishri 5661, in 1900, and 1 Tishri 6301, in 2540), and days
// converted from the molad on either side.
TEST(HDate, ConversionMatchesTheLiteralWalkEveryDayFrom1900To6000) {
    const int64_t first = DayNumberOfCivil(1900, 1, 1);
    const int64_t last = DayNumberOfCivil(6000, 12, 31);
    ASSERT_EQ(first, 2);
    HDate d;
    Ymd previous{};
    int failures = 0;
    for (int64_t n = first; n <= last && failures < 5; ++n) {
        d.SetFromDayNumber(n);
        const Ymd got{d.Year, d.Month, d.Day};
        const Ymd want = LiteralFromDayNumber(n);
        if (!(got == want) || DayNumberOf(d.Year, d.Month, d.Day) != n || d.DayNumber != n) {
            ADD_FAILURE() << "day " << n << ": " << Text(d) << " but the walk gives "
                          << Text(want.year, want.month, want.day);
            ++failures;
        }
        if (n > first) {
            const bool nextDay = got.year == previous.year && got.month != previous.month
                                     ? got.day == 1
                                     : (got.year == previous.year ? got.day == previous.day + 1
                                                                  : got.day == 1 && got.month == 1);
            if (!nextDay) {
                ADD_FAILURE() << "day " << n << " (" << Text(d) << ") does not follow "
                              << Text(previous.year, previous.month, previous.day);
                ++failures;
            }
        }
        previous = got;
    }
    EXPECT_EQ(failures, 0);
}

// The new year of every year from 5660 (1899) to 9761 (6000) agrees with the other classic
// formulation of the arithmetic calendar.
TEST(HDate, NewYearsAgreeWithAnIndependentFormulation) {
    for (int32_t year = 5660; year <= 9761; ++year) {
        ASSERT_EQ(NewYearDay(year) + kFixedOfDayNumberZero, IndependentNewYearFixed(year)) << year;
        ASSERT_EQ(IsLeapYear(year), FloorMod(7 * year + 1, 19) < 7) << year;
    }
}

TEST(HDate, NewYearDayConvertsWithoutTheMonthWalk) {
    HDate d;
    d.SetFromDayNumber(45568);
    EXPECT_EQ(Text(d), "1/1/5785");
    d.SetFromDayNumber(45567);
    EXPECT_EQ(Text(d), "29/13/5784");
    d.SetFromDayNumber(45760, true);  // to the first of its month
    EXPECT_EQ(Text(d), "1/8/5785");
    EXPECT_EQ(d.DayNumber, 45746);
}

// The new year counted in parts at once equals the count by parts, hours and days over every
// year of a wide span around the epoch and at the far ends of the clamped range.
TEST(HDate, NewYearByPartsEqualsTheCountByHours) {
    std::vector<int64_t> years;
    for (int64_t year = -30000; year <= 30000; ++year) {
        years.push_back(year);
    }
    for (int64_t year = 47000000 - 2000; year <= 47000000 + 2000; ++year) {
        years.push_back(year);
        years.push_back(-year);
    }
    for (int64_t year : years) {
        ASSERT_EQ(NewYearDay(year), NewYearDayByHours(year)) << year;
    }
}

// The conversion by the table of kinds of year equals the walk month by month on every day of
// some years of each kind, around new years far before the epoch and far after it, at the
// limits of 32-bit values and of the clamped range, and on values scattered over all of it.
TEST(HDate, ConversionByKindsOfYearMatchesTheMonthWalkOverTheWholeRange) {
    std::vector<int64_t> days;
    for (int64_t year : {int64_t{-5000000}, int64_t{-3761}, int64_t{1}, int64_t{5660},
                         int64_t{5785}, int64_t{5786}, int64_t{5787}, int64_t{5790}, int64_t{5792},
                         int64_t{5795}, int64_t{9999}, int64_t{5000000}, int64_t{40000000}}) {
        const int64_t start = NewYearDay(year);
        for (int64_t n = start - 400; n <= start + 800; ++n) {
            days.push_back(n);  // the year before, every day of this one and the next
        }
    }
    constexpr int64_t kLimit = int64_t{1} << 34;
    for (int64_t n :
         {int64_t{INT32_MIN}, int64_t{INT32_MIN} + 1, int64_t{-1}, int64_t{0}, int64_t{1},
          int64_t{INT32_MAX} - 1, int64_t{INT32_MAX}, -kLimit, -kLimit + 1, kLimit - 1, kLimit}) {
        days.push_back(n);
    }
    uint64_t state = 88172645463325252u;
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        days.push_back(static_cast<int64_t>(state % (2 * kLimit + 1)) - kLimit);
        days.push_back(static_cast<int32_t>(state >> 32));
    }
    int failures = 0;
    for (int64_t n : days) {
        HDate d;
        d.SetFromDayNumber(n);
        const Ymd want = WalkFromDayNumber(n);
        if (!(Ymd{d.Year, d.Month, d.Day} == want) || d.DayNumber != n) {
            ADD_FAILURE() << "day " << n << ": " << Text(d) << " but the walk gives "
                          << Text(want.year, want.month, want.day);
            if (++failures == 5) {
                break;
            }
        }
    }
    // Beyond the clamped range a day is the limit's day.
    HDate far;
    far.SetFromDayNumber(INT64_MIN);
    EXPECT_EQ((Ymd{far.Year, far.Month, far.Day}), WalkFromDayNumber(-kLimit));
}

HDate At(int32_t year, int32_t month, int32_t day) {
    return HDate(year, month, day);
}

TEST(HDate, AddMonthsMovesByWholeMonths) {
    struct Case {
        const char* why;
        HDate from;
        int32_t count;
        MonthMode mode;
        int result;
        std::string expected;  // day/month/year after the move
    };
    const Case cases[] = {
        {"30 Tishri into the 30-day Cheshvan of a complete year", At(5785, 1, 30), 1, ClampDay, 1,
         "30/2/5785"},
        {"30 Tishri into the 29-day Cheshvan: lowered to the 29th", At(5786, 1, 30), 1, ClampDay, 1,
         "29/2/5786"},
        {"Shevat to Adar in a common year", At(5785, 5, 10), 1, ClampDay, 1, "10/7/5785"},
        {"Shevat to Adar I in a leap year", At(5784, 5, 10), 1, ClampDay, 1, "10/6/5784"},
        {"Adar I to Adar II", At(5784, 6, 10), 1, ClampDay, 1, "10/7/5784"},
        {"back from 1 Tishri to Elul of the year before", At(5785, 1, 1), -1, ClampDay, 1,
         "1/13/5784"},
        {"a count of 0 moves back one month", At(5785, 8, 10), 0, ClampDay, 1, "10/7/5785"},
        {"a count of -2 moves back one month", At(5785, 8, 10), -2, ClampDay, 1, "10/7/5785"},
        {"back from Adar of a common year skips the missing Adar I", At(5785, 7, 10), -1, ClampDay,
         1, "10/5/5785"},
        {"forward across the new year", At(5785, 13, 5), 2, ClampDay, 1, "5/2/5786"},
        {"a whole 19-year cycle", At(5785, 8, 10), 235, ClampDay, 1, "10/8/5804"},
        {"a cycle and one month", At(5784, 5, 10), 236, ClampDay, 1, "10/6/5803"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HDate d = c.from;
        EXPECT_EQ(d.AddMonths(c.count, c.mode), c.result);
        EXPECT_EQ(Text(d), c.expected);
        EXPECT_EQ(d.DayNumber, DayNumberOf(d.Year, d.Month, d.Day));
    }
}

TEST(HDate, AddMonthsFailingLeavesTheDayAndItsNumber) {
    HDate d = At(5786, 1, 30);
    const int64_t before = d.DayNumber;
    EXPECT_EQ(d.AddMonths(1, FailIfMissing), -1);
    EXPECT_EQ(d.Month, 2);
    EXPECT_EQ(d.Day, 30);
    EXPECT_EQ(d.DayNumber, before);
}

// A move by many months, taken by whole cycles, lands where single steps land.
TEST(HDate, AddMonthsByCyclesEqualsSingleSteps) {
    for (const HDate& start : {At(5785, 1, 30), At(5784, 6, 30), At(5785, 6, 12)}) {
        for (int32_t count : {234, 235, 236, 470, 1000}) {
            HDate stepped = At(start.Year, start.Month, 1);  // the 1st never needs lowering
            for (int32_t i = 0; i < count; ++i) {
                stepped.AddMonths(1, ClampDay);
            }
            HDate moved = start;
            moved.AddMonths(count, ClampDay);
            SCOPED_TRACE(Text(start) + " + " + std::to_string(count));
            EXPECT_EQ(moved.Month, stepped.Month);
            EXPECT_EQ(moved.Year, stepped.Year);
            const bool lowered = MonthLength(moved.Month, moved.Year) < start.Day;
            EXPECT_EQ(moved.Day, lowered ? start.Day - 1 : start.Day);
        }
    }
}

TEST(HDate, MonthAfterAndMonthAfterFor30th) {
    EXPECT_EQ(At(5785, 8, 10).MonthAfter(0, ClampDay), 7);  // the month before Nisan
    EXPECT_EQ(At(5785, 5, 10).MonthAfter(1, ClampDay), 7);
    EXPECT_EQ(At(5785, 13, 10).MonthAfter(1, ClampDay), 1);
    // Even after a failed move the month has moved.
    EXPECT_EQ(At(5786, 1, 30).MonthAfter(1, FailIfMissing), 2);
    // 5781 is deficient: Cheshvan and Kislev have 29 days, Tevet too; Shevat has a 30th.
    ASSERT_EQ(YearLength(5781), 353);
    EXPECT_EQ(At(5781, 1, 30).MonthAfterFor30th(1, ClampDay), 5);
    EXPECT_EQ(At(5785, 1, 30).MonthAfterFor30th(1, ClampDay), 2);  // complete: Cheshvan has one
    EXPECT_EQ(At(5785, 1, 20).MonthAfterFor30th(1, ClampDay), 2);  // not the 30th: MonthAfter
}

TEST(HDate, MonthsBetweenCountsTheThirtiethWithTheNextMonth) {
    struct Case {
        const char* why;
        HDate from, to;
        int32_t months;
    };
    const Case cases[] = {
        {"30 Tishri to 1 Cheshvan", At(5785, 1, 30), At(5785, 2, 1), 0},
        {"30 Tishri to 3 Kislev", At(5785, 1, 30), At(5785, 3, 3), 1},
        {"2 Tishri to 30 Tishri", At(5785, 1, 2), At(5785, 1, 30), 1},
        {"1 Cheshvan back to 30 Tishri", At(5785, 2, 1), At(5785, 1, 30), 0},
        {"Shevat to Adar of a common year", At(5785, 5, 10), At(5785, 7, 10), 1},
        {"Shevat to Nisan of a common year", At(5785, 5, 10), At(5785, 8, 10), 2},
        {"Nisan back to Shevat of a common year", At(5785, 8, 10), At(5785, 5, 10), -2},
        {"Shevat to Nisan of a leap year", At(5784, 5, 10), At(5784, 8, 10), 3},
        {"a whole year apart in the same month", At(5784, 8, 10), At(5785, 8, 10), 0},
        {"Elul to Tishri across the new year", At(5784, 13, 10), At(5785, 1, 10), 1},
        {"equal dates count backwards", At(5785, 8, 10), At(5785, 8, 10), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.MonthsBetween(c.to), c.months) << c.why;
        EXPECT_EQ(c.from.MonthsUntil(c.to.DayNumber), c.months) << c.why;
    }
    EXPECT_EQ(MonthSteps(5, 5785, 6, 1), 25);  // the next Adar I is in the leap year 5787
}

// MonthSteps counted month by month: each step one month on (or back), Adar I passed over in a
// common year, the year changing after Elul and before Tishri.
int32_t MonthStepsWalked(int32_t fromMonth, int64_t fromYear, int32_t toMonth, int32_t step) {
    if (fromMonth == toMonth || fromMonth < 1 || fromMonth > 13 || toMonth < 1 || toMonth > 13) {
        return 0;
    }
    step = step >= 0 ? 1 : -1;
    int32_t m = fromMonth;
    int64_t y = fromYear;
    for (int32_t sum = step;; sum += step) {
        m += step;
        if (!IsLeapYear(y) && m == 6) {
            m += step;
        }
        if (m == 0) {
            m = 13;
            --y;
        } else if (m == 14) {
            m = 1;
            ++y;
        }
        if (m == toMonth) {
            return sum;
        }
    }
}

// The leap years repeat every 19 years, so two whole cycles, on both sides of year 0, hold every
// case: every pair of month numbers (and numbers that are none) in both directions.
TEST(HDate, MonthStepsAgreeWithTheMonthsWalked) {
    for (int64_t year : {int64_t{-19}, int64_t{5776}}) {
        for (int64_t y = year; y < year + 38; ++y) {
            for (int32_t from = 0; from <= 14; ++from) {
                for (int32_t to = 0; to <= 14; ++to) {
                    for (int32_t step : {-3, -1, 0, 1, 2}) {
                        ASSERT_EQ(MonthSteps(from, y, to, step),
                                  MonthStepsWalked(from, y, to, step))
                            << "from month " << from << " of " << y << " to " << to << ", step "
                            << step;
                    }
                }
            }
        }
    }
}

// Any 32-bit value gives a defined result: no overflow, no endless loop.
TEST(HDate, EveryThirtyTwoBitValueGivesADefinedResult) {
    for (int64_t n : {int64_t{INT32_MIN}, int64_t{INT32_MIN} + 1, int64_t{-2067025}, int64_t{-1},
                      int64_t{0}, int64_t{1}, int64_t{INT32_MAX} - 1, int64_t{INT32_MAX}}) {
        HDate d;
        d.SetFromDayNumber(n);
        EXPECT_EQ(DayNumberOf(d.Year, d.Month, d.Day), n) << n;
        EXPECT_GE(d.Month, 1);
        EXPECT_LE(d.Month, 13);
        EXPECT_GE(d.Day, 1);
        EXPECT_LE(d.Day, 30);
        EXPECT_GE(Weekday(n), 1);
        EXPECT_LE(Weekday(n), 7);
    }
    for (int32_t v : {INT32_MIN, -1, 0, 14, 99, INT32_MAX}) {
        HDate d(v, v, v);  // nonsense year, month and day
        d.AddMonths(v, ClampDay);
        d.AddMonths(INT32_MAX, FailIfMissing);
        (void)d.MonthAfterFor30th(v, ClampDay);
        (void)d.MonthsBetween(HDate(INT32_MAX, 13, 30));
        EXPECT_EQ(MonthSteps(v, v, 3, 1), v >= 1 && v <= 13 ? MonthSteps(v, v, 3, 1) : 0);
        (void)MonthLength(v, v);
        (void)DayNumberOf(v, v, v);
    }
    HDate far;
    far.SetFromDayNumber(INT64_MAX);  // clamped, still a date
    EXPECT_GE(far.Month, 1);
}

}  // namespace
}  // namespace zirvan
