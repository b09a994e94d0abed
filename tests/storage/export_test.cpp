#include "storage/export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>

#include <string>
#include <utility>
#include <vector>

#include "calendar/message_table.h"
#include "engine/netuni_day.h"
#include "engine/reasons.h"
#include "engine/scenario.h"
#include "her_record.h"
#include "onah_cases.h"
#include "storage/data_file.h"
#include "storage/record/record.h"
#include "storage/seeings_table.h"
#include "storage/utf16.h"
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
    AddSeeing(45568, 0, 30);
    AddSeeing(45597, 1, 30);
    ASSERT_TRUE(ExportSeeings(test::HerPlainRecord(), SeeingList, folder_.File("Net.ndd")));
    EXPECT_EQ(ReadFile(folder_.File("Net.ndd.csv")), kBom + Le(kTitles) +
                                                         Le(u"45568\t30\tתשפה תשרי א\tלילה\r\n") +
                                                         Le(u"45597\t30\tתשפה תשרי ל\tיום\r\n"));
}

TEST_F(ExportTest, AnEmptyListGivesTheTitlesAloneAndARewriteLeavesNoRemains) {
    const std::string base = folder_.File("copy.ndd");
    WriteFile(base + ".csv", std::string(4000, 'x'));
    ASSERT_TRUE(ExportSeeings(test::HerPlainRecord(), SeeingList, base));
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
    ASSERT_TRUE(ExportSeeings(test::HerPlainRecord(), SeeingList, folder_.File("Net.ndd")));
    const std::string text = ReadFile(folder_.File("Net.ndd.csv"));
    EXPECT_EQ(text.substr(0, 2 + 2 * kTitles.size()), kBom + Le(kTitles));
    EXPECT_NE(text.find(Le(u"45568\t0\tתשפה Tishrei (1)א\tיום\r\n")), std::string::npos);
    EXPECT_EQ(text.find(Le(u"-3\t-45570\t")), 2 + 2 * kTitles.size());
}

// The fourth field of the second line of a comma-, tab- or newline-separated text.
std::string FourthFieldOfSecondLine(const std::string& text, char separator) {
    const std::size_t start = text.find('\n') + 1;
    const std::string line = text.substr(start, text.find('\n', start) - start);
    std::size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        from = line.find(separator, from) + 1;
    }
    return line.substr(from, line.find(separator, from) - from);
}

// Night and day go by their names and any other onah (a damaged record) by its number, never
// taken for one of the two: in the export, the table in both languages, the reasons and the
// report.
TEST_F(ExportTest, AnOnahThatIsNeitherNightNorDayIsWrittenAsItsNumberEverywhere) {
    for (const test::OnahCase& c : test::kOnahCases) {
        SCOPED_TRACE(c.onah);
        SeeingList.Clear();
        AddSeeing(45568, c.onah, 0);
        EXPECT_EQ(OnahName(c.onah), c.hebrew);

        std::string line;
        AppendUtf16LE(line, std::string(c.hebrew) + "\r\n");
        EXPECT_EQ(ExportText(SeeingList),
                  kBom + Le(kTitles) + Le(u"45568\t0\tתשפה תשרי א\t") + line);

        EXPECT_EQ(
            FourthFieldOfSecondLine(SeeingsTableText(SeeingList, TableLanguage::English), ','),
            c.english);
        EXPECT_EQ(FourthFieldOfSecondLine(SeeingsTableText(SeeingList, TableLanguage::Hebrew), ','),
                  c.hebrew);

        // Read back, night and day come back as they were and any other onah is refused.
        for (const std::string& text :
             {ExportText(SeeingList), SeeingsTableText(SeeingList, TableLanguage::Hebrew)}) {
            const SeeingsImport back = ReadSeeingsTable(text, {INT32_MIN, INT32_MAX});
            if (c.onah == 0 || c.onah == 1) {
                ASSERT_EQ(back.Seeings.size(), 1u);
                EXPECT_EQ(back.Seeings[0].Onah, c.onah);
            } else {
                ASSERT_EQ(back.Problems.size(), 1u);
                EXPECT_EQ(back.Problems[0].Kind, LineProblem::BadOnah);
            }
        }

        for (const auto& [language, name] : {std::pair{ReasonLanguage::Hebrew, c.hebrew},
                                             std::pair{ReasonLanguage::English, c.english}}) {
            const std::string seeing = SeeingName(SeeingList[0], language);
            EXPECT_EQ(seeing.substr(seeing.rfind(", ") + 2), name);
        }

        const std::string data = folder_.File("damaged.ndd");
        ASSERT_TRUE(test::SaveSeeings(SeeingList, data));
        const auto report = test::RunReport({"compute", data, "--format", "text"});
        ASSERT_EQ(report.exitCode, 0) << report.err;
        EXPECT_EQ(FourthFieldOfSecondLine(report.out.substr(report.out.find('\n') + 1), '\t'),
                  c.hebrew)
            << report.out;
    }
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsReportedByNameAndNothingElseHappens) {
    const FileResult missingFolder =
        ExportSeeings(test::HerPlainRecord(), SeeingList, folder_.File("no/such/folder/x"));
    EXPECT_EQ(missingFolder.Path, folder_.File("no/such/folder/x.csv"));
    EXPECT_EQ(missingFolder.Error, ENOENT);
    for (const char* none : {"", "x", "ab"}) {
        EXPECT_EQ(ExportSeeings(test::HerPlainRecord(), SeeingList, none).Error, ENOENT)
            << "a path under 3 characters names no data file: '" << none << "'";
    }

    // A read-only export is left as it is; a writable one keeps its mode.
    const std::string base = folder_.File("Net.ndd");
    WriteFile(base + ".csv", "kept");
    chmod((base + ".csv").c_str(), 0444);
    EXPECT_EQ(ExportSeeings(test::HerPlainRecord(), SeeingList, base).Problem,
              FileProblem::ReadOnly);
    EXPECT_EQ(ReadFile(base + ".csv"), "kept");
    chmod((base + ".csv").c_str(), 0644);
    ASSERT_TRUE(ExportSeeings(test::HerPlainRecord(), SeeingList, base));
    struct stat info {};
    ASSERT_EQ(stat((base + ".csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    EXPECT_EQ(ReadFile(base + ".csv"), kBom + Le(kTitles));
}

}  // namespace
}  // namespace zirvan
