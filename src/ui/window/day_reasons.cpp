#include "ui/window/day_reasons.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTableWidget>
#include <algorithm>

#include "views/month_grid.h"

namespace zirvan::ui {

std::vector<DayReasonRow> DayReasonRows(const Reckoning& reckoning, int64_t dayNumber,
                                        ReasonLanguage language) {
    const ListDays& keeping = reckoning.KeepingDaysList;
    std::vector<DayReasonRow> rows;
    bool any = false;
    for (int i = 0; i < keeping.Count() && !any; ++i) {
        const int64_t day = keeping[i].DayNumber;
        any = day == dayNumber || day - 1 == dayNumber;
    }
    if (!any) {
        return rows;
    }
    const ReckoningReasons reasons = ExplainReckoning(reckoning, language);
    // The same walk as DayDetailsRows, row for row.
    for (int i = 0; i < keeping.Count(); ++i) {
        const NetuniDay& k = keeping[i];
        if (k.Status == kSilentStatus) {
            continue;
        }
        const Reason& reason = reasons.KeepingDays[static_cast<size_t>(i)];
        if (k.DayNumber == dayNumber) {
            if (k.Onah == 1) {
                rows.push_back({OrZaruaReason(k, language) + ".", reason.Seeings});
            }
            rows.push_back({reason.Text, reason.Seeings});
        }
        if (static_cast<int64_t>(k.DayNumber) - 1 == dayNumber && k.Onah == 0) {
            rows.push_back({OrZaruaReason(k, language) + ".", reason.Seeings});
        }
    }
    return rows;
}

std::vector<int> SeeingsOfRows(const std::vector<DayReasonRow>& rows) {
    std::vector<int> seeings;
    for (const DayReasonRow& row : rows) {
        seeings.insert(seeings.end(), row.Seeings.begin(), row.Seeings.end());
    }
    std::sort(seeings.begin(), seeings.end());
    seeings.erase(std::unique(seeings.begin(), seeings.end()), seeings.end());
    return seeings;
}

void MarkSeeingRows(QTableWidget* seeingsView, const std::vector<int>& seeings) {
    for (int row = 0; row < seeingsView->rowCount(); ++row) {
        const bool marked = std::binary_search(seeings.begin(), seeings.end(), row);
        for (int column = 0; column < seeingsView->columnCount(); ++column) {
            QTableWidgetItem* item = seeingsView->item(row, column);
            if (item == nullptr) {
                continue;
            }
            item->setBackground(marked ? QBrush(QColor::fromRgb(kMarkedSeeingRgb)) : QBrush());
            QFont font = item->font();
            font.setBold(marked);
            item->setFont(font);
        }
    }
}

}  // namespace zirvan::ui
