// The generated histories that guard the reckoning must reach every rule: a guard whose
// histories never fix an alternating veset cannot notice a change to that rule.
#include "reckoning/histories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/recompute.h"
#include "storage/data_file.h"
#include "storage/record/record.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::History;
using test::MakeHistory;

// The histories of the golden file.
constexpr uint64_t kHistories = 600;

TEST(GeneratedHistories, AreTheSameForTheSameNumber) {
    const History a = MakeHistory(417);
    const History b = MakeHistory(417);
    EXPECT_EQ(DataFileBytes(a), DataFileBytes(b));
    EXPECT_EQ(DefinitionsFileBytes(a), DefinitionsFileBytes(b));
    EXPECT_NE(DataFileBytes(a), DataFileBytes(MakeHistory(418)));
}

TEST(GeneratedHistories, HoldSeeingsInDateOrderInTheFileLayout) {
    for (uint64_t number = 0; number < 50; ++number) {
        const History h = MakeHistory(number);
        const std::string bytes = DataFileBytes(h);
        ASSERT_EQ(bytes.size(), kHeaderSize + kRecordSize * h.seeings.size());
        EXPECT_TRUE(
            std::is_sorted(h.seeings.begin(), h.seeings.end(),
                           [](const auto& a, const auto& b) { return a.DayNumber < b.DayNumber; }))
            << Describe(h);
        const DefinitionsRecord d = DecodeDefinitions(
            reinterpret_cast<const unsigned char*>(DefinitionsFileBytes(h).data()));
        EXPECT_EQ(d.DefineKind, h.custom);
        EXPECT_EQ(EncodeDefinitions(d), EncodeDefinitions(h.definitions));
    }
}

// Every history of the golden file, loaded from its file and reckoned; what the lists held.
class GeneratedHistoriesReach : public ::testing::Test {
  protected:
    void SetUp() override { FillMessageTable(BuiltInMessages()); }

    void Tally() {
        test::TempFolder folder(false);
        for (uint64_t number = 0; number < kHistories; ++number) {
            const History h = MakeHistory(number);
            const std::string path = folder.File("Net.ndd");
            test::WriteFile(path, DataFileBytes(h));
            // A reckoning of its own for each history, as the report makes one.
            Reckoning r;
            r.Definitions = h.definitions;
            const int loaded = LoadPlainDataFile(r.SeeingList, path, CurrentLayout);
            ASSERT_EQ(loaded, r.SeeingList.Count()) << Describe(h);
            if (r.SeeingList.Count() < static_cast<int>(h.seeings.size())) {
                ++dropped;
            }
            Recompute(r);
            const ListDays& SeeingList = r.SeeingList;
            const ListDays& FixedVestotList = r.FixedVestotList;
            const ListDays& UnfixedVestotList = r.UnfixedVestotList;
            const ListDays& KeepingDaysList = r.KeepingDaysList;
            sizes.insert(static_cast<int>(h.seeings.size()));
            customs.insert(h.custom);
            combos.insert(h.definitions.HaflaghCombo);
            for (int i = 0; i < SeeingList.Count(); ++i) {
                seeingKinds.insert(SeeingList[i].SeeingKind);
            }
            for (int i = 0; i < FixedVestotList.Count(); ++i) {
                const NetuniDay& e = FixedVestotList[i];
                const int32_t standing = e.Status & (StFixed | StFixedOpen | StFixedDisputed);
                if (standing != 0) {
                    ++fixedKinds[e.VesetKind];
                } else if (e.FirstMatchIndex >= 0) {
                    ++uprootedKinds[e.VesetKind];
                }
                statusBits |= e.Status;
                grouped += e.GroupId != 0 ? 1 : 0;
            }
            for (int i = 0; i < KeepingDaysList.Count(); ++i) {
                ++keptKinds[KeepingDaysList[i].VesetKind];
                statusBits |= KeepingDaysList[i].Status;
            }
            unfixed += UnfixedVestotList.Count();
        }
    }

    std::set<int> sizes, customs, combos, seeingKinds;
    std::map<int, int> fixedKinds, uprootedKinds, keptKinds;
    int32_t statusBits = 0;
    int grouped = 0, unfixed = 0, dropped = 0;
};

TEST_F(GeneratedHistoriesReach, EveryCustomSizeKindAndPatternRule) {
    Tally();
    EXPECT_EQ(customs.size(), 5u);
    EXPECT_EQ(combos, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(*sizes.begin(), 0);
    EXPECT_GE(*sizes.rbegin(), 450);
    EXPECT_GE(std::count_if(sizes.begin(), sizes.end(), [](int s) { return s >= 300; }), 30);
    EXPECT_EQ(seeingKinds, (std::set<int>{KindRegular, KindNotForCalculation, KindBirth}));
    EXPECT_GT(dropped, 0) << "a second seeing in the same onah of a date";

    // Every pattern, fixed in some history: interval, date, sirug by days and by date, dilug by
    // interval and by date, the weekly and the new-month veset. (Sirug with dilug, kinds 7 and
    // 8, never stands: its strands carry no matched seeings, so the level filter cannot find
    // them standing together and removes them.)
    for (int kind : {1, 2, 3, 6, 10, 12, 13, 14}) {
        EXPECT_GE(fixedKinds[kind], 3) << "veset kind " << kind;
    }
    // Uprooted by three misses.
    for (int kind : {1, 2}) {
        EXPECT_GE(uprootedKinds[kind], 3) << "veset kind " << kind;
    }
    for (int32_t bit : {StFixedOpen, StFixedAll, StCancelled, StCancelledSameDate, StFixedDisputed,
                        StStringent, StOtherConcern}) {
        EXPECT_NE(statusBits & bit, 0) << "status bit 0x" << std::hex << bit;
    }
    EXPECT_GT(grouped, 0) << "strands tied into one alternating veset";
    EXPECT_GT(unfixed, 0);
    // The days to keep of the fixed and non-fixed vestot and the three average onot.
    for (int kind : {1, 2, 3, 4, 5, 6, 9, 10, 12, 14}) {
        EXPECT_GT(keptKinds[kind], 0) << "kept day of kind " << kind;
    }
}

}  // namespace
}  // namespace zirvan
