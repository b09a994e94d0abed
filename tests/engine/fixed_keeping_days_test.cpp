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

class FixedKeepingDaysTest : public EngineTest {
  protected:
    // A veset entry as its pass adds it, then the index fields that confirmation sets.
    NetuniDay& AddEntry(int32_t kind, int32_t interval, int32_t status, int source,
                        int32_t fixedIndex, int32_t openIndex = -1, int32_t level = 1) {
        AddExpectedDay(FixedVestotList, interval, kind, status, SeeingList[source], source, level);
        // A new entry goes after every entry of its date and kind.
        int added = -1;
        for (int i = 0; i < FixedVestotList.Count(); ++i) {
            if (FixedVestotList[i].DayNumber == SeeingList[source].DayNumber &&
                FixedVestotList[i].VesetKind == kind) {
                added = i;
            }
        }
        NetuniDay& entry = FixedVestotList[added];
        entry.FixedIndex = fixedIndex;
        entry.FixedOpenIndex = openIndex;
        return entry;
    }

    // Seeings at the given day numbers, prepared as the recomputation prepares them.
    void LoadPrepared(std::initializer_list<SeeingRow> rows) {
        LoadSeeings(SeeingList, rows);
        PrepareIntervals(SeeingList);
    }

    int KeepFixedDays() {
        int confirmedByLast = 0;
        int confirmedKind = -1;
        return AddFixedKeepingDays(reckoning, confirmedByLast, confirmedKind);
    }
};

TEST_F(FixedKeepingDaysTest, IntervalVesetCountsFromTheLastCountedSeeing) {
    const int32_t fixedAll = StFixed | StFixedAll;
    // Intervals of 30: the day is 29 days after the last seeing, in the veset's onah.
    LoadPrepared({{kNisan1}, {kNisan1 + 29, 1}, {kNisan1 + 58}, {kNisan1 + 87}});
    AddEntry(1, 30, fixedAll, 1, 3);
    EXPECT_EQ(KeepFixedDays(), StFixed);
    ExpectKept(KeepingDaysList, {{kNisan1 + 87 + 29, 1, 1, 30, fixedAll}});

    // A seeing not for calculation at the end is not counted from.
    KeepingDaysList.Clear();
    LoadPrepared({{kNisan1},
                  {kNisan1 + 29, 1},
                  {kNisan1 + 58},
                  {kNisan1 + 87},
                  {kNisan1 + 95, 0, 5, KindNotForCalculation}});
    KeepFixedDays();
    ExpectKept(KeepingDaysList, {{kNisan1 + 87 + 29, 1, 1, 30, fixedAll}});
}

