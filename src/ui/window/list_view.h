// The rows of the right-hand list view: one of the four day lists as a table.
//
// The seeings view shows every seeing; the result views (fixed vestot, non-fixed vestot, days
// to keep) show one row per date, the first record of that date in list order, which in a
// result list is the record of the lowest kind; the days-to-keep view names in that row the
// onot the date keeps.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"
#include "paint/civil_text.h"  // CivilDateText, which the rows use

class QTableWidget;
class QWidget;

namespace zirvan::ui {

// The columns of ListSee, in order.
enum ListColumn { ColDate = 0, ColHebrewDate, ColDay, ColOna, ColDistance, ColKind, ColCount };

struct ListRow {
    int64_t DayNumber = 0;  // the date the row stands for; kept so a click needs no parsing
    QString Date;           // civil date in the system's short date format
    QString HebrewDate;     // TableDateText of the record's date
    QString Day;            // weekday name
    QString Ona;            // OnahName: night, day, or the number of an onah that is neither
    QString Distance;       // Interval
    QString Kind;           // seeing kind, or veset kind and status
    // The days-to-keep view: every record of the date, a line each with its onah, kind and
    // status, under a title; the seeings view: for a night, the evening it began on. The tool
    // tip of the row; empty otherwise.
    QString Records;
};

// The text naming a seeing's kind in the seeings view: its name in kSeeingKindNames in language;
// a kind outside 0..2 (a damaged file) shows its number.
QString SeeingKindText(int32_t seeingKind, NameLanguage language);

// The rows of list, their names (weekday, Hebrew date, onah, kind and status) in language;
// seeingsView is true when list is SeeingList.
std::vector<ListRow> ListRows(const MPointerArray& list, bool seeingsView, NameLanguage language);
// The rows of the days-to-keep view: ListRows of keeping, each date's onah that of its kept
// onot (KeptOnot): "night & day" when its days to keep keep both onot of the date on their
// own (the whole-day average onah, or two days to keep), else the one kept onah (a damaged
// record's own number as it is), else, when its days to keep are silent, the first one's onah.
// Records names every record of the date, in list order: the row shows one, its tip all.
std::vector<ListRow> DaysToKeepRows(const MPointerArray& keeping,
                                    const DefinitionsRecord& definitions, NameLanguage language);

// ---- The four views ----

// The views of the list, numbered as the window's state keeps the one shown.
enum class ListViewKind { Seeings = 0, FixedVestot = 1, UnfixedVestot = 2, DaysToKeep = 3 };

// The list of reckoning that view shows.
ListDays& ListOfView(Reckoning& reckoning, ListViewKind view);
// The view that shows list, one of reckoning's lists; the seeings view for any other (none).
ListViewKind ViewOfList(const Reckoning& reckoning, const ListDays* list);
// The title over the view, in the set in force.
QString ViewTitle(ListViewKind view);
// The rows of view (ListRows, or DaysToKeepRows for the days to keep), named in language.
std::vector<ListRow> ViewRows(const Reckoning& reckoning, ListViewKind view, NameLanguage language);

// ---- The table ListSee ----

// The table of the list views, ListSee, with its six column titles, empty.
QTableWidget* MakeListView(QWidget* parent);

// Puts rows into listView in place of what it held, the civil date reading left to right in
// either set, each row keeping its DayNumber and its Records as every cell's note (its tool
// tip), then marks the rows marked (MarkListRows). seeingsView: the rows are the seeings view's,
// whose columns share the width in an order of their own (MarkListRows).
void FillListView(QTableWidget* listView, const std::vector<ListRow>& rows,
                  const std::vector<int>& marked, bool seeingsView);

// Marks the rows at the indexes seeings (the seeings a selected day rests on, MarkSeeingRows)
// and shares the table's width among the columns again, the bold of the marked rows measured:
// in the result views the civil and the Hebrew date, the onah, the kind, the weekday and the
// distance, in that order (FitColumns); in the seeings view the civil date, the onah and the
// kind of the seeing before the Hebrew date. The kind takes what is left over. A text still cut
// carries a tool tip with its whole text.
void MarkListRows(QTableWidget* listView, const std::vector<int>& seeings);

// The day a row of listView stands for, or nullopt when there is no such row.
std::optional<int64_t> DayOfListRow(const QTableWidget* listView, int row);

}  // namespace zirvan::ui
