/*
 * Tests the count file kept beside a data file, first as bytes and then as a stored file. HandFile
 * and EventBytes build files field by field without the writer's help, and ReadCountFile has to
 * accept the good ones and refuse the others without touching its output. The CountFileOfRecord
 * tests go through SaveCount, LoadCount and the backup functions, once plain and once with a seal
 * held by the record. The last two tests follow the keys, through a change of passphrase and
 * through the sealing of files first saved in the clear.
 */
#include "storage/count_file.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../fuzz/count_file_input.h"
#include "calendar/civil_date.h"
#include "storage/data_file.h"
#include "storage/record/record.h"
#include "storage/sealed_file.h"
#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::Le32;
using test::ReadFile;
using test::WriteFile;

constexpr int32_t kSunday = 45611;

// A hefsek has no part and no result, so the helper fills in Morning and true, the values the
// reader gives back for the layout's bytes 0 and 1. With other values here, comparing events
// written with events read would fail.
CountEvent Hefsek(int32_t day) {
    return {day, CountEventKind::Hefsek, BedikahPart::Morning, true};
}
CountEvent Bedikah(int32_t day, BedikahPart part, bool clean) {
    return {day, CountEventKind::Bedikah, part, clean};
}
CountEvent Immersion(int32_t day) {
    return {day, CountEventKind::Immersion, BedikahPart::Morning, true};
}

// A count of every kind of event, bedikot of both parts and results among them.
CountRecord FullCount(MinimumDays minimum = MinimumDays::Five) {
    // Six events make a file of 24 header bytes, 6 * 8 event bytes and 16 check bytes, 88 in all.
    // One day holds two bedikot, so a day is no key to an event. Tests use the minimum, Four or
    // Five, to tell two saved counts apart.
    return {minimum,
            {Hefsek(kSunday + 4), Bedikah(kSunday + 5, BedikahPart::Morning, true),
             Bedikah(kSunday + 5, BedikahPart::Afternoon, false), Hefsek(kSunday + 6),
             Bedikah(kSunday + 7, BedikahPart::Afternoon, true), Immersion(kSunday + 14)}};
}

// The check is libsodium's generic hash of the bytes before it, without a key and 16 bytes long.
// The length asked for enters the hash itself, so these are not the first 16 bytes of a longer
// one, and the code under test has to ask for the same length.
std::string Check(const std::string& body) {
    unsigned char check[16];
    crypto_generichash(check, sizeof check, reinterpret_cast<const unsigned char*>(body.data()),
                       body.size(), nullptr, 0);
    return std::string(reinterpret_cast<const char*>(check), sizeof check);
}

// A file built by hand from its fields, with a right check: so that a field refused is refused
// for itself, not for the check.
std::string HandFile(uint32_t version, uint32_t minimum, uint32_t events, uint32_t reserved,
                     const std::string& records) {
    // The header is 8 bytes of magic and four words of 4 bytes, 24 together. The explicit length
    // leaves out the literal's closing zero. The events word is written as given, so a test can
    // let it disagree with the records that follow.
    const std::string body = std::string("ZvCounts", 8) + Le32(version) + Le32(minimum) +
                             Le32(events) + Le32(reserved) + records;
    return body + Check(body);
}
std::string EventBytes(int32_t day, int kind, int part, int clean, int reserved = 0) {
    // An event takes 8 bytes: the day as a word, then kind, part, result and a reserved byte. The
    // casts to char append one byte for each small value, so 255 becomes 0xFF, and the cast of the
    // day to unsigned keeps the bits of a negative one.
    return Le32(static_cast<uint32_t>(day)) + static_cast<char>(kind) + static_cast<char>(part) +
           static_cast<char>(clean) + static_cast<char>(reserved);
}

