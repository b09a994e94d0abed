// The days to keep of the established fixed vestot.
//
// Every fixed veset that stands (fixed, fixed with an open source or fixed in dispute, and not
// cancelled) says when the next seeing is expected; its days go into KeepingDaysList as copies
// of the veset entry moved to the day. The pass also tells its caller whether the latest
// seeing has just fixed a veset, which decides whether the average onah is kept.
#include <cstdint>
#include <memory>

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "engine/rules.h"

namespace zirvan {

namespace {

constexpr int32_t kEstablished = StFixed | StFixedOpen | StFixedDisputed;
constexpr int32_t kCancelledAny = StCancelled | StCancelledSameDate;

// A month number 6 can lie up to three years ahead (a leap year comes at least every third
// year), every other month within one; the search never needs more steps than this.
constexpr int32_t kMonthSearchLimit = 4 * 13 + 2;

bool TakesPart(const NetuniDay& entry) {
    return (entry.Status & kEstablished) != 0 && (entry.Status & kCancelledAny) == 0;
}

// A copy of the veset entry on the given day, with extra status bits, into the days to keep.
void KeepDay(ListDays& kept, const NetuniDay& entry, int64_t day, int32_t extraStatus) {
    auto copy = std::make_unique<NetuniDay>();
    CopyDay(*copy, entry);
    SetDate(*copy, ClampToInt32(day));
    copy->Status |= extraStatus;
    AddSorted(kept, copy.release());
}

// (n - L) is a multiple of the level; a level of 0 divides only 0.
bool InStepOfLevel(int64_t distance, int32_t level) {
    if (level == 0) {
        return distance == 0;
    }
    return distance % int64_t{level} == 0;
}

HDate DateOf(int64_t dayNumber) {
    HDate date;
    date.SetFromDayNumber(dayNumber, false);
    return date;
}

// Three days of a monthly date veset (kinds 2 and 6), counted by months from the month of the
// last seeing that bore it out.
void DateRule(ListDays& kept, const NetuniDay& entry, const NetuniDay& lastMatch) {
    const HDate origin = DateOf(entry.DayNumber);
    const int m0 = MonthsToMonthOf(lastMatch, origin);
    if (m0 < 0) {
        return;
    }
    int64_t months = m0;
    for (int k = 0; k < 3; ++k) {
        months += entry.Interval;
        HDate day = origin;
        day.AddMonths(ClampToInt32(months), ClampDay);
        KeepDay(kept, entry, day.DayNumber, 0);
    }
}

// Three new-month days (kind 14). A veset from the 30th, the eve of the new month, keeps the
// 30th where the month reached has one and the 1st of the month after in any case.
void NewMonthRule(ListDays& kept, const NetuniDay& entry, const NetuniDay& lastMatch) {
    const HDate origin = DateOf(entry.DayNumber);
    int64_t months = MonthsToRecord(lastMatch, origin);
    for (int k = 0; k < 3; ++k) {
        months += entry.Interval;
        HDate day = origin;
        day.AddMonths(ClampToInt32(months), ClampDay);
        int64_t dayNumber = day.DayNumber;
        if (day.Day > 28) {
            if (MonthLength(day.Month, day.Year) == 30) {
                KeepDay(kept, entry, dayNumber, 0);
            }
            dayNumber += 1;
        }
        KeepDay(kept, entry, dayNumber, 0);
    }
}

void AddDaysOf(Reckoning& reckoning, const NetuniDay& entry) {
    const ListDays& seeings = reckoning.SeeingList;
    ListDays& kept = reckoning.KeepingDaysList;
    const int n = seeings.Count();
    const NetuniDay& last = seeings[n - 1];
    const int lastMatch = LastMatchIndex(entry);
    const bool hasLastMatch = lastMatch >= 0 && lastMatch < n;
    const bool inStep = InStepOfLevel(int64_t{n} - lastMatch, entry.Level);

    switch (entry.VesetKind) {
        case VesetInterval: {
            const int counted = LastCountedSeeing(seeings);
            KeepDay(kept, entry, int64_t{seeings[counted].DayNumber} + entry.Interval - 1, 0);
            // Confirmed by the latest seeing only within its flow: keep also the day the
            // interval gives from the seeing before, each interval counted inclusively.
            if (reckoning.Definitions.haflagaFromRamban == 1 && entry.FixedIndex != n - 1 &&
                entry.FixedOpenIndex == n - 1) {
                const int before = PrevRegular(seeings, counted, 1);
                if (before >= 0) {
                    KeepDay(kept, entry,
                            int64_t{seeings[before].DayNumber} + 2 * int64_t{entry.Interval} - 2,
                            StFixedDisputed);
                }
            }
            break;
        }
        case VesetAlternatingInterval:
            if (inStep) {
                KeepDay(kept, entry, int64_t{last.DayNumber} + entry.Interval - 1, 0);
            }
            break;
        case VesetIntervalDilug:
        case VesetAlternatingIntervalDilug:
            // The next interval: the last one grown by the dilug step.
            if (entry.VesetKind == VesetIntervalDilug || inStep) {
                KeepDay(kept, entry,
                        int64_t{last.DayNumber} + last.Interval + entry.IntervalDelta - 1,
                        StOtherConcern);
            }
            break;
        case VesetWeekly:
            if (hasLastMatch) {
                for (int k = 1; k <= 3; ++k) {
                    KeepDay(
                        kept, entry,
                        int64_t{seeings[lastMatch].DayNumber} + k * (int64_t{entry.Interval} - 1),
                        0);
                }
            }
            break;
        case VesetDate:
            if (hasLastMatch) {
                DateRule(kept, entry, seeings[lastMatch]);
            }
            break;
        case VesetAlternatingDate:
            if (hasLastMatch && inStep) {
                DateRule(kept, entry, seeings[lastMatch]);
            }
            break;
        case VesetNewMonth:
            if (hasLastMatch) {
                NewMonthRule(kept, entry, seeings[lastMatch]);
            }
            break;
        default:  // dilug by date (both kinds) and any other kind keep no day
            break;
    }
}

}  // namespace

int LastCountedSeeing(const ListDays& seeings) {
    const int start = StartIndex(seeings);
    for (int i = seeings.Count() - 1; i > start; --i) {
        if (seeings[i].SeeingKind != KindNotForCalculation) {
            return i;
        }
    }
    return start;
}

int MonthsToMonthOf(const NetuniDay& seeing, const HDate& date) {
    for (int32_t m = 0; m <= kMonthSearchLimit; ++m) {
        if (date.MonthAfter(m, ClampDay) == seeing.HebMonth) {
            return m;
        }
    }
    return -1;  // a month number that no date bears
}

int AddFixedKeepingDays(Reckoning& reckoning, int& confirmedByLast, int& confirmedKind) {
    confirmedKind = 0;
    int bits = 0;
    const int n = reckoning.SeeingList.Count();
    for (int e = reckoning.FixedVestotList.Count() - 1; e >= 0; --e) {
        const NetuniDay& entry = reckoning.FixedVestotList[e];
        if (!TakesPart(entry)) {
            continue;
        }
        // The latest seeing is an exact match in a run of three or more: the entry nearest the
        // start of the list names the kind.
        if (n > 0 && (entry.Status & StFixed) != 0 && entry.FixedIndex == n - 1) {
            confirmedByLast = 1;
            confirmedKind = entry.VesetKind;
        }
        bits |= entry.Status & (StFixed | StFixedOpen);
        if (n > 0) {
            AddDaysOf(reckoning, entry);
        }
    }
    return bits;
}

}  // namespace zirvan
