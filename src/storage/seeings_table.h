// The seeings as a table for spreadsheets, and the reading back of that table and of the
// program's own export (export.h).
//
// The table (SeeingsTableText) is UTF-8 text after a byte order mark, laid out by RFC 4180:
// comma-separated fields, a field put in double quotes (a quote inside doubled) only when it
// holds a comma, a quote, CR or LF, every record ending in CR LF. A header row names the
// columns; then one row per seeing, in list order:
//
//   civil date   ISO 8601 ("2024-10-03")
//   Hebrew date  DateText of the date, for the reader only: never read back
//   day number   DayNumber
//   onah         "night" or "day" (kOnahNames)
//   length       SeeingLength, in days
//   kind         "regular", "not for calculation" or "birth" (kSeeingKindNames)
//
// A table made by hand may add a column titled "time" (or "שעה") after these: the clock time
// the flow was seen, H:MM or HH:MM on a 24-hour clock, at her place. A row with a time may
// leave its onah blank; the caller works the onah out of the time and the sun at her place
// (place/table_clock.h), because the date of such a row is the date on the clock, and a seeing
// after sunset belongs to the night of the next day. The program never writes the time.
//
// The header and the words are English or Hebrew (kColumnTitles and the names tables); a
// value that has no word (a damaged record) is written as its number, which the reader
// refuses rather than guesses. The byte order mark lets a spreadsheet tell UTF-8 from the
// local code page without asking, which matters for the Hebrew texts.
//
// The reader (ReadSeeingsTable) takes any bytes and never trusts them. It accepts the table in
// either language (words compared without regard to the case of Latin letters, blanks around a
// field ignored), with comma, semicolon or tab between the fields as the first line shows,
// lines ending in CR LF, LF or CR; and the program's own export (UTF-16LE after FF FE, tab-
// separated, titled "FloatData"), which holds no length or kind: each of its seeings is taken
// as a regular seeing of kAssumedLength days. Each line that cannot be read gives one problem
// with its line number; the readable lines are returned, and nothing is changed anywhere until
// the caller decides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/netuni_day.h"

namespace zirvan {

using TableWord = BilingualName;

enum class TableLanguage { English, Hebrew };

// The column titles of the header row, in column order.
inline constexpr int kTableColumns = 6;
extern const TableWord kColumnTitles[kTableColumns];
// The title of the column of times that a table made by hand may add.
extern const TableWord kTimeColumnTitle;
// The column titles of the table of the count's events (count_table.h), which may follow the
// seeings in one file: the seeings are read up to its header row (a row whose first two fields
// are its first two titles, in either language), and no further.
inline constexpr int kCountTableColumns = 4;
extern const TableWord kCountColumnTitles[kCountTableColumns];

// The length of a seeing, in days, as a table may give it.
inline constexpr int32_t kMinSeeingLength = 1;
inline constexpr int32_t kMaxSeeingLength = 60;
// The length taken for each seeing of the program's own export, which has none.
inline constexpr int32_t kAssumedLength = 5;

// What the reader reads at most: a larger file is refused whole, and rows past the limit are
// not read (the lifetime of a woman's record is some 500 seeings).
inline constexpr std::size_t kMaxTableBytes = std::size_t{1} << 20;
inline constexpr int kMaxTableRows = 5000;
// The problems kept for the preview; the count of those beyond is kept instead.
inline constexpr std::size_t kMaxProblemsKept = 200;

// Gathers the problems of a table's lines and counts its rows, within the limits above: the
// first kMaxProblemsKept problems are kept and the rest counted; a row past kMaxTableRows is
// refused with Kind::TooManyRows. Import holds Problems ({line, kind, value}) and MoreProblems.
template <typename Import, typename Kind>
class TableCollector {
  public:
    explicit TableCollector(Import& result) : result_(result) {}

    void Problem(int line, Kind kind, std::string value = std::string()) {
        if (result_.Problems.size() < kMaxProblemsKept) {
            result_.Problems.push_back({line, kind, std::move(value)});
        } else {
            ++result_.MoreProblems;
        }
    }
    // Counts a row; false, with the problem given, when the limit is reached.
    bool TakeRow(int line) {
        if (rows_ >= kMaxTableRows) {
            Problem(line, Kind::TooManyRows, std::to_string(kMaxTableRows));
            return false;
        }
        ++rows_;
        return true;
    }

