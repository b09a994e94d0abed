#include "storage/sealed_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sodium.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/netuni_day.h"
#include "her_record.h"
#include "storage/data_file.h"
#include "storage/export.h"
#include "storage/password.h"
#include "storage/record/backup.h"
#include "storage/record/record.h"
#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::Le32;
using test::ReadFile;
using test::RecordBytes;
using test::WriteFile;

constexpr char kPassphrase[] = "a long passphrase of her own";

// A header of the current layout holding a name and a password check value's marker, so that
// a header carried over, or dropped, shows.
std::string NamedHeader() {
    DataHeader header = FreshHeader();
    EXPECT_TRUE(SetUserName(header, "Leah"));
    header.PasswordArea.fill(0x77);
    header.PasswordArea[0] = 0x5A;
    header.PasswordArea[1] = 0xDC;
    const auto bytes = EncodeHeader(header);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Seeings on distinctive day numbers, none of them of a common byte value.
std::vector<int32_t> DayNumbers(int count) {
    std::vector<int32_t> days;
    for (int i = 0; i < count; ++i) {
        days.push_back(45611 + 29 * i + (i % 3));
    }
    return days;
}

std::string ImageOf(const std::vector<int32_t>& days, bool withHeader = true) {
    std::string image = withHeader ? NamedHeader() : std::string();
    for (std::size_t i = 0; i < days.size(); ++i) {
        image += RecordBytes(days[i], static_cast<int32_t>(i % 2), 5, 0);
    }
    return image;
}

std::vector<int32_t> LoadedDays(std::string_view image) {
    ListDays list(64);
    LoadDataImage(list, image, CurrentLayout);
    std::vector<int32_t> days;
    for (int i = 0; i < list.Count(); ++i) {
        days.push_back(list[i].DayNumber);
    }
    return days;
}

// A seeing of five days added at the end of list, as the entry dialog adds one.
void AddSeeing(ListDays& list, int32_t dayNumber, int32_t onah) {
    auto* day = new NetuniDay;
    MakeSeeing(*day, dayNumber, onah, 5);
    AddSorted(list, day);
}

class SealedFileTest : public ::testing::Test {
  protected:
    void TearDown() override { SetSaveStepHook({}); }
    std::string Path(const std::string& name) const { return folder_.File(name); }
    std::string NetNdd() const { return Path("Net.ndd"); }

    // The seeings of the data file at path added to list through her record: their number, or
    // -1 when it did not load.
    int Load(ListDays& list, const std::string& path) {
        int added = 0;
        return record_.LoadFrom(path, list, CurrentLayout, added) == RecordFault::None ? added : -1;
    }
    // Saved through her record, to path or to Net.ndd.
    FileResult Save(const ListDays& list, const std::string& path = std::string(),
                    std::string* keptAside = nullptr) {
        return record_.SaveTo(path.empty() ? NetNdd() : path, list, keptAside);
    }
    // The image of the sealed file at path, opened with the data key her record holds.
    SealFault OpenWithHeldKey(const std::string& path, SecretBytes& image) {
        return record_.Seal().OpenWithDataKey(ReadFile(path), image);
    }

    // A seal made with the lightest limits, and its recovery code.
    RecordSeal NewSeal(std::string_view passphrase = kPassphrase) {
        RecordSeal seal;
        EXPECT_TRUE(seal.Create(passphrase, LightestLimits(), code_));
        return seal;
    }
    std::string code_;
    test::TempFolder folder_;
    Record record_{NetNdd()};
};

TEST_F(SealedFileTest, TheShippedLimitsAreAtLeastLibsodiumsModerateOnes) {
    const KdfLimits shipped = ShippedLimits();
    EXPECT_GE(shipped.Ops, static_cast<uint64_t>(crypto_pwhash_OPSLIMIT_MODERATE));
    EXPECT_GE(shipped.Memory, static_cast<uint64_t>(crypto_pwhash_MEMLIMIT_MODERATE));
    EXPECT_TRUE(LimitsReadable(shipped));
    // Written in the header as made, and read back from it.
    RecordSeal seal;
    std::string code;
    ASSERT_TRUE(seal.Create("x", shipped, code));
    SealedHeader header;
    ASSERT_EQ(ParseSealedHeader(seal.Seal(""), header), SealFault::None);
    EXPECT_EQ(header.Limits.Ops, shipped.Ops);
    EXPECT_EQ(header.Limits.Memory, shipped.Memory);
    EXPECT_EQ(header.Version, kSealVersion);
}

// Images of both layouts and passphrases of both languages (and the longest one) go in and
// come out whole, by the passphrase and by the recovery code; a wrong one opens nothing.
TEST_F(SealedFileTest, ASealedImageOpensByItsPassphraseOrItsCodeAndByNothingElse) {
    struct Case {
        const char* name;
        std::string passphrase;
        std::string image;
    };
    const std::vector<Case> cases = {
        {"current layout, English", "correct horse battery staple", ImageOf(DayNumbers(12))},
        {"old layout, Hebrew", "סוד של לאה בלבד", ImageOf(DayNumbers(3), false)},
        {"no seeings, 64 characters", std::string(64, 'p'), NamedHeader()},
        {"empty image, a one-letter passphrase", "q", ""},
    };
    for (const Case& c : cases) {
        RecordSeal made = NewSeal(c.passphrase);
        const std::string sealed = made.Seal(c.image);
        ASSERT_EQ(sealed.size(), kSealedHeaderSize + PaddedImageSize(c.image.size()) + kSealTagSize)
            << c.name;
        EXPECT_EQ(CheckDataBytes(sealed, CurrentLayout).Fault, DataFileFault::Sealed);
        EXPECT_EQ(CheckDataBytes(sealed, OldLayout).Fault, DataFileFault::Sealed);

        for (const bool byCode : {false, true}) {
            RecordSeal opened;
            SecretBytes image;
            const SealFault fault = byCode ? opened.OpenWithRecoveryCode(sealed, code_, image)
                                           : opened.OpenWithPassphrase(sealed, c.passphrase, image);
            ASSERT_EQ(fault, SealFault::None) << c.name << (byCode ? " by code" : "");
            EXPECT_EQ(image.View(), c.image) << c.name;
            // The keys opened are the seal's: what it seals, the first seal opens.
            SecretBytes again;
            EXPECT_EQ(made.OpenWithDataKey(opened.Seal(c.image), again), SealFault::None);
            EXPECT_EQ(again.View(), c.image);
        }
        for (const std::string& wrong : {c.passphrase + " ", std::string(), std::string("Q")}) {
            RecordSeal opened;
            SecretBytes image;
            EXPECT_EQ(opened.OpenWithPassphrase(sealed, wrong, image), SealFault::WrongKey)
                << c.name;
            EXPECT_FALSE(opened.Holds());
            EXPECT_EQ(image.Size(), 0u);
        }
        RecordSeal other = NewSeal(c.passphrase);
        RecordSeal opened;
        SecretBytes image;
        EXPECT_EQ(opened.OpenWithRecoveryCode(sealed, code_, image), SealFault::WrongKey)
            << c.name << ": the code of another seal";
        EXPECT_NE(other.OpenWithDataKey(sealed, image), SealFault::None);
    }
}

TEST_F(SealedFileTest, EachSaveHasANewNonceAndTheSameContentNeverSealsTheSame) {
    RecordSeal seal = NewSeal();
    const std::string image = ImageOf(DayNumbers(4));
    const std::string first = seal.Seal(image), second = seal.Seal(image);
    EXPECT_EQ(first.substr(0, 192), second.substr(0, 192));  // the wraps stay
    EXPECT_NE(first.substr(192, 24), second.substr(192, 24));
    EXPECT_NE(first.substr(216), second.substr(216));
}

// From the code alone, as she may type it, the record opens and a new passphrase is set, under
// a new key and code: the old passphrase and the old code open nothing sealed after it, the new
// passphrase and the new code open it.
TEST_F(SealedFileTest, ARecoveryCodeOpensTheRecordAndANewPassphraseReplacesTheOld) {
    RecordSeal made = NewSeal("forgotten");
    const std::string image = ImageOf(DayNumbers(5));
    WriteFile(NetNdd(), made.Seal(image));

    // As she may type it: small letters, spaces for dashes, O for 0 and I or L for 1.
    std::string typed = code_;
    std::replace(typed.begin(), typed.end(), '-', ' ');
    std::transform(typed.begin(), typed.end(), typed.begin(), [](char c) {
        return c == '0' ? 'o' : c == '1' ? 'l' : static_cast<char>(std::tolower(c));
    });
    ASSERT_EQ(record_.Open(SealKey::RecoveryCode, typed), SealFault::None);
    std::string newCode;
    ASSERT_TRUE(record_.RenewSeal("remembered", LightestLimits(), newCode));
    const std::string resealed = record_.Seal().Seal(image);

    for (const auto& [secret, byCode, expected] :
         std::vector<std::tuple<std::string, bool, SealFault>>{
             {"remembered", false, SealFault::None},
             {"forgotten", false, SealFault::WrongKey},
             {code_, true, SealFault::WrongKey},
             {newCode, true, SealFault::None},
         }) {
        RecordSeal seal;
        SecretBytes out;
        const SealFault fault = byCode ? seal.OpenWithRecoveryCode(resealed, secret, out)
                                       : seal.OpenWithPassphrase(resealed, secret, out);
        EXPECT_EQ(fault, expected) << secret;
        if (fault == SealFault::None) {
            EXPECT_EQ(out.View(), image);
        }
    }
}

TEST_F(SealedFileTest, ARecoveryCodeIsOneHundredSixtyBitsInEightGroupsOfFourThatReadBack) {
    NewSeal();
    ASSERT_EQ(code_.size(), 39u);
    for (std::size_t i = 0; i < code_.size(); ++i) {
        if (i % 5 == 4) {
            EXPECT_EQ(code_[i], '-') << code_;
        } else {
            EXPECT_NE(std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ").find(code_[i]),
                      std::string::npos)
                << code_;
        }
    }
    unsigned char bytes[kRecoveryCodeBytes];
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        bytes[i] = static_cast<unsigned char>(i * 37 + 11);
    }
    SecretBytes read;
    ASSERT_TRUE(ReadRecoveryCode(RecoveryCodeText(bytes), read));
    EXPECT_TRUE(std::equal(bytes, bytes + sizeof bytes, read.Data()));
    const std::string code = RecoveryCodeText(bytes);
    for (const std::string& wrong : {code.substr(1), code + "A", code.substr(0, 38) + "U",
                                     std::string(), code.substr(0, 38) + "*"}) {
        EXPECT_FALSE(ReadRecoveryCode(wrong, read)) << wrong;
    }
}

