// The output of `compute` pinned byte for byte on generated histories: any change of the
// reckoning, of a list's order or of the printing shows here as a difference.
//
// The histories (tests/data/compute/*.ndd) were made by bench/history.h with fixed seeds, and
// custom.def is a custom with Or Zarua, the average onah over the whole day, the end-of-month
// onah and the interval kept in the onah of the last seeing. A golden file is changed only
// together with a change of the reckoning that an issue asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace zirvan {
namespace {

using test::ReadFile;
using test::RunReport;

const std::string kData = std::string(ZIRVAN_TEST_DATA) + "/compute/";

TEST(ReportComputeGolden, OutputIsByteIdenticalOnGeneratedHistories) {
    for (const char* history : {"history-12", "history-40", "history-120"}) {
        for (const bool custom : {false, true}) {
            for (const char* format : {"json", "text"}) {
                std::vector<std::string> args = {"compute", kData + history + ".ndd", "--format",
                                                 format};
                if (custom) {
                    args.insert(args.end(), {"--defs", kData + "custom.def"});
                }
                const std::string golden =
                    kData + history + (custom ? ".custom." : ".") + format + ".golden";
                const std::string expected = ReadFile(golden);
                ASSERT_FALSE(expected.empty()) << golden;
                const auto r = RunReport(args);
                ASSERT_EQ(r.exitCode, 0) << r.err;
                EXPECT_TRUE(r.out == expected) << "differs from " << golden;
            }
        }
    }
}

}  // namespace
}  // namespace zirvan
