#include "storage/data_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/netuni_day.h"
#include "engine/recompute.h"
#include "engine/scenario.h"
#include "her_record.h"
#include "storage/calendar_export.h"
#include "storage/export.h"
#include "storage/icalendar.h"
#include "storage/record/backup.h"
#include "storage/record/record.h"
#include "storage/seeings_table.h"
#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::Heb;
using test::Le32;
using test::PatternedHeader;
using test::ReadFile;
using test::RecordBytes;
using test::WriteFile;
using test::ZeroHeader;

struct Stored {
    int32_t dayNumber, onah, length, kind;
    bool operator==(const Stored&) const = default;
};

std::vector<Stored> StoredFields(const ListDays& list) {
    std::vector<Stored> out;
    for (int i = 0; i < list.Count(); ++i) {
        out.push_back({list[i].DayNumber, list[i].Onah, list[i].SeeingLength, list[i].SeeingKind});
    }
    return out;
}

std::string Describe(const std::vector<Stored>& v) {
    std::string s;
    for (const Stored& r : v) {
        s += "(" + std::to_string(r.dayNumber) + "," + std::to_string(r.onah) + "," +
             std::to_string(r.length) + "," + std::to_string(r.kind) + ") ";
    }
    return s;
}

// The seeings of a table added one by one as the entry command adds them.
void Add(ListDays& list, const std::vector<Stored>& rows) {
    for (const Stored& r : rows) {
        auto* day = new NetuniDay;
        MakeSeeing(*day, r.dayNumber, r.onah, r.length);
        day->SeeingKind = r.kind;
        AddSorted(list, day);
    }
}

class DataFileTest : public test::EngineTest {
  protected:
    test::TempFolder folder_;
    std::string Path(const std::string& name) const { return folder_.File(name); }
    std::string NetNdd() const { return Path("Net.ndd"); }
};

TEST_F(DataFileTest, ASavedFileIsTheHeaderAndOneLittleEndianRecordPerSeeingInListOrder) {
    Add(SeeingList, {{Heb(5785, 1, 10), 1, 7, 0}, {Heb(5785, 1, 1), 0, 5, 2}});
    ASSERT_TRUE(test::SaveSeeings(SeeingList));
    EXPECT_EQ(ReadFile(NetNdd()),
              ZeroHeader() + RecordBytes(45568, 0, 5, 2) + RecordBytes(45568 + 9, 1, 7, 0));
}

