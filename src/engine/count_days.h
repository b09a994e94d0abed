// The days a calendar marks for the counts (engine/count.h): the day of the hefsek, or while
// none is taken its earliest day; the seven clean days, numbered 1 to 7; and the night of
// immersion. A count that was ended (broken, or ended by the next seeing) marks only its days
// before the day it ended: from that day on the count after it speaks. One mark a day, that of
// the newest count that marks it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/count.h"

namespace zirvan {

enum class CountDayKind : int32_t { Hefsek, EarliestHefsek, CleanDay, ImmersionNight };

struct CountDay {
    int64_t DayNumber = 0;  // the Hebrew day; for the night of immersion the day whose night it is
    CountDayKind Kind = CountDayKind::Hefsek;
    int32_t CleanDay = 0;   // 1..7 for a clean day, else 0
    std::size_t Count = 0;  // the index of its count
    bool operator==(const CountDay&) const = default;
};

// The marked days of counts from..to - 1, in date order.
std::vector<CountDay> CountDays(std::span<const Count> counts, int64_t from, int64_t to);

}  // namespace zirvan
