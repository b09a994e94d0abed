#include "storage/calendar_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/civil_date.h"
#include "engine/reasons.h"
#include "engine/recompute.h"
#include "engine/scenario.h"
#include "storage/calendar_parsers.h"
#include "test_support.h"

namespace zirvan {
namespace {

using test::EventsByLibical;
using test::EventsByPython;
using test::Fields;
using test::LineFaults;

constexpr int64_t kStamp = 1718000000;  // 2024-06-10T06:13:20Z

// A record's key: the bytes 0, 1, .. 31. The UIDs the tables expect under it are BLAKE2b's as
// Python's hashlib gives them: blake2b(b"kept onah 45463 0", key=bytes(range(32)),
// digest_size=16), in a UUID's groups.
std::string TestKey() {
    std::string key;
    for (int i = 0; i < 32; ++i) {
        key += static_cast<char>(i);
    }
    return key;
}

int32_t Civil(int year, int month, int day) {
    return static_cast<int32_t>(DayNumberFromCivil(year, month, day));
}

// Jerusalem in its summer time.
SunPlace Jerusalem() {
    SunPlace place;
    place.Latitude = 31.7767;
    place.Longitude = 35.2345;
    place.UtcOffsetMinutes = [](int64_t) { return 180; };
    return place;
}

int64_t Seconds(const std::string& value) {  // "20240620T023400Z"
    const int year = std::stoi(value.substr(0, 4)), month = std::stoi(value.substr(4, 2)),
              day = std::stoi(value.substr(6, 2));
    return UtcMidnightSeconds(DayNumberFromCivil(year, month, day)) +
           std::stoi(value.substr(9, 2)) * 3600 + std::stoi(value.substr(11, 2)) * 60 +
           std::stoi(value.substr(13, 2));
}

// A small history: a seeing in the night of 25 April 2024 and one in the day of 23 May. With
// the default custom (Or Zarua, the whole-day average onah) its onot to keep lie from the
// evening of 19 June to the morning of 23 June.
class CalendarExportTest : public test::EngineTest {
  protected:
    test::TempFolder folder_{false};

    void SmallHistory() {
        test::LoadSeeings(SeeingList, {{Civil(2024, 4, 25), 0}, {Civil(2024, 5, 23), 1}});
        Recompute(reckoning);
    }

    CalendarExportOptions FromMay24() const {
        CalendarExportOptions options;
        options.FromDay = Civil(2024, 5, 24);
        options.UidKey = TestKey();
        return options;
    }

    // The file as both parsers read it; they must agree line for line.
    std::vector<std::string> Parsed(const std::string& text) {
        EXPECT_EQ(LineFaults(text), "");
        const std::string path = folder_.File("export.ics");
        test::WriteFile(path, text);
        std::string pythonError, libicalError;
        const std::vector<std::string> python = EventsByPython(path, pythonError);
        const std::vector<std::string> libical = EventsByLibical(text, libicalError);
        EXPECT_EQ(pythonError, "");
        EXPECT_EQ(libicalError, "");
        EXPECT_EQ(python, libical);
        return libical;
    }
};

// The ephemeris's sunset and sunrise in Jerusalem to the minute, and the UID each onah has.
struct ExpectedOnah {
    const char* uid;
    const char* start;
    const char* end;
    const char* allDay;  // the date of the all-day event without a place
    const char* mark;
};
// The day of 21 June is kept by two rules, the date veset and the day 30 onah: one event.
const ExpectedOnah kSmallHistoryOnot[] = {
    {"8668af01-956a-2b62-a339-cf2dbb221fbf", "20240619T164700Z", "20240620T023400Z", "20240619",
     "night"},
    {"eecf4958-7fe1-efa4-9e36-2fdb8d1161f7", "20240620T023400Z", "20240620T164800Z", "20240620",
     "day"},
    {"32087370-a283-da36-03c8-7848efbd1582", "20240620T164800Z", "20240621T023400Z", "20240620",
     "night"},
    {"80e6fb40-7fcc-60aa-bb08-84f26e43dde8", "20240621T023400Z", "20240621T164800Z", "20240621",
     "day"},
    {"fadca760-0004-43c4-bbdd-ae9039afc184", "20240621T164800Z", "20240622T023400Z", "20240621",
     "night"},
    {"7b52cf77-0200-906b-21c8-4f4aee9e8dac", "20240622T023400Z", "20240622T164800Z", "20240622",
     "day"},
    {"0a1e69a6-073a-aed4-ca70-b5febefd8a54", "20240622T164800Z", "20240623T023500Z", "20240622",
     "night"},
};

TEST_F(CalendarExportTest, WithAPlaceEachOnahRunsFromItsStartToItsEnd) {
    SmallHistory();
    const SunPlace place = Jerusalem();
    const std::vector<std::string> events =
        Parsed(CalendarText(CalendarEvents(reckoning, &place, FromMay24()), kStamp));
    ASSERT_EQ(events.size(), std::size(kSmallHistoryOnot));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ExpectedOnah& expected = kSmallHistoryOnot[i];
        const std::vector<std::string> f = Fields(events[i]);
        ASSERT_EQ(f.size(), 6u) << events[i];
        EXPECT_EQ(f[0], expected.uid);
        EXPECT_LE(std::llabs(Seconds(f[1]) - Seconds(expected.start)), 120) << events[i];
        EXPECT_LE(std::llabs(Seconds(f[2]) - Seconds(expected.end)), 120) << events[i];
        EXPECT_EQ(f[3], "Reminder");
        EXPECT_EQ(f[4], "");  // no description unless asked
        EXPECT_EQ(f[5], "");  // no alarm unless asked
        if (i > 0 && std::string(kSmallHistoryOnot[i - 1].end) == expected.start) {
            EXPECT_EQ(Fields(events[i - 1])[2], f[1]) << "one onah ends where the next begins";
        }
    }
}

TEST_F(CalendarExportTest, WithoutAPlaceEachOnahIsAnAllDayEventTheNightOnItsEvening) {
    SmallHistory();
    CalendarExportOptions options = FromMay24();
    options.KeptTitle = "תזכורת";
    options.NightMark = "לילה";
    options.DayMark = "יום";
    const std::vector<std::string> events =
        Parsed(CalendarText(CalendarEvents(reckoning, nullptr, options), kStamp));
    ASSERT_EQ(events.size(), std::size(kSmallHistoryOnot));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ExpectedOnah& expected = kSmallHistoryOnot[i];
        const std::string next =
            DateValue(DayNumberFromCivil(std::stoi(std::string(expected.allDay).substr(0, 4)),
                                         std::stoi(std::string(expected.allDay).substr(4, 2)),
                                         std::stoi(std::string(expected.allDay).substr(6, 2))) +
                      1);
        const std::string mark = std::string(expected.mark) == "night" ? "לילה" : "יום";
        EXPECT_EQ(events[i], std::string(expected.uid) + "\t" + expected.allDay + "\t" + next +
                                 "\tתזכורת (" + mark + ")\t\t");
    }
}

