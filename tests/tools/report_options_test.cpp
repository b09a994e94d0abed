#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/netuni_day.h"
#include "storage/data_file.h"
#include "storage/export.h"
#include "storage/record/record.h"
#include "storage/seeings_table.h"
#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::RecordBytes;
using test::RunReport;
using test::WriteFile;
using test::ZeroHeader;

// --help and --version are answers, not mistakes: on standard output, with status 0, and the
// help shows every mode and option (the manual page is made from it).
TEST(ReportOptions, HelpAndVersionAnswerOnStandardOutput) {
    for (const char* option : {"--help", "-h"}) {
        const auto r = RunReport({option});
        EXPECT_EQ(r.exitCode, 0) << option;
        EXPECT_EQ(r.err, "") << option;
        EXPECT_EQ(r.out.rfind("Usage: zirvandate-report calendar FROM TO\n", 0), 0u) << r.out;
        for (const char* named : {"compute DATAFILE", "--defs DEFFILE", "--old-layout",
                                  "--format json|text", "--version", "Exit status"}) {
            EXPECT_NE(r.out.find(named), std::string::npos) << option << ": " << named;
        }
    }
    const auto version = RunReport({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "zirvandate-report (ZirvanDate) " ZIRVAN_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

// The help grows with the modes: every mode, and every option that a mode's own usage names,
// is in it. A mode given an unknown option prints its usage on standard error.
TEST(ReportOptions, HelpNamesEveryModeAndEachOfItsOptions) {
    const std::string help = RunReport({"--help"}).out;
    for (const char* mode : {"calendar", "compute", "compare", "ics", "month", "count"}) {
        EXPECT_NE(help.find(std::string("\n  ") + mode + " "), std::string::npos) << mode;
        const auto r = RunReport({mode, "--no-such-option"});
        EXPECT_EQ(r.exitCode, 2) << mode;
        std::set<std::string> named;  // every "--name" of the usage
        for (std::size_t at = r.err.find("--"); at != std::string::npos;
             at = r.err.find("--", at + 2)) {
            std::size_t end = at + 2;
            while (end < r.err.size() &&
                   (std::islower(static_cast<unsigned char>(r.err[end])) || r.err[end] == '-')) {
                ++end;
            }
            if (end > at + 2) {
                named.insert(r.err.substr(at, end - at));
            }
        }
        named.erase("--no-such-option");
        for (const std::string& name : named) {
            EXPECT_NE(help.find("  " + name), std::string::npos) << mode << ": " << name;
        }
    }
}

// The modes that reckon a data file, with the arguments of each around its data file (and its
// definitions, where it takes them).
struct Mode {
    const char* name;
    bool takesDefinitions;
    std::vector<std::string> (*args)(const std::string& data, const std::string& pdf);
};
const Mode kModes[] = {
    {"compute", true,
     [](const std::string& data, const std::string&) {
         return std::vector<std::string>{"compute", data, "--format", "text"};
     }},
    {"compare", false,
     [](const std::string& data, const std::string&) {
         return std::vector<std::string>{"compare", data};
     }},
    {"ics", true,
     [](const std::string& data, const std::string&) {
         return std::vector<std::string>{"ics", data, "--from", "2024-10-01", "--months", "1"};
     }},
    {"month", true,
     [](const std::string& data, const std::string& out) {
         return std::vector<std::string>{"month", data, "5785", "2", "--pdf", out};
     }},
    {"count", true,
     [](const std::string& data, const std::string&) {
         return std::vector<std::string>{"count", data, "--format", "text"};
     }},
};

// Every mode that reckons a data file reads it the same way: a file that cannot be opened is
// named, a file of more seeings than a lifetime holds is refused before it is read, and a
// definitions file not of its size is refused (her custom is never left out unseen); without
// --defs the defaults are said on standard error. Nothing goes to standard output when a file
// is refused.
TEST(ReportOptions, EveryModeReadsItsFilesWithTheSameRefusals) {
    test::TempFolder folder(false);
    const std::string seeings = folder.File("seeings.ndd");
    WriteFile(seeings, ZeroHeader() + RecordBytes(45568, 0, 5, 0) + RecordBytes(45597, 1, 5, 0));
    const std::string crowded = folder.File("crowded.ndd");
    std::string bytes = ZeroHeader();
    for (int i = 0; i < 2001; ++i) {
        bytes += RecordBytes(45568, 0, 5, 0);
    }
    WriteFile(crowded, bytes);
    const std::string shortDefinitions = folder.File("short.net");
    WriteFile(shortDefinitions, std::string(20, '\1'));
    const std::string missing = folder.File("missing.ndd");
    const std::string pdf = folder.File("month.pdf");

    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        const auto read = RunReport(mode.args(seeings, pdf));
        EXPECT_EQ(read.exitCode, 0) << read.err;
        // Nothing but the note of the defaults, where the mode takes --defs.
        std::string said = read.err;
        if (const std::size_t note = said.find(test::kDefaultsNote); note != std::string::npos) {
            said.erase(note, std::string(test::kDefaultsNote).size());
            EXPECT_TRUE(mode.takesDefinitions) << read.err;
        } else {
            EXPECT_FALSE(mode.takesDefinitions) << read.err;
        }
        EXPECT_EQ(said.find("zirvandate-report:"), std::string::npos) << read.err;

        const auto absent = RunReport(mode.args(missing, pdf));
        EXPECT_EQ(absent.exitCode, 1);
        EXPECT_EQ(absent.out, "");
        EXPECT_NE(absent.err.find("cannot open the data file '" + missing + "'"), std::string::npos)
            << absent.err;

        const auto refused = RunReport(mode.args(crowded, pdf));
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.out, "");
        EXPECT_NE(refused.err.find("holds 2001 seeings, more than any lifetime could"),
                  std::string::npos)
            << refused.err;

        if (mode.takesDefinitions) {
            std::vector<std::string> args = mode.args(seeings, pdf);
            args.insert(args.end(), {"--defs", shortDefinitions});
            std::filesystem::remove(pdf);
            const auto wrong = RunReport(args);
            EXPECT_EQ(wrong.exitCode, 1) << wrong.err;
            EXPECT_EQ(wrong.out, "");
            EXPECT_NE(wrong.err.find("the definitions file '" + shortDefinitions +
                                     "' cannot be read as one: it has 20 bytes"),
                      std::string::npos)
                << wrong.err;
            EXPECT_FALSE(std::filesystem::exists(pdf));
            args.back() = missing;
            const auto lacking = RunReport(args);
            EXPECT_EQ(lacking.exitCode, 1);
            EXPECT_NE(lacking.err.find("cannot open the definitions file '" + missing + "'"),
                      std::string::npos)
                << lacking.err;
        }
    }
}

// A file that is not a data file (a table of seeings or the export beside the data file,
// which the program writes, an iCalendar file of the report's own ics mode, other text, a
// header no data file has) is refused by every mode, named with the reason: nothing is
// reckoned, nothing goes to standard output and no PDF is made.
TEST(ReportOptions, EveryModeRefusesAFileThatIsNotADataFile) {
    test::TempFolder folder(false);
    const std::string seeings = folder.File("seeings.ndd");
    WriteFile(seeings, ZeroHeader() + RecordBytes(45568, 0, 5, 0) + RecordBytes(45597, 1, 5, 0));
    ListDays list(20);
    ASSERT_EQ(LoadPlainDataFile(list, seeings, CurrentLayout), 2);
    const auto calendar = RunReport({"ics", seeings, "--from", "2024-10-01", "--months", "2"});
    ASSERT_EQ(calendar.exitCode, 0) << calendar.err;
    ASSERT_EQ(calendar.out.rfind("BEGIN:VCALENDAR", 0), 0u);

    const std::vector<std::pair<std::string, std::string>> files = {
        {"seeings.csv", SeeingsTableText(list, TableLanguage::English)},
        {"Net.ndd.csv", ExportText(list)},
        {"onot.ics", calendar.out},
        {"notes.txt",
         "Seeings of 5785, as she noted them:\n1 Tishri, at night, 5 days.\n30 Tishri, by "
         "day, 6 days.\n29 Heshvan, at night, 4 days; not for the reckoning.\n"
         "27 Kislev, by day, 5 days.\n"},
        {"offset-0.ndd", ZeroHeader(0) + RecordBytes(45568, 0, 5, 0)},
    };
    const std::string pdf = folder.File("month.pdf");
    for (const auto& [name, bytes] : files) {
        const std::string path = folder.File(name);
        WriteFile(path, bytes);
        for (const Mode& mode : kModes) {
            SCOPED_TRACE(std::string(mode.name) + " " + name);
            const auto r = RunReport(mode.args(path, pdf));
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(
                r.err.find("the file '" + path + "' is not a data file of the current layout: "),
                std::string::npos)
                << r.err;
            EXPECT_FALSE(std::filesystem::exists(pdf));
        }
    }
}

// A data file read in the other layout is refused, and the refusal tells which layout it is.
TEST(ReportOptions, AFileOfTheOtherLayoutIsRefusedNamingItsLayout) {
    test::TempFolder folder(false);
    const std::string record = RecordBytes(45568, 0, 5, 0);
    const std::string current = folder.File("current.ndd"), old = folder.File("old.ndd");
    WriteFile(current, ZeroHeader() + record + record);
    WriteFile(old, record + record + record + record + record + record);
    struct Case {
        std::vector<std::string> args;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {{"compute", old},
         "is not a data file of the current layout: its records would begin at byte 28, inside "
         "the 144-byte header; it is not reckoned (it is one of the old layout)\n"},
        {{"compare", old},
         "is not a data file of the current layout: its records would begin at byte 28, inside "
         "the 144-byte header; it is not reckoned (it is one of the old layout)\n"},
        {{"compute", current, "--old-layout"},
         "is not a data file of the old layout: it ends in part of a 28-byte record, from byte "
         "196; it is not reckoned (it is one of the current layout)\n"},
        {{"compare", "--old-layout", current},
         "is not a data file of the old layout: it ends in part of a 28-byte record, from byte "
         "196; it is not reckoned (it is one of the current layout)\n"},
    };
    for (const Case& c : cases) {
        const auto r = RunReport(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args[0];
        EXPECT_EQ(r.out, "") << c.args[0];
        EXPECT_NE(r.err.find(c.refusal), std::string::npos) << r.err;
    }
    EXPECT_EQ(RunReport({"compute", old, "--old-layout", "--format", "text"}).exitCode, 0);
}

}  // namespace
}  // namespace zirvan
