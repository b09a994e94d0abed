// The rules that Recompute runs, each in its place.
//
// Every rule reads SeeingList (passed as the list of seeings) and the global Definitions at the
// moment it runs, and adds results only through AddExpectedDay or by copying records into
// KeepingDaysList. Searches answer an index into the list of seeings, or -1, and a match kind:
// 1 exact, 2 within a seeing still running (an open flow).
//
// Day-number arithmetic is done in 64 bits; a value stored back into a record's 32-bit field
// saturates (ClampToInt32). Every loop is bounded by the list's count or by a fixed number of
// months, whatever the records hold.
#pragma once

#include <cstdint>

#include "calendar/hdate.h"
#include "engine/netuni_day.h"

namespace zirvan {

// Interval vestot: kind 1 at level 1, kind 3 at higher levels, the weekly veset (kind 10).
void IntervalVestot(ListDays& list, int level);
// The seeing at which the interval target recurs after the seeing at index, or -1.
int FindInterval(int64_t target, int index, int level, int openFlag, const ListDays& list,
                 int sumFlag, int& matchKind, int noAdvance);
// The record that lies on (or whose flow covers) a given day, or -1.
int FindDayMatch(int64_t day, int index, int openFlag, const ListDays& list, int& matchKind,
                 int64_t interval, int noAdvance);

// Monthly date vestot: kinds 2 and 6 (date pattern) and 14 (new-month pattern).
void MonthlyDateVestot(ListDays& list, int level, int start);
// The month step from the record at index to the level-th next regular seeing, or -1.
int MonthsToNext(int index, const ListDays& list, int level);
// The regular seeing at which date, moved on by months, recurs; or -1.
int FindMonthMatch(const HDate& date, int index, int openFlag, const ListDays& list,
                   int clampFlag, int& matchKind, int months, int noAdvance);
// MonthsBetween from fromDate to the date of record.
int MonthsToRecord(const NetuniDay& record, const HDate& fromDate);

// Non-fixed vestot of the last seeings, into UnfixedVestotList.
void UnfixedVestot(ListDays& list);
int ShortIntervalClosed(int index, const ListDays& list);
int AnniversariesInsideSeeings(int index, const ListDays& list, int months);

// Fixed veset confirmation of the entries of one level; returns the union of status bits.
int ConfirmFixedVestot(ListDays& seeings, int level);
int ConfirmIntervalVeset(const ListDays& seeings, NetuniDay& entry);
int ConfirmDateVeset(const ListDays& seeings, NetuniDay& entry);
int ConfirmNewMonthVeset(const ListDays& seeings, NetuniDay& entry);
// The larger of FixedIndex and FixedOpenIndex.
int LastMatchIndex(const NetuniDay& entry);

// Superseded fixed vestot: the cancelled marks.
void CancelSupersededVestot(ListDays& seeings);

// Dilug by interval (kinds 12 and 7) and by date (kinds 13 and 8).
void FindIntervalDilug(ListDays& seeings, int level, int first);
void FindDateDilug(ListDays& seeings, int level, int first);

// The level candidate filter; returns the count of FixedVestotList after it.
int FilterLevelCandidates(int previousCount, int level, int kind);

// Keeping days of the fixed vestot; returns the union of StFixed and StFixedOpen over them.
int AddFixedKeepingDays(const ListDays& seeings, int& confirmedByLast, int& confirmedKind);
int LastCountedSeeing(const ListDays& seeings);
int MonthsToMonthOf(const NetuniDay& seeing, const HDate& date);

// The list of days to keep.
void BuildKeepingDays(const ListDays& seeings);
int NextMonthDate(HDate& date, const ListDays& seeings, bool endOfMonth);

}  // namespace zirvan
