// Fixed veset confirmation: for every candidate of one level, walk the seeings from the
// candidate's source seeing, count the runs of matches and of misses, and write the outcome
// into its Status (fixed, fixed with an open flow, fixed in dispute, fixed by all opinions, or
// uprooted) and into FirstMatchIndex, FixedIndex and FixedOpenIndex.
#include <algorithm>
#include <cstdint>

#include "definitions/definitions.h"
#include "engine/confirm/turns.h"
#include "engine/recompute.h"
#include "engine/rule_lookups.h"
#include "engine/rules.h"

namespace zirvan {

namespace {

// Runs of three make a veset fixed, and three misses uproot it.
constexpr int kFixingRun = 3;

void ResetIndexes(NetuniDay& entry) {
    entry.FirstMatchIndex = -1;
    entry.FixedIndex = -1;
    entry.FixedOpenIndex = -1;
}

// ConfirmIntervalVeset over the given lookups of the regular seeings: the turns of the haflagah
// walk counted.
int ConfirmIntervalIn(const RegularSeeings& regular, const DefinitionsRecord& definitions,
                      NetuniDay& entry) {
    ResetIndexes(entry);
    const bool weekly = entry.VesetKind == VesetWeekly;
    // Open matches count against the run only when fixing from an open flow is off (the
    // option on).
    const bool distanceOff = definitions.V_DistanceOff == 1;

    int exact = 0;    // consecutive exact matches
    int matched = 0;  // consecutive matches, exact or within an open flow
    int misses = 0;   // consecutive misses (open matches too when fixing from them is off)
    int pure = 0;     // consecutive turns with no match at all

    IntervalTurns turns(regular, definitions, entry);
    for (IntervalTurn turn; turns.Next(turn);) {
        const int c = turn.seeing;
        const int f = turn.found.index;
        bool openTurn = false;
        if (turn.found.kind == MatchKind::Exact) {
            ++exact;
            ++matched;
            misses = 0;
            pure = 0;
            if (entry.FirstMatchIndex == -1) {
                entry.FirstMatchIndex = f;
                matched = 1;
            }
        } else if (turn.found.kind == MatchKind::Open) {
            pure = 0;
            if (distanceOff) {
                exact = 0;
                ++misses;
            }
            ++matched;
            openTurn = true;
        } else {
            ++misses;
            ++pure;
            exact = 0;
            matched = 0;
        }

        if (exact >= kFixingRun) {
            if (weekly && exact == kFixingRun && (entry.Status & StFixed) == 0) {
                entry.Status |= StFixedDisputed;  // three weekly seeings: fixed in dispute
            } else {
                entry.Status |= StFixed;
                entry.Status &= ~StFixedDisputed;
            }
            entry.Status &= ~StFixedOpen;
            if (!openTurn) {
                entry.FixedIndex = c;
            }
            if ((entry.Status & StFixed) != 0) {
                entry.Status |= StFixedAll;
            }
        }
        if (matched >= kFixingRun) {
            entry.FixedOpenIndex = c;
        }
    }

    if (exact == 0 && misses >= kFixingRun) {
        if (distanceOff || pure >= kFixingRun) {
            entry.Status &= ~(StFixed | StFixedOpen);  // uprooted
        } else {
            // The misses included matches within an open flow: fixed with an open flow.
            entry.Status |= StFixedOpen;
            entry.Status &= ~StFixed;
        }
    }
    return entry.Status & (StFixed | StFixedOpen | StFixedDisputed);
}

// ConfirmDateVeset over the given lookups of the regular seeings: the turns of the date walk
// counted.
int ConfirmDateIn(const RegularSeeings& regular, MonthMoves& moves,
                  const DefinitionsRecord& definitions, NetuniDay& entry) {
    ResetIndexes(entry);

    int misses = 0;
    int exact = 0;  // consecutive matches on the date in the veset's onah
    int hits = 0;   // consecutive matches of any accepted sort

    DateTurns turns(regular, moves, definitions, entry);
    for (DateTurn turn;;) {
        // The misses to the end at once, when the seeings are sure to stay after the dates.
        if (const int passed = turns.PassBehind(); passed > 0) {
            misses += passed;
            exact = 0;
            hits = 0;
        }
        if (!turns.Next(turn)) {
            break;
        }
        const int c = turn.seeing;
        const bool sameOnah = turn.met == DateMet::OnDate;
        const bool hit = turn.met != DateMet::Missed;
        if (hit) {
            misses = 0;
            ++hits;
            if (sameOnah) {
                ++exact;
            }
            if (entry.FirstMatchIndex == -1) {
                entry.FirstMatchIndex = c;
            }
        } else {
            ++misses;
            exact = 0;
            hits = 0;
        }

        if (exact >= kFixingRun) {
            entry.Status |= StFixedAll;
            entry.FixedIndex = c;
        }
        if (hits >= kFixingRun) {
            entry.FixedOpenIndex = c;
        }
    }

    if (exact == 0 && misses >= kFixingRun) {
        entry.Status &= ~StFixed;  // uprooted
    }
    return entry.Status & StFixed;
}

}  // namespace

int ConfirmFixedVestot(Reckoning& reckoning, int level) {
    MonthMoves moves;
    return ConfirmFixedVestotIn(reckoning, level, RegularSeeings(reckoning.SeeingList, true),
                                moves);
}

namespace {

// The confirmation of one entry by its kind; the alternating kinds write their outcome into the
// entry only.
int ConfirmEntry(Reckoning& reckoning, const RegularSeeings& regular, MonthMoves& moves,
                 NetuniDay& entry) {
    const DefinitionsRecord& definitions = reckoning.Definitions;
    switch (entry.VesetKind) {
        case VesetInterval:
        case VesetWeekly:
            return ConfirmIntervalIn(regular, definitions, entry);
        case VesetNewMonth:
            return ConfirmNewMonthVeset(reckoning.SeeingList, entry);
        case VesetAlternatingInterval:
            ConfirmIntervalIn(regular, definitions, entry);
            return 0;
        case VesetDate:
            return ConfirmDateIn(regular, moves, definitions, entry);
        case VesetAlternatingDate:
            ConfirmDateIn(regular, moves, definitions, entry);
            return 0;
        default:
            return 0;  // the dilug patterns keep the status their pass gave them
    }
}

}  // namespace

int ConfirmFixedVestotIn(Reckoning& reckoning, int level, const RegularSeeings& regular,
                         MonthMoves& moves) {
    int result = 0;
    for (int i = reckoning.FixedVestotList.Count() - 1; i >= 0; --i) {
        NetuniDay& entry = reckoning.FixedVestotList[i];
        if (entry.Level == level) {
            result |= ConfirmEntry(reckoning, regular, moves, entry);
        }
    }
    return result;
}

int ConfirmEntriesIn(Reckoning& reckoning, const std::vector<NetuniDay*>& entries,
                     const RegularSeeings& regular, MonthMoves& moves) {
    int result = 0;
    for (NetuniDay* entry : entries) {
        result |= ConfirmEntry(reckoning, regular, moves, *entry);
    }
    return result;
}

int ConfirmIntervalVeset(const ListDays& seeings, const DefinitionsRecord& definitions,
                         NetuniDay& entry) {
    return ConfirmIntervalIn(RegularSeeings(seeings, false), definitions, entry);
}

int ConfirmDateVeset(const ListDays& seeings, const DefinitionsRecord& definitions,
                     NetuniDay& entry) {
    MonthMoves moves;
    return ConfirmDateIn(RegularSeeings(seeings, false), moves, definitions, entry);
}

int ConfirmNewMonthVeset(const ListDays& seeings, NetuniDay& entry) {
    ResetIndexes(entry);
    int misses = 0;
    int hits = 0;
    NewMonthTurns turns(seeings, entry);
    bool hit = false;
    for (int64_t i = turns.Next(hit); i >= 0; i = turns.Next(hit)) {
        if (hit) {
            misses = 0;
            ++hits;
            if (entry.FirstMatchIndex == -1) {
                entry.FirstMatchIndex = static_cast<int32_t>(i);
            }
        } else {
            ++misses;
            hits = 0;
        }
        if (hits >= kFixingRun) {
            entry.Status |= StFixedAll;
            entry.FixedIndex = static_cast<int32_t>(i);
        }
    }

    if (hits == 0 && misses >= kFixingRun) {
        entry.Status &= ~StFixed;  // uprooted
    }
    return entry.Status & StFixed;
}

int LastMatchIndex(const NetuniDay& entry) {
    return entry.FixedIndex > entry.FixedOpenIndex ? entry.FixedIndex : entry.FixedOpenIndex;
}

}  // namespace zirvan
