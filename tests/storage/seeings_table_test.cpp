#include "storage/seeings_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../../fuzz/table_input.h"
#include "calendar/civil_date.h"
#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "engine/netuni_day.h"
#include "engine/scenario.h"
#include "her_record.h"
#include "storage/export.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::Heb;

const std::string kBom = "\xEF\xBB\xBF";
const std::string kHeader = "civil date,Hebrew date,day number,onah,length,kind\r\n";

// The years the entry dialog offers, 5767..5810.
DayRange DialogYears() {
    return {NewYearDay(5767), NewYearDay(5811) - 1};
}

struct Seeing {
    int32_t dayNumber;
    int32_t onah;
    int32_t length;
    int32_t kind;
};

void Fill(ListDays& list, const std::vector<Seeing>& seeings) {
    for (const Seeing& s : seeings) {
        auto* day = new NetuniDay;
        MakeSeeing(*day, s.dayNumber, s.onah, s.length);
        day->SeeingKind = s.kind;
        AddSorted(list, day);
    }
}

std::string Describe(const ImportProblem& problem) {
    return "line " + std::to_string(problem.Line) + " problem " +
           std::to_string(static_cast<int>(problem.Kind)) + " value '" + problem.Value + "'";
}

std::string Describe(const SeeingsImport& read) {
    std::string text = "file problem " + std::to_string(static_cast<int>(read.File)) + ", " +
                       std::to_string(read.Seeings.size()) + " seeings";
    for (const ImportProblem& problem : read.Problems) {
        text += "; " + Describe(problem);
    }
    return text;
}

// A history with every kind, both onot and the shortest and longest lengths.
const std::vector<Seeing> kEveryKind = {
    {Heb(5767, 1, 1), 0, 1, KindRegular},    // the first day the dialog offers
    {Heb(5784, 6, 30), 1, 60, KindRegular},  // 30 Adar I of a leap year
    {Heb(5785, 1, 1), 0, 5, KindNotForCalculation},
    {Heb(5785, 1, 1), 1, 7, KindRegular},  // the same date, the other onah
    {Heb(5785, 3, 12), 1, 60, KindBirth},
    {Heb(5810, 13, 29), 1, 1, KindBirth},  // the last day the dialog offers
};

class SeeingsTableTest : public test::EngineTest {};

TEST_F(SeeingsTableTest, TheTableIsUtf8WithAHeaderAndOneCrLfRecordPerSeeing) {
    ListDays list(4);
    Fill(list, {{45568, 0, 5, KindRegular}, {45597, 1, 60, KindNotForCalculation}});
    EXPECT_EQ(SeeingsTableText(list, TableLanguage::English),
              kBom + kHeader +
                  "2024-10-03,תשפה תשרי א,45568,night,5,regular\r\n"
                  "2024-11-01,תשפה תשרי ל,45597,day,60,not for calculation\r\n");
    EXPECT_EQ(SeeingsTableText(list, TableLanguage::Hebrew),
              kBom +
                  "תאריך לועזי,תאריך עברי,מספר יום,עונה,אורך,סוג\r\n"
                  "2024-10-03,תשפה תשרי א,45568,לילה,5,רגיל\r\n"
                  "2024-11-01,תשפה תשרי ל,45597,יום,60,ראיה לא לחישוב\r\n");
}

TEST_F(SeeingsTableTest, ADamagedRecordIsWrittenAsItsNumberAndRefusedOnReading) {
    ListDays list(2);
    Fill(list, {{45568, 7, 0, 9}});
    const std::string text = SeeingsTableText(list, TableLanguage::English);
    EXPECT_NE(text.find(",45568,7,0,9\r\n"), std::string::npos) << text;
    const SeeingsImport read = ReadSeeingsTable(text, DialogYears());
    ASSERT_EQ(read.Problems.size(), 1u) << Describe(read);
    EXPECT_EQ(read.Problems[0].Kind, LineProblem::BadOnah);
    EXPECT_EQ(read.Problems[0].Value, "7");
}

