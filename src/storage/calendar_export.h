// The calendar of the onot to keep, for the calendar she already uses: the events of the kept
// onot (and, when she asks, of her seeings and of the days of her count), and the file they
// are written to.
//
// Discreet by default: every event bears one short neutral title that she chooses, and no
// description unless she asks for the rule and the reason of each onah. With a place an event runs
// from the onah's start to its end; without one (or on a day without sunrise or sunset) it is an
// all-day event, the night onah on the civil date of the evening it begins, its title marked as the
// night.
//
// Every export is whole: the file holds every kept onah of its range and nothing is remembered
// between exports but the key of her record's UIDs. Each kept onah is one event, however many
// rules keep it, and its UID comes from its day and onah alone, through that key: importing a
// new file updates the events of an earlier one instead of doubling them, also when the rules
// that keep an onah change, while a UID tells nobody without the key the date, the onah or the
// kind of its event, nor which program wrote it. An onah that is no longer kept is simply
// absent, and a calendar application keeps what it imported before, so the way to follow a
// change is to delete the calendar imported before and import the new file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calendar/sun_times.h"
#include "definitions/definitions.h"
#include "engine/count.h"
#include "engine/count_days.h"
#include "engine/kept_onot.h"
#include "engine/netuni_day.h"
#include "engine/reasons.h"
#include "engine/reckoning.h"
#include "storage/icalendar.h"
#include "storage/safe_file.h"

namespace zirvan {

// The titles when none is chosen: words that tell a stranger nothing.
extern const char* const kDefaultKeptTitle;    // "Reminder"
extern const char* const kDefaultSeeingTitle;  // "Note"
// The titles of the count's days when none is chosen.
extern const char* const kDefaultHefsekTitle;     // "Task"
extern const char* const kDefaultBedikahTitle;    // "To do"
extern const char* const kDefaultImmersionTitle;  // "Appointment"

struct CalendarExportOptions {
    std::string KeptTitle = kDefaultKeptTitle;      // the title of every kept onah
    std::string SeeingTitle = kDefaultSeeingTitle;  // the title of every seeing
    // The marks of an all-day event's onah, added to its title in brackets.
    std::string NightMark = "night";
    std::string DayMark = "day";
    bool RuleNames = false;  // a description of each kept onah: its rule and its reason
    ReasonLanguage Language = ReasonLanguage::English;  // the language of the reasons
    bool Seeings = false;                               // the seeings' own onot too (all of them)
    // The days of the count too (CountDays of the counts given): the earliest hefsek (or the
    // hefsek she made) as the day onah that ends at sunset, a reminder of the bedikot on each
    // clean day as its day onah, and the night of immersion from nightfall to the night's end;
    // without a place, or where the sun gives no time, all-day events marked as the onot's are.
    // Each under its own title; none has a description or an alarm.
    bool CountDays = false;
    std::string HefsekTitle = kDefaultHefsekTitle;
    std::string BedikahTitle = kDefaultBedikahTitle;
    std::string ImmersionTitle = kDefaultImmersionTitle;
    int32_t AlarmMinutes = -1;  // an alarm this many minutes before each kept onah; below 0 none
    int64_t FromDay = 0;        // the kept onot of the days FromDay ..
    int64_t ToDay = INT32_MAX;  // .. ToDay - 1
    // The key of her record's UIDs (LoadCalendarKey); any other length than kCalendarKeyBytes:
    // a random key for this export alone, whose UIDs the next export does not repeat.
    std::string UidKey;
};

// The longest alarm offered: a week before.
constexpr int32_t kMaxAlarmMinutes = 7 * 24 * 60;

// The key of a record's UIDs: kCalendarKeyBytes random bytes, written in hex in the file
// beside its data file (CalendarKeyPath: "Net.ndd.key" beside "Net.ndd"), where her
// definitions are kept too, readable and writable by her alone.
constexpr size_t kCalendarKeyBytes = 32;
std::string CalendarKeyPath(const std::string& dataPath);
// The key of the record whose data file is at dataPath into key, made at random and written
// through the safe path when there is no key file yet. A key file that cannot be read or holds
// no key fails, naming it, and is left as it is; so does a new key that cannot be written.
FileResult LoadCalendarKey(const std::string& dataPath, std::string& key);

// The UID of a kept onah: 128 bits of BLAKE2b keyed with key (crypto_generichash) over its day
// and onah, written as a UUID ("1b4e28ba-2fa1-11d2-883f-0016d3cca427"); the same whichever
// rules keep it.
std::string KeptOnahUid(const KeptOnah& onah, const std::string& key);
// The UID of a seeing's onah, the same way over other words: never that of a kept onah.
std::string SeeingUid(int64_t dayNumber, int32_t onah, const std::string& key);
// The UID of a day of the count, the same way over its day and its kind (the hefsek and its
// earliest day one kind, so that recording the hefsek updates the event): one event a day and
// kind, never the UID of an onah.
std::string CountDayUid(const CountDay& day, const std::string& key);

// The description of a kept onah when she asks for it: a line for each rule that keeps it (each
// rule once, by the first day to keep of that rule), the rule's name (after "אור זרוע" for the
// onah before) and then its reason, e.g. "ווסת החודש: <the reason's sentence>". A day to keep's
// reason is reasons[its entry] (ExplainReckoning of keeping); an Or Zarua onah's is the reason
// of the onah before (OrZaruaReason).
std::string KeptOnahDescription(const KeptOnah& onah, const MPointerArray& keeping,
                                const std::vector<Reason>& reasons, ReasonLanguage language);

// The events of the export from a recomputed reckoning: one for each kept onah of the range
// (KeptOnot of its days to keep), then its seeings when asked, then with CountDays the days of
// the range that counts (ReckonCounts of its seeings, oldest first) mark. With RuleNames each
// kept onah is described by its rules and their reasons (KeptOnahDescription). place null:
// all-day events.
std::vector<CalendarEvent> CalendarEvents(const Reckoning& reckoning, const SunPlace* place,
                                          const CalendarExportOptions& options,
                                          std::span<const Count> counts = {});

// How many of the events are kept onot (CalendarEvent::Kept) that CalendarText writes: what
// the file holds of the onot to keep.
size_t KeptOnotWritten(const std::vector<CalendarEvent>& events);

// Writes a calendar file all or nothing (the crash-safe path), readable and writable by the
// user alone: an older file at path is narrowed to that mode before it is replaced. Success
// once the new content is in place with that mode; a failure names the file and why.
FileResult WriteCalendarFile(const std::string& path, const std::string& text);

}  // namespace zirvan
