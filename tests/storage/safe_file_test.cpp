#include "storage/safe_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "small_filesystem.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::ReadFile;
using test::WriteFile;

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

class SafeFileTest : public ::testing::Test {
  protected:
    void TearDown() override { SetSaveStepHook({}); }
    std::string Path(const std::string& name) const { return folder_.File(name); }
    test::TempFolder folder_{false};
};

TEST_F(SafeFileTest, ANewFileHoldsTheContentAndIsForItsOwnerOnly) {
    const mode_t mask = umask(0);  // even a umask that lets everyone in gives 0600
    const FileResult made = ReplaceFile(Path("new"), "content");
    umask(mask);
    ASSERT_TRUE(made) << made.Text();
    EXPECT_EQ(ReadFile(Path("new")), "content");
    EXPECT_EQ(StatOf(Path("new")).st_mode & 07777, 0600u);
    EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"new"});
}

TEST_F(SafeFileTest, AReplacedFileKeepsItsModeAndOwner) {
    struct Case {
        mode_t mode;
        uid_t owner;
        gid_t group;
    };
    const bool root = geteuid() == 0;
    const std::vector<Case> cases = {
        {0600, geteuid(), getegid()},
        {0644, geteuid(), getegid()},
        {0640, geteuid(), getegid()},
        {0660, root ? 1234u : geteuid(), root ? 5678u : getegid()},  // another's file, as root
    };
    for (const Case& c : cases) {
        WriteFile(Path("kept"), "old");
        ASSERT_EQ(chown(Path("kept").c_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(Path("kept").c_str(), c.mode), 0);
        ASSERT_TRUE(ReplaceFile(Path("kept"), "new")) << std::oct << c.mode;
        const struct stat info = StatOf(Path("kept"));
        EXPECT_EQ(ReadFile(Path("kept")), "new");
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_EQ(info.st_uid, c.owner);
        EXPECT_EQ(info.st_gid, c.group);
    }
}

// The user keeps the file in a folder of her own (synchronised, encrypted) and a link to it
// beside the program: every save must reach that file, in its folder, and keep the link.
TEST_F(SafeFileTest, ALinkIsFollowedToItsTargetAndStaysALink) {
    std::filesystem::create_directory(Path("kept"));
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link path, what it names
        std::string target;                                      // the file at the end
        bool targetExists;
    };
    const std::vector<Case> cases = {
        {"an absolute link", {{Path("file"), Path("kept/real")}}, Path("kept/real"), true},
        {"a relative link", {{Path("file"), "kept/real"}}, Path("kept/real"), true},
        {"a chain of two links",
         {{Path("file"), Path("kept/middle")}, {Path("kept/middle"), "real"}},
         Path("kept/real"),
         true},
        {"a link to a file not made yet", {{Path("file"), "kept/real"}}, Path("kept/real"), false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(Path("kept"));
        std::filesystem::create_directory(Path("kept"));
        std::filesystem::remove(Path("file"));
        for (const auto& [link, names] : c.links) {
            ASSERT_EQ(symlink(names.c_str(), link.c_str()), 0) << c.name;
        }
        if (c.targetExists) {
            WriteFile(c.target, "old");
            chmod(c.target.c_str(), 0640);
        }
        EXPECT_EQ(ResolveLinks(Path("file")), c.target) << c.name;
        const FileResult saved = ReplaceFile(Path("file"), "new");
        ASSERT_TRUE(saved) << c.name << ": " << saved.Text();
        for (const auto& [link, names] : c.links) {
            EXPECT_TRUE(S_ISLNK(StatOf(link).st_mode)) << c.name << ": " << link;
            EXPECT_EQ(std::filesystem::read_symlink(link).string(), names) << c.name;
        }
        EXPECT_EQ(ReadFile(c.target), "new") << c.name;
        EXPECT_EQ(StatOf(c.target).st_mode & 07777, c.targetExists ? 0640u : 0600u) << c.name;
        EXPECT_EQ(Names(folder_.Path()), (std::vector<std::string>{"file", "kept"})) << c.name;
    }
}

TEST_F(SafeFileTest, AFileThatMayNotBeReplacedIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* name;
        void (*arrange)(const std::string& path);
        FileProblem problem;
        int error;
    };
    const std::vector<Case> cases = {
        {"a read-only file", [](const std::string& p) { chmod(p.c_str(), 0444); },
         FileProblem::ReadOnly, EACCES},
        {"a file its owner may only read", [](const std::string& p) { chmod(p.c_str(), 0400); },
         FileProblem::ReadOnly, EACCES},
        {"a link to a read-only file",
         [](const std::string& p) {
             std::filesystem::rename(p, p + "-target");
             chmod((p + "-target").c_str(), 0444);
             std::filesystem::create_symlink((p + "-target").c_str(), p.c_str());
         },
         FileProblem::ReadOnly, EACCES},
        {"a folder",
         [](const std::string& p) {
             std::filesystem::remove(p);
             std::filesystem::create_directory(p);
         },
         FileProblem::NotAFile, EISDIR},
        {"a named pipe",
         [](const std::string& p) {
             std::filesystem::remove(p);
             mkfifo(p.c_str(), 0600);
         },
         FileProblem::NotAFile, EINVAL},
        {"a loop of links",
         [](const std::string& p) {
             std::filesystem::remove(p);
             std::filesystem::create_symlink((p + "-other").c_str(), p.c_str());
             std::filesystem::create_symlink(p.c_str(), (p + "-other").c_str());
         },
         FileProblem::System, ELOOP},
    };
    for (const Case& c : cases) {
        test::TempFolder place(false);
        const std::string path = place.File("file");
        WriteFile(path, "old");
        c.arrange(path);
        const std::vector<std::string> before = Names(place.Path());
        const FileResult refused = ReplaceFile(path, "new");
        EXPECT_EQ(refused.Problem, c.problem) << c.name << ": " << refused.Text();
        EXPECT_EQ(refused.Error, c.error) << c.name;
        EXPECT_EQ(CheckReplaceable(path).Problem, c.problem) << c.name;
        EXPECT_EQ(Names(place.Path()), before) << c.name;
        if (c.problem == FileProblem::ReadOnly) {
            EXPECT_EQ(ReadFile(path), "old") << c.name;
            EXPECT_EQ(refused.Path, ResolveLinks(path)) << c.name;
        }
    }
}

