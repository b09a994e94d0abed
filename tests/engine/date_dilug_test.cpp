#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/recompute.h"
#include "engine/rules.h"
#include "engine/scenario.h"

namespace zirvan::test {
namespace {

struct Seeing {
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t onah = 0;
    int32_t length = 5;
    int32_t kind = 0;
};

class DateDilugTest : public EngineTest {
  protected:
    void Load(const std::vector<Seeing>& seeings) {
        std::vector<SeeingRow> rows;
        for (const Seeing& s : seeings) {
            rows.push_back({Heb(s.year, s.month, s.day), s.onah, s.length, s.kind});
        }
        LoadSeeings(SeeingList, rows);
        PrepareIntervals(SeeingList);
    }
};

// The month gap and day step of each seeing from the one before it. 5785 is a common, complete
// year; 5786 a common, regular one.
TEST_F(DateDilugTest, PreparationCountsMonthsAndDaysFromThePreviousSeeing) {
    Load({
        {5785, 1, 1},
        {5785, 2, 3},      // 1 month, 2 days
        {5785, 8, 28},     // Cheshvan to Nisan: 5 months (no Adar I), 25 days
        {5785, 10, 2},     // 33 days later: 1 month, 2 + 30 - 28 days, not 2 months, -26 days
        {5785, 10, 30},    // the 30th counts with the following month
        {5785, 12, 3},     // from a 30th to the 3rd two months on: one month
        {5785, 12, 3, 1},  // the same date twice
        {5785, 13, 20, 0, 5, 1},  // not for calculation: takes part all the same
        {5786, 3, 25},            // across the new year
        {5786, 5, 3},             // 37 days later: 1 month, 3 + 30 (Kislev) - 25 days
    });
    SeeingList[0].MonthGap = 77;
    SeeingList[0].DayStep = -77;
    FindDateDilug(reckoning, 1, 0);

    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {77, -77}, {1, 2}, {5, 25}, {1, 4}, {1, 28}, {1, -27}, {0, 0}, {1, 17}, {3, 5}, {1, 8},
    };
    ASSERT_EQ(SeeingList.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < SeeingList.Count(); ++i) {
        SCOPED_TRACE(Describe(SeeingList[i]));
        EXPECT_EQ(SeeingList[i].MonthGap, expected[static_cast<size_t>(i)].first);
        EXPECT_EQ(SeeingList[i].DayStep, expected[static_cast<size_t>(i)].second);
    }
}

TEST_F(DateDilugTest, ThreeSeeingsAreLeftAsTheyAre) {
    Load({{5785, 1, 1}, {5785, 2, 3}, {5785, 3, 5}});
    for (int i = 0; i < SeeingList.Count(); ++i) {
        SeeingList[i].MonthGap = 9;
        SeeingList[i].DayStep = 9;
    }
    FindDateDilug(reckoning, 1, 0);
    EXPECT_EQ(FixedVestotList.Count(), 0);
    for (int i = 0; i < SeeingList.Count(); ++i) {
        EXPECT_EQ(SeeingList[i].MonthGap, 9);
        EXPECT_EQ(SeeingList[i].DayStep, 9);
    }
}

// Each recomputation prepares the seeings as they now stand, however often the same count of
// seeings was prepared before.
TEST_F(DateDilugTest, PreparationFollowsChangedSeeings) {
    Load({{5785, 1, 1}, {5785, 2, 3}, {5785, 3, 5}, {5785, 4, 7}});
    FindDateDilug(reckoning, 1, 0);
    FindDateDilug(reckoning, 2, 0);
    EXPECT_EQ(SeeingList[2].DayStep, 2);

    MakeSeeing(SeeingList[2], Heb(5785, 3, 9), 0, 5);
    FindDateDilug(reckoning, 1, 0);
    EXPECT_EQ(SeeingList[2].MonthGap, 1);
    EXPECT_EQ(SeeingList[2].DayStep, 6);
    EXPECT_EQ(SeeingList[3].DayStep, -2);

    SeeingList[3].MonthGap = 0;  // a stale value is written over
    FindDateDilug(reckoning, 1, 0);
    EXPECT_EQ(SeeingList[3].MonthGap, 1);
}

struct LevelOneCase {
    std::string name;
    std::vector<Seeing> seeings;
    int32_t vDate;
    std::vector<ExpectedVeset> expected;
};

TEST_F(DateDilugTest, LevelOneScenarios) {
    const Seeing tishri{5785, 1, 1}, cheshvan{5785, 2, 3}, kislev{5785, 3, 5};
    const Seeing cheshvanDay{5785, 2, 3, 1}, kislevDay{5785, 3, 5, 1};
    const std::vector<LevelOneCase> cases = {
        {"a month and two days each time",
         {tishri, cheshvan, kislev, {5785, 4, 7}},
         1,
         {{13, -1, StFixed, 3, 1}}},
        {"a longer run gives one entry",
         {tishri, cheshvan, kislev, {5785, 4, 7}, {5785, 5, 9}},
         1,
         {{13, -1, StFixed, 3, 1}}},
        {"night run may go on in the day onah",
         {tishri, cheshvan, kislev, {5785, 4, 7, 1}},
         1,
         {{13, -1, StFixed, 3, 1}}},
        {"day run may not go on at night", {tishri, cheshvanDay, kislev, {5785, 4, 7}}, 1, {}},
        {"a day early, still flowing",
         {tishri, cheshvan, kislev, {5785, 4, 6}},
         1,
         {{13, -1, StFixedOpen, 3, 1}}},
        {"a day early without open flows", {tishri, cheshvan, kislev, {5785, 4, 6}}, 0, {}},
        {"a day early, flow of one day", {tishri, cheshvan, kislev, {5785, 4, 6, 0, 1}}, 1, {}},
        {"a day early, flow of two days",
         {tishri, cheshvan, kislev, {5785, 4, 6, 0, 2}},
         1,
         {{13, -1, StFixedOpen, 3, 1}}},
        {"early in a later onah", {tishri, cheshvan, kislev, {5785, 4, 6, 1}}, 1, {}},
        {"early in an earlier onah",
         {tishri, cheshvanDay, kislevDay, {5785, 4, 6}},
         1,
         {{13, -1, StFixedOpen, 3, 1}}},
        {"the month gap must repeat", {tishri, cheshvan, kislev, {5785, 5, 7}}, 1, {}},
        // The early seeing is not held to the month gap of the run.
        {"early seeing a month later",
         {tishri, cheshvan, kislev, {5785, 5, 6}},
         1,
         {{13, -1, StFixedOpen, 3, 1}}},
        {"the same day each month is no dilug",
         {{5785, 8, 5}, {5785, 9, 5}, {5785, 10, 5}, {5785, 11, 5}},
         1,
         {}},
        // 27 Shevat to 1 Nisan is two months by the calendar but 33 days: counted as a month and
        // 4 days, it continues a run of such steps.
        {"a step carried across the end of Shevat",
         {{5785, 4, 23}, {5785, 5, 27}, {5785, 8, 1}, {5785, 9, 5}},
         1,
         {{13, -1, StFixed, 3, 1}}},
    };
    for (const LevelOneCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixedVestotList.Clear();
        Definitions.V_date = c.vDate;
        Load(c.seeings);
        FindDateDilug(reckoning, 1, 0);
        ExpectFixedVestot(reckoning, c.expected);
    }
}

// At level 2 each strand is scanned apart. The seeings alternate between a step of one month
// less 17 days and one of 19 days within the month; level 1 finds nothing.
TEST_F(DateDilugTest, LevelTwoScansEachStrandApart) {
    Load({{5785, 1, 1},
          {5785, 1, 20},
          {5785, 2, 3},
          {5785, 2, 22},
          {5785, 3, 5},
          {5785, 3, 24},
          {5785, 4, 7},
          {5785, 4, 26}});
    FindDateDilug(reckoning, 1, 0);
    EXPECT_EQ(FixedVestotList.Count(), 0) << Describe(FixedVestotList);

    FindDateDilug(reckoning, 2, 0);
    ExpectFixedVestot(reckoning, {{8, -1, StFixed, 5, 2}, {8, -1, StFixed, 6, 2}});
    EXPECT_EQ(FixedVestotList[0].DayStep, 19);
    EXPECT_EQ(FixedVestotList[1].DayStep, -17);
    EXPECT_EQ(FixedVestotList[1].MonthGap, 1);
}

TEST_F(DateDilugTest, HostileValuesNeitherCrashNorOverflow) {
    std::vector<SeeingRow> rows;
    for (int32_t day : {INT32_MIN, -1000000, 0, 45746, INT32_MAX - 40, INT32_MAX}) {
        rows.push_back({day, 0, INT32_MAX});
    }
    LoadSeeings(SeeingList, rows);
    SeeingList[3].HebDay = INT32_MIN;
    SeeingList[5].HebDay = INT32_MAX;
    for (int level : {1, 2, 3, 0, -5, INT32_MAX, INT32_MIN}) {
        FindDateDilug(reckoning, level, 0);
    }
    FindDateDilug(reckoning, 2, INT32_MIN);
    FindDateDilug(reckoning, 2, INT32_MAX);
    EXPECT_EQ(SeeingList[3].DayStep, INT32_MIN);
    for (int i = 0; i < FixedVestotList.Count(); ++i) {
        EXPECT_GE(FixedVestotList[i].SourceIndex, 0);
        EXPECT_LT(FixedVestotList[i].SourceIndex, SeeingList.Count());
    }
}

// A lifetime of seeings, some on one date twice, at every level the recomputation runs.
TEST_F(DateDilugTest, HundredsOfSeeingsAtEveryLevel) {
    std::vector<SeeingRow> rows;
    uint32_t x = 777;
    int64_t day = Heb(5760, 1, 1);
    for (int i = 0; i < 500; ++i) {
        x = x * 1103515245u + 12345u;
        const auto r = static_cast<int32_t>((x >> 16) % 12);
        day += r == 0 ? 0 : 24 + r;
        rows.push_back({static_cast<int32_t>(day), static_cast<int32_t>((x >> 8) & 1),
                        static_cast<int32_t>((x >> 4) % 8) - 1, static_cast<int32_t>(x % 3)});
    }
    LoadSeeings(SeeingList, rows);
    const int bound = (SeeingList.Count() + 2) / 3;
    for (int level = 1; level < bound; ++level) {
        FindDateDilug(reckoning, level, 0);
        for (int i = 0; i < FixedVestotList.Count(); ++i) {
            const NetuniDay& e = FixedVestotList[i];
            ASSERT_GE(e.SourceIndex, 0);
            ASSERT_LT(e.SourceIndex, SeeingList.Count());
            ASSERT_EQ(e.VesetKind, e.Level == 1 ? 13 : 8);
            ASSERT_NE(e.DayStep, 0);
        }
    }
}

}  // namespace
}  // namespace zirvan::test
