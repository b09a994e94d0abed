// The onot of the rows of an imported table that give the time of a seeing.
//
// Such a row gives the date and the time on the clock at her place (storage/seeings_table.h).
// Where the clock decides (place/onah_clock.h), the row takes the onah and the Hebrew day the
// clock gives: a seeing after sunset moves to the night of the next day. Where it does not
// decide, the row is left for her to choose: within the margin of sunset or sunrise, where the
// sun does not both rise and set that day, without a place, and where the table names another
// onah than the clock's. Such a row has no onah given until she chooses one, so that no
// import matches it with a seeing of the list before she has.
#pragma once

#include <cstdint>
#include <vector>

#include "place/onah_clock.h"
#include "storage/seeings_table.h"

namespace zirvan::place {

struct RowClock {
    enum State {
        NoTime,     // the row gives no time: its onah is the table's
        FromClock,  // the clock decided the onah (and the day) of the row
        ToChoose,   // she chooses the onah
    };
    int Line = 0;  // the row's line, as TableSeeing::Line
    State Answer = NoTime;
    OnahProposal Proposal;   // for a row with a time, at a place
    bool NoPlace = false;    // a row with a time, and no place is set
    int32_t TableOnah = -1;  // the onah the table names, or -1: where a row to choose starts
    int32_t CivilDay = 0;    // the date on the clock
    int32_t Time = kNoTime;  // minutes after midnight on the clock
};

// Sets the day and onah of each seeing with a time that the clock decides, and marks those
// she chooses (OnahGiven false); one answer per seeing, in their order. place may be null.
std::vector<RowClock> OnotFromTheClock(std::vector<TableSeeing>& seeings, const Place* place,
                                       int marginMinutes);

// The Hebrew day of a row to choose when she chooses onah: the day of its date, or, for the
// night, the next day when the time is that evening's (near sunset, or after midday where the
// sun gives no answer), the night that began it otherwise.
int32_t DayOfChosenOnah(const RowClock& row, int32_t onah);

}  // namespace zirvan::place
