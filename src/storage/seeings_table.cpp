#include "storage/seeings_table.h"

#include <unistd.h>

#include <cerrno>
#include <set>
#include <utility>

#include "calendar/civil_date.h"
#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "storage/safe_file.h"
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

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kExportTitle = "FloatData";
constexpr std::size_t kMaxValueCharacters = 40;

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

// A field as RFC 4180 writes it: quoted only when it must be.
void AppendField(std::string& line, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += field;
        return;
    }
    line += '"';
    for (const char c : field) {
        if (c == '"') {
            line += '"';
        }
        line += c;
    }
    line += '"';
}

void AppendRecord(std::string& text, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        AppendField(text, fields[i]);
    }
    text += "\r\n";
}

// ---- Reading: small helpers over bytes ----

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameWord(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (AsciiLower(text[i]) != AsciiLower(word[i])) {
            return false;
        }
    }
    return true;
}

// The index of the word text names, in either language, or -1.
template <std::size_t N>
int WordIndex(std::string_view text, const TableWord (&words)[N]) {
    text = Trim(text);
    for (std::size_t i = 0; i < N; ++i) {
        if (SameWord(text, words[i].English) || text == words[i].Hebrew) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A whole number with an optional sign and at most 18 digits.
bool ParseWhole(std::string_view text, int64_t& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 18) {
        return false;
    }
    int64_t result = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        result = result * 10 + (c - '0');
    }
    value = negative ? -result : result;
    return true;
}

// The length of the well-formed UTF-8 sequence at the start of text, or 0: no overlong form,
// no surrogate, nothing above U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

// At most kMaxValueCharacters characters of a field, for a message; the text is UTF-8.
std::string ShownValue(std::string_view text) {
    text = Trim(text);
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < kMaxValueCharacters;
         ++characters) {
        const std::size_t length = Utf8SequenceLength(text.substr(end));
        end += length == 0 ? 1 : length;
    }
    std::string shown(text.substr(0, end));
    if (end < text.size()) {
        shown += "…";
    }
    return shown;
}

// ---- Reading: records ----

struct Record {
    int Line = 0;          // the line it begins on
    std::string_view Raw;  // its bytes, without the line end
    std::vector<std::string> Fields;
    bool UnclosedQuote = false;
    bool TextAfterQuote = false;
};

// Splits text into records by RFC 4180, with separator between fields. A quoted field may run
// over several lines; line counts physical lines, each ended by CR LF, LF or CR.
class RecordReader {
  public:
    RecordReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    bool Next(Record& record) {
        if (pos_ >= text_.size()) {
            return false;
        }
        record = Record{};
        record.Line = line_;
        const std::size_t start = pos_;
        std::string field;
        bool atFieldStart = true;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (atFieldStart && c == '"') {
                ++pos_;
                ReadQuoted(field, record);
                atFieldStart = false;
                continue;
            }
            atFieldStart = false;
            if (c == separator_) {
                record.Fields.push_back(std::move(field));
                field.clear();
                atFieldStart = true;
                ++pos_;
            } else if (c == '\r' || c == '\n') {
                record.Raw = text_.substr(start, pos_ - start);
                SkipLineEnd();
                record.Fields.push_back(std::move(field));
                return true;
            } else {
                field += c;
                ++pos_;
            }
        }
        record.Raw = text_.substr(start);
        record.Fields.push_back(std::move(field));
        return true;
    }

  private:
    // From after an opening quote to after its closing quote; what follows the closing quote
    // up to the next separator or line end is skipped and marked.
    void ReadQuoted(std::string& field, Record& record) {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    field += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                while (pos_ < text_.size() && text_[pos_] != separator_ && text_[pos_] != '\r' &&
                       text_[pos_] != '\n') {
                    record.TextAfterQuote = true;
                    ++pos_;
                }
                return;
            }
            if (c == '\r' || c == '\n') {
                field += c;
                if (c == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
                    field += '\n';
                    ++pos_;
                }
                ++pos_;
                ++line_;
                continue;
            }
            field += c;
            ++pos_;
        }
        record.UnclosedQuote = true;
    }

    void SkipLineEnd() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
            ++pos_;
        }
        ++pos_;
        ++line_;
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// The separator the first line uses most, outside quotes: comma, semicolon or tab.
char SeparatorOf(std::string_view text) {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\r' || c == '\n')) {
            break;
        } else if (!quoted) {
            commas += c == ',' ? 1 : 0;
            semicolons += c == ';' ? 1 : 0;
            tabs += c == '\t' ? 1 : 0;
        }
    }
    if (semicolons > commas && semicolons >= tabs) {
        return ';';
    }
    return tabs > commas && tabs > semicolons ? '\t' : ',';
}

bool IsBlank(const Record& record) {
    for (const std::string& field : record.Fields) {
        if (!Trim(field).empty()) {
            return false;
        }
    }
    return true;
}

bool IsHeader(const Record& record) {
    return !record.Fields.empty() &&
           (SameWord(Trim(record.Fields[0]), kColumnTitles[ColCivilDate].English) ||
            Trim(record.Fields[0]) == kColumnTitles[ColCivilDate].Hebrew);
}

// Gathers problems and seeings, within the limits.
class Collector {
  public:
    explicit Collector(SeeingsImport& result) : result_(result) {}

    void Problem(int line, LineProblem kind, std::string value = std::string()) {
        if (result_.Problems.size() < kMaxProblemsKept) {
            result_.Problems.push_back({line, kind, std::move(value)});
        } else {
            ++result_.MoreProblems;
        }
    }
    // Counts a row; false, with the problem given, when the limit is reached.
    bool TakeRow(int line) {
        if (rows_ >= kMaxTableRows) {
            Problem(line, LineProblem::TooManyRows, std::to_string(kMaxTableRows));
            return false;
        }
        ++rows_;
        return true;
    }

  private:
    SeeingsImport& result_;
    int rows_ = 0;
};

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
    if (!IsUtf8(record.Raw)) {
        collector.Problem(line, LineProblem::NotUtf8);
        return false;
    }
    if (record.UnclosedQuote) {
        collector.Problem(line, LineProblem::UnclosedQuote);
        return false;
    }
    if (record.TextAfterQuote) {
        collector.Problem(line, LineProblem::TextAfterQuote);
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

SeeingsImport ReadSeeingsFile(const std::string& path, const DayRange& range) {
    SeeingsImport result;
    struct stat info {};
    const int fd = OpenRegularForReading(path, info);
    if (fd < 0) {
        result.File = TableFileProblem::Unreadable;
        return result;
    }
    // Refused at once when its size is beyond the limit; else one byte past the limit tells
    // a file that grew, whatever its size claimed.
    if (static_cast<uint64_t>(info.st_size) > kMaxTableBytes) {
        close(fd);
        result.File = TableFileProblem::TooLarge;
        return result;
    }
    std::string bytes;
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
    if (!ok) {
        result.File = TableFileProblem::Unreadable;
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
