// The rules that Recompute runs, each in its place.
//
// A rule that reads the definitions or adds results takes the reckoning: it reads its
// SeeingList and Definitions at the moment it runs, and adds results to its lists only through
// AddExpectedDay or by copying records into its KeepingDaysList. The searches and checks that
// only read seeings take the list of seeings (and the definitions, where an option steers
// them). Searches answer an index into the list of seeings, or -1, and a match kind:
// 1 exact, 2 within a seeing still running (an open flow).
//
// Day-number arithmetic is done in 64 bits; a value stored back into a record's 32-bit field
// saturates (ClampToInt32). Every loop is bounded by the list's count or by a fixed number of
// months, whatever the records hold.
#pragma once

#include <cstdint>

#include "calendar/hdate.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"

namespace zirvan {

// Interval vestot: kind 1 at level 1, kind 3 at higher levels, the weekly veset (kind 10).
void IntervalVestot(Reckoning& reckoning, int level);
// The seeing at which the interval target recurs after the seeing at index, or -1.
// The search for distant seeings is steered by definitions.KavuaBigAfterSamll.
int FindInterval(int64_t target, int index, int level, int openFlag, const ListDays& list,
                 int sumFlag, int& matchKind, int noAdvance, const DefinitionsRecord& definitions);
// The record that lies on (or whose flow covers) a given day, or -1.
int FindDayMatch(int64_t day, int index, int openFlag, const ListDays& list, int& matchKind,
                 int64_t interval, int noAdvance);

// Monthly date vestot: kinds 2 and 6 (date pattern) and 14 (new-month pattern).
void MonthlyDateVestot(Reckoning& reckoning, int level, int start);
// The month step from the record at index to the level-th next regular seeing, or -1.
int MonthsToNext(int index, const ListDays& list, int level);
// The regular seeing at which date, moved on by months, recurs; or -1.
int FindMonthMatch(const HDate& date, int index, int openFlag, const ListDays& list, int clampFlag,
                   int& matchKind, int months, int noAdvance);
// MonthsBetween from fromDate to the date of record.
int MonthsToRecord(const NetuniDay& record, const HDate& fromDate);

// Non-fixed vestot of the last seeings, into UnfixedVestotList.
void UnfixedVestot(Reckoning& reckoning);
int ShortIntervalClosed(int index, const ListDays& list);
int AnniversariesInsideSeeings(int index, const ListDays& list, int months);

// Fixed veset confirmation of the entries of one level; returns the union of status bits.
int ConfirmFixedVestot(Reckoning& reckoning, int level);
int ConfirmIntervalVeset(const ListDays& seeings, const DefinitionsRecord& definitions,
                         NetuniDay& entry);
int ConfirmDateVeset(const ListDays& seeings, const DefinitionsRecord& definitions,
                     NetuniDay& entry);
int ConfirmNewMonthVeset(const ListDays& seeings, NetuniDay& entry);
// The larger of FixedIndex and FixedOpenIndex.
int LastMatchIndex(const NetuniDay& entry);

// Superseded fixed vestot: the cancelled marks on the entries of FixedVestotList.
void CancelSupersededVestot(ListDays& fixedVestot);

// Dilug by interval (kinds 12 and 7) and by date (kinds 13 and 8).
void FindIntervalDilug(Reckoning& reckoning, int level, int first);
void FindDateDilug(Reckoning& reckoning, int level, int first);
// FindDateDilug over the month gaps and day steps that an earlier FindDateDilug of the same
// recomputation wrote into the seeings, unchanged since.
void FindDateDilugPrepared(Reckoning& reckoning, int level, int first);

// The level candidate filter over FixedVestotList; returns its count after it. When dropped is
// given, it is set to whether the level's candidates of the kind were removed (else they stay,
// tied into one group, and only level-1 entries may have been removed).
int FilterLevelCandidates(Reckoning& reckoning, int previousCount, int level, int kind,
                          bool* dropped = nullptr);
// The plain (level-1) kind each alternating kind's strands stand in for once tied; 0 for a kind
// that has none.
int32_t TwinKind(int kind);

// Keeping days of the fixed vestot; returns the union of StFixed and StFixedOpen over them.
int AddFixedKeepingDays(Reckoning& reckoning, int& confirmedByLast, int& confirmedKind);
int LastCountedSeeing(const ListDays& seeings);
int MonthsToMonthOf(const NetuniDay& seeing, const HDate& date);

// The list of days to keep.
void BuildKeepingDays(Reckoning& reckoning);
int NextMonthDate(HDate& date, const ListDays& seeings, bool endOfMonth);

}  // namespace zirvan
