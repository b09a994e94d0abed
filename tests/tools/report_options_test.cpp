#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zirvan
