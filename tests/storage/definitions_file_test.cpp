#include "storage/definitions_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/program_folder.h"
#include "storage/safe_file.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

DefinitionsRecord Defaults() {
    DefinitionsRecord d{};
    SetDefaultDefinitions(d);
    return d;
}

bool Same(const DefinitionsRecord& a, const DefinitionsRecord& b) {
    return EncodeDefinitions(a) == EncodeDefinitions(b);
}

TEST(DefinitionsFile, FileIsTheLittleEndianImageOfTheRecord) {
    TempFolder folder;
    DefinitionsRecord d = Defaults();
    d.DefineKind = 4;
    d.Reserved68 = -2;  // values without a control are carried as they are
    d.HaflaghCombo = 0x01020304;
    ASSERT_EQ(SaveDefinitions(d), 1);
    const std::string bytes = ReadFile(folder.File("def.net"));
    ASSERT_EQ(bytes.size(), 72u);
    EXPECT_EQ(bytes.substr(20, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.substr(68, 4), std::string("\xfe\xff\xff\xff", 4));
    DefinitionsRecord loaded = Defaults();
    EXPECT_EQ(LoadDefinitions(loaded), 1);
    EXPECT_TRUE(Same(loaded, d));
}

TEST(DefinitionsFile, AFileOfAnyOtherSizeIsIgnored) {
    TempFolder folder;
    DefinitionsRecord chosen = Defaults();
    chosen.OrZarua = 0;
    for (size_t size : {0u, 1u, 71u, 73u, 144u}) {
        std::string bytes(size, '\x07');
        WriteFile(folder.File("def.net"), bytes);
        DefinitionsRecord d = chosen;
        EXPECT_EQ(LoadDefinitions(d), 1) << size;
        EXPECT_TRUE(Same(d, chosen)) << size;  // unchanged
    }
}

TEST(DefinitionsFile, AMissingFileLoadsNothing) {
    TempFolder folder;
    DefinitionsRecord d = Defaults();
    d.V_31 = 0;
    EXPECT_EQ(LoadDefinitions(d), 0);
    EXPECT_EQ(d.V_31, 0);
    DefinitionsRecord made{};
    MakeDefinitions(made, false);
    EXPECT_TRUE(Same(made, Defaults()));
}

// Whatever stood at def.net before, a save ends with exactly the 72 bytes chosen (which the
// next start then reads) or with a reported failure and the old file untouched.
TEST(DefinitionsFile, ASaveLeavesExactlyTheChosenRecordOrReportsFailure) {
    DefinitionsRecord chosen = Defaults();
    chosen.DefineKind = 3;
    chosen.OrZarua = 0;
    const auto encoded = EncodeDefinitions(chosen);
    const std::string record(encoded.begin(), encoded.end());
    struct Case {
        const char* name;
        int size;  // of the file before, -1 for none
        bool link;
        mode_t mode;
        bool saved;
    };
    const std::vector<Case> cases = {
        {"no file", -1, false, 0600, true},
        {"an empty file", 0, false, 0600, true},
        {"71 bytes", 71, false, 0600, true},
        {"72 bytes", 72, false, 0644, true},
        {"73 bytes", 73, false, 0600, true},
        {"200 bytes", 200, false, 0640, true},
        {"a link to 73 bytes elsewhere", 73, true, 0640, true},
        {"read-only", 72, false, 0444, false},
        {"a link to a read-only file", 72, true, 0444, false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        TempFolder elsewhere(false);
        const std::string file = c.link ? elsewhere.File("defs") : folder.File("def.net");
        const std::string before(c.size < 0 ? 0 : static_cast<size_t>(c.size), '\x07');
        if (c.size >= 0) {
            WriteFile(file, before);
            chmod(file.c_str(), c.mode);
        }
        if (c.link) {
            ASSERT_EQ(symlink(file.c_str(), folder.File("def.net").c_str()), 0);
        }
        EXPECT_EQ(SaveDefinitions(chosen), c.saved ? 1 : -1) << c.name;
        EXPECT_EQ(ReadFile(file), c.saved ? record : before) << c.name;
        struct stat info {};
        ASSERT_EQ(stat(file.c_str(), &info), 0) << c.name;
        EXPECT_EQ(info.st_mode & 07777, c.mode) << c.name;
        ASSERT_EQ(lstat(folder.File("def.net").c_str(), &info), 0);
        EXPECT_EQ(S_ISLNK(info.st_mode), c.link) << c.name;
        DefinitionsRecord loaded = Defaults();
        EXPECT_EQ(LoadDefinitions(loaded), 1) << c.name;
        EXPECT_EQ(loaded.DefineKind, c.saved ? 3 : (c.size == 72 ? 0x07070707 : 0)) << c.name;
    }
}

// Killed or failing while def.net is made, the program leaves no def.net at all (the start
// then asks for the definitions again), never an empty one.
TEST(DefinitionsFile, ASaveCutShortLeavesNoFileBehind) {
    TempFolder folder;
    for (const SaveStep step : {SaveStep::OpenUnnamed, SaveStep::Write, SaveStep::Flush,
                                SaveStep::Name, SaveStep::Rename}) {
        SetSaveStepHook([step](SaveStep now, const std::string&) { return now == step ? EIO : 0; });
        EXPECT_EQ(SaveDefinitions(Defaults()), -1);
        SetSaveStepHook({});
        DefinitionsRecord d = Defaults();
        EXPECT_EQ(LoadDefinitions(d), 0) << static_cast<int>(step);
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << static_cast<int>(step);
    }
}

TEST(DefinitionsFile, ASaveThatCannotBeWrittenFails) {
    TempFolder folder;
    SetProgramFolder(folder.File("no-such-folder"));
    EXPECT_EQ(SaveDefinitions(Defaults()), -1);
    SetProgramFolder(folder.Path());
}

}  // namespace
}  // namespace zirvan
