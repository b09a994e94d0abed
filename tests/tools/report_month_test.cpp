// zirvandate-report month: the printed month written headless into a PDF file, read back with
// poppler's pdfinfo and pdftotext.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calendar/hdate.h"
#include "engine/scenario.h"
#include "storage/count_table.h"
#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::Heb;
using test::RecordBytes;
using test::RunReport;
using test::ZeroHeader;

// The standard output of a shell command line (its arguments are paths this test made).
std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    pclose(pipe);
    return out;
}

class ReportMonthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Seeings a month apart up to Cheshvan 5785: onot are kept in Kislev.
        std::string bytes = ZeroHeader();
        int32_t onah = 0;
        for (const int32_t day : {Heb(5784, 11, 2), Heb(5784, 12, 1), Heb(5784, 13, 1),
                                  Heb(5785, 1, 1), Heb(5785, 1, 30), Heb(5785, 2, 29)}) {
            bytes += RecordBytes(day, onah, 5, 0);
            onah = 1 - onah;
        }
        test::WriteFile(data_, bytes);
    }

    test::TempFolder folder_{false};
    const std::string data_ = folder_.File("Net.ndd");
    const std::string pdf_ = folder_.File("month.pdf");
};

// Each month from a page of its own: Kislev's list with its Hebrew reasons runs on to a second
// page, and Tevet starts the page after it. The file is new, and the user's alone whatever the
// umask lets others read.
TEST_F(ReportMonthTest, EachMonthStartsAPageOfThePdfFileThatIsHersAlone) {
    const mode_t umaskBefore = umask(022);
    const auto r = RunReport({"month", data_, "5785", "3", "--pdf", pdf_, "--months", "2"});
    umask(umaskBefore);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(test::ReadFile(pdf_).substr(0, 5), "%PDF-");
    struct stat info {};
    ASSERT_EQ(stat(pdf_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    const std::string information = Output("pdfinfo " + pdf_) + Output("pdfinfo -meta " + pdf_);
    EXPECT_NE(information.find("Pages:           3\n"), std::string::npos);
    // Its information names neither the program nor the month: no title, no creator.
    EXPECT_EQ(information.find("Title:           \n") == std::string::npos &&
                  information.find("Title:") != std::string::npos,
              false)
        << information;
    EXPECT_EQ(information.find("Creator:         \n") == std::string::npos &&
                  information.find("Creator:") != std::string::npos,
              false)
        << information;
    for (const char* telling : {"ZirvanDate", "zirvandate", "תשפה"}) {
        EXPECT_EQ(information.find(telling), std::string::npos) << telling << "\n" << information;
    }
    const std::string text = Output("pdftotext " + pdf_ + " -");
    for (const char* expected :
         {"תשפה כסלו", "תשפה טבת", "ראיה בלילה", "עונות הפרישה בחודש", "אשכנז וחלק מעדות המזרח"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    const auto page = [this](int number) {
        const std::string n = std::to_string(number);
        return Output("pdftotext -f " + n + " -l " + n + " " + pdf_ + " -");
    };
    EXPECT_NE(page(1).find("תשפה כסלו"), std::string::npos);
    EXPECT_NE(page(2).find("המשך"), std::string::npos) << page(2);
    EXPECT_EQ(page(2).find("תשפה טבת"), std::string::npos);
    EXPECT_NE(page(3).find("תשפה טבת"), std::string::npos);
    // Nothing but the file itself is left in the folder.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        files += entry.path().filename() != "Net.ndd";
    }
    EXPECT_EQ(files, 1);
}

// Shevat 5787 begins on Shabbat and has 30 days: its page shows a sixth week with 30 Shevat;
// Tevet before it has five and shows none of Shevat's last days, Adar I after it shows the
// 30th in its first week (the day before its 1st), as always.
TEST_F(ReportMonthTest, AMonthOfSixWeeksPrintsItsThirtieth) {
    const struct {
        const char* month;
        bool thirtieth;
    } cases[] = {{"4", false}, {"5", true}, {"6", true}};
    for (const auto& c : cases) {
        const auto r = RunReport({"month", data_, "5787", c.month, "--pdf", pdf_});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string text = Output("pdftotext " + pdf_ + " -");
        EXPECT_EQ(text.find("שבט ל") != std::string::npos, c.thirtieth) << c.month << "\n" << text;
    }
}

TEST_F(ReportMonthTest, TheOtherModesAndTheMonthNeedNoDisplay) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string saved = platform != nullptr ? platform : "";
    const char* display = std::getenv("DISPLAY");
    const std::string savedDisplay = display != nullptr ? display : "";
    setenv("QT_QPA_PLATFORM", "xcb", 1);  // a platform that needs a display
    unsetenv("DISPLAY");
    const auto compute = RunReport({"compute", data_, "--format", "text"});
    const auto calendar = RunReport({"calendar", "45568", "45569"});
    const auto month = RunReport({"month", data_, "5785", "3", "--pdf", pdf_});
    platform != nullptr ? setenv("QT_QPA_PLATFORM", saved.c_str(), 1) : unsetenv("QT_QPA_PLATFORM");
    if (display != nullptr) {
        setenv("DISPLAY", savedDisplay.c_str(), 1);
    }
    EXPECT_EQ(compute.exitCode, 0) << compute.err;
    EXPECT_EQ(calendar.exitCode, 0) << calendar.err;
    EXPECT_EQ(month.exitCode, 0) << month.err;
}

TEST_F(ReportMonthTest, BadArgumentsExitWithAUsageError) {
    const std::vector<std::vector<std::string>> cases = {
        {"month"},
        {"month", data_, "5785", "3"},                      // no --pdf
        {"month", data_, "5785", "--pdf", pdf_},            // no month
        {"month", data_, "5785", "3", "4", "--pdf", pdf_},  // one more
        {"month", data_, "tashpe", "3", "--pdf", pdf_},
        {"month", data_, "0", "3", "--pdf", pdf_},
        {"month", data_, "10000", "3", "--pdf", pdf_},
        {"month", data_, "5785", "0", "--pdf", pdf_},
        {"month", data_, "5785", "14", "--pdf", pdf_},
        {"month", data_, "5785", "6", "--pdf", pdf_},  // Adar I, a common year
        {"month", data_, "5785", "3", "--pdf", pdf_, "--months", "0"},
        {"month", data_, "5785", "3", "--pdf", pdf_, "--months", "19"},
        {"month", data_, "5785", "3", "--pdf", pdf_, "--months", "two"},
        {"month", data_, "5785", "3", "--pdf", pdf_, "--format", "png"},
        {"month", data_, "5785", "3", "--pdf"},
    };
    for (const auto& args : cases) {
        const auto r = RunReport(args);
        std::string line;
        for (const auto& a : args) {
            line += a + " ";
        }
        EXPECT_EQ(r.exitCode, 2) << line;
        EXPECT_NE(r.err.find("usage: zirvandate-report month"), std::string::npos) << line;
        EXPECT_FALSE(std::filesystem::exists(pdf_)) << line;
    }
    // Adar I of a leap year is a month.
    EXPECT_EQ(RunReport({"month", data_, "5784", "6", "--pdf", pdf_}).exitCode, 0);
}

TEST_F(ReportMonthTest, FilesThatCannotBeReadOrWrittenAreErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"month", folder_.File("missing.ndd"), "5785", "3", "--pdf", pdf_},
        {"month", folder_.Path(), "5785", "3", "--pdf", pdf_},
        {"month", data_, "5785", "3", "--pdf", pdf_, "--defs", folder_.File("missing.net")},
        {"month", data_, "5785", "3", "--pdf", folder_.File("no-folder/month.pdf")},
    };
    for (const auto& args : cases) {
        const auto r = RunReport(args);
        EXPECT_EQ(r.exitCode, 1) << args[1] << " " << args.back() << "\n" << r.err;
        EXPECT_FALSE(std::filesystem::exists(pdf_));
    }
}

