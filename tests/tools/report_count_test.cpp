// The report's count over generated histories of seeings and events, held against a plain form
// of the rules of the count written apart from the engine's: a walk over every Hebrew day, each
// day's records looked for in turn in the order of the day, and the fasts and festivals read
// from the Hebrew date again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calendar/hdate.h"
#include "engine/count.h"
#include "engine/kept_onot.h"
#include "engine/recompute.h"
#include "engine/scenario.h"
#include "reckoning/histories.h"
#include "storage/count_file.h"
#include "storage/count_table.h"
#include "storage/record/record.h"
#include "storage/sealed_file.h"
#include "storage/storage_files.h"
#include "test_support.h"
#include "tools/report_json.h"

namespace zirvan {
namespace {

using test::Heb;
using test::Json;
using test::JsonParser;
using test::SeeingRow;

// ---- The plain form ----

struct PlainCount {
    int64_t opened = 0;
    std::string by = "seeing";
    // Set when the opening day counts towards the minimum, so that earliest lies minimum - 1 days
    // after opened.
    bool minimum = false;
    // Unset values print as "null". After a birth, earliest stays unset and no hefsek is too
    // early; hefsek and night are set together, so a count with a hefsek has a night.
    std::optional<int64_t> earliest, hefsek, night, immersed;
    // Stays empty for a count closed by an immersion and for one still open when the days run out.
    std::optional<std::pair<int64_t, std::string>> ended;
    // A set, so a question raised twice is listed once and the codes come out sorted. The report
    // must list its own in the same order for the lines to match.
    std::set<std::string> questions;
};

// Months are numbered from Tishrei with a place for each Adar, so 12 is Av. When 9 Av falls on
// Shabbat (weekday 7) the fast is kept on the 10th: then the 9th is free and the 10th is not.
bool NoImmersionOn(int64_t day) {
    HDate date;
    date.SetFromDayNumber(day);
    const bool kippur = date.Month == 1 && date.Day == 10;
    const bool av9 = date.Month == 12 && date.Day == 9 && Weekday(day) != 7;
    const bool av10 = date.Month == 12 && date.Day == 10 && Weekday(day - 1) == 7;
    return kippur || av9 || av10;
}

// Yom Kippur is not in the set, because the caller has already moved the night past it. Month 8 is
// Nisan and month 10 is Sivan.
bool HolyDay(int64_t day) {
    HDate date;
    date.SetFromDayNumber(day);
    const std::set<std::pair<int, int>> festivals = {{1, 1},  {1, 2},  {1, 15}, {1, 22},
                                                     {8, 15}, {8, 21}, {10, 6}};
    return Weekday(day) == 7 || festivals.count({date.Month, date.Day}) != 0;
}

// One count as one line, for example "opened 100 by seeing min earliest 103 hefsek 105 clean
// 106,107,108,109,110,111,112, night 113 immersed 113 ended null questions". The overload for the
// JSON must build the same text to the letter, spaces and trailing comma included, since the test
// compares the strings.
std::string Line(const PlainCount& c) {
    const auto day = [](const std::optional<int64_t>& d) {
        return d ? std::to_string(*d) : std::string("null");
    };
    std::string out = "opened " + std::to_string(c.opened) + " by " + c.by +
                      (c.minimum ? " min" : "") + " earliest " + day(c.earliest) + " hefsek " +
                      day(c.hefsek) + " clean ";
    for (int i = 1; c.hefsek && i <= 7; ++i) {
        out += std::to_string(*c.hefsek + i) + ",";
    }
    out += " night " + day(c.night) + " immersed " + day(c.immersed) + " ended ";
    out += c.ended ? std::to_string(c.ended->first) + " " + c.ended->second : "null";
    out += " questions";
    for (const std::string& q : c.questions) {  // a std::set: sorted
        out += " " + q;
    }
    return out;
}

// The counts of the rows and events by the rules as she would reckon them on paper, one day
// after another. keptNight tells whether the night that begins a day is an onah to keep.
std::vector<std::string> PlainCounts(const std::vector<SeeingRow>& seeings,
                                     const std::vector<CountEvent>& events, int minimum,
                                     const std::function<bool(int64_t)>& keptNight) {
    // Closed counts in the order they closed; cur holds the open one or nothing.
    std::vector<PlainCount> done;
    std::optional<PlainCount> cur;
    // anyEvent tells that some event fell while the count was open, even one that was refused.
    // broken tells that a seeing or an unclean bedikah ended the clean days, so missing bedikot
    // are not asked about.
    bool anyEvent = false, broken = false;
    std::set<int64_t> cleanOn;  // the clean days, 1..7, with a clean bedikah
    // Starts a count and clears what belonged to the last one. A birth wins over withMinimum: it
    // leaves earliest unset and raises its question instead.
    const auto open = [&](int64_t day, const std::string& by, bool birth, bool withMinimum) {
        cur = PlainCount{};
        cur->opened = day;
        cur->by = by;
        anyEvent = broken = false;
        cleanOn.clear();
        if (birth) {
            cur->questions.insert("after-birth");
        } else if (withMinimum) {
            cur->minimum = true;
            // The opening day is day one of the minimum: opened on 100 with a minimum of 5, the
            // earliest hefsek is on 104.
            cur->earliest = day + minimum - 1;
        } else {
            // With no minimum the hefsek may be on the opening day itself, which happens because
            // the hefsek comes last in the order of a day.
            cur->earliest = day;
        }
    };
    // Does nothing when no count is open, so the call after the last day needs no test of its own.
    // Of the seven clean days only the first and the last are asked about.
    const auto close = [&]() {
        if (!cur) {
            return;
        }
        if (cur->hefsek && !broken) {
            if (cleanOn.count(1) == 0) {
                cur->questions.insert("bedikah-missing-1");
            }
            if (cleanOn.count(7) == 0) {
                cur->questions.insert("bedikah-missing-7");
            }
        }
        done.push_back(*cur);
        cur.reset();
    };
    // Needs an open count and leaves none, so a caller must open the next one before it touches
    // cur again.
    const auto end = [&](int64_t day, const std::string& by) {
        cur->ended = {day, by};
        close();
    };
    // Seeings and events both stretch the range. With neither, first stays above last, the loop
    // does not run and no count results.
    int64_t first = INT64_MAX, last = INT64_MIN;
    for (const SeeingRow& s : seeings) {
        first = std::min<int64_t>(first, s.dayNumber);
        last = std::max<int64_t>(last, s.dayNumber);
    }
    for (const CountEvent& e : events) {
        first = std::min<int64_t>(first, e.DayNumber);
        last = std::max<int64_t>(last, e.DayNumber);
    }
    for (int64_t d = first; d <= last; ++d) {
        // The night: its seeings, then the immersions.
        // The daylight: its seeings, the morning bedikot, the afternoon bedikot, the hefsek.
        for (int place = 0; place < 6; ++place) {
            // The places are 0 night seeings, 1 immersions, 2 daylight seeings, 3 morning bedikot,
            // 4 afternoon bedikot and 5 hefsek. Places 0 and 2 read the seeings, the others the
            // events.
            if (place == 0 || place == 2) {
                for (const SeeingRow& s : seeings) {
                    if (s.dayNumber != d || (s.onah == 1) != (place == 2)) {
                        continue;
                    }
                    const bool birth = s.kind == KindBirth;
                    if (!cur) {
                        open(d, "seeing", birth, true);
                    } else if (!cur->hefsek) {
                        // A second day of flow comes here too: after seeings on 100 and 101 the
                        // first count ends on 101 and a new one opens there, its minimum reckoned
                        // afresh. The question is asked only if an event was recorded in between.
                        if (anyEvent) {
                            cur->questions.insert("seeing-before-hefsek");
                        }
                        end(d, "next-seeing");
                        open(d, "seeing", birth, true);
                    } else if (d < *cur->night || (d == *cur->night && place == 0)) {
                        // The clean days are lost, even by a seeing in the night of immersion
                        // itself, which comes before the immersions. With a hefsek on 105 and the
                        // night on 113, a night seeing on 113 lands here, a daylight seeing on 113
                        // in the branch below. The new count has no minimum.
                        broken = true;
                        end(d, "seeing");
                        open(d, "seeing", birth, false);
                    } else {
                        // The night has passed with no immersion written down. The old count keeps
                        // its hefsek and is not broken, so its missing bedikot are still asked
                        // about, and the new count has the full minimum.
                        cur->questions.insert("immersion-not-recorded");
                        end(d, "next-seeing");
                        open(d, "seeing", birth, true);
                    }
                }
                continue;
            }
            for (const CountEvent& e : events) {
                // The part of the day matters only for a bedikah; an immersion or a hefsek has its
                // place whatever part it carries.
                const int at = e.Kind == CountEventKind::Immersion ? 1
                               : e.Kind == CountEventKind::Hefsek  ? 5
                               : e.Part == BedikahPart::Morning    ? 3
                                                                   : 4;
                // An event with no open count is passed over. This is tested for each event
                // because an immersion earlier in the same day may have closed the count.
                if (e.DayNumber != d || at != place || !cur) {
                    continue;
                }
                anyEvent = true;
                if (e.Kind == CountEventKind::Hefsek) {
                    // The first accepted hefsek stands; a later one moves neither the clean days
                    // nor the night.
                    if (cur->hefsek) {
                        continue;
                    }
                    // A refused hefsek leaves the count open, so a later one can still be taken. A
                    // count opened on 100 with a minimum of 5 refuses 103 and accepts 104.
                    if (cur->earliest && d < *cur->earliest) {
                        cur->questions.insert("hefsek-too-early");
                        continue;
                    }
                    cur->hefsek = d;
                    // Seven clean days follow the hefsek and the night opens the day after them: a
                    // hefsek on 105 gives clean days 106 to 112 and the night of 113.
                    int64_t night = d + 8;
                    // Moves on a day at a time: a night on 10 Tishrei becomes the 11th. The holy
                    // day question is then asked of the night reached, not of the first one.
                    while (NoImmersionOn(night)) {
                        cur->questions.insert("immersion-moved");
                        ++night;
                    }
                    cur->night = night;
                    if (HolyDay(night)) {
                        cur->questions.insert("immersion-shabbat-or-festival");
                    }
                } else if (e.Kind == CountEventKind::Bedikah) {
                    // Only bedikot one to seven days after the hefsek bear on the count; one on
                    // the day of the hefsek, or on the eighth day, changes nothing.
                    if (!cur->hefsek || d - *cur->hefsek < 1 || d - *cur->hefsek > 7) {
                        continue;
                    }
                    if (e.Clean) {
                        cleanOn.insert(d - *cur->hefsek);
                    } else {
                        // The new count opens on the same day with no minimum, so a hefsek later
                        // that day belongs to it and is accepted.
                        broken = true;
                        end(d, "bedikah");
                        open(d, "bedikah", false, false);
                    }
                } else if (!cur->hefsek || d < *cur->night) {
                    // The count stays open, so an immersion on the right night can still close it.
                    cur->questions.insert("immersion-early");
                } else {
                    // Any day from the night onwards will do. The count closes without an ended
                    // entry, and close still asks about the first and seventh bedikot.
                    cur->immersed = d;
                    close();
                }
            }
        }
    }
    // Records a count still open after the last day, with nothing in ended.
    close();
    // Only the last count is asked about, and only if it has a night, that is, if a hefsek was
    // accepted.
    if (!done.empty() && done.back().night && keptNight(*done.back().night)) {
        done.back().questions.insert("immersion-on-kept-onah");
    }
    std::vector<std::string> lines;
    for (const PlainCount& c : done) {
        lines.push_back(Line(c));
    }
    return lines;
}

// ---- The report's JSON, as the same lines ----

const Json* Member(const Json& object, const std::string& name) {
    // Gives the first member of that name, or null. The pointer reaches into object and is good
    // only while that lives.
    for (const test::JsonMember& m : object.members) {
        if (m.name == name) {
            return &m.value;
        }
    }
    return nullptr;
}

// The line of a count of the JSON, or a text that says what is missing.
std::string Line(const Json& count) {
    // The members must be these ten in this order. A report made with --place carries more, so its
    // counts are read by Member instead of through this function.
    static const char* const kNames[] = {
        "OpenedOn",  "OpenedBy",       "Minimum",  "EarliestHefsek", "Hefsek",
        "CleanDays", "ImmersionNight", "Immersed", "EndedBy",        "Questions"};
    // A wrong shape becomes text rather than a failure here, so that the caller's comparison shows
    // it beside the expected line.
    if (count.members.size() != std::size(kNames)) {
        return "a count of " + std::to_string(count.members.size()) + " members";
    }
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (count.members[i].name != kNames[i]) {
            return std::string("no ") + kNames[i] + " in its place";
        }
    }
    // Member cannot give null here, as every name was found in its place above.
    const auto day = [&](const char* name) {
        const Json* v = Member(count, name);
        return v->type == Json::Null ? std::string("null") : std::to_string(v->number);
    };
    std::string out = "opened " + day("OpenedOn") + " by " + Member(count, "OpenedBy")->text +
                      (Member(count, "Minimum")->number != 0 ? " min" : "") + " earliest " +
                      day("EarliestHefsek") + " hefsek " + day("Hefsek") + " clean ";
    for (const Json& d : Member(count, "CleanDays")->items) {
        out += std::to_string(d.number) + ",";
    }
    out += " night " + day("ImmersionNight") + " immersed " + day("Immersed") + " ended ";
    const Json* ended = Member(count, "EndedBy");
    out += ended->type == Json::Null ? "null"
                                     : std::to_string(Member(*ended, "DayNumber")->number) + " " +
                                           Member(*ended, "By")->text;
    out += " questions";
    for (const Json& q : Member(count, "Questions")->items) {
        out += " " + q.text;
    }
    return out;
}

// ---- The generated histories ----

struct CountHistory {
    std::vector<SeeingRow> seeings;  // by date
    std::vector<CountEvent> events;
};

// History n: a few counts, each from a seeing (now and then a birth, a flow of several days or
// a seeing not for calculation) with a hefsek on a day around the earliest (or none, or two),
// bedikot of every part and result on and around the clean days, seeings among them, and an
// immersion early, on its night, later or not at all; one count in eight placed so that its
// night of immersion falls on Yom Kippur, Tisha B'Av or a festival.
CountHistory MakeCountHistory(uint64_t n) {
    // The seed depends on n alone, so the history number in a failure message is enough to make
    // the same history again.
    test::SplitMix64 rng(0xc0a7 + n * 0x9e37);
    CountHistory h;
    // One seeing for each day and onah. The tool's loading drops a repeated record, while
    // PlainCounts would take a repeated row for another seeing and open one count more.
    std::set<std::pair<int64_t, int32_t>> seen;
    const auto see = [&](int64_t day, int32_t onah, int32_t kind) {
        if (seen.insert({day, onah}).second) {
            h.seeings.push_back({static_cast<int32_t>(day), onah, 5, kind});
        }
    };
    int64_t day = Heb(5780 + rng.Uniform(0, 20), 1, 1) + rng.Uniform(0, 380);
    const int cycles = rng.Uniform(1, 6);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        // For a count opened on day with the minimum, 1 and 2 are too early for both minimums, 3
        // is early for five days but not for four, and 4 to 7 suit both.
        int hefsekAfter = rng.Uniform(1, 7);
        if (rng.Percent(15)) {
            // A night of immersion on a day the rules ask about, if it lies ahead.
            HDate now;
            // Looking only from 20 days ahead keeps the cycles in order: the seeing is set back by
            // at most 8 + 6 = 14 days from the night, so it still falls at least 6 days after the
            // old day.
            now.SetFromDayNumber(day + 20);
            const int32_t targets[][2] = {{1, 10}, {12, 9}, {12, 10}, {1, 15}, {8, 15}, {10, 6}};
            const auto& target = targets[rng.Uniform(0, 5)];
            int64_t night = DayNumberOf(now.Year, target[0], target[1]);
            if (night < day + 20) {
                night = DayNumberOf(now.Year + 1, target[0], target[1]);
            }
            hefsekAfter = rng.Uniform(3, 6);
            // The night is the hefsek plus 8, worked backwards: for a night on 200 and hefsekAfter
            // 4, the seeing is on 188 and the hefsek on 192.
            day = night - 8 - hefsekAfter;
        }
        const int32_t kind =
            rng.Percent(6) ? KindBirth : (rng.Percent(10) ? KindNotForCalculation : KindRegular);
        see(day, rng.Uniform(0, 1), kind);
        if (rng.Percent(15)) {
            // May pick the day and onah just used; see then drops it.
            see(day + rng.Uniform(0, 2), rng.Uniform(0, 1), KindRegular);  // a flow of days
        }
        const int64_t hefsek = day + hefsekAfter;
        if (rng.Percent(15)) {
            // A hefsek besides the main one. It may be too early, or it may be accepted first, and
            // then the main one is the second and changes nothing.
            h.events.push_back(
                {static_cast<int32_t>(day + rng.Uniform(0, 3)), CountEventKind::Hefsek});
        }
        if (rng.Percent(5)) {
            h.events.push_back(
                {static_cast<int32_t>(day + rng.Uniform(1, 3)), CountEventKind::Immersion});
        }
        if (rng.Percent(90)) {
            h.events.push_back({static_cast<int32_t>(hefsek), CountEventKind::Hefsek});
        }
        // Reaches past the clean days on both sides: offsets -1, 0 and 8 from the hefsek must have
        // no effect on its count, offsets 1 to 7 must.
        for (int64_t d = hefsek - 1; d <= hefsek + 8; ++d) {
            for (const BedikahPart part : {BedikahPart::Morning, BedikahPart::Afternoon}) {
                if (rng.Percent(part == BedikahPart::Morning ? 80 : 45)) {
                    h.events.push_back(
                        {static_cast<int32_t>(d), CountEventKind::Bedikah, part, !rng.Percent(4)});
                }
            }
        }
        if (rng.Percent(8)) {
            // Offsets 1 to 7 fall in the clean days, 8 is the day of the night of immersion, where
            // the onah decides between a broken count and a new one, and 9 lies after it.
            see(hefsek + rng.Uniform(1, 9), rng.Uniform(0, 1), KindRegular);
        }
        // One draw settles the immersion: 0 is early, 1 to 6 on the eighth day after the hefsek, 7
        // a day later, 8 ten to twelve days after the hefsek, and 9 none.
        const int immersion = rng.Uniform(0, 9);
        if (immersion == 0) {
            h.events.push_back(
                {static_cast<int32_t>(hefsek + rng.Uniform(1, 7)), CountEventKind::Immersion});
        }
        if (immersion >= 1 && immersion <= 7) {
            h.events.push_back({static_cast<int32_t>(hefsek + 8 + (immersion == 7 ? 1 : 0)),
                                CountEventKind::Immersion});
        }
        if (immersion == 8) {
            h.events.push_back(
                {static_cast<int32_t>(hefsek + rng.Uniform(10, 12)), CountEventKind::Immersion});
        }
        // The next cycle may open 11 days after this hefsek, before a late immersion on the
        // twelfth, so the two cycles can overlap.
        day = hefsek + rng.Uniform(11, 40);
    }
    if (rng.Percent(30)) {
        see(day, rng.Uniform(0, 1), KindRegular);  // the last count still open
    }
    std::sort(h.seeings.begin(), h.seeings.end(), [](const SeeingRow& a, const SeeingRow& b) {
        return a.dayNumber != b.dayNumber ? a.dayNumber < b.dayNumber : a.onah < b.onah;
    });
    // The events in an order of their own: the table need not be in date order.
    for (std::size_t i = h.events.size(); i > 1; --i) {
        // Shuffles with the same generator, so the order too is repeated for the same n.
        std::swap(h.events[i - 1],
                  h.events[static_cast<std::size_t>(rng.Uniform(0, static_cast<int32_t>(i) - 1))]);
    }
    return h;
}