TEST(CountFile, TheBytesAreTheLayoutAndReadBackAsWritten) {
    const CountRecord count{
        MinimumDays::Four,
        {Hefsek(kSunday + 3), Bedikah(kSunday + 4, BedikahPart::Afternoon, false),
         Immersion(kSunday + 11)}};
    // The expected bytes fix the numbering: hefsek 0, bedikah 1, immersion 2; morning 0, afternoon
    // 1; not clean 0, clean 1. Renumbering an enum would change the meaning of files already
    // saved.
    const std::string expected =
        HandFile(1, 4, 3, 0,
                 EventBytes(kSunday + 3, 0, 0, 1) + EventBytes(kSunday + 4, 1, 1, 0) +
                     EventBytes(kSunday + 11, 2, 0, 1));
    EXPECT_EQ(CountFileBytes(count), expected);
    // A file without events takes 40 bytes, 24 of header and 16 of check. Three events bring it to
    // 64.
    EXPECT_EQ(expected.size(), 40u + 3 * 8);

    for (const CountRecord& written :
         {CountRecord{}, count, FullCount(MinimumDays::Four), FullCount(MinimumDays::Five)}) {
        // The target starts with another minimum and an event of its own. A reader that added to
        // it instead of replacing it would fail here, most plainly for the count without events.
        CountRecord read{MinimumDays::Four, {Hefsek(1)}};
        ASSERT_EQ(ReadCountFile(CountFileBytes(written), read), CountFileFault::None);
        EXPECT_EQ(read, written);
    }
}

// A hefsek or an immersion carries no part and no result: whatever the event held, it is
// written as the layout's fixed values, and reads back as an event of its kind.
TEST(CountFile, WhatAnEventOtherThanABedikahCarriesIsNotWritten) {
    // Afternoon and false are legal values of an event in memory, but in the bytes of a hefsek the
    // reader refuses them. The writer therefore has to put the fixed values in their place, or it
    // would produce a file that does not load.
    const CountRecord odd{MinimumDays::Five,
                          {{kSunday, CountEventKind::Hefsek, BedikahPart::Afternoon, false}}};
    CountRecord read;
    ASSERT_EQ(ReadCountFile(CountFileBytes(odd), read), CountFileFault::None);
    EXPECT_EQ(read.Events, std::vector<CountEvent>{Hefsek(kSunday)});
}

TEST(CountFile, EveryFieldOutOfItsValuesIsRefusedWhole) {
    // Days run over the civil years 1 to 9999. The rows with firstDay - 1 and lastDay + 1 are the
    // nearest values outside, and the two days themselves are read after the loop, so a limit off
    // by one shows on either side.
    const int32_t firstDay = static_cast<int32_t>(DayNumberFromCivil(1, 1, 1));
    const int32_t lastDay = static_cast<int32_t>(DayNumberFromCivil(9999, 12, 31));
    // A valid event, shared by the rows that test the header, so that the record gives no second
    // reason for a refusal.
    const std::string good = EventBytes(kSunday, 0, 0, 1);
    const struct {
        const char* name;
        std::string bytes;
    } refused[] = {
        {"version 0", HandFile(0, 5, 1, 0, good)},
        {"version 2", HandFile(2, 5, 1, 0, good)},
        {"minimum 3", HandFile(1, 3, 1, 0, good)},
        {"minimum 6", HandFile(1, 6, 1, 0, good)},
        {"reserved header", HandFile(1, 5, 1, 1, good)},
        {"more events than held", HandFile(1, 5, 2, 0, good)},
        {"fewer events than held", HandFile(1, 5, 0, 0, good)},
        {"events beyond the bound", HandFile(1, 5, 5001, 0, good)},
        {"kind 3", HandFile(1, 5, 1, 0, EventBytes(kSunday, 3, 0, 1))},
        {"kind 255", HandFile(1, 5, 1, 0, EventBytes(kSunday, 255, 0, 1))},
        {"bedikah part 2", HandFile(1, 5, 1, 0, EventBytes(kSunday, 1, 2, 1))},
        {"bedikah result 2", HandFile(1, 5, 1, 0, EventBytes(kSunday, 1, 0, 2))},
        {"hefsek with a part", HandFile(1, 5, 1, 0, EventBytes(kSunday, 0, 1, 1))},
        {"immersion not clean", HandFile(1, 5, 1, 0, EventBytes(kSunday, 2, 0, 0))},
        {"reserved event byte", HandFile(1, 5, 1, 0, EventBytes(kSunday, 0, 0, 1, 7))},
        {"day before the range", HandFile(1, 5, 1, 0, EventBytes(firstDay - 1, 0, 0, 1))},
        {"day after the range", HandFile(1, 5, 1, 0, EventBytes(lastDay + 1, 0, 0, 1))},
        {"day negative", HandFile(1, 5, 1, 0, EventBytes(INT32_MIN, 0, 0, 1))},
        {"wrong check", HandFile(1, 5, 1, 0, good).substr(0, 40) + std::string(16, 'x')},
        {"magic", "ZvCountz" + HandFile(1, 5, 1, 0, good).substr(8)},
        {"a data file", test::ZeroHeader() + test::RecordBytes(kSunday, 0, 5, 0)},
        {"empty", ""},
    };
    for (const auto& c : refused) {
        // The count handed in is a full one, so that a minimum or an event taken over before the
        // fault was found would show. The reader has to hold its result back until the whole file
        // has passed.
        CountRecord count = FullCount();
        EXPECT_EQ(ReadCountFile(c.bytes, count), CountFileFault::NotACountFile) << c.name;
        EXPECT_EQ(count, FullCount()) << c.name << ": nothing of a refused file is taken";
    }
    CountRecord edges;
    EXPECT_EQ(ReadCountFile(HandFile(1, 5, 2, 0,
                                     EventBytes(firstDay, 0, 0, 1) + EventBytes(lastDay, 2, 0, 1)),
                            edges),
              CountFileFault::None)
        << "the first and last days of the range are days";
}

