#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules.h"
#include "engine/scenario.h"

namespace zirvan::test {
namespace {

constexpr int32_t kFixedAll = StFixed | StFixedAll;
const int32_t kNisan5 = Heb(5785, 8, 5);
const int32_t kIyar5 = Heb(5785, 9, 5);
const int32_t kIyar6 = Heb(5785, 9, 6);

// A level-1 entry as the confirmation leaves it.
struct Entry {
    int32_t kind;
    int32_t status;
    int32_t first;
    int32_t fixed;
    int32_t open = -1;
    int32_t interval = 30;
    int32_t day = 0;  // 0: a date of its own, after the entries before it
    int32_t newMonth = 0;
    int32_t level = 1;
};

struct Case {
    std::string name;
    std::vector<Entry> entries;
    std::vector<int32_t> statuses;  // after the pass, in table order
};

class SupersededVestotTest : public EngineTest {
  protected:
    // Fills FixedVestotList in the order given (dates ascending); each entry's SourceIndex is its
    // place in the table, by which the statuses are read back.
    void Put(const std::vector<Entry>& entries) {
        FixedVestotList.Clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            NetuniDay source;
            MakeSeeing(source, e.day != 0 ? e.day : Heb(5784, 1, 1) + static_cast<int32_t>(i), 0,
                       5);
            source.NewMonth = e.newMonth;
            source.FirstMatchIndex = e.first;
            source.FixedIndex = e.fixed;
            source.FixedOpenIndex = e.open;
            AddExpectedDay(FixedVestotList, e.interval, e.kind, e.status, source,
                           static_cast<int32_t>(i), e.level);
        }
        for (int i = 0; i < FixedVestotList.Count(); ++i) {
            ASSERT_EQ(FixedVestotList[i].SourceIndex, i) << "table out of date order";
        }
    }

    std::vector<int32_t> Statuses() {
        std::vector<int32_t> s;
        for (int i = 0; i < FixedVestotList.Count(); ++i) {
            s.push_back(FixedVestotList[i].Status);
        }
        return s;
    }

    void RunCases(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Put(c.entries);
            CancelSupersededVestot(FixedVestotList);
            EXPECT_EQ(Statuses(), c.statuses) << Describe(FixedVestotList);
        }
    }
};

// A new-month veset (kind 14) overtakes a date veset on a new-month day that is fixed and
// nothing else, unless the date veset both began and was fixed after it.
TEST_F(SupersededVestotTest, NewMonthVesetOvertakesDateVesetOfTheNewMonth) {
    const Entry newMonth{14, StFixed, 2, 6};
    auto date = [](int32_t status, int32_t first, int32_t fixed, int32_t isNewMonth = 1) {
        return Entry{2, status, first, fixed, -1, 1, 0, isNewMonth};
    };
    constexpr int32_t kSame = StFixed | StCancelledSameDate;
    RunCases({
        {"began with it", {newMonth, date(StFixed, 2, 8)}, {StFixed, kSame}},
        {"began before it", {newMonth, date(StFixed, 1, 8)}, {StFixed, kSame}},
        {"fixed with it", {newMonth, date(StFixed, 3, 6)}, {StFixed, kSame}},
        {"began and fixed after it", {newMonth, date(StFixed, 3, 7)}, {StFixed, StFixed}},
        {"not on a new-month day", {newMonth, date(StFixed, 2, 8, 0)}, {StFixed, StFixed}},
        {"fixed with an open source", {newMonth, date(StFixedOpen, 2, 8)}, {StFixed, StFixedOpen}},
        {"uprooted", {newMonth, date(0, 2, 8)}, {StFixed, 0}},
        // Fixed by all opinions is more than fixed: left alone here (and, as the overtaking
        // veset, it finds the new-month veset still in force).
        {"fixed by all opinions", {newMonth, date(kFixedAll, 2, 8)}, {StFixed, kFixedAll}},
        {"no new-month veset", {date(StFixed, 2, 8)}, {StFixed}},
    });
}

// P is fixed by all opinions from its first match at 5 and was fixed at 9. Every other veset
// whose last confirming seeing is not after P's first match, or lies three or more seeings
// before P was fixed, no longer returns.
TEST_F(SupersededVestotTest, FixedByAllOpinionsCancelsWhatItOvertook) {
    const Entry p{1, kFixedAll, 5, 9};
    auto q = [](int32_t fixed, int32_t open = -1, int32_t status = StFixed) {
        return Entry{1, status, 0, fixed, open, 28};
    };
    constexpr int32_t kGone = StFixed | StCancelled;
    RunCases({
        {"last match at P's first", {q(5), p}, {kGone, kFixedAll}},
        {"last match before P's first", {q(4), p}, {kGone, kFixedAll}},
        {"last match by an open flow", {q(-1, 5), p}, {kGone, kFixedAll}},
        {"never reached three matches", {q(-1), p}, {kGone, kFixedAll}},
        {"three seeings before P was fixed", {q(6), p}, {kGone, kFixedAll}},
        {"two seeings before P was fixed", {q(7), p}, {StFixed, kFixedAll}},
        {"still in force after P", {p, q(12)}, {kFixedAll, StFixed}},
        {"already cancelled as the same date",
         {q(4, -1, StFixed | StCancelledSameDate), p},
         {StFixed | StCancelledSameDate, kFixedAll}},
        {"an uprooted veset fixed by all opinions still overtakes",
         {q(4), {1, StFixedAll, 5, 9}},
         {kGone, StFixedAll}},
        {"P already cancelled",
         {q(4), {1, kFixedAll | StCancelled, 5, 9}},
         {StFixed, kFixedAll | StCancelled}},
        {"no veset fixed by all opinions", {q(-1), {1, StFixed, 5, 9}}, {StFixed, StFixed}},
    });
}

