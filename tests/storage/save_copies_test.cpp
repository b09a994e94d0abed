#include "storage/save_copies.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/netuni_day.h"
#include "engine/scenario.h"
#include "her_record.h"
#include "storage/data_file.h"
#include "storage/export.h"
#include "storage/record/record.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::ReadFile;
using test::WriteFile;

class SaveCopiesTest : public test::EngineTest {
  protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, 45568, 0, 5);
        AddSorted(SeeingList, seeing);
        ASSERT_TRUE(test::SaveSeeings(SeeingList));
        ASSERT_TRUE(test::SaveSeeings(SeeingList));  // and its backup
        ASSERT_TRUE(ExportSeeings(test::HerPlainRecord(), SeeingList, Path("Net.ndd")));
        WriteFile(Path("def.net"), std::string(72, '\x01'));
        std::filesystem::create_directories(Path("away/deeper"));
        ASSERT_EQ(symlink(Path("def.net").c_str(), Path("away/link-to-defs").c_str()), 0);
    }
    std::string Path(const std::string& name) const { return folder_.File(name); }
    test::TempFolder folder_;
};

TEST_F(SaveCopiesTest, TheCopyTheDefinitionsAndTheExportAreMadeAtTheChosenPlace) {
    WriteFile(Path("away/def.net"), "stale");
    EXPECT_TRUE(
        SaveCopies(test::HerPlainRecord(), SeeingList, Path("Net.ndd"), Path("away/copy.ndd"))
            .empty());
    EXPECT_EQ(ReadFile(Path("away/copy.ndd")), ReadFile(Path("Net.ndd")));
    EXPECT_EQ(ReadFile(Path("away/def.net")), ReadFile(Path("def.net")));
    EXPECT_EQ(ReadFile(Path("away/copy.ndd.csv")), ExportText(SeeingList));

    // Her count beside her data file goes beside the copy, as it is.
    WriteFile(Path("Net.ndd.count"), "the count's bytes");
    EXPECT_TRUE(
        SaveCopies(test::HerPlainRecord(), SeeingList, Path("Net.ndd"), Path("away/second.ndd"))
            .empty());
    EXPECT_EQ(ReadFile(Path("away/second.ndd.count")), "the count's bytes");
    EXPECT_FALSE(std::filesystem::exists(Path("away/copy.ndd.count")));

    // In the program's own folder its def.net is already in place.
    EXPECT_TRUE(
        SaveCopies(test::HerPlainRecord(), SeeingList, Path("Net.ndd"), Path("copy.ndd")).empty());
    EXPECT_EQ(ReadFile(Path("def.net")), std::string(72, '\x01'));
}

// Whatever path leads to one of the program's files, nothing at all is written.
TEST_F(SaveCopiesTest, AnyOfTheProgramsOwnFilesAsTheDestinationIsRefusedAndNothingWritten) {
    struct Case {
        std::string destination;
        FileProblem problem;
    };
    const std::vector<Case> cases = {
        {Path("def.net"), FileProblem::OwnFile},
        {Path("Net.ndd"), FileProblem::OwnFile},
        {Path("Net.ndd.BAK"), FileProblem::OwnFile},
        {Path("Net.ndd.csv"), FileProblem::OwnFile},
        {Path("away/deeper/../../def.net"), FileProblem::OwnFile},
        {Path("away/link-to-defs"), FileProblem::OwnFile},
        {Path("./Net.ndd.BAK"), FileProblem::OwnFile},
        {Path("Net.ndd.count"), FileProblem::OwnFile},
        {Path("Net.ndd.count.BAK"), FileProblem::OwnFile},
        {Path("away/def.net"), FileProblem::SameFile},  // the copy and def.net would be one
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> before;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path())) {
            before.emplace_back(entry.path().string(), ReadFile(entry.path().string()));
        }
        const std::vector<FileResult> failures =
            SaveCopies(test::HerPlainRecord(), SeeingList, Path("Net.ndd"), c.destination);
        ASSERT_EQ(failures.size(), 1u) << c.destination;
        EXPECT_EQ(failures[0].Problem, c.problem) << c.destination;
        std::vector<std::pair<std::string, std::string>> after;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path())) {
            after.emplace_back(entry.path().string(), ReadFile(entry.path().string()));
        }
        EXPECT_EQ(after, before) << c.destination;
    }
}

TEST_F(SaveCopiesTest, EveryCopyThatFailsIsReportedByItsFileAndTheOthersAreStillMade) {
    std::filesystem::create_directories(Path("away/copy.ndd.csv/in-the-way"));
    const std::vector<FileResult> failures =
        SaveCopies(test::HerPlainRecord(), SeeingList, Path("Net.ndd"), Path("away/copy.ndd"));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Path, Path("away/copy.ndd.csv"));
    EXPECT_EQ(failures[0].Problem, FileProblem::NotAFile);
    EXPECT_EQ(ReadFile(Path("away/copy.ndd")), ReadFile(Path("Net.ndd")));
    EXPECT_EQ(ReadFile(Path("away/def.net")), ReadFile(Path("def.net")));

    // The data file to copy is missing.
    const std::vector<FileResult> missing =
        SaveCopies(test::HerPlainRecord(), SeeingList, Path("gone.ndd"), Path("away/other.ndd"));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].Path, Path("gone.ndd"));
}

TEST_F(SaveCopiesTest, ASaveToAChosenFileMayGoToADataFileButToNoOtherFileOfTheProgram) {
    for (const char* name : {"def.net", "Net.ndd.BAK", "Net.ndd.csv", "Net.ndd.count",
                             "Net.ndd.count.BAK", "away/link-to-defs"}) {
        EXPECT_EQ(RefuseOwnFileButData(test::HerPlainRecord(), Path("Net.ndd"), Path(name)).Problem,
                  FileProblem::OwnFile)
            << name;
    }
    for (const char* name : {"Net.ndd", "away/copy.ndd"}) {
        EXPECT_TRUE(RefuseOwnFileButData(test::HerPlainRecord(), Path("Net.ndd"), Path(name)))
            << name;
    }
}

}  // namespace
}  // namespace zirvan
