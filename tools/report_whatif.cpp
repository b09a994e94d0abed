// The modes whatif and onah: what a seeing would change before it is entered, and the onah of a
// seeing from the time it was seen.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date.h"
#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "calendar/message_table.h"
#include "engine/netuni_day.h"
#include "engine/what_if.h"
#include "place/onah_clock.h"
#include "tools/report.h"
#include "tools/report_explain.h"
#include "tools/report_input.h"

namespace zirvan::report {

namespace {

const char kWhatIfUsage[] =
    "usage: zirvandate-report whatif DATAFILE (--add DATE:ONAH[:LENGTH[:KIND]] | "
    "--remove DATE:ONAH)\n"
    "                                [--defs DEFFILE] [--old-layout] [--format json|text]\n"
    "                                [--password-file F] [--language hebrew|english]\n"
    "  reckons the seeings of DATAFILE with a seeing added, removed, or both (an edit: the\n"
    "  removal first), and prints what that changes: the days to keep added and lifted, and\n"
    "  the fixed vestot that become fixed, are uprooted or are cancelled. DATE is YYYY-MM-DD,\n"
    "  the date of the Hebrew day the onah belongs to; ONAH is night or day; LENGTH is the\n"
    "  days of the flow (1 to 99, 5 unless given); KIND is regular, not-for-calculation or\n"
    "  birth. DATAFILE itself is only read. --language chooses the language of the text's\n"
    "  Hebrew dates, onot, kinds and statuses (Hebrew unless given); the JSON keeps its codes.\n";

const char kOnahUsage[] =
    "usage: zirvandate-report onah DATE TIME --place LAT,LON,ZONE [--margin MINUTES]\n"
    "  the onah of a seeing on the civil date DATE (YYYY-MM-DD) at TIME (HH:MM, the place's\n"
    "  legal time), from that date's sunrise and sunset at the place; within MINUTES (0 to\n"
    "  30, 15 unless given) of either it leaves the onah to her rabbi.\n";

int WhatIfUsage(const char* problem) {
    return UsageError(problem, kWhatIfUsage);
}

int OnahUsage(const char* problem) {
    return UsageError(problem, kOnahUsage);
}

std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::optional<int64_t> ParseDate(std::string_view text) {
    CivilDate date;
    if (!ParseIsoDate(text, date)) {
        return std::nullopt;
    }
    return DayNumberFromCivil(date.Year, date.Month, date.Day);
}

const char* const kCivilMonthNames[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};

// Why text is not a civil date written YYYY-MM-DD, naming the part that is wrong.
std::string DateProblem(std::string_view text) {
    const std::string quoted = "'" + std::string(text) + "'";
    const auto digits = [&text](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
        }
        return true;
    };
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits(0, 4) || !digits(5, 2) ||
        !digits(8, 2)) {
        return "the date " + quoted + " is not written YYYY-MM-DD";
    }
    int32_t year = 0, month = 0, day = 0;
    ParseWhole(text.substr(0, 4), year);
    ParseWhole(text.substr(5, 2), month);
    ParseWhole(text.substr(8, 2), day);
    if (year < 1) {
        return "the date " + quoted + " has the year 0000; years are 0001 to 9999";
    }
    if (month < 1 || month > 12) {
        return "the date " + quoted + " has the month " + std::string(text.substr(5, 2)) +
               "; months are 01 to 12";
    }
    int32_t last = 31;
    while (last > 28 && !IsCivilDate(year, month, last)) {
        --last;
    }
    return "the date " + quoted + " has the day " + std::string(text.substr(8, 2)) + ", and " +
           kCivilMonthNames[month - 1] + " " + std::string(text.substr(0, 4)) + " has " +
           std::to_string(last) + " days";
}

