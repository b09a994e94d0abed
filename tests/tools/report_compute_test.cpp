#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/recompute.h"
#include "engine/scenario.h"
#include "storage/data_file.h"
#include "storage/definitions_file.h"
#include "storage/record/record.h"
#include "storage/storage_files.h"
#include "test_support.h"
#include "tools/report_json.h"

namespace zirvan {
namespace {

using test::Heb;
using test::RecordBytes;
using test::RunReport;
using test::WriteFile;
using test::ZeroHeader;

using test::Json;
using test::JsonParser;

const char* const kFieldNames[21] = {
    "DayNumber",       "Onah",        "SeeingLength",   "HebMonth",
    "HebDay",          "HebYear",     "DayOfWeek",      "Status",
    "NewMonth",        "SeeingKind",  "Interval",       "IntervalDelta",
    "VesetKind",       "SourceIndex", "Level",          "MonthGap",
    "FirstMatchIndex", "FixedIndex",  "FixedOpenIndex", "DayStep",
    "GroupId"};

// The record's fields in declaration order, read from its memory: the JSON must list them in
// the same order.
std::vector<int32_t> FieldsOf(const NetuniDay& day) {
    static_assert(sizeof(NetuniDay) == 21 * sizeof(int32_t));
    const auto* p = reinterpret_cast<const int32_t*>(&day);
    return std::vector<int32_t>(p, p + 21);
}

class ReportComputeTest : public test::EngineTest {
  protected:
    test::TempFolder folder_;
    std::string data_ = folder_.File("seeings.ndd");
    std::string defs_ = folder_.File("def.net");

