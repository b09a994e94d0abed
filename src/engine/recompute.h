// The recomputation: every expected day is derived from the seeings, never stored.
//
// Recompute empties the three result lists of a reckoning and runs the rules over its
// SeeingList in a fixed order, under its Definitions. The engine never calls the interface: the
// two notices of a recomputation and the one message box of the rules reach it through the
// reckoning's Notices.
#pragma once

#include <cstdint>
#include <memory>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"

namespace zirvan {

// Runs every rule over reckoning.SeeingList: 1 after a full run, 0 when there are no seeings.
int Recompute(Reckoning& reckoning);

class LevelStarts;  // engine/rule_lookups.h

// What reckonings of the same seeings under other definitions can share: the lookups made from
// the seeings alone, by the first reckoning that needs them.
struct SharedLookups {
    int seeings = -1;  // the number of seeings they were made for
    std::shared_ptr<const LevelStarts> starts;
    // The entries of the first level of the date rules, confirmed, for definitions of this date
    // option, and what their confirmation returned.
    std::shared_ptr<const ListDays> firstDates;
    int32_t firstDatesOption = -1;
    int firstDatesStatus = 0;
};

// Recompute of a reckoning whose seeings are a copy of base's, in the same order, and whose
// definitions differ from base's, as base was last recomputed, in option alone. The fixed vestot
// of the later levels of the rules that never read option are copied from base instead of found
// again, with what their level filter did to the first level; the lists come out as Recompute
// would make them, the group numbers aside. Used to see what an option changes; shared, when
// given, serves every reckoning beside the same base.
int RecomputeBeside(Reckoning& reckoning, const Reckoning& base, DefinitionOption option,
                    SharedLookups* shared = nullptr);

// Interval, NewMonth and IntervalDelta of every record, whatever its kind.
void PrepareIntervals(ListDays& list);
// The last birth date, else the first regular seeing, else 0: where the rules begin.
int StartIndex(const ListDays& list);
// The n-th regular seeing before index (n below 1 acts as 1), or -1.
int PrevRegular(const ListDays& list, int index, int n);
// The n-th regular seeing after index (n below 1 acts as 1), or the list's count.
int NextRegular(const ListDays& list, int index, int n);
// Inclusive days from the last regular seeing before index to the record at index; -1 when
// there is none or index is outside 1..count-1. Computed in 64 bits.
int64_t IntervalBefore(int index, const ListDays& list);

}  // namespace zirvan
