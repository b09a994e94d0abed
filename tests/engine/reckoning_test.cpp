#include "engine/reckoning.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/recompute.h"
#include "engine/scenario.h"
#include "reckoning/histories.h"
#include "storage/data_file.h"
#include "storage/record/record.h"
#include "test_support.h"

namespace zirvan {
namespace {

// Every record of the three derived lists, every field, one line each.
std::string Results(const Reckoning& r) {
    return "fixed\n" + test::Describe(r.FixedVestotList) + "unfixed\n" +
           test::Describe(r.UnfixedVestotList) + "keep\n" + test::Describe(r.KeepingDaysList);
}

std::set<int32_t> GroupsOf(const Reckoning& r) {
    std::set<int32_t> groups;
    for (int i = 0; i < r.FixedVestotList.Count(); ++i) {
        if (r.FixedVestotList[i].GroupId != 0) {
            groups.insert(r.FixedVestotList[i].GroupId);
        }
    }
    return groups;
}

class ReckoningTest : public ::testing::Test {
  protected:
    // The seeings and definitions of generated history number into r, as the report loads them.
    void Load(Reckoning& r, uint64_t number, int custom) {
        const test::History history = test::MakeHistory(number);
        test::WriteFile(folder_.File("Net.ndd"), test::DataFileBytes(history));
        ASSERT_GT(LoadPlainDataFile(r.SeeingList, folder_.File("Net.ndd"), CurrentLayout), 0);
        r.Definitions = history.definitions;
        r.Definitions.DefineKind = custom;
        ApplyCustomPreset(r.Definitions, custom);
    }

    test::TempFolder folder_{false};
};

// Two customs over the same seeings, reckoned in turn: each gives exactly what it gives alone,
// group numbers included, whatever the other did in between.
TEST_F(ReckoningTest, TwoReckoningsSideBySideDoNotTouchEachOther) {
    constexpr uint64_t kHistory = 2;  // 32 seeings, alternating vestot among them
    Reckoning aloneA, aloneB;
    Load(aloneA, kHistory, 1);
    Load(aloneB, kHistory, 2);
    ASSERT_EQ(Recompute(aloneA), 1);
    ASSERT_EQ(Recompute(aloneB), 1);
    ASSERT_NE(Results(aloneA), Results(aloneB)) << "the two customs should differ here";
    ASSERT_FALSE(GroupsOf(aloneA).empty());

    // Reckoned in turn, another history in between: with one group numbering for all, a's
    // groups would be numbered after b's and c's.
    Reckoning a, b, c;
    Load(a, kHistory, 1);
    Load(b, kHistory, 2);
    Load(c, kHistory + 5, 4);
    Recompute(b);
    Recompute(c);
    Recompute(a);
    EXPECT_EQ(Results(a), Results(aloneA));
    EXPECT_EQ(Results(b), Results(aloneB));
    EXPECT_EQ(a.SeeingList.Count(), aloneA.SeeingList.Count());
}

// Within one reckoning the group numbers run on from one recomputation to the next, so a group
// of an earlier run is never taken for one of a later run; a new reckoning starts again at 3.
TEST_F(ReckoningTest, GroupNumbersStartAtThreeAndRunOnAcrossRecomputations) {
    Reckoning r;
    Load(r, 2, 1);
    Recompute(r);
    const std::set<int32_t> first = GroupsOf(r);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(*first.begin(), 3);
    const auto count = static_cast<int32_t>(first.size());
    EXPECT_EQ(*first.rbegin(), 2 + count);

    Recompute(r);
    std::set<int32_t> shifted;
    for (int32_t g : first) {
        shifted.insert(g + count);
    }
    EXPECT_EQ(GroupsOf(r), shifted);
}

TEST_F(ReckoningTest, ClearingKeepsWhatIsNotAList) {
    Reckoning r;
    Load(r, 2, 3);
    int messages = 0;
    r.Notices.ShowMessage = [&messages](const std::string&) { ++messages; };
    Recompute(r);
    ASSERT_GT(r.KeepingDaysList.Count(), 0);

    r.ClearResults();
    EXPECT_GT(r.SeeingList.Count(), 0);
    EXPECT_EQ(r.FixedVestotList.Count() + r.UnfixedVestotList.Count() + r.KeepingDaysList.Count(),
              0);

    Recompute(r);
    r.ClearLists();
    EXPECT_EQ(r.SeeingList.Count() + r.FixedVestotList.Count() + r.UnfixedVestotList.Count() +
                  r.KeepingDaysList.Count(),
              0);
    EXPECT_EQ(r.Definitions.DefineKind, 3);
    r.ShowMessage("still heard");
    EXPECT_EQ(messages, 1);
}

}  // namespace
}  // namespace zirvan