// Every byte of a sealed file changed in turn, and every shorter length of it: opened neither by
// the passphrase nor by the code, and nothing comes out.
TEST_F(SealedFileTest, EveryChangedByteAndEveryTruncationIsRefused) {
    RecordSeal made = NewSeal();
    const std::string sealed = made.Seal(ImageOf(DayNumbers(3)));
    const auto refusedBoth = [&](const std::string& bytes) {
        for (const bool byCode : {false, true}) {
            RecordSeal seal;
            SecretBytes image;
            const SealFault fault = byCode ? seal.OpenWithRecoveryCode(bytes, code_, image)
                                           : seal.OpenWithPassphrase(bytes, kPassphrase, image);
            if (fault == SealFault::None || seal.Holds() || image.Size() != 0) {
                return false;
            }
        }
        SecretBytes image;
        return made.OpenWithDataKey(bytes, image) != SealFault::None && image.Size() == 0;
    };
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        for (const int mask : {0x01, 0xFF}) {
            std::string changed = sealed;
            changed[at] = static_cast<char>(changed[at] ^ mask);
            EXPECT_TRUE(refusedBoth(changed)) << "byte " << at << " ^ " << mask;
        }
    }
    for (std::size_t length = 0; length < sealed.size(); ++length) {
        EXPECT_TRUE(refusedBoth(sealed.substr(0, length))) << "cut to " << length;
    }
    EXPECT_TRUE(refusedBoth(sealed + '\0'));
}

