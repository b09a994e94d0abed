#include "engine/rule_lookups.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/recompute.h"
#include "engine/scenario.h"

namespace zirvan::test {
namespace {

std::string Show(const HDate& d) {
    return std::to_string(d.Day) + "/" + std::to_string(d.Month) + "/" + std::to_string(d.Year) +
           " day " + std::to_string(d.DayNumber);
}

// Moves expected as the date itself moves and got through moves, by count in mode; false, with a
// failure that tells from where (from) and the two outcomes, when they part.
bool MoveBoth(MonthMoves& moves, HDate& expected, HDate& got, int32_t count, MonthMode mode,
              const std::string& from) {
    const int want = expected.AddMonths(count, mode);
    const int have = moves.AddMonths(got, count, mode);
    if (want == have && Show(expected) == Show(got)) {
        return true;
    }
    ADD_FAILURE() << from << " by " << count << " mode " << mode << ": expected " << want << " "
                  << Show(expected) << ", got " << have << " " << Show(got);
    return false;
}

using RuleLookupsTest = EngineTest;

TEST_F(RuleLookupsTest, RankedRegularSeeingsAnswerAsTheWalkingLookups) {
    // Regular seeings among seeings not for calculation and birth dates, at either end too.
    LoadSeeings(SeeingList, {{100, 0, 5, KindNotForCalculation},
                             {110},
                             {120, 0, 5, KindBirth},
                             {130},
                             {131},
                             {140, 0, 5, KindNotForCalculation},
                             {140, 0, 5, KindNotForCalculation},
                             {150},
                             {160, 0, 5, KindBirth}});
    const RegularSeeings ranked(SeeingList, true);
    const int count = SeeingList.Count();
    for (int index : {INT_MIN, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, INT_MAX}) {
        for (int n : {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, INT_MAX}) {
            SCOPED_TRACE("index " + std::to_string(index) + ", n " + std::to_string(n));
            EXPECT_EQ(ranked.Next(index, n), NextRegular(SeeingList, index, n));
            if (index > INT_MIN) {  // the walking lookup starts one before the index
                EXPECT_EQ(ranked.Prev(index, n), PrevRegular(SeeingList, index, n));
            }
        }
        EXPECT_EQ(ranked.IntervalBefore(index), IntervalBefore(index, SeeingList));
    }
    EXPECT_EQ(ranked.Next(count - 1, 1), count);
}

// Every day of a stretch of years that holds common, leap, deficient and complete years, moved
// by counts forward and back in both modes, and moved on again from the state a failed move
// leaves behind.
TEST_F(RuleLookupsTest, MonthMovesMoveDatesAsTheDateItselfDoes) {
    MonthMoves moves;
    const int64_t first = DayNumberOf(5770, 1, 1);
    const int64_t last = DayNumberOf(5800, 1, 1);
    const std::vector<int32_t> counts = {INT_MIN, -2, -1, 0, 1, 2, 3, 5, 12, 13, 19, 235, 236};
    int mismatches = 0;
    for (int64_t n = first; n < last && mismatches < 5; ++n) {
        HDate start;
        start.SetFromDayNumber(n, false);
        for (const MonthMode mode : {ClampDay, FailIfMissing}) {
            for (const int32_t count : counts) {
                HDate expected = start;
                HDate got = start;
                mismatches += MoveBoth(moves, expected, got, count, mode, Show(start)) ? 0 : 1;
            }
            // A chain of moves, the next one starting where a failed move left the date.
            HDate expected = start;
            HDate got = start;
            for (int32_t step = 1; step <= 4; ++step) {
                if (!MoveBoth(moves, expected, got, step, mode, "chain from " + Show(start))) {
                    ++mismatches;
                    break;
                }
            }
        }
    }
}

// Years a multiple of the table's size apart take one another's place among the years met, in
// turn and over and over; every move must still be that of the date itself.
TEST_F(RuleLookupsTest, MonthMovesOfYearsThatShareAPlace) {
    MonthMoves moves;
    int mismatches = 0;
    for (int round = 0; round < 3; ++round) {
        for (const int64_t year : {5785, 5785 + 512, 5785 - 512, 5785 + 1024, 5786, 4000, 6300}) {
            for (int64_t n = DayNumberOf(year, 1, 1);
                 n < DayNumberOf(year + 1, 1, 1) && mismatches < 5; n += 5) {
                HDate start;
                start.SetFromDayNumber(n, false);
                for (const MonthMode mode : {ClampDay, FailIfMissing}) {
                    for (const int32_t count : {-1, 1, 2, 12, 13, 235}) {
                        HDate expected = start;
                        HDate got = start;
                        mismatches +=
                            MoveBoth(moves, expected, got, count, mode, Show(start)) ? 0 : 1;
                    }
                }
            }
        }
    }
}

TEST_F(RuleLookupsTest, MonthMovesOfDatesNoRecordHolds) {
    MonthMoves moves;
    struct Odd {
        int32_t year, month, day;
    };
    // Months and days out of range, Adar I of a common year, years at the 32-bit limits.
    for (const Odd& o : std::vector<Odd>{{5785, 0, 10},
                                         {5785, 14, 10},
                                         {5785, 6, 10},
                                         {5785, 2, 31},
                                         {5785, 2, 0},
                                         {INT32_MAX, 13, 29},
                                         {INT32_MIN, 1, 1},
                                         {(1 << 30) - 1, 13, 29},
                                         {(1 << 30) - 1, 6, 30},
                                         {-(1 << 30) + 1, 1, 1},
                                         {-5, 7, 30}}) {
        for (const int32_t count : {-1, 1, 7, 300}) {
            HDate expected;
            expected.Year = o.year;
            expected.Month = o.month;
            expected.Day = o.day;
            expected.DayNumber = 12345;
            HDate got = expected;
            SCOPED_TRACE(Show(expected) + " by " + std::to_string(count));
            EXPECT_EQ(moves.AddMonths(got, count, FailIfMissing),
                      expected.AddMonths(count, FailIfMissing));
            EXPECT_EQ(Show(got), Show(expected));
        }
    }
}

TEST_F(RuleLookupsTest, RecordDateIsTheDateOfTheDayNumber) {
    for (int32_t n : {Heb(5784, 6, 30), Heb(5785, 1, 1), Heb(5785, 7, 29), Heb(5786, 13, 29)}) {
        NetuniDay seeing;
        MakeSeeing(seeing, n, 0, 5);
        HDate converted;
        converted.SetFromDayNumber(n, false);
        EXPECT_EQ(Show(RecordDate(seeing)), Show(converted));
    }
    // A record whose Hebrew fields were never set is converted from its day number.
    NetuniDay bare;
    InitDay(bare);
    bare.DayNumber = Heb(5785, 8, 15);
    EXPECT_EQ(RecordDate(bare).Month, 8);
    EXPECT_EQ(RecordDate(bare).Day, 15);
}

}  // namespace
}  // namespace zirvan::test
