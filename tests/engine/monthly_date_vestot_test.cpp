#include <climits>
#include <string>
#include <vector>

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "engine/rules.h"
#include "engine/scenario.h"

namespace zirvan::test {
namespace {

// Months of 5785, a common year: 8 Nisan, 9 Iyar (29 days), 10 Sivan, 11 Tammuz, 12 Av,
// 13 Elul; 5786 begins with 1 Tishri.
constexpr int32_t kNisan = 8;
constexpr int32_t kIyar = 9;
constexpr int32_t kSivan = 10;
constexpr int32_t kTammuz = 11;
constexpr int32_t kAv = 12;

struct DateSeeing {
    int32_t month;
    int32_t day;
    int32_t onah = 0;
    int32_t length = 5;
    int32_t kind = 0;
    int32_t year = 5785;
};

struct DateCase {
    std::string name;
    std::vector<DateSeeing> seeings;
    int32_t vDate;
    int level;
    std::vector<ExpectedVeset> expected;
};

class MonthlyDateVestotTest : public EngineTest {
  protected:
    void LoadDates(const std::vector<DateSeeing>& dates) {
        std::vector<SeeingRow> rows;
        for (const DateSeeing& d : dates) {
            rows.push_back({Heb(d.year, d.month, d.day), d.onah, d.length, d.kind});
        }
        LoadSeeings(SeeingList, rows);
    }

