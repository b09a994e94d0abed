// Two independent readers of iCalendar files for the tests: Python's icalendar package (run as
// /usr/bin/python3 on ics_dump.py) and libical's parser. Both give each event as one line of
// tab-separated fields, so that a test compares them with each other and with what it expects:
//   UID, DTSTART, DTEND, SUMMARY, DESCRIPTION, TRIGGER in minutes ("" without an alarm)
// with dates as YYYYMMDD and date-times as YYYYMMDDTHHMMSSZ in UTC, and a line break within a
// field (a description of several lines) as the two characters \n.
#pragma once

#include <string>
#include <vector>

namespace zirvan::test {

// The events as Python's icalendar reads the file at path; error tells why it could not.
std::vector<std::string> EventsByPython(const std::string& path, std::string& error);
// The events as libical reads text; error tells why it could not (a parse error libical marks
// in the components counts).
std::vector<std::string> EventsByLibical(const std::string& text, std::string& error);

// The faults of the raw text as a calendar file's lines: a line over 75 octets, a line not
// ended by CR LF, a bare CR or LF, a continuation that starts inside a UTF-8 sequence.
// Empty when there is none.
std::string LineFaults(const std::string& text);
// The content lines, unfolded.
std::vector<std::string> UnfoldedLines(const std::string& text);

}  // namespace zirvan::test
