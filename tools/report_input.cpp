#include "tools/report_input.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "storage/definitions_file.h"
#include "tools/report.h"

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
    const bool old = layout == OldLayout;
    DataFileCheck other;
    const bool otherLayout =
        CheckDataFile(path, old ? CurrentLayout : OldLayout, other) && other.IsDataFile();
    std::fprintf(stderr,
                 "zirvandate-report: the file '%s' is not a data file of the %s layout: %s; it is "
                 "not reckoned",
                 path.c_str(), old ? "old" : "current", NotADataFileReason(check).c_str());
    if (otherLayout) {
        std::fprintf(stderr, " (it is one of the %s layout)", old ? "current" : "old");
    }
    std::fputc('\n', stderr);
    return kExitFileError;
}

}  // namespace

int LoadAndReckon(const ReckoningSource& source, Reckoning& reckoning) {
    if (source.DefinitionsPath) {
        const std::string& path = *source.DefinitionsPath;
        if (LoadDefinitionsFrom(reckoning.Definitions, path) == 0) {
            return FileError("definitions file", path, errno);
        }
        struct stat info {};
        if (stat(path.c_str(), &info) == 0 && info.st_size != kDefinitionsFileSize) {
            std::fprintf(stderr,
                         "zirvandate-report: the definitions file '%s' is not of 72 bytes; the "
                         "defaults are used, as the program does\n",
                         path.c_str());
        }
    }

    // Counted from the file's size before anything is loaded, so that a damaged file of any
    // size is refused at once.
    const int64_t stored = StoredRecordCount(source.DataPath, source.Layout);
    if (stored < 0) {
        return FileError("data file", source.DataPath, errno);
    }
    if (stored > source.MostSeeings) {
        std::fprintf(stderr,
                     "zirvandate-report: the data file '%s' holds %lld seeings, more than any "
                     "lifetime could; it is not reckoned",
                     source.DataPath.c_str(), static_cast<long long>(stored));
        if (source.MostSeeingsIsAnOption) {
            std::fprintf(stderr, " (at most %lld are; give --max-seeings N to allow more)",
                         static_cast<long long>(source.MostSeeings));
        }
        std::fputc('\n', stderr);
        return kExitFileError;
    }
    // Then read: text, or another file chosen by mistake, is not taken for a record without
    // seeings.
    if (const int checked = RefuseNotADataFile(source.DataPath, source.Layout);
        checked != kExitOk) {
        return checked;
    }
    if (LoadDataFile(reckoning.SeeingList, source.DataPath, source.Layout) < 0) {
        return FileError("data file", source.DataPath, errno);
    }
    Recompute(reckoning);
    return kExitOk;
}

}  // namespace zirvan::report
