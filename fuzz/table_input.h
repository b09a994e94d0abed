// One input of the fuzzer of the table of seeings: arbitrary bytes read as a table (or as the
// program's own export), the readable seeings planned against a small list and added to it,
// and the list written as a table in both languages and read back. Shared by the fuzzer and by
// the test that replays the kept inputs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/hdate.h"
#include "engine/netuni_day.h"
#include "storage/seeings_table.h"

namespace zirvan::fuzz {

// The years the entry dialog offers, 5767..5810.
inline DayRange TableRange() {
    return {NewYearDay(5767), NewYearDay(5811) - 1};
}

// "" or what went wrong (a crash, a hang or a sanitizer report shows by itself).
inline std::string RunTableInput(const uint8_t* data, size_t size) {
    const DayRange range = TableRange();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SeeingsImport read = ReadSeeingsTable(bytes, range);
    if (read.File != TableFileProblem::None && (!read.Seeings.empty() || !read.Problems.empty())) {
        return "a refused file still gives lines";
    }
    if (read.Problems.size() > kMaxProblemsKept || read.MoreProblems < 0 ||
        (read.MoreProblems > 0 && read.Problems.size() != kMaxProblemsKept)) {
        return "the problems kept are not within their limit";
    }
    int lastLine = 0;
    for (const TableSeeing& s : read.Seeings) {
        if (s.Line <= lastLine || s.DayNumber < range.First || s.DayNumber > range.Last ||
            (s.Onah != 0 && s.Onah != 1) || s.SeeingKind < KindRegular ||
            s.SeeingKind > KindBirth || s.SeeingLength < kMinSeeingLength ||
            s.SeeingLength > kMaxSeeingLength || s.Time < kNoTime || s.Time >= 24 * 60 ||
            (!s.OnahGiven && s.Time == kNoTime)) {
            return "a seeing read is out of its ranges or out of line order";
        }
        lastLine = s.Line;
    }
    if (read.Seeings.size() > static_cast<size_t>(kMaxTableRows)) {
        return "more rows read than the limit";
    }

    // The list the seeings join already holds the first of them, when there is one.
    ListDays list(8);
    if (!read.Seeings.empty()) {
        AddSeeings(list, {read.Seeings.front()});
    }
    const ImportPlan plan = PlanImport(read, list);
    if (plan.New.size() + static_cast<size_t>(plan.AlreadyInList + plan.RepeatedInFile) !=
        read.Seeings.size()) {
        return "the plan loses or doubles seeings";
    }
    AddSeeings(list, plan.New);
    for (const TableSeeing& again : PlanImport(read, list).New) {
        if (again.OnahGiven) {  // one whose onah is still to be chosen is always offered
            return "the same file adds seeings a second time";
        }
    }
    for (const TableLanguage language : {TableLanguage::English, TableLanguage::Hebrew}) {
        const SeeingsImport back = ReadSeeingsTable(SeeingsTableText(list, language), range);
        if (back.File != TableFileProblem::None || !back.Problems.empty() ||
            back.Seeings.size() != static_cast<size_t>(list.Count())) {
            return "the table of the seeings read does not read back whole";
        }
        for (int i = 0; i < list.Count(); ++i) {
            const TableSeeing& s = back.Seeings[static_cast<size_t>(i)];
            if (s.DayNumber != list[i].DayNumber || s.Onah != list[i].Onah ||
                s.SeeingLength != list[i].SeeingLength || s.SeeingKind != list[i].SeeingKind) {
                return "the table of the seeings read reads back other seeings";
            }
        }
    }
    return "";
}

}  // namespace zirvan::fuzz
