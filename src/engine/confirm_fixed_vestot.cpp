// Fixed veset confirmation: for every candidate of one level, walk the seeings from the
// candidate's source seeing, count the runs of matches and of misses, and write the outcome
// into its Status (fixed, fixed with an open flow, fixed in dispute, fixed by all opinions, or
// uprooted) and into FirstMatchIndex, FixedIndex and FixedOpenIndex.
#include <algorithm>
#include <cstdint>

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "engine/rule_lookups.h"
#include "engine/rules.h"

namespace zirvan {

namespace {

// Runs of three make a veset fixed, and three misses uproot it.
constexpr int kFixingRun = 3;

// A new-month seeing counts only when it lies more than 28 days after the last hit.
constexpr int64_t kNewMonthQuietDays = 28;
constexpr int64_t kMissedMonthDays = 29;

void ResetIndexes(NetuniDay& entry) {
    entry.FirstMatchIndex = -1;
    entry.FixedIndex = -1;
    entry.FixedOpenIndex = -1;
}

int StartOfWalk(const NetuniDay& entry) {
    return entry.SourceIndex < 0 ? 0 : entry.SourceIndex;
}

// The step from one examined seeing to the next, in regular seeings.
int LevelOf(const NetuniDay& entry) {
    return entry.Level < 1 ? 1 : entry.Level;
}

// ConfirmIntervalVeset over the given lookups of the regular seeings.
int ConfirmIntervalIn(const RegularSeeings& regular, const DefinitionsRecord& definitions,
                      NetuniDay& entry) {
    const ListDays& seeings = regular.List();
    ResetIndexes(entry);
    const bool weekly = entry.VesetKind == VesetWeekly;
    // Open matches are sought when fixing from an open flow is on (the option off), and
    // count against the run only when it is off (the option on).
    const int openFlag = definitions.V_DistanceOff == 0 ? 1 : 0;
    const bool distanceOff = definitions.V_DistanceOff == 1;
    const int count = seeings.Count();

    int exact = 0;    // consecutive exact matches
    int matched = 0;  // consecutive matches, exact or within an open flow
    int misses = 0;   // consecutive misses (open matches too when fixing from them is off)
    int pure = 0;     // consecutive turns with no match at all
    int64_t day = entry.DayNumber;  // the weekly veset's expected day

    for (int c = StartOfWalk(entry); c < count; c = regular.Next(c, LevelOf(entry))) {
        int match = 0;
        int f = -1;
        if (weekly) {
            f = FindDayMatch(day, c, 1, seeings, match, 0, 1);
            day += int64_t{entry.Interval} - 1;
        } else {
            f = FindIntervalIn(regular, entry.Interval, c, entry.Level, openFlag,
                               definitions.PithTauva, match, 1, definitions);
        }
        if (f < 0) {
            match = 0;
        }
        if (f > c) {
            c = f;
        }

        bool openTurn = false;
        if (match == 1) {
            ++exact;
            ++matched;
            misses = 0;
            pure = 0;
            if (entry.FirstMatchIndex == -1) {
                entry.FirstMatchIndex = f;
                matched = 1;
            }
        } else if (match == 2) {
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

// ConfirmDateVeset over the given lookups of the regular seeings.
int ConfirmDateIn(const RegularSeeings& regular, MonthMoves& moves,
                  const DefinitionsRecord& definitions, NetuniDay& entry) {
    const ListDays& seeings = regular.List();
    ResetIndexes(entry);
    const bool vDate = definitions.V_date == 1;
    const int count = seeings.Count();
    const int32_t step = entry.Interval;  // months

    int misses = 0;
    int exact = 0;  // consecutive matches on the date in the veset's onah
    int hits = 0;   // consecutive matches of any accepted sort
    HDate sought = RecordDate(entry);
    int64_t extra = 0;  // months carried on by moves that found no such day

    for (int c = StartOfWalk(entry); c < count; c = regular.Next(c, LevelOf(entry))) {
        int match = 0;
        const int f = FindMonthMatchIn(regular, moves, sought, c, vDate ? 1 : 0, 0, match, step, 1);
        if (f < 0) {
            match = 0;
        }
        if (f > 0) {
            c = f;
        }

        // A failed move leaves the date in the new month with its old day number, which the
        // next turn seeks again; the months it missed are added to the next move.
        if (moves.AddMonths(sought, ClampToInt32(int64_t{step} + extra), FailIfMissing) < 0) {
            ++extra;
        } else {
            extra = 0;
        }

        const bool sameOnah = match == 1 && seeings[f].Onah == entry.Onah;
        const bool hit = (vDate && match == 2) || sameOnah ||
                         (match == 1 && vDate && seeings[f].Onah < entry.Onah);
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

NewMonthTurns::NewMonthTurns(const ListDays& seeings, const NetuniDay& entry)
    : seeings_(seeings),
      level_(LevelOf(entry)),
      step_(entry.Interval),
      own_(RecordDate(entry)),
      next_(std::max<int64_t>(int64_t{entry.SourceIndex} - 3 * int64_t{LevelOf(entry)}, 0)) {}

int64_t NewMonthTurns::Next(bool& hit) {
    for (; next_ < seeings_.Count(); next_ += level_) {
        const int64_t i = next_;
        const NetuniDay& seeing = seeings_[static_cast<int>(i)];
        if (int64_t{seeing.DayNumber} <= lastHit_ + kNewMonthQuietDays) {
            continue;  // within a month of the last hit: passed over
        }
        hit = false;
        if (seeing.NewMonth == 1) {
            // The gap is measured from the seeing before this one while a run is going on,
            // else from the veset's own date.
            const HDate from =
                hits_ != 0 && i != 0 ? RecordDate(seeings_[static_cast<int>(i - 1)]) : own_;
            const int64_t gap = from.MonthsBetween(RecordDate(seeing));
            // A step of 0 months is a multiple only of a gap of 0.
            hit = hits_ == 0 ? (step_ == 0 ? gap == 0 : gap % step_ == 0) : gap == step_;
        }
        if (hit) {
            ++hits_;
            lastHit_ = seeing.DayNumber;
        } else {
            lastHit_ += kMissedMonthDays;
            hits_ = 0;
        }
        next_ += level_;
        return i;
    }
    return -1;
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
