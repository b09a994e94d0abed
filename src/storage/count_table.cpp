/*
 * Writes count events as a table of text and reads such a table back, in English or Hebrew words.
 * CountTableText and ReadRow mirror each other: the column order, the word lists indexed by enum
 * value and the one-day shift of an immersion must change in both together. Reading goes from the
 * file's bytes through ReadCountTable, which refuses what is not usable text, to ReadTable, which
 * picks out the headers and passes the other lines to ReadRow. A bad line becomes a problem in the
 * result and does not stop the lines after it.
 */
#include "storage/count_table.h"

#include <utility>

#include "calendar/civil_date.h"
#include "storage/table_records.h"
#include "storage/utf16.h"

namespace zirvan {

namespace {

using namespace table;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Positions in a row, and also indexes into kCountColumnTitles, so both must keep the same order.
enum Column { ColDate = 0, ColEvent, ColPart, ColResult };

const char* WordOf(const TableWord& word, TableLanguage language) {
    return language == TableLanguage::Hebrew ? word.Hebrew : word.English;
}

template <std::size_t N>
std::string WordOrNumber(const TableWord (&words)[N], int64_t value, TableLanguage language) {
    // The value is the index into words; without a name there, its digits are written, so nothing
    // is lost from view.
    const TableWord* word = NameAt(words, value);
    return word != nullptr ? WordOf(*word, language) : std::to_string(value);
}

bool IsTitle(const Record& record, std::size_t column, const TableWord& title) {
    // A short line simply has no such title; the test also guards the index below.
    if (record.Fields.size() <= column) {
        return false;
    }
    const std::string_view field = Trim(record.Fields[column]);
    return SameWord(field, title.English) || field == title.Hebrew;
}

// Two titles are asked for, since a date title alone could as well head another table.
bool IsCountHeader(const Record& record) {
    return IsTitle(record, ColDate, kCountColumnTitles[ColDate]) &&
           IsTitle(record, ColEvent, kCountColumnTitles[ColEvent]);
}

using Collector = TableCollector<CountEventsImport, CountLineProblem>;

// Stops at the first fault, so a line gives at most one problem from here. The event is to be used
// only when this returns true: it may be half filled otherwise.
bool ReadRow(const Record& record, const DayRange& range, Collector& collector, CountEvent& event) {
    const int line = record.Line;
    if (!ReadableRecord<CountLineProblem>(record, collector)) {
        return false;
    }
    const std::vector<std::string>& f = record.Fields;
    // Date and event are enough for a hefsek or an immersion; part and result are asked for
    // further down, for a bedikah only.
    if (f.size() < 2) {
        collector.Problem(line, CountLineProblem::TooFewFields, std::to_string(f.size()));
        return false;
    }
    const std::string_view written = Trim(f[ColDate]);
    CivilDate date;
    if (!ParseIsoDate(written, date)) {
        collector.Problem(line, CountLineProblem::BadDate, ShownValue(written));
        return false;
    }
    // The index of the word is the enum's value, in whichever language it was written.
    const int kind = WordIndex(f[ColEvent], kCountEventNames);
    if (kind < 0) {
        collector.Problem(line, CountLineProblem::BadEvent, ShownValue(f[ColEvent]));
        return false;
    }
    event = CountEvent{};
    event.Kind = static_cast<CountEventKind>(kind);
    // An immersion after nightfall belongs to the night of the next Hebrew day.
    const int64_t day = DayNumberFromCivil(date.Year, date.Month, date.Day) +
                        (event.Kind == CountEventKind::Immersion ? 1 : 0);
    // The shifted day is what is tested: an immersion dated on the last day of the range falls
    // outside it. The int32_t limits are tested as well, so that the cast below cannot change the
    // number.
    if (day < range.First || day > range.Last || day < INT32_MIN || day > INT32_MAX) {
        collector.Problem(line, CountLineProblem::DateOutOfRange, ShownValue(written));
        return false;
    }
    event.DayNumber = static_cast<int32_t>(day);
    if (event.Kind != CountEventKind::Bedikah) {
        return true;  // a part or a result of another event is read by nothing
    }
    // A row cut short and a row with a blank field are treated alike, both as a missing part.
    const std::string_view part = f.size() > ColPart ? Trim(f[ColPart]) : std::string_view();
    if (part.empty()) {
        collector.Problem(line, CountLineProblem::MissingPart);
        return false;
    }
    const int partIndex = WordIndex(part, kBedikahPartNames);
    if (partIndex < 0) {
        collector.Problem(line, CountLineProblem::BadPart, ShownValue(part));
        return false;
    }
    const std::string_view result = f.size() > ColResult ? Trim(f[ColResult]) : std::string_view();
    if (result.empty()) {
        collector.Problem(line, CountLineProblem::MissingResult);
        return false;
    }
    const int resultIndex = WordIndex(result, kBedikahResultNames);
    if (resultIndex < 0) {
        collector.Problem(line, CountLineProblem::BadResult, ShownValue(result));
        return false;
    }
    event.Part = static_cast<BedikahPart>(partIndex);
    // Index 1 is the clean result and index 0 the other, as CountTableText writes them.
    event.Clean = resultIndex == 1;
    return true;
}

bool IsSeeingsHeader(const Record& record) {
    return IsTitle(record, 0, kColumnTitles[0]);
}

void ReadTable(std::string_view text, const DayRange& range, CountEventsImport& result) {
    // The mark would otherwise cling to the first field and hide the title or date in it.
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        text.remove_prefix(kUtf8Bom.size());
    }
    Collector collector(result);
    RecordReader reader(text, SeparatorOf(text));
    Record record;
    bool first = true;
    bool anyLine = false;
    bool seeingsFirst = false;  // the seeings' table comes first: read from the events' header
    while (reader.Next(record)) {
        // A line with a broken quote or bad bytes is never taken as blank or as a header; as a row
        // of events it goes on to ReadRow to be reported.
        const bool readable = !record.UnclosedQuote && !record.TextAfterQuote && IsUtf8(record.Raw);
        if (IsBlank(record) && readable) {
            continue;
        }
        anyLine = true;
        // Asked before the seeings' header, which is known by its first title alone. The header
        // may stand at any line and ends the skipping of seeings; a repeated one is passed over
        // too.
        if (readable && IsCountHeader(record)) {
            seeingsFirst = false;
            first = false;
            continue;
        }
        // The exchange comes first in the condition, so the flag drops at the first line that is
        // not blank, even an unreadable one. A seeings' title further down is thus read as an
        // ordinary row.
        if (std::exchange(first, false) && readable && IsSeeingsHeader(record)) {
            seeingsFirst = true;
        }
        // Skipped lines give no problems and do not count as rows. A text with seeings alone ends
        // with no events and no file problem.
        if (seeingsFirst) {
            continue;
        }
        if (!collector.TakeRow(record.Line)) {
            break;
        }
        CountEvent event;
        if (ReadRow(record, range, collector, event)) {
            result.Events.push_back({record.Line, event});
        }
    }
    // Set for a text of nothing but blank lines; a header alone is not empty.
    if (!anyLine) {
        result.File = TableFileProblem::Empty;
    }
}

}  // namespace

