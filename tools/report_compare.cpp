// zirvandate-report compare: the seeings of a data file reckoned under each of the five
// customs, and the onot each keeps from the last seeing on, the onot on which they differ
// marked.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "engine/kept_onot.h"
#include "engine/netuni_day.h"
#include "storage/data_file.h"
#include "tools/report.h"
#include "tools/report_explain.h"
#include "tools/report_input.h"

namespace zirvan::report {

namespace {

const char kUsage[] =
    "usage: zirvandate-report compare DATAFILE [--old-layout] [--format json|text]\n"
    "                                 [--password-file F] [--language hebrew|english]\n"
    "  reckons the seeings of DATAFILE under each of the five customs (the options each\n"
    "  presets) and prints, per custom, the days and onot to keep from the last seeing on;\n"
    "  a '*' marks an onah that not every custom keeps. --language english writes the text's\n"
    "  Hebrew dates and kinds in English (Hebrew unless given); the JSON keeps its codes.\n";

int Usage(const char* problem) {
    return UsageError(problem, kUsage);
}

using Onah = std::pair<int32_t, int32_t>;  // day number, onah (0 night, 1 day)

// What a custom keeps on one onah: the kinds of the days to keep that keep it on their own, each
// once, and whether it is kept only as the Or Zarua of the onah after it.
struct OnahKinds {
    std::vector<int32_t> kinds;
    bool orZaruaOnly = true;
};

struct CustomResult {
    int custom = 0;
    std::map<Onah, OnahKinds> onot;
};

// The onot a recomputed reckoning keeps from the day of its last seeing on (KeptOnot: the Or
// Zarua onot too where its custom keeps them).
std::map<Onah, OnahKinds> OnotToKeep(const Reckoning& reckoning) {
    std::map<Onah, OnahKinds> onot;
    const ListDays& seeings = reckoning.SeeingList;
    if (seeings.Count() == 0) {
        return onot;
    }
    const int64_t from = seeings[seeings.Count() - 1].DayNumber;
    for (const KeptOnah& kept :
         KeptOnot(reckoning.KeepingDaysList, reckoning.Definitions, from, int64_t{INT32_MAX} + 1)) {
        // From a stored day on, every kept onah falls on a day a day number holds.
        OnahKinds& onah = onot[{ClampToInt32(kept.DayNumber), kept.Onah}];
        onah.orZaruaOnly = kept.OrZaruaOnly();
        if (!onah.orZaruaOnly) {
            onah.kinds = kept.Kinds();
        }
    }
    return onot;
}

std::string OnahWord(int32_t onah) {
    const BilingualName* name = NameAt(kOnahNames, onah);
    return name != nullptr ? name->English : std::to_string(onah);
}

std::string CivilOf(int32_t dayNumber) {
    return IsoDayText(dayNumber);
}

std::string KindsText(const OnahKinds& onah, NameLanguage language) {
    if (onah.orZaruaOnly) {
        return "Or Zarua";
    }
    std::string text;
    for (size_t i = 0; i < onah.kinds.size(); ++i) {
        text += i == 0 ? "" : ", ";
        text += KindName(onah.kinds[i], language);
    }
    return text;
}

// The onot are named in English in either language: the columns of a comparison.
std::string Text(const ListDays& seeings, const std::vector<CustomResult>& results,
                 const std::map<Onah, int>& keptBy, NameLanguage language) {
    std::string out = "Seeings: " + std::to_string(seeings.Count());
    if (seeings.Count() > 0) {
        const NetuniDay& last = seeings[seeings.Count() - 1];
        out += ", the last on " + CivilOf(last.DayNumber) + " (" +
               TableDateText(last.DayNumber, language) + "), " + OnahWord(last.Onah);
    }
    out += "\nA '*' marks an onah that not every custom keeps.\n";
    for (const CustomResult& result : results) {
        out += "\nCustom " + std::to_string(result.custom) + ": " + kCustomNames[result.custom] +
               " (" + std::to_string(result.onot.size()) + " onot)\n";
        for (const auto& [onah, kept] : result.onot) {
            out += keptBy.at(onah) == kCustomCount ? "  " : "* ";
            out += CivilOf(onah.first) + '\t' + TableDateText(onah.first, language) + '\t' +
                   OnahWord(onah.second) + '\t' + KindsText(kept, language) + '\n';
        }
    }
    return out;
}

std::string Json(const ListDays& seeings, const std::vector<CustomResult>& results,
                 const std::map<Onah, int>& keptBy) {
    std::string out = "{\n  \"Seeings\": " + std::to_string(seeings.Count());
    if (seeings.Count() > 0) {
        out += ",\n  \"LastSeeing\": " + std::to_string(seeings[seeings.Count() - 1].DayNumber);
    }
    out += ",\n  \"Customs\": [";
    for (size_t c = 0; c < results.size(); ++c) {
        const CustomResult& result = results[c];
        out += c == 0 ? "\n    {" : ",\n    {";
        out += "\"Custom\": " + std::to_string(result.custom) +
               ", \"Name\": " + JsonString(kCustomNames[result.custom]) + ", \"Onot\": [";
        bool first = true;
        for (const auto& [onah, kept] : result.onot) {
            out += first ? "\n      {" : ",\n      {";
            first = false;
            out += "\"DayNumber\": " + std::to_string(onah.first) +
                   ", \"Date\": " + JsonString(CivilOf(onah.first)) +
                   ", \"Onah\": " + std::to_string(onah.second) + ", \"VesetKinds\": [";
            for (size_t k = 0; k < kept.kinds.size(); ++k) {
                out += (k == 0 ? "" : ", ") + std::to_string(kept.kinds[k]);
            }
            out += std::string("], \"OrZarua\": ") + (kept.orZaruaOnly ? "true" : "false") +
                   ", \"Differs\": " + (keptBy.at(onah) == kCustomCount ? "false" : "true") + "}";
        }
        out += result.onot.empty() ? "]}" : "\n    ]}";
    }
    out += "\n  ]\n}\n";
    return out;
}

}  // namespace

int RunCompare(int argc, char** argv) {
    std::string dataPath, format = "text";
    bool haveData = false, oldLayout = false;
    NameLanguage language = NameLanguage::Hebrew;
    ReckoningSource source;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (const int taken = TakePasswordFile(argc, argv, i, source); taken != 0) {
            if (taken < 0) {
                return Usage("an option lacks its value");
            }
        } else if (arg == "--format" || arg == "--language") {
            if (i + 1 >= argc) {
                return Usage("an option lacks its value");
            }
            if (arg == "--format") {
                format = argv[++i];
            } else if (!ParseReasonLanguage(argv[++i], language)) {
                return Usage("--language is hebrew or english");
            }
        } else if (arg == "--old-layout") {
            oldLayout = true;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return Usage("unknown option");
        } else if (haveData) {
            return Usage("compare takes one data file");
        } else {
            dataPath = arg;
            haveData = true;
        }
    }
    if (!haveData) {
        return Usage("compare takes a data file");
    }
    if (format != "json" && format != "text") {
        return Usage("the format is json or text");
    }

