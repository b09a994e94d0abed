// Checks of KeepingDaysList for the tests of the days to keep.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/netuni_day.h"
#include "engine/scenario.h"

namespace zirvan::test {

// One day to keep as the views show it.
struct Kept {
    int32_t day;
    int32_t onah;
    int32_t kind;
    int32_t interval;
    int32_t status;
};

// The days to keep hold exactly these days, in this order, each with its Hebrew date in step.
inline void ExpectKept(const ListDays& KeepingDaysList, const std::vector<Kept>& expected) {
    ASSERT_EQ(KeepingDaysList.Count(), static_cast<int>(expected.size()))
        << Describe(KeepingDaysList);
    for (size_t i = 0; i < expected.size(); ++i) {
        const NetuniDay& d = KeepingDaysList[static_cast<int>(i)];
        const Kept& x = expected[i];
        SCOPED_TRACE("kept [" + std::to_string(i) + "] " + Describe(d));
        EXPECT_EQ(d.DayNumber, x.day);
        EXPECT_EQ(d.Onah, x.onah);
        EXPECT_EQ(d.VesetKind, x.kind);
        EXPECT_EQ(d.Interval, x.interval);
        EXPECT_EQ(d.Status, x.status);
        HDate date;
        date.SetFromDayNumber(d.DayNumber, false);
        EXPECT_EQ(d.HebDay, date.Day);
        EXPECT_EQ(d.HebMonth, date.Month);
        EXPECT_EQ(d.HebYear, date.Year);
    }
}

}  // namespace zirvan::test
