// The owner-drawn month grid: 7 columns of 80 pixels and 6 rows of 70, with 2-pixel lines
// between all cells (7 rows for a month of six weeks), as PaintGrid lays them out
// (month_paint.h), scaled as one to the largest size the widget holds (the same scale both ways,
// so that the letters keep their shape), at the top of the widget and in its middle across. It
// grows and shrinks with the window, never below cells of 80 x 70 pixels of the screen (at a
// scale factor of 2, 40 x 35 of the window's). Row 0 is a fixed header row that cannot be
// selected. The grid keeps only its selected cell; its lines and backgrounds are painted by
// PaintGrid and each cell by the window's cell handler.
#pragma once

#include <QString>
#include <QTransform>
#include <QWidget>
#include <functional>

#include "paint/month_paint.h"
#include "views/month_grid.h"

class QPainter;

namespace zirvan::ui {

class TDrawGrid : public QWidget {
    Q_OBJECT
  public:
    explicit TDrawGrid(QWidget* parent = nullptr);

    // Paints one cell: (painter, column, row, cell rectangle).
    std::function<void(QPainter&, int, int, const QRect&)> DrawCell;
    // What a screen reader reads for a cell (column, row): the weekday name of a header cell,
    // all that a day cell shows in words (grid_accessible.h).
    std::function<QString(int, int)> CellName;
    // The tool tip of a day cell: its name and what its marks mean; empty for none.
    std::function<QString(int, int)> CellTip;

    // The rows shown: kFiveWeekRows, or kGridRows for a month of six weeks (GridRowsOf). A
    // change tells a screen reader that the table has new cells, or fewer, and the layout that
    // the grid needs another height.
    void SetRowCount(int count);
    int RowCount() const { return rowCount_; }
    // The rows at their full heights, before the grid is scaled.
    GridRows Rows() const;
    // The cell rectangle of (column, row) in the widget, as it is painted now.
    QRect CellRect(int column, int row) const;
    // The cell under a point of the widget, or false when the point is on no cell.
    bool CellAt(const QPoint& point, int& column, int& row) const;
    // The scale at which the grid's cells are painted now (1: cells of 80 x 70).
    qreal Scale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    GridCell Selection() const { return selection_; }
    // Makes cell the selected one, with no range test: a cell outside the grid leaves no cell
    // shown selected. Emits nothing.
    void SetSelection(GridCell cell);

  signals:
    // The user selected a day cell with the mouse.
    void SelectCell(int column, int row);
    // A double click, or Enter on the selected day; a click has already selected its cell.
    void DblClick();
    // The keys that move the selected day, which the window turns into a date and a month:
    // Left the next day and Right the day before (Sunday is at the right), Up and Down a week.
    void MoveDays(int days);
    // Page Down the next month, Page Up the month before.
    void MoveMonths(int months);
    // Home: today.
    void GoToToday();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void UserSelects(int column, int row);
    // From the grid's own pixels (PaintGrid's) to the widget's.
    QTransform GridTransform() const;
    GridCell selection_;
    int rowCount_ = kFiveWeekRows;
};

}  // namespace zirvan::ui
