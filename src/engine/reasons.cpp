#include "engine/reasons.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "engine/recompute.h"
#include "engine/rules.h"

namespace zirvan {

namespace {

// Runs of three seeings fix a veset and three misses uproot it.
constexpr int kRun = 3;
// The distance the days to keep give the same date next month of an earlier seeing.
constexpr int32_t kEarlierSeeingDate = -5;
constexpr int32_t kEstablished = StFixed | StFixedOpen | StFixedDisputed;
constexpr int32_t kCancelledAny = StCancelled | StCancelledSameDate;

// The words of the reasons: each text in Hebrew and in English.
struct Words {
    const char* hebrew;
    const char* english;
};

std::string Say(const Words& words, ReasonLanguage language) {
    return language == ReasonLanguage::Hebrew ? words.hebrew : words.english;
}

// text with every "%" replaced by value.
std::string Fill(const Words& words, ReasonLanguage language, int64_t value) {
    std::string text = Say(words, language);
    const std::string number = std::to_string(value);
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at)) {
        text.replace(at, 1, number);
        at += number.size();
    }
    return text;
}

constexpr Words kAnd = {" ו", " and "};
constexpr Words kSemicolon = {"; ", "; "};

bool Hebrew(ReasonLanguage language) {
    return language == ReasonLanguage::Hebrew;
}

bool InList(const ListDays& list, int index) {
    return index >= 0 && index < list.Count();
}

bool Countable(const ListDays& seeings, int index) {
    return InList(seeings, index) && seeings[index].SeeingKind != KindNotForCalculation;
}

// "A, B and C".
std::string NameSeeings(const ListDays& seeings, const std::vector<int>& indexes,
                        ReasonLanguage language) {
    std::string text;
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (i > 0) {
            text += i + 1 == indexes.size() ? Say(kAnd, language) : ", ";
        }
        text += SeeingName(seeings[indexes[i]], language);
    }
    return text;
}

// The rule of a veset entry by its kind, its interval and its level.
std::string RuleOf(const NetuniDay& entry, ReasonLanguage language) {
    switch (entry.VesetKind) {
        case VesetInterval:
            return Fill({"הפלגה של % ימים", "haflagah of % days"}, language, entry.Interval);
        case VesetDate:
            if (entry.Interval > 1) {
                return Fill({"וסת החודש, כל % חודשים", "veset hachodesh, every % months"}, language,
                            entry.Interval);
            }
            return Say({"וסת החודש", "veset hachodesh"}, language);
        case VesetAlternatingInterval:
            return Fill({"סירוג בהפלגה של % ימים", "sirug by a haflagah of % days"}, language,
                        entry.Interval) +
                   Fill({", כל % ראיות", ", every % seeings"}, language, entry.Level);
        case VesetAverage30:
            return Say({"עונה בינונית, יום 30", "onah beinonit, day 30"}, language);
        case VesetAverage31:
            return Say({"עונה בינונית, יום 31", "onah beinonit, day 31"}, language);
        case VesetAlternatingDate:
            return Fill({"סירוג לתאריך, כל % חודשים", "sirug by date, every % months"}, language,
                        entry.Interval);
        case VesetAlternatingIntervalDilug:
            return Fill({"סירוג ודילוג בהפלגה, בצעד של % ימים",
                         "sirug and dilug by haflagah, in steps of % days"},
                        language, entry.IntervalDelta);
        case VesetAlternatingDateDilug:
            return Say({"סירוג ודילוג לתאריך", "sirug and dilug by date"}, language);
        case VesetAverageByDate:
            return Say(
                {"עונה בינונית, אותו תאריך בחודש הבא", "onah beinonit, the same date next month"},
                language);
        case VesetWeekly:
            return Fill({"וסת שבועות, כל % ימים", "veset of weeks, every % days"}, language,
                        entry.Interval);
        case VesetIntervalDilug:
            return Fill({"דילוג בהפלגה, בצעד של % ימים", "dilug by haflagah, in steps of % days"},
                        language, entry.IntervalDelta);
        case VesetDateDilug:
            return Say({"דילוג לתאריך", "dilug by date"}, language);
        case VesetNewMonth:
            return Say({"וסת ראש חודש", "veset rosh chodesh"}, language);
        default:
            return Fill({"וסת מסוג %", "veset of kind %"}, language, entry.VesetKind);
    }
}

