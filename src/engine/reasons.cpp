#include "engine/reasons.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "engine/confirm/turns.h"
#include "engine/kept_onot.h"
#include "engine/recompute.h"
#include "engine/rule_lookups.h"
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

// One turn of the walk along a fixed veset: the seeing compared and how it met the veset.
struct Turn {
    int seeing = -1;
    MatchHow how = MatchHow::Missed;
    // The seeing the haflagah of this turn was counted from (interval kinds), or -1.
    int from = -1;
    // The day expected, when the rule sought one, or INT64_MIN.
    int64_t expected = INT64_MIN;
    // How the search found it: plainly, by a sum of haflagot, past shorter ones between, or on
    // its date in the onah before the veset's.
    enum Way { Plain, BySum, PastShorter, EarlierOnah } way = Plain;
    // The options of the definitions that, set the other way, make this turn's search find
    // another seeing or another kind of match.
    std::vector<DefinitionOption> flipped;
};

// The options whose fields are set the other way.
DefinitionsRecord Flipped(const DefinitionsRecord& definitions, DefinitionOption option) {
    DefinitionsRecord other = definitions;
    int32_t& field = other.*(OptionRow(option).member);
    field = field == 0 ? 1 : 0;
    return other;
}

// A fixed veset walked again: the turns, the seeing it is counted from, the run that fixed it
// and the misses that uprooted it.
struct Walk {
    std::vector<Turn> turns;
    int countedFrom = -1;
    std::vector<size_t> fixingRun;  // turns
    std::vector<size_t> uprootingRun;
    bool uprooted = false;
    // A new-month veset the confirmation did not bear out: the seeings its pattern found.
    std::vector<Turn> ruleRun;
    // A weekly veset: whether the option on fixing a haflagah from an open flow changes what
    // the confirmation concludes from its turns.
    bool weeklyOpenCounts = false;
    // The options that, set the other way, make the search of some turn find another seeing or
    // another kind of match: the walk can come out otherwise only by one of these.
    std::vector<DefinitionOption> searchFlips;
};

MatchHow HowOf(MatchKind kind) {
    return kind == MatchKind::Exact  ? MatchHow::Exact
           : kind == MatchKind::Open ? MatchHow::Open
                                     : MatchHow::Missed;
}

void AddFlip(std::vector<DefinitionOption>& flips, DefinitionOption option) {
    if (std::find(flips.begin(), flips.end(), option) == flips.end()) {
        flips.push_back(option);
    }
}

bool IsIntervalKind(int32_t kind) {
    return kind == VesetInterval || kind == VesetAlternatingInterval || kind == VesetWeekly;
}

bool IsDilugKind(int32_t kind) {
    return kind == VesetIntervalDilug || kind == VesetAlternatingIntervalDilug ||
           kind == VesetDateDilug || kind == VesetAlternatingDateDilug;
}

int EntryLevel(const NetuniDay& entry) {
    return entry.Level < 1 ? 1 : entry.Level;
}

// The first three of the turns.
std::vector<size_t> FirstThree(const std::vector<size_t>& turns) {
    return {turns.begin(),
            turns.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(turns.size(), kRun))};
}

// Whether a weekly veset comes out otherwise when fixing a haflagah from an open flow is set the
// other way. The veset is confirmed again by the engine, from the status its pattern gave it
// (fixed, or in dispute: the one that confirmed as the definitions stand gives the entry as it
// is), once as the definitions stand and once with the option set the other way.
bool WeeklyOpenCounts(const ListDays& seeings, const DefinitionsRecord& definitions,
                      const NetuniDay& entry) {
    const int32_t marked = entry.Status & (StCancelled | StCancelledSameDate);
    const auto outcome = [](const NetuniDay& v) {
        return std::make_tuple(v.Status, v.FirstMatchIndex, v.FixedIndex, v.FixedOpenIndex);
    };
    for (const int32_t given : {int32_t{StFixed}, int32_t{StFixedDisputed}}) {
        NetuniDay standing = entry;
        standing.Status = given;
        ConfirmIntervalVeset(seeings, definitions, standing);
        standing.Status |= marked;
        if (outcome(standing) != outcome(entry)) {
            continue;
        }
        NetuniDay other = entry;
        other.Status = given;
        ConfirmIntervalVeset(seeings, Flipped(definitions, DefinitionOption::V_DistanceOff), other);
        other.Status |= marked;
        return outcome(other) != outcome(standing);
    }
    return true;  // not told apart: the option is named
}

