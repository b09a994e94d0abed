// What the report says of a wrong file or a bad argument: the exit status, and words that name
// what is wrong and, for a file of another kind, what it is and what to do with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "storage/data_file.h"
#include "storage/definitions_file.h"
#include "storage/export.h"
#include "storage/record/record.h"
#include "storage/seeings_table.h"
#include "storage/storage_files.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::RecordBytes;
using test::RunReport;
using test::WriteFile;
using test::ZeroHeader;

// In the arguments and the messages of a case, "@" stands for the folder of its files.
std::string InFolder(std::string text, const std::string& folder) {
    // The search resumes at folder.size() past the replaced sign, which is the slash just put in,
    // so an "@" within the folder's own path is not expanded again. With the folder "/tmp/x",
    // "@a.csv" becomes "/tmp/x/a.csv" and the next search starts at index 6. Resuming at the same
    // index would never end for a folder whose path holds "@".
    for (std::size_t at = text.find('@'); at != std::string::npos;
         at = text.find('@', at + folder.size())) {
        // The slash comes with the folder, so a case writes "@name" without one, and a lone "@"
        // names the folder itself with a slash at its end. That is how the case of a folder as
        // definitions is spelled.
        text.replace(at, 1, folder + "/");
    }
    // Text without the sign comes back unchanged, so dates, modes and options can pass through
    // here like the paths.
    return text;
}

// One run of the report and what it must answer. The strings keep "@" until the test runs, because
// the folder is not known when the table is built.
struct Case {
    // Only a label for the trace of a failing case; nothing is compared with it.
    const char* what;
    // The command line after the program's name, in order, each argument a string of its own.
    std::vector<std::string> args;
    // In this table 0 is a reckoning, 1 a file that is refused or cannot be opened, and 2 a bad
    // argument.
    int exitCode;
    // A part of standard error; every case but a reckoning prints nothing on standard output.
    std::string said;
};

