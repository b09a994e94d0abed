// zirvandate-report compute: the seeings of a data file, the definitions, one recomputation,
// and the four lists as the engine left them.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_date.h"
#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "storage/data_file.h"
#include "tools/report.h"
#include "tools/report_explain.h"
#include "tools/report_input.h"

namespace zirvan::report {

namespace {

const char kUsage[] =
    "usage: zirvandate-report compute DATAFILE [--defs DEFFILE] [--old-layout] "
    "[--format json|text] [--max-seeings N]\n"
    "                                 [--password-file F]\n"
    "                                 [--place LAT,LON,ZONE] [--explain] "
    "[--language hebrew|english]\n"
    "  loads the seeings of DATAFILE (its old header-less layout with --old-layout), the\n"
    "  definitions of DEFFILE (else the defaults), recomputes, and prints the four lists;\n"
    "  with --explain, the reason of every veset and day to keep beside them; with a place,\n"
    "  also the start and end of the onah of each day to keep there. --language chooses the\n"
    "  language of the reasons and of the text tables' Hebrew dates, weekdays, onot, kinds\n"
    "  and statuses (Hebrew unless given); the JSON keeps its codes.\n"
    "  A file of more than N seeings (2000 unless given) is refused: no lifetime holds so\n"
    "  many, and their reckoning would run for hours.\n";

struct DayField {
    const char* name;
    int32_t NetuniDay::*field;
};

// The fields of a day record, by name, in the record's order.
constexpr DayField kDayFields[] = {
    {"DayNumber", &NetuniDay::DayNumber},
    {"Onah", &NetuniDay::Onah},
    {"SeeingLength", &NetuniDay::SeeingLength},
    {"HebMonth", &NetuniDay::HebMonth},
    {"HebDay", &NetuniDay::HebDay},
    {"HebYear", &NetuniDay::HebYear},
    {"DayOfWeek", &NetuniDay::DayOfWeek},
    {"Status", &NetuniDay::Status},
    {"NewMonth", &NetuniDay::NewMonth},
    {"SeeingKind", &NetuniDay::SeeingKind},
    {"Interval", &NetuniDay::Interval},
    {"IntervalDelta", &NetuniDay::IntervalDelta},
    {"VesetKind", &NetuniDay::VesetKind},
    {"SourceIndex", &NetuniDay::SourceIndex},
    {"Level", &NetuniDay::Level},
    {"MonthGap", &NetuniDay::MonthGap},
    {"FirstMatchIndex", &NetuniDay::FirstMatchIndex},
    {"FixedIndex", &NetuniDay::FixedIndex},
    {"FixedOpenIndex", &NetuniDay::FixedOpenIndex},
    {"DayStep", &NetuniDay::DayStep},
    {"GroupId", &NetuniDay::GroupId},
};
static_assert(sizeof kDayFields / sizeof kDayFields[0] * sizeof(int32_t) == sizeof(NetuniDay),
              "every field of the day record is printed");

struct NamedList {
    const char* name;
    ListDays Reckoning::*list;
};

const NamedList kLists[] = {
    {"SeeingList", &Reckoning::SeeingList},
    {"FixedVestotList", &Reckoning::FixedVestotList},
    {"UnfixedVestotList", &Reckoning::UnfixedVestotList},
    {"KeepingDaysList", &Reckoning::KeepingDaysList},
};

int Usage(const char* problem) {
    return UsageError(problem, kUsage);
}

}  // namespace

std::string DayJson(const NetuniDay& day) {
    std::string out = "{";
    bool first = true;
    for (const DayField& f : kDayFields) {
        out += first ? "\"" : ", \"";
        first = false;
        out += f.name;
        out += "\": ";
        out += std::to_string(day.*f.field);
    }
    return out + "}";
}

namespace {

// extra: members added after the four lists and the reasons, each begun by ",\n  ".
std::string Json(const Reckoning& reckoning, const ReckoningReasons* reasons,
                 const std::string& extra) {
    std::string out = "{\n  \"definitions\": {";
    for (std::size_t i = 0; i < kDefinitionsFields.size(); ++i) {
        out += i == 0 ? "" : ", ";
        out += '"';
        out += kDefinitionsFields[i].name;
        out += "\": ";
        out += std::to_string(reckoning.Definitions.*kDefinitionsFields[i].field);
    }
    out += "}";
    for (const NamedList& named : kLists) {
        const ListDays& list = reckoning.*named.list;
        out += ",\n  \"";
        out += named.name;
        out += "\": [";
        for (int r = 0; r < list.Count(); ++r) {
            out += r == 0 ? "\n    " : ",\n    ";
            out += DayJson(list[r]);
        }
        out += list.Count() == 0 ? "]" : "\n  ]";
    }
    if (reasons != nullptr) {
        out += ReasonsJsonMember(*reasons);
    }
    out += extra;
    out += "\n}\n";
    return out;
}

}  // namespace

std::string IsoDayText(int64_t dayNumber) {
    const CivilDate date = CivilFromDayNumber(dayNumber);
    const int64_t year = date.Year, month = date.Month, day = date.Day;
    char text[72];  // room for any three 64-bit fields
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day));
    return text;
}

