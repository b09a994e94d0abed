// The list of days to keep: the last step of every recomputation.
//
// KeepingDaysList gathers, in this order: the days of the fixed vestot; the days of the
// non-fixed interval and date vestot of the last seeings; the average onah (onah beinonit) of
// day 30, of the same date next month and of day 31 from the last seeing, unless the last
// seeing has just fixed a veset; and, when it has fixed a date veset, the same date next month
// of the earlier seeings whose date is still ahead.
#include <cstdint>
#include <memory>

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "engine/rules.h"

namespace zirvan {

namespace {

// Distance shown for the next-month date of an earlier seeing.
constexpr int32_t kEarlierSeeingDate = -5;

HDate DateOf(int64_t dayNumber) {
    HDate date;
    date.SetFromDayNumber(dayNumber, false);
    return date;
}

std::unique_ptr<NetuniDay> CopyOf(const NetuniDay& source) {
    auto copy = std::make_unique<NetuniDay>();
    CopyDay(*copy, source);
    return copy;
}

void Keep(Reckoning& reckoning, std::unique_ptr<NetuniDay> day) {
    AddSorted(reckoning.KeepingDaysList, day.release());
}

// True when the first kept day of the copy's date is in the copy's onah. The copy's kind is
// set to 0 for the search, so that the date alone finds the first day of that date.
bool AlreadyKept(const Reckoning& reckoning, NetuniDay& copy) {
    copy.VesetKind = 0;
    int index = -1;
    return FindSameOnah(reckoning.KeepingDaysList, copy, index);
}

// The non-fixed interval veset: counted from the last seeing and, while seeings not for
// calculation stand at the end, from each of them and from the seeing before them.
void KeepUnfixedInterval(Reckoning& reckoning, const NetuniDay& entry, int32_t stringent) {
    const ListDays& seeings = reckoning.SeeingList;
    for (int j = seeings.Count() - 1; j >= 0; --j) {
        const NetuniDay& from = seeings[j];
        auto copy = CopyOf(entry);
        SetDate(*copy, ClampToInt32(int64_t{from.DayNumber} + entry.Interval - 1));
        copy->Status |= stringent;
        const bool otherOnah =
            reckoning.Definitions.HaflagBefOnaLast == 1 && from.Onah != copy->Onah;
        std::unique_ptr<NetuniDay> second;
        if (otherOnah) {
            second = CopyOf(*copy);
            second->Onah = from.Onah;
        }
        Keep(reckoning, std::move(copy));
        if (second) {
            Keep(reckoning, std::move(second));
        }
        if (from.SeeingKind != KindNotForCalculation) {
            break;
        }
    }
}

// The non-fixed date veset on its date after the last seeing, plain and, by option, in its
// end-of-month form.
void KeepUnfixedDate(Reckoning& reckoning, const NetuniDay& entry, int32_t stringent) {
    for (const bool endOfMonth : {false, true}) {
        if (endOfMonth && reckoning.Definitions.LastMonthV != 1) {
            break;
        }
        HDate date = DateOf(entry.DayNumber);
        if (NextMonthDate(date, reckoning.SeeingList, endOfMonth) != 1) {
            continue;
        }
        auto copy = CopyOf(entry);
        SetDate(*copy, ClampToInt32(date.DayNumber));
        copy->Status |= stringent;
        Keep(reckoning, std::move(copy));
    }
}

// The average onah of day 30 (offset 29) or day 31 (offset 30) from the last seeing.
void KeepAverageOnahDay(Reckoning& reckoning, const NetuniDay& last, int64_t offset, int32_t kind,
                        int32_t interval) {
    auto copy = CopyOf(last);
    SetDate(*copy, ClampToInt32(int64_t{last.DayNumber} + offset));
    if (reckoning.Definitions.OnaBenonitAllDay == 1 || !AlreadyKept(reckoning, *copy)) {
        copy->VesetKind = kind;
        copy->Interval = interval;
        Keep(reckoning, std::move(copy));
    }
}

// The average onah of the same date next month. Where the next month lacks the day (the
// 30th), it is kept on the 29th only in the end-of-month custom.
void KeepAverageOnahByDate(Reckoning& reckoning, const NetuniDay& last) {
    auto copy = CopyOf(last);
    copy->Interval = 0;
    HDate date = DateOf(last.DayNumber);
    const int32_t day = date.Day;
    date.AddMonths(1, ClampDay);
    SetDate(*copy, ClampToInt32(date.DayNumber));
    if ((reckoning.Definitions.LastMonthV == 1 || date.Day == day) &&
        !AlreadyKept(reckoning, *copy)) {
        copy->VesetKind = VesetAverageByDate;
        copy->Interval = 1;
        Keep(reckoning, std::move(copy));
    }
}

// After a date veset fixed by the last seeing: the earlier seeings whose same date next month
// still lies after it, from the second-last seeing back.
void KeepEarlierSeeingDates(Reckoning& reckoning, int32_t stringent) {
    const ListDays& seeings = reckoning.SeeingList;
    const int64_t lastDay = seeings[seeings.Count() - 1].DayNumber;
    for (int j = seeings.Count() - 2; j >= 0; --j) {
        HDate date = DateOf(seeings[j].DayNumber);
        date.AddMonths(1, FailIfMissing);  // a missing day keeps the seeing's own day number
        const int64_t d = date.DayNumber;
        if (d == lastDay) {
            continue;
        }
        if (d < lastDay) {
            break;
        }
        auto copy = CopyOf(seeings[j]);
        SetDate(*copy, ClampToInt32(d));
        copy->VesetKind = VesetDate;
        copy->Status = stringent;
        copy->Interval = kEarlierSeeingDate;
        Keep(reckoning, std::move(copy));
    }
}

bool IsDateConfirmingKind(int32_t kind) {
    switch (kind) {
        case VesetDate:
        case VesetAlternatingDate:
        case VesetAlternatingDateDilug:
        case VesetWeekly:
        case VesetDateDilug:
        case VesetNewMonth:
            return true;
        default:
            return false;
    }
}

}  // namespace

void BuildKeepingDays(Reckoning& reckoning) {
    const ListDays& seeings = reckoning.SeeingList;
    if (seeings.Count() == 0) {
        return;
    }
    const NetuniDay& last = seeings[seeings.Count() - 1];

    int confirmedByLast = 0;
    int confirmedKind = 0;
    const int fixedBits = AddFixedKeepingDays(reckoning, confirmedByLast, confirmedKind);
    // A fixed veset that stands only with an open source makes the non-fixed days stringent.
    const int32_t stringent = (fixedBits & StFixedOpen) != 0 ? StStringent : 0;

    for (int u = 0; u < reckoning.UnfixedVestotList.Count(); ++u) {
        const NetuniDay& entry = reckoning.UnfixedVestotList[u];
        const int32_t kind = entry.VesetKind;
        if (kind == VesetInterval) {
            KeepUnfixedInterval(reckoning, entry, stringent);
        } else if (kind == VesetDate) {
            KeepUnfixedDate(reckoning, entry, stringent);
        } else if (kind >= VesetAlternatingInterval && kind <= VesetAlternatingDateDilug) {
            // Only interval and date entries are non-fixed; anything else means the list is
            // not what this step can read, so nothing more is added.
            reckoning.ShowMessage("Problem Accured");
            return;
        }
    }

    if (confirmedByLast == 0) {
        KeepAverageOnahDay(reckoning, last, 29, VesetAverage30, 30);
        KeepAverageOnahByDate(reckoning, last);
        if (reckoning.Definitions.V_31 == 1) {
            KeepAverageOnahDay(reckoning, last, 30, VesetAverage31, 31);
        }
    } else if ((fixedBits & StFixed) != 0 && IsDateConfirmingKind(confirmedKind)) {
        KeepEarlierSeeingDates(reckoning, stringent);
    }
}

int NextMonthDate(HDate& date, const ListDays& seeings, bool endOfMonth) {
    if (seeings.Count() == 0) {
        return -1;
    }
    const NetuniDay& lastSeeing = seeings[seeings.Count() - 1];
    HDate last = DateOf(lastSeeing.DayNumber);
    const bool lastMonthShort = last.MonthLength(last.Month) < 30;

    // The veset's day is still to come in the last seeing's month.
    if (date.Day > last.Day) {
        HDate within(last.Year, last.Month, date.Day);
        if (within.Day == 30 && lastMonthShort) {
            if (endOfMonth) {
                within.SetHebrewDate(last.Year, last.Month, 29);
            } else {
                within.AddMonths(1, ClampDay);
            }
        }
        date = within;
    }

    // Passed already, or within the last seeing's flow: the month after.
    if (last.Day >= date.Day ||
        date.DayNumber < int64_t{lastSeeing.DayNumber} + lastSeeing.SeeingLength) {
        if (date.Day == 30 && !endOfMonth && lastMonthShort) {
            last.AddMonths(1, ClampDay);
        }
        // No lowering here: a 30th in a month of 29 days denotes the 1st of the month after.
        last.SetHebrewDate(last.Year, last.Month, date.Day);
        date = last;
        return date.AddMonths(1, endOfMonth ? ClampDay : FailIfMissing);
    }
    return 1;
}

}  // namespace zirvan
