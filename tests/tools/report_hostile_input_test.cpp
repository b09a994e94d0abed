// The report tool given what bad luck or an attacker puts in place of its files: a named pipe, a
// folder, a device, a huge sparse file under a memory limit, an empty file, a passphrase that
// is not UTF-8, a sealed record cut or changed. Each is refused at once with exit 1 and a
// message that says what it is; none hangs (a run is killed after a few seconds), none aborts.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "storage/sealed_file.h"
#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::ReadFile;
using test::RecordBytes;
using test::WriteFile;
using test::ZeroHeader;

constexpr unsigned kKillAfterSeconds = 5;
constexpr rlim_t kMemoryLimit = rlim_t{1} << 30;  // 1 GiB of address space for each run

struct Limited {
    bool exited = false;  // false: killed (a hang) or aborted
    int exitCode = -1;
    std::string err;
};

// The report tool run with args in folder, with at most kMemoryLimit of address space, killed
// by SIGALRM when it runs longer than kKillAfterSeconds (the alarm survives the exec).
Limited RunLimited(const std::string& folder, const std::vector<std::string>& args) {
    const std::string errPath = folder + "/stderr";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) {
            _exit(126);
        }
#if !defined(__SANITIZE_ADDRESS__)
        // (AddressSanitizer reserves terabytes of address space for its shadow: under it the
        // size alone is held against the bound.)
        const rlimit memory{kMemoryLimit, kMemoryLimit};
        setrlimit(RLIMIT_AS, &memory);
#endif
        std::FILE* err = std::freopen(errPath.c_str(), "w", stderr);
        std::FILE* out = std::freopen("/dev/null", "w", stdout);
        std::FILE* in = std::freopen("/dev/null", "r", stdin);
        if (err == nullptr || out == nullptr || in == nullptr) {
            _exit(126);
        }
        std::vector<std::string> copies = args;
        std::string tool = ZIRVAN_REPORT_TOOL;
        std::vector<char*> argv = {tool.data()};
        for (std::string& arg : copies) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        alarm(kKillAfterSeconds);
        execv(tool.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    Limited run;
    run.exited = WIFEXITED(status);
    run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
    run.err = ReadFile(errPath);
    return run;
}

class ReportHostileInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(Path("pass"), "her passphrase\n");
        WriteFile(Path("plain.ndd"),
                  ZeroHeader() + RecordBytes(45568, 0, 5, 0) + RecordBytes(45597, 1, 6, 0));
        RecordSeal seal;
        std::string code;
        ASSERT_TRUE(seal.Create("her passphrase", LightestLimits(), code));
        sealed_ = seal.Seal(ReadFile(Path("plain.ndd")));
        WriteFile(Path("sealed.ndd"), sealed_);
    }
    std::string Path(const std::string& name) const { return folder_.File(name); }
    test::TempFolder folder_{false};
    std::string sealed_;
};

