#include "engine/count.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scenario.h"

namespace zirvan {
namespace {

using test::Heb;

// A count as one line, its days counted from base: "S+0 seeing min | earliest S+4 | hefsek S+4
// | night S+12 | immersed S+12 | ended - | questions". Clean days other than the seven after
// the hefsek show as "bad clean days".
std::string Line(const Count& c, int64_t base) {
    const auto day = [base](const std::optional<int64_t>& d) {
        if (!d) {
            return std::string("-");
        }
        const int64_t off = *d - base;
        return "S" + std::string(off < 0 ? "" : "+") + std::to_string(off);
    };
    std::string out = day(c.OpenedOn) + " " + CountOpenerCode(c.OpenedBy) +
                      (c.Minimum ? " min" : "") + " | earliest " + day(c.EarliestHefsek) +
                      " | hefsek " + day(c.Hefsek) + " | night " + day(c.ImmersionNight) +
                      " | immersed " + day(c.Immersed) + " | ended ";
    out += c.EndedBy ? day(c.EndedBy->DayNumber) + " " + CountEnderCode(c.EndedBy->By) : "-";
    out += " |";
    for (const CountQuestion q : c.Questions) {
        out += std::string(" ") + CountQuestionCode(q);
    }
    std::vector<int64_t> clean;
    for (int i = 1; c.Hefsek && i <= 7; ++i) {
        clean.push_back(*c.Hefsek + i);
    }
    if (c.CleanDays != clean) {
        out += " | bad clean days";
    }
    return out;
}

struct Seen {
    int32_t offset;
    int32_t onah = 0;
    int32_t kind = KindRegular;
};

CountEvent Hefsek(int32_t day) {
    return {day, CountEventKind::Hefsek};
}
CountEvent Bedikah(int32_t day, BedikahPart part = BedikahPart::Morning, bool clean = true) {
    return {day, CountEventKind::Bedikah, part, clean};
}
CountEvent Immersion(int32_t night) {
    return {night, CountEventKind::Immersion};
}
// Clean bedikot on both mornings that the questions read, days 1 and 7 of a hefsek.
std::vector<CountEvent> Clean17(int32_t hefsek) {
    return {Bedikah(hefsek + 1), Bedikah(hefsek + 7)};
}

struct Case {
    const char* name;
    int32_t base;  // S; the seeings' offsets count from it, the events are day numbers
    std::vector<Seen> seeings;
    std::vector<CountEvent> events;
    MinimumDays minimum;
    std::vector<std::string> expected;
};

// Sunday 7 Kislev 5785 (8 December 2024).
const int32_t S = Heb(5785, 3, 7);

std::vector<CountEvent> Join(std::vector<CountEvent> a, const std::vector<CountEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Case> Cases() {
    const MinimumDays five = MinimumDays::Five, four = MinimumDays::Four;
    // The whole count of a seeing on Sunday: hefsek Thursday, clean days Friday to Thursday,
    // immersion on the night that begins Friday 12 days on.
    const std::vector<CountEvent> whole = Join({Hefsek(S + 4), Immersion(S + 12)}, Clean17(S + 4));
    const int32_t yk = Heb(5786, 1, 10);          // Thursday
    const int32_t av9 = Heb(5782, 12, 9);         // Shabbat: the fast on Sunday 10 Av
    const int32_t av9Weekday = Heb(5784, 12, 9);  // Tuesday
    const int32_t pesach = Heb(5785, 8, 15);      // Sunday
    return {
        // 1. A count opens at a seeing; the earliest hefsek by the minimum; a birth has none.
        {"a seeing by night opens a count of five days",
         S,
         {{0, 0}},
         {},
         five,
         {"S+0 seeing min | earliest S+4 | hefsek - | night - | immersed - | ended - |"}},
        {"a seeing by day opens a count of four days",
         S,
         {{0, 1}},
         {},
         four,
         {"S+0 seeing min | earliest S+3 | hefsek - | night - | immersed - | ended - |"}},
        {"the whole count of a seeing, taken to its immersion",
         S,
         {{0, 1}},
         whole,
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed S+12 | ended - |"}},
        {"a birth: no minimum, any hefsek is taken, and she asks",
         S,
         {{0, 1, KindBirth}},
         Join({Hefsek(S + 1)}, Clean17(S + 1)),
         five,
         {"S+0 seeing | earliest - | hefsek S+1 | night S+9 | immersed - | ended - | "
          "after-birth"}},
        // 2. The hefsek: the first on or after the earliest day; the night moved.
        {"a hefsek too early is not taken, the next one is",
         S,
         {{0}},
         Join({Hefsek(S + 3), Hefsek(S + 4), Hefsek(S + 5)}, Clean17(S + 4)),
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed - | ended - | "
          "hefsek-too-early"}},
        {"the night of Yom Kippur is moved to the night after",
         yk - 12,
         {{0}},
         Join({Hefsek(yk - 8)}, Clean17(yk - 8)),
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+13 | immersed - | ended - | "
          "immersion-moved"}},
        {"the night of 9 Av on Shabbat is not moved: the fast is kept on 10 Av",
         av9 - 11,
         {{0}},
         Join({Hefsek(av9 - 8), Immersion(av9)}, Clean17(av9 - 8)),
         four,
         {"S+0 seeing min | earliest S+3 | hefsek S+3 | night S+11 | immersed S+11 | ended - | "
          "immersion-shabbat-or-festival"}},
        {"Tisha B'Av kept on 10 Av moves the night of 10 Av",
         av9 - 12,
         {{0}},
         Join({Hefsek(av9 - 7)}, Clean17(av9 - 7)),
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+5 | night S+14 | immersed - | ended - | "
          "immersion-moved"}},
        {"Tisha B'Av on a weekday moves the night of 9 Av",
         av9Weekday - 12,
         {{0}},
         Join({Hefsek(av9Weekday - 8)}, Clean17(av9Weekday - 8)),
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+13 | immersed - | ended - | "
          "immersion-moved"}},
        // 3. Bedikot on days 1 and 7; one outside the clean days is read by nothing.
        {"no clean bedikah on day 1 or day 7; those outside the clean days are not read",
         S,
         {{0}},
         {Hefsek(S + 4), Bedikah(S + 4, BedikahPart::Afternoon, false),
          Bedikah(S + 2, BedikahPart::Morning, false), Bedikah(S + 6),
          Bedikah(S + 12, BedikahPart::Morning, false)},
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed - | ended - | "
          "bedikah-missing-1 bedikah-missing-7"}},
        {"day 7's bedikah clean only in the afternoon still counts; day 1 has none",
         S,
         {{0}},
         {Hefsek(S + 4), Bedikah(S + 6), Bedikah(S + 11, BedikahPart::Afternoon)},
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed - | ended - | "
          "bedikah-missing-1"}},
        // 4. A count broken by a bedikah not clean or by a seeing; the new one has no minimum.
        {"a bedikah not clean on day 3 breaks the count; the hefsek again that day",
         S,
         {{0}},
         Join({Hefsek(S + 4), Bedikah(S + 5), Bedikah(S + 7, BedikahPart::Afternoon, false),
               Hefsek(S + 7), Immersion(S + 15)},
              Clean17(S + 7)),
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed - | ended S+7 "
          "bedikah |",
          "S+7 bedikah | earliest S+7 | hefsek S+7 | night S+15 | immersed S+15 | ended - |"}},
        {"a seeing on a clean day breaks the count",
         S,
         {{0}, {9, 1}},
         Join({Hefsek(S + 4)}, Clean17(S + 10)),
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed - | ended S+9 seeing "
          "|",
          "S+9 seeing | earliest S+9 | hefsek - | night - | immersed - | ended - |"}},
        {"a seeing on the night of immersion before she immersed breaks it",
         S,
         {{0}, {12, 0}},
         Join({Hefsek(S + 4), Immersion(S + 12)}, Clean17(S + 4)),
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed - | ended S+12 "
          "seeing |",
          "S+12 seeing | earliest S+12 | hefsek - | night - | immersed - | ended - | "
          "immersion-early"}},
        // 5. A seeing before the hefsek, or after an unrecorded night of immersion.
        {"seeings of one flow: each opens the count again, with nothing asked",
         S,
         {{0, 1}, {1, 0}, {2, 1}},
         {},
         five,
         {"S+0 seeing min | earliest S+4 | hefsek - | night - | immersed - | ended S+1 next-seeing "
          "|",
          "S+1 seeing min | earliest S+5 | hefsek - | night - | immersed - | ended S+2 next-seeing "
          "|",
          "S+2 seeing min | earliest S+6 | hefsek - | night - | immersed - | ended - |"}},
        {"a seeing after an event of the count and before its hefsek asks",
         S,
         {{0}, {4, 1}},
         {Bedikah(S + 3)},
         five,
         {"S+0 seeing min | earliest S+4 | hefsek - | night - | immersed - | ended S+4 next-seeing "
          "| "
          "seeing-before-hefsek",
          "S+4 seeing min | earliest S+8 | hefsek - | night - | immersed - | ended - |"}},
        {"a seeing after a night of immersion with no immersion recorded",
         S,
         {{0}, {12, 1}},
         Join({Hefsek(S + 4)}, Clean17(S + 4)),
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed - | ended S+12 "
          "next-seeing | immersion-not-recorded",
          "S+12 seeing min | earliest S+16 | hefsek - | night - | immersed - | ended - |"}},
        // 6. The immersion: too early, or without a hefsek, is not taken; later closes.
        {"an immersion before its night and one without a hefsek are not taken",
         S,
         {{0}, {30}},
         Join({Immersion(S + 2), Hefsek(S + 4), Immersion(S + 11), Immersion(S + 14)},
              Clean17(S + 4)),
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed S+14 | ended - | "
          "immersion-early",
          "S+30 seeing min | earliest S+34 | hefsek - | night - | immersed - | ended - |"}},
        // 7. Nights to ask about: Shabbat, a festival, an onah to keep (the last count's).
        {"the night of immersion begins Shabbat",
         S + 1,
         {{0}},
         Join({Hefsek(S + 5)}, Clean17(S + 5)),
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed - | ended - | "
          "immersion-shabbat-or-festival"}},
        {"the night of immersion begins the first day of Pesach",
         pesach - 12,
         {{0}},
         Join({Hefsek(pesach - 8)}, Clean17(pesach - 8)),
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed - | ended - | "
          "immersion-shabbat-or-festival"}},
        // 8. The order within a day: a seeing by day before the hefsek of that day, a seeing at
        // night before the immersion of that night.
        {"a seeing by day comes before that day's hefsek",
         S,
         {{0}, {4, 1}},
         {Hefsek(S + 4)},
         five,
         {"S+0 seeing min | earliest S+4 | hefsek - | night - | immersed - | ended S+4 next-seeing "
          "|",
          "S+4 seeing min | earliest S+8 | hefsek - | night - | immersed - | ended - | "
          "hefsek-too-early"}},
        {"an immersion on its night comes before a seeing by that day",
         S,
         {{0}, {12, 1}},
         whole,
         five,
         {"S+0 seeing min | earliest S+4 | hefsek S+4 | night S+12 | immersed S+12 | ended - |",
          "S+12 seeing min | earliest S+16 | hefsek - | night - | immersed - | ended - |"}},
    };
}