  private:
    Import& result_;
    int rows_ = 0;
};

// The table of seeings: the byte order mark, the header, one record per seeing.
std::string SeeingsTableText(const MPointerArray& seeings, TableLanguage language);

// The first and last day numbers a seeing may have (both included).
struct DayRange {
    int64_t First = 0;
    int64_t Last = 0;
};

// The minutes after midnight of a row that gives no time.
inline constexpr int32_t kNoTime = -1;

// One readable line: a seeing as the file gives it.
struct TableSeeing {
    int Line = 0;  // 1 is the first line of the file
    int32_t DayNumber = 0;
    int32_t Onah = 0;          // 0 night, 1 day; meaningless while OnahGiven is false
    int32_t SeeingLength = 0;  // kMinSeeingLength..kMaxSeeingLength
    int32_t SeeingKind = 0;    // SeeingKinds
    int32_t Time = kNoTime;    // minutes after midnight of the civil date, 0..1439
    bool OnahGiven = true;     // false only for a row with a time and a blank onah
    bool operator==(const TableSeeing&) const = default;
};

// Why a line could not be read (the first fault found in it).
enum class LineProblem {
    NotUtf8,            // the line's bytes are not UTF-8 (another encoding)
    TooFewFields,       // Value: the count of fields found
    UnclosedQuote,      // a quoted field runs to the end of the file
    TextAfterQuote,     // characters between a closing quote and the next separator
    BadDate,            // the civil date is not a date written YYYY-MM-DD (Value: as written)
    BadDayNumber,       // the day number is not a whole number
    DayNumberMismatch,  // the day number is not the civil date's (Value: the day number)
    DateOutOfRange,     // a date outside the DayRange (Value: the date as written)
    BadOnah,            // not one of the onah words
    BadLength,          // not a whole number within kMinSeeingLength..kMaxSeeingLength
    BadKind,            // not one of the kind words
    BadTime,            // the time is not H:MM or HH:MM on a 24-hour clock (Value: as written)
    TooManyRows,        // the rows from this line on were not read (Value: kMaxTableRows)
};

struct ImportProblem {
    int Line = 0;
    LineProblem Kind = LineProblem::NotUtf8;
    std::string Value;  // the field as written (at most 40 characters), or as said above
};

// Why nothing of a file could be read.
enum class TableFileProblem {
    None,
    Unreadable,      // cannot be opened or read, or is no regular file
    TooLarge,        // larger than kMaxTableBytes
    Empty,           // no line at all
    Utf16NotExport,  // UTF-16 text (either byte order) other than the program's own export
    NotText,         // NUL bytes: UTF-16 without a byte order mark, or no text at all
};

struct SeeingsImport {
    TableFileProblem File = TableFileProblem::None;
    bool OwnExport = false;  // the program's export: length and kind assumed
    std::vector<TableSeeing> Seeings;
    std::vector<ImportProblem> Problems;  // in line order, at most kMaxProblemsKept
    int MoreProblems = 0;                 // problems beyond those kept
    // The line of the header of the count's events that ended the seeings (their table
    // follows: ReadCountTable), or 0 when the file holds none.
    int EventsFrom = 0;
};

// Reads a table of seeings, or the program's export, from its bytes (see above).
SeeingsImport ReadSeeingsTable(std::string_view bytes, const DayRange& range);
// Reads the file at path: Unreadable, or TooLarge without reading past the limit, or
// ReadSeeingsTable of its bytes.
SeeingsImport ReadSeeingsFile(const std::string& path, const DayRange& range);
// The bytes of a table file at path, opened without blocking: None, Unreadable (no such file,
// no regular file, a failed read) or TooLarge (beyond kMaxTableBytes, from its size or as read).
TableFileProblem ReadTableFileBytes(const std::string& path, std::string& bytes);

// What an import would do to a list of seeings: the seeings to add, in file order, and those
// left out because a seeing of the same day and onah is in the list already or came earlier in
// the file. A seeing whose onah is not given is always among those to add: whether it repeats
// one is known only when she has chosen its onah.
struct ImportPlan {
    std::vector<TableSeeing> New;
    int AlreadyInList = 0;
    int RepeatedInFile = 0;
};
ImportPlan PlanImport(const SeeingsImport& read, const MPointerArray& seeings);

// Adds the seeings to the list in date order, each made as the entry dialog makes one.
void AddSeeings(ListDays& list, const std::vector<TableSeeing>& seeings);

}  // namespace zirvan