TEST_F(DataFileTest, WhatIsSavedLoadsBackIdenticallyHostileValuesIncluded) {
    const std::vector<Stored> rows = {
        {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
        {-1, 1, 0, 1},
        {45568, 0, 5, 0},
        {45568, 1, -3, 2},
        {45600, 7, INT32_MAX, 9},
        {INT32_MAX, INT32_MAX, 1, -1},
    };
    Add(SeeingList, rows);
    const std::vector<Stored> saved = StoredFields(SeeingList);
    ASSERT_TRUE(test::SaveSeeings(SeeingList, Path("copy.ndd")));
    EXPECT_EQ(ReadFile(Path("copy.ndd")).size(), 144u + 28u * rows.size());

    ListDays loaded(20);
    EXPECT_EQ(LoadPlainDataFile(loaded, Path("copy.ndd"), CurrentLayout),
              static_cast<int>(rows.size()));
    EXPECT_EQ(StoredFields(loaded), saved) << Describe(StoredFields(loaded));
    for (int i = 0; i < loaded.Count(); ++i) {  // everything derived is derived again
        NetuniDay fresh;
        MakeSeeing(fresh, loaded[i].DayNumber, loaded[i].Onah, loaded[i].SeeingLength);
        EXPECT_EQ(loaded[i].HebYear, fresh.HebYear);
        EXPECT_EQ(loaded[i].HebDay, fresh.HebDay);
        EXPECT_EQ(loaded[i].DayOfWeek, fresh.DayOfWeek);
        EXPECT_EQ(loaded[i].NewMonth, fresh.NewMonth);
    }
}

TEST_F(DataFileTest, SavingCarriesTheHeaderOfNetNddAndPutsTheRecordsAt144) {
    // Net.ndd with every header byte patterned and a larger RecordsOffset: its bytes 4..143
    // travel to every saved file, RecordsOffset does not.
    const std::string header = PatternedHeader(200);
    WriteFile(NetNdd(), header + std::string(56, '\0') + RecordBytes(45568, 0, 5, 0));
    Add(SeeingList, {{45570, 1, 4, 0}});

    ASSERT_TRUE(test::SaveSeeings(SeeingList, Path("other.ndd")));
    const std::string other = ReadFile(Path("other.ndd"));
    ASSERT_EQ(other.size(), 144u + 28u);
    EXPECT_EQ(other.substr(0, 4), Le32(144));
    EXPECT_EQ(other.substr(4, 140), header.substr(4, 140));
    EXPECT_EQ(other.substr(144), RecordBytes(45570, 1, 4, 0));

    // The same when Net.ndd itself is saved over.
    ASSERT_TRUE(test::SaveSeeings(SeeingList));
    EXPECT_EQ(ReadFile(NetNdd()).substr(4, 140), header.substr(4, 140));
}

TEST_F(DataFileTest, WithoutNetNddANewFileGetsAFreshHeader) {
    ASSERT_TRUE(test::SaveSeeings(SeeingList, Path("empty.ndd")));
    EXPECT_EQ(ReadFile(Path("empty.ndd")), ZeroHeader());
    EXPECT_FALSE(std::filesystem::exists(Path("empty.ndd.BAK")));
}

TEST_F(DataFileTest, EachSaveFirstKeepsThePreviousFileInTheBackup) {
    Add(SeeingList, {{45568, 0, 5, 0}});
    ASSERT_TRUE(test::SaveSeeings(SeeingList));
    const std::string first = ReadFile(NetNdd());
    Add(SeeingList, {{45600, 1, 5, 0}});
    ASSERT_TRUE(test::SaveSeeings(SeeingList));
    EXPECT_EQ(ReadFile(NetNdd() + ".BAK"), first);
    EXPECT_EQ(ReadFile(NetNdd()).size(), 144u + 2 * 28u);
    struct stat info {};
    ASSERT_EQ(stat(NetNdd().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the seeings are readable by their owner only";
    // No temporary file is left beside them.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST_F(DataFileTest, AFileInTheOldLayoutLoadsWholeAndIsRewrittenWithAHeader) {
    const std::string old =
        RecordBytes(45568, 0, 5, 0) + RecordBytes(45597, 1, 6, 0) + RecordBytes(45626, 0, 4, 1);
    WriteFile(Path("old.ndd"), old);
    ASSERT_EQ(LoadPlainDataFile(SeeingList, Path("old.ndd"), OldLayout), 3);
    EXPECT_EQ(SeeingList[0].DayNumber, 45568);

    // Read as the current layout, its first word (28) is taken for RecordsOffset.
    ListDays misread(20);
    EXPECT_EQ(LoadPlainDataFile(misread, Path("old.ndd"), CurrentLayout), 2);
    EXPECT_EQ(misread[0].DayNumber, 45597);

    ASSERT_TRUE(test::SaveSeeings(SeeingList, Path("old.ndd")));
    EXPECT_EQ(ReadFile(Path("old.ndd")), ZeroHeader() + old);
    EXPECT_EQ(ReadFile(Path("old.ndd.BAK")), old);
}

TEST_F(DataFileTest, DuplicatesAreComparedWithTheFirstSeeingOfTheirDate) {
    struct Case {
        const char* name;
        std::vector<Stored> records;
        std::vector<Stored> loaded;
    };
    const int32_t d = 45568;
    const std::vector<Case> cases = {
        {"night and day of one date both load",
         {{d, 0, 5, 0}, {d, 1, 6, 0}},
         {{d, 0, 5, 0}, {d, 1, 6, 0}}},
        {"a second night is dropped",
         {{d, 0, 5, 0}, {d, 1, 6, 0}, {d, 0, 7, 0}},
         {{d, 0, 5, 0}, {d, 1, 6, 0}}},
        {"a second day is kept: only the first of the date is compared",
         {{d, 0, 5, 0}, {d, 1, 6, 0}, {d, 1, 7, 0}},
         {{d, 0, 5, 0}, {d, 1, 6, 0}, {d, 1, 7, 0}}},
        {"records out of order land in date order, equal dates in file order",
         {{d + 9, 0, 1, 0}, {d, 1, 2, 0}, {d + 3, 0, 3, 0}, {d, 0, 4, 0}},
         {{d, 1, 2, 0}, {d, 0, 4, 0}, {d + 3, 0, 3, 0}, {d + 9, 0, 1, 0}}},
        {"an onah out of range is compared like any other",
         {{d, 5, 1, 0}, {d, 5, 2, 0}, {d, -5, 3, 0}},
         {{d, 5, 1, 0}, {d, -5, 3, 0}}},
    };
    for (const Case& c : cases) {
        std::string bytes = ZeroHeader();
        for (const Stored& r : c.records) {
            bytes += RecordBytes(r.dayNumber, r.onah, r.length, r.kind);
        }
        WriteFile(Path("dup.ndd"), bytes);
        SeeingList.Clear();
        EXPECT_EQ(LoadPlainDataFile(SeeingList, Path("dup.ndd"), CurrentLayout),
                  static_cast<int>(c.loaded.size()))
            << c.name;
        EXPECT_EQ(StoredFields(SeeingList), c.loaded)
            << c.name << ": " << Describe(StoredFields(SeeingList));
    }
}

// Loading a file twice adds nothing the second time, except where a date has two seeings:
// the second of them is compared with the first of its date, whose onah differs, and comes
// in again.
TEST_F(DataFileTest, LoadingAFileTwiceAddsOnlyTheSecondSeeingsOfADate) {
    WriteFile(Path("twice.ndd"), ZeroHeader() + RecordBytes(45568, 0, 5, 0) +
                                     RecordBytes(45600, 0, 5, 0) + RecordBytes(45600, 1, 3, 0));
    ASSERT_EQ(LoadPlainDataFile(SeeingList, Path("twice.ndd"), CurrentLayout), 3);
    EXPECT_EQ(LoadPlainDataFile(SeeingList, Path("twice.ndd"), CurrentLayout), 1);
    EXPECT_EQ(StoredFields(SeeingList),
              (std::vector<Stored>{
                  {45568, 0, 5, 0}, {45600, 0, 5, 0}, {45600, 1, 3, 0}, {45600, 1, 3, 0}}));
}

// The load finds its places by binary search; it must give the list that FindSameOnah and
// AddSorted give one record at a time, also when the list already holds seeings.
TEST_F(DataFileTest, LoadingMatchesAddingTheRecordsOneByOne) {
    std::mt19937 random(20240930);
    for (int round = 0; round < 200; ++round) {
        std::vector<Stored> existing, records;
        const int n = static_cast<int>(random() % 8), m = static_cast<int>(random() % 40);
        for (int i = 0; i < n + m; ++i) {
            const Stored r{45568 + static_cast<int32_t>(random() % 6),
                           static_cast<int32_t>(random() % 3) - 1, static_cast<int32_t>(i), 0};
            (i < n ? existing : records).push_back(r);
        }
        ListDays expected(20);
        Add(expected, existing);
        for (const Stored& r : records) {
            auto* day = new NetuniDay;
            MakeSeeing(*day, r.dayNumber, r.onah, r.length);
            int index = -1;
            if (FindSameOnah(expected, *day, index)) {
                delete day;
            } else {
                AddSorted(expected, day);
            }
        }
        std::string bytes = ZeroHeader();
        for (const Stored& r : records) {
            bytes += RecordBytes(r.dayNumber, r.onah, r.length, r.kind);
        }
        WriteFile(Path("random.ndd"), bytes);
        SeeingList.Clear();
        Add(SeeingList, existing);
        LoadPlainDataFile(SeeingList, Path("random.ndd"), CurrentLayout);
        ASSERT_EQ(StoredFields(SeeingList), StoredFields(expected))
            << "round " << round << "\n got " << Describe(StoredFields(SeeingList)) << "\nwant "
            << Describe(StoredFields(expected));
    }
}

// Hostile files: none may crash or hang, and the recomputation runs on whatever loaded.
TEST_F(DataFileTest, HostileFilesLoadWhatTheLayoutAllows) {
    const std::string rec = RecordBytes(45568, 0, 5, 0);
    struct Case {
        const char* name;
        std::string bytes;
        int layout;
        int loaded;
    };
    const std::vector<Case> cases = {
        {"empty file", "", CurrentLayout, 0},
        {"empty file, old layout", "", OldLayout, 0},
        {"one byte", "\x90", CurrentLayout, 0},
        {"three bytes", "\x1c\x00\x00", CurrentLayout, 0},
        {"143 bytes", ZeroHeader().substr(0, 143), CurrentLayout, 0},
        {"143 bytes, old layout: five equal records and a tail", ZeroHeader().substr(0, 143),
         OldLayout, 1},
        {"header alone", ZeroHeader(), CurrentLayout, 0},
        {"RecordsOffset beyond the end", ZeroHeader(1000) + rec, CurrentLayout, 0},
        {"RecordsOffset at the end", ZeroHeader(172) + rec, CurrentLayout, 0},
        {"RecordsOffset near 2^32", ZeroHeader(0xFFFFFFF0u) + rec, CurrentLayout, 0},
        {"RecordsOffset 2^32 - 1", ZeroHeader(0xFFFFFFFFu) + rec, CurrentLayout, 0},
        {"RecordsOffset 0 reads the header as records", ZeroHeader(0) + rec, CurrentLayout, 2},
        {"RecordsOffset off the record grid", ZeroHeader(150) + rec + rec, CurrentLayout, 1},
        {"a tail shorter than a record", ZeroHeader() + rec + rec.substr(0, 27), CurrentLayout, 1},
        {"day numbers at the 32-bit extremes",
         ZeroHeader() + RecordBytes(INT32_MIN, 0, 5, 0) + RecordBytes(INT32_MAX, 1, 5, 0) +
             RecordBytes(INT32_MAX, 0, 5, 0) + RecordBytes(0, 0, 5, 0) + RecordBytes(-1, 0, 5, 0),
         CurrentLayout, 5},
        {"negative and huge lengths",
         ZeroHeader() + RecordBytes(45568, 0, -1, 0) + RecordBytes(45570, 0, INT32_MIN, 0) +
             RecordBytes(45600, 0, INT32_MAX, 0) + RecordBytes(45630, 0, 0, 0),
         CurrentLayout, 4},
        {"onot and kinds out of range",
         ZeroHeader() + RecordBytes(45568, 2, 5, 3) + RecordBytes(45569, -1, 5, -1) +
             RecordBytes(45570, INT32_MIN, 5, INT32_MAX) + RecordBytes(45571, INT32_MAX, 5, 2),
         CurrentLayout, 4},
        {"garbage record sizes and reserved bytes",
         ZeroHeader() + "\xff\xff\xff\xff" + rec.substr(4, 16) + std::string(8, '\xff'),
         CurrentLayout, 1},
    };
    for (const Case& c : cases) {
        WriteFile(Path("hostile.ndd"), c.bytes);
        SeeingList.Clear();
        EXPECT_EQ(LoadPlainDataFile(SeeingList, Path("hostile.ndd"), c.layout), c.loaded) << c.name;
        EXPECT_EQ(SeeingList.Count(), c.loaded) << c.name;
        Recompute(reckoning);
    }
}

TEST_F(DataFileTest, StoredValuesOutOfRangeAreKeptAsTheyStand) {
    WriteFile(Path("odd.ndd"), ZeroHeader() + RecordBytes(45569, 7, -4, 9) +
                                   RecordBytes(INT32_MIN, INT32_MAX, INT32_MIN, -1));
    ASSERT_EQ(LoadPlainDataFile(SeeingList, Path("odd.ndd"), CurrentLayout), 2);
    EXPECT_EQ(StoredFields(SeeingList),
              (std::vector<Stored>{{INT32_MIN, INT32_MAX, INT32_MIN, -1}, {45569, 7, -4, 9}}));
    // and they are written back unchanged
    ASSERT_TRUE(test::SaveSeeings(SeeingList, Path("odd.ndd")));
    EXPECT_EQ(ReadFile(Path("odd.ndd")), ZeroHeader() +
                                             RecordBytes(INT32_MIN, INT32_MAX, INT32_MIN, -1) +
                                             RecordBytes(45569, 7, -4, 9));
}

TEST_F(DataFileTest, AFileThatCannotBeOpenedLeavesTheListAsItWas) {
    Add(SeeingList, {{45568, 0, 5, 0}});
    EXPECT_EQ(LoadPlainDataFile(SeeingList, Path("missing.ndd"), CurrentLayout), -1);
    EXPECT_EQ(SeeingList.Count(), 1);
    // A folder, or a named pipe (which must not stall the load), is no data file.
    std::filesystem::create_directory(Path("folder.ndd"));
    EXPECT_EQ(LoadPlainDataFile(SeeingList, Path("folder.ndd"), CurrentLayout), -1);
    ASSERT_EQ(mkfifo(Path("pipe.ndd").c_str(), 0600), 0);
    EXPECT_EQ(LoadPlainDataFile(SeeingList, Path("pipe.ndd"), OldLayout), -1);
    EXPECT_EQ(SeeingList.Count(), 1);
}

std::string Describe(const DataFileCheck& check) {
    return "fault " + std::to_string(static_cast<int>(check.Fault)) + " at " +
           std::to_string(check.At);
}

// The bytes of files that are not data files but are close at hand: what the program itself
// writes for other uses, from a few seeings.
struct OtherFiles {
    std::string tableEnglish, tableHebrew, ownExport, calendar;
};
OtherFiles OtherFilesOf(Reckoning& reckoning) {
    Add(reckoning.SeeingList, {{45568, 0, 5, 0}, {45597, 1, 6, 0}, {45626, 0, 4, 1}});
    Recompute(reckoning);
    CalendarExportOptions options;
    options.FromDay = 45568;
    options.ToDay = 45568 + 365;
    return {SeeingsTableText(reckoning.SeeingList, TableLanguage::English),
            SeeingsTableText(reckoning.SeeingList, TableLanguage::Hebrew),
            ExportText(reckoning.SeeingList),
            CalendarText(CalendarEvents(reckoning, nullptr, options), 1727740800)};
}

// What the check refuses in each layout, and where it finds the fault; the check of the file
// on the disk (read in blocks) finds the same as the check of its bytes.
TEST_F(DataFileTest, TheCheckRefusesWhatCannotBeADataFileOfItsLayout) {
    const OtherFiles other = OtherFilesOf(reckoning);
    const std::string rec = RecordBytes(45568, 0, 5, 0);
    const std::string wrongSize = Le32(29) + rec.substr(4);
    std::string many = ZeroHeader(), manyWrong;
    for (int i = 0; i < 5000; ++i) {
        many += RecordBytes(45568 + i, i % 2, 5, 0);
    }
    manyWrong = many;  // the wrong record in the third block of the file's reading
    manyWrong.replace(144 + 4500 * 28, 4, Le32(0));
    using F = DataFileFault;
    struct Case {
        const char* name;
        std::string bytes;
        DataFileCheck current;
        std::optional<DataFileCheck> old;  // none: refused, whatever the fault
    };
    const auto text = [](const char* name, const std::string& bytes) {
        // Text begins with no RecordsOffset a file of its size can have.
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        const uint64_t word = b[0] | b[1] << 8 | b[2] << 16 | uint64_t{b[3]} << 24;
        return Case{name, bytes, {F::RecordsBeyondEnd, word}, std::nullopt};
    };
    const std::vector<Case> cases = {
        {"an empty file", "", {}, DataFileCheck{}},
        {"a header alone", ZeroHeader(), {}, DataFileCheck{F::PartRecord, 140}},
        {"a header and two records",
         ZeroHeader() + rec + rec,
         {},
         DataFileCheck{F::PartRecord, 196}},
        {"a longer header: RecordsOffset 200",
         PatternedHeader(200) + std::string(56, '\0') + rec,
         {},
         DataFileCheck{F::PartRecord, 224}},
        {"RecordsOffset at the end", ZeroHeader(172) + rec, {}, DataFileCheck{F::PartRecord, 168}},
        {"5000 records", many, {}, DataFileCheck{F::PartRecord, many.size() - 4}},
        {"the old layout",
         rec + rec + rec + rec + rec + rec,
         {F::RecordsInsideHeader, 28},
         DataFileCheck{}},
        {"the old layout, shorter than a header",
         rec + rec + rec,
         {F::ShorterThanHeader, 84},
         DataFileCheck{}},
        {"one byte", "\x90", {F::ShorterThanHeader, 1}, DataFileCheck{F::PartRecord, 0}},
        {"a header cut to 143 bytes",
         ZeroHeader().substr(0, 143),
         {F::ShorterThanHeader, 143},
         DataFileCheck{F::PartRecord, 140}},
        {"a record cut short",
         ZeroHeader() + rec + rec.substr(0, 27),
         {F::PartRecord, 172},
         DataFileCheck{F::PartRecord, 196}},
        {"RecordsOffset 0",
         ZeroHeader(0) + rec,
         {F::RecordsInsideHeader, 0},
         DataFileCheck{F::PartRecord, 168}},
        {"RecordsOffset 143", ZeroHeader(143) + rec, {F::RecordsInsideHeader, 143}, std::nullopt},
        {"RecordsOffset beyond the end",
         ZeroHeader(1000) + rec,
         {F::RecordsBeyondEnd, 1000},
         std::nullopt},
        {"RecordsOffset 2^32 - 1",
         ZeroHeader(0xFFFFFFFFu) + rec,
         {F::RecordsBeyondEnd, 0xFFFFFFFFu},
         std::nullopt},
        {"RecordsOffset off the record grid",
         ZeroHeader(150) + rec + rec,
         {F::PartRecord, 178},
         std::nullopt},
        {"a record of another size",
         ZeroHeader() + rec + wrongSize,
         {F::RecordSize, 172},
         std::nullopt},
        {"the old layout with a record of another size",
         rec + wrongSize + rec + rec + rec + rec,
         {F::RecordsInsideHeader, 28},
         DataFileCheck{F::RecordSize, 28}},
        {"5000 records, the 4501st of size 0",
         manyWrong,
         {F::RecordSize, 144 + 4500 * 28},
         std::nullopt},
        text("the table of seeings, in English", other.tableEnglish),
        text("the table of seeings, in Hebrew", other.tableHebrew),
        text("the export beside the data file (UTF-16)", other.ownExport),
        text("an iCalendar file of the onot to keep", other.calendar),
        text("plain text",
             "Seeings of 5785, as she noted them:\n1 Tishri, at night, 5 days.\n30 Tishri, by "
             "day, 6 days.\n29 Heshvan, at night, 4 days; not for the reckoning.\n"
             "27 Kislev, by day, 5 days.\n"),
    };
    for (const Case& c : cases) {
        WriteFile(Path("check.ndd"), c.bytes);
        for (const int layout : {CurrentLayout, OldLayout}) {
            SCOPED_TRACE(std::string(c.name) + (layout == OldLayout ? ", old layout" : ""));
            const DataFileCheck bytes = CheckDataBytes(c.bytes, layout);
            if (layout == CurrentLayout || c.old) {
                const DataFileCheck& expected = layout == CurrentLayout ? c.current : *c.old;
                EXPECT_EQ(Describe(bytes), Describe(expected));
            } else {
                EXPECT_FALSE(bytes.IsDataFile()) << Describe(bytes);
            }
            DataFileCheck file{DataFileFault::RecordSize, 12345};
            ASSERT_TRUE(CheckDataFile(Path("check.ndd"), layout, file));
            EXPECT_EQ(Describe(file), Describe(bytes));
        }
    }
}

TEST_F(DataFileTest, AFileThatCannotBeCheckedSaysWhyAndLeavesTheCheckAsItWas) {
    const DataFileCheck before{DataFileFault::PartRecord, 7};
    DataFileCheck check = before;
    errno = 0;
    EXPECT_FALSE(CheckDataFile(Path("missing.ndd"), CurrentLayout, check));
    EXPECT_EQ(errno, ENOENT);
    std::filesystem::create_directory(Path("folder.ndd"));
    EXPECT_FALSE(CheckDataFile(Path("folder.ndd"), CurrentLayout, check));
    ASSERT_EQ(mkfifo(Path("pipe.ndd").c_str(), 0600), 0);
    EXPECT_FALSE(CheckDataFile(Path("pipe.ndd"), OldLayout, check));  // and does not stall
    EXPECT_EQ(Describe(check), Describe(before));
}

// Every file the program writes, and the data files among the fuzzers' seeds, pass the check.
TEST_F(DataFileTest, EveryDataFileTheProgramWritesPassesTheCheck) {
    DataHeader header = FreshHeader();
    header.UserName[0] = 'A';
    ASSERT_TRUE(test::StoreHeader(header));  // a user set up before any seeing
    EXPECT_TRUE(CheckDataBytes(ReadFile(NetNdd()), CurrentLayout).IsDataFile());

    ASSERT_TRUE(test::SaveSeeings(SeeingList, Path("none.ndd")));
    Add(SeeingList, {{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
                     {45568, 0, 5, 0},
                     {INT32_MAX, INT32_MAX, 1, -1}});
    ASSERT_TRUE(test::SaveSeeings(SeeingList, Path("three.ndd")));
    for (const char* name : {"Net.ndd", "none.ndd", "three.ndd"}) {
        DataFileCheck check{DataFileFault::RecordSize, 1};
        ASSERT_TRUE(CheckDataFile(Path(name), CurrentLayout, check)) << name;
        EXPECT_TRUE(check.IsDataFile()) << name << ": " << Describe(check);
    }

    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZIRVAN_FUZZ_CORPUS)) {
        const std::string name = entry.path().filename().string();
        const bool current = name.rfind("current-", 0) == 0, old = name.rfind("old-", 0) == 0;
        if (current || old) {
            ++seeds;
            const DataFileCheck check =
                CheckDataBytes(ReadFile(entry.path().string()), old ? OldLayout : CurrentLayout);
            EXPECT_TRUE(check.IsDataFile()) << name << ": " << Describe(check);
        }
    }
    EXPECT_GE(seeds, 4);
}

// A save that fails reports it and leaves the previous file (and backup) as they were.
TEST_F(DataFileTest, AFailedSaveReportsFailureAndKeepsThePreviousFile) {
    const std::string previous = ZeroHeader() + RecordBytes(45568, 0, 5, 0);
    Add(SeeingList, {{45568, 0, 5, 0}, {45600, 1, 5, 0}, {45630, 0, 5, 0}});
    std::filesystem::create_directory(Path("data"));

    struct Case {
        const char* name;
        void (*arrange)(const std::string& folder);
        void (*undo)(const std::string& folder);
        bool needsNonRoot;
    };
    const std::vector<Case> cases = {
        {"folder that cannot be written", [](const std::string& f) { chmod(f.c_str(), 0500); },
         [](const std::string& f) { chmod(f.c_str(), 0700); }, true},
        {"the disk fills up while the new content is written",
         [](const std::string&) {
             signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{200, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         [](const std::string&) {
             const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &limit);
             signal(SIGXFSZ, SIG_DFL);
         },
         false},
        {"the backup cannot be made",
         [](const std::string& f) {
             std::filesystem::remove(f + "/Net.ndd.BAK");
             std::filesystem::create_directories(f + "/Net.ndd.BAK/in-the-way");
         },
         [](const std::string& f) { std::filesystem::remove_all(f + "/Net.ndd.BAK"); }, false},
    };
    for (const Case& c : cases) {
        if (c.needsNonRoot && geteuid() == 0) {
            continue;  // permissions do not hold the superuser back
        }
        WriteFile(Path("data/Net.ndd"), previous);
        WriteFile(Path("data/Net.ndd.BAK"), "earlier backup");
        c.arrange(Path("data"));
        const bool saved = test::SaveSeeings(SeeingList, Path("data/Net.ndd")).Ok();
        c.undo(Path("data"));
        EXPECT_FALSE(saved) << c.name;
        EXPECT_EQ(ReadFile(Path("data/Net.ndd")), previous) << c.name;
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Path("data"))) {
            (void)entry;
            ++files;
        }
        EXPECT_LE(files, 2) << c.name << ": a temporary file was left behind";
    }
}

TEST_F(DataFileTest, TheHeaderIsReadFromNetNddWhenItHoldsOne) {
    Record record(NetNdd());
    EXPECT_FALSE(record.ReadHeader()) << "no Net.ndd";
    WriteFile(NetNdd(), PatternedHeader(144));
    ASSERT_TRUE(record.ReadHeader());
    const auto bytes = EncodeHeader(record.Header());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), PatternedHeader(144));
    EXPECT_EQ(record.Header().UserName[0], 73) << "byte 72";
    WriteFile(NetNdd(), PatternedHeader(144).substr(0, 143));
    EXPECT_FALSE(record.ReadHeader()) << "143 bytes";
    EXPECT_EQ(record.Header().UserName[0], 73) << "unchanged";
    EXPECT_EQ(record.HeaderNow().UserName[0], 0) << "what the file holds now: no header";
}