TEST(CountFile, AFileLargerThanAnyCountFileIsTooLarge) {
    CountRecord most;
    // One hefsek repeated up to the bound is still a valid count: equal events are neither dropped
    // nor refused by the writer or the reader.
    most.Events.assign(kMostCountEvents, Hefsek(kSunday));
    const std::string bytes = CountFileBytes(most);
    EXPECT_EQ(bytes.size(), kMostCountFileSize);
    CountRecord read;
    EXPECT_EQ(ReadCountFile(bytes, read), CountFileFault::None);
    // One byte over the largest size gives TooLarge and not NotACountFile. The mebibyte of zeros
    // gives the same fault although it has no magic, so the size is judged ahead of the content.
    EXPECT_EQ(ReadCountFile(bytes + "x", read), CountFileFault::TooLarge);
    EXPECT_EQ(ReadCountFile(std::string(1 << 20, '\0'), read), CountFileFault::TooLarge);
}

// Every byte of a file changed (three ways) and every length it can be cut to: refused, never
// a part of it read, never a crash.
TEST(CountFile, EveryByteChangedAndEveryLengthCutIsRefused) {
    const CountRecord full = FullCount();
    const std::string bytes = CountFileBytes(full);
    // The 88 bytes with three changes each make 264 damaged files, and the second loop adds 88
    // cuts of 0 to 87 bytes. Some changes leave a legal value, such as a neighbouring day or
    // another minimum, and there the check is what has to catch them.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (const int flip : {0x01, 0x80, 0xFF}) {
            std::string changed = bytes;
            // The byte is made unsigned first, so that the exclusive or works on 0 to 255 and not
            // on a value with its sign extended.
            changed[at] = static_cast<char>(static_cast<unsigned char>(changed[at]) ^ flip);
            CountRecord read = full;
            EXPECT_EQ(ReadCountFile(changed, read), CountFileFault::NotACountFile)
                << "byte " << at << " ^ " << int(flip);
        }
    }
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CountRecord read;
        EXPECT_EQ(ReadCountFile(bytes.substr(0, length), read), CountFileFault::NotACountFile)
            << "cut to " << length;
    }
}

TEST(CountFile, ACountThatDoesNotFitTheLayoutIsNeverWritten) {
    test::TempFolder folder;
    Record record(folder.File("Net.ndd"));
    // A good count is saved first, so that the refused saves have a file they could spoil. Its
    // bytes are compared again at the end.
    ASSERT_TRUE(SaveCount(record, FullCount()));
    const std::string before = ReadFile(folder.File("Net.ndd.count"));
    CountRecord tooMany;
    tooMany.Events.assign(kMostCountEvents + 1, Hefsek(kSunday));
    // The limits in turn: a minimum of 6, one event too many, the day after 31 December 9999, a
    // kind of 3 and a bedikah part of 2. CountRecordWritable has to reject what the reader would
    // refuse, or a save would replace a good file with one that no longer loads.
    const CountRecord unwritable[] = {
        {static_cast<MinimumDays>(6), {}},
        tooMany,
        {MinimumDays::Five, {Hefsek(static_cast<int32_t>(DayNumberFromCivil(10000, 1, 1)))}},
        {MinimumDays::Five, {{kSunday, static_cast<CountEventKind>(3), BedikahPart::Morning}}},
        {MinimumDays::Five,
         {{kSunday, CountEventKind::Bedikah, static_cast<BedikahPart>(2), true}}},
    };
    for (const CountRecord& count : unwritable) {
        EXPECT_FALSE(CountRecordWritable(count));
        const FileResult saved = SaveCount(record, count);
        EXPECT_FALSE(saved);
        // The failure names the count file and not the data file the record was made with.
        EXPECT_EQ(saved.Path, folder.File("Net.ndd.count"));
    }
    EXPECT_EQ(ReadFile(folder.File("Net.ndd.count")), before);
}

