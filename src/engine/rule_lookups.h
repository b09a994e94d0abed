// Lookups that the pattern rules repeat many times over: the date of a record, the regular
// seeings counted by rank, and moves of dates by whole months. Each gives exactly what the
// plain operation gives (SetFromDayNumber, NextRegular, PrevRegular, IntervalBefore,
// HDate::AddMonths), only without repeating the work.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "calendar/hdate.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/recompute.h"

namespace zirvan {

// No Hebrew month has more days than this.
constexpr int64_t kLongestMonth = 30;

// The Hebrew date of a record. Every record of the lists is made by MakeSeeing or moved by
// SetDate, which keep HebYear, HebMonth and HebDay in step with DayNumber, so the date is read
// from those fields instead of being converted again. A record whose fields hold no date at
// all (never set) is converted from its day number.
inline bool HoldsDate(const NetuniDay& record) {
    return record.HebDay >= 1 && record.HebDay <= 30 && record.HebMonth >= 1 &&
           record.HebMonth <= 13 && (record.HebMonth != 6 || IsLeapYear(record.HebYear));
}
inline HDate RecordDate(const NetuniDay& record) {
    HDate date;
    if (!HoldsDate(record)) {
        date.SetFromDayNumber(record.DayNumber, false);
        return date;
    }
    date.Year = record.HebYear;
    date.Month = record.HebMonth;
    date.Day = record.HebDay;
    date.DayNumber = record.DayNumber;
    return date;
}

// The regular seeings of a list. Indexed, it ranks them once, so that the n-th regular seeing
// before or after a record is found at once however large n (the level) is, and measures the
// interval before every record once; otherwise every lookup walks the list. The list's kinds
// and dates must not change while it is in use.
class RegularSeeings {
  public:
    RegularSeeings(const ListDays& list, bool indexed) : list_(list) {
        if (!indexed) {
            return;
        }
        indexed_ = true;
        const int count = list.Count();
        ranks_.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            if (list[i].SeeingKind == KindRegular) {
                regular_.push_back(i);
            }
            ranks_.push_back(static_cast<int>(regular_.size()));
        }
        intervals_.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            intervals_.push_back(MeasureIntervalBefore(i));
        }
    }

    const ListDays& List() const { return list_; }
    bool Indexed() const { return indexed_; }
    // Indexed only: the number of regular seeings, the index of the one of rank p (0 the first,
    // p within 0..RegularCount()-1) and the number of them at indexes up to and including index.
    int RegularCount() const { return static_cast<int>(regular_.size()); }
    int AtRank(int p) const { return regular_[static_cast<size_t>(p)]; }
    int RanksUpTo(int64_t index) const {
        if (index < 0) {
            return 0;
        }
        if (index >= list_.Count()) {
            return static_cast<int>(regular_.size());
        }
        return ranks_[static_cast<size_t>(index)];
    }

    // As NextRegular: the n-th regular seeing after index (n below 1 acts as 1), or the count.
    int Next(int index, int n) const {
        if (!indexed_) {
            return NextRegular(list_, index, n);
        }
        const int64_t at = int64_t{RanksUpTo(index)} + (n < 1 ? 1 : n) - 1;
        return at < static_cast<int64_t>(regular_.size()) ? regular_[static_cast<size_t>(at)]
                                                          : list_.Count();
    }

    // As PrevRegular: the n-th regular seeing before index (n below 1 acts as 1), or -1.
    int Prev(int index, int n) const {
        if (!indexed_) {
            return PrevRegular(list_, index, n);
        }
        const int64_t at = int64_t{RanksUpTo(int64_t{index} - 1)} - (n < 1 ? 1 : n);
        return at >= 0 ? regular_[static_cast<size_t>(at)] : -1;
    }

    // As IntervalBefore: inclusive days from the last regular seeing before index, or -1.
    int64_t IntervalBefore(int index) const {
        if (indexed_ && index >= 0 && index < list_.Count()) {
            return intervals_[static_cast<size_t>(index)];
        }
        return MeasureIntervalBefore(index);
    }

    // Indexed only, for months within 1..kMostMonths: the first rank t from p on (p within
    // 0..RegularCount()) whose regular seeing has DayNumber - 30 months t at most bound, or
    // RegularCount() when none has. A date moved on by months months a turn moves at most
    // 30 months days: a walk of one regular seeing a turn whose seeing lies after its date can
    // tell from this how long every later seeing will too.
    static constexpr int32_t kMostMonths = 235;
    int FirstRankAhead(int p, int32_t months, int64_t bound) const;

  private:
    int64_t MeasureIntervalBefore(int index) const {
        if (index <= 0 || index >= list_.Count()) {
            return -1;
        }
        const int p = Prev(index, 1);
        if (p < 0) {
            return -1;
        }
        return int64_t{list_[index].DayNumber} - list_[p].DayNumber + 1;
    }

    const ListDays& list_;
    bool indexed_ = false;
    std::vector<int> regular_;        // indexes of the regular seeings, ascending
    std::vector<int> ranks_;          // ranks_[i]: regular seeings at indexes 0..i
    std::vector<int64_t> intervals_;  // intervals_[i]: IntervalBefore(i)
    // leastAhead_[months][k][t]: the least DayNumber - 30 months u over the ranks u from t to
    // t + 2^k - 1, made when first asked for months.
    mutable std::vector<std::vector<std::vector<int64_t>>> leastAhead_;
};

