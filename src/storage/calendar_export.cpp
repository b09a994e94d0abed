#include "storage/calendar_export.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>

#include "calendar/civil_date.h"
#include "storage/safe_file.h"

namespace zirvan {

const char* const kDefaultKeptTitle = "Reminder";
const char* const kDefaultSeeingTitle = "Note";

namespace {

// The onot of the calendar are each night or day (KeptOnot and the seeings' events make them so).
std::string OnahWord(int32_t onah) {
    const BilingualName* name = NameAt(kOnahNames, onah);
    return name != nullptr ? name->English : std::to_string(onah);
}

// The end of every kept onah's UID.
constexpr char kKeptUidEnd[] = "-kept@zirvandate";

// One onah as an event: timed with a place whose sun rises and sets, else all day on the civil
// date on which it begins.
CalendarEvent OnahEvent(int64_t dayNumber, int32_t onah, const SunPlace* place,
                        const std::string& title, const CalendarExportOptions& options) {
    CalendarEvent event;
    if (place != nullptr) {
        const OnahSpan span = OnahTimes(dayNumber, onah, *place);
        if (span.Known()) {
            event.Start = span.Start;
            event.End = span.End;
            event.Summary = title;
            return event;
        }
    }
    event.AllDay = true;
    event.Day = onah == 1 ? dayNumber : dayNumber - 1;
    event.Summary = title + " (" + (onah == 1 ? options.DayMark : options.NightMark) + ")";
    return event;
}

}  // namespace

std::string KeptOnahUid(const KeptOnah& onah) {
    return DateValue(onah.DayNumber) + "-" + OnahWord(onah.Onah) + kKeptUidEnd;
}

std::string SeeingUid(int64_t dayNumber, int32_t onah) {
    return DateValue(dayNumber) + "-" + OnahWord(onah) + "-seeing@zirvandate";
}

std::string KeptOnahDescription(const KeptOnah& onah, const MPointerArray& keeping,
                                const std::vector<Reason>& reasons, ReasonLanguage language) {
    std::string text;
    std::vector<int32_t> named;
    for (const OnahKeeper& keeper : onah.Deciding()) {
        if (std::find(named.begin(), named.end(), keeper.VesetKind) != named.end()) {
            continue;  // each rule once
        }
        named.push_back(keeper.VesetKind);
        std::string reason;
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
        if (!line.empty()) {
            text += (text.empty() ? "" : "\n") + line;
        }
    }
    return text;
}

std::vector<CalendarEvent> CalendarEvents(const Reckoning& reckoning, const SunPlace* place,
                                          const CalendarExportOptions& options) {
    const ListDays& keeping = reckoning.KeepingDaysList;
    const ListDays& seeings = reckoning.SeeingList;
    // The reasons are read only when asked for: the export stays discreet, and cheap, without.
    std::vector<Reason> reasons;
    if (options.RuleNames) {
        reasons = ExplainReckoning(reckoning, options.Language).KeepingDays;
    }
    std::vector<CalendarEvent> events;
    for (const KeptOnah& onah :
         KeptOnot(keeping, reckoning.Definitions, options.FromDay, options.ToDay)) {
        CalendarEvent event =
            OnahEvent(onah.DayNumber, onah.Onah, place, options.KeptTitle, options);
        event.Uid = KeptOnahUid(onah);
        if (options.RuleNames) {
            event.Description = KeptOnahDescription(onah, keeping, reasons, options.Language);
        }
        event.AlarmMinutes =
            options.AlarmMinutes > kMaxAlarmMinutes ? kMaxAlarmMinutes : options.AlarmMinutes;
        events.push_back(std::move(event));
    }
    if (options.Seeings) {
        std::set<std::pair<int64_t, int32_t>> written;
        for (int i = 0; i < seeings.Count(); ++i) {
            const int32_t onah = seeings[i].Onah == 1 ? 1 : 0;
            if (!written.insert({seeings[i].DayNumber, onah}).second) {
                continue;  // two seeings in one onah are one event
            }
            CalendarEvent event =
                OnahEvent(seeings[i].DayNumber, onah, place, options.SeeingTitle, options);
            event.Uid = SeeingUid(seeings[i].DayNumber, onah);
            events.push_back(std::move(event));
        }
    }
    return events;
}

size_t KeptOnotWritten(const std::vector<CalendarEvent>& events) {
    return static_cast<size_t>(
        std::count_if(events.begin(), events.end(), [](const CalendarEvent& event) {
            return Writable(event) && event.Uid.ends_with(kKeptUidEnd);
        }));
}

FileResult WriteCalendarFile(const std::string& path, const std::string& text) {
    constexpr mode_t kUserOnly = S_IRUSR | S_IWUSR;
    // A replaced file keeps its mode: an older calendar file loses what others may do with it
    // first, so that the new content is never readable by others, not even for the moment of
    // the rename. A file she made read-only stays read-only, and is not replaced.
    if (FileResult check = CheckReplaceable(path); !check) {
        return check;
    }
    const std::string target = ResolveLinks(path);
    struct stat info {};
    if (stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0 &&
        chmod(target.c_str(), info.st_mode & 0700) != 0) {
        return FileResult::SystemFailure(target, errno);
    }
    const FileResult written = ReplaceFile(path, text);
    if (!written) {
        return written;
    }
    if (stat(target.c_str(), &info) != 0) {
        return FileResult::SystemFailure(target, errno);
    }
    if ((info.st_mode & 07777) != kUserOnly && chmod(target.c_str(), kUserOnly) != 0) {
        return FileResult::SystemFailure(target, errno);
    }
    return FileResult::Success();
}

}  // namespace zirvan
