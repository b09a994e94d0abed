// libFuzzer target: arbitrary bytes as the seeings and definitions of a recomputation
// (one_input.h). The readers alone have the faster target reader_fuzzer.cpp.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/one_input.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        zirvan::fuzz::MakeScratchProgramFolder();
        return true;
    }();
    (void)ready;
    const std::string fault = zirvan::fuzz::RunOneInput(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "reckoning fuzzer: %s\n", fault.c_str());
        abort();
    }
    return 0;
}
