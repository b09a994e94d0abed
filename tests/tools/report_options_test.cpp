#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "test_support.h"

namespace zirvan {
namespace {

using test::RunReport;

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

}  // namespace
}  // namespace zirvan
