// libFuzzer target: arbitrary bytes through the reader of the sealed data file, with a fixed
// test key (sealed_input.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/sealed_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = zirvan::fuzz::RunSealedInput(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "sealed reader fuzzer: %s\n", fault.c_str());
        abort();
    }
    return 0;
}