// The haflagah walk of the confirmation (kinds 1, 3 and 10), and its counts: three exact
// haflagot since the last miss fix the veset; three matches counted with those within an open
// flow fix it with an open flow; three misses since the last exact haflagah, the last three with
// no match at all, uproot it.
void WalkInterval(const RegularSeeings& regular, const DefinitionsRecord& definitions,
                  const NetuniDay& entry, Walk& walk) {
    const ListDays& seeings = regular.List();
    const bool weekly = entry.VesetKind == VesetWeekly;
    const bool distanceOff = definitions.V_DistanceOff == 1;
    const IntervalSearch search = IntervalTurns::SearchOf(definitions);
    // The same search with fewer of the options that widen it, to tell how a match was found.
    DefinitionsRecord nearOnly = definitions;
    nearOnly.KavuaBigAfterSamll = 0;

    IntervalTurns turns(regular, definitions, entry);
    for (IntervalTurn step; turns.Next(step);) {
        const int c = step.start;
        const Found found = step.found;
        Turn turn;
        turn.expected = step.expected;
        if (!weekly && found.index >= 0) {
            if (FindIntervalIn(regular, entry.Interval, c, entry.Level,
                               {.open = search.open, .noAdvance = true}, nearOnly) == found) {
                turn.from = regular.Prev(found.index, 1);
            } else if (FindIntervalIn(regular, entry.Interval, c, entry.Level, search, nearOnly) ==
                       found) {
                turn.way = Turn::BySum;
                turn.from = regular.Prev(c, entry.Level);
            } else {
                turn.way = Turn::PastShorter;
                turn.from = regular.Prev(found.index, 1);
            }
            if (turn.from >= 0) {
                turn.expected = int64_t{seeings[turn.from].DayNumber} + entry.Interval - 1;
            }
        }
        if (!weekly) {
            // The search of the turn with each option that steers it set the other way.
            for (const DefinitionOption option :
                 {DefinitionOption::V_DistanceOff, DefinitionOption::PithTauva,
                  DefinitionOption::KavuaBigAfterSamll}) {
                const DefinitionsRecord other = Flipped(definitions, option);
                const Found g = FindIntervalIn(regular, entry.Interval, c, entry.Level,
                                               IntervalTurns::SearchOf(other), other);
                if (g.kind != found.kind ||
                    (found.kind != MatchKind::None && g.index != found.index)) {
                    turn.flipped.push_back(option);
                }
                if (g != found) {
                    AddFlip(walk.searchFlips, option);
                }
            }
        }
        turn.seeing = step.seeing;
        turn.how = HowOf(found.kind);
        walk.turns.push_back(turn);
    }

    int exact = 0, matched = 0, misses = 0, pure = 0;
    bool first = true;
    std::vector<size_t> exactRun, matchedRun, missRun, pureRun, openRun;
    for (size_t t = 0; t < walk.turns.size(); ++t) {
        switch (walk.turns[t].how) {
            case MatchHow::Exact:
                ++exact;
                ++matched;
                misses = 0;
                pure = 0;
                missRun.clear();
                pureRun.clear();
                if (first) {
                    first = false;
                    matched = 1;
                    matchedRun.clear();
                }
                exactRun.push_back(t);
                matchedRun.push_back(t);
                break;
            case MatchHow::Open:
                pure = 0;
                pureRun.clear();
                if (distanceOff) {
                    exact = 0;
                    exactRun.clear();
                    ++misses;
                    missRun.push_back(t);
                } else {
                    exactRun.push_back(t);
                }
                ++matched;
                matchedRun.push_back(t);
                break;
            case MatchHow::Missed:
                ++misses;
                ++pure;
                exact = 0;
                matched = 0;
                missRun.push_back(t);
                pureRun.push_back(t);
                exactRun.clear();
                matchedRun.clear();
                break;
        }
        if (exact >= kRun && walk.fixingRun.empty()) {
            walk.fixingRun = exactRun;
        }
        if (matched >= kRun && openRun.empty()) {
            openRun = matchedRun;
        }
    }
    if (walk.fixingRun.empty()) {
        walk.fixingRun = openRun;
    }
    if (exact == 0 && misses >= kRun && (distanceOff || pure >= kRun)) {
        walk.uprooted = true;
        walk.uprootingRun = FirstThree(distanceOff ? missRun : pureRun);
    }
    if (weekly) {
        walk.weeklyOpenCounts = WeeklyOpenCounts(seeings, definitions, entry);
    }
    if (!walk.turns.empty() && !weekly) {
        walk.countedFrom = walk.turns.front().from;
    } else if (!walk.turns.empty()) {
        walk.countedFrom = entry.SourceIndex;
    }
}

