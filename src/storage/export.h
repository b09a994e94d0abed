// The export of the seeings: a tab-separated UTF-16LE table beside the data file, headed
// "FloatData", one line per seeing. It is written for the user's own use and never read back.
#pragma once

#include <string>

#include "engine/netuni_day.h"
#include "storage/safe_file.h"

namespace zirvan {

class Record;

// The suffix appended to the data file's path.
inline constexpr const char* kExportSuffix = ".csv";

// Writes the export of list to path + ".csv" (path: the data file whose export it is; one of
// fewer than 3 characters is refused, ENOENT): the byte order mark FF FE, the title line, then for
// each record in list order its DayNumber, Interval, DateText in the language in force and OnahName
// ("לילה", "יום", or the number of an onah that is neither, which the reader then refuses),
// tab-separated, each line ending in CR LF. The file is replaced all or nothing, as every file of
// the program is written (storage/safe_file.h); a new one is readable by its owner only. A
// failure names the file and why, and nothing else is affected. While record is sealed
// nothing is written: a sealed record keeps no table of its dates in the clear (EACCES).
FileResult ExportSeeings(const Record& record, const ListDays& list, const std::string& path);

// The bytes ExportSeeings writes.
std::string ExportText(const ListDays& list);

}  // namespace zirvan
