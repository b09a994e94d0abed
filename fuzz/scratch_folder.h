// The scratch folder of a fuzzer: made once, in memory where there is /dev/shm, as the
// program's folder, and removed when the fuzzer ends.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "calendar/message_table.h"
#include "storage/program_folder.h"

namespace zirvan::fuzz {

inline void MakeScratchProgramFolder() {
    std::string folder =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm/zirvan-fuzz-XXXXXX" : "/tmp/zirvan-fuzz-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        std::perror("mkdtemp");
        abort();
    }
    SetProgramFolder(folder);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(ProgramFolder(), ignored);
    });
    FillMessageTable(BuiltInMessages());
}

}  // namespace zirvan::fuzz