// The date walk of the confirmation (kinds 2 and 6): the veset's date moved on by its step
// each turn. Three matches on the date in the veset's onah since the last miss fix it by all
// opinions, three matches of any accepted sort fix it, three misses in a row uproot it.
void WalkDate(const RegularSeeings& regular, MonthMoves& moves,
              const DefinitionsRecord& definitions, const NetuniDay& entry, Walk& walk) {
    const ListDays& seeings = regular.List();
    const bool vDate = definitions.V_date == 1;
    DateTurns turns(regular, moves, definitions, entry);
    for (DateTurn step; turns.Next(step);) {
        Turn turn;
        turn.expected = step.sought.DayNumber;
        const Found found = step.found;
        // The same search with fixing from an open flow in veset hachodesh set the other way.
        const Found g = FindMonthMatchIn(regular, moves, step.sought, step.start,
                                         DateTurns::SearchOf(entry.Interval, !vDate));
        const auto met = [&](const Found& at, bool openAllowed) {
            return (at.kind == MatchKind::Exact && seeings[at.index].Onah == entry.Onah) ||
                   (openAllowed &&
                    (at.kind == MatchKind::Open ||
                     (at.kind == MatchKind::Exact && seeings[at.index].Onah < entry.Onah)));
        };
        if (g != found ||
            (found.kind != MatchKind::None && met(found, vDate) != met(found, !vDate))) {
            turn.flipped.push_back(DefinitionOption::V_date);
            AddFlip(walk.searchFlips, DefinitionOption::V_date);
        }
        turn.seeing = step.seeing;
        if (step.met == DateMet::OnDate) {
            turn.how = MatchHow::Exact;
        } else if (step.met == DateMet::WithinFlow) {
            turn.how = MatchHow::Open;
        } else if (step.met == DateMet::EarlierOnah) {
            turn.how = MatchHow::Open;
            turn.way = Turn::EarlierOnah;
        }
        walk.turns.push_back(turn);
    }

    int exact = 0, hits = 0;
    std::vector<size_t> run, missRun, openRun;
    for (size_t t = 0; t < walk.turns.size(); ++t) {
        if (walk.turns[t].how == MatchHow::Missed) {
            exact = 0;
            hits = 0;
            run.clear();
            missRun.push_back(t);
            continue;
        }
        missRun.clear();
        run.push_back(t);
        ++hits;
        exact += walk.turns[t].how == MatchHow::Exact ? 1 : 0;
        if (exact >= kRun && walk.fixingRun.empty()) {
            walk.fixingRun = run;
        }
        if (hits >= kRun && openRun.empty()) {
            openRun = run;
        }
    }
    if (walk.fixingRun.empty()) {
        walk.fixingRun = openRun;
    }
    if (missRun.size() >= static_cast<size_t>(kRun)) {
        walk.uprooted = true;
        walk.uprootingRun = FirstThree(missRun);
    }
    walk.countedFrom = entry.SourceIndex;
}

// The three seeings of the new month that the new-month pattern found, when no confirmation
// bore the veset out: on the strand of the veset's seeing, a level apart, in one onah, each a
// month or more after the one before and the two steps of months equal, ending at the veset's
// seeing. They become turns of the walk's fixing run.
void NewMonthRun(const ListDays& seeings, const NetuniDay& entry, Walk& walk) {
    constexpr int64_t kDaysOfShortMonth = 29;
    const int64_t step = EntryLevel(entry);
    const int64_t source = entry.SourceIndex;
    if (source < 0 || source >= seeings.Count()) {
        return;
    }
    HDate last;
    last.DayNumber = -1;
    int32_t onah = 0;
    int64_t previousGap = -1;
    int64_t before = -1;  // the new-month seeing before the last of the run, and the last
    int64_t latest = -1;
    for (int64_t i = source % step; i <= source; i += step) {
        const NetuniDay& seeing = seeings[static_cast<int>(i)];
        if (int64_t{seeing.DayNumber} < last.DayNumber + kDaysOfShortMonth) {
            continue;
        }
        if (seeing.NewMonth == 0) {
            previousGap = -1;
            latest = -1;
        } else if (latest >= 0 && seeing.Onah == onah) {
            const HDate date = RecordDate(seeing);
            const int64_t gap = last.MonthsBetween(date);
            last = date;
            if (gap == previousGap && i == source) {
                for (const int64_t at : {before, latest, i}) {
                    Turn turn;
                    turn.seeing = static_cast<int>(at);
                    turn.how = MatchHow::Exact;
                    walk.ruleRun.push_back(turn);
                }
                return;
            }
            previousGap = gap;
            before = latest;
            latest = i;
        } else {
            // A new run keeps the step of months of the one before, as the pattern does.
            onah = seeing.Onah;
            last = RecordDate(seeing);
            before = -1;
            latest = i;
        }
    }
}

// The new-month walk of the confirmation (kind 14), turn by turn as NewMonthTurns gives them.
void WalkNewMonth(const ListDays& seeings, const NetuniDay& entry, Walk& walk) {
    int hits = 0;
    std::vector<size_t> run, missRun;
    NewMonthTurns turns(seeings, entry);
    bool hit = false;
    for (int64_t i = turns.Next(hit); i >= 0; i = turns.Next(hit)) {
        Turn turn;
        turn.seeing = static_cast<int>(i);
        turn.how = hit ? MatchHow::Exact : MatchHow::Missed;
        const size_t t = walk.turns.size();
        walk.turns.push_back(turn);
        if (hit) {
            ++hits;
            missRun.clear();
            run.push_back(t);
            if (hits >= kRun && walk.fixingRun.empty()) {
                walk.fixingRun = run;
            }
        } else {
            hits = 0;
            run.clear();
            missRun.push_back(t);
        }
    }
    if (hits == 0 && missRun.size() >= static_cast<size_t>(kRun)) {
        walk.uprooted = true;
        walk.uprootingRun = FirstThree(missRun);
    }
    walk.countedFrom = entry.SourceIndex;
    if (walk.fixingRun.empty()) {
        NewMonthRun(seeings, entry, walk);
    }
}