    HDate DateOf(int index) {
        HDate date;
        date.SetFromDayNumber(SeeingList[index].DayNumber, false);
        return date;
    }
};

TEST_F(MonthlyDateVestotTest, FindsTheCandidatesOfEachScenario) {
    const DateSeeing n5{kNisan, 5}, i5{kIyar, 5}, s5{kSivan, 5};
    const DateSeeing n1{kNisan, 1}, i1{kIyar, 1}, s1{kSivan, 1}, av1{kAv, 1};
    const std::vector<DateCase> cases = {
        {"the same day three months running", {n5, i5, s5}, 1, 1, {{2, 1, StFixed, 0}}},
        {"the third in the day onah", {n5, i5, {kSivan, 5, 1}}, 1, 1, {}},
        {"a night seeing on a day veset",
         {{kNisan, 5, 1}, {kIyar, 5, 1}, s5},
         1,
         1,
         {{2, 1, StFixed, 0}}},
        {"a night seeing on a day veset, no fixing from an open flow",
         {{kNisan, 5, 1}, {kIyar, 5, 1}, s5},
         0,
         1,
         {}},
        {"the third within an open flow", {n5, i5, {kSivan, 3}}, 1, 1, {{2, 1, StFixed, 0}}},
        {"the third within an open flow, no fixing from one", {n5, i5, {kSivan, 3}}, 0, 1, {}},
        {"a seeing within the month keeps the step of one month",
         {n5, {kNisan, 20}, i5, s5},
         1,
         1,
         {{2, 1, StFixed, 0}}},
        {"every three months",
         {n5, {kTammuz, 5}, {1, 5, 0, 5, 0, 5786}},
         1,
         1,
         {{2, 3, StFixed, 0}}},
        {"the new month three months running",
         {n1, i1, s1},
         1,
         1,
         {{2, 1, StFixed, 0}, {14, 1, StFixed, 2}}},
        {"a seeing within a month of the new month changes nothing",
         {n1, {kNisan, 10}, i1, s1},
         1,
         1,
         {{2, 1, StFixed, 0}, {14, 1, StFixed, 3}}},
        {"every second new month", {n1, s1, av1}, 1, 1, {{2, 2, StFixed, 0}, {14, 2, StFixed, 2}}},
        {"a seeing off the new month ends the run",
         {n1, s1, {kTammuz, 15}, av1},
         1,
         1,
         {{2, 2, StFixed, 0}}},
        {"the new-month run keeps its onah", {n1, {kIyar, 1, 1}, s1}, 1, 1, {}},
        {"alternating dates at level 2",
         {n1, {kNisan, 15}, i1, {kIyar, 15}, s1, {kSivan, 15}},
         1,
         2,
         {{6, 1, StFixed, 0, 2}, {6, 1, StFixed, 1, 2}, {14, 1, StFixed, 4, 2}}},
        {"a birth date is a starting point too",
         {{kNisan, 5, 0, 5, KindBirth}, i5, s5},
         1,
         1,
         {{2, 1, StFixed, 0}}},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixedVestotList.Clear();
        Definitions.V_date = c.vDate;
        LoadDates(c.seeings);
        PrepareIntervals(SeeingList);
        MonthlyDateVestot(reckoning, c.level, 0);
        ExpectFixedVestot(reckoning, c.expected);
    }
}

TEST_F(MonthlyDateVestotTest, MonthsToNextMeasuresTheStepToTheNextSeeing) {
    struct StepCase {
        std::string name;
        std::vector<DateSeeing> seeings;
        int level;
        int expected;  // from the first seeing
    };
    const std::vector<StepCase> cases = {
        {"no later seeing", {{kNisan, 5}}, 1, 1},
        {"within the month", {{kNisan, 5}, {kNisan, 20}}, 1, 1},
        {"the same day next month", {{kNisan, 5}, {kIyar, 5}}, 1, 1},
        {"a day past the same day next month", {{kNisan, 5}, {kIyar, 6}}, 1, -1},
        {"the level-th next seeing", {{kNisan, 5}, {kNisan, 20}, {kSivan, 5}}, 2, 2},
        {"from the 30th when the next month has 29 days", {{kNisan, 30}, {kIyar, 10}}, 1, -1},
        {"from the 30th to the next 30th", {{kNisan, 30}, {kSivan, 30}}, 1, 2},
        {"the same date a year later", {{kNisan, 5}, {kNisan, 5, 0, 5, 0, 5786}}, 1, 0},
        {"a seeing not for calculation is stepped over",
         {{kNisan, 5}, {kIyar, 20, 0, 5, KindNotForCalculation}, {kSivan, 5}},
         1,
         2},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadDates(c.seeings);
        EXPECT_EQ(MonthsToNext(0, SeeingList, c.level), c.expected);
    }
    EXPECT_EQ(MonthsToNext(-1, SeeingList, 1), -1);
    EXPECT_EQ(MonthsToNext(SeeingList.Count(), SeeingList, 1), -1);
}

TEST_F(MonthlyDateVestotTest, FindMonthMatchWalksTheRegularSeeings) {
    LoadDates({{kNisan, 5},
               {kIyar, 3},
               {kSivan, 5},
               {kTammuz, 1, 0, 5, KindNotForCalculation},
               {kAv, 5}});
    struct MatchCase {
        std::string name;
        HDate date;
        int index;
        int openFlag;
        int noAdvance;
        int found;
        int matchKind;
    };
    const std::vector<MatchCase> cases = {
        {"the date falls within a flow", DateOf(0), 0, 1, 0, 1, 2},
        {"without open matches the date moves on a month", DateOf(0), 0, 0, 0, 2, 1},
        {"start-here finds the seeing itself", DateOf(2), 2, 1, 1, 2, 1},
        {"a seeing past the date ends the search", DateOf(2), 2, 1, 0, -1, 0},
        {"a seeing not for calculation is not a match", HDate(5785, kSivan, 1), 2, 1, 0, -1, 0},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        int matchKind = 0;
        EXPECT_EQ(
            FindMonthMatch(c.date, c.index, c.openFlag, SeeingList, 0, matchKind, 1, c.noAdvance),
            c.found);
        if (c.found >= 0) {
            EXPECT_EQ(matchKind, c.matchKind);
        }
    }
}

TEST_F(MonthlyDateVestotTest, FindMonthMatchFromTheThirtieth) {
    // Iyar has 29 days: the 30th of Nisan is sought on the 29th only when the day is clamped;
    // otherwise the move fails and the 30th of Nisan itself is sought.
    LoadDates({{kNisan, 30}, {kIyar, 29}});
    int matchKind = 0;
    EXPECT_EQ(FindMonthMatch(DateOf(0), 0, 0, SeeingList, 1, matchKind, 1, 0), 1);
    EXPECT_EQ(matchKind, 1);
    EXPECT_EQ(FindMonthMatch(DateOf(0), 0, 0, SeeingList, 0, matchKind, 1, 0), -1);
}

TEST_F(MonthlyDateVestotTest, HostileRecordsStayWithinTheList) {
    LoadSeeings(SeeingList, HostileSeeings());
    PrepareIntervals(SeeingList);
    for (int level = 1; level <= 5; ++level) {
        MonthlyDateVestot(reckoning, level, 0);
    }
    MonthlyDateVestot(reckoning, INT_MAX, 0);
    MonthlyDateVestot(reckoning, 0, -7);
    ExpectIndexesInRange(reckoning);

    int matchKind = 0;
    EXPECT_EQ(FindMonthMatch(DateOf(0), 0, 1, SeeingList, 0, matchKind, INT_MAX, 0), -1);
    EXPECT_EQ(FindMonthMatch(DateOf(8), INT_MIN, 0, SeeingList, 1, matchKind, INT_MIN, 1), -1);
}

}  // namespace
}  // namespace zirvan::test