TEST_F(SeeingsTableTest, EverySeeingComesBackFieldByFieldInEitherLanguage) {
    for (const TableLanguage language : {TableLanguage::English, TableLanguage::Hebrew}) {
        ListDays original(8);
        Fill(original, kEveryKind);
        const SeeingsImport read =
            ReadSeeingsTable(SeeingsTableText(original, language), DialogYears());
        ASSERT_EQ(read.File, TableFileProblem::None);
        ASSERT_TRUE(read.Problems.empty()) << Describe(read);
        EXPECT_FALSE(read.OwnExport);
        ListDays empty(8);
        const ImportPlan plan = PlanImport(read, empty);
        ASSERT_EQ(plan.New.size(), kEveryKind.size());
        AddSeeings(empty, plan.New);
        ASSERT_EQ(empty.Count(), original.Count());
        for (int i = 0; i < original.Count(); ++i) {
            EXPECT_EQ(test::Describe(empty[i]), test::Describe(original[i]));
            EXPECT_EQ(empty[i].SeeingLength, original[i].SeeingLength);
            EXPECT_EQ(empty[i].SeeingKind, original[i].SeeingKind);
            EXPECT_EQ(read.Seeings[static_cast<size_t>(i)].Line, i + 2);
        }
    }
}

// Python's csv module, an independent reader of RFC 4180, reads the file: one line per record,
// fields joined by '|', then whether every record ended in CR LF.
std::string ReadWithPython(const std::string& path) {
    const std::string command =
        "/usr/bin/python3 -c \"import csv, sys\n"
        "raw = open(sys.argv[1], 'rb').read()\n"
        "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8-sig'), "
        "strict=True))\n"
        "for row in rows: print('|'.join(row))\n"
        "print(raw.startswith(b'\\xef\\xbb\\xbf'), raw.count(b'\\r\\n') == len(rows), "
        "raw.count(b'\\n') == len(rows))\" " +
        path;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return "no python";
    }
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    pclose(pipe);
    return out;
}

TEST_F(SeeingsTableTest, AnIndependentCsvReaderReadsTheSameFields) {
    test::TempFolder folder;
    ListDays list(8);
    Fill(list, kEveryKind);
    const std::string path = folder.File("seeings.csv");
    test::WriteFile(path, SeeingsTableText(list, TableLanguage::English));
    std::string expected = "civil date|Hebrew date|day number|onah|length|kind\n";
    for (int i = 0; i < list.Count(); ++i) {
        const NetuniDay& d = list[i];
        HDate hebrew;
        hebrew.SetFromDayNumber(d.DayNumber);
        expected += IsoDateText(CivilFromDayNumber(d.DayNumber)) + "|" + DateText(hebrew) + "|" +
                    std::to_string(d.DayNumber) + "|" + kOnahNames[d.Onah].English + "|" +
                    std::to_string(d.SeeingLength) + "|" + kSeeingKindNames[d.SeeingKind].English +
                    "\n";
    }
    expected += "True True True\n";
    EXPECT_EQ(ReadWithPython(path), expected);
}

TEST_F(SeeingsTableTest, TheProgramsOwnExportIsReadAsRegularSeeingsOfFiveDays) {
    ListDays list(8);
    Fill(list, kEveryKind);
    const SeeingsImport read = ReadSeeingsTable(ExportText(list), DialogYears());
    ASSERT_TRUE(read.OwnExport);
    ASSERT_TRUE(read.Problems.empty()) << Describe(read);
    ASSERT_EQ(read.Seeings.size(), kEveryKind.size());
    for (int i = 0; i < list.Count(); ++i) {
        const TableSeeing& s = read.Seeings[static_cast<size_t>(i)];
        EXPECT_EQ(s.DayNumber, list[i].DayNumber);
        EXPECT_EQ(s.Onah, list[i].Onah);
        EXPECT_EQ(s.SeeingLength, 5);
        EXPECT_EQ(s.SeeingKind, KindRegular);
        EXPECT_EQ(s.Line, i + 2);  // after the title line
    }
}