// The run of three steps a dilug pass found (kinds 7, 8, 12 and 13): the seeings a level apart
// on one step, the third on it too or, fixed with an open flow, come early within its flow.
// An entry by haflagah fixed so is counted from the seeing that began the run, the others from
// the third. The first step is measured from the seeing before (by date) or the two before (by
// haflagah).
void WalkDilug(const ListDays& seeings, const NetuniDay& entry, Walk& walk) {
    const int level = EntryLevel(entry);
    const bool open = (entry.Status & StFixedOpen) != 0;
    const bool byInterval =
        entry.VesetKind == VesetIntervalDilug || entry.VesetKind == VesetAlternatingIntervalDilug;
    const int64_t begin = byInterval && open ? int64_t{entry.SourceIndex}
                                             : int64_t{entry.SourceIndex} - 2 * int64_t{level};
    for (int k = 0; k < kRun; ++k) {
        const int64_t at = begin + int64_t{k} * level;
        if (at < 0 || at >= seeings.Count()) {
            continue;
        }
        Turn turn;
        turn.seeing = static_cast<int>(at);
        turn.how = open && k == kRun - 1 ? MatchHow::Open : MatchHow::Exact;
        walk.fixingRun.push_back(walk.turns.size());
        walk.turns.push_back(turn);
    }
    const int64_t from = begin - (byInterval ? 2 : 1);
    walk.countedFrom = from >= 0 && from < seeings.Count() ? static_cast<int>(from) : -1;
}

Walk WalkFixedVeset(const RegularSeeings& regular, MonthMoves& moves,
                    const DefinitionsRecord& definitions, const NetuniDay& entry) {
    Walk walk;
    const int32_t kind = entry.VesetKind;
    if (IsIntervalKind(kind)) {
        WalkInterval(regular, definitions, entry, walk);
    } else if (kind == VesetDate || kind == VesetAlternatingDate) {
        WalkDate(regular, moves, definitions, entry, walk);
    } else if (kind == VesetNewMonth) {
        WalkNewMonth(regular.List(), entry, walk);
    } else if (IsDilugKind(kind)) {
        WalkDilug(regular.List(), entry, walk);
    }
    return walk;
}

// "“caption”", as the definitions dialog names the option.
std::string Quoted(DefinitionOption option, ReasonLanguage language) {
    std::string caption = OptionCaptionText(option, Hebrew(language));
    if (!caption.empty() && caption.back() == ':') {
        caption.pop_back();
    }
    return "“" + caption + "”";
}

// The option that lets a turn of a fixed veset meet it as it did, if any.
bool TurnOption(const NetuniDay& entry, const Walk& walk, const Turn& turn,
                DefinitionOption& option) {
    if (turn.how == MatchHow::Open) {
        if (entry.VesetKind == VesetWeekly) {
            // The weekly veset seeks a flow still running whatever the option; the option
            // decides only whether such a match counts against the run of exact ones.
            option = DefinitionOption::V_DistanceOff;
            return walk.weeklyOpenCounts;
        }
        if (IsIntervalKind(entry.VesetKind)) {
            option = DefinitionOption::V_DistanceOff;
            return true;
        }
        if (IsDateKind(entry.VesetKind)) {
            option = DefinitionOption::V_date;
            return true;
        }
        return false;
    }
    // A haflagah found by a sum or past shorter ones names its option when, set the other way,
    // the search would not find it so (the other search may find the same seeing).
    const auto changes = [&turn](DefinitionOption o) {
        return std::find(turn.flipped.begin(), turn.flipped.end(), o) != turn.flipped.end();
    };
    if (turn.how == MatchHow::Exact && turn.way == Turn::BySum) {
        option = DefinitionOption::PithTauva;
        return changes(option);
    }
    if (turn.how == MatchHow::Exact && turn.way == Turn::PastShorter) {
        option = DefinitionOption::KavuaBigAfterSamll;
        return changes(option);
    }
    return false;
}

