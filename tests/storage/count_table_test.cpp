/*
 * Tests the table of count events, text with one event to a line, in English and Hebrew. The
 * events in kEvents are written by CountTableText or SeeingsAndCountText and read back by
 * ReadCountTable, first alone and then behind the table of seeings. Text made by hand shows that a
 * bad line costs that line and no more, while a bad file is refused whole with its reason in File.
 * The date written for an immersion lies one day before its day number, which the range check has
 * to take into account.
 */
#include "storage/count_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../fuzz/count_table_input.h"
#include "calendar/hdate.h"
#include "engine/netuni_day.h"
#include "test_support.h"

namespace zirvan {
namespace {

// The days the reader accepts, taken from the fuzzer's header so that the tests here and the
// fuzzer's checks can share them. The last of them is 16 September 2050, as the test of the bad
// lines shows.
const DayRange kRange = fuzz::TableRange();
// Thursday 12 December 2024.
constexpr int32_t kThursday = 45638;

CountEvent Bedikah(int32_t day, BedikahPart part, bool clean) {
    return {day, CountEventKind::Bedikah, part, clean};
}

// The immersion has the day number of 20 December, kThursday + 8, yet is written as 2024-12-19.
// The hefsek and the immersion leave part and result at their defaults, and the reader has to give
// back the same for the comparison to hold.
const std::vector<CountEvent> kEvents = {
    {kThursday, CountEventKind::Hefsek},
    Bedikah(kThursday + 1, BedikahPart::Morning, true),
    Bedikah(kThursday + 3, BedikahPart::Afternoon, false),
    {kThursday + 8, CountEventKind::Immersion},
};

// The table in each language, read back, gives the events; an immersion is written on the
// evening before its Hebrew day.
TEST(CountTableTest, TheEventsReadBackInBothLanguages) {
    const std::string english = CountTableText(kEvents, TableLanguage::English);
    EXPECT_EQ(english,
              "\xEF\xBB\xBF"
              "date,event,part,result\r\n"
              "2024-12-12,hefsek,,\r\n"
              "2024-12-13,bedikah,morning,clean\r\n"
              "2024-12-15,bedikah,afternoon,not clean\r\n"
              "2024-12-19,immersion,,\r\n");
    // Three Hebrew lines are looked for here, and the loop then reads the whole text back.
    // ReadCountTable is not told the language and has to know it from the words.
    const std::string hebrew = CountTableText(kEvents, TableLanguage::Hebrew);
    EXPECT_NE(hebrew.find("תאריך,אירוע,חלק,תוצאה\r\n"), std::string::npos);
    EXPECT_NE(hebrew.find("2024-12-15,בדיקה,אחר הצהריים,לא נקייה\r\n"), std::string::npos);
    EXPECT_NE(hebrew.find("2024-12-19,טבילה,,\r\n"), std::string::npos);
    for (const std::string& text : {english, hebrew}) {
        const CountEventsImport read = ReadCountTable(text, kRange);
        EXPECT_EQ(read.File, TableFileProblem::None);
        EXPECT_TRUE(read.Problems.empty());
        ASSERT_EQ(read.Events.size(), kEvents.size());
        for (std::size_t i = 0; i < kEvents.size(); ++i) {
            EXPECT_EQ(read.Events[i].Event, kEvents[i]) << i;
            EXPECT_EQ(read.Events[i].Line, static_cast<int>(i) + 2);
        }
    }
}

// The spreadsheet of her record holds both tables: each reader reads its own, whole, with no
// line of the other taken for a problem; without events it is the table of seeings alone.
TEST(CountTableTest, TheSeeingsAndTheEventsInOneFileReadBackEachWhole) {
    ListDays seeings(4);
    for (const auto& [day, onah] : {std::pair{kThursday - 4, 0}, std::pair{kThursday + 20, 1}}) {
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, day, onah, 5);
        AddSorted(seeings, seeing);
    }
    for (const TableLanguage language : {TableLanguage::English, TableLanguage::Hebrew}) {
        // Without events the text must equal the table of seeings byte for byte, with no blank
        // line or empty second header behind it.
        EXPECT_EQ(SeeingsAndCountText(seeings, {}, language), SeeingsTableText(seeings, language));
        const std::string both = SeeingsAndCountText(seeings, kEvents, language);
        // The search starts at 1 to pass over the mark at the beginning of the text.
        EXPECT_EQ(both.find("\xEF\xBB\xBF", 1), std::string::npos) << "one byte order mark";
        const SeeingsImport readSeeings = ReadSeeingsTable(both, kRange);
        EXPECT_TRUE(readSeeings.Problems.empty());
        ASSERT_EQ(readSeeings.Seeings.size(), 2u);
        EXPECT_EQ(readSeeings.Seeings[1].DayNumber, kThursday + 20);
        EXPECT_EQ(readSeeings.EventsFrom, 5) << "after the header, two seeings and a blank line";
        const CountEventsImport readEvents = ReadCountTable(both, kRange);
        EXPECT_TRUE(readEvents.Problems.empty());
        ASSERT_EQ(readEvents.Events.size(), kEvents.size());
        for (std::size_t i = 0; i < kEvents.size(); ++i) {
            EXPECT_EQ(readEvents.Events[i].Event, kEvents[i]) << i;
        }
        // Lines count from 1, so 0 is free to say that the file holds no table of events.
        EXPECT_EQ(ReadSeeingsTable(SeeingsTableText(seeings, language), kRange).EventsFrom, 0);
    }
}

// A table made by hand: no header, semicolons, blanks and capitals, LF line ends; and a table
// that follows the table of seeings in one file, read from its own header.
TEST(CountTableTest, TablesMadeByHand) {
    const CountEventsImport loose =
        ReadCountTable(" 2024-12-12 ; HEFSEK\n\n2024-12-13;Bedikah; Morning ;Not Clean\n", kRange);
    EXPECT_TRUE(loose.Problems.empty());
    ASSERT_EQ(loose.Events.size(), 2u);
    EXPECT_EQ(loose.Events[0].Event, kEvents[0]);
    EXPECT_EQ(loose.Events[1].Event, Bedikah(kThursday + 1, BedikahPart::Morning, false));
    EXPECT_EQ(loose.Events[1].Line, 3);

    const std::string both =
        "\xEF\xBB\xBF"
        "civil date,Hebrew date,day number,onah,length,kind\r\n"
        "2024-12-08,x,45634,night,5,regular\r\n"
        "\r\n" +
        CountTableText(kEvents, TableLanguage::English).substr(3);
    const CountEventsImport read = ReadCountTable(both, kRange);
    EXPECT_TRUE(read.Problems.empty());
    ASSERT_EQ(read.Events.size(), kEvents.size());
    EXPECT_EQ(read.Events.front().Line, 5);
    // The seeings alone hold no events, and nothing of them is taken for one.
    const CountEventsImport seeingsOnly =
        ReadCountTable(both.substr(0, both.find("\r\n\r\n")), kRange);
    EXPECT_TRUE(seeingsOnly.Events.empty());
    EXPECT_TRUE(seeingsOnly.Problems.empty());
}

// Each line that cannot be read gives its problem and its line; the lines around it are read.
TEST(CountTableTest, BadLinesAreProblemsOfTheirLines) {
    struct Bad {
        const char* line;
        CountLineProblem problem;
        // What the problem quotes back: the text of a bad field, the number of fields found for
        // TooFewFields, and otherwise nothing.
        const char* value;
    };
    const Bad bads[] = {
        {"2024-12-12", CountLineProblem::TooFewFields, "1"},
        {",hefsek", CountLineProblem::BadDate, ""},
        {"12/12/2024,hefsek", CountLineProblem::BadDate, "12/12/2024"},
        {"2024-02-30,hefsek", CountLineProblem::BadDate, "2024-02-30"},
        {"1999-12-12,hefsek", CountLineProblem::DateOutOfRange, "1999-12-12"},
        {"2050-09-16,immersion", CountLineProblem::DateOutOfRange, "2050-09-16"},
        {"2024-12-12,bath", CountLineProblem::BadEvent, "bath"},
        {"2024-12-12,", CountLineProblem::BadEvent, ""},
        {"2024-12-12,bedikah", CountLineProblem::MissingPart, ""},
        {"2024-12-12,bedikah, ,clean", CountLineProblem::MissingPart, ""},
        {"2024-12-12,bedikah,noon,clean", CountLineProblem::BadPart, "noon"},
        {"2024-12-12,bedikah,morning", CountLineProblem::MissingResult, ""},
        {"2024-12-12,bedikah,morning,dirty", CountLineProblem::BadResult, "dirty"},
        {"\"2024-12-12\"x,hefsek", CountLineProblem::TextAfterQuote, ""},
        {"2024-12-12,\xFF\xFE", CountLineProblem::NotUtf8, ""},
    };
    for (const Bad& bad : bads) {
        const std::string text = std::string("date,event,part,result\n2024-12-12,hefsek\n") +
                                 bad.line + "\n2024-12-20,immersion\n";
        const CountEventsImport read = ReadCountTable(text, kRange);
        ASSERT_EQ(read.Problems.size(), 1u) << bad.line;
        EXPECT_EQ(read.Problems[0].Line, 3) << bad.line;
        EXPECT_EQ(read.Problems[0].Kind, bad.problem) << bad.line;
        EXPECT_EQ(read.Problems[0].Value, bad.value) << bad.line;
        EXPECT_EQ(read.Events.size(), 2u) << bad.line;
        EXPECT_FALSE(CountProblemText(read.Problems[0]).empty());
    }
    // The last day of the range takes an immersion written on the evening before it.
    const CountEventsImport last = ReadCountTable("2050-09-15,immersion\n", kRange);
    ASSERT_EQ(last.Events.size(), 1u);
    EXPECT_EQ(last.Events[0].Event.DayNumber, kRange.Last);
    const CountEventsImport unclosed =
        ReadCountTable("2024-12-12,hefsek\n\"2024-12-13,h\n", kRange);
    ASSERT_EQ(unclosed.Problems.size(), 1u);
    EXPECT_EQ(unclosed.Problems[0].Kind, CountLineProblem::UnclosedQuote);
}

// Whole files refused, and the limits of rows and of the problems kept.
TEST(CountTableTest, RefusedFilesAndLimits) {
    EXPECT_EQ(ReadCountTable("", kRange).File, TableFileProblem::Empty);
    EXPECT_EQ(ReadCountTable("\r\n , \n", kRange).File, TableFileProblem::Empty);
    // The literal is split after \xFE because the escape would take the d as one more hexadecimal
    // digit. The length 4 is given because the text ends in a zero byte, where a plain literal
    // would be cut.
    EXPECT_EQ(ReadCountTable(std::string("\xFF\xFE"
                                         "d\0",
                                         4),
                             kRange)
                  .File,
              TableFileProblem::Utf16NotExport);
    // The line has 17 characters, so the length 18 takes in the zero byte that makes the file no
    // text.
    EXPECT_EQ(ReadCountTable(std::string("2024-12-12,hefsek\0", 18), kRange).File,
              TableFileProblem::NotText);
    EXPECT_EQ(ReadCountTable(std::string(kMaxTableBytes + 1, '\n'), kRange).File,
              TableFileProblem::TooLarge);

    std::string many;
    for (int i = 0; i < kMaxTableRows + 10; ++i) {
        many += "2024-12-12,nothing\n";
    }
    const CountEventsImport read = ReadCountTable(many, kRange);
    EXPECT_EQ(read.Problems.size(), kMaxProblemsKept);
    // The ten rows over the limit add one problem between them, which makes kMaxTableRows + 1 in
    // all. The first kMaxProblemsKept are kept and the others are merely counted, so a bad file
    // cannot fill the list.
    EXPECT_EQ(read.MoreProblems, kMaxTableRows + 1 - static_cast<int>(kMaxProblemsKept));
    EXPECT_TRUE(read.Events.empty());

    test::TempFolder folder;
    // Called with a path and a range this is the reader of tables, not the count file's reader of
    // the same name.
    EXPECT_EQ(ReadCountFile(folder.File("missing.csv"), kRange).File, TableFileProblem::Unreadable);
    EXPECT_EQ(ReadCountFile(folder.Path(), kRange).File, TableFileProblem::Unreadable);
    const std::string huge = folder.File("huge.csv");
    test::WriteFile(huge, "date,event\n");
    // 2^32 cut to 32 bits would be 0, so the size has to be compared at its full width.
    ASSERT_EQ(truncate(huge.c_str(), off_t{1} << 32), 0);
    EXPECT_EQ(ReadCountFile(huge, kRange).File, TableFileProblem::TooLarge);
    const std::string good = folder.File("good.csv");
    test::WriteFile(good, CountTableText(kEvents, TableLanguage::Hebrew));
    EXPECT_EQ(ReadCountFile(good, kRange).Events.size(), kEvents.size());
}

// The fuzzer's seeds through the fuzzer's own checks.
TEST(CountTableTest, EveryKeptInputPassesTheFuzzersChecks) {
    std::vector<std::string> inputs;
    // With an error code a missing folder gives an empty list instead of an exception, and the
    // assertion below then says what is missing.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ZIRVAN_FUZZ_CORPUS) + "-count", error)) {
        inputs.push_back(entry.path().string());
    }
    ASSERT_GE(inputs.size(), 4u) << "the seeds of the count table fuzzer are missing";
    for (const std::string& input : inputs) {
        const std::string bytes = test::ReadFile(input);
        EXPECT_EQ(
            fuzz::RunCountTableInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
            "")
            << input;
    }
}

}  // namespace
}  // namespace zirvan
