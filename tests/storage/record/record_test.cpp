#include "storage/record/record.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/netuni_day.h"
#include "storage/count_file.h"
#include "storage/data_file.h"
#include "storage/password.h"
#include "storage/record/backup.h"
#include "storage/safe_file.h"
#include "storage/sealed_file.h"
#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::ReadFile;
using test::RecordBytes;
using test::WriteFile;

// A header holding a name, so that the header a save carries over shows.
DataHeader NamedHeader(const char* name) {
    DataHeader header = FreshHeader();
    EXPECT_TRUE(SetUserName(header, name));
    return header;
}

// A header none of whose bytes is those of a fresh one, and a name in it: a byte of it dropped
// or taken from elsewhere by a save shows.
DataHeader EveryByteHeader(const char* name) {
    const std::string bytes = test::PatternedHeader(144);
    DataHeader header = DecodeHeader(reinterpret_cast<const unsigned char*>(bytes.data()));
    EXPECT_TRUE(SetUserName(header, name));
    return header;
}

std::string HeaderBytes(const DataHeader& header) {
    const auto bytes = EncodeHeader(header);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// An image of count seeings on distinctive day numbers under header.
std::string ImageOf(const DataHeader& header, int count, int32_t first = 45611) {
    std::string image = HeaderBytes(header);
    for (int i = 0; i < count; ++i) {
        image += RecordBytes(first + 29 * i, i % 2, 5, 0);
    }
    return image;
}

// The seeings of an image, as a list to save.
struct Seeings {
    explicit Seeings(const std::string& image) { LoadDataImage(list, image, CurrentLayout); }
    ListDays list{64};
};

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

RecordSeal NewSeal(const char* passphrase, std::string& code) {
    RecordSeal seal;
    EXPECT_TRUE(seal.Create(passphrase, LightestLimits(), code));
    return seal;
}

// One record of each kind, in a folder of its own: how a file of it reads (its image, opened
// with the record's keys when sealed) and how one is written.
struct Kind {
    const char* name;
    bool sealed;
};
constexpr Kind kKinds[] = {{"plain", false}, {"sealed", true}};

class RecordKinds : public ::testing::TestWithParam<Kind> {
  protected:
    void SetUp() override {
        if (GetParam().sealed) {
            header_.PasswordArea.fill(0);  // a sealed header keeps none: the seal checks her
            record_.Hold(NewSeal("a long passphrase of her own", code_), header_);
        }
    }
    void TearDown() override { SetSaveStepHook({}); }

    std::string Path(const char* name) const { return folder_.File(name); }
    // The bytes the record stores for an image.
    std::string Stored(const std::string& image) const {
        return GetParam().sealed ? record_.Seal().Seal(image) : image;
    }
    // The image of the file at path, "(refused)" when it does not open, "(missing)".
    std::string ImageAt(const std::string& path) const {
        std::string bytes;
        if (ReadWholeFile(path, bytes) != ReadResult::Read) {
            return "(missing)";
        }
        if (!GetParam().sealed) {
            return LooksSealed(bytes) ? "(refused)" : bytes;
        }
        SecretBytes image;
        return record_.Seal().OpenWithDataKey(bytes, image) == SealFault::None
                   ? std::string(image.View())
                   : std::string("(refused)");
    }

    test::TempFolder folder_;
    DataHeader header_ = EveryByteHeader("Leah");
    std::string code_;
    Record record_{folder_.File("Net.ndd")};
};

TEST_P(RecordKinds, ASaveWritesTheImageUnderItsHeaderAndLoadsBack) {
    WriteFile(Path("Net.ndd"), Stored(ImageOf(header_, 3)));
    EXPECT_EQ(record_.Kind(), GetParam().sealed ? RecordKind::Sealed : RecordKind::Plain);
    const Seeings seeings(ImageOf(FreshHeader(), 2, 46000));
    const ListDays& list = seeings.list;
    ASSERT_TRUE(record_.Save(list));
    EXPECT_EQ(ImageAt(Path("Net.ndd")), ImageOf(header_, 2, 46000));
    if (GetParam().sealed) {
        EXPECT_EQ(ReadFile(Path("Net.ndd")).find(RecordBytes(46000, 0, 5, 0)), std::string::npos);
    }
    ListDays loaded(64);
    int added = 0;
    EXPECT_EQ(record_.Load(loaded, CurrentLayout, added), RecordFault::None);
    EXPECT_EQ(added, 2);
}

// A data file of hers elsewhere (one she opens, a copy saved under a chosen name) is written
// under her record's header and keys, with its own backup beside it, and opens only with them.
TEST_P(RecordKinds, AFileElsewhereIsWrittenUnderTheRecordsHeaderAndKeys) {
    WriteFile(Path("Net.ndd"), Stored(ImageOf(header_, 3)));
    std::filesystem::create_directory(Path("away"));
    const std::string other = Path("away/other.ndd");
    WriteFile(other, Stored(ImageOf(NamedHeader("Dina"), 1, 47000)));
    ASSERT_TRUE(record_.SaveTo(other, Seeings(ImageOf(FreshHeader(), 2, 46000)).list));
    EXPECT_EQ(ImageAt(other), ImageOf(header_, 2, 46000)) << "her header, not the file's";
    EXPECT_EQ(ImageAt(other + ".BAK"), ImageOf(NamedHeader("Dina"), 1, 47000));
    EXPECT_EQ(ImageAt(Path("Net.ndd")), ImageOf(header_, 3)) << "her own file untouched";

    ListDays loaded(64);
    int added = 0;
    ASSERT_EQ(record_.LoadFrom(other, loaded, CurrentLayout, added), RecordFault::None);
    EXPECT_EQ(added, 2);
    // Another record, without her keys, reads nothing of a sealed one and writes nothing over.
    Record stranger(Path("stranger.ndd"));
    ListDays none(64);
    const RecordFault fault = stranger.LoadFrom(other, none, CurrentLayout, added);
    EXPECT_EQ(fault, GetParam().sealed ? RecordFault::Locked : RecordFault::None);
    if (GetParam().sealed) {
        EXPECT_EQ(none.Count(), 0);
        EXPECT_FALSE(stranger.SaveTo(other, none));
        EXPECT_EQ(ImageAt(other), ImageOf(header_, 2, 46000));
    }
    EXPECT_FALSE(record_.SaveTo(std::string(), loaded)) << "no path, nothing written";
}

// The header she signs in to: the held one while sealed (none on the disk reads without the
// keys), else the one on the disk now.
TEST_P(RecordKinds, TheHeaderNowIsTheHeldOneOrTheOneOnTheDisk) {
    WriteFile(Path("Net.ndd"), Stored(ImageOf(header_, 1)));
    EXPECT_EQ(StoredUserName(record_.HeaderNow()), "Leah");
    WriteFile(Path("Net.ndd"), Stored(ImageOf(NamedHeader("Rivka"), 1)));
    EXPECT_EQ(StoredUserName(record_.HeaderNow()), GetParam().sealed ? "Leah" : "Rivka");
    std::filesystem::remove(Path("Net.ndd"));
    EXPECT_EQ(StoredUserName(record_.HeaderNow()), GetParam().sealed ? "Leah" : "");
}

TEST_P(RecordKinds, WritingTheHeaderKeepsTheSeeingsAndTheNextSaveCarriesIt) {
    WriteFile(Path("Net.ndd"), Stored(ImageOf(header_, 3)));
    const DataHeader renamed = NamedHeader("Rivka");
    ASSERT_TRUE(record_.WriteHeader(renamed));
    EXPECT_EQ(ImageAt(Path("Net.ndd")), ImageOf(renamed, 3));
    ASSERT_TRUE(record_.Save(Seeings(ImageOf(FreshHeader(), 1)).list));
    EXPECT_EQ(ImageAt(Path("Net.ndd")), ImageOf(renamed, 1));
    if (GetParam().sealed) {
        Record locked(Path("Net.ndd"));
        EXPECT_FALSE(locked.WriteHeader(renamed)) << "never a plain header over a sealed file";
    }
}

TEST_P(RecordKinds, ThePreviousFileBecomesTheBackupButNeverAnEmptyOneOverSeeings) {
    WriteFile(Path("Net.ndd"), Stored(ImageOf(header_, 3)));
    ASSERT_TRUE(record_.Save(Seeings(ImageOf(FreshHeader(), 0)).list));
    EXPECT_EQ(ImageAt(record_.BackupPath()), ImageOf(header_, 3));
    ASSERT_TRUE(record_.Save(Seeings(ImageOf(FreshHeader(), 1)).list));
    EXPECT_EQ(ImageAt(record_.BackupPath()), ImageOf(header_, 3))
        << "a file without seeings never replaces a backup that holds some";
}

TEST_P(RecordKinds, AFileThatDoesNotOpenIsKeptAsideAndTheGoodBackupStays) {
    const std::string backup = Stored(ImageOf(header_, 3));
    WriteFile(record_.BackupPath(), backup);
    std::string damaged = Stored(ImageOf(header_, 4));
    damaged[damaged.size() - 1] ^= 0x5A;
    if (!GetParam().sealed) {
        damaged += "x";  // a part record
    }
    WriteFile(Path("Net.ndd"), damaged);
    std::string keptAside;
    ASSERT_TRUE(record_.Save(Seeings(ImageOf(FreshHeader(), 1)).list, &keptAside));
    EXPECT_EQ(keptAside, Path("Net.ndd.damaged"));
    EXPECT_EQ(ReadFile(Path("Net.ndd.damaged")), damaged);
    EXPECT_EQ(ReadFile(record_.BackupPath()), backup);
}

// A save killed at every step of its two replacements (the backup, then the file), with and
// without unnamed files, over a file of the mode the program gives (0600) and of one another
// program gave, for the data file and for the count file beside it: each file is always whole,
// old or new, every byte of the header carried, the mode of the file replaced kept, and once the
// next start has tidied the folder no copy of the record is left beside it.
TEST_P(RecordKinds, ASaveKilledAtAnyStepLeavesAWholeFileAndNoCopyAfterTheNextStart) {
    const Seeings seeings(ImageOf(FreshHeader(), 2, 46000));
    const ListDays& list = seeings.list;
    const auto countOf = [](int32_t first, int events) {
        CountRecord count;
        for (int i = 0; i < events; ++i) {
            count.Events.push_back(
                {first + i, CountEventKind::Bedikah, BedikahPart::Afternoon, i % 2 == 0});
        }
        return count;
    };
    const CountRecord savedCount = countOf(46004, 3);
    const struct {
        const char* file;
        std::string previousImage;
        std::string earlierImage;
        std::string savedImage;
        std::function<bool()> save;
    } saves[] = {
        {"Net.ndd", ImageOf(header_, 20), ImageOf(header_, 7, 47000), ImageOf(header_, 2, 46000),
         [&] { return static_cast<bool>(record_.Save(list)); }},
        {"Net.ndd.count", CountFileBytes(countOf(45615, 9)), CountFileBytes(countOf(45400, 5)),
         CountFileBytes(savedCount),
         [&] { return static_cast<bool>(SaveCount(record_, savedCount)); }},
    };
    for (const auto& save : saves) {
        const std::string path = Path(save.file);
        const std::string backupPath = path + ".BAK";
        for (const mode_t mode : {mode_t{0600}, mode_t{0644}}) {
            for (const bool unnamed : {true, false}) {
                bool finished = false;
                for (int killedAt = 1; !finished; ++killedAt) {
                    ASSERT_LT(killedAt, 40) << "the save never ends";
                    WriteFile(path, Stored(save.previousImage));
                    ASSERT_EQ(chmod(path.c_str(), mode), 0);
                    WriteFile(backupPath, Stored(save.earlierImage));
                    const pid_t child = fork();
                    ASSERT_GE(child, 0);
                    if (child == 0) {
                        int step = 0;
                        SetSaveStepHook([&](SaveStep s, const std::string&) {
                            if (++step == killedAt) {
                                raise(SIGKILL);
                            }
                            return s == SaveStep::OpenUnnamed && !unnamed ? EOPNOTSUPP : 0;
                        });
                        _exit(save.save() ? 0 : 1);
                    }
                    const std::string at =
                        std::string(save.file) + (unnamed ? ", unnamed" : ", named") + ", mode " +
                        std::to_string(mode) + ", killed at step " + std::to_string(killedAt);
                    int status = 0;
                    ASSERT_EQ(waitpid(child, &status, 0), child);
                    finished = WIFEXITED(status);
                    if (finished) {
                        EXPECT_EQ(WEXITSTATUS(status), 0) << at;
                    } else {
                        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << at;
                    }
                    const std::string now = ImageAt(path);
                    EXPECT_TRUE(now == save.previousImage || now == save.savedImage)
                        << at << ": a torn file of " << now.size();
                    const std::string backup = ImageAt(backupPath);
                    EXPECT_TRUE(backup == save.earlierImage || backup == save.previousImage) << at;
                    if (finished) {
                        EXPECT_EQ(now, save.savedImage) << at;
                        EXPECT_EQ(backup, save.previousImage) << at;
                        struct stat info {};
                        ASSERT_EQ(stat(path.c_str(), &info), 0);
                        EXPECT_EQ(info.st_mode & 07777, mode) << "the mode of the file replaced";
                    }
                    // What the next start tidies: beside the data file, its backup, its export,
                    // the definitions, and the count file with its backup.
                    for (const char* file : {"Net.ndd", "Net.ndd.BAK", "Net.ndd.csv", "def.net",
                                             "Net.ndd.count", "Net.ndd.count.BAK"}) {
                        RemoveInterruptedSaves(Path(file));
                    }
                    EXPECT_EQ(Names(folder_.Path()),
                              (std::set<std::string>{save.file, std::string(save.file) + ".BAK"}))
                        << at;
                }
            }
        }
        std::filesystem::remove(path);
        std::filesystem::remove(backupPath);
    }
}

// A further file of her record beside the data file is kept as the data file is: sealed
// under the same data key while the record is, and backed up by the same rule.
TEST_P(RecordKinds, AFurtherFileIsSealedUnderTheSameKeyAndBackedUpByTheSameRule) {
    const std::string first = ImageOf(header_, 2);
    const std::string second = ImageOf(header_, 3, 46000);
    ASSERT_TRUE(record_.SaveFile(".count", first));
    ASSERT_TRUE(record_.SaveFile(".count", second));
    EXPECT_EQ(ImageAt(Path("Net.ndd.count")), second);
    EXPECT_EQ(ImageAt(Path("Net.ndd.count.BAK")), first);
    SecretBytes bytes;
    ASSERT_EQ(record_.LoadFile(".count", bytes), RecordFault::None);
    EXPECT_EQ(bytes.View(), second);
    Record locked(Path("Net.ndd"));
    EXPECT_EQ(locked.LoadFile(".count", bytes),
              GetParam().sealed ? RecordFault::Locked : RecordFault::None);
    EXPECT_EQ(locked.LoadFile(".none", bytes), RecordFault::Missing);
    if (GetParam().sealed) {
        EXPECT_FALSE(locked.SaveFile(".count", first)) << "never in the clear over a sealed file";
        EXPECT_EQ(ImageAt(Path("Net.ndd.count")), second);
    }
}

INSTANTIATE_TEST_SUITE_P(PlainAndSealed, RecordKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& param) { return std::string(param.param.name); });

