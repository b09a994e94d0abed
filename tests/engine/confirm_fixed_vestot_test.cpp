#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "engine/rules.h"
#include "engine/scenario.h"
#include "reckoning/histories.h"

namespace zirvan::test {
namespace {

constexpr int32_t kNisan = 8;
constexpr int32_t kIyar = 9;
constexpr int32_t kSivan = 10;
constexpr int32_t kTammuz = 11;
constexpr int32_t kAv = 12;
constexpr int32_t kElul = 13;

constexpr int32_t kFixedAll = StFixed | StFixedAll;

// The level's pattern passes, then the confirmation of that level, as the recomputation runs
// them; returns the confirmation's result.
int FindAndConfirm(Reckoning& reckoning, int level) {
    PrepareIntervals(reckoning.SeeingList);
    IntervalVestot(reckoning, level);
    MonthlyDateVestot(reckoning, level, 0);
    return ConfirmFixedVestot(reckoning, level);
}

struct ConfirmCase {
    std::string name;
    std::vector<SeeingRow> seeings;
    int32_t distanceOff;  // V_DistanceOff
    int level;
    std::vector<ExpectedVeset> expected;
    int result;
};

class ConfirmFixedVestotTest : public EngineTest {
  protected:
    // Seeings at day offsets from 10 Iyar, night, length 5 unless said. The months from Iyar
    // on have 29 and 30 days in turn, so seeings 30 days apart do not make a date veset too.
    static std::vector<SeeingRow> Days(const std::vector<SeeingAt>& offsets) {
        return RowsFrom(Heb(5785, kIyar, 10), offsets);
    }
    static SeeingRow On(int32_t month, int32_t day, int32_t onah = 0, int32_t year = 5785) {
        return {Heb(year, month, day), onah, 5, 0};
    }

