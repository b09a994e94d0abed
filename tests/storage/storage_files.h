// Byte images of data files for the storage tests, built by hand so that the tests do not
// lean on the encoder they check.
#pragma once

#include <cstdint>
#include <string>

namespace zirvan::test {

inline std::string Le32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) {
        s[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return s;
}

// A 28-byte record: RecordSize 28, the four stored fields, 8 reserved bytes (of fill).
inline std::string RecordBytes(int32_t dayNumber, int32_t onah, int32_t length, int32_t kind,
                               char fill = '\0') {
    return Le32(28) + Le32(static_cast<uint32_t>(dayNumber)) + Le32(static_cast<uint32_t>(onah)) +
           Le32(static_cast<uint32_t>(length)) + Le32(static_cast<uint32_t>(kind)) +
           std::string(8, fill);
}

// A 144-byte header with the given RecordsOffset; every other byte is its offset mod 251
// plus 1, so that a moved or zeroed byte shows.
inline std::string PatternedHeader(uint32_t recordsOffset) {
    std::string h = Le32(recordsOffset);
    for (int i = 4; i < 144; ++i) {
        h += static_cast<char>(i % 251 + 1);
    }
    return h;
}

// A 144-byte header of zeros but for RecordsOffset.
inline std::string ZeroHeader(uint32_t recordsOffset = 144) {
    return Le32(recordsOffset) + std::string(140, '\0');
}

}  // namespace zirvan::test