TEST_F(SeeingsTableTest, TheExportFileBesideTheDataFileIsReadFromTheDisk) {
    test::TempFolder folder;
    ListDays seeings(8);
    Fill(seeings, kEveryKind);
    ASSERT_TRUE(ExportSeeings(test::HerPlainRecord(), seeings, folder.File("Net.ndd")));
    const SeeingsImport read = ReadSeeingsFile(folder.File("Net.ndd.csv"), DialogYears());
    EXPECT_TRUE(read.OwnExport);
    EXPECT_EQ(read.Seeings.size(), kEveryKind.size()) << Describe(read);
}

TEST_F(SeeingsTableTest, BadLinesOfTheOwnExportGiveTheirLineAndReason) {
    const std::u16string lines =
        u"FloatData\tמרחק\t תאריך עברי\t עונה \r\n"
        u"45568\t30\tתשפה תשרי א\tלילה\r\n"
        u"abc\t30\tx\tיום\r\n"
        u"45568\t30\r\n"
        u"45568\t30\tx\tבוקר\r\n"
        u"1\t30\tx\tיום\r\n";
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : lines) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    const SeeingsImport read = ReadSeeingsTable(bytes, DialogYears());
    ASSERT_EQ(read.Seeings.size(), 1u);
    ASSERT_EQ(read.Problems.size(), 4u) << Describe(read);
    EXPECT_EQ(Describe(read.Problems[0]), Describe({3, LineProblem::BadDayNumber, "abc"}));
    EXPECT_EQ(Describe(read.Problems[1]), Describe({4, LineProblem::TooFewFields, "2"}));
    EXPECT_EQ(Describe(read.Problems[2]), Describe({5, LineProblem::BadOnah, "בוקר"}));
    EXPECT_EQ(Describe(read.Problems[3]), Describe({6, LineProblem::DateOutOfRange, "1"}));
}

// Each line after the header, on its own: the seeing read, or the one problem it gives.
TEST_F(SeeingsTableTest, EachBadLineGivesOneProblemWithItsValue) {
    struct Case {
        const char* why;
        std::string line;
        bool read;
        LineProblem problem;
        std::string value;
    };
    const std::string longWord(100, 'x');
    const Case cases[] = {
        {"a good line", "2024-10-03,x,45568,night,5,regular", true, {}, ""},
        {"blanks and capitals", " 2024-10-03 , x , 45568 , NIGHT , 5 , Regular ", true, {}, ""},
        {"Hebrew words", "2024-10-03,x,45568,יום,1,תאריך לידה", true, {}, ""},
        {"the day number alone", ",x,45568,night,5,regular", true, {}, ""},
        {"the civil date alone", "2024-10-03,x,,night,60,birth", true, {}, ""},
        {"extra fields are ignored", "2024-10-03,x,45568,night,5,regular,a note", true, {}, ""},
        {"five fields", "2024-10-03,x,45568,night,5", false, LineProblem::TooFewFields, "5"},
        {"one field", "2024-10-03", false, LineProblem::TooFewFields, "1"},
        {"before the first year", "1990-01-01,x,,night,5,regular", false,
         LineProblem::DateOutOfRange, "1990-01-01"},
        {"after the last year", "2051-01-01,x,,night,5,regular", false, LineProblem::DateOutOfRange,
         "2051-01-01"},
        {"a day number beyond 32 bits", ",x,99999999999,night,5,regular", false,
         LineProblem::DateOutOfRange, "99999999999"},
        {"a local date format", "03/10/2024,x,,night,5,regular", false, LineProblem::BadDate,
         "03/10/2024"},
        {"no such day", "2023-02-29,x,,night,5,regular", false, LineProblem::BadDate, "2023-02-29"},
        {"no date at all", ",x,,night,5,regular", false, LineProblem::BadDate, ""},
        {"a day number with a letter", "2024-10-03,x,4556a,night,5,regular", false,
         LineProblem::BadDayNumber, "4556a"},
        {"a day number of another date", "2024-10-03,x,45569,night,5,regular", false,
         LineProblem::DayNumberMismatch, "45569"},
        {"an onah of another name", "2024-10-03,x,,evening,5,regular", false, LineProblem::BadOnah,
         "evening"},
        {"an onah as a number", "2024-10-03,x,,1,5,regular", false, LineProblem::BadOnah, "1"},
        {"length 0", "2024-10-03,x,,day,0,regular", false, LineProblem::BadLength, "0"},
        {"length 61", "2024-10-03,x,,day,61,regular", false, LineProblem::BadLength, "61"},
        {"a length in words", "2024-10-03,x,,day,five,regular", false, LineProblem::BadLength,
         "five"},
        {"a fractional length", "2024-10-03,x,,day,5.5,regular", false, LineProblem::BadLength,
         "5.5"},
        {"no length", "2024-10-03,x,,day,,regular", false, LineProblem::BadLength, ""},
        {"a kind of another name", "2024-10-03,x,,day,5,normal", false, LineProblem::BadKind,
         "normal"},
        {"a kind as a number", "2024-10-03,x,,day,5,2", false, LineProblem::BadKind, "2"},
        {"Latin-1 bytes", "2024-10-03,\xE9t\xE9,,night,5,regular", false, LineProblem::NotUtf8, ""},
        {"an encoded surrogate", "2024-10-03,\xED\xA0\x80,,night,5,regular", false,
         LineProblem::NotUtf8, ""},
        {"text after a closing quote", "\"2024-10-03\"x,x,,night,5,regular", false,
         LineProblem::TextAfterQuote, ""},
        {"a quote never closed", "2024-10-03,\"x,,night,5,regular", false,
         LineProblem::UnclosedQuote, ""},
        {"a long value is cut for the message", "2024-10-03,x,," + longWord + ",5,regular", false,
         LineProblem::BadOnah, std::string(40, 'x') + "…"},
    };
    for (const Case& c : cases) {
        const SeeingsImport read = ReadSeeingsTable(kHeader + c.line + "\r\n", DialogYears());
        EXPECT_EQ(read.File, TableFileProblem::None) << c.why;
        if (c.read) {
            EXPECT_EQ(read.Seeings.size(), 1u) << c.why << ": " << Describe(read);
            EXPECT_TRUE(read.Problems.empty()) << c.why << ": " << Describe(read);
            continue;
        }
        EXPECT_TRUE(read.Seeings.empty()) << c.why;
        ASSERT_EQ(read.Problems.size(), 1u) << c.why << ": " << Describe(read);
        EXPECT_EQ(Describe(read.Problems[0]), Describe({2, c.problem, c.value})) << c.why;
    }
}