TEST_F(CalendarExportTest, ASecondExportAfterAddingASeeingKeepsTheUidsOfUnchangedOnot) {
    SmallHistory();
    const SunPlace place = Jerusalem();
    const std::vector<std::string> first =
        Parsed(CalendarText(CalendarEvents(reckoning, &place, FromMay24()), kStamp));
    // Four weeks before the first seeing: a weekly veset now keeps onot before and after.
    test::LoadSeeings(SeeingList,
                      {{Civil(2024, 3, 28), 0}, {Civil(2024, 4, 25), 0}, {Civil(2024, 5, 23), 1}});
    Recompute(reckoning);
    const std::vector<std::string> second =
        Parsed(CalendarText(CalendarEvents(reckoning, &place, FromMay24()), kStamp + 60));

    std::map<std::string, std::string> before, after;
    for (const std::string& e : first) {
        ASSERT_TRUE(before.emplace(Fields(e)[0], e).second) << "a UID twice: " << e;
    }
    for (const std::string& e : second) {
        ASSERT_TRUE(after.emplace(Fields(e)[0], e).second) << "a UID twice: " << e;
    }
    // Every onah of before is still kept, and keeps its event: the night of 20 June too, kept
    // now by the weekly veset where it was the Or Zarua of the haflagah's day onah.
    for (const auto& [uid, event] : before) {
        const auto same = after.find(uid);
        ASSERT_NE(same, after.end()) << uid;
        EXPECT_EQ(same->second, event) << "the same onah, the same event";
    }
    EXPECT_EQ(before.size(), std::size(kSmallHistoryOnot));
    EXPECT_GT(second.size(), first.size());
}

TEST_F(CalendarExportTest, RuleNamesSeeingsAndAlarmsOnlyWhenAsked) {
    SmallHistory();
    CalendarExportOptions options = FromMay24();
    options.RuleNames = true;
    options.Seeings = true;
    options.AlarmMinutes = 45;
    options.SeeingTitle = "Note, private";
    // A second seeing in the same onah of 25 April is one event.
    auto* twice = new NetuniDay;
    MakeSeeing(*twice, Civil(2024, 4, 25), 0, 5);
    AddSorted(SeeingList, twice);
    const std::vector<std::string> events =
        Parsed(CalendarText(CalendarEvents(reckoning, nullptr, options), kStamp));
    constexpr std::size_t kept = std::size(kSmallHistoryOnot);
    ASSERT_EQ(events.size(), kept + 2);
    EXPECT_EQ(KeptOnotWritten(CalendarEvents(reckoning, nullptr, options)), kept);
    for (std::size_t i = 0; i < kept; ++i) {
        EXPECT_NE(Fields(events[i])[4], "") << events[i];
    }
    for (std::size_t i = 0; i < kept; ++i) {
        EXPECT_EQ(Fields(events[i])[5], "-45") << events[i];
    }
    EXPECT_EQ(events[kept],
              "7d921748-6656-bfea-8b67-172dc3aaf4b7\t20240424\t20240425\tNote, private "
              "(night)\t\t");
    EXPECT_EQ(events[kept + 1],
              "0b729feb-80c4-d38d-2940-114b6e8aa9d3\t20240523\t20240524\tNote, private "
              "(day)\t\t");
}

