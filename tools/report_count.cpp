// zirvandate-report count: the counts from each seeing to her immersion, reckoned from the
// seeings of a data file and the events of the count (engine/count.h).
//
// The events and the minimum days are those of her record's count file beside the data file
// (storage/count_file.h; sealed with a sealed record, opened by the same passphrase), or the
// events of the table given with --events (storage/count_table.h) instead.

#include <QDateTime>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date.h"
#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "calendar/sun_times.h"
#include "engine/count.h"
#include "place/place.h"
#include "storage/count_file.h"
#include "storage/count_table.h"
#include "tools/report.h"
#include "tools/report_explain.h"
#include "tools/report_input.h"

namespace zirvan::report {

namespace {

// The text states the rules that RunCount applies: which options exist, that --events replaces the
// count file, and where the minimum comes from. A changed option or default has to be changed in
// both places.
const char kUsage[] =
    "usage: zirvandate-report count DATAFILE [--events CSV] [--minimum-days 4|5] [--defs F]\n"
    "                               [--place LAT,LON,ZONE] [--password-file F]\n"
    "                               [--format json|text] [--language hebrew|english]\n"
    "  the counts from each seeing of DATAFILE to her immersion: the earliest hefsek, the\n"
    "  hefsek, the seven clean days, the night of immersion and the questions for her rabbi,\n"
    "  oldest first. The hefsek, the bedikot and the immersions, and the minimum days, are\n"
    "  read from the record's count file beside DATAFILE (DATAFILE.count; sealed with a sealed\n"
    "  record, opened by its --password-file), or the events from the table CSV\n"
    "  (date,event,part,result) given with --events instead, the count file then not read.\n"
    "  --minimum-days overrides the record's setting (5 when it has none); with a place, the\n"
    "  sunset before which the earliest hefsek is made and the nightfall after which she\n"
    "  immerses.\n";

// Hands back UsageError's exit code, so that RunCount can leave with "return Usage(...)" at the
// first bad argument, before any file is opened.
int Usage(const char* problem) {
    return UsageError(problem, kUsage);
}

// The events' dates the calendar writes: years 1 to 9999.
DayRange CalendarRange() {
    return {DayNumberFromCivil(1, 1, 1), DayNumberFromCivil(9999, 12, 31)};
}

// An absent day becomes the bare JSON literal null, so its key still stands in the object. A known
// day is its number without quotes: 739000 gives 739000, not a date text.
std::string Day(const std::optional<int64_t>& day) {
    return day ? std::to_string(*day) : std::string("null");
}

// The seconds are turned into the local time of the place's own zone, not that of the machine.
// Qt::ISODate leaves out milliseconds, and its text holds nothing that JSON would need escaped.
std::string LocalTimeText(const place::Place& at, int64_t seconds) {
    return place::LocalTime(seconds, at).toString(Qt::ISODate).toStdString();
}

// The sunset of the earliest hefsek's day, and the nightfall that begins the night of
// immersion, at a place; not known without the day or the sun's time.
struct CountTimes {
    // Each is empty on its own: a count may have a known hefsek sunset and no night of immersion
    // yet. Json writes an empty one as null, and Text leaves its phrase off the line.
    std::optional<std::string> HefsekBefore;
    std::optional<std::string> ImmersionAfter;
};

// Reckoned anew for each count at printing. The place touches only these two times: ReckonCounts
// is not given it, so the days of a count are the same with a place or without one.
CountTimes TimesOf(const Count& count, const place::Place& at) {
    CountTimes times;
    const SunPlace sun = place::SunPlaceOf(at);
    if (count.EarliestHefsek) {
        const SunTimes day = SunTimesOn(*count.EarliestHefsek, sun);
        if (day.Known) {
            times.HefsekBefore = LocalTimeText(at, day.Sunset);
        }
    }
    if (count.ImmersionNight) {
        // The night belongs to the day that follows it, so it begins at nightfall of the civil day
        // before. An ImmersionNight of 20 takes the nightfall of day 19; without the subtraction
        // the hour printed would be a whole day late.
        const Nightfall evening = NightfallOn(*count.ImmersionNight - 1, sun);
        if (evening.Known) {
            times.ImmersionAfter = LocalTimeText(at, evening.At);
        }
    }
    return times;
}

// Only puts quotes around the text and escapes nothing, so it suits texts known to hold no quotes,
// backslashes or control characters, such as the local times. Other text needs JsonString.
std::string Quoted(const std::optional<std::string>& text) {
    return text ? "\"" + *text + "\"" : std::string("null");
}

// Builds the JSON by hand, with days as day numbers and openers, enders and questions as their
// codes, so the language option has no effect here. The keys up to Questions are written for every
// count, with null or an empty array where nothing is known.
std::string Json(const std::vector<Count>& counts, const std::optional<place::Place>& at) {
    std::string out = "{\"Counts\": [";
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const Count& c = counts[i];
        // The separator goes before an element, and the first has no comma, so none is left
        // hanging after the last. The arrays inside follow the same pattern.
        out += i == 0 ? "\n  {" : ",\n  {";
        out += "\"OpenedOn\": " + std::to_string(c.OpenedOn);
        out += ", \"OpenedBy\": \"" + std::string(CountOpenerCode(c.OpenedBy)) + "\"";
        out += ", \"Minimum\": " + std::string(c.Minimum ? "true" : "false");
        out += ", \"EarliestHefsek\": " + Day(c.EarliestHefsek);
        out += ", \"Hefsek\": " + Day(c.Hefsek);
        out += ", \"CleanDays\": [";
        for (std::size_t d = 0; d < c.CleanDays.size(); ++d) {
            out += (d == 0 ? "" : ", ") + std::to_string(c.CleanDays[d]);
        }
        out += "], \"ImmersionNight\": " + Day(c.ImmersionNight);
        out += ", \"Immersed\": " + Day(c.Immersed);
        out += ", \"EndedBy\": ";
        // Either an object with the day and what ended the count, or null while nothing has ended
        // it. Both branches must be strings for the conditional to have one type.
        out += c.EndedBy ? "{\"DayNumber\": " + std::to_string(c.EndedBy->DayNumber) +
                               ", \"By\": \"" + CountEnderCode(c.EndedBy->By) + "\"}"
                         : std::string("null");
        out += ", \"Questions\": [";
        for (std::size_t q = 0; q < c.Questions.size(); ++q) {
            // The opening quote is part of the separator: two codes A and B come out as "A", "B",
            // the closing quote being added after each.
            out += (q == 0 ? "\"" : ", \"") + std::string(CountQuestionCode(c.Questions[q])) + "\"";
        }
        out += "]";
        // Without a place the two keys are left out altogether, while with one they are present
        // and may be null. A reader can so tell "no place given" from "time not known".
        if (at) {
            const CountTimes times = TimesOf(c, *at);
            out += ", \"HefsekBefore\": " + Quoted(times.HefsekBefore);
            out += ", \"ImmersionAfter\": " + Quoted(times.ImmersionAfter);
        }
        out += "}";
    }
    // With no counts the array closes on the same line, giving {"Counts": []}. Otherwise the
    // closing bracket stands on a line of its own below the last object.
    out += counts.empty() ? "]}\n" : "\n]}\n";
    return out;
}

// "2024-12-12 (11 Kislev 5785)", or "-".
std::string DayText(const std::optional<int64_t>& day, NameLanguage language) {
    if (!day) {
        return "-";
    }
    // The civil date keeps its ISO form in both languages; only the Hebrew date in the brackets
    // follows the language.
    return IsoDateText(CivilFromDayNumber(*day)) + " (" + TableDateText(*day, language) + ")";
}

// The labels and the opener and ender codes are the same in both languages. The language reaches
// only the Hebrew dates and the wording of the questions.
std::string Text(const std::vector<Count>& counts, const std::optional<place::Place>& at,
                 NameLanguage language) {
    std::string out = "Counts (" + std::to_string(counts.size()) + ")\n";
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const Count& c = counts[i];
        out += "\nCount " + std::to_string(i + 1) + ": opened " + DayText(c.OpenedOn, language) +
               " by a " + CountOpenerCode(c.OpenedBy) +
               (c.Minimum ? ", with the minimum days" : ", with no minimum") + "\n";
        // Without a place this is an empty CountTimes, so the lines below need no test of the
        // place: both times are missing and only the line break is added.
        const CountTimes times = at ? TimesOf(c, *at) : CountTimes{};
        out += "  earliest hefsek     " + DayText(c.EarliestHefsek, language);
        out += times.HefsekBefore ? ", before " + *times.HefsekBefore + "\n" : "\n";
        out += "  hefsek              " + DayText(c.Hefsek, language) + "\n";
        // front and back need at least one day. With none the line is dropped, unlike the other
        // days, which print "-" when absent.
        if (!c.CleanDays.empty()) {
            out += "  clean days          " + DayText(c.CleanDays.front(), language) + " to " +
                   DayText(c.CleanDays.back(), language) + "\n";
        }
        out += "  night of immersion  " + DayText(c.ImmersionNight, language);
        out += times.ImmersionAfter ? ", after " + *times.ImmersionAfter + "\n" : "\n";
        out += "  immersed            " + DayText(c.Immersed, language) + "\n";
        out += "  ended               ";
        out += c.EndedBy ? DayText(c.EndedBy->DayNumber, language) + " by " +
                               CountEnderCode(c.EndedBy->By)
                         : std::string("-");
        out += "\n";
        // Printed in the chosen language as full text, where the JSON gives the code of the same
        // question.
        for (const CountQuestion q : c.Questions) {
            out += "  ? " + std::string(CountQuestionText(q, language)) + "\n";
        }
    }
    return out;
}

