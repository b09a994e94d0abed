#include "engine/recompute.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/rule_lookups.h"
#include "engine/rules.h"

namespace zirvan {

namespace {

bool IsRegular(const ListDays& list, int index) {
    return list[index].SeeingKind == KindRegular;
}

// Two lists swapped for a while, swapped back however the scope is left.
struct Swapped {
    ListDays& a;
    ListDays& b;
    explicit Swapped(ListDays& x, ListDays& y) : a(x), b(y) { a.Swap(b); }
    ~Swapped() { a.Swap(b); }
    Swapped(const Swapped&) = delete;
    Swapped& operator=(const Swapped&) = delete;
};

// One of the four loops over the later levels: the rule at each level 2 .. bound-1, then,
// when it added entries, confirmation of them and the level candidate filter for the loop's
// kind. The rule adds its entries to a list of their own, which is swapped in for
// FixedVestotList while it runs (the rules only add to that list, never read it), so that the
// entries the filter drops never enter FixedVestotList; the ones that stay are added to it in
// the order in which they are held, which puts them where the rule would have put them.
template <typename Rule>
void RunLaterLevels(Reckoning& reckoning, const RegularSeeings& regular, MonthMoves& moves,
                    int bound, int kind, Rule rule) {
    ListDays added(0);
    for (int level = 2; level < bound; ++level) {
        {
            const Swapped swapped(reckoning.FixedVestotList, added);
            rule(reckoning, level);
        }
        if (added.Count() != 0) {
            KeepLevelEntries(reckoning, added, level, kind, regular, moves);
        }
    }
}

// The four loops over the later levels, in the order they run, by the alternating kind each
// confirms and ties.
enum LaterLoop : unsigned {
    kIntervalLoop = 1U << 0,
    kDateLoop = 1U << 1,
    kIntervalDilugLoop = 1U << 2,
    kDateDilugLoop = 1U << 3,
};

// The loop whose rule adds an entry of a later level, 0 for an entry of the first level. The
// date rule adds the vestot of the new month of its level beside its alternating ones.
unsigned LoopOf(const NetuniDay& entry) {
    if (entry.Level < 2) {
        return 0;
    }
    switch (entry.VesetKind) {
        case VesetAlternatingInterval:
            return kIntervalLoop;
        case VesetAlternatingDate:
        case VesetNewMonth:
            return kDateLoop;
        case VesetAlternatingIntervalDilug:
            return kIntervalDilugLoop;
        case VesetAlternatingDateDilug:
            return kDateDilugLoop;
        default:
            return 0;
    }
}

// Instead of one of the loops, what it left in base: its entries copied in among the others as
// each level's were, and the level-1 entries its tied strands stood in for removed again. Every
// strand of the alternating kind that stayed was tied (the level filter keeps a level's strands
// together or drops them all).
void TakeLaterLevels(Reckoning& reckoning, const Reckoning& base, unsigned loop, int kind) {
    ListDays taken(0);
    std::vector<std::pair<int32_t, int32_t>> spans;
    for (int i = 0; i < base.FixedVestotList.Count(); ++i) {
        const NetuniDay& entry = base.FixedVestotList[i];
        if (LoopOf(entry) != loop) {
            continue;
        }
        auto* copy = new NetuniDay;
        CopyDay(*copy, entry);
        taken.Append(copy);
        if (entry.VesetKind == kind) {
            spans.emplace_back(entry.FirstMatchIndex, entry.FixedIndex);
        }
    }
    const int32_t plain = TwinKind(kind);
    reckoning.FixedVestotList.RemoveIf([plain, &spans](const NetuniDay& e) {
        if (e.Level != 1 || e.VesetKind != plain) {
            return false;
        }
        return std::find(spans.begin(), spans.end(), std::pair{e.FirstMatchIndex, e.FixedIndex}) !=
               spans.end();
    });
    taken.MoveInto(reckoning.FixedVestotList, [](const NetuniDay&) { return false; });
}

// The two families of rules whose first level a reckoning beside can take: the haflagah rule's
// entries (VesetInterval, VesetWeekly) and the date rules' (VesetDate, VesetNewMonth).
enum class Family { Intervals, Dates };

// The values of the options the first level of a family reads, the rest of the definitions
// alike.
std::array<int32_t, 3> OptionsRead(Family family, const DefinitionsRecord& definitions) {
    if (family == Family::Intervals) {
        return {definitions.V_DistanceOff, definitions.KavuaBigAfterSamll, definitions.PithTauva};
    }
    return {definitions.V_date, 0, 0};
}

// The first level of one family into list, empty before: the entries of taken copied when it
// was made under the same options, else found and confirmed there, with nothing of the other
// family beside them (no entry of one family compares equal to one of the other, and the
// confirmation reads each entry alone). What the confirmation returned; kept is what the
// reckoning keeps of it.
int FirstLevelOf(Reckoning& reckoning, Family family, const RegularSeeings& regular,
                 MonthMoves& moves, std::shared_ptr<const SharedLookups::FirstLevel> taken,
                 ListDays& list, std::shared_ptr<const SharedLookups::FirstLevel>& kept) {
    const std::array<int32_t, 3> options = OptionsRead(family, reckoning.Definitions);
    if (taken && taken->options == options) {
        // An entry is a copy of its seeing, month gap and day step too, and those are as the
        // dilug by date last prepared the seeings: these seeings now, not the ones taken was
        // made from then.
        const ListDays& seeings = reckoning.SeeingList;
        for (const NetuniDay& entry : taken->entries) {
            auto* copy = new NetuniDay;
            CopyDay(*copy, entry);
            if (entry.SourceIndex >= 0 && entry.SourceIndex < seeings.Count()) {
                copy->MonthGap = seeings[entry.SourceIndex].MonthGap;
                copy->DayStep = seeings[entry.SourceIndex].DayStep;
            }
            list.Append(copy);
        }
        kept = std::move(taken);
        return kept->status;
    }
    auto made = std::make_shared<SharedLookups::FirstLevel>();
    {
        const Swapped swapped(reckoning.FixedVestotList, list);
        if (family == Family::Intervals) {
            IntervalVestotIn(reckoning, 1, regular);
        } else {
            MonthlyDateVestotIn(reckoning, 1, 0, regular, moves);
        }
        made->status = ConfirmFixedVestotIn(reckoning, 1, regular, moves);
    }
    made->entries.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        made->entries.push_back(list[i]);
    }
    made->options = options;
    kept = std::move(made);
    return kept->status;
}

// Recompute, with the loops of taken copied from base instead of run and, when base kept them,
// the lookups of the seeings and the first level of the family of each loop taken also taken,
// from fromBase. What the reckoning keeps beside its results is left in kept.
int RecomputeTaking(Reckoning& reckoning, const Reckoning* base, unsigned taken,
                    std::shared_ptr<const SharedLookups> fromBase,
                    std::shared_ptr<const SharedLookups>& kept) {
    reckoning.ClearResults();
    if (reckoning.Notices.RecomputeBegins) {
        reckoning.Notices.RecomputeBegins();
    }
    ListDays& seeings = reckoning.SeeingList;
    if (seeings.Count() == 0) {
        return 0;
    }
    PrepareIntervals(seeings);
    const int bound = (seeings.Count() + 2) / 3;
    // The rules only read the seeings from here on (the dilug passes write their own fields of
    // them, never a kind or a date), so the ranks of the regular seeings and the months of the
    // years met are made once for every level and rule, and end with this recomputation.
    const RegularSeeings regular(seeings, true);
    MonthMoves moves;

    auto keeping = std::make_shared<SharedLookups>();
    keeping->seeings = seeings.Count();
    const SharedLookups* given = fromBase.get();
    ListDays intervals(0);
    ListDays dates(0);
    int status =
        FirstLevelOf(reckoning, Family::Intervals, regular, moves,
                     given != nullptr && (taken & kIntervalLoop) != 0 ? given->intervals : nullptr,
                     intervals, keeping->intervals);
    status |= FirstLevelOf(reckoning, Family::Dates, regular, moves,
                           given != nullptr && (taken & kDateLoop) != 0 ? given->dates : nullptr,
                           dates, keeping->dates);
    const auto keep = [](const NetuniDay&) { return false; };
    intervals.MoveInto(reckoning.FixedVestotList, keep);
    dates.MoveInto(reckoning.FixedVestotList, keep);
    if (status & StFixed) {
        CancelSupersededVestot(reckoning.FixedVestotList);
    }
    FindIntervalDilug(reckoning, 1, 0);
    FindDateDilug(reckoning, 1, 0);

    // A level whose rule can add fewer entries than the level is passed over: the filter would
    // drop them all for their number, and nothing else of the level changes.
    const auto run = [&](unsigned loop, int kind, const auto& runLoop) {
        if ((taken & loop) != 0) {
            TakeLaterLevels(reckoning, *base, loop, kind);
        } else {
            runLoop();
        }
    };
    if (given != nullptr) {
        keeping->starts = given->starts;
    }
    if (!keeping->starts && (taken & (kIntervalLoop | kDateLoop)) != (kIntervalLoop | kDateLoop)) {
        keeping->starts = std::make_shared<const LevelStarts>(regular, bound);
    }
    const LevelStarts* starts = keeping->starts.get();
    BeyondTheLast atEnd;
    NewMonthStrands strands;
    run(kIntervalLoop, VesetAlternatingInterval, [&] {
        RunLaterLevels(reckoning, regular, moves, bound, VesetAlternatingInterval,
                       [&regular, &starts](Reckoning& r, int level) {
                           // One entry at most from each starting point.
                           const std::vector<int>* from = starts->SameInterval(level);
                           if (from == nullptr || std::ssize(*from) >= level) {
                               IntervalVestotIn(r, level, regular, from);
                           }
                       });
    });
    run(kDateLoop, VesetAlternatingDate, [&] {
        RunLaterLevels(reckoning, regular, moves, bound, VesetAlternatingDate,
                       [&regular, &moves, &starts, &atEnd, &strands](Reckoning& r, int level) {
                           const DateStarts dateStarts{starts->SameDayOfMonth(level),
                                                       starts->BeyondTheLast(level),
                                                       &atEnd,
                                                       level,
                                                       starts->NewMonthRecords(),
                                                       &strands};
                           MonthlyDateVestotIn(
                               r, level, 0, regular, moves,
                               dateStarts.sameDay != nullptr ? &dateStarts : nullptr);
                       });
    });
    run(kIntervalDilugLoop, VesetAlternatingIntervalDilug, [&] {
        const DilugBounds byInterval(seeings, bound, DilugBounds::ByInterval, false);
        RunLaterLevels(reckoning, regular, moves, bound, VesetAlternatingIntervalDilug,
                       [&byInterval](Reckoning& r, int level) {
                           if (byInterval.AtMost(level) >= level) {
                               FindIntervalDilug(r, level, 0);
                           }
                       });
    });
    run(kDateDilugLoop, VesetAlternatingDateDilug, [&] {
        const DilugBounds byDate(seeings, bound, DilugBounds::ByDate,
                                 reckoning.Definitions.V_date == 1);
        RunLaterLevels(reckoning, regular, moves, bound, VesetAlternatingDateDilug,
                       [&byDate](Reckoning& r, int level) {
                           if (byDate.AtMost(level) >= level) {
                               FindDateDilugPrepared(r, level, 0);
                           }
                       });
    });
    if ((taken & (kIntervalDilugLoop | kDateDilugLoop)) != 0) {
        // The dilug passes left the month gaps and day steps of the seeings as they left base's.
        for (int i = 0; i < seeings.Count(); ++i) {
            CopyDay(seeings[i], base->SeeingList[i]);
        }
    }

    UnfixedVestot(reckoning);
    BuildKeepingDays(reckoning);
    kept = std::move(keeping);

    if (reckoning.Notices.RecomputeEnded) {
        reckoning.Notices.RecomputeEnded();
    }
    return 1;
}

}  // namespace

