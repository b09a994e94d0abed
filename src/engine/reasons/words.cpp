// The words of the reasons, in Hebrew and in English: the rules, the seeings, the options.
#include <algorithm>
#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "engine/reasons/parts.h"

namespace zirvan::reasons {

std::string Say(const Words& words, ReasonLanguage language) {
    return language == ReasonLanguage::Hebrew ? words.hebrew : words.english;
}

std::string Fill(const Words& words, ReasonLanguage language, int64_t value) {
    std::string text = Say(words, language);
    const std::string number = std::to_string(value);
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at)) {
        text.replace(at, 1, number);
        at += number.size();
    }
    return text;
}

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

// A rule's words: in Hebrew the whole text; in English what follows the kind's name (KindName),
// which begins the rule. Each "%" is replaced by the value given.
struct RuleWords {
    const char* hebrew;
    const char* englishAfterKind;
};

std::string Rule(int32_t kind, const RuleWords& words, ReasonLanguage language, int64_t value = 0) {
    if (Hebrew(language)) {
        return Fill({words.hebrew, ""}, language, value);
    }
    return KindName(kind, language) + Fill({"", words.englishAfterKind}, language, value);
}

// The rule of a veset entry by its kind, its interval and its level.
std::string RuleOf(const NetuniDay& entry, ReasonLanguage language) {
    const int32_t kind = entry.VesetKind;
    switch (kind) {
        case VesetInterval:
            return Rule(kind, {"הפלגה של % ימים", " of % days"}, language, entry.Interval);
        case VesetDate:
            if (entry.Interval > 1) {
                return Rule(kind, {"וסת החודש, כל % חודשים", ", every % months"}, language,
                            entry.Interval);
            }
            return Rule(kind, {"וסת החודש", ""}, language);
        case VesetAlternatingInterval:
            return Rule(kind, {"סירוג בהפלגה של % ימים", " of % days"}, language, entry.Interval) +
                   Fill({", כל % ראיות", ", every % seeings"}, language, entry.Level);
        case VesetAverage30:
            return Rule(kind, {"עונה בינונית, יום 30", ""}, language);
        case VesetAverage31:
            return Rule(kind, {"עונה בינונית, יום 31", ""}, language);
        case VesetAlternatingDate:
            return Rule(kind, {"סירוג לתאריך, כל % חודשים", ", every % months"}, language,
                        entry.Interval);
        case VesetAlternatingIntervalDilug:
            return Rule(kind, {"סירוג ודילוג בהפלגה, בצעד של % ימים", ", in steps of % days"},
                        language, entry.IntervalDelta);
        case VesetAlternatingDateDilug:
            return Rule(kind, {"סירוג ודילוג לתאריך", ""}, language);
        case VesetAverageByDate:
            return Rule(kind, {"עונה בינונית, אותו תאריך בחודש הבא", ""}, language);
        case VesetWeekly:
            return Rule(kind, {"וסת שבועות, כל % ימים", ", every % days"}, language,
                        entry.Interval);
        case VesetIntervalDilug:
            return Rule(kind, {"דילוג בהפלגה, בצעד של % ימים", ", in steps of % days"}, language,
                        entry.IntervalDelta);
        case VesetDateDilug:
            return Rule(kind, {"דילוג לתאריך", ""}, language);
        case VesetNewMonth:
            return Rule(kind, {"וסת ראש חודש", ""}, language);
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

void AddSeeing(std::vector<int>& indexes, const ListDays& seeings, int index) {
    if (Countable(seeings, index) &&
        std::find(indexes.begin(), indexes.end(), index) == indexes.end()) {
        indexes.push_back(index);
    }
}

std::vector<int> Merge(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

// "“caption”", as the definitions dialog names the option.
std::string Quoted(DefinitionOption option, ReasonLanguage language) {
    std::string caption = OptionCaptionText(option, Hebrew(language));
    if (!caption.empty() && caption.back() == ':') {
        caption.pop_back();
    }
    return "“" + caption + "”";
}

}  // namespace zirvan::reasons

namespace zirvan {

using namespace reasons;

std::string SeeingName(const NetuniDay& seeing, ReasonLanguage language) {
    const std::string text = DateName(seeing.DayNumber, language);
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

std::string RuleName(const NetuniDay& entry, ReasonLanguage language) {
    return RuleOf(entry, language);
}

}  // namespace zirvan