// With a place the list of days to keep has a column of times; without one it has none.
TEST_F(ReportMonthTest, WithAPlaceTheListGivesTheTimesOfEachOnah) {
    ASSERT_EQ(RunReport({"month", data_, "5785", "3", "--pdf", pdf_}).exitCode, 0);
    const std::string without = Output("pdftotext '" + pdf_ + "' -");
    EXPECT_EQ(without.find("16:3"), std::string::npos) << without;
    const auto r = RunReport(
        {"month", data_, "5785", "3", "--pdf", pdf_, "--place", "31.7767,35.2345,Asia/Jerusalem"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string with = Output("pdftotext '" + pdf_ + "' -");
    // Kislev in Jerusalem: an onah starts or ends at a sunrise about 06:2x or a sunset 16:3x.
    EXPECT_NE(with.find("16:3"), std::string::npos) << with;
    EXPECT_NE(with.find("06:"), std::string::npos) << with;

    const auto bad = RunReport({"month", data_, "5785", "3", "--pdf", pdf_, "--place", "91,0,UTC"});
    EXPECT_EQ(bad.exitCode, 2);
}

// --language english prints the page as the window's English set does: the list's title,
// weekdays and Hebrew dates in English; without it, or with hebrew, the Hebrew set's.
TEST_F(ReportMonthTest, TheLanguageChoosesTheSetThePageIsPrintedIn) {
    struct Case {
        std::vector<std::string> language;
        bool english;
    };
    for (const Case& c : {Case{{}, false}, Case{{"--language", "hebrew"}, false},
                          Case{{"--language", "english"}, true}}) {
        std::vector<std::string> args = {"month", data_, "5785", "3", "--pdf", pdf_};
        args.insert(args.end(), c.language.begin(), c.language.end());
        const auto r = RunReport(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string text = Output("pdftotext '" + pdf_ + "' -");
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find("Days to keep") != std::string::npos, c.english);
        EXPECT_EQ(text.find("Kislev 5785") != std::string::npos, c.english);
        EXPECT_EQ(text.find("עונות הפרישה בחודש") != std::string::npos, !c.english);
        std::filesystem::remove(pdf_);
    }
}

// A file of more seeings than a lifetime holds is refused before anything is loaded or drawn.
TEST_F(ReportMonthTest, AFileOfMoreSeeingsThanALifetimeIsNotPrinted) {
    const std::string huge = folder_.File("huge.ndd");
    test::WriteFile(huge, ZeroHeader());
    ASSERT_EQ(truncate(huge.c_str(), 144 + 28 * 100000), 0);
    const auto r = RunReport({"month", huge, "5785", "3", "--pdf", pdf_});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("holds 100000 seeings"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(pdf_));
}

// --events and --minimum-days print the counts: the last seeing, by day on 29 Cheshvan, with
// the hefsek on 4 Kislev and no bedikah; their days stand in the list under the grid with the
// sunset and the nightfall of the place and the questions of the missing bedikot. Without them
// the page is as before.
TEST_F(ReportMonthTest, TheEventsOfTheCountPrintItsDaysAndQuestions) {
    const std::string events = folder_.File("events.csv");
    const std::vector<CountEvent> table = {{Heb(5785, 3, 4), CountEventKind::Hefsek}};
    test::WriteFile(events, CountTableText(table, TableLanguage::English));
    const std::vector<std::string> base = {"month", data_, "5785",       "3",
                                           "--pdf", pdf_,  "--language", "english"};
    const auto text = [this](std::vector<std::string> args) {
        const auto r = RunReport(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return Output("pdftotext '" + pdf_ + "' -");
    };
    const std::string without = text(base);
    EXPECT_EQ(without.find("The count to immersion"), std::string::npos);
    std::vector<std::string> args = base;
    args.insert(args.end(), {"--events", events, "--place", "31.7767,35.2345,Asia/Jerusalem"});
    const std::string with = text(args);
    for (const char* expected :
         {"The count to immersion", "the hefsek, before sunset", "The hefsek", "Clean day 1 of 7",
          "Clean day 7 of 7", "The night of immersion", "before 16:3", "after 17:1",
          "No clean bedikah on the", "No clean bedikah on the seventh clean day",
          "ask your rabbi"}) {
        EXPECT_NE(with.find(expected), std::string::npos) << expected << "\n" << with;
    }
    // With the minimum alone, no hefsek: the count's earliest day, 3 Kislev with four days.
    args = base;
    args.insert(args.end(), {"--minimum-days", "4"});
    const std::string four = text(args);
    EXPECT_NE(four.find("The earliest day of the hefsek"), std::string::npos) << four;
    EXPECT_EQ(four.find("Clean day"), std::string::npos) << four;

    args = base;
    args.insert(args.end(), {"--minimum-days", "3"});
    EXPECT_EQ(RunReport(args).exitCode, 2);
    args = base;
    args.insert(args.end(), {"--events", folder_.File("none.csv")});
    const auto missing = RunReport(args);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.csv"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace zirvan
