#include "storage/icalendar.h"

#include <cstdio>

#include "calendar/civil_date.h"
#include "calendar/hdate.h"

namespace zirvan {

const char* const kCalendarProductId = "-//Calendar//Calendar 1.0//EN";

namespace {

constexpr std::size_t kLineOctets = 75;

// The length of the UTF-8 sequence that starts with lead, or 0 when lead cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Whether the sequence of n octets at s is well-formed UTF-8 (no overlong form, no surrogate,
// nothing past U+10FFFF).
bool IsWellFormed(std::string_view s, std::size_t n) {
    if (n == 0 || s.size() < n) {
        return false;
    }
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) {
            return false;
        }
    }
    if (n == 3) {
        return !(b(0) == 0xE0 && b(1) < 0xA0) && !(b(0) == 0xED && b(1) >= 0xA0);
    }
    if (n == 4) {
        return !(b(0) == 0xF0 && b(1) < 0x90) && !(b(0) == 0xF4 && b(1) >= 0x90);
    }
    return true;
}

std::string Digits(int64_t value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

bool WritableDay(int64_t dayNumber) {
    const CivilDate date = CivilFromDayNumber(dayNumber);
    return IsWritableCivilDate(date.Year, date.Month, date.Day);
}

}  // namespace

bool Writable(const CalendarEvent& event) {
    if (event.AllDay) {
        return WritableDay(event.Day) && WritableDay(event.Day + 1);
    }
    return event.End > event.Start &&
           WritableDay(FloorDiv(event.Start, kSecondsPerDay) + kUnixEpochDayNumber) &&
           WritableDay(FloorDiv(event.End, kSecondsPerDay) + kUnixEpochDayNumber);
}

namespace {

void Line(std::string& out, std::string_view line) {
    out += FoldContentLine(line);
}

}  // namespace

std::string EscapeCalendarText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            out += "\\n";
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            ++i;  // no control character may stand in a TEXT value
            continue;
        }
        const std::size_t n = SequenceLength(c);
        if (IsWellFormed(text.substr(i), n)) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no sequence
            ++i;
        }
    }
    return out;
}

std::string FoldContentLine(std::string_view line) {
    std::string out;
    std::size_t room = kLineOctets;  // the first line holds 75 octets, the next 74 and a blank
    while (line.size() > room) {
        std::size_t cut = room;
        // Never inside a sequence: step back over continuation octets.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        if (cut == 0) {
            cut = room;  // no lead octet within reach: the text is not UTF-8 anyway
        }
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = kLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
    return out;
}

std::string UtcDateTimeValue(int64_t seconds) {
    const int64_t day = FloorDiv(seconds, kSecondsPerDay);
    const int64_t inDay = seconds - day * kSecondsPerDay;  // [0, 86399]
    return DateValue(day + kUnixEpochDayNumber) + "T" + Digits(inDay / 3600, 2) +
           Digits(inDay / 60 % 60, 2) + Digits(inDay % 60, 2) + "Z";
}

std::string DateValue(int64_t dayNumber) {
    const CivilDate date = CivilFromDayNumber(dayNumber);
    return Digits(date.Year, 4) + Digits(date.Month, 2) + Digits(date.Day, 2);
}

std::string CalendarText(const std::vector<CalendarEvent>& events, int64_t stamp) {
    std::string out;
    Line(out, "BEGIN:VCALENDAR");
    Line(out, "VERSION:2.0");
    Line(out, std::string("PRODID:") + kCalendarProductId);
    Line(out, "CALSCALE:GREGORIAN");
    const std::string dtstamp = "DTSTAMP:" + UtcDateTimeValue(stamp);
    for (const CalendarEvent& event : events) {
        if (!Writable(event)) {
            continue;
        }
        Line(out, "BEGIN:VEVENT");
        Line(out, "UID:" + EscapeCalendarText(event.Uid));
        Line(out, dtstamp);
        if (event.AllDay) {
            Line(out, "DTSTART;VALUE=DATE:" + DateValue(event.Day));
            Line(out, "DTEND;VALUE=DATE:" + DateValue(event.Day + 1));
        } else {
            Line(out, "DTSTART:" + UtcDateTimeValue(event.Start));
            Line(out, "DTEND:" + UtcDateTimeValue(event.End));
        }
        Line(out, "SUMMARY:" + EscapeCalendarText(event.Summary));
        if (!event.Description.empty()) {
            Line(out, "DESCRIPTION:" + EscapeCalendarText(event.Description));
        }
        Line(out, "CLASS:PRIVATE");
        Line(out, "TRANSP:TRANSPARENT");
        if (event.AlarmMinutes >= 0) {
            Line(out, "BEGIN:VALARM");
            Line(out, "ACTION:DISPLAY");
            Line(out, "DESCRIPTION:" + EscapeCalendarText(event.Summary));
            Line(out, event.AlarmMinutes == 0
                          ? std::string("TRIGGER:PT0M")
                          : "TRIGGER:-PT" + std::to_string(event.AlarmMinutes) + "M");
            Line(out, "END:VALARM");
        }
        Line(out, "END:VEVENT");
    }
    Line(out, "END:VCALENDAR");
    return out;
}

}  // namespace zirvan
