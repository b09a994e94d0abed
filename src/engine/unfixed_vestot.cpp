// The non-fixed vestot of the last seeings (veset she'eino kavua).
//
// Every recent seeing leaves an interval veset (its haflagah from the seeing before it) and a
// monthly date veset (its day of the month) until later seeings take their force away. The
// interval part follows the custom's rule on whether a shorter interval cancels a longer one
// (HaflaghCombo); the date part keeps the dates whose anniversary is still to come relative to
// the latest seeing. One entry per veset goes into UnfixedVestotList, all "not fixed", level 1.
#include <cstdint>

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "engine/rules.h"

namespace zirvan {

namespace {

// HaflaghCombo: which earlier, longer intervals stay in force after shorter ones.
constexpr int32_t kShortCancelsLong = 0;
constexpr int32_t kThreeShortCancelLong = 1;
constexpr int32_t kShortDoesNotCancel = 2;

bool IsRegular(const ListDays& list, int index) {
    return list[index].SeeingKind == KindRegular;
}

HDate DateOf(const NetuniDay& record) {
    HDate date;
    date.SetFromDayNumber(record.DayNumber, false);
    return date;
}

void AddUnfixed(Reckoning& reckoning, int32_t interval, int32_t kind, int index) {
    AddExpectedDay(reckoning.UnfixedVestotList, interval, kind, StNotFixed,
                   reckoning.SeeingList[index], index, 1);
}

// Part A: the interval vestot, walking back from the latest record.
void IntervalPart(Reckoning& reckoning) {
    const ListDays& list = reckoning.SeeingList;
    // A fixed veset for all opinions that still stands ends the force of every interval before
    // the seeing that fixed it.
    int boundary = StartIndex(list);
    for (int e = 0; e < reckoning.FixedVestotList.Count(); ++e) {
        const NetuniDay& entry = reckoning.FixedVestotList[e];
        if ((entry.Status & StFixedAll) != 0 &&
            (entry.Status & (StCancelled | StCancelledSameDate)) == 0 &&
            entry.FixedIndex > boundary) {
            boundary = entry.FixedIndex;
        }
    }

    const int32_t combo = reckoning.Definitions.HaflaghCombo;
    const bool withoutSee = reckoning.Definitions.LastHaflagaWithOutSee != 0;
    int64_t longest = -1;  // the longest interval kept so far
    int counted = 0;       // shorter (or closed) intervals met so far
    for (int i = list.Count() - 1; i > boundary; --i) {
        const int32_t iv = list[i].Interval;
        if (iv == 0) {
            continue;
        }
        const bool regular = IsRegular(list, i);
        if (combo == kThreeShortCancelLong || combo == kShortDoesNotCancel) {
            if (iv > longest) {
                AddUnfixed(reckoning, iv, VesetInterval, i);
                if (list[i].SeeingKind != KindNotForCalculation) {
                    longest = iv;
                }
                if (regular && (!withoutSee || ShortIntervalClosed(i, list) == 1)) {
                    ++counted;
                }
            } else {
                ++counted;
            }
            if (counted >= 3 && combo == kThreeShortCancelLong) {
                return;
            }
        } else if (combo == kShortCancelsLong) {
            AddUnfixed(reckoning, iv, VesetInterval, i);
            if (regular && (!withoutSee || ShortIntervalClosed(i, list) == 1)) {
                return;
            }
        }
    }
}

// A record is in step with the anchor (the latest record's date) when its own day of the month
// is still to come, or falls, in the anchor's month. Months are compared as plain numbers.
bool InStep(const HDate& date, const HDate& anchor) {
    if (date.Month == anchor.Month) {
        return true;
    }
    if (date.Day == 30 && date.MonthAfterFor30th(1, ClampDay) >= anchor.Month) {
        return true;
    }
    return date.MonthAfter(1, ClampDay) == anchor.Month && date.Day > anchor.Day;
}

// Part B: the monthly date vestot, walking back from the latest record.
void DatePart(Reckoning& reckoning) {
    const ListDays& list = reckoning.SeeingList;
    const int last = list.Count() - 1;
    if (last < 0) {
        return;
    }
    AddUnfixed(reckoning, -1, VesetDate, last);
    const HDate anchor = DateOf(list[last]);
    for (int i = last - 1; i >= 0; --i) {
        const HDate date = DateOf(list[i]);
        if (InStep(date, anchor)) {
            AddUnfixed(reckoning, 1, VesetDate, i);
            continue;
        }
        if (reckoning.Definitions.MonthInsideSeeing == 1 &&
            AnniversariesInsideSeeings(i, list, 1) == 1) {
            AddUnfixed(reckoning, 1, VesetDate, i);
        }
        if (IsRegular(list, i) && date.MonthAfter(3, ClampDay) <= anchor.Month) {
            return;
        }
    }
}

}  // namespace

int ShortIntervalClosed(int index, const ListDays& list) {
    if (index < 0 || index >= list.Count()) {
        return 0;
    }
    const int64_t longer = list[index].Interval;
    for (int k = index + 1; k < list.Count(); ++k) {
        if (IsRegular(list, k) && int64_t{list[k].Interval} + list[k].SeeingLength < longer) {
            return 1;
        }
    }
    return 0;
}

int AnniversariesInsideSeeings(int index, const ListDays& list, int months) {
    if (index < 0 || index >= list.Count()) {
        return -1;
    }
    const HDate origin = DateOf(list[index]);
    // The n-th anniversary is the record's date moved by n * months. Moving a working copy on
    // by months at a time, its day reset to the record's own day before each move, reaches the
    // same dates as moving the record's date by n * months at once (the month steps are the
    // same, and the 30th is lowered only where the month reached lacks it). A count below 1
    // always moves back one month, so then every anniversary is the same date.
    HDate anniversary = origin;
    for (int k = NextRegular(list, index, 1); k < list.Count(); k = NextRegular(list, k, 1)) {
        if (months >= 1) {
            anniversary.Day = origin.Day;
            anniversary.AddMonths(months, ClampDay);
        } else {
            anniversary = origin;
            anniversary.AddMonths(months, ClampDay);
        }
        const int64_t start = list[k].DayNumber;
        const int64_t t = anniversary.DayNumber;
        if (!(start < t && t < start + list[k].SeeingLength)) {
            return -1;
        }
    }
    return 1;
}

void UnfixedVestot(Reckoning& reckoning) {
    IntervalPart(reckoning);
    DatePart(reckoning);
}

}  // namespace zirvan
