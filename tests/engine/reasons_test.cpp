#include "engine/reasons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/kept_onot.h"
#include "engine/plain_confirmation.h"
#include "engine/reasons/parts.h"

#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "engine/scenario.h"
#include "reckoning/histories.h"

namespace zirvan::test {
namespace {

using Option = DefinitionOption;

const int32_t kNisan1 = Heb(5785, 8, 1);
const int32_t kNisan10 = Heb(5785, 8, 10);
const int32_t kIyar1 = Heb(5785, 9, 1);

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool HasOption(const Reason& reason, Option option) {
    return std::find(reason.Options.begin(), reason.Options.end(), option) != reason.Options.end();
}

// The reasons of the three lists in one run: the fixed vestot, the unfixed vestot, the days to
// keep.
std::vector<const Reason*> EveryReason(const ReckoningReasons& reasons) {
    std::vector<const Reason*> every;
    for (const auto* list : {&reasons.FixedVestot, &reasons.UnfixedVestot, &reasons.KeepingDays}) {
        for (const Reason& reason : *list) {
            every.push_back(&reason);
        }
    }
    return every;
}

class ReasonsTest : public EngineTest {
  protected:
    ReckoningReasons Reckon(std::initializer_list<SeeingRow> rows,
                            ReasonLanguage language = ReasonLanguage::English) {
        LoadSeeings(SeeingList, rows);
        Recompute(reckoning);
        return ExplainReckoning(reckoning, language);
    }
    // The index of the first day to keep of the given kind on the given day, or -1.
    int KeptAt(int32_t day, int32_t kind) const {
        for (int i = 0; i < KeepingDaysList.Count(); ++i) {
            if (KeepingDaysList[i].DayNumber == day && KeepingDaysList[i].VesetKind == kind) {
                return i;
            }
        }
        return -1;
    }
    // Explains the reckoning in Hebrew and in English and hands each reason of the three lists
    // to check, once each list is known to hold one reason for each of its entries. Stops at the
    // first fatal failure, so call it under ASSERT_NO_FATAL_FAILURE.
    template <typename Check>
    void CheckEveryReason(const Check& check) {
        for (const ReasonLanguage language : {ReasonLanguage::Hebrew, ReasonLanguage::English}) {
            SCOPED_TRACE(language == ReasonLanguage::Hebrew ? "in Hebrew" : "in English");
            const ReckoningReasons reasons = ExplainReckoning(reckoning, language);
            ASSERT_EQ(reasons.FixedVestot.size(), static_cast<size_t>(FixedVestotList.Count()));
            ASSERT_EQ(reasons.UnfixedVestot.size(), static_cast<size_t>(UnfixedVestotList.Count()));
            ASSERT_EQ(reasons.KeepingDays.size(), static_cast<size_t>(KeepingDaysList.Count()));
            for (const Reason* reason : EveryReason(reasons)) {
                check(*reason);
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
};

// In English a rule begins with its kind as the lists name it, and the words of both stay those
// the reasons have always used: the day details, the lists and the reasons speak of one kind
// alike.
TEST(RuleNames, TheEnglishRuleBeginsWithTheKindAsTheListsNameIt) {
    const struct {
        int32_t kind, interval, delta, level;
        const char* english;
    } cases[] = {
        {VesetInterval, 27, 0, 1, "haflagah of 27 days"},
        {VesetDate, 1, 0, 1, "veset hachodesh"},
        {VesetDate, 3, 0, 1, "veset hachodesh, every 3 months"},
        {VesetAlternatingInterval, 25, 0, 2, "sirug by a haflagah of 25 days, every 2 seeings"},
        {VesetAverage30, 30, 0, 1, "onah beinonit, day 30"},
        {VesetAverage31, 31, 0, 1, "onah beinonit, day 31"},
        {VesetAlternatingDate, 2, 0, 2, "sirug by date, every 2 months"},
        {VesetAlternatingIntervalDilug, 0, 2, 2, "sirug and dilug by haflagah, in steps of 2 days"},
        {VesetAlternatingDateDilug, 0, 0, 2, "sirug and dilug by date"},
        {VesetAverageByDate, 1, 0, 1, "onah beinonit, the same date next month"},
        {VesetWeekly, 22, 0, 1, "veset of weeks, every 22 days"},
        {VesetIntervalDilug, 0, 3, 1, "dilug by haflagah, in steps of 3 days"},
        {VesetDateDilug, 0, 0, 1, "dilug by date"},
        {VesetNewMonth, 1, 0, 1, "veset rosh chodesh"},
    };
    for (const auto& c : cases) {
        NetuniDay entry;
        MakeSeeing(entry, kNisan1, 0, 5);
        entry.VesetKind = c.kind;
        entry.Interval = c.interval;
        entry.IntervalDelta = c.delta;
        entry.Level = c.level;
        const std::string rule = RuleName(entry, ReasonLanguage::English);
        EXPECT_EQ(rule, c.english);
        EXPECT_EQ(rule.rfind(KindName(c.kind, NameLanguage::English), 0), 0u) << rule;
    }
    NetuniDay unknown;
    MakeSeeing(unknown, kNisan1, 0, 5);
    unknown.VesetKind = 11;  // a name only, never a rule's
    EXPECT_EQ(RuleName(unknown, ReasonLanguage::English), "veset of kind 11");
    EXPECT_EQ(RuleName(unknown, ReasonLanguage::Hebrew), "וסת מסוג 11");
}

// Small histories and the reason of one of their days to keep, word for word in both
// languages: the rule, the seeings it rests on and the options without which it would differ,
// an option that is off among them when setting it on would change the day (Or Zarua would keep
// the onah before it too).
TEST_F(ReasonsTest, DaysToKeepOfSmallHistoriesReadInBothLanguages) {
    struct Case {
        const char* name;
        std::vector<SeeingRow> seeings;
        int32_t orZarua;
        int32_t day;
        int32_t kind;
        std::vector<int> restsOn;
        std::vector<Option> options;
        const char* english;
        const char* hebrew;
    };
    const std::vector<Case> cases = {
        {"one seeing: the average onah of day 30",
         {{kNisan10, 1}},
         0,
         kNisan10 + 29,
         VesetAverage30,
         {0},
         {Option::OnaBenonitAllDay},
         "onah beinonit, day 30, from the seeing of 10 Nisan 5785, day; both onot of the day; by "
         "the definitions: “Onah beinonit of 2 onot”.",
         "עונה בינונית, יום 30, מהראיה של י ניסן תשפה, יום; שתי העונות של היום; לפי ההגדרות: "
         "“עונה בינונית 2 עונות”."},
        {"one seeing: the average onah of day 31 by its option",
         {{kNisan10, 1}},
         0,
         kNisan10 + 30,
         VesetAverage31,
         {0},
         {Option::V_31, Option::OnaBenonitAllDay},
         "onah beinonit, day 31, from the seeing of 10 Nisan 5785, day; both onot of the day; by "
         "the definitions: “Monthly veset - 31”, “Onah beinonit of 2 onot”.",
         "עונה בינונית, יום 31, מהראיה של י ניסן תשפה, יום; שתי העונות של היום; לפי ההגדרות: "
         "“וסת חודש - 31”, “עונה בינונית 2 עונות”."},
        {"two seeings: the haflagah between them, with Or Zarua",
         {{kNisan1}, {kIyar1}},
         1,
         kIyar1 + 30,
         VesetInterval,
         {0, 1},
         {Option::OrZarua},
         "haflagah of 31 days, not fixed, between the seeing of 1 Nisan 5785, night and the "
         "seeing of 1 Iyar 5785, night; Or Zarua: the onah before it too, 1 Sivan 5785, day; by "
         "the definitions: “Keeping Or Zarua”.",
         "הפלגה של 31 ימים, לא קבוע, בין הראיה של א ניסן תשפה, לילה לראיה של א אייר תשפה, "
         "לילה; אור זרוע: גם העונה שלפניה, א סיוון תשפה, יום; לפי ההגדרות: “הרחקת אור זרוע”."},
        {"two seeings: veset hachodesh of the last",
         {{kNisan1}, {kIyar1}},
         0,
         kIyar1 + 29,
         VesetDate,
         {1},
         {Option::OrZarua},
         "veset hachodesh, not fixed, from the seeing of 1 Iyar 5785, night; by the definitions: "
         "“Keeping Or Zarua” (not ticked).",
         "וסת החודש, לא קבוע, מהראיה של א אייר תשפה, לילה; לפי ההגדרות: “הרחקת אור זרוע” (לא "
         "מסומן)."},
        {"four seeings 29 days apart: a fixed haflagah",
         {{kNisan1}, {kNisan1 + 28}, {kNisan1 + 56}, {kNisan1 + 84}},
         0,
         kNisan1 + 112,
         VesetInterval,
         {0, 1, 2, 3},
         {Option::OrZarua},
         "fixed veset of 29 days, fixed by the seeings of 1 Nisan 5785, night, 29 Nisan 5785, "
         "night, 27 Iyar 5785, night and 26 Sivan 5785, night; by the definitions: “Keeping Or "
         "Zarua” (not ticked).",
         "וסת קבוע של 29 ימים, נקבע בראיות של א ניסן תשפה, לילה, כט ניסן תשפה, לילה, כז אייר "
         "תשפה, לילה וכו סיוון תשפה, לילה; לפי ההגדרות: “הרחקת אור זרוע” (לא מסומן)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Definitions.OrZarua = c.orZarua;
        LoadSeeings(SeeingList, c.seeings);
        Recompute(reckoning);
        const int at = KeptAt(c.day, c.kind);
        ASSERT_GE(at, 0) << Describe(KeepingDaysList);
        const ReckoningReasons english = ExplainReckoning(reckoning, ReasonLanguage::English);
        const ReckoningReasons hebrew = ExplainReckoning(reckoning, ReasonLanguage::Hebrew);
        ASSERT_EQ(english.KeepingDays.size(), static_cast<size_t>(KeepingDaysList.Count()));
        const Reason& reason = english.KeepingDays[static_cast<size_t>(at)];
        EXPECT_EQ(reason.Text, c.english);
        EXPECT_EQ(hebrew.KeepingDays[static_cast<size_t>(at)].Text, c.hebrew);
        EXPECT_EQ(reason.Seeings, c.restsOn);
        EXPECT_EQ(reason.Options, c.options);
    }
}

// Every entry of the three lists has a reason with a rule and a sentence, and reading them
// changes nothing of the reckoning.
TEST_F(ReasonsTest, EveryEntryHasAReasonAndTheReckoningStaysAsItWas) {
    LoadSeeings(SeeingList, {{kNisan1},
                             {kNisan1 + 28, 1},
                             {kNisan1 + 56},
                             {kNisan1 + 70, 0, 5, 1},
                             {kNisan1 + 84},
                             {kNisan1 + 120, 1}});
    Recompute(reckoning);
    const std::string before = Describe(SeeingList) + Describe(FixedVestotList) +
                               Describe(UnfixedVestotList) + Describe(KeepingDaysList);
    const auto ruleAndSentence = [](const Reason& reason) {
        EXPECT_FALSE(reason.Rule.empty());
        // The sentence is read to its end only when there is one.
        ASSERT_GT(reason.Text.size(), reason.Rule.size());
        EXPECT_EQ(reason.Text.back(), '.');
        EXPECT_TRUE(std::is_sorted(reason.Seeings.begin(), reason.Seeings.end()));
    };
    ASSERT_NO_FATAL_FAILURE(CheckEveryReason(ruleAndSentence));
    EXPECT_EQ(Describe(SeeingList) + Describe(FixedVestotList) + Describe(UnfixedVestotList) +
                  Describe(KeepingDaysList),
              before);
}

// Over generated histories of every kind of seeing and every custom: a reason for each entry
// in both languages, every seeing named within the list and none not for calculation.
TEST_F(ReasonsTest, GeneratedHistoriesNameOnlySeeingsOfTheirOwnThatCount) {
    int tried = 0;
    for (uint64_t number = 0; number < 60 && tried < 20; ++number) {
        const History history = MakeHistory(number);
        if (history.seeings.size() > 150) {
            continue;  // the large ones are the guard's; these cover every kind quickly
        }
        ++tried;
        SCOPED_TRACE(Describe(history));
        Definitions = history.definitions;
        LoadSeeings(SeeingList, HistoryRows(history));
        Recompute(reckoning);
        const auto namesOnlySeeingsThatCount = [this](const Reason& reason) {
            ASSERT_FALSE(reason.Text.empty());
            for (const auto* indexes : {&reason.Seeings, &reason.FixedBy, &reason.UprootedBy}) {
                for (const int index : *indexes) {
                    ASSERT_GE(index, 0) << reason.Text;
                    ASSERT_LT(index, SeeingList.Count()) << reason.Text;
                    ASSERT_NE(SeeingList[index].SeeingKind, KindNotForCalculation) << reason.Text;
                }
            }
        };
        ASSERT_NO_FATAL_FAILURE(CheckEveryReason(namesOnlySeeingsThatCount));
    }
    EXPECT_EQ(tried, 20);
}

// A haflagah of 29 days fixed by four seeings, then three seeings at other distances uproot
// it: the fixed veset names the seeings that fixed it and the three that uprooted it.
TEST_F(ReasonsTest, AFixedVesetNamesTheSeeingsThatFixedAndUprootedIt) {
    const std::initializer_list<SeeingRow> fixing = {
        {kNisan1}, {kNisan1 + 28}, {kNisan1 + 56}, {kNisan1 + 84}};
    Reckon(fixing);
    ReckoningReasons reasons = ExplainReckoning(reckoning, ReasonLanguage::English);
    int haflagah = -1;
    for (int i = 0; i < FixedVestotList.Count(); ++i) {
        if (FixedVestotList[i].VesetKind == VesetInterval && FixedVestotList[i].Interval == 29) {
            haflagah = i;
        }
    }
    ASSERT_GE(haflagah, 0) << Describe(FixedVestotList);
    EXPECT_EQ(reasons.FixedVestot[static_cast<size_t>(haflagah)].FixedBy,
              (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(reasons.FixedVestot[static_cast<size_t>(haflagah)].UprootedBy.empty());

    reasons = Reckon({{kNisan1},
                      {kNisan1 + 28},
                      {kNisan1 + 56},
                      {kNisan1 + 84},
                      {kNisan1 + 118},
                      {kNisan1 + 158},
                      {kNisan1 + 204}});
    haflagah = -1;
    for (int i = 0; i < FixedVestotList.Count(); ++i) {
        if (FixedVestotList[i].VesetKind == VesetInterval && FixedVestotList[i].Interval == 29) {
            haflagah = i;
        }
    }
    ASSERT_GE(haflagah, 0) << Describe(FixedVestotList);
    ASSERT_EQ(FixedVestotList[haflagah].Status & (StFixed | StFixedOpen), 0)
        << "the three misses uproot it";
    const Reason& uprooted = reasons.FixedVestot[static_cast<size_t>(haflagah)];
    EXPECT_EQ(uprooted.FixedBy, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(uprooted.UprootedBy, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(uprooted.Seeings, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(Contains(uprooted.Text,
                         "; uprooted by the seeings of 1 Av 5785, night, 11 Elul 5785, night and "
                         "28 Tishrei 5786, night."))
        << uprooted.Text;
    // No day is kept for it any more, so no day to keep names it as fixed.
    for (const Reason& kept : reasons.KeepingDays) {
        EXPECT_FALSE(Contains(kept.Text, "fixed veset of 29 days")) << kept.Text;
    }
}

// A haflagah of 29 days fixed by four seeings, then four seeings 31 days apart fix a haflagah
// of 31 days that overtakes it: the first names the second and the seeings that fixed it.
TEST_F(ReasonsTest, ACancelledVesetNamesTheVesetAndSeeingsThatCancelledIt) {
    const ReckoningReasons reasons = Reckon({{kNisan1},
                                             {kNisan1 + 28},
                                             {kNisan1 + 56},
                                             {kNisan1 + 84},
                                             {kNisan1 + 114},
                                             {kNisan1 + 144},
                                             {kNisan1 + 174},
                                             {kNisan1 + 204}});
    int cancelled = -1;
    for (int i = 0; i < FixedVestotList.Count(); ++i) {
        if (FixedVestotList[i].VesetKind == VesetInterval && FixedVestotList[i].Interval == 29) {
            cancelled = i;
        }
    }
    ASSERT_GE(cancelled, 0) << Describe(FixedVestotList);
    ASSERT_NE(FixedVestotList[cancelled].Status & StCancelled, 0) << Describe(FixedVestotList);
    const Reason& reason = reasons.FixedVestot[static_cast<size_t>(cancelled)];
    EXPECT_EQ(reason.FixedBy, (std::vector<int>{0, 1, 2, 3}));
    // The haflagah of 31 days was fixed when its third haflagah came, the first counted from
    // the last seeing of the 29 days.
    EXPECT_EQ(reason.UprootedBy, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(Contains(reason.Text,
                         "; cancelled by the fixed veset of 31 days, fixed by the "
                         "seeings of 26 Sivan 5785, night, 26 Tamuz 5785, night, "))
        << reason.Text;
}

// The index of the first entry of FixedVestotList of the kind whose seeing falls on the Hebrew
// day of the month, or -1.
int EntryOnDay(const ListDays& vestot, int32_t kind, int32_t hebDay) {
    for (int i = 0; i < vestot.Count(); ++i) {
        if (vestot[i].VesetKind == kind && vestot[i].HebDay == hebDay) {
            return i;
        }
    }
    return -1;
}

// The index of the first entry of FixedVestotList of the kind and interval (or step), or -1.
int EntryOf(const ListDays& vestot, int32_t kind, int32_t interval) {
    for (int i = 0; i < vestot.Count(); ++i) {
        if (vestot[i].VesetKind == kind && vestot[i].Interval == interval) {
            return i;
        }
    }
    return -1;
}

std::vector<Match> Exact(std::initializer_list<int> seeings) {
    std::vector<Match> matches;
    for (const int s : seeings) {
        matches.push_back({s, MatchHow::Exact});
    }
    return matches;
}

std::vector<Match> Then(std::vector<Match> matches, int seeing, MatchHow how) {
    matches.push_back({seeing, how});
    return matches;
}

// Six seeings, each within a month of the same day of the month: 10 Tammuz and 10 Av in the
// day, then 9 Elul at night, whose flow still ran on the 10th, and 8 Tishrei and 8 Cheshvan in
// the day and 7 Kislev at night. Veset hachodesh on the 10th is fixed by 10 Tammuz, 10 Av and
// 9 Elul only because fixing from an open flow in veset hachodesh is allowed, and each later
// seeing met it within a flow still running on the 10th; the one on the 8th by 8 Tishrei, 8
// Cheshvan and 7 Kislev, whose flow ran on the 8th.
TEST_F(ReasonsTest, TheTwoVestotHachodeshOfSixSeeingsShowHowEachWasReckoned) {
    const std::initializer_list<SeeingRow> seeings = {
        {Heb(5786, 11, 10), 1}, {Heb(5786, 12, 10), 1}, {Heb(5786, 13, 9), 0},
        {Heb(5787, 1, 8), 1},   {Heb(5787, 2, 8), 1},   {Heb(5787, 3, 7), 0}};
    const ReckoningReasons english = Reckon(seeings);
    const ReckoningReasons hebrew = ExplainReckoning(reckoning, ReasonLanguage::Hebrew);
    const int tenth = EntryOnDay(FixedVestotList, VesetDate, 10);
    const int eighth = EntryOnDay(FixedVestotList, VesetDate, 8);
    ASSERT_GE(tenth, 0) << Describe(FixedVestotList);
    ASSERT_GE(eighth, 0) << Describe(FixedVestotList);
    const Reason& ten = english.FixedVestot[static_cast<size_t>(tenth)];
    const Reason& eight = english.FixedVestot[static_cast<size_t>(eighth)];

    EXPECT_EQ(
        ten.Text,
        "fixed veset: veset hachodesh, fixed by the seeings of 10 Tamuz 5786, day, 10 Av 5786, day "
        "and 9 Elul 5786, night; counted from the seeing of 10 Tamuz 5786, day; the seeings "
        "compared with it: 10 Tamuz 5786, day (on its date, in its onah), 10 Av 5786, day (on its "
        "date, in its onah), 9 Elul 5786, night (within a flow still running on 10 Elul 5786, the "
        "day expected, by the definitions: “Fixing from an open flow in veset hachodesh”), 8 "
        "Tishrei 5787, day (within a flow still running on 10 Tishrei 5787, the day expected, by "
        "the definitions: “Fixing from an open flow in veset hachodesh”), 8 Cheshvan 5787, day "
        "(within a flow still running on 10 Cheshvan 5787, the day expected, by the definitions: "
        "“Fixing from an open flow in veset hachodesh”) and 7 Kislev 5787, night (within a flow "
        "still running on 10 Kislev 5787, the day expected, by the definitions: “Fixing from an "
        "open flow in veset hachodesh”).");
    EXPECT_EQ(
        hebrew.FixedVestot[static_cast<size_t>(tenth)].Text,
        "וסת קבוע: וסת החודש, נקבע בראיות של י תמוז תשפו, יום, י אב תשפו, יום וט אלול תשפו, לילה; "
        "נספר מהראיה של י תמוז תשפו, יום; הראיות שהושוו אליו: י תמוז תשפו, יום (בתאריך ובעונה "
        "שלו), י אב תשפו, יום (בתאריך ובעונה שלו), ט אלול תשפו, לילה (בתוך ראיה שעדיין נמשכה ביום "
        "י אלול תשפו, היום הצפוי, לפי ההגדרות: “קביעה ממעין פתוח בוסת החודש”), ח תשרי תשפז, יום "
        "(בתוך ראיה שעדיין נמשכה ביום י תשרי תשפז, היום הצפוי, לפי ההגדרות: “קביעה ממעין פתוח בוסת "
        "החודש”), ח חשוון תשפז, יום (בתוך ראיה שעדיין נמשכה ביום י חשוון תשפז, היום הצפוי, לפי "
        "ההגדרות: “קביעה ממעין פתוח בוסת החודש”) וז כסלו תשפז, לילה (בתוך ראיה שעדיין נמשכה ביום י "
        "כסלו תשפז, היום הצפוי, לפי ההגדרות: “קביעה ממעין פתוח בוסת החודש”).");
    EXPECT_EQ(eight.Text,
              "fixed veset: veset hachodesh, fixed by the seeings of 8 Tishrei 5787, day, 8 "
              "Cheshvan 5787, day and 7 Kislev 5787, night; counted from the seeing of 8 Tishrei "
              "5787, day; the seeings compared with it: 8 Tishrei 5787, day (on its date, in its "
              "onah), 8 Cheshvan 5787, day (on its date, in its onah) and 7 Kislev 5787, night "
              "(within a flow still running on 8 Kislev 5787, the day expected, by the "
              "definitions: “Fixing from an open flow in veset hachodesh”).");
    EXPECT_EQ(
        hebrew.FixedVestot[static_cast<size_t>(eighth)].Text,
        "וסת קבוע: וסת החודש, נקבע בראיות של ח תשרי תשפז, יום, ח חשוון תשפז, יום וז כסלו תשפז, "
        "לילה; נספר מהראיה של ח תשרי תשפז, יום; הראיות שהושוו אליו: ח תשרי תשפז, יום (בתאריך "
        "ובעונה שלו), ח חשוון תשפז, יום (בתאריך ובעונה שלו) וז כסלו תשפז, לילה (בתוך ראיה שעדיין "
        "נמשכה ביום ח כסלו תשפז, היום הצפוי, לפי ההגדרות: “קביעה ממעין פתוח בוסת החודש”).");

    const MatchHow open = MatchHow::Open;
    EXPECT_EQ(ten.Matches,
              Then(Then(Then(Then(Exact({0, 1}), 2, open), 3, open), 4, open), 5, open));
    EXPECT_EQ(ten.FixedBy, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ten.Options, (std::vector<Option>{Option::V_date}));
    EXPECT_EQ(eight.Matches, Then(Exact({3, 4}), 5, open));
    EXPECT_EQ(eight.FixedBy, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(eight.Options, (std::vector<Option>{Option::V_date}));
}

// Small histories and one fixed veset of each: every seeing compared with it and how it met it,
// the seeings that fixed and uprooted it, the options its matches rest on, and a part of its
// sentence.
TEST_F(ReasonsTest, FixedVestotOfSmallHistoriesNameEverySeeingCompared) {
    const int32_t base = kNisan1;
    const MatchHow open = MatchHow::Open;
    const MatchHow missed = MatchHow::Missed;
    struct Case {
        const char* name;
        std::vector<SeeingRow> seeings;
        int32_t distanceOff;  // V_DistanceOff: 1 forbids fixing a haflagah from an open flow
        int32_t kind;
        int32_t interval;
        std::vector<Match> matches;
        std::vector<int> fixedBy;
        std::vector<int> uprootedBy;
        std::vector<Option> options;
        const char* part;
    };
    const std::vector<Case> cases = {
        {"fixed by exact haflagot only",
         {{base}, {base + 28}, {base + 56}, {base + 84}},
         0,
         VesetInterval,
         29,
         Exact({1, 2, 3}),
         {0, 1, 2, 3},
         {},
         {},
         "; counted from the seeing of 1 Nisan 5785, night; the seeings compared with it: 29 Nisan "
         "5785, night (after the same haflagah), 27 Iyar 5785, night (after the same haflagah) and "
         "26 Sivan 5785, night (after the same haflagah)."},
        {"fixed by two haflagot and a flow still running on the third day expected",
         {{base}, {base + 28}, {base + 56}, {base + 82}},
         0,
         VesetInterval,
         29,
         Then(Exact({1, 2}), 3, open),
         {0, 1, 2, 3},
         {},
         {Option::V_DistanceOff},
         ", fixed with an open flow; counted from the seeing of 1 Nisan 5785, night; the seeings "
         "compared with it: 29 Nisan 5785, night (after the same haflagah), 27 Iyar 5785, night "
         "(after the same haflagah) and 24 Sivan 5785, night (within a flow still running on 26 "
         "Sivan 5785, the day expected, by the definitions: “Fixing from an open flow in "
         "haflagah”)."},
        {"a flow still running on the day expected, and fixing from it not allowed",
         {{base}, {base + 28}, {base + 56}, {base + 84}, {base + 110}},
         1,
         VesetInterval,
         29,
         Then(Exact({1, 2, 3}), 4, missed),
         {0, 1, 2, 3},
         {},
         {Option::V_DistanceOff},
         " and 22 Tamuz 5785, night (missed; it would have met it with the other setting of "
         "“Fixing from an open flow in haflagah”)."},
        {"the same, fixing from it allowed",
         {{base}, {base + 28}, {base + 56}, {base + 84}, {base + 110}},
         0,
         VesetInterval,
         29,
         Then(Exact({1, 2, 3}), 4, open),
         {0, 1, 2, 3},
         {},
         {Option::V_DistanceOff},
         " and 22 Tamuz 5785, night (within a flow still running on 24 Tamuz 5785, the day "
         "expected, by the definitions: “Fixing from an open flow in haflagah”)."},
        {"uprooted by three misses",
         {{base}, {base + 28}, {base + 56}, {base + 84}, {base + 118}, {base + 158}, {base + 204}},
         0,
         VesetInterval,
         29,
         Then(Then(Then(Exact({1, 2, 3}), 4, missed), 5, missed), 6, missed),
         {0, 1, 2, 3},
         {4, 5, 6},
         {},
         "28 Tishrei 5786, night (missed); uprooted by the seeings of 1 Av 5785, night, 11 Elul "
         "5785, night and 28 Tishrei 5786, night."},
        {"cancelled by a haflagah of 31 days fixed by all opinions",
         {{base},
          {base + 28},
          {base + 56},
          {base + 84},
          {base + 114},
          {base + 144},
          {base + 174},
          {base + 204}},
         0,
         VesetInterval,
         29,
         Then(Then(Then(Then(Exact({1, 2, 3}), 4, missed), 5, missed), 6, missed), 7, missed),
         {0, 1, 2, 3},
         {3, 4, 5, 6},
         {},
         "; cancelled by the fixed veset of 31 days, fixed by the seeings of 26 Sivan 5785, night, "
         "26 Tamuz 5785, night, 27 Av 5785, night and 27 Elul 5785, night."},
        {"sirug: haflagot of 25 and 35 days in turn",
         {{base}, {base + 24}, {base + 58}, {base + 82}, {base + 116}, {base + 140}, {base + 174}},
         0,
         VesetAlternatingInterval,
         25,
         Exact({1, 3, 5}),
         {0, 1, 2, 3, 4, 5},
         {},
         {},
         "fixed veset: sirug by a haflagah of 25 days, every 2 seeings, fixed by the seeings of 1 "
         "Nisan 5785, night, 25 Nisan 5785, night, 29 Iyar 5785, night, 24 Sivan 5785, night, 28 "
         "Tamuz 5785, night and 23 Av 5785, night; counted from the seeing of 1 Nisan 5785, night; "
         "the seeings compared with it: 25 Nisan 5785, night (after the same haflagah), 24 Sivan "
         "5785, night (after the same haflagah) and 23 Av 5785, night (after the same haflagah)."},
        {"dilug: haflagot of 26, 28, 30 and 32 days",
         {{base}, {base + 25}, {base + 52}, {base + 81}, {base + 112}},
         0,
         VesetIntervalDilug,
         2,
         Exact({2, 3, 4}),
         {0, 1, 2, 3, 4},
         {},
         {},
         "fixed veset: dilug by haflagah, in steps of 2 days, fixed by the seeings of 1 Nisan "
         "5785, night, 26 Nisan 5785, night, 23 Iyar 5785, night, 23 Sivan 5785, night and 24 "
         "Tamuz 5785, night; counted from the seeing of 1 Nisan 5785, night; the seeings compared "
         "with it: 23 Iyar 5785, night (a haflagah of 28 days, a step of 2 days), 23 Sivan 5785, "
         "night (a haflagah of 30 days, a step of 2 days) and 24 Tamuz 5785, night (a haflagah of "
         "32 days, a step of 2 days)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Definitions.V_DistanceOff = c.distanceOff;
        LoadSeeings(SeeingList, c.seeings);
        Recompute(reckoning);
        const int at = EntryOf(FixedVestotList, c.kind, c.interval);
        ASSERT_GE(at, 0) << Describe(FixedVestotList);
        const ReckoningReasons reasons = ExplainReckoning(reckoning, ReasonLanguage::English);
        const Reason& reason = reasons.FixedVestot[static_cast<size_t>(at)];
        EXPECT_EQ(reason.Matches, c.matches);
        EXPECT_EQ(reason.FixedBy, c.fixedBy);
        EXPECT_EQ(reason.UprootedBy, c.uprootedBy);
        EXPECT_EQ(reason.Options, c.options);
        EXPECT_TRUE(Contains(reason.Text, c.part)) << reason.Text;
    }
}

// Over generated histories of every custom, the matches of every fixed veset are the turns of
// its confirmation: counted again from them, they give the indexes and the fixing by all
// opinions the engine wrote into the entry; a dilug names its run of three, a level apart, the
// last within a flow exactly when fixed with an open flow; every fixed veset standing names the
// seeings that fixed it.
TEST_F(ReasonsTest, MatchesOfGeneratedHistoriesAreTheComparisonsTheRulesMade) {
    int tried = 0;
    int compared = 0;
    int withOpen = 0;
    for (uint64_t number = 0; number < 200 && tried < 40; ++number) {
        const History history = MakeHistory(number);
        if (history.seeings.size() > 120) {
            continue;
        }
        ++tried;
        SCOPED_TRACE(Describe(history));
        Definitions = history.definitions;
        LoadSeeings(SeeingList, HistoryRows(history));
        Recompute(reckoning);
        const ReckoningReasons reasons = ExplainReckoning(reckoning, ReasonLanguage::English);
        ASSERT_EQ(reasons.FixedVestot.size(), static_cast<size_t>(FixedVestotList.Count()));
        for (int e = 0; e < FixedVestotList.Count(); ++e) {
            const NetuniDay& entry = FixedVestotList[e];
            const Reason& reason = reasons.FixedVestot[static_cast<size_t>(e)];
            SCOPED_TRACE(Describe(entry) + "\n" + reason.Text);
            for (size_t m = 0; m < reason.Matches.size(); ++m) {
                ASSERT_GE(reason.Matches[m].Seeing, 0);
                ASSERT_LT(reason.Matches[m].Seeing, SeeingList.Count());
                if (m > 0) {
                    ASSERT_GT(reason.Matches[m].Seeing, reason.Matches[m - 1].Seeing);
                }
                withOpen += reason.Matches[m].How == MatchHow::Open ? 1 : 0;
            }
            const bool dilug = entry.VesetKind == VesetIntervalDilug ||
                               entry.VesetKind == VesetAlternatingIntervalDilug ||
                               entry.VesetKind == VesetDateDilug ||
                               entry.VesetKind == VesetAlternatingDateDilug;
            if (dilug) {
                ASSERT_EQ(reason.Matches.size(), 3u);
                EXPECT_EQ(reason.Matches[1].Seeing - reason.Matches[0].Seeing, entry.Level);
                EXPECT_EQ(reason.Matches[2].Seeing - reason.Matches[1].Seeing, entry.Level);
                EXPECT_EQ(reason.Matches[2].How == MatchHow::Open,
                          (entry.Status & StFixedOpen) != 0);
                continue;
            }
            ++compared;
            const Concluded c = ConcludeFromMatches(entry, reason.Matches, Definitions);
            EXPECT_EQ(c.first, entry.FirstMatchIndex);
            EXPECT_EQ(c.fixed, entry.FixedIndex);
            EXPECT_EQ(c.open, entry.FixedOpenIndex);
            if (entry.VesetKind != VesetWeekly) {
                EXPECT_EQ(c.exactRun, (entry.Status & StFixedAll) != 0);
            }
            if ((entry.Status & (StFixed | StFixedOpen)) != 0 &&
                (entry.Status & (StCancelled | StCancelledSameDate)) == 0) {
                EXPECT_FALSE(reason.FixedBy.empty());
            }
        }
    }
    EXPECT_EQ(tried, 40);
    EXPECT_GT(compared, 100);
    EXPECT_GT(withOpen, 10);
}

// An entry as the flip test compares it: what the rules gave it (its group number, and the month
// gap and day step it carries from the seeings' last preparation, aside), for a fixed veset its
// matches, for a day to keep the onot it keeps.
struct Outcome {
    std::vector<int32_t> fields;
    std::vector<Match> matches;
    std::vector<std::tuple<int64_t, int32_t, bool>> onot;
    bool operator==(const Outcome&) const = default;
};

using OutcomeKey = std::tuple<int, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;

// The outcomes of the three lists, each with its index, by list, kind, source, level, interval,
// date and onah.
std::map<OutcomeKey, std::vector<std::pair<Outcome, int>>> Outcomes(
    const Reckoning& reckoning, const ReckoningReasons& reasons) {
    std::map<OutcomeKey, std::vector<std::pair<Outcome, int>>> outcomes;
    const ListDays* lists[] = {&reckoning.FixedVestotList, &reckoning.UnfixedVestotList,
                               &reckoning.KeepingDaysList};
    for (int l = 0; l < 3; ++l) {
        for (int e = 0; e < lists[l]->Count(); ++e) {
            const NetuniDay& v = (*lists[l])[e];
            Outcome outcome;
            outcome.fields = {v.DayNumber,  v.Onah,          v.SeeingLength, v.HebMonth,
                              v.HebDay,     v.HebYear,       v.DayOfWeek,    v.Status,
                              v.NewMonth,   v.SeeingKind,    v.Interval,     v.IntervalDelta,
                              v.VesetKind,  v.SourceIndex,   v.Level,        v.FirstMatchIndex,
                              v.FixedIndex, v.FixedOpenIndex};
            if (l == 0) {
                outcome.matches = reasons.FixedVestot[static_cast<size_t>(e)].Matches;
            }
            if (l == 2) {
                for (const int64_t day : {int64_t{v.DayNumber} - 1, int64_t{v.DayNumber}}) {
                    for (const KeptOnah& kept :
                         KeptOnotOfDay(reckoning.KeepingDaysList, reckoning.Definitions, day)) {
                        for (const OnahKeeper& keeper : kept.Keepers) {
                            if (keeper.Entry == e) {
                                outcome.onot.emplace_back(kept.DayNumber, kept.Onah,
                                                          keeper.OrZarua);
                            }
                        }
                    }
                }
            }
            const OutcomeKey key{l,          v.VesetKind, v.SourceIndex, v.Level,
                                 v.Interval, v.DayNumber, v.Onah};
            outcomes[key].emplace_back(outcome, e);
        }
    }
    return outcomes;
}

// The definitions with an option at each other value it can take.
std::vector<DefinitionsRecord> OtherValues(const DefinitionsRecord& definitions,
                                           const OptionCaption& row) {
    std::vector<DefinitionsRecord> others;
    const int32_t values = row.option == Option::HaflaghCombo ? 3 : 2;
    for (int32_t value = 0; value < values; ++value) {
        if ((values == 2 && (value != 0) != (definitions.*(row.member) != 0)) ||
            (values == 3 && value != definitions.*(row.member))) {
            others.push_back(definitions);
            others.back().*(row.member) = value;
        }
    }
    return others;
}

// Over a sample of generated histories of every custom, with Or Zarua and the whole-day average
// each way: each option an entry of the three lists cites, set otherwise, changes that entry,
// its matches or the onot it keeps (or the entry is no longer found); every option it does not
// cite, set otherwise, leaves all of that as it was.
TEST_F(ReasonsTest, TheOptionsAnEntryCitesAreThoseThatChangeIt) {
    // A few seconds in a plain build: each history is reckoned and explained again for each
    // other value of each of the 13 options.
    constexpr int kHistories = 80;
    int tried = 0;
    std::map<int, int> cited, kept;  // by list
    std::set<Option> citedOptions;
    for (uint64_t number = 0; number < 1000 && tried < kHistories; ++number) {
        const History history = MakeHistory(number);
        if (history.seeings.size() > 70 || history.seeings.size() < 6) {
            continue;
        }
        ++tried;
        SCOPED_TRACE(Describe(history));
        Definitions = history.definitions;
        Definitions.OrZarua = static_cast<int32_t>(number % 2);
        Definitions.OnaBenonitAllDay = static_cast<int32_t>((number / 2) % 2);
        const DefinitionsRecord own = Definitions;
        LoadSeeings(SeeingList, HistoryRows(history));
        Recompute(reckoning);
        const ReckoningReasons reasons = ExplainReckoning(reckoning, ReasonLanguage::English);
        const auto before = Outcomes(reckoning, reasons);
        for (const OptionCaption& row : kOptionCaptions) {
            SCOPED_TRACE(row.field);
            // Whether each entry, by its key and index, changed with some other value.
            std::map<std::pair<OutcomeKey, int>, bool> changed;
            for (const DefinitionsRecord& other : OtherValues(own, row)) {
                Definitions = other;
                Recompute(reckoning);
                const auto after =
                    Outcomes(reckoning, ExplainReckoning(reckoning, ReasonLanguage::English));
                for (const auto& [key, entries] : before) {
                    const auto found = after.find(key);
                    for (const auto& entry : entries) {
                        const bool stands =
                            found != after.end() &&
                            std::any_of(found->second.begin(), found->second.end(),
                                        [&](const auto& a) { return a.first == entry.first; });
                        changed[{key, entry.second}] = changed[{key, entry.second}] || !stands;
                    }
                }
            }
            for (const auto& [key, entries] : before) {
                const int list = std::get<0>(key);
                const std::vector<Reason>& reasonsOf = list == 0   ? reasons.FixedVestot
                                                       : list == 1 ? reasons.UnfixedVestot
                                                                   : reasons.KeepingDays;
                for (const auto& [outcome, index] : entries) {
                    const Reason& reason = reasonsOf[static_cast<size_t>(index)];
                    if (HasOption(reason, row.option)) {
                        EXPECT_TRUE((changed[{key, index}])) << list << ": " << reason.Text;
                        ++cited[list];
                        citedOptions.insert(row.option);
                    } else {
                        EXPECT_FALSE((changed[{key, index}])) << list << ": " << reason.Text;
                        ++kept[list];
                    }
                }
            }
        }
        Definitions = own;
    }
    EXPECT_EQ(tried, kHistories);
    for (int list = 0; list < 3; ++list) {
        EXPECT_GT(cited[list], 0) << list;
        EXPECT_GT(kept[list], 0) << list;
    }
    EXPECT_GE(citedOptions.size(), 10u);
}

// A fixed veset explained alone reads as it does among all the reasons, Options aside, over
// generated histories of every custom, cancelled vestot among them.
// Whether two lists hold the same records, every field but the group number, which numbers the
// groups of one reckoning only, and the month gap and day step, which an entry copies from its
// seeing as the dilug by date last prepared the seeings (in a reckoning made again from copied
// seeings, as this reckoning left them); no step after the fixed vestot reads those.
bool SameEntries(const ListDays& a, const ListDays& b) {
    if (a.Count() != b.Count()) {
        return false;
    }
    for (int i = 0; i < a.Count(); ++i) {
        NetuniDay x = a[i];
        NetuniDay y = b[i];
        x.GroupId = y.GroupId = 0;
        x.MonthGap = y.MonthGap = 0;
        x.DayStep = y.DayStep = 0;
        if (std::memcmp(&x, &y, sizeof(NetuniDay)) != 0) {
            return false;
        }
    }
    return true;
}

// The options cited for the non-fixed vestot and the days to keep alone are found by taking only
// those steps again: over generated histories of every custom, such an option set otherwise
// leaves every fixed veset as it was, and the shortened reckoning gives the lists the whole one
// gives. Each option the rules read before them changes some fixed veset of the same histories.
TEST_F(ReasonsTest, OptionsReadOnlyByTheDaysToKeepLeaveTheFixedVestotAsTheyAre) {
    std::set<Option> changedFixed;
    int tried = 0;
    for (uint64_t number = 0; number < 400 && tried < 120; ++number) {
        const History history = MakeHistory(number);
        if (history.seeings.size() > 150) {
            continue;
        }
        ++tried;
        SCOPED_TRACE(Describe(history));
        Definitions = history.definitions;
        LoadSeeings(SeeingList, HistoryRows(history));
        Recompute(reckoning);
        Reckoning alone;  // made again for each history, kept across its options
        for (const OptionCaption& row : kOptionCaptions) {
            SCOPED_TRACE(row.field);
            for (const DefinitionsRecord& other : OtherValues(reckoning.Definitions, row)) {
                const auto whole = reasons::ReckonAgain(reckoning, other);
                const bool fixedStand = SameEntries(whole->FixedVestotList, FixedVestotList);
                if (!reasons::ReadOnlyByTheDaysToKeep(row.option)) {
                    if (!fixedStand) {
                        changedFixed.insert(row.option);
                    }
                    continue;
                }
                EXPECT_TRUE(fixedStand);
                reasons::ReckonDaysToKeepAgain(reckoning, other, alone);
                const Reckoning* shortened = &alone;
                EXPECT_TRUE(SameEntries(shortened->FixedVestotList, whole->FixedVestotList));
                EXPECT_TRUE(SameEntries(shortened->UnfixedVestotList, whole->UnfixedVestotList))
                    << Describe(shortened->UnfixedVestotList) << "\n"
                    << Describe(whole->UnfixedVestotList);
                EXPECT_TRUE(SameEntries(shortened->KeepingDaysList, whole->KeepingDaysList))
                    << Describe(shortened->KeepingDaysList) << "\n"
                    << Describe(whole->KeepingDaysList);
            }
        }
    }
    EXPECT_EQ(tried, 120);
    EXPECT_EQ(changedFixed, (std::set<Option>{Option::V_DistanceOff, Option::V_date,
                                              Option::KavuaBigAfterSamll, Option::PithTauva}));
}

// Every field of two lists alike, in the same order, but the group numbers, which only tell
// apart the groups of one reckoning.
::testing::AssertionResult AllFieldsAlike(const ListDays& a, const ListDays& b) {
    if (a.Count() != b.Count()) {
        return ::testing::AssertionFailure() << a.Count() << " entries against " << b.Count();
    }
    for (int i = 0; i < a.Count(); ++i) {
        NetuniDay x = a[i];
        NetuniDay y = b[i];
        x.GroupId = y.GroupId = 0;
        if (std::memcmp(&x, &y, sizeof(NetuniDay)) != 0) {
            return ::testing::AssertionFailure() << "entry " << i << " differs:\n"
                                                 << Describe(a[i]) << "\n"
                                                 << Describe(b[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

// How the reckoning a reckoning is made beside came by its results. Before the last step it
// held other seeings, as many as its own and apart by more days, reckoned: what it kept of those
// must never be taken.
enum class BaseResults {
    Recomputed,             // its seeings loaded and recomputed
    RecomputedAfterOthers,  // the other seeings recomputed, then its own
    SwappedIn,              // the other seeings recomputed, then its own taken, reckoned, from
                            // another reckoning (SwapLists)
    EmptiedAfterOthers,     // the other seeings recomputed, then its own loaded and the
                            // results emptied: a reckoning beside it is reckoned whole
    ClearedAfterOthers,     // the same, the lists cleared before its own were loaded
};

// The rows with each seeing three days further from the one before than it was.
std::vector<SeeingRow> Stretched(std::vector<SeeingRow> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].dayNumber += 3 * static_cast<int32_t>(i);
    }
    return rows;
}

// The options read before the non-fixed vestot are read by one family of rules each: set
// otherwise, the seeings reckoned beside the reckoning (the later levels of the other family, its
// first level and the lookups of the seeings taken from it) give every list, the seeings' own
// fields too, as a whole reckoning gives them, over generated histories of every custom and some
// long ones, however the reckoning came by its results. The histories have strands tied at later
// levels in the loops copied, whose level-1 twins the copy must take away again.
TEST_F(ReasonsTest, AnOptionReckonedBesideGivesWhatAWholeReckoningGives) {
    std::map<Option, int> copiedStrands;
    std::map<BaseResults, int> compared;
    const auto compare = [&](const History& history, BaseResults made) {
        SCOPED_TRACE(Describe(history));
        SCOPED_TRACE(static_cast<int>(made));
        const std::vector<SeeingRow> rows = HistoryRows(history);
        Definitions = history.definitions;
        if (made != BaseResults::Recomputed) {
            LoadSeeings(SeeingList, Stretched(rows));
            Recompute(reckoning);
        }
        if (made == BaseResults::ClearedAfterOthers) {
            reckoning.ClearLists();
        }
        LoadSeeings(SeeingList, rows);
        if (made == BaseResults::Recomputed || made == BaseResults::RecomputedAfterOthers) {
            Recompute(reckoning);
        } else if (made == BaseResults::SwappedIn) {
            Reckoning reckoned;
            reckoned.Definitions = Definitions;
            LoadSeeings(reckoned.SeeingList, rows);
            Recompute(reckoned);
            reckoning.SwapLists(reckoned);
        } else {
            reckoning.ClearResults();
        }
        for (const Option option : {Option::V_DistanceOff, Option::V_date,
                                    Option::KavuaBigAfterSamll, Option::PithTauva}) {
            SCOPED_TRACE(static_cast<int>(option));
            const DefinitionsRecord other = reasons::Flipped(reckoning.Definitions, option);
            const auto whole = reasons::ReckonAgain(reckoning, other);
            const auto beside = reasons::ReckonBeside(reckoning, other, option);
            EXPECT_TRUE(AllFieldsAlike(beside->FixedVestotList, whole->FixedVestotList));
            EXPECT_TRUE(AllFieldsAlike(beside->UnfixedVestotList, whole->UnfixedVestotList));
            EXPECT_TRUE(AllFieldsAlike(beside->KeepingDaysList, whole->KeepingDaysList));
            EXPECT_TRUE(AllFieldsAlike(beside->SeeingList, whole->SeeingList));
            for (int i = 0; i < FixedVestotList.Count(); ++i) {
                const int32_t kind = FixedVestotList[i].VesetKind;
                const bool copied =
                    option == Option::V_date
                        ? kind == VesetAlternatingInterval
                        : (kind == VesetAlternatingDate || kind == VesetAlternatingIntervalDilug ||
                           kind == VesetAlternatingDateDilug);
                copiedStrands[option] += copied && FixedVestotList[i].Level >= 2 ? 1 : 0;
            }
        }
        ++compared[made];
    };
    for (uint64_t number = 0; number < 300; ++number) {
        compare(MakeHistory(number), BaseResults::Recomputed);
    }
    for (uint64_t number = 0; number < 5; ++number) {
        compare(MakeLongHistory(number, 1000), BaseResults::Recomputed);
    }
    // Every custom (the number mod 5) at each way of coming by the results.
    for (uint64_t number = 0; number < 40; ++number) {
        for (const BaseResults made :
             {BaseResults::RecomputedAfterOthers, BaseResults::SwappedIn,
              BaseResults::EmptiedAfterOthers, BaseResults::ClearedAfterOthers}) {
            compare(MakeHistory(number), made);
        }
    }
    EXPECT_EQ(compared, (std::map<BaseResults, int>{{BaseResults::Recomputed, 305},
                                                    {BaseResults::RecomputedAfterOthers, 40},
                                                    {BaseResults::SwappedIn, 40},
                                                    {BaseResults::EmptiedAfterOthers, 40},
                                                    {BaseResults::ClearedAfterOthers, 40}}));
    for (const auto& [option, strands] : copiedStrands) {
        EXPECT_GT(strands, 0) << static_cast<int>(option);
    }
    EXPECT_EQ(copiedStrands.size(), 4U);
}

// A reckoning beside another whose seeings are not the same ones is reckoned whole.
TEST_F(ReasonsTest, AReckoningBesideOtherSeeingsIsReckonedWhole) {
    const History history = MakeHistory(7);
    Definitions = history.definitions;
    LoadSeeings(SeeingList, HistoryRows(history));
    Recompute(reckoning);
    Reckoning fewer;
    fewer.Definitions = reasons::Flipped(reckoning.Definitions, Option::V_date);
    for (int i = 0; i + 1 < SeeingList.Count(); ++i) {
        auto* seeing = new NetuniDay;
        CopyDay(*seeing, SeeingList[i]);
        fewer.SeeingList.Append(seeing);
    }
    Reckoning whole;
    whole.Definitions = fewer.Definitions;
    for (int i = 0; i < fewer.SeeingList.Count(); ++i) {
        auto* seeing = new NetuniDay;
        CopyDay(*seeing, fewer.SeeingList[i]);
        whole.SeeingList.Append(seeing);
    }
    RecomputeBeside(fewer, reckoning, Option::V_date);
    Recompute(whole);
    EXPECT_GT(whole.FixedVestotList.Count(), 0);
    EXPECT_TRUE(AllFieldsAlike(fewer.FixedVestotList, whole.FixedVestotList));
    EXPECT_TRUE(AllFieldsAlike(fewer.KeepingDaysList, whole.KeepingDaysList));
}

TEST_F(ReasonsTest, AFixedVesetExplainedAloneReadsAsAmongAll) {
    int compared = 0, cancelled = 0;
    for (uint64_t number = 0; number < 60; ++number) {
        const History history = MakeHistory(number);
        if (history.seeings.size() > 150) {
            continue;
        }
        SCOPED_TRACE(Describe(history));
        Definitions = history.definitions;
        LoadSeeings(SeeingList, HistoryRows(history));
        Recompute(reckoning);
        for (const ReasonLanguage language : {ReasonLanguage::English, ReasonLanguage::Hebrew}) {
            const ReckoningReasons all = ExplainReckoning(reckoning, language);
            for (int e = 0; e < FixedVestotList.Count(); ++e) {
                const Reason& among = all.FixedVestot[static_cast<size_t>(e)];
                const Reason alone = ExplainFixedVesetAlone(reckoning, e, language);
                EXPECT_EQ(alone.Text, among.Text);
                EXPECT_EQ(alone.Rule, among.Rule);
                EXPECT_EQ(alone.Matches, among.Matches);
                EXPECT_EQ(alone.FixedBy, among.FixedBy);
                EXPECT_EQ(alone.UprootedBy, among.UprootedBy);
                EXPECT_EQ(alone.Seeings, among.Seeings);
                EXPECT_TRUE(alone.Options.empty());
                ++compared;
                cancelled += (FixedVestotList[e].Status & StCancelled) != 0 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(compared, 500);
    EXPECT_GT(cancelled, 5);
    EXPECT_TRUE(ExplainFixedVesetAlone(reckoning, -1, ReasonLanguage::English).Text.empty());
    EXPECT_TRUE(ExplainFixedVesetAlone(reckoning, FixedVestotList.Count(), ReasonLanguage::English)
                    .Text.empty());
}

// Or Zarua is a reason of every kept onah while the option is on, and of none when it is off.
// Either way the option is cited by every day to keep whose onot it changes: all but the
// whole-day average seen by day, whose onah before is its own night.
TEST_F(ReasonsTest, OrZaruaFollowsItsOption) {
    for (const int32_t orZarua : {1, 0}) {
        SCOPED_TRACE(orZarua);
        Definitions.OrZarua = orZarua;
        const ReckoningReasons reasons = Reckon({{kNisan1}, {kIyar1, 1}});
        ASSERT_FALSE(reasons.KeepingDays.empty());
        int wholeDayByDay = 0;
        for (size_t i = 0; i < reasons.KeepingDays.size(); ++i) {
            const Reason& reason = reasons.KeepingDays[i];
            const NetuniDay& kept = KeepingDaysList[static_cast<int>(i)];
            const bool ownNight = KeepsWholeDay(kept, Definitions) && kept.Onah == 1;
            wholeDayByDay += ownNight ? 1 : 0;
            EXPECT_EQ(HasOption(reason, Option::OrZarua), !ownNight) << reason.Text;
            EXPECT_EQ(Contains(reason.Text, "Or Zarua: the onah before it too"), orZarua == 1);
            EXPECT_EQ(Contains(reason.Text, "“Keeping Or Zarua” (not ticked)"),
                      orZarua == 0 && !ownNight);
        }
        EXPECT_GT(wholeDayByDay, 0);
    }
    // The onah before a day onah is the night of its date; before a night, the day before.
    NetuniDay kept;
    MakeSeeing(kept, kIyar1, 1, 5);
    EXPECT_EQ(OrZaruaReason(kept, ReasonLanguage::English),
              "Or Zarua: the onah before it too, 1 Iyar 5785, night");
    kept.Onah = 0;
    EXPECT_EQ(OrZaruaReason(kept, ReasonLanguage::Hebrew),
              "אור זרוע: גם העונה שלפניה, ל ניסן תשפה, יום");
}

// A seeing not for calculation is never a source of any entry, though a stringent day counted
// from it says so.
TEST_F(ReasonsTest, ASeeingNotForCalculationIsNeverASource) {
    const ReckoningReasons reasons = Reckon({{kNisan1}, {kIyar1}, {kIyar1 + 14, 1, 5, 1}});
    const int notForCalculation = 2;
    ASSERT_EQ(SeeingList[notForCalculation].SeeingKind, KindNotForCalculation);
    bool named = false;
    for (const Reason* reason : EveryReason(reasons)) {
        for (const auto* indexes : {&reason->Seeings, &reason->FixedBy, &reason->UprootedBy}) {
            EXPECT_EQ(std::count(indexes->begin(), indexes->end(), notForCalculation), 0)
                << reason->Text;
        }
        named = named || Contains(reason->Text, "a seeing not for calculation, for stringency");
    }
    EXPECT_TRUE(named) << "the stringent days counted from it say so";
}

// The older haflagah that stands beside a shorter later one cites the item of the interval list
// that keeps it, as long as another setting would take it away: a short haflagah that is not
// closed leaves the longer one standing by LastHaflagaWithOutSee whatever the item. The
// end-of-month form of the average onah names its option.
TEST_F(ReasonsTest, OptionsThatKeptAnOlderHaflagahOrMovedADay) {
    Definitions.OrZarua = 0;
    Definitions.HaflaghCombo = 2;  // a short haflagah cancels no long one
    for (const int32_t withoutSeeing : {0, 1}) {
        SCOPED_TRACE(withoutSeeing);
        Definitions.LastHaflagaWithOutSee = withoutSeeing;
        const ReckoningReasons reasons = Reckon({{kNisan1}, {kIyar1}, {kIyar1 + 20}});
        bool older = false;
        for (int i = 0; i < UnfixedVestotList.Count(); ++i) {
            const Reason& reason = reasons.UnfixedVestot[static_cast<size_t>(i)];
            if (UnfixedVestotList[i].VesetKind == VesetInterval &&
                UnfixedVestotList[i].Interval == 31) {
                older = true;
                EXPECT_TRUE(Contains(reason.Text, "it stands although another haflagah came after"))
                    << reason.Text;
                EXPECT_EQ(HasOption(reason, Option::HaflaghCombo), withoutSeeing == 0)
                    << reason.Text;
            }
        }
        EXPECT_TRUE(older) << Describe(UnfixedVestotList);
    }
    ReckoningReasons reasons;

    // 30 Nisan: Iyar has 29 days, so veset hachodesh is kept on 29 Iyar only by the
    // end-of-month option, and says so.
    for (const int32_t lastMonth : {1, 0}) {
        SCOPED_TRACE(lastMonth);
        Definitions.LastMonthV = lastMonth;
        reasons = Reckon({{Heb(5785, 8, 30)}});
        int endOfMonth = -1;
        for (int i = 0; i < KeepingDaysList.Count(); ++i) {
            if (KeepingDaysList[i].VesetKind == VesetDate) {
                endOfMonth = i;
            }
        }
        if (lastMonth == 0) {
            EXPECT_EQ(endOfMonth, -1) << Describe(KeepingDaysList);
            continue;
        }
        ASSERT_GE(endOfMonth, 0) << Describe(KeepingDaysList);
        EXPECT_EQ(KeepingDaysList[endOfMonth].DayNumber, Heb(5785, 9, 29));
        const Reason& reason = reasons.KeepingDays[static_cast<size_t>(endOfMonth)];
        EXPECT_TRUE(HasOption(reason, Option::LastMonthV)) << reason.Text;
        EXPECT_TRUE(Contains(reason.Text, "at the end of the month")) << reason.Text;
    }
}

}  // namespace
}  // namespace zirvan::test