TEST(CountTest, EachRuleOverASmallHistory) {
    ASSERT_EQ(Weekday(S), 1) << "S is a Sunday";
    for (const Case& c : Cases()) {
        ListDays seeings(8);
        std::vector<test::SeeingRow> rows;
        for (const Seen& s : c.seeings) {
            rows.push_back({c.base + s.offset, s.onah, 5, s.kind});
        }
        test::LoadSeeings(seeings, rows);
        std::vector<std::string> lines;
        for (const Count& count : ReckonCounts(seeings, c.events, c.minimum)) {
            lines.push_back(Line(count, c.base));
        }
        EXPECT_EQ(lines, c.expected) << c.name;
    }
}

// A day to keep at the night of immersion, or the day after it with Or Zarua, asks about the
// last count's night; not about an earlier count's, and not without Or Zarua.
TEST(CountTest, TheLastNightOfImmersionOnAnOnahToKeep) {
    ListDays seeings(8);
    test::LoadSeeings(seeings, {{S, 0}, {S + 30, 0}});
    const std::vector<CountEvent> events = {Hefsek(S + 4),  Immersion(S + 12), Hefsek(S + 34),
                                            Bedikah(S + 5), Bedikah(S + 11),   Bedikah(S + 35),
                                            Bedikah(S + 41)};
    struct Keep {
        int32_t day, onah, orZarua;
        bool asked;
    };
    const Keep keeps[] = {
        {S + 42, 0, 0, true},  {S + 42, 1, 1, true},  {S + 42, 1, 0, false},
        {S + 41, 1, 1, false}, {S + 12, 0, 0, false}, {S + 43, 0, 1, false},
    };
    for (const Keep& k : keeps) {
        ListDays keeping(4);
        auto* day = new NetuniDay;
        MakeSeeing(*day, k.day, k.onah, 5);
        day->VesetKind = VesetInterval;
        day->Status = StNotFixed;
        AddSorted(keeping, day);
        DefinitionsRecord definitions{};
        definitions.OrZarua = k.orZarua;
        const std::vector<Count> counts =
            ReckonCounts(seeings, events, MinimumDays::Five, KeptOnotSource{keeping, definitions});
        ASSERT_EQ(counts.size(), 2u);
        EXPECT_TRUE(counts[0].Questions.empty());
        EXPECT_EQ(counts[1].Questions, k.asked ? std::vector{CountQuestion::ImmersionOnKeptOnah}
                                               : std::vector<CountQuestion>{})
            << "day to keep at S+" << k.day - S << " onah " << k.onah << " Or Zarua " << k.orZarua;
    }
}

