// The headless report tool: its modes, each a function of the arguments after the mode's name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/count.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"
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

// The options of the count that month and ics take as count does.
struct CountOptions {
    std::optional<std::string> EventsPath;  // --events CSV
    std::optional<MinimumDays> Minimum;     // --minimum-days 4|5
    // Whether the counts are asked for: either option given.
    bool Asked() const { return EventsPath.has_value() || Minimum.has_value(); }
};
// Takes "--events CSV" or "--minimum-days 4|5" at argv[i] into options (i moved past its
// value): 1 when taken, 0 when argv[i] is another argument, -1 when its value is missing, -2
// when the minimum is neither 4 nor 5.
int TakeCountOption(int argc, char** argv, int& i, CountOptions& options);
// The counts of the seeings of reckoning and the events of options (none without --events),
// with its minimum (5 unless given), the last night of immersion held against the days to
// keep: kExitOk, or kExitFileError with the reason on standard error when the events file
// cannot be read or a line of it cannot.
int ReckonCountsOf(const CountOptions& options, const Reckoning& reckoning,
                   std::vector<Count>& counts);

}  // namespace zirvan::report
