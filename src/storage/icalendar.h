// The iCalendar file (RFC 5545) of a list of events, written to the letter: CR LF after every
// line, lines folded at 75 octets without cutting a UTF-8 sequence, TEXT values escaped,
// DTSTAMP, PRODID and VERSION present.
//
// Timed events are written in UTC (DTSTART and DTEND with "Z"), so the file needs no VTIMEZONE
// and every calendar shows them in its own zone. All-day events are DATE values, DTEND the day
// after. Every event is private (CLASS:PRIVATE) and transparent (TRANSP:TRANSPARENT): a
// calendar shared with others neither shows its text nor marks the time as busy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zirvan {

struct CalendarEvent {
    std::string Uid;          // the same for the same event in every export
    std::string Summary;      // the title shown
    std::string Description;  // empty: none written
    bool AllDay = false;
    int64_t Day = 0;            // all-day: the day number of its civil date
    int64_t Start = 0;          // timed: seconds from 1970-01-01T00:00Z
    int64_t End = 0;            // timed: after Start
    int32_t AlarmMinutes = -1;  // an alarm this many minutes before the start; below 0 none
    bool Kept = false;          // a kept onah (not written: the file does not tell the kinds)
};

// The product's identifier in PRODID: neutral words that name no program.
extern const char* const kCalendarProductId;

// Whether CalendarText can write the event: its dates fall within the years 1..9999 and, timed,
// its end is after its start.
bool Writable(const CalendarEvent& event);

// The whole file. stamp (seconds from 1970-01-01T00:00Z) is the DTSTAMP of every event: the
// moment of the export. An event whose dates fall outside the years 1..9999, or whose end is not
// after its start, cannot be written and is left out.
std::string CalendarText(const std::vector<CalendarEvent>& events, int64_t stamp);

// A TEXT value escaped: backslash, semicolon and comma behind a backslash, a line break as
// "\n"; other control characters dropped, and bytes that are not UTF-8 replaced by U+FFFD.
std::string EscapeCalendarText(std::string_view text);
// One content line folded: at most 75 octets a line, each continuation begun by a blank, never
// inside a UTF-8 sequence; every line ended by CR LF.
std::string FoldContentLine(std::string_view line);
// A UTC date-time value: "20240321T154500Z". The date must be of the years 1..9999.
std::string UtcDateTimeValue(int64_t seconds);
// A DATE value of a day number: "20240321".
std::string DateValue(int64_t dayNumber);

}  // namespace zirvan
