#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "definitions/definitions.h"
#include "engine/kept_days.h"
#include "engine/recompute.h"
#include "engine/rules.h"
#include "engine/scenario.h"

namespace zirvan::test {
namespace {

constexpr int32_t kNisan1 = 45746;  // 1 Nisan 5785
constexpr int32_t kIyar1 = 45776;   // 1 Iyar 5785; Iyar has 29 days
constexpr int32_t kNot = StNotFixed;

class KeepingDaysTest : public EngineTest {
  protected:
    void LoadPrepared(std::initializer_list<SeeingRow> rows) {
        LoadSeeings(SeeingList, rows);
        PrepareIntervals(SeeingList);
    }

    void SetUp() override {
        EngineTest::SetUp();
        reckoning.Notices.ShowMessage = [this](const std::string& text) {
            messages.push_back(text);
        };
    }
    std::vector<std::string> messages;
};

// One seeing and no other veset: the average onah of day 30, of the same date next month and,
// by option, of day 31, all in the seeing's onah.
TEST_F(KeepingDaysTest, AverageOnahOfASingleSeeing) {
    const int32_t n = Heb(5785, 8, 10);  // 10 Nisan; 10 Iyar is n + 30
    struct Case {
        int32_t v31;
        int32_t allDay;
        std::vector<Kept> expected;
    };
    const std::vector<Case> cases = {
        {1, 1, {{n + 29, 1, 4, 30, 0}, {n + 30, 1, 5, 31, 0}, {n + 30, 1, 9, 1, 0}}},
        {0, 1, {{n + 29, 1, 4, 30, 0}, {n + 30, 1, 9, 1, 0}}},
        // Day 31 is the same date next month here, already kept in the same onah.
        {1, 0, {{n + 29, 1, 4, 30, 0}, {n + 30, 1, 9, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("V_31 " + std::to_string(c.v31) + " all day " + std::to_string(c.allDay));
        KeepingDaysList.Clear();
        Definitions.V_31 = c.v31;
        Definitions.OnaBenonitAllDay = c.allDay;
        LoadPrepared({{n, 1}});
        BuildKeepingDays(reckoning);
        ExpectKept(KeepingDaysList, c.expected);
    }
}

// Seeings on 1 Nisan and 1 Iyar: the interval of 31 and the date of 1 Iyar give 2 and 1 Sivan;
// the average onah of those days is kept beside them only when it covers the whole day.
TEST_F(KeepingDaysTest, NonFixedVestotOfTwoSeeings) {
    for (int32_t allDay : {1, 0}) {
        SCOPED_TRACE(allDay);
        UnfixedVestotList.Clear();
        KeepingDaysList.Clear();
        Definitions.OnaBenonitAllDay = allDay;
        LoadPrepared({{kNisan1}, {kIyar1}});
        UnfixedVestot(reckoning);
        BuildKeepingDays(reckoning);
        // The date next month (kind 9) is never added beside the date veset in the same onah.
        if (allDay == 1) {
            ExpectKept(KeepingDaysList, {{kIyar1 + 29, 0, 2, -1, kNot},
                                         {kIyar1 + 29, 0, 4, 30, 0},
                                         {kIyar1 + 30, 0, 1, 31, kNot},
                                         {kIyar1 + 30, 0, 5, 31, 0}});
        } else {
            ExpectKept(KeepingDaysList,
                       {{kIyar1 + 29, 0, 2, -1, kNot}, {kIyar1 + 30, 0, 1, 31, kNot}});
        }
    }
}

// An interval veset found in the day onah, after a last seeing at night: by option it is kept
// in the onah of the last seeing too. Whether the average onah is already kept is judged by
// the first day kept on that date alone.
TEST_F(KeepingDaysTest, IntervalVesetAlsoInTheOnahOfTheLastSeeing) {
    Definitions.OnaBenonitAllDay = 0;
    Definitions.V_31 = 0;
    for (int32_t option : {1, 0}) {
        SCOPED_TRACE(option);
        UnfixedVestotList.Clear();
        KeepingDaysList.Clear();
        Definitions.HaflagBefOnaLast = option;
        LoadPrepared({{kNisan1, 1}, {kIyar1, 0}});
        AddExpectedDay(UnfixedVestotList, 30, 1, kNot, SeeingList[0], 0, 1);
        BuildKeepingDays(reckoning);
        // 1 Sivan is 29 days after 1 Iyar and also its date next month.
        std::vector<Kept> expected = {{kIyar1 + 29, 1, 1, 30, kNot}};
        if (option == 1) {
            expected.push_back({kIyar1 + 29, 0, 1, 30, kNot});
        }
        expected.push_back({kIyar1 + 29, 0, 4, 30, 0});
        expected.push_back({kIyar1 + 29, 0, 9, 1, 0});
        ExpectKept(KeepingDaysList, expected);
    }
}

// Seeings not for calculation at the end: the interval is counted from each of them and from
// the last seeing before them; the average onah from the very last.
TEST_F(KeepingDaysTest, SeeingsNotForCalculationAtTheEnd) {
    Definitions.V_31 = 0;
    const int32_t a = kIyar1 + 9;
    const int32_t b = kIyar1 + 12;
    LoadPrepared(
        {{kNisan1}, {kIyar1}, {a, 0, 5, KindNotForCalculation}, {b, 1, 5, KindNotForCalculation}});
    AddExpectedDay(UnfixedVestotList, 30, 1, kNot, SeeingList[1], 1, 1);
    BuildKeepingDays(reckoning);
    // b + 29 is also 13 Sivan, b's date next month; the first day kept there is in the other
    // onah, so the average onah of day 30 and of the date are both kept in b's onah.
    ExpectKept(KeepingDaysList, {{kIyar1 + 29, 0, 1, 30, kNot},
                                 {a + 29, 0, 1, 30, kNot},
                                 {b + 29, 0, 1, 30, kNot},
                                 {b + 29, 1, 4, 30, 0},
                                 {b + 29, 1, 9, 1, 0}});
}

// A last seeing on the 30th when the next month has 29 days: neither the date veset nor the
// average onah by date is kept, unless the end of the month is kept, on the 29th. That 29th is
// also day 30 of the seeing, so the date is shown only when the first day kept there is in the
// other onah (here an interval veset found in the day onah).
TEST_F(KeepingDaysTest, ThirtiethBeforeAMonthOf29Days) {
    const int32_t n = Heb(5786, 1, 30);  // Cheshvan 5786 has 29 days
    const int32_t ch29 = Heb(5786, 2, 29);
    ASSERT_EQ(ch29, n + 29);
    enum NonFixed { kNone, kDate, kDayInterval };
    struct Case {
        std::string name;
        NonFixed nonFixed;
        int32_t endOfMonth;
        std::vector<Kept> expected;
    };
    const Kept day30 = {ch29, 0, 4, 30, 0};
    const Kept day31 = {n + 30, 0, 5, 31, 0};
    const Kept interval = {ch29, 1, 1, 30, kNot};
    const std::vector<Case> cases = {
        {"average onah", kNone, 0, {day30, day31}},
        {"average onah, end of month", kNone, 1, {day30, day31}},
        {"date veset", kDate, 0, {day30, day31}},
        {"date veset, end of month", kDate, 1, {{ch29, 0, 2, -1, kNot}, day30, day31}},
        {"interval in the other onah", kDayInterval, 0, {interval, day30, day31}},
        {"interval in the other onah, end of month",
         kDayInterval,
         1,
         {interval, day30, {ch29, 0, 9, 1, 0}, day31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnfixedVestotList.Clear();
        KeepingDaysList.Clear();
        Definitions.LastMonthV = c.endOfMonth;
        LoadPrepared({{n}});
        if (c.nonFixed == kDate) {
            UnfixedVestot(reckoning);
        } else if (c.nonFixed == kDayInterval) {
            AddExpectedDay(UnfixedVestotList, 30, 1, kNot, SeeingList[0], 0, 1);
            UnfixedVestotList[0].Onah = 1;
        }
        BuildKeepingDays(reckoning);
        ExpectKept(KeepingDaysList, c.expected);
    }
}

// A fixed veset that stands only with an open source makes the non-fixed days stringent.
TEST_F(KeepingDaysTest, StringentMarkFromAVesetFixedWithAnOpenSource) {
    LoadPrepared({{kNisan1}, {kIyar1}});
    AddExpectedDay(FixedVestotList, 40, 1, StFixedOpen, SeeingList[0], 0, 1);
    FixedVestotList[0].FixedOpenIndex = 0;
    UnfixedVestot(reckoning);
    BuildKeepingDays(reckoning);
    const int32_t stringent = kNot | StStringent;
    ExpectKept(KeepingDaysList, {{kIyar1 + 29, 0, 2, -1, stringent},
                                 {kIyar1 + 29, 0, 4, 30, 0},
                                 {kIyar1 + 30, 0, 1, 31, stringent},
                                 {kIyar1 + 30, 0, 5, 31, 0},
                                 {kIyar1 + 39, 0, 1, 40, StFixedOpen}});
    EXPECT_EQ(StatusText(KeepingDaysList[0].Status), "לא קבוע לחומרא עם קבוע מ\"פ");
}

// When the last seeing has just fixed a veset, the average onah is not kept; after a date or
// weekly veset, the earlier seeings' dates next month that still lie ahead are kept instead.
TEST_F(KeepingDaysTest, LastSeeingConfirmedAFixedVeset) {
    // 10 Tishri, 10 Cheshvan, 10 Kislev 5785 make a date veset; 20 Cheshvan (not for
    // calculation) and 25 Cheshvan lie between.
    const int32_t lastDay = Heb(5785, 3, 10);
    const int32_t st = StFixed | StFixedAll;
    struct Case {
        std::string name;
        int32_t kind;
        int32_t interval;
        std::vector<Kept> expected;
    };
    const std::vector<Case> cases = {
        {"date veset",
         2,
         1,
         {{Heb(5785, 3, 20), 1, 2, -5, 0},
          {Heb(5785, 3, 25), 0, 2, -5, 0},
          {Heb(5785, 4, 10), 0, 2, 1, st},
          {Heb(5785, 5, 10), 0, 2, 1, st},
          {Heb(5785, 7, 10), 0, 2, 1, st}}},
        {"interval veset", 1, 30, {{lastDay + 29, 0, 1, 30, st}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedVestotList.Clear();
        KeepingDaysList.Clear();
        LoadPrepared({{Heb(5785, 1, 10)},
                      {Heb(5785, 2, 10)},
                      {Heb(5785, 2, 20), 1, 5, KindNotForCalculation},
                      {Heb(5785, 2, 25)},
                      {lastDay}});
        AddExpectedDay(FixedVestotList, c.interval, c.kind, st, SeeingList[0], 0, 1);
        FixedVestotList[0].FixedIndex = 4;
        BuildKeepingDays(reckoning);
        ExpectKept(KeepingDaysList, c.expected);
    }

    // The walk back stops at the first seeing whose date next month is before the last one;
    // a 30th whose next month lacks it stays on its own day, and stops it.
    FixedVestotList.Clear();
    KeepingDaysList.Clear();
    const int32_t last = Heb(5786, 2, 15);
    LoadPrepared({{Heb(5786, 1, 29)}, {Heb(5786, 1, 30)}, {last}});
    AddExpectedDay(FixedVestotList, 8, 10, StFixed, SeeingList[0], 0, 1);
    FixedVestotList[0].FixedIndex = 2;
    BuildKeepingDays(reckoning);
    ExpectKept(KeepingDaysList, {{last + 7, 0, 10, 8, StFixed},
                                 {last + 14, 0, 10, 8, StFixed},
                                 {last + 21, 0, 10, 8, StFixed}});
}

// An entry of an alternating or skipping kind cannot be a non-fixed veset: the message is
// shown and nothing more is kept; other kinds are passed over.
TEST_F(KeepingDaysTest, ProblemWithTheNonFixedList) {
    LoadPrepared({{kNisan1}, {kIyar1}});
    AddExpectedDay(UnfixedVestotList, 30, 1, kNot, SeeingList[0], 0, 1);
    AddExpectedDay(UnfixedVestotList, 30, 3, kNot, SeeingList[0], 0, 1);
    AddExpectedDay(UnfixedVestotList, -1, 2, kNot, SeeingList[1], 1, 1);
    BuildKeepingDays(reckoning);
    EXPECT_EQ(messages, std::vector<std::string>{"Problem Accured"});
    ExpectKept(KeepingDaysList, {{kIyar1 + 29, 0, 1, 30, kNot}});

    for (int32_t kind : {0, 9, 15, -3, INT32_MAX}) {
        SCOPED_TRACE(kind);
        messages.clear();
        UnfixedVestotList.Clear();
        KeepingDaysList.Clear();
        AddExpectedDay(UnfixedVestotList, 30, kind, kNot, SeeingList[0], 0, 1);
        BuildKeepingDays(reckoning);
        EXPECT_TRUE(messages.empty());
        // The average onah of days 30 and 31; 1 Sivan is both day 30 and the date next month.
        EXPECT_EQ(KeepingDaysList.Count(), 2) << Describe(KeepingDaysList);
    }
}

TEST_F(KeepingDaysTest, NextMonthDate) {
    struct Date {
        int32_t year, month, day;
    };
    struct Case {
        std::string name;
        Date veset;
        Date last;
        int32_t length;
        bool endOfMonth;
        int result;
        Date expected;
    };
    const std::vector<Case> cases = {
        {"still to come, after the flow", {5785, 7, 15}, {5785, 8, 10}, 5, false, 1, {5785, 8, 15}},
        {"still to come, within the flow",
         {5785, 7, 15},
         {5785, 8, 10},
         6,
         false,
         1,
         {5785, 9, 15}},
        {"passed", {5785, 7, 10}, {5785, 8, 15}, 5, false, 1, {5785, 9, 10}},
        {"the same day", {5785, 7, 10}, {5785, 8, 10}, 5, false, 1, {5785, 9, 10}},
        // Iyar has 29 days, Sivan 30.
        {"30th after a short month", {5785, 8, 30}, {5785, 9, 10}, 5, false, 1, {5785, 10, 30}},
        {"30th after a short month, end of month",
         {5785, 8, 30},
         {5785, 9, 10},
         5,
         true,
         1,
         {5785, 9, 29}},
        {"30th after the 29th of a short month",
         {5785, 8, 30},
         {5785, 9, 29},
         5,
         false,
         1,
         {5785, 10, 30}},
        {"30th after the 29th of a short month, end of month",
         {5785, 8, 30},
         {5785, 9, 29},
         5,
         true,
         1,
         {5785, 10, 29}},
        // Cheshvan 5786 has 29 days.
        {"30th into a short month", {5786, 1, 30}, {5786, 1, 30}, 5, false, -1, {}},
        {"30th into a short month, end of month",
         {5786, 1, 30},
         {5786, 1, 30},
         5,
         true,
         1,
         {5786, 2, 29}},
        // Tevet has 29 days; in the leap year 5784 Shevat and Adar I have 30. A long flow
        // from 10 Tevet covers 30 Shevat, so the veset goes on to 30 Adar I.
        {"30th within a long flow from a short month",
         {5784, 5, 30},
         {5784, 4, 10},
         60,
         false,
         1,
         {5784, 6, 30}},
        {"29th within a long flow from a short month, end of month",
         {5784, 5, 30},
         {5784, 4, 10},
         60,
         true,
         1,
         {5784, 5, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadSeeings(SeeingList, {{Heb(c.last.year, c.last.month, c.last.day), 0, c.length}});
        HDate date(c.veset.year, c.veset.month, c.veset.day);
        ASSERT_EQ(NextMonthDate(date, SeeingList, c.endOfMonth), c.result);
        if (c.result == 1) {
            EXPECT_EQ(date.DayNumber, Heb(c.expected.year, c.expected.month, c.expected.day));
            EXPECT_EQ(date.Day, c.expected.day);
            EXPECT_EQ(date.Month, c.expected.month);
        }
    }

    SeeingList.Clear();
    HDate date(5785, 8, 10);
    EXPECT_EQ(NextMonthDate(date, SeeingList, false), -1);
}

// Whatever a data file holds, building the days ends, reads inside the lists and keeps every
// day within the 32-bit range.
TEST_F(KeepingDaysTest, HostileRecordsAndOptions) {
    BuildKeepingDays(reckoning);  // no seeing at all
    EXPECT_EQ(KeepingDaysList.Count(), 0);

    Definitions.HaflagBefOnaLast = 1;
    Definitions.LastMonthV = 1;
    Definitions.OnaBenonitAllDay = 0;
    for (int32_t last : {INT32_MAX, INT32_MIN, 0, kNisan1}) {
        SCOPED_TRACE(last);
        UnfixedVestotList.Clear();
        FixedVestotList.Clear();
        KeepingDaysList.Clear();
        LoadPrepared({{INT32_MIN, 3, INT32_MIN, 1},
                      {-2, -1, -1, 1},
                      {kNisan1, 1, INT32_MAX, 1},
                      {last, 5, INT32_MAX, 1}});
        for (int32_t value : {INT32_MIN, -1, 0, 30, INT32_MAX}) {
            for (int32_t kind : {1, 2}) {
                auto* entry = new NetuniDay;
                CopyDay(*entry, SeeingList[2]);
                entry->DayNumber = value;
                entry->Interval = value;
                entry->VesetKind = kind;
                entry->Onah = value;
                AddSorted(UnfixedVestotList, entry);
            }
        }
        AddExpectedDay(FixedVestotList, INT32_MAX, 2, StFixed | StFixedOpen, SeeingList[3], 3, 1);
        FixedVestotList[0].FixedIndex = 3;
        BuildKeepingDays(reckoning);
        EXPECT_TRUE(messages.empty());
        EXPECT_GT(KeepingDaysList.Count(), 0);
    }
}

}  // namespace
}  // namespace zirvan::test
