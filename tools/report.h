// The headless report tool: its modes, each a function of the arguments after the mode's name.
#pragma once

namespace zirvan::report {

// Exit codes: 0 done, 1 a file that cannot be read or is refused, 2 bad arguments.
constexpr int kExitOk = 0;
constexpr int kExitFileError = 1;
constexpr int kExitUsage = 2;

int RunCalendar(int argc, char** argv);
int RunCompute(int argc, char** argv);
// The printed month as a PDF file (built with Qt Gui only: ZIRVAN_REPORT_MONTH).
int RunMonth(int argc, char** argv);

}  // namespace zirvan::report
