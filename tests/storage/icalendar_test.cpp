#include "storage/icalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/civil_date.h"
#include "storage/calendar_parsers.h"

namespace zirvan {
namespace {

using test::EventsByLibical;
using test::LineFaults;
using test::UnfoldedLines;

TEST(ICalendar, LongLinesFoldAtSeventyFiveOctetsWithoutCuttingACharacter) {
    // Texts whose characters of 1 to 4 octets meet the fold at every possible offset.
    const std::string pieces[] = {"a", "\xD7\xA9" /* ש */, "\xE2\x82\xAA" /* ₪ */,
                                  "\xF0\x9F\x95\xAF" /* a candle */};
    for (const std::string& piece : pieces) {
        for (std::size_t lead = 0; lead < 4; ++lead) {
            for (std::size_t count = 1; count < 120; count += 7) {
                std::string value = "SUMMARY:" + std::string(lead, 'x');
                for (std::size_t i = 0; i < count; ++i) {
                    value += piece;
                }
                const std::string folded = FoldContentLine(value);
                ASSERT_EQ(LineFaults(folded), "") << value.size() << " octets";
                const std::vector<std::string> back = UnfoldedLines(folded);
                ASSERT_EQ(back.size(), 1u);
                ASSERT_EQ(back[0], value);
            }
        }
    }
    // Exactly 75 octets stay one line; 76 make two, the second a blank and one octet.
    EXPECT_EQ(FoldContentLine(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
    EXPECT_EQ(FoldContentLine(std::string(76, 'a')), std::string(75, 'a') + "\r\n a\r\n");
    // The continuation holds 74 octets after its blank.
    EXPECT_EQ(FoldContentLine(std::string(150, 'a')),
              std::string(75, 'a') + "\r\n " + std::string(74, 'a') + "\r\n a\r\n");
}

TEST(ICalendar, TextValuesAreEscapedAndCleaned) {
    struct Row {
        std::string in, out;
    };
    const Row rows[] = {
        {"Reminder", "Reminder"},
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"line\nnext\r\nlast\rend", "line\\nnext\\nlast\\nend"},
        {std::string("tab\tbell\x07nul") + '\0' + "del\x7F.", "tab\tbellnuldel."},
        {"תזכורת", "תזכורת"},
        {"bad \xFF\xC0\x80 end", "bad \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end"},
        {"cut \xD7", "cut \xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(EscapeCalendarText(row.in), row.out) << row.in;
    }
}

TEST(ICalendar, DatesAndTimesAreWrittenAsTheStandardSays) {
    EXPECT_EQ(UtcDateTimeValue(0), "19700101T000000Z");
    EXPECT_EQ(UtcDateTimeValue(1718988480), "20240621T164800Z");
    EXPECT_EQ(UtcDateTimeValue(-1), "19691231T235959Z");
    EXPECT_EQ(DateValue(DayNumberFromCivil(2024, 6, 20)), "20240620");
    EXPECT_EQ(DateValue(DayNumberFromCivil(1, 1, 1)), "00010101");
}

TEST(ICalendar, AFileHoldsItsHeaderAndEveryWritableEvent) {
    const int64_t june20 = DayNumberFromCivil(2024, 6, 20);
    std::vector<CalendarEvent> events(6);
    events[0] = {"timed@x", "A, b", "", false, 0, 1718901000, 1718937240, 30};
    events[1] = {"all-day@x", "Note (night)", "rule; name", true, june20, 0, 0, 0};
    events[2] = {"backwards@x", "no", "", false, 0, 1718937240, 1718901000, -1};
    events[3] = {"year-10000@x", "no", "", true, DayNumberFromCivil(9999, 12, 31), 0, 0, -1};
    events[4] = {"year-0@x", "no", "", false, 0, -62167219300, -62167219200, -1};
    events[5] = {"long@x", std::string(200, 'z'), "", false, 0, 1718901000, 1718937240, -1};
    const std::string text = CalendarText(events, 1718000000);
    EXPECT_EQ(LineFaults(text), "");
    const std::vector<std::string> lines = UnfoldedLines(text);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "BEGIN:VCALENDAR");
    EXPECT_EQ(lines[1], "VERSION:2.0");
    EXPECT_EQ(lines[2], std::string("PRODID:") + kCalendarProductId);
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    std::string error;
    const std::vector<std::string> parsed = EventsByLibical(text, error);
    ASSERT_EQ(error, "");
    const std::vector<std::string> expected = {
        "timed@x\t20240620T163000Z\t20240621T023400Z\tA, b\t\t-30",
        "all-day@x\t20240620\t20240621\tNote (night)\trule; name\t0",
        "long@x\t20240620T163000Z\t20240621T023400Z\t" + std::string(200, 'z') + "\t\t",
    };
    EXPECT_EQ(parsed, expected);
    // Every event is stamped, private and transparent.
    int stamps = 0, privates = 0, transparent = 0;
    for (const std::string& line : lines) {
        stamps += line == "DTSTAMP:20240610T061320Z";
        privates += line == "CLASS:PRIVATE";
        transparent += line == "TRANSP:TRANSPARENT";
    }
    EXPECT_EQ(stamps, 3);
    EXPECT_EQ(privates, 3);
    EXPECT_EQ(transparent, 3);
}

TEST(ICalendar, AnEmptyCalendarIsStillAWholeFile) {
    const std::string text = CalendarText({}, 0);
    EXPECT_EQ(text, std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:") + kCalendarProductId +
                        "\r\nCALSCALE:GREGORIAN\r\nEND:VCALENDAR\r\n");
    std::string error;
    EXPECT_TRUE(EventsByLibical(text, error).empty());
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace zirvan
