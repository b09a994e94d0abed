/*
 * Turns a reckoning into calendar events with repeatable UIDs, and keeps the key file and the
 * calendar file on disk. CalendarEvents goes through the kept onot, then the seeings, then the
 * days of the count; each gets its times from OnahEvent or CountDayEvent and its UID from
 * OpaqueUid. The key of those UIDs is read or made by LoadCalendarKey and arrives in the options,
 * so it must be loaded before the events are built if a later export is to match this one.
 * WriteCalendarFile takes the finished text and knows nothing of events.
 */
#include "storage/calendar_export.h"

#include <sodium.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>

#include "calendar/civil_date.h"
#include "storage/safe_file.h"

namespace zirvan {

// These are set before any code runs, so options built at any time can copy them as their
// defaults.
const char* const kDefaultKeptTitle = "Reminder";
const char* const kDefaultSeeingTitle = "Note";
const char* const kDefaultHefsekTitle = "Task";
const char* const kDefaultBedikahTitle = "To do";
const char* const kDefaultImmersionTitle = "Appointment";

namespace {

// 128 bits of BLAKE2b keyed with key over words, as a UUID's groups of hex digits. A key
// libsodium does not take (none is longer than kCalendarKeyBytes here) gives a random UID.
std::string OpaqueUid(const std::string& key, const std::string& words) {
    // 16 bytes are 128 bits, the size of a UUID.
    unsigned char hash[16];
    // The tests run in order: the library must be ready and the key length in its range before the
    // hash is called.
    if (sodium_init() < 0 || key.size() < crypto_generichash_KEYBYTES_MIN ||
        key.size() > crypto_generichash_KEYBYTES_MAX ||
        crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(words.data()),
                           words.size(), reinterpret_cast<const unsigned char*>(key.data()),
                           key.size()) != 0) {
        randombytes_buf(hash, sizeof hash);
    }
    static const char kHex[] = "0123456789abcdef";
    std::string uid;
    for (size_t i = 0; i < sizeof hash; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits. The high
        // half of a byte comes first: 0x1b is written "1b".
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            uid += '-';
        }
        uid += kHex[hash[i] >> 4];
        uid += kHex[hash[i] & 15];
    }
    return uid;
}

// The key of an export: hers, or a random one for this export alone.
std::string ExportKey(const std::string& key) {
    // CalendarEvents calls this once per export, so all its events share one key even when that
    // key is random.
    if (key.size() == kCalendarKeyBytes) {
        return key;
    }
    std::string random(kCalendarKeyBytes, '\0');
    if (sodium_init() >= 0) {
        randombytes_buf(random.data(), random.size());
    }
    return random;
}

// Exactly 64 lower-case digits, the form sodium_bin2hex writes. Upper case is refused here,
// although sodium_hex2bin would read it.
bool IsHexKey(std::string_view text) {
    return text.size() == 2 * kCalendarKeyBytes &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// One onah as an event: timed with a place whose sun rises and sets, else all day on the civil
// date on which it begins.
CalendarEvent OnahEvent(int64_t dayNumber, int32_t onah, const SunPlace* place,
                        const std::string& title, const CalendarExportOptions& options) {
    CalendarEvent event;
    if (place != nullptr) {
        // A timed event bears the bare title, since its hours already tell night from day.
        const OnahSpan span = OnahTimes(dayNumber, onah, *place);
        if (span.Known()) {
            event.Start = span.Start;
            event.End = span.End;
            event.Summary = title;
            return event;
        }
    }
    event.AllDay = true;
    // The night of a Hebrew day begins on the evening before its date: the night onah of day 100
    // stands on day 99 as "Reminder (night)", its day onah on day 100 as "Reminder (day)".
    event.Day = onah == 1 ? dayNumber : dayNumber - 1;
    event.Summary = title + " (" + (onah == 1 ? options.DayMark : options.NightMark) + ")";
    return event;
}

// A day of the count as an event: the hefsek and a clean day as the day's onah, the night of
// immersion from nightfall on the evening it begins to the night's end.
CalendarEvent CountDayEvent(const CountDay& day, const SunPlace* place,
                            const CalendarExportOptions& options) {
    switch (day.Kind) {
        case CountDayKind::Hefsek:
        case CountDayKind::EarliestHefsek:
            return OnahEvent(day.DayNumber, 1, place, options.HefsekTitle, options);
        case CountDayKind::CleanDay:
            return OnahEvent(day.DayNumber, 1, place, options.BedikahTitle, options);
        case CountDayKind::ImmersionNight:
            break;
    }
    // The night onah is built first for its end; only its start is then moved to nightfall.
    CalendarEvent event = OnahEvent(day.DayNumber, 0, place, options.ImmersionTitle, options);
    if (!event.AllDay) {
        // place cannot be null here, because OnahEvent gives a timed event only with a place. The
        // night of day 100 begins on the evening of day 99, hence the day before.
        const Nightfall evening = NightfallOn(day.DayNumber - 1, *place);
        if (evening.Known && evening.At < event.End) {
            event.Start = evening.At;
        } else {
            // Without a nightfall, or with one that is not before the night's end, the event would
            // have no valid span. Passing no place makes OnahEvent build the all-day form instead.
            event = OnahEvent(day.DayNumber, 0, nullptr, options.ImmersionTitle, options);
        }
    }
    return event;
}

}  // namespace

