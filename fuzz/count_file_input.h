// One input of the fuzzer of the count file: arbitrary bytes read as a count file, and the same
// bytes with their check made right (so that the reading of every field is reached, not only
// the check), each either refused whole or read to a count that writes back to exactly those
// bytes. Shared by the fuzzer and by the test that replays the kept inputs.
#pragma once

#include <sodium.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "storage/count_file.h"

namespace zirvan::fuzz {

inline std::string CheckCountBytes(std::string_view bytes) {
    CountRecord count{MinimumDays::Four, {CountEvent{}}};
    const CountRecord before = count;
    const CountFileFault fault = ReadCountFile(bytes, count);
    if (fault != CountFileFault::None) {
        if (count != before) {
            return "a refused file changed the count";
        }
        if (fault != CountFileFault::NotACountFile && fault != CountFileFault::TooLarge) {
            return "bytes refused for a fault of a file on the disk";
        }
        if ((fault == CountFileFault::TooLarge) != (bytes.size() > kMostCountFileSize)) {
            return "a file refused as too large, or not, against its size";
        }
        return "";
    }
    if (!CountRecordWritable(count)) {
        return "a count read that could not be written";
    }
    if (CountFileBytes(count) != bytes) {
        return "a count read does not write back to its bytes";
    }
    return "";
}

inline std::string RunCountFileInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (std::string fault = CheckCountBytes(bytes); !fault.empty()) {
        return fault;
    }
    std::string checked(bytes);
    unsigned char check[kCountCheckSize];
    crypto_generichash(check, sizeof check, data, size, nullptr, 0);
    checked.append(reinterpret_cast<const char*>(check), sizeof check);
    return CheckCountBytes(checked);
}

}  // namespace zirvan::fuzz