int Recompute(Reckoning& reckoning) {
    return RecomputeTaking(reckoning, nullptr, 0, nullptr, reckoning.lookups_);
}

int RecomputeBeside(Reckoning& reckoning, const Reckoning& base, DefinitionOption option) {
    unsigned taken = 0;
    switch (option) {
        case DefinitionOption::V_DistanceOff:
        case DefinitionOption::KavuaBigAfterSamll:
        case DefinitionOption::PithTauva:
            // Read by the haflagah rule, its confirmation and its search alone.
            taken = kDateLoop | kIntervalDilugLoop | kDateDilugLoop;
            break;
        case DefinitionOption::V_date:
            // Read by the date rules, their confirmation and the dilug by date alone.
            taken = kIntervalLoop;
            break;
        default:
            break;
    }
    // Held here, so that what is taken outlives whatever emptying the results of reckoning frees.
    std::shared_ptr<const SharedLookups> fromBase = base.lookups_;
    const int count = reckoning.SeeingList.Count();
    if (!fromBase || fromBase->seeings != count || base.SeeingList.Count() != count) {
        taken = 0;
        fromBase.reset();
    }
    return RecomputeTaking(reckoning, &base, taken, std::move(fromBase), reckoning.lookups_);
}

void PrepareIntervals(ListDays& list) {
    for (int i = list.Count() - 1; i >= 1; --i) {
        list[i].Interval = ClampToInt32(int64_t{list[i].DayNumber} - list[i - 1].DayNumber + 1);
        list[i].NewMonth = (list[i].HebDay == 1 || list[i].HebDay == 30) ? 1 : 0;
    }
    for (int i = list.Count() - 1; i >= 2; --i) {
        list[i].IntervalDelta = ClampToInt32(int64_t{list[i].Interval} - list[i - 1].Interval);
    }
}

