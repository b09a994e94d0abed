// zirvandate-report ics, and the onah times that compute --place adds.
#include <gtest/gtest.h>

#include <set>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calendar/civil_date.h"
#include "storage/calendar_parsers.h"
#include "storage/count_table.h"
#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::Fields;
using test::RunProgram;
using test::RunReport;

const char kJerusalem[] = "31.7767,35.2345,Asia/Jerusalem";

int32_t Civil(int year, int month, int day) {
    return static_cast<int32_t>(DayNumberFromCivil(year, month, day));
}

class ReportIcsTest : public ::testing::Test {
  protected:
    test::TempFolder folder_{false};
    std::string data_ = folder_.File("seeings.ndd");

    // A seeing in the night of 25 April 2024 and one in the day of 23 May.
    // The key of its UIDs beside it: the bytes 0, 1, .. 31, under which the UIDs are BLAKE2b's
    // as Python's hashlib gives them (storage/calendar_export_test.cpp).
    void SetUp() override {
        test::WriteFile(data_, test::ZeroHeader() + test::RecordBytes(Civil(2024, 4, 25), 0, 5, 0) +
                                   test::RecordBytes(Civil(2024, 5, 23), 1, 5, 0));
        test::WriteFile(data_ + ".key",
                        "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f\n");
    }

    // ics on the data file with options; the export's moment fixed at 2024-06-10T06:13:20Z.
    test::CommandResult Ics(std::vector<std::string> options) {
        options.insert(options.begin(), {"ics", data_});
        return RunProgram(ZIRVAN_REPORT_TOOL, options, {"SOURCE_DATE_EPOCH=1718000000"});
    }

    std::vector<std::string> Parsed(const std::string& text) {
        EXPECT_EQ(test::LineFaults(text), "");
        const std::string path = folder_.File("out.ics");
        test::WriteFile(path, text);
        std::string pythonError, libicalError;
        const auto python = test::EventsByPython(path, pythonError);
        const auto libical = test::EventsByLibical(text, libicalError);
        EXPECT_EQ(pythonError, "");
        EXPECT_EQ(libicalError, "");
        EXPECT_EQ(python, libical);
        return libical;
    }
};