// Each kept onah described by its rules and the reasons of the days to keep behind it, in the
// language asked for; the onah before a kept onah by the reason of Or Zarua. The small history
// keeps the day of 20 June by the haflagah (the night before it by Or Zarua), and on 21 June
// the day onah by two rules at once: its one event has a line for each, with its own reason.
TEST_F(CalendarExportTest, TheDescriptionCarriesTheRuleAndTheReasonOfEachOnah) {
    SmallHistory();
    const std::string interval = KindName(VesetInterval);
    const struct {
        ReasonLanguage language;
        const char* orZarua;   // the night of 20 June
        const char* haflagah;  // the day of 20 June
        const char* fragment;  // in the reason of the day 30 onah of 21 June
    } cases[] = {
        {ReasonLanguage::English, "Or Zarua: the onah before it too, 14 Sivan 5784, night.",
         "haflagah of 29 days", "onah beinonit, day 30"},
        {ReasonLanguage::Hebrew, "אור זרוע: גם העונה שלפניה, יד סיוון תשפד, לילה.",
         "הפלגה של 29 ימים", "עונה בינונית, יום 30"},
    };
    for (const auto& c : cases) {
        CalendarExportOptions options = FromMay24();
        options.RuleNames = true;
        options.Language = c.language;
        const SunPlace place = Jerusalem();
        const std::vector<std::string> events =
            Parsed(CalendarText(CalendarEvents(reckoning, &place, options), kStamp));
        ASSERT_EQ(events.size(), std::size(kSmallHistoryOnot));
        const std::vector<Reason> reasons = ExplainReckoning(reckoning, c.language).KeepingDays;
        // The reason of the day to keep of this date, onah and kind, found in the list itself.
        auto reasonOf = [&](const char* civil, int32_t onah, int32_t kind) {
            const std::string date = civil;
            const int64_t day =
                DayNumberFromCivil(std::stoi(date.substr(0, 4)), std::stoi(date.substr(4, 2)),
                                   std::stoi(date.substr(6, 2)));
            for (int i = 0; i < KeepingDaysList.Count(); ++i) {
                const NetuniDay& k = KeepingDaysList[i];
                if (k.DayNumber == day && k.Onah == onah && k.VesetKind == kind) {
                    return reasons[static_cast<std::size_t>(i)].Text;
                }
            }
            ADD_FAILURE() << "no day to keep on " << civil;
            return std::string();
        };
        const std::string haflagah = reasonOf("20240620", 1, VesetInterval);
        EXPECT_NE(haflagah.find(c.haflagah), std::string::npos) << haflagah;
        EXPECT_EQ(Fields(events[0])[4], "אור זרוע - " + interval + ": " + c.orZarua);
        EXPECT_EQ(Fields(events[1])[4], interval + ": " + haflagah);
        // 21 June, day: the date veset and the day 30 onah, each with its own reason, on a line
        // of its own (the parsers show the line break as \n).
        const std::string average = reasonOf("20240621", 1, VesetAverage30);
        EXPECT_NE(average.find(c.fragment), std::string::npos) << average;
        EXPECT_EQ(Fields(events[3])[4], std::string(KindName(VesetDate)) + ": " +
                                            reasonOf("20240621", 1, VesetDate) + "\\n" +
                                            KindName(VesetAverage30) + ": " + average);
    }
}

TEST_F(CalendarExportTest, WithoutBeingAskedNoEventHasADescription) {
    SmallHistory();
    const SunPlace place = Jerusalem();
    CalendarExportOptions options = FromMay24();
    options.Language = ReasonLanguage::Hebrew;
    const std::string text = CalendarText(CalendarEvents(reckoning, &place, options), kStamp);
    EXPECT_EQ(text.find("DESCRIPTION"), std::string::npos) << text;
    // With an alarm, the alarm's own text is its title alone.
    options.AlarmMinutes = 10;
    const std::vector<std::string> events =
        Parsed(CalendarText(CalendarEvents(reckoning, &place, options), kStamp));
    ASSERT_EQ(events.size(), std::size(kSmallHistoryOnot));
    for (const std::string& e : events) {
        EXPECT_EQ(Fields(e)[4], "") << e;
    }
    const std::string alarmed = CalendarText(CalendarEvents(reckoning, &place, options), kStamp);
    EXPECT_EQ(alarmed.find("DESCRIPTION:" + std::string(KindName(VesetInterval))),
              std::string::npos);
}