// When the latest seeing bore the interval out only within its flow, the day counted from the
// seeing before it is kept too, as disputed.
TEST_F(FixedKeepingDaysTest, IntervalFromTheComputedDate) {
    // The last interval is 28: the seeing came two days early and was still flowing.
    const int32_t last = kNisan1 + 58 + 27;
    struct Case {
        std::string name;
        int32_t ramban;
        int32_t fixedIndex;
        int32_t openIndex;
        bool second;
    };
    const std::vector<Case> cases = {
        {"open match by the last seeing", 1, 2, 3, true},
        {"option off", 0, 2, 3, false},
        {"exact match by the last seeing", 1, 3, 3, false},
        {"not matched by the last seeing", 1, 2, 2, false},
    };
    LoadPrepared({{kNisan1}, {kNisan1 + 29}, {kNisan1 + 58}, {last}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedVestotList.Clear();
        KeepingDaysList.Clear();
        Definitions.haflagaFromRamban = c.ramban;
        AddEntry(1, 30, StFixedOpen, 1, c.fixedIndex, c.openIndex);
        KeepFixedDays();
        std::vector<Kept> expected = {{last + 29, 0, 1, 30, StFixedOpen}};
        if (c.second) {
            expected.push_back({kNisan1 + 58 + 58, 0, 1, 30, StFixedOpen | StFixedDisputed});
        }
        ExpectKept(KeepingDaysList, expected);
    }

    // No regular seeing before the counted one: only the plain day.
    FixedVestotList.Clear();
    KeepingDaysList.Clear();
    Definitions.haflagaFromRamban = 1;
    LoadPrepared({{kNisan1}});
    AddEntry(1, 30, StFixed, 0, -1, 0);
    KeepFixedDays();
    ExpectKept(KeepingDaysList, {{kNisan1 + 29, 0, 1, 30, StFixed}});
}

TEST_F(FixedKeepingDaysTest, WeeklyVesetKeepsThreeWeeksFromTheLastMatch) {
    LoadPrepared({{kNisan1}, {kNisan1 + 7}, {kNisan1 + 14}, {kNisan1 + 16}});
    AddEntry(10, 8, StFixed, 0, 1, 2);
    KeepFixedDays();
    const int32_t from = kNisan1 + 14;
    ExpectKept(KeepingDaysList, {{from + 7, 0, 10, 8, StFixed},
                                 {from + 14, 0, 10, 8, StFixed},
                                 {from + 21, 0, 10, 8, StFixed}});
}

TEST_F(FixedKeepingDaysTest, DateVesetKeepsThreeMonthsAfterItsLastMatch) {
    // 5785 is a common year: Shevat is followed by Adar (month 7).
    LoadPrepared({{Heb(5785, 1, 10)}, {Heb(5785, 2, 10)}, {Heb(5785, 3, 10)}});
    AddEntry(2, 1, StFixed | StFixedAll, 0, 2);
    KeepFixedDays();
    const int32_t st = StFixed | StFixedAll;
    ExpectKept(KeepingDaysList, {{Heb(5785, 4, 10), 0, 2, 1, st},
                                 {Heb(5785, 5, 10), 0, 2, 1, st},
                                 {Heb(5785, 7, 10), 0, 2, 1, st}});
}

// A veset of the 30th falls on the 29th in a month of 29 days (5786: Tevet and Adar).
TEST_F(FixedKeepingDaysTest, DateVesetOfTheThirtiethInShortMonths) {
    LoadPrepared({{Heb(5786, 1, 30)}, {Heb(5786, 3, 30)}});
    AddEntry(2, 1, StFixed, 0, 1);
    KeepFixedDays();
    ExpectKept(KeepingDaysList, {{Heb(5786, 4, 29), 0, 2, 1, StFixed},
                                 {Heb(5786, 5, 30), 0, 2, 1, StFixed},
                                 {Heb(5786, 7, 29), 0, 2, 1, StFixed}});
}

// An alternating date veset keeps its days only when the seeings since its last match complete
// its period; its months are counted from its own date.
TEST_F(FixedKeepingDaysTest, AlternatingDateVesetFollowsItsPeriod) {
    LoadPrepared({{Heb(5785, 1, 10)}, {Heb(5785, 2, 10)}, {Heb(5785, 3, 10)}, {Heb(5785, 4, 10)}});
    NetuniDay& entry = AddEntry(6, 2, StFixed, 0, -1, 2, 2);
    KeepFixedDays();
    ExpectKept(KeepingDaysList, {{Heb(5785, 5, 10), 0, 6, 2, StFixed},
                                 {Heb(5785, 8, 10), 0, 6, 2, StFixed},
                                 {Heb(5785, 10, 10), 0, 6, 2, StFixed}});

    KeepingDaysList.Clear();
    entry.FixedOpenIndex = 1;  // three seeings since: out of step
    KeepFixedDays();
    ExpectKept(KeepingDaysList, {});
}

TEST_F(FixedKeepingDaysTest, NewMonthVeset) {
    // From the 1st: the 1st of each of the three months that follow.
    LoadPrepared({{Heb(5785, 8, 1)}, {Heb(5785, 9, 1)}, {Heb(5785, 10, 1)}});
    AddEntry(14, 1, StFixed, 2, 2);
    KeepFixedDays();
    ExpectKept(KeepingDaysList, {{Heb(5785, 11, 1), 0, 14, 1, StFixed},
                                 {Heb(5785, 12, 1), 0, 14, 1, StFixed},
                                 {Heb(5785, 13, 1), 0, 14, 1, StFixed}});

    // From the 30th: the 30th where the month has one, and the 1st after it in any case
    // (5786: Cheshvan and Tevet have 29 days, Kislev 30).
    FixedVestotList.Clear();
    KeepingDaysList.Clear();
    LoadPrepared({{Heb(5786, 1, 30)}});
    AddEntry(14, 1, StFixed, 0, 0);
    KeepFixedDays();
    ExpectKept(KeepingDaysList, {{Heb(5786, 3, 1), 0, 14, 1, StFixed},
                                 {Heb(5786, 3, 30), 0, 14, 1, StFixed},
                                 {Heb(5786, 4, 1), 0, 14, 1, StFixed},
                                 {Heb(5786, 5, 1), 0, 14, 1, StFixed}});
}

// The next interval of a dilug is the last one grown by the step, with another concern marked.
// An alternating dilug (kind 7) keeps no match index of its own, so its period is counted from
// before the first seeing.
TEST_F(FixedKeepingDaysTest, DilugByIntervalAndNoDaysForDilugByDate) {
    LoadPrepared({{kNisan1}, {kNisan1 + 27}, {kNisan1 + 27 + 29}});  // intervals 28, 30
    const int32_t last = kNisan1 + 27 + 29;
    AddEntry(12, 2, StFixed, 2, -1);
    KeepFixedDays();
    ExpectKept(KeepingDaysList, {{last + 31, 0, 12, 2, StFixed | StOtherConcern}});

    struct Case {
        int32_t kind;
        int32_t level;
        bool kept;
    };
    for (const Case& c : std::vector<Case>{
             {7, 2, true}, {7, 4, true}, {7, 3, false}, {13, 1, false}, {8, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " level " + std::to_string(c.level));
        FixedVestotList.Clear();
        KeepingDaysList.Clear();
        AddEntry(c.kind, 2, StFixed, 2, -1, -1, c.level);
        KeepFixedDays();
        if (c.kept) {
            ExpectKept(KeepingDaysList, {{last + 31, 0, c.kind, 2, StFixed | StOtherConcern}});
        } else {
            ExpectKept(KeepingDaysList, {});
        }
    }
}

// Only established entries that stand take part; the result and the report of the latest
// seeing come from them alone.
TEST_F(FixedKeepingDaysTest, WhichEntriesTakePartAndWhatIsReported) {
    LoadPrepared({{kNisan1}, {kNisan1 + 29}, {kNisan1 + 58}, {kNisan1 + 87}});
    struct Case {
        std::string name;
        int32_t status;
        int32_t fixedIndex;
        int expectedBits;
        int confirmedByLast;
        int keptDays;
    };
    const std::vector<Case> cases = {
        {"fixed by the last seeing", StFixed | StFixedAll, 3, StFixed, 1, 1},
        {"fixed before the last seeing", StFixed, 2, StFixed, 0, 1},
        {"fixed with an open source", StFixedOpen, 3, StFixedOpen, 0, 1},
        {"fixed in dispute", StFixedDisputed, 3, 0, 0, 1},
        {"cancelled", StFixed | StCancelled, 3, 0, 0, 0},
        {"cancelled, same date", StFixed | StCancelledSameDate, 3, 0, 0, 0},
        {"fixed for all but uprooted", StFixedAll, 3, 0, 0, 0},
        {"a candidate", StNotFixed, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedVestotList.Clear();
        KeepingDaysList.Clear();
        AddEntry(1, 30, c.status, 1, c.fixedIndex);
        int confirmedByLast = 0;
        int confirmedKind = -1;
        EXPECT_EQ(AddFixedKeepingDays(reckoning, confirmedByLast, confirmedKind), c.expectedBits);
        EXPECT_EQ(confirmedByLast, c.confirmedByLast);
        EXPECT_EQ(confirmedKind, c.confirmedByLast == 1 ? 1 : 0);
        EXPECT_EQ(KeepingDaysList.Count(), c.keptDays) << Describe(KeepingDaysList);
    }

    // Two entries fixed by the last seeing: the kind of the one nearest the start of the list.
    FixedVestotList.Clear();
    AddEntry(1, 30, StFixed, 1, 3);
    AddEntry(10, 8, StFixed, 0, 3);
    int confirmedByLast = 0;
    int confirmedKind = -1;
    EXPECT_EQ(AddFixedKeepingDays(reckoning, confirmedByLast, confirmedKind), StFixed);
    EXPECT_EQ(confirmedKind, 10);

    // The report is never taken back: the caller's 1 stays, the kind starts at 0.
    FixedVestotList.Clear();
    confirmedByLast = 1;
    EXPECT_EQ(AddFixedKeepingDays(reckoning, confirmedByLast, confirmedKind), 0);
    EXPECT_EQ(confirmedByLast, 1);
    EXPECT_EQ(confirmedKind, 0);
}

TEST_F(FixedKeepingDaysTest, LastCountedSeeing) {
    const int32_t kNot = KindNotForCalculation;
    const int32_t kBirth = KindBirth;
    struct Case {
        std::string name;
        std::vector<int32_t> kinds;
        int expected;
    };
    const std::vector<Case> cases = {
        {"the last seeing", {0, 0, 0}, 2},
        {"past seeings not for calculation", {0, 0, kNot, kNot}, 1},
        {"all but the first not for calculation", {0, kNot, kNot}, 0},
        {"nothing regular after the first regular", {kNot, 0, kNot}, 1},
        {"a birth date counts", {0, 0, kBirth, kNot}, 2},
        {"a birth date last", {0, kBirth}, 1},
        {"after a birth date", {0, kBirth, 0, kNot}, 2},
        {"no seeing", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeeingList.Clear();
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            auto* day = new NetuniDay;
            MakeSeeing(*day, kNisan1 + static_cast<int32_t>(i) * 30, 0, 5);
            day->SeeingKind = c.kinds[i];
            AddSorted(SeeingList, day);
        }
        EXPECT_EQ(LastCountedSeeing(SeeingList), c.expected);
    }
}

TEST_F(FixedKeepingDaysTest, MonthsToMonthOf) {
    const HDate tishri(5785, 1, 10);
    struct Case {
        std::string name;
        int32_t seeing;
        int expected;
    };
    const std::vector<Case> cases = {
        {"the month before", Heb(5784, 13, 10), 0},
        {"two months on", Heb(5785, 3, 10), 2},
        {"the same month comes round a year on", Heb(5785, 1, 20), 12},
        {"months are compared by number only", Heb(5786, 3, 10), 2},
        // 5785 and 5786 are common years; the first Adar I is that of 5787.
        {"Adar I two years on", Heb(5787, 6, 10), 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetuniDay seeing;
        MakeSeeing(seeing, c.seeing, 0, 5);
        EXPECT_EQ(MonthsToMonthOf(seeing, tishri), c.expected);
    }
    NetuniDay none;
    InitDay(none);  // month 0: no month bears it
    EXPECT_EQ(MonthsToMonthOf(none, tishri), -1);
    none.HebMonth = INT32_MAX;
    EXPECT_EQ(MonthsToMonthOf(none, tishri), -1);
}

// Whatever the records hold, the pass ends, reads only seeings that exist and keeps every day
// within the 32-bit range.
TEST_F(FixedKeepingDaysTest, HostileEntries) {
    LoadPrepared({{INT32_MIN, 1, INT32_MAX},
                  {-1, -4, -4, 7},
                  {kNisan1, 0, 5},
                  {INT32_MAX, 1, INT32_MIN, 1}});
    const std::vector<int32_t> values = {INT32_MIN, -1, 0, 1, 3, INT32_MAX};
    const std::vector<int32_t> indexes = {INT32_MIN, -2, -1, 0, 3, 4, INT32_MAX};
    Definitions.haflagaFromRamban = 1;
    for (int32_t kind : {1, 2, 3, 6, 7, 10, 12, 14, 0, -1, INT32_MAX}) {
        for (int32_t value : values) {
            for (int32_t index : indexes) {
                auto* entry = new NetuniDay;
                CopyDay(*entry, SeeingList[2]);
                entry->VesetKind = kind;
                entry->Status = StFixed | StFixedOpen;
                entry->Interval = value;
                entry->IntervalDelta = value;
                entry->Level = value;
                entry->FixedIndex = index;
                entry->FixedOpenIndex = 3;
                entry->DayNumber = value;
                AddSorted(FixedVestotList, entry);
            }
        }
    }
    int confirmedByLast = 0;
    int confirmedKind = 0;
    EXPECT_EQ(AddFixedKeepingDays(reckoning, confirmedByLast, confirmedKind),
              StFixed | StFixedOpen);
    EXPECT_GT(KeepingDaysList.Count(), 0);
    // An alternating entry of level 0 keeps no day: the seeings since its last match are never 0.
    FixedVestotList.Clear();
    KeepingDaysList.Clear();
    AddEntry(3, 30, StFixed, 2, 2, -1, 0);
    AddEntry(3, 30, StFixed, 2, 3, -1, 0);
    KeepFixedDays();
    EXPECT_EQ(KeepingDaysList.Count(), 0) << Describe(KeepingDaysList);
}

}  // namespace
}  // namespace zirvan::test