TEST_F(SealedFileTest, AHeaderBeyondTheReadableLimitsIsRefusedBeforeAnyDerivation) {
    RecordSeal made = NewSeal();
    const std::string sealed = made.Seal("");
    struct Case {
        const char* name;
        std::size_t at;
        std::string value;
        SealFault fault;
    };
    const std::vector<Case> cases = {
        {"another magic", 0, "ZvSealee", SealFault::NotSealed},
        {"version 3", 8, Le32(3), SealFault::Version},
        {"Argon2i", 12, Le32(1), SealFault::Version},
        {"no pass", 16, Le32(0) + Le32(0), SealFault::Limits},
        {"a thousand passes", 16, Le32(1000) + Le32(0), SealFault::Limits},
        {"2 GiB", 24, Le32(0x80000000u) + Le32(0), SealFault::Limits},
        {"4 KiB", 24, Le32(4096) + Le32(0), SealFault::Limits},
    };
    for (const Case& c : cases) {
        std::string changed = sealed;
        changed.replace(c.at, c.value.size(), c.value);
        SealedHeader header;
        EXPECT_EQ(ParseSealedHeader(changed, header), c.fault) << c.name;
    }
    SealedHeader header;
    EXPECT_EQ(ParseSealedHeader(sealed.substr(0, 231), header), SealFault::Truncated);
    EXPECT_EQ(ParseSealedHeader(ImageOf(DayNumbers(20)), header), SealFault::NotSealed);
}

