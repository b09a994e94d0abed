#include "storage/definitions_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "storage/program_folder.h"
#include "storage/safe_file.h"

namespace zirvan {

int LoadDefinitionsFrom(DefinitionsRecord& record, const std::string& path) {
    // Opened for reading only: a load has nothing to write, and a file that can be read but
    // not written (an installation folder) still holds the user's choice. Without blocking,
    // and only a regular file: a named pipe would stall the open, a device never end.
    struct stat info {};
    const int fd = OpenRegularForReading(path, info);
    if (fd < 0) {
        return 0;
    }
    if (info.st_size != kDefinitionsFileSize) {
        close(fd);
        return 1;
    }
    unsigned char bytes[kDefinitionsFileSize];
    size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = pread(fd, bytes + got, sizeof bytes - got, static_cast<off_t>(got));
        if (n <= 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    close(fd);
    if (got < sizeof bytes) {
        SetDefaultDefinitions(record);
    } else {
        record = DecodeDefinitions(bytes);
    }
    return 1;
}

int SaveDefinitionsTo(const DefinitionsRecord& record, const std::string& path) {
    // The whole record replaces the file, so the file is always exactly the old record or the
    // new one: a longer file is cut to the record, a save cut short leaves the old file.
    const auto bytes = EncodeDefinitions(record);
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return ReplaceFile(path, content) ? 1 : -1;
}

int LoadDefinitions(DefinitionsRecord& record) {
    return LoadDefinitionsFrom(record, ProgramFile("def.net"));
}

int SaveDefinitions(const DefinitionsRecord& record) {
    return SaveDefinitionsTo(record, ProgramFile("def.net"));
}

void MakeDefinitions(DefinitionsRecord& record, bool noLoad) {
    SetDefaultDefinitions(record);
    if (!noLoad) {
        LoadDefinitions(record);
    }
}

}  // namespace zirvan