// DATE:ONAH[:LENGTH[:KIND]], the last two only when full is true; without a seeing, problem
// names the part that is wrong.
std::optional<SeeingInput> ParseSeeing(std::string_view text, bool full, std::string& problem) {
    const std::vector<std::string_view> parts = Split(text, ':');
    const std::string option = full ? "--add" : "--remove";
    const auto wrong = [&problem, &option](const std::string& part) {
        problem = option + ": " + part;
        return std::nullopt;
    };
    if (parts.size() < 2 || parts.size() > (full ? 4u : 2u)) {
        return wrong(full ? "'" + std::string(text) +
                                "' is not DATE:ONAH[:LENGTH[:KIND]] (two to four parts "
                                "separated by ':')"
                          : "'" + std::string(text) +
                                "' is not DATE:ONAH (a seeing to remove is named by its date "
                                "and onah alone)");
    }
    SeeingInput seeing;
    const std::optional<int64_t> day = ParseDate(parts[0]);
    if (!day) {
        return wrong(DateProblem(parts[0]));
    }
    seeing.DayNumber = static_cast<int32_t>(*day);
    if (parts[1] == "night") {
        seeing.Onah = 0;
    } else if (parts[1] == "day") {
        seeing.Onah = 1;
    } else {
        return wrong("the onah '" + std::string(parts[1]) + "' is neither night nor day");
    }
    if (parts.size() >= 3 && (!ParseWhole(parts[2], seeing.SeeingLength) ||
                              seeing.SeeingLength < 1 || seeing.SeeingLength > 99)) {
        return wrong("the length '" + std::string(parts[2]) +
                     "' is not a whole number of days from 1 to 99");
    }
    if (parts.size() == 4) {
        if (parts[3] == "regular") {
            seeing.SeeingKind = KindRegular;
        } else if (parts[3] == "not-for-calculation") {
            seeing.SeeingKind = KindNotForCalculation;
        } else if (parts[3] == "birth") {
            seeing.SeeingKind = KindBirth;
        } else {
            return wrong("the kind '" + std::string(parts[3]) +
                         "' is none of regular, not-for-calculation and birth");
        }
    }
    return seeing;
}

struct NamedRecords {
    const char* name;
    const std::vector<NetuniDay>* records;
};

std::string ChangeJson(const std::vector<NamedRecords>& lists) {
    std::string out = "{";
    for (size_t l = 0; l < lists.size(); ++l) {
        out += l == 0 ? "\n  \"" : ",\n  \"";
        out += lists[l].name;
        out += "\": [";
        const std::vector<NetuniDay>& records = *lists[l].records;
        for (size_t r = 0; r < records.size(); ++r) {
            out += r == 0 ? "\n    " : ",\n    ";
            out += DayJson(records[r]);
        }
        out += records.empty() ? "]" : "\n  ]";
    }
    return out + "\n}\n";
}

std::string ChangeText(const std::vector<NamedRecords>& lists, NameLanguage language) {
    std::string out;
    for (const NamedRecords& named : lists) {
        out += named.name;
        out += " (" + std::to_string(named.records->size()) + ")\n";
        for (const NetuniDay& day : *named.records) {
            out += IsoDayText(day.DayNumber) + '\t' + TableDateText(day.DayNumber, language) +
                   '\t' + OnahName(day.Onah, language) + '\t' + std::to_string(day.Interval) +
                   '\t' + KindAndStatusText(day.VesetKind, day.Status, language) + '\n';
        }
        out += '\n';
    }
    return out;
}

int Print(const std::string& out) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kExitOk : kExitFileError;
}

}  // namespace

int RunWhatIf(int argc, char** argv) {
    ReckoningSource source;
    bool haveData = false;
    std::string format = "json";
    NameLanguage language = NameLanguage::Hebrew;
    SeeingChange change;
    for (int i = 0; i < argc; ++i) {
        if (const int taken = TakePasswordFile(argc, argv, i, source); taken != 0) {
            if (taken < 0) {
                return WhatIfUsage("an option lacks its value");
            }
            continue;
        }
        const std::string_view arg = argv[i];
        if (arg == "--add" || arg == "--remove" || arg == "--defs" || arg == "--format" ||
            arg == "--language") {
            if (i + 1 >= argc) {
                return WhatIfUsage("an option lacks its value");
            }
            const char* value = argv[++i];
            if (arg == "--defs") {
                source.DefinitionsPath = value;
            } else if (arg == "--format") {
                format = value;
            } else if (arg == "--language") {
                if (!ParseReasonLanguage(value, language)) {
                    return WhatIfUsage("--language is hebrew or english");
                }
            } else if (arg == "--add") {
                if (change.Add) {
                    return WhatIfUsage("--add is given once");
                }
                std::string problem;
                change.Add = ParseSeeing(value, true, problem);
                if (!change.Add) {
                    return WhatIfUsage(problem.c_str());
                }
            } else {
                if (change.Remove) {
                    return WhatIfUsage("--remove is given once");
                }
                std::string problem;
                change.Remove = ParseSeeing(value, false, problem);
                if (!change.Remove) {
                    return WhatIfUsage(problem.c_str());
                }
            }
        } else if (arg == "--old-layout") {
            source.Layout = OldLayout;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return WhatIfUsage("unknown option");
        } else if (haveData) {
            return WhatIfUsage("whatif takes one data file");
        } else {
            source.Data.MoveTo(std::string(arg));
            haveData = true;
        }
    }
    if (!haveData) {
        return WhatIfUsage("whatif takes a data file");
    }
    if (!change.Add && !change.Remove) {
        return WhatIfUsage("whatif takes --add, --remove or both");
    }
    if (format != "json" && format != "text") {
        return WhatIfUsage("the format is json or text");
    }

    FillMessageTable(BuiltInMessages());
    Reckoning reckoning;
    if (const int loaded = LoadAndReckon(source, reckoning); loaded != kExitOk) {
        return loaded;
    }
    ChangeFault fault = ChangeFault::None;
    const std::unique_ptr<Reckoning> changed = ReckonChanged(reckoning, change, fault);
    if (fault == ChangeFault::NoSuchSeeing) {
        return WhatIfUsage("the data file holds no seeing of that date and onah to remove");
    }
    if (fault == ChangeFault::AlreadyThere) {
        return WhatIfUsage("the data file holds a seeing of that date and onah already");
    }
    const ReckoningChange difference = CompareReckonings(reckoning, *changed);
    const std::vector<NamedRecords> lists = {
        {"Added", &difference.Added},         {"Lifted", &difference.Lifted},
        {"Fixed", &difference.Fixed},         {"Uprooted", &difference.Uprooted},
        {"Cancelled", &difference.Cancelled},
    };
    return Print(format == "json" ? ChangeJson(lists) : ChangeText(lists, language));
}

