#include <climits>
#include <string>
#include <vector>

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "engine/rules.h"
#include "engine/scenario.h"

namespace zirvan::test {
namespace {

// Options that change the interval rule; the rest stay at their defaults.
struct IntervalOptions {
    int32_t distanceOff = 0;  // V_DistanceOff
    int32_t sums = 1;         // PithTauva
    int32_t distant = 1;      // KavuaBigAfterSamll
};

struct IntervalCase {
    std::string name;
    std::vector<SeeingAt> seeings;  // regular, night, length 5 unless said
    IntervalOptions options;
    int level;
    std::vector<ExpectedVeset> expected;
};

class IntervalVestotTest : public EngineTest {
  protected:
    void ApplyOptions(const IntervalOptions& o) {
        Definitions.V_DistanceOff = o.distanceOff;
        Definitions.PithTauva = o.sums;
        Definitions.KavuaBigAfterSamll = o.distant;
    }

    int32_t base_ = Heb(5785, 1, 10);
};

TEST_F(IntervalVestotTest, FindsTheCandidatesOfEachScenario) {
    const IntervalOptions distanceOff{1, 1, 1};
    const IntervalOptions noSums{0, 0, 1};
    const IntervalOptions noDistant{0, 1, 0};
    const std::vector<SeeingAt> every30 = {{0}, {30}, {60}, {90}};
    const std::vector<SeeingAt> fourthByDay = {{0}, {30}, {60}, {90, 1}};
    const std::vector<SeeingAt> fourthEarly = {{0}, {30}, {60}, {88}};
    // Intervals 25, 32, 25, 32, 25, 32.
    const std::vector<SeeingAt> alternating = {{0}, {24}, {55}, {79}, {110}, {134}, {165}};
    // Intervals 31, 31, then 11 and 21: the last two add up to 31.
    const std::vector<SeeingAt> splitThird = {{0}, {30}, {60}, {70}, {90}};

    const std::vector<IntervalCase> cases = {
        {"three equal intervals", every30, {}, 1, {{1, 31, StFixed, 1}}},
        {"a longer chain gives one entry at its start",
         {{0}, {30}, {60}, {90}, {120}, {150}},
         {},
         1,
         {{1, 31, StFixed, 1}}},
        {"third recurrence in the day onah fixes with an open flow",
         fourthByDay,
         {},
         1,
         {{1, 31, StFixedOpen, 1}}},
        {"third recurrence in the day onah, no fixing from an open flow",
         fourthByDay,
         distanceOff,
         1,
         {}},
        {"a day veset is not fixed by a night seeing",
         {{0, 1}, {30, 1}, {60, 1}, {90, 0}},
         {},
         1,
         {}},
        {"third recurrence two days early within its flow",
         fourthEarly,
         {},
         1,
         {{1, 31, StFixedOpen, 1}}},
        {"third recurrence early, no fixing from an open flow", fourthEarly, distanceOff, 1, {}},
        {"a seeing not for calculation does not break the chain",
         {{0}, {30}, {45, 0, 5, KindNotForCalculation}, {60}, {90}},
         {},
         1,
         {{1, 31, StFixed, 1}}},
        {"a birth date restarts the starting points",
         {{0}, {30}, {45, 0, 5, KindBirth}, {60}, {90}, {120}},
         {},
         1,
         {{1, 31, StFixed, 3}}},
        {"three seeings three weeks apart: weekly veset in dispute",
         {{0}, {21}, {42}},
         {},
         1,
         {{10, 22, StFixedDisputed, 0}}},
        {"a fourth seeing fixes the weekly veset and makes an interval veset",
         {{0}, {21}, {42}, {63}},
         {},
         1,
         {{10, 22, StFixed, 0}, {1, 22, StFixed, 1}}},
        {"alternating intervals: the longer found past the shorter",
         alternating,
         {},
         1,
         {{1, 32, StFixed, 2}}},
        {"alternating intervals without distant seeings", alternating, noDistant, 1, {}},
        {"alternating intervals at level 2",
         alternating,
         {},
         2,
         {{3, 25, StFixed, 1, 2}, {3, 32, StFixed, 2, 2}}},
        {"the third interval made up of two", splitThird, {}, 1, {{1, 31, StFixed, 1}}},
        {"the third interval made up of two, no sums", splitThird, noSums, 1, {}},
        {"two intervals adding up to less, within the flow",
         {{0}, {30}, {60}, {70}, {88}},
         {},
         1,
         {{1, 31, StFixedOpen, 1}}},
        {"one seeing", {{0}}, {}, 1, {}},
    };

    for (const IntervalCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixedVestotList.Clear();
        ApplyOptions(c.options);
        LoadSeeings(SeeingList, RowsFrom(base_, c.seeings));
        PrepareIntervals(SeeingList);
        IntervalVestot(reckoning, c.level);
        ExpectFixedVestot(reckoning, c.expected);
    }
}

struct SearchCase {
    std::string name;
    int64_t target;
    int index;
    int level;
    int openFlag;
    int sumFlag;
    int noAdvance;
    int found;
    int matchKind;  // read only when found is not -1
};

TEST_F(IntervalVestotTest, FindIntervalSearchesOnlyAsFarAsAllowed) {
    // Intervals: -, 31, 11, 11, 11, 11, 31.
    LoadSeeings(SeeingList, RowsFrom(base_, {{0}, {30}, {40}, {50}, {60}, {70}, {100}}));
    PrepareIntervals(SeeingList);
    const std::vector<SearchCase> cases = {
        {"the next seeing has the interval", 31, 0, 1, 0, 0, 0, 1, 1},
        {"start-here examines the seeing itself", 11, 2, 1, 0, 0, 1, 2, 1},
        {"an interval longer than the target ends the search", 5, 1, 1, 0, 0, 0, -1, 0},
        {"the target falls within the next seeing's flow", 13, 1, 1, 1, 0, 0, 2, 2},
        {"the same without open matches", 13, 1, 1, 0, 0, 0, -1, 0},
        {"two intervals add up to the target", 31, 1, 1, 0, 1, 0, 4, 1},
        {"a sum that passes within the flow", 22, 1, 1, 1, 1, 0, 3, 2},
        {"a distant seeing, the third after the next", 31, 2, 1, 0, 0, 0, 6, 1},
        {"a distant seeing only up to the third", 31, 1, 1, 0, 0, 0, -1, 0},
        {"above level 1 neither sums nor distant seeings", 31, 1, 2, 1, 1, 0, -1, 0},
        {"an index before the list", 31, -1, 1, 1, 1, 0, -1, 0},
        {"an index past the list", 31, 7, 1, 1, 1, 1, -1, 0},
        {"no seeing after the last", 31, 6, 1, 1, 1, 0, -1, 0},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        int matchKind = 0;
        EXPECT_EQ(FindInterval(c.target, c.index, c.level, c.openFlag, SeeingList, c.sumFlag,
                               matchKind, c.noAdvance, Definitions),
                  c.found);
        if (c.found >= 0) {
            EXPECT_EQ(matchKind, c.matchKind);
        }
    }
}

TEST_F(IntervalVestotTest, FindIntervalDistantSeeingsNeedTheOption) {
    LoadSeeings(SeeingList, RowsFrom(base_, {{0}, {30}, {40}, {50}, {60}, {70}, {100}}));
    PrepareIntervals(SeeingList);
    Definitions.KavuaBigAfterSamll = 0;
    int matchKind = 0;
    EXPECT_EQ(FindInterval(31, 2, 1, 0, SeeingList, 0, matchKind, 0, Definitions), -1);
    EXPECT_EQ(FindInterval(31, 1, 1, 0, SeeingList, 1, matchKind, 0, Definitions),
              4);  // sums still work
}

TEST_F(IntervalVestotTest, FindDayMatchLooksAtRecordsOfEveryKind) {
    // The middle record, days 10 to 14, is not for calculation.
    LoadSeeings(SeeingList, RowsFrom(base_, {{0}, {10, 0, 5, KindNotForCalculation}, {20}}));
    struct DayCase {
        std::string name;
        int64_t day;
        int index;
        int openFlag;
        int64_t interval;
        int noAdvance;
        int found;
        int matchKind;
    };
    const std::vector<DayCase> cases = {
        {"the day interval-1 days on", base_, 0, 1, 11, 0, 1, 1},
        {"a day within a flow", base_, 0, 1, 13, 0, 1, 2},
        {"a day within a flow, open matches off", base_, 0, 0, 13, 0, -1, 0},
        {"the record itself is skipped unless start-here", base_, 0, 1, 1, 0, -1, 0},
        {"start-here finds the record itself", base_ + 10, 1, 1, 0, 1, 1, 1},
        {"a day after a flow ended and before the next", base_ + 16, 0, 1, 0, 1, -1, 0},
        {"a day past the last record", base_ + 40, 0, 1, 0, 1, -1, 0},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        int matchKind = 0;
        EXPECT_EQ(FindDayMatch(c.day, c.index, c.openFlag, SeeingList, matchKind, c.interval,
                               c.noAdvance),
                  c.found);
        if (c.found >= 0) {
            EXPECT_EQ(matchKind, c.matchKind);
        }
    }
}

TEST_F(IntervalVestotTest, HostileRecordsStayWithinTheList) {
    // Day numbers at the 32-bit extremes, one date several times, lengths of 0 and below,
    // onot and kinds out of range.
    LoadSeeings(SeeingList, {{INT32_MIN, 0, INT32_MAX, 0},
                             {INT32_MIN + 1, 1, -5, 0},
                             {-1, 7, 0, 0},
                             {100, 0, 5, 0},
                             {100, 0, 5, 0},
                             {100, 0, 5, 0},
                             {100, -3, INT32_MIN, 9},
                             {121, 0, 5, 0},
                             {INT32_MAX - 1, 0, INT32_MAX, 0},
                             {INT32_MAX, 0, 5, -1}});
    PrepareIntervals(SeeingList);
    for (int level = 1; level <= 5; ++level) {
        IntervalVestot(reckoning, level);
    }
    ExpectIndexesInRange(reckoning);

    int matchKind = 0;
    EXPECT_EQ(FindInterval(INT64_MAX, 0, 1, 1, SeeingList, 1, matchKind, 0, Definitions), -1);
    EXPECT_EQ(FindInterval(INT64_MIN, 0, 1, 1, SeeingList, 1, matchKind, 1, Definitions), -1);
    // The day sought is -2, within the first record's flow, however far its parts lie.
    EXPECT_EQ(FindDayMatch(INT64_MAX, INT_MIN, 1, SeeingList, matchKind, INT64_MIN, 0), 0);
    EXPECT_EQ(matchKind, 2);
    EXPECT_EQ(FindDayMatch(INT64_MAX, 0, 1, SeeingList, matchKind, INT64_MAX, 0), -1);
}

}  // namespace
}  // namespace zirvan::test
