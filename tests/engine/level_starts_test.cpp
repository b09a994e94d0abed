// The later levels of the interval rule and of the date pattern, tried from the starting points
// that LevelStarts finds, held against the same rules trying every record; and the levels a
// rule is passed over at, because it cannot add as many entries as the level.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/recompute.h"
#include "engine/rule_lookups.h"
#include "engine/rules.h"
#include "engine/scenario.h"
#include "reckoning/histories.h"

namespace zirvan::test {
namespace {

// The seeings and definitions of generated history number, prepared as a recomputation
// prepares them.
void LoadHistory(Reckoning& r, uint64_t number) {
    const History history = MakeHistory(number);
    r.Definitions = history.definitions;
    LoadSeeings(r.SeeingList, HistoryRows(history));
    PrepareIntervals(r.SeeingList);
}

// Every later level of both rules, each level on an empty list of vestot, once trying every
// record and every strand of the new-month pattern, and once from the starting points (the
// outcomes beyond the last seeing carried from level to level, as a recomputation carries them).
// Answers the number of levels that differ.
int LevelsThatDiffer(Reckoning& r, const std::string& what) {
    const int bound = (r.SeeingList.Count() + 2) / 3;
    const RegularSeeings regular(r.SeeingList, true);
    const LevelStarts starts(regular, bound);
    MonthMoves moves;
    BeyondTheLast atEnd;
    NewMonthStrands strands;
    int differ = 0;
    for (int level = 2; level < bound; ++level) {
        r.FixedVestotList.Clear();
        IntervalVestotIn(r, level, regular);
        MonthlyDateVestotIn(r, level, 0, regular, moves);
        const std::string everyRecord = Describe(r.FixedVestotList);

        r.FixedVestotList.Clear();
        IntervalVestotIn(r, level, regular, starts.SameInterval(level));
        if (const std::vector<int>* sameDay = starts.SameDayOfMonth(level)) {
            const DateStarts dateStarts{sameDay, starts.BeyondTheLast(level), &atEnd,
                                        0,       starts.NewMonthRecords(),    &strands};
            MonthlyDateVestotIn(r, level, 0, regular, moves, &dateStarts);
        } else {
            MonthlyDateVestotIn(r, level, 0, regular, moves);
        }
        const std::string fromStarts = Describe(r.FixedVestotList);
        if (fromStarts != everyRecord && ++differ <= 3) {
            ADD_FAILURE() << what << ", level " << level << ":\nevery record\n"
                          << everyRecord << "from the starting points\n"
                          << fromStarts;
        }
    }
    return differ;
}

// Histories of every custom and size up to 500 seeings, with runs of equal intervals, of the
// same day of the month, of alternating and growing patterns and of seeings not for
// calculation and births among them.
TEST(LevelStartsTest, LaterLevelsFromTheirStartingPointsAddWhatEveryRecordAdds) {
    int levels = 0;
    int entries = 0;
    for (uint64_t number = 0; number < 160; ++number) {
        Reckoning r;
        LoadHistory(r, number);
        if (r.SeeingList.Count() < 9) {
            continue;
        }
        EXPECT_EQ(LevelsThatDiffer(r, Describe(MakeHistory(number))), 0);
        levels += (r.SeeingList.Count() + 2) / 3 - 2;
        entries += r.FixedVestotList.Count();
    }
    // The histories reach many levels, and the rules add entries at them.
    EXPECT_GT(levels, 5000);
    EXPECT_GT(entries, 0);
}

// A record whose Hebrew fields hold no date cannot be placed by its day of the month: the date
// pattern then tries every record, and still adds the same.
TEST(LevelStartsTest, ARecordWithoutItsDateSendsTheDatePatternToEveryRecord) {
    Reckoning r;
    for (uint64_t number = 0; r.SeeingList.Count() < 100 && number < 100; ++number) {
        r.SeeingList.Clear();
        LoadHistory(r, number);
    }
    ASSERT_GE(r.SeeingList.Count(), 100);
    const int bound = (r.SeeingList.Count() + 2) / 3;
    {
        const RegularSeeings regular(r.SeeingList, true);
        const LevelStarts starts(regular, bound);
        EXPECT_NE(starts.SameDayOfMonth(2), nullptr);
    }
    r.SeeingList[5].HebDay = 0;
    const RegularSeeings regular(r.SeeingList, true);
    const LevelStarts starts(regular, bound);
    EXPECT_EQ(starts.SameDayOfMonth(2), nullptr);
    EXPECT_NE(starts.SameInterval(2), nullptr);
    EXPECT_EQ(LevelsThatDiffer(r, "a record without its date"), 0);
}

// Two new-month records one after the other in a strand make a new-month entry when the gap
// between them is the one a run starts with: from a 30th to the 1st of the same month a year on.
// The strands holding two such records are walked from one to the next; one holding a single
// record is passed over.
TEST(LevelStartsTest, TwoNewMonthRecordsOfAStrandCanMakeItsEntry) {
    constexpr int kLevel = 13;
    std::vector<SeeingRow> rows{{Heb(5780, 1, 30), 0}};
    // Twelve seeings on other days of the month, then the 1st of Tishri a year on, then enough
    // seeings on other days for the level to be reckoned.
    const auto onAnotherDay = [](int32_t day) {
        HDate date;
        date.SetFromDayNumber(day);
        return date.Day == 1 || date.Day == 30 ? day + 1 : day;
    };
    for (int i = 1; i < kLevel; ++i) {
        rows.push_back({onAnotherDay(rows.back().dayNumber + 27), 0});
    }
    rows.push_back({Heb(5781, 1, 1), 0});
    ASSERT_GT(rows.back().dayNumber, rows[kLevel - 1].dayNumber);
    while (rows.size() < 3 * kLevel + 3) {
        rows.push_back({onAnotherDay(rows.back().dayNumber + 27), 0});
    }
    Reckoning r;
    LoadSeeings(r.SeeingList, rows);
    PrepareIntervals(r.SeeingList);
    const int bound = (r.SeeingList.Count() + 2) / 3;
    ASSERT_GT(bound, kLevel);
    const RegularSeeings regular(r.SeeingList, true);
    const LevelStarts starts(regular, bound);
    ASSERT_NE(starts.NewMonthRecords(), nullptr);
    EXPECT_EQ(LevelsThatDiffer(r, "two new-month records a year apart"), 0);

    r.FixedVestotList.Clear();
    MonthMoves moves;
    BeyondTheLast atEnd;
    const DateStarts dateStarts{starts.SameDayOfMonth(kLevel), starts.BeyondTheLast(kLevel), &atEnd,
                                0, starts.NewMonthRecords()};
    MonthlyDateVestotIn(r, kLevel, 0, regular, moves, &dateStarts);
    int newMonth = 0;
    for (int i = 0; i < r.FixedVestotList.Count(); ++i) {
        const NetuniDay& entry = r.FixedVestotList[i];
        if (entry.VesetKind == VesetNewMonth) {
            ++newMonth;
            EXPECT_EQ(entry.SourceIndex, kLevel);
            EXPECT_EQ(entry.Interval, -1);
        }
    }
    EXPECT_EQ(newMonth, 1);
}

// Kinds of the date pattern's own entries and of the new-month pattern's in a list.
std::pair<int, int> DateAndNewMonthEntries(const ListDays& list) {
    std::pair<int, int> counts{0, 0};
    for (int i = 0; i < list.Count(); ++i) {
        counts.first += list[i].VesetKind == VesetAlternatingDate ? 1 : 0;
        counts.second += list[i].VesetKind == VesetNewMonth ? 1 : 0;
    }
    return counts;
}

// The most entries a dilug pass or the date pattern is said to be able to add at a level is
// never below what it adds; and when the date pattern leaves its entries out for their number,
// it would have added fewer than the level, the new-month entries kept either way.
TEST(LevelStartsTest, ARulePassedOverForItsNumberWouldHaveAddedFewerThanTheLevel) {
    int64_t passedOver = 0;
    int64_t run = 0;
    int64_t dilugEntries = 0;
    int64_t dilugPassedOver = 0;
    const auto check = [&](Reckoning& r, const std::string& what) {
        PrepareIntervals(r.SeeingList);
        FindDateDilug(r, 1, 0);  // prepares the steps of the dilug by date
        r.FixedVestotList.Clear();
        const int bound = (r.SeeingList.Count() + 2) / 3;
        const RegularSeeings regular(r.SeeingList, true);
        const LevelStarts starts(regular, bound);
        const DilugBounds byInterval(r.SeeingList, bound, DilugBounds::ByInterval, false);
        const DilugBounds byDate(r.SeeingList, bound, DilugBounds::ByDate,
                                 r.Definitions.V_date == 1);
        MonthMoves moves;
        BeyondTheLast atEnd;
        for (int level = 2; level < bound; ++level) {
            const std::string at = what + ", level " + std::to_string(level);
            r.FixedVestotList.Clear();
            FindIntervalDilug(r, level, 0);
            EXPECT_LE(r.FixedVestotList.Count(), byInterval.AtMost(level)) << at;
            dilugEntries += r.FixedVestotList.Count();
            r.FixedVestotList.Clear();
            FindDateDilugPrepared(r, level, 0);
            EXPECT_LE(r.FixedVestotList.Count(), byDate.AtMost(level)) << at;
            dilugEntries += r.FixedVestotList.Count();
            dilugPassedOver +=
                (byInterval.AtMost(level) < level ? 1 : 0) + (byDate.AtMost(level) < level ? 1 : 0);

            const std::vector<int>* sameDay = starts.SameDayOfMonth(level);
            if (sameDay == nullptr) {
                continue;
            }
            r.FixedVestotList.Clear();
            const DateStarts always{sameDay, starts.BeyondTheLast(level), &atEnd};
            MonthlyDateVestotIn(r, level, 0, regular, moves, &always);
            const std::string every = Describe(r.FixedVestotList);
            const auto [date, newMonth] = DateAndNewMonthEntries(r.FixedVestotList);
            r.FixedVestotList.Clear();
            const DateStarts enough{sameDay, starts.BeyondTheLast(level), &atEnd, level};
            MonthlyDateVestotIn(r, level, 0, regular, moves, &enough);
            const auto [dateKept, newMonthKept] = DateAndNewMonthEntries(r.FixedVestotList);
            EXPECT_EQ(newMonthKept, newMonth) << at;
            if (dateKept == 0 && date > 0) {
                ++passedOver;
                EXPECT_LT(date + newMonth, level) << at;
            } else {
                ++run;
                EXPECT_EQ(Describe(r.FixedVestotList), every) << at;
            }
        }
    };
    for (uint64_t number = 0; number < 160; ++number) {
        Reckoning r;
        LoadHistory(r, number);
        check(r, Describe(MakeHistory(number)));
    }
    Reckoning hostile;
    LoadSeeings(hostile.SeeingList, HostileSeeings());
    check(hostile, "damaged records");
    // The cases reach both ways of the date pattern, and the dilug passes add entries.
    EXPECT_GT(passedOver, 0);
    EXPECT_GT(run, 0);
    EXPECT_GT(dilugEntries, 0);
    EXPECT_GT(dilugPassedOver, 0);
}

}  // namespace
}  // namespace zirvan::test
