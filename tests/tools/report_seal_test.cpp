#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "storage/data_file.h"
#include "storage/sealed_file.h"
#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::ReadFile;
using test::RecordBytes;
using test::RunReport;
using test::RunReportWithInput;
using test::WriteFile;
using test::ZeroHeader;

std::string Records() {
    return RecordBytes(45568, 0, 5, 0) + RecordBytes(45597, 1, 6, 0) + RecordBytes(45625, 0, 5, 0) +
           RecordBytes(45654, 1, 4, 0);
}

// The plain file sealed in the test itself with the lightest limits, so that the modes' reading
// of sealed files costs no moderate derivation each.
std::string LightlySealed(const std::string& image, const std::string& passphrase) {
    RecordSeal seal;
    std::string code;
    EXPECT_TRUE(seal.Create(passphrase, LightestLimits(), code));
    return seal.Seal(image);
}

class ReportSealTest : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return folder_.File(name); }
    test::TempFolder folder_{false};
};

// The seal mode under both layouts of the source: what compute reckons from the sealed file is
// what it reckons from the plain one, with the reasons in either language; the passphrase comes
// from a file or from standard input, and the recovery code is printed.
TEST_F(ReportSealTest, ASealedFileIsReckonedAsThePlainFileItWasSealedFrom) {
    struct Case {
        const char* name;
        std::string plain;
        std::vector<std::string> layoutArgs;
        const char* language;
        bool fromStandardInput;
    };
    const std::vector<Case> cases = {
        {"current layout", ZeroHeader() + Records(), {}, "english", false},
        {"old layout", Records(), {"--old-layout"}, "hebrew", true},
    };
    WriteFile(Path("pass"), "מילות הסתר שלה\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path("plain.ndd"), c.plain);
        const std::string sealed = Path("sealed.ndd");
        const auto made =
            c.fromStandardInput
                ? RunReportWithInput({"seal", Path("plain.ndd"), sealed, "--password-file", "-"},
                                     "מילות הסתר שלה\n")
                : RunReport({"seal", Path("plain.ndd"), sealed, "--password-file", Path("pass")});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        EXPECT_NE(made.out.find("Recovery code: "), std::string::npos) << made.out;
        EXPECT_EQ(ReadFile(Path("plain.ndd")), c.plain);
        ASSERT_TRUE(LooksSealed(ReadFile(sealed)));
        SealedHeader header;
        ASSERT_EQ(ParseSealedHeader(ReadFile(sealed), header), SealFault::None);
        EXPECT_GE(header.Limits.Ops, ShippedLimits().Ops);
        EXPECT_GE(header.Limits.Memory, ShippedLimits().Memory);

        std::vector<std::string> plainArgs = {"compute", Path("plain.ndd"), "--explain",
                                              "--language", c.language};
        plainArgs.insert(plainArgs.end(), c.layoutArgs.begin(), c.layoutArgs.end());
        const auto expected = RunReport(plainArgs);
        ASSERT_EQ(expected.exitCode, 0) << expected.err;
        const auto got = RunReport({"compute", sealed, "--explain", "--language", c.language,
                                    "--password-file", Path("pass")});
        ASSERT_EQ(got.exitCode, 0) << got.err;
        EXPECT_EQ(got.out, expected.out);
    }
}

