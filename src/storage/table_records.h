// What the readers and writers of the tables for spreadsheets share: fields written as RFC 4180
// writes them, records split from any bytes by the same rules, and the small readings of a
// field (blanks trimmed, words compared without regard to the case of Latin letters, whole
// numbers, UTF-8 checked, a field shortened for a message).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/netuni_day.h"
#include "storage/utf16.h"

namespace zirvan::table {

// The characters of a field a message shows at most.
inline constexpr std::size_t kMaxValueCharacters = 40;

// A field as RFC 4180 writes it: quoted only when it must be.
void AppendField(std::string& line, std::string_view field);
// The fields, comma-separated, and CR LF.
void AppendRecord(std::string& text, const std::vector<std::string>& fields);

// The text without the blanks and tabs around it.
std::string_view Trim(std::string_view text);
// Equal but for the case of Latin letters.
bool SameWord(std::string_view text, std::string_view word);
// A whole number with an optional sign and at most 18 digits, blanks around it ignored.
bool ParseWhole(std::string_view text, int64_t& value);
// The length of the well-formed UTF-8 sequence at the start of text (not empty), or 0: no
// overlong form, no surrogate, nothing above U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text);
// At most kMaxValueCharacters characters of a field, for a message; the text is UTF-8.
std::string ShownValue(std::string_view text);

// The index of the word text names, in either language, or -1.
template <std::size_t N>
int WordIndex(std::string_view text, const BilingualName (&words)[N]) {
    text = Trim(text);
    for (std::size_t i = 0; i < N; ++i) {
        if (SameWord(text, words[i].English) || text == words[i].Hebrew) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

struct Record {
    int Line = 0;          // the line it begins on
    std::string_view Raw;  // its bytes, without the line end
    std::vector<std::string> Fields;
    bool UnclosedQuote = false;
    bool TextAfterQuote = false;
};

// Whether a record reads as fields: well-formed UTF-8, its quotes closed, nothing after a
// closing quote. Otherwise the problem (Kind::NotUtf8, UnclosedQuote or TextAfterQuote) goes to
// the collector of its table.
template <typename Kind, typename Collector>
bool ReadableRecord(const Record& record, Collector& collector) {
    if (!IsUtf8(record.Raw)) {
        collector.Problem(record.Line, Kind::NotUtf8);
        return false;
    }
    if (record.UnclosedQuote) {
        collector.Problem(record.Line, Kind::UnclosedQuote);
        return false;
    }
    if (record.TextAfterQuote) {
        collector.Problem(record.Line, Kind::TextAfterQuote);
        return false;
    }
    return true;
}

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
char SeparatorOf(std::string_view text);
// Every field of the record is blank.
bool IsBlank(const Record& record);

}  // namespace zirvan::table
