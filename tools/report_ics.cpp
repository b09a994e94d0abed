// zirvandate-report ics: the calendar of the onot to keep, as the window's export writes it
// with its defaults, on standard output; and the onah times that `compute --place` adds.

#include <QDate>
#include <QDateTime>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_date.h"
#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"
#include "place/place.h"
#include "storage/calendar_export.h"
#include "storage/icalendar.h"
#include "tools/report.h"
#include "tools/report_input.h"

namespace zirvan::report {

namespace {

constexpr int32_t kDefaultMonths = 12;
constexpr int32_t kMaxMonths = 1200;

const char kUsage[] =
    "usage: zirvandate-report ics DATAFILE [--defs DEFFILE] [--place LAT,LON,ZONE]\n"
    "                             [--from YYYY-MM-DD] [--months N] [--events CSV]\n"
    "                             [--minimum-days 4|5] [--password-file F]\n"
    "  the onot to keep from the day FROM (default today) for N months (default 12, at most\n"
    "  1200) as an iCalendar file on standard output: with a place (decimal degrees, north and\n"
    "  east positive, an IANA time zone) each onah from its start to its end, without one\n"
    "  all-day events. Import it into a calendar of its own; after a change delete that\n"
    "  calendar and import the new file. The UIDs of the events come through the key in the\n"
    "  file DATAFILE.key, made at the first export: the same in every export of DATAFILE,\n"
    "  telling nothing without it. With --events or --minimum-days the days of the counts,\n"
    "  as count reckons them, follow the onot: the hefsek to sunset, each clean day, and the\n"
    "  night of immersion from nightfall, under the titles \"Task\", \"To do\" and\n"
    "  \"Appointment\".\n";

int Usage(const char* problem) {
    return UsageError(problem, kUsage);
}

std::optional<int64_t> ParseDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    int year = 0, month = 0, day = 0;
    const auto number = [](std::string_view part, int& value) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size();
    };
    if (!number(text.substr(0, 4), year) || !number(text.substr(5, 2), month) ||
        !number(text.substr(8, 2), day) || !IsWritableCivilDate(year, month, day)) {
        return std::nullopt;
    }
    return DayNumberFromCivil(year, month, day);
}

// The moment of the export: SOURCE_DATE_EPOCH when it is set (reproducible output), else now.
int64_t ExportStamp() {
    if (const char* fixed = std::getenv("SOURCE_DATE_EPOCH")) {
        int64_t value = 0;
        const char* end = fixed + std::strlen(fixed);
        auto [ptr, error] = std::from_chars(fixed, end, value);
        if (error == std::errc() && ptr == end && ptr != fixed && value >= 0 &&
            value < int64_t{253402300800}) {  // before the year 10000
            return value;
        }
    }
    return static_cast<int64_t>(std::time(nullptr));
}

std::string IsoTime(bool known, int64_t seconds, const place::Place& at) {
    return known ? place::LocalTime(seconds, at).toString(Qt::ISODate).toStdString()
                 : std::string();
}

}  // namespace

bool ReadPlaceOption(const char* text, std::optional<place::Place>& out, std::string& problem) {
    out = place::ParsePlace(text, problem);
    return out.has_value();
}

std::string KeepingDaysTimesJson(const ListDays& keeping, const place::Place& at) {
    const SunPlace sun = place::SunPlaceOf(at);
    std::string out = "[";
    for (int i = 0; i < keeping.Count(); ++i) {
        const OnahSpan span = OnahTimes(keeping[i].DayNumber, keeping[i].Onah, sun);
        const auto value = [&](bool known, int64_t seconds) {
            return known ? "\"" + IsoTime(true, seconds, at) + "\"" : std::string("null");
        };
        out += i == 0 ? "\n    {" : ",\n    {";
        out += "\"DayNumber\": " + std::to_string(keeping[i].DayNumber) +
               ", \"Onah\": " + std::to_string(keeping[i].Onah) +
               ", \"Start\": " + value(span.HasStart, span.Start) +
               ", \"End\": " + value(span.HasEnd, span.End) + "}";
    }
    out += keeping.Count() == 0 ? "]" : "\n  ]";
    return out;
}