// The starting points from which the first search of a pattern rule can find anything at each
// later level (2 up to the bound), found once for all levels from pairs of seeings instead of by
// trying every record at every level. A rule run at a level over its starting points adds
// exactly what it adds trying every record: at the others its first search fails before
// anything is added. Made from the indexed lookups of a recomputation, it holds while they do.
class LevelStarts {
  public:
    LevelStarts(const RegularSeeings& regular, int bound);

    // The starting points of the interval rule (the record it starts from and every regular
    // seeing after it) whose interval recurs at the level-th regular seeing on; null when every
    // starting point must be tried.
    const std::vector<int>* SameInterval(int level) const { return At(sameInterval_, level); }
    // The records whose level-th regular seeing on lies within a month of them or on the same
    // day of the month; null when every record must be tried (a record holds no date, or the
    // dates are out of order).
    const std::vector<int>* SameDayOfMonth(int level) const { return At(sameDay_, level); }
    // The first record whose level-th regular seeing on lies beyond the last seeing: it and
    // every record after it. The records of SameDayOfMonth all come before it.
    int BeyondTheLast(int level) const {
        return level >= 2 && static_cast<size_t>(level) < beyond_.size()
                   ? beyond_[static_cast<size_t>(level)]
                   : 0;
    }

    // The records of a day of the new month (NewMonth not 0), in order; null as SameDayOfMonth
    // is, and when not made. The new-month pattern needs two of them in one
    // strand of a level.
    const std::vector<int>* NewMonthRecords() const { return inDateOrder_ ? &newMonth_ : nullptr; }

  private:
    static const std::vector<int>* At(const std::vector<std::vector<int>>& byLevel, int level) {
        return level >= 2 && static_cast<size_t>(level) < byLevel.size()
                   ? &byLevel[static_cast<size_t>(level)]
                   : nullptr;
    }
    std::vector<std::vector<int>> sameInterval_;  // by level; empty when not made
    std::vector<std::vector<int>> sameDay_;       // by level; empty when not made
    std::vector<int> beyond_;                     // by level
    std::vector<int> newMonth_;
    bool inDateOrder_ = false;
};

// For every later level (2 up to the bound), the most entries a dilug pass can add at it, by
// interval (FindIntervalDilug) or by date (FindDateDilugPrepared), counted from triples of
// seeings instead of running the pass. An entry at a seeing needs the two seeings a level and
// two levels before it on the same step (the step of one and the other's equal, and not 0;
// for a dilug by date the month gaps equal too, for one by interval the onot), and the seeing
// itself on that step again or come early within its flow. A later level's filter drops every
// candidate of a level that adds fewer entries than the level, so a pass whose bound is below
// the level need not run. Made from the seeings as the passes read them (after the dilug by
// date of level 1 has prepared its steps), it holds while they do.
class DilugBounds {
  public:
    enum By { ByInterval, ByDate };
    DilugBounds(const ListDays& seeings, int bound, By by, bool openFlow);

    int64_t AtMost(int level) const {
        return level >= 2 && static_cast<size_t>(level) < atMost_.size()
                   ? atMost_[static_cast<size_t>(level)]
                   : INT64_MAX;
    }

  private:
    std::vector<int64_t> atMost_;  // by level; empty when not made
};