// What is at a record's path, told without her keys.
TEST(Record, WhatIsThereIsToldWithoutHerKeys) {
    test::TempFolder folder;
    std::string code;
    const RecordSeal seal = NewSeal("a long passphrase of her own", code);
    const struct {
        const char* name;
        std::string bytes;
        RecordKind kind;
    } cases[] = {
        {"empty", "", RecordKind::Plain},
        {"current", ImageOf(FreshHeader(), 2), RecordKind::Plain},
        {"old", RecordBytes(45611, 0, 5, 0), RecordKind::Plain},
        {"sealed", seal.Seal(ImageOf(FreshHeader(), 2)), RecordKind::Sealed},
        {"text", "45611\tday\r\n", RecordKind::NotADataFile},
    };
    for (const auto& c : cases) {
        WriteFile(folder.File(c.name), c.bytes);
        EXPECT_EQ(Record(folder.File(c.name)).Kind(), c.kind) << c.name;
    }
    EXPECT_EQ(Record(folder.File("none")).Kind(), RecordKind::Missing);
    EXPECT_EQ(Record(folder.Path()).Kind(), RecordKind::NotADataFile) << "a folder";
}

// Two records open side by side, each under its own keys: what one holds, saves or forgets
// is nothing to the other.
TEST(Record, TwoRecordsOpenSideBySideUnderTheirOwnKeys) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.File("a"));
    std::filesystem::create_directory(folder.File("b"));
    std::string codeA;
    std::string codeB;
    RecordSeal sealA = NewSeal("the first passphrase", codeA);
    RecordSeal sealB = NewSeal("the second passphrase", codeB);
    WriteFile(folder.File("a/Net.ndd"), sealA.Seal(ImageOf(NamedHeader("Leah"), 2)));
    WriteFile(folder.File("b/Net.ndd"), sealB.Seal(ImageOf(NamedHeader("Rivka"), 3, 46000)));

    Record a(folder.File("a/Net.ndd"));
    Record b(folder.File("b/Net.ndd"));
    EXPECT_EQ(a.Open(SealKey::Passphrase, "the second passphrase"), SealFault::WrongKey);
    ASSERT_EQ(a.Open(SealKey::Passphrase, "the first passphrase"), SealFault::None);
    ASSERT_EQ(b.SignIn(SealKey::RecoveryCode, codeB).Record, SealFault::None);
    EXPECT_EQ(StoredUserName(a.Header()), "Leah");
    EXPECT_EQ(StoredUserName(b.Header()), "Rivka");

    ASSERT_TRUE(a.Save(Seeings(ImageOf(FreshHeader(), 1)).list));
    a.Forget();
    ListDays list(64);
    int added = 0;
    EXPECT_EQ(a.Load(list, CurrentLayout, added), RecordFault::Locked);
    EXPECT_EQ(b.Load(list, CurrentLayout, added), RecordFault::None);
    EXPECT_EQ(added, 3);
    ASSERT_EQ(a.Open(SealKey::RecoveryCode, codeA), SealFault::None);
    EXPECT_EQ(a.Load(list, CurrentLayout, added), RecordFault::None);
    EXPECT_EQ(added, 1);
}

}  // namespace
}  // namespace zirvan
