// The recomputation: every expected day is derived from the seeings, never stored.
//
// Recompute empties the three result lists of a reckoning and runs the rules over its
// SeeingList in a fixed order, under its Definitions. The engine never calls the interface: the
// two notices of a recomputation and the one message box of the rules reach it through the
// reckoning's Notices.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"

namespace zirvan {

// Runs every rule over reckoning.SeeingList: 1 after a full run, 0 when there are no seeings.
int Recompute(Reckoning& reckoning);

class LevelStarts;  // engine/rule_lookups.h

// What a recomputation keeps beside its results for the reckonings of the same seeings under
// other definitions (RecomputeBeside): the lookups made from the seeings alone, and the first
// level of each family of rules as found and confirmed under the options that family reads.
struct SharedLookups {
    // One family's entries of the first level, confirmed, in their order, with what their
    // confirmation returned and the values of the options the family reads.
    struct FirstLevel {
        std::vector<NetuniDay> entries;
        int status = 0;
        std::array<int32_t, 3> options{};
    };
    int seeings = -1;  // the number of seeings they were made for
    std::shared_ptr<const LevelStarts> starts;
    // The haflagah rule's (under V_DistanceOff, KavuaBigAfterSamll and PithTauva) and the date
    // rules' (under V_date).
    std::shared_ptr<const FirstLevel> intervals;
    std::shared_ptr<const FirstLevel> dates;
};

// Recompute of a reckoning whose seeings are a copy of base's, in the same order, and whose
// definitions differ from base's, as base was last recomputed, in option alone. The fixed vestot
// of the later levels of the rules that never read option are copied from base instead of found
// again, with what their level filter did to the first level, and what base kept of the seeings
// and of the first level of the family of rules that never reads option is taken from it; the
// lists come out as Recompute would make them, the group numbers aside. Used to see what an
// option changes. A base that keeps nothing of these seeings (other seeings, or its results
// emptied since) gives nothing: the reckoning is recomputed whole.
int RecomputeBeside(Reckoning& reckoning, const Reckoning& base, DefinitionOption option);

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
