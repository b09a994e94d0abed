// libFuzzer target: arbitrary bytes as the count file of her record (count_file_input.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/count_file_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = zirvan::fuzz::RunCountFileInput(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "count file fuzzer: %s\n", fault.c_str());
        abort();
    }
    return 0;
}
