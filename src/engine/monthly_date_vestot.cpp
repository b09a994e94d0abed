// Monthly date vestot (veset hachodesh): three seeings on the same day of the Hebrew month a
// constant number of months apart (kind 2 at level 1, kind 6 above it), and three seeings on a
// day of the new month (the 1st or the 30th) in one onah (kind 14, at every level). The
// Interval of these entries is a number of months.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "engine/rule_lookups.h"
#include "engine/rules.h"

namespace zirvan {

namespace {

// A new-month seeing counts only when it lies a whole month (29 days) after the last one.
constexpr int64_t kDaysOfShortMonth = 29;

}  // namespace

// MonthsToNext over the given lookups of the regular seeings.
int MonthsToNextIn(const RegularSeeings& regular, MonthMoves& moves, int index, int level) {
    const ListDays& list = regular.List();
    if (index < 0 || index >= list.Count()) {
        return -1;
    }
    const int k = regular.Next(index, level);
    if (k >= list.Count()) {
        return 1;
    }
    // At the later levels most pairs lie more than a month apart on different days of the
    // month: that answer needs neither date made.
    const NetuniDay& from = list[index];
    const NetuniDay& to = list[k];
    if (int64_t{to.DayNumber} - from.DayNumber > kLongestMonth && to.HebDay != from.HebDay &&
        HoldsDate(from) && HoldsDate(to)) {
        return -1;
    }
    const HDate date = RecordDate(from);
    const HDate next = RecordDate(to);
    if (next.Day == date.Day) {
        return date.MonthsBetween(next);
    }
    // The same day next month lies a month's length on (29 or 30 days), or, for a 30th that
    // the next month lacks, is the date itself: only a seeing 30 days on, or one after a 30th,
    // needs the move to tell.
    const int64_t apart = int64_t{list[k].DayNumber} - date.DayNumber;
    if (apart > kLongestMonth) {
        return -1;
    }
    if (date.Day < 30 && apart < kLongestMonth) {
        return 1;
    }
    // The same day next month; when that month lacks the day the move leaves the day number
    // as it was, so any later seeing counts as further than a month.
    const int64_t nextMonth = moves.Moved(date, 1, FailIfMissing).DayNumber;
    return int64_t{list[k].DayNumber} > nextMonth ? -1 : 1;
}

// FindMonthMatch over the given lookups of the regular seeings.
Found FindMonthMatchFrom(const RegularSeeings& regular, MonthMoves& moves, const HDate& date,
                         int index, MonthSearch search) {
    const ListDays& list = regular.List();
    const MonthMode mode = search.clamp ? ClampDay : FailIfMissing;
    const int count = list.Count();
    const int months = search.months;
    HDate target = date;
    int64_t total = 0;
    int i = index < 0 ? 0 : index;
    if (!search.noAdvance) {
        target = moves.Moved(date, months, mode);
        total = months;
        i = regular.Next(index, 1);
    }
    // A failed move under FailIfMissing leaves the day number it had: that day is sought.
    int64_t t = target.DayNumber;

    for (; i < count; i = regular.Next(i, 1)) {
        const int64_t e = list[i].DayNumber;
        if (e > t) {
            return {};
        }
        const bool withinFlow = e < t && t < e + int64_t{list[i].SeeingLength};
        if (withinFlow && search.open) {
            return {i, MatchKind::Open};
        }
        if (e == t) {
            return {i, MatchKind::Exact};
        }
        if (withinFlow && search.pastFlow) {
            // Not fixed from an open flow: the date is sought one step further on.
            total += months;
            t = moves.Moved(date, total, mode).DayNumber;
        }
    }
    return {};
}

int MonthsToNext(int index, const ListDays& list, int level) {
    MonthMoves moves;
    return MonthsToNextIn(RegularSeeings(list, false), moves, index, level);
}

int FindMonthMatch(const HDate& date, int index, int openFlag, const ListDays& list, int clampFlag,
                   int& matchKind, int months, int noAdvance) {
    MonthMoves moves;
    const Found found =
        FindMonthMatchIn(RegularSeeings(list, false), moves, date, index,
                         {months, openFlag == 1, openFlag == 0, clampFlag != 0, noAdvance != 0});
    if (found.index >= 0) {
        matchKind = MatchKindNumber(found.kind);
    }
    return found.index;
}

int MonthsToRecord(const NetuniDay& record, const HDate& fromDate) {
    return fromDate.MonthsBetween(RecordDate(record));
}

namespace {

// The new-month pattern along one strand of a level: its run, and the date and onah of the last
// new-month seeing of the run.
struct NewMonthRun {
    HDate last;  // the date of the last new-month seeing of the run
    int32_t onah = 0;
    int run = 0;
    int64_t previousGap = -1;
    int64_t gap = -1;

