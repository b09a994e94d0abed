#!/usr/bin/python3
# Reads an iCalendar file with Python's icalendar package and prints one line per event, its
# fields tab-separated: UID, DTSTART, DTEND, SUMMARY, DESCRIPTION, the alarm's TRIGGER. A date is
# written YYYYMMDD, a date-time YYYYMMDDTHHMMSSZ in UTC, a trigger as its signed minutes, a line
# break within a field as the two characters \n. A file the package cannot read ends with
# status 1 and the reason on standard error.
import datetime
import sys

import icalendar


def when(prop):
    value = prop.dt
    if isinstance(value, datetime.datetime):
        if value.tzinfo is None:
            raise ValueError("a floating time")
        return value.astimezone(datetime.timezone.utc).strftime("%Y%m%dT%H%M%SZ")
    return value.strftime("%Y%m%d")


def main():
    with open(sys.argv[1], "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    if calendar.name != "VCALENDAR":
        raise ValueError("not a calendar")
    for key in ("VERSION", "PRODID"):
        if key not in calendar:
            raise ValueError("no " + key)
    out = []
    for event in calendar.walk("VEVENT"):
        trigger = ""
        for alarm in event.walk("VALARM"):
            trigger = str(int(alarm["TRIGGER"].dt.total_seconds() // 60))
        fields = [str(event["UID"]), when(event["DTSTART"]), when(event["DTEND"]),
                  str(event["SUMMARY"]), str(event.get("DESCRIPTION", "")), trigger]
        if "DTSTAMP" not in event:
            raise ValueError("an event without DTSTAMP")
        out.append("\t".join(field.replace("\n", "\\n") for field in fields))
    sys.stdout.buffer.write(("\n".join(out) + ("\n" if out else "")).encode("utf-8"))


try:
    main()
except Exception as error:  # the test shows what went wrong
    print(f"{type(error).__name__}: {error}", file=sys.stderr)
    sys.exit(1)
