// The turns of a fixed veset read for its reason: the walkers of the confirmation
// (engine/confirm/turns.h), each turn with how its search found the seeing and the options that
// steer it; the run of three that fixed the veset and the misses that uprooted it.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "calendar/hdate.h"
#include "engine/confirm/turns.h"
#include "engine/reasons/parts.h"
#include "engine/rules.h"

namespace zirvan::reasons {

// The options whose fields are set the other way.
DefinitionsRecord Flipped(const DefinitionsRecord& definitions, DefinitionOption option) {
    DefinitionsRecord other = definitions;
    int32_t& field = other.*(OptionRow(option).member);
    field = field == 0 ? 1 : 0;
    return other;
}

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

    // The definitions with each option that steers the search set the other way.
    struct Other {
        DefinitionOption option;
        DefinitionsRecord definitions;
        IntervalSearch search;
    };
    std::vector<Other> others;
    if (!weekly) {
        for (const DefinitionOption option :
             {DefinitionOption::V_DistanceOff, DefinitionOption::PithTauva,
              DefinitionOption::KavuaBigAfterSamll}) {
            const DefinitionsRecord other = Flipped(definitions, option);
            others.push_back({option, other, IntervalTurns::SearchOf(other)});
        }
    }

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
        // The search of the turn with each option that steers it set the other way.
        for (const Other& other : others) {
            const Found g = FindIntervalIn(regular, entry.Interval, c, entry.Level, other.search,
                                           other.definitions);
            if (g.kind != found.kind || (found.kind != MatchKind::None && g.index != found.index)) {
                turn.flipped.push_back(other.option);
            }
            if (g != found) {
                AddFlip(walk.searchFlips, other.option);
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

bool WalksAlike(const RegularSeeings& regular, MonthMoves& moves,
                const DefinitionsRecord& definitions, const NetuniDay& entry,
                const std::vector<Turn>& turns) {
    const int32_t kind = entry.VesetKind;
    size_t t = 0;
    // Whether the next turn of turns compares seeing and meets the veset as how says.
    const auto alike = [&turns, &t](int seeing, MatchHow how) {
        if (t >= turns.size() || turns[t].seeing != seeing || turns[t].how != how) {
            return false;
        }
        ++t;
        return true;
    };
    if (IsIntervalKind(kind)) {
        IntervalTurns walk(regular, definitions, entry);
        for (IntervalTurn step; walk.Next(step);) {
            if (!alike(step.seeing, HowOf(step.found.kind))) {
                return false;
            }
        }
        return t == turns.size();
    }
    if (kind == VesetDate || kind == VesetAlternatingDate) {
        DateTurns walk(regular, moves, definitions, entry);
        for (DateTurn step; walk.Next(step);) {
            const MatchHow how = step.met == DateMet::OnDate   ? MatchHow::Exact
                                 : step.met == DateMet::Missed ? MatchHow::Missed
                                                               : MatchHow::Open;
            if (!alike(step.seeing, how)) {
                return false;
            }
        }
        return t == turns.size();
    }
    return SameTurns(WalkFixedVeset(regular, moves, definitions, entry).turns, turns);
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

}  // namespace zirvan::reasons
