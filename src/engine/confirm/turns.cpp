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