// How one seeing met a fixed veset, in parentheses after its name.
std::string TurnText(const ListDays& seeings, const NetuniDay& entry, const Walk& walk,
                     const Turn& turn, ReasonLanguage language) {
    const int32_t kind = entry.VesetKind;
    const NetuniDay& seeing = seeings[turn.seeing];
    std::string text;
    if (turn.how == MatchHow::Missed) {
        text = Say({"לא התאימה", "missed"}, language);
    } else if (turn.how == MatchHow::Open && turn.way == Turn::EarlierOnah) {
        text = Say({"בתאריך שלו, בעונה שלפני עונתו, והראיה עדיין נמשכה בעונתו",
                    "on its date, in the onah before its own, the flow still running in its onah"},
                   language);
    } else if (turn.how == MatchHow::Open) {
        text = Say({"בתוך ראיה שעדיין נמשכה", "within a flow still running"}, language);
        if (turn.expected != INT64_MIN) {
            text += Say({" ביום ", " on "}, language) + DateName(turn.expected, language) +
                    Say({", היום הצפוי", ", the day expected"}, language);
        } else {
            text += Say({" ביום הצפוי", " on the day expected"}, language);
        }
    } else if (kind == VesetDateDilug || kind == VesetAlternatingDateDilug) {
        text = Fill({"צעד של % חודשים", "a step of % months"}, language, seeing.MonthGap) +
               Fill({" ו־% ימים", " and % days"}, language, seeing.DayStep);
    } else if (kind == VesetIntervalDilug || kind == VesetAlternatingIntervalDilug) {
        text = Fill({"הפלגה של % ימים", "a haflagah of % days"}, language, seeing.Interval) +
               Fill({", צעד של % ימים", ", a step of % days"}, language, seeing.IntervalDelta);
    } else if (kind == VesetWeekly) {
        text = Say({"ביום הצפוי", "on the day expected"}, language);
    } else if (kind == VesetNewMonth) {
        text = Say({"בראש חודש", "on the new month"}, language);
    } else if (IsDateKind(kind)) {
        text = Say({"בתאריך ובעונה שלו", "on its date, in its onah"}, language);
    } else {
        text = Say({"באותה הפלגה", "after the same haflagah"}, language);
        if (turn.way == Turn::BySum && InList(seeings, turn.from)) {
            text += Say({", בספירה מהראיה של ", ", counted from the seeing of "}, language) +
                    SeeingName(seeings[turn.from], language) +
                    Say({" על פני הראיות שביניהן", " across the seeings between"}, language);
        } else if (turn.way == Turn::PastShorter) {
            text += Say({", אחרי הפלגות קצרות ממנה", ", after shorter haflagot between"}, language);
        }
    }
    DefinitionOption option{};
    if (TurnOption(entry, walk, turn, option)) {
        text +=
            Say({", לפי ההגדרות: ", ", by the definitions: "}, language) + Quoted(option, language);
    } else if (turn.how == MatchHow::Missed && !turn.flipped.empty()) {
        // Missed only as the definitions stand: the option set the other way would count it.
        text += Say({"; בהגדרה האחרת של ", "; it would have met it with the other setting of "},
                    language);
        for (size_t i = 0; i < turn.flipped.size(); ++i) {
            text += (i == 0 ? "" : ", ") + Quoted(turn.flipped[i], language);
        }
        text += Say({" היא הייתה מתאימה", ""}, language);
    }
    return SeeingName(seeing, language) + " (" + text + ")";
}

// "; counted from the seeing of S; the seeings compared with it: A (how), B (how) and C (how)".
std::string WalkText(const ListDays& seeings, const NetuniDay& entry, const Walk& walk,
                     ReasonLanguage language) {
    std::string text;
    if (InList(seeings, walk.countedFrom)) {
        text += Say({"; נספר מהראיה של ", "; counted from the seeing of "}, language) +
                SeeingName(seeings[walk.countedFrom], language);
    }
    if (walk.turns.empty()) {
        return text;
    }
    text += Say({"; הראיות שהושוו אליו: ", "; the seeings compared with it: "}, language);
    for (size_t t = 0; t < walk.turns.size(); ++t) {
        if (t > 0) {
            text += t + 1 == walk.turns.size() ? Say(kAnd, language) : ", ";
        }
        text += TurnText(seeings, entry, walk, walk.turns[t], language);
    }
    return text;
}

