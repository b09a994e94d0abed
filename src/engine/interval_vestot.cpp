// Interval vestot (haflagah): the same interval between seeings, at every level, and the
// weekly veset; and the two searches that find the seeing at which an interval or a day recurs.
//
// Intervals are inclusive day counts (a seeing 30 days after the previous one has interval 31)
// and are computed in 64 bits, so no day number a record may hold can overflow them.
#include <cstdint>
#include <vector>

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "engine/rule_lookups.h"
#include "engine/rules.h"

namespace zirvan {

namespace {

// The number of seeings that the search for distant seeings looks past.
constexpr int kDistantSeeings = 3;

// True when the day sought (target days, inclusive, after a seeing) falls within the flow of
// a seeing that began `begun` days (inclusive) after the same seeing and lasted `length` days.
bool WithinFlow(int64_t target, int64_t begun, int32_t length) {
    return target < begun + int64_t{length};
}

// a + b, held at the limits of 64 bits: a sum beyond them lies past every record either way.
int64_t SaturatingSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return a > 0 ? INT64_MAX : INT64_MIN;
    }
    return sum;
}

}  // namespace

// The search of FindIntervalIn past the interval of seeing j itself, which is shorter than the
// target.
Found FindIntervalPast(const RegularSeeings& regular, int64_t target, int j, int64_t e, int level,
                       IntervalSearch search, const DefinitionsRecord& definitions) {
    const ListDays& list = regular.List();
    const int count = list.Count();
    if (search.open && WithinFlow(target, e, list[j].SeeingLength)) {
        // The day sought fell within seeing j, which began earlier (an open flow).
        return {j, MatchKind::Open};
    }
    if (level > 1) {
        return {};
    }

    // Sums of intervals: the seeings after j are measured from the regular seeing before j,
    // as if the seeings between were one stretch.
    const int before = regular.Prev(j, level);
    if (search.sum && before >= 0) {
        const int64_t from = list[before].DayNumber;
        for (int k = regular.Next(j, level); k < count; k = regular.Next(k, 1)) {
            const int64_t s = int64_t{list[k].DayNumber} - from + 1;
            if (target < s) {
                break;
            }
            if (target == s) {
                return {k, MatchKind::Exact};
            }
            if (search.open && WithinFlow(target, s, list[k].SeeingLength)) {
                return {k, MatchKind::Open};
            }
        }
    }

    if (definitions.KavuaBigAfterSamll == 0) {
        return {};
    }
    // Distant seeings: the interval may recur at one of the next few seeings after shorter
    // intervals in between.
    int f = regular.Next(j, level);
    for (int n = 0; n < kDistantSeeings && f < count; ++n, f = regular.Next(f, 1)) {
        const int64_t g = regular.IntervalBefore(f);
        if (target < g) {
            return {};
        }
        if (target == g) {
            return {f, MatchKind::Exact};
        }
        if (search.open && WithinFlow(target, g, list[f].SeeingLength)) {
            return {f, MatchKind::Open};
        }
    }
    return {};
}

int FindInterval(int64_t target, int index, int level, int openFlag, const ListDays& list,
                 int sumFlag, int& matchKind, int noAdvance, const DefinitionsRecord& definitions) {
    const Found found = FindIntervalIn(RegularSeeings(list, false), target, index, level,
                                       {openFlag == 1, sumFlag == 1, noAdvance == 1}, definitions);
    if (found.index >= 0) {
        matchKind = MatchKindNumber(found.kind);
    }
    return found.index;
}

int FindDayMatch(int64_t day, int index, int openFlag, const ListDays& list, int& matchKind,
                 int64_t interval, int noAdvance) {
    int64_t t = day;
    int start = index;
    if (noAdvance == 0) {
        t = SaturatingSum(SaturatingSum(day, interval), -1);
        start = index < 0 ? 0 : index + 1;  // a start before the list begins at its first record
    } else if (start < 0) {
        start = 0;
    }
    for (int i = start; i < list.Count(); ++i) {
        const int64_t d = list[i].DayNumber;
        if (d > t) {
            return -1;
        }
        if (d == t) {
            matchKind = 1;
            return i;
        }
        if (openFlag == 1 && WithinFlow(t, d, list[i].SeeingLength)) {
            matchKind = 2;
            return i;
        }
    }
    return -1;
}

