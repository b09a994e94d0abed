#include "storage/export.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "storage/utf16.h"

namespace zirvan {

namespace {

// The titles: the third and fourth begin with a blank, and the fourth ends with one.
constexpr std::string_view kTitleLine = "FloatData\tמרחק\t תאריך עברי\t עונה \r\n";
constexpr std::string_view kDayOnah = "יום";
constexpr std::string_view kNightOnah = "לילה";

}  // namespace

std::string ExportText(const ListDays& list) {
    std::string bytes = "\xFF\xFE";
    AppendUtf16LE(bytes, kTitleLine);
    HDate date;  // the language in force when the export is made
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
        line += day.Onah != 0 ? kDayOnah : kNightOnah;
        line += "\r\n";
        AppendUtf16LE(bytes, line);
    }
    return bytes;
}

bool ExportSeeings(const ListDays& list, const std::string& path) {
    const std::string base = Utf16Length(path) >= 3 ? path : list.FileName;
    if (base.empty()) {
        return false;
    }
    const std::string name = base + kExportSuffix;
    const std::string bytes = ExportText(list);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        return false;
    }
    std::string_view rest = bytes;
    bool ok = true;
    while (ok && !rest.empty()) {
        const ssize_t n = write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        if (ok) {
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    return (close(fd) == 0) && ok;
}

}  // namespace zirvan