// The fuzzer's seeds (whole count files, but one cut short) and every input that once made a
// fuzzer fail, through the fuzzer's own checks.
TEST(CountFile, EveryKeptInputPassesTheFuzzersChecks) {
    std::vector<std::string> inputs;
    int whole = 0;
    // Without an error code directory_iterator throws on a missing folder, so lost seeds fail the
    // test instead of letting it pass with nothing tried.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ZIRVAN_FUZZ_CORPUS) + "-count-file")) {
        CountRecord count;
        // The comparison adds 0 or 1, so whole counts the seeds that read without a fault. Some
        // are needed, because bytes that fail early do not exercise the rest of the fuzzer's
        // checks.
        whole += ReadCountFile(ReadFile(entry.path().string()), count) == CountFileFault::None;
        inputs.push_back(entry.path().string());
    }
    EXPECT_GE(whole, 3) << "the seeds reach past the check";
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ZIRVAN_TEST_DATA) + "/fuzz-regressions")) {
        inputs.push_back(entry.path().string());
    }
    for (const std::string& input : inputs) {
        const std::string bytes = ReadFile(input);
        EXPECT_EQ(
            fuzz::RunCountFileInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
            "")
            << input;
    }
}

// The count file of one record, plain or sealed, in a folder of its own.
struct Kind {
    // Becomes the end of the test's name, for which googletest takes letters, digits and
    // underscores.
    const char* name;
    bool sealed;
};
constexpr Kind kKinds[] = {{"plain", false}, {"sealed", true}};
constexpr const char* kPassphrase = "a long passphrase of her own";

// Gives a test one record at Net.ndd in a temporary folder. In the plain case no data file exists
// at the start, so a count can be saved without one. In the sealed case a sealed file holding a
// header alone is there, and record_ has its keys without a sign-in.
class CountFileOfRecord : public ::testing::TestWithParam<Kind> {
  protected:
    void SetUp() override {
        if (GetParam().sealed) {
            RecordSeal seal;
            // The order matters: Create makes the keys, Seal uses them for the data file, and the
            // move then hands them to record_, after which the local seal must not be used. If the
            // assertion fails here in SetUp, googletest skips the body of the test.
            ASSERT_TRUE(seal.Create(kPassphrase, LightestLimits(), code_));
            WriteFile(record_.Path(), seal.Seal(test::ZeroHeader()));
            record_.Hold(std::move(seal), FreshHeader());
        }
    }
    std::string Path(const char* name) const { return folder_.File(name); }
    // Has to stand before record_, whose initialiser calls folder_.File: members are built in the
    // order of their declaration. They are destroyed in the reverse order, so the record goes
    // before its folder.
    test::TempFolder folder_;
    std::string code_;
    Record record_{folder_.File("Net.ndd")};
};