// The events of the table at path: kExitOk, or kExitFileError with the reason on standard
// error when the file cannot be read or a line of it cannot.
int ReadEvents(const std::string& path, std::vector<CountEvent>& events) {
    // Cleared first, so that a value left by some earlier call is not reported as the reason this
    // file could not be read.
    errno = 0;
    const CountEventsImport read = ReadCountFile(path, CalendarRange());
    // Kept at once, before any later library call can change errno.
    const int error = errno;
    switch (read.File) {
        case TableFileProblem::None:
            break;
        case TableFileProblem::Unreadable:
            // When the reading failed but left errno at 0, EIO stands in, so the message does not
            // name success as its reason.
            return FileError("events file", path, error != 0 ? error : EIO);
        case TableFileProblem::TooLarge:
        case TableFileProblem::Empty:
        case TableFileProblem::Utf16NotExport:
        case TableFileProblem::NotText: {
            const char* why = read.File == TableFileProblem::TooLarge ? "larger than 1 MiB"
                              : read.File == TableFileProblem::Empty  ? "empty"
                                                                      : "not UTF-8 text";
            std::fprintf(stderr, "zirvandate-report: the events file '%s' is %s\n", path.c_str(),
                         why);
            return kExitFileError;
        }
    }
    // One bad line refuses the whole table, since a missing event could shift a count without
    // notice. Every listed problem is printed first, so that they can be corrected together.
    if (!read.Problems.empty()) {
        for (const CountImportProblem& problem : read.Problems) {
            std::fprintf(stderr, "zirvandate-report: the events file '%s', %s\n", path.c_str(),
                         CountProblemText(problem).c_str());
        }
        // Counts the bad lines beyond those listed. With Problems holding 20 and MoreProblems 5,
        // twenty lines are named and the last message says 5 more.
        if (read.MoreProblems > 0) {
            std::fprintf(stderr,
                         "zirvandate-report: the events file '%s': %d more lines cannot "
                         "be read\n",
                         path.c_str(), read.MoreProblems);
        }
        return kExitFileError;
    }
    // Reached only when every line was read, so on failure the caller's list is unchanged. The
    // events are added to what the list holds, not put in its place; both callers here pass an
    // empty one.
    for (const TableCountEvent& event : read.Events) {
        events.push_back(event.Event);
    }
    return kExitOk;
}

}  // namespace

