/*
 * Checks which days CountDays marks, by writing its marks as one line of text and comparing that
 * with an expected line. Each test loads seeings into a list, has ReckonCounts join them with the
 * events into counts under a five-day minimum, and hands those counts to CountDays with a range of
 * days. Offsets in the expected text and in the events both count from S.
 */
#include "engine/count_days.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scenario.h"

namespace zirvan {
namespace {

using test::Heb;

// Sunday 7 Kislev 5785 (8 December 2024).
const int32_t S = Heb(5785, 3, 7);

// The marks as one line, days counted from S: "H+4 1+5 2+6 ... N+12", with E for an earliest
// hefsek, H for a hefsek, the clean day's number and N for the night of immersion, and the
// count's index after a slash when it is not the first.
std::string Marks(const std::vector<CountDay>& days) {
    std::string out;
    for (const CountDay& d : days) {
        std::string mark = d.Kind == CountDayKind::Hefsek           ? "H"
                           : d.Kind == CountDayKind::EarliestHefsek ? "E"
                           : d.Kind == CountDayKind::ImmersionNight ? "N"
                                                                    : std::to_string(d.CleanDay);
        // The plus sign is written as it stands, so the text suits marks on S or later: clean day
        // 3 after a hefsek on S+4 gives "3+7".
        out += (out.empty() ? "" : " ") + mark + "+" + std::to_string(d.DayNumber - S);
        if (d.Count != 0) {
            out += "/" + std::to_string(d.Count);
        }
    }
    return out;
}

CountEvent Event(int32_t day, CountEventKind kind, bool clean = true) {
    return {day, kind, BedikahPart::Morning, clean};
}

// The seeing's day is the first of the five, so the earliest hefsek is S+4; one made then puts the
// clean days on S+5 to S+11 and the night on S+12. An unclean bedikah on S+7 leaves the first
// count its marks up to S+6, and S+7 goes to count 1.
TEST(CountDaysTest, EachCountMarksItsDaysAndAnEndedOneOnlyThoseBeforeItsEnd) {
    const auto hefsek = CountEventKind::Hefsek;
    const auto bedikah = CountEventKind::Bedikah;
    const auto immersion = CountEventKind::Immersion;
    const struct {
        const char* name;
        std::vector<test::SeeingRow> seeings;
        std::vector<CountEvent> events;
        std::string expected;
    } cases[] = {
        {"a count without a hefsek marks its earliest day", {{S, 0}}, {}, "E+4"},
        {"the hefsek, the seven clean days and the night of immersion",
         {{S, 1}},
         {Event(S + 4, hefsek), Event(S + 12, immersion)},
         "H+4 1+5 2+6 3+7 4+8 5+9 6+10 7+11 N+12"},
        {"a hefsek after its earliest day marks its own day only",
         {{S, 1}},
         {Event(S + 6, hefsek)},
         "H+6 1+7 2+8 3+9 4+10 5+11 6+12 7+13 N+14"},
        {"a bedikah not clean on clean day 3: the new count speaks from that day",
         {{S, 1}},
         {Event(S + 4, hefsek), Event(S + 7, bedikah, false)},
         "H+4 1+5 2+6 E+7/1"},
        {"a seeing before the hefsek: the earliest day of the count it ended is not marked",
         {{S, 1}, {S + 3, 1}},
         {},
         "E+7/1"},
        {"a birth opens a count with no earliest hefsek: nothing is marked",
         {{S, 1, 5, KindBirth}},
         {},
         ""},
        {"an immersion on the night closes the count; the next seeing opens another",
         {{S, 1}, {S + 30, 1}},
         {Event(S + 4, hefsek), Event(S + 12, immersion)},
         "H+4 1+5 2+6 3+7 4+8 5+9 6+10 7+11 N+12 E+34/1"},
    };
    for (const auto& c : cases) {
        ListDays seeings(8);
        test::LoadSeeings(seeings, c.seeings);
        // The range reaches well past the latest expected mark, S+34, so it cuts nothing off.
        const std::vector<Count> counts = ReckonCounts(seeings, c.events, MinimumDays::Five);
        EXPECT_EQ(Marks(CountDays(counts, S - 100, S + 100)), c.expected) << c.name;
    }
}

TEST(CountDaysTest, OnlyTheDaysOfTheRangeAreGiven) {
    ListDays seeings(8);
    test::LoadSeeings(seeings, {{S, 1}});
    const std::vector<CountEvent> events = {Event(S + 4, CountEventKind::Hefsek)};
    const std::vector<Count> counts = ReckonCounts(seeings, events, MinimumDays::Five);
    // The range takes in its first day but not its last: clean day 4 falls on S+8 and is left out.
    EXPECT_EQ(Marks(CountDays(counts, S + 6, S + 8)), "2+6 3+7");
    // Starts the day after the night of immersion, S+12, so no mark remains.
    EXPECT_EQ(Marks(CountDays(counts, S + 13, S + 20)), "");
    EXPECT_EQ(Marks(CountDays({}, S, S + 20)), "");
}

}  // namespace
}  // namespace zirvan