TEST_F(ReportIcsTest, WritesTheCalendarOfAPlaceOnStandardOutput) {
    const auto r = Ics({"--place", kJerusalem, "--from", "2024-05-24"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, test::kDefaultsNote);
    EXPECT_NE(r.out.find("\r\nDTSTAMP:20240610T061320Z\r\n"), std::string::npos);
    const std::vector<std::string> events = Parsed(r.out);
    ASSERT_EQ(events.size(), 7u);  // the day of 21 June, kept by two rules, is one event
    // The first: the Or Zarua night before the interval veset's day onah, from the sunset of
    // 19 June (19:47 in Jerusalem) to the sunrise of 20 June (05:34).
    const std::vector<std::string> first = Fields(events[0]);
    EXPECT_EQ(first[0], "8668af01-956a-2b62-a339-cf2dbb221fbf");
    EXPECT_EQ(first[1].substr(0, 12), "20240619T164");
    EXPECT_EQ(first[2].substr(0, 12), "20240620T023");
    EXPECT_EQ(first[3], "Reminder");
    EXPECT_EQ(Fields(events[6])[0], "0a1e69a6-073a-aed4-ca70-b5febefd8a54");
}

TEST_F(ReportIcsTest, WithoutAPlaceTheOnotAreAllDayEvents) {
    const auto r = Ics({"--from", "2024-05-24"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> events = Parsed(r.out);
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0],
              "8668af01-956a-2b62-a339-cf2dbb221fbf\t20240619\t20240620\tReminder "
              "(night)\t\t");
    EXPECT_EQ(events[1],
              "eecf4958-7fe1-efa4-9e36-2fdb8d1161f7\t20240620\t20240621\tReminder (day)\t\t");
}

// A data file without a key gets one at its first export, hers alone: a second export is the
// same to the byte, another data file's UIDs differ, and no line names the program. Where the
// key cannot be kept, nothing is exported.
TEST_F(ReportIcsTest, TheUidsComeThroughAKeyKeptBesideTheDataFile) {
    const std::string other = folder_.File("other.ndd");
    test::WriteFile(other, test::ReadFile(data_));
    const auto withKey = Ics({"--from", "2024-05-24"});
    std::remove((data_ + ".key").c_str());
    const auto first = Ics({"--from", "2024-05-24"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err, test::kDefaultsNote);
    EXPECT_EQ(test::ReadFile(data_ + ".key").size(), 65u);
    struct stat info {};
    ASSERT_EQ(stat((data_ + ".key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    const auto second = Ics({"--from", "2024-05-24"});
    EXPECT_EQ(second.out, first.out);
    EXPECT_NE(first.out, withKey.out);
    const auto otherRecord = RunProgram(ZIRVAN_REPORT_TOOL, {"ics", other, "--from", "2024-05-24"},
                                        {"SOURCE_DATE_EPOCH=1718000000"});
    ASSERT_EQ(otherRecord.exitCode, 0) << otherRecord.err;
    const std::vector<std::string> mine = Parsed(first.out);
    const std::vector<std::string> theirs = Parsed(otherRecord.out);
    ASSERT_EQ(mine.size(), 7u);
    ASSERT_EQ(theirs.size(), 7u);
    for (size_t i = 0; i < mine.size(); ++i) {
        EXPECT_NE(Fields(mine[i])[0], Fields(theirs[i])[0]);
        EXPECT_EQ(Fields(mine[i])[1], Fields(theirs[i])[1]);  // the same onot
    }
    for (const std::string* out : {&first.out, &otherRecord.out, &withKey.out}) {
        std::string lower = *out;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(lower.find("zirvan"), std::string::npos) << *out;
    }

    // A folder where the key should be: nothing is exported, and the error names the key.
    std::filesystem::create_directory(other + ".key.tmp");
    std::remove((other + ".key").c_str());
    std::filesystem::rename(other + ".key.tmp", other + ".key");
    const auto refused = RunReport({"ics", other, "--from", "2024-05-24"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find(other + ".key"), std::string::npos) << refused.err;
}

TEST_F(ReportIcsTest, TheRangeRunsFromItsDateForItsMonths) {
    // From 21 June for one month: the onot of 21 June on.
    auto r = Ics({"--from", "2024-06-21", "--months", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Parsed(r.out).size(), 5u);
    // A month from 20 May ends on 19 June, before the onot.
    r = Ics({"--from", "2024-05-20", "--months", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Parsed(r.out).size(), 0u);
    // Without --from the range starts today, long after these onot.
    r = RunReport({"ics", data_});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Parsed(r.out).size(), 0u);
}

TEST_F(ReportIcsTest, BadArgumentsExitWithAUsageError) {
    const std::vector<std::vector<std::string>> bad = {
        {"ics"},
        {"ics", data_, data_},
        {"ics", data_, "--place"},
        {"ics", data_, "--place", "31.7,35.2"},
        {"ics", data_, "--place", "91,35.2,Asia/Jerusalem"},
        {"ics", data_, "--place", "31.7,35.2,Asia/Atlantis"},
        {"ics", data_, "--from", "2024-02-30"},
        {"ics", data_, "--from", "24-01-01"},
        {"ics", data_, "--from", "2024-1-01"},
        {"ics", data_, "--months", "0"},
        {"ics", data_, "--months", "1201"},
        {"ics", data_, "--months", "twelve"},
        {"ics", data_, "--title", "x"},
        {"compute", data_, "--place", "0,0,Nowhere/Land"},
        {"compute", data_, "--place"},
    };
    for (const auto& args : bad) {
        const auto r = RunReport(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_NE(r.err.find("usage"), std::string::npos) << args.back();
        EXPECT_EQ(r.out, "") << args.back();
    }
}

TEST_F(ReportIcsTest, AFileThatCannotBeReadIsAnError) {
    const std::string missing = folder_.File("missing.ndd");
    for (const auto& args :
         {std::vector<std::string>{"ics", missing}, std::vector<std::string>{"ics", folder_.Path()},
          std::vector<std::string>{"ics", data_, "--defs", missing}}) {
        const auto r = RunReport(args);
        EXPECT_EQ(r.exitCode, 1) << args[1];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("cannot open"), std::string::npos) << r.err;
    }
}

TEST_F(ReportIcsTest, ComputeWithAPlaceAddsTheTimesOfEachDayToKeep) {
    const auto plain = RunReport({"compute", data_});
    const auto placed = RunReport({"compute", data_, "--place", kJerusalem});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(placed.exitCode, 0) << placed.err;
    // The same JSON, with one more member after the four lists.
    const std::size_t end = plain.out.rfind("\n}\n");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(placed.out.substr(0, end), plain.out.substr(0, end));
    const std::string added = placed.out.substr(end);
    EXPECT_EQ(added.rfind(",\n  \"KeepingDaysTimes\": [\n    {\"DayNumber\": ", 0), 0u) << added;
    // The interval veset's day onah of 20 June, then the date veset's of 21 June.
    EXPECT_NE(added.find("{\"DayNumber\": " + std::to_string(Civil(2024, 6, 20)) +
                         ", \"Onah\": 1, \"Start\": \"2024-06-20T05:3"),
              std::string::npos)
        << added;
    EXPECT_NE(added.find("\"End\": \"2024-06-20T19:4"), std::string::npos) << added;
    EXPECT_NE(added.find("{\"DayNumber\": " + std::to_string(Civil(2024, 6, 23)) +
                         ", \"Onah\": 0, \"Start\": \"2024-06-22T19:4"),
              std::string::npos)
        << added;

    const auto text = RunReport({"compute", data_, "--format", "text", "--place", kJerusalem});
    const auto plainText = RunReport({"compute", data_, "--format", "text"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    ASSERT_EQ(text.out.rfind(plainText.out, 0), 0u);
    EXPECT_EQ(
        text.out.substr(plainText.out.size())
            .rfind("KeepingDaysTimes (5)\nDate\tOna\tStart\tEnd\n2024-06-20\tיום\t2024-06-20T05:3",
                   0),
        0u)
        << text.out.substr(plainText.out.size());
}

TEST_F(ReportIcsTest, ComputeShowsNoTimeWhereTheSunGivesNone) {
    const auto r = RunReport({"compute", data_, "--place", "78.22,15.65,Arctic/Longyearbyen"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"Start\": null, \"End\": null"), std::string::npos) << r.out;
}

// --events and --minimum-days add the days of the counts after the onot, as the export of the
// window does when she ticks them: the hefsek of 28 May to its sunset, the clean days 29 May to
// 4 June, the night of immersion from nightfall on 4 June; the same UIDs in every export, none
// twice; without them the file is as before.
TEST_F(ReportIcsTest, TheEventsOfTheCountAddItsDays) {
    const std::string events = folder_.File("events.csv");
    const std::vector<CountEvent> table = {{Civil(2024, 5, 28), CountEventKind::Hefsek}};
    test::WriteFile(events, CountTableText(table, TableLanguage::English));
    const auto plain = Ics({"--place", kJerusalem, "--from", "2024-05-24"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const auto with = Ics({"--place", kJerusalem, "--from", "2024-05-24", "--events", events});
    ASSERT_EQ(with.exitCode, 0) << with.err;
    const std::vector<std::string> before = Parsed(plain.out);
    const std::vector<std::string> after = Parsed(with.out);
    ASSERT_EQ(after.size(), before.size() + 9);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i], before[i]);
    }
    std::vector<std::string> titles;
    std::set<std::string> uids;
    for (const std::string& e : after) {
        EXPECT_TRUE(uids.insert(Fields(e)[0]).second) << "a UID twice: " << e;
    }
    for (size_t i = before.size(); i < after.size(); ++i) {
        titles.push_back(Fields(after[i])[3]);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Task", "To do", "To do", "To do", "To do", "To do",
                                                "To do", "To do", "Appointment"}));
    // The night of immersion from the nightfall of 4 June in Jerusalem (UTC+3), about 20:10.
    const std::string night = Fields(after.back())[1];
    EXPECT_EQ(night.substr(0, 11), "20240604T17") << night;
    // The same UIDs again; with the minimum alone the count of 23 May marks its earliest day.
    EXPECT_EQ(Ics({"--place", kJerusalem, "--from", "2024-05-24", "--events", events}).out,
              with.out);
    const auto minimum = Ics({"--from", "2024-05-24", "--minimum-days", "4"});
    ASSERT_EQ(minimum.exitCode, 0) << minimum.err;
    const std::vector<std::string> four = Parsed(minimum.out);
    ASSERT_EQ(four.size(), Parsed(Ics({"--from", "2024-05-24"}).out).size() + 1);
    EXPECT_EQ(Fields(four.back())[1], "20240526");
    EXPECT_EQ(Fields(four.back())[3], "Task (day)");
    std::string lower = with.out;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* telling : {"zirvan", "hefsek", "bedik", "immersion"}) {
        EXPECT_EQ(lower.find(telling), std::string::npos) << telling;
    }

    EXPECT_EQ(Ics({"--minimum-days", "6"}).exitCode, 2);
    EXPECT_EQ(Ics({"--events"}).exitCode, 2);
    const auto missing = Ics({"--events", folder_.File("none.csv")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.csv"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace zirvan