std::string CalendarKeyPath(const std::string& dataPath) {
    return dataPath + ".key";
}

FileResult LoadCalendarKey(const std::string& dataPath, std::string& key) {
    // key is emptied first and filled only on success, so after a failure it never holds an
    // earlier key.
    key.clear();
    const std::string path = CalendarKeyPath(dataPath);
    std::string text;
    const ReadResult read = ReadWholeFile(path, text);
    if (read == ReadResult::Failed) {
        // A failed read that left no errno is reported as a plain input error, so that a failure
        // never carries the code 0.
        return FileResult::SystemFailure(path, errno != 0 ? errno : EIO);
    }
    if (read == ReadResult::Read) {
        // One newline is taken off, the one written after a new key; a second one would make the
        // text fail IsHexKey.
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        std::string bytes(kCalendarKeyBytes, '\0');
        size_t length = 0;
        if (!IsHexKey(text) ||
            sodium_hex2bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(),
                           text.data(), text.size(), nullptr, &length, nullptr) != 0 ||
            length != kCalendarKeyBytes) {
            // A damaged key file is not replaced by a new key: that would change every UID, and
            // the next import would double the events of the earlier ones.
            return FileResult::SystemFailure(path, EINVAL);
        }
        key = std::move(bytes);
        return FileResult::Success();
    }
    // Only a file that was neither read nor failed to be read comes this far, and then a key is
    // made.
    if (sodium_init() < 0) {
        return FileResult::SystemFailure(path, EIO);
    }
    std::string bytes(kCalendarKeyBytes, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    // The extra character is room for the closing zero that sodium_bin2hex writes; the newline
    // then takes its place, so the file holds 64 digits and a newline.
    std::string hex(2 * kCalendarKeyBytes + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                   bytes.size());
    hex.back() = '\n';
    // A new file is made readable and writable by its owner alone.
    if (FileResult written = ReplaceFile(path, hex); !written) {
        return written;
    }
    // The key is handed out only once it is on disk, so no export uses a key that the next one
    // could not find.
    key = std::move(bytes);
    return FileResult::Success();
}

// The words are part of the UID: day 100 by day is "kept onah 100 1". Changing their wording
// changes every UID and breaks the match with calendars already imported. The leading words keep
// apart a kept onah, a seeing and a day of the count that share a date.
std::string KeptOnahUid(const KeptOnah& onah, const std::string& key) {
    return OpaqueUid(
        key, "kept onah " + std::to_string(onah.DayNumber) + " " + std::to_string(onah.Onah));
}

std::string SeeingUid(int64_t dayNumber, int32_t onah, const std::string& key) {
    return OpaqueUid(key, "seeing " + std::to_string(dayNumber) + " " + std::to_string(onah));
}

std::string CountDayUid(const CountDay& day, const std::string& key) {
    // Whatever is neither a clean day nor the immersion counts as "hefsek", which gives the
    // earliest hefsek and the one she made the same UID on the same day.
    const char* kind = day.Kind == CountDayKind::CleanDay         ? "bedikah"
                       : day.Kind == CountDayKind::ImmersionNight ? "immersion"
                                                                  : "hefsek";
    return OpaqueUid(key, std::string("count ") + kind + " " + std::to_string(day.DayNumber));
}

std::string KeptOnahDescription(const KeptOnah& onah, const MPointerArray& keeping,
                                const std::vector<Reason>& reasons, ReasonLanguage language) {
    std::string text;
    std::vector<int32_t> named;
    for (const OnahKeeper& keeper : onah.Deciding()) {
        // Only the kind is compared, so the first keeper of a kind decides the line, and a later
        // one of that kind is passed over even if just one of them is an Or Zarua.
        if (std::find(named.begin(), named.end(), keeper.VesetKind) != named.end()) {
            continue;  // each rule once
        }
        named.push_back(keeper.VesetKind);
        std::string reason;
        // Entry indexes both keeping and reasons, which must run in the same order. An entry
        // outside them leaves the reason empty, and the line is then the name alone.
        if (keeper.Entry >= 0 && keeper.Entry < keeping.Count()) {
            if (keeper.OrZarua) {
                reason = OrZaruaReason(keeping[keeper.Entry], language) + ".";
            } else if (static_cast<size_t>(keeper.Entry) < reasons.size()) {
                reason = reasons[static_cast<size_t>(keeper.Entry)].Text;
            }
        }
        const std::string rule = KindName(keeper.VesetKind);
        const std::string name = keeper.OrZarua ? "אור זרוע - " + rule : rule;
        const std::string line =
            reason.empty() ? name : (name.empty() ? reason : name + ": " + reason);
        // The newline goes before each line but the first, so the text neither begins nor ends
        // with one.
        if (!line.empty()) {
            text += (text.empty() ? "" : "\n") + line;
        }
    }
    return text;
}

