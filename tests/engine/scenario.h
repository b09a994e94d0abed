// Scenarios of seeings for the tests of the rules: each test reckons in a reckoning of its own,
// a table of seeings becomes its SeeingList, and its definitions start from their defaults.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "calendar/hdate.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"

namespace zirvan::test {

// Day number of a Hebrew date (month numbering 1 Tishri .. 13 Elul, 6 Adar I, 7 Adar / Adar II).
int32_t Heb(int32_t year, int32_t month, int32_t day);

struct SeeingRow {
    int32_t dayNumber;
    int32_t onah = 0;    // 0 night, 1 day
    int32_t length = 5;  // days of the flow
    int32_t kind = 0;    // 0 regular, 1 not for calculation, 2 birth date
};

// Replaces the seeings of a list with the rows, as the load of the data file makes them. The one
// way the tests of the rules fill a list of seeings.
void LoadSeeings(ListDays& seeings, const std::vector<SeeingRow>& rows);
// The seeings of a generated history (tests/reckoning/histories.h) as rows.
struct History;
std::vector<SeeingRow> HistoryRows(const History& history);
// Generated histories number 0 .. count - 1, each recomputed four times, with Or Zarua and with
// the whole-day average onah each way over the history's own definitions; see is given each
// reckoning and a line naming it, for messages.
void ForEachReckonedHistory(uint64_t count,
                            const std::function<void(const Reckoning&, const std::string&)>& see);
// Seeings at the given day numbers, all regular, night, length 5.
void LoadSeeingsAt(ListDays& seeings, std::initializer_list<int32_t> dayNumbers);

// Records a damaged or hostile file may hold: day numbers at the 32-bit extremes, one date twice,
// lengths of 0 and below, onot and kinds out of range.
std::vector<SeeingRow> HostileSeeings();

// A seeing given by its distance in days from the first day of a scenario.
struct SeeingAt {
    int32_t offset;
    int32_t onah = 0;
    int32_t length = 5;
    int32_t kind = 0;
};
// The rows of seeings given by their distance from base.
std::vector<SeeingRow> RowsFrom(int32_t base, const std::vector<SeeingAt>& seeings);

// An entry a rule is expected to add to FixedVestotList, as a row of a table.
struct ExpectedVeset {
    int32_t kind;
    int32_t interval;
    int32_t status;
    int32_t source;  // index in SeeingList; the entry is a copy of that record
    int32_t level = 1;
    int32_t first = -1;  // FirstMatchIndex
    int32_t fixed = -1;  // FixedIndex
    int32_t open = -1;   // FixedOpenIndex
};

// The one check of the entries the rules add: the reckoning's FixedVestotList holds exactly the
// expected entries, in this order, with no group (the level filter has not run), each a copy of
// its source seeing (its date, onah, interval delta, month gap and day step).
void ExpectFixedVestot(const Reckoning& reckoning, const std::vector<ExpectedVeset>& expected);
// Every index an entry of FixedVestotList holds is -1 or names a record of SeeingList.
void ExpectIndexesInRange(const Reckoning& reckoning);

// One line describing a record, for failure messages.
std::string Describe(const NetuniDay& day);
// Every record of a list, one per line.
std::string Describe(const ListDays& list);

// A fresh reckoning (empty lists, the default definitions) and the built-in message table. The
// parts of the reckoning go by their own names.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;

    Reckoning reckoning;
    ListDays& SeeingList = reckoning.SeeingList;
    ListDays& FixedVestotList = reckoning.FixedVestotList;
    ListDays& UnfixedVestotList = reckoning.UnfixedVestotList;
    ListDays& KeepingDaysList = reckoning.KeepingDaysList;
    DefinitionsRecord& Definitions = reckoning.Definitions;
};

}  // namespace zirvan::test
