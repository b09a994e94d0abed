#include "storage/export.h"

#include <cerrno>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "storage/record/record.h"
#include "storage/safe_file.h"
#include "storage/utf16.h"

namespace zirvan {

namespace {

// The titles: the third and fourth begin with a blank, and the fourth ends with one.
constexpr std::string_view kTitleLine = "FloatData\tמרחק\t תאריך עברי\t עונה \r\n";

}  // namespace

std::string ExportText(const ListDays& list) {
    std::string bytes = "\xFF\xFE";
    AppendUtf16LE(bytes, kTitleLine);
    HDate date;  // the language in force when the export is made, in the file's spellings
    ApplyFileLanguage(date);
    std::string line;
    for (int i = 0; i < list.Count(); ++i) {
        const NetuniDay& day = list[i];
        date.SetFromDayNumber(day.DayNumber, false);
        line = std::to_string(day.DayNumber);
        line += '\t';
        line += std::to_string(day.Interval);
        line += '\t';
        line += DateText(date);
        line += '\t';
        line += OnahName(day.Onah);
        line += "\r\n";
        AppendUtf16LE(bytes, line);
    }
    return bytes;
}

FileResult ExportSeeings(const Record& record, const ListDays& list, const std::string& path) {
    if (Utf16Length(path) < 3) {
        return FileResult::SystemFailure(kExportSuffix, ENOENT);
    }
    const std::string& base = path;
    if (record.Sealed()) {
        // A sealed record keeps no table of its dates in the clear.
        return FileResult::SystemFailure(base + kExportSuffix, EACCES);
    }
    return ReplaceFile(base + kExportSuffix, ExportText(list));
}

}  // namespace zirvan