// The key of a record's UIDs: made once beside its data file, hers alone, and read back the
// same; another record has its own. A key file that holds no key is refused and left as it is.
TEST_F(CalendarExportTest, EachRecordKeepsItsOwnKeyBesideIt) {
    const std::string first = folder_.File("Net.ndd");
    const std::string second = folder_.File("other.ndd");
    std::string key, again, other;
    ASSERT_TRUE(LoadCalendarKey(first, key));
    ASSERT_EQ(key.size(), kCalendarKeyBytes);
    EXPECT_EQ(CalendarKeyPath(first), first + ".key");
    const std::string text = test::ReadFile(CalendarKeyPath(first));
    ASSERT_EQ(text.size(), 2 * kCalendarKeyBytes + 1);
    EXPECT_EQ(text.back(), '\n');
    struct stat info {};
    ASSERT_EQ(stat(CalendarKeyPath(first).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ASSERT_TRUE(LoadCalendarKey(first, again));
    EXPECT_EQ(again, key);
    EXPECT_EQ(test::ReadFile(CalendarKeyPath(first)), text);
    ASSERT_TRUE(LoadCalendarKey(second, other));
    EXPECT_NE(other, key);

    for (const std::string& damaged :
         {std::string("not a key\n"), text.substr(0, 20), std::string(64, 'G'), std::string(),
          text.substr(0, 64) + "00\n"}) {
        test::WriteFile(CalendarKeyPath(second), damaged);
        std::string none = "left";
        const FileResult refused = LoadCalendarKey(second, none);
        EXPECT_FALSE(refused) << damaged;
        EXPECT_EQ(refused.Path, CalendarKeyPath(second));
        EXPECT_EQ(none, "");
        EXPECT_EQ(test::ReadFile(CalendarKeyPath(second)), damaged);
    }
    // A folder that cannot be written keeps no key: the failure names the file.
    const std::string missing = folder_.File("no-such-folder/Net.ndd");
    const FileResult unwritable = LoadCalendarKey(missing, key);
    EXPECT_FALSE(unwritable);
    EXPECT_EQ(unwritable.Path.rfind(folder_.File("no-such-folder/Net.ndd.key"), 0), 0u)
        << unwritable.Path;
}

// No line of the file names the program, and no UID tells the date, the onah or the kind of
// its event: two exports of one record give each onah the same UID, two records different
// ones; a seeing's UID is never a kept onah's.
TEST_F(CalendarExportTest, TheFileNamesNoProgramAndItsUidsTellNothing) {
    SmallHistory();
    std::string key, otherKey;
    ASSERT_TRUE(LoadCalendarKey(folder_.File("Net.ndd"), key));
    ASSERT_TRUE(LoadCalendarKey(folder_.File("other.ndd"), otherKey));
    CalendarExportOptions options = FromMay24();
    options.Seeings = true;
    options.FromDay = Civil(2024, 4, 1);
    options.UidKey = key;
    const std::string text = CalendarText(CalendarEvents(reckoning, nullptr, options), kStamp);
    const std::string later =
        CalendarText(CalendarEvents(reckoning, nullptr, options), kStamp + 3600);
    options.UidKey = otherKey;
    const std::string otherRecord =
        CalendarText(CalendarEvents(reckoning, nullptr, options), kStamp);

    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(lower.find("zirvan"), std::string::npos) << text;
    EXPECT_NE(text.find("PRODID:-//Calendar//Calendar 1.0//EN\r\n"), std::string::npos);

    auto uids = [this](const std::string& file) {
        std::vector<std::string> out;
        for (const std::string& e : Parsed(file)) {
            out.push_back(Fields(e)[0]);
        }
        return out;
    };
    const std::vector<std::string> mine = uids(text);
    ASSERT_EQ(mine.size(), std::size(kSmallHistoryOnot) + 2);
    EXPECT_EQ(uids(later), mine);
    const std::vector<std::string> theirs = uids(otherRecord);
    ASSERT_EQ(theirs.size(), mine.size());
    std::set<std::string> all(mine.begin(), mine.end());
    all.insert(theirs.begin(), theirs.end());
    EXPECT_EQ(all.size(), 2 * mine.size()) << "no UID is shared, within a file or between two";
    for (const std::string& uid : mine) {
        ASSERT_EQ(uid.size(), 36u) << uid;
        for (const char* telling : {"2024", "night", "day", "kept", "seeing", "@"}) {
            EXPECT_EQ(uid.find(telling), std::string::npos) << uid;
        }
    }
    // Without her key an export is opaque still, only not the same the next time.
    options.UidKey.clear();
    const std::vector<std::string> keyless =
        uids(CalendarText(CalendarEvents(reckoning, nullptr, options), kStamp));
    ASSERT_EQ(keyless.size(), mine.size());
    EXPECT_NE(keyless, mine);
    EXPECT_NE(keyless, uids(CalendarText(CalendarEvents(reckoning, nullptr, options), kStamp)));
}

// ---- The days of the count ----

// The count of the seeing by day of 23 May 2024 (a Thursday): the hefsek on Tuesday 28 May (the
// earliest day, 27 May, let pass), the clean days 29 May to 4 June and the night of immersion
// that begins Wednesday 5 June, on the evening of 4 June.
class CalendarCountTest : public CalendarExportTest {
  protected:
    std::vector<Count> CountsOf(bool withHefsek) {
        SmallHistory();
        std::vector<CountEvent> events;
        if (withHefsek) {
            events = {{Civil(2024, 5, 28), CountEventKind::Hefsek},
                      {Civil(2024, 6, 5), CountEventKind::Immersion}};
        }
        return ReckonCounts(SeeingList, events, MinimumDays::Five);
    }
    CalendarExportOptions WithCount() const {
        CalendarExportOptions options = FromMay24();
        options.CountDays = true;
        return options;
    }
};

TEST_F(CalendarCountTest, UntickedTheFileIsTheSameWithCountsOrWithout) {
    const std::vector<Count> counts = CountsOf(true);
    const SunPlace place = Jerusalem();
    CalendarExportOptions options = FromMay24();
    options.Seeings = true;
    options.AlarmMinutes = 30;
    for (const SunPlace* at : {&place, static_cast<const SunPlace*>(nullptr)}) {
        EXPECT_EQ(CalendarText(CalendarEvents(reckoning, at, options, counts), kStamp),
                  CalendarText(CalendarEvents(reckoning, at, options), kStamp));
    }
    // Ticked, the onot and the seeings stay as they were, the count's days after them.
    CalendarExportOptions ticked = options;
    ticked.CountDays = true;
    const std::vector<CalendarEvent> without = CalendarEvents(reckoning, &place, options);
    const std::vector<CalendarEvent> with = CalendarEvents(reckoning, &place, ticked, counts);
    ASSERT_EQ(with.size(), without.size() + 9);
    for (size_t i = 0; i < without.size(); ++i) {
        EXPECT_EQ(with[i].Uid, without[i].Uid);
        EXPECT_EQ(with[i].Summary, without[i].Summary);
    }
    EXPECT_EQ(KeptOnotWritten(with), KeptOnotWritten(without));
}

TEST_F(CalendarCountTest, WithAPlaceTheHefsekEndsAtSunsetAndTheImmersionStartsAtNightfall) {
    const std::vector<Count> counts = CountsOf(true);
    const SunPlace place = Jerusalem();
    CalendarExportOptions options = WithCount();
    options.AlarmMinutes = 15;  // for the onot alone
    const std::vector<std::string> events =
        Parsed(CalendarText(CalendarEvents(reckoning, &place, options, counts), kStamp));
    ASSERT_EQ(events.size(), std::size(kSmallHistoryOnot) + 9);
    const auto at = [](int64_t seconds) { return UtcDateTimeValue(seconds); };
    const int32_t hefsek = Civil(2024, 5, 28);
    std::vector<std::string> expected;
    const SunTimes hefsekDay = SunTimesOn(hefsek, place);
    ASSERT_TRUE(hefsekDay.Known);
    expected.push_back("	" + at(hefsekDay.Sunrise) + "	" + at(hefsekDay.Sunset) +
                       "	Task		");
    for (int32_t day = hefsek + 1; day <= hefsek + 7; ++day) {
        const SunTimes sun = SunTimesOn(day, place);
        expected.push_back("	" + at(sun.Sunrise) + "	" + at(sun.Sunset) + "	To do		");
    }
    const Nightfall evening = NightfallOn(hefsek + 7, place);
    ASSERT_TRUE(evening.Known);
    const int64_t sunrise = SunTimesOn(hefsek + 8, place).Sunrise;
    expected.push_back("	" + at(evening.At) + "	" + at(sunrise) +
                       "	Appointment		");
    // Nightfall in Jerusalem comes some twenty minutes after the sunset of 4 June.
    const int64_t sunset = SunTimesOn(hefsek + 7, place).Sunset;
    EXPECT_GT(evening.At - sunset, 10 * 60);
    EXPECT_LT(evening.At - sunset, 45 * 60);
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string& event = events[std::size(kSmallHistoryOnot) + i];
        EXPECT_EQ(event.substr(event.find('\t')), expected[i]) << event;
    }
}

TEST_F(CalendarCountTest, WithoutAPlaceTheCountsDaysAreAllDayTheNightOnItsEvening) {
    const std::vector<Count> counts = CountsOf(true);
    CalendarExportOptions options = WithCount();
    options.HefsekTitle = "משימה";
    options.BedikahTitle = "לעשות";
    options.ImmersionTitle = "פגישה";
    options.NightMark = "לילה";
    options.DayMark = "יום";
    const std::vector<std::string> events =
        Parsed(CalendarText(CalendarEvents(reckoning, nullptr, options, counts), kStamp));
    ASSERT_EQ(events.size(), std::size(kSmallHistoryOnot) + 9);
    std::vector<std::string> shown;
    for (size_t i = std::size(kSmallHistoryOnot); i < events.size(); ++i) {
        shown.push_back(events[i].substr(events[i].find('\t') + 1));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "20240528\t20240529\tמשימה (יום)\t\t",
                         "20240529\t20240530\tלעשות (יום)\t\t",
                         "20240530\t20240531\tלעשות (יום)\t\t",
                         "20240531\t20240601\tלעשות (יום)\t\t",
                         "20240601\t20240602\tלעשות (יום)\t\t",
                         "20240602\t20240603\tלעשות (יום)\t\t",
                         "20240603\t20240604\tלעשות (יום)\t\t",
                         "20240604\t20240605\tלעשות (יום)\t\t",
                         "20240604\t20240605\tפגישה (לילה)\t\t",
                     }));
}