// Every "@" name used here must be written by the test below, except missing.net, which has to be
// absent, and out.pdf, which must not appear. The texts are matched as parts of standard error:
// one ending in a newline also fixes where the message ends, and one running on into "usage:"
// fixes that the usage follows at once. Where a size depends on generated text, as with the table
// given as definitions, the text starts after the byte count.
const std::vector<Case> kCases = {
    // A file of another kind in the place of the data file: what it is, and what to do.
    {"a table of seeings",
     {"compute", "@seeings.csv"},
     1,
     "zirvandate-report: the file '@seeings.csv' is not a data file of the current layout: this "
     "is a table of seeings: import it with File, Import seeings… in zirvandate, which keeps "
     "them in its data file (Net.ndd), and give that file; it is not reckoned\n"},
    {"a table of seeings in Hebrew", {"ics", "@seeings-he.csv"}, 1, "this is a table of seeings:"},
    {"a table of seeings read in the old layout",
     {"compare", "--old-layout", "@seeings.csv"},
     1,
     "is not a data file of the old layout: this is a table of seeings: import it with File, "
     "Import seeings…"},
    {"a table with a header alone", {"compute", "@header.csv"}, 1, "this is a table of seeings:"},
    {"the export beside the data file",
     {"whatif", "@Net.ndd.csv", "--add", "2024-11-01:day"},
     1,
     "this is the export of the seeings that zirvandate writes beside its data file: give the "
     "data file itself (the same name without .csv); it is not reckoned\n"},
    {"a calendar file",
     {"compute", "@onot.ics"},
     1,
     "this is a calendar file (iCalendar) of onot to keep, as the ics mode and File, Export to "
     "calendar… write it, and it holds no seeings: give the data file (Net.ndd); it is not "
     "reckoned\n"},
    {"the printed month",
     {"month", "@month.pdf", "5785", "2", "--pdf", "@out.pdf"},
     1,
     "this is a PDF document, such as the printed month, and it holds no seeings: give the data "
     "file (Net.ndd); it is not reckoned\n"},
    {"the definitions",
     {"compute", "@def.net"},
     1,
     "it has the 72 bytes of a definitions file (def.net): give the definitions with --defs, and "
     "the data file (Net.ndd) in its place; it is not reckoned\n"},
    {"notes", {"compute", "@notes.txt"}, 1, "this is text, which a data file is not: enter the "},
    {"six bytes of text",
     {"compute", "@six.txt"},
     1,
     "the file '@six.txt' is not a data file of the current layout: this is text"},
    {"UTF-16 text", {"compute", "@utf16.txt"}, 1, "this is text, which a data file is not"},
    // Bytes of no kind keep the reason found in them.
    {"a header no data file has",
     {"compute", "@offset-0.ndd"},
     1,
     "its records would begin at byte 0, inside the 144-byte header; it is not reckoned\n"},
    {"twenty bytes of no text",
     {"compute", "@binary.bin"},
     1,
     "it has 20 bytes, fewer than the 144 of the header; it is not reckoned\n"},

    // An empty data file is a record without seeings, as the window opens it.
    {"an empty data file",
     {"compute", "@empty.ndd", "--defs", "@def.net"},
     0,
     "zirvandate-report: the data file '@empty.ndd' is empty: it is reckoned as a record without "
     "seeings, as the program opens it\n"},
    {"an empty data file whose backup holds seeings",
     {"compare", "@lost.ndd"},
     0,
     "zirvandate-report: the data file '@lost.ndd' is empty: it is reckoned as a record without "
     "seeings, as the program opens it; its backup '@lost.ndd.BAK' holds 2 seeings, which the "
     "program offers to put back at its start\n"},

    // --defs names her custom: a file that is no definitions file is refused, never left out.
    {"definitions too short",
     {"compute", "@seeings.ndd", "--defs", "@short.net"},
     1,
     "zirvandate-report: the definitions file '@short.net' cannot be read as one: it has 20 "
     "bytes, not the 72 of a definitions file (def.net); nothing is reckoned\n"},
    {"empty definitions",
     {"whatif", "@seeings.ndd", "--defs", "@empty.ndd", "--remove", "2024-10-03:night"},
     1,
     "the definitions file '@empty.ndd' cannot be read as one: it is empty, not the 72 bytes of a "
     "definitions file (def.net); nothing is reckoned\n"},
    {"a table of seeings as definitions",
     {"ics", "@seeings.ndd", "--defs", "@seeings.csv"},
     1,
     "not the 72 of a definitions file (def.net); this is a table of seeings, not definitions; "
     "nothing is reckoned\n"},
    {"the data file as definitions",
     {"month", "@seeings.ndd", "5785", "2", "--pdf", "@out.pdf", "--defs", "@seeings.ndd"},
     1,
     "it has 200 bytes, not the 72 of a definitions file (def.net); this is a data file of "
     "seeings: give it as DATAFILE, and the definitions (def.net) with --defs; nothing is "
     "reckoned\n"},
    {"a calendar file as definitions",
     {"compute", "@seeings.ndd", "--defs", "@onot.ics"},
     1,
     "this is a calendar file (iCalendar), not definitions"},
    {"72 bytes of text as definitions",
     {"compute", "@seeings.ndd", "--defs", "@text.net"},
     1,
     "the definitions file '@text.net' cannot be read as one: this is text, and def.net, which "
     "zirvandate writes, is not; nothing is reckoned\n"},
    {"a folder as definitions",
     {"compute", "@seeings.ndd", "--defs", "@"},
     1,
     "cannot open the definitions file '@': not a regular file\n"},
    {"missing definitions",
     {"compute", "@seeings.ndd", "--defs", "@missing.net"},
     1,
     "cannot open the definitions file '@missing.net': No such file or directory\n"},

    // A bad seeing names the part that is wrong.
    {"no 30 February",
     {"whatif", "@seeings.ndd", "--add", "2027-02-30:day"},
     2,
     "zirvandate-report: --add: the date '2027-02-30' has the day 30, and February 2027 has 28 "
     "days\nusage: zirvandate-report whatif"},
    {"29 February of a leap year is there, 30 is not",
     {"whatif", "@seeings.ndd", "--add", "2028-02-30:night"},
     2,
     "--add: the date '2028-02-30' has the day 30, and February 2028 has 29 days\n"},
    {"no month 13",
     {"whatif", "@seeings.ndd", "--add", "2027-13-01:day"},
     2,
     "--add: the date '2027-13-01' has the month 13; months are 01 to 12\n"},
    {"no year 0",
     {"whatif", "@seeings.ndd", "--add", "0000-01-01:day"},
     2,
     "--add: the date '0000-01-01' has the year 0000; years are 0001 to 9999\n"},
    {"a date not written YYYY-MM-DD",
     {"whatif", "@seeings.ndd", "--add", "2027-2-1:day"},
     2,
     "--add: the date '2027-2-1' is not written YYYY-MM-DD\n"},
    {"no onah at noon",
     {"whatif", "@seeings.ndd", "--add", "2027-02-01:noon"},
     2,
     "--add: the onah 'noon' is neither night nor day\n"},
    {"a length of 100 days",
     {"whatif", "@seeings.ndd", "--add", "2027-02-01:day:100"},
     2,
     "--add: the length '100' is not a whole number of days from 1 to 99\n"},
    {"no such kind",
     {"whatif", "@seeings.ndd", "--add", "2027-02-01:day:5:often"},
     2,
     "--add: the kind 'often' is none of regular, not-for-calculation and birth\n"},
    {"a date alone",
     {"whatif", "@seeings.ndd", "--add", "2027-02-01"},
     2,
     "--add: '2027-02-01' is not DATE:ONAH[:LENGTH[:KIND]] (two to four parts separated by "
     "':')\n"},
    {"a removal of a day that is not",
     {"whatif", "@seeings.ndd", "--remove", "2027-02-29:night"},
     2,
     "--remove: the date '2027-02-29' has the day 29, and February 2027 has 28 days\n"},
    {"a removal with a length",
     {"whatif", "@seeings.ndd", "--remove", "2024-10-03:night:5"},
     2,
     "--remove: '2024-10-03:night:5' is not DATE:ONAH (a seeing to remove is named by its date "
     "and onah alone)\n"},
    {"the month in French",
     {"month", "@seeings.ndd", "5785", "2", "--pdf", "@out.pdf", "--language", "french"},
     2,
     "zirvandate-report: --language is hebrew or english\nusage: zirvandate-report month"},
};