std::vector<CalendarEvent> CalendarEvents(const Reckoning& reckoning, const SunPlace* place,
                                          const CalendarExportOptions& options,
                                          std::span<const Count> counts) {
    const ListDays& keeping = reckoning.KeepingDaysList;
    const ListDays& seeings = reckoning.SeeingList;
    // The reasons are read only when asked for: the export stays discreet, and cheap, without.
    std::vector<Reason> reasons;
    if (options.RuleNames) {
        // These reasons stand in the order of KeepingDaysList, as KeptOnahDescription needs.
        // Without RuleNames the list stays empty and is not read.
        reasons = ExplainReckoning(reckoning, options.Language).KeepingDays;
    }
    const std::string key = ExportKey(options.UidKey);
    std::vector<CalendarEvent> events;
    for (const KeptOnah& onah :
         KeptOnot(keeping, reckoning.Definitions, options.FromDay, options.ToDay)) {
        CalendarEvent event =
            OnahEvent(onah.DayNumber, onah.Onah, place, options.KeptTitle, options);
        event.Uid = KeptOnahUid(onah, key);
        event.Kept = true;
        if (options.RuleNames) {
            event.Description = KeptOnahDescription(onah, keeping, reasons, options.Language);
        }
        // Only the upper end is cut: 20000 becomes 10080, a week, while a negative value passes
        // through and means no alarm.
        event.AlarmMinutes =
            options.AlarmMinutes > kMaxAlarmMinutes ? kMaxAlarmMinutes : options.AlarmMinutes;
        events.push_back(std::move(event));
    }
    if (options.Seeings) {
        std::set<std::pair<int64_t, int32_t>> written;
        // FromDay and ToDay do not limit this loop: every seeing of the list is taken.
        for (int i = 0; i < seeings.Count(); ++i) {
            // Any value but 1 is taken as the night, and this same value goes into the set, the
            // times and the UID, so the three agree.
            const int32_t onah = seeings[i].Onah == 1 ? 1 : 0;
            if (!written.insert({seeings[i].DayNumber, onah}).second) {
                continue;  // two seeings in one onah are one event
            }
            CalendarEvent event =
                OnahEvent(seeings[i].DayNumber, onah, place, options.SeeingTitle, options);
            event.Uid = SeeingUid(seeings[i].DayNumber, onah, key);
            events.push_back(std::move(event));
        }
    }
    if (options.CountDays) {
        // The range does apply here, as it does to the kept onot.
        for (const CountDay& day : CountDays(counts, options.FromDay, options.ToDay)) {
            CalendarEvent event = CountDayEvent(day, place, options);
            event.Uid = CountDayUid(day, key);
            events.push_back(std::move(event));
        }
    }
    return events;
}

// Events that Writable refuses are left out, so the number can be smaller than that of the kept
// events given.
size_t KeptOnotWritten(const std::vector<CalendarEvent>& events) {
    return static_cast<size_t>(
        std::count_if(events.begin(), events.end(),
                      [](const CalendarEvent& event) { return Writable(event) && event.Kept; }));
}

FileResult WriteCalendarFile(const std::string& path, const std::string& text) {
    constexpr mode_t kUserOnly = S_IRUSR | S_IWUSR;
    // A replaced file keeps its mode: an older calendar file loses what others may do with it
    // first, so that the new content is never readable by others, not even for the moment of
    // the rename. A file she made read-only stays read-only, and is not replaced.
    if (FileResult check = CheckReplaceable(path); !check) {
        return check;
    }
    // The mode is read and changed on the file a link leads to, not by way of the link.
    const std::string target = ResolveLinks(path);
    struct stat info {};
    // A missing file is no failure: there is nothing to narrow yet. Only the rights of group and
    // others are dropped here: 0644 becomes 0600, and 0755 becomes 0700.
    if (stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0 &&
        chmod(target.c_str(), info.st_mode & 0700) != 0) {
        return FileResult::SystemFailure(target, errno);
    }
    const FileResult written = ReplaceFile(path, text);
    if (!written) {
        return written;
    }
    // The mode is read again because the replacement may have put a new file at the path.
    if (stat(target.c_str(), &info) != 0) {
        return FileResult::SystemFailure(target, errno);
    }
    // The full mode is compared, so an owner's execute bit kept from the older file goes as well:
    // 0700 becomes 0600. The new content is already in place when this step fails.
    if ((info.st_mode & 07777) != kUserOnly && chmod(target.c_str(), kUserOnly) != 0) {
        return FileResult::SystemFailure(target, errno);
    }
    return FileResult::Success();
}

}  // namespace zirvan