// The seeings of the turns, each with the seeing its haflagah was counted from.
std::vector<int> SeeingsOfTurns(const ListDays& seeings, const Walk& walk,
                                const std::vector<size_t>& turns, bool withFrom) {
    std::vector<int> indexes;
    for (const size_t t : turns) {
        if (withFrom) {
            AddSeeing(indexes, seeings, walk.turns[t].from);
        }
        AddSeeing(indexes, seeings, walk.turns[t].seeing);
    }
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

// The seeings that fixed an entry: the run that fixed it, for a haflagah with the seeings its
// haflagot are counted from, for a dilug with the seeings each step is measured from (the one
// before by date; the two before by haflagah, whose step is the change of the haflagah).
std::vector<int> FixingSeeings(const ListDays& seeings, const NetuniDay& entry, const Walk& walk) {
    std::vector<int> run =
        SeeingsOfTurns(seeings, walk, walk.fixingRun, IsIntervalKind(entry.VesetKind));
    for (const Turn& turn : walk.ruleRun) {
        AddSeeing(run, seeings, turn.seeing);
    }
    std::sort(run.begin(), run.end());
    if (IsDilugKind(entry.VesetKind)) {
        const int before = IsDateKind(entry.VesetKind) ? 1 : 2;
        for (const size_t t : walk.fixingRun) {
            for (int k = 1; k <= before; ++k) {
                AddSeeing(run, seeings, walk.turns[t].seeing - k);
            }
        }
        std::sort(run.begin(), run.end());
    }
    return run;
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

// Where the definitions made a fixed veset stand: with an open flow or in dispute.
void FixedStanding(const NetuniDay& entry, ReasonLanguage language, std::string& text) {
    if ((entry.Status & StFixedOpen) != 0) {
        text += Say({", קבוע עם מעיין פתוח", ", fixed with an open flow"}, language);
    }
    if ((entry.Status & StFixedDisputed) != 0) {
        text += Say({", קבוע במחלוקת", ", fixed in dispute"}, language);
    }
}

// The walks of every entry of FixedVestotList, in list order.
std::vector<Walk> WalkFixedVestot(const Reckoning& reckoning) {
    const RegularSeeings regular(reckoning.SeeingList, true);
    MonthMoves moves;
    std::vector<Walk> walks;
    for (int i = 0; i < reckoning.FixedVestotList.Count(); ++i) {
        walks.push_back(
            WalkFixedVeset(regular, moves, reckoning.Definitions, reckoning.FixedVestotList[i]));
    }
    return walks;
}

// The options that mattered: for each entry of the three lists, the options of the definitions
// without which the entry would differ. Each option is set to every other value it can take and
// the seeings are reckoned again by the same rules; an entry cites the option when no entry of
// the same fields stands in that reckoning, when a fixed veset's walk, taken again with the
// option so set, compares another seeing or meets one otherwise (walked again only when the
// option steers the search of one of its turns), or when a day to keep keeps other onot by it
// (Or Zarua, the whole-day average).
struct CitedOptions {
    std::vector<std::vector<DefinitionOption>> fixed, unfixed, keeping;
};

// The fields of an entry that a rule gives it. Left out: the group number, which only tells apart
// the levels of one reckoning, and the month gap and day step, which an entry copies from its
// seeing as the date dilug last prepared the seeings, before or after this recomputation.
using EntryFields = std::array<int32_t, 18>;

EntryFields FieldsOf(const NetuniDay& d) {
    return {d.DayNumber,       d.Onah,          d.SeeingLength,  d.HebMonth,    d.HebDay,
            d.HebYear,         d.DayOfWeek,     d.Status,        d.NewMonth,    d.SeeingKind,
            d.Interval,        d.IntervalDelta, d.VesetKind,     d.SourceIndex, d.Level,
            d.FirstMatchIndex, d.FixedIndex,    d.FixedOpenIndex};
}

// The definitions with the option at each other value it can take: the other side of a switch,
// the two other items of the interval list.
std::vector<DefinitionsRecord> OtherSettings(const DefinitionsRecord& definitions,
                                             DefinitionOption option) {
    if (option != DefinitionOption::HaflaghCombo) {
        return {Flipped(definitions, option)};
    }
    std::vector<DefinitionsRecord> others;
    for (int32_t item = 0; item < 3; ++item) {
        if (item != definitions.HaflaghCombo) {
            others.push_back(definitions);
            others.back().HaflaghCombo = item;
        }
    }
    return others;
}

// The seeings of a reckoning reckoned again under other definitions, quietly.
std::unique_ptr<Reckoning> ReckonAgain(const Reckoning& reckoning,
                                       const DefinitionsRecord& definitions) {
    auto other = std::make_unique<Reckoning>();
    other->Notices.ShowMessage = [](const std::string&) {};
    other->Definitions = definitions;
    for (int i = 0; i < reckoning.SeeingList.Count(); ++i) {
        auto* seeing = new NetuniDay;
        CopyDay(*seeing, reckoning.SeeingList[i]);
        other->SeeingList.Append(seeing);
    }
    Recompute(*other);
    return other;
}

// For each entry of a list, whether an entry of the same fields stands in the other list. Two
// equal entries where the other list has one both stand: the day they keep is the same.
std::vector<bool> Standing(const ListDays& list, const ListDays& other) {
    std::set<EntryFields> fields;
    for (int i = 0; i < other.Count(); ++i) {
        fields.insert(FieldsOf(other[i]));
    }
    std::vector<bool> standing;
    for (int i = 0; i < list.Count(); ++i) {
        standing.push_back(fields.count(FieldsOf(list[i])) != 0);
    }
    return standing;
}

// The onot each day to keep keeps under the definitions, by its index.
std::vector<std::vector<std::tuple<int64_t, int32_t, bool>>> OnotOfEach(
    const ListDays& keeping, const DefinitionsRecord& definitions) {
    std::vector<std::vector<std::tuple<int64_t, int32_t, bool>>> onot(
        static_cast<size_t>(keeping.Count()));
    if (keeping.Count() == 0) {
        return onot;
    }
    int64_t from = INT64_MAX, to = INT64_MIN;
    for (int i = 0; i < keeping.Count(); ++i) {
        from = std::min<int64_t>(from, keeping[i].DayNumber);
        to = std::max<int64_t>(to, keeping[i].DayNumber);
    }
    for (const KeptOnah& kept : KeptOnot(keeping, definitions, from - 1, to + 2)) {
        for (const OnahKeeper& keeper : kept.Keepers) {
            if (keeper.Entry >= 0 && keeper.Entry < keeping.Count()) {
                onot[static_cast<size_t>(keeper.Entry)].emplace_back(kept.DayNumber, kept.Onah,
                                                                     keeper.OrZarua);
            }
        }
    }
    return onot;
}

bool SameTurns(const std::vector<Turn>& a, const std::vector<Turn>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Turn& x, const Turn& y) {
        return x.seeing == y.seeing && x.how == y.how;
    });
}

