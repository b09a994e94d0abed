#include "ui/window/list_panel.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "paint/language.h"
#include "ui/window/count_view.h"
#include "ui/window/list_view.h"
#include "ui/window/report_table.h"

namespace zirvan::ui {

namespace {

// The stored view's number of the counts view, after those of the four lists (ListViewKind).
constexpr int kCountsViewNumber = 4;

}  // namespace

ListPanel::ListPanel(Reckoning& reckoning, QWidget* panel, QLabel* title, QTableWidget* list)
    : QObject(panel), reckoning_(reckoning), title_(title), list_(list) {
    counts_ = MakeCountsView(panel);
    counts_->hide();
    static_cast<QVBoxLayout*>(panel->layout())->addWidget(counts_, 6);
    // The table tells a click from a double click: a double click's first release is a click,
    // its second none.
    connect(list_, &QTableWidget::cellClicked, this, [this] { RowClicked(); });
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this] { RowDoubleClicked(); });
    connect(counts_, &QTableWidget::cellClicked, this, [this](int row) {
        if (const std::optional<int64_t> day = DayOfCountsRow(counts_, row)) {
            emit DayChosen(*day);
        }
    });
    viewport_ = list_->viewport();
    viewport_->installEventFilter(this);  // a click beside the rows
    list_->installEventFilter(this);      // its marks placed again when resized
}

void ListPanel::ShowView(ListViewKind view) {
    ShowCounts(false);
    shown_ = &ListOfView(reckoning_, view);
    title_->setText(ViewTitle(view));
    Refresh();
}

void ListPanel::Refresh() {
    if (shown_ == nullptr || SeeingsShown()) {
        title_->setText(ViewTitle(ListViewKind::Seeings));
        shown_ = &reckoning_.SeeingList;
    }
    list_->setAccessibleName(title_->text());  // a screen reader names the list by its title
    const ListViewKind view = ViewOfList(reckoning_, shown_);
    FillListView(list_, ViewRows(reckoning_, view, InterfaceLanguage()), RestingShown(),
                 view == ListViewKind::Seeings);
}

void ListPanel::RecomputeBegins() {
    if (shown_ == nullptr) {
        title_->setText(ViewTitle(ListViewKind::Seeings));
    }
}

void ListPanel::MarkResting(std::vector<int> seeings) {
    resting_ = std::move(seeings);
    if (SeeingsShown()) {
        MarkListRows(list_, resting_);
    }
}

std::vector<int> ListPanel::RestingShown() const {
    return SeeingsShown() ? resting_ : std::vector<int>{};
}

int ListPanel::SelectedListRow() const {
    return SelectedRow(list_);
}

// Rows are there only once a view is shown (Refresh chooses one): a row's click finds it.
void ListPanel::RowClicked() {
    if (!SeeingsShown()) {
        RowDoubleClicked();
    }
}

void ListPanel::RowDoubleClicked() {
    if (const std::optional<int64_t> day = DayOfListRow(list_, SelectedRow(list_))) {
        emit DayChosen(*day);
    }
}

void ListPanel::ShowCounts(bool shown) {
    counts_->setVisible(shown);
    list_->setVisible(!shown);
}

bool ListPanel::CountsShown() const {
    return counts_->isVisibleTo(counts_->parentWidget());
}

void ListPanel::FillCounts(const QString& title, const CountMarks& marks, int64_t today,
                           const std::optional<place::Place>& at) {
    title_->setText(title);
    FillCountsView(counts_, marks, today, at);
}

int ListPanel::StoredViewNumber() const {
    return CountsShown() ? kCountsViewNumber : static_cast<int>(ViewOfList(reckoning_, shown_));
}

bool ListPanel::ShowStoredView(int view) {
    if (view == kCountsViewNumber) {
        return true;
    }
    if (view > 0 && view <= static_cast<int>(ListViewKind::DaysToKeep)) {
        ShowView(static_cast<ListViewKind>(view));
    }
    return false;
}

bool ListPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == list_) {
        MarkListRows(list_, RestingShown());
    }
    // Before any view is chosen the table is empty, and the table's own click needs a row: a
    // left click anywhere on it chooses the seeings view.
    if (watched == viewport_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && shown_ == nullptr) {
        shown_ = &reckoning_.SeeingList;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zirvan::ui
