// The whole recomputation held against its plainest form: every rule over lookups of its own and
// trying every record, every entry of a level confirmed again over the whole list, and the level
// candidate filter run over the whole list, one level after another.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/recompute.h"
#include "engine/rules.h"
#include "engine/scenario.h"
#include "reckoning/histories.h"

namespace zirvan::test {
namespace {

// Recompute as its rules were first put together.
void PlainRecompute(Reckoning& r) {
    r.ClearResults();
    ListDays& seeings = r.SeeingList;
    if (seeings.Count() == 0) {
        return;
    }
    PrepareIntervals(seeings);
    const int bound = (seeings.Count() + 2) / 3;
    IntervalVestot(r, 1);
    MonthlyDateVestot(r, 1, 0);
    if (ConfirmFixedVestot(r, 1) & StFixed) {
        CancelSupersededVestot(r.FixedVestotList);
    }
    FindIntervalDilug(r, 1, 0);
    FindDateDilug(r, 1, 0);
    const auto later = [&](int kind, auto rule) {
        int previousCount = r.FixedVestotList.Count();
        for (int level = 2; level < bound; ++level) {
            rule(level);
            if (r.FixedVestotList.Count() != previousCount) {
                ConfirmFixedVestot(r, level);
                previousCount = FilterLevelCandidates(r, previousCount, level, kind);
            }
        }
    };
    later(VesetAlternatingInterval, [&r](int level) { IntervalVestot(r, level); });
    later(VesetAlternatingDate, [&r](int level) { MonthlyDateVestot(r, level, 0); });
    later(VesetAlternatingIntervalDilug, [&r](int level) { FindIntervalDilug(r, level, 0); });
    later(VesetAlternatingDateDilug, [&r](int level) { FindDateDilug(r, level, 0); });
    UnfixedVestot(r);
    BuildKeepingDays(r);
}

static_assert(sizeof(NetuniDay) == 21 * sizeof(int32_t), "every field is compared");

// Whether two lists hold the same records, every field, in the same order; the first record
// that differs is reported.
bool SameRecords(const ListDays& fast, const ListDays& plain, const std::string& what) {
    for (int i = 0; i < fast.Count() && i < plain.Count(); ++i) {
        if (std::memcmp(&fast[i], &plain[i], sizeof(NetuniDay)) != 0) {
            ADD_FAILURE() << what << ", record " << i << ":\n  recomputed " << Describe(fast[i])
                          << "\n  plainly    " << Describe(plain[i]);
            return false;
        }
    }
    if (fast.Count() != plain.Count()) {
        ADD_FAILURE() << what << ": " << fast.Count() << " records recomputed, " << plain.Count()
                      << " plainly";
        return false;
    }
    return true;
}

// Recomputes the seeings both ways, each in a fresh reckoning, and compares every list of
// results. Answers the groups of alternating vestot formed, to show what the case reached.
int CompareBothWays(const std::vector<SeeingRow>& rows, const DefinitionsRecord& definitions,
                    const std::string& what) {
    Reckoning fast;
    Reckoning plain;
    for (Reckoning* r : {&fast, &plain}) {
        r->Definitions = definitions;
        LoadSeeings(r->SeeingList, rows);
    }
    Recompute(fast);
    PlainRecompute(plain);
    SameRecords(fast.SeeingList, plain.SeeingList, what + ", seeings");
    SameRecords(fast.FixedVestotList, plain.FixedVestotList, what + ", fixed vestot");
    SameRecords(fast.UnfixedVestotList, plain.UnfixedVestotList, what + ", unfixed vestot");
    SameRecords(fast.KeepingDaysList, plain.KeepingDaysList, what + ", days to keep");
    std::set<int32_t> groups;
    for (int i = 0; i < fast.FixedVestotList.Count(); ++i) {
        if (fast.FixedVestotList[i].GroupId != 0) {
            groups.insert(fast.FixedVestotList[i].GroupId);
        }
    }
    return static_cast<int>(groups.size());
}

// Generated histories of every custom and of up to 500 seeings, with the runs that make the
// rules fire at the later levels: alternating intervals and dates among them.
TEST(LaterLevelsTest, RecomputeAddsWhatThePlainRulesAdd) {
    int groups = 0;
    for (uint64_t number = 0; number < 200; ++number) {
        const History history = MakeHistory(number);
        groups += CompareBothWays(HistoryRows(history), history.definitions, Describe(history));
    }
    // Some alternating vestot stood together, so the path that ties strands and removes their
    // plain twins was taken too.
    EXPECT_GT(groups, 0);
}

// Damaged records, and a history where many strands keep their candidates: a regular cycle
// that alternates two intervals, so that every second seeing repeats.
TEST(LaterLevelsTest, DamagedAndAlternatingSeeingsGiveTheSameEitherWay) {
    DefinitionsRecord defaults{};
    SetDefaultDefinitions(defaults);
    CompareBothWays(HostileSeeings(), defaults, "damaged records");

    std::vector<SeeingRow> alternating;
    int32_t day = Heb(5780, 1, 3);
    for (int i = 0; i < 60; ++i) {
        alternating.push_back({day, i % 3 == 0 ? 1 : 0});
        day += i % 2 == 0 ? 25 : 31;
    }
    EXPECT_GT(CompareBothWays(alternating, defaults, "alternating intervals"), 0);
}

}  // namespace
}  // namespace zirvan::test