TEST_F(SafeFileTest, AFailureAtAnyStepReportsItAndLeavesTheOldFileAloneWithNothingBeside) {
    struct Case {
        const char* name;
        bool unnamed;  // whether the file system offers unnamed files
        SaveStep failing;
    };
    const std::vector<Case> cases = {
        {"no room for an unnamed file", true, SaveStep::OpenUnnamed},
        {"no room for the content", true, SaveStep::Write},
        {"the flush fails", true, SaveStep::Flush},
        {"no name can be given", true, SaveStep::Name},
        {"the rename fails", true, SaveStep::Rename},
        {"no room for a named file", false, SaveStep::OpenNamed},
        {"no room for the content of a named file", false, SaveStep::Write},
        {"the flush of a named file fails", false, SaveStep::Flush},
        {"the rename of a named file fails", false, SaveStep::Rename},
    };
    for (const Case& c : cases) {
        WriteFile(Path("file"), "old");
        std::vector<SaveStep> seen;
        SetSaveStepHook([&](SaveStep step, const std::string&) {
            seen.push_back(step);
            if (step == SaveStep::OpenUnnamed && !c.unnamed) {
                return EOPNOTSUPP;
            }
            return step == c.failing ? ENOSPC : 0;
        });
        const FileResult saved = ReplaceFile(Path("file"), std::string(5000, 'n'));
        SetSaveStepHook({});
        EXPECT_EQ(std::count(seen.begin(), seen.end(), c.failing), 1) << c.name;
        EXPECT_EQ(saved.Problem, FileProblem::System) << c.name;
        EXPECT_EQ(saved.Error, ENOSPC) << c.name;
        EXPECT_EQ(saved.Path, Path("file")) << c.name;
        EXPECT_EQ(ReadFile(Path("file")), "old") << c.name;
        EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"file"}) << c.name;
    }
}

TEST_F(SafeFileTest, TheNewFileIsUnnamedUntilItIsCompleteWhereTheFileSystemAllows) {
    for (const bool unnamed : {true, false}) {
        WriteFile(Path("file"), "old");
        std::vector<SaveStep> seen;
        std::vector<std::string> besideWhileWriting;
        SetSaveStepHook([&](SaveStep step, const std::string&) {
            seen.push_back(step);
            if (step == SaveStep::Flush) {
                besideWhileWriting = Names(folder_.Path());
            }
            return step == SaveStep::OpenUnnamed && !unnamed ? EOPNOTSUPP : 0;
        });
        ASSERT_TRUE(ReplaceFile(Path("file"), "content"));
        SetSaveStepHook({});
        const std::vector<SaveStep> expected =
            unnamed ? std::vector<SaveStep>{SaveStep::OpenUnnamed, SaveStep::Write,
                                            SaveStep::Flush,       SaveStep::Name,
                                            SaveStep::Rename,      SaveStep::FlushFolder}
                    : std::vector<SaveStep>{SaveStep::OpenUnnamed, SaveStep::OpenNamed,
                                            SaveStep::Write,       SaveStep::Flush,
                                            SaveStep::Rename,      SaveStep::FlushFolder};
        EXPECT_EQ(seen, expected) << unnamed;
        // Unnamed, nothing but the old file stands in the folder while the content is written.
        EXPECT_EQ(besideWhileWriting.size(), unnamed ? 1u : 2u) << unnamed;
        EXPECT_EQ(ReadFile(Path("file")), "content");
        EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"file"});
    }
}