// Returns 0 when the argument is not one of these two options, 1 when it was taken with its value,
// -1 when the value is missing and -2 when the minimum is neither 4 nor 5. On 1 the index stands
// on the value: "--minimum-days 4" at i = 0 leaves i = 1, and the caller's own step moves past it.
int TakeCountOption(int argc, char** argv, int& i, CountOptions& options) {
    const std::string_view arg = argv[i];
    if (arg != "--events" && arg != "--minimum-days") {
        return 0;
    }
    if (i + 1 >= argc) {
        return -1;
    }
    const std::string_view value = argv[++i];
    if (arg == "--events") {
        options.EventsPath = std::string(value);
    } else if (value == "4" || value == "5") {
        options.Minimum = value == "4" ? MinimumDays::Four : MinimumDays::Five;
    } else {
        return -2;
    }
    return 1;
}

// Needs a reckoning already loaded. Without an events path the list stays empty and the counts
// rest on the seeings alone. When the table cannot be read, its exit code is returned and counts
// is left as it was.
int ReckonCountsOf(const CountOptions& options, const Reckoning& reckoning,
                   std::vector<Count>& counts) {
    std::vector<CountEvent> events;
    if (options.EventsPath) {
        if (const int read = ReadEvents(*options.EventsPath, events); read != kExitOk) {
            return read;
        }
    }
    counts =
        ReckonCounts(reckoning.SeeingList, events, options.Minimum.value_or(kDefaultMinimumDays),
                     KeptOnotSource{reckoning.KeepingDaysList, reckoning.Definitions});
    return kExitOk;
}