TEST_P(CountFileOfRecord, ASaveWritesBesideTheDataFileAndLoadsBack) {
    CountRecord count;
    // Missing is a fault of its own, so a caller can tell a record that has no count yet from one
    // whose count does not read.
    EXPECT_EQ(LoadCount(record_, count), CountFileFault::Missing);
    EXPECT_EQ(count, CountRecord{}) << "an old record works as before";
    const std::string dataBefore = ReadFile(record_.Path());
    ASSERT_TRUE(SaveCount(record_, FullCount(MinimumDays::Four)));
    EXPECT_EQ(LoadCount(record_, count), CountFileFault::None);
    EXPECT_EQ(count, FullCount(MinimumDays::Four));
    EXPECT_EQ(ReadFile(record_.Path()), dataBefore) << "the data file is not touched";
    const std::string stored = ReadFile(Path("Net.ndd.count"));
    EXPECT_EQ(LooksSealed(stored), GetParam().sealed);
    if (GetParam().sealed) {
        EXPECT_EQ(stored.find("ZvCounts"), std::string::npos) << "nothing of it in the clear";
        // A second Record on the same path holds no keys. It has to report Locked and not a
        // damaged file, and its save has to fail because it has nothing to seal with.
        Record locked(record_.Path());
        CountRecord none;
        EXPECT_EQ(LoadCount(locked, none), CountFileFault::Locked);
        EXPECT_FALSE(SaveCount(locked, CountRecord{})) << "never in the clear over a seal";
        EXPECT_EQ(ReadFile(Path("Net.ndd.count")), stored);
        // With the count file gone, its own seal can no longer be the reason for refusing. The
        // sealed data file has to be enough to forbid a plain count beside it.
        std::filesystem::remove(Path("Net.ndd.count"));
        EXPECT_FALSE(SaveCount(locked, FullCount())) << "nor in the clear beside a sealed record";
        EXPECT_FALSE(std::filesystem::exists(Path("Net.ndd.count")));
    }
}

TEST_P(CountFileOfRecord, ThePreviousFileBecomesTheBackupButNeverAnEmptyOneOverEvents) {
    const CountRecord first = FullCount();
    CountRecord second = FullCount(MinimumDays::Four);
    second.Events.pop_back();
    // The states in turn, as file and backup: first and none, second and first, empty and second,
    // and at last first with second still as the backup. The last save finds a file without events
    // in place and so leaves the older backup alone.
    ASSERT_TRUE(SaveCount(record_, first));
    ASSERT_TRUE(SaveCount(record_, second));
    CountRecord backup;
    ASSERT_EQ(LoadCountBackup(record_, backup), CountFileFault::None);
    EXPECT_EQ(backup, first);
    ASSERT_TRUE(SaveCount(record_, CountRecord{}));
    ASSERT_TRUE(SaveCount(record_, first));
    ASSERT_EQ(LoadCountBackup(record_, backup), CountFileFault::None);
    EXPECT_EQ(backup, second) << "a file without events never replaces a backup that holds some";
}

TEST_P(CountFileOfRecord, AFileThatDoesNotReadIsKeptAsideAndItsBackupPutBack) {
    ASSERT_TRUE(SaveCount(record_, FullCount()));
    ASSERT_TRUE(SaveCount(record_, FullCount(MinimumDays::Four)));
    const std::string goodBackup = ReadFile(Path("Net.ndd.count.BAK"));
    std::string damaged = ReadFile(Path("Net.ndd.count"));
    // In the plain file of 88 bytes this is byte 44, the kind of the third event (24 + 2 * 8 + 4),
    // which goes from 1 to 17. In the sealed file the seal itself does not open, hence the other
    // fault, Damaged.
    damaged[damaged.size() / 2] ^= 0x10;
    WriteFile(Path("Net.ndd.count"), damaged);

    CountRecord count;
    EXPECT_EQ(LoadCount(record_, count),
              GetParam().sealed ? CountFileFault::Damaged : CountFileFault::NotACountFile);
    std::string keptAs;
    ASSERT_TRUE(RestoreCountBackup(record_, keptAs));
    EXPECT_EQ(keptAs, Path("Net.ndd.count.damaged"));
    EXPECT_EQ(ReadFile(keptAs), damaged) << "a damaged file is never lost";
    EXPECT_EQ(ReadFile(Path("Net.ndd.count.BAK")), goodBackup) << "the backup stays";
    ASSERT_EQ(LoadCount(record_, count), CountFileFault::None);
    EXPECT_EQ(count, FullCount());

    // A save over a damaged file keeps it aside as well, and the good backup stays.
    WriteFile(Path("Net.ndd.count"), "not a count file");
    // The name ending in .damaged is still taken by the earlier file, so this one gets .damaged2.
    // The unreadable file must not go into the backup, where it would push out the good count.
    std::string keptAside;
    ASSERT_TRUE(SaveCount(record_, FullCount(), &keptAside));
    EXPECT_EQ(keptAside, Path("Net.ndd.count.damaged2"));
    EXPECT_EQ(ReadFile(Path("Net.ndd.count.BAK")), goodBackup);
}

