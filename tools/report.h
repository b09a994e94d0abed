// The headless report tool: its modes, each a function of the arguments after the mode's name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/netuni_day.h"
#include "place/place.h"

namespace zirvan::report {

// Exit codes: 0 done, 1 a file that cannot be read or is refused, 2 bad arguments.
constexpr int kExitOk = 0;
constexpr int kExitFileError = 1;
constexpr int kExitUsage = 2;

int RunCalendar(int argc, char** argv);
int RunCompute(int argc, char** argv);
// A record of the lists as compute prints it in JSON: every field by name, in the record's
// order, on one line.
std::string DayJson(const NetuniDay& day);
int RunWhatIf(int argc, char** argv);
int RunOnah(int argc, char** argv);
int RunCompare(int argc, char** argv);

// The civil date of a day number, YYYY-MM-DD (day 2 is 1 January 1900).
std::string IsoDayText(int64_t dayNumber);
int RunIcs(int argc, char** argv);

// The value of --place ("LAT,LON,ZONE"): false with problem set when it cannot be used.
bool ReadPlaceOption(const char* text, std::optional<place::Place>& out, std::string& problem);
// The start and end of the onah of each day to keep at a place, in the place's local time
// (ISO 8601 with its offset; null, or an empty field, where the sun gives no time): as the
// value of a JSON member, and as a table after the lists of the text format, its onot named in
// language.
std::string KeepingDaysTimesJson(const ListDays& keeping, const place::Place& at);
std::string KeepingDaysTimesText(const ListDays& keeping, const place::Place& at,
                                 NameLanguage language);
// The printed month as a PDF file, drawn with Qt Gui alone.
int RunMonth(int argc, char** argv);
// A plain data file sealed by a passphrase (report_seal.cpp).
int RunSeal(int argc, char** argv);
// The counts from each seeing to her immersion (report_count.cpp).
int RunCount(int argc, char** argv);

}  // namespace zirvan::report
