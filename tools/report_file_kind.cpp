/*
 * Tells what kind of file it was given from its size and first bytes, and words the advice for a
 * user who gave the wrong one. KindOfFile reads the head of a regular file and passes it to
 * KindOfBytes, which tries the kinds in a fixed order, the distinct marks first and plain text
 * last. The two InsteadOf functions then turn the kind into a clause for an error message, or into
 * an empty string when there is nothing to add. Nothing is kept between calls.
 */
#include "tools/report_file_kind.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>
#include <cerrno>

#include "calendar/civil_date.h"
#include "storage/data_file.h"
#include "storage/sealed_file.h"
#include "storage/seeings_table.h"

namespace zirvan::report {

namespace {

// The size is the only sign of a definitions file here, and it is looked at only after the bytes
// have failed as text and as a data file. The advice in InsteadOfDataFile names the same 72, so
// the two must agree.
constexpr uint64_t kDefinitionsBytes = 72;

// substr stops at the end of a shorter text, so "%PD" against "%PDF-" is simply unequal and
// nothing is read past the end.
bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) {
        return false;
    }
    for (std::size_t i = 0; i < start.size(); ++i) {
        // Folds only A to Z, whatever the locale, and leaves the bytes of UTF-8 letters as they
        // are.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(start[i])) {
            return false;
        }
    }
    return true;
}

// Returns a view into the same bytes, not a copy, so it lasts only as long as the caller's buffer.
std::string_view WithoutUtf8Mark(std::string_view bytes) {
    return StartsWith(bytes, "\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
}

// UTF-8 with no NUL and no control character but tab, line ends and form feed; a sequence cut
// by the end of the head (cut true) is taken as whole.
bool IsUtf8Text(std::string_view bytes, bool cut) {
    // Also reached by a file that holds nothing but the UTF-8 mark, which is therefore not taken
    // as text.
    if (bytes.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') {
                return false;
            }
            if (c == 0x7F) {
                return false;
            }
            ++i;
            continue;
        }
        std::size_t length = 0;
        // C0, C1 and anything above F4 never begin a UTF-8 character, and a continuation byte
        // cannot begin one either; all of them fall through to false.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
        } else {
            return false;
        }
        // A head ending in E2 82, the start of the three bytes E2 82 AC, passes when more of the
        // file follows and fails when the file itself ends there.
        if (i + length > bytes.size()) {
            return cut;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Known by its byte order mark alone, in either order. Unmarked UTF-16 with Latin letters or
// digits has NUL bytes and fails IsUtf8Text.
bool IsUtf16Text(std::string_view bytes) {
    return StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF");
}

// The first line of a table names its columns: the civil date first, in either language.
bool BeginsWithTableHeader(std::string_view text) {
    // The first cell may be quoted or indented, so these are skipped before the title is compared.
    while (!text.empty() && (text.front() == '"' || text.front() == ' ')) {
        text.remove_prefix(1);
    }
    return StartsWithNoCase(text, kColumnTitles[0].English) ||
           StartsWith(text, kColumnTitles[0].Hebrew);
}

}  // namespace

// head must be the beginning of the file and size the length of the whole file, since their
// difference tells whether the head was cut. The order of the tests matters: a table or a calendar
// is also text, so Text is the answer only when nothing narrower fits.
FileKind KindOfBytes(std::string_view head, uint64_t size) {
    if (size == 0 || head.empty()) {
        return FileKind::Unknown;
    }
    // A sealed file is recognised without being opened, so no passphrase is needed here.
    if (LooksSealed(head)) {
        return FileKind::DataFile;
    }
    // Comes before the text test, because a PDF may hold binary bytes in its head or may not.
    if (StartsWith(head, "%PDF-")) {
        return FileKind::Pdf;
    }
    const bool cut = head.size() < size;
    const std::string_view text = WithoutUtf8Mark(head);
    const bool utf16 = IsUtf16Text(head);
    if (!utf16 && !IsUtf8Text(text, cut)) {
        // The data checks are given the whole file or not made at all, so they are skipped for a
        // cut head. They come before the size test, so a data file of 72 bytes is not called
        // definitions.
        if (!cut && (CheckDataBytes(head, CurrentLayout).IsDataFile() ||
                     CheckDataBytes(head, OldLayout).IsDataFile())) {
            return FileKind::DataFile;
        }
        return size == kDefinitionsBytes ? FileKind::Definitions : FileKind::Unknown;
    }
    std::string_view start = text;
    while (!start.empty() && (start.front() == ' ' || start.front() == '\t' ||
                              start.front() == '\r' || start.front() == '\n')) {
        start.remove_prefix(1);
    }
    if (StartsWithNoCase(start, "BEGIN:VCALENDAR")) {
        return FileKind::Calendar;
    }
    // The widest range of dates, so that a table is not missed because its dates are unusual.
    const DayRange every{DayNumberFromCivil(1, 1, 1), DayNumberFromCivil(9999, 12, 31)};
    const SeeingsImport read = ReadSeeingsTable(head, every);
    // Tested before the plain table, since the program's own export is a table of seeings as well
    // and needs different advice.
    if (read.File == TableFileProblem::None && read.OwnExport) {
        return FileKind::SeeingsExport;
    }
    // One readable seeing is enough. A table with only its header row has none, so the header is
    // tried too, but not for UTF-16, whose raw bytes would not match the titles.
    if (read.File == TableFileProblem::None &&
        (!read.Seeings.empty() || (!utf16 && BeginsWithTableHeader(start)))) {
        return FileKind::SeeingsTable;
    }
    return FileKind::Text;
}

