#include "engine/what_if.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reasons.h"
#include "engine/recompute.h"
#include "engine/scenario.h"
#include "reckoning/histories.h"

namespace zirvan::test {
namespace {

// Every field but the group number, which numbers the levels within one reckoning only, and the
// month gap and day step, which an entry copies from its seeing as the date dilug last prepared
// it: before the first recomputation of a reckoning, or after the one before. No day to keep
// and no status reads them.
std::vector<std::vector<int32_t>> Records(const ListDays& list) {
    std::vector<std::vector<int32_t>> records;
    for (int i = 0; i < list.Count(); ++i) {
        const NetuniDay& d = list[i];
        records.push_back({d.DayNumber, d.Onah, d.SeeingLength, d.HebMonth, d.HebDay, d.HebYear,
                           d.DayOfWeek, d.Status, d.NewMonth, d.SeeingKind, d.Interval,
                           d.IntervalDelta, d.VesetKind, d.SourceIndex, d.Level, d.FirstMatchIndex,
                           d.FixedIndex, d.FixedOpenIndex});
    }
    return records;
}

class WhatIfTest : public EngineTest {};

// A change that changes nothing (none at all, or a seeing taken out and put back as it was)
// reckons the same four lists as the reckoning it is made on, even one recomputed many times as
// the window does, and the comparison finds nothing; the reckoning given is untouched.
TEST_F(WhatIfTest, NoChangeReckonsTheSameLists) {
    int tried = 0;
    for (uint64_t number = 0; tried < 40 && number < 300; ++number) {
        const History history = MakeHistory(number);
        if (history.seeings.size() < 3 || history.seeings.size() > 150) {
            continue;
        }
        ++tried;
        SCOPED_TRACE(Describe(history));
        Definitions = history.definitions;
        LoadSeeings(SeeingList, HistoryRows(history));
        Recompute(reckoning);
        Recompute(reckoning);
        const auto seeings = Records(SeeingList);
        const auto fixed = Records(FixedVestotList);
        const auto keeping = Records(KeepingDaysList);
        const NetuniDay& middle = SeeingList[SeeingList.Count() / 2];
        const SeeingInput same{middle.DayNumber, middle.Onah, middle.SeeingLength,
                               middle.SeeingKind};
        // A date may hold two seeings of one onah when a seeing of the other onah came first
        // (the load drops only one like the first): such a seeing cannot be put back.
        int alike = 0;
        for (int i = 0; i < SeeingList.Count(); ++i) {
            alike += SeeingList[i].DayNumber == same.DayNumber && SeeingList[i].Onah == same.Onah;
        }
        std::vector<SeeingChange> changes = {SeeingChange{}};
        if (alike == 1) {
            changes.push_back({same, same});
        }
        for (const SeeingChange& change : changes) {
            ChangeFault fault = ChangeFault::AlreadyThere;
            const auto changed = ReckonChanged(reckoning, change, fault);
            ASSERT_NE(changed, nullptr);
            EXPECT_EQ(fault, ChangeFault::None);
            EXPECT_EQ(Records(changed->SeeingList), seeings);
            EXPECT_EQ(Records(changed->FixedVestotList), fixed);
            EXPECT_EQ(Records(changed->UnfixedVestotList), Records(UnfixedVestotList));
            EXPECT_EQ(Records(changed->KeepingDaysList), keeping);
            EXPECT_TRUE(CompareReckonings(reckoning, *changed).Empty());
        }
        EXPECT_EQ(Records(SeeingList), seeings);
        EXPECT_EQ(Records(KeepingDaysList), keeping);
    }
    EXPECT_EQ(tried, 40);
}

// Over generated histories of every custom, a seeing added to a reckoning and to the reckoning
// of its change: the reckoning of the change is taken as the reckoning's own, the four lists as
// a recomputation of the changed seeings gives them, and the reasons read as explained afresh.
// It is refused, and nothing taken, when the seeings or the definitions are not the same.
TEST_F(WhatIfTest, TheReckoningOfAChangeIsTakenOnlyForTheSameSeeings) {
    int taken = 0;
    for (uint64_t number = 0; taken < 20 && number < 100; ++number) {
        const History history = MakeHistory(number);
        if (history.seeings.empty() || history.seeings.size() > 200) {
            continue;
        }
        SCOPED_TRACE(Describe(history));
        Definitions = history.definitions;
        LoadSeeings(SeeingList, HistoryRows(history));
        Recompute(reckoning);
        const SeeingInput added{SeeingList[SeeingList.Count() - 1].DayNumber + 27, 0, 5,
                                KindRegular};
        ChangeFault fault = ChangeFault::None;
        std::unique_ptr<Reckoning> changed = ReckonChanged(reckoning, {std::nullopt, added}, fault);
        ASSERT_TRUE(changed != nullptr);
        const auto expected = [&changed] {
            return std::vector{Records(changed->SeeingList), Records(changed->FixedVestotList),
                               Records(changed->UnfixedVestotList),
                               Records(changed->KeepingDaysList)};
        }();

        // Not yet made here: refused.
        EXPECT_FALSE(TakeReckoned(reckoning, *changed));
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, added.DayNumber, added.Onah, added.SeeingLength);
        AddSorted(SeeingList, seeing);
        // Other definitions: refused.
        DefinitionsRecord other = Definitions;
        other.OrZarua = other.OrZarua == 0 ? 1 : 0;
        std::swap(other, Definitions);
        EXPECT_FALSE(TakeReckoned(reckoning, *changed));
        std::swap(other, Definitions);

        ASSERT_TRUE(TakeReckoned(reckoning, *changed));
        ++taken;
        EXPECT_EQ((std::vector{Records(SeeingList), Records(FixedVestotList),
                               Records(UnfixedVestotList), Records(KeepingDaysList)}),
                  expected);
        const ReckoningReasons& kept = ReasonsOf(reckoning, ReasonLanguage::English);
        const ReckoningReasons fresh = ExplainReckoning(reckoning, ReasonLanguage::English);
        ASSERT_EQ(kept.KeepingDays.size(), fresh.KeepingDays.size());
        for (size_t k = 0; k < fresh.KeepingDays.size(); ++k) {
            EXPECT_EQ(kept.KeepingDays[k].Text, fresh.KeepingDays[k].Text);
        }
        Recompute(reckoning);
        EXPECT_EQ((std::vector{Records(SeeingList), Records(FixedVestotList),
                               Records(UnfixedVestotList), Records(KeepingDaysList)}),
                  expected);
    }
    EXPECT_EQ(taken, 20);
}

// A reckoning of a change that showed a message is not taken: its messages went unheard, and
// the reckoning is left to be recomputed where they are shown.
TEST_F(WhatIfTest, AReckoningThatShowedAMessageIsNotTaken) {
    LoadSeeingsAt(SeeingList, {Heb(5785, 8, 1), Heb(5785, 8, 29)});
    Reckoning changed;
    changed.Notices.ShowMessage = [](const std::string&) {};
    changed.Definitions = Definitions;
    LoadSeeingsAt(changed.SeeingList, {Heb(5785, 8, 1), Heb(5785, 8, 29)});
    Recompute(changed);
    changed.ShowMessage("Problem Accured");
    EXPECT_FALSE(TakeReckoned(reckoning, changed));
    EXPECT_EQ(FixedVestotList.Count() + KeepingDaysList.Count(), 0);
    Recompute(changed);  // a recomputation forgets the messages of the one before
    EXPECT_TRUE(TakeReckoned(reckoning, changed));
    EXPECT_GT(KeepingDaysList.Count(), 0);
}

// A change that cannot be made is refused and reckons nothing.
TEST_F(WhatIfTest, AChangeThatCannotBeMadeIsRefused) {
    const int32_t nisan1 = Heb(5785, 8, 1), iyar1 = Heb(5785, 9, 1);
    LoadSeeings(SeeingList, {{nisan1}, {iyar1, 1}});
    Recompute(reckoning);
    struct Case {
        const char* name;
        SeeingChange change;
        ChangeFault fault;
    };
    const std::vector<Case> cases = {
        {"no such date", {SeeingInput{nisan1 + 1, 0}, std::nullopt}, ChangeFault::NoSuchSeeing},
        {"no such onah", {SeeingInput{iyar1, 0}, std::nullopt}, ChangeFault::NoSuchSeeing},
        {"a seeing there already",
         {std::nullopt, SeeingInput{iyar1, 1}},
         ChangeFault::AlreadyThere},
        {"moved onto another",
         {SeeingInput{nisan1, 0}, SeeingInput{iyar1, 1}},
         ChangeFault::AlreadyThere},
    };
    for (const Case& c : cases) {
        ChangeFault fault = ChangeFault::None;
        EXPECT_EQ(ReckonChanged(reckoning, c.change, fault), nullptr) << c.name;
        EXPECT_EQ(fault, c.fault) << c.name;
    }
    // The other onah of a date is another seeing.
    ChangeFault fault = ChangeFault::None;
    const auto night = ReckonChanged(reckoning, {std::nullopt, SeeingInput{iyar1, 0}}, fault);
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->SeeingList.Count(), 3);
}

