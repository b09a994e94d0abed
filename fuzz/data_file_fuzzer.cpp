// libFuzzer target: arbitrary bytes as the data file of seeings and as def.net (one_input.h).
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "calendar/message_table.h"
#include "fuzz/one_input.h"
#include "storage/program_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        // A scratch folder in memory where there is one; it becomes the program's folder.
        std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm/zirvan-fuzz-XXXXXX"
                                                           : "/tmp/zirvan-fuzz-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            std::perror("mkdtemp");
            abort();
        }
        zirvan::SetProgramFolder(folder);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(zirvan::ProgramFolder(), ignored);
        });
        zirvan::FillMessageTable(zirvan::BuiltInMessages());
        return true;
    }();
    (void)ready;
    const std::string fault = zirvan::fuzz::RunOneInput(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "data file fuzzer: %s\n", fault.c_str());
        abort();
    }
    return 0;
}