// The days on which no immersion is, and the nights she asks about, over years of every kind.
TEST(CountTest, TheFastsAndTheFestivalsOverYears) {
    for (int32_t year = 5780; year <= 5800; ++year) {
        const int32_t av9 = Heb(year, 12, 9);
        const bool shabbat = Weekday(av9) == 7;
        EXPECT_EQ(NightOfNoImmersion(av9), !shabbat) << year;
        EXPECT_EQ(NightOfNoImmersion(av9 + 1), shabbat) << year;
        EXPECT_TRUE(NightOfNoImmersion(Heb(year, 1, 10))) << year;
        EXPECT_FALSE(NightOfNoImmersion(Heb(year, 1, 9))) << year;
        EXPECT_FALSE(NightOfNoImmersion(Heb(year, 12, 8))) << year;
        for (const auto& [month, day] :
             {std::pair{1, 1}, {1, 2}, {1, 15}, {1, 22}, {8, 15}, {8, 21}, {10, 6}}) {
            EXPECT_TRUE(ShabbatOrFestival(Heb(year, month, day))) << year << " " << month;
        }
        for (const auto& [month, day] : {std::pair{1, 3}, {1, 16}, {8, 16}, {10, 7}, {1, 10}}) {
            const int32_t n = Heb(year, month, day);
            EXPECT_EQ(ShabbatOrFestival(n), Weekday(n) == 7) << year << " " << month;
        }
    }
}

