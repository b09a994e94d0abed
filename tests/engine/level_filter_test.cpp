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

// An entry as the confirmation leaves it; last is its FixedIndex (FixedOpenIndex stays -1
// unless given), so that it is also its last match.
struct Entry {
    int32_t kind;
    int32_t level;
    int32_t first;
    int32_t last;
    int32_t open = -1;
};

class LevelFilterTest : public EngineTest {
  protected:
    // Fills FixedVestotList in the order given; each entry's SourceIndex is its place in the table.
    void Put(const std::vector<Entry>& entries) {
        FixedVestotList.Clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            NetuniDay source;
            MakeSeeing(source, Heb(5785, 1, 1) + static_cast<int32_t>(i), 0, 5);
            source.FirstMatchIndex = entries[i].first;
            source.FixedIndex = entries[i].last;
            source.FixedOpenIndex = entries[i].open;
            AddExpectedDay(FixedVestotList, 30, entries[i].kind, StFixed, source,
                           static_cast<int32_t>(i), entries[i].level);
        }
    }

    // The table places of the entries left in the list.
    std::vector<int32_t> Remaining() {
        std::vector<int32_t> s;
        for (int i = 0; i < FixedVestotList.Count(); ++i) {
            s.push_back(FixedVestotList[i].SourceIndex);
        }
        return s;
    }
};

struct PairCase {
    std::string name;
    int level;
    int32_t pf, pl, qf, ql;
    bool sound;
};

// Two strands of an alternating veset, as two candidates of one level: their spans of matched
// seeings decide whether they stand together.
TEST_F(LevelFilterTest, PairsOfStrands) {
    const std::vector<PairCase> cases = {
        {"odd and even seeings of one stretch", 2, 1, 7, 2, 8, true},
        {"the same, the other way round", 2, 2, 8, 1, 7, true},
        {"Q inside P, however short", 2, 1, 9, 2, 4, true},
        {"P inside Q, however short", 2, 2, 4, 1, 9, true},
        {"Q after P", 2, 1, 3, 5, 9, false},
        {"P after Q", 2, 5, 9, 1, 3, false},
        {"Q ends too soon after P began", 2, 1, 4, 2, 5, false},
        {"Q ends just late enough", 2, 1, 5, 2, 6, true},
        {"same first match, P ends too soon", 2, 1, 5, 1, 9, false},
        {"same first match, P ends late enough", 2, 1, 6, 1, 6, true},
        {"same first match, Q short", 2, 1, 9, 1, 4, true},
        {"never matched", 2, -1, -1, 2, 8, false},
        // Strands that were never examined (the dilug kinds keep their index fields at -1).
        {"neither strand examined", 2, -1, -1, -1, -1, false},
        {"level 3 reaches further", 3, 1, 6, 2, 7, false},
        {"level 3, just late enough", 3, 1, 7, 2, 8, true},
        {"touching spans", 2, 1, 6, 6, 12, true},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        Put({{3, c.level, c.pf, c.pl}, {3, c.level, c.qf, c.ql}});
        const int count = FilterLevelCandidates(reckoning, 2 - c.level, c.level, 3);
        EXPECT_EQ(count, FixedVestotList.Count());
        if (c.sound) {
            ASSERT_EQ(Remaining(), (std::vector<int32_t>{0, 1}));
            EXPECT_GT(FixedVestotList[0].GroupId, 2);
            EXPECT_EQ(FixedVestotList[0].GroupId, FixedVestotList[1].GroupId);
        } else {
            EXPECT_EQ(Remaining(), std::vector<int32_t>{});
        }
    }
}

// The last match is the later of the exact and the open one.
TEST_F(LevelFilterTest, LastMatchCountsOpenMatches) {
    Put({{3, 2, 1, -1, 7}, {3, 2, 2, 3, 8}});
    FilterLevelCandidates(reckoning, 0, 2, 3);
    EXPECT_EQ(Remaining(), (std::vector<int32_t>{0, 1}));
}

