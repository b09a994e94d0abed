// Dilug by interval: the interval between seeings grows, or shrinks, by the same number of days
// each time (intervals of 26, 28, 30 and 32 days make a dilug of 2).
//
// Kind 12 ("דילוג להפלגה") at level 1; kind 7 ("סירוג ודילוג") at higher levels, where every n-th
// seeing is compared. The entries get their final status here; the confirmation does not
// examine these kinds.
#include <algorithm>
#include <cstdint>

#include "engine/rules.h"

namespace zirvan {

namespace {

// A run of seeings whose interval deltas are equal.
struct DeltaRun {
    int32_t delta = 0;   // the common delta
    int32_t onah = 0;    // onah of the seeing that began it
    int32_t begin = -1;  // index of the seeing that began it
    int64_t length = 0;  // seeings in it; 0 for an empty run
};

}  // namespace

void FindIntervalDilug(Reckoning& reckoning, int level, int first) {
    const ListDays& seeings = reckoning.SeeingList;
    if (level < 1) {
        return;
    }
    const int32_t kind = level == 1 ? VesetIntervalDilug : VesetAlternatingIntervalDilug;
    const int64_t count = seeings.Count();
    // Each offset is scanned on its own; an offset at or past the end scans nothing.
    const int64_t lastOffset = std::min<int64_t>(level, count) - 1;
    for (int64_t s = std::max(first, 0); s <= lastOffset; ++s) {
        DeltaRun run;
        for (int64_t i = s; i < count; i += level) {
            const NetuniDay& seeing = seeings[static_cast<int>(i)];
            const int32_t e = seeing.IntervalDelta;
            if (run.length > 0 && e == run.delta && seeing.Onah == run.onah && e != 0) {
                // The run goes on; the third seeing fixes it, a longer run adds nothing more.
                ++run.length;
                if (run.length == 3) {
                    AddExpectedDay(reckoning.FixedVestotList, run.delta, kind, StFixed, seeing,
                                   static_cast<int32_t>(i), level);
                }
            } else if (run.length == 2 && seeing.Onah == run.onah && e > 0 && e < run.delta &&
                       int64_t{run.delta} - e < seeing.SeeingLength) {
                // A seeing that came early, while the day the dilug pointed to still fell within
                // its flow: fixed with an open source, counted from the seeing that began the run.
                AddExpectedDay(reckoning.FixedVestotList, run.delta, kind, StFixedOpen,
                               seeings[run.begin], run.begin, level);
                run.length = 3;
            } else {
                run.delta = e;
                run.onah = seeing.Onah;
                run.begin = static_cast<int32_t>(i);
                run.length = 1;
            }
        }
    }
}

}  // namespace zirvan
