// zirvandate-report month: the printed month as a PDF file, without the window.

#include <sys/stat.h>
#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <cerrno>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"
#include "paint/language.h"
#include "paint/month_page.h"
#include "storage/safe_file.h"
#include "tools/report.h"
#include "tools/report_explain.h"
#include "tools/report_input.h"

namespace zirvan::report {

namespace {

const char kUsage[] =
    "usage: zirvandate-report month DATAFILE YEAR MONTH --pdf OUT.pdf [--defs DEFFILE] "
    "[--months N]\n"
    "                              [--place LAT,LON,ZONE] [--language hebrew|english]\n"
    "                              [--events CSV] [--minimum-days 4|5] [--password-file F]\n"
    "  prints the Hebrew month MONTH (1 Tishrei .. 13 Elul, 6 Adar I of a leap year, 7 Adar or\n"
    "  Adar II) of YEAR (such as 5785) and the N-1 months after it (N from 1 to 18, 1 when not\n"
    "  given), each from a new page, as the program prints them, reckoned from the seeings of\n"
    "  DATAFILE and the definitions of DEFFILE (else the defaults), into the PDF file OUT.pdf;\n"
    "  with a place, the list of days to keep gives the times of each onah there. --language\n"
    "  prints the page in the window's Hebrew set (the default) or its English set. With\n"
    "  --events or --minimum-days the pages show the counts too, as count reckons them: the\n"
    "  hefsek, the clean days and the night of immersion in the grid and in a list under it,\n"
    "  with the questions for her rabbi (with a place, the sunset and the nightfall).\n";

int Usage(const char* problem) {
    return UsageError(problem, kUsage);
}

// The paper of the place: Letter where the locale measures in inches, A4 elsewhere.
QPageSize PaperOfLocale() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

// Why OUT.pdf could not be written: what stands there when it is no regular file.
std::string WriteFailureReason(const FileResult& failure) {
    if (failure.Problem != FileProblem::NotAFile) {
        return failure.Problem == FileProblem::System ? std::strerror(failure.Error)
                                                      : failure.Text();
    }
    struct stat info {};
    if (stat(failure.Path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return "it is a folder";
        }
        if (S_ISFIFO(info.st_mode)) {
            return "it is a named pipe (FIFO), not a regular file";
        }
        if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
            return "it is a device, not a regular file";
        }
    }
    return "it is not a regular file";
}

}  // namespace

int RunMonth(int argc, char** argv) {
    ReckoningSource source;
    std::string pdfPath;
    std::string_view yearText, monthText;
    int32_t months = 1;
    int positional = 0;
    std::optional<place::Place> at;
    NameLanguage language = NameLanguage::Hebrew;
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
        } else if (arg == "--pdf" || arg == "--defs" || arg == "--months" || arg == "--place" ||
                   arg == "--language") {
            if (i + 1 >= argc) {
                return Usage("an option lacks its value");
            }
            const std::string_view value = argv[++i];
            std::string problem;
            if (arg == "--place") {
                if (!ReadPlaceOption(argv[i], at, problem)) {
                    return Usage(problem.c_str());
                }
            } else if (arg == "--language") {
                if (!ParseReasonLanguage(std::string(value), language)) {
                    return Usage("--language is hebrew or english");
                }
            } else if (arg == "--pdf") {
                pdfPath = value;
            } else if (arg == "--defs") {
                source.DefinitionsPath = value;
            } else if (!ParseWhole(value, months) || months < 1 || months > ui::kMaxPrintedMonths) {
                return Usage("--months takes a whole number from 1 to 18");
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Usage("unknown option");
        } else if (positional == 0) {
            source.Data.MoveTo(std::string(arg));
            ++positional;
        } else if (positional == 1) {
            yearText = arg;
            ++positional;
        } else if (positional == 2) {
            monthText = arg;
            ++positional;
        } else {
            return Usage("month takes a data file, a year and a month");
        }
    }
    if (positional != 3) {
        return Usage("month takes a data file, a year and a month");
    }
    if (pdfPath.empty()) {
        return Usage("month writes a PDF file: give it with --pdf");
    }
    int32_t year = 0, month = 0;
    if (!ParseWhole(yearText, year) || year < 1 || year > 9999) {
        return Usage("YEAR is a Hebrew year from 1 to 9999, such as 5785");
    }
    if (!ParseWhole(monthText, month) || month < 1 || month > 13) {
        return Usage("MONTH is a Hebrew month from 1 (Tishrei) to 13 (Elul)");
    }
    if (month == 6 && !IsLeapYear(year)) {
        return Usage("month 6 (Adar I) is in leap years only; Adar of a common year is month 7");
    }

    FillMessageTable(BuiltInMessages());  // the Hebrew names
    ChooseWeekdayNames();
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

    // Headless whatever the environment says; Qt reads no argument of ours.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "zirvandate-report";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    const bool hebrew = language == NameLanguage::Hebrew;
    ui::InstallLanguage(QString::fromLatin1(hebrew ? ui::kHebrewValue : ui::kEnglishValue));
    if (!hebrew) {
        // The English set's names, as the window prints them in that set.
        FillMessageTable(ui::LanguageMessages());
        ChooseWeekdayNames(NameLanguage::English);
    }

    ui::MonthPrintRequest request;
    request.FirstMonth = HDate(year, month, 1);
    request.Months = months;
    request.ReasonsIn = language;
    if (at) {
        request.OnahTimes = [&at](const ui::KeptDayRow& row) {
            return ui::KeptDayTimesText(row, *at);
        };
        request.CountTimes = [&at](const CountDay& day) { return ui::CountDayTimesText(day, *at); };
    }
    request.Counts = std::move(counts);
    const std::optional<QByteArray> pdf =
        ui::MonthPagesPdf(request, reckoning,
                          QPageLayout(PaperOfLocale(), QPageLayout::Portrait,
                                      QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter),
                          1200);
    if (!pdf) {
        std::fprintf(stderr, "zirvandate-report: the pages could not be drawn\n");
        return kExitFileError;
    }
    // What an earlier run cut short left beside OUT.pdf goes first.
    RemoveInterruptedSaves(pdfPath);
    if (const FileResult written = ReplaceFile(
            pdfPath, std::string_view(pdf->constData(), static_cast<size_t>(pdf->size())));
        !written) {
        std::fprintf(stderr, "zirvandate-report: cannot write '%s': %s\n", pdfPath.c_str(),
                     WriteFailureReason(written).c_str());
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace zirvan::report
