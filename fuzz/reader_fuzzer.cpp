// libFuzzer target: arbitrary bytes through the readers of the data file and def.net, with
// their round trips, and no reckoning (read_input.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/read_input.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        zirvan::fuzz::MakeScratchProgramFolder();
        return true;
    }();
    (void)ready;
    const std::string fault = zirvan::fuzz::RunReadInput(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "reader fuzzer: %s\n", fault.c_str());
        abort();
    }
    return 0;
}