// No day number of a seeing, nor her name, is in a sealed file in any of the ways a number is
// written: four bytes either way round, decimal digits in ASCII or UTF-16.
TEST_F(SealedFileTest, ASealedFileHoldsNoneOfItsDayNumbersInAnyLayout) {
    const std::vector<int32_t> days = DayNumbers(60);
    record_.Hold(NewSeal(),
                 DecodeHeader(reinterpret_cast<const unsigned char*>(NamedHeader().data())));
    ListDays list(64);
    LoadDataImage(list, ImageOf(days), CurrentLayout);
    WriteFile(NetNdd(), ImageOf(days));  // the plain record before, to the backup sealed
    ASSERT_TRUE(Save(list));
    for (const std::string& file : {NetNdd(), NetNdd() + ".BAK"}) {
        const std::string bytes = ReadFile(file);
        ASSERT_TRUE(LooksSealed(bytes)) << file;
        const auto has = [&](const std::string& pattern) {
            return bytes.find(pattern) != std::string::npos;
        };
        for (const int32_t day : days) {
            const std::string le = Le32(static_cast<uint32_t>(day));
            const std::string be(le.rbegin(), le.rend());
            std::string utf16;
            for (const char digit : std::to_string(day)) {
                utf16 += digit;
                utf16 += '\0';
            }
            EXPECT_FALSE(has(le) || has(be) || has(std::to_string(day)) || has(utf16))
                << file << ": day " << day;
        }
        EXPECT_FALSE(has(std::string("L\0e\0a\0h\0", 8))) << file;
    }
}

// Sealing a plain record: the data file and its backup are replaced with sealed files holding
// what they held, the export and the leftovers of cut saves go, and no plain copy is left.
TEST_F(SealedFileTest, SealingTheProgramFilesLeavesNoPlainCopyBehind) {
    const std::vector<int32_t> now = DayNumbers(6), before = DayNumbers(4);
    WriteFile(NetNdd(), ImageOf(now));
    WriteFile(NetNdd() + ".BAK", ImageOf(before));
    WriteFile(NetNdd() + ".csv", "the export in the clear");
    WriteFile(NetNdd() + ".a1B2c3", ImageOf(now));
    chmod((NetNdd() + ".a1B2c3").c_str(), 0600);
    WriteFile(Path("def.net"), std::string(72, '\0'));
    ASSERT_TRUE(record_.PlainCopyLeft());

    DataHeader header = test::StoredHeader();
    EXPECT_EQ(StoredUserName(header), "Leah");
    record_.Hold(NewSeal(), header);
    ASSERT_TRUE(record_.Reseal());
    EXPECT_FALSE(record_.PlainCopyLeft());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Net.ndd", "Net.ndd.BAK", "def.net"}));

    // Opened again as at the next sign-in: the name kept, no check value of a password.
    record_.Forget();
    EXPECT_FALSE(Record(NetNdd()).ReadHeader());  // the header is inside the seal
    ListDays list(64);
    int added = 0;
    EXPECT_EQ(record_.Load(list, CurrentLayout, added), RecordFault::Locked);
    EXPECT_EQ(added, 0);
    ASSERT_EQ(record_.Open(SealKey::Passphrase, "wrong"), SealFault::WrongKey);
    EXPECT_FALSE(record_.Sealed());
    ASSERT_EQ(record_.Open(SealKey::Passphrase, kPassphrase), SealFault::None);
    EXPECT_EQ(StoredUserName(record_.Header()), "Leah");
    EXPECT_EQ(FormOf(record_.Header().PasswordArea), PasswordForm::Empty);
    ASSERT_EQ(Load(list, NetNdd()), 6);
    SecretBytes backup;
    ASSERT_EQ(OpenWithHeldKey(NetNdd() + ".BAK", backup), SealFault::None);
    EXPECT_EQ(LoadedDays(backup.View()), before);
    EXPECT_EQ(RestorableSeeings(NetNdd()), 0);
}

