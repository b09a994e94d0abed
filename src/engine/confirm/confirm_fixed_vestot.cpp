// Fixed veset confirmation: for every candidate of one level, walk the seeings from the
// candidate's source seeing, count the runs of matches and of misses, and write the outcome
// into its Status (fixed, fixed with an open flow, fixed in dispute, fixed by all opinions, or
// uprooted) and into FirstMatchIndex, FixedIndex and FixedOpenIndex.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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

// The runs the haflagah confirmation counts along its walk.
struct IntervalCounts {
    int exact = 0;    // consecutive exact matches
    int matched = 0;  // consecutive matches, exact or within an open flow
    int misses = 0;   // consecutive misses (open matches too when fixing from them is off)
    int pure = 0;     // consecutive turns with no match at all
};

// What one turn wrote into the entry's indexes.
struct IntervalTurnSet {
    bool first = false;
    bool fixed = false;
    bool open = false;
};

// One turn of the haflagah walk counted into the runs and the entry.
[[gnu::always_inline]] inline IntervalTurnSet CountIntervalTurn(const IntervalTurn& turn,
                                                                bool weekly, bool distanceOff,
                                                                IntervalCounts& n,
                                                                NetuniDay& entry) {
    IntervalTurnSet set;
    const int c = turn.seeing;
    const int f = turn.found.index;
    bool openTurn = false;
    if (turn.found.kind == MatchKind::Exact) {
        ++n.exact;
        ++n.matched;
        n.misses = 0;
        n.pure = 0;
        if (entry.FirstMatchIndex == -1) {
            entry.FirstMatchIndex = f;
            set.first = true;
            n.matched = 1;
        }
    } else if (turn.found.kind == MatchKind::Open) {
        n.pure = 0;
        if (distanceOff) {
            n.exact = 0;
            ++n.misses;
        }
        ++n.matched;
        openTurn = true;
    } else {
        ++n.misses;
        ++n.pure;
        n.exact = 0;
        n.matched = 0;
    }

    if (n.exact >= kFixingRun) {
        if (weekly && n.exact == kFixingRun && (entry.Status & StFixed) == 0) {
            entry.Status |= StFixedDisputed;  // three weekly seeings: fixed in dispute
        } else {
            entry.Status |= StFixed;
            entry.Status &= ~StFixedDisputed;
        }
        entry.Status &= ~StFixedOpen;
        if (!openTurn) {
            entry.FixedIndex = c;
            set.fixed = true;
        }
        if ((entry.Status & StFixed) != 0) {
            entry.Status |= StFixedAll;
        }
    }
    if (n.matched >= kFixingRun) {
        entry.FixedOpenIndex = c;
        set.open = true;
    }
    return set;
}

// The outcome of the runs at the end of the walk.
int ConcludeInterval(const IntervalCounts& n, bool distanceOff, NetuniDay& entry) {
    if (n.exact == 0 && n.misses >= kFixingRun) {
        if (distanceOff || n.pure >= kFixingRun) {
            entry.Status &= ~(StFixed | StFixedOpen);  // uprooted
        } else {
            // The misses included matches within an open flow: fixed with an open flow.
            entry.Status |= StFixedOpen;
            entry.Status &= ~StFixed;
        }
    }
    return entry.Status & (StFixed | StFixedOpen | StFixedDisputed);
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
    IntervalCounts n;
    IntervalTurns turns(regular, definitions, entry);
    for (IntervalTurn turn; turns.Next(turn);) {
        CountIntervalTurn(turn, weekly, distanceOff, n, entry);
    }
    return ConcludeInterval(n, distanceOff, entry);
}

// The haflagah confirmation of entries of one kind, level and interval, whose walks share their
// tails: from the seeing a walk's turn starts at, the turns are the same for every such entry
// (IntervalTurns::Where), and the counting goes on the same for entries whose runs, status and
// whether a first match was found are alike there. The runs are compared held at what the
// counting tells apart (an exact run of 3 from a longer one, else at least 3 from fewer).
// Each walk leaves at every seeing it started a turn at what its own tail from there did, and a
// later walk that stands there alike takes that tail instead of walking it again. The entries of
// a recomputation's level share their interval often, and their walks run to the last seeing.
class SharedIntervalTails {
  public:
    explicit SharedIntervalTails(int count) : slots_(static_cast<size_t>(count)) {}

    // Forgets every tail, for entries of another interval.
    void Clear() {
        for (const int at : touched_) {
            slots_[static_cast<size_t>(at)].used = false;
        }
        touched_.clear();
    }