// Moves of dates by whole months, exactly as HDate::AddMonths makes them, with the months of
// each year met computed once. The date rules move dates month by month many times over: a move
// counts months from the Tishri of the date's year and reads where the month it reaches begins
// and how long it is from the years met, kept by year in a table large enough for the
// centuries a long record spans.
class MonthMoves {
  public:
    MonthMoves();

    // As date.AddMonths(count, mode): the same result, and date left as that leaves it.
    int AddMonths(HDate& date, int32_t count, MonthMode mode);

    // A copy of date moved by count months (a count below 1 moves back one month).
    HDate Moved(const HDate& date, int64_t count, MonthMode mode) {
        HDate moved = date;
        AddMonths(moved, ClampToInt32(count), mode);
        return moved;
    }

  private:
    // A year met: where its months begin and how long each is.
    struct KnownYear {
        int64_t year;
        int64_t monthsBefore;     // months from the epoch to the year's Tishri
        int64_t newYear;          // day number of 1 Tishri
        int16_t monthOffset[14];  // [1..13]: days from 1 Tishri to the 1st of the month
        int8_t monthLength[14];   // [1..13]; 0 for month 6 of a common year
        bool leap;
    };
    // The year's entry, met now when its slot holds another year.
    const KnownYear& Year(int64_t year) {
        KnownYear& k = known_[static_cast<size_t>(year & (kKnownYears - 1))];
        return k.year == year ? k : Meet(k, year);
    }
    const KnownYear& Meet(KnownYear& k, int64_t year);

    // Years this far from the epoch are moved month by month, where a year beyond the 32-bit
    // range is held at its limit.
    static constexpr int32_t kFarYear = 1 << 30;
    // Slots by year modulo this power of two: a record of thousands of seeings spans centuries.
    static constexpr int64_t kKnownYears = 512;
    KnownYear known_[kKnownYears];
};

// How a search of a pattern rule met the day it sought: not at all, on the day (a seeing began
// on it, or the interval or date recurs exactly), or within the flow of a seeing that began
// earlier and was still running on it.
enum class MatchKind { None, Exact, Open };

// What a search found: the index of the seeing, or -1 and MatchKind::None.
struct Found {
    int index = -1;
    MatchKind kind = MatchKind::None;
    bool operator==(const Found&) const = default;
};

// How a search of the interval rule seeks. open: a match within an open flow counts (as Open);
// sum: the interval may recur as a sum of those of the seeings between (at level 1);
// noAdvance: the search begins at the seeing given instead of a level after it.
struct IntervalSearch {
    bool open = false;
    bool sum = false;
    bool noAdvance = false;
};

// How a search of the date rule seeks: the date moved by months (a count below 1 moves back one
// month) unless noAdvance, where the date itself is sought from the seeing given on. A seeing
// whose flow covers the date sought meets it within an open flow (Open) when open; else, when
// pastFlow, the date is sought a step of months further on, and otherwise the search goes on to
// the next seeing for the same day. clamp: a move to a month without the day lands on its last
// day, else it leaves the day number.
struct MonthSearch {
    int months = 1;
    bool open = false;
    bool pastFlow = true;
    bool clamp = false;
    bool noAdvance = false;
};

// The search of FindIntervalIn past the interval e of seeing j, shorter than the target.
Found FindIntervalPast(const RegularSeeings& regular, int64_t target, int j, int64_t e, int level,
                       IntervalSearch search, const DefinitionsRecord& definitions);

// The searches of the pattern rules over given lookups of the regular seeings; FindInterval,
// MonthsToNext and FindMonthMatch are these over plain lookups. The interval rule's search
// settles most turns at the interval of the seeing it reaches, here inline; a longer target is
// sought further by FindIntervalPast.
inline Found FindIntervalIn(const RegularSeeings& regular, int64_t target, int index, int level,
                            IntervalSearch search, const DefinitionsRecord& definitions) {
    const int count = regular.List().Count();
    if (index < 0 || index >= count) {
        return {};
    }
    const int j = search.noAdvance ? index : regular.Next(index, level);
    if (j >= count) {
        return {};
    }
    // The interval of seeing j itself.
    const int64_t e = regular.IntervalBefore(j);
    if (target == e) {
        return {j, MatchKind::Exact};
    }
    if (target < e) {
        return {};
    }
    return FindIntervalPast(regular, target, j, e, level, search, definitions);
}
int MonthsToNextIn(const RegularSeeings& regular, MonthMoves& moves, int index, int level);
// The search of FindMonthMatchIn itself.
Found FindMonthMatchFrom(const RegularSeeings& regular, MonthMoves& moves, const HDate& date,
                         int index, MonthSearch search);