// A new passphrase, whether she signed in by her passphrase or by the recovery code, draws a
// new data key and a new code: the record and its backup are sealed under it, and a copy made
// before, with the old passphrase or code, opens nothing saved after (while still opening
// itself, as she is told). The new code opens the record.
TEST_F(SealedFileTest, ANewPassphraseSealsTheRecordAndItsBackupUnderANewKeyAndCode) {
    for (const SealKey signedInBy : {SealKey::Passphrase, SealKey::RecoveryCode}) {
        SCOPED_TRACE(signedInBy == SealKey::Passphrase ? "by passphrase" : "by code");
        record_.Forget();
        std::filesystem::remove(NetNdd());
        std::filesystem::remove(NetNdd() + ".BAK");
        WriteFile(NetNdd(), ImageOf(DayNumbers(2)));
        WriteFile(NetNdd() + ".BAK", ImageOf(DayNumbers(1)));
        record_.Hold(NewSeal("old words"), test::StoredHeader());
        ASSERT_TRUE(record_.Reseal());
        const std::string copyBefore = ReadFile(NetNdd());
        record_.Forget();
        ASSERT_EQ(record_.Open(signedInBy, signedInBy == SealKey::Passphrase ? "old words" : code_),
                  SealFault::None);

        std::string newCode;
        ASSERT_TRUE(record_.RenewSeal("new words", LightestLimits(), newCode));
        EXPECT_NE(newCode, code_);
        ASSERT_TRUE(record_.Reseal());
        ListDays list(64);
        ASSERT_EQ(Load(list, NetNdd()), 2);
        ASSERT_TRUE(Save(list, NetNdd()));

        for (const std::string& file : {NetNdd(), NetNdd() + ".BAK"}) {
            const std::string bytes = ReadFile(file);
            RecordSeal seal;
            SecretBytes image;
            EXPECT_EQ(seal.OpenWithPassphrase(bytes, "old words", image), SealFault::WrongKey)
                << file;
            EXPECT_EQ(seal.OpenWithRecoveryCode(bytes, code_, image), SealFault::WrongKey) << file;
            EXPECT_EQ(seal.OpenWithPassphrase(bytes, "new words", image), SealFault::None) << file;
            EXPECT_EQ(seal.OpenWithRecoveryCode(bytes, newCode, image), SealFault::None) << file;
        }
        // The copy made before: its own key opens it, but not what was saved after.
        RecordSeal old;
        SecretBytes image;
        ASSERT_EQ(old.OpenWithPassphrase(copyBefore, "old words", image), SealFault::None);
        EXPECT_NE(old.OpenWithDataKey(ReadFile(NetNdd()), image), SealFault::None);
    }
}

// The backup is kept whole, for a plain record and a sealed one alike: a Net.ndd that no longer
// opens (a byte changed on the disk, cut short, another file put in its place) is never made
// the backup at the next save. It is kept aside, the good backup stays, and the save goes on.
TEST_F(SealedFileTest, AFileThatDoesNotOpenIsKeptAsideAndNeverBecomesTheBackup) {
    struct Harm {
        const char* name;
        // The bytes Net.ndd holds after the harm, from those it held.
        std::string (*Do)(std::string bytes, bool sealed);
    };
    const std::vector<Harm> harms = {
        {"a byte changed",
         [](std::string bytes, bool sealed) {
             // A sealed file fails by any byte; a plain one by what its check sees: the size
             // of its second record.
             bytes[sealed ? bytes.size() / 2 : 144 + 28] ^= 0x10;
             return bytes;
         }},
        {"cut short", [](std::string bytes, bool) { return bytes.substr(0, bytes.size() - 10); }},
        {"another file", [](std::string, bool) { return std::string("%PDF-1.4 not a record\n"); }},
    };
    for (const bool sealed : {false, true}) {
        for (const Harm& harm : harms) {
            SCOPED_TRACE(std::string(sealed ? "sealed, " : "plain, ") + harm.name);
            record_.Forget();
            for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
                std::filesystem::remove(entry.path());
            }
            if (sealed) {
                record_.Hold(NewSeal(), test::StoredHeader());
            }
            ListDays list(64);
            AddSeeing(list, 45611, 0);
            ASSERT_TRUE(Save(list, NetNdd()));
            AddSeeing(list, 45640, 1);
            ASSERT_TRUE(Save(list, NetNdd()));
            const std::string goodBackup = ReadFile(NetNdd() + ".BAK");
            const std::string damaged = harm.Do(ReadFile(NetNdd()), sealed);
            WriteFile(NetNdd(), damaged);

            AddSeeing(list, 45670, 0);
            std::string keptAside;
            ASSERT_TRUE(Save(list, NetNdd(), &keptAside));
            EXPECT_EQ(ReadFile(NetNdd() + ".BAK"), goodBackup);
            EXPECT_EQ(keptAside, NetNdd() + ".damaged");
            EXPECT_EQ(ReadFile(NetNdd() + ".damaged"), damaged);
            ListDays again(64);
            EXPECT_EQ(Load(again, NetNdd()), 3);
            // Whole again: the next save makes it the backup, and keeps nothing aside.
            ASSERT_TRUE(Save(list, NetNdd(), &keptAside));
            EXPECT_EQ(keptAside, "");
            ListDays backup(64);
            if (sealed) {
                SecretBytes image;
                ASSERT_EQ(OpenWithHeldKey(NetNdd() + ".BAK", image), SealFault::None);
                EXPECT_EQ(LoadDataImage(backup, image.View(), CurrentLayout), 3);
            } else {
                EXPECT_EQ(Load(backup, NetNdd() + ".BAK"), 3);
            }
        }
    }
}

