#include "tools/report_input.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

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
    if (LoadDataFile(reckoning.SeeingList, source.DataPath, source.Layout) < 0) {
        return FileError("data file", source.DataPath, errno);
    }
    Recompute(reckoning);
    return kExitOk;
}

}  // namespace zirvan::report
