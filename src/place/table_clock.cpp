#include "place/table_clock.h"

namespace zirvan::place {

std::vector<RowClock> OnotFromTheClock(std::vector<TableSeeing>& seeings, const Place* place,
                                       int marginMinutes) {
    std::vector<RowClock> rows;
    rows.reserve(seeings.size());
    for (TableSeeing& seeing : seeings) {
        RowClock row;
        row.Line = seeing.Line;
        row.CivilDay = seeing.DayNumber;
        row.Time = seeing.Time;
        row.TableOnah = seeing.OnahGiven ? seeing.Onah : -1;
        if (seeing.Time == kNoTime) {
            rows.push_back(row);
            continue;
        }
        row.Answer = RowClock::ToChoose;
        if (place == nullptr) {
            row.NoPlace = true;
        } else {
            row.Proposal = ProposeOnah(seeing.DayNumber, seeing.Time / 60, seeing.Time % 60, *place,
                                       marginMinutes);
            const bool decided = row.Proposal.Answer == OnahProposal::Decided;
            if (decided && (row.TableOnah < 0 || row.TableOnah == row.Proposal.Onah)) {
                row.Answer = RowClock::FromClock;
                seeing.DayNumber = static_cast<int32_t>(row.Proposal.DayNumber);
                seeing.Onah = row.Proposal.Onah;
                seeing.OnahGiven = true;
            }
        }
        if (row.Answer == RowClock::ToChoose) {
            seeing.OnahGiven = false;
            seeing.Onah = 0;
        }
        rows.push_back(row);
    }
    return rows;
}

int32_t DayOfChosenOnah(const RowClock& row, int32_t onah) {
    if (onah != 0) {
        return row.CivilDay;
    }
    bool evening = row.Time >= 12 * 60;
    if (row.Proposal.Answer == OnahProposal::NearSunset) {
        evening = true;
    } else if (row.Proposal.Answer == OnahProposal::NearSunrise) {
        evening = false;
    } else if (row.Proposal.SunKnown) {
        // The table named another onah than the clock's: the night nearest the time.
        evening =
            row.Proposal.Seen >= row.Proposal.Sunset ||
            (row.Proposal.Seen > row.Proposal.Sunrise &&
             row.Proposal.Seen - row.Proposal.Sunrise > row.Proposal.Sunset - row.Proposal.Seen);
    }
    return evening ? row.CivilDay + 1 : row.CivilDay;
}

}  // namespace zirvan::place
