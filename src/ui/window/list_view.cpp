#include "ui/window/list_view.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTableWidget>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "engine/kept_onot.h"
#include "place/day_date.h"
#include "ui/common/message_box.h"
#include "ui/window/day_reasons.h"
#include "ui/window/report_table.h"

namespace zirvan::ui {

QString SeeingKindText(int32_t seeingKind, NameLanguage language) {
    return Q(SeeingKindName(seeingKind, language));
}

std::vector<ListRow> ListRows(const MPointerArray& list, bool seeingsView, NameLanguage language) {
    std::vector<ListRow> rows;
    rows.reserve(static_cast<size_t>(list.Count()));
    // The result views keep the first record of each date. Dates are compared by day number:
    // a short date text with a two-digit year would merge dates a century apart.
    std::unordered_set<int32_t> shownDates;
    for (int i = 0; i < list.Count(); ++i) {
        const NetuniDay& record = list[i];
        if (!seeingsView && !shownDates.insert(record.DayNumber).second) {
            continue;
        }
        ListRow row;
        row.DayNumber = record.DayNumber;
        row.Date = CivilDateText(record.DayNumber);
        row.HebrewDate = Q(TableDateText(record.DayNumber, language));
        row.Day = Q(WeekdayName(record.DayOfWeek, language));
        row.Ona = Q(OnahName(record.Onah, language));
        row.Distance = QString::number(record.Interval);
        row.Kind = seeingsView ? SeeingKindText(record.SeeingKind, language)
                               : Q(KindAndStatusText(record.VesetKind, record.Status, language));
        if (seeingsView && record.Onah == 0) {
            // A night is named by its evening, the civil date before its daylight's.
            const bool hebrew = language == NameLanguage::Hebrew;
            const QLocale locale(hebrew ? QLocale::Hebrew : QLocale::English);
            const QString evening = locale.toString(DateOfDayNumber(int64_t{record.DayNumber} - 1),
                                                    hebrew ? QString::fromUtf8("dddd d בMMMM yyyy")
                                                           : QStringLiteral("dddd d MMMM yyyy"));
            row.Records =
                QCoreApplication::translate("TForm1", "The night of %1 began on the evening of %2.")
                    .arg(QChar(0x2068) + row.HebrewDate + QChar(0x2069),
                         QChar(0x2068) + evening + QChar(0x2069));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

// The property of ListSee that says it shows the seeings view.
constexpr const char* kSeeingsViewProperty = "seeingsView";

QString NightAndDay() {
    return QCoreApplication::translate("TForm1", "night & day");
}

}  // namespace

std::vector<ListRow> DaysToKeepRows(const MPointerArray& keeping,
                                    const DefinitionsRecord& definitions, NameLanguage language) {
    std::vector<ListRow> rows = ListRows(keeping, false, language);
    if (rows.empty()) {
        return rows;
    }
    const auto [first, last] = std::minmax_element(
        rows.begin(), rows.end(),
        [](const ListRow& a, const ListRow& b) { return a.DayNumber < b.DayNumber; });
    const std::vector<KeptOnah> onot =
        KeptOnot(keeping, definitions, first->DayNumber, last->DayNumber + 1);
    for (ListRow& row : rows) {
        auto on = std::lower_bound(
            onot.begin(), onot.end(), row.DayNumber,
            [](const KeptOnah& onah, int64_t day) { return onah.DayNumber < day; });
        std::vector<int32_t> kept;  // the onot of the date kept on their own, as shown
        for (; on != onot.end() && on->DayNumber == row.DayNumber; ++on) {
            if (!on->OrZaruaOnly()) {
                const NetuniDay& k = keeping[on->Keepers.front().Entry];
                kept.push_back(KeepsWholeDay(k, definitions) ? on->Onah : k.Onah);
            }
        }
        if (kept.size() == 2) {
            row.Ona = NightAndDay();
        } else if (kept.size() == 1) {
            row.Ona = Q(OnahName(kept.front(), language));
        }
    }
    // The row shows the first record of its date; its tip names them all, so that no record
    // of the date is hidden behind the one shown.
    std::unordered_map<int32_t, QStringList> records;
    for (int i = 0; i < keeping.Count(); ++i) {
        const NetuniDay& k = keeping[i];
        QStringList& lines = records[k.DayNumber];
        if (lines.isEmpty()) {
            lines << QCoreApplication::translate("TForm1", "Every record of this date:");
        }
        const QString onah =
            KeepsWholeDay(k, definitions) ? NightAndDay() : Q(OnahName(k.Onah, language));
        lines << onah + QStringLiteral(" – ") +
                     Q(KindAndStatusText(k.VesetKind, k.Status, language));
    }
    for (ListRow& row : rows) {
        row.Records = records[static_cast<int32_t>(row.DayNumber)].join(QLatin1Char('\n'));
    }
    return rows;
}

// ---- The table ListSee ----

ListDays& ListOfView(Reckoning& reckoning, ListViewKind view) {
    switch (view) {
        case ListViewKind::FixedVestot:
            return reckoning.FixedVestotList;
        case ListViewKind::UnfixedVestot:
            return reckoning.UnfixedVestotList;
        case ListViewKind::DaysToKeep:
            return reckoning.KeepingDaysList;
        case ListViewKind::Seeings:
            break;
    }
    return reckoning.SeeingList;
}

ListViewKind ViewOfList(const Reckoning& reckoning, const ListDays* list) {
    return list == &reckoning.FixedVestotList     ? ListViewKind::FixedVestot
           : list == &reckoning.UnfixedVestotList ? ListViewKind::UnfixedVestot
           : list == &reckoning.KeepingDaysList   ? ListViewKind::DaysToKeep
                                                  : ListViewKind::Seeings;
}

QString ViewTitle(ListViewKind view) {
    switch (view) {
        case ListViewKind::FixedVestot:
            return QCoreApplication::translate("TForm1", "תאריך שמירה ווסת קבוע");
        case ListViewKind::UnfixedVestot:
            return QCoreApplication::translate("TForm1", "תאריך שמירה ווסת לא קבוע");
        case ListViewKind::DaysToKeep:
            return Q(MessageText(6));
        case ListViewKind::Seeings:
            break;
    }
    return Q(MessageText(5));
}

std::vector<ListRow> ViewRows(const Reckoning& reckoning, ListViewKind view,
                              NameLanguage language) {
    switch (view) {
        case ListViewKind::FixedVestot:
            return ListRows(reckoning.FixedVestotList, false, language);
        case ListViewKind::UnfixedVestot:
            return ListRows(reckoning.UnfixedVestotList, false, language);
        case ListViewKind::DaysToKeep:
            return DaysToKeepRows(reckoning.KeepingDaysList, reckoning.Definitions, language);
        case ListViewKind::Seeings:
            break;
    }
    return ListRows(reckoning.SeeingList, true, language);
}

QTableWidget* MakeListView(QWidget* parent) {
    QTableWidget* listView = MakeReportList(
        parent, "ListSee",
        {QCoreApplication::translate("TForm1", "Date"),
         QCoreApplication::translate("TForm1", "Hebrew date"),
         QCoreApplication::translate("TForm1", "day"), QCoreApplication::translate("TForm1", "Ona"),
         QCoreApplication::translate("TForm1", "Distance"),
         QCoreApplication::translate("TForm1", "Kind")});
    KeepCutTextsTipped(listView, ColCount);
    return listView;
}

void FillListView(QTableWidget* listView, const std::vector<ListRow>& rows,
                  const std::vector<int>& marked, bool seeingsView) {
    listView->setProperty(kSeeingsViewProperty, seeingsView);
    listView->setRowCount(0);
    listView->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ListRow& row = rows[static_cast<size_t>(i)];
        // The civil date reads left to right in the Hebrew set too (an embedding of its own).
        auto* date = ReportCell(QChar(0x202A) + row.Date + QChar(0x202C), false);
        date->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(row.DayNumber));
        listView->setItem(i, ColDate, date);
        // The names read from the right where they are Hebrew, from the left in English.
        listView->setItem(i, ColHebrewDate,
                          ReportCell(row.HebrewDate, row.HebrewDate.isRightToLeft()));
        listView->setItem(i, ColDay, ReportCell(row.Day, row.Day.isRightToLeft()));
        listView->setItem(i, ColOna, ReportCell(row.Ona, row.Ona.isRightToLeft()));
        listView->setItem(i, ColDistance, ReportCell(row.Distance, false));
        listView->setItem(i, ColKind, ReportCell(row.Kind, row.Kind.isRightToLeft()));
        if (!row.Records.isEmpty()) {
            for (int column = 0; column < ColCount; ++column) {
                listView->item(i, column)->setData(kCellNoteRole, row.Records);
            }
        }
    }
    MarkListRows(listView, marked);
}

void MarkListRows(QTableWidget* listView, const std::vector<int>& seeings) {
    MarkSeeingRows(listView, seeings);
    // The day and its onah are what a row is for, whole before anything else: in the result
    // views the civil date and the Hebrew date with its year, then the onah; then the kind, the
    // column read first after them. A seeing is entered and told apart by its civil date, its
    // onah and its kind, which come first in the seeings view. What is still cut carries its
    // tip.
    const bool seeingsView = listView->property(kSeeingsViewProperty).toBool();
    const int left = FitColumns(
        listView,
        seeingsView
            ? std::vector<int>{ColDate, ColOna, ColKind, ColHebrewDate, ColDay, ColDistance}
            : std::vector<int>{ColDate, ColHebrewDate, ColOna, ColKind, ColDay, ColDistance},
        ColumnRoom(listView, listView->width()));
    listView->setColumnWidth(ColKind, listView->columnWidth(ColKind) + left);
    TipCutTexts(listView, ColCount);
}

std::optional<int64_t> DayOfListRow(const QTableWidget* listView, int row) {
    const QTableWidgetItem* date = row >= 0 ? listView->item(row, ColDate) : nullptr;
    if (date == nullptr) {
        return std::nullopt;
    }
    // The row's own date, kept with its text: a short date with a two-digit year read back
    // would land in the wrong century.
    return date->data(Qt::UserRole).toLongLong();
}

}  // namespace zirvan::ui