// Every byte of the stored file changed and every length it can be cut to: the record reads
// it whole or refuses it, and a sealed one refuses any change.
TEST_P(CountFileOfRecord, EveryByteChangedAndEveryLengthCutOfTheStoredFileIsRefused) {
    ASSERT_TRUE(SaveCount(record_, FullCount()));
    const std::string stored = ReadFile(Path("Net.ndd.count"));
    // Puts the altered bytes in place, loads them and expects a fault other than Missing, so a
    // file cut to 0 bytes still counts as present. The count starts with Four while the stored
    // file holds Five, so a value taken from the refused file would show.
    const auto refused = [&](const std::string& bytes, const std::string& what) {
        WriteFile(Path("Net.ndd.count"), bytes);
        CountRecord count = FullCount(MinimumDays::Four);
        const CountFileFault fault = LoadCount(record_, count);
        EXPECT_NE(fault, CountFileFault::None) << what;
        EXPECT_NE(fault, CountFileFault::Missing) << what;
        EXPECT_EQ(count, FullCount(MinimumDays::Four)) << what;
    };
    for (std::size_t at = 0; at < stored.size(); ++at) {
        std::string changed = stored;
        changed[at] = static_cast<char>(changed[at] ^ 0x04);
        refused(changed, "byte " + std::to_string(at));
    }
    for (std::size_t length = 0; length < stored.size(); ++length) {
        refused(stored.substr(0, length), "cut to " + std::to_string(length));
    }
}

// A file of any size in the count file's place: a save moves one larger than any count file
// aside by its name, without reading it, and a load refuses it from its size.
TEST_P(CountFileOfRecord, AFileOfAnySizeInItsPlaceIsRefusedAndMovedAsideWhole) {
    const std::string path = Path("Net.ndd.count");
    WriteFile(path, "x");
    // Stretches the file to 4 GiB with zeros, which a file system with sparse files need not
    // store. The low 32 bits of this size are zero, so a size held in 32 bits would pass for an
    // empty file.
    ASSERT_EQ(truncate(path.c_str(), off_t{1} << 32), 0);
    CountRecord count;
    EXPECT_EQ(LoadCount(record_, count), CountFileFault::TooLarge);
    std::string keptAside;
    ASSERT_TRUE(SaveCount(record_, FullCount(), &keptAside));
    EXPECT_EQ(keptAside, Path("Net.ndd.count.damaged"));
    EXPECT_EQ(RegularFileSize(keptAside), int64_t{1} << 32);
    ASSERT_EQ(LoadCount(record_, count), CountFileFault::None);
    EXPECT_EQ(count, FullCount());
    std::filesystem::remove(keptAside);
}

// Runs the tests of the fixture twice, with names that end in /plain and /sealed.
INSTANTIATE_TEST_SUITE_P(PlainAndSealed, CountFileOfRecord, ::testing::ValuesIn(kKinds),
                         [](const auto& param) { return std::string(param.param.name); });