// Two entries that describe one veset while both were in force: the one found later is marked
// as the same.
TEST_F(SupersededVestotTest, OfTwoEntriesForOneVesetTheLaterIsMarked) {
    constexpr int32_t kSame = StCancelledSameDate;
    // Date vestot on the 5th, one month apart, last confirmed at the same seeing (the second by
    // an open flow, so only the date rule applies).
    const Entry p2{2, kFixedAll, 2, 8, -1, 1, kNisan5};
    auto q2 = [](int32_t first, int32_t day = kIyar5, int32_t interval = 1, int32_t open = 8) {
        return Entry{2, StFixed, first, -1, open, interval, day};
    };
    // Interval vestot fixed at the same seeing.
    const Entry p1{1, kFixedAll, 3, 8};
    auto q1 = [](int32_t first, int32_t interval = 30, int32_t kind = 1, int32_t level = 1) {
        return Entry{kind, StFixed, first, 8, -1, interval, 0, 0, level};
    };
    RunCases({
        {"date: Q began later", {p2, q2(4)}, {kFixedAll, StFixed | kSame}},
        {"date: Q began earlier", {p2, q2(1)}, {kFixedAll | kSame, StFixed}},
        {"date: same first match", {p2, q2(2)}, {kFixedAll, StFixed | kSame}},
        {"date: another day of the month", {p2, q2(4, kIyar6)}, {kFixedAll, StFixed}},
        {"date: another month step", {p2, q2(4, kIyar5, 2)}, {kFixedAll, StFixed}},
        {"date: another last match", {p2, q2(4, kIyar5, 1, 9)}, {kFixedAll, StFixed}},
        {"fixed together: Q began later", {p1, q1(5)}, {kFixedAll, StFixed | kSame}},
        {"fixed together: Q began earlier", {p1, q1(2)}, {kFixedAll | kSame, StFixed}},
        {"fixed together: another interval", {p1, q1(5, 31)}, {kFixedAll, StFixed}},
        {"fixed together: another kind", {p1, q1(5, 30, 10)}, {kFixedAll, StFixed}},
        {"fixed together: another level", {p1, q1(5, 30, 1, 2)}, {kFixedAll, StFixed}},
    });
}

// The order of the pass: new-month first, then each overtaking veset from the last entry down,
// each seeing the marks of the turns before it; a veset keeps its turn to the end when it is
// itself marked during it.
TEST_F(SupersededVestotTest, OrderOfThePass) {
    RunCases({
        // The date veset is marked by the new-month veset before the fixed-all veset could
        // cancel it outright.
        {"new-month step comes first",
         {{14, StFixed, 0, 4}, {2, StFixed, 1, 3, -1, 1, 0, 1}, {1, kFixedAll, 5, 9}},
         {StFixed | StCancelled, StFixed | StCancelledSameDate, kFixedAll}},
        // The later entry has its turn first and marks its twin as the same; the earlier one
        // then cancels the later, and finds the twin already marked.
        {"from the last entry down",
         {{1, StFixed, 2, 4, -1, 28}, {1, kFixedAll, 5, 9}, {1, kFixedAll, 0, 4, -1, 28}},
         {StFixed | StCancelledSameDate, kFixedAll, kFixedAll | StCancelled}},
        // P is marked as the same by its earlier twin, and still cancels the entry after.
        {"marked during its own turn",
         {{1, StFixed, 0, -1, -1, 28},
          {2, kFixedAll, 2, 8, -1, 1, kNisan5},
          {2, StFixed, 1, -1, 8, 1, kIyar5}},
         {StFixed | StCancelled, kFixedAll | StCancelledSameDate, StFixed}},
    });
}

TEST_F(SupersededVestotTest, HostileIndexesAndDates) {
    RunCases({
        // A 32-bit sum would wrap and cancel a veset still in force at the far end.
        {"indexes at the 32-bit ends",
         {{1, StFixed, 0, INT32_MAX - 1, INT32_MIN}, {1, kFixedAll, INT32_MIN, INT32_MAX}},
         {StFixed, kFixedAll}},
        {"dates at the 32-bit ends",
         {{2, kFixedAll, 0, 8, -1, 1, INT32_MIN}, {2, StFixed, 1, -1, 8, 1, INT32_MAX}},
         {kFixedAll, StFixed}},
        {"nothing in the list", {}, {}},
    });
}

}  // namespace
}  // namespace zirvan::test