std::string KeepingDaysTimesText(const ListDays& keeping, const place::Place& at,
                                 NameLanguage language) {
    const SunPlace sun = place::SunPlaceOf(at);
    std::string out = "KeepingDaysTimes (" + std::to_string(keeping.Count()) + ")\n";
    out += "Date\tOna\tStart\tEnd\n";
    for (int i = 0; i < keeping.Count(); ++i) {
        const NetuniDay& day = keeping[i];
        const OnahSpan span = OnahTimes(day.DayNumber, day.Onah, sun);
        const CivilDate date = CivilFromDayNumber(day.DayNumber);
        char civil[48];
        std::snprintf(civil, sizeof civil, "%04lld-%02d-%02d", static_cast<long long>(date.Year),
                      date.Month, date.Day);
        out += civil;
        out += '\t';
        out += OnahName(day.Onah, language);  // the onah whose times follow
        out += '\t' + IsoTime(span.HasStart, span.Start, at) + '\t' +
               IsoTime(span.HasEnd, span.End, at) + '\n';
    }
    return out + '\n';
}

int RunIcs(int argc, char** argv) {
    ReckoningSource source;
    bool haveData = false;
    std::optional<place::Place> at;
    std::optional<int64_t> from;
    int32_t months = kDefaultMonths;
    CountOptions countOptions;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (const int taken = TakePasswordFile(argc, argv, i, source); taken != 0) {
            if (taken < 0) {
                return Usage("an option lacks its value");
            }
        } else if (const int count = TakeCountOption(argc, argv, i, countOptions); count != 0) {
            if (count < 0) {
                return Usage(count == -1 ? "an option lacks its value"
                                         : "--minimum-days is 4 or 5");
            }
        } else if (arg == "--defs" || arg == "--place" || arg == "--from" || arg == "--months") {
            if (i + 1 >= argc) {
                return Usage("an option lacks its value");
            }
            const char* value = argv[++i];
            std::string problem;
            if (arg == "--defs") {
                source.DefinitionsPath = value;
            } else if (arg == "--place") {
                if (!ReadPlaceOption(value, at, problem)) {
                    return Usage(problem.c_str());
                }
            } else if (arg == "--from") {
                from = ParseDay(value);
                if (!from) {
                    return Usage("FROM is a date YYYY-MM-DD of the years 1 to 9999");
                }
            } else {
                if (!ParseWhole(value, months) || months < 1 || months > kMaxMonths) {
                    return Usage("N is a whole number of months from 1 to 1200");
                }
            }
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return Usage("unknown option");
        } else if (haveData) {
            return Usage("ics takes one data file");
        } else {
            source.Data.MoveTo(std::string(arg));
            haveData = true;
        }
    }
    if (!haveData) {
        return Usage("ics takes a data file");
    }

    FillMessageTable(BuiltInMessages());
    Reckoning reckoning;
    if (const int loaded = LoadAndReckon(source, reckoning); loaded != kExitOk) {
        return loaded;
    }
    std::vector<Count> counts;
    if (countOptions.Asked()) {
        if (const int read = ReckonCountsOf(countOptions, reckoning, counts); read != kExitOk) {
            return read;
        }
    }

    const int64_t stamp = ExportStamp();
    CalendarExportOptions options;
    if (const FileResult key = LoadCalendarKey(source.DataPath(), options.UidKey); !key) {
        std::fprintf(stderr,
                     "zirvandate-report: the key of the calendar's UIDs cannot be kept beside "
                     "the data file: %s\n",
                     key.Text().c_str());
        return kExitFileError;
    }
    options.FromDay = from ? *from : place::DayNumberAt(stamp, at ? &*at : nullptr);
    options.ToDay = AddCivilMonths(options.FromDay, months);
    std::optional<SunPlace> sun;
    if (at) {
        sun = place::SunPlaceOf(*at);
    }
    options.CountDays = countOptions.Asked();
    const std::string out =
        CalendarText(CalendarEvents(reckoning, sun ? &*sun : nullptr, options, counts), stamp);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kExitOk : kExitFileError;
}

}  // namespace zirvan::report
