#include "ui/window/grid_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <map>

#include "ui/window/draw_grid.h"

namespace zirvan::ui {

namespace {

constexpr int kCellCount = kGridColumns * kGridRows;

GridCell CellOfIndex(int index) {
    return GridCell{kGridColumns - 1 - index % kGridColumns, index / kGridColumns};
}

bool IsSelected(const TDrawGrid* grid, int index) {
    const GridCell cell = CellOfIndex(index);
    return grid->Selection().Column == cell.Column && grid->Selection().Row == cell.Row;
}

// One cell: no object of its own, its texts and place asked of the grid each time.
class GridCellAccessible : public QAccessibleInterface {
  public:
    GridCellAccessible(TDrawGrid* grid, int index) : grid_(grid), index_(index) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (!grid_ || kind != QAccessible::Name || !grid_->CellName) {
            return QString();
        }
        const GridCell cell = CellOfIndex(index_);
        return grid_->CellName(cell.Column, cell.Row);
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override {
        if (!grid_) {
            return QRect();
        }
        const GridCell cell = CellOfIndex(index_);
        const QRect local = grid_->CellRect(cell.Column, cell.Row);
        return QRect(grid_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override {
        return CellOfIndex(index_).Row == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!grid_) {
            state.invalid = true;
            return state;
        }
        if (CellOfIndex(index_).Row > 0) {
            state.selectable = true;
            state.focusable = true;
            state.selected = IsSelected(grid_, index_);
            state.focused = state.selected && grid_->hasFocus();
        }
        state.invisible = !grid_->isVisible();
        return state;
    }

  private:
    QPointer<TDrawGrid> grid_;
    int index_;
};

class GridAccessible : public QAccessibleWidget {
  public:
    explicit GridAccessible(TDrawGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridAccessible() override {
        for (const auto& [index, id] : ids_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return kCellCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kCellCount) {
            return nullptr;
        }
        const auto found = ids_.find(index);
        if (found != ids_.end()) {
            return QAccessible::accessibleInterface(found->second);
        }
        auto* cell = new GridCellAccessible(Grid(), index);
        ids_[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : ids_) {
            if (QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        int column = 0;
        int row = 0;
        if (!Grid()->CellAt(Grid()->mapFromGlobal(QPoint(x, y)), column, row)) {
            return nullptr;
        }
        return child(AccessibleIndexOfCell(column, row));
    }
    QAccessibleInterface* focusChild() const override {
        if (!Grid()->hasFocus()) {
            return nullptr;
        }
        const GridCell cell = Grid()->Selection();
        if (cell.Row < 1 || cell.Row >= kGridRows || cell.Column < 0 ||
            cell.Column >= kGridColumns) {
            return nullptr;
        }
        return child(AccessibleIndexOfCell(cell.Column, cell.Row));
    }

  private:
    TDrawGrid* Grid() const { return static_cast<TDrawGrid*>(widget()); }
    // The cells made so far, by index, with the ids under which Qt keeps them.
    mutable std::map<int, QAccessible::Id> ids_;
};

}  // namespace

int AccessibleIndexOfCell(int column, int row) {
    return row * kGridColumns + (kGridColumns - 1 - column);
}

QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("zirvan::ui::TDrawGrid") && object != nullptr &&
        object->isWidgetType()) {
        return new GridAccessible(static_cast<TDrawGrid*>(object));
    }
    return nullptr;
}

void AnnounceSelectedCell(TDrawGrid* grid) {
    if (!QAccessible::isActive()) {
        return;
    }
    const GridCell cell = grid->Selection();
    if (cell.Row < 1 || cell.Row >= kGridRows || cell.Column < 0 || cell.Column >= kGridColumns) {
        return;
    }
    const int index = AccessibleIndexOfCell(cell.Column, cell.Row);
    QAccessibleEvent selection(grid, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
    if (grid->hasFocus()) {
        QAccessibleEvent focus(grid, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace zirvan::ui