// The files are made first, several by the storage functions and the report itself, so that the
// kinds to be recognised are what the program really writes. Then each case runs against the same
// folder. The assertions in the first half end the test early, since a case would otherwise be
// judged on an input that was not made.
TEST(ReportRefusals, EachWrongFileAndBadArgumentIsNamedWithItsStatus) {
    test::TempFolder folder(false);
    const std::string dir = folder.Path();
    const std::string seeings = folder.File("seeings.ndd");
    // The size matters: 144 bytes of header and two records of 28 make the 200 bytes that the case
    // of the data file as definitions expects. Another record here would change that message, and
    // also the 2 seeings told of the backup.
    WriteFile(seeings, ZeroHeader() + RecordBytes(45568, 0, 5, 0) + RecordBytes(45597, 1, 5, 0));
    ListDays list(20);
    // This list is the source of both tables of seeings and of the export below, so it has to be
    // filled before they are written.
    ASSERT_EQ(LoadPlainDataFile(list, seeings, CurrentLayout), 2);
    DefinitionsRecord defaults;
    SetDefaultDefinitions(defaults);
    // The saved file serves twice: as proper definitions after --defs, and in the place of the
    // data file, where its 72 bytes give it away.
    ASSERT_EQ(SaveDefinitionsTo(defaults, folder.File("def.net")), 1);
    const auto calendar = RunReport({"ics", seeings, "--defs", folder.File("def.net"), "--from",
                                     "2024-10-01", "--months", "2"});
    ASSERT_EQ(calendar.exitCode, 0) << calendar.err;
    // The ics mode prints to standard output, so its output is saved here to become an input of
    // the cases.
    WriteFile(folder.File("onot.ics"), calendar.out);
    // The PDF gets a name other than out.pdf, because it is an input, while out.pdf must stay
    // absent through all the cases.
    ASSERT_EQ(
        RunReport({"month", seeings, "5785", "2", "--pdf", folder.File("month.pdf")}).exitCode, 0);
    WriteFile(folder.File("seeings.csv"), SeeingsTableText(list, TableLanguage::English));
    WriteFile(folder.File("seeings-he.csv"), SeeingsTableText(list, TableLanguage::Hebrew));
    // A table without a single row. At 52 bytes it is also shorter than a data file's header, yet
    // the message must tell its kind and not its size.
    WriteFile(folder.File("header.csv"), "civil date,Hebrew date,day number,onah,length,kind\r\n");
    WriteFile(folder.File("Net.ndd.csv"), ExportText(list));
    WriteFile(folder.File("notes.txt"),
              "Seeings of 5785, as she noted them:\n1 Tishri, at night, 5 days.\n");
    WriteFile(folder.File("six.txt"), "hello\n");
    // The length is given because the text holds zero bytes: without it the string would end after
    // the "h", at 3 bytes. The 8 are the byte order mark FF FE, then "h", "i" and the newline,
    // each followed by a zero.
    WriteFile(folder.File("utf16.txt"), std::string("\xFF\xFEh\0i\0\n\0", 8));
    // The header is whole and a record follows it, so only the start it gives for the records,
    // byte 0, is wrong.
    WriteFile(folder.File("offset-0.ndd"), ZeroHeader(0) + RecordBytes(45568, 0, 5, 0));
    // These bytes are not text, so no kind is found and the refusal falls back on the size, 20
    // against 144.
    WriteFile(folder.File("binary.bin"), std::string(20, '\1'));
    WriteFile(folder.File("empty.ndd"), "");
    WriteFile(folder.File("lost.ndd"), "");
    // The backup is a copy of the seeings file under the empty file's name with .BAK added. The
    // file empty.ndd has no such neighbour, so its message ends without the words on a backup.
    WriteFile(folder.File("lost.ndd.BAK"), test::ReadFile(seeings));
    // The same 20 bytes as binary.bin, but given as definitions they are measured against 72.
    WriteFile(folder.File("short.net"), std::string(20, '\1'));
    // 71 letters and a newline make exactly 72 bytes, so the size is right and only the content
    // can get the file refused.
    WriteFile(folder.File("text.net"), std::string(71, 'x') + "\n");

    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args;
        for (const std::string& arg : c.args) {
            args.push_back(InFolder(arg, dir));
        }
        const auto r = RunReport(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        // Expanded with the same folder as the arguments, so a path in the message must match the
        // one given to the report character for character.
        const std::string said = InFolder(c.said, dir);
        EXPECT_NE(r.err.find(said), std::string::npos)
            << "expected: " << said << "\nsaid: " << r.err;
        // The cases that end in 0 print a reckoning, which is not looked at here.
        if (c.exitCode != 0) {
            EXPECT_EQ(r.out, "");
        }
        // Looked at after each case, so a PDF left behind is reported under the case that made it.
        // All the cases that name out.pdf are refusals.
        EXPECT_FALSE(std::filesystem::exists(folder.File("out.pdf")));
    }
}

