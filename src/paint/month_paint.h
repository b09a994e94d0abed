// The painting of the month grid, shared by the window and the printed page.
//
// Everything is drawn in the window's pixels: cells of kCellWidth x kCellHeight with lines of
// kGridLineWidth between them, as CellRect places them. A page scales the painter to its own
// resolution first, so text and shapes stay sharp there; on the screen the marks are the
// pictures of icons.h, on a page the same marks drawn as shapes.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <functional>

#include "views/month_grid.h"

class QFont;
class QPaintDevice;
class QPainter;

namespace zirvan::ui {

// Where a cell is painted: the window, or a page (a printer or a PDF file).
enum class PaintTarget { Screen, Page };

// The rows of a grid and their heights: the header row's and each week's, in the window's pixels.
struct GridRows {
    int Count = kFiveWeekRows;  // the header row and the weeks: kFiveWeekRows or kGridRows
    int HeaderHeight = kCellHeight;
    int CellHeight = kCellHeight;
};

// The rows of a grid of count rows within height pixels: every row kCellHeight high where they
// fit, as five weeks always do; six weeks that do not fit take a header row of kShortHeader and
// share the rest, never less than kLeastCellHeight a week (below that they are cut).
inline constexpr int kShortHeader = 30;
inline constexpr int kLeastCellHeight = 50;
GridRows GridRowsIn(int count, int height);

// The rectangle of cell (column, row), the size of the whole grid with its lines, and the cell
// under a point (false when the point is on no cell).
QRect CellRect(int column, int row, const GridRows& rows = {});
QSize GridSize(const GridRows& rows = {});
bool CellAtPoint(const QPoint& point, const GridRows& rows, int& column, int& row);

// The colours of the grid: its lines, the header row, day cells and the selected cell.
struct GridLook {
    QColor Lines = QColor(192, 192, 192);
    QColor Header;
    QColor Day = Qt::white;
    QColor Selected;
    GridCell Selection{-1, -1};  // a cell outside the grid: none shown selected
    GridRows Rows;               // five weeks of cells kCellHeight high unless set
};

// Paints the lines and the background of every cell of look.Rows, then calls paintCell for each
// cell with the painter clipped to the cell (its state is restored after each call).
void PaintGrid(
    QPainter& painter, const GridLook& look,
    const std::function<void(QPainter&, int column, int row, const QRect& cell)>& paintCell);

// The pixels kept clear at each side of a cell's texts.
inline constexpr int kCellTextMargin = 2;

// The size, in the window's pixels, of the letters of every cell of the grid: the largest up
// to 13 at which every text a cell can show in the language and locale in force (the weekday
// names, the Hebrew day texts of every month, the civil dates of a whole year) is no wider than
// a cell less its margins, in font measured on device (a printer's text is as wide as its own
// metrics say, not the screen's). One size for all cells, so the grid does not change its
// letters from row to row or from month to month; never below 7.
int CellTextPixelSize(const QFont& font, QPaintDevice* device);

// Paints what a cell shows into its rectangle over its background: a header cell's weekday
// name; a day cell's gradient, the dashed line between night (right) and day (left), the seeing
// mark, the keeping marks, the Hebrew date at the top and the civil date at the bottom.
void PaintCell(QPainter& painter, const QRect& cell, const CellContent& content,
               PaintTarget target);

}  // namespace zirvan::ui
