#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "engine/rules.h"
#include "engine/scenario.h"

namespace zirvan::test {
namespace {

constexpr int32_t kStart = 45746;  // 1 Nisan 5785

struct Link {
    int32_t interval;  // inclusive days from the previous seeing; ignored for the first
    int32_t kind = 0;
    int32_t length = 5;
};

using Entries = std::vector<std::pair<int32_t, int32_t>>;

class UnfixedVestotTest : public EngineTest {
  protected:
    // SeeingList from a chain of intervals, all at night, prepared as the recomputation does.
    void LoadChain(const std::vector<Link>& chain) {
        std::vector<SeeingRow> rows;
        int64_t day = kStart;
        for (size_t i = 0; i < chain.size(); ++i) {
            if (i > 0) {
                day += chain[i].interval - 1;
            }
            rows.push_back({static_cast<int32_t>(day), 0, chain[i].length, chain[i].kind});
        }
        LoadSeeings(SeeingList, rows);
        PrepareIntervals(SeeingList);
    }

    // (source index, interval) of the entries of one kind, in list order.
    std::vector<std::pair<int32_t, int32_t>> EntriesOfKind(int32_t kind) {
        std::vector<std::pair<int32_t, int32_t>> found;
        for (int i = 0; i < UnfixedVestotList.Count(); ++i) {
            const NetuniDay& e = UnfixedVestotList[i];
            if (e.VesetKind == kind) {
                found.emplace_back(e.SourceIndex, e.Interval);
            }
        }
        return found;
    }
};

// Every entry is a "not fixed" copy of its source seeing at level 1.
TEST_F(UnfixedVestotTest, EntriesAreNotFixedCopiesOfTheirSeeings) {
    LoadSeeingsAt(SeeingList, {Heb(5785, 8, 1), Heb(5785, 9, 1)});
    PrepareIntervals(SeeingList);
    UnfixedVestot(reckoning);
    // The 1 Nisan seeing adds nothing: its anniversary is the day of the 1 Iyar seeing itself.
    ASSERT_EQ(UnfixedVestotList.Count(), 2) << Describe(UnfixedVestotList);
    EXPECT_EQ(EntriesOfKind(1), (Entries{{1, 31}}));
    EXPECT_EQ(EntriesOfKind(2), (Entries{{1, -1}}));
    for (int i = 0; i < UnfixedVestotList.Count(); ++i) {
        const NetuniDay& e = UnfixedVestotList[i];
        EXPECT_EQ(e.Status, StNotFixed);
        EXPECT_EQ(e.Level, 1);
        EXPECT_EQ(e.DayNumber, SeeingList[1].DayNumber);
        EXPECT_EQ(e.Onah, SeeingList[1].Onah);
    }
}

TEST_F(UnfixedVestotTest, ASingleSeeingLeavesOnlyItsDate) {
    LoadSeeingsAt(SeeingList, {Heb(5785, 8, 10)});
    PrepareIntervals(SeeingList);
    UnfixedVestot(reckoning);
    ASSERT_EQ(UnfixedVestotList.Count(), 1) << Describe(UnfixedVestotList);
    EXPECT_EQ(EntriesOfKind(2), (Entries{{0, -1}}));
}

// Which earlier, longer intervals stay in force, under each custom's rule and the option that a
// shorter interval whose seeing covered the longer one's day does not cancel it.
TEST_F(UnfixedVestotTest, IntervalsKeptUnderEachRule) {
    struct Case {
        std::string name;
        int32_t combo;
        int32_t withoutSee;
        std::vector<Link> chain;
        Entries expected;
    };
    // Intervals 40, 30, 28, 29: back from the last, 29 is kept, 28 counts, 30 is kept.
    const std::vector<Link> falling = {{0}, {40}, {30}, {28}, {29}};
    // Intervals 50, 40, 30, 28 (flows of 5): only the 28 closed before the day of the 40 and
    // the 50; nothing closed before the day of the 30.
    const std::vector<Link> steps = {{0}, {50}, {40}, {30}, {28}};
    const std::vector<Case> cases = {
        {"three shorter cancel a longer", 1, 0, falling, {{2, 30}, {4, 29}}},
        {"shorter never cancels", 2, 0, falling, {{1, 40}, {2, 30}, {4, 29}}},
        {"a shorter cancels a longer", 0, 0, falling, {{4, 29}}},
        {"three shorter, count only closed ones", 1, 0, steps, {{2, 40}, {3, 30}, {4, 28}}},
        {"three shorter, open ones not counted", 1, 1, steps, {{1, 50}, {2, 40}, {3, 30}, {4, 28}}},
        {"a shorter cancels, back to the first it closed",
         0,
         1,
         steps,
         {{2, 40}, {3, 30}, {4, 28}}},
        {"an unknown rule keeps no interval", 7, 0, falling, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnfixedVestotList.Clear();
        Definitions.HaflaghCombo = c.combo;
        Definitions.LastHaflagaWithOutSee = c.withoutSee;
        LoadChain(c.chain);
        UnfixedVestot(reckoning);
        EXPECT_EQ(EntriesOfKind(1), c.expected) << Describe(UnfixedVestotList);
    }
}

// A seeing not for calculation at the end gives its interval but neither raises the longest
// interval nor counts; a birth date restarts the walk.
TEST_F(UnfixedVestotTest, SeeingsNotForCalculationAndBirthDates) {
    Definitions.LastHaflagaWithOutSee = 0;

    Definitions.HaflaghCombo = 0;
    LoadChain({{0}, {40}, {30}, {10, KindNotForCalculation}});
    UnfixedVestot(reckoning);
    EXPECT_EQ(EntriesOfKind(1), (Entries{{2, 30}, {3, 10}})) << Describe(UnfixedVestotList);

    // Under "three shorter": a longer interval of a seeing not for calculation does not become
    // the longest, so the regular intervals before it are still kept.
    UnfixedVestotList.Clear();
    Definitions.HaflaghCombo = 1;
    LoadChain({{0}, {40}, {30}, {50, KindNotForCalculation}});
    UnfixedVestot(reckoning);
    EXPECT_EQ(EntriesOfKind(1), (Entries{{1, 40}, {2, 30}, {3, 50}}))
        << Describe(UnfixedVestotList);

    UnfixedVestotList.Clear();
    Definitions.HaflaghCombo = 2;
    LoadChain({{0}, {40}, {35, KindBirth}, {30}});
    UnfixedVestot(reckoning);
    EXPECT_EQ(EntriesOfKind(1), (Entries{{3, 30}})) << Describe(UnfixedVestotList);
}

// A fixed veset for all opinions ends the force of the intervals up to the seeing that fixed it,
// unless it was cancelled.
TEST_F(UnfixedVestotTest, FixedForAllOpinionsRaisesTheBoundary) {
    Definitions.HaflaghCombo = 2;
    LoadChain({{0}, {50}, {48}, {46}, {45}, {40}, {35}});
    struct Case {
        std::string name;
        int32_t status;
        int32_t fixedIndex;
        Entries expected;
    };
    const Entries all = {{1, 50}, {2, 48}, {3, 46}, {4, 45}, {5, 40}, {6, 35}};
    const std::vector<Case> cases = {
        {"fixed for all at the fourth seeing",
         StFixed | StFixedAll,
         3,
         {{4, 45}, {5, 40}, {6, 35}}},
        {"fixed for all at the fifth seeing", StFixedAll, 4, {{5, 40}, {6, 35}}},
        {"cancelled", StFixed | StFixedAll | StCancelled, 4, all},
        {"cancelled, same date", StFixed | StFixedAll | StCancelledSameDate, 4, all},
        {"fixed but not for all", StFixed, 4, all},
        {"beyond the seeings", StFixedAll, INT32_MAX, {}},
        {"before the start", StFixedAll, INT32_MIN, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedVestotList.Clear();
        UnfixedVestotList.Clear();
        AddExpectedDay(FixedVestotList, 30, 1, c.status, SeeingList[1], 1, 1);
        FixedVestotList[0].FixedIndex = c.fixedIndex;
        UnfixedVestot(reckoning);
        EXPECT_EQ(EntriesOfKind(1), c.expected) << Describe(UnfixedVestotList);
    }
}

// The date vestot of the earlier seeings whose day of the month is still to come, or falls, in
// the month of the latest seeing; the walk stops at a regular seeing three months back.
TEST_F(UnfixedVestotTest, DatesInStepWithTheLatestSeeing) {
    Definitions.MonthInsideSeeing = 0;
    struct Case {
        std::string name;
        std::vector<SeeingRow> seeings;
        Entries expected;
    };
    const int kNot = KindNotForCalculation;
    const std::vector<Case> cases = {
        {"same month", {{Heb(5785, 8, 3)}, {Heb(5785, 8, 20)}}, {{0, 1}, {1, -1}}},
        {"anniversary still to come", {{Heb(5785, 8, 20)}, {Heb(5785, 9, 5)}}, {{0, 1}, {1, -1}}},
        {"anniversary passed", {{Heb(5785, 8, 5)}, {Heb(5785, 9, 20)}}, {{1, -1}}},
        // Cheshvan 5786 has 29 days: the anniversary of 30 Tishri is 30 Kislev.
        {"the 30th goes on to the next month that has one",
         {{Heb(5786, 1, 30)}, {Heb(5786, 3, 10)}},
         {{0, 1}, {1, -1}}},
        {"the 30th in a later month", {{Heb(5786, 1, 30)}, {Heb(5786, 4, 10)}}, {{1, -1}}},
        {"a day before the 30th does not go on",
         {{Heb(5786, 1, 29)}, {Heb(5786, 3, 10)}},
         {{1, -1}}},
        // Back from 5 Nisan: 10 Adar is in step, 3 Adar and 10 Shevat are not but lie within
        // three months; 10 Tevet ends the walk, so Nisan of the year before is never reached.
        {"walk ends three months back",
         {{Heb(5784, 8, 5)},
          {Heb(5785, 4, 10)},
          {Heb(5785, 5, 10)},
          {Heb(5785, 7, 3)},
          {Heb(5785, 7, 10)},
          {Heb(5785, 8, 5)}},
         {{4, 1}, {5, -1}}},
        // A seeing not for calculation never ends the walk; month numbers alone are compared,
        // so Nisan of the year before is in step.
        {"only a regular seeing ends the walk",
         {{Heb(5784, 8, 5)},
          {Heb(5785, 4, 10), 0, 5, kNot},
          {Heb(5785, 5, 10), 0, 5, kNot},
          {Heb(5785, 7, 3)},
          {Heb(5785, 7, 10)},
          {Heb(5785, 8, 5)}},
         {{0, 1}, {4, 1}, {5, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnfixedVestotList.Clear();
        SeeingList.Clear();
        for (const SeeingRow& row : c.seeings) {
            auto* day = new NetuniDay;
            MakeSeeing(*day, row.dayNumber, row.onah, row.length);
            day->SeeingKind = row.kind;
            AddSorted(SeeingList, day);
        }
        PrepareIntervals(SeeingList);
        UnfixedVestot(reckoning);
        EXPECT_EQ(EntriesOfKind(2), c.expected) << Describe(UnfixedVestotList);
    }
}

// A date out of step stays in force while each of its anniversaries fell inside a later
// seeing's flow.
TEST_F(UnfixedVestotTest, AnniversariesInsideLaterSeeings) {
    LoadSeeings(SeeingList, {{Heb(5785, 5, 10)}, {Heb(5785, 7, 8), 0, 5}, {Heb(5785, 8, 8), 0, 5}});
    PrepareIntervals(SeeingList);
    EXPECT_EQ(AnniversariesInsideSeeings(0, SeeingList, 1), 1);
    EXPECT_EQ(AnniversariesInsideSeeings(1, SeeingList, 1), -1);  // on the first day: not inside
    EXPECT_EQ(AnniversariesInsideSeeings(2, SeeingList, 1), 1);   // no later seeing
    EXPECT_EQ(AnniversariesInsideSeeings(-1, SeeingList, 1), -1);
    EXPECT_EQ(AnniversariesInsideSeeings(3, SeeingList, 1), -1);

    Definitions.MonthInsideSeeing = 1;
    UnfixedVestot(reckoning);
    EXPECT_EQ(EntriesOfKind(2), (Entries{{0, 1}, {2, -1}})) << Describe(UnfixedVestotList);

    UnfixedVestotList.Clear();
    Definitions.MonthInsideSeeing = 0;
    UnfixedVestot(reckoning);
    EXPECT_EQ(EntriesOfKind(2), (Entries{{2, -1}})) << Describe(UnfixedVestotList);

    // A flow that ends the day before the anniversary does not hold it.
    LoadSeeings(SeeingList, {{Heb(5785, 5, 10)}, {Heb(5785, 7, 8), 0, 2}, {Heb(5785, 8, 8), 0, 5}});
    EXPECT_EQ(AnniversariesInsideSeeings(0, SeeingList, 1), -1);
}

// The anniversary of a 30th in a month of 29 days is the 29th.
TEST_F(UnfixedVestotTest, AnniversaryOfTheThirtiethInAShortMonth) {
    // 30 Tishri 5786; Cheshvan 5786 has 29 days.
    LoadSeeings(SeeingList,
                {{Heb(5786, 1, 30)}, {Heb(5786, 2, 28), 0, 3}, {Heb(5786, 3, 29), 0, 3}});
    EXPECT_EQ(AnniversariesInsideSeeings(0, SeeingList, 1), 1);
    LoadSeeings(SeeingList, {{Heb(5786, 1, 30)}, {Heb(5786, 2, 29), 0, 3}});
    EXPECT_EQ(AnniversariesInsideSeeings(0, SeeingList, 1), -1);
}

TEST_F(UnfixedVestotTest, ShortIntervalClosedLooksAtLaterRegularSeeings) {
    // Intervals 40, 30 (flow 5: closed by day 35 < 40), 36 not for calculation (flow 1).
    LoadChain({{0}, {40}, {30, 0, 5}, {36, KindNotForCalculation, 1}});
    EXPECT_EQ(ShortIntervalClosed(1, SeeingList), 1);
    EXPECT_EQ(ShortIntervalClosed(2, SeeingList), 0);  // only later seeings count
    EXPECT_EQ(ShortIntervalClosed(0, SeeingList), 0);  // 0 is shorter than anything
    EXPECT_EQ(ShortIntervalClosed(-1, SeeingList), 0);
    EXPECT_EQ(ShortIntervalClosed(4, SeeingList), 0);
    SeeingList[2].SeeingLength = 10;  // 30 + 10 is not below 40
    EXPECT_EQ(ShortIntervalClosed(1, SeeingList), 0);
}

// Whatever a data file holds, the rule ends and indexes inside the lists.
TEST_F(UnfixedVestotTest, HostileRecordsAndOptions) {
    for (int32_t combo : {0, 1, 2, -1, INT32_MAX}) {
        SCOPED_TRACE(combo);
        UnfixedVestotList.Clear();
        Definitions.HaflaghCombo = combo;
        Definitions.MonthInsideSeeing = 1;
        LoadSeeings(SeeingList, {{INT32_MIN, -7, INT32_MIN, 9},
                                 {-5, 3, INT32_MAX},
                                 {0, 0, -1, 2},
                                 {45746, 1, 0},
                                 {45776, 0, INT32_MAX},
                                 {INT32_MAX - 1, 1, INT32_MAX},
                                 {INT32_MAX, 0, INT32_MIN, 1}});
        PrepareIntervals(SeeingList);
        SeeingList[3].Interval = INT32_MIN;
        AddExpectedDay(FixedVestotList, 0, 1, StFixedAll, SeeingList[0], -9, 1);
        FixedVestotList[0].FixedIndex = -INT32_MAX;
        UnfixedVestot(reckoning);
        ASSERT_GE(UnfixedVestotList.Count(), 1);
        for (int i = 0; i < UnfixedVestotList.Count(); ++i) {
            const NetuniDay& e = UnfixedVestotList[i];
            ASSERT_GE(e.SourceIndex, 0);
            ASSERT_LT(e.SourceIndex, SeeingList.Count());
            EXPECT_TRUE(e.VesetKind == 1 || e.VesetKind == 2);
        }
        FixedVestotList.Clear();
    }
}

}  // namespace
}  // namespace zirvan::test
