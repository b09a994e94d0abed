#include "ui/window/draw_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "paint/month_paint.h"

namespace zirvan::ui {

TDrawGrid::TDrawGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DrawGrid1"));
    setFocusPolicy(Qt::StrongFocus);
    // The geometry carries meaning (Sunday at the right) in either language.
    setLayoutDirection(Qt::LeftToRight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect TDrawGrid::CellRect(int column, int row) {
    return ui::CellRect(column, row);
}

bool TDrawGrid::CellAt(const QPoint& point, int& column, int& row) {
    if (point.x() < 0 || point.y() < 0) {
        return false;
    }
    column = point.x() / (kCellWidth + kGridLineWidth);
    row = point.y() / (kCellHeight + kGridLineWidth);
    return column < kGridColumns && row < kGridRows && CellRect(column, row).contains(point);
}

void TDrawGrid::SetSelection(GridCell cell) {
    selection_ = cell;
    update();
}

void TDrawGrid::UserSelects(int column, int row) {
    if (row < 1 || row >= kGridRows || column < 0 || column >= kGridColumns) {
        return;
    }
    selection_ = GridCell{column, row};
    update();
    emit SelectCell(column, row);
}

void TDrawGrid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    GridLook look;
    look.Header = palette().color(QPalette::Button);
    look.Selected = palette().color(QPalette::Highlight);
    look.Selection = selection_;
    PaintGrid(painter, look, DrawCell);
}

void TDrawGrid::mousePressEvent(QMouseEvent* event) {
    int column = 0;
    int row = 0;
    if (event->button() == Qt::LeftButton && CellAt(event->position().toPoint(), column, row)) {
        UserSelects(column, row);
    }
    QWidget::mousePressEvent(event);
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
    }
}

void TDrawGrid::keyPressEvent(QKeyEvent* event) {
    int column = selection_.Column;
    int row = selection_.Row;
    if (column < 0 || column >= kGridColumns || row < 1 || row >= kGridRows) {
        column = kGridColumns - 1;
        row = 1;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            UserSelects(column - 1, row);
            break;
        case Qt::Key_Right:
            UserSelects(column + 1, row);
            break;
        case Qt::Key_Up:
            UserSelects(column, row - 1);
            break;
        case Qt::Key_Down:
            UserSelects(column, row + 1);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace zirvan::ui
