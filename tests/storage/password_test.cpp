#include "storage/password.h"

#include <gtest/gtest.h>

#include <string>

#include "her_record.h"
#include "storage/data_file.h"
#include "storage/record/record.h"
#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::PatternedHeader;
using test::ReadFile;
using test::RecordBytes;
using test::WriteFile;

// A password kept as NUL-terminated UTF-16LE text, as older files hold it.
TextArea TextPasswordArea(const std::u16string& text) {
    TextArea area{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        area[2 * i] = static_cast<unsigned char>(text[i] & 0xFF);
        area[2 * i + 1] = static_cast<unsigned char>(text[i] >> 8);
    }
    return area;
}

class PasswordTest : public ::testing::Test {
  protected:
    test::TempFolder folder_;
    std::string NetNdd() const { return folder_.File("Net.ndd"); }
    const std::string records_ = RecordBytes(45568, 0, 5, 0) + RecordBytes(45600, 1, 4, 2);
};

TEST_F(PasswordTest, ANameAndPasswordSetAreSignedInWithAndNothingElse) {
    DataHeader header = test::StoredHeader();  // no Net.ndd: the first set-up
    EXPECT_EQ(StoredUserName(header), "");
    ASSERT_TRUE(SetNameAndPassword(header, "שרה", "Sod-123") && test::StoreHeader(header));

    const DataHeader stored = test::StoredHeader();
    EXPECT_EQ(ReadFile(NetNdd()).size(), 144u) << "the first set-up creates Net.ndd";
    EXPECT_EQ(StoredUserName(stored), "שרה");
    EXPECT_EQ(FormOf(stored.PasswordArea), PasswordForm::CheckValue);
    struct Try {
        const char* name;
        const char* password;
        bool matches;
    };
    for (const Try& t :
         {Try{"שרה", "Sod-123", true}, Try{"שרה", "sod-123", false}, Try{"שרה", "Sod-12", false},
          Try{"שרה", "", false}, Try{"שר", "Sod-123", false}, Try{"שרהה", "Sod-123", false}}) {
        EXPECT_EQ(SignInMatches(stored, t.name, t.password), t.matches)
            << t.name << " / " << t.password;
    }
}

TEST_F(PasswordTest, TheCheckValueIsSaltedAndHoldsNoTextOfThePassword) {
    TextArea a{}, b{};
    ASSERT_TRUE(MakeCheckValue("abcdefgh", a));
    ASSERT_TRUE(MakeCheckValue("abcdefgh", b));
    EXPECT_NE(a, b) << "each value has its own random salt";
    EXPECT_EQ(a[0], 0x5A);
    EXPECT_EQ(a[1], 0xDC);
    const std::string bytes(a.begin(), a.end());
    // Pieces of the text, as UTF-8 and as UTF-16 units; 3 bytes or more, so that random salt
    // and digest bytes cannot hold one by chance in any likely run.
    const std::string pieces[] = {"abc", std::string("a\0b\0c", 5), "bcd", "efgh",
                                  std::string("e\0f\0g\0h", 7)};
    for (const std::string& piece : pieces) {
        EXPECT_EQ(bytes.find(piece), std::string::npos) << piece;
    }
    EXPECT_TRUE(PasswordMatches(a, "abcdefgh"));
    EXPECT_TRUE(PasswordMatches(b, "abcdefgh"));
    a[23] ^= 1;
    EXPECT_FALSE(PasswordMatches(a, "abcdefgh")) << "a changed digest no longer matches";
}

TEST_F(PasswordTest, AnAllZeroAreaIsTheEmptyPasswordAndAnEmptyNewPasswordKeepsTheOld) {
    DataHeader header = FreshHeader();
    ASSERT_TRUE(SetNameAndPassword(header, "Dina", "") && test::StoreHeader(header));
    EXPECT_EQ(FormOf(header.PasswordArea), PasswordForm::Empty);
    EXPECT_TRUE(SignInMatches(test::StoredHeader(), "Dina", ""));
    EXPECT_FALSE(SignInMatches(test::StoredHeader(), "Dina", "x"));

    ASSERT_TRUE(SetNameAndPassword(header, "Dina", "secret") && test::StoreHeader(header));
    const TextArea checkValue = header.PasswordArea;
    ASSERT_TRUE(SetNameAndPassword(header, "Dinah", "") &&
                test::StoreHeader(header));  // only the name changes
    const DataHeader stored = test::StoredHeader();
    EXPECT_EQ(stored.PasswordArea, checkValue);
    EXPECT_TRUE(SignInMatches(stored, "Dinah", "secret"));
    EXPECT_FALSE(SignInMatches(stored, "Dinah", ""));
}