    int Confirm(const RegularSeeings& regular, const DefinitionsRecord& definitions,
                NetuniDay& entry) {
        ResetIndexes(entry);
        const bool weekly = entry.VesetKind == VesetWeekly;
        const bool distanceOff = definitions.V_DistanceOff == 1;
        const int count = regular.List().Count();
        IntervalCounts n;
        IntervalTurns turns(regular, definitions, entry);
        path_.clear();
        const Tail* joined = nullptr;
        for (IntervalTurn turn;;) {
            const IntervalTurns::Place place = turns.Where();
            if (place.seeing < 0 || place.seeing >= count) {
                break;
            }
            const Key key{place.day, Held(n), entry.Status, entry.FirstMatchIndex != -1};
            const Slot& slot = slots_[static_cast<size_t>(place.seeing)];
            if (slot.used && slot.key == key) {
                joined = &slot.tail;
                break;
            }
            if (!turns.Next(turn)) {
                break;
            }
            const IntervalTurnSet set = CountIntervalTurn(turn, weekly, distanceOff, n, entry);
            path_.push_back({place.seeing, key, turn.seeing, turn.found.index, set});
        }
        // The walk's own end, or the tail it joined taken into the entry.
        Tail tail{Held(n), entry.Status, -1, -1, -1};
        if (joined != nullptr) {
            tail = *joined;
            entry.Status = tail.status;
            n = tail.counts;
            if (tail.fixed >= 0) {
                entry.FixedIndex = tail.fixed;
            }
            if (tail.open >= 0) {
                entry.FixedOpenIndex = tail.open;
            }
            if (entry.FirstMatchIndex == -1) {
                entry.FirstMatchIndex = tail.first;
            }
        }
        // The tail from each turn walked, from the last back, for the walks after this one.
        for (size_t k = path_.size(); k-- > 0;) {
            const Step& step = path_[k];
            if (tail.fixed < 0 && step.set.fixed) {
                tail.fixed = step.seeing;
            }
            if (tail.open < 0 && step.set.open) {
                tail.open = step.seeing;
            }
            if (step.key.first) {
                tail.first = -1;  // read only by walks that have found their first match
            } else if (step.set.first) {
                tail.first = step.found;
            }
            Slot& slot = slots_[static_cast<size_t>(step.start)];
            if (!slot.used) {
                slot = {true, step.key, tail};
                touched_.push_back(step.start);
            }
        }
        return ConcludeInterval(n, distanceOff, entry);
    }

  private:
    static IntervalCounts Held(const IntervalCounts& n) {
        return {std::min(n.exact, kFixingRun + 1), std::min(n.matched, kFixingRun),
                std::min(n.misses, kFixingRun), std::min(n.pure, kFixingRun)};
    }
    struct Key {
        int64_t day;
        IntervalCounts counts;  // held
        int32_t status;
        bool first;  // a first match was found
        bool operator==(const Key& o) const {
            return day == o.day && counts.exact == o.counts.exact &&
                   counts.matched == o.counts.matched && counts.misses == o.counts.misses &&
                   counts.pure == o.counts.pure && status == o.status && first == o.first;
        }
    };
    // What a walk did from a turn on to its end: the runs (held) and the status it ended with,
    // the last FixedIndex and FixedOpenIndex it wrote and, for a walk that had found no match
    // before, the first match (-1 for none written).
    struct Tail {
        IntervalCounts counts;
        int32_t status;
        int fixed;
        int open;
        int first;
    };
    struct Slot {
        bool used = false;
        Key key{};
        Tail tail{};
    };
    struct Step {
        int start;  // the seeing the turn started at
        Key key;    // how the walk stood there
        int seeing;
        int found;
        IntervalTurnSet set;
    };
    std::vector<Slot> slots_;  // by the seeing a turn starts at
    std::vector<int> touched_;
    std::vector<Step> path_;
};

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

bool WalksByInterval(int32_t kind) {
    return kind == VesetInterval || kind == VesetWeekly || kind == VesetAlternatingInterval;
}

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
    // The haflagah walks by kind and interval, to share their tails; the others one by one.
    std::vector<NetuniDay*> walked;
    for (int i = reckoning.FixedVestotList.Count() - 1; i >= 0; --i) {
        NetuniDay& entry = reckoning.FixedVestotList[i];
        if (entry.Level != level) {
            continue;
        }
        if (WalksByInterval(entry.VesetKind)) {
            walked.push_back(&entry);
        } else {
            result |= ConfirmEntry(reckoning, regular, moves, entry);
        }
    }
    std::stable_sort(walked.begin(), walked.end(), [](const NetuniDay* a, const NetuniDay* b) {
        return std::pair{a->VesetKind, a->Interval} < std::pair{b->VesetKind, b->Interval};
    });
    std::optional<SharedIntervalTails> tails;
    for (size_t k = 0; k < walked.size(); ++k) {
        NetuniDay& entry = *walked[k];
        const bool sameAsBefore = k > 0 && walked[k - 1]->VesetKind == entry.VesetKind &&
                                  walked[k - 1]->Interval == entry.Interval;
        const bool sameAsNext = k + 1 < walked.size() &&
                                walked[k + 1]->VesetKind == entry.VesetKind &&
                                walked[k + 1]->Interval == entry.Interval;
        int status = 0;
        if (!sameAsBefore && !sameAsNext) {
            status = ConfirmIntervalIn(regular, reckoning.Definitions, entry);
        } else {
            if (!tails) {
                tails.emplace(reckoning.SeeingList.Count());
            } else if (!sameAsBefore) {
                tails->Clear();
            }
            status = tails->Confirm(regular, reckoning.Definitions, entry);
        }
        result |= entry.VesetKind == VesetAlternatingInterval ? 0 : status;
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
