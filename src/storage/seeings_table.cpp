#include "storage/seeings_table.h"

#include <unistd.h>

#include <cerrno>
#include <set>
#include <utility>

#include "calendar/civil_date.h"
#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "storage/safe_file.h"
#include "storage/table_records.h"
#include "storage/utf16.h"

namespace zirvan {

const TableWord kColumnTitles[kTableColumns] = {
    {"תאריך לועזי", "civil date"},
    {"תאריך עברי", "Hebrew date"},
    {"מספר יום", "day number"},
    {"עונה", "onah"},
    {"אורך", "length"},
    {"סוג", "kind"},
};
const TableWord kTimeColumnTitle = {"שעה", "time"};
const TableWord kCountColumnTitles[kCountTableColumns] = {
    {"תאריך", "date"},
    {"אירוע", "event"},
    {"חלק", "part"},
    {"תוצאה", "result"},
};

namespace {

using namespace table;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kExportTitle = "FloatData";

enum Column { ColCivilDate = 0, ColHebrewDate, ColDayNumber, ColOnah, ColLength, ColKind };

const char* WordOf(const TableWord& word, TableLanguage language) {
    return language == TableLanguage::Hebrew ? word.Hebrew : word.English;
}

// The word of a value in the table's language, or the value's number when it has none (a
// damaged record), which the reader refuses rather than guesses.
template <std::size_t N>
std::string WordOrNumber(const TableWord (&words)[N], int32_t value, TableLanguage language) {
    const TableWord* word = NameAt(words, value);
    return word != nullptr ? WordOf(*word, language) : std::to_string(value);
}

bool IsTitleAt(const Record& record, std::size_t column, const TableWord& title) {
    return record.Fields.size() > column && (SameWord(Trim(record.Fields[column]), title.English) ||
                                             Trim(record.Fields[column]) == title.Hebrew);
}

// The header of the table of the count's events, where the seeings end.
bool IsEventsHeader(const Record& record) {
    return IsTitleAt(record, 0, kCountColumnTitles[0]) &&
           IsTitleAt(record, 1, kCountColumnTitles[1]);
}

bool IsHeader(const Record& record) {
    return !record.Fields.empty() &&
           (SameWord(Trim(record.Fields[0]), kColumnTitles[ColCivilDate].English) ||
            Trim(record.Fields[0]) == kColumnTitles[ColCivilDate].Hebrew);
}

using Collector = TableCollector<SeeingsImport, LineProblem>;

bool InRange(int64_t day, const DayRange& range) {
    return day >= range.First && day <= range.Last && day >= INT32_MIN && day <= INT32_MAX;
}

// A clock time H:MM or HH:MM, 00:00 to 23:59, as minutes after midnight.
bool ParseTime(std::string_view text, int32_t& minutes) {
    text = Trim(text);
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3) {
        return false;
    }
    int64_t hour = 0;
    int64_t minute = 0;
    const auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(text.substr(0, colon)) || !digits(text.substr(colon + 1)) ||
        !ParseWhole(text.substr(0, colon), hour) || !ParseWhole(text.substr(colon + 1), minute) ||
        hour > 23 || minute > 59) {
        return false;
    }
    minutes = static_cast<int32_t>(hour * 60 + minute);
    return true;
}