bool IsDateKind(int32_t kind) {
    return kind == VesetDate || kind == VesetAlternatingDate || kind == VesetAlternatingDateDilug ||
           kind == VesetDateDilug || kind == VesetNewMonth;
}

// The rule of a fixed veset: "fixed veset of 29 days" for a haflagah, else "fixed " + rule.
std::string FixedRuleOf(const NetuniDay& entry, ReasonLanguage language) {
    if (entry.VesetKind == VesetInterval) {
        return Fill({"וסת קבוע של % ימים", "fixed veset of % days"}, language, entry.Interval);
    }
    return Say({"וסת קבוע: ", "fixed veset: "}, language) + RuleOf(entry, language);
}

void AddOption(Reason& reason, DefinitionOption option) {
    if (std::find(reason.Options.begin(), reason.Options.end(), option) == reason.Options.end()) {
        reason.Options.push_back(option);
    }
}

void AddSeeing(std::vector<int>& indexes, const ListDays& seeings, int index) {
    if (Countable(seeings, index) &&
        std::find(indexes.begin(), indexes.end(), index) == indexes.end()) {
        indexes.push_back(index);
    }
}

// The seeings that fixed a veset: the run of three regular seeings, a level apart, that ends at
// the last seeing that bore it out, and for a haflagah the seeing its first interval is
// counted from.
std::vector<int> FixingSeeings(const ListDays& seeings, const NetuniDay& entry) {
    std::vector<int> run;
    const int last = LastMatchIndex(entry);
    if (!InList(seeings, last)) {
        return run;
    }
    const int level = entry.Level < 1 ? 1 : entry.Level;
    int at = last;
    for (int k = 0; k < kRun && at >= 0; ++k) {
        AddSeeing(run, seeings, at);
        at = PrevRegular(seeings, at, level);
    }
    // Three haflagot span four seeings: the first is counted from the seeing before the run.
    if (!IsDateKind(entry.VesetKind) && at >= 0) {
        AddSeeing(run, seeings, at);
    }
    std::sort(run.begin(), run.end());
    return run;
}

// The seeings after the last that bore a veset out, a level apart: the first three of them
// are the misses that uprooted it.
std::vector<int> UprootingSeeings(const ListDays& seeings, const NetuniDay& entry) {
    std::vector<int> misses;
    const int level = entry.Level < 1 ? 1 : entry.Level;
    for (int at = NextRegular(seeings, LastMatchIndex(entry), level);
         at < seeings.Count() && static_cast<int>(misses.size()) < kRun;
         at = NextRegular(seeings, at, level)) {
        AddSeeing(misses, seeings, at);
    }
    return misses;
}

