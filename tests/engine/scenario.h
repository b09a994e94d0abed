// Scenarios of seeings for the tests of the rules: each test reckons in a reckoning of its own,
// a table of seeings becomes its SeeingList, and its definitions start from their defaults.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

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

// Replaces the seeings of a list with the rows, as the load of the data file makes them.
void LoadSeeings(ListDays& seeings, std::initializer_list<SeeingRow> rows);
// Seeings at the given day numbers, all regular, night, length 5.
void LoadSeeingsAt(ListDays& seeings, std::initializer_list<int32_t> dayNumbers);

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
