// Every path of storage that writes her dates, walked for a sealed record: no file of the
// folder holds one of her dates in the clear, unless her answer allowed it (the table of the
// Save command's copies). The test that fails the day a new write path forgets the seal.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/netuni_day.h"
#include "her_record.h"
#include "storage/count_file.h"
#include "storage/data_file.h"
#include "storage/export.h"
#include "storage/password.h"
#include "storage/record/record.h"
#include "storage/save_copies.h"
#include "storage/sealed_file.h"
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
    // Writes through the path with the keys of record held; false when the write itself
    // failed.
    std::function<bool(Record& record, const ListDays& list, const std::string& folder)> write;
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
        // A plain record of hers, sealed as the sealing command seals it.
        ASSERT_TRUE(test::SaveSeeings(list_));
        ASSERT_TRUE(test::SaveSeeings(list_));
        ASSERT_TRUE(ExportSeeings(record_, list_, folder_.File("Net.ndd")));
        ASSERT_TRUE(SaveCount(record_, kCount));
        ASSERT_TRUE(SaveCount(record_, kCount));
        RecordSeal seal;
        std::string code;
        ASSERT_TRUE(seal.Create(kPassphrase, LightestLimits(), code));
        record_.Hold(std::move(seal), record_.HeaderNow());
        ASSERT_TRUE(record_.Reseal());
        WriteFile(folder_.File("def.net"), std::string(72, '\x01'));
        std::filesystem::create_directory(folder_.File("away"));
    }

    ListDays list_{64};
    test::TempFolder folder_;
    Record record_{folder_.File("Net.ndd")};
};

TEST_P(SealedWrites, NoFileHoldsHerDatesInTheClearUnlessHerAnswerAllowedIt) {
    EXPECT_EQ(FilesWithDatesInTheClear(folder_.Path()), std::vector<std::string>{})
        << "after sealing";
    EXPECT_TRUE(GetParam().write(record_, list_, folder_.Path())) << GetParam().name;
    EXPECT_EQ(FilesWithDatesInTheClear(folder_.Path()), GetParam().allowed) << GetParam().name;
}

const WritePath kWritePaths[] = {
    {"save",
     [](Record& record, const ListDays& list, const std::string&) {
         return record.Save(list).Ok();
     },
     {}},
    {"backup",  // a second save makes the first the backup
     [](Record& record, const ListDays& list, const std::string&) {
         return record.Save(list).Ok() && record.Save(list).Ok();
     },
     {}},
    {"a_save_to_a_chosen_file",  // Save as, and the later saves to a file she opened
     [](Record& record, const ListDays& list, const std::string& folder) {
         return record.SaveTo(folder + "/away/chosen.ndd", list).Ok() &&
                record.SaveTo(folder + "/away/chosen.ndd", list).Ok();
     },
     {}},
    {"header",
     [](Record& record, const ListDays&, const std::string&) {
         DataHeader header = record.Header();
         return SetUserName(header, "Rivka") && record.WriteHeader(header);
     },
     {}},
    {"save_copies_without_the_table",
     [](Record& record, const ListDays& list, const std::string& folder) {
         return SaveCopies(record, list, record.Path(), folder + "/away/copy.ndd", false).empty();
     },
     {}},
    {"save_copies_with_the_table",
     [](Record& record, const ListDays& list, const std::string& folder) {
         return SaveCopies(record, list, record.Path(), folder + "/away/copy.ndd", true).empty();
     },
     {"away/copy.ndd.csv"}},
    {"a_new_passphrase",
     [](Record& record, const ListDays&, const std::string&) {
         std::string code;
         return record.RenewSeal("new words of hers", LightestLimits(), code) &&
                record.Reseal().Ok();
     },
     {}},
    {"the_plain_export",  // refused while sealed: nothing written
     [](Record& record, const ListDays& list, const std::string&) {
         return !ExportSeeings(record, list, record.Path()).Ok();
     },
     {}},
    {"a_records_own_save",
     [](Record&, const ListDays& list, const std::string& folder) {
         Record record(folder + "/Net.ndd");
         return record.Open(SealKey::Passphrase, kPassphrase) == SealFault::None &&
                record.Save(list).Ok() && record.Save(list).Ok();
     },
     {}},
    {"a_further_file_of_her_record",
     [](Record&, const ListDays& list, const std::string& folder) {
         Record record(folder + "/Net.ndd");
         const std::string image = DataImage(list, FreshHeader());
         return record.Open(SealKey::Passphrase, kPassphrase) == SealFault::None &&
                record.SaveFile(".count", image).Ok() && record.SaveFile(".count", image).Ok();
     },
     {}},
    {"the_count_file",
     [](Record&, const ListDays&, const std::string& folder) {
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