// Every day of the count has a UID of its own, the same in every export of her record; the
// hefsek recorded on the day that was its earliest keeps that day's event; no UID is an onah's,
// and nothing in the file names the program or says what the days are.
TEST_F(CalendarCountTest, TheUidsAreStableOpaqueAndOneADayAndKind) {
    const SunPlace place = Jerusalem();
    CalendarExportOptions options = WithCount();
    options.Seeings = true;
    options.FromDay = Civil(2024, 4, 1);
    const std::vector<Count> earliest = CountsOf(false);
    const std::vector<Count> counts = CountsOf(true);
    const std::string text =
        CalendarText(CalendarEvents(reckoning, &place, options, counts), kStamp);
    const std::string again =
        CalendarText(CalendarEvents(reckoning, &place, options, counts), kStamp + 86400);
    const std::vector<std::string> first = Parsed(text);
    const std::vector<std::string> second = Parsed(again);
    ASSERT_EQ(first.size(), second.size());
    std::set<std::string> uids;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(Fields(first[i])[0], Fields(second[i])[0]);
        EXPECT_TRUE(uids.insert(Fields(first[i])[0]).second) << "a UID twice: " << first[i];
    }
    // The earliest hefsek of the first count (29 April) and of the second (27 May), the hefsek
    // of 28 May, seven clean days, one night.
    EXPECT_EQ(first.size(), std::size(kSmallHistoryOnot) + 2 + 10);

    // Before the hefsek the count marks its earliest day, 27 May; the hefsek made on it later
    // is the same event.
    CountDay day27{Civil(2024, 5, 27), CountDayKind::EarliestHefsek, 0, 1};
    CountDay made27 = day27;
    made27.Kind = CountDayKind::Hefsek;
    EXPECT_EQ(CountDayUid(day27, TestKey()), CountDayUid(made27, TestKey()));
    const std::vector<CalendarEvent> before = CalendarEvents(reckoning, &place, options, earliest);
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [&](const CalendarEvent& e) {
        return e.Uid == CountDayUid(day27, TestKey());
    }));
    // Another kind on the same day is another event.
    CountDay clean27 = day27;
    clean27.Kind = CountDayKind::CleanDay;
    clean27.CleanDay = 1;
    CountDay night27 = day27;
    night27.Kind = CountDayKind::ImmersionNight;
    const std::set<std::string> kinds = {CountDayUid(day27, TestKey()),
                                         CountDayUid(clean27, TestKey()),
                                         CountDayUid(night27, TestKey())};
    EXPECT_EQ(kinds.size(), 3u);
    for (const std::string& uid : uids) {
        ASSERT_EQ(uid.size(), 36u) << uid;
        EXPECT_EQ(uid.find("2024"), std::string::npos) << uid;
    }

    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* telling :
         {"zirvan", "hefsek", "bedik", "immersion", "mikveh", "clean", "count", "niddah"}) {
        EXPECT_EQ(lower.find(telling), std::string::npos) << telling;
    }
}

