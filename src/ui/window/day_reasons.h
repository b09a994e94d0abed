// The reasons shown in the day details, and the seeings a selected day rests on.
//
// The day details list, for the selected date, the rows DayDetailsRows gives (views/month_grid.h):
// for each kept onah of the date the days to keep that keep it on their own, or, for an onah kept
// only as Or Zarua, those whose Or Zarua it is. DayReasonRows gives the reason of each of those
// rows, in the same order, from ExplainReckoning (engine/reasons.h): a record's own reason, or
// for an Or Zarua row the Or Zarua of the kept onah it stands before with that onah's seeings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reasons.h"
#include "engine/reckoning.h"

class QTableWidget;

namespace zirvan::ui {

struct DayReasonRow {
    std::string Text;
    std::vector<int> Seeings;  // indexes into SeeingList
};

// One row per row of DayDetailsRows(reckoning.KeepingDaysList, reckoning.Definitions,
// dayNumber), in its order: both are made from the same DayDetailKeepers. A row that several
// days to keep share gives the reason of each, one a line (an Or Zarua row first says what it
// is), and the seeings of them all. The reasons are read only when the day has rows, from those
// kept beside the reckoning (KeepingReasonsOf): explained once after each recomputation.
std::vector<DayReasonRow> DayReasonRows(const Reckoning& reckoning, int64_t dayNumber,
                                        ReasonLanguage language);
// The same from the reasons of the reckoning explained already (ExplainReckoning).
std::vector<DayReasonRow> DayReasonRows(const Reckoning& reckoning, int64_t dayNumber,
                                        const ReckoningReasons& reasons, ReasonLanguage language);
// The same from the reasons of the days to keep alone (KeepingReasonsOf).
std::vector<DayReasonRow> DayReasonRows(const Reckoning& reckoning, int64_t dayNumber,
                                        const std::vector<Reason>& keepingReasons,
                                        ReasonLanguage language);

// The seeings any of the rows rests on, ascending, each once.
std::vector<int> SeeingsOfRows(const std::vector<DayReasonRow>& rows);

// Marks the rows of the seeings view at the given indexes (a tinted background and bold
// text) and clears the mark from every other row.
void MarkSeeingRows(QTableWidget* seeingsView, const std::vector<int>& seeings);

// The colour of a marked seeing row.
inline constexpr unsigned kMarkedSeeingRgb = 0xfff2b3;

}  // namespace zirvan::ui
