// zirvandate-report: the reckoning without the window.
//
//   zirvandate-report calendar FROM TO
//       one line per day number n from FROM to TO: n, Hebrew year, month (1..13), day,
//       weekday (1 = Sunday) and the date as text with the Hebrew names, tab-separated.
//
//   zirvandate-report compute DATAFILE [--defs DEFFILE] [--old-layout] [--format json|text]
//       the seeings of a data file and the definitions (DEFFILE, else the defaults), one
//       recomputation, and the four lists: as JSON (every record with all its fields by name)
//       or as a readable table per list; with --explain, the reason of every veset and day to
//       keep beside them. With --place LAT,LON,ZONE also the start and end of
//       the onah of each day to keep, in the place's local time.
//
//   zirvandate-report ics DATAFILE [--defs DEFFILE] [--place LAT,LON,ZONE] [--from YYYY-MM-DD]
//                         [--months N]
//       the onot to keep as an iCalendar file (report_ics.cpp).
//
//   zirvandate-report compare DATAFILE [--old-layout] [--format json|text]
//       the seeings of a data file reckoned under each of the five customs, and per custom the
//       onot to keep from the last seeing on, those not every custom keeps marked.
//
//   zirvandate-report month DATAFILE YEAR MONTH --pdf OUT.pdf [--defs DEFFILE] [--months N]
//                           [--place LAT,LON,ZONE] [--language hebrew|english]
//       the printed month (one page per Hebrew month, from MONTH of YEAR) reckoned from the
//       seeings and the definitions, drawn headless into a PDF file; with a place, the times of
//       each onah to keep in its list.
//
//   zirvandate-report seal IN OUT --password-file F
//       the plain data file IN sealed by the passphrase of F into OUT, and its recovery code.
//
//   zirvandate-report count DATAFILE [--events CSV] [--minimum-days 4|5] [--defs DEFFILE]
//                           [--place LAT,LON,ZONE] [--format json|text] [--language L]
//       the counts from each seeing to her immersion (report_count.cpp).
//
// Every mode that reads a data file opens a sealed one with --password-file F (F "-": the
// passphrase on standard input); a passphrase is never taken from the arguments.
#include "tools/report.h"

#include <cstdio>
#include <string>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "calendar/message_table.h"
#include "tools/report_input.h"