TEST_F(CalendarExportTest, TheRangeStartsAtItsFirstDay) {
    SmallHistory();
    CalendarExportOptions options = FromMay24();
    options.FromDay = Civil(2024, 6, 22);
    options.ToDay = Civil(2024, 6, 23);
    std::vector<std::string> uids;
    for (const CalendarEvent& e : CalendarEvents(reckoning, nullptr, options)) {
        uids.push_back(e.Uid);
    }
    EXPECT_EQ(uids, (std::vector<std::string>{"fadca760-0004-43c4-bbdd-ae9039afc184",
                                              "7b52cf77-0200-906b-21c8-4f4aee9e8dac"}));
}

TEST_F(CalendarExportTest, TheFileIsReplacedWholeAndReadableByTheUserAlone) {
    const std::string path = folder_.File("onot.ics");
    test::WriteFile(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    const std::string text = CalendarText({}, kStamp);
    ASSERT_TRUE(WriteCalendarFile(path, text));
    EXPECT_EQ(test::ReadFile(path), text);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    // A folder that is not there, a folder in the file's place, a file no one may write (the
    // superuser neither): each fails for its own reason, nothing is half-written, and the
    // read-only file keeps its mode.
    const FileResult missing = WriteCalendarFile(folder_.File("missing/onot.ics"), text);
    EXPECT_EQ(missing.Problem, FileProblem::System);
    EXPECT_EQ(missing.Error, ENOENT);
    EXPECT_EQ(WriteCalendarFile(folder_.Path(), text).Problem, FileProblem::NotAFile);
    const std::string readOnly = folder_.File("read-only.ics");
    test::WriteFile(readOnly, "mine");
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    EXPECT_EQ(WriteCalendarFile(readOnly, text).Problem, FileProblem::ReadOnly);
    ASSERT_EQ(stat(readOnly.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_EQ(test::ReadFile(readOnly), "mine");
    EXPECT_EQ(test::ReadFile(path), text);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"onot.ics", "read-only.ics"}));
}

