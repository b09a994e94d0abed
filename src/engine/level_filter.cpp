// The level candidate filter.
//
// At a level n of 2 or more the pattern passes look at every n-th regular seeing, so an
// alternating (sirug) pattern shows up as n interleaved strands, each with a candidate of its
// own. The alternating veset exists only when all its strands hold at the same time. After a
// later-level pass that added candidates, this filter either ties the level's candidates into one
// group and removes the level-1 entries that describe the same seeings as a plain pattern, or,
// when the strands do not stand together, removes the level's candidates.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/rule_lookups.h"
#include "engine/rules.h"

namespace zirvan {

namespace {

bool IsCandidate(const NetuniDay& entry, int level, int kind) {
    return entry.Level == level && entry.VesetKind == kind;
}

// Removes every entry the test picks, in one pass over the list.
template <typename Test>
void RemoveEntries(ListDays& list, Test test) {
    list.RemoveIf(test);
}

// Whether two strands of one alternating veset stand together: their spans of matched seeings,
// from the first match to the last, must meet, and must overlap by enough seeings.
bool PairIsSound(const NetuniDay& p, const NetuniDay& q, int level) {
    const int64_t pf = p.FirstMatchIndex;
    const int64_t pl = LastMatchIndex(p);
    const int64_t qf = q.FirstMatchIndex;
    const int64_t ql = LastMatchIndex(q);
    const int64_t reach = 2 * int64_t{level} + 1;
    if (qf > pf && ql < pl) {
        return true;  // Q's span lies inside P's
    }
    if (pf > qf && pl < ql) {
        return true;  // P's span lies inside Q's
    }
    if (pl < qf || ql < pf) {
        return false;  // the spans do not meet
    }
    if (pf != qf && ql - reach < pf) {
        return false;
    }
    if (pf == qf && pl - reach < qf) {
        return false;
    }
    return true;
}

// Whether the candidates of one level, in list order, stand together: every pair of strands.
bool StrandsStandTogether(const std::vector<NetuniDay*>& candidates, int level) {
    for (size_t a = 0; a < candidates.size(); ++a) {
        for (size_t b = a + 1; b < candidates.size(); ++b) {
            if (!PairIsSound(*candidates[a], *candidates[b], level)) {
                return false;
            }
        }
    }
    return true;
}

// Ties the candidates into one group and removes from list the level-1 entries of the kind's
// plain twin that describe the same seeings as one of the strands.
void TieStrands(Reckoning& reckoning, ListDays& list, const std::vector<NetuniDay*>& candidates,
                int kind) {
    const int32_t group = reckoning.NextGroupId();
    std::vector<std::pair<int32_t, int32_t>> spans;  // first match and fixed seeing of each
    for (NetuniDay* candidate : candidates) {
        candidate->GroupId = group;
        spans.emplace_back(candidate->FirstMatchIndex, candidate->FixedIndex);
    }
    const int32_t twin = TwinKind(kind);
    RemoveEntries(list, [twin, &spans](const NetuniDay& e) {
        if (twin == 0 || e.Level != 1 || e.VesetKind != twin) {
            return false;
        }
        for (const auto& [first, fixed] : spans) {
            if (e.FirstMatchIndex == first && e.FixedIndex == fixed) {
                return true;
            }
        }
        return false;
    });
}

}  // namespace

int32_t TwinKind(int kind) {
    switch (kind) {
        case VesetAlternatingInterval:
            return VesetInterval;
        case VesetAlternatingDate:
            return VesetDate;
        case VesetAlternatingIntervalDilug:
            return VesetIntervalDilug;
        case VesetAlternatingDateDilug:
            return VesetDateDilug;
        default:
            return 0;
    }
}

int FilterLevelCandidates(Reckoning& reckoning, int previousCount, int level, int kind,
                          bool* dropped) {
    ListDays& list = reckoning.FixedVestotList;
    if (dropped != nullptr) {
        *dropped = false;
    }
    if (level == 1) {
        return list.Count();
    }
    auto isCandidate = [level, kind](const NetuniDay& e) { return IsCandidate(e, level, kind); };

    std::vector<NetuniDay*> candidates;
    for (int i = 0; i < list.Count(); ++i) {
        if (isCandidate(list[i])) {
            candidates.push_back(&list[i]);
        }
    }
    // Fewer new entries than strands: not every strand produced a candidate.
    if (int64_t{list.Count()} - previousCount < level || !StrandsStandTogether(candidates, level)) {
        RemoveEntries(list, isCandidate);
        if (dropped != nullptr) {
            *dropped = true;
        }
        return list.Count();
    }
    TieStrands(reckoning, list, candidates, kind);
    return list.Count();
}

void KeepLevelEntries(Reckoning& reckoning, ListDays& added, int level, int kind,
                      const RegularSeeings& regular, MonthMoves& moves) {
    auto isCandidate = [level, kind](const NetuniDay& e) { return IsCandidate(e, level, kind); };
    std::vector<NetuniDay*> others;
    std::vector<NetuniDay*> candidates;
    for (int i = 0; i < added.Count(); ++i) {
        NetuniDay& entry = added[i];
        (isCandidate(entry) ? candidates : others).push_back(&entry);
    }
    ConfirmEntriesIn(reckoning, others, regular, moves);
    // Fewer new entries than strands: the candidates go whatever their confirmation says.
    bool drop = level > 1 && added.Count() < level;
    if (level > 1 && !drop) {
        // The strands are confirmed one by one, each held against the ones confirmed before it
        // in the order StrandsStandTogether holds a pair (the earlier of the list first): the
        // first pair that does not stand together drops them all, and a candidate that goes
        // needs no confirmation (it writes only into the entry). The first and the last strands
        // of the list come first: their spans lie furthest apart, the likeliest to miss each
        // other.
        const size_t n = candidates.size();
        std::vector<size_t> done;
        for (size_t k = 0; k < n && !drop; ++k) {
            const size_t b = k == 0 ? 0 : k == 1 ? n - 1 : k - 1;
            ConfirmEntriesIn(reckoning, {candidates[b]}, regular, moves);
            for (size_t i = 0; i < done.size() && !drop; ++i) {
                const size_t a = done[i];
                drop =
                    !PairIsSound(*candidates[std::min(a, b)], *candidates[std::max(a, b)], level);
            }
            done.push_back(b);
        }
        if (!drop) {
            TieStrands(reckoning, reckoning.FixedVestotList, candidates, kind);
        }
    } else if (level <= 1) {
        ConfirmEntriesIn(reckoning, candidates, regular, moves);
    }
    added.MoveInto(reckoning.FixedVestotList,
                   [drop, &isCandidate](const NetuniDay& e) { return drop && isCandidate(e); });
}

}  // namespace zirvan