// The sealed body is padded to whole groups of 64 records: a record of 1 seeing and one of 64
// make files of one length, the 65th seeing a longer one, and each reads back exactly.
TEST_F(SealedFileTest, TheLengthOfASealedFileTellsTheSeeingsOnlyToWithinSixtyFour) {
    const RecordSeal seal = NewSeal();
    std::map<int, std::size_t> lengths;
    for (const int seeings : {0, 1, 64, 65}) {
        const std::string image = ImageOf(DayNumbers(seeings));
        const std::string sealed = seal.Seal(image);
        lengths[seeings] = sealed.size();
        SecretBytes opened;
        ASSERT_EQ(seal.OpenWithDataKey(sealed, opened), SealFault::None) << seeings;
        EXPECT_EQ(opened.View(), image) << seeings;
    }
    EXPECT_EQ(lengths[1], lengths[64]);
    EXPECT_EQ(lengths[0], lengths[64]);
    EXPECT_EQ(lengths[65], lengths[64] + 64 * kRecordSize);
    EXPECT_EQ(MostSealedSize(64), lengths[64]);
    // The image's own length, and its padding, are authenticated with the rest.
    const std::string sealed = seal.Seal(ImageOf(DayNumbers(3)));
    for (const std::size_t at : {kSealedHeaderSize, sealed.size() - kSealTagSize - 1}) {
        std::string changed = sealed;
        changed[at] ^= 1;
        SecretBytes opened;
        EXPECT_EQ(seal.OpenWithDataKey(changed, opened), SealFault::Damaged) << at;
    }
}

// A record sealed by the first version (its body unpadded) before the padding came opens by
// its passphrase and by its code, and is saved in the current version under the same wraps.
TEST_F(SealedFileTest, ARecordSealedByTheFirstVersionStillOpens) {
    const std::string first =
        ReadFile(std::string(ZIRVAN_TEST_DATA) + "/sealed-version1-three-seeings.ndd");
    SealedHeader header;
    ASSERT_EQ(ParseSealedHeader(first, header), SealFault::None);
    EXPECT_EQ(header.Version, kSealVersionUnpadded);
    const std::vector<int32_t> days = {45568, 45597, 45625};
    RecordSeal byCode;
    SecretBytes image;
    ASSERT_EQ(byCode.OpenWithRecoveryCode(first, "ZVFX-0000-1111-2222-3333-4444-5555-6666", image),
              SealFault::None);
    EXPECT_EQ(LoadedDays(image.View()), days);
    RecordSeal byPassphrase;
    ASSERT_EQ(byPassphrase.OpenWithPassphrase(first, "her passphrase", image), SealFault::None);
    EXPECT_EQ(LoadedDays(image.View()), days);

    const std::string saved = byPassphrase.Seal(image.View());
    ASSERT_EQ(ParseSealedHeader(saved, header), SealFault::None);
    EXPECT_EQ(header.Version, kSealVersion);
    RecordSeal again;
    SecretBytes reopened;
    ASSERT_EQ(
        again.OpenWithRecoveryCode(saved, "ZVFX-0000-1111-2222-3333-4444-5555-6666", reopened),
        SealFault::None);
    EXPECT_EQ(LoadedDays(reopened.View()), days);
}