TEST_F(CalendarExportTest, HostileDaysToKeepAlwaysGiveAWellFormedFile) {
    std::mt19937 random(15);
    auto any = [&](int64_t lo, int64_t hi) {
        return std::uniform_int_distribution<int64_t>(lo, hi)(random);
    };
    const SunPlace place = Jerusalem();
    SunPlace polar = Jerusalem();
    polar.Latitude = 78.2;  // Longyearbyen: months without sunrise or sunset
    for (int round = 0; round < 40; ++round) {
        Reckoning hostile;
        for (int i = 0; i < 30; ++i) {
            const bool wild = any(0, 3) == 0;
            auto* day = new NetuniDay;
            InitDay(*day);
            day->DayNumber = static_cast<int32_t>(wild ? any(INT32_MIN, INT32_MAX)
                                                       : any(Civil(2024, 1, 1), Civil(2025, 1, 1)));
            day->Onah = static_cast<int32_t>(wild ? any(INT32_MIN, INT32_MAX) : any(0, 1));
            day->VesetKind = static_cast<int32_t>(wild ? any(INT32_MIN, INT32_MAX) : any(0, 16));
            day->Status = static_cast<int32_t>(any(0, 0x7FF));
            // The reasons read these indexes into the seeings: any value at all.
            day->SourceIndex = static_cast<int32_t>(wild ? any(INT32_MIN, INT32_MAX) : any(-1, 12));
            day->FirstMatchIndex = static_cast<int32_t>(any(-1, 12));
            day->FixedIndex = static_cast<int32_t>(wild ? any(INT32_MIN, INT32_MAX) : any(-1, 12));
            AddSorted(any(0, 4) == 0 ? hostile.SeeingList : hostile.KeepingDaysList, day);
        }
        DefinitionsRecord& definitions = hostile.Definitions;
        SetDefaultDefinitions(definitions);
        definitions.OrZarua = static_cast<int32_t>(any(0, 1));
        definitions.OnaBenonitAllDay = static_cast<int32_t>(any(0, 1));
        CalendarExportOptions options;
        options.FromDay = any(0, 1) == 0 ? INT32_MIN : Civil(2024, 6, 1);
        options.ToDay = int64_t{INT32_MAX} + 2;
        options.Seeings = true;
        options.RuleNames = true;
        options.Language = round % 2 == 0 ? ReasonLanguage::Hebrew : ReasonLanguage::English;
        options.AlarmMinutes = static_cast<int32_t>(any(-1, INT32_MAX));
        options.KeptTitle = std::string("a\r\n;\\,\x01\xFF") + std::string(100, 'x');
        const SunPlace* where = round % 3 == 0 ? nullptr : (round % 3 == 1 ? &place : &polar);
        const std::vector<CalendarEvent> events = CalendarEvents(hostile, where, options);
        const std::string text = CalendarText(events, kStamp);
        ASSERT_EQ(LineFaults(text), "") << round;
        std::string error;
        const std::vector<std::string> parsed = EventsByLibical(text, error);
        ASSERT_EQ(error, "") << round;
        ASSERT_LE(parsed.size(), events.size());
        std::set<std::string> uids, keptUids;
        for (const CalendarEvent& e : events) {
            if (e.Kept) {
                keptUids.insert(e.Uid);
            }
        }
        size_t kept = 0;
        for (const std::string& e : parsed) {
            ASSERT_TRUE(uids.insert(Fields(e)[0]).second) << e;
            kept += keptUids.count(Fields(e)[0]);
        }
        // What the window counts is what the file holds.
        EXPECT_EQ(KeptOnotWritten(events), kept) << round;
    }
}

// ---- The export held against the form it had ----

// The plain form: one event for each kept onah and kind, as KeptOnot listed the onot then (one
// per day, onah, kind and Or Zarua flag; the first day to keep of the list gave the entry), the
// UID naming the kind, the description the rule and the reason of that one day to keep.
struct PlainEvent {
    int64_t DayNumber;
    int32_t Onah;
    CalendarEvent Event;
};