    void RunCases(const std::vector<ConfirmCase>& cases) {
        for (const ConfirmCase& c : cases) {
            SCOPED_TRACE(c.name);
            FixedVestotList.Clear();
            Definitions.V_DistanceOff = c.distanceOff;
            LoadSeeings(SeeingList, c.seeings);
            EXPECT_EQ(FindAndConfirm(reckoning, c.level), c.result);
            ExpectFixedVestot(reckoning, c.expected);
        }
    }
};

TEST_F(ConfirmFixedVestotTest, IntervalVestotAreConfirmedOrUprooted) {
    // Intervals 31, 31, 31, then 41, 29 (within its flow), 46 and 51.
    const auto openMiss = Days({{0}, {30}, {60}, {90}, {130}, {158}, {203}, {253}});
    // Intervals 31, 31, 31, then 29 (within its flow).
    const auto openAfter = Days({{0}, {30}, {60}, {90}, {118}});
    const std::vector<ConfirmCase> cases = {
        {"three exact recurrences",
         Days({{0}, {30}, {60}, {90}}),
         0,
         1,
         {{1, 31, kFixedAll, 1, 1, 1, 3, 3}},
         StFixed},
        {"three plain misses uproot it",
         Days({{0}, {30}, {60}, {90}, {130}, {175}, {225}}),
         0,
         1,
         {{1, 31, StFixedAll, 1, 1, 1, 3, 3}},
         0},
        {"misses among which an open flow: fixed with an open flow",
         openMiss,
         0,
         1,
         {{1, 31, StFixedOpen | StFixedAll, 1, 1, 1, 3, 3}},
         StFixedOpen},
        {"misses among which an open flow, no fixing from one",
         openMiss,
         1,
         1,
         {{1, 31, StFixedAll, 1, 1, 1, 3, 3}},
         0},
        {"an open flow after the run moves only the open index",
         openAfter,
         0,
         1,
         {{1, 31, kFixedAll, 1, 1, 1, 3, 4}},
         StFixed},
        {"an open flow after the run is a miss without fixing from one",
         openAfter,
         1,
         1,
         {{1, 31, kFixedAll, 1, 1, 1, 3, 3}},
         StFixed},
        {"a recurrence made up of two intervals",
         Days({{0}, {30}, {60}, {70}, {90}}),
         0,
         1,
         {{1, 31, kFixedAll, 1, 1, 1, 4, 4}},
         StFixed},
        {"three seeings three weeks apart: weekly veset in dispute",
         Days({{0}, {21}, {42}}),
         0,
         1,
         {{10, 22, StFixedDisputed, 0, 1, 0, 2, 2}},
         StFixedDisputed},
        {"four seeings three weeks apart",
         Days({{0}, {21}, {42}, {63}}),
         0,
         1,
         {{10, 22, kFixedAll, 0, 1, 0, 3, 3}, {1, 22, kFixedAll, 1, 1, 1, 3, 3}},
         StFixed},
        // The third seeing, two days early, was still flowing on the weekly veset's day.
        {"an open flow in a weekly veset keeps the run",
         Days({{0}, {21}, {40}, {63}}),
         0,
         1,
         {{10, 22, StFixedDisputed, 0, 1, 0, 3, 3}},
         StFixedDisputed},
        {"an open flow in a weekly veset breaks the run without fixing from one",
         Days({{0}, {21}, {40}, {63}}),
         1,
         1,
         {{10, 22, StFixedDisputed, 0, 1, 0, -1, 3}},
         StFixedDisputed},
        {"alternating intervals at level 2, kept out of the result",
         Days({{0}, {24}, {55}, {79}, {110}, {134}, {165}}),
         0,
         2,
         {{3, 25, kFixedAll, 1, 2, 1, 5, 5}, {3, 32, kFixedAll, 2, 2, 2, 6, 6}},
         0},
    };
    RunCases(cases);
}

TEST_F(ConfirmFixedVestotTest, DateVestotAreConfirmedOrUprooted) {
    const std::vector<ConfirmCase> cases = {
        {"three months running",
         {On(kNisan, 5), On(kIyar, 5), On(kSivan, 5)},
         0,
         1,
         {{2, 1, kFixedAll, 0, 1, 0, 2, 2}},
         StFixed},
        {"a night seeing on a day veset counts for the open index only",
         {On(kNisan, 5, 1), On(kIyar, 5, 1), On(kSivan, 5, 0)},
         0,
         1,
         {{2, 1, StFixed, 0, 1, 0, -1, 2}},
         StFixed},
        {"three misses uproot it",
         {On(kNisan, 5), On(kIyar, 5), On(kSivan, 5), On(kTammuz, 20), On(kAv, 20), On(kElul, 20)},
         0,
         1,
         {{2, 1, StFixedAll, 0, 1, 0, 2, 2}, {2, 1, kFixedAll, 3, 1, 3, 5, 5}},
         StFixed},
    };
    RunCases(cases);
}

TEST_F(ConfirmFixedVestotTest, DateVesetAndAnOpenFlow) {
    // A veset of the 5th, fixed by Nisan, Iyar and Sivan; in Tammuz the flow began on the 3rd.
    struct OpenCase {
        int32_t vDate;
        int32_t fixed, open;
    };
    for (const OpenCase& c : {OpenCase{1, 5, 5}, OpenCase{0, 4, 4}}) {
        SCOPED_TRACE("V_date " + std::to_string(c.vDate));
        Definitions.V_date = c.vDate;
        FixedVestotList.Clear();
        LoadSeeings(SeeingList, {On(kNisan, 5), On(kIyar, 5), On(kSivan, 5), On(kTammuz, 3),
                                 On(kAv, 5), On(kElul, 5)});
        AddExpectedDay(FixedVestotList, 1, 2, StFixed, SeeingList[0], 0, 1);
        // With open matches the flow of Tammuz continues both runs; without them the search
        // for the 5th of Tammuz goes on to the 5th of Av, a month ahead of the veset's own
        // date, so the 5th of Elul is then a miss.
        EXPECT_EQ(ConfirmDateVeset(SeeingList, Definitions, FixedVestotList[0]), StFixed);
        ExpectFixedVestot(reckoning, {{2, 1, kFixedAll, 0, 1, 0, c.fixed, c.open}});
    }
}

TEST_F(ConfirmFixedVestotTest, NewMonthVestotAreConfirmedOrUprooted) {
    const std::vector<ConfirmCase> cases = {
        {"three new months running",
         {On(kNisan, 1), On(kIyar, 1), On(kSivan, 1)},
         0,
         1,
         {{2, 1, kFixedAll, 0, 1, 0, 2, 2}, {14, 1, kFixedAll, 2, 1, 0, 2, -1}},
         StFixed},
        {"seeings in the middle of the month uproot it",
         {On(kNisan, 1), On(kIyar, 1), On(kSivan, 1), On(kTammuz, 15), On(kAv, 15), On(kElul, 15)},
         0,
         1,
         {{2, 1, StFixedAll, 0, 1, 0, 2, 2},
          {14, 1, StFixedAll, 2, 1, 0, 2, -1},
          {2, 1, kFixedAll, 3, 1, 3, 5, 5}},
         StFixed},
        // 30 Nisan stands for the new month of Iyar, so 1 Iyar the next day is passed over;
        // 1 Sivan is measured from the record before it.
        {"a seeing the day after the 30th is passed over",
         {On(kNisan, 1), On(kNisan, 30), On(kIyar, 1), On(kSivan, 1)},
         0,
         1,
         {{14, 1, kFixedAll, 3, 1, 0, 3, -1}},
         StFixed},
    };
    RunCases(cases);
}

TEST_F(ConfirmFixedVestotTest, DateVesetOnTheThirtiethCarriesMissingMonthsOn) {
    // 5786 is a regular year: Cheshvan and Tevet have 29 days, so a veset of the 30th of
    // Tishri, month by month, seeks the 30th of Tishri again twice and then the 30th of Nisan.
    for (const bool seenOnThe30thOfNisan : {true, false}) {
        SCOPED_TRACE(seenOnThe30thOfNisan ? "seen on 30 Nisan" : "seen on 1 Nisan");
        FixedVestotList.Clear();
        LoadSeeings(SeeingList,
                    {On(1, 30, 0, 5786), On(3, 30, 0, 5786), On(5, 30, 0, 5786),
                     seenOnThe30thOfNisan ? On(kNisan, 30, 0, 5786) : On(kNisan, 1, 0, 5786)});
        PrepareIntervals(SeeingList);
        AddExpectedDay(FixedVestotList, 1, 2, StFixed, SeeingList[0], 0, 1);
        NetuniDay& entry = FixedVestotList[0];
        // The 30th of Kislev and of Shevat are misses; the 30th of Nisan is a hit.
        EXPECT_EQ(ConfirmDateVeset(SeeingList, Definitions, entry),
                  seenOnThe30thOfNisan ? StFixed : 0);
        EXPECT_EQ(entry.FirstMatchIndex, 0);
        EXPECT_EQ(entry.FixedIndex, -1);
        EXPECT_EQ(entry.FixedOpenIndex, -1);
    }
}

TEST_F(ConfirmFixedVestotTest, ExaminesOnlyTheLevelAndTheKindsItConfirms) {
    LoadSeeings(SeeingList, Days({{0}, {30}, {60}, {90}}));
    PrepareIntervals(SeeingList);
    const NetuniDay& source = SeeingList[1];
    AddExpectedDay(FixedVestotList, 31, 1, StFixed, source, 1, 2);  // another level
    AddExpectedDay(FixedVestotList, 31, 3, 0, source, 1, 1);        // examined, not reported
    AddExpectedDay(FixedVestotList, 2, 7, StFixed, source, 1, 1);
    AddExpectedDay(FixedVestotList, -1, 8, StFixedOpen, source, 1, 1);
    AddExpectedDay(FixedVestotList, 2, 12, StFixedOpen, source, 1, 1);
    AddExpectedDay(FixedVestotList, -1, 13, StFixed, source, 1, 1);

    EXPECT_EQ(ConfirmFixedVestot(reckoning, 1), 0);
    ExpectFixedVestot(reckoning, {{1, 31, StFixed, 1, 2},
                                  {3, 31, kFixedAll, 1, 1, 1, 3, 3},
                                  {7, 2, StFixed, 1},
                                  {8, -1, StFixedOpen, 1},
                                  {12, 2, StFixedOpen, 1},
                                  {13, -1, StFixed, 1}});
}

TEST_F(ConfirmFixedVestotTest, ASourceWithNothingAfterItOrNoSourceAtAll) {
    LoadSeeings(SeeingList, Days({{0}, {30}}));
    PrepareIntervals(SeeingList);
    AddExpectedDay(FixedVestotList, 31, 1, StFixed, SeeingList[1], 1, 1);
    AddExpectedDay(FixedVestotList, 31, 10, StFixed, SeeingList[1], -1, 1);
    ConfirmFixedVestot(reckoning, 1);
    // The interval veset matches at its source only; the weekly one, without a source, walks
    // from the first seeing to the one on its day.
    ExpectFixedVestot(reckoning,
                      {{1, 31, StFixed, 1, 1, 1, -1, -1}, {10, 31, StFixed, -1, 1, 1, -1, -1}});
}

TEST_F(ConfirmFixedVestotTest, HostileEntriesStayWithinTheList) {
    LoadSeeings(SeeingList, HostileSeeings());
    PrepareIntervals(SeeingList);
    const int count = SeeingList.Count();
    for (const int32_t kind : {1, 2, 3, 6, 10, 14}) {
        for (const int32_t interval : {0, 1, -1, INT32_MIN, INT32_MAX}) {
            for (const int32_t source : {-1, 0, 4, count, INT32_MIN, INT32_MAX}) {
                for (const int32_t level : {1, 0, -5, INT32_MAX}) {
                    FixedVestotList.Clear();
                    AddExpectedDay(FixedVestotList, interval, kind, StFixed, SeeingList[4], source,
                                   level);
                    ConfirmFixedVestot(reckoning, level);
                    const NetuniDay& e = FixedVestotList[0];
                    SCOPED_TRACE(Describe(e));
                    for (const int32_t index :
                         {e.FirstMatchIndex, e.FixedIndex, e.FixedOpenIndex}) {
                        EXPECT_GE(index, -1);
                        EXPECT_LT(index, count);
                    }
                }
            }
        }
    }
}

// A lifetime of seeings: regular cycles with drift, stretches of a fixed interval and of a
// fixed date, seeings not for calculation and a birth date; every level is run as the
// recomputation runs it (without the passes built elsewhere).
TEST_F(ConfirmFixedVestotTest, ALifetimeOfSeeingsStaysWithinTheList) {
    std::mt19937 random(20240917);
    std::vector<SeeingRow> rows;
    HDate date(5760, 1, 1);
    for (int i = 0; i < 500; ++i) {
        const int stretch = (i / 20) % 3;
        int32_t next = 0;
        if (stretch == 0) {
            next = static_cast<int32_t>(date.DayNumber) + 26 + static_cast<int32_t>(random() % 9);
        } else if (stretch == 1) {
            next = static_cast<int32_t>(date.DayNumber) + 30;
        } else {
            HDate moved = date;
            moved.AddMonths(1, ClampDay);
            next = static_cast<int32_t>(moved.DayNumber);
        }
        date.SetFromDayNumber(next, false);
        const int32_t kind =
            i == 250 ? KindBirth : (random() % 17 == 0 ? KindNotForCalculation : KindRegular);
        rows.push_back({next, static_cast<int32_t>(random() % 2),
                        3 + static_cast<int32_t>(random() % 5), kind});
    }
    LoadSeeings(SeeingList, rows);
    PrepareIntervals(SeeingList);
    const int bound = (SeeingList.Count() + 2) / 3;
    FindAndConfirm(reckoning, 1);
    for (int level = 2; level < bound; ++level) {
        IntervalVestot(reckoning, level);
        ConfirmFixedVestot(reckoning, level);
    }
    for (int level = 2; level < bound; ++level) {
        MonthlyDateVestot(reckoning, level, 0);
        ConfirmFixedVestot(reckoning, level);
    }
    EXPECT_GT(FixedVestotList.Count(), 0);
    ExpectIndexesInRange(reckoning);
}

// The entries of a level that seek the same interval share the tails of their walks: each is
// confirmed as if alone, every field of it, over generated histories of every custom and size,
// some of a thousand seeings, with every option the walk reads either way.
TEST(ConfirmSharedTailsTest, EachEntryIsConfirmedAsIfAlone) {
    int shared = 0;
    int entries = 0;
    for (uint64_t number = 0; number < 1200; number += 7) {
        const History history =
            number % 5 == 0 ? MakeLongHistory(number / 5, 1000) : MakeHistory(number);
        for (const int32_t flip : {0, 1}) {
            Reckoning r;
            r.Definitions = history.definitions;
            if (flip == 1) {
                r.Definitions.V_DistanceOff ^= 1;
                r.Definitions.PithTauva ^= 1;
                r.Definitions.KavuaBigAfterSamll ^= 1;
            }
            LoadSeeings(r.SeeingList, HistoryRows(history));
            PrepareIntervals(r.SeeingList);
            for (const int level : {1, 2, 3}) {
                r.FixedVestotList.Clear();
                IntervalVestot(r, level);
                std::vector<NetuniDay> alone;
                for (int i = 0; i < r.FixedVestotList.Count(); ++i) {
                    alone.push_back(r.FixedVestotList[i]);
                }
                int result = 0;
                std::map<std::pair<int32_t, int32_t>, int> sameInterval;
                for (NetuniDay& entry : alone) {
                    const int status = ConfirmIntervalVeset(r.SeeingList, r.Definitions, entry);
                    result |= entry.VesetKind == VesetAlternatingInterval ? 0 : status;
                    shared += ++sameInterval[{entry.VesetKind, entry.Interval}] > 1 ? 1 : 0;
                }
                EXPECT_EQ(ConfirmFixedVestot(r, level), result) << Describe(history);
                ASSERT_EQ(static_cast<size_t>(r.FixedVestotList.Count()), alone.size());
                for (size_t i = 0; i < alone.size(); ++i) {
                    entries += 1;
                    const NetuniDay& confirmed = r.FixedVestotList[static_cast<int>(i)];
                    EXPECT_EQ(std::memcmp(&confirmed, &alone[i], sizeof(NetuniDay)), 0)
                        << Describe(history) << ", level " << level << ", options flipped " << flip
                        << "\n  shared " << Describe(confirmed) << "\n  alone  "
                        << Describe(alone[i]);
                }
            }
        }
    }
    // Many entries met the walks of others of their interval.
    EXPECT_GT(shared, 1000);
    EXPECT_GT(entries, shared);
}

}  // namespace
}  // namespace zirvan::test