// A third seeing on the 10th fixes veset hachodesh, and removing it again uproots it; a seeing
// that misses leaves the veset fixed and moves the days to keep.
TEST_F(WhatIfTest, AFixingSeeingAndItsRemoval) {
    const int32_t tamuz10 = Heb(5786, 11, 10), av10 = Heb(5786, 12, 10), elul10 = Heb(5786, 13, 10);
    LoadSeeings(SeeingList, {{tamuz10, 1}, {av10, 1}});
    Recompute(reckoning);
    ChangeFault fault = ChangeFault::None;
    const auto fixed = ReckonChanged(reckoning, {std::nullopt, SeeingInput{elul10, 1}}, fault);
    ASSERT_NE(fixed, nullptr);
    const ReckoningChange fixing = CompareReckonings(reckoning, *fixed);
    ASSERT_EQ(fixing.Fixed.size(), 1u);
    EXPECT_EQ(fixing.Fixed[0].VesetKind, VesetDate);
    EXPECT_EQ(fixing.Fixed[0].DayNumber, tamuz10);
    EXPECT_TRUE(fixing.Uprooted.empty());
    EXPECT_FALSE(fixing.Added.empty());
    EXPECT_FALSE(fixing.Lifted.empty());

    const auto back = ReckonChanged(*fixed, {SeeingInput{elul10, 1}, std::nullopt}, fault);
    ASSERT_NE(back, nullptr);
    const ReckoningChange uprooting = CompareReckonings(*fixed, *back);
    ASSERT_EQ(uprooting.Uprooted.size(), 1u);
    EXPECT_EQ(uprooting.Uprooted[0].DayNumber, tamuz10);
    EXPECT_TRUE(uprooting.Fixed.empty());
    // What the one added, the other lifted.
    EXPECT_EQ(uprooting.Added.size(), fixing.Lifted.size());
    EXPECT_EQ(uprooting.Lifted.size(), fixing.Added.size());
}

}  // namespace
}  // namespace zirvan::test