// A Net.ndd larger than the largest sealed record (6 GB, sparse) is refused from its size, before
// anything is read or derived: the sign-in says it is damaged and tries its backup.
TEST_F(SealedFileTest, ASealedFileBeyondTheLargestRecordIsRefusedBeforeItIsRead) {
    record_.Hold(NewSeal(), test::StoredHeader());
    WriteFile(NetNdd() + ".BAK", record_.Seal().Seal(ImageOf(DayNumbers(4))));
    record_.Forget();
    WriteFile(NetNdd(), std::string(kSealMagic, sizeof kSealMagic));
    std::filesystem::resize_file(NetNdd(), std::uintmax_t{6} << 30);
    EXPECT_EQ(record_.Open(SealKey::Passphrase, kPassphrase), SealFault::TooLarge);
    const SealedSignIn signIn = record_.SignIn(SealKey::Passphrase, kPassphrase);
    EXPECT_EQ(signIn.Record, SealFault::TooLarge);
    EXPECT_EQ(signIn.RecordBytes, int64_t{6} << 30);
    EXPECT_TRUE(signIn.RecordDamaged());
    EXPECT_EQ(signIn.Backup, SealFault::None);
    EXPECT_EQ(signIn.Opened.Seeings, 4);
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(NetNdd(), bytes, MostSealedRecordSize()), ReadResult::Failed);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_TRUE(bytes.empty());
}

// Once a seal is held no core dump can be written: in a child made dumpable first, holding a
// seal leaves it not dumpable, with no room for a core.
TEST_F(SealedFileTest, HoldingASealTurnsCoreDumpsOff) {
    RecordSeal seal = NewSeal();
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
        if (prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) != 1) {
            _exit(2);
        }
        record_.Hold(std::move(seal), test::StoredHeader());
        rlimit core{};
        getrlimit(RLIMIT_CORE, &core);
        _exit(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0 && core.rlim_cur == 0 ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The names and contents of the files of a folder.
std::map<std::string, std::string> FolderContent(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadFile(entry.path().string());
    }
    return files;
}

// The sign-in tells a damaged data file from a wrong passphrase as far as the seal allows: its
// key opened but not its content, its header unreadable, or its backup opened by the same
// secret. Only an intact file is held; nothing is written.
TEST_F(SealedFileTest, TheSignInTellsADamagedDataFileFromAWrongSecretByItsBackup) {
    RecordSeal made = NewSeal();
    const std::string record = made.Seal(ImageOf(DayNumbers(6)));
    const std::string backup = made.Seal(ImageOf(DayNumbers(4)));
    const auto changed = [](std::string bytes, std::size_t at) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
        return bytes;
    };
    const std::size_t body = kSealedHeaderSize + 10, wrap = 80, salt = kSealSaltAt + 3;
    using F = SealFault;
    struct Case {
        const char* name;
        std::string record, backup;  // no backup when empty
        SealKey kind;
        std::string secret;
        SealFault recordFault, backupFault;
        bool damaged;
    };
    const SealKey pass = SealKey::Passphrase;
    const std::vector<Case> cases = {
        {"intact", record, backup, pass, kPassphrase, F::None, F::NotSealed, false},
        {"intact, a wrong passphrase", record, backup, pass, "wrong", F::WrongKey, F::WrongKey,
         false},
        {"a body byte changed", changed(record, body), backup, pass, kPassphrase, F::Damaged,
         F::None, true},
        {"a body byte changed, by the code", changed(record, body), backup, SealKey::RecoveryCode,
         code_, F::Damaged, F::None, true},
        {"a body byte changed, no backup", changed(record, body), "", pass, kPassphrase, F::Damaged,
         F::NotSealed, true},
        {"a body byte changed, a plain backup", changed(record, body), ImageOf(DayNumbers(4)), pass,
         kPassphrase, F::Damaged, F::NotSealed, true},
        {"both bodies changed", changed(record, body), changed(backup, body), pass, kPassphrase,
         F::Damaged, F::Damaged, true},
        {"the wrapped key changed", changed(record, wrap), backup, pass, kPassphrase, F::WrongKey,
         F::None, true},
        {"the wrapped key changed, a wrong passphrase", changed(record, wrap), backup, pass,
         "wrong", F::WrongKey, F::WrongKey, false},
        // Both wraps changed: a wrong passphrase could not be told from this.
        {"both wrapped keys changed", changed(record, wrap), changed(backup, wrap), pass,
         kPassphrase, F::WrongKey, F::WrongKey, false},
        {"the wrapped key changed, the backup's body too", changed(record, wrap),
         changed(backup, body), pass, kPassphrase, F::WrongKey, F::Damaged, true},
        // Its key derived anew for the backup's own salt.
        {"the salt changed", changed(record, salt), backup, pass, kPassphrase, F::WrongKey, F::None,
         true},
        {"cut short", record.substr(0, 100), backup, pass, kPassphrase, F::Truncated, F::None,
         true},
    };
    for (const Case& c : cases) {
        WriteFile(NetNdd(), c.record);
        std::filesystem::remove(NetNdd() + ".BAK");
        if (!c.backup.empty()) {
            WriteFile(NetNdd() + ".BAK", c.backup);
        }
        const auto before = FolderContent(folder_.Path());
        const SealedSignIn signIn = record_.SignIn(c.kind, c.secret);
        EXPECT_EQ(signIn.Record, c.recordFault) << c.name;
        EXPECT_EQ(signIn.Backup, c.backupFault) << c.name;
        EXPECT_EQ(signIn.RecordDamaged(), c.damaged) << c.name;
        EXPECT_EQ(record_.Sealed(), c.recordFault == F::None) << c.name;
        EXPECT_EQ(signIn.Opened.Seal.Holds(), c.backupFault == F::None) << c.name;
        if (c.backupFault == F::None) {
            EXPECT_EQ(signIn.Opened.Seeings, 4) << c.name;
            EXPECT_EQ(StoredUserName(signIn.Opened.Header), "Leah") << c.name;
            EXPECT_EQ(signIn.Opened.Sealed, c.backup) << c.name;
        }
        EXPECT_EQ(FolderContent(folder_.Path()), before) << c.name;
        record_.Forget();
    }
}

