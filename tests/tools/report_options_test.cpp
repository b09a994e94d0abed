#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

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
    for (const char* mode : {"calendar", "compute", "compare", "ics", "month"}) {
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

// Every mode that reckons a data file reads it the same way: a file that cannot be opened is
// named, a file of more seeings than a lifetime holds is refused before it is read, and a
// definitions file not of its size leaves the defaults with a warning. Nothing goes to standard
// output when a file is refused.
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

    // The arguments of each mode around its data file (and its definitions, where it takes
    // them).
    struct Mode {
        const char* name;
        bool takesDefinitions;
        std::vector<std::string> (*args)(const std::string& data, const std::string& pdf);
    };
    const Mode modes[] = {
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
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        const auto read = RunReport(mode.args(seeings, pdf));
        EXPECT_EQ(read.exitCode, 0) << read.err;
        EXPECT_EQ(read.err.find("zirvandate-report:"), std::string::npos) << read.err;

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
            const auto warned = RunReport(args);
            EXPECT_EQ(warned.exitCode, 0) << warned.err;
            EXPECT_NE(warned.err.find("is not of 72 bytes; the defaults are used"),
                      std::string::npos)
                << warned.err;
            args.back() = missing;
            const auto lacking = RunReport(args);
            EXPECT_EQ(lacking.exitCode, 1);
            EXPECT_NE(lacking.err.find("cannot open the definitions file '" + missing + "'"),
                      std::string::npos)
                << lacking.err;
        }
    }
}

}  // namespace
}  // namespace zirvan