std::string CountTableText(std::span<const CountEvent> events, TableLanguage language) {
    std::string text(kUtf8Bom);
    std::vector<std::string> fields;
    for (const TableWord& title : kCountColumnTitles) {
        fields.emplace_back(WordOf(title, language));
    }
    AppendRecord(text, fields);
    for (const CountEvent& event : events) {
        const bool immersion = event.Kind == CountEventKind::Immersion;
        fields.clear();
        // Undoes the shift of ReadRow: an immersion kept under the day of 4 October 2024 is
        // written 2024-10-03. The subtraction is done in 64 bits, so the lowest day number does
        // not overflow.
        fields.push_back(
            IsoDateText(CivilFromDayNumber(int64_t{event.DayNumber} - (immersion ? 1 : 0))));
        fields.push_back(
            WordOrNumber(kCountEventNames, static_cast<int64_t>(event.Kind), language));
        if (event.Kind == CountEventKind::Bedikah) {
            fields.push_back(
                WordOrNumber(kBedikahPartNames, static_cast<int64_t>(event.Part), language));
            fields.push_back(WordOf(kBedikahResultNames[event.Clean ? 1 : 0], language));
        } else {
            // Two empty fields keep the row at four columns, like the header.
            fields.emplace_back();
            fields.emplace_back();
        }
        AppendRecord(text, fields);
    }
    return text;
}