// Put back, the backup's bytes replace the damaged data file, which is kept aside whole and
// the user's alone, a second one beside the first; the backup's seal is held and opens it.
TEST_F(SealedFileTest, ABackupPutBackKeepsTheDamagedFileAside) {
    RecordSeal made = NewSeal();
    const std::string backup = made.Seal(ImageOf(DayNumbers(4)));
    std::vector<std::string> damagedFiles;
    for (const char* aside : {"Net.ndd.damaged", "Net.ndd.damaged2"}) {
        std::string damaged = made.Seal(ImageOf(DayNumbers(6)));
        char& changed = damaged[kSealedHeaderSize + damagedFiles.size()];
        changed = static_cast<char>(changed ^ 0x01);
        damagedFiles.push_back(damaged);
        WriteFile(NetNdd(), damaged);
        WriteFile(NetNdd() + ".BAK", backup);
        SealedSignIn signIn = record_.SignIn(SealKey::Passphrase, kPassphrase);
        ASSERT_EQ(signIn.Backup, SealFault::None);
        EXPECT_EQ(DamagedPathOf(NetNdd()), Path(aside));
        std::string keptAs;
        ASSERT_TRUE(record_.RestoreSealedBackup(std::move(signIn.Opened), keptAs));
        EXPECT_EQ(keptAs, Path(aside));
        struct stat info {};
        ASSERT_EQ(stat(keptAs.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(ReadFile(NetNdd()), backup);
        EXPECT_EQ(ReadFile(NetNdd() + ".BAK"), backup);
        ASSERT_TRUE(record_.Sealed());
        EXPECT_EQ(StoredUserName(record_.Header()), "Leah");
        ListDays list(64);
        EXPECT_EQ(Load(list, NetNdd()), 4);
        record_.Forget();
    }
    EXPECT_EQ(ReadFile(Path("Net.ndd.damaged")), damagedFiles[0]);
    EXPECT_EQ(ReadFile(Path("Net.ndd.damaged2")), damagedFiles[1]);
}

// A data file that cannot be replaced stays as it was, and nothing is held.
TEST_F(SealedFileTest, ABackupThatCannotBePutBackLeavesTheDataFileAsItWas) {
    RecordSeal made = NewSeal();
    std::string damaged = made.Seal(ImageOf(DayNumbers(6)));
    damaged[kSealedHeaderSize] = static_cast<char>(damaged[kSealedHeaderSize] ^ 0x01);
    WriteFile(NetNdd(), damaged);
    WriteFile(NetNdd() + ".BAK", made.Seal(ImageOf(DayNumbers(4))));
    SealedSignIn signIn = record_.SignIn(SealKey::Passphrase, kPassphrase);
    ASSERT_EQ(signIn.Backup, SealFault::None);
    SetSaveStepHook([](SaveStep step, const std::string& path) {
        return step == SaveStep::Rename && std::filesystem::path(path).filename() == "Net.ndd" ? EIO
                                                                                               : 0;
    });
    std::string keptAs;
    const FileResult restored = record_.RestoreSealedBackup(std::move(signIn.Opened), keptAs);
    EXPECT_FALSE(restored);
    EXPECT_EQ(std::filesystem::path(restored.Path).filename(), "Net.ndd");
    EXPECT_EQ(ReadFile(NetNdd()), damaged);
    EXPECT_FALSE(record_.Sealed());
}

}  // namespace
}  // namespace zirvan