std::vector<int> Merge(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

// The veset fixed by all opinions that cancelled the entry at index as the superseded vestot
// are marked: established after the entry's last confirmation. -1 when none is found.
int CancellingVeset(const ListDays& vestot, int index) {
    const NetuniDay& q = vestot[index];
    const int qLast = LastMatchIndex(q);
    for (int p = vestot.Count() - 1; p >= 0; --p) {
        const NetuniDay& fixed = vestot[p];
        if (p == index || (fixed.Status & StFixedAll) == 0 || (fixed.Status & kCancelledAny) != 0) {
            continue;
        }
        if (qLast <= fixed.FirstMatchIndex || int64_t{qLast} + 3 <= fixed.FixedIndex) {
            return p;
        }
    }
    return -1;
}

// Where an option of the definitions made a fixed veset stand: with an open flow or in dispute.
void FixedOptions(Reason& reason, const NetuniDay& entry, ReasonLanguage language,
                  std::string& text) {
    if ((entry.Status & StFixedOpen) != 0) {
        text += Say({", קבוע עם מעיין פתוח", ", fixed with an open flow"}, language);
        AddOption(reason, IsDateKind(entry.VesetKind) ? DefinitionOption::V_date
                                                      : DefinitionOption::V_DistanceOff);
    }
    if ((entry.Status & StFixedDisputed) != 0) {
        text += Say({", קבוע במחלוקת", ", fixed in dispute"}, language);
    }
}

Reason ExplainFixedVeset(const Reckoning& reckoning, int index, ReasonLanguage language) {
    const ListDays& seeings = reckoning.SeeingList;
    const ListDays& vestot = reckoning.FixedVestotList;
    const NetuniDay& entry = vestot[index];
    Reason reason;
    std::string text;
    const bool everFixed = (entry.Status & (kEstablished | StFixedAll)) != 0;
    if (everFixed) {
        reason.FixedBy = FixingSeeings(seeings, entry);
    }
    reason.Rule = everFixed ? FixedRuleOf(entry, language) : RuleOf(entry, language);
    text = reason.Rule;
    if (!reason.FixedBy.empty()) {
        text += Say({", נקבע בראיות של ", ", fixed by the seeings of "}, language) +
                NameSeeings(seeings, reason.FixedBy, language);
    }
    FixedOptions(reason, entry, language, text);

    if ((entry.Status & StCancelled) != 0) {
        const int p = CancellingVeset(vestot, index);
        text += Say({"; בוטל", "; cancelled"}, language);
        if (p >= 0) {
            reason.UprootedBy = FixingSeeings(seeings, vestot[p]);
            text += Say({" על ידי ", " by the "}, language) + FixedRuleOf(vestot[p], language);
            if (!reason.UprootedBy.empty()) {
                text += Say({", שנקבע בראיות של ", ", fixed by the seeings of "}, language) +
                        NameSeeings(seeings, reason.UprootedBy, language);
            }
        }
    } else if ((entry.Status & StCancelledSameDate) != 0) {
        text += Say({"; בוטל: אותו וסת נשמר ברשומה אחרת",
                     "; cancelled: the same veset is kept in another entry"},
                    language);
    } else if ((entry.Status & StFixedAll) != 0 && (entry.Status & kEstablished) == 0) {
        reason.UprootedBy = UprootingSeeings(seeings, entry);
        text += Say({"; נעקר", "; uprooted"}, language);
        if (!reason.UprootedBy.empty()) {
            text += Say({" בראיות של ", " by the seeings of "}, language) +
                    NameSeeings(seeings, reason.UprootedBy, language);
        }
    } else if (!everFixed) {
        text += Say({", לא קבוע", ", not fixed"}, language);
    }

    std::vector<int> rests;
    AddSeeing(rests, seeings, entry.SourceIndex);
    AddSeeing(rests, seeings, entry.FirstMatchIndex);
    reason.Seeings = Merge(Merge(rests, reason.FixedBy), reason.UprootedBy);
    if (reason.FixedBy.empty() && InList(seeings, entry.SourceIndex)) {
        text += Say({"; נמצא מהראיה של ", "; found from the seeing of "}, language) +
                SeeingName(seeings[entry.SourceIndex], language);
    }
    reason.Text = text + ".";
    return reason;
}

// The two seeings a non-fixed haflagah lies between: the record at index, whose interval it
// carries, and the record before it (either left out when not for calculation).
std::vector<int> IntervalSeeings(const ListDays& seeings, int index) {
    std::vector<int> pair;
    AddSeeing(pair, seeings, index - 1);
    AddSeeing(pair, seeings, index);
    return pair;
}

// A date veset of an earlier seeing whose day of the month is no longer in step with the
// latest seeing stays only because each of its anniversaries fell within a later seeing's flow.
// The test of being in step is the one the non-fixed date vestot make (unfixed_vestot.cpp).
bool KeptByAnniversariesInSeeings(const ListDays& seeings, int index) {
    const int last = seeings.Count() - 1;
    if (index < 0 || index >= last) {
        return false;
    }
    HDate date, anchor;
    date.SetFromDayNumber(seeings[index].DayNumber, false);
    anchor.SetFromDayNumber(seeings[last].DayNumber, false);
    const bool inStep = date.Month == anchor.Month ||
                        (date.Day == 30 && date.MonthAfterFor30th(1, ClampDay) >= anchor.Month) ||
                        (date.MonthAfter(1, ClampDay) == anchor.Month && date.Day > anchor.Day);
    return !inStep && AnniversariesInsideSeeings(index, seeings, 1) == 1;
}

// A non-fixed haflagah is older than the latest one when a later seeing left one of its own.
bool OlderHaflagah(const ListDays& unfixed, const NetuniDay& entry) {
    for (int u = 0; u < unfixed.Count(); ++u) {
        if (unfixed[u].VesetKind == VesetInterval && unfixed[u].SourceIndex > entry.SourceIndex) {
            return true;
        }
    }
    return false;
}

Reason ExplainUnfixedVeset(const Reckoning& reckoning, const NetuniDay& entry,
                           ReasonLanguage language) {
    const ListDays& seeings = reckoning.SeeingList;
    Reason reason;
    reason.Rule = RuleOf(entry, language);
    std::string text = reason.Rule + Say({", לא קבוע", ", not fixed"}, language);
    const int source = entry.SourceIndex;
    if (entry.VesetKind == VesetInterval && InList(seeings, source)) {
        reason.Seeings = IntervalSeeings(seeings, source);
        if (source >= 1) {
            text += Say({", בין הראיה של ", ", between the seeing of "}, language) +
                    SeeingName(seeings[source - 1], language) +
                    Say({" לראיה של ", " and the seeing of "}, language) +
                    SeeingName(seeings[source], language);
        }
        if (OlderHaflagah(reckoning.UnfixedVestotList, entry)) {
            const int32_t combo = reckoning.Definitions.HaflaghCombo;
            text += Say({"; עומדת אף שבאה אחריה הפלגה אחרת",
                         "; it stands although another haflagah came after it"},
                        language);
            if (combo >= 0 && combo < 3) {
                AddOption(reason, DefinitionOption::HaflaghCombo);
            }
        }
    } else if (InList(seeings, source)) {
        AddSeeing(reason.Seeings, seeings, source);
        text += Say({", מהראיה של ", ", from the seeing of "}, language) +
                SeeingName(seeings[source], language);
        if (entry.VesetKind == VesetDate && reckoning.Definitions.MonthInsideSeeing == 1 &&
            KeptByAnniversariesInSeeings(seeings, source)) {
            text += Say(
                {"; נשאר כי התאריך חל בתוך ראיות", "; it stays as its date fell within seeings"},
                language);
            AddOption(reason, DefinitionOption::MonthInsideSeeing);
        }
    }
    if (InList(seeings, source) && seeings[source].SeeingKind == KindNotForCalculation) {
        text += Say({" (ראיה לא לחישוב)", " (a seeing not for calculation)"}, language);
    }
    reason.Text = text + ".";
    return reason;
}

// The entry of FixedVestotList a day to keep was copied from: everything but the date and the
// status bits the day added is the same.
int FixedEntryOf(const ListDays& vestot, const NetuniDay& kept) {
    for (int e = 0; e < vestot.Count(); ++e) {
        const NetuniDay& v = vestot[e];
        if (v.VesetKind == kept.VesetKind && v.SourceIndex == kept.SourceIndex &&
            v.Level == kept.Level && v.Interval == kept.Interval && v.GroupId == kept.GroupId &&
            v.FirstMatchIndex == kept.FirstMatchIndex && v.FixedIndex == kept.FixedIndex &&
            v.FixedOpenIndex == kept.FixedOpenIndex && v.Onah == kept.Onah &&
            (v.Status & kept.Status) == v.Status && (v.Status & kEstablished) != 0 &&
            (v.Status & kCancelledAny) == 0) {
            return e;
        }
    }
    return -1;
}

int UnfixedEntryOf(const ListDays& unfixed, const NetuniDay& kept) {
    for (int u = 0; u < unfixed.Count(); ++u) {
        const NetuniDay& v = unfixed[u];
        if (v.VesetKind == kept.VesetKind && v.SourceIndex == kept.SourceIndex &&
            v.Interval == kept.Interval) {
            return u;
        }
    }
    return -1;
}

// The seeing a non-fixed haflagah is counted from for the day: the latest whose interval
// reaches it.
int CountedFrom(const ListDays& seeings, const NetuniDay& kept) {
    for (int j = seeings.Count() - 1; j >= 0; --j) {
        if (int64_t{seeings[j].DayNumber} + kept.Interval - 1 == kept.DayNumber) {
            return j;
        }
    }
    return -1;
}

// The earlier seeing whose same date next month is the day.
int SeeingOfNextMonthDate(const ListDays& seeings, const NetuniDay& kept) {
    for (int j = seeings.Count() - 2; j >= 0; --j) {
        HDate date;
        date.SetFromDayNumber(seeings[j].DayNumber, false);
        date.AddMonths(1, FailIfMissing);
        if (date.DayNumber == kept.DayNumber && seeings[j].Onah == kept.Onah) {
            return j;
        }
    }
    return -1;
}

std::string FromSeeing(const ListDays& seeings, int index, ReasonLanguage language) {
    if (!InList(seeings, index)) {
        return {};
    }
    std::string text = Say({", מהראיה של ", ", from the seeing of "}, language) +
                       SeeingName(seeings[index], language);
    if (seeings[index].SeeingKind == KindNotForCalculation) {
        text +=
            Say({" (ראיה לא לחישוב, לחומרא)", " (a seeing not for calculation, for stringency)"},
                language);
    }
    return text;
}

Reason ExplainKeptDay(const Reckoning& reckoning, const NetuniDay& kept, ReasonLanguage language) {
    const ListDays& seeings = reckoning.SeeingList;
    const DefinitionsRecord& definitions = reckoning.Definitions;
    Reason reason;
    std::string text;
    const int last = seeings.Count() - 1;
    const int32_t kind = kept.VesetKind;
    const int fixed =
        (kept.Status & kEstablished) != 0 ? FixedEntryOf(reckoning.FixedVestotList, kept) : -1;

    if (fixed >= 0) {
        const NetuniDay& entry = reckoning.FixedVestotList[fixed];
        reason.Rule = FixedRuleOf(entry, language);
        reason.FixedBy = FixingSeeings(seeings, entry);
        reason.Seeings = reason.FixedBy;
        text = reason.Rule;
        if (!reason.FixedBy.empty()) {
            text += Say({", נקבע בראיות של ", ", fixed by the seeings of "}, language) +
                    NameSeeings(seeings, reason.FixedBy, language);
        }
        FixedOptions(reason, entry, language, text);
        if (kind == VesetInterval && (kept.Status & StFixedDisputed) != 0 &&
            (entry.Status & StFixedDisputed) == 0) {
            text += Say({"; נשמר גם מהתאריך המחושב, כי הראיה האחרונה אישרה אותו רק בתוך זמן "
                         "הראיה",
                         "; kept also from the computed date, as the last seeing bore it out "
                         "only within its flow"},
                        language);
            AddOption(reason, DefinitionOption::haflagaFromRamban);
        }
        if ((kept.Status & StOtherConcern) != 0) {
            text += Say({"; חשש אחר, שאלת חכם", "; another concern, ask a rabbi"}, language);
        }
    } else if (kind == VesetAverage30 || kind == VesetAverage31 || kind == VesetAverageByDate) {
        reason.Rule = RuleOf(kept, language);
        text = reason.Rule;
        if (InList(seeings, last)) {
            AddSeeing(reason.Seeings, seeings, last);
            text += FromSeeing(seeings, last, language);
        }
        if (kind == VesetAverage31) {
            AddOption(reason, DefinitionOption::V_31);
        }
        if (kind != VesetAverageByDate && definitions.OnaBenonitAllDay == 1) {
            text += Say({"; שתי העונות של היום", "; both onot of the day"}, language);
            AddOption(reason, DefinitionOption::OnaBenonitAllDay);
        }
        if (kind == VesetAverageByDate && InList(seeings, last) &&
            seeings[last].HebDay != kept.HebDay) {
            text += Say({"; בסוף החודש, כי בחודש הבא אין יום כזה",
                         "; at the end of the month, as the next month lacks the day"},
                        language);
            AddOption(reason, DefinitionOption::LastMonthV);
        }
    } else if (kind == VesetDate && kept.Interval == kEarlierSeeingDate) {
        const int j = SeeingOfNextMonthDate(seeings, kept);
        reason.Rule = Say(
            {"אותו תאריך בחודש הבא של ראיה קודמת", "the same date next month of an earlier seeing"},
            language);
        text = reason.Rule + FromSeeing(seeings, j, language);
        AddSeeing(reason.Seeings, seeings, j);
        text += Say({"; נשמר אחרי שהראיה האחרונה קבעה וסת החודש",
                     "; kept since the last seeing fixed a veset hachodesh"},
                    language);
    } else {
        const int u = UnfixedEntryOf(reckoning.UnfixedVestotList, kept);
        const NetuniDay& entry = u >= 0 ? reckoning.UnfixedVestotList[u] : kept;
        const Reason own = ExplainUnfixedVeset(reckoning, entry, language);
        reason.Rule = own.Rule;
        reason.Seeings = own.Seeings;
        reason.Options = own.Options;
        text = own.Text.substr(0, own.Text.size() - 1);  // without its full stop
        if (kind == VesetInterval) {
            const int from = CountedFrom(seeings, kept);
            if (from >= 0 && from != entry.SourceIndex) {
                text += Say({"; נספר מהראיה של ", "; counted from the seeing of "}, language) +
                        SeeingName(seeings[from], language);
                if (seeings[from].SeeingKind == KindNotForCalculation) {
                    text += Say({" (ראיה לא לחישוב, לחומרא)",
                                 " (a seeing not for calculation, for stringency)"},
                                language);
                }
                AddSeeing(reason.Seeings, seeings, from);
                std::sort(reason.Seeings.begin(), reason.Seeings.end());
            }
            if (from >= 0 && kept.Onah == seeings[from].Onah && kept.Onah != entry.Onah) {
                text += Say({"; גם בעונת הראיה האחרונה", "; also in the onah of the last seeing"},
                            language);
                AddOption(reason, DefinitionOption::HaflagBefOnaLast);
            }
        } else if (kind == VesetDate && InList(seeings, entry.SourceIndex) &&
                   seeings[entry.SourceIndex].HebDay != kept.HebDay) {
            text += Say({"; בסוף החודש", "; at the end of the month"}, language);
            AddOption(reason, DefinitionOption::LastMonthV);
        }
    }

    if ((kept.Status & StStringent) != 0) {
        text += Say({"; לחומרא, כי הווסת הקבוע עומד רק עם מעיין פתוח",
                     "; stringent, as the fixed veset stands only with an open flow"},
                    language);
    }
    if (definitions.OrZarua != 0) {
        text += Say(kSemicolon, language) + OrZaruaReason(kept, language);
        AddOption(reason, DefinitionOption::OrZarua);
    }
    if (!reason.Options.empty()) {
        text += Say({"; לפי ההגדרות: ", "; by the definitions: "}, language);
        for (size_t i = 0; i < reason.Options.size(); ++i) {
            text += i == 0 ? "“" : ", “";
            std::string caption = OptionCaptionText(reason.Options[i], Hebrew(language));
            if (!caption.empty() && caption.back() == ':') {
                caption.pop_back();
            }
            text += caption + "”";
        }
    }
    reason.Text = text + ".";
    return reason;
}

}  // namespace

