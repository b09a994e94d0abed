#include "engine/scenario.h"

#include <climits>
#include <cstdio>

#include "calendar/message_table.h"
#include "engine/recompute.h"
#include "reckoning/histories.h"

namespace zirvan::test {

int32_t Heb(int32_t year, int32_t month, int32_t day) {
    return static_cast<int32_t>(DayNumberOf(year, month, day));
}

void LoadSeeings(ListDays& seeings, const std::vector<SeeingRow>& rows) {
    seeings.Clear();
    for (const SeeingRow& row : rows) {
        auto* day = new NetuniDay;
        MakeSeeing(*day, row.dayNumber, row.onah, row.length);
        day->SeeingKind = row.kind;
        AddSorted(seeings, day);
    }
}

std::vector<SeeingRow> HistoryRows(const History& history) {
    std::vector<SeeingRow> rows;
    for (const HistorySeeing& s : history.seeings) {
        rows.push_back({s.DayNumber, s.Onah, s.SeeingLength, s.SeeingKind});
    }
    return rows;
}

void ForEachReckonedHistory(uint64_t count,
                            const std::function<void(const Reckoning&, const std::string&)>& see) {
    for (uint64_t number = 0; number < count; ++number) {
        const History history = MakeHistory(number);
        for (const int32_t orZarua : {0, 1}) {
            for (const int32_t allDay : {0, 1}) {
                Reckoning reckoning;
                reckoning.Definitions = history.definitions;
                reckoning.Definitions.OrZarua = orZarua;
                reckoning.Definitions.OnaBenonitAllDay = allDay;
                LoadSeeings(reckoning.SeeingList, HistoryRows(history));
                Recompute(reckoning);
                see(reckoning, Describe(history) + ", Or Zarua " + std::to_string(orZarua) +
                                   ", whole-day average " + std::to_string(allDay));
            }
        }
    }
}

void LoadSeeingsAt(ListDays& seeings, std::initializer_list<int32_t> dayNumbers) {
    std::vector<SeeingRow> rows;
    for (int32_t n : dayNumbers) {
        rows.push_back({n});
    }
    LoadSeeings(seeings, rows);
}

std::vector<SeeingRow> HostileSeeings() {
    constexpr int32_t kNisan = 8, kIyar = 9, kSivan = 10;
    return {{INT32_MIN, 0, INT32_MAX, 0},
            {INT32_MIN + 1, 1, -5, 0},
            {-1, 7, 0, 2},
            {Heb(5785, kNisan, 1), 0, 0, 0},
            {Heb(5785, kNisan, 1), 0, 0, 0},
            {Heb(5785, kIyar, 1), -3, INT32_MIN, 9},
            {Heb(5785, kSivan, 30), 0, 5, 0},
            {INT32_MAX - 1, 0, INT32_MAX, 0},
            {INT32_MAX, 0, 5, -1}};
}

std::string Describe(const NetuniDay& d) {
    return "day " + std::to_string(d.DayNumber) + " (" + std::to_string(d.HebDay) + "/" +
           std::to_string(d.HebMonth) + "/" + std::to_string(d.HebYear) + ") onah " +
           std::to_string(d.Onah) + " len " + std::to_string(d.SeeingLength) + " kind " +
           std::to_string(d.SeeingKind) + " veset " + std::to_string(d.VesetKind) + " interval " +
           std::to_string(d.Interval) + " status 0x" +
           [](int32_t s) {
               char buf[16];
               std::snprintf(buf, sizeof buf, "%03x", static_cast<unsigned>(s));
               return std::string(buf);
           }(d.Status) +
           " source " + std::to_string(d.SourceIndex) + " level " + std::to_string(d.Level) +
           " first " + std::to_string(d.FirstMatchIndex) + " fixed " +
           std::to_string(d.FixedIndex) + " open " + std::to_string(d.FixedOpenIndex) + " group " +
           std::to_string(d.GroupId);
}

std::string Describe(const ListDays& list) {
    std::string s;
    for (int i = 0; i < list.Count(); ++i) {
        s += "  [" + std::to_string(i) + "] " + Describe(list[i]) + "\n";
    }
    return s;
}

std::vector<SeeingRow> RowsFrom(int32_t base, const std::vector<SeeingAt>& seeings) {
    std::vector<SeeingRow> rows;
    for (const SeeingAt& s : seeings) {
        rows.push_back({base + s.offset, s.onah, s.length, s.kind});
    }
    return rows;
}

namespace {

std::string DescribeExpected(const ExpectedVeset& e) {
    return "kind " + std::to_string(e.kind) + " interval " + std::to_string(e.interval) +
           " status " + std::to_string(e.status) + " source " + std::to_string(e.source) +
           " level " + std::to_string(e.level) + " first " + std::to_string(e.first) + " fixed " +
           std::to_string(e.fixed) + " open " + std::to_string(e.open);
}

}  // namespace

void ExpectFixedVestot(const Reckoning& reckoning, const std::vector<ExpectedVeset>& expected) {
    const ListDays& seeings = reckoning.SeeingList;
    const ListDays& vestot = reckoning.FixedVestotList;
    SCOPED_TRACE("seeings:\n" + Describe(seeings) + "vestot:\n" + Describe(vestot));
    ASSERT_EQ(vestot.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < vestot.Count(); ++i) {
        const NetuniDay& got = vestot[i];
        const ExpectedVeset& want = expected[static_cast<size_t>(i)];
        SCOPED_TRACE("entry " + std::to_string(i) + ", expected " + DescribeExpected(want));
        EXPECT_EQ(got.VesetKind, want.kind);
        EXPECT_EQ(got.Interval, want.interval);
        EXPECT_EQ(got.Status, want.status);
        EXPECT_EQ(got.SourceIndex, want.source);
        EXPECT_EQ(got.Level, want.level);
        EXPECT_EQ(got.FirstMatchIndex, want.first);
        EXPECT_EQ(got.FixedIndex, want.fixed);
        EXPECT_EQ(got.FixedOpenIndex, want.open);
        EXPECT_EQ(got.GroupId, 0);
        if (want.source >= 0 && want.source < seeings.Count()) {
            const NetuniDay& source = seeings[want.source];
            EXPECT_EQ(got.DayNumber, source.DayNumber);
            EXPECT_EQ(got.Onah, source.Onah);
            EXPECT_EQ(got.IntervalDelta, source.IntervalDelta);
            EXPECT_EQ(got.MonthGap, source.MonthGap);
            EXPECT_EQ(got.DayStep, source.DayStep);
        }
    }
}

void ExpectIndexesInRange(const Reckoning& reckoning) {
    const int n = reckoning.SeeingList.Count();
    const ListDays& vestot = reckoning.FixedVestotList;
    for (int i = 0; i < vestot.Count(); ++i) {
        const NetuniDay& e = vestot[i];
        SCOPED_TRACE(Describe(e));
        for (int32_t index : {e.SourceIndex, e.FirstMatchIndex, e.FixedIndex, e.FixedOpenIndex}) {
            EXPECT_GE(index, -1);
            EXPECT_LT(index, n);
        }
    }
}

void EngineTest::SetUp() {
    FillMessageTable(BuiltInMessages());
}

}  // namespace zirvan::test