TEST_F(LevelFilterTest, OneFailingPairRemovesTheWholeLevel) {
    Put({{1, 1, 1, 7}, {3, 2, 1, 7}, {3, 2, 2, 8}, {3, 2, 20, 30}});
    EXPECT_EQ(FilterLevelCandidates(reckoning, 1, 2, 3), 1);
    EXPECT_EQ(Remaining(), std::vector<int32_t>{0});  // the level-1 twin stays with no group
}

// Fewer new entries than strands: not every strand produced a candidate.
TEST_F(LevelFilterTest, TooFewNewEntries) {
    Put({{1, 1, 1, 7}, {3, 2, 1, 7}});
    EXPECT_EQ(FilterLevelCandidates(reckoning, 1, 2, 3), 1);
    EXPECT_EQ(Remaining(), std::vector<int32_t>{0});

    Put({{6, 3, 1, 9}, {6, 3, 2, 10}});
    EXPECT_EQ(FilterLevelCandidates(reckoning, 0, 3, 6), 0);
}

// The filter tells whether it dropped the level's candidates of its kind, which is what the
// recomputation's own tally of each level's entries follows.
TEST_F(LevelFilterTest, TellsWhetherItDroppedTheCandidates) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        int previousCount;
        int level;
        int kind;
        bool dropped;
    };
    const std::vector<Case> cases = {
        {"strands that stand together", {{1, 1, 1, 7}, {3, 2, 1, 7}, {3, 2, 2, 8}}, 1, 2, 3, false},
        {"a pair that fails", {{3, 2, 1, 7}, {3, 2, 2, 8}, {3, 2, 20, 30}}, 0, 2, 3, true},
        {"too few new entries", {{1, 1, 1, 7}, {3, 2, 1, 7}}, 1, 2, 3, true},
        {"level 1", {{1, 1, 1, 7}}, 0, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.entries);
        bool dropped = !c.dropped;
        FilterLevelCandidates(reckoning, c.previousCount, c.level, c.kind, &dropped);
        EXPECT_EQ(dropped, c.dropped);
    }
}

// Only the filtered kind is judged and grouped; a new-month entry of the same level counts
// towards the new entries but is left as it is.
TEST_F(LevelFilterTest, OtherKindsOfTheLevelAreLeftAlone) {
    Put({{14, 2, 0, 3}, {6, 2, 1, 7}});
    EXPECT_EQ(FilterLevelCandidates(reckoning, 0, 2, 6), 2);
    EXPECT_EQ(FixedVestotList[0].GroupId, 0);
    EXPECT_GT(FixedVestotList[1].GroupId, 2);

    Put({{14, 2, 0, 3}, {6, 2, 1, 3}, {6, 2, 5, 9}});
    EXPECT_EQ(FilterLevelCandidates(reckoning, 0, 2, 6), 1);
    EXPECT_EQ(Remaining(), std::vector<int32_t>{0});
}

// A group removes every level-1 entry of the plain kind that describes the same seeings as one
// of its strands: the same first match and the same fixing seeing.
TEST_F(LevelFilterTest, GroupRemovesItsLevelOneTwins) {
    struct KindPair {
        int32_t alternating;
        int32_t plain;
        int32_t otherPlain;
    };
    for (const KindPair k :
         {KindPair{3, 1, 2}, KindPair{6, 2, 1}, KindPair{7, 12, 13}, KindPair{8, 13, 12}}) {
        SCOPED_TRACE("kind " + std::to_string(k.alternating));
        Put({
            {k.plain, 1, 1, 7},        // 0 twin of the first strand
            {k.plain, 1, 1, 7, 9},     // 1 twin as well: the open match is not compared
            {k.plain, 1, 2, 8},        // 2 twin of the second strand
            {k.plain, 1, 1, 8},        // 3 first match of one strand, fixed as the other
            {k.otherPlain, 1, 1, 7},   // 4 another plain kind
            {k.plain, 3, 1, 7},        // 5 not level 1
            {k.alternating, 2, 1, 7},  // 6 first strand
            {k.plain, 1, 2, 8},        // 7 twin of the second strand, after the group
            {k.alternating, 2, 2, 8},  // 8 second strand
        });
        const int count = FilterLevelCandidates(reckoning, 6, 2, k.alternating);
        EXPECT_EQ(Remaining(), (std::vector<int32_t>{3, 4, 5, 6, 8})) << Describe(FixedVestotList);
        EXPECT_EQ(count, FixedVestotList.Count());
    }
}

