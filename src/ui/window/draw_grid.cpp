#include "ui/window/draw_grid.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "paint/month_paint.h"
#include "ui/window/grid_accessible.h"

namespace zirvan::ui {

TDrawGrid::TDrawGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DrawGrid1"));
    setFocusPolicy(Qt::StrongFocus);
    // The geometry carries meaning (Sunday at the right) in either language.
    setLayoutDirection(Qt::LeftToRight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(GridAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
}

void TDrawGrid::SetRowCount(int count) {
    const int rows = count > kFiveWeekRows ? kGridRows : kFiveWeekRows;
    if (rows == rowCount_) {
        return;
    }
    if (rows < rowCount_) {
        AnnounceSixthWeek(this, false);
    }
    rowCount_ = rows;
    updateGeometry();  // a sixth week asks the layout for the height of its row
    update();
    if (rows == kGridRows) {
        AnnounceSixthWeek(this, true);
    }
}

GridRows TDrawGrid::Rows() const {
    // Every row at its full height: the grid is scaled as one to the widget.
    GridRows rows;
    rows.Count = rowCount_;
    return rows;
}

QSize TDrawGrid::sizeHint() const {
    return GridSize(Rows());
}

QSize TDrawGrid::minimumSizeHint() const {
    // Cells of 80 x 70 pixels of the screen, whatever its scale factor.
    const qreal ratio = std::max<qreal>(devicePixelRatioF(), 1);
    const QSize grid = GridSize(Rows());
    return QSize(static_cast<int>(std::ceil(grid.width() / ratio)),
                 static_cast<int>(std::ceil(grid.height() / ratio)));
}

qreal TDrawGrid::Scale() const {
    const QSize grid = GridSize(Rows());
    return std::min(static_cast<qreal>(width()) / grid.width(),
                    static_cast<qreal>(height()) / grid.height());
}

QTransform TDrawGrid::GridTransform() const {
    const qreal scale = Scale();
    const qreal left = std::floor((width() - GridSize(Rows()).width() * scale) / 2);
    return QTransform(scale, 0, 0, scale, std::max<qreal>(left, 0), 0);
}

QRect TDrawGrid::CellRect(int column, int row) const {
    return GridTransform().mapRect(QRectF(ui::CellRect(column, row, Rows()))).toAlignedRect();
}

bool TDrawGrid::CellAt(const QPoint& point, int& column, int& row) const {
    const QPointF at = GridTransform().inverted().map(QPointF(point));
    if (at.x() < 0 || at.y() < 0) {
        return false;
    }
    return CellAtPoint(QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())), Rows(), column,
                       row);
}

void TDrawGrid::SetSelection(GridCell cell) {
    selection_ = cell;
    update();
    AnnounceSelectedCell(this);
}

void TDrawGrid::UserSelects(int column, int row) {
    if (row < 1 || row >= rowCount_ || column < 0 || column >= kGridColumns) {
        return;
    }
    selection_ = GridCell{column, row};
    update();
    AnnounceSelectedCell(this);
    emit SelectCell(column, row);
}

void TDrawGrid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(GridTransform());
    GridLook look;
    look.Header = palette().color(QPalette::Button);
    look.Selected = palette().color(QPalette::Highlight);
    look.Selection = selection_;
    look.Rows = Rows();
    PaintGrid(painter, look, DrawCell);
    if (hasFocus() && selection_.Row >= 1 && selection_.Row < rowCount_ && selection_.Column >= 0 &&
        selection_.Column < kGridColumns) {
        // Where the keyboard is: a dotted frame inside the selected cell.
        QPen dotted(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        dotted.setCosmetic(true);  // one pixel at any scale
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            ui::CellRect(selection_.Column, selection_.Row, Rows()).adjusted(2, 2, -3, -3));
    }
}

bool TDrawGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        int column = 0;
        int row = 0;
        const QString tip = CellTip && CellAt(help->pos(), column, row) && row > 0
                                ? CellTip(column, row)
                                : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this, CellRect(column, row));
        }
        return true;
    }
    return QWidget::event(event);
}

void TDrawGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    AnnounceSelectedCell(this);
}

void TDrawGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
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
    if (event->modifiers() & ~(Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);  // Ctrl+N and the like belong to the window's commands
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            emit MoveDays(1);
            break;
        case Qt::Key_Right:
            emit MoveDays(-1);
            break;
        case Qt::Key_Up:
            emit MoveDays(-7);
            break;
        case Qt::Key_Down:
            emit MoveDays(7);
            break;
        case Qt::Key_PageDown:
            emit MoveMonths(1);
            break;
        case Qt::Key_PageUp:
            emit MoveMonths(-1);
            break;
        case Qt::Key_Home:
            emit GoToToday();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit DblClick();
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace zirvan::ui
