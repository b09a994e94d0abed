// The explanations: the sentence of every fixed veset, unfixed veset and day to keep, with the
// seeings it rests on.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calendar/hdate.h"
#include "engine/reasons/parts.h"
#include "engine/rules.h"

namespace zirvan::reasons {

// The option that lets a turn of a fixed veset meet it as it did, if any.
bool TurnOption(const NetuniDay& entry, const Walk& walk, const Turn& turn,
                DefinitionOption& option) {
    // An open match names an option by the kind of veset alone, without looking at turn.flipped. A
    // kind that is neither weekly, interval nor date gets none.
    if (turn.how == MatchHow::Open) {
        if (entry.VesetKind == VesetWeekly) {
            // The weekly veset seeks a flow still running whatever the option; the option
            // decides only whether such a match counts against the run of exact ones.
            option = DefinitionOption::V_DistanceOff;
            // The option is written even when this returns false, so a caller may read it only
            // after a true result.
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
        // The flipped list was filled when the veset was walked; an option in it changes what this
        // turn's search finds when set the other way.
        return std::find(turn.flipped.begin(), turn.flipped.end(), o) != turn.flipped.end();
    };
    // A sum of haflagot is credited to its option only if that option is in turn.flipped. When the
    // search finds the same match either way, the sentence cites nothing.
    if (turn.how == MatchHow::Exact && turn.way == Turn::BySum) {
        option = DefinitionOption::PithTauva;
        return changes(option);
    }
    if (turn.how == MatchHow::Exact && turn.way == Turn::PastShorter) {
        option = DefinitionOption::KavuaBigAfterSamll;
        return changes(option);
    }
    // Plain exact matches and misses end here. AddTurnText then describes a miss by its flipped
    // options instead.
    return false;
}

// The names of the seeings (SeeingName), each made when first asked for: the walks of a
// reckoning name the same seeings again and again.
class SeeingNames {
  public:
    // The names start as one empty string for each seeing, so the list must keep its length, and
    // must outlive this object, which holds it by reference.
    SeeingNames(const ListDays& seeings, ReasonLanguage language)
        : seeings_(seeings), language_(language), names_(static_cast<size_t>(seeings.Count())) {}
    // index is within the list.
    const std::string& operator()(int index) {
        std::string& name = names_[static_cast<size_t>(index)];
        if (name.empty()) {  // a name is never empty: it ends with its onah
            name = SeeingName(seeings_[index], language_);
        }
        // The vector is never resized, so a reference given out stays valid while other names are
        // being made.
        return name;
    }

  private:
    const ListDays& seeings_;
    ReasonLanguage language_;
    std::vector<std::string> names_;
};

// How one seeing met a fixed veset, in parentheses after its name, added to out.
void AddTurnText(std::string& out, const ListDays& seeings, const NetuniDay& entry,
                 const Walk& walk, const Turn& turn, SeeingNames& names, ReasonLanguage language) {
    // The way of meeting is tested before the kind: a missed or open turn reads the same for every
    // kind, and only exact matches go on to the wording by kind. The parenthesis opened here is
    // closed at the very end, after any option is cited.
    const int32_t kind = entry.VesetKind;
    const NetuniDay& seeing = seeings[turn.seeing];
    out += names(turn.seeing);
    out += " (";
    if (turn.how == MatchHow::Missed) {
        out += Say({"לא התאימה", "missed"}, language);
    } else if (turn.how == MatchHow::Open && turn.way == Turn::EarlierOnah) {
        out += Say({"בתאריך שלו, בעונה שלפני עונתו, והראיה עדיין נמשכה בעונתו",
                    "on its date, in the onah before its own, the flow still running in its onah"},
                   language);
    } else if (turn.how == MatchHow::Open) {
        out += Say({"בתוך ראיה שעדיין נמשכה", "within a flow still running"}, language);
        // INT64_MIN marks a turn whose rule sought no particular day, so no date can be named for
        // it.
        if (turn.expected != INT64_MIN) {
            out += Say({" ביום ", " on "}, language) + DateName(turn.expected, language) +
                   Say({", היום הצפוי", ", the day expected"}, language);
        } else {
            out += Say({" ביום הצפוי", " on the day expected"}, language);
        }
    } else if (kind == VesetDateDilug || kind == VesetAlternatingDateDilug) {
        // Fill puts one value in place of every "%", so a phrase with two numbers takes two calls.
        // A MonthGap of 1 and a DayStep of 2 give "a step of 1 months and 2 days".
        out += Fill({"צעד של % חודשים", "a step of % months"}, language, seeing.MonthGap) +
               Fill({" ו־% ימים", " and % days"}, language, seeing.DayStep);
    } else if (kind == VesetIntervalDilug || kind == VesetAlternatingIntervalDilug) {
        // With an Interval of 31 and an IntervalDelta of 2 this reads "a haflagah of 31 days, a
        // step of 2 days".
        out += Fill({"הפלגה של % ימים", "a haflagah of % days"}, language, seeing.Interval) +
               Fill({", צעד של % ימים", ", a step of % days"}, language, seeing.IntervalDelta);
    } else if (kind == VesetWeekly) {
        out += Say({"ביום הצפוי", "on the day expected"}, language);
    } else if (kind == VesetNewMonth) {
        out += Say({"בראש חודש", "on the new month"}, language);
    } else if (IsDateKind(kind)) {
        // The general date test must follow the dilug branches: IsDateKind also holds for dilug by
        // date, which would otherwise lose its step here.
        out += Say({"בתאריך ובעונה שלו", "on its date, in its onah"}, language);
    } else {
        // Every kind not named above is worded as a haflagah, so a new kind of veset needs its own
        // branch before this one.
        out += Say({"באותה הפלגה", "after the same haflagah"}, language);
        // turn.from is -1 when no starting seeing is known, and the clause is then left out rather
        // than a name looked up outside the list.
        if (turn.way == Turn::BySum && InList(seeings, turn.from)) {
            out += Say({", בספירה מהראיה של ", ", counted from the seeing of "}, language) +
                   names(turn.from) +
                   Say({" על פני הראיות שביניהן", " across the seeings between"}, language);
        } else if (turn.way == Turn::PastShorter) {
            out += Say({", אחרי הפלגות קצרות ממנה", ", after shorter haflagot between"}, language);
        }
    }
    // TurnOption fills this in. An option that made the match possible is cited first; the options
    // that would have turned a miss into a match are named only when there is none.
    DefinitionOption option{};
    if (TurnOption(entry, walk, turn, option)) {
        out += Say({", לפי ההגדרות: ", ", by the definitions: "}, language);
        out += Quoted(option, language);
    } else if (turn.how == MatchHow::Missed && !turn.flipped.empty()) {
        // Missed only as the definitions stand: the option set the other way would count it.
        out += Say({"; בהגדרה האחרת של ", "; it would have met it with the other setting of "},
                   language);
        for (size_t i = 0; i < turn.flipped.size(); ++i) {
            out += (i == 0 ? "" : ", ") + Quoted(turn.flipped[i], language);
        }
        // Hebrew puts the verb after the quoted options and English before them, so the English
        // half of this closing piece is empty.
        out += Say({" היא הייתה מתאימה", ""}, language);
    }
    out += ')';
}

// "; counted from the seeing of S; the seeings compared with it: A (how), B (how) and C (how)",
// added to text.
void AddWalkText(std::string& text, const ListDays& seeings, const NetuniDay& entry,
                 const Walk& walk, SeeingNames& names, ReasonLanguage language) {
    // countedFrom is -1 when the walk has no starting seeing, and the clause is then skipped.
    if (InList(seeings, walk.countedFrom)) {
        text += Say({"; נספר מהראיה של ", "; counted from the seeing of "}, language) +
                names(walk.countedFrom);
    }
    if (walk.turns.empty()) {
        return;
    }
    text += Say({"; הראיות שהושוו אליו: ", "; the seeings compared with it: "}, language);
    const std::string lastAnd = Say(kAnd, language);
    for (size_t t = 0; t < walk.turns.size(); ++t) {
        if (t > 0) {
            // The last turn is joined by "and", the others by commas: of three turns, t = 1 adds
            // ", " and t = 2 adds " and ". A single turn gets neither. c_str() gives both arms of
            // the choice the same type.
            text += t + 1 == walk.turns.size() ? lastAnd.c_str() : ", ";
        }
        AddTurnText(text, seeings, entry, walk, walk.turns[t], names, language);
    }
}

// The seeings of the turns, each with the seeing its haflagah was counted from.
std::vector<int> SeeingsOfTurns(const ListDays& seeings, const Walk& walk,
                                const std::vector<size_t>& turns, bool withFrom) {
    // The turns come as positions in walk.turns and the result holds positions in the seeing list;
    // the two must not be mixed. The seeing of one turn is often the start of the next, and
    // AddSeeing keeps it once. It also drops a from of -1 and seeings not for calculation, so the
    // result can be shorter than the run.
    std::vector<int> indexes;
    for (const size_t t : turns) {
        if (withFrom) {
            AddSeeing(indexes, seeings, walk.turns[t].from);
        }
        AddSeeing(indexes, seeings, walk.turns[t].seeing);
    }
    // AddSeeing works in the order of the turns, and a start may be older than a seeing already
    // added, so the list is sorted before it is named.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

// The seeings that fixed an entry: the run that fixed it, for a haflagah with the seeings its
// haflagot are counted from, for a dilug with the seeings each step is measured from (the one
// before by date; the two before by haflagah, whose step is the change of the haflagah).
std::vector<int> FixingSeeings(const ListDays& seeings, const NetuniDay& entry, const Walk& walk) {
    // Only interval kinds ask for the starting seeings, since a haflagah is the distance between
    // two seeings while a date stands on one.
    std::vector<int> run =
        SeeingsOfTurns(seeings, walk, walk.fixingRun, IsIntervalKind(entry.VesetKind));
    // The rule run holds whole turns and not positions in walk.turns, so its seeings are added
    // directly.
    for (const Turn& turn : walk.ruleRun) {
        AddSeeing(run, seeings, turn.seeing);
    }
    std::sort(run.begin(), run.end());
    if (IsDilugKind(entry.VesetKind)) {
        // By haflagah, the step at seeing 5 compares the haflagah from 4 to 5 with the one from 3
        // to 4, so seeings 4 and 3 are added. By date, seeing 4 is enough.
        const int before = IsDateKind(entry.VesetKind) ? 1 : 2;
        for (const size_t t : walk.fixingRun) {
            for (int k = 1; k <= before; ++k) {
                // Near the start of the list seeing - k can fall below zero; AddSeeing adds only
                // seeings that are in the list.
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
    // The search runs from the end of the list, so when several vestot qualify the one listed last
    // is named. ExplainFixedVeset and ExplainFixedVesetAlone both call this and must get the same
    // answer, as one reads the walk the other prepared.
    const NetuniDay& q = vestot[index];
    const int qLast = LastMatchIndex(q);
    for (int p = vestot.Count() - 1; p >= 0; --p) {
        const NetuniDay& fixed = vestot[p];
        // An entry cannot cancel itself, and a veset that is not fixed by all opinions or is
        // itself cancelled cannot be the one that superseded it.
        if (p == index || (fixed.Status & StFixedAll) == 0 || (fixed.Status & kCancelledAny) != 0) {
            continue;
        }
        // With qLast = 4, a veset whose first match is seeing 4 or later qualifies. One that first
        // matched at seeing 2 qualifies only if it was fixed at seeing 7 or later. The sum is made
        // in 64 bits so that it cannot overflow.
        if (qLast <= fixed.FirstMatchIndex || int64_t{qLast} + 3 <= fixed.FixedIndex) {
            return p;
        }
    }
    return -1;
}

// Where the definitions made a fixed veset stand: with an open flow or in dispute.
void FixedStanding(const NetuniDay& entry, ReasonLanguage language, std::string& text) {
    // The two bits are tested apart, so an entry carrying both gets both clauses.
    if ((entry.Status & StFixedOpen) != 0) {
        text += Say({", קבוע עם מעיין פתוח", ", fixed with an open flow"}, language);
    }
    if ((entry.Status & StFixedDisputed) != 0) {
        text += Say({", קבוע במחלוקת", ", fixed in dispute"}, language);
    }
}

// Builds the sentence in a set order: the rule, the seeings that fixed it, its standing, the turns
// of the walk, and last how it was cancelled or uprooted. index must be within FixedVestotList,
// and walks must be as long as that list, with the walk of this entry filled in and, for a
// cancelled entry, that of its canceller. Options are not set here; ExplainReckoning adds them
// afterwards.
Reason ExplainFixedVeset(const Reckoning& reckoning, const std::vector<Walk>& walks, int index,
                         SeeingNames& names, ReasonLanguage language) {
    const ListDays& seeings = reckoning.SeeingList;
    const ListDays& vestot = reckoning.FixedVestotList;
    const NetuniDay& entry = vestot[index];
    const Walk& walk = walks[static_cast<size_t>(index)];
    Reason reason;
    std::string text;
    const bool established = (entry.Status & kEstablished) != 0;
    // An entry counts as uprooted when it no longer stands but was once fixed: either its status
    // still says fixed by all, or the walk found a run that fixed it and then misses that uprooted
    // it. Misses with no fixing run before them leave it "not fixed".
    const bool uprooted = !established && ((entry.Status & StFixedAll) != 0 ||
                                           (walk.uprooted && !walk.fixingRun.empty()));
    const bool everFixed = established || uprooted || (entry.Status & StFixedAll) != 0;
    if (everFixed) {
        // Filled only for a veset that was fixed at some time, so a pattern that never became
        // fixed claims no fixing seeings.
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
    AddWalkText(text, seeings, entry, walk, names, language);
    // Misses are recorded here too, in walk order, though they are left out of the seeings the
    // reason rests on below.
    for (const Turn& turn : walk.turns) {
        reason.Matches.push_back({turn.seeing, turn.how});
    }

    // Cancellation is tested before uprooting because a cancelled entry may also count as
    // uprooted; the sentence then gives the cancellation alone.
    if ((entry.Status & StCancelled) != 0) {
        const int p = CancellingVeset(vestot, index);
        text += Say({"; בוטל", "; cancelled"}, language);
        if (p >= 0) {
            // The veset that replaced this one is described by its own walk: the seeings that
            // fixed it are the ones that removed this entry.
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
        // An entry may count as uprooted by its status alone. The walk then has no uprooting run,
        // and the sentence says "uprooted" without naming seeings.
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
        // A miss does not support the veset. The misses that uprooted it still reach
        // reason.Seeings, through UprootedBy in the merge below.
        if (turn.how != MatchHow::Missed) {
            AddSeeing(rests, seeings, turn.seeing);
        }
    }
    // The three lists overlap and rests is not in order; Merge leaves each seeing once, ascending.
    reason.Seeings = Merge(Merge(rests, reason.FixedBy), reason.UprootedBy);
    text += '.';
    reason.Text = std::move(text);
    return reason;
}

// The two seeings a non-fixed haflagah lies between: the record at index, whose interval it
// carries, and the record before it (either left out when not for calculation).
std::vector<int> IntervalSeeings(const ListDays& seeings, int index) {
    std::vector<int> pair;
    // For the first record index - 1 is -1, which AddSeeing drops, so the pair may hold one seeing
    // or none.
    AddSeeing(pair, seeings, index - 1);
    AddSeeing(pair, seeings, index);
    return pair;
}

// A date veset of an earlier seeing whose day of the month is no longer in step with the
// latest seeing stays only because each of its anniversaries fell within a later seeing's flow.
// The test of being in step is the one the non-fixed date vestot make (unfixed_vestot.cpp).
bool KeptByAnniversariesInSeeings(const ListDays& seeings, int index) {
    const int last = seeings.Count() - 1;
    // The latest seeing cannot be out of step with itself, and with an empty list last is -1, so
    // every index is turned away here.
    if (index < 0 || index >= last) {
        return false;
    }
    HDate date, anchor;
    date.SetFromDayNumber(seeings[index].DayNumber, false);
    anchor.SetFromDayNumber(seeings[last].DayNumber, false);
    // Three ways to be in step: the same month, a 30th whose following month reaches the latest
    // seeing's, or a day still to come in the latest seeing's month. For the last, a seeing on the
    // 20th is in step with one on the 15th of the next month, while a seeing on the 10th is not.
    const bool inStep = date.Month == anchor.Month ||
                        (date.Day == 30 && date.MonthAfterFor30th(1, ClampDay) >= anchor.Month) ||
                        (date.MonthAfter(1, ClampDay) == anchor.Month && date.Day > anchor.Day);
    // The anniversaries are looked up only for a date out of step; one in step needs no such
    // reason to stay.
    return !inStep && AnniversariesInsideSeeings(index, seeings, 1) == 1;
}

// A non-fixed haflagah is older than the latest one when a later seeing left one of its own.
bool OlderHaflagah(const ListDays& unfixed, const NetuniDay& entry) {
    for (int u = 0; u < unfixed.Count(); ++u) {
        // The comparison is strict, so the entry never counts as later than itself, even though it
        // is in the list being searched.
        if (unfixed[u].VesetKind == VesetInterval && unfixed[u].SourceIndex > entry.SourceIndex) {
            return true;
        }
    }
    return false;
}

// The sentence always ends in a full stop, which ExplainKeptDay relies on when it cuts off the
// last character to go on with the same text. Options are left for the caller to set.
Reason ExplainUnfixedVeset(const Reckoning& reckoning, const NetuniDay& entry,
                           ReasonLanguage language) {
    const ListDays& seeings = reckoning.SeeingList;
    Reason reason;
    reason.Rule = RuleOf(entry, language);
    std::string text = reason.Rule + Say({", לא קבוע", ", not fixed"}, language);
    const int source = entry.SourceIndex;
    // If the source is not in the list, neither branch runs and the sentence is just the rule and
    // "not fixed".
    if (entry.VesetKind == VesetInterval && InList(seeings, source)) {
        reason.Seeings = IntervalSeeings(seeings, source);
        // The first record has no seeing before it, so the "between" clause is left out; the
        // record itself still goes into Seeings if it is for calculation.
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
        // The anniversaries keep a date veset only under this definition, so the reason is looked
        // for only when it is set.
        if (entry.VesetKind == VesetDate && reckoning.Definitions.MonthInsideSeeing == 1 &&
            KeptByAnniversariesInSeeings(seeings, source)) {
            text += Say(
                {"; נשאר כי התאריך חל בתוך ראיות", "; it stays as its date fell within seeings"},
                language);
        }
    }
    // This holds for both branches above. Such a seeing is named in the text but is missing from
    // reason.Seeings, because AddSeeing takes only seeings for calculation.
    if (InList(seeings, source) && seeings[source].SeeingKind == KindNotForCalculation) {
        text += Say({" (ראיה לא לחישוב)", " (a seeing not for calculation)"}, language);
    }
    text += '.';
    reason.Text = std::move(text);
    return reason;
}

// The entry of FixedVestotList a day to keep was copied from: everything but the date and the
// status bits the day added is the same.
int FixedEntryOf(const ListDays& vestot, const NetuniDay& kept) {
    for (int e = 0; e < vestot.Count(); ++e) {
        const NetuniDay& v = vestot[e];
        // The day may carry more status bits than its entry but must have all of the entry's:
        // entry bits 0101 fit a day with 0111, but 1001 do not. The first entry that fits is
        // taken, and it must be standing and not cancelled.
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

// Only kind, source and interval are compared. The onah is left out on purpose: a haflagah may be
// kept in another onah than its entry's, and ExplainKeptDay explains that difference. Returns -1
// when nothing fits.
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
        // The day of the seeing is itself day one, hence the - 1: a seeing on day 1000 with an
        // interval of 30 reaches day 1029. The sum is made in 64 bits.
        if (int64_t{seeings[j].DayNumber} + kept.Interval - 1 == kept.DayNumber) {
            return j;
        }
    }
    return -1;
}

// The earlier seeing whose same date next month is the day.
int SeeingOfNextMonthDate(const ListDays& seeings, const NetuniDay& kept) {
    // The search starts one before the last seeing, which is not an earlier one, and with fewer
    // than two seeings it does not run at all.
    for (int j = seeings.Count() - 2; j >= 0; --j) {
        HDate date;
        date.SetFromDayNumber(seeings[j].DayNumber, false);
        date.AddMonths(1, FailIfMissing);
        // The onah must agree as well as the date, since a veset is kept in the onah of its
        // seeing.
        if (date.DayNumber == kept.DayNumber && seeings[j].Onah == kept.Onah) {
            return j;
        }
    }
    return -1;
}

// Gives an empty string for an index outside the list, so callers can append the result of a
// failed search (-1) without testing it.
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
    // An inverted row shows the opposite of its field: a field of 0 with inverted set counts as
    // ticked, a field of 1 as not ticked.
    const bool on = ((definitions.*(row.member) != 0) != row.inverted);
    // HaflaghCombo is quoted by its caption whatever its value, so it is never called "not
    // ticked".
    if (option == DefinitionOption::HaflaghCombo || on) {
        return Quoted(option, language);
    }
    return Quoted(option, language) + Say({" (לא מסומן)", " (not ticked)"}, language);
}

// A day to keep is explained by the first branch that fits: a copy of a fixed veset, an average,
// the date of an earlier seeing, or else a non-fixed veset. The clauses on stringency, Or Zarua
// and the options follow for all of them. walks must be as long as FixedVestotList and hold the
// walk of the fixed entry this day came from; the other walks are not read.
Reason ExplainKeptDay(const Reckoning& reckoning, const std::vector<Walk>& walks,
                      const NetuniDay& kept, const std::vector<DefinitionOption>& options,
                      ReasonLanguage language) {
    const ListDays& seeings = reckoning.SeeingList;
    const DefinitionsRecord& definitions = reckoning.Definitions;
    Reason reason;
    std::string text;
    const int last = seeings.Count() - 1;
    const int32_t kind = kept.VesetKind;
    // The list is searched only when the day carries one of the established bits. A day for which
    // no entry is found goes on to the branches for non-fixed days.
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
        // The day is in dispute while its entry is not, so the bit was added when the day was
        // kept; that difference is what calls for this clause.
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
        // The averages are described from the day itself, with no entry looked up, and rest on the
        // last seeing alone.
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
        // Differing days of the month mean the date was moved: a seeing on the 30th followed by a
        // month of 29 days is kept on the 29th.
        if (kind == VesetAverageByDate && InList(seeings, last) &&
            seeings[last].HebDay != kept.HebDay) {
            text += Say({"; בסוף החודש, כי בחודש הבא אין יום כזה",
                         "; at the end of the month, as the next month lacks the day"},
                        language);
        }
    } else if (kind == VesetDate && kept.Interval == kEarlierSeeingDate) {
        // Here Interval holds the marker kEarlierSeeingDate and not a distance, so the seeing has
        // to be found again by its date and onah. If none is found, the text gives the rule alone.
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
        // If no entry is found the day stands in for it, so the sentence can still be made from
        // the day's own kind, source and interval.
        const NetuniDay& entry = u >= 0 ? reckoning.UnfixedVestotList[u] : kept;
        const Reason own = ExplainUnfixedVeset(reckoning, entry, language);
        reason.Rule = own.Rule;
        reason.Seeings = own.Seeings;
        text = own.Text.substr(0, own.Text.size() - 1);  // without its full stop
        if (kind == VesetInterval) {
            const int from = CountedFrom(seeings, kept);
            // The starting seeing is named only when it is not the entry's own source, which the
            // sentence has already given.
            if (from >= 0 && from != entry.SourceIndex) {
                text += Say({"; נספר מהראיה של ", "; counted from the seeing of "}, language) +
                        SeeingName(seeings[from], language);
                if (seeings[from].SeeingKind == KindNotForCalculation) {
                    text += Say({" (ראיה לא לחישוב, לחומרא)",
                                 " (a seeing not for calculation, for stringency)"},
                                language);
                }
                AddSeeing(reason.Seeings, seeings, from);
                // AddSeeing puts the new seeing at the end, so the ascending order has to be
                // restored.
                std::sort(reason.Seeings.begin(), reason.Seeings.end());
            }
            // Said only when the day's onah is that of the seeing it is counted from and not that
            // of the entry; when all three agree there is nothing to explain.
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
            // Setting is used here and not Quoted, because a day may be kept on account of a
            // switch being off, and the reader has to be told so.
            text += (i == 0 ? "" : ", ") + Setting(reason.Options[i], definitions, language);
        }
    }
    text += '.';
    reason.Text = std::move(text);
    return reason;
}

}  // namespace zirvan::reasons

namespace zirvan {

using namespace reasons;

// Explains one entry without walking the whole list, for a caller that needs a single reason. An
// index outside the list gives an empty Reason. No options are worked out, so Options stays empty,
// unlike in the reasons made by ExplainReckoning.
Reason ExplainFixedVesetAlone(const Reckoning& reckoning, int index, ReasonLanguage language) {
    const ListDays& vestot = reckoning.FixedVestotList;
    if (index < 0 || index >= vestot.Count()) {
        return {};
    }
    // The walks of the entry and of the veset that cancelled it; the others are not read.
    std::vector<Walk> walks(static_cast<size_t>(vestot.Count()));
    const RegularSeeings regular(reckoning.SeeingList, true);
    MonthMoves moves;
    // The vector has a place for every entry, though at most two are filled, because
    // ExplainFixedVeset looks walks up by their place in FixedVestotList.
    walks[static_cast<size_t>(index)] =
        WalkFixedVeset(regular, moves, reckoning.Definitions, vestot[index]);
    if ((vestot[index].Status & StCancelled) != 0) {
        // The condition and the search are the same as in ExplainFixedVeset. If one changes
        // without the other, that method would read an empty walk for the canceller and name no
        // seeings.
        if (const int p = CancellingVeset(vestot, index); p >= 0) {
            walks[static_cast<size_t>(p)] =
                WalkFixedVeset(regular, moves, reckoning.Definitions, vestot[p]);
        }
    }
    SeeingNames names(reckoning.SeeingList, language);
    return ExplainFixedVeset(reckoning, walks, index, names, language);
}

// Makes all the reasons on the first call for a language and returns the kept ones from then on.
// The reference points into the reckoning's own store, so it must not be used once that slot is
// cleared or the reckoning is gone.
const ReckoningReasons& ReasonsOf(const Reckoning& reckoning, ReasonLanguage language) {
    // A reference to the slot and not a copy of the pointer, so that the assignment below fills
    // the store.
    std::shared_ptr<const ReckoningReasons>& kept =
        reckoning.reasons_[language == ReasonLanguage::Hebrew ? 1 : 0];
    if (!kept) {
        // The notice is given only when reasons are about to be made, not when kept ones are
        // returned, and only if a handler is set.
        if (reckoning.Notices.ReasonsBegin) {
            reckoning.Notices.ReasonsBegin();
        }
        kept = std::make_shared<const ReckoningReasons>(ExplainReckoning(reckoning, language));
    }
    return *kept;
}

// A shorter way to the reasons of the days to keep: it walks fewer vestot, cites options for these
// days only, and keeps the result apart from the full reasons.
const std::vector<Reason>& KeepingReasonsOf(const Reckoning& reckoning, ReasonLanguage language) {
    const size_t slot = language == ReasonLanguage::Hebrew ? 1 : 0;
    // When the full reasons have already been made, their part for the days to keep is returned
    // and nothing is reckoned again.
    if (reckoning.reasons_[slot]) {
        return reckoning.reasons_[slot]->KeepingDays;
    }
    std::shared_ptr<const std::vector<Reason>>& kept = reckoning.keepingReasons_[slot];
    if (!kept) {
        if (reckoning.Notices.ReasonsBegin) {
            reckoning.Notices.ReasonsBegin();
        }
        // Only the walks of the fixed vestot that keep a day are read.
        const ListDays& vestot = reckoning.FixedVestotList;
        const ListDays& keeping = reckoning.KeepingDaysList;
        std::vector<Walk> walks(static_cast<size_t>(vestot.Count()));
        std::vector<bool> walked(walks.size(), false);
        const RegularSeeings regular(reckoning.SeeingList, true);
        MonthMoves moves;
        for (int i = 0; i < keeping.Count(); ++i) {
            if ((keeping[i].Status & kEstablished) == 0) {
                continue;
            }
            const int fixed = FixedEntryOf(vestot, keeping[i]);
            // Several days can come from the same fixed veset; the flag lets it be walked once.
            if (fixed >= 0 && !walked[static_cast<size_t>(fixed)]) {
                walked[static_cast<size_t>(fixed)] = true;
                walks[static_cast<size_t>(fixed)] =
                    WalkFixedVeset(regular, moves, reckoning.Definitions, vestot[fixed]);
            }
        }
        // With true, only the options of the days to keep are cited and the walks are not read for
        // it, so the places left empty here do no harm.
        const CitedOptions cited = CiteOptions(reckoning, walks, true);
        std::vector<Reason> reasons;
        for (int i = 0; i < keeping.Count(); ++i) {
            // The reasons, the cited options and KeepingDaysList share one order, so entry i of
            // each belongs to the same day.
            reasons.push_back(ExplainKeptDay(reckoning, walks, keeping[i],
                                             cited.keeping[static_cast<size_t>(i)], language));
        }
        kept = std::make_shared<const std::vector<Reason>>(std::move(reasons));
    }
    return *kept;
}

// Walks every fixed veset once and shares the walks, the cited options and the names among all the
// explanations. Each list of reasons comes out in the order of its list in the reckoning, so
// callers can match them by index.
ReckoningReasons ExplainReckoning(const Reckoning& reckoning, ReasonLanguage language) {
    ReckoningReasons reasons;
    const std::vector<Walk> walks = WalkFixedVestot(reckoning);
    const CitedOptions cited = CiteOptions(reckoning, walks);
    SeeingNames names(reckoning.SeeingList, language);
    for (int i = 0; i < reckoning.FixedVestotList.Count(); ++i) {
        reasons.FixedVestot.push_back(ExplainFixedVeset(reckoning, walks, i, names, language));
        // The options of a fixed veset are added after its sentence is made and are not part of
        // its text. A day to keep takes them as an argument instead, because its sentence quotes
        // them.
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
