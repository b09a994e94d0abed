#include "engine/kept_onot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace zirvan {
namespace {

constexpr int64_t kDay = 45600;

struct Keep {
    int64_t day;
    int32_t onah;
    int32_t kind;
    int32_t status = StNotFixed;
};

// The days to keep of a test, in the list's own order.
struct KeepingFixture {
    ListDays list{10};
    DefinitionsRecord definitions{};
    explicit KeepingFixture(std::initializer_list<Keep> keeps) {
        SetDefaultDefinitions(definitions);
        definitions.OrZarua = 0;
        definitions.OnaBenonitAllDay = 0;
        for (const Keep& k : keeps) {
            auto* day = new NetuniDay;
            MakeSeeing(*day, static_cast<int32_t>(k.day), k.onah, 5);
            day->VesetKind = k.kind;
            day->Status = k.status;
            AddSorted(list, day);
        }
    }
    // "0n4 0d1oz": each onah as its day from kDay, n or d, its kind, "oz" for Or Zarua.
    std::string Onot(int64_t from = INT32_MIN, int64_t to = int64_t{INT32_MAX} + 2) const {
        std::string text;
        for (const KeptOnah& o : KeptOnot(list, definitions, from, to)) {
            text += std::to_string(o.DayNumber - kDay) + (o.Onah == 1 ? "d" : "n") +
                    std::to_string(o.VesetKind) + (o.OrZarua ? "oz " : " ");
        }
        return text;
    }
};

TEST(KeptOnot, EachDayToKeepKeepsItsOwnOnahInOrder) {
    KeepingFixture f(
        {{kDay + 2, 0, VesetDate}, {kDay, 1, VesetInterval}, {kDay, 0, VesetAverage30}});
    EXPECT_EQ(f.Onot(), "0n4 0d1 2n2 ");
}

TEST(KeptOnot, OnlyTheExactlyCancelledStatusKeepsNothing) {
    KeepingFixture f({{kDay, 0, VesetDate, StCancelled | StCancelledSameDate},
                      {kDay + 1, 0, VesetDate, StCancelled | StCancelledSameDate | StStringent},
                      {kDay + 2, 0, VesetDate, StCancelled}});
    EXPECT_EQ(f.Onot(), "1n2 2n2 ");
}

TEST(KeptOnot, OrZaruaKeepsTheOnahBeforeUnlessItIsKeptOnItsOwn) {
    KeepingFixture f({{kDay, 1, VesetInterval}, {kDay + 5, 0, VesetDate}});
    f.definitions.OrZarua = 1;
    // The night before the kept day onah; the day onah of the date before the kept night.
    EXPECT_EQ(f.Onot(), "0n1oz 0d1 4d2oz 5n2 ");
    // Kept on its own, the onah is listed once, as its own.
    KeepingFixture both({{kDay, 1, VesetInterval}, {kDay, 0, VesetAverage30}});
    both.definitions.OrZarua = 1;
    EXPECT_EQ(both.Onot(), "-1d4oz 0n4 0d1 ");
}

TEST(KeptOnot, TheWholeDayAverageOnahKeepsBothOnotOfItsDay) {
    KeepingFixture f({{kDay, 1, VesetAverage30},
                      {kDay + 1, 0, VesetAverage31},
                      {kDay + 3, 1, VesetAverageByDate}});
    f.definitions.OnaBenonitAllDay = 1;
    EXPECT_EQ(f.Onot(), "0n4 0d4 1n5 1d5 3d9 ");
    f.definitions.OrZarua = 1;
    // As the grid marks it: the night of a whole-day average seen in the day onah has no Or
    // Zarua of its own; seen at night, the day before it is kept (here by the day 30 onah).
    EXPECT_EQ(f.Onot(), "0n4 0d4 1n5 1d5 3n9oz 3d9 ");
}

TEST(KeptOnot, AnOnahValueOtherThanOneIsTheNightWithoutOrZarua) {
    KeepingFixture f({{kDay, 7, VesetDate}});
    f.definitions.OrZarua = 1;
    EXPECT_EQ(f.Onot(), "0n2 ");
}

TEST(KeptOnot, OneOnahPerDayOnahAndKindTheFirstGivingTheStatus) {
    KeepingFixture f({{kDay, 0, VesetInterval, StNotFixed},
                      {kDay, 0, VesetInterval, StFixed},
                      {kDay, 0, VesetDate}});
    const std::vector<KeptOnah> onot = KeptOnot(f.list, f.definitions, INT32_MIN, INT32_MAX);
    ASSERT_EQ(onot.size(), 2u);
    EXPECT_EQ(onot[0].Status, StNotFixed);
    EXPECT_EQ(onot[1].VesetKind, VesetDate);
}

TEST(KeptOnot, EachOnahNamesTheDayToKeepThatKeepsIt) {
    // Two days to keep of one kind on one onah, and another kind beside them: each onah names
    // the first in the list of those that keep it, its Or Zarua onah too.
    KeepingFixture f({{kDay + 3, 0, VesetInterval, StFixed},
                      {kDay, 1, VesetDate},
                      {kDay + 3, 0, VesetInterval, StNotFixed},
                      {kDay + 3, 0, VesetAverage30}});
    f.definitions.OrZarua = 1;
    const ListDays& list = f.list;
    auto entryOf = [&](int64_t day, int32_t kind, int32_t status) {
        for (int i = 0; i < list.Count(); ++i) {
            if (list[i].DayNumber == day && list[i].VesetKind == kind && list[i].Status == status) {
                return i;
            }
        }
        return -1;
    };
    const int date = entryOf(kDay, VesetDate, StNotFixed);
    const int average = entryOf(kDay + 3, VesetAverage30, StNotFixed);
    const int interval = std::min(entryOf(kDay + 3, VesetInterval, StFixed),
                                  entryOf(kDay + 3, VesetInterval, StNotFixed));
    const std::vector<KeptOnah> expected = {
        {kDay, 0, VesetDate, StNotFixed, true, date},
        {kDay, 1, VesetDate, StNotFixed, false, date},
        {kDay + 2, 1, VesetInterval, list[interval].Status, true, interval},
        {kDay + 2, 1, VesetAverage30, StNotFixed, true, average},
        {kDay + 3, 0, VesetInterval, list[interval].Status, false, interval},
        {kDay + 3, 0, VesetAverage30, StNotFixed, false, average},
    };
    EXPECT_EQ(KeptOnot(list, f.definitions, INT32_MIN, INT32_MAX), expected);
}

TEST(KeptOnot, TheRangeTakesTheDaysFromItsFirstUpToItsEnd) {
    KeepingFixture f({{kDay, 0, VesetDate}, {kDay + 10, 1, VesetDate}, {kDay + 20, 0, VesetDate}});
    f.definitions.OrZarua = 1;
    // The onah before a night in range may lie in range while its night does not.
    EXPECT_EQ(f.Onot(kDay + 1, kDay + 20), "10n2oz 10d2 19d2oz ");
    EXPECT_EQ(f.Onot(kDay, kDay + 21), "0n2 10n2oz 10d2 19d2oz 20n2 ");
    EXPECT_EQ(f.Onot(kDay + 21, kDay + 21), "");
}

TEST(KeptOnot, TheFirstAndLastDayNumbersNeitherOverflowNorVanish) {
    KeepingFixture f({{INT32_MIN, 0, VesetDate}, {INT32_MAX, 1, VesetDate}});
    f.definitions.OrZarua = 1;
    const std::vector<KeptOnah> onot =
        KeptOnot(f.list, f.definitions, int64_t{INT32_MIN} - 1, int64_t{INT32_MAX} + 1);
    ASSERT_EQ(onot.size(), 4u);
    EXPECT_EQ(onot[0].DayNumber, int64_t{INT32_MIN} - 1);  // the Or Zarua of the first night
    EXPECT_EQ(onot[3].DayNumber, int64_t{INT32_MAX});
}

}  // namespace
}  // namespace zirvan
