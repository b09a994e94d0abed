#include "engine/confirm/turns.h"

#include <algorithm>
#include <cstdint>

#include "engine/rules.h"

namespace zirvan {

namespace {

// A new-month seeing counts only when it lies more than 28 days after the last hit.
constexpr int64_t kNewMonthQuietDays = 28;
constexpr int64_t kMissedMonthDays = 29;

int StartOfWalk(const NetuniDay& entry) {
    return entry.SourceIndex < 0 ? 0 : entry.SourceIndex;
}

// The kind of a match as FindDayMatch numbers it.
MatchKind KindOfNumber(int match) {
    return match == 1 ? MatchKind::Exact : match == 2 ? MatchKind::Open : MatchKind::None;
}

}  // namespace

IntervalSearch IntervalTurns::SearchOf(const DefinitionsRecord& definitions) {
    // Open matches are sought when fixing from an open flow is on (the option off).
    return {.open = definitions.V_DistanceOff == 0,
            .sum = definitions.PithTauva == 1,
            .noAdvance = true};
}

IntervalTurns::IntervalTurns(const RegularSeeings& regular, const DefinitionsRecord& definitions,
                             const NetuniDay& entry)
    : regular_(regular),
      definitions_(definitions),
      search_(SearchOf(definitions)),
      weekly_(entry.VesetKind == VesetWeekly),
      interval_(entry.Interval),
      level_(entry.Level),
      step_(ConfirmationStep(entry)),
      next_(StartOfWalk(entry)),
      day_(entry.DayNumber) {}

bool IntervalTurns::Next(IntervalTurn& turn) {
    const ListDays& seeings = regular_.List();
    if (next_ >= seeings.Count()) {
        return false;
    }
    turn = IntervalTurn{};
    turn.start = next_;
    if (weekly_) {
        turn.expected = day_;
        int match = 0;
        const int f = FindDayMatch(day_, next_, 1, seeings, match, 0, 1);
        if (f >= 0) {
            turn.found = {f, KindOfNumber(match)};
        }
        day_ += interval_ - 1;
    } else {
        turn.found = FindIntervalIn(regular_, interval_, next_, level_, search_, definitions_);
    }
    turn.seeing = std::max(turn.found.index, turn.start);
    next_ = regular_.Next(turn.seeing, step_);
    return true;
}

MonthSearch DateTurns::SearchOf(int32_t months, bool open) {
    return {.months = months, .open = open, .pastFlow = !open, .noAdvance = true};
}

DateTurns::DateTurns(const RegularSeeings& regular, MonthMoves& moves,
                     const DefinitionsRecord& definitions, const NetuniDay& entry)
    : regular_(regular),
      moves_(moves),
      open_(definitions.V_date == 1),
      onah_(entry.Onah),
      months_(entry.Interval),
      step_(ConfirmationStep(entry)),
      next_(StartOfWalk(entry)),
      sought_(RecordDate(entry)) {}

bool DateTurns::Next(DateTurn& turn) {
    const ListDays& seeings = regular_.List();
    if (next_ >= seeings.Count()) {
        return false;
    }
    turn = DateTurn{};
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

    const int f = turn.found.index;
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

NewMonthTurns::NewMonthTurns(const ListDays& seeings, const NetuniDay& entry)
    : seeings_(seeings),
      level_(ConfirmationStep(entry)),
      step_(entry.Interval),
      own_(RecordDate(entry)),
      next_(std::max<int64_t>(int64_t{entry.SourceIndex} - 3 * int64_t{ConfirmationStep(entry)},
                              0)) {}

int64_t NewMonthTurns::Next(bool& hit) {
    for (; next_ < seeings_.Count(); next_ += level_) {
        const int64_t i = next_;
        const NetuniDay& seeing = seeings_[static_cast<int>(i)];
        if (int64_t{seeing.DayNumber} <= lastHit_ + kNewMonthQuietDays) {
            continue;  // within a month of the last hit: passed over
        }
        hit = false;
        if (seeing.NewMonth == 1) {
            // The gap is measured from the seeing before this one while a run is going on,
            // else from the veset's own date.
            const HDate from =
                hits_ != 0 && i != 0 ? RecordDate(seeings_[static_cast<int>(i - 1)]) : own_;
            const int64_t gap = from.MonthsBetween(RecordDate(seeing));
            // A step of 0 months is a multiple only of a gap of 0.
            hit = hits_ == 0 ? (step_ == 0 ? gap == 0 : gap % step_ == 0) : gap == step_;
        }
        if (hit) {
            ++hits_;
            lastHit_ = seeing.DayNumber;
        } else {
            lastHit_ += kMissedMonthDays;
            hits_ = 0;
        }
        next_ += level_;
        return i;
    }
    return -1;
}

}  // namespace zirvan
