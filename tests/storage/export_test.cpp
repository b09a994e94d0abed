#include "storage/export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include <string>
#include <vector>

#include "calendar/message_table.h"
#include "engine/netuni_day.h"
#include "engine/scenario.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::ReadFile;
using test::WriteFile;

// UTF-16LE bytes of a text the compiler has turned into UTF-16, independently of the export.
std::string Le(const std::u16string& text) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

const std::string kBom = "\xFF\xFE";
const std::u16string kTitles = u"FloatData\tמרחק\t תאריך עברי\t עונה \r\n";

class ExportTest : public test::EngineTest {
  protected:
    test::TempFolder folder_;
    void AddSeeing(int32_t dayNumber, int32_t onah, int32_t interval) {
        auto* day = new NetuniDay;
        MakeSeeing(*day, dayNumber, onah, 5);
        day->Interval = interval;
        AddSorted(SeeingList, day);
    }
};

TEST_F(ExportTest, ASeeingOnTheFirstOfTishriAtNightGivesTheLineOfTheExample) {
    SeeingList.FileName = folder_.File("Net.ndd");
    AddSeeing(45568, 0, 30);
    AddSeeing(45597, 1, 30);
    ASSERT_TRUE(ExportSeeings(SeeingList, ""));
    EXPECT_EQ(ReadFile(folder_.File("Net.ndd.csv")), kBom + Le(kTitles) +
                                                         Le(u"45568\t30\tתשפה תשרי א\tלילה\r\n") +
                                                         Le(u"45597\t30\tתשפה תשרי ל\tיום\r\n"));
}

TEST_F(ExportTest, AnEmptyListGivesTheTitlesAloneAndARewriteLeavesNoRemains) {
    const std::string base = folder_.File("copy.ndd");
    WriteFile(base + ".csv", std::string(4000, 'x'));
    ASSERT_TRUE(ExportSeeings(SeeingList, base));
    EXPECT_EQ(ReadFile(base + ".csv"), kBom + Le(kTitles));
}

TEST_F(ExportTest, TheEnglishInterfaceChangesOnlyTheDateText) {
    struct BackToHebrew {
        ~BackToHebrew() { FillMessageTable(BuiltInMessages()); }
    } restore;
    std::vector<std::string> english = BuiltInMessages();
    english[15] = "0";  // the language flag: English names
    FillMessageTable(english);
    AddSeeing(45568, 1, 0);
    AddSeeing(-3, 0, -45570);
    SeeingList.FileName = folder_.File("Net.ndd");
    ASSERT_TRUE(ExportSeeings(SeeingList, "x"));  // a path under 3 characters: the list's file
    const std::string text = ReadFile(folder_.File("Net.ndd.csv"));
    EXPECT_EQ(text.substr(0, 2 + 2 * kTitles.size()), kBom + Le(kTitles));
    EXPECT_NE(text.find(Le(u"45568\t0\tתשפה Tishrei (1)א\tיום\r\n")), std::string::npos);
    EXPECT_EQ(text.find(Le(u"-3\t-45570\t")), 2 + 2 * kTitles.size());
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsReportedByNameAndNothingElseHappens) {
    const FileResult missingFolder = ExportSeeings(SeeingList, folder_.File("no/such/folder/x"));
    EXPECT_EQ(missingFolder.Path, folder_.File("no/such/folder/x.csv"));
    EXPECT_EQ(missingFolder.Error, ENOENT);
    EXPECT_FALSE(ExportSeeings(SeeingList, "")) << "no path and no file name";

    // A read-only export is left as it is; a writable one keeps its mode.
    const std::string base = folder_.File("Net.ndd");
    WriteFile(base + ".csv", "kept");
    chmod((base + ".csv").c_str(), 0444);
    EXPECT_EQ(ExportSeeings(SeeingList, base).Problem, FileProblem::ReadOnly);
    EXPECT_EQ(ReadFile(base + ".csv"), "kept");
    chmod((base + ".csv").c_str(), 0644);
    ASSERT_TRUE(ExportSeeings(SeeingList, base));
    struct stat info {};
    ASSERT_EQ(stat((base + ".csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    EXPECT_EQ(ReadFile(base + ".csv"), kBom + Le(kTitles));
}

}  // namespace
}  // namespace zirvan