// The column of times the header names, or -1: only after the columns of a seeing.
int TimeColumnOf(const Record& header) {
    for (std::size_t i = kTableColumns; i < header.Fields.size(); ++i) {
        const std::string_view title = Trim(header.Fields[i]);
        if (SameWord(title, kTimeColumnTitle.English) || title == kTimeColumnTitle.Hebrew) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// One row of the table; false with the problem given when it cannot be read. timeColumn is
// the column of times the header names, or -1.
bool ReadRow(const Record& record, const DayRange& range, int timeColumn, Collector& collector,
             TableSeeing& seeing) {
    const int line = record.Line;
    if (!ReadableRecord<LineProblem>(record, collector)) {
        return false;
    }
    const std::vector<std::string>& f = record.Fields;
    if (f.size() < static_cast<std::size_t>(kTableColumns)) {
        collector.Problem(line, LineProblem::TooFewFields, std::to_string(f.size()));
        return false;
    }
    const std::string_view civil = Trim(f[ColCivilDate]);
    const std::string_view number = Trim(f[ColDayNumber]);
    int64_t day = 0;
    if (!civil.empty()) {
        CivilDate date;
        if (!ParseIsoDate(civil, date)) {
            collector.Problem(line, LineProblem::BadDate, ShownValue(civil));
            return false;
        }
        day = DayNumberFromCivil(date.Year, date.Month, date.Day);
        int64_t given = 0;
        if (!number.empty() && !ParseWhole(number, given)) {
            collector.Problem(line, LineProblem::BadDayNumber, ShownValue(number));
            return false;
        }
        if (!number.empty() && given != day) {
            collector.Problem(line, LineProblem::DayNumberMismatch, ShownValue(number));
            return false;
        }
    } else if (number.empty()) {
        collector.Problem(line, LineProblem::BadDate);
        return false;
    } else if (!ParseWhole(number, day)) {
        collector.Problem(line, LineProblem::BadDayNumber, ShownValue(number));
        return false;
    }
    if (!InRange(day, range)) {
        collector.Problem(line, LineProblem::DateOutOfRange,
                          ShownValue(civil.empty() ? number : civil));
        return false;
    }
    int32_t time = kNoTime;
    const auto timeField = static_cast<std::size_t>(timeColumn);
    if (timeColumn >= 0 && timeField < f.size() && !Trim(f[timeField]).empty() &&
        !ParseTime(f[timeField], time)) {
        collector.Problem(line, LineProblem::BadTime, ShownValue(f[timeField]));
        return false;
    }
    const bool onahGiven = time == kNoTime || !Trim(f[ColOnah]).empty();
    const int onah = onahGiven ? WordIndex(f[ColOnah], kOnahNames) : 0;
    if (onah < 0) {
        collector.Problem(line, LineProblem::BadOnah, ShownValue(f[ColOnah]));
        return false;
    }
    int64_t length = 0;
    if (!ParseWhole(f[ColLength], length) || length < kMinSeeingLength ||
        length > kMaxSeeingLength) {
        collector.Problem(line, LineProblem::BadLength, ShownValue(f[ColLength]));
        return false;
    }
    const int kind = WordIndex(f[ColKind], kSeeingKindNames);
    if (kind < 0) {
        collector.Problem(line, LineProblem::BadKind, ShownValue(f[ColKind]));
        return false;
    }
    seeing = TableSeeing{
        line, static_cast<int32_t>(day), onah, static_cast<int32_t>(length), kind, time, onahGiven};
    return true;
}

void ReadTable(std::string_view text, const DayRange& range, SeeingsImport& result) {
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        text.remove_prefix(kUtf8Bom.size());
    }
    Collector collector(result);
    RecordReader reader(text, SeparatorOf(text));
    Record record;
    bool first = true;
    bool anyLine = false;
    int timeColumn = -1;
    while (reader.Next(record)) {
        if (IsBlank(record) && !record.UnclosedQuote && !record.TextAfterQuote &&
            IsUtf8(record.Raw)) {
            continue;
        }
        anyLine = true;
        if (std::exchange(first, false) && IsUtf8(record.Raw) && IsHeader(record)) {
            timeColumn = TimeColumnOf(record);
            continue;
        }
        if (IsUtf8(record.Raw) && !record.UnclosedQuote && IsEventsHeader(record)) {
            result.EventsFrom = record.Line;  // the count's events follow: count_table.h's
            break;
        }
        if (!collector.TakeRow(record.Line)) {
            break;
        }
        TableSeeing seeing;
        if (ReadRow(record, range, timeColumn, collector, seeing)) {
            result.Seeings.push_back(seeing);
        }
    }
    if (!anyLine) {
        result.File = TableFileProblem::Empty;
    }
}

// The program's export, already turned into UTF-8: a title line, then day number, interval,
// date text and onah word on each line, tab-separated.
void ReadOwnExport(std::string_view text, const DayRange& range, SeeingsImport& result) {
    result.OwnExport = true;
    Collector collector(result);
    RecordReader reader(text, '\t');
    Record record;
    bool title = true;
    while (reader.Next(record)) {
        if (std::exchange(title, false) || IsBlank(record)) {
            continue;
        }
        if (!collector.TakeRow(record.Line)) {
            break;
        }
        const std::vector<std::string>& f = record.Fields;
        if (f.size() < 4) {
            collector.Problem(record.Line, LineProblem::TooFewFields, std::to_string(f.size()));
            continue;
        }
        int64_t day = 0;
        if (!ParseWhole(f[0], day)) {
            collector.Problem(record.Line, LineProblem::BadDayNumber, ShownValue(f[0]));
            continue;
        }
        if (!InRange(day, range)) {
            collector.Problem(record.Line, LineProblem::DateOutOfRange, ShownValue(f[0]));
            continue;
        }
        const int onah = WordIndex(f[3], kOnahNames);
        if (onah < 0) {
            collector.Problem(record.Line, LineProblem::BadOnah, ShownValue(f[3]));
            continue;
        }
        result.Seeings.push_back(
            {record.Line, static_cast<int32_t>(day), onah, kAssumedLength, KindRegular});
    }
}

}  // namespace