// A table made by hand may add a column of times; it is read only where the header names it.
TEST_F(SeeingsTableTest, AColumnOfTimesIsReadWhereTheHeaderNamesIt) {
    struct Case {
        const char* why;
        std::string header;
        std::string line;
        LineProblem problem;  // when value is not "read"
        std::string value;    // "read", or the problem's value
        int32_t time;
        bool onahGiven;
        int32_t onah;
    };
    const std::string timed = "civil date,Hebrew date,day number,onah,length,kind,time\r\n";
    const std::string hebrewTimed = "תאריך לועזי,תאריך עברי,מספר יום,עונה,אורך,סוג,הערה,שעה\r\n";
    const Case cases[] = {
        {"a time and an onah",
         timed,
         "2024-10-03,x,,day,5,regular,13:05",
         {},
         "read",
         785,
         true,
         1},
        {"a time and a blank onah",
         timed,
         "2024-10-03,x,,,5,regular,7:30",
         {},
         "read",
         450,
         false,
         0},
        {"midnight and the last minute",
         timed,
         "2024-10-03,x,,,5,regular,00:00",
         {},
         "read",
         0,
         false,
         0},
        {"the last minute",
         timed,
         "2024-10-03,x,,night,5,regular,23:59",
         {},
         "read",
         1439,
         true,
         0},
        {"no time: the onah is needed",
         timed,
         "2024-10-03,x,,day,5,regular,",
         {},
         "read",
         kNoTime,
         true,
         1},
        {"the Hebrew title after a note",
         hebrewTimed,
         "2024-10-03,x,,,5,רגיל,הערה,18:40",
         {},
         "read",
         1120,
         false,
         0},
        {"blank onah and no time", timed, "2024-10-03,x,,,5,regular,", LineProblem::BadOnah, "", 0,
         false, 0},
        {"no column of times in the header", kHeader, "2024-10-03,x,,,5,regular,18:40",
         LineProblem::BadOnah, "", 0, false, 0},
        {"hour 24", timed, "2024-10-03,x,,,5,regular,24:00", LineProblem::BadTime, "24:00", 0,
         false, 0},
        {"minute 60", timed, "2024-10-03,x,,,5,regular,12:60", LineProblem::BadTime, "12:60", 0,
         false, 0},
        {"seconds", timed, "2024-10-03,x,,,5,regular,12:30:00", LineProblem::BadTime, "12:30:00", 0,
         false, 0},
        {"a twelve-hour clock", timed, "2024-10-03,x,,,5,regular,6:30 pm", LineProblem::BadTime,
         "6:30 pm", 0, false, 0},
        {"a sign", timed, "2024-10-03,x,,,5,regular,+1:30", LineProblem::BadTime, "+1:30", 0, false,
         0},
        {"one digit of minutes", timed, "2024-10-03,x,,,5,regular,12:5", LineProblem::BadTime,
         "12:5", 0, false, 0},
        {"a dot", timed, "2024-10-03,x,,,5,regular,12.30", LineProblem::BadTime, "12.30", 0, false,
         0},
    };
    for (const Case& c : cases) {
        const SeeingsImport read = ReadSeeingsTable(c.header + c.line + "\r\n", DialogYears());
        if (c.value == "read") {
            ASSERT_EQ(read.Seeings.size(), 1u) << c.why << ": " << Describe(read);
            EXPECT_EQ(read.Seeings[0].Time, c.time) << c.why;
            EXPECT_EQ(read.Seeings[0].OnahGiven, c.onahGiven) << c.why;
            if (c.onahGiven) {
                EXPECT_EQ(read.Seeings[0].Onah, c.onah) << c.why;
            }
            EXPECT_EQ(read.Seeings[0].DayNumber, DayNumberFromCivil(2024, 10, 3)) << c.why;
            continue;
        }
        EXPECT_TRUE(read.Seeings.empty()) << c.why;
        ASSERT_EQ(read.Problems.size(), 1u) << c.why << ": " << Describe(read);
        EXPECT_EQ(Describe(read.Problems[0]), Describe({2, c.problem, c.value})) << c.why;
    }
}

