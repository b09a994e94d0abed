// The headless report tool: its modes, each a function of the arguments after the mode's name.
#pragma once

#include <cstdint>
#include <string>

namespace zirvan::report {

// Exit codes: 0 done, 1 a file that cannot be read or is refused, 2 bad arguments.
constexpr int kExitOk = 0;
constexpr int kExitFileError = 1;
constexpr int kExitUsage = 2;

int RunCalendar(int argc, char** argv);
int RunCompute(int argc, char** argv);
int RunCompare(int argc, char** argv);

// The civil date of a day number, YYYY-MM-DD (day 2 is 1 January 1900).
std::string CivilDate(int64_t dayNumber);

}  // namespace zirvan::report