TEST_F(DataFileTest, WritingTheHeaderKeepsTheRecordsAfterIt) {
    DataHeader header = FreshHeader();
    header.UserName[0] = 'A';
    header.Reserved120[23] = 0x7f;
    const auto bytes = EncodeHeader(header);
    const std::string headerBytes(bytes.begin(), bytes.end());

    ASSERT_TRUE(test::StoreHeader(header));
    EXPECT_EQ(ReadFile(NetNdd()), headerBytes) << "a missing file holds the header alone";

    const std::string records = RecordBytes(45568, 0, 5, 0) + RecordBytes(45600, 1, 5, 2);
    WriteFile(NetNdd(), PatternedHeader(144) + records);
    ASSERT_TRUE(test::StoreHeader(header));
    EXPECT_EQ(ReadFile(NetNdd()), headerBytes + records);

    WriteFile(NetNdd(), "short");
    ASSERT_TRUE(test::StoreHeader(header));
    EXPECT_EQ(ReadFile(NetNdd()), headerBytes);

    std::filesystem::remove(NetNdd());
    std::filesystem::create_directories(NetNdd() + "/in-the-way");
    EXPECT_FALSE(test::StoreHeader(header)) << "Net.ndd is a folder";
}

// A data file of n seeings a month apart, with a user's name in its header.
std::string FileOfSeeings(int n) {
    std::string bytes = PatternedHeader(144);
    for (int i = 0; i < n; ++i) {
        bytes += RecordBytes(45568 + 30 * i, i % 2, 5, 0);
    }
    return bytes;
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Whatever happened to the data file before the save, a backup that holds the seedings is
// never replaced by a file that holds none.
TEST_F(DataFileTest, ABackupWithSeeingsIsNeverReplacedByAFileWithout) {
    const std::string backup = FileOfSeeings(50);
    const std::string withSeeing = ZeroHeader() + RecordBytes(45568, 0, 5, 0);
    struct Case {
        const char* name;
        std::optional<std::string> previous;  // none: no Net.ndd
        bool backupKept;
    };
    const std::vector<Case> cases = {
        {"no data file", std::nullopt, true},
        {"an empty data file", "", true},
        {"a data file cut short", std::string("\x90\x00\x00", 3), true},
        {"a data file of a header alone", ZeroHeader(), true},
        {"a data file with a seeing", withSeeing, false},
    };
    Add(SeeingList, {{45600, 1, 5, 0}});
    for (const Case& c : cases) {
        std::filesystem::remove(NetNdd());
        if (c.previous) {
            WriteFile(NetNdd(), *c.previous);
        }
        WriteFile(NetNdd() + ".BAK", backup);
        ASSERT_TRUE(test::SaveSeeings(SeeingList)) << c.name;
        EXPECT_EQ(ReadFile(NetNdd() + ".BAK"), c.backupKept ? backup : withSeeing) << c.name;
        EXPECT_EQ(ReadFile(NetNdd()).size(), 144u + 28u) << c.name;
    }
}

TEST_F(DataFileTest, AtStartALostDataFileBesideABackupWithSeeingsCanBeRestored) {
    const std::string backup = FileOfSeeings(50);
    struct Case {
        const char* name;
        void (*arrange)(const std::string& netNdd);
        int64_t restorable;
    };
    const std::vector<Case> cases = {
        {"missing", [](const std::string&) {}, 50},
        {"empty", [](const std::string& p) { WriteFile(p, ""); }, 50},
        {"cut short", [](const std::string& p) { WriteFile(p, ZeroHeader().substr(0, 100)); }, 50},
        {"unreadable", [](const std::string& p) { std::filesystem::create_directory(p); }, 50},
        {"a header alone", [](const std::string& p) { WriteFile(p, ZeroHeader()); }, 0},
        {"with its seeings", [](const std::string& p) { WriteFile(p, FileOfSeeings(3)); }, 0},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(NetNdd());
        c.arrange(NetNdd());
        WriteFile(NetNdd() + ".BAK", backup);
        EXPECT_EQ(RestorableSeeings(NetNdd()), c.restorable) << c.name;
        WriteFile(NetNdd() + ".BAK", ZeroHeader());
        EXPECT_EQ(RestorableSeeings(NetNdd()), 0) << c.name << ", a backup without seeings";
    }
    std::filesystem::remove_all(NetNdd());
    EXPECT_EQ(RestorableSeeings(NetNdd()), 0) << "no backup either";

    // A file that is no data file in its place is as lost: the backup is offered. A backup that
    // is no data file of the current layout is not.
    Reckoning elsewhere;
    const std::string table = OtherFilesOf(elsewhere).tableEnglish;
    const std::string old = RecordBytes(45568, 0, 5, 0) + RecordBytes(45597, 1, 5, 0);
    for (const std::string& notData : {table, old}) {
        WriteFile(NetNdd(), notData);
        WriteFile(NetNdd() + ".BAK", backup);
        EXPECT_EQ(RestorableSeeings(NetNdd()), 50) << notData.size();
        WriteFile(NetNdd(), "");
        WriteFile(NetNdd() + ".BAK", notData);
        EXPECT_EQ(RestorableSeeings(NetNdd()), 0) << notData.size();
    }

    // An empty file has nothing to keep; anything else that stood in the data file's place is
    // kept beside it, whole, under a name not yet taken.
    std::string keptAs;
    WriteFile(NetNdd(), "");
    WriteFile(NetNdd() + ".BAK", backup);
    ASSERT_TRUE(RestoreBackup(NetNdd(), keptAs));
    EXPECT_EQ(keptAs, "");
    EXPECT_EQ(ReadFile(NetNdd()), backup);
    EXPECT_EQ(ReadFile(NetNdd() + ".BAK"), backup);
    EXPECT_EQ(LoadPlainDataFile(SeeingList, NetNdd(), CurrentLayout), 50);
    for (const std::string& notData : {table, old}) {
        WriteFile(NetNdd(), notData);
        ASSERT_TRUE(RestoreBackup(NetNdd(), keptAs));
        EXPECT_EQ(ReadFile(NetNdd()), backup);
        EXPECT_EQ(ReadFile(keptAs), notData);
    }
    EXPECT_EQ(keptAs, NetNdd() + ".damaged2");
    EXPECT_EQ(ReadFile(NetNdd() + ".damaged"), table);
}

TEST_F(DataFileTest, ADataFileBehindALinkIsSavedInItsTargetsFolderWithItsBackup) {
    std::filesystem::create_directory(Path("private"));
    const std::string target = Path("private/record.ndd");
    const std::string previous = FileOfSeeings(2);
    WriteFile(target, previous);
    chmod(target.c_str(), 0640);
    ASSERT_EQ(symlink(target.c_str(), NetNdd().c_str()), 0);
    Add(SeeingList, {{45568, 0, 5, 0}, {45600, 1, 5, 0}, {45630, 0, 5, 0}});
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(test::SaveSeeings(SeeingList));
    }
    struct stat info {};
    ASSERT_EQ(lstat(NetNdd().c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadFile(target).size(), 144u + 3 * 28u);
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(target + ".BAK"), ReadFile(target)) << "the backup of the second save";
    EXPECT_EQ(Names(folder_.Path()), (std::vector<std::string>{"Net.ndd", "private"}))
        << "nothing of the record outside its folder";
    EXPECT_EQ(BackupPathOf(NetNdd()), target + ".BAK");
}

