// Onah values as a damaged file may hold them, and the name every place that shows or writes an
// onah must give: night and day by their names, any other value as its number, never taken for
// one of the two.
#pragma once

#include <cstdint>

namespace zirvan::test {

struct OnahCase {
    int32_t onah;
    const char* hebrew;   // the name in Hebrew
    const char* english;  // the name in English
};

inline constexpr OnahCase kOnahCases[] = {
    {0, "לילה", "night"},
    {1, "יום", "day"},
    {-1, "-1", "-1"},
    {2, "2", "2"},
    {INT32_MIN, "-2147483648", "-2147483648"},
    {INT32_MAX, "2147483647", "2147483647"},
};

}  // namespace zirvan::test
