// The confirmation of a fixed veset in its plain form: the matches of its turns counted as the
// confirmation counts them, written for the tests from the rules' own words, without the
// engine's walkers. The confirmation (engine/confirm) and the reasons (engine/reasons.h) are
// both held against it.
#pragma once

#include <vector>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/reasons.h"

namespace zirvan::test {

// What the confirmation concludes from a list of matches, counted as it counts them: the first
// match, the last seeing at which three exact matches (FixedIndex) and three matches of any
// sort (FixedOpenIndex) stood, and whether the exact run was reached (fixed by all opinions).
struct Concluded {
    int first = -1;
    int fixed = -1;
    int open = -1;
    bool exactRun = false;
};

inline Concluded ConcludeFromMatches(const NetuniDay& entry, const std::vector<Match>& matches,
                                     const DefinitionsRecord& definitions) {
    Concluded c;
    int exact = 0;
    int hits = 0;
    const bool haflagah = entry.VesetKind == VesetInterval ||
                          entry.VesetKind == VesetAlternatingInterval ||
                          entry.VesetKind == VesetWeekly;
    for (const Match& m : matches) {
        if (m.How == MatchHow::Missed) {
            exact = 0;
            hits = 0;
            continue;
        }
        if (m.How == MatchHow::Exact) {
            ++exact;
        } else if (haflagah && definitions.V_DistanceOff == 1) {
            exact = 0;  // within an open flow, where that may not fix a haflagah
        }
        ++hits;
        if (c.first == -1 && (!haflagah || m.How == MatchHow::Exact)) {
            c.first = m.Seeing;
            hits = haflagah ? 1 : hits;  // a haflagah's run is counted from its first exact match
        }
        if (exact >= 3 && (!haflagah || m.How == MatchHow::Exact)) {
            c.fixed = m.Seeing;
            c.exactRun = true;
        }
        if (hits >= 3 && entry.VesetKind != VesetNewMonth) {
            c.open = m.Seeing;  // the new-month veset has no matches within a flow
        }
    }
    return c;
}

}  // namespace zirvan::test