// The group number grows by one for each group and is not reset by a recomputation.
// The numbers run on across recomputations of one reckoning; each reckoning has its own, and its
// first group is 3.
TEST_F(LevelFilterTest, EveryGroupHasANumberOfItsOwn) {
    Put({{3, 2, 1, 7}, {3, 2, 2, 8}});
    FilterLevelCandidates(reckoning, 0, 2, 3);
    const int32_t first = FixedVestotList[0].GroupId;
    EXPECT_EQ(first, 3);

    Put({{3, 2, 1, 7}, {3, 2, 2, 8}, {6, 2, 1, 7}, {6, 2, 2, 8}});
    FilterLevelCandidates(reckoning, 2, 2, 6);
    EXPECT_EQ(FixedVestotList[2].GroupId, first + 1);
    EXPECT_EQ(FixedVestotList[3].GroupId, first + 1);
    EXPECT_EQ(FixedVestotList[0].GroupId, 0);  // another kind: not part of this group

    SeeingList.Clear();
    Recompute(reckoning);
    Put({{7, 2, 1, 7}, {7, 2, 2, 8}});
    FilterLevelCandidates(reckoning, 0, 2, 7);
    EXPECT_EQ(FixedVestotList[0].GroupId, first + 2);

    Reckoning other;
    NetuniDay source;
    MakeSeeing(source, Heb(5785, 1, 1), 0, 5);
    for (int32_t strand = 1; strand <= 2; ++strand) {
        source.FirstMatchIndex = strand;
        source.FixedIndex = strand + 6;
        AddExpectedDay(other.FixedVestotList, 30, 3, StFixed, source, strand - 1, 2);
    }
    FilterLevelCandidates(other, 0, 2, 3);
    EXPECT_EQ(other.FixedVestotList[0].GroupId, 3);
    EXPECT_EQ(reckoning.NextGroupId(), first + 3);
}

TEST_F(LevelFilterTest, LevelOneIsLeftAsItIs) {
    Put({{3, 1, -1, -1}, {1, 1, 1, 7}});
    EXPECT_EQ(FilterLevelCandidates(reckoning, 2, 1, 3), 2);
    EXPECT_EQ(FixedVestotList[0].GroupId, 0);
    EXPECT_EQ(FixedVestotList[1].GroupId, 0);
}

TEST_F(LevelFilterTest, HostileCountsLevelsAndIndexes) {
    // A 32-bit span test would wrap here and throw out a sound pair.
    Put({{3, INT32_MAX, INT32_MIN, INT32_MAX}, {3, INT32_MAX, INT32_MIN, INT32_MAX}});
    EXPECT_EQ(FilterLevelCandidates(reckoning, INT32_MIN, INT32_MAX, 3), 2);

    Put({{3, 2, INT32_MAX, INT32_MIN}, {3, 2, INT32_MIN, INT32_MAX}});
    FilterLevelCandidates(reckoning, INT32_MAX, 2, 3);  // the list cannot have grown that much
    EXPECT_EQ(FixedVestotList.Count(), 0);

    for (int level : {0, -1, INT32_MIN}) {
        Put({{3, level, 1, 7}, {3, level, 2, 8}, {1, 1, 1, 7}});
        const int count = FilterLevelCandidates(reckoning, 0, level, 3);
        EXPECT_EQ(count, FixedVestotList.Count());
    }
    Put({{1, 1, 1, 7}, {99, 2, 1, 7}, {99, 2, 2, 8}, {0, 1, 1, 7}});
    EXPECT_EQ(FilterLevelCandidates(reckoning, 0, 2, 99),
              4);  // a kind with no plain twin removes nothing
}

}  // namespace
}  // namespace zirvan::test