int StartIndex(const ListDays& list) {
    for (int i = list.Count() - 1; i >= 0; --i) {
        if (list[i].SeeingKind == KindBirth) {
            return i;
        }
    }
    for (int i = 0; i < list.Count(); ++i) {
        if (IsRegular(list, i)) {
            return i;
        }
    }
    return 0;
}

int PrevRegular(const ListDays& list, int index, int n) {
    if (n < 1) {
        n = 1;
    }
    // From index - 1, or from the last record when that lies beyond the end.
    int i = index > list.Count() ? list.Count() - 1 : (index <= 0 ? -1 : index - 1);
    for (; i >= 0; --i) {
        if (IsRegular(list, i) && --n == 0) {
            return i;
        }
    }
    return -1;
}

int NextRegular(const ListDays& list, int index, int n) {
    if (n < 1) {
        n = 1;
    }
    if (index >= list.Count()) {
        return list.Count();
    }
    int i = index < -1 ? 0 : index + 1;
    for (; i < list.Count(); ++i) {
        if (IsRegular(list, i) && --n == 0) {
            return i;
        }
    }
    return list.Count();
}

int64_t IntervalBefore(int index, const ListDays& list) {
    if (index <= 0 || index >= list.Count()) {
        return -1;
    }
    const int p = PrevRegular(list, index, 1);
    if (p < 0) {
        return -1;
    }
    return int64_t{list[index].DayNumber} - list[p].DayNumber + 1;
}

}  // namespace zirvan