std::string SeeingsTableText(const MPointerArray& seeings, TableLanguage language) {
    std::string text(kUtf8Bom);
    std::vector<std::string> fields;
    for (const TableWord& title : kColumnTitles) {
        fields.emplace_back(WordOf(title, language));
    }
    AppendRecord(text, fields);
    HDate hebrew;
    ApplyFileLanguage(hebrew);  // the table's spellings of the months stay as they were
    for (int i = 0; i < seeings.Count(); ++i) {
        const NetuniDay& seeing = seeings[i];
        hebrew.SetFromDayNumber(seeing.DayNumber, false);
        fields.clear();
        fields.push_back(IsoDateText(CivilFromDayNumber(seeing.DayNumber)));
        fields.push_back(DateText(hebrew));
        fields.push_back(std::to_string(seeing.DayNumber));
        fields.push_back(WordOrNumber(kOnahNames, seeing.Onah, language));
        fields.push_back(std::to_string(seeing.SeeingLength));
        fields.push_back(WordOrNumber(kSeeingKindNames, seeing.SeeingKind, language));
        AppendRecord(text, fields);
    }
    return text;
}

SeeingsImport ReadSeeingsTable(std::string_view bytes, const DayRange& range) {
    SeeingsImport result;
    if (bytes.size() > kMaxTableBytes) {
        result.File = TableFileProblem::TooLarge;
        return result;
    }
    const bool littleEndian = bytes.substr(0, 2) == "\xFF\xFE";
    const bool bigEndian = bytes.substr(0, 2) == "\xFE\xFF";
    if (littleEndian) {
        std::u16string units;
        units.reserve(bytes.size() / 2);
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                  static_cast<unsigned char>(bytes[i + 1]) << 8));
        }
        const std::string text = Utf16ToUtf8(units);
        if (text.substr(0, kExportTitle.size()) != kExportTitle) {
            result.File = TableFileProblem::Utf16NotExport;
            return result;
        }
        ReadOwnExport(text, range, result);
        return result;
    }
    if (bigEndian) {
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

TableFileProblem ReadTableFileBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    struct stat info {};
    const int fd = OpenRegularForReading(path, info);
    if (fd < 0) {
        return TableFileProblem::Unreadable;
    }
    // Refused at once when its size is beyond the limit; else one byte past the limit tells
    // a file that grew, whatever its size claimed.
    if (static_cast<uint64_t>(info.st_size) > kMaxTableBytes) {
        close(fd);
        return TableFileProblem::TooLarge;
    }
    char buffer[65536];
    bool ok = true;
    while (bytes.size() <= kMaxTableBytes) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ok = false;
        }
        if (n <= 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return ok ? TableFileProblem::None : TableFileProblem::Unreadable;
}

SeeingsImport ReadSeeingsFile(const std::string& path, const DayRange& range) {
    std::string bytes;
    if (const TableFileProblem problem = ReadTableFileBytes(path, bytes);
        problem != TableFileProblem::None) {
        SeeingsImport result;
        result.File = problem;
        return result;
    }
    return ReadSeeingsTable(bytes, range);
}

ImportPlan PlanImport(const SeeingsImport& read, const MPointerArray& seeings) {
    ImportPlan plan;
    std::set<std::pair<int32_t, int32_t>> inList;
    for (int i = 0; i < seeings.Count(); ++i) {
        inList.insert({seeings[i].DayNumber, seeings[i].Onah});
    }
    std::set<std::pair<int32_t, int32_t>> taken;
    for (const TableSeeing& seeing : read.Seeings) {
        const std::pair<int32_t, int32_t> key{seeing.DayNumber, seeing.Onah};
        if (!seeing.OnahGiven) {
            plan.New.push_back(seeing);
        } else if (inList.count(key) != 0) {
            ++plan.AlreadyInList;
        } else if (!taken.insert(key).second) {
            ++plan.RepeatedInFile;
        } else {
            plan.New.push_back(seeing);
        }
    }
    return plan;
}

void AddSeeings(ListDays& list, const std::vector<TableSeeing>& seeings) {
    for (const TableSeeing& seeing : seeings) {
        auto* day = new NetuniDay;
        MakeSeeing(*day, seeing.DayNumber, seeing.Onah, seeing.SeeingLength);
        day->SeeingKind = seeing.SeeingKind;
        AddSorted(list, day);
    }
}

}  // namespace zirvan
