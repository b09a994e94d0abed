#include "engine/recompute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scenario.h"

namespace zirvan {
namespace {

using test::LoadSeeings;

using RecomputeTest = test::EngineTest;

TEST_F(RecomputeTest, PrepareIntervalsCountsInclusivelyOverEveryKind) {
    // A seeing not for calculation between two regular ones still gets its interval, and the
    // next record's interval is counted from it.
    LoadSeeings(SeeingList, {{1000}, {1030, 0, 5, 1}, {1045}, {1060}});
    SeeingList[0].Interval = 77;  // the first record keeps what it had
    SeeingList[1].IntervalDelta = 55;
    PrepareIntervals(SeeingList);
    EXPECT_EQ(SeeingList[0].Interval, 77);
    EXPECT_EQ(SeeingList[1].Interval, 31);
    EXPECT_EQ(SeeingList[2].Interval, 16);
    EXPECT_EQ(SeeingList[3].Interval, 16);
    EXPECT_EQ(SeeingList[1].IntervalDelta, 55);  // the first two deltas are not written
    EXPECT_EQ(SeeingList[2].IntervalDelta, -15);
    EXPECT_EQ(SeeingList[3].IntervalDelta, 0);
}

TEST_F(RecomputeTest, PrepareIntervalsSaturatesAtTheExtremesOfTheDayNumbers) {
    LoadSeeings(SeeingList, {{INT32_MIN}, {INT32_MAX}, {INT32_MAX}});
    PrepareIntervals(SeeingList);
    EXPECT_EQ(SeeingList[1].Interval, INT32_MAX);
    EXPECT_EQ(SeeingList[2].Interval, 1);
    EXPECT_EQ(SeeingList[2].IntervalDelta, 1 - INT32_MAX);
}

TEST_F(RecomputeTest, LookupsStepOverSeeingsThatAreNotRegular) {
    // index:       0        1             2       3             4       5
    LoadSeeings(SeeingList, {{100}, {130, 0, 5, 1}, {160}, {190, 0, 5, 2}, {220}, {250}});
    EXPECT_EQ(StartIndex(SeeingList), 3);  // the last birth date restarts the count
    EXPECT_EQ(PrevRegular(SeeingList, 4, 1), 2);
    EXPECT_EQ(PrevRegular(SeeingList, 4, 2), 0);
    EXPECT_EQ(PrevRegular(SeeingList, 4, 3), -1);
    EXPECT_EQ(PrevRegular(SeeingList, 4, 0), 2);   // 0 or less acts as 1
    EXPECT_EQ(PrevRegular(SeeingList, 99, 1), 5);  // from beyond the end: the last record
    EXPECT_EQ(PrevRegular(SeeingList, 0, 1), -1);
    EXPECT_EQ(PrevRegular(SeeingList, INT32_MIN, 1), -1);
    EXPECT_EQ(PrevRegular(SeeingList, INT32_MAX, 1), 5);
    EXPECT_EQ(NextRegular(SeeingList, 0, 1), 2);
    EXPECT_EQ(NextRegular(SeeingList, 0, 2), 4);
    EXPECT_EQ(NextRegular(SeeingList, 0, 9), 6);  // fewer than n: the count
    EXPECT_EQ(NextRegular(SeeingList, -1, -3), 0);
    EXPECT_EQ(NextRegular(SeeingList, INT32_MAX, 1), 6);
    EXPECT_EQ(NextRegular(SeeingList, INT32_MIN, 1), 0);
    EXPECT_EQ(IntervalBefore(4, SeeingList), 61);  // from the regular seeing at 2
    EXPECT_EQ(IntervalBefore(1, SeeingList), 31);  // the record itself may be of any kind
    EXPECT_EQ(IntervalBefore(0, SeeingList), -1);
    EXPECT_EQ(IntervalBefore(6, SeeingList), -1);
    EXPECT_EQ(IntervalBefore(-3, SeeingList), -1);
}

TEST_F(RecomputeTest, StartIndexWithoutBirthsOrRegularSeeings) {
    LoadSeeings(SeeingList, {{100, 0, 5, 1}, {130}, {160}});
    EXPECT_EQ(StartIndex(SeeingList), 1);
    LoadSeeings(SeeingList, {{100, 0, 5, 1}, {130, 0, 5, 1}});
    EXPECT_EQ(StartIndex(SeeingList), 0);
    EXPECT_EQ(IntervalBefore(1, SeeingList), -1);
    LoadSeeings(SeeingList, {});
    EXPECT_EQ(StartIndex(SeeingList), 0);
}

TEST_F(RecomputeTest, NoticesFrameARunAndAnEmptyListEndsItEarly) {
    std::vector<std::string> heard;
    reckoning.Notices = {[&] { heard.push_back("begins"); },
                         [&] { heard.push_back("ended"); },
                         [&](const std::string& text) { heard.push_back("message " + text); },
                         {}};
    NetuniDay stale;
    MakeSeeing(stale, 1, 0, 5);
    AddExpectedDay(FixedVestotList, 1, 1, 0, stale, 0, 1);
    AddExpectedDay(UnfixedVestotList, 1, 1, 0, stale, 0, 1);
    AddExpectedDay(KeepingDaysList, 1, 1, 0, stale, 0, 1);

    EXPECT_EQ(Recompute(reckoning), 0);
    EXPECT_EQ(heard, std::vector<std::string>{"begins"});
    EXPECT_EQ(FixedVestotList.Count() + UnfixedVestotList.Count() + KeepingDaysList.Count(), 0);

    heard.clear();
    LoadSeeings(SeeingList, {{45568}});
    EXPECT_EQ(Recompute(reckoning), 1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "begins");
    EXPECT_EQ(heard.back(), "ended");

    heard.clear();
    reckoning.ShowMessage("Problem Accured");
    EXPECT_EQ(heard, std::vector<std::string>{"message Problem Accured"});
}

TEST_F(RecomputeTest, WithoutAnInterfaceAMessageGoesToStandardError) {
    testing::internal::CaptureStderr();
    reckoning.ShowMessage("Problem Accured");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Problem Accured\n");
}

}  // namespace
}  // namespace zirvan