// A seeing whose onah is still to be chosen cannot be matched with the list or the file yet:
// it is always offered.
TEST_F(SeeingsTableTest, ASeeingWithoutItsOnahIsAlwaysOffered) {
    ListDays list(8);
    Fill(list, {{static_cast<int32_t>(DayNumberFromCivil(2024, 10, 3)), 0, 5, KindRegular}});
    const SeeingsImport read = ReadSeeingsTable(
        "civil date,Hebrew date,day number,onah,length,kind,time\r\n"
        "2024-10-03,x,,night,5,regular,\r\n"
        "2024-10-03,x,,,5,regular,18:40\r\n"
        "2024-10-03,x,,,5,regular,18:41\r\n",
        DialogYears());
    ASSERT_EQ(read.Seeings.size(), 3u) << Describe(read);
    const ImportPlan plan = PlanImport(read, list);
    EXPECT_EQ(plan.AlreadyInList, 1);
    EXPECT_EQ(plan.RepeatedInFile, 0);
    ASSERT_EQ(plan.New.size(), 2u);
    EXPECT_EQ(plan.New[0].Line, 3);
    EXPECT_EQ(plan.New[1].Line, 4);
}

TEST_F(SeeingsTableTest, AFileThatIsNoTableIsRefusedWhole) {
    struct Case {
        const char* why;
        std::string bytes;
        TableFileProblem problem;
    };
    const Case cases[] = {
        {"no byte", "", TableFileProblem::Empty},
        {"a byte order mark alone", kBom, TableFileProblem::Empty},
        {"blank lines", "\r\n\n,,,,,\r\n", TableFileProblem::Empty},
        {"UTF-16LE of another table",
         std::string("\xFF\xFE"
                     "a\0,\0b\0",
                     8),
         TableFileProblem::Utf16NotExport},
        {"UTF-16BE", std::string("\xFE\xFF\0F\0l\0o\0a\0t", 12), TableFileProblem::Utf16NotExport},
        {"UTF-16 without a byte order mark", std::string("2\0000\0002\0", 6),
         TableFileProblem::NotText},
        {"a data file of seeings", std::string("\x90\0\0\0", 4) + std::string(140, '\0'),
         TableFileProblem::NotText},
        {"one byte over the limit", std::string(kMaxTableBytes + 1, 'a'),
         TableFileProblem::TooLarge},
    };
    for (const Case& c : cases) {
        const SeeingsImport read = ReadSeeingsTable(c.bytes, DialogYears());
        EXPECT_EQ(read.File, c.problem) << c.why;
        EXPECT_TRUE(read.Seeings.empty()) << c.why;
        EXPECT_TRUE(read.Problems.empty()) << c.why;
    }
    // The header alone is a table without seeings: nothing to add, nothing wrong.
    const SeeingsImport header = ReadSeeingsTable(kBom + kHeader, DialogYears());
    EXPECT_EQ(header.File, TableFileProblem::None);
    EXPECT_TRUE(header.Seeings.empty());
}

