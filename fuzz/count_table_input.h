// One input of the fuzzer of the table of the count's events: arbitrary bytes read as that
// table, the events read reckoned into counts over a few seeings, and the events written as a
// table in both languages and read back. Shared by the fuzzer and by the test that replays the
// kept inputs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/count.h"
#include "storage/count_table.h"
#include "table_input.h"

namespace zirvan::fuzz {

// "" or what went wrong (a crash, a hang or a sanitizer report shows by itself).
inline std::string RunCountTableInput(const uint8_t* data, size_t size) {
    const DayRange range = TableRange();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CountEventsImport read = ReadCountTable(bytes, range);
    if (read.File != TableFileProblem::None && (!read.Events.empty() || !read.Problems.empty())) {
        return "a refused file still gives lines";
    }
    if (read.Problems.size() > kMaxProblemsKept || read.MoreProblems < 0 ||
        (read.MoreProblems > 0 && read.Problems.size() != kMaxProblemsKept)) {
        return "the problems kept are not within their limit";
    }
    if (read.Events.size() > static_cast<size_t>(kMaxTableRows)) {
        return "more rows read than the limit";
    }
    int lastLine = 0;
    std::vector<CountEvent> events;
    for (const TableCountEvent& e : read.Events) {
        const CountEvent& ev = e.Event;
        const auto kind = static_cast<int32_t>(ev.Kind);
        const auto part = static_cast<int32_t>(ev.Part);
        if (e.Line <= lastLine || ev.DayNumber < range.First || ev.DayNumber > range.Last ||
            kind < 0 || kind > 2 || part < 0 || part > 1 ||
            (ev.Kind != CountEventKind::Bedikah &&
             (ev.Part != BedikahPart::Morning || !ev.Clean))) {
            return "an event read is out of its ranges or out of line order";
        }
        lastLine = e.Line;
        events.push_back(ev);
    }
    for (const TableLanguage language : {TableLanguage::English, TableLanguage::Hebrew}) {
        const CountEventsImport back = ReadCountTable(CountTableText(events, language), range);
        if (back.File != TableFileProblem::None || !back.Problems.empty() ||
            back.Events.size() != events.size()) {
            return "the table of the events read does not read back whole";
        }
        for (size_t i = 0; i < events.size(); ++i) {
            if (back.Events[i].Event != events[i]) {
                return "the table of the events read reads back other events";
            }
        }
    }
    // The events reckoned over seeings at the first of them and a month after.
    ListDays seeings(4);
    if (!events.empty()) {
        for (const int32_t offset : {-5, 30}) {
            const int64_t day = int64_t{events.front().DayNumber} + offset;
            auto* seeing = new NetuniDay;
            MakeSeeing(*seeing, static_cast<int32_t>(day), offset < 0 ? 0 : 1, 5);
            AddSorted(seeings, seeing);
        }
    }
    for (const MinimumDays minimum : {MinimumDays::Four, MinimumDays::Five}) {
        for (const Count& count : ReckonCounts(seeings, events, minimum)) {
            if ((count.Hefsek.has_value() != count.ImmersionNight.has_value()) ||
                (count.Hefsek && count.CleanDays.size() != 7) ||
                (!count.Hefsek && !count.CleanDays.empty())) {
                return "a count out of its shape";
            }
        }
    }
    return "";
}

}  // namespace zirvan::fuzz