// Every question has a code and words in both languages that send her to her rabbi, and no two
// questions share them.
TEST(CountTest, EveryQuestionInWordsInBothLanguages) {
    std::set<std::string> codes, english, hebrew;
    for (int i = 0; i < kCountQuestions; ++i) {
        const auto q = static_cast<CountQuestion>(i);
        const std::string code = CountQuestionCode(q);
        const std::string en = CountQuestionText(q, NameLanguage::English);
        const std::string he = CountQuestionText(q, NameLanguage::Hebrew);
        EXPECT_NE(en.find("ask your rabbi"), std::string::npos) << code;
        EXPECT_NE(he.find("שאלי את רבך"), std::string::npos) << code;
        codes.insert(code);
        english.insert(en);
        hebrew.insert(he);
        if (i > 0) {
            EXPECT_LT(std::string(CountQuestionCode(static_cast<CountQuestion>(i - 1))), code)
                << "the questions are in the order of their codes";
        }
    }
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(kCountQuestions));
    EXPECT_EQ(english.size(), codes.size());
    EXPECT_EQ(hebrew.size(), codes.size());
    EXPECT_STREQ(CountQuestionCode(static_cast<CountQuestion>(kCountQuestions)), "");
    EXPECT_STREQ(CountQuestionText(static_cast<CountQuestion>(-1), NameLanguage::English), "");
    EXPECT_NE(std::string(kMinimumDaysNote.English).find("ask your rabbi which applies to you"),
              std::string::npos);
    EXPECT_NE(std::string(kMinimumDaysNote.Hebrew).find("שאלי את רבך"), std::string::npos);
}

// Records a damaged file may hold: day numbers at the ends of 32 bits, kinds and onot out of
// range, events far from any seeing. Nothing overflows and every count keeps its shape.
TEST(CountTest, HostileRecordsGiveWellFormedCounts) {
    ListDays seeings(8);
    test::LoadSeeings(seeings, test::HostileSeeings());
    std::vector<CountEvent> events;
    for (const int32_t day : {INT32_MIN, INT32_MIN + 3, -1, 0, 1, INT32_MAX - 8, INT32_MAX}) {
        events.push_back(Hefsek(day));
        events.push_back(Bedikah(day, BedikahPart::Afternoon, false));
        events.push_back(Immersion(day));
        events.push_back({day, static_cast<CountEventKind>(7), static_cast<BedikahPart>(9)});
    }
    for (const MinimumDays minimum :
         {MinimumDays::Four, MinimumDays::Five, static_cast<MinimumDays>(-3)}) {
        for (const Count& c : ReckonCounts(seeings, events, minimum)) {
            EXPECT_TRUE(c.CleanDays.empty() || c.CleanDays.size() == 7);
            EXPECT_EQ(c.Hefsek.has_value(), c.ImmersionNight.has_value());
            if (c.ImmersionNight) {
                EXPECT_GE(*c.ImmersionNight, *c.Hefsek + 8);
                EXPECT_LE(*c.ImmersionNight, *c.Hefsek + 10);
            }
        }
    }
}

}  // namespace
}  // namespace zirvan