// The arguments are those after the mode's name, as argv[0] is already read as one. All of them
// are checked before any file is read; then the data file is reckoned, the events are fetched, and
// the counts are printed. An option given twice keeps its last value, but a second data file is
// refused.
int RunCount(int argc, char** argv) {
    ReckoningSource source;
    std::string format = "json";
    std::optional<std::string> eventsPath;
    std::optional<place::Place> at;
    std::optional<MinimumDays> minimum;
    NameLanguage language = NameLanguage::Hebrew;
    bool haveData = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Asked first because --password-file is not among the options tested below and would
        // otherwise end as an unknown option.
        if (const int taken = TakePasswordFile(argc, argv, i, source); taken != 0) {
            if (taken < 0) {
                return Usage("an option lacks its value");
            }
            continue;
        }
        // One test for all the options with a value keeps every argv[++i] below within the array.
        // A new option that takes a value must be added to this list too.
        const bool valued = arg == "--events" || arg == "--minimum-days" || arg == "--defs" ||
                            arg == "--place" || arg == "--format" || arg == "--language";
        if (valued && i + 1 >= argc) {
            return Usage("an option lacks its value");
        }
        if (arg == "--events") {
            eventsPath = argv[++i];
        } else if (arg == "--minimum-days") {
            const std::string_view value = argv[++i];
            // Compared as text, so "04" or "5 " is refused as well.
            if (value != "4" && value != "5") {
                return Usage("--minimum-days is 4 or 5");
            }
            minimum = value == "4" ? MinimumDays::Four : MinimumDays::Five;
        } else if (arg == "--defs") {
            source.DefinitionsPath = argv[++i];
        } else if (arg == "--place") {
            std::string problem;
            if (!ReadPlaceOption(argv[++i], at, problem)) {
                return Usage(problem.c_str());
            }
        } else if (arg == "--format") {
            format = argv[++i];
        } else if (arg == "--language") {
            if (!ParseReasonLanguage(argv[++i], language)) {
                return Usage("--language is hebrew or english");
            }
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            // A lone "-" and an empty argument are not options and go on to be taken as the data
            // file.
            return Usage("unknown option");
        } else if (haveData) {
            return Usage("count takes one data file");
        } else {
            source.Data.MoveTo(std::string(arg));
            haveData = true;
        }
    }
    if (!haveData) {
        return Usage("count takes a data file");
    }
    // Tested after the loop, so only the last --format counts: "--format xml --format json" is
    // accepted.
    if (format != "json" && format != "text") {
        return Usage("the format is json or text");
    }

    FillMessageTable(BuiltInMessages());
    Reckoning reckoning;
    if (const int loaded = LoadAndReckon(source, reckoning); loaded != kExitOk) {
        return loaded;
    }
    // With --events only its Events are filled, and its Minimum stays as CountRecord sets it at
    // the start.
    CountRecord recorded;
    if (eventsPath) {
        if (const int read = ReadEvents(*eventsPath, recorded.Events); read != kExitOk) {
            return read;
        }
    } else if (const int read = LoadCountOf(source, recorded); read != kExitOk) {
        return read;
    }
    // --minimum-days wins over the record: a record set to four days with "--minimum-days 5" is
    // reckoned with five.
    const std::vector<Count> counts =
        ReckonCounts(reckoning.SeeingList, recorded.Events, minimum.value_or(recorded.Minimum),
                     KeptOnotSource{reckoning.KeepingDaysList, reckoning.Definitions});
    // The whole report is built before a byte is written, so a failure above leaves standard
    // output empty.
    const std::string out = format == "json" ? Json(counts, at) : Text(counts, at, language);
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Output is buffered, so a full disk may show only at the flush; ferror also catches a write
    // that failed earlier. Either makes the run fail, so that a cut report is not taken for a
    // whole one.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kExitOk : kExitFileError;
}

}  // namespace zirvan::report