// Every amount of free room on a small disk: the replacement is whole or not made, and a
// disk without a free file entry refuses it the same way.
TEST_F(SafeFileTest, AFullDiskKeepsTheOldFileWhateverRoomIsLeft) {
    std::filesystem::create_directory(Path("disk"));
    const std::string file = Path("disk/file");
    const std::string old(6000, 'o');
    test::SmallFilesystem disk(Path("disk"), "size=64k");
    RecordProperty("mounted", disk.Mounted() ? "a small tmpfs" : "no: a file size limit");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    if (!disk.Mounted()) {
        // No right to mount: a limit on the size of files the process writes stands in.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{40000, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    int refused = 0;
    for (std::size_t size = 4096; size <= 80 * 1024; size += 4096 - 7) {
        std::filesystem::remove(file);
        WriteFile(file, old);
        const std::string content(size, 'n');
        const FileResult saved = ReplaceFile(file, content);
        EXPECT_EQ(ReadFile(file), saved ? content : old) << size;
        EXPECT_EQ(Names(Path("disk")), std::vector<std::string>{"file"}) << size;
        if (!saved) {
            ++refused;
            EXPECT_EQ(saved.Error, disk.Mounted() ? ENOSPC : EFBIG) << size;
            EXPECT_EQ(saved.Path, file);
        }
    }
    EXPECT_GT(refused, 0) << "the disk never filled up";
    if (!disk.Mounted()) {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, SIG_DFL);
        return;
    }

    std::filesystem::create_directory(Path("entries"));
    test::SmallFilesystem noEntries(Path("entries"), "nr_inodes=2");
    ASSERT_TRUE(noEntries.Mounted());
    WriteFile(Path("entries/file"), "old");
    const FileResult saved = ReplaceFile(Path("entries/file"), "new");
    EXPECT_EQ(saved.Error, ENOSPC) << saved.Text();
    EXPECT_EQ(ReadFile(Path("entries/file")), "old");
}

TEST_F(SafeFileTest, OnlyLeftoversOfInterruptedSavesAreRemoved) {
    std::filesystem::create_directory(Path("kept"));
    std::filesystem::create_symlink("kept/Net.ndd",
                                    Path("Net.ndd").c_str());  // the record kept elsewhere
    struct Case {
        std::string name;
        mode_t mode;  // 0 for a folder, 1 for a link
        bool removed;
    };
    const std::vector<Case> cases = {
        {"Net.ndd.a1B2c3", 0600, true},      {"Net.ndd.ZZZZZZ", 0600, true},
        {"kept/Net.ndd.q9W8e7", 0600, true},  // beside the link's target
        {"def.net.x0Y1z2", 0644, true},       // of the mode of the file it was to replace
        {"def.net.abc123", 0600, true},      {"Net.ndd.BAK.AbCdEf", 0600, true},
        {"Net.ndd.csv.123456", 0600, true},  {"Net.ndd.a1B2c", 0600, false},  // five characters
        {"Net.ndd.a1B2c3d", 0600, false},                                     // seven
        {"Net.ndd.a1-2c3", 0600, false},    // not a letter or digit
        {"Net.ndd.backup", 0644, false},    // the user's own copy, of the usual mode
        {"Net.ndd.x1Y2z3", 0640, false},    // no leftover has this mode
        {"Net.ndd.Folder", 0, false},       // a folder
        {"Net.ndd.LinkAb", 1, false},       // a link
        {"Other.ndd.a1B2c3", 0600, false},  // another file's name
        {"kept/Net.ndd", 0600, false},       {"Net.ndd.BAK", 0600, false},
        {"Net.ndd.csv", 0600, false},        {"def.net", 0644, false},
    };
    for (const Case& c : cases) {
        if (c.mode == 0) {
            std::filesystem::create_directory(Path(c.name));
        } else if (c.mode == 1) {
            std::filesystem::create_symlink("kept/Net.ndd", Path(c.name).c_str());
        } else {
            WriteFile(Path(c.name), "leftover");
            chmod(Path(c.name).c_str(), c.mode);
        }
    }
    int removed = 0;
    for (const char* file : {"Net.ndd", "Net.ndd.BAK", "Net.ndd.csv", "def.net"}) {
        removed += RemoveInterruptedSaves(Path(file));
    }
    EXPECT_EQ(removed, 7);
    for (const Case& c : cases) {
        struct stat info {};
        EXPECT_EQ(lstat(Path(c.name).c_str(), &info) != 0, c.removed) << c.name;
    }
}

TEST_F(SafeFileTest, ACopyIsWholeAndAFailureNamesTheFileAtFault) {
    WriteFile(Path("source"), std::string(100000, 's'));
    ASSERT_TRUE(CopyFileWhole(Path("source"), Path("copy")));
    EXPECT_EQ(ReadFile(Path("copy")), ReadFile(Path("source")));
    EXPECT_TRUE(SameFile(Path("copy"), Path("copy")));
    EXPECT_FALSE(SameFile(Path("copy"), Path("source")));

    const FileResult missing = CopyFileWhole(Path("none"), Path("copy"));
    EXPECT_EQ(missing.Path, Path("none"));
    EXPECT_EQ(missing.Error, ENOENT);
    const FileResult unwritable = CopyFileWhole(Path("source"), Path("no/such/folder/copy"));
    EXPECT_EQ(unwritable.Path, Path("no/such/folder/copy"));
    EXPECT_EQ(unwritable.Text(), Path("no/such/folder/copy") + ": No such file or directory");
}

}  // namespace
}  // namespace zirvan