std::vector<PlainEvent> PlainKeptEvents(const Reckoning& reckoning,
                                        const CalendarExportOptions& options) {
    struct Kept {
        int64_t DayNumber;
        int32_t Onah;
        int32_t VesetKind;
        bool OrZarua;
        int32_t Entry;
    };
    constexpr int32_t kSilent = StCancelled | StCancelledSameDate;
    const ListDays& keeping = reckoning.KeepingDaysList;
    const DefinitionsRecord& definitions = reckoning.Definitions;
    std::vector<Kept> all;
    for (int i = 0; i < keeping.Count(); ++i) {
        const NetuniDay& k = keeping[i];
        if (k.Status == kSilent) {
            continue;
        }
        const bool wholeDay = definitions.OnaBenonitAllDay == 1 &&
                              (k.VesetKind == VesetAverage30 || k.VesetKind == VesetAverage31);
        const int64_t day = k.DayNumber;
        if (wholeDay) {
            all.push_back({day, 0, k.VesetKind, false, i});
            all.push_back({day, 1, k.VesetKind, false, i});
        } else {
            all.push_back({day, k.Onah == 1 ? 1 : 0, k.VesetKind, false, i});
        }
        if (definitions.OrZarua == 1 && k.Onah == 1 && !wholeDay) {
            all.push_back({day, 0, k.VesetKind, true, i});
        }
        if (definitions.OrZarua == 1 && k.Onah == 0) {
            all.push_back({day - 1, 1, k.VesetKind, true, i});
        }
    }
    std::set<std::pair<int64_t, int32_t>> own;
    for (const Kept& k : all) {
        if (!k.OrZarua) {
            own.insert({k.DayNumber, k.Onah});
        }
    }
    auto key = [](const Kept& k) { return std::tie(k.DayNumber, k.Onah, k.OrZarua, k.VesetKind); };
    std::vector<Kept> onot;
    for (const Kept& k : all) {
        if (k.DayNumber >= options.FromDay && k.DayNumber < options.ToDay &&
            !(k.OrZarua && own.count({k.DayNumber, k.Onah}) != 0)) {
            onot.push_back(k);
        }
    }
    std::stable_sort(onot.begin(), onot.end(),
                     [&](const Kept& a, const Kept& b) { return key(a) < key(b); });
    onot.erase(std::unique(onot.begin(), onot.end(),
                           [&](const Kept& a, const Kept& b) { return key(a) == key(b); }),
               onot.end());
    const std::vector<Reason> reasons = ExplainReckoning(reckoning, options.Language).KeepingDays;
    std::vector<PlainEvent> events;
    for (const Kept& k : onot) {
        CalendarEvent event;
        event.AllDay = true;
        event.Day = k.Onah == 1 ? k.DayNumber : k.DayNumber - 1;
        event.Summary = options.KeptTitle + " (" + (k.Onah == 1 ? "day" : "night") + ")";
        event.Uid = DateValue(k.DayNumber) + (k.Onah == 1 ? "-day-" : "-night-") +
                    (k.OrZarua ? "oz" : "k") + std::to_string(k.VesetKind);
        const std::string reason = k.OrZarua
                                       ? OrZaruaReason(keeping[k.Entry], options.Language) + "."
                                       : reasons[static_cast<size_t>(k.Entry)].Text;
        const std::string rule = KindName(k.VesetKind);
        const std::string name = k.OrZarua ? "אור זרוע - " + rule : rule;
        event.Description = reason.empty() ? name : (name.empty() ? reason : name + ": " + reason);
        event.AlarmMinutes = options.AlarmMinutes;
        events.push_back({k.DayNumber, k.Onah, event});
    }
    return events;
}

std::string Shown(const CalendarEvent& e) {
    return e.Uid + " | " + std::to_string(e.Day) + " | " + e.Summary + " | " + e.Description +
           " | " + std::to_string(e.AlarmMinutes);
}

// The export of generated histories of every custom, both ways of Or Zarua and of the whole-day
// average onah, with descriptions and alarms, as the plain form wrote it and as it writes it now.
// They differ in two ways only: the events of one onah are one event, whose description has
// the lines of theirs, one after the other; and its UID is that of the onah, without the kind.
TEST(CalendarExportForms, EachKeptOnahIsOneEventWithTheRulesOfThePlainFormsEvents) {
    int merged = 0;
    test::ForEachReckonedHistory(60, [&](const Reckoning& reckoning, const std::string& what) {
        CalendarExportOptions options;
        options.FromDay = INT32_MIN;
        options.ToDay = int64_t{INT32_MAX} + 1;
        options.RuleNames = true;
        options.AlarmMinutes = 30;
        options.UidKey = TestKey();
        const std::vector<PlainEvent> plain = PlainKeptEvents(reckoning, options);
        std::vector<CalendarEvent> expected;
        int64_t lastDay = 0;
        int32_t lastOnah = -1;
        for (size_t i = 0; i < plain.size(); ++i) {
            const bool sameOnah =
                !expected.empty() && plain[i].DayNumber == lastDay && plain[i].Onah == lastOnah;
            lastDay = plain[i].DayNumber;
            lastOnah = plain[i].Onah;
            if (!sameOnah) {
                expected.push_back(plain[i].Event);
                KeptOnah onah;
                onah.DayNumber = plain[i].DayNumber;
                onah.Onah = plain[i].Onah;
                expected.back().Uid = KeptOnahUid(onah, options.UidKey);
                expected.back().Kept = true;
                continue;
            }
            ++merged;
            expected.back().Description += "\n" + plain[i].Event.Description;
        }
        const std::vector<CalendarEvent> now = CalendarEvents(reckoning, nullptr, options);
        ASSERT_EQ(now.size(), expected.size()) << what;
        for (size_t i = 0; i < now.size(); ++i) {
            ASSERT_EQ(Shown(now[i]), Shown(expected[i])) << what;
        }
    });
    EXPECT_GT(merged, 0) << "some onah was kept by two rules";
}

}  // namespace
}  // namespace zirvan
