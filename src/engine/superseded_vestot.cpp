// Superseded fixed vestot.
//
// Once a veset has become fixed, older or parallel vestot lose their force: a veset that a later
// fixed veset has overtaken no longer returns ("בוטל - לא חוזר וניעור"), and of two entries that
// describe the same veset only one is kept ("בוטל זהה לתאריך"). The entries are only marked;
// they stay in FixedVestotList and in the fixed-vestot view, and the keeping days skip them.
//
// Runs once per recomputation, at level 1, after the confirmation has set the status and the
// index fields of the level-1 entries.
#include <cstdint>

#include "engine/rules.h"

namespace zirvan {

namespace {

constexpr int32_t kCancelledAny = StCancelled | StCancelledSameDate;

bool IsCancelled(const NetuniDay& entry) {
    return (entry.Status & kCancelledAny) != 0;
}

// The Hebrew day of the month of an entry's date.
int32_t HebrewDayOf(const NetuniDay& entry) {
    HDate date;
    date.SetFromDayNumber(entry.DayNumber, false);
    return date.Day;
}

// Of two entries that describe one veset, the one found later is the duplicate: P when Q's
// first match came before P's, else Q.
void MarkLaterTwin(NetuniDay& p, NetuniDay& q) {
    if (q.FirstMatchIndex < p.FirstMatchIndex) {
        p.Status |= StCancelledSameDate;
    } else {
        q.Status |= StCancelledSameDate;
    }
}

// A new-month veset overtakes a plain date veset on a new-month day that was established no
// later than it.
void CancelDateVestotOfNewMonth(ListDays& vestot) {
    for (int r = vestot.Count() - 1; r >= 0; --r) {
        if (vestot[r].VesetKind != VesetNewMonth) {
            continue;
        }
        const NetuniDay& newMonth = vestot[r];
        for (int q = vestot.Count() - 1; q >= 0; --q) {
            NetuniDay& date = vestot[q];
            if (date.VesetKind != VesetDate || date.Status != StFixed || date.NewMonth != 1) {
                continue;
            }
            if (date.FirstMatchIndex <= newMonth.FirstMatchIndex ||
                date.FixedIndex <= newMonth.FixedIndex) {
                date.Status |= StCancelledSameDate;
            }
        }
    }
}

// A veset fixed by all opinions overtakes every veset whose last confirming seeing came before
// it was established, and of two entries for the same veset keeps the one found first.
void CancelOvertakenByFixedAll(ListDays& vestot) {
    for (int pi = vestot.Count() - 1; pi >= 0; --pi) {
        // P qualifies as it stands at the start of its turn; a mark it receives during its own
        // turn does not end the turn.
        if ((vestot[pi].Status & StFixedAll) == 0 || IsCancelled(vestot[pi])) {
            continue;
        }
        NetuniDay& p = vestot[pi];
        const int64_t pLast = LastMatchIndex(p);
        for (int qi = vestot.Count() - 1; qi >= 0; --qi) {
            if (qi == pi || IsCancelled(vestot[qi])) {
                continue;
            }
            NetuniDay& q = vestot[qi];
            const int64_t qLast = LastMatchIndex(q);
            if (qLast <= p.FirstMatchIndex) {
                q.Status |= StCancelled;
                continue;
            }
            if (qLast + 3 <= p.FixedIndex) {
                q.Status |= StCancelled;
                continue;
            }
            // Q was still in force while P was being established.
            if (qLast == pLast && p.VesetKind == VesetDate && q.VesetKind == VesetDate &&
                p.Interval == q.Interval && HebrewDayOf(p) == HebrewDayOf(q)) {
                MarkLaterTwin(p, q);
            }
            if (q.FixedIndex == p.FixedIndex && q.VesetKind == p.VesetKind && q.Level == p.Level &&
                q.Interval == p.Interval) {
                MarkLaterTwin(p, q);
            }
        }
    }
}

}  // namespace

void CancelSupersededVestot(ListDays& fixedVestot) {
    CancelDateVestotOfNewMonth(fixedVestot);
    CancelOvertakenByFixedAll(fixedVestot);
}

}  // namespace zirvan