TEST_F(SeeingsTableTest, QuotedFieldsMaySpanLinesAndLineNumbersStayPhysical) {
    const std::string text = kHeader +
                             "\"2024-10-03\",\"a \"\"quoted\"\" note, with a comma\",45568,night,"
                             "5,regular\r\n"
                             "2024-10-10,\"two\r\nlines\",45575,day,5,regular\r\n"
                             "2024-10-20,x,45585,nigh,5,regular\r\n";
    const SeeingsImport read = ReadSeeingsTable(text, DialogYears());
    ASSERT_EQ(read.Seeings.size(), 2u) << Describe(read);
    EXPECT_EQ(read.Seeings[0], (TableSeeing{2, 45568, 0, 5, KindRegular}));
    EXPECT_EQ(read.Seeings[1], (TableSeeing{3, 45575, 1, 5, KindRegular}));
    ASSERT_EQ(read.Problems.size(), 1u);
    EXPECT_EQ(Describe(read.Problems[0]), Describe({5, LineProblem::BadOnah, "nigh"}));
}

// LibreOffice Calc saves the table again with every text quoted, LF line ends and no byte
// order mark (as it did with a file this program wrote).
TEST_F(SeeingsTableTest, ATableSavedAgainBySpreadsheetReadsTheSame) {
    const std::string saved =
        "\"תאריך לועזי\",\"תאריך עברי\",\"מספר יום\",\"עונה\",\"אורך\",\"סוג\"\n"
        "2024-08-07,\"תשפד אב ג\",45511,\"לילה\",5,\"רגיל\"\n"
        "2024-09-05,\"תשפד אלול ב\",45540,\"יום\",60,\"תאריך לידה\"\n";
    EXPECT_EQ(
        ReadSeeingsTable(saved, DialogYears()).Seeings,
        (std::vector<TableSeeing>{{2, 45511, 0, 5, KindRegular}, {3, 45540, 1, 60, KindBirth}}));
}

TEST_F(SeeingsTableTest, SemicolonsTabsAndBareLineEndsAreReadToo) {
    const std::string semicolons =
        "תאריך לועזי;תאריך עברי;מספר יום;עונה;אורך;סוג\n2024-10-03;x;45568;לילה;5;רגיל\n";
    const std::string tabs = "2024-10-03\tx\t45568\tday\t5\tbirth\r";
    EXPECT_EQ(ReadSeeingsTable(semicolons, DialogYears()).Seeings,
              (std::vector<TableSeeing>{{2, 45568, 0, 5, KindRegular}}));
    EXPECT_EQ(ReadSeeingsTable(tabs, DialogYears()).Seeings,
              (std::vector<TableSeeing>{{1, 45568, 1, 5, KindBirth}}));
}