// Every mode that reads a data file opens a sealed one with --password-file, and reckons what
// the plain file gives; without it the file is refused as sealed.
TEST_F(ReportSealTest, EveryModeOpensASealedFileWithItsPasswordFile) {
    const std::string plain = ZeroHeader() + Records();
    WriteFile(Path("plain.ndd"), plain);
    WriteFile(Path("sealed.ndd"), LightlySealed(plain, "words"));
    WriteFile(Path("pass"), "words\r\n");
    const std::vector<std::vector<std::string>> modes = {
        {"compute", "DATA", "--format", "text"},
        {"compare", "DATA"},
        {"ics", "DATA", "--from", "2024-10-01", "--months", "2"},
        {"month", "DATA", "5785", "2", "--pdf", "PDF"},
        {"count", "DATA", "--format", "text"},
    };
    for (const std::vector<std::string>& mode : modes) {
        SCOPED_TRACE(mode[0]);
        const auto args = [&](const std::string& data, const std::string& pdf) {
            std::vector<std::string> out = mode;
            for (std::string& a : out) {
                a = a == "DATA" ? data : a == "PDF" ? pdf : a;
            }
            return out;
        };
        const auto expected = RunReport(args(Path("plain.ndd"), Path("plain.pdf")));
        ASSERT_EQ(expected.exitCode, 0) << expected.err;
        std::vector<std::string> sealedArgs = args(Path("sealed.ndd"), Path("sealed.pdf"));
        sealedArgs.insert(sealedArgs.begin() + 2, {"--password-file", Path("pass")});
        const auto got = RunReport(sealedArgs);
        ASSERT_EQ(got.exitCode, 0) << got.err;
        EXPECT_EQ(got.out, expected.out);
        if (mode[0] == "month") {
            EXPECT_GT(std::filesystem::file_size(Path("sealed.pdf")), 1000u);
        }
        const auto refused = RunReport(args(Path("sealed.ndd"), Path("none.pdf")));
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find("it is sealed; give --password-file F"), std::string::npos)
            << refused.err;
    }
}

// A wrong passphrase, a damaged sealed file, a missing or empty password file, a source that is
// no plain data file: status 1 with the reason, nothing on standard output, nothing written.
TEST_F(ReportSealTest, AWrongPassphraseOrADamagedFileExitsOneAndWritesNothing) {
    const std::string plain = ZeroHeader() + Records();
    const std::string sealed = LightlySealed(plain, "words");
    std::string damaged = sealed;
    damaged[damaged.size() - 40] ^= 0x20;
    WriteFile(Path("sealed.ndd"), sealed);
    WriteFile(Path("damaged.ndd"), damaged);
    WriteFile(Path("right"), "words\n");
    WriteFile(Path("wrong"), "Words\n");
    WriteFile(Path("empty"), "\nwords\n");
    struct Case {
        const char* name;
        std::string data, passwordFile, reason;
    };
    const std::vector<Case> cases = {
        {"wrong passphrase", Path("sealed.ndd"), Path("wrong"), "does not open it"},
        {"damaged", Path("damaged.ndd"), Path("right"), "it is damaged"},
        {"missing password file", Path("sealed.ndd"), Path("none"),
         "cannot open the password file"},
        {"empty first line", Path("sealed.ndd"), Path("empty"), "holds no passphrase"},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"compute", "month"}) {
            SCOPED_TRACE(std::string(c.name) + " " + mode);
            std::vector<std::string> args = {mode, c.data, "--password-file", c.passwordFile};
            if (std::string(mode) == "month") {
                args.insert(args.end(), {"5785", "2", "--pdf", Path("out.pdf")});
            }
            const auto r = RunReport(args);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
            EXPECT_FALSE(std::filesystem::exists(Path("out.pdf")));
        }
    }

    // The seal mode: a sealed source, text, a missing passphrase file, a passphrase too long.
    WriteFile(Path("notes.txt"), "1 Tishri, at night\n");
    WriteFile(Path("long"), std::string(65, 'x') + "\n");
    WriteFile(Path("plain.ndd"), plain);
    WriteFile(Path("out.ndd"), "what was there");
    for (const auto& [source, passwordFile, reason] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {Path("sealed.ndd"), Path("right"), "is sealed already"},
             {Path("notes.txt"), Path("right"), "is not a data file of either layout"},
             {Path("plain.ndd"), Path("none"), "cannot open the password file"},
             {Path("plain.ndd"), Path("long"), "at most 64 characters"},
         }) {
        const auto r =
            RunReport({"seal", source, Path("out.ndd"), "--password-file", passwordFile});
        EXPECT_EQ(r.exitCode, 1) << source;
        EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
        EXPECT_EQ(ReadFile(Path("out.ndd")), "what was there");
    }
    const auto noPassword = RunReport({"seal", Path("plain.ndd"), Path("out.ndd")});
    EXPECT_EQ(noPassword.exitCode, 2);
    EXPECT_EQ(RunReport({"compute", Path("sealed.ndd"), "--password", "words"}).exitCode, 2);
}

}  // namespace
}  // namespace zirvan
