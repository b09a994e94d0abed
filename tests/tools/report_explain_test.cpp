// The report's --explain and compare, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::RecordBytes;
using test::RunReport;
using test::WriteFile;
using test::ZeroHeader;

constexpr int32_t kNisan1 = 45746;  // 1 Nisan 5785, 30 March 2025

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// The lines of text from the line that starts with from up to the next empty line.
std::string Section(const std::string& text, const std::string& from) {
    const size_t start = text.find(from);
    if (start == std::string::npos) {
        return {};
    }
    const size_t end = text.find("\n\n", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class ReportExplainTest : public ::testing::Test {
  protected:
    struct Seeing {
        int32_t day;
        int32_t onah;
    };
    void Write(std::initializer_list<Seeing> seeings) {
        std::string bytes = ZeroHeader();
        for (const Seeing& s : seeings) {
            bytes += RecordBytes(s.day, s.onah, 5, 0);
        }
        WriteFile(data_, bytes);
    }
    test::TempFolder folder_{false};
    const std::string data_ = folder_.File("seeings.ndd");
};

// A haflagah of 29 days fixed by four seeings: without --explain the output is what it always
// was; with it, JSON gains one "Reasons" member after the lists, one reason per record, and
// text a sentence under each row of the derived lists.
TEST_F(ReportExplainTest, ExplainAddsOneReasonPerRecordAndChangesNothingElse) {
    Write({{kNisan1, 0}, {kNisan1 + 28, 0}, {kNisan1 + 56, 0}, {kNisan1 + 84, 0}});
    const auto plain = RunReport({"compute", data_});
    const auto explained = RunReport({"compute", data_, "--explain"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(explained.exitCode, 0) << explained.err;
    const std::string tail = "\n}\n";
    ASSERT_GT(explained.out.size(), plain.out.size());
    EXPECT_EQ(explained.out.substr(0, plain.out.size() - tail.size()),
              plain.out.substr(0, plain.out.size() - tail.size()));
    EXPECT_EQ(Count(explained.out, "\"Reasons\": {"), 1u);
    // Every record of the three derived lists has its reason.
    const size_t derived = Count(plain.out, "{\"DayNumber\"") - 4;  // all but the four seeings
    EXPECT_EQ(Count(explained.out, "\"Text\": "), derived);
    EXPECT_NE(explained.out.find("\"FixedBy\": [0, 1, 2, 3]"), std::string::npos);
    // The haflagah of 29 days is counted from the first seeing and met by the three after it;
    // only the fixed vestot have matches.
    EXPECT_NE(explained.out.find("\"UprootedBy\": [], \"Matches\": [{\"Seeing\": 1, \"How\": "
                                 "\"exact\"}, {\"Seeing\": 2, \"How\": \"exact\"}, {\"Seeing\": 3, "
                                 "\"How\": \"exact\"}], \"Options\": []"),
              std::string::npos)
        << explained.out;
    const size_t unfixed =
        explained.out.find("\"UnfixedVestotList\": [", explained.out.find("\"Reasons\""));
    ASSERT_NE(unfixed, std::string::npos);
    EXPECT_EQ(explained.out.find("\"Matches\"", unfixed), std::string::npos);

    const auto text =
        RunReport({"compute", data_, "--format", "text", "--explain", "--language", "english"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const std::string kept = Section(text.out, "KeepingDaysList");
    EXPECT_NE(kept.find("\n\tfixed veset of 29 days, fixed by the seeings of 1 Nisan 5785, night, "
                        "29 Nisan 5785, night, 27 Iyar 5785, night and 26 Sivan 5785, night; "),
              std::string::npos)
        << kept;
    // Every row of the days to keep (after the title and the heading) has its sentence.
    const size_t lines = Count(kept, "\n");
    EXPECT_EQ(Count(kept, "\n\t"), (lines - 1) / 2) << kept;
    const auto hebrew = RunReport({"compute", data_, "--format", "text", "--explain"});
    EXPECT_NE(hebrew.out.find("\tוסת קבוע של 29 ימים, נקבע בראיות של א ניסן תשפה, לילה"),
              std::string::npos);
    // Without --explain the text is as it was.
    const auto plainText = RunReport({"compute", data_, "--format", "text"});
    EXPECT_EQ(Count(plainText.out, "\n\t"), 0u);
}

// Three seeings: 1 Nisan, 1 Iyar (a haflagah of 31 days) and 21 Iyar (a shorter one of 21).
// A custom where a short haflagah cancels a long one (part of the Eastern communities) keeps
// no haflagah of 31 from the last seeing; the others keep it on the night of 22 Sivan, and the
// line is marked. That custom keeps no Or Zarua, so the Or Zarua onot are marked too, and the
// days all customs keep are not.
TEST_F(ReportExplainTest, CompareMarksTheOnotOnWhichTheCustomsDiffer) {
    Write({{kNisan1, 0}, {kNisan1 + 30, 0}, {kNisan1 + 50, 1}});
    const auto result = RunReport({"compare", data_});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string haflagah31 = "* 2025-06-18\tתשפה סיוון כב\tnight\tמרחק ימים-וסת הפלגה";
    for (const int custom : {0, 1, 3, 4}) {
        const std::string section = Section(result.out, "Custom " + std::to_string(custom) + ":");
        SCOPED_TRACE(section);
        EXPECT_NE(section.find(haflagah31), std::string::npos);
        EXPECT_NE(section.find("* 2025-05-27\tתשפה אייר כט\tday\tOr Zarua"), std::string::npos);
        EXPECT_NE(section.find("\n  2025-05-28\tתשפה סיוון א\tnight\tווסת החודש"),
                  std::string::npos);
    }
    const std::string eastern = Section(result.out, "Custom 2:");
    EXPECT_EQ(eastern.find("2025-06-18\tתשפה סיוון כב\tnight"), std::string::npos) << eastern;
    EXPECT_EQ(eastern.find("Or Zarua"), std::string::npos) << eastern;
    EXPECT_NE(eastern.find("\n  2025-05-28\tתשפה סיוון א\tnight"), std::string::npos) << eastern;

    const auto json = RunReport({"compare", data_, "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(Count(json.out, "{\"Custom\": "), 5u);
    // That night is kept by the haflagah and, over the whole day, by the average onah of day 31
    // seen in its day onah: both kinds are named, the average's once.
    EXPECT_NE(json.out.find("{\"DayNumber\": 45826, \"Date\": \"2025-06-18\", \"Onah\": 0, "
                            "\"VesetKinds\": [1, 5], \"OrZarua\": false, \"Differs\": true}"),
              std::string::npos);
}

bool HasHebrewLetter(const std::string& text) {
    // The Hebrew letters alef to tav are U+05D0..U+05EA: 0xD7 0x90..0xAA in UTF-8.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead == 0xD7 && next >= 0x90 && next <= 0xAA) {
            return true;
        }
    }
    return false;
}

// The fields of a line of a table, split at its tabs.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// Each line of text that begins with a civil date (a row of a table), leading marks dropped.
std::vector<std::string> TableRows(const std::string& text) {
    std::vector<std::string> rows;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        const size_t first = line.find_first_not_of("* ");
        if (first != std::string::npos && line.compare(first, 2, "20") == 0 &&
            line.find('\t') != std::string::npos) {
            rows.push_back(line.substr(first));
        }
    }
    return rows;
}

// --language english names the tables' Hebrew dates, weekdays, onot, kinds and statuses in
// English in compute, whatif and compare, row by row; Hebrew is what is printed unless English is
// asked for, and the JSON, which carries codes, is the same in either language.
TEST_F(ReportExplainTest, TheEnglishTablesHaveNoHebrewLetterAndTheDefaultStaysHebrew) {
    // A haflagah of 30 days fixed, a seeing by day after it, one not for calculation at the end.
    std::string bytes = ZeroHeader();
    for (int k = 0; k < 4; ++k) {
        bytes += RecordBytes(kNisan1 + 29 * k, 0, 5, 0);
    }
    bytes += RecordBytes(kNisan1 + 29 * 3 + 12, 1, 5, 0);
    bytes += RecordBytes(kNisan1 + 29 * 3 + 20, 0, 3, 1);
    WriteFile(data_, bytes);

    const struct {
        std::vector<std::string> args;
        std::vector<size_t> named;  // the fields of a row that hold names
    } runs[] = {
        {{"compute", data_, "--format", "text"}, {1, 2, 3, 5}},
        {{"compute", data_, "--format", "text", "--explain", "--place",
          "31.7767,35.2345,Asia/Jerusalem"},
         {1, 2, 3, 5}},
        {{"whatif", data_, "--add", "2025-08-01:day", "--format", "text"}, {1, 2, 4}},
        {{"compare", data_}, {1, 2, 3}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.args.front() + " " + run.args.back());
        const auto plain = RunReport(run.args);
        ASSERT_EQ(plain.exitCode, 0) << plain.err;
        std::vector<std::string> args = run.args;
        args.insert(args.end(), {"--language", "hebrew"});
        EXPECT_EQ(RunReport(args).out, plain.out);  // Hebrew is the default
        args.back() = "english";
        const auto english = RunReport(args);
        ASSERT_EQ(english.exitCode, 0) << english.err;
        const std::vector<std::string> rows = TableRows(english.out);
        ASSERT_EQ(rows.size(), TableRows(plain.out).size());
        ASSERT_FALSE(rows.empty());
        bool hebrewBefore = false;
        for (size_t r = 0; r < rows.size(); ++r) {
            const std::vector<std::string> fields = Fields(rows[r]);
            const std::vector<std::string> before = Fields(TableRows(plain.out)[r]);
            for (const size_t f : run.named) {
                if (f >= fields.size()) {
                    continue;  // the times table names its onah only
                }
                EXPECT_FALSE(HasHebrewLetter(fields[f])) << rows[r];
                hebrewBefore = hebrewBefore || HasHebrewLetter(before[f]);
            }
            EXPECT_EQ(fields.front(), before.front());  // the civil date, in either language
        }
        EXPECT_TRUE(hebrewBefore);
        if (run.args.front() == "compute") {
            // The reasons under the rows are English too.
            EXPECT_FALSE(HasHebrewLetter(english.out)) << english.out.substr(0, 2000);
        }
    }
    const auto first = RunReport({"compute", data_, "--format", "text", "--language", "english"});
    EXPECT_NE(first.out.find("\n2025-03-30\t1 Nisan 5785\tSunday\tnight\t0\tregular\n"),
              std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("\tnot for calculation\n"), std::string::npos);
    EXPECT_NE(first.out.find("\thaflagah, fixed"), std::string::npos);

    for (const std::vector<std::string>& json : {std::vector<std::string>{"compute", data_},
                                                 {"compute", data_, "--explain"},
                                                 {"whatif", data_, "--add", "2025-08-01:day"},
                                                 {"compare", data_, "--format", "json"}}) {
        std::vector<std::string> english = json;
        english.insert(english.end(), {"--language", "english"});
        const auto plain = RunReport(json);
        const auto named = RunReport(english);
        ASSERT_EQ(named.exitCode, 0) << named.err;
        if (json.back() == "--explain") {
            // The reasons' texts are English; every other byte is the same.
            EXPECT_EQ(named.out.substr(0, named.out.find("\"Reasons\"")),
                      plain.out.substr(0, plain.out.find("\"Reasons\"")));
        } else {
            EXPECT_EQ(named.out, plain.out);
        }
    }
}

TEST_F(ReportExplainTest, BadArgumentsExit2AndAnUnreadableFileExits1) {
    Write({{kNisan1, 0}});
    const std::vector<std::vector<std::string>> bad = {
        {"compare"},
        {"compare", data_, data_},
        {"compare", data_, "--format"},
        {"compare", data_, "--format", "xml"},
        {"compare", data_, "--explain"},
        {"compute", data_, "--explain", "--language", "french"},
        {"compute", data_, "--explain", "--language"},
        {"compute", data_, "--language", "English"},
        {"compare", data_, "--language", "french"},
        {"compare", data_, "--language"},
        {"whatif", data_, "--add", "2025-05-01:night", "--language", "hebrew english"},
    };
    for (const auto& args : bad) {
        const auto result = RunReport(args);
        EXPECT_EQ(result.exitCode, 2) << args.back();
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find("usage:"), std::string::npos) << result.err;
    }
    for (const std::string& path : {folder_.File("missing.ndd"), folder_.Path()}) {
        const auto result = RunReport({"compare", path});
        EXPECT_EQ(result.exitCode, 1) << path;
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find("cannot open the data file"), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace zirvan