    NewMonthRun() { last.DayNumber = -1; }

    // Whether the seeing lies within a month of the last one: it neither continues nor breaks
    // the run.
    bool Within(const NetuniDay& seeing) const {
        return int64_t{seeing.DayNumber} < last.DayNumber + kDaysOfShortMonth;
    }
    // A seeing not on a day of the new month, beyond a month of the last: the run is broken.
    void Break() {
        previousGap = -1;
        gap = -1;
        run = 0;
    }
    // A seeing on a day of the new month, beyond a month of the last. Answers whether it is the
    // third of equal gaps, which gives the run its entry.
    bool Meet(const NetuniDay& seeing) {
        if (run != 0 && seeing.Onah == onah) {
            const HDate date = RecordDate(seeing);
            gap = last.MonthsBetween(date);
            last = date;
            if (gap == previousGap) {
                ++run;
            } else {
                previousGap = gap;
            }
        } else {
            onah = seeing.Onah;
            last = RecordDate(seeing);
            run = 1;
        }
        if (run == 2) {
            run = 3;  // a longer run gives no second entry
            return true;
        }
        return false;
    }
};

// New-month pattern, separately for every residue of the record index modulo the level (a
// strand of the level). Answers the number of entries it added.
//
// Given the records of the new month of a list in date order, only the strands holding two of
// them or more are walked, and along them only those records: a run begins at one and goes on
// only at another, and the run of a strand stands still before its first and can only be broken
// after its last. Between two of them the strand's other seeings break the run unless all lie
// within a month of the last new-month seeing, which in date order the one just before the
// second tells. (Two records can make an entry: from a 30th to a 1st of the same month a year
// on, the gap is -1, the gap a run starts with.)
int64_t AddNewMonthVestot(Reckoning& reckoning, int level, int start,
                          const std::vector<int>* newMonthRecords, NewMonthStrands* kept) {
    const ListDays& list = reckoning.SeeingList;
    const int count = list.Count();
    int64_t added = 0;
    const int64_t step = level < 1 ? 1 : level;
    const auto add = [&](const NewMonthRun& run, int64_t i) {
        AddExpectedDay(reckoning.FixedVestotList, ClampToInt32(run.gap), VesetNewMonth, StFixed,
                       list[static_cast<int>(i)], static_cast<int32_t>(i), level);
        ++added;
    };
    if (newMonthRecords == nullptr) {
        for (int64_t r = start; r < step && r < count; ++r) {
            NewMonthRun run;
            for (int64_t i = r; i < count; i += step) {
                const NetuniDay& seeing = list[static_cast<int>(i)];
                if (run.Within(seeing)) {
                    continue;
                }
                if (seeing.NewMonth == 0) {
                    run.Break();
                } else if (run.Meet(seeing)) {
                    add(run, i);
                }
            }
        }
        return added;
    }

    // The new-month records of each strand, chained in order: the first of each strand by its
    // residue, the next of each by its place among the records.
    const std::vector<int>& records = *newMonthRecords;
    NewMonthStrands own;
    NewMonthStrands& strands = kept != nullptr ? *kept : own;
    // The strands of the level: one for each residue below the level, or below the count when
    // the level is beyond it (records and the level are then within 32 bits).
    const auto strandStep = static_cast<int>(std::min<int64_t>(step, count));
    const auto strandCount = static_cast<size_t>(strandStep);
    if (strands.held.size() < strandCount) {
        strands.first.resize(strandCount, -1);
        strands.last.resize(strandCount, -1);
        strands.held.resize(strandCount, 0);
    }
    std::vector<int>& first = strands.first;
    std::vector<int>& last = strands.last;
    std::vector<int>& held = strands.held;
    std::vector<int>& next = strands.next;
    std::vector<int>& residueOf = strands.residue;
    next.assign(records.size(), -1);
    // The strand of each record.
    std::vector<int>& quotientOf = strands.quotient;
    if (strands.of == &records && strands.strands == strandStep - 1 &&
        residueOf.size() == records.size()) {
        // record = q (s - 1) + r = q s + (r - q): the same quotient, or one less, or divided
        // afresh when the strand moves back further (at the lowest levels).
        for (size_t k = 0; k < records.size(); ++k) {
            int q = quotientOf[k];
            int r = residueOf[k] - q;
            if (r < 0 && r + strandStep >= 0) {
                r += strandStep;
                --q;
            } else if (r < 0) {
                q = records[k] / strandStep;
                r = records[k] % strandStep;
            }
            quotientOf[k] = q;
            residueOf[k] = r;
        }
    } else {
        residueOf.resize(records.size());
        quotientOf.resize(records.size());
        for (size_t k = 0; k < records.size(); ++k) {
            quotientOf[k] = records[k] / strandStep;
            residueOf[k] = records[k] % strandStep;
        }
    }
    strands.of = &records;
    strands.strands = strandStep;
    // Every strand a record was chained into is emptied again however this level ends.
    struct Emptied {
        NewMonthStrands& strands;
        size_t records;
        ~Emptied() {
            for (size_t k = 0; k < records; ++k) {
                const auto r = static_cast<size_t>(strands.residue[k]);
                strands.first[r] = -1;
                strands.last[r] = -1;
                strands.held[r] = 0;
            }
        }
    } emptied{strands, records.size()};
    std::vector<int64_t> residues;
    for (size_t k = 0; k < records.size(); ++k) {
        const auto r = static_cast<size_t>(residueOf[k]);
        if (last[r] < 0) {
            first[r] = static_cast<int>(k);
        } else {
            next[static_cast<size_t>(last[r])] = static_cast<int>(k);
        }
        last[r] = static_cast<int>(k);
        if (++held[r] == 2) {
            residues.push_back(static_cast<int64_t>(r));
        }
    }
    // In order of residue: read off the strands when they are many, else sorted.
    if (residues.size() * 16 > strandCount) {
        residues.clear();
        for (size_t r = 0; r < strandCount; ++r) {
            if (held[r] >= 2) {
                residues.push_back(static_cast<int64_t>(r));
            }
        }
    } else {
        std::sort(residues.begin(), residues.end());
    }
    for (const int64_t r : residues) {
        if (r < start) {
            continue;
        }
        NewMonthRun run;
        int64_t previous = -1;
        for (int k = first[static_cast<size_t>(r)]; k >= 0; k = next[static_cast<size_t>(k)]) {
            const int64_t i = records[static_cast<size_t>(k)];
            if (previous >= 0 && i - step > previous &&
                !run.Within(list[static_cast<int>(i - step)])) {
                run.Break();
            }
            previous = i;
            const NetuniDay& seeing = list[static_cast<int>(i)];
            if (!run.Within(seeing) && run.Meet(seeing)) {
                add(run, i);
            }
        }
    }
    return added;
}

}  // namespace

void MonthlyDateVestot(Reckoning& reckoning, int level, int start) {
    MonthMoves moves;
    MonthlyDateVestotIn(reckoning, level, start, RegularSeeings(reckoning.SeeingList, true), moves);
}

void MonthlyDateVestotIn(Reckoning& reckoning, int level, int start, const RegularSeeings& regular,
                         MonthMoves& moves, const DateStarts* starts) {
    const ListDays& list = reckoning.SeeingList;
    const int32_t kind = level == 1 ? VesetDate : VesetAlternatingDate;
    const int count = list.Count();
    const int32_t vDate = reckoning.Definitions.V_date;
    if (start < 0) {
        start = 0;
    }
    // The entries of the two patterns are of different kinds, which never tie in the order of
    // the list, so the new-month pattern may come first.
    const int64_t newMonth =
        AddNewMonthVestot(reckoning, level, start, starts != nullptr ? starts->newMonth : nullptr,
                          starts != nullptr ? starts->strands : nullptr);

    // Date pattern: the record's date recurs d months on at a regular seeing i2, and again d
    // months after i2 at i3. Records of every kind are starting points.
    // Whether the date of record i recurs d months on and d months after that, as the pattern
    // asks.
    const auto recurs = [&](int i, int d) {
        const int i2 =
            FindMonthMatchIn(regular, moves, RecordDate(list[i]), i, {.months = d}).index;
        if (i2 < 0) {
            return false;
        }
        const Found third =
            FindMonthMatchIn(regular, moves, RecordDate(list[i2]), i2,
                             {.months = d, .open = vDate == 1, .pastFlow = vDate == 0});
        const int i3 = third.index;
        if (i3 < 0) {
            return false;
        }
        const int32_t onah = list[i].Onah;
        if (list[i2].Onah != onah) {
            return false;
        }
        // The third seeing may come in the night onah of a day-onah veset, not the reverse,
        // and in another onah at all only when fixing from an open flow is allowed.
        if (third.kind == MatchKind::Exact && list[i3].Onah > onah) {
            return false;
        }
        return list[i3].Onah == onah || vDate != 0;
    };
    const auto from = [&](int i) {
        const int d = MonthsToNextIn(regular, moves, i, level);
        if (d >= 0 && recurs(i, d)) {
            AddExpectedDay(reckoning.FixedVestotList, d, kind, StFixed, list[i], i, level);
        }
    };
    if (starts != nullptr && level > 1) {
        // Beyond the last seeing the step is one month at every level: the outcome of each
        // record is sought once, and those entries are counted before any is added.
        BeyondTheLast& kept = *starts->atEnd;
        std::vector<int8_t>& atEnd = kept.outcome;
        atEnd.resize(static_cast<size_t>(count), 0);
        const int beyond = starts->beyond < start ? start : starts->beyond;
        const auto seek = [&](int i) {
            int8_t& known = atEnd[static_cast<size_t>(i)];
            if (known == 0) {
                known = recurs(i, 1) ? 2 : 1;
            }
            return known == 2 ? 1 : 0;
        };
        int64_t atMost = newMonth;
        kept.from = std::min<int64_t>(kept.from, count);
        if (beyond <= kept.from) {
            // The levels of a recomputation reach ever further back from the last seeing: only
            // the records this level adds are sought.
            for (int64_t i = beyond; i < kept.from; ++i) {
                kept.entries += seek(static_cast<int>(i));
            }
            kept.from = beyond;
            atMost += kept.entries;
        } else {
            for (int i = beyond; i < count; ++i) {
                atMost += seek(i);
            }
        }
        for (const int i : *starts->sameDay) {
            atMost += i >= start ? 1 : 0;
        }
        if (atMost < starts->fewest) {
            return;
        }
        for (const int i : *starts->sameDay) {
            if (i >= start) {
                from(i);
            }
        }
        for (int i = beyond; i < count; ++i) {
            if (atEnd[static_cast<size_t>(i)] == 2) {
                AddExpectedDay(reckoning.FixedVestotList, 1, kind, StFixed, list[i], i, level);
            }
        }
    } else {
        for (int i = start; i < count; ++i) {
            from(i);
        }
    }
}

}  // namespace zirvan
