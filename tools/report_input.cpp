#include "tools/report_input.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "storage/record/backup.h"
#include "storage/sealed_file.h"
#include "storage/utf16.h"

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "storage/definitions_file.h"
#include "tools/report.h"
#include "tools/report_file_kind.h"

namespace zirvan::report {

int UsageError(const char* problem, const char* usage) {
    std::fprintf(stderr, "zirvandate-report: %s\n%s", problem, usage);
    return kExitUsage;
}

int FileError(const char* what, const std::string& path, int error) {
    const char* reason = error == EINVAL ? "not a regular file" : std::strerror(error);
    std::fprintf(stderr, "zirvandate-report: cannot open the %s '%s': %s\n", what, path.c_str(),
                 reason);
    return kExitFileError;
}

bool ParseWhole(std::string_view text, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && !text.empty();
}

namespace {

// Why the bytes of a file are no data file, in words that follow "is not a data file ...: ".
std::string NotADataFileReason(const DataFileCheck& check) {
    const auto at = static_cast<unsigned long long>(check.At);
    char text[160];
    switch (check.Fault) {
        case DataFileFault::None:
            return std::string();
        case DataFileFault::ShorterThanHeader:
            std::snprintf(text, sizeof text, "it has %llu bytes, fewer than the 144 of the header",
                          at);
            break;
        case DataFileFault::RecordsInsideHeader:
            std::snprintf(text, sizeof text,
                          "its records would begin at byte %llu, inside the 144-byte header", at);
            break;
        case DataFileFault::RecordsBeyondEnd:
            std::snprintf(text, sizeof text, "its records would begin at byte %llu, beyond its end",
                          at);
            break;
        case DataFileFault::PartRecord:
            std::snprintf(text, sizeof text, "it ends in part of a 28-byte record, from byte %llu",
                          at);
            break;
        case DataFileFault::RecordSize:
            std::snprintf(text, sizeof text,
                          "the record at byte %llu does not begin with its size, 28", at);
            break;
        case DataFileFault::Sealed:
            return "it is sealed; give --password-file F to open it";
    }
    return text;
}

// kExitOk unless the file at path begins almost as a sealed record does (LooksDamagedSeal);
// then its refusal on standard error, kExitFileError.
int RefuseDamagedSeal(const std::string& path) {
    struct stat info {};
    const int fd = OpenRegularForReading(path, info);
    if (fd < 0) {
        return kExitOk;
    }
    char start[sizeof kSealMagic] = {};
    ssize_t got = 0;
    do {
        got = pread(fd, start, sizeof start, 0);
    } while (got < 0 && errno == EINTR);
    close(fd);
    if (got <= 0 || !LooksDamagedSeal(std::string_view(start, static_cast<std::size_t>(got)))) {
        return kExitOk;
    }
    std::fprintf(stderr,
                 "zirvandate-report: the file '%s' is a damaged sealed record: it begins as one "
                 "but is cut short or changed (%lld bytes); it is not reckoned\n",
                 path.c_str(), static_cast<long long>(info.st_size));
    return kExitFileError;
}

// kExitOk when the file at path is a data file of layout; else its refusal on standard error
// (kExitFileError), which tells when the file is one of the other layout.
int RefuseNotADataFile(const std::string& path, int layout) {
    DataFileCheck check;
    if (!CheckDataFile(path, layout, check)) {
        return FileError("data file", path, errno);
    }
    if (check.IsDataFile()) {
        return kExitOk;
    }
    if (RefuseDamagedSeal(path) != kExitOk) {
        return kExitFileError;
    }
    const bool old = layout == OldLayout;
    DataFileCheck other;
    const bool otherLayout =
        CheckDataFile(path, old ? CurrentLayout : OldLayout, other) && other.IsDataFile();
    // What the file is, when it is a file of another kind, says more than where its bytes go
    // wrong.
    uint64_t size = 0;
    std::string reason = InsteadOfDataFile(KindOfFile(path, size));
    if (reason.empty()) {
        reason = NotADataFileReason(check);
    }
    std::fprintf(stderr,
                 "zirvandate-report: the file '%s' is not a data file of the %s layout: %s; it is "
                 "not reckoned",
                 path.c_str(), old ? "old" : "current", reason.c_str());
    if (otherLayout) {
        std::fprintf(stderr, " (it is one of the %s layout)", old ? "current" : "old");
    }
    std::fputc('\n', stderr);
    return kExitFileError;
}

// Opens the sealed data file of source with the passphrase of its password file into
// source.Opened: kExitOk, or kExitFileError with the reason on standard error.
int OpenSealed(const ReckoningSource& source) {
    if (source.Opened) {
        return kExitOk;
    }
    const std::string& path = source.DataPath();
    std::string bytes;
    const std::size_t most = MostSealedSize(source.MostSeeings);
    if (ReadWholeFile(path, bytes, most) != ReadResult::Read) {
        if (errno == EFBIG) {
            std::fprintf(stderr,
                         "zirvandate-report: the sealed data file '%s' has %lld bytes, more than "
                         "the %llu of a sealed record of %lld seeings; it is not read\n",
                         path.c_str(), static_cast<long long>(RegularFileSize(path)),
                         static_cast<unsigned long long>(most),
                         static_cast<long long>(source.MostSeeings));
            return kExitFileError;
        }
        return FileError("data file", path, errno);
    }
    // From here her keys and seeings are in memory: no core dump may write them out.
    KeepSecretsOutOfCoreDumps();
    SecretBytes passphrase;
    if (const int read = ReadPassphrase(*source.PasswordFile, passphrase); read != kExitOk) {
        return read;
    }
    RecordSeal seal;
    auto image = std::make_shared<SecretBytes>();
    const SealFault fault = seal.OpenWithPassphrase(bytes, passphrase.View(), *image);
    WipeText(bytes);
    if (fault != SealFault::None) {
        // Cut inside its header: its text says how short, this that it is damaged.
        std::fprintf(stderr, "zirvandate-report: the sealed data file '%s' is not opened: %s%s\n",
                     path.c_str(), SealFaultText(fault),
                     fault == SealFault::Truncated ? " (a damaged sealed record)" : "");
        return kExitFileError;
    }
    const DataHeader header =
        image->Size() >= kHeaderSize && CheckDataBytes(image->View(), CurrentLayout).IsDataFile()
            ? DecodeHeader(image->Data())
            : FreshHeader();
    source.Data.Hold(std::move(seal), header);
    source.Opened = std::move(image);
    // What the mode writes from it (a table, a calendar, pages) is not sealed.
    std::fprintf(stderr,
                 "zirvandate-report: note: the record is sealed, but what is written from it "
                 "here is in the clear\n");
    return kExitOk;
}

// The seeings of an opened sealed file into reckoning, after the refusals of a plain one.
int LoadOpened(const ReckoningSource& source, Reckoning& reckoning) {
    const std::string_view image = source.Opened->View();
    const DataFileCheck check = CheckDataBytes(image, CurrentLayout);
    if (!check.IsDataFile()) {
        std::fprintf(stderr,
                     "zirvandate-report: the sealed file '%s' holds no data file: %s; it is not "
                     "reckoned\n",
                     source.DataPath().c_str(), NotADataFileReason(check).c_str());
        return kExitFileError;
    }
    const int64_t stored = SeeingsHeld(image);
    if (stored > source.MostSeeings) {
        std::fprintf(stderr,
                     "zirvandate-report: the data file '%s' holds %lld seeings, more than any "
                     "lifetime could; it is not reckoned\n",
                     source.DataPath().c_str(), static_cast<long long>(stored));
        return kExitFileError;
    }
    LoadDataImage(reckoning.SeeingList, image, CurrentLayout);
    Recompute(reckoning);
    return kExitOk;
}

// kExitOk when the file given with --defs is of the size of a definitions file and no file of
// another kind (text, a data file...); else its refusal on standard error, kExitFileError.
int RefuseNotDefinitions(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return FileError("definitions file", path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return FileError("definitions file", path, EINVAL);
    }
    const auto size = static_cast<uint64_t>(info.st_size);
    uint64_t read = 0;
    const std::string kind = InsteadOfDefinitions(KindOfFile(path, read));
    std::string reason;
    if (size == 0) {
        reason = "it is empty, not the 72 bytes of a definitions file (def.net)";
    } else if (size != kDefinitionsFileSize) {
        reason =
            "it has " + std::to_string(size) + " bytes, not the 72 of a definitions file (def.net)";
    } else if (kind.empty()) {
        return kExitOk;
    }
    if (!kind.empty()) {
        reason += (reason.empty() ? "" : "; ") + kind;
    }
    std::fprintf(stderr,
                 "zirvandate-report: the definitions file '%s' cannot be read as one: %s; "
                 "nothing is reckoned\n",
                 path.c_str(), reason.c_str());
    return kExitFileError;
}

// An empty data file is what the program opens as a record without seeings (a new record, or
// one whose seeings were all deleted), offering first to put back a backup that holds some:
// reckoned so here too, and said on standard error.
void NoteEmptyDataFile(const std::string& path, int layout) {
    std::fprintf(stderr,
                 "zirvandate-report: the data file '%s' is empty: it is reckoned as a record "
                 "without seeings, as the program opens it",
                 path.c_str());
    if (const int64_t kept = layout == OldLayout ? 0 : RestorableSeeings(path); kept > 0) {
        std::fprintf(stderr,
                     "; its backup '%s' holds %lld seeings, which the program offers to put "
                     "back at its start",
                     BackupPathOf(path).c_str(), static_cast<long long>(kept));
    }
    std::fputc('\n', stderr);
}

// Without --defs the defaults are used, as the program uses them without def.net: said once
// the data file is reckoned, so that a script sees that no custom of hers was read.
void NoteDefaults(const ReckoningSource& source) {
    if (!source.DefinitionsPath && source.DefaultsNoted) {
        std::fputs(
            "zirvandate-report: no --defs given: reckoned by the default definitions, as the "
            "program does without def.net\n",
            stderr);
    }
}

}  // namespace

int TakePasswordFile(int argc, char** argv, int& i, ReckoningSource& source) {
    if (std::string_view(argv[i]) != "--password-file") {
        return 0;
    }
    if (i + 1 >= argc) {
        return -1;
    }
    source.PasswordFile = argv[++i];
    return 1;
}

int ReadPassphrase(const std::string& path, SecretBytes& passphrase) {
    constexpr std::size_t kMostBytes = 4096;
    SecretBytes read(kMostBytes + 1);
    struct stat info {};
    // Without blocking, and a regular file only: a named pipe would stall the open.
    const int fd = path == "-" ? STDIN_FILENO : OpenRegularForReading(path, info);
    if (fd < 0 || read.Data() == nullptr) {
        return FileError("password file", path, errno);
    }
    if (fd != STDIN_FILENO && static_cast<uint64_t>(info.st_size) > kMostBytes) {
        close(fd);
        std::fprintf(stderr,
                     "zirvandate-report: the password file '%s' has %lld bytes, more than the "
                     "%zu a passphrase file may have\n",
                     path.c_str(), static_cast<long long>(info.st_size), kMostBytes);
        return kExitFileError;
    }
    std::size_t got = 0;
    int error = 0;
    while (got < read.Size()) {
        const ssize_t n = ::read(fd, read.Data() + got, read.Size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = errno;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (fd != STDIN_FILENO) {
        close(fd);
    }
    if (error != 0) {
        return FileError("password file", path, error);
    }
    // One line: what follows its end (a second line) is not part of it.
    std::size_t length = 0;
    while (length < got && read.Data()[length] != '\n') {
        ++length;
    }
    if (length > 0 && read.Data()[length - 1] == '\r') {
        --length;
    }
    if (got > kMostBytes || length == 0) {
        std::fprintf(stderr, "zirvandate-report: the password file '%s' %s\n", path.c_str(),
                     length == 0 ? "holds no passphrase on its first line"
                                 : "is longer than a passphrase can be");
        return kExitFileError;
    }
    if (!IsUtf8(std::string_view(reinterpret_cast<const char*>(read.Data()), length))) {
        std::fprintf(stderr,
                     "zirvandate-report: the password file '%s' is not UTF-8 text: its passphrase "
                     "could never be typed in the program's sign-in\n",
                     path.c_str());
        return kExitFileError;
    }
    SecretBytes line(length);
    if (line.Data() == nullptr) {
        return FileError("password file", path, ENOMEM);
    }
    std::memcpy(line.Data(), read.Data(), length);
    passphrase = std::move(line);
    return kExitOk;
}

int LoadAndReckon(const ReckoningSource& source, Reckoning& reckoning) {
    if (source.DefinitionsPath) {
        const std::string& path = *source.DefinitionsPath;
        if (LoadDefinitionsFrom(reckoning.Definitions, path) == 0) {
            return FileError("definitions file", path, errno);
        }
        // The program falls back to the defaults on a def.net of another size; a file named
        // here is her custom asked for by name, and is not silently left out.
        if (const int refused = RefuseNotDefinitions(path); refused != kExitOk) {
            return refused;
        }
    }

    if (source.PasswordFile) {
        DataFileCheck check;
        if (!CheckDataFile(source.DataPath(), source.Layout, check)) {
            return FileError("data file", source.DataPath(), errno);
        }
        if (check.Fault == DataFileFault::Sealed) {
            if (const int opened = OpenSealed(source); opened != kExitOk) {
                return opened;
            }
            const int loaded = LoadOpened(source, reckoning);
            if (loaded == kExitOk) {
                NoteDefaults(source);
            }
            return loaded;
        }
        if (RegularFileSize(source.DataPath()) == 0) {
            // A sealed file is never empty: this one was cut, or is another file.
            std::fprintf(stderr,
                         "zirvandate-report: the data file '%s' is empty: it is no sealed record, "
                         "though --password-file was given; it is not reckoned\n",
                         source.DataPath().c_str());
            return kExitFileError;
        }
    }
    // Counted from the file's size before anything is loaded, so that a damaged file of any
    // size is refused at once.
    const int64_t stored = StoredRecordCount(source.DataPath(), source.Layout);
    if (stored < 0) {
        return FileError("data file", source.DataPath(), errno);
    }
    if (stored > source.MostSeeings) {
        std::fprintf(stderr,
                     "zirvandate-report: the data file '%s' holds %lld seeings, more than any "
                     "lifetime could; it is not reckoned",
                     source.DataPath().c_str(), static_cast<long long>(stored));
        if (source.MostSeeingsIsAnOption) {
            std::fprintf(stderr, " (at most %lld are; give --max-seeings N to allow more)",
                         static_cast<long long>(source.MostSeeings));
        }
        std::fputc('\n', stderr);
        return kExitFileError;
    }
    // Then read: text, or another file chosen by mistake, is not taken for a record without
    // seeings.
    if (const int checked = RefuseNotADataFile(source.DataPath(), source.Layout);
        checked != kExitOk) {
        return checked;
    }
    if (struct stat info{};
        !source.EmptyNoted && stat(source.DataPath().c_str(), &info) == 0 && info.st_size == 0) {
        NoteEmptyDataFile(source.DataPath(), source.Layout);
        source.EmptyNoted = true;
    }
    int added = 0;
    if (source.Data.Load(reckoning.SeeingList, source.Layout, added) != RecordFault::None) {
        return FileError("data file", source.DataPath(), errno);
    }
    Recompute(reckoning);
    NoteDefaults(source);
    return kExitOk;
}

int LoadCountOf(const ReckoningSource& source, CountRecord& count) {
    const Record& record = source.Data;
    const CountFileFault fault = LoadCount(record, count);
    if (fault == CountFileFault::None || fault == CountFileFault::Missing) {
        return kExitOk;
    }
    const std::string path = record.FilePath(kCountFileSuffix);
    if (fault == CountFileFault::Unreadable) {
        return FileError("count file", path, errno != 0 ? errno : EIO);
    }
    const char* why = fault == CountFileFault::Locked
                          ? "it is sealed; give the passphrase of the sealed record with "
                            "--password-file"
                      : fault == CountFileFault::Damaged
                          ? "it does not open under the record's seal (changed or damaged)"
                      : fault == CountFileFault::TooLarge ? "it is larger than any count file"
                                                          : "it is no count file, or damaged";
    std::fprintf(stderr, "zirvandate-report: the count file '%s' is not read: %s\n", path.c_str(),
                 why);
    return kExitFileError;
}

}  // namespace zirvan::report