std::string SeeingsAndCountText(const MPointerArray& seeings, std::span<const CountEvent> events,
                                TableLanguage language) {
    std::string text = SeeingsTableText(seeings, language);
    if (!events.empty()) {
        text += "\r\n";
        // The mark is cut off because the reader drops it only at the very start of a text. The
        // temporary string lives to the end of this statement, long enough for the view of it.
        text += std::string_view(CountTableText(events, language)).substr(kUtf8Bom.size());
    }
    return text;
}

CountEventsImport ReadCountTable(std::string_view bytes, const DayRange& range) {
    CountEventsImport result;
    if (bytes.size() > kMaxTableBytes) {
        result.File = TableFileProblem::TooLarge;
        return result;
    }
    // Looked for before the NUL bytes: plain letters in UTF-16 contain NULs, and would otherwise
    // be reported as no text at all.
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        result.File = TableFileProblem::Utf16NotExport;
        return result;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        result.File = TableFileProblem::NotText;
        return result;
    }
    ReadTable(bytes, range, result);
    return result;
}

CountEventsImport ReadCountFile(const std::string& path, const DayRange& range) {
    std::string bytes;
    // A problem with the file itself returns with no events and no line problems, since no line
    // was looked at.
    if (const TableFileProblem problem = ReadTableFileBytes(path, bytes);
        problem != TableFileProblem::None) {
        CountEventsImport result;
        result.File = problem;
        return result;
    }
    return ReadCountTable(bytes, range);
}

std::string CountProblemText(const CountImportProblem& problem) {
    // The line number leads in every message, so the cases add only what is wrong.
    std::string text = "line " + std::to_string(problem.Line) + ": ";
    switch (problem.Kind) {
        case CountLineProblem::NotUtf8:
            return text + "the line is not UTF-8 text";
        case CountLineProblem::TooFewFields:
            return text + "no event is given";
        case CountLineProblem::UnclosedQuote:
            return text + "a quoted field is not closed";
        case CountLineProblem::TextAfterQuote:
            return text + "text follows a closing quote";
        case CountLineProblem::BadDate:
            return text + "the date is not written YYYY-MM-DD: '" + problem.Value + "'";
        case CountLineProblem::DateOutOfRange:
            return text + "the date is outside the calendar's range: '" + problem.Value + "'";
        case CountLineProblem::BadEvent:
            return text + "the event is not hefsek, bedikah or immersion: '" + problem.Value + "'";
        case CountLineProblem::MissingPart:
            return text + "the bedikah has no part (morning or afternoon)";
        case CountLineProblem::BadPart:
            return text + "the part is not morning or afternoon: '" + problem.Value + "'";
        case CountLineProblem::MissingResult:
            return text + "the bedikah has no result (clean or not clean)";
        case CountLineProblem::BadResult:
            return text + "the result is neither clean nor not clean: '" + problem.Value + "'";
        case CountLineProblem::TooManyRows:
            return text + "the rows from here on were not read (more than " + problem.Value + ")";
    }
    // Reached only by a number outside the enum.
    return text + "the line cannot be read";
}

}  // namespace zirvan