// Her sealed record with its count file: the passphrase and the recovery code each open both
// (the count file through the data key the sign-in holds), and so does a new passphrase once
// she changed it, while the old one opens neither.
TEST(SealedCountFile, OpensByThePassphraseOrTheRecoveryCodeAndAfterAChangeOfPassphrase) {
    test::TempFolder folder;
    const std::string path = folder.File("Net.ndd");
    std::string code;
    {
        // The block ends the life of the record that made the seal, so the records after it start
        // without keys and have to sign in. Its two saves leave the Four count in the file and the
        // Five count in the backup.
        RecordSeal seal;
        ASSERT_TRUE(seal.Create(kPassphrase, LightestLimits(), code));
        WriteFile(path, seal.Seal(test::ZeroHeader() + test::RecordBytes(kSunday, 0, 5, 0)));
        Record record(path);
        record.Hold(std::move(seal), FreshHeader());
        ASSERT_TRUE(SaveCount(record, FullCount()));
        ASSERT_TRUE(SaveCount(record, FullCount(MinimumDays::Four)));
    }
    // The passphrase is wrapped in std::string so that both pairs have one type; otherwise the
    // type of the braced list could not be deduced.
    for (const auto& [kind, secret] : {std::pair{SealKey::Passphrase, std::string(kPassphrase)},
                                       std::pair{SealKey::RecoveryCode, code}}) {
        Record record(path);
        ASSERT_EQ(record.SignIn(kind, secret).Record, SealFault::None);
        CountRecord count;
        ASSERT_EQ(LoadCount(record, count), CountFileFault::None);
        EXPECT_EQ(count, FullCount(MinimumDays::Four));
    }

    Record record(path);
    ASSERT_EQ(record.Open(SealKey::Passphrase, kPassphrase), SealFault::None);
    // Kept to show that the renewal rewrites the count file. The loop below then opens the new
    // bytes with the new passphrase and with the new code, the backup included.
    const std::string sealedBefore = ReadFile(folder.File("Net.ndd.count"));
    std::string newCode;
    ASSERT_TRUE(record.RenewSeal("another passphrase of hers", LightestLimits(), newCode));
    ASSERT_TRUE(record.Reseal());
    EXPECT_NE(ReadFile(folder.File("Net.ndd.count")), sealedBefore) << "sealed anew";

    for (const auto& [kind, secret] :
         {std::pair{SealKey::Passphrase, std::string("another passphrase of hers")},
          std::pair{SealKey::RecoveryCode, newCode}}) {
        Record renewed(path);
        ASSERT_EQ(renewed.Open(kind, secret), SealFault::None);
        CountRecord count;
        ASSERT_EQ(LoadCount(renewed, count), CountFileFault::None);
        EXPECT_EQ(count, FullCount(MinimumDays::Four));
        ASSERT_EQ(LoadCountBackup(renewed, count), CountFileFault::None);
        EXPECT_EQ(count, FullCount()) << "its backup sealed anew with it";
    }
    Record old(path);
    EXPECT_NE(old.Open(SealKey::Passphrase, kPassphrase), SealFault::None);
    // Nor do another record's keys open the count file, even under the same passphrase.
    RecordSeal otherSeal;
    std::string unused;
    ASSERT_TRUE(otherSeal.Create(kPassphrase, LightestLimits(), unused));
    Record other(path);
    // Hold gives the record this seal without opening the data file, so LoadCount itself has to
    // face the wrong keys. It must report a fault and leave count at its defaults.
    other.Hold(std::move(otherSeal), FreshHeader());
    CountRecord count;
    EXPECT_NE(LoadCount(other, count), CountFileFault::None);
    EXPECT_EQ(count, CountRecord{});
}

// A count file left in the clear beside a sealed record (saved before she sealed it) is a
// plain copy of her record, and the sealing seals it.
TEST(SealedCountFile, AFileInTheClearIsSealedWithTheRecord) {
    test::TempFolder folder;
    const std::string path = folder.File("Net.ndd");
    Record record(path);
    WriteFile(path, test::ZeroHeader());
    // Two saves before any seal exists leave both the count file and its backup in the clear, so
    // the sealing has two plain files to find besides the data file.
    ASSERT_TRUE(SaveCount(record, FullCount()));
    ASSERT_TRUE(SaveCount(record, FullCount(MinimumDays::Four)));
    std::string code;
    RecordSeal seal;
    ASSERT_TRUE(seal.Create(kPassphrase, LightestLimits(), code));
    record.Hold(std::move(seal), FreshHeader());
    // Holding a seal does not yet change the files on the disk, and PlainCopyLeft has to say so.
    // It turns false once Reseal has written the data file, the count file and the backup under
    // the seal.
    EXPECT_TRUE(record.PlainCopyLeft());
    ASSERT_TRUE(record.Reseal());
    EXPECT_FALSE(record.PlainCopyLeft());
    EXPECT_TRUE(LooksSealed(ReadFile(path)));
    EXPECT_TRUE(LooksSealed(ReadFile(folder.File("Net.ndd.count"))));
    EXPECT_TRUE(LooksSealed(ReadFile(folder.File("Net.ndd.count.BAK")))) << "its backup too";
    CountRecord count;
    ASSERT_EQ(LoadCount(record, count), CountFileFault::None);
    EXPECT_EQ(count, FullCount(MinimumDays::Four));
}

}  // namespace
}  // namespace zirvan
