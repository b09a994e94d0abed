#include "calendar/date_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/message_table.h"

namespace zirvan {
namespace {

// The built-in set selects the Hebrew names; a set whose flag is 0 the English ones.
void UseHebrew() {
    FillMessageTable(BuiltInMessages());
}
void UseEnglish() {
    std::vector<std::string> english = BuiltInMessages();
    english[15] = "0";
    FillMessageTable(english);
}

class DateTextTest : public ::testing::Test {
  protected:
    void SetUp() override { UseHebrew(); }
    void TearDown() override { UseHebrew(); }
};

TEST_F(DateTextTest, YearTextDropsTheThousandsAndWritesFifteenAndSixteenApart) {
    const std::pair<int32_t, const char*> cases[] = {
        {5785, "תשפה"}, {5767, "תשסז"}, {5770, "תשע"}, {5800, "תת"},
        {5715, "תשטו"}, {5716, "תשטז"}, {5900, "תתק"}, {5000, ""},  // 5000 keeps its thousands
        {6000, ""},     {5001, "א"},    {0, ""},       {-5785, ""},
    };
    for (auto [year, text] : cases) {
        HDate d;
        d.Year = year;
        EXPECT_EQ(YearText(d), text) << year;
    }
}

TEST_F(DateTextTest, DateTextNamesAdarByTheKindOfYear) {
    EXPECT_EQ(DateText(HDate(5785, 1, 1)), "תשפה תשרי א");
    EXPECT_EQ(DateText(HDate(5784, 7, 14)), "תשפד אדר ב יד");  // leap year: Adar II
    EXPECT_EQ(DateText(HDate(5785, 7, 14)), "תשפה אדר יד");    // common year: Adar
    EXPECT_EQ(DateText(HDate(5784, 6, 14)), "תשפד אדר א יד");  // Adar I
    EXPECT_EQ(MonthYearText(HDate(5785, 2, 1)), "תשפה חשוון");
}

TEST_F(DateTextTest, TheEnglishInterfaceChangesMonthsAndNumeralsButNotTheYear) {
    UseEnglish();
    EXPECT_EQ(DateText(HDate(5785, 1, 1)), "תשפה Tishrei (1)א");
    EXPECT_EQ(DateText(HDate(5784, 7, 30)), "תשפד Adar II (30)ל");
    EXPECT_EQ(DateText(HDate(5784, 6, 1)), "תשפד Adar I (1)א");
    EXPECT_EQ(DateText(HDate(5785, 7, 1)), "תשפה Adar (1)א");
    EXPECT_EQ(DateText(HDate(5785, 4, 1)), "תשפה Tevet (1)א");
    EXPECT_EQ(GridDayText(HDate(5785, 2, 1), -1), "Tishrei (30)ל");
}

// The exported files keep the English spellings they have always had, whatever the window
// shows; in Hebrew they are the window's names.
TEST_F(DateTextTest, TheFilesKeepTheirEnglishSpellings) {
    UseEnglish();
    HDate date;
    ApplyFileLanguage(date);
    date.SetFromDayNumber(HDate(5784, 7, 29).DayNumber, false);
    EXPECT_EQ(DateText(date), "תשפד Adar (B) (29)כט");
    date.SetFromDayNumber(HDate(5784, 6, 1).DayNumber, false);
    EXPECT_EQ(DateText(date), "תשפד Adar A (1)א");
    date.SetFromDayNumber(HDate(5785, 4, 1).DayNumber, false);
    EXPECT_EQ(DateText(date), "תשפה Teves (1)א");
    UseHebrew();
    ApplyFileLanguage(date);
    EXPECT_EQ(DateText(date), "תשפה טבת א");
}

// The names of a language chosen by the caller (the window's set, the report's --language) do not
// follow the message table's flag, whichever way it reads.
TEST_F(DateTextTest, TheNamesOfAChosenLanguageIgnoreTheFlag) {
    const int64_t day = HDate(5784, 7, 14).DayNumber;  // 14 Adar II 5784, a Sunday
    for (const bool english : {false, true}) {
        if (english) {
            UseEnglish();
        } else {
            UseHebrew();
        }
        EXPECT_EQ(TableDateText(day, NameLanguage::Hebrew), "תשפד אדר ב יד");
        EXPECT_EQ(TableDateText(day, NameLanguage::English), "14 Adar II 5784");
        EXPECT_EQ(DateName(day, NameLanguage::Hebrew), "יד אדר ב תשפד");
        EXPECT_EQ(DateName(HDate(5785, 1, 30).DayNumber, NameLanguage::English), "30 Tishrei 5785");
        EXPECT_EQ(WeekdayName(Weekday(day), NameLanguage::English), "Sunday");
        EXPECT_EQ(WeekdayName(7, NameLanguage::Hebrew), "שבת");
        EXPECT_EQ(WeekdayName(0, NameLanguage::English), "");
        EXPECT_EQ(WeekdayName(8, NameLanguage::Hebrew), "");
        ChooseWeekdayNames(english ? NameLanguage::Hebrew : NameLanguage::English);
        EXPECT_STREQ(WeekdayNames[0], english ? "יום א" : "Sunday");
    }
    ChooseWeekdayNames();
}

// A date is a plain value: making it reads nothing of the language. Its texts follow the
// language in force when they are made, unless ApplyLanguage gave it a table of its own.
TEST_F(DateTextTest, TheLanguageIsAppliedWhereTheNamesAreProduced) {
    FillMessageTable({});  // before the table is filled the flag is 0: English
    const HDate made(5785, 1, 1);
    HDate applied(5785, 1, 1);
    ApplyLanguage(applied);
    EXPECT_EQ(made.MonthNames, nullptr);
    EXPECT_EQ(DateText(made), "תשפה Tishrei (1)א");

    UseHebrew();
    EXPECT_EQ(DateText(made), "תשפה תשרי א");
    EXPECT_EQ(GridDayText(made, 14), "תשרי טו");
    EXPECT_EQ(DayNumeral(15), "טו");
    // The applied table keeps its language, day numerals and all.
    EXPECT_EQ(DateText(applied), "תשפה Tishrei (1)א");
    EXPECT_EQ(GridDayText(applied, 14), "Tishrei (15)טו");
    ApplyLanguage(applied);
    EXPECT_EQ(MonthYearText(applied), "תשפה תשרי");
    EXPECT_EQ(DateText(applied), "תשפה תשרי א");
}

TEST_F(DateTextTest, GridDayTextNamesEachCellByItsOwnMonth) {
    struct Case {
        const char* why;
        HDate first;
        int32_t offset;
        const char* text;
    };
    const Case cases[] = {
        {"the day before Nisan of a common year", HDate(5785, 8, 1), -1, "אדר כט"},
        {"the day before Adar of a common year", HDate(5785, 7, 1), -1, "שבט ל"},
        {"the day before Adar II", HDate(5784, 7, 1), -1, "אדר א ל"},
        {"nothing before Tishri", HDate(5785, 1, 1), -1, ""},
        {"nothing after Elul", HDate(5785, 13, 1), 29, ""},
        {"Shevat + 30 in a common year is Adar", HDate(5785, 5, 1), 30, "אדר א"},
        {"Shevat + 30 in a leap year is Adar I", HDate(5784, 5, 1), 30, "אדר א א"},
        {"the 30th of Tishri before Cheshvan", HDate(5785, 2, 1), -1, "תשרי ל"},
        {"after a 29-day Cheshvan comes Kislev", HDate(5786, 2, 1), 29, "כסלו א"},
        {"inside the month", HDate(5785, 8, 1), 14, "ניסן טו"},
        {"the 30th of a 30-day month", HDate(5785, 8, 1), 29, "ניסן ל"},
        {"far beyond the month", HDate(5785, 8, 1), 400, "אייר "},
        {"far before", HDate(5785, 8, 1), -400, "אדר "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridDayText(c.first, c.offset), c.text) << c.why;
    }
}

TEST(MessageTable, LookupsBeforeAndAfterTheTableIsFilled) {
    FillMessageTable({});
    EXPECT_EQ(MessageText(1), "0");
    EXPECT_EQ(LanguageFlag(), 0);
    FillMessageTable(BuiltInMessages());
    ASSERT_EQ(BuiltInMessages().size(), 18u);
    EXPECT_EQ(LanguageFlag(), -1);
    EXPECT_EQ(MessageText(7), "התצורה החדשה לא תשמר.\\r\\nישנה בעיה בשמירה לדיסק.");
    EXPECT_EQ(MessageText(7).find('\n'), std::string::npos);
    EXPECT_EQ(MessageText(12), "שם או סיסמה שגויים ");
    EXPECT_EQ(MessageText(18), "0");
    EXPECT_EQ(MessageText(-1), "0");
    for (const char* notANumber : {"", "x", "12x", " 1", "99999999999"}) {
        std::vector<std::string> texts = BuiltInMessages();
        texts[15] = notANumber;
        FillMessageTable(texts);
        EXPECT_EQ(LanguageFlag(), 0) << notANumber;
    }
    FillMessageTable(BuiltInMessages());
}

}  // namespace
}  // namespace zirvan
