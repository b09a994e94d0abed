#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace zirvan {
namespace {

using test::RunReport;

TEST(ReportCalendar, PrintsTheDaysAroundTheNewYear) {
    const auto r = RunReport({"calendar", "45566", "45569"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "45566\t5784\t13\t28\t3\tתשפד אלול כח\n"
              "45567\t5784\t13\t29\t4\tתשפד אלול כט\n"
              "45568\t5785\t1\t1\t5\tתשפה תשרי א\n"
              "45569\t5785\t1\t2\t6\tתשפה תשרי ב\n");
    EXPECT_EQ(r.err, "");
}

TEST(ReportCalendar, TheExtremesOfTheDayNumbersArePrinted) {
    const auto r = RunReport({"calendar", "2147483646", "2147483647"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
    }
    EXPECT_EQ(count, 2);
}

TEST(ReportCalendar, BadArgumentsExitWithAUsageError) {
    const std::vector<std::vector<std::string>> bad = {
        {"calendar"},
        {"calendar", "1"},
        {"calendar", "x", "2"},
        {"calendar", "1", "2x"},
        {"calendar", "", "2"},
        {"calendar", "10", "9"},
        {"calendar", "1", "2000001"},
        {"calendar", "-2147483648", "2147483647"},
        {"calendar", "1", "99999999999"},
        {"calendar", "1", "2", "3"},
        {"nonsense"},
        {},
    };
    for (const auto& args : bad) {
        const auto r = RunReport(args);
        std::string joined;
        for (const auto& a : args) {
            joined += a + " ";
        }
        EXPECT_EQ(r.exitCode, 2) << joined;
        EXPECT_NE(r.err.find("usage"), std::string::npos) << joined;
        EXPECT_EQ(r.out, "") << joined;
    }
    EXPECT_EQ(RunReport({"calendar", "1", "2000000"}).exitCode, 0);
}

}  // namespace
}  // namespace zirvan