std::string SeeingName(const NetuniDay& seeing, ReasonLanguage language) {
    HDate date;
    date.SetFromDayNumber(seeing.DayNumber, false);
    std::string text;
    if (Hebrew(language)) {
        text = (date.Day >= 1 && date.Day <= 30 ? std::string(kHebrewDayNumerals[date.Day - 1])
                                                : std::to_string(date.Day)) +
               " " + MonthName(kHebrewMonthNames, date.Month, date.Year) + " " + YearText(date);
    } else {
        text = std::to_string(date.Day) + " " +
               MonthName(kEnglishMonthNames, date.Month, date.Year) + " " +
               std::to_string(date.Year);
    }
    // An onah that is neither night nor day (a damaged record) is named by its number.
    const BilingualName* onah = NameAt(kOnahNames, seeing.Onah);
    return text + ", " +
           (onah == nullptr ? std::to_string(seeing.Onah)
                            : Say({onah->Hebrew, onah->English}, language));
}

std::string OrZaruaReason(const NetuniDay& kept, ReasonLanguage language) {
    // The onah before a day onah is the night of its date; before a night, the day before.
    NetuniDay before = kept;
    if (kept.Onah == 1) {
        before.Onah = 0;
    } else {
        before.DayNumber = ClampToInt32(int64_t{kept.DayNumber} - 1);
        before.Onah = 1;
    }
    return Say({"אור זרוע: גם העונה שלפניה, ", "Or Zarua: the onah before it too, "}, language) +
           SeeingName(before, language);
}

ReckoningReasons ExplainReckoning(const Reckoning& reckoning, ReasonLanguage language) {
    ReckoningReasons reasons;
    for (int i = 0; i < reckoning.FixedVestotList.Count(); ++i) {
        reasons.FixedVestot.push_back(ExplainFixedVeset(reckoning, i, language));
    }
    for (int i = 0; i < reckoning.UnfixedVestotList.Count(); ++i) {
        reasons.UnfixedVestot.push_back(
            ExplainUnfixedVeset(reckoning, reckoning.UnfixedVestotList[i], language));
    }
    for (int i = 0; i < reckoning.KeepingDaysList.Count(); ++i) {
        reasons.KeepingDays.push_back(
            ExplainKeptDay(reckoning, reckoning.KeepingDaysList[i], language));
    }
    return reasons;
}

}  // namespace zirvan
