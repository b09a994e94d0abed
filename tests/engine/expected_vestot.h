// Expected entries of FixedVestotList, written as rows of a table, and the check that the list
// holds exactly those rows in order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/netuni_day.h"
#include "engine/reckoning.h"
#include "engine/scenario.h"

namespace zirvan::test {

struct ExpectedVeset {
    int32_t kind;
    int32_t interval;
    int32_t status;
    int32_t source;  // index in SeeingList; the entry is a copy of that record
    int32_t level = 1;
    int32_t first = -1;  // FirstMatchIndex
    int32_t fixed = -1;  // FixedIndex
    int32_t open = -1;   // FixedOpenIndex
};

// Replaces the seeings of a list with the rows, as LoadSeeings does, for rows built at run time.
inline void LoadRows(ListDays& seeings, const std::vector<SeeingRow>& rows) {
    seeings.Clear();
    for (const SeeingRow& row : rows) {
        auto* day = new NetuniDay;
        MakeSeeing(*day, row.dayNumber, row.onah, row.length);
        day->SeeingKind = row.kind;
        AddSorted(seeings, day);
    }
}

// A seeing given by its distance in days from the first day of a scenario.
struct SeeingAt {
    int32_t offset;
    int32_t onah = 0;
    int32_t length = 5;
    int32_t kind = 0;
};

inline void LoadOffsets(ListDays& seeings, int32_t base, const std::vector<SeeingAt>& rows) {
    std::vector<SeeingRow> dated;
    for (const SeeingAt& r : rows) {
        dated.push_back({base + r.offset, r.onah, r.length, r.kind});
    }
    LoadRows(seeings, dated);
}

inline std::string DescribeExpected(const ExpectedVeset& e) {
    return "kind " + std::to_string(e.kind) + " interval " + std::to_string(e.interval) +
           " status " + std::to_string(e.status) + " source " + std::to_string(e.source) +
           " level " + std::to_string(e.level) + " first " + std::to_string(e.first) + " fixed " +
           std::to_string(e.fixed) + " open " + std::to_string(e.open);
}

// The reckoning's FixedVestotList holds exactly the expected entries, in this order, each a copy
// of its source seeing.
inline void ExpectFixedVestot(const Reckoning& reckoning,
                              const std::vector<ExpectedVeset>& expected) {
    const ListDays& SeeingList = reckoning.SeeingList;
    const ListDays& FixedVestotList = reckoning.FixedVestotList;
    SCOPED_TRACE("seeings:\n" + Describe(SeeingList) + "vestot:\n" + Describe(FixedVestotList));
    ASSERT_EQ(FixedVestotList.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < FixedVestotList.Count(); ++i) {
        const NetuniDay& got = FixedVestotList[i];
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
        if (want.source >= 0 && want.source < SeeingList.Count()) {
            EXPECT_EQ(got.DayNumber, SeeingList[want.source].DayNumber);
            EXPECT_EQ(got.Onah, SeeingList[want.source].Onah);
        }
    }
}

// Every index an entry of FixedVestotList holds is -1 or names a record of SeeingList.
inline void ExpectIndexesInRange(const Reckoning& reckoning) {
    const ListDays& SeeingList = reckoning.SeeingList;
    const ListDays& FixedVestotList = reckoning.FixedVestotList;
    const int n = SeeingList.Count();
    for (int i = 0; i < FixedVestotList.Count(); ++i) {
        const NetuniDay& e = FixedVestotList[i];
        SCOPED_TRACE(Describe(e));
        for (int32_t index : {e.SourceIndex, e.FirstMatchIndex, e.FixedIndex, e.FixedOpenIndex}) {
            EXPECT_GE(index, -1);
            EXPECT_LT(index, n);
        }
    }
}

}  // namespace zirvan::test