namespace zirvan::report {

namespace {

constexpr int64_t kMaxCalendarDays = 2000000;

const char kUsage[] =
    "usage: zirvandate-report calendar FROM TO\n"
    "  FROM and TO are day numbers (1 January 1900 is day 2), FROM not above TO,\n"
    "  at most 2000000 days.\n";

int Usage(const char* problem) {
    return UsageError(problem, kUsage);
}

}  // namespace

int RunCalendar(int argc, char** argv) {
    if (argc != 2) {
        return Usage("calendar takes two day numbers");
    }
    int32_t from = 0, to = 0;
    if (!ParseWhole(argv[0], from) || !ParseWhole(argv[1], to)) {
        return Usage("FROM and TO must be whole numbers within 32 bits");
    }
    if (from > to) {
        return Usage("FROM is above TO");
    }
    if (int64_t{to} - from + 1 > kMaxCalendarDays) {
        return Usage("more than 2000000 days asked for");
    }
    FillMessageTable(BuiltInMessages());  // the Hebrew tables
    HDate date;
    std::string line;
    for (int64_t n = from; n <= to; ++n) {
        date.SetFromDayNumber(n, false);
        line = std::to_string(n) + '\t' + std::to_string(date.Year) + '\t' +
               std::to_string(date.Month) + '\t' + std::to_string(date.Day) + '\t' +
               std::to_string(Weekday(n)) + '\t' + DateText(date) + '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? kExitOk : kExitFileError;
}

}  // namespace zirvan::report

namespace {

// The usage of every mode, shown when no mode or an unknown one is given.
const char kModesUsage[] =
    "usage: zirvandate-report calendar FROM TO\n"
    "       zirvandate-report compute DATAFILE [--defs DEFFILE] [--old-layout] "
    "[--format json|text]\n"
    "                                [--place LAT,LON,ZONE] [--explain] "
    "[--language hebrew|english]\n"
    "       zirvandate-report compare DATAFILE [--old-layout] [--format json|text]\n"
    "                                [--language hebrew|english]\n"
    "       zirvandate-report ics DATAFILE [--defs DEFFILE] [--place LAT,LON,ZONE] "
    "[--from YYYY-MM-DD]\n"
    "                            [--months N] [--events CSV] [--minimum-days 4|5]\n"
    "       zirvandate-report month DATAFILE YEAR MONTH --pdf OUT.pdf [--defs DEFFILE] "
    "[--months N]\n"
    "                              [--place LAT,LON,ZONE] [--language hebrew|english]\n"
    "                              [--events CSV] [--minimum-days 4|5]\n"
    "       zirvandate-report whatif DATAFILE (--add DATE:ONAH[:LENGTH[:KIND]] | "
    "--remove DATE:ONAH)\n"
    "                               [--defs DEFFILE] [--format json|text] "
    "[--language hebrew|english]\n"
    "       zirvandate-report onah DATE TIME --place LAT,LON,ZONE [--margin MINUTES]\n"
    "       zirvandate-report seal IN OUT --password-file F\n"
    "       zirvandate-report count DATAFILE [--events CSV] [--minimum-days 4|5] "
    "[--defs DEFFILE]\n"
    "                              [--place LAT,LON,ZONE] [--format json|text] "
    "[--language hebrew|english]\n"
    "  A sealed DATAFILE is opened with --password-file F in every mode.\n";

// The whole help, on standard output; the manual page is made from it.
const char kHelp[] =
    "Usage: zirvandate-report calendar FROM TO\n"
    "  or:  zirvandate-report compute DATAFILE [OPTION]...\n"
    "  or:  zirvandate-report compare DATAFILE [OPTION]...\n"
    "  or:  zirvandate-report ics DATAFILE [OPTION]...\n"
    "  or:  zirvandate-report month DATAFILE YEAR MONTH --pdf OUT.pdf [OPTION]...\n"
    "  or:  zirvandate-report whatif DATAFILE --add DATE:ONAH[:LENGTH[:KIND]] [OPTION]...\n"
    "  or:  zirvandate-report whatif DATAFILE --remove DATE:ONAH [OPTION]...\n"
    "  or:  zirvandate-report onah DATE TIME --place LAT,LON,ZONE [--margin MINUTES]\n"
    "  or:  zirvandate-report seal IN OUT --password-file F\n"
    "  or:  zirvandate-report count DATAFILE [--events CSV] [--minimum-days 4|5]\n"
    "                          [--defs DEFFILE] [--place LAT,LON,ZONE]\n"
    "                          [--format json|text] [--language hebrew|english]\n"
    "  or:  zirvandate-report --help | --version\n"
    "The Hebrew calendar and the reckoning of vestot of ZirvanDate, without its window.\n"
    "\n"
    "Modes:\n"
    "  calendar FROM TO    one line per day number from FROM to TO (1 January 1900 is\n"
    "                      day 2; at most 2000000 days): the day number, the Hebrew\n"
    "                      year, month (1 Tishrei .. 13 Elul, 6 Adar I, 7 Adar or Adar\n"
    "                      II), day, weekday (1 = Sunday) and the date as text, separated\n"
    "                      by tabs\n"
    "  compute DATAFILE    loads the seeings of a data file, recomputes, and prints the\n"
    "                      seeings, the fixed and the non-fixed vestot and the days to\n"
    "                      keep\n"
    "  compare DATAFILE    reckons the seeings of a data file under each of the five\n"
    "                      customs (the options each presets) and prints, per custom,\n"
    "                      the days and onot to keep from the last seeing on, with the\n"
    "                      Or Zarua onot of the customs that keep them; a '*' marks an\n"
    "                      onah that not every custom keeps\n"
    "  ics DATAFILE        writes the onot to keep as an iCalendar file on standard\n"
    "                      output, as the window's export does with its defaults: import\n"
    "                      it into a calendar of its own, and after a change delete that\n"
    "                      calendar and import the new file\n"
    "  month DATAFILE YEAR MONTH\n"
    "                      draws the printed month (MONTH 1 Tishrei .. 13 Elul of YEAR,\n"
    "                      such as 5785 3) and N-1 months after it, each from a new page,\n"
    "                      into the PDF file given with --pdf; with --place, the times of\n"
    "                      each onah to keep there\n"
    "  whatif DATAFILE     what a seeing added (--add), removed (--remove) or moved (both)\n"
    "                      would change: the days to keep added and lifted, the fixed\n"
    "                      vestot that become fixed, are uprooted or are cancelled; the\n"
    "                      data file itself is only read\n"
    "  onah DATE TIME      the onah of a seeing at that time of that civil date at a place,\n"
    "                      from its sunrise and sunset there\n"
    "  seal IN OUT         seals the plain data file IN (either layout) by the passphrase\n"
    "                      of --password-file into OUT (IN is left as it is), with\n"
    "                      libsodium's Argon2id at its moderate limits and\n"
    "                      XChaCha20-Poly1305, and prints the recovery code that opens it\n"
    "                      too; without one of the two nobody can open it\n"
    "  count DATAFILE      the counts from each seeing to her immersion, oldest first: the\n"
    "                      earliest hefsek, the hefsek, the seven clean days, the night of\n"
    "                      immersion and the points at which she should ask her rabbi\n"
    "\n"
    "Options of every mode that reads a data file:\n"
    "  --password-file F   opens a sealed DATAFILE with the passphrase on the first line\n"
    "                      of the file F ('-': standard input); a passphrase is never\n"
    "                      given in the arguments, where other users could see it\n"
    "  An empty DATAFILE is a record without seeings, as the window opens it (saying\n"
    "  so on standard error, and whether its backup holds seeings).\n"
    "  The definitions (custom and rule options) of --defs DEFFILE, in every mode that\n"
    "  takes it: a file that is not of the 72 bytes of def.net, or is another kind of\n"
    "  file, is refused with status 1. Without --defs the defaults are used, as the\n"
    "  window does without def.net, and standard error says so.\n"
    "\n"
    "Options of compute:\n"
    "  --defs DEFFILE      the definitions (custom and rule options) to reckon by;\n"
    "                      without it, the defaults\n"
    "  --old-layout        DATAFILE is in the old layout, without a header\n"
    "  --format json|text  one JSON object with every field of every record (the\n"
    "                      default), or readable tables\n"
    "  --max-seeings N     reckon a data file of up to N seeings (2000 unless given:\n"
    "                      no lifetime holds more, and a larger file is refused)\n"
    "  --place LAT,LON,ZONE\n"
    "                      adds the start and end of the onah of each day to keep at\n"
    "                      that place (decimal degrees, north and east positive, and an\n"
    "                      IANA time zone, e.g. 31.7767,35.2345,Asia/Jerusalem)\n"
    "  --explain           adds the reason of every veset and day to keep: the rule, the\n"
    "                      seeings it rests on and the options of the definitions\n"
    "                      without which it would differ (JSON: a \"Reasons\" object\n"
    "                      beside the lists; text: a sentence under each row)\n"
    "  --language hebrew|english\n"
    "                      the language of the reasons and of the tables' Hebrew dates,\n"
    "                      weekdays, onot, kinds and statuses (Hebrew unless given); the\n"
    "                      JSON's fields keep their codes\n"
    "\n"
    "Options of compare:\n"
    "  --old-layout        DATAFILE is in the old layout, without a header\n"
    "  --format json|text  readable lists (the default), or one JSON object\n"
    "  --language hebrew|english\n"
    "                      the language of the lists' Hebrew dates and kinds (Hebrew\n"
    "                      unless given)\n"
    "\n"
    "Options of ics:\n"
    "  --defs DEFFILE      the definitions to reckon by; without it, the defaults\n"
    "  --place LAT,LON,ZONE\n"
    "                      timed events from each onah's start to its end at that place;\n"
    "                      without it, all-day events\n"
    "  --from YYYY-MM-DD   the first day (today unless given)\n"
    "  --months N          how many months from that day (12 unless given, at most 1200)\n"
    "  --events CSV, --minimum-days 4|5\n"
    "                      the days of the counts too, as count reckons them (either\n"
    "                      option asks for them): the hefsek to sunset (\"Task\"), each\n"
    "                      clean day (\"To do\") and the night of immersion from\n"
    "                      nightfall (\"Appointment\"); without a place, all-day events\n"
    "  The environment's SOURCE_DATE_EPOCH, when set, fixes the file's DTSTAMP.\n"
    "\n"
    "Options of month:\n"
    "  --pdf OUT.pdf       the PDF file to write (required)\n"
    "  --defs DEFFILE      the definitions to reckon by; without it, the defaults\n"
    "  --months N          how many Hebrew months, each from a new page (1 unless given,\n"
    "                      at most 18)\n"
    "  --place LAT,LON,ZONE\n"
    "                      the times of each onah to keep at that place\n"
    "  --language hebrew|english\n"
    "                      the window's set the page is printed in: its Hebrew dates,\n"
    "                      weekdays, onot, kinds and reasons (Hebrew unless given)\n"
    "  --events CSV, --minimum-days 4|5\n"
    "                      the counts too, as count reckons them (either option asks\n"
    "                      for them): their days marked in the grid and listed under it\n"
    "                      with the questions for her rabbi\n"
    "\n"
    "Options of whatif:\n"
    "  --add DATE:ONAH[:LENGTH[:KIND]]\n"
    "                      the seeing added: DATE YYYY-MM-DD (the date of its Hebrew day),\n"
    "                      ONAH night or day, LENGTH 1 to 99 days (5 unless given), KIND\n"
    "                      regular, not-for-calculation or birth\n"
    "  --remove DATE:ONAH  the seeing removed (with --add too: the seeing moved)\n"
    "  --defs DEFFILE      the definitions to reckon by; without it, the defaults\n"
    "  --old-layout        DATAFILE is in the old layout, without a header\n"
    "  --format json|text  one JSON object with \"Added\", \"Lifted\", \"Fixed\",\n"
    "                      \"Uprooted\" and \"Cancelled\" records (the default), or tables\n"
    "  --language hebrew|english\n"
    "                      the language of the tables' Hebrew dates, onot, kinds and\n"
    "                      statuses (Hebrew unless given)\n"
    "\n"
    "Options of onah:\n"
    "  --place LAT,LON,ZONE\n"
    "                      the place (required)\n"
    "  --margin MINUTES    within this much of sunset or sunrise the onah is left to her\n"
    "                      rabbi (0 to 30, 15 unless given; 0 always decides)\n"
    "\n"
    "Options of count:\n"
    "  --events CSV        the hefsek, the bedikot and the immersions, as the table\n"
    "                      date,event,part,result (English or Hebrew words; an immersion\n"
    "                      on the date of the evening she immersed), read instead of the\n"
    "                      record's count file: without --events the counts are reckoned\n"
    "                      from the count file beside DATAFILE (DATAFILE.count, sealed\n"
    "                      with a sealed record), its events and its minimum days\n"
    "  --minimum-days 4|5  the days of a count before its earliest hefsek, over the\n"
    "                      record's setting (5 when it has none; 4 in some Eastern\n"
    "                      communities: ask your rabbi which applies to you)\n"
    "  --defs DEFFILE      the definitions whose onot to keep the last night of\n"
    "                      immersion is held against; without it, the defaults\n"
    "  --place LAT,LON,ZONE\n"
    "                      adds \"HefsekBefore\", the sunset of the earliest hefsek's day,\n"
    "                      and \"ImmersionAfter\", the nightfall (three stars) that begins\n"
    "                      the night of immersion, in the place's local time\n"
    "  --format json|text  {\"Counts\": [...]} with day numbers and the questions' codes\n"
    "                      (the default), or readable text\n"
    "  --language hebrew|english\n"
    "                      the language of the text's Hebrew dates and questions (Hebrew\n"
    "                      unless given)\n"
    "\n"
    "Other options:\n"
    "  -h, --help          show this help and exit\n"
    "      --version       show the version and exit\n"
    "\n"
    "Exit status: 0 when done, 1 when a file cannot be read, DATAFILE is not a data\n"
    "file of its layout (a table of seeings, an iCalendar file, other text: the refusal\n"
    "says what it is and what to do), DEFFILE is not a definitions file, a sealed\n"
    "DATAFILE is damaged or its passphrase does not open it (nothing is written then),\n"
    "or the output cannot be written, 2 for bad arguments.\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace zirvan::report;
    if (argc < 2) {
        std::fputs(kModesUsage, stderr);
        return kExitUsage;
    }
    const std::string mode = argv[1];
    if (mode == "--help" || mode == "-h") {
        std::fputs(kHelp, stdout);
        return std::fflush(stdout) == 0 ? kExitOk : kExitFileError;
    }
    if (mode == "--version") {
        std::fputs("zirvandate-report (ZirvanDate) " ZIRVAN_VERSION "\n", stdout);
        return std::fflush(stdout) == 0 ? kExitOk : kExitFileError;
    }
    if (mode == "calendar") {
        return RunCalendar(argc - 2, argv + 2);
    }
    if (mode == "compute") {
        return RunCompute(argc - 2, argv + 2);
    }
    if (mode == "compare") {
        return RunCompare(argc - 2, argv + 2);
    }
    if (mode == "ics") {
        return RunIcs(argc - 2, argv + 2);
    }
    if (mode == "whatif") {
        return RunWhatIf(argc - 2, argv + 2);
    }
    if (mode == "onah") {
        return RunOnah(argc - 2, argv + 2);
    }
    if (mode == "month") {
        return RunMonth(argc - 2, argv + 2);
    }
    if (mode == "seal") {
        return RunSeal(argc - 2, argv + 2);
    }
    if (mode == "count") {
        return RunCount(argc - 2, argv + 2);
    }
    std::fprintf(stderr, "zirvandate-report: unknown mode '%s'\n%s", mode.c_str(), kModesUsage);
    return kExitUsage;
}
