// The turns of the confirmation of a fixed veset: from the veset's seeing on, every seeing a
// level on is compared with what the veset expects, and each turn says which seeing was compared
// and whether it met the veset. One walker for each kind of confirmation: the haflagah (kinds 1,
// 3 and 10), the date (kinds 2 and 6) and the new month (kind 14). The confirmation counts the
// turns into the veset's status and indexes; the reasons read the same turns to show how the
// veset was reckoned.
//
// For example, six seeings 29, 29, 29, 31 and 29 days apart and a haflagah of 29 days counted
// from the second: the turns are the seeings 1, 2 and 3 (Exact), 4 (None: its haflagah is
// longer) and 5 (Exact); the third exact one fixes the veset (FixedIndex 3), and the miss after
// it does not uproot it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "calendar/hdate.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/rule_lookups.h"
#include "engine/rules.h"

namespace zirvan {

// The step from one seeing compared to the next, in regular seeings: the veset's level, at least 1.
inline int ConfirmationStep(const NetuniDay& entry) {
    return entry.Level < 1 ? 1 : entry.Level;
}

// A turn of the haflagah walk.
struct IntervalTurn {
    int start = -1;   // the seeing the turn's search began at
    Found found;      // what the search found, the kind None when it missed
    int seeing = -1;  // the seeing of the turn: the one found when after start, else start
    // A weekly veset: the day expected; INT64_MIN for a haflagah, which expects no one day.
    int64_t expected = INT64_MIN;
};

// The haflagah walk: from the veset's seeing (SourceIndex, the first seeing when none), the
// interval sought at each turn exactly, within an open flow when fixing from one is allowed
// (V_DistanceOff off), by a sum of haflagot (PithTauva) and past shorter ones between
// (KavuaBigAfterSamll); a weekly veset's day moved on by its interval each turn and sought within
// a flow whatever the options. The seeings and the definitions must outlive the walk.
class IntervalTurns {
  public:
    IntervalTurns(const RegularSeeings& regular, const DefinitionsRecord& definitions,
                  const NetuniDay& entry);
    // The next turn; false at the end.
    bool Next(IntervalTurn& turn);
    // How the walk's haflagah search seeks under the definitions.
    static IntervalSearch SearchOf(const DefinitionsRecord& definitions);

    // Where the walk stands: the seeing its next turn starts at (the count of the seeings at the
    // end) and, for a weekly veset, the day that turn expects (INT64_MIN for a haflagah). Two
    // walks of one interval, level and kind that stand alike take the same turns from there on.
    struct Place {
        int seeing;
        int64_t day;
        bool operator==(const Place&) const = default;
    };
    Place Where() const { return {next_, weekly_ ? day_ : INT64_MIN}; }

  private:
    const RegularSeeings& regular_;
    const DefinitionsRecord& definitions_;
    IntervalSearch search_;
    bool weekly_;
    int64_t interval_;
    int level_;  // the entry's own level, as the search takes it
    int step_;
    int next_;
    int64_t day_;  // the weekly veset's expected day
};

// How a seeing met a date veset at its turn: on the date in the veset's onah, within a flow
// still running on the date, on the date in an earlier onah (both when fixing from an open flow
// in veset hachodesh is on, V_date), or not.
enum class DateMet { Missed, OnDate, WithinFlow, EarlierOnah };

// A turn of the date walk.
struct DateTurn {
    int start = -1;   // the seeing the turn's search began at
    HDate sought;     // the date the turn sought
    Found found;      // what the search found, the kind None when it missed
    int seeing = -1;  // the seeing of the turn: the one found when after start, else start
    DateMet met = DateMet::Missed;
};

// The date walk: the veset's date moved on by its step of months each turn, sought from each
// seeing a level on; a move to a month without the day leaves the day number, and the months it
// missed are added to the next move. The seeings must outlive the walk.
class DateTurns {
  public:
    DateTurns(const RegularSeeings& regular, MonthMoves& moves,
              const DefinitionsRecord& definitions, const NetuniDay& entry);
    bool Next(DateTurn& turn);
    // Passes over the turns from here on that must miss at once, their seeing lying after the
    // date they seek, and answers their number (0 when the next turn is not known to). Each
    // would be a miss that moves on by the step (found None, the seeing its start) and moves
    // the date on. Told only for a step of one regular seeing over indexed lookups, a date
    // moved at least once, on a day up to the 29th (no move fails) by 1 to 235 months: then no
    // turn moves the date on by more than 30 days a month, and RegularSeeings::FirstRankAhead
    // tells how long the seeings stay ahead.
    int PassBehind();
    // How the walk's search seeks from a seeing, fixing from an open flow on or off.
    static MonthSearch SearchOf(int32_t months, bool open);

