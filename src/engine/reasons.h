// The reason behind every veset and every day to keep.
//
// ExplainReckoning reads a reckoning after Recompute and says, for each entry of
// FixedVestotList, UnfixedVestotList and KeepingDaysList in list order, why it is there: the
// rule in the domain's words ("haflagah of 27 days", "onah beinonit, day 30"), the seeings it
// rests on, for a fixed veset the seeings that fixed it and those that uprooted or cancelled
// it, and the options of the definitions without which the entry would differ, named by the
// captions of the definitions dialog. It changes nothing.
//
// For example, four seeings at night 28 days apart (1 Nisan, 29 Nisan, 27 Iyar and 26 Sivan
// 5785) fix a haflagah of 29 days, which keeps the night of 24 Tamuz. The reason of that day to
// keep: the Rule "fixed veset of 29 days"; the four seeings as Seeings and FixedBy; the Or Zarua
// option among Options; and the Text "fixed veset of 29 days, fixed by the seeings of 1 Nisan
// 5785, night, 29 Nisan 5785, night, 27 Iyar 5785, night and 26 Sivan 5785, night; Or Zarua: the
// onah before it too, 23 Tamuz 5785, day; by the definitions: “Keeping Or Zarua”."
//
// The options are found by the rules themselves, never read off the kind of an entry: each
// option is set to every other value it can take and the seeings are reckoned again. An entry
// cites the option when it no longer stands as it was (the same fields, for a fixed veset the
// same matches, for a day to keep the same onot kept, Or Zarua included). An option that is off
// is cited too when turning it on would change the entry. The options read before the non-fixed
// vestot cost a reckoning for each other value, four in all, each read by one family of rules
// alone: the haflagah or the date. The later levels of the other family are copied from the
// reckoning instead of found again (RecomputeBeside). Those read only by the non-fixed vestot and
// the days to keep leave the fixed vestot as they are, and cost only those last steps.
//
// A fixed veset's reason shows how it was reckoned: the seeing it is counted from and every
// seeing the confirmation compared with it, in turn, each met exactly, met within a flow still
// running on the day expected, or missed. The turns are those the confirmation counts, from the
// same walkers (engine/confirm/turns.h), so the run of three that fixed the veset and the misses
// that uprooted it are read from the same comparisons that set its status; the dilug patterns,
// which no confirmation examines, show the run of steps their pass found.
//
// A seeing not for calculation is never a source: where the engine counts a stringent day from
// one, the text names it, and Seeings leaves it out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"

namespace zirvan {

// The reasons are written in either language of the names.
using ReasonLanguage = NameLanguage;

// How a seeing met a fixed veset when the rule compared it: on the day (the same day of the
// month, haflagah or step), within a flow that began earlier and was still running on the day
// expected, or not at all.
enum class MatchHow { Exact, Open, Missed };

struct Match {
    int Seeing;  // index into SeeingList
    MatchHow How;
    bool operator==(const Match&) const = default;
};

struct Reason {
    // The rule alone, e.g. "haflagah of 27 days".
    std::string Rule;
    // Indexes into SeeingList the entry rests on, ascending; never a seeing not for calculation.
    std::vector<int> Seeings;
    // A fixed veset: the seeings that fixed it (within Seeings).
    std::vector<int> FixedBy;
    // A veset uprooted or cancelled: the seeings that did so.
    std::vector<int> UprootedBy;
    // A fixed veset: every seeing the rule compared with it, in the order compared.
    std::vector<Match> Matches;
    // The options of the definitions without which the entry, one of its matches or the onot it
    // keeps would differ, in the order of DefinitionOption.
    std::vector<DefinitionOption> Options;
    // The whole explanation, one sentence.
    std::string Text;
};

struct ReckoningReasons {
    std::vector<Reason> FixedVestot;    // one per entry of FixedVestotList
    std::vector<Reason> UnfixedVestot;  // one per entry of UnfixedVestotList
    std::vector<Reason> KeepingDays;    // one per entry of KeepingDaysList
};

// The reasons of every entry of the three result lists of a recomputed reckoning.
ReckoningReasons ExplainReckoning(const Reckoning& reckoning, ReasonLanguage language);

// The same, made once for each recomputation and language: the first read after a recomputation
// explains the reckoning (and tells Notices.ReasonsBegin), every later one reads the reasons
// kept beside the results until the next recomputation empties them. The day details read
// them here, so that selecting a day, or moving over the grid, reckons nothing. The
// reference holds until the results are next emptied (Recompute, ClearResults, ClearLists).
const ReckoningReasons& ReasonsOf(const Reckoning& reckoning, ReasonLanguage language);

// The reasons of the days to keep alone, one per entry of KeepingDaysList, as ReasonsOf gives
// them, kept the same way: read from the whole reasons when those were made, else made once per
// recomputation and language (telling Notices.ReasonsBegin) without the walks, the texts and the
// cited options of the vestot, which the day details do not read.
const std::vector<Reason>& KeepingReasonsOf(const Reckoning& reckoning, ReasonLanguage language);

// The reason of one entry of FixedVestotList (index within the list), as ExplainReckoning gives
// it but without Options, whose finding reckons the seeings again for each option: quick enough
// to follow typing, for the entry dialog's account of what a seeing would change.
Reason ExplainFixedVesetAlone(const Reckoning& reckoning, int index, ReasonLanguage language);

// The rule of an entry of any list alone, as Reason::Rule of a veset names it, e.g. "haflagah
// of 27 days" or "onah beinonit, day 30".
std::string RuleName(const NetuniDay& entry, ReasonLanguage language);

// The reason of the Or Zarua onah kept before a kept onah (the views derive those rows from the
// days to keep): the onah before, by the Or Zarua option.
std::string OrZaruaReason(const NetuniDay& kept, ReasonLanguage language);

// A seeing as the reasons name it: its Hebrew date and its onah, e.g. "10 Nisan 5785, night".
std::string SeeingName(const NetuniDay& seeing, ReasonLanguage language);

}  // namespace zirvan
