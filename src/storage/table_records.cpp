/*
 * Builds comma-separated records for the writers and gives the readers their small tests on text.
 * On the way out, AppendRecord passes each field through AppendField, which decides on the quotes.
 * On the way in, SeparatorOf picks the separator a RecordReader is built with, and the other
 * functions judge the fields it yields. They share no state, and Trim returns a view into its
 * argument, so the text must outlive the result.
 */
#include "storage/table_records.h"

namespace zirvan::table {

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

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

namespace {

char AsciiLower(char c) {
    // Bytes of 0x80 and above pass unchanged, so the Hebrew letters of a UTF-8 word are compared
    // exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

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

// A whole number with an optional sign and at most 18 digits.
bool ParseWhole(std::string_view text, int64_t& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Eighteen digits stay below 10^18, so neither the multiplication below nor the negation can
    // overflow int64_t. Leading zeros count towards the limit, the sign does not; on failure value
    // is left as it was.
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
        // The second byte alone rules out the bad forms: after E0 a byte below A0 would be
        // overlong, and after ED one above 9F a surrogate. So ED A0 80 gives 0.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut off by the end of text is never read past it.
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

std::string ShownValue(std::string_view text) {
    text = Trim(text);
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < kMaxValueCharacters;
         ++characters) {
        const std::size_t length = Utf8SequenceLength(text.substr(end));
        // A malformed byte counts as one character, which keeps the loop moving; a whole sequence
        // is never split.
        end += length == 0 ? 1 : length;
    }
    std::string shown(text.substr(0, end));
    if (end < text.size()) {
        shown += "…";
    }
    return shown;
}

char SeparatorOf(std::string_view text) {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            // A doubled quote flips this twice and so leaves the state as it was.
            quoted = !quoted;
        } else if (!quoted && (c == '\r' || c == '\n')) {
            break;
        } else if (!quoted) {
            commas += c == ',' ? 1 : 0;
            semicolons += c == ';' ? 1 : 0;
            tabs += c == '\t' ? 1 : 0;
        }
    }
    // Comma wins a tie with either of the others, and a line with none of them; semicolon wins a
    // tie with tab. One comma, two semicolons and two tabs give a semicolon.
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

}  // namespace zirvan::table
