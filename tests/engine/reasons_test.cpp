#include "engine/reasons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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

// Small histories and the reason of one of their days to keep, word for word in both
// languages: the rule, the seeings it rests on and the options that brought it in.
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
         {},
         "veset hachodesh, not fixed, from the seeing of 1 Iyar 5785, night.",
         "וסת החודש, לא קבוע, מהראיה של א אייר תשפה, לילה."},
        {"four seeings 29 days apart: a fixed haflagah",
         {{kNisan1}, {kNisan1 + 28}, {kNisan1 + 56}, {kNisan1 + 84}},
         0,
         kNisan1 + 112,
         VesetInterval,
         {0, 1, 2, 3},
         {},
         "fixed veset of 29 days, fixed by the seeings of 1 Nisan 5785, night, 29 Nisan 5785, "
         "night, 27 Iyar 5785, night and 26 Sivan 5785, night.",
         "וסת קבוע של 29 ימים, נקבע בראיות של א ניסן תשפה, לילה, כט ניסן תשפה, לילה, כז אייר "
         "תשפה, לילה וכו סיוון תשפה, לילה."},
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
    EXPECT_EQ(reason.UprootedBy, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_TRUE(Contains(reason.Text,
                         "; cancelled by the fixed veset of 31 days, fixed by the "
                         "seeings of 26 Tamuz 5785, night, "))
        << reason.Text;
}

// Or Zarua is a reason of every kept onah while the option is on, and of none when it is off.
TEST_F(ReasonsTest, OrZaruaFollowsItsOption) {
    for (const int32_t orZarua : {1, 0}) {
        SCOPED_TRACE(orZarua);
        Definitions.OrZarua = orZarua;
        const ReckoningReasons reasons = Reckon({{kNisan1}, {kIyar1, 1}});
        ASSERT_FALSE(reasons.KeepingDays.empty());
        for (size_t i = 0; i < reasons.KeepingDays.size(); ++i) {
            const Reason& reason = reasons.KeepingDays[i];
            EXPECT_EQ(HasOption(reason, Option::OrZarua), orZarua == 1);
            EXPECT_EQ(Contains(reason.Text, "Or Zarua: the onah before it too"), orZarua == 1);
        }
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

// The older haflagah that stands beside a shorter later one names the option that keeps it;
// the end-of-month form of the average onah names its option.
TEST_F(ReasonsTest, OptionsThatKeptAnOlderHaflagahOrMovedADay) {
    Definitions.OrZarua = 0;
    Definitions.HaflaghCombo = 2;  // a short haflagah cancels no long one
    ReckoningReasons reasons = Reckon({{kNisan1}, {kIyar1}, {kIyar1 + 20}});
    bool older = false;
    for (int i = 0; i < KeepingDaysList.Count(); ++i) {
        const Reason& reason = reasons.KeepingDays[static_cast<size_t>(i)];
        if (KeepingDaysList[i].VesetKind == VesetInterval && KeepingDaysList[i].Interval == 31) {
            older = true;
            EXPECT_TRUE(HasOption(reason, Option::HaflaghCombo)) << reason.Text;
        }
    }
    EXPECT_TRUE(older) << Describe(KeepingDaysList);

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