    FillMessageTable(BuiltInMessages());  // the Hebrew names
    source.Data.MoveTo(dataPath);
    source.Layout = oldLayout ? OldLayout : CurrentLayout;
    source.DefaultsNoted = false;  // each custom's own definitions
    std::vector<CustomResult> results;
    std::map<Onah, int> keptBy;  // how many customs keep each onah
    std::unique_ptr<Reckoning> shown;
    for (int custom = 0; custom < kCustomCount; ++custom) {
        auto reckoning = std::make_unique<Reckoning>();
        SetDefaultDefinitions(reckoning->Definitions);
        reckoning->Definitions.DefineKind = custom;
        ApplyCustomPreset(reckoning->Definitions, custom);
        if (const int loaded = LoadAndReckon(source, *reckoning); loaded != kExitOk) {
            return loaded;
        }
        CustomResult result;
        result.custom = custom;
        result.onot = OnotToKeep(*reckoning);
        for (const auto& entry : result.onot) {
            ++keptBy[entry.first];
        }
        results.push_back(std::move(result));
        shown = std::move(reckoning);
    }

    const std::string out = format == "json" ? Json(shown->SeeingList, results, keptBy)
                                             : Text(shown->SeeingList, results, keptBy, language);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kExitOk : kExitFileError;
}

}  // namespace zirvan::report