TEST_F(DataFileTest, AReadOnlyDataFileIsNotReplacedAndTheSaveSaysWhy) {
    const std::string previous = FileOfSeeings(2);
    WriteFile(NetNdd(), previous);
    WriteFile(NetNdd() + ".BAK", "earlier backup");
    chmod(NetNdd().c_str(), 0444);
    Add(SeeingList, {{45568, 0, 5, 0}});
    const FileResult saved = test::SaveSeeings(SeeingList);
    EXPECT_EQ(saved.Problem, FileProblem::ReadOnly);
    EXPECT_EQ(saved.Path, NetNdd());
    EXPECT_EQ(ReadFile(NetNdd()), previous);
    EXPECT_EQ(ReadFile(NetNdd() + ".BAK"), "earlier backup");
    struct stat info {};
    ASSERT_EQ(stat(NetNdd().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}

TEST_F(DataFileTest, TheNumberOfStoredRecordsIsFoundFromTheSizeAlone) {
    struct Case {
        const char* name;
        std::string bytes;
        int layout;
        int64_t count;
    };
    const std::string rec = RecordBytes(45568, 0, 5, 0);
    const std::vector<Case> cases = {
        {"empty", "", CurrentLayout, 0},
        {"a header alone", ZeroHeader(), CurrentLayout, 0},
        {"two records and a tail", ZeroHeader() + rec + rec + "xx", CurrentLayout, 2},
        {"RecordsOffset beyond the end", ZeroHeader(1000) + rec, CurrentLayout, 0},
        {"RecordsOffset 0", ZeroHeader(0) + rec, CurrentLayout, 6},
        {"old layout", rec + rec + rec, OldLayout, 3},
        {"old layout read as current", rec + rec + rec, CurrentLayout, 2},
    };
    for (const Case& c : cases) {
        WriteFile(Path("count.ndd"), c.bytes);
        EXPECT_EQ(StoredRecordCount(Path("count.ndd"), c.layout), c.count) << c.name;
        EXPECT_LE(LoadPlainDataFile(SeeingList, Path("count.ndd"), c.layout), c.count) << c.name;
        SeeingList.Clear();
    }
    EXPECT_EQ(StoredRecordCount(Path("missing.ndd"), CurrentLayout), -1);
    // A file of 100,000 records is counted without reading them.
    WriteFile(Path("huge.ndd"), ZeroHeader());
    ASSERT_EQ(truncate(Path("huge.ndd").c_str(), 144 + 28 * 100000), 0);
    EXPECT_EQ(StoredRecordCount(Path("huge.ndd"), CurrentLayout), 100000);
}

}  // namespace
}  // namespace zirvan
