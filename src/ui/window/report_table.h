// The window's two report tables (the list view ListSee and the day details ListNetuniDay) are
// plain QTableWidgets rebuilt on each refresh. What they share lives here: how such a table is
// made, how a cell is set, how the columns share a fixed width, and the tool tips of the texts
// that still do not fit.
#pragma once

#include <qnamespace.h>
#include <QString>
#include <QStringList>
#include <vector>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace zirvan::ui {

// A read-only report table named name: grid lines, no row headers, whole-row selection of one
// row at most, single-line cells, rows 18 pixels high, the given column titles.
QTableWidget* MakeReportList(QWidget* parent, const char* name, const QStringList& columns);

// A cell of a report table. A Hebrew text is set against the right edge in either language
// set; any other text follows the table's direction.
QTableWidgetItem* ReportCell(const QString& text, bool hebrew);

// The width a column needs to show its widest text in full, its title included.
int NaturalColumnWidth(const QTableWidget* table, int column);

// Shares available pixels among the shown columns of table. Each column first gets a least
// width (a few letters, or less when its texts are shorter); then, in the order of priority,
// each column in turn grows to its natural width while pixels remain. Returns the pixels left
// once every column is whole (0 when some column is cut). Columns missing from priority keep
// their width; hidden columns take nothing.
int FitColumns(QTableWidget* table, const std::vector<int>& priority, int available);

// The pixels a report table of width pixels has for its columns, a vertical scroll bar
// reserved whether it shows or not (a list that grows then keeps its columns).
int ColumnRoom(const QTableWidget* table, int width);

// The role of a cell's note: a text its tool tip always shows, under the cell's whole text when
// that text is cut.
inline constexpr int kCellNoteRole = Qt::UserRole + 1;

// Whether text in font is wider than the room a cell of width pixels gives it.
bool TextIsCut(const QTableWidget* table, const QTableWidgetItem& item, int width);

// Every cell of columns [0, columnCount) whose text is cut at its column's width gets its whole
// text as a tool tip, and loses it when it fits again; so does every column title. A cell with a
// note (kCellNoteRole) always shows the note in its tool tip, under the whole text when cut.
void TipCutTexts(QTableWidget* table, int columnCount);

// TipCutTexts runs again whenever a column of table is resized (by the user or by FitColumns).
void KeepCutTextsTipped(QTableWidget* table, int columnCount);

// The first selected row of table, or -1 when none is selected.
int SelectedRow(const QTableWidget* table);

}  // namespace zirvan::ui
