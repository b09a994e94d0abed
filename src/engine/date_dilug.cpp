// Dilug by date: each seeing comes the same number of Hebrew months and the same number of days
// of the month after the previous one (1 Nisan, 3 Iyar, 5 Sivan is a step of one month and two
// days).
//
// First every seeing but the first receives its month gap and day step from the seeing before
// it; then three equal steps in a row make an entry of kind 13 ("דילוג לתאריך") at level 1 or
// kind 8 ("סירוג ודילוג לתאריך") at higher levels. The entries get their final status here and
// are shown in the fixed-vestot view only: no day to keep is made from them.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "definitions/definitions.h"
#include "engine/rules.h"

namespace zirvan {

namespace {

// Month gap and day step of every seeing from the one before it, whatever their kinds. Two
// seeings less than 40 days apart that the month count puts two or more months apart are
// counted one month apart, with the days carried across the end of the earlier month.
void ComputeDateSteps(ListDays& seeings) {
    HDate previous;
    previous.SetFromDayNumber(seeings[0].DayNumber, false);
    for (int i = 1; i < seeings.Count(); ++i) {
        NetuniDay& seeing = seeings[i];
        int64_t gap = MonthsToRecord(seeing, previous);
        int64_t step = int64_t{seeing.HebDay} - previous.Day;
        if (gap > 1 && int64_t{seeing.DayNumber} - previous.DayNumber < 40) {
            gap -= 1;
            step = int64_t{seeing.HebDay} + previous.MonthLength(previous.Month, previous.Year) -
                   previous.Day;
        }
        seeing.MonthGap = ClampToInt32(gap);
        seeing.DayStep = ClampToInt32(step);
        previous.SetFromDayNumber(seeing.DayNumber, false);
    }
}

// The gaps and steps depend on nothing but the date fields of the seeings, and a recomputation
// prepares the same seeings once for every level. The reckoning keeps the last preparation with
// the date fields it was made from, and it is written back while they are unchanged, so that
// the dates are converted once per recomputation instead of once per level.
void PrepareDateSteps(ListDays& seeings, std::vector<PreparedDateStep>& rows) {
    const auto count = static_cast<size_t>(seeings.Count());
    bool unchanged = rows.size() == count;
    for (size_t i = 0; unchanged && i < count; ++i) {
        const NetuniDay& s = seeings[static_cast<int>(i)];
        unchanged = rows[i].dayNumber == s.DayNumber && rows[i].hebDay == s.HebDay &&
                    rows[i].hebMonth == s.HebMonth && rows[i].hebYear == s.HebYear;
    }
    if (unchanged) {
        for (size_t i = 1; i < count; ++i) {
            seeings[static_cast<int>(i)].MonthGap = rows[i].monthGap;
            seeings[static_cast<int>(i)].DayStep = rows[i].dayStep;
        }
        return;
    }
    ComputeDateSteps(seeings);
    rows.clear();
    for (size_t i = 0; i < count; ++i) {
        const NetuniDay& s = seeings[static_cast<int>(i)];
        rows.push_back({s.DayNumber, s.HebDay, s.HebMonth, s.HebYear, s.MonthGap, s.DayStep});
    }
}

// A run of seeings with one month gap and one day step.
struct StepRun {
    int32_t dayStep = 0;
    int32_t monthGap = 0;
    int32_t onah = 0;  // onah of the seeing that began it: later seeings may be in it or after it
    int64_t length = 0;
};

}  // namespace

void FindDateDilug(Reckoning& reckoning, int level, int first) {
    if (reckoning.SeeingList.Count() < 4) {
        return;
    }
    PrepareDateSteps(reckoning.SeeingList, reckoning.preparedDateSteps_);
    FindDateDilugPrepared(reckoning, level, first);
}

void FindDateDilugPrepared(Reckoning& reckoning, int level, int first) {
    const ListDays& seeings = reckoning.SeeingList;
    if (seeings.Count() < 4 || level < 1) {
        return;
    }
    const int32_t kind = level == 1 ? VesetDateDilug : VesetAlternatingDateDilug;
    const int64_t count = seeings.Count();
    const int64_t lastOffset = std::min<int64_t>(level, count) - 1;
    for (int64_t s = std::max(first, 0); s <= lastOffset; ++s) {
        StepRun run;
        for (int64_t i = s; i < count; i += level) {
            const NetuniDay& seeing = seeings[static_cast<int>(i)];
            const int32_t d = seeing.DayStep;
            const int32_t g = seeing.MonthGap;
            if (d == run.dayStep && g == run.monthGap && seeing.Onah >= run.onah && d != 0) {
                // The run goes on; the third step fixes it, a longer run adds nothing more. A
                // step of 0 is the plain date veset, never a dilug.
                ++run.length;
                if (run.length == 3) {
                    AddExpectedDay(reckoning.FixedVestotList, -1, kind, StFixed, seeing,
                                   static_cast<int32_t>(i), level);
                }
            } else if (run.length == 2 && reckoning.Definitions.V_date == 1 && d > 0 &&
                       d < run.dayStep && int64_t{run.dayStep} - d < seeing.SeeingLength &&
                       seeing.Onah <= run.onah) {
                // The third seeing came a little early, in the same or an earlier onah, and was
                // still flowing on the day the dilug pointed to.
                AddExpectedDay(reckoning.FixedVestotList, -1, kind, StFixedOpen, seeing,
                               static_cast<int32_t>(i), level);
                run.length = 3;
            } else {
                run.onah = seeing.Onah;
                run.monthGap = g;
                run.dayStep = d;
                run.length = 1;
            }
        }
    }
}

}  // namespace zirvan
