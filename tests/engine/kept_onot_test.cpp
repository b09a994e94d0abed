#include "engine/kept_onot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scenario.h"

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
    // "0n4,1oz 0d1": each onah as its day from kDay and n or d, then the kind of each day to
    // keep that keeps it, "oz" after one that keeps it as Or Zarua.
    std::string Onot(int64_t from = INT32_MIN, int64_t to = int64_t{INT32_MAX} + 2) const {
        std::string text;
        for (const KeptOnah& o : KeptOnot(list, definitions, from, to)) {
            text += std::to_string(o.DayNumber - kDay) + (o.Onah == 1 ? "d" : "n");
            for (size_t i = 0; i < o.Keepers.size(); ++i) {
                text += (i == 0 ? "" : ",") + std::to_string(o.Keepers[i].VesetKind) +
                        (o.Keepers[i].OrZarua ? "oz" : "");
            }
            text += " ";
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

TEST(KeptOnot, OrZaruaKeepsTheOnahBeforeAKeptOnah) {
    KeepingFixture f({{kDay, 1, VesetInterval}, {kDay + 5, 0, VesetDate}});
    EXPECT_EQ(f.Onot(), "0d1 5n2 ");
    f.definitions.OrZarua = 1;
    // The night before the kept day onah; the day onah of the date before the kept night.
    EXPECT_EQ(f.Onot(), "0n1oz 0d1 4d2oz 5n2 ");
    // Any value but 0 keeps Or Zarua, as the reasons say it.
    f.definitions.OrZarua = 2;
    EXPECT_EQ(f.Onot(), "0n1oz 0d1 4d2oz 5n2 ");
    // Kept on its own too, the onah names its own keepers first.
    KeepingFixture both({{kDay, 1, VesetInterval}, {kDay, 0, VesetAverage30}});
    both.definitions.OrZarua = 1;
    EXPECT_EQ(both.Onot(), "-1d4oz 0n4,1oz 0d1 ");
}

TEST(KeptOnot, TheWholeDayAverageOnahKeepsBothOnotOfItsDay) {
    KeepingFixture f({{kDay, 1, VesetAverage30},
                      {kDay + 1, 0, VesetAverage31},
                      {kDay + 3, 1, VesetAverageByDate}});
    f.definitions.OnaBenonitAllDay = 1;
    EXPECT_EQ(f.Onot(), "0n4 0d4 1n5 1d5 3d9 ");
    f.definitions.OrZarua = 1;
    // Seen at night, it keeps the day onah before its night as Or Zarua (here also kept on its
    // own by the day-30 average); seen in the day, none: the night of its day it keeps itself.
    EXPECT_EQ(f.Onot(), "0n4 0d4,5oz 1n5 1d5 3n9oz 3d9 ");
    KeepingFixture night({{kDay + 1, 0, VesetAverage31}});
    night.definitions.OnaBenonitAllDay = 1;
    night.definitions.OrZarua = 1;
    EXPECT_EQ(night.Onot(), "0d5oz 1n5 1d5 ");
    KeepingFixture day({{kDay + 1, 1, VesetAverage31}});
    day.definitions.OnaBenonitAllDay = 1;
    day.definitions.OrZarua = 1;
    EXPECT_EQ(day.Onot(), "1n5 1d5 ");
}

TEST(KeptOnot, AnOnahValueOtherThanOneIsTheNightWithoutOrZarua) {
    KeepingFixture f({{kDay, 7, VesetDate}, {kDay + 2, -1, VesetInterval}});
    f.definitions.OrZarua = 1;
    EXPECT_EQ(f.Onot(), "0n2 2n1 ");
}

// Every day to keep that keeps an onah is named, with its entry and status, in the list's
// order: those of its own first, then those of Or Zarua.
TEST(KeptOnot, EachOnahNamesEveryDayToKeepThatKeepsIt) {
    KeepingFixture f({{kDay + 3, 0, VesetInterval, StFixed},
                      {kDay, 1, VesetDate, StNotFixed | StOtherConcern},
                      {kDay + 3, 0, VesetInterval, StNotFixed},
                      {kDay + 3, 0, VesetAverage30},
                      {kDay + 2, 1, VesetWeekly, StFixed}});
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
    const int date = entryOf(kDay, VesetDate, StNotFixed | StOtherConcern);
    const int fixed = entryOf(kDay + 3, VesetInterval, StFixed);
    const int notFixed = entryOf(kDay + 3, VesetInterval, StNotFixed);
    const int average = entryOf(kDay + 3, VesetAverage30, StNotFixed);
    const int weekly = entryOf(kDay + 2, VesetWeekly, StFixed);
    ASSERT_LT(fixed, notFixed);
    const OnahKeeper dateOz{date, VesetDate, StNotFixed | StOtherConcern, true};
    const std::vector<KeptOnah> expected = {
        {kDay, 0, {dateOz}},
        {kDay, 1, {{date, VesetDate, StNotFixed | StOtherConcern, false}}},
        {kDay + 2, 0, {{weekly, VesetWeekly, StFixed, true}}},
        {kDay + 2,
         1,
         {{weekly, VesetWeekly, StFixed, false},
          {fixed, VesetInterval, StFixed, true},
          {notFixed, VesetInterval, StNotFixed, true},
          {average, VesetAverage30, StNotFixed, true}}},
        {kDay + 3,
         0,
         {{fixed, VesetInterval, StFixed, false},
          {notFixed, VesetInterval, StNotFixed, false},
          {average, VesetAverage30, StNotFixed, false}}},
    };
    const std::vector<KeptOnah> onot = KeptOnot(list, f.definitions, INT32_MIN, INT32_MAX);
    ASSERT_EQ(onot, expected);

    // What each onah is: an Or Zarua onah is decided by its Or Zarua keepers, an onah kept on
    // its own by its own keepers alone; each kind once; the concern only of a keeper of its own.
    EXPECT_TRUE(onot[0].OrZaruaOnly());
    EXPECT_FALSE(onot[0].Concern());
    EXPECT_EQ(std::vector<OnahKeeper>(onot[0].Deciding().begin(), onot[0].Deciding().end()),
              std::vector<OnahKeeper>{dateOz});
    EXPECT_TRUE(onot[1].Concern());
    EXPECT_FALSE(onot[3].OrZaruaOnly());
    EXPECT_EQ(onot[3].Deciding().size(), 1u);
    EXPECT_EQ(onot[3].Kinds(), std::vector<int32_t>{VesetWeekly});
    EXPECT_EQ(onot[4].Kinds(), (std::vector<int32_t>{VesetInterval, VesetAverage30}));
    EXPECT_FALSE(onot[4].Concern());
}

TEST(KeptOnot, TheRangeTakesTheDaysFromItsFirstUpToItsEnd) {
    KeepingFixture f({{kDay, 0, VesetDate}, {kDay + 10, 1, VesetDate}, {kDay + 20, 0, VesetDate}});
    f.definitions.OrZarua = 1;
    // The onah before a night in range may lie in range while its night does not.
    EXPECT_EQ(f.Onot(kDay + 1, kDay + 20), "10n2oz 10d2 19d2oz ");
    EXPECT_EQ(f.Onot(kDay, kDay + 21), "0n2 10n2oz 10d2 19d2oz 20n2 ");
    EXPECT_EQ(f.Onot(kDay + 21, kDay + 21), "");
    // One day: its night and its day, each once.
    EXPECT_EQ(KeptOnotOfDay(f.list, f.definitions, kDay + 10),
              KeptOnot(f.list, f.definitions, kDay + 10, kDay + 11));
    EXPECT_EQ(KeptOnotOfDay(f.list, f.definitions, kDay + 10).size(), 2u);
    EXPECT_TRUE(KeptOnotOfDay(f.list, f.definitions, kDay + 11).empty());
}

TEST(KeptOnot, TheFirstAndLastDayNumbersNeitherOverflowNorVanish) {
    KeepingFixture f({{INT32_MIN, 0, VesetDate}, {INT32_MAX, 1, VesetDate}});
    f.definitions.OrZarua = 1;
    const std::vector<KeptOnah> onot =
        KeptOnot(f.list, f.definitions, int64_t{INT32_MIN} - 1, int64_t{INT32_MAX} + 1);
    ASSERT_EQ(onot.size(), 4u);
    EXPECT_EQ(onot[0].DayNumber, int64_t{INT32_MIN} - 1);  // the Or Zarua of the first night
    EXPECT_EQ(onot[3].DayNumber, int64_t{INT32_MAX});
    EXPECT_EQ(KeptOnotOfDay(f.list, f.definitions, INT32_MAX).size(), 2u);
    EXPECT_EQ(KeptOnotOfDay(f.list, f.definitions, int64_t{INT32_MIN} - 1).size(), 1u);
}

// A list in no order (a damaged one) gives the same onot as the same days to keep in order.
TEST(KeptOnot, AListOutOfOrderGivesTheSameOnot) {
    KeepingFixture sorted({{kDay + 4, 0, VesetDate}, {kDay, 1, VesetInterval}});
    sorted.definitions.OrZarua = 1;
    ListDays shuffled(4);
    for (int i = sorted.list.Count() - 1; i >= 0; --i) {
        auto* copy = new NetuniDay;
        CopyDay(*copy, sorted.list[i]);
        shuffled.Append(copy);
    }
    const auto onot = KeptOnot(shuffled, sorted.definitions, INT32_MIN, INT32_MAX);
    ASSERT_EQ(onot.size(), 4u);
    EXPECT_EQ(onot.front().DayNumber, kDay);
    EXPECT_EQ(onot.back().DayNumber, kDay + 4);
    EXPECT_EQ(onot.front().Keepers.front().Entry, 1);  // the entry in the list it was given
}

// ---- The comparison of the customs, held against the form it had ----

// What the report's comparison listed for an onah: the kinds and whether it is Or Zarua alone.
struct CompareOnah {
    std::vector<int32_t> kinds;
    bool orZaruaOnly = true;
    bool operator==(const CompareOnah&) const = default;
};
using CompareOnot = std::map<std::pair<int32_t, int32_t>, CompareOnah>;

// The plain form: the comparison walked the days to keep itself, from the last seeing on.
CompareOnot PlainCompareOnot(const Reckoning& reckoning) {
    constexpr int32_t kSilent = StCancelled | StCancelledSameDate;
    using Onah = std::pair<int32_t, int32_t>;
    CompareOnot onot;
    const ListDays& seeings = reckoning.SeeingList;
    if (seeings.Count() == 0) {
        return onot;
    }
    const int64_t from = seeings[seeings.Count() - 1].DayNumber;
    for (int i = 0; i < reckoning.KeepingDaysList.Count(); ++i) {
        const NetuniDay& kept = reckoning.KeepingDaysList[i];
        if (kept.Status == kSilent || kept.DayNumber < from) {
            continue;
        }
        CompareOnah& onah = onot[{kept.DayNumber, kept.Onah == 1 ? 1 : 0}];
        onah.kinds.push_back(kept.VesetKind);
        onah.orZaruaOnly = false;
        if (reckoning.Definitions.OrZarua != 0) {
            const Onah before = kept.Onah == 1 ? Onah{kept.DayNumber, 0}
                                               : Onah{ClampToInt32(int64_t{kept.DayNumber} - 1), 1};
            if (before.first >= from) {
                onot[before];
            }
        }
    }
    return onot;
}

// The comparison now: KeptOnot from the last seeing on, each onah named by its kinds.
CompareOnot CompareOnotNow(const Reckoning& reckoning) {
    CompareOnot onot;
    const ListDays& seeings = reckoning.SeeingList;
    if (seeings.Count() == 0) {
        return onot;
    }
    for (const KeptOnah& kept :
         KeptOnot(reckoning.KeepingDaysList, reckoning.Definitions,
                  seeings[seeings.Count() - 1].DayNumber, int64_t{INT32_MAX} + 1)) {
        CompareOnah& onah = onot[{ClampToInt32(kept.DayNumber), kept.Onah}];
        onah.orZaruaOnly = kept.OrZaruaOnly();
        if (!onah.orZaruaOnly) {
            onah.kinds = kept.Kinds();
        }
    }
    return onot;
}

std::string KindsText(const std::vector<int32_t>& kinds) {
    std::string text;
    for (const int32_t kind : kinds) {
        text += std::to_string(kind) + " ";
    }
    return text;
}

// Where the two forms differ, which of the known differences it is; empty for any other.
std::string CompareDifference(const Reckoning& reckoning, const KeptOnah* now,
                              const CompareOnah* plain) {
    if (now == nullptr) {
        return "";
    }
    // The other onah of a whole-day average onah: the plain form kept only the onah the
    // average was seen in, and called the night before a day onah Or Zarua.
    const ListDays& keeping = reckoning.KeepingDaysList;
    const bool otherOnahOfWholeDay =
        std::any_of(now->Keepers.begin(), now->Keepers.end(), [&](const OnahKeeper& k) {
            const NetuniDay& record = keeping[k.Entry];
            return !k.OrZarua && KeepsWholeDay(record, reckoning.Definitions) &&
                   (record.Onah == 1 ? 1 : 0) != now->Onah;
        });
    if (otherOnahOfWholeDay && (plain == nullptr || plain->orZaruaOnly)) {
        return plain == nullptr ? "the whole-day average's other onah was missing"
                                : "the whole-day average's other onah was called Or Zarua";
    }
    if (plain == nullptr || plain->orZaruaOnly != now->OrZaruaOnly()) {
        return "";
    }
    std::vector<int32_t> once;
    for (const int32_t kind : plain->kinds) {
        if (std::find(once.begin(), once.end(), kind) == once.end()) {
            once.push_back(kind);
        }
    }
    if (otherOnahOfWholeDay) {
        // Kept by the average too: its kind joins those of the onah's own days to keep.
        const std::vector<int32_t> kinds = now->Kinds();
        bool joined = once != kinds;
        for (const int32_t kind : kinds) {
            const bool before = std::find(once.begin(), once.end(), kind) != once.end();
            joined = joined && (before || kind == VesetAverage30 || kind == VesetAverage31);
        }
        for (const int32_t kind : once) {
            joined = joined && std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        }
        return joined ? "the whole-day average's other onah lacked its kind" : "";
    }
    return once == now->Kinds() && once != plain->kinds ? "a kind kept twice was named twice" : "";
}

// The comparison names each onah as compute does: each kind once, "Or Zarua" only for an onah
// no rule keeps on its own, and the whole-day average onah over both onot and without an Or
// Zarua of its own. Everything else is
// as the plain form had it.
TEST(KeptOnotForms, TheComparisonOfTheCustomsNamesEachOnahAsComputeDoes) {
    std::map<std::string, int> differences;
    test::ForEachReckonedHistory(200, [&](const Reckoning& reckoning, const std::string& what) {
        const CompareOnot plain = PlainCompareOnot(reckoning);
        const CompareOnot now = CompareOnotNow(reckoning);
        std::map<std::pair<int32_t, int32_t>, KeptOnah> nowOnot;
        const ListDays& seeings = reckoning.SeeingList;
        if (seeings.Count() > 0) {
            for (KeptOnah& o : KeptOnot(reckoning.KeepingDaysList, reckoning.Definitions,
                                        seeings[seeings.Count() - 1].DayNumber, INT32_MAX)) {
                nowOnot[{ClampToInt32(o.DayNumber), o.Onah}] = std::move(o);
            }
        }
        std::map<std::pair<int32_t, int32_t>, int> keys;
        for (const auto& entry : plain) {
            ++keys[entry.first];
        }
        for (const auto& entry : now) {
            ++keys[entry.first];
        }
        for (const auto& [key, count] : keys) {
            const auto p = plain.find(key);
            const auto n = now.find(key);
            if (p != plain.end() && n != now.end() && p->second == n->second) {
                continue;
            }
            const auto o = nowOnot.find(key);
            const std::string difference =
                CompareDifference(reckoning, o == nowOnot.end() ? nullptr : &o->second,
                                  p == plain.end() ? nullptr : &p->second);
            if (difference.empty()) {
                ADD_FAILURE() << what << ": day " << key.first << " onah " << key.second
                              << " plainly " << (p == plain.end() ? "not kept" : "kinds ")
                              << (p == plain.end() ? "" : KindsText(p->second.kinds))
                              << (p != plain.end() && p->second.orZaruaOnly ? "Or Zarua" : "")
                              << ", now "
                              << (n == now.end() ? "not kept" : KindsText(n->second.kinds))
                              << (n != now.end() && n->second.orZaruaOnly ? "Or Zarua" : "");
                return;
            }
            ++differences[difference];
        }
    });
    // Each known difference shows in the histories.
    std::string seen;
    for (const auto& [difference, count] : differences) {
        seen += difference + "; ";
    }
    EXPECT_EQ(seen,
              "a kind kept twice was named twice; the whole-day average's other onah lacked its "
              "kind; the whole-day average's other onah was called Or Zarua; the whole-day "
              "average's other onah was missing; ");
}

}  // namespace
}  // namespace zirvan