class ReportCountTest : public test::EngineTest {
  protected:
    test::TempFolder folder_;
    std::string data_ = folder_.File("seeings.ndd");
    std::string events_ = folder_.File("events.csv");

    // Replaces the data file and the events table together but does not touch a count file beside
    // them; a test that wants one writes it itself.
    void WriteHistory(const CountHistory& h, TableLanguage language) {
        std::string bytes = test::ZeroHeader();
        for (const SeeingRow& s : h.seeings) {
            bytes += test::RecordBytes(s.dayNumber, s.onah, s.length, s.kind);
        }
        test::WriteFile(data_, bytes);
        test::WriteFile(events_, CountTableText(h.events, language));
    }
};

TEST_F(ReportCountTest, GeneratedHistoriesAgreeWithThePlainRules) {
    std::map<std::string, int> seenCodes;  // every question and every end, over all histories
    // Each history is judged for both minimums, and each judgement is held against two or three
    // runs of the tool that are given the same facts by different ways.
    for (uint64_t n = 0; n < 160; ++n) {
        const CountHistory h = MakeCountHistory(n);
        WriteHistory(h, n % 2 == 0 ? TableLanguage::English : TableLanguage::Hebrew);
        // The reckoning is kept between histories, so without this the seeings of the last one
        // would stay in the lists.
        reckoning.ClearLists();  // the fixture's, with the default definitions
        test::LoadSeeings(reckoning.SeeingList, h.seeings);
        Recompute(reckoning);
        const auto keptNight = [this](int64_t night) {
            // The kept onot come from the engine, not from the plain form: what is tested apart
            // here is the count. Recompute must have filled the list before this is called.
            for (const KeptOnah& onah :
                 KeptOnotOfDay(reckoning.KeepingDaysList, reckoning.Definitions, night)) {
                if (onah.Onah == 0) {
                    return true;
                }
            }
            return false;
        };
        for (const int minimum : {4, 5}) {
            const std::vector<std::string> plain =
                PlainCounts(h.seeings, h.events, minimum, keptNight);
            // The count file of an overridden run holds the other minimum, so a tool that ignored
            // the option would give a different earliest day for a count with a minimum.
            const MinimumDays days = minimum == 4 ? MinimumDays::Four : MinimumDays::Five;
            const MinimumDays otherDays = minimum == 4 ? MinimumDays::Five : MinimumDays::Four;
            // The events of the table; of her record's count file with its minimum; and of a
            // count file whose minimum the option overrides (one history in four).
            std::vector<std::pair<CountRecord, std::vector<std::string>>> runs = {
                {CountRecord{otherDays, {}},
                 {"count", data_, "--events", events_, "--minimum-days", std::to_string(minimum)}},
                {CountRecord{days, h.events}, {"count", data_}},
            };
            if (n % 4 == 0) {
                runs.push_back({CountRecord{otherDays, h.events},
                                {"count", data_, "--minimum-days", std::to_string(minimum)}});
            }
            for (const auto& [countFile, args] : runs) {
                // Written anew for each run, since the tool would otherwise find the file of the
                // run before.
                test::WriteFile(data_ + ".count", CountFileBytes(countFile));
                const auto result = test::RunReport(args);
                ASSERT_EQ(result.exitCode, 0) << "history " << n << ": " << result.err;
                Json json;
                ASSERT_TRUE(JsonParser(result.out).Parse(json)) << result.out;
                ASSERT_EQ(json.members.size(), 1u);
                ASSERT_EQ(json.members[0].name, "Counts");
                std::vector<std::string> lines;
                for (const Json& count : json.members[0].value.items) {
                    lines.push_back(Line(count));
                    for (const Json& q : Member(count, "Questions")->items) {
                        ++seenCodes[q.text];
                    }
                    const Json* ended = Member(count, "EndedBy");
                    if (ended != nullptr && ended->type == Json::Object) {
                        ++seenCodes["ended by " + Member(*ended, "By")->text];
                    }
                    ++seenCodes[Member(count, "Minimum")->number != 0 ? "with the minimum"
                                                                      : "with no minimum"];
                }
                EXPECT_EQ(lines, plain)
                    << "history " << n << ", minimum " << minimum << ", " << args.back();
            }
        }
    }
    // Guards the generator: a question that no history raises would never have been compared. A
    // code not seen is entered by the lookup as 0 and fails.
    for (int i = 0; i < kCountQuestions; ++i) {
        const char* code = CountQuestionCode(static_cast<CountQuestion>(i));
        EXPECT_GT(seenCodes[code], 0) << "no history asks " << code;
    }
    for (const char* other : {"ended by seeing", "ended by bedikah", "ended by next-seeing",
                              "with the minimum", "with no minimum"}) {
        EXPECT_GT(seenCodes[other], 0) << "no history has a count " << other;
    }
}

