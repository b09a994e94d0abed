// libFuzzer target: arbitrary bytes as a table of seeings to import (table_input.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/message_table.h"
#include "fuzz/table_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        zirvan::FillMessageTable(zirvan::BuiltInMessages());  // the date texts of the table
        return true;
    }();
    (void)ready;
    const std::string fault = zirvan::fuzz::RunTableInput(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "table fuzzer: %s\n", fault.c_str());
        abort();
    }
    return 0;
}
