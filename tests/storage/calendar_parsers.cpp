#include "storage/calendar_parsers.h"

#include <libical/ical.h>

#include <cstdio>
#include <sstream>

#include "test_support.h"

namespace zirvan::test {

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

std::string TimeText(icaltimetype t) {
    char text[32];
    if (t.is_date) {
        std::snprintf(text, sizeof text, "%04d%02d%02d", t.year, t.month, t.day);
    } else {
        if (!icaltime_is_utc(t)) {
            return "not-utc";
        }
        std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day,
                      t.hour, t.minute, t.second);
    }
    return text;
}

// A field's text on one line: a line break within it is written as the two characters \n.
std::string Text(const char* value) {
    std::string text;
    for (const char* c = value; c != nullptr && *c != '\0'; ++c) {
        text += *c == '\n' ? std::string("\\n") : std::string(1, *c);
    }
    return text;
}

}  // namespace

std::vector<std::string> EventsByPython(const std::string& path, std::string& error) {
    const CommandResult r = RunProgram("/usr/bin/python3", {ZIRVAN_ICS_DUMP, path});
    if (r.exitCode != 0) {
        error = "python icalendar: " + r.err;
        return {};
    }
    return Lines(r.out);
}

std::vector<std::string> EventsByLibical(const std::string& text, std::string& error) {
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    if (calendar == nullptr) {
        error = "libical: no component";
        return {};
    }
    std::vector<std::string> events;
    if (icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
        error = "libical: not a VCALENDAR";
    } else if (icalcomponent_count_errors(calendar) != 0) {
        error =
            "libical: " + std::to_string(icalcomponent_count_errors(calendar)) + " parse errors";
    } else if (icalcomponent_get_first_property(calendar, ICAL_VERSION_PROPERTY) == nullptr ||
               icalcomponent_get_first_property(calendar, ICAL_PRODID_PROPERTY) == nullptr) {
        error = "libical: no VERSION or PRODID";
    }
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         e != nullptr && error.empty();
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (icalcomponent_get_first_property(e, ICAL_DTSTAMP_PROPERTY) == nullptr) {
            error = "libical: an event without DTSTAMP";
        }
        std::string trigger;
        if (icalcomponent* alarm = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT)) {
            const icaltriggertype t = icalproperty_get_trigger(
                icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
            trigger = std::to_string(icaldurationtype_as_int(t.duration) / 60);
        }
        events.push_back(
            Text(icalcomponent_get_uid(e)) + "\t" + TimeText(icalcomponent_get_dtstart(e)) + "\t" +
            TimeText(icalcomponent_get_dtend(e)) + "\t" + Text(icalcomponent_get_summary(e)) +
            "\t" + Text(icalcomponent_get_description(e)) + "\t" + trigger);
    }
    icalcomponent_free(calendar);
    return events;
}

std::string LineFaults(const std::string& text) {
    std::string faults;
    std::size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        const std::size_t cr = text.find('\r', start);
        if (lf == std::string::npos || cr == std::string::npos || cr + 1 != lf) {
            faults += "line " + std::to_string(number) + " is not ended by CR LF; ";
            break;
        }
        const std::string line = text.substr(start, cr - start);
        if (line.size() > 75) {
            faults += "line " + std::to_string(number) + " has " + std::to_string(line.size()) +
                      " octets; ";
        }
        if (!line.empty() && line[0] == ' ' && line.size() > 1 &&
            (static_cast<unsigned char>(line[1]) & 0xC0) == 0x80) {
            faults += "line " + std::to_string(number) + " starts inside a UTF-8 sequence; ";
        }
        if (!line.empty() && (static_cast<unsigned char>(line.back()) & 0x80) != 0) {
            // The last octet must close its sequence: count back to the lead octet.
            std::size_t i = line.size() - 1, continuation = 0;
            while (i > 0 && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) {
                --i;
                ++continuation;
            }
            const auto lead = static_cast<unsigned char>(line[i]);
            const std::size_t need = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
            if (need != continuation) {
                faults += "line " + std::to_string(number) + " ends inside a UTF-8 sequence; ";
            }
        }
        start = lf + 1;
        ++number;
    }
    return faults;
}

std::vector<std::string> UnfoldedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        if (!line.empty() && line[0] == ' ' && !lines.empty()) {
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
        start = end + 2;
    }
    return lines;
}

}  // namespace zirvan::test
