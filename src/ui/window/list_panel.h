// The right panel of the main window: the title CotertPenR over ListSee, which shows one list of
// the reckoning (seeings, fixed vestot, non-fixed vestot, days to keep), or the view of the counts
// (CountsView) in its place.
//
// Before any view is chosen ShownList is nullptr and the table is empty; the seeings view is
// chosen by the first refresh after a recomputation with seeings, or by a left click on the
// table. In the seeings view the seeings the selected day rests on are marked. A click on a row
// of a result view, a double click on any row and a click on a row of the counts tell the window
// the row's day (DayChosen).
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/reckoning.h"
#include "place/place.h"
#include "views/count_marks.h"

class QLabel;
class QTableWidget;
class QWidget;

namespace zirvan::ui {

enum class ListViewKind;

class ListPanel : public QObject {
    Q_OBJECT
  public:
    // title and list are the panel's own controls (main_window_parts.cpp); the view of the counts
    // is made here, hidden, under list. reckoning is the window's and outlives the panel.
    ListPanel(Reckoning& reckoning, QWidget* panel, QLabel* title, QTableWidget* list);

    // The list of the reckoning shown, or nullptr before a view is chosen.
    ListDays* ShownList() const { return shown_; }
    bool SeeingsShown() const { return shown_ == &reckoning_.SeeingList; }
    // Shows view in ListSee, under its title (the counts hidden).
    void ShowView(ListViewKind view);
    // Rebuilds ListSee from ShownList (the seeings view before any view is chosen).
    void Refresh();
    // A recomputation begins: before any view is chosen, the title of the seeings view.
    void RecomputeBegins();
    // The seeings the selected day rests on, marked in the seeings view.
    void MarkResting(std::vector<int> seeings);

    // The row selected in ListSee, or -1.
    int SelectedListRow() const;
    // A click on a row of ListSee (the day of a result view's row), a double click (any row's).
    void RowClicked();
    void RowDoubleClicked();

    // The view of the counts in place of ListSee, or ListSee again.
    void ShowCounts(bool shown);
    bool CountsShown() const;
    // The view of the counts filled with marks, under title.
    void FillCounts(const QString& title, const CountMarks& marks, int64_t today,
                    const std::optional<place::Place>& at);

    // The number the window stores for the view shown: a ListViewKind, or that of the counts.
    int StoredViewNumber() const;
    // Shows the list view stored as view (nothing for the seeings view, which the start shows
    // when she has seeings). True when it is the counts view, which the window shows with its
    // counts.
    bool ShowStoredView(int view);

  signals:
    void DayChosen(int64_t dayNumber);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<int> RestingShown() const;

    Reckoning& reckoning_;
    QLabel* title_;
    QTableWidget* list_;
    // The table's viewport, named once: while the table is being destroyed its events still
    // reach the filter, and the table can no longer be asked for it.
    QWidget* viewport_;
    QTableWidget* counts_;
    ListDays* shown_ = nullptr;
    std::vector<int> resting_;
};

}  // namespace zirvan::ui