TEST_F(ReportHostileInputTest, EachHostileInputIsRefusedAtOnceSayingWhatItIs) {
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder"));
    WriteFile(Path("empty.ndd"), "");
    WriteFile(Path("not-utf8"), "\xff\xfe\xfd\n");
    WriteFile(Path("cut5.ndd"), sealed_.substr(0, 5));
    WriteFile(Path("cut100.ndd"), sealed_.substr(0, 100));
    WriteFile(Path("cut300.ndd"), sealed_.substr(0, 300));
    std::string flipped = sealed_;
    flipped[3] ^= 0x01;
    WriteFile(Path("flipped.ndd"), flipped);
    // 6 GB of nothing, sparse: larger than the memory the run may have.
    for (const char* name : {"huge-sealed.ndd", "huge-plain.ndd"}) {
        WriteFile(Path(name), std::string(name) == "huge-sealed.ndd" ? sealed_.substr(0, 232) : "");
        std::filesystem::resize_file(Path(name), std::uintmax_t{6} << 30);
    }

    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a FIFO as --defs",
         {"compute", "plain.ndd", "--defs", "fifo"},
         "the definitions file 'fifo': not a regular file"},
        {"a FIFO as --password-file",
         {"compute", "sealed.ndd", "--password-file", "fifo"},
         "the password file 'fifo': not a regular file"},
        {"a FIFO as the data file", {"compute", "fifo"}, "data file 'fifo': not a regular file"},
        {"a folder as the data file",
         {"compute", "folder"},
         "data file 'folder': not a regular file"},
        {"a device as the data file",
         {"compute", "/dev/zero"},
         "data file '/dev/zero': not a regular file"},
        {"a device as --password-file",
         {"compute", "sealed.ndd", "--password-file", "/dev/zero"},
         "password file '/dev/zero': not a regular file"},
        {"a device sealed",
         {"seal", "/dev/zero", "out.ndd", "--password-file", "pass"},
         "data file '/dev/zero': not a regular file"},
        {"a folder as --pdf",
         {"month", "plain.ndd", "5785", "1", "--pdf", "folder"},
         "cannot write 'folder': it is a folder"},
        {"a FIFO as --pdf",
         {"month", "plain.ndd", "5785", "1", "--pdf", "fifo"},
         "cannot write 'fifo': it is a named pipe (FIFO)"},
        {"a 6 GB sealed file",
         {"compute", "huge-sealed.ndd", "--password-file", "pass"},
         "has 6442450944 bytes, more than the 57728 of a sealed record of 2000 seeings"},
        {"a 6 GB plain file sealed",
         {"seal", "huge-plain.ndd", "out.ndd", "--password-file", "pass"},
         "has 6442450944 bytes, more than the 56144 of a record of 2000 seeings"},
        {"0 bytes with --password-file",
         {"compute", "empty.ndd", "--password-file", "pass"},
         "is empty: it is no sealed record, though --password-file was given"},
        {"a passphrase that is not UTF-8",
         {"seal", "plain.ndd", "out.ndd", "--password-file", "not-utf8"},
         "the password file 'not-utf8' is not UTF-8 text"},
        {"a sealed file cut to 5 bytes",
         {"compute", "cut5.ndd", "--password-file", "pass"},
         "'cut5.ndd' is a damaged sealed record"},
        {"a sealed file cut to 5 bytes, no passphrase",
         {"compute", "cut5.ndd"},
         "'cut5.ndd' is a damaged sealed record"},
        {"a sealed file cut inside its header",
         {"compute", "cut100.ndd", "--password-file", "pass"},
         "(a damaged sealed record)"},
        {"a sealed file cut inside its body",
         {"compute", "cut300.ndd", "--password-file", "pass"},
         "it is damaged: its content does not authenticate"},
        {"a sealed file with a bit of its magic changed",
         {"compute", "flipped.ndd", "--password-file", "pass"},
         "'flipped.ndd' is a damaged sealed record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Limited run = RunLimited(folder_.Path(), c.args);
        ASSERT_TRUE(run.exited) << "killed or aborted: " << run.err;
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(Path("out.ndd")));
    }
}

// The sealed record opens in every mode that reads it, and what a mode writes from it is said to
// be in the clear; a save of OUT cut short before (its leftover beside OUT) is removed.
TEST_F(ReportHostileInputTest, OutputInTheClearIsSaidAndLeftoversBesideTheOutputGo) {
    const Limited compute =
        RunLimited(folder_.Path(), {"compute", "sealed.ndd", "--password-file", "pass"});
    ASSERT_TRUE(compute.exited);
    EXPECT_EQ(compute.exitCode, 0) << compute.err;
    EXPECT_NE(compute.err.find("in the clear"), std::string::npos) << compute.err;

    WriteFile(Path("out.pdf.a1B2c3"), sealed_);
    chmod(Path("out.pdf.a1B2c3").c_str(), 0600);
    const Limited month = RunLimited(folder_.Path(), {"month", "sealed.ndd", "5785", "1", "--pdf",
                                                      "out.pdf", "--password-file", "pass"});
    ASSERT_TRUE(month.exited);
    EXPECT_EQ(month.exitCode, 0) << month.err;
    EXPECT_NE(month.err.find("in the clear"), std::string::npos) << month.err;
    EXPECT_FALSE(std::filesystem::exists(Path("out.pdf.a1B2c3")));
    EXPECT_TRUE(std::filesystem::exists(Path("out.pdf")));
}

}  // namespace
}  // namespace zirvan
