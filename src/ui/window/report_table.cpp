#include "ui/window/report_table.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

namespace zirvan::ui {

namespace {

// The pixels a cell keeps clear on each side of its text, as the item delegate draws it.
int TextMargin(const QTableWidget* table) {
    return table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
}

// The line a cell shares with its neighbour when the grid is shown.
int GridLine(const QTableWidget* table) {
    return table->showGrid() ? 1 : 0;
}

// The font a cell is drawn in: its own (a marked row's bold) over the table's.
QFont CellFont(const QTableWidget* table, const QTableWidgetItem& item) {
    if (item.data(Qt::FontRole).isValid()) {
        return item.font().resolve(table->font());
    }
    return table->font();
}

// The tool tips of one column: its title and its cells.
void TipCutTextsOf(QTableWidget* table, int column) {
    const int width = table->columnWidth(column);
    if (QTableWidgetItem* title = table->horizontalHeaderItem(column)) {
        const bool cut = table->horizontalHeader()->sectionSizeHint(column) > width;
        title->setToolTip(cut ? title->text() : QString());
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem* item = table->item(row, column)) {
            QStringList tip;
            if (TextIsCut(table, *item, width)) {
                tip << item->text();
            }
            const QString note = item->data(kCellNoteRole).toString();
            if (!note.isEmpty()) {
                tip << note;
            }
            item->setToolTip(tip.join(QStringLiteral("\n\n")));
        }
    }
}

}  // namespace

QTableWidget* MakeReportList(QWidget* parent, const char* name, const QStringList& columns) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(18);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next part of the window; the arrows move within it.
    table->setTabKeyNavigation(false);
    table->setShowGrid(true);
    table->setWordWrap(false);
    table->horizontalHeader()->setHighlightSections(false);
    // A column dragged narrower still shows a letter or two and its tool tip.
    table->horizontalHeader()->setMinimumSectionSize(20);
    return table;
}

QTableWidgetItem* ReportCell(const QString& text, bool hebrew) {
    auto* item = new QTableWidgetItem(text);
    if (hebrew) {
        // Hebrew texts read from the right in either language set.
        item->setTextAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    return item;
}

int NaturalColumnWidth(const QTableWidget* table, int column) {
    // The view's own measure of its cells (the first thousand rows around the top), as
    // resizeColumnToContents takes it, and the title's.
    const auto* view = static_cast<const QAbstractItemView*>(table);
    return std::max(view->sizeHintForColumn(column),
                    table->horizontalHeader()->sectionSizeHint(column));
}

int ColumnRoom(const QTableWidget* table, int width) {
    const int scrollBar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    return width - 2 * table->frameWidth() - scrollBar;
}

int FitColumns(QTableWidget* table, const std::vector<int>& priority, int available) {
    const int columns = table->columnCount();
    const int fewLetters = table->fontMetrics().horizontalAdvance(QStringLiteral("www")) +
                           2 * TextMargin(table) + GridLine(table);
    std::vector<int> natural(static_cast<size_t>(columns), 0);
    std::vector<int> width(static_cast<size_t>(columns), 0);
    int rest = available;
    for (int column : priority) {
        if (column < 0 || column >= columns || table->isColumnHidden(column)) {
            continue;
        }
        const auto c = static_cast<size_t>(column);
        natural[c] = NaturalColumnWidth(table, column);
        width[c] = std::min(natural[c], fewLetters);
        rest -= width[c];
    }
    for (int column : priority) {
        if (column < 0 || column >= columns || table->isColumnHidden(column)) {
            continue;
        }
        const auto c = static_cast<size_t>(column);
        const int grow = std::clamp(natural[c] - width[c], 0, std::max(rest, 0));
        width[c] += grow;
        rest -= grow;
    }
    for (int column : priority) {
        if (column >= 0 && column < columns && !table->isColumnHidden(column)) {
            table->setColumnWidth(column, width[static_cast<size_t>(column)]);
        }
    }
    return std::max(rest, 0);
}

bool TextIsCut(const QTableWidget* table, const QTableWidgetItem& item, int width) {
    const QFontMetrics metrics(CellFont(table, item));
    return metrics.horizontalAdvance(item.text()) + 2 * TextMargin(table) + GridLine(table) > width;
}

void TipCutTexts(QTableWidget* table, int columnCount) {
    for (int column = 0; column < std::min(columnCount, table->columnCount()); ++column) {
        TipCutTextsOf(table, column);
    }
}

void KeepCutTextsTipped(QTableWidget* table, int columnCount) {
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, table,
                     [table, columnCount](int column, int, int) {
                         if (column < columnCount) {
                             TipCutTextsOf(table, column);
                         }
                     });
}

int SelectedRow(const QTableWidget* table) {
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : selected) {
        if (first < 0 || index.row() < first) {
            first = index.row();
        }
    }
    return first;
}

}  // namespace zirvan::ui
