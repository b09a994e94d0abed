#include "ui/list_view.h"

#include <QCoreApplication>
#include <unordered_set>

#include "calendar/date_text.h"
#include "ui/message_box.h"

namespace zirvan::ui {

QString SeeingKindText(int32_t seeingKind) {
    // The Hebrew names are the source texts of the window's translations (context TForm1).
    const BilingualName* name = NameAt(kSeeingKindNames, seeingKind);
    return name != nullptr ? QCoreApplication::translate("TForm1", name->Hebrew)
                           : QString::number(seeingKind);
}

std::vector<ListRow> ListRows(const MPointerArray& list, bool seeingsView) {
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
        HDate hebrew;
        hebrew.SetFromDayNumber(record.DayNumber);
        row.HebrewDate = Q(DateText(hebrew));
        if (record.DayOfWeek >= 1 && record.DayOfWeek <= 7) {
            row.Day = Q(WeekdayNames[record.DayOfWeek - 1]);
        }
        row.Ona = Q(OnahName(record.Onah));
        row.Distance = QString::number(record.Interval);
        if (seeingsView) {
            row.Kind = SeeingKindText(record.SeeingKind);
        } else {
            row.Kind =
                Q(KindName(record.VesetKind)) + QLatin1Char(' ') + Q(StatusText(record.Status));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace zirvan::ui