  private:
    const RegularSeeings& regular_;
    MonthMoves& moves_;
    bool open_;  // V_date
    int32_t onah_;
    int32_t months_;
    int step_;
    int next_;
    HDate sought_;
    int64_t extra_ = 0;   // months carried on by moves that found no such day
    bool moved_ = false;  // the date was moved at least once
};

// The turns of the new-month confirmation (kind 14) along one entry: from three steps of its
// level before the veset's seeing, every seeing a level on; one within a month of the last hit
// is passed over, and a miss moves the last hit on by a month. A hit is a seeing on a day of the
// new month a whole step of months on: counted from the veset's own date for the first hit of a
// run, from the seeing before for the next ones.
class NewMonthTurns {
  public:
    NewMonthTurns(const ListDays& seeings, const NetuniDay& entry);
    // The index of the next seeing compared, with whether it met the pattern; -1 at the end.
    int64_t Next(bool& hit);

  private:
    const ListDays& seeings_;
    int64_t level_;
    int64_t step_;  // months
    HDate own_;
    int64_t next_;
    int hits_ = 0;
    int64_t lastHit_ = -1;  // day number of the last hit
};

// The walks' turns are made inline: the confirmation takes them for every candidate of every
// level, the bulk of a recomputation.

// The kind of a match as FindDayMatch numbers it.
inline MatchKind MatchKindOf(int match) {
    return match == 1 ? MatchKind::Exact : match == 2 ? MatchKind::Open : MatchKind::None;
}

[[gnu::always_inline]] inline bool IntervalTurns::Next(IntervalTurn& turn) {
    const ListDays& seeings = regular_.List();
    if (next_ >= seeings.Count()) {
        return false;
    }
    turn.start = next_;
    if (weekly_) {
        turn.expected = day_;
        int match = 0;
        const int f = FindDayMatch(day_, next_, 1, seeings, match, 0, 1);
        turn.found = f >= 0 ? Found{f, MatchKindOf(match)} : Found{};
        day_ += interval_ - 1;
    } else {
        turn.expected = INT64_MIN;
        turn.found = FindIntervalIn(regular_, interval_, next_, level_, search_, definitions_);
    }
    turn.seeing = std::max(turn.found.index, turn.start);
    next_ = regular_.Next(turn.seeing, step_);
    return true;
}

inline bool DateTurns::Next(DateTurn& turn) {
    const ListDays& seeings = regular_.List();
    if (next_ >= seeings.Count()) {
        return false;
    }
    turn.start = next_;
    turn.sought = sought_;
    turn.found = FindMonthMatchIn(regular_, moves_, sought_, next_, SearchOf(months_, open_));
    turn.seeing = std::max(turn.found.index, turn.start);

    // A failed move leaves the date in the new month with its old day number, which the next
    // turn seeks again; the months it missed are added to the next move.
    if (moves_.AddMonths(sought_, ClampToInt32(int64_t{months_} + extra_), FailIfMissing) < 0) {
        ++extra_;
    } else {
        extra_ = 0;
    }
    moved_ = true;

    const int f = turn.found.index;
    turn.met = DateMet::Missed;
    if (turn.found.kind == MatchKind::Exact && seeings[f].Onah == onah_) {
        turn.met = DateMet::OnDate;
    } else if (open_ && turn.found.kind == MatchKind::Open) {
        turn.met = DateMet::WithinFlow;
    } else if (open_ && turn.found.kind == MatchKind::Exact && seeings[f].Onah < onah_) {
        turn.met = DateMet::EarlierOnah;
    }
    next_ = regular_.Next(turn.seeing, step_);
    return true;
}

inline int DateTurns::PassBehind() {
    const ListDays& seeings = regular_.List();
    if (!moved_ || extra_ != 0 || step_ != 1 || !regular_.Indexed() || months_ < 1 ||
        months_ > RegularSeeings::kMostMonths || sought_.Day < 1 || sought_.Day > 29 ||
        next_ >= seeings.Count()) {
        return 0;
    }
    const int p = regular_.RanksUpTo(next_) - 1;
    if (p < 0 || regular_.AtRank(p) != next_ || seeings[next_].DayNumber <= sought_.DayNumber) {
        return 0;
    }
    // The turn k on from here seeks a day at most sought + 30 months k, and meets the seeing of
    // rank p + k: it misses at once while that seeing's day lies beyond.
    const int count = regular_.RegularCount();
    const int t =
        regular_.FirstRankAhead(p + 1, months_, sought_.DayNumber - 30 * int64_t{months_} * p);
    const int passed = t - p;
    if (t < count) {
        // The date of the turn at rank t: moved on once for each turn passed.
        HDate moved = sought_;
        if (moves_.AddMonths(moved, ClampToInt32(int64_t{months_} * passed), FailIfMissing) < 0) {
            return 0;
        }
        sought_ = moved;
        next_ = regular_.AtRank(t);
    } else {
        next_ = seeings.Count();
    }
    return passed;
}

}  // namespace zirvan