FileKind KindOfFile(const std::string& path, uint64_t& size) {
    // Set at once, so that size is 0 whenever the file cannot be opened or read.
    size = 0;
    // Not blocking: a named pipe in the place of a file is no file, and is not waited on.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return FileKind::Unknown;
    }
    struct stat info {};
    std::string head;
    // Asks about the open descriptor, not the path, so the file examined is the one that is read.
    // Directories, pipes and devices are refused.
    bool read = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (read) {
        head.resize(kHeadBytes);
        std::size_t got = 0;
        // A read may give fewer bytes than asked, so it goes on until the head is full or the file
        // ends. An interrupted read is tried again.
        while (got < head.size()) {
            const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                read = false;
            }
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        // Drops the unused rest of the buffer; its NUL bytes would make a short text file fail the
        // text test.
        head.resize(got);
    }
    close(fd);
    if (!read) {
        return FileKind::Unknown;
    }
    size = static_cast<uint64_t>(info.st_size);
    return KindOfBytes(head, size);
}

// Empty for a data file, which is what was wanted, and for an unknown kind, about which nothing
// useful can be said.
std::string InsteadOfDataFile(FileKind kind) {
    switch (kind) {
        case FileKind::Unknown:
        case FileKind::DataFile:
            return std::string();
        case FileKind::SeeingsTable:
            return "this is a table of seeings: import it with File, Import seeings… in "
                   "zirvandate, which keeps them in its data file (Net.ndd), and give that file";
        case FileKind::SeeingsExport:
            return "this is the export of the seeings that zirvandate writes beside its data "
                   "file: give the data file itself (the same name without .csv)";
        case FileKind::Calendar:
            return "this is a calendar file (iCalendar) of onot to keep, as the ics mode and "
                   "File, Export to calendar… write it, and it holds no seeings: give the data "
                   "file (Net.ndd)";
        case FileKind::Pdf:
            return "this is a PDF document, such as the printed month, and it holds no seeings: "
                   "give the data file (Net.ndd)";
        // Worded as "it has the 72 bytes", because the size alone led to this kind.
        case FileKind::Definitions:
            return "it has the 72 bytes of a definitions file (def.net): give the definitions "
                   "with --defs, and the data file (Net.ndd) in its place";
        case FileKind::Text:
            return "this is text, which a data file is not: enter the seeings in zirvandate, or "
                   "import a table of them with File, Import seeings…, and give the data file "
                   "(Net.ndd) it keeps them in";
    }
    return std::string();
}

// The counterpart for --defs: here Definitions is the right kind and gives the empty string, while
// a data file gets advice on where it belongs.
std::string InsteadOfDefinitions(FileKind kind) {
    switch (kind) {
        case FileKind::Unknown:
        case FileKind::Definitions:
            return std::string();
        case FileKind::DataFile:
            return "this is a data file of seeings: give it as DATAFILE, and the definitions "
                   "(def.net) with --defs";
        case FileKind::SeeingsTable:
            return "this is a table of seeings, not definitions";
        case FileKind::SeeingsExport:
            return "this is the export of the seeings, not definitions";
        case FileKind::Calendar:
            return "this is a calendar file (iCalendar), not definitions";
        case FileKind::Pdf:
            return "this is a PDF document, not definitions";
        case FileKind::Text:
            return "this is text, and def.net, which zirvandate writes, is not";
    }
    return std::string();
}

}  // namespace zirvan::report
