// The day details ListNetuniDay, below the grid: for the selected date, one row per row of
// DayDetailsRows (views/month_grid.h), with the times of the row's onah at the user's place and
// the row's reason (ui/window/day_reasons.h). The window fills it when a cell is selected.
// While rows lie below what the pane shows, a line over its bottom edge (the label MoreRows)
// says how many: the pane is low, and a row out of sight must not pass for no row.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "place/place.h"
#include "ui/window/day_reasons.h"
#include "views/month_grid.h"

class QTableWidget;
class QWidget;

namespace zirvan::ui {

// The columns of the day details, in order.
enum DetailsColumn {
    DetailsKind = 0,
    DetailsOna,
    DetailsStatus,
    DetailsDistance,
    DetailsTimes,   // the onah's start and end at the user's place; hidden without a place
    DetailsReason,  // wraps, and takes the width the others leave
    DetailsColumnCount
};

// The day details table, named ListNetuniDay, empty, width pixels wide. Whenever it is resized
// its columns share its width again and its rows grow to their texts.
QTableWidget* MakeDayDetails(QWidget* parent, int width);

// Puts the rows of dayNumber into details in place of what it held: kind, onah, status and
// distance, and the times of the onah at the place at (the column hidden when there is none),
// then sizes the columns.
void FillDayDetails(QTableWidget* details, const std::vector<DetailRow>& rows, int64_t dayNumber,
                    const std::optional<place::Place>& at);

// Sets the reason of each row, in the order of the rows (extra reasons are dropped), each
// with its whole text as its tool tip; the rows grow to their reasons and the table is
// scrolled to its top. hebrew: the reasons are in Hebrew and are set against the right edge.
void ShowReasons(QTableWidget* details, const std::vector<DayReasonRow>& reasons, bool hebrew);

// The columns but the reason fit their texts (the kind first), leaving the reason at least
// 200 pixels; the reason takes what is left of the table's width beside its scroll bar.
void SizeDetailsColumns(QTableWidget* details);

// The rows of details below the bottom of its view, wholly or in part, as it is scrolled now.
int RowsBelowView(const QTableWidget* details);
// Shows "N more" over the bottom of the view while RowsBelowView is N > 0, else hides it. Runs
// again whenever the table is scrolled or its rows change.
void ShowMoreRows(QTableWidget* details);

}  // namespace zirvan::ui
