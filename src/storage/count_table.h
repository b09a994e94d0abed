// The events of the count as a second table for spreadsheets, beside the table of seeings
// (seeings_table.h), and the reading back of that table.
//
// The table is UTF-8 text after a byte order mark, laid out as the seeings' table is (RFC 4180,
// every record ending in CR LF). A header row names the columns; then one row per event, in the
// order given:
//
//   date    ISO 8601, the date on the clock ("2024-10-03"): a hefsek and a bedikah are made by
//           day, on the date of their Hebrew day; an immersion, after nightfall, on the evening
//           before the Hebrew day whose night it is
//   event   "hefsek", "bedikah" or "immersion" (kCountEventNames)
//   part    "morning" or "afternoon" (kBedikahPartNames), bedikot only
//   result  "clean" or "not clean" (kBedikahResultNames), bedikot only
//
// The header and the words are English or Hebrew; a value that has no word (a damaged record)
// is written as its number, which the reader refuses rather than guesses.
//
// The reader (ReadCountTable) takes any bytes and never trusts them, within the same limits and
// with the same leniency as the reader of the seeings: either language, comma, semicolon or tab
// between the fields, any line end, the header optional. A text that begins with the table of
// seeings is read from the header of the events on (nothing, when there is none). Each line that
// cannot be read gives one problem with its line number; the readable lines are returned.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/count.h"
#include "storage/seeings_table.h"

namespace zirvan {

// kCountTableColumns and kCountColumnTitles, the columns' titles: seeings_table.h.

// The table of the events: the byte order mark, the header, one record per event.
std::string CountTableText(std::span<const CountEvent> events, TableLanguage language);
// The spreadsheet of her record: the table of seeings (SeeingsTableText), then, when there is
// any event, an empty line and the table of the events without its byte order mark. Without
// events it is the table of seeings alone, byte for byte.
std::string SeeingsAndCountText(const MPointerArray& seeings, std::span<const CountEvent> events,
                                TableLanguage language);

// Why a line of the events could not be read (the first fault found in it).
enum class CountLineProblem {
    NotUtf8,         // the line's bytes are not UTF-8
    TooFewFields,    // no event given (Value: the count of fields found)
    UnclosedQuote,   // a quoted field runs to the end of the file
    TextAfterQuote,  // characters between a closing quote and the next separator
    BadDate,         // the date is not a date written YYYY-MM-DD (Value: as written)
    DateOutOfRange,  // the Hebrew day of the event lies outside the DayRange (Value: the date)
    BadEvent,        // not one of the event words (Value: as written)
    MissingPart,     // a bedikah without its part
    BadPart,         // not one of the part words
    MissingResult,   // a bedikah without its result
    BadResult,       // not one of the result words
    TooManyRows,     // the rows from this line on were not read (Value: kMaxTableRows)
};

struct CountImportProblem {
    int Line = 0;
    CountLineProblem Kind = CountLineProblem::NotUtf8;
    std::string Value;  // the field as written (at most 40 characters), or as said above
};

// One readable line: an event, its DayNumber the Hebrew day (an immersion's the day after its
// date).
struct TableCountEvent {
    int Line = 0;
    CountEvent Event;
    bool operator==(const TableCountEvent&) const = default;
};

struct CountEventsImport {
    TableFileProblem File = TableFileProblem::None;
    std::vector<TableCountEvent> Events;
    std::vector<CountImportProblem> Problems;  // in line order, at most kMaxProblemsKept
    int MoreProblems = 0;                      // problems beyond those kept
};

// Reads a table of events from its bytes (see above). UTF-16 text is refused as Utf16NotExport,
// NUL bytes as NotText, more than kMaxTableBytes as TooLarge.
CountEventsImport ReadCountTable(std::string_view bytes, const DayRange& range);
// Reads the file at path: Unreadable, or TooLarge without reading past the limit, or
// ReadCountTable of its bytes.
CountEventsImport ReadCountFile(const std::string& path, const DayRange& range);

// The words of a problem for a message, in English: "line 4: the event is not hefsek, bedikah
// or immersion: 'bath'".
std::string CountProblemText(const CountImportProblem& problem);

}  // namespace zirvan
