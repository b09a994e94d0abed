// The onot to keep, one by one: what the grid marks, as a list of onot with their kinds.
//
// Each day to keep keeps its own onah, except that it is silent when its status is exactly
// cancelled and cancelled on the same date. With the whole-day average onah (OnaBenonitAllDay)
// the average onot of day 30 and 31 keep both onot of their day. With Or Zarua each kept day
// onah also keeps the night before it, and each kept night (onah 0) the day onah of the date
// before; such an onah is listed as Or Zarua of the kind it precedes, unless a day to keep
// keeps it on its own.
#pragma once

#include <cstdint>
#include <vector>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"

namespace zirvan {

struct KeptOnah {
    int64_t DayNumber = 0;  // the Hebrew day, by the civil date of its daylight
    int32_t Onah = 0;       // 0 night, 1 day
    int32_t VesetKind = 0;  // the kind of the day to keep that keeps it (KindName)
    int32_t Status = 0;     // that day's status bits
    bool OrZarua = false;   // the onah before a kept onah of VesetKind
    int32_t Entry = -1;     // the index in the list of the day to keep that keeps it
    bool operator==(const KeptOnah&) const = default;
};

// The kept onot of the days fromDay .. toDay - 1, by day, night before day, own onot before Or
// Zarua, then by kind; one per day, onah, kind and Or Zarua flag (the first day to keep in the
// list gives the status and the Entry).
std::vector<KeptOnah> KeptOnot(const ListDays& keeping, const DefinitionsRecord& definitions,
                               int64_t fromDay, int64_t toDay);

}  // namespace zirvan