// With a place, the sunset of the earliest hefsek's day and the nightfall before the night of
// immersion, later than that evening's sunset; without events the seeings alone.
TEST_F(ReportCountTest, TimesAtAPlaceAndTheSeeingsAlone) {
    // The seeing is at night on a Sunday. With five days the earliest hefsek is that Thursday, the
    // 12th; with four, as asked for further down, it is the 11th.
    const int32_t sunday = Heb(5785, 3, 7);  // 8 December 2024
    CountHistory h;
    h.seeings = {{sunday, 0, 5, KindRegular}};
    // Hefsek on day 4, bedikot on the first and seventh clean days, 5 and 11, and the immersion on
    // 12, which is 4 + 8.
    h.events = {{sunday + 4, CountEventKind::Hefsek},
                {sunday + 5, CountEventKind::Bedikah},
                {sunday + 11, CountEventKind::Bedikah},
                {sunday + 12, CountEventKind::Immersion}};
    WriteHistory(h, TableLanguage::English);
    const auto result = test::RunReport(
        {"count", data_, "--events", events_, "--place", "31.7767,35.2345,Asia/Jerusalem"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    Json json;
    ASSERT_TRUE(JsonParser(result.out).Parse(json)) << result.out;
    const Json& count = json.members[0].value.items.at(0);
    const Json* before = Member(count, "HefsekBefore");
    const Json* after = Member(count, "ImmersionAfter");
    ASSERT_TRUE(before != nullptr && after != nullptr);
    // Jerusalem in December: sunset near 16:37, three stars some 40 minutes after.
    EXPECT_EQ(before->text.substr(0, 14), "2024-12-12T16:");
    // The date and time to the second take 19 characters, so the offset from UTC begins there.
    EXPECT_EQ(before->text.substr(19), "+02:00");
    // The Hebrew day of the immersion, 20 December, begins on the evening before, so the time
    // carries the date of the 19th.
    EXPECT_EQ(after->text.substr(0, 14), "2024-12-19T17:");
    EXPECT_EQ(Member(count, "Immersed")->number, sunday + 12);

    // Neither an events table nor a count file is there, so the count stays open with no hefsek;
    // with no place given, no times are printed.
    const auto alone = test::RunReport({"count", data_, "--format", "json"});
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_NE(alone.out.find("\"Hefsek\": null"), std::string::npos);
    EXPECT_EQ(alone.out.find("HefsekBefore"), std::string::npos);

    const auto text = test::RunReport({"count", data_, "--events", events_, "--format", "text",
                                       "--language", "english", "--minimum-days", "4"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("earliest hefsek     2024-12-11"), std::string::npos) << text.out;
    const auto hebrew = test::RunReport({"count", data_, "--events", events_, "--format", "text"});
    ASSERT_EQ(hebrew.exitCode, 0);
    h.events.pop_back();  // no immersion, a seeing after its night: she asks, in Hebrew
    // Two days after the night of immersion, which is day 12, so the count ends by the next seeing
    // with the question looked for below.
    h.seeings.push_back({sunday + 14, 1, 5, KindRegular});
    WriteHistory(h, TableLanguage::Hebrew);
    const auto asked = test::RunReport({"count", data_, "--events", events_, "--format", "text"});
    EXPECT_NE(asked.out.find(
                  CountQuestionText(CountQuestion::ImmersionNotRecorded, NameLanguage::Hebrew)),
              std::string::npos)
        << asked.out;
}

// Bad arguments exit 2; a file that cannot be read, or an events table with a bad line, exits 1
// with its name.
TEST_F(ReportCountTest, BadArgumentsAndFiles) {
    // The data file is good, so each exit below comes from the argument or file under test.
    WriteHistory({{{Heb(5785, 3, 7), 0, 5, KindRegular}}, {}}, TableLanguage::English);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"count"},
                                               {"count", data_, data_},
                                               {"count", data_, "--minimum-days", "6"},
                                               {"count", data_, "--minimum-days"},
                                               {"count", data_, "--format", "xml"},
                                               {"count", data_, "--language", "french"},
                                               {"count", data_, "--place", "100,0,UTC"},
                                               {"count", data_, "--events"},
                                               {"count", data_, "--bogus"}}) {
        const auto result = test::RunReport(args);
        EXPECT_EQ(result.exitCode, 2) << args.size() << " " << args.back();
        EXPECT_NE(result.err.find("usage: zirvandate-report count"), std::string::npos);
    }
    const std::string missing = folder_.File("missing.csv");
    const auto noEvents = test::RunReport({"count", data_, "--events", missing});
    EXPECT_EQ(noEvents.exitCode, 1);
    EXPECT_NE(noEvents.err.find(missing), std::string::npos);
    const auto noData = test::RunReport({"count", folder_.File("missing.ndd")});
    EXPECT_EQ(noData.exitCode, 1);
    EXPECT_NE(noData.err.find("missing.ndd"), std::string::npos);
    test::WriteFile(events_, "date,event,part,result\n2024-12-12,hefsek\n2024-12-13,bath\n");
    const auto badLine = test::RunReport({"count", data_, "--events", events_});
    EXPECT_EQ(badLine.exitCode, 1);
    EXPECT_NE(badLine.err.find(events_), std::string::npos);
    EXPECT_NE(badLine.err.find("line 3"), std::string::npos) << badLine.err;
    EXPECT_TRUE(badLine.out.empty());
    const auto help = test::RunReport({"--help"});
    EXPECT_NE(help.out.find("count file: without --events the counts are reckoned"),
              std::string::npos);
}