CitedOptions CiteOptions(const Reckoning& reckoning, const std::vector<Walk>& walks) {
    const auto sized = [](const ListDays& list) {
        return std::vector<std::vector<DefinitionOption>>(static_cast<size_t>(list.Count()));
    };
    CitedOptions cited{sized(reckoning.FixedVestotList), sized(reckoning.UnfixedVestotList),
                       sized(reckoning.KeepingDaysList)};
    const auto cite = [](std::vector<DefinitionOption>& options, DefinitionOption option) {
        if (options.empty() || options.back() != option) {
            options.push_back(option);
        }
    };
    const RegularSeeings regular(reckoning.SeeingList, true);
    MonthMoves moves;
    const auto ownOnot = OnotOfEach(reckoning.KeepingDaysList, reckoning.Definitions);
    for (const OptionCaption& row : kOptionCaptions) {
        const DefinitionOption option = row.option;
        for (const DefinitionsRecord& definitions : OtherSettings(reckoning.Definitions, option)) {
            const std::unique_ptr<Reckoning> other = ReckonAgain(reckoning, definitions);
            const std::vector<bool> fixed =
                Standing(reckoning.FixedVestotList, other->FixedVestotList);
            for (int i = 0; i < reckoning.FixedVestotList.Count(); ++i) {
                const NetuniDay& entry = reckoning.FixedVestotList[i];
                const std::vector<DefinitionOption>& flips =
                    walks[static_cast<size_t>(i)].searchFlips;
                const bool walkReads = std::find(flips.begin(), flips.end(), option) != flips.end();
                if (!fixed[static_cast<size_t>(i)] ||
                    (walkReads &&
                     !SameTurns(WalkFixedVeset(regular, moves, definitions, entry).turns,
                                walks[static_cast<size_t>(i)].turns))) {
                    cite(cited.fixed[static_cast<size_t>(i)], option);
                }
            }
            const std::vector<bool> unfixed =
                Standing(reckoning.UnfixedVestotList, other->UnfixedVestotList);
            for (size_t i = 0; i < unfixed.size(); ++i) {
                if (!unfixed[i]) {
                    cite(cited.unfixed[i], option);
                }
            }
            const std::vector<bool> keeping =
                Standing(reckoning.KeepingDaysList, other->KeepingDaysList);
            const auto otherOnot = OnotOfEach(reckoning.KeepingDaysList, definitions);
            for (size_t i = 0; i < keeping.size(); ++i) {
                if (!keeping[i] || ownOnot[i] != otherOnot[i]) {
                    cite(cited.keeping[i], option);
                }
            }
        }
    }
    return cited;
}

Reason ExplainFixedVeset(const Reckoning& reckoning, const std::vector<Walk>& walks, int index,
                         ReasonLanguage language) {
    const ListDays& seeings = reckoning.SeeingList;
    const ListDays& vestot = reckoning.FixedVestotList;
    const NetuniDay& entry = vestot[index];
    const Walk& walk = walks[static_cast<size_t>(index)];
    Reason reason;
    std::string text;
    const bool established = (entry.Status & kEstablished) != 0;
    const bool uprooted = !established && ((entry.Status & StFixedAll) != 0 ||
                                           (walk.uprooted && !walk.fixingRun.empty()));
    const bool everFixed = established || uprooted || (entry.Status & StFixedAll) != 0;
    if (everFixed) {
        reason.FixedBy = FixingSeeings(seeings, entry, walk);
    }
    reason.Rule = everFixed ? FixedRuleOf(entry, language) : RuleOf(entry, language);
    text = reason.Rule;
    if (!everFixed) {
        text += Say({", לא קבוע", ", not fixed"}, language);
    }
    if (!reason.FixedBy.empty()) {
        text += Say({", נקבע בראיות של ", ", fixed by the seeings of "}, language) +
                NameSeeings(seeings, reason.FixedBy, language);
    }
    FixedStanding(entry, language, text);
    text += WalkText(seeings, entry, walk, language);
    for (const Turn& turn : walk.turns) {
        reason.Matches.push_back({turn.seeing, turn.how});
    }

    if ((entry.Status & StCancelled) != 0) {
        const int p = CancellingVeset(vestot, index);
        text += Say({"; בוטל", "; cancelled"}, language);
        if (p >= 0) {
            reason.UprootedBy = FixingSeeings(seeings, vestot[p], walks[static_cast<size_t>(p)]);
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
    } else if (uprooted) {
        if (walk.uprooted) {
            reason.UprootedBy = SeeingsOfTurns(seeings, walk, walk.uprootingRun, false);
        }
        text += Say({"; נעקר", "; uprooted"}, language);
        if (!reason.UprootedBy.empty()) {
            text += Say({" בראיות של ", " by the seeings of "}, language) +
                    NameSeeings(seeings, reason.UprootedBy, language);
        }
    }

    std::vector<int> rests;
    AddSeeing(rests, seeings, entry.SourceIndex);
    AddSeeing(rests, seeings, entry.FirstMatchIndex);
    AddSeeing(rests, seeings, walk.countedFrom);
    for (const Turn& turn : walk.turns) {
        if (turn.how != MatchHow::Missed) {
            AddSeeing(rests, seeings, turn.seeing);
        }
    }
    reason.Seeings = Merge(Merge(rests, reason.FixedBy), reason.UprootedBy);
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
            text += Say({"; עומדת אף שבאה אחריה הפלגה אחרת",
                         "; it stands although another haflagah came after it"},
                        language);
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

// An option as a day to keep cites it: its caption, and for a switch that is off, that it is not
// ticked.
std::string Setting(DefinitionOption option, const DefinitionsRecord& definitions,
                    ReasonLanguage language) {
    const OptionCaption& row = OptionRow(option);
    const bool on = ((definitions.*(row.member) != 0) != row.inverted);
    if (option == DefinitionOption::HaflaghCombo || on) {
        return Quoted(option, language);
    }
    return Quoted(option, language) + Say({" (לא מסומן)", " (not ticked)"}, language);
}

Reason ExplainKeptDay(const Reckoning& reckoning, const std::vector<Walk>& walks,
                      const NetuniDay& kept, const std::vector<DefinitionOption>& options,
                      ReasonLanguage language) {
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
        reason.FixedBy = FixingSeeings(seeings, entry, walks[static_cast<size_t>(fixed)]);
        reason.Seeings = reason.FixedBy;
        text = reason.Rule;
        if (!reason.FixedBy.empty()) {
            text += Say({", נקבע בראיות של ", ", fixed by the seeings of "}, language) +
                    NameSeeings(seeings, reason.FixedBy, language);
        }
        FixedStanding(entry, language, text);
        if (kind == VesetInterval && (kept.Status & StFixedDisputed) != 0 &&
            (entry.Status & StFixedDisputed) == 0) {
            text += Say({"; נשמר גם מהתאריך המחושב, כי הראיה האחרונה אישרה אותו רק בתוך זמן "
                         "הראיה",
                         "; kept also from the computed date, as the last seeing bore it out "
                         "only within its flow"},
                        language);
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
        }
        if (kind != VesetAverageByDate && definitions.OnaBenonitAllDay == 1) {
            text += Say({"; שתי העונות של היום", "; both onot of the day"}, language);
        }
        if (kind == VesetAverageByDate && InList(seeings, last) &&
            seeings[last].HebDay != kept.HebDay) {
            text += Say({"; בסוף החודש, כי בחודש הבא אין יום כזה",
                         "; at the end of the month, as the next month lacks the day"},
                        language);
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
            }
        } else if (kind == VesetDate && InList(seeings, entry.SourceIndex) &&
                   seeings[entry.SourceIndex].HebDay != kept.HebDay) {
            text += Say({"; בסוף החודש", "; at the end of the month"}, language);
        }
    }

    if ((kept.Status & StStringent) != 0) {
        text += Say({"; לחומרא, כי הווסת הקבוע עומד רק עם מעיין פתוח",
                     "; stringent, as the fixed veset stands only with an open flow"},
                    language);
    }
    if (definitions.OrZarua != 0) {
        text += Say(kSemicolon, language) + OrZaruaReason(kept, language);
    }
    reason.Options = options;
    if (!reason.Options.empty()) {
        text += Say({"; לפי ההגדרות: ", "; by the definitions: "}, language);
        for (size_t i = 0; i < reason.Options.size(); ++i) {
            text += (i == 0 ? "" : ", ") + Setting(reason.Options[i], definitions, language);
        }
    }
    reason.Text = text + ".";
    return reason;
}

}  // namespace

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