// A date sought from a seeing that comes after it is missed at once, here inline.
inline Found FindMonthMatchIn(const RegularSeeings& regular, MonthMoves& moves, const HDate& date,
                              int index, MonthSearch search) {
    if (search.noAdvance) {
        const int i = index < 0 ? 0 : index;
        if (i >= regular.List().Count() || regular.List()[i].DayNumber > date.DayNumber) {
            return {};
        }
    }
    return FindMonthMatchFrom(regular, moves, date, index, search);
}

// The plain search's matchKind for a kind: 0, 1 (exact) or 2 (within an open flow).
inline int MatchKindNumber(MatchKind kind) {
    return kind == MatchKind::Exact ? 1 : kind == MatchKind::Open ? 2 : 0;
}

// The pattern rules over lookups that a recomputation makes once for all its levels (the
// seeings do not change while it runs); IntervalVestot, MonthlyDateVestot and
// ConfirmFixedVestot are these over lookups of their own.
// Given starting points (from LevelStarts, at a level above 1), the interval rule tries those
// only.
void IntervalVestotIn(Reckoning& reckoning, int level, const RegularSeeings& regular,
                      const std::vector<int>* starts = nullptr);
// What the date pattern tries at a later level: the records of sameDay, then every record from
// beyond on. From a record whose level-th regular seeing lies beyond the last seeing the
// pattern is sought one month on, whatever the level: atEnd keeps its outcome by record from one
// level to the next, and how many of those from beyond on give an entry.
// When fewest is above 0 and the date pattern's entries can number fewer than fewest less the
// new-month entries of the level, the pattern's entries are left out: a later level's filter
// would drop them all for their number.
// When newMonth (LevelStarts::NewMonthRecords, the records in date order) is given, the
// new-month pattern passes over the strands of the level that hold fewer than two of them, and
// walks the others from one of them to the next.
// strands, when given, is where that walk keeps its chains from one level to the next, so that a
// level costs what its new-month records cost rather than what its number of strands does.
struct NewMonthStrands {
    // By residue of the record index modulo the level: the first and last record of the
    // strand, and how many it holds; -1, -1 and 0 between levels.
    std::vector<int> first, last, held;
    std::vector<int> next;  // by record: the next record of its strand, or -1
    // By record: its strand and the quotient that goes with it, for the records of `of` and the
    // level `strands` (none yet: 0). The levels of a recomputation follow one another, and from
    // one level to the next a record's strand moves back by its quotient, which spares
    // dividing.
    std::vector<int> residue, quotient;
    const std::vector<int>* of = nullptr;
    int strands = 0;
};
struct BeyondTheLast {
    std::vector<int8_t> outcome;  // by record: 0 not sought yet, 1 no entry, 2 an entry
    // The records from `from` to the last have been sought, and `entries` of them give one.
    int64_t from = INT64_MAX;
    int64_t entries = 0;
};
struct DateStarts {
    const std::vector<int>* sameDay;
    int beyond;
    BeyondTheLast* atEnd;
    int64_t fewest = 0;
    const std::vector<int>* newMonth = nullptr;
    NewMonthStrands* strands = nullptr;
};
void MonthlyDateVestotIn(Reckoning& reckoning, int level, int start, const RegularSeeings& regular,
                         MonthMoves& moves, const DateStarts* starts = nullptr);
int ConfirmFixedVestotIn(Reckoning& reckoning, int level, const RegularSeeings& regular,
                         MonthMoves& moves);
// ConfirmFixedVestotIn over the given entries of FixedVestotList, which must be every entry of
// one level, in any order.
int ConfirmEntriesIn(Reckoning& reckoning, const std::vector<NetuniDay*>& entries,
                     const RegularSeeings& regular, MonthMoves& moves);

// The level candidate filter over the entries that the rule of a later level (2 or more) has
// just added, held in added apart from FixedVestotList: what FilterLevelCandidates does once
// they are in it, after ConfirmFixedVestot of the level. The entries are confirmed, but for
// candidates that go for their number alone; the ones that stay are moved into the list and
// added is left empty. Confirming an entry again changes nothing while the seeings are the
// same, so the entries of the level that are in the list already are not confirmed again.
void KeepLevelEntries(Reckoning& reckoning, ListDays& added, int level, int kind,
                      const RegularSeeings& regular, MonthMoves& moves);

}  // namespace zirvan