TEST_F(PasswordTest, APasswordKeptAsTextSignsInOnceAndIsThenReplacedByItsCheckValue) {
    std::string file = PatternedHeader(144);
    const auto legacy = TextPasswordArea(u"סוד1");
    file.replace(96, 24, std::string(legacy.begin(), legacy.end()));
    const auto name = TextPasswordArea(u"Lea");
    file.replace(72, 24, std::string(name.begin(), name.end()));
    WriteFile(NetNdd(), file + records_);

    DataHeader header = test::StoredHeader();
    EXPECT_EQ(FormOf(header.PasswordArea), PasswordForm::Text);
    EXPECT_EQ(SignIn(header, "Lea", "סוד"), SignInResult::Rejected);
    EXPECT_EQ(SignIn(header, "Lea", "סוד12"), SignInResult::Rejected);
    EXPECT_EQ(ReadFile(NetNdd()), file + records_) << "a failed sign-in writes nothing";

    EXPECT_EQ(SignIn(header, "Lea", "סוד1"), SignInResult::Upgraded);
    EXPECT_EQ(ReadFile(NetNdd()), file + records_) << "the sign-in itself writes nothing";
    ASSERT_TRUE(test::StoreHeader(header));
    const std::string after = ReadFile(NetNdd());
    EXPECT_EQ(FormOf(header.PasswordArea), PasswordForm::CheckValue);
    EXPECT_EQ(after.substr(96, 24),
              std::string(header.PasswordArea.begin(), header.PasswordArea.end()));
    // Every other byte of the header and the records stay as they were.
    EXPECT_EQ(after.substr(0, 96), file.substr(0, 96));
    EXPECT_EQ(after.substr(120), file.substr(120) + records_);
    EXPECT_TRUE(SignInMatches(test::StoredHeader(), "Lea", "סוד1"));
}

TEST_F(PasswordTest, AChangeOfNameAndPasswordTouchesOnlyItsTwoAreas) {
    const std::string file = PatternedHeader(144) + records_;
    WriteFile(NetNdd(), file);
    DataHeader header = test::StoredHeader();
    ASSERT_TRUE(SetNameAndPassword(header, "abcdefgh", "pw") && test::StoreHeader(header));
    const std::string after = ReadFile(NetNdd());
    EXPECT_EQ(after.substr(0, 72), file.substr(0, 72));
    EXPECT_EQ(after.substr(72, 24),
              std::string("a\0b\0c\0d\0e\0f\0g\0h\0", 16) + std::string(8, '\0'));
    EXPECT_EQ(after.substr(120), file.substr(120));
}

TEST_F(PasswordTest, ANameLongerThanEightUnitsIsRefusedAndNothingIsWritten) {
    DataHeader header = FreshHeader();
    EXPECT_FALSE(SetNameAndPassword(header, "abcdefghi", "pw"));
    EXPECT_FALSE(SetUserName(header, "𝔞𝔟𝔠𝔡𝔢"));  // five characters, ten UTF-16 units
    EXPECT_EQ(StoredUserName(header), "");
    EXPECT_EQ(ReadFile(NetNdd()), "");
}

TEST_F(PasswordTest, AStoredNameWithoutItsNulOrWithALoneSurrogateIsReadSafely) {
    DataHeader header = FreshHeader();
    header.UserName = TextPasswordArea(u"abcdefghijkl");  // twelve units, no NUL
    EXPECT_EQ(StoredUserName(header), "abcdefghijkl");
    EXPECT_TRUE(SignInMatches(header, "abcdefghijkl", ""));
    header.UserName = TextPasswordArea(std::u16string(1, u'\xD800') + u"x");
    EXPECT_EQ(StoredUserName(header), "\xEF\xBF\xBDx");
    EXPECT_FALSE(SignInMatches(header, "\xEF\xBF\xBDx", "")) << "compared unit by unit";
}

}  // namespace
}  // namespace zirvan