    // Eight seeings 29 days apart (a fixed interval veset and monthly candidates), one of them
    // a seeing not for calculation, and one record twice.
    void WriteSeeings() {
        std::string bytes = ZeroHeader();
        for (int i = 0; i < 8; ++i) {
            bytes += RecordBytes(Heb(5785, 1, 3) + 29 * i, i % 2, 5, i == 5 ? 1 : 0);
        }
        bytes += RecordBytes(Heb(5785, 1, 3), 0, 5, 0);
        WriteFile(data_, bytes);
    }
};

TEST_F(ReportComputeTest, JsonHoldsTheDefinitionsAndTheFourListsAsTheEngineLeavesThem) {
    WriteSeeings();
    DefinitionsRecord chosen{};
    SetDefaultDefinitions(chosen);
    chosen.OrZarua = 0;
    chosen.Reserved68 = 7;
    ASSERT_EQ(SaveDefinitionsTo(chosen, defs_), 1);

    const auto r = RunReport({"compute", data_, "--defs", defs_});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Json json;
    ASSERT_TRUE(JsonParser(r.out).Parse(json)) << r.out;
    ASSERT_EQ(json.type, Json::Object);

    // The same load and recomputation here, to compare with.
    Definitions = chosen;
    ASSERT_EQ(LoadPlainDataFile(SeeingList, data_, CurrentLayout), 8);
    Recompute(reckoning);

    const std::vector<std::pair<const char*, const ListDays*>> lists = {
        {"SeeingList", &SeeingList},
        {"FixedVestotList", &FixedVestotList},
        {"UnfixedVestotList", &UnfixedVestotList},
        {"KeepingDaysList", &KeepingDaysList}};
    ASSERT_EQ(json.members.size(), 5u);
    EXPECT_EQ(json.members[0].name, "definitions");
    const Json& defs = json.members[0].value;
    ASSERT_EQ(defs.members.size(), kDefinitionsFields.size());
    for (std::size_t i = 0; i < kDefinitionsFields.size(); ++i) {
        EXPECT_EQ(defs.members[i].name, kDefinitionsFields[i].name);
        EXPECT_EQ(defs.members[i].value.number, chosen.*kDefinitionsFields[i].field);
    }
    for (std::size_t l = 0; l < lists.size(); ++l) {
        const auto& [name, list] = lists[l];
        ASSERT_EQ(json.members[l + 1].name, name);
        const Json& array = json.members[l + 1].value;
        ASSERT_EQ(array.type, Json::Array) << name;
        ASSERT_EQ(array.items.size(), static_cast<std::size_t>(list->Count())) << name;
        for (int k = 0; k < list->Count(); ++k) {
            const Json& record = array.items[static_cast<std::size_t>(k)];
            const std::vector<int32_t> fields = FieldsOf((*list)[k]);
            ASSERT_EQ(record.members.size(), 21u) << name << " " << k;
            for (std::size_t f = 0; f < 21; ++f) {
                EXPECT_EQ(record.members[f].name, kFieldNames[f]) << name << " " << k;
                EXPECT_EQ(record.members[f].value.type, Json::Integer);
                EXPECT_EQ(record.members[f].value.number, fields[f])
                    << name << "[" << k << "]." << kFieldNames[f];
            }
        }
    }
    EXPECT_EQ(json.members[1].value.items[0].members[0].value.number, Heb(5785, 1, 3));
}

TEST_F(ReportComputeTest, TheTextFormatShowsEachListAsATable) {
    WriteSeeings();
    const auto r = RunReport({"compute", data_, "--format", "text"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("SeeingList (8)\nDate\tHebrew date\tday\tOna\tDistance\tKind\n"
                          "2024-10-05\tתשפה תשרי ג\tשבת\tלילה\t0\tרגיל\n",
                          0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("\tראיה לא לחישוב\n"), std::string::npos);
    for (const char* title :
         {"\nFixedVestotList (", "\nUnfixedVestotList (", "\nKeepingDaysList ("}) {
        EXPECT_NE(r.out.find(title), std::string::npos) << title;
    }
}

TEST_F(ReportComputeTest, TheOldLayoutIsReadWhenAskedFor) {
    WriteFile(data_, RecordBytes(45568, 0, 5, 0) + RecordBytes(45597, 1, 5, 0));
    const auto r = RunReport({"compute", data_, "--old-layout", "--format", "text"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("SeeingList (2)\n", 0), 0u) << r.out;
    // Read as the current layout its first word would be the RecordsOffset, 28, and its first
    // record lost: it is refused, as a file of the old layout.
    const auto refused = RunReport({"compute", data_, "--format", "text"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("(it is one of the old layout)"), std::string::npos) << refused.err;
}

TEST_F(ReportComputeTest, AFileThatCannotBeOpenedIsAnError) {
    WriteSeeings();
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::string missing = folder_.File("missing.ndd");
    for (const Case& c :
         {Case{{"compute", missing}, missing}, Case{{"compute", folder_.Path()}, folder_.Path()},
          Case{{"compute", data_, "--defs", missing}, missing}}) {
        const auto r = RunReport(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.named;
        EXPECT_EQ(r.out, "") << c.named;
        EXPECT_NE(r.err.find("'" + c.named + "'"), std::string::npos) << r.err;
    }
}

// A file of more seeings than a lifetime holds is refused before anything is loaded, unless
// the caller allows that many. The records here share one date, so that the file loads as one
// seeing and the reckoning that is allowed stays quick.
TEST_F(ReportComputeTest, AFileOfMoreSeeingsThanALifetimeIsRefusedUnlessAllowed) {
    std::string bytes = ZeroHeader();
    for (int i = 0; i < 2001; ++i) {
        bytes += RecordBytes(45568, 0, 5, 0);
    }
    WriteFile(data_, bytes);
    const std::string huge = folder_.File("huge.ndd");
    WriteFile(huge, ZeroHeader());
    ASSERT_EQ(truncate(huge.c_str(), 144 + 28 * 100000), 0);

    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* count;  // named in the refusal
    };
    const std::vector<Case> cases = {
        {{"compute", huge}, 1, "100000"},
        {{"compute", huge, "--max-seeings", "99999"}, 1, "100000"},
        {{"compute", data_}, 1, "2001"},
        {{"compute", data_, "--max-seeings", "2000"}, 1, "2001"},
        {{"compute", data_, "--max-seeings", "2001", "--format", "text"}, 0, nullptr},
        {{"compute", "--max-seeings", "1000000", data_, "--format", "text"}, 0, nullptr},
    };
    for (const Case& c : cases) {
        const auto r = RunReport(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[1] << " " << c.args.size();
        if (c.count != nullptr) {
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find(std::string("holds ") + c.count + " seeings"), std::string::npos)
                << r.err;
            EXPECT_NE(r.err.find("--max-seeings"), std::string::npos) << r.err;
        } else {
            EXPECT_EQ(r.out.rfind("SeeingList (1)\n", 0), 0u) << r.err;
        }
    }
}

TEST_F(ReportComputeTest, BadArgumentsExitWithAUsageError) {
    const std::vector<std::vector<std::string>> bad = {
        {"compute"},
        {"compute", "a.ndd", "b.ndd"},
        {"compute", "a.ndd", "--defs"},
        {"compute", "a.ndd", "--format", "xml"},
        {"compute", "a.ndd", "--format"},
        {"compute", "a.ndd", "--old"},
        {"compute", "a.ndd", "--max-seeings"},
        {"compute", "a.ndd", "--max-seeings", ""},
        {"compute", "a.ndd", "--max-seeings", "-1"},
        {"compute", "a.ndd", "--max-seeings", "2e3"},
        {"compute", "a.ndd", "--max-seeings", "12x"},
        {"compute", "a.ndd", "--max-seeings", "99999999999999999999"},
    };
    for (const auto& args : bad) {
        const auto r = RunReport(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_NE(r.err.find("usage"), std::string::npos) << args.back();
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace zirvan