// Her record's count file read beside the data file: sealed with a sealed record and opened by
// the same passphrase; one that cannot be read exits 1 with its name, unless the table is read
// instead.
TEST_F(ReportCountTest, TheCountFileOfHerRecordPlainAndSealed) {
    const int32_t sunday = Heb(5785, 3, 7);
    // The hefsek is on the fourth day, counting the seeing's own, so it is accepted with a minimum
    // of four and refused with five. That makes the minimum in use visible in the result.
    const CountHistory h{
        {{sunday, 0, 5, KindRegular}},
        {{sunday + 3, CountEventKind::Hefsek}, {sunday + 11, CountEventKind::Immersion}}};
    WriteHistory(h, TableLanguage::English);
    const std::string countPath = data_ + ".count";
    // Gives the whole line of the first count, not just its hefsek, or "none". It uses EXPECT
    // because an ASSERT cannot stand in a function that returns a value.
    const auto hefsekOf = [](const test::CommandResult& result) {
        Json json;
        EXPECT_TRUE(JsonParser(result.out).Parse(json)) << result.out << result.err;
        return json.members.empty() || json.members[0].value.items.empty()
                   ? std::string("none")
                   : Line(json.members[0].value.items[0]);
    };
    test::WriteFile(countPath, CountFileBytes({MinimumDays::Four, h.events}));
    const auto four = test::RunReport({"count", data_});
    ASSERT_EQ(four.exitCode, 0) << four.err;
    EXPECT_NE(hefsekOf(four).find("earliest " + std::to_string(sunday + 3) + " hefsek " +
                                  std::to_string(sunday + 3)),
              std::string::npos)
        << "four days, from the file: " << four.out;
    // With five days the hefsek is refused, and the immersion then counts as early. The codes are
    // sorted, so hefsek-too-early comes straight after the word "questions".
    const auto five = test::RunReport({"count", data_, "--minimum-days", "5"});
    EXPECT_NE(hefsekOf(five).find("questions hefsek-too-early"), std::string::npos)
        << "the option over the file's minimum: " << five.out;

    // Sealed: the data file and the count file under one seal, opened by one passphrase.
    const std::string sealedPath = folder_.File("sealed.ndd");
    const std::string passwordFile = folder_.File("pass");
    // The line end in the file is not in the passphrase the seal is made with; the run below opens
    // the record, so it is not taken as part of it.
    test::WriteFile(passwordFile, "a long passphrase of her own\n");
    {
        RecordSeal seal;
        std::string code;
        ASSERT_TRUE(seal.Create("a long passphrase of her own", LightestLimits(), code));
        // Must come before the seal is moved into the record, which then uses it to write the
        // count file.
        test::WriteFile(sealedPath, seal.Seal(test::ReadFile(data_)));
        Record record(sealedPath);
        record.Hold(std::move(seal), FreshHeader());
        ASSERT_TRUE(SaveCount(record, {MinimumDays::Four, h.events}));
    }
    ASSERT_TRUE(LooksSealed(test::ReadFile(sealedPath + ".count")));
    const auto sealed = test::RunReport({"count", sealedPath, "--password-file", passwordFile});
    ASSERT_EQ(sealed.exitCode, 0) << sealed.err;
    // The sealed pair must give the same count as the plain pair with the same facts.
    EXPECT_EQ(hefsekOf(sealed), hefsekOf(four));

    // A sealed count file beside a plain data file, a damaged one, another file in its place.
    test::WriteFile(countPath, test::ReadFile(sealedPath + ".count"));
    const auto locked = test::RunReport({"count", data_});
    EXPECT_EQ(locked.exitCode, 1);
    EXPECT_NE(locked.err.find(countPath), std::string::npos) << locked.err;
    EXPECT_TRUE(locked.out.empty());
    std::string changed = test::ReadFile(sealedPath + ".count");
    // Flips a single bit near the end. The data file beside it is whole, so the message must name
    // the count file.
    changed[changed.size() - 3] ^= 0x20;
    test::WriteFile(sealedPath + ".count", changed);
    const auto damaged = test::RunReport({"count", sealedPath, "--password-file", passwordFile});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.err.find(sealedPath + ".count"), std::string::npos) << damaged.err;
    // Text of another kind, a count file without its first byte, and one a single byte over the
    // greatest size; the data file is plain and good throughout.
    for (const std::string& bytes :
         {std::string("date,event\n"), CountFileBytes({MinimumDays::Five, h.events}).substr(1),
          std::string(kMostCountFileSize + 1, 'Z')}) {
        test::WriteFile(countPath, bytes);
        const auto refused = test::RunReport({"count", data_});
        EXPECT_EQ(refused.exitCode, 1) << bytes.size();
        EXPECT_NE(refused.err.find("the count file '" + countPath + "' is not read"),
                  std::string::npos)
            << refused.err;
        // The bad count file still lies there; with --events the run must succeed in spite of it.
        const auto table = test::RunReport({"count", data_, "--events", events_});
        EXPECT_EQ(table.exitCode, 0) << "the table read instead: " << table.err;
    }
}

}  // namespace
}  // namespace zirvan