namespace {

std::string KindText(const NetuniDay& day, bool seeing, NameLanguage language) {
    if (seeing) {
        return SeeingKindName(day.SeeingKind, language);
    }
    return KindAndStatusText(day.VesetKind, day.Status, language);
}

std::string Text(const Reckoning& reckoning, const ReckoningReasons* reasons,
                 NameLanguage language) {
    std::string out;
    for (const NamedList& named : kLists) {
        const ListDays& list = reckoning.*named.list;
        const bool seeing = named.list == &Reckoning::SeeingList;
        const std::vector<Reason>* explained =
            reasons != nullptr ? ReasonsOfList(*reasons, named.name) : nullptr;
        out += named.name;
        out += " (" + std::to_string(list.Count()) + ")\n";
        out += "Date\tHebrew date\tday\tOna\tDistance\tKind\n";
        for (int r = 0; r < list.Count(); ++r) {
            const NetuniDay& day = list[r];
            out += IsoDayText(day.DayNumber);
            out += '\t';
            out += TableDateText(day.DayNumber, language);
            out += '\t';
            out += WeekdayName(day.DayOfWeek, language);
            out += '\t';
            out += OnahName(day.Onah, language);
            out += '\t';
            out += std::to_string(day.Interval);
            out += '\t';
            out += KindText(day, seeing, language);
            out += '\n';
            if (explained != nullptr && r < static_cast<int>(explained->size())) {
                out += "\t" + (*explained)[static_cast<size_t>(r)].Text + "\n";
            }
        }
        out += '\n';
    }
    return out;
}

// A whole number from 0 to INT64_MAX written in decimal digits alone.
bool ParseCount(std::string_view text, int64_t& value) {
    if (text.empty() || text.size() > 18) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

int RunCompute(int argc, char** argv) {
    ReckoningSource source;
    source.MostSeeingsIsAnOption = true;
    std::string format = "json";
    bool haveData = false, explain = false;
    std::string languageText;
    bool haveLanguage = false;
    std::optional<place::Place> at;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (const int taken = TakePasswordFile(argc, argv, i, source); taken != 0) {
            if (taken < 0) {
                return Usage("an option lacks its value");
            }
        } else if (arg == "--place") {
            std::string problem;
            if (i + 1 >= argc) {
                return Usage("an option lacks its value");
            }
            if (!ReadPlaceOption(argv[++i], at, problem)) {
                return Usage(problem.c_str());
            }
        } else if (arg == "--max-seeings") {
            if (i + 1 >= argc) {
                return Usage("an option lacks its value");
            }
            if (!ParseCount(argv[++i], source.MostSeeings)) {
                return Usage("--max-seeings takes a whole number of seeings");
            }
        } else if (arg == "--defs" || arg == "--format") {
            if (i + 1 >= argc) {
                return Usage("an option lacks its value");
            }
            if (arg == "--defs") {
                source.DefinitionsPath = argv[++i];
            } else {
                format = argv[++i];
            }
        } else if (arg == "--language") {
            if (i + 1 >= argc) {
                return Usage("an option lacks its value");
            }
            languageText = argv[++i];
            haveLanguage = true;
        } else if (arg == "--explain") {
            explain = true;
        } else if (arg == "--old-layout") {
            source.Layout = OldLayout;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return Usage("unknown option");
        } else if (haveData) {
            return Usage("compute takes one data file");
        } else {
            source.Data.MoveTo(std::string(arg));
            haveData = true;
        }
    }
    if (!haveData) {
        return Usage("compute takes a data file");
    }
    if (format != "json" && format != "text") {
        return Usage("the format is json or text");
    }
    ReasonLanguage language = ReasonLanguage::Hebrew;
    if (haveLanguage && !ParseReasonLanguage(languageText, language)) {
        return Usage("--language is hebrew or english");
    }

    FillMessageTable(BuiltInMessages());  // the Hebrew names
    Reckoning reckoning;
    if (const int loaded = LoadAndReckon(source, reckoning); loaded != kExitOk) {
        return loaded;
    }

    ReckoningReasons reasons;
    if (explain) {
        reasons = ExplainReckoning(reckoning, language);
    }
    const ReckoningReasons* shown = explain ? &reasons : nullptr;
    std::string out;
    if (format == "json") {
        out = Json(reckoning, shown,
                   at ? ",\n  \"KeepingDaysTimes\": " +
                            KeepingDaysTimesJson(reckoning.KeepingDaysList, *at)
                      : std::string());
    } else {
        out = Text(reckoning, shown, language);
        if (at) {
            out += KeepingDaysTimesText(reckoning.KeepingDaysList, *at, language);
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kExitOk : kExitFileError;
}

}  // namespace zirvan::report