TEST_F(SeeingsTableTest, RowsAndProblemsStopAtTheirLimits) {
    std::string many = kHeader;
    for (int i = 0; i < kMaxTableRows + 10; ++i) {
        many += "2024-10-03,x,45568,night,5,regular\r\n";
    }
    const SeeingsImport rows = ReadSeeingsTable(many, DialogYears());
    EXPECT_EQ(rows.Seeings.size(), static_cast<size_t>(kMaxTableRows));
    ASSERT_EQ(rows.Problems.size(), 1u);
    EXPECT_EQ(Describe(rows.Problems[0]),
              Describe({kMaxTableRows + 2, LineProblem::TooManyRows, "5000"}));

    std::string bad = kHeader;
    for (size_t i = 0; i < kMaxProblemsKept + 50; ++i) {
        bad += "2024-10-03,x,45568,night,0,regular\r\n";
    }
    const SeeingsImport problems = ReadSeeingsTable(bad, DialogYears());
    EXPECT_EQ(problems.Problems.size(), kMaxProblemsKept);
    EXPECT_EQ(problems.MoreProblems, 50);
}

TEST_F(SeeingsTableTest, TheSameFileTwiceAddsNothingTheSecondTime) {
    ListDays list(8);
    Fill(list, {{45568, 0, 5, KindRegular}});
    const std::string text = kHeader +
                             "2024-10-03,x,45568,night,5,regular\r\n"  // in the list
                             "2024-10-03,x,45568,day,5,regular\r\n"    // the other onah: new
                             "2024-10-10,x,45575,night,5,regular\r\n"  // new
                             "2024-10-10,x,45575,night,9,birth\r\n";   // the same day and onah
    const SeeingsImport read = ReadSeeingsTable(text, DialogYears());
    const ImportPlan first = PlanImport(read, list);
    EXPECT_EQ(first.New.size(), 2u);
    EXPECT_EQ(first.AlreadyInList, 1);
    EXPECT_EQ(first.RepeatedInFile, 1);
    AddSeeings(list, first.New);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[2].DayNumber, 45575);
    EXPECT_EQ(list[2].SeeingLength, 5);  // the first of the two lines of that day and onah

    const ImportPlan second = PlanImport(read, list);
    EXPECT_TRUE(second.New.empty());
    EXPECT_EQ(second.AlreadyInList, 4);
}

TEST_F(SeeingsTableTest, FilesThatCannotBeReadOrAreTooLargeAreRefusedWithoutWaiting) {
    test::TempFolder folder;
    const DayRange range = DialogYears();
    EXPECT_EQ(ReadSeeingsFile(folder.File("missing.csv"), range).File,
              TableFileProblem::Unreadable);
    EXPECT_EQ(ReadSeeingsFile(folder.Path(), range).File, TableFileProblem::Unreadable);
    const std::string fifo = folder.File("pipe.csv");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadSeeingsFile(fifo, range).File, TableFileProblem::Unreadable);
    // A sparse file of 4 GiB: only what the limit allows is read.
    const std::string huge = folder.File("huge.csv");
    test::WriteFile(huge, kHeader);
    ASSERT_EQ(truncate(huge.c_str(), off_t{1} << 32), 0);
    EXPECT_EQ(ReadSeeingsFile(huge, range).File, TableFileProblem::TooLarge);
    const std::string good = folder.File("good.csv");
    test::WriteFile(good, kHeader + "2024-10-03,x,45568,night,5,regular\r\n");
    EXPECT_EQ(ReadSeeingsFile(good, range).Seeings.size(), 1u);
}

// The fuzzer's seeds and its kept inputs, through the fuzzer's own checks.
TEST_F(SeeingsTableTest, EveryKeptInputPassesTheFuzzersChecks) {
    std::vector<std::string> inputs;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ZIRVAN_FUZZ_CORPUS) + "-table", error)) {
        inputs.push_back(entry.path().string());
    }
    ASSERT_GE(inputs.size(), 4u) << "the seeds of the table fuzzer are missing";
    for (const std::string& input : inputs) {
        const std::string bytes = test::ReadFile(input);
        EXPECT_EQ(fuzz::RunTableInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                  "")
            << input;
    }
}

}  // namespace
}  // namespace zirvan
