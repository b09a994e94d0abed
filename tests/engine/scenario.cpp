#include "engine/scenario.h"

#include <cstdio>

#include "calendar/message_table.h"

namespace zirvan::test {

int32_t Heb(int32_t year, int32_t month, int32_t day) {
    return static_cast<int32_t>(DayNumberOf(year, month, day));
}

void LoadSeeings(ListDays& seeings, std::initializer_list<SeeingRow> rows) {
    seeings.Clear();
    for (const SeeingRow& row : rows) {
        auto* day = new NetuniDay;
        MakeSeeing(*day, row.dayNumber, row.onah, row.length);
        day->SeeingKind = row.kind;
        AddSorted(seeings, day);
    }
}

void LoadSeeingsAt(ListDays& seeings, std::initializer_list<int32_t> dayNumbers) {
    seeings.Clear();
    for (int32_t n : dayNumbers) {
        auto* day = new NetuniDay;
        MakeSeeing(*day, n, 0, 5);
        AddSorted(seeings, day);
    }
}

std::string Describe(const NetuniDay& d) {
    return "day " + std::to_string(d.DayNumber) + " (" + std::to_string(d.HebDay) + "/" +
           std::to_string(d.HebMonth) + "/" + std::to_string(d.HebYear) + ") onah " +
           std::to_string(d.Onah) + " len " + std::to_string(d.SeeingLength) + " kind " +
           std::to_string(d.SeeingKind) + " veset " + std::to_string(d.VesetKind) + " interval " +
           std::to_string(d.Interval) + " status 0x" +
           [](int32_t s) {
               char buf[16];
               std::snprintf(buf, sizeof buf, "%03x", static_cast<unsigned>(s));
               return std::string(buf);
           }(d.Status) +
           " source " + std::to_string(d.SourceIndex) + " level " + std::to_string(d.Level) +
           " first " + std::to_string(d.FirstMatchIndex) + " fixed " +
           std::to_string(d.FixedIndex) + " open " + std::to_string(d.FixedOpenIndex) + " group " +
           std::to_string(d.GroupId);
}

std::string Describe(const ListDays& list) {
    std::string s;
    for (int i = 0; i < list.Count(); ++i) {
        s += "  [" + std::to_string(i) + "] " + Describe(list[i]) + "\n";
    }
    return s;
}

void EngineTest::SetUp() {
    FillMessageTable(BuiltInMessages());
}

}  // namespace zirvan::test
