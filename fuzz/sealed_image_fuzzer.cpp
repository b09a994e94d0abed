// libFuzzer target: arbitrary bytes sealed under a fixed test seal and read back, so that what
// lies behind the authentication is fuzzed too (sealed_image_input.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/scratch_folder.h"
#include "fuzz/sealed_image_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        zirvan::fuzz::MakeScratchProgramFolder();
        return true;
    }();
    (void)ready;
    const std::string fault = zirvan::fuzz::RunSealedImageInput(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "sealed image fuzzer: %s\n", fault.c_str());
        abort();
    }
    return 0;
}