int RunOnah(int argc, char** argv) {
    std::optional<place::Place> at;
    std::optional<int64_t> day;
    int hour = -1, minute = -1;
    int32_t margin = place::kDefaultOnahMarginMinutes;
    int positional = 0;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--place" || arg == "--margin") {
            if (i + 1 >= argc) {
                return OnahUsage("an option lacks its value");
            }
            const char* value = argv[++i];
            std::string problem;
            if (arg == "--place") {
                if (!ReadPlaceOption(value, at, problem)) {
                    return OnahUsage(problem.c_str());
                }
            } else if (!ParseWhole(value, margin) || margin < 0 ||
                       margin > place::kMostOnahMarginMinutes) {
                return OnahUsage("MINUTES is a whole number from 0 to 30");
            }
        } else if (!arg.empty() && arg[0] == '-') {
            return OnahUsage("unknown option");
        } else if (positional == 0) {
            day = ParseDate(arg);
            if (!day) {
                return OnahUsage("DATE is a date YYYY-MM-DD of the years 1 to 9999");
            }
            ++positional;
        } else if (positional == 1) {
            const std::vector<std::string_view> parts = Split(arg, ':');
            int32_t h = -1, m = -1;
            if (parts.size() != 2 || parts[0].size() != 2 || parts[1].size() != 2 ||
                !ParseWhole(parts[0], h) || !ParseWhole(parts[1], m) || h < 0 || h > 23 || m < 0 ||
                m > 59) {
                return OnahUsage("TIME is HH:MM, from 00:00 to 23:59");
            }
            hour = h;
            minute = m;
            ++positional;
        } else {
            return OnahUsage("onah takes a date and a time");
        }
    }
    if (positional != 2) {
        return OnahUsage("onah takes a date and a time");
    }
    if (!at) {
        return OnahUsage("onah takes --place");
    }
    const place::OnahProposal proposal = place::ProposeOnah(*day, hour, minute, *at, margin);
    const auto clock = [&](int64_t seconds) {
        return place::LocalTime(seconds, *at).toString(QStringLiteral("HH:mm")).toStdString();
    };
    std::string out;
    switch (proposal.Answer) {
        case place::OnahProposal::Decided:
            out = "onah: " + std::string(proposal.Onah == 0 ? "night" : "day") + " of " +
                  IsoDayText(proposal.DayNumber) + "\n";
            break;
        case place::OnahProposal::NearSunset:
            out = "onah: close to sunset (" + clock(proposal.Sunset) +
                  "): ask your rabbi which onah\n";
            break;
        case place::OnahProposal::NearSunrise:
            out = "onah: close to sunrise (" + clock(proposal.Sunrise) +
                  "): ask your rabbi which onah\n";
            break;
        case place::OnahProposal::NoSunTimes:
            out =
                "onah: the sun does not both rise and set there on that date: the onah is "
                "hers to choose\n";
            break;
    }
    out += "sunrise: " + (proposal.SunKnown ? clock(proposal.Sunrise) : std::string("none")) + "\n";
    out += "sunset: " + (proposal.SunKnown ? clock(proposal.Sunset) : std::string("none")) + "\n";
    const bool within = proposal.Answer == place::OnahProposal::NearSunset ||
                        proposal.Answer == place::OnahProposal::NearSunrise;
    out += "within " + std::to_string(margin) + " minutes: " + (within ? "yes" : "no") + "\n";
    return Print(out);
}

}  // namespace zirvan::report