void IntervalVestot(Reckoning& reckoning, int level) {
    IntervalVestotIn(reckoning, level, RegularSeeings(reckoning.SeeingList, true));
}

void IntervalVestotIn(Reckoning& reckoning, int level, const RegularSeeings& regular,
                      const std::vector<int>* starts) {
    const ListDays& list = reckoning.SeeingList;
    const DefinitionsRecord& definitions = reckoning.Definitions;
    const int32_t kind = level == 1 ? VesetInterval : VesetAlternatingInterval;
    const int count = list.Count();
    const bool open = definitions.V_DistanceOff == 0;

    // One starting point; answers the one the next starts from (g, or the last seeing of a
    // chain that g began).
    const auto from = [&](int g) {
        const int64_t iv = regular.IntervalBefore(g);

        // Weekly veset: two seeings a whole number of weeks apart (iv counts both days), and a
        // third on the same distance again. A fourth on it makes the veset fixed outright.
        if (level == 1 && iv > 0 && iv % 7 == 1) {
            int m1 = 0;
            const int h = FindDayMatch(list[g].DayNumber, g, 1, list, m1, iv, 0);
            if (h > 0) {
                int m2 = 0;
                const int h2 = FindDayMatch(list[h].DayNumber, h, 1, list, m2, iv, 0);
                int p = regular.Prev(g, 1);
                if (p < 0) {
                    p = 0;
                }
                AddExpectedDay(reckoning.FixedVestotList, ClampToInt32(iv), VesetWeekly,
                               h2 > 0 ? StFixed : StFixedDisputed, list[p], p, 1);
            }
        }

        // Interval veset: the interval of g recurs at l and again at l2.
        const Found second = FindIntervalIn(regular, iv, g, level, {}, definitions);
        const int l = second.index;
        if (l < 0) {
            return g;
        }
        const Found third = FindIntervalIn(
            regular, iv, l, level, {.open = open, .sum = definitions.PithTauva == 1}, definitions);
        const int l2 = third.index;
        if (l2 < 0) {
            return g;
        }
        if (second.kind != MatchKind::Exact || list[g].Onah != list[l].Onah) {
            return g;
        }
        if (third.kind == MatchKind::Exact) {
            // Without fixing from an open flow the third recurrence must keep the onah; with
            // it, a night veset may be fixed by a third seeing in the day onah.
            if (definitions.V_DistanceOff == 1 && list[l2].Onah != list[g].Onah) {
                return g;
            }
            if (definitions.V_DistanceOff == 0 && list[l2].Onah < list[g].Onah) {
                return g;
            }
        }
        const int32_t status = (third.kind == MatchKind::Exact && list[l2].Onah == list[g].Onah)
                                   ? StFixed
                                   : StFixedOpen;
        AddExpectedDay(reckoning.FixedVestotList, ClampToInt32(iv), kind, status, list[g], g,
                       level);

        // When the three intervals were those of consecutive seeings, a longer run of the same
        // interval gives this one entry, at its start: move g to the last seeing of the chain.
        if (level == 1 && l == regular.Next(g, 1) && l2 == regular.Next(l, 1)) {
            while (g < count) {
                const int next = regular.Next(g, 1);
                if (FindIntervalIn(regular, iv, g, 1, {}, definitions) !=
                    Found{next, MatchKind::Exact}) {
                    break;
                }
                g = next;
            }
        }
        return g;
    };

    if (starts != nullptr && level > 1) {
        for (const int g : *starts) {
            from(g);
        }
        return;
    }
    // Every regular seeing is a starting point, at every level.
    for (int g = StartIndex(list); g < count; g = regular.Next(g, 1)) {
        g = from(g);
    }
}

}  // namespace zirvan
