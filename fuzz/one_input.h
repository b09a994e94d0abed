// One input of the reckoning's fuzzer: arbitrary bytes as the seeings and definitions of a
// recomputation. Shared by the fuzzer and by the test that replays the kept inputs; the readers
// alone have a faster fuzzer of their own (read_input.h).
//
// The bytes go, in turn:
//   1. as Net.ndd in the program's folder, loaded in the current and in the old layout, and
//      what loads goes through the recomputation;
//   2. when there are 72 or more, the first 72 as def.net and the rest as an old-layout data
//      file, so that arbitrary definitions meet arbitrary seeings;
//   3. as a life of seeings close together (LifeOfSeeings) under the custom the first byte
//      names, so that the rules meet the patterns they look for and not only scattered dates.
// Each step reckons in a reckoning of its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/recompute.h"
#include "storage/data_file.h"
#include "storage/definitions_file.h"
#include "storage/export.h"
#include "storage/password.h"
#include "storage/program_folder.h"
#include "storage/record/record.h"

namespace zirvan::fuzz {

inline bool Put(const std::string& path, const void* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

// Two bytes a seeing: the first gives the days since the previous seeing (1..64), the second
// its onah (bit 0), kind (bits 1-2, 3 read as regular) and length (bits 3-7, 1..32 days).
// Starts at 1 Tishri 5785; the records of an old-layout data file. At most 48 seeings: the
// recomputation grows steeply with their number, and more would only slow the search down.
inline std::string LifeOfSeeings(const uint8_t* data, size_t size) {
    constexpr size_t kMostSeeings = 48;
    std::string bytes;
    int32_t day = 45568;
    for (size_t i = 0; i + 1 < size && i / 2 < kMostSeeings; i += 2) {
        day += data[i] % 64 + 1;
        const SeeingRecord record{
            28, day, data[i + 1] & 1, (data[i + 1] >> 3) + 1, ((data[i + 1] >> 1) & 3) % 3, {}};
        const auto encoded = EncodeRecord(record);
        bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    }
    return bytes;
}

// Runs one input with the program's folder as scratch space; answers "" or what went wrong
// (a crash, a hang or a sanitizer report shows by itself).
inline std::string RunOneInput(const uint8_t* data, size_t size) {
    const std::string net = ProgramFile("Net.ndd"), defs = ProgramFile("def.net"),
                      rest = ProgramFile("rest.ndd");
    if (!Put(net, data, size)) {
        return "the scratch folder cannot be written";
    }
    for (const int layout : {CurrentLayout, OldLayout}) {
        Reckoning reckoning;
        LoadPlainDataFile(reckoning.SeeingList, net, layout);
        Recompute(reckoning);
    }

    if (size >= static_cast<size_t>(kDefinitionsFileSize)) {
        Reckoning reckoning;
        Put(defs, data, static_cast<size_t>(kDefinitionsFileSize));
        LoadDefinitionsFrom(reckoning.Definitions, defs);
        Put(rest, data + kDefinitionsFileSize, size - kDefinitionsFileSize);
        LoadPlainDataFile(reckoning.SeeingList, rest, OldLayout);
        Recompute(reckoning);
    }

    if (size >= 1) {
        Reckoning reckoning;
        ApplyCustomPreset(reckoning.Definitions, data[0] % kCustomCount);
        const std::string life = LifeOfSeeings(data + 1, size - 1);
        Put(rest, life.data(), life.size());
        LoadPlainDataFile(reckoning.SeeingList, rest, OldLayout);
        Recompute(reckoning);
    }
    return "";
}

}  // namespace zirvan::fuzz
