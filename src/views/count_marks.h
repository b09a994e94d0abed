// The counts as the window shows them: reckoned once for each reckoning of her seeings or change
// of her events, and kept with the days they mark, so that the grid, the day details, the view
// of the counts and the status bar ask and never reckon again.
//
// A day's place in a count is that of the newest count that marks it (engine/count_days.h). A
// question about a day that has not yet come (no clean bedikah on clean day 7 while that day is
// still ahead, or today) is held back until the day has passed: it is no fault yet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/count.h"
#include "engine/count_days.h"

namespace zirvan::ui {

class CountMarks {
  public:
    CountMarks() = default;
    // The counts, oldest first (ReckonCounts), with the days they mark.
    explicit CountMarks(std::vector<Count> counts);

    const std::vector<Count>& Counts() const { return counts_; }
    // The mark of a Hebrew day (for the night of immersion, the day whose night it is).
    std::optional<CountDay> MarkOf(int64_t dayNumber) const;
    // The index of the count she stands in on dayNumber: the newest opened on or before it that
    // did not end or close before it (an immersion on that night or later closes it). None
    // before her first count, and after a count closed by her immersion until the next opens.
    std::optional<std::size_t> CountOn(int64_t dayNumber) const;

  private:
    std::vector<Count> counts_;
    std::map<int64_t, CountDay> days_;
};

// The questions of count that are due on today: all of them, but a missing bedikah of clean day
// 1 or 7 while that day is today or still ahead.
std::vector<CountQuestion> QuestionsDue(const Count& count, int64_t today);

// The events she recorded on dayNumber (an immersion on the night that begins it), in the order
// of the day: the night's immersion, the morning bedikot, the afternoon bedikot, the hefsek.
std::vector<CountEvent> EventsOn(std::span<const CountEvent> events, int64_t dayNumber);

// Where she stands in the count at a moment: the Hebrew day and whether its night is now (the
// evening after sunset, before the civil date turns), with what it means.
enum class CountStage {
    None,              // no count is open
    BeforeHefsek,      // the count is open and waits for its hefsek
    HefsekDay,         // the day of the hefsek
    CleanDay,          // one of the seven clean days (Day says which)
    ImmersionTonight,  // clean day 7 by day, or the night of immersion itself
    ImmersionAhead,    // after clean day 7, the night of immersion moved on to a night after
    ImmersionPassed,   // the night of immersion has passed and no immersion is recorded
};

struct CountStanding {
    CountStage Stage = CountStage::None;
    std::size_t Count = 0;   // the index of the count, when Stage is not None
    int64_t DayOfCount = 0;  // BeforeHefsek: the day of the count, the day it opened 1
    int32_t CleanDay = 0;    // CleanDay and ImmersionTonight by day: 1..7
    bool operator==(const CountStanding&) const = default;
};

// Where she stands on the Hebrew day today (night: its night is now, the sun having set on the
// civil date before).
CountStanding StandingOn(const CountMarks& marks, int64_t today, bool night);

}  // namespace zirvan::ui