Reason ExplainFixedVesetAlone(const Reckoning& reckoning, int index, ReasonLanguage language) {
    const ListDays& vestot = reckoning.FixedVestotList;
    if (index < 0 || index >= vestot.Count()) {
        return {};
    }
    // The walks of the entry and of the veset that cancelled it; the others are not read.
    std::vector<Walk> walks(static_cast<size_t>(vestot.Count()));
    const RegularSeeings regular(reckoning.SeeingList, true);
    MonthMoves moves;
    walks[static_cast<size_t>(index)] =
        WalkFixedVeset(regular, moves, reckoning.Definitions, vestot[index]);
    if ((vestot[index].Status & StCancelled) != 0) {
        if (const int p = CancellingVeset(vestot, index); p >= 0) {
            walks[static_cast<size_t>(p)] =
                WalkFixedVeset(regular, moves, reckoning.Definitions, vestot[p]);
        }
    }
    return ExplainFixedVeset(reckoning, walks, index, language);
}

std::string RuleName(const NetuniDay& entry, ReasonLanguage language) {
    return RuleOf(entry, language);
}

ReckoningReasons ExplainReckoning(const Reckoning& reckoning, ReasonLanguage language) {
    ReckoningReasons reasons;
    const std::vector<Walk> walks = WalkFixedVestot(reckoning);
    const CitedOptions cited = CiteOptions(reckoning, walks);
    for (int i = 0; i < reckoning.FixedVestotList.Count(); ++i) {
        reasons.FixedVestot.push_back(ExplainFixedVeset(reckoning, walks, i, language));
        reasons.FixedVestot.back().Options = cited.fixed[static_cast<size_t>(i)];
    }
    for (int i = 0; i < reckoning.UnfixedVestotList.Count(); ++i) {
        reasons.UnfixedVestot.push_back(
            ExplainUnfixedVeset(reckoning, reckoning.UnfixedVestotList[i], language));
        reasons.UnfixedVestot.back().Options = cited.unfixed[static_cast<size_t>(i)];
    }
    for (int i = 0; i < reckoning.KeepingDaysList.Count(); ++i) {
        reasons.KeepingDays.push_back(ExplainKeptDay(reckoning, walks, reckoning.KeepingDaysList[i],
                                                     cited.keeping[static_cast<size_t>(i)],
                                                     language));
    }
    return reasons;
}

}  // namespace zirvan
