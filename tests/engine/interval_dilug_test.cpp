#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/recompute.h"
#include "engine/rules.h"
#include "engine/scenario.h"

namespace zirvan::test {
namespace {

constexpr int32_t kStart = 45746;  // 1 Nisan 5785

struct Seeing {
    int32_t interval;  // inclusive days from the previous seeing; ignored for the first
    int32_t onah = 1;
    int32_t length = 5;
    int32_t kind = 0;
};

class IntervalDilugTest : public EngineTest {
  protected:
    // SeeingList from a chain of intervals, prepared as the recomputation prepares it.
    void LoadChain(const std::vector<Seeing>& chain) {
        std::vector<SeeingRow> rows;
        int64_t day = kStart;
        for (size_t i = 0; i < chain.size(); ++i) {
            if (i > 0) {
                day += chain[i].interval - 1;
            }
            rows.push_back(
                {static_cast<int32_t>(day), chain[i].onah, chain[i].length, chain[i].kind});
        }
        LoadSeeings(SeeingList, rows);
        PrepareIntervals(SeeingList);
    }
};

struct LevelOneCase {
    std::string name;
    std::vector<Seeing> chain;
    std::vector<ExpectedVeset> expected;
};

TEST_F(IntervalDilugTest, LevelOneScenarios) {
    const std::vector<LevelOneCase> cases = {
        {"growing by two", {{0}, {26}, {28}, {30}, {32}}, {{12, 2, StFixed, 4, 1}}},
        {"shrinking by two", {{0}, {32}, {30}, {28}, {26}}, {{12, -2, StFixed, 4, 1}}},
        {"onah breaks the run", {{0}, {26}, {28}, {30}, {32, 0}}, {}},
        {"a longer run gives one entry",
         {{0}, {26}, {28}, {30}, {32}, {34}, {36}},
         {{12, 2, StFixed, 4, 1}}},
        {"early but still flowing", {{0}, {26}, {28}, {30}, {31}}, {{12, 2, StFixedOpen, 2, 1}}},
        {"after the early seeing the run goes on without a second entry",
         {{0}, {26}, {28}, {30}, {31}, {33}, {35}},
         {{12, 2, StFixedOpen, 2, 1}}},
        {"early seeing in another onah", {{0}, {26}, {28}, {30}, {31, 0}}, {}},
        {"unchanged interval is no dilug", {{0}, {26}, {28}, {30}, {30}}, {}},
        {"equal intervals never make a run", {{0}, {30}, {30}, {30}, {30}, {30}}, {}},
        // The early seeing must still be flowing on the day the dilug pointed to:
        // 3 days early needs a flow of more than 3 days.
        {"early by 3, flow of 3", {{0}, {26}, {30}, {34}, {35, 1, 3}}, {}},
        {"early by 3, flow of 4",
         {{0}, {26}, {30}, {34}, {35, 1, 4}},
         {{12, 4, StFixedOpen, 2, 1}}},
        {"a later seeing does not count as early", {{0}, {26}, {28}, {30}, {33}}, {}},
        // Every record takes part, whatever its kind.
        {"seeing not for calculation in the run",
         {{0}, {26}, {28, 1, 5, 1}, {30}, {32}},
         {{12, 2, StFixed, 4, 1}}},
        {"birth date closing the run",
         {{0}, {26}, {28}, {30}, {32, 1, 5, 2}},
         {{12, 2, StFixed, 4, 1}}},
        // Two runs in one scan, the second begun by the seeing that broke the first.
        {"two runs",
         {{0}, {26}, {28}, {30}, {32}, {29}, {26}, {23}},
         {{12, 2, StFixed, 4, 1}, {12, -3, StFixed, 7, 1}}},
    };
    for (const LevelOneCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixedVestotList.Clear();
        LoadChain(c.chain);
        FindIntervalDilug(reckoning, 1, 0);
        ExpectFixedVestot(reckoning, c.expected);
    }
}

// At level 2 the odd and the even seeings are scanned apart: intervals alternate so that the
// deltas run 2, 3, 2, 3, 2, 3. Level 1 sees no run at all.
TEST_F(IntervalDilugTest, LevelTwoScansEachStrandApart) {
    LoadChain({{0}, {20}, {22}, {25}, {27}, {30}, {32}, {35}});
    FindIntervalDilug(reckoning, 1, 0);
    EXPECT_EQ(FixedVestotList.Count(), 0) << Describe(FixedVestotList);

    FindIntervalDilug(reckoning, 2, 0);
    ExpectFixedVestot(reckoning, {{7, 2, StFixed, 6, 2}, {7, 3, StFixed, 7, 2}});
}

TEST_F(IntervalDilugTest, FirstOffsetSkipsTheStrandsBeforeIt) {
    LoadChain({{0}, {20}, {22}, {25}, {27}, {30}, {32}, {35}});
    FindIntervalDilug(reckoning, 2, 1);
    ExpectFixedVestot(reckoning, {{7, 3, StFixed, 7, 2}});
}

// The first two seeings keep whatever delta they last received: a stale delta there still takes
// part in the scan as it stands.
TEST_F(IntervalDilugTest, FirstTwoSeeingsKeepTheirOldDeltas) {
    LoadChain({{0}, {26}, {28}, {30}});
    SeeingList[0].IntervalDelta = 2;
    SeeingList[1].IntervalDelta = 2;
    FindIntervalDilug(reckoning, 1, 0);
    ExpectFixedVestot(reckoning, {{12, 2, StFixed, 2, 1}});
}

TEST_F(IntervalDilugTest, HostileValuesNeitherCrashNorOverflow) {
    LoadChain({{0}, {26}, {28}, {30}, {31}});
    for (int i = 0; i < SeeingList.Count(); ++i) {
        SeeingList[i].IntervalDelta = INT32_MAX;
        SeeingList[i].SeeingLength = INT32_MIN;
    }
    SeeingList[2].IntervalDelta = 1;  // early by INT32_MAX - 1 days, flow of INT32_MAX
    SeeingList[2].SeeingLength = INT32_MAX;
    FindIntervalDilug(reckoning, 1, 0);
    ExpectFixedVestot(reckoning, {{12, INT32_MAX, StFixedOpen, 0, 1}});

    FixedVestotList.Clear();
    for (int i = 0; i < SeeingList.Count(); ++i) {
        SeeingList[i].IntervalDelta = INT32_MIN;
    }
    FindIntervalDilug(reckoning, 1, 0);
    ExpectFixedVestot(reckoning, {{12, INT32_MIN, StFixed, 2, 1}});

    // Levels and offsets out of range scan nothing they cannot reach.
    FixedVestotList.Clear();
    for (int level : {0, -1, INT32_MIN}) {
        FindIntervalDilug(reckoning, level, 0);
    }
    FindIntervalDilug(reckoning, INT32_MAX, 0);
    FindIntervalDilug(reckoning, INT32_MAX, INT32_MAX);
    FindIntervalDilug(reckoning, 2, INT32_MIN);
    for (int i = 0; i < FixedVestotList.Count(); ++i) {
        EXPECT_GE(FixedVestotList[i].SourceIndex, 0);
        EXPECT_LT(FixedVestotList[i].SourceIndex, SeeingList.Count());
    }
}

TEST_F(IntervalDilugTest, EmptyAndSingleSeeingLists) {
    FindIntervalDilug(reckoning, 1, 0);
    FindIntervalDilug(reckoning, 3, 0);
    LoadChain({{0}});
    FindIntervalDilug(reckoning, 1, 0);
    FindIntervalDilug(reckoning, 2, 0);
    EXPECT_EQ(FixedVestotList.Count(), 0);
}

// A lifetime of seeings, some on one date twice, at every level the recomputation runs: every
// entry points at a seeing of the list and carries the level it was found at.
TEST_F(IntervalDilugTest, HundredsOfSeeingsAtEveryLevel) {
    std::vector<Seeing> chain;
    uint32_t x = 12345;
    for (int i = 0; i < 500; ++i) {
        x = x * 1103515245u + 12345u;
        const auto r = static_cast<int32_t>((x >> 16) % 9);
        chain.push_back({r == 0 ? 1 : 24 + r, static_cast<int32_t>((x >> 8) & 1),
                         static_cast<int32_t>((x >> 4) % 8) - 1, static_cast<int32_t>(x % 3)});
    }
    LoadChain(chain);
    const int bound = (SeeingList.Count() + 2) / 3;
    for (int level = 1; level < bound; ++level) {
        const int before = FixedVestotList.Count();
        FindIntervalDilug(reckoning, level, 0);
        for (int i = 0; i < FixedVestotList.Count(); ++i) {
            const NetuniDay& e = FixedVestotList[i];
            ASSERT_GE(e.SourceIndex, 0);
            ASSERT_LT(e.SourceIndex, SeeingList.Count());
            ASSERT_EQ(e.VesetKind, e.Level == 1 ? 12 : 7);
        }
        // One scan per offset adds at most one entry per three seeings scanned.
        ASSERT_LE(FixedVestotList.Count() - before, SeeingList.Count() / 3 + level);
    }
}

}  // namespace
}  // namespace zirvan::test
