// Every path of storage that writes her dates, walked for a sealed record: no file of the
// folder holds one of her dates in the clear, unless her answer allowed it (the table of the
// Save command's copies). The test that fails the day a new write path forgets the seal.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/netuni_day.h"
#include "storage/count_file.h"
#include "storage/data_file.h"
#include "storage/export.h"
#include "storage/password.h"
#include "storage/record/record.h"
#include "storage/save_copies.h"
#include "storage/sealed_file.h"
#include "storage/sealed_record.h"
#include "storage/storage_files.h"
#include "storage/utf16.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::Le32;
using test::ReadFile;
using test::WriteFile;

// Day numbers no header or sealed byte would hold by chance.
constexpr int32_t kDays[] = {45611, 45671, 45733};
constexpr char kPassphrase[] = "a long passphrase of her own";
// Her count, on the same days.
const CountRecord kCount{MinimumDays::Five,
                         {{kDays[0], CountEventKind::Hefsek, BedikahPart::Morning, true},
                          {kDays[1], CountEventKind::Immersion, BedikahPart::Morning, true}}};

// The files of folder (and of its folders) that hold one of her dates in the clear: a day
// number as a record stores it, or as a table writes it (UTF-8 or UTF-16LE digits).
std::vector<std::string> FilesWithDatesInTheClear(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string bytes = ReadFile(entry.path().string());
        for (const int32_t day : kDays) {
            const std::string digits = std::to_string(day);
            std::string wide;
            AppendUtf16LE(wide, digits);
            if (bytes.find(Le32(static_cast<uint32_t>(day))) != std::string::npos ||
                bytes.find(digits) != std::string::npos || bytes.find(wide) != std::string::npos) {
                found.push_back(std::filesystem::relative(entry.path(), folder).string());
                break;
            }
        }
    }
    return found;
}

struct WritePath {
    const char* name;
    // Writes through the path with the seal held; false when the write itself failed.
    std::function<bool(const ListDays& list, const std::string& folder)> write;
    // The files her answer let hold her dates in the clear.
    std::vector<std::string> allowed;
};

class SealedWrites : public ::testing::TestWithParam<WritePath> {
  protected:
    void SetUp() override {
        for (const int32_t day : kDays) {
            auto* seeing = new NetuniDay;
            MakeSeeing(*seeing, day, 0, 5);
            AddSorted(list_, seeing);
        }
        list_.FileName = folder_.File("Net.ndd");
        // A plain record of hers, sealed as the sealing command seals it.
        ASSERT_TRUE(SaveDataFile(list_, ""));
        ASSERT_TRUE(SaveDataFile(list_, ""));
        ASSERT_TRUE(ExportSeeings(list_, ""));
        Record plain(list_.FileName);
        ASSERT_TRUE(SaveCount(plain, kCount));
        ASSERT_TRUE(SaveCount(plain, kCount));
        RecordSeal seal;
        std::string code;
        ASSERT_TRUE(seal.Create(kPassphrase, LightestLimits(), code));
        HoldSeal(std::move(seal), HeaderForSignIn());
        ASSERT_TRUE(ResealProgramFiles(list_.FileName));
        WriteFile(folder_.File("def.net"), std::string(72, '\x01'));
        std::filesystem::create_directory(folder_.File("away"));
    }
    void TearDown() override { ForgetSeal(); }

    ListDays list_{64};
    test::TempFolder folder_;
};

TEST_P(SealedWrites, NoFileHoldsHerDatesInTheClearUnlessHerAnswerAllowedIt) {
    EXPECT_EQ(FilesWithDatesInTheClear(folder_.Path()), std::vector<std::string>{})
        << "after sealing";
    EXPECT_TRUE(GetParam().write(list_, folder_.Path())) << GetParam().name;
    EXPECT_EQ(FilesWithDatesInTheClear(folder_.Path()), GetParam().allowed) << GetParam().name;
}

const WritePath kWritePaths[] = {
    {"save",
     [](const ListDays& list, const std::string&) { return SaveDataFile(list, "").Ok(); },
     {}},
    {"backup",  // a second save makes the first the backup
     [](const ListDays& list, const std::string&) {
         return SaveDataFile(list, "").Ok() && SaveDataFile(list, "").Ok();
     },
     {}},
    {"header",
     [](const ListDays&, const std::string&) {
         DataHeader header = HeldHeader();
         return SetUserName(header, "Rivka") && WriteDataHeader(header);
     },
     {}},
    {"save_copies_without_the_table",
     [](const ListDays& list, const std::string& folder) {
         return SaveCopies(list, folder + "/away/copy.ndd", false).empty();
     },
     {}},
    {"save_copies_with_the_table",
     [](const ListDays& list, const std::string& folder) {
         return SaveCopies(list, folder + "/away/copy.ndd", true).empty();
     },
     {"away/copy.ndd.csv"}},
    {"a_new_passphrase",
     [](const ListDays&, const std::string& folder) {
         std::string code;
         return RenewHeldSeal("new words of hers", LightestLimits(), code) &&
                ResealProgramFiles(folder + "/Net.ndd").Ok();
     },
     {}},
    {"the_plain_export",  // refused while sealed: nothing written
     [](const ListDays& list, const std::string&) { return !ExportSeeings(list, "").Ok(); },
     {}},
    {"a_records_own_save",
     [](const ListDays& list, const std::string& folder) {
         Record record(folder + "/Net.ndd");
         return record.Open(SealKey::Passphrase, kPassphrase) == SealFault::None &&
                record.Save(list).Ok() && record.Save(list).Ok();
     },
     {}},
    {"a_further_file_of_her_record",
     [](const ListDays& list, const std::string& folder) {
         Record record(folder + "/Net.ndd");
         const std::string image = DataImage(list, FreshHeader());
         return record.Open(SealKey::Passphrase, kPassphrase) == SealFault::None &&
                record.SaveFile(".count", image).Ok() && record.SaveFile(".count", image).Ok();
     },
     {}},
    {"the_count_file",
     [](const ListDays&, const std::string& folder) {
         Record record(folder + "/Net.ndd");
         return record.Open(SealKey::Passphrase, kPassphrase) == SealFault::None &&
                SaveCount(record, kCount).Ok() && SaveCount(record, kCount).Ok();
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(EveryWritePath, SealedWrites, ::testing::ValuesIn(kWritePaths),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zirvan