// An empty data file reckons as the header alone does: a record without seeings.
TEST(ReportRefusals, AnEmptyDataFileReckonsAsARecordWithoutSeeings) {
    test::TempFolder folder(false);
    WriteFile(folder.File("empty.ndd"), "");
    WriteFile(folder.File("header.ndd"), ZeroHeader());
    for (const char* format : {"json", "text"}) {
        // The two files differ in name, so equal output also means that the reckoning does not
        // name its file.
        const auto empty = RunReport({"compute", folder.File("empty.ndd"), "--format", format});
        const auto header = RunReport({"compute", folder.File("header.ndd"), "--format", format});
        EXPECT_EQ(empty.exitCode, 0) << empty.err;
        EXPECT_EQ(header.exitCode, 0) << header.err;
        EXPECT_EQ(empty.out, header.out) << format;
        // The whole of standard error is compared: a header without records gets no notice beyond
        // the defaults. The empty file's is not compared, as it also carries the notice that the
        // file is empty.
        EXPECT_EQ(header.err, test::kDefaultsNote);
    }
}

// Only a mode that reckons by definitions it could have been given says it took the defaults;
// named definitions are read without a word.
TEST(ReportRefusals, TheDefaultsAreSaidOnlyWhereDefsWasLeftOut) {
    test::TempFolder folder(false);
    const std::string seeings = folder.File("seeings.ndd");
    WriteFile(seeings, ZeroHeader() + RecordBytes(45568, 0, 5, 0));
    DefinitionsRecord defaults;
    SetDefaultDefinitions(defaults);
    const std::string definitions = folder.File("def.net");
    ASSERT_EQ(SaveDefinitionsTo(defaults, definitions), 1);

    const auto without = RunReport({"compute", seeings});
    EXPECT_EQ(without.exitCode, 0);
    // Compared whole, not searched, so any further word on standard error fails the test.
    EXPECT_EQ(without.err, test::kDefaultsNote);
    const auto with = RunReport({"compute", seeings, "--defs", definitions});
    EXPECT_EQ(with.exitCode, 0);
    EXPECT_EQ(with.err, "");
    EXPECT_EQ(with.out, without.out);  // the defaults, either way
    const auto compare = RunReport({"compare", seeings});
    EXPECT_EQ(compare.exitCode, 0);
    EXPECT_EQ(compare.err, "");
}

}  // namespace
}  // namespace zirvan
