// libFuzzer target: arbitrary bytes as a table of the count's events (count_table_input.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/count_table_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = zirvan::fuzz::RunCountTableInput(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "count table fuzzer: %s\n", fault.c_str());
        abort();
    }
    return 0;
}
