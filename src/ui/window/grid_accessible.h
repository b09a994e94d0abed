// The month grid as a screen reader sees it: a table whose children are its 42 cells (49 in a
// month of six weeks), the
// weekday names first, then the days, each row from Sunday (at the right) on. A cell's name is
// what the grid's CellName answers; the selected cell is the one with the focus, and each move
// of the selection is announced while the grid has the focus.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace zirvan::ui {

class TDrawGrid;

// The accessible interface of the grid, for Qt's accessibility factory.
QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object);

// The index among the grid's accessible children of cell (column, row).
int AccessibleIndexOfCell(int column, int row);

// Tells the screen reader that the selected cell of grid changed.
void AnnounceSelectedCell(TDrawGrid* grid);
// Tells the screen reader that the grid's sixth week was shown (its seven cells are new) or
// is about to go: called after the grid has its seven rows, or before it loses them.
void AnnounceSixthWeek(TDrawGrid* grid, bool shown);

}  // namespace zirvan::ui
