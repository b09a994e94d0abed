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
    if (DayDetailKeepers(reckoning.KeepingDaysList, reckoning.Definitions, dayNumber).empty()) {
        return {};
    }
    return DayReasonRows(reckoning, dayNumber, ExplainReckoning(reckoning, language), language);
}

std::vector<DayReasonRow> DayReasonRows(const Reckoning& reckoning, int64_t dayNumber,
                                        const ReckoningReasons& reasons, ReasonLanguage language) {
    static const Reason kNone;
    const ListDays& keeping = reckoning.KeepingDaysList;
    std::vector<DayReasonRow> rows;
    for (const DayDetailKeeper& row : DayDetailKeepers(keeping, reckoning.Definitions, dayNumber)) {
        // The reasons of this reckoning's days to keep, one each; an Or Zarua row names the
        // seeings of the day to keep it stands before.
        const auto entry = static_cast<size_t>(row.Keeper.Entry);
        const Reason& reason =
            entry < reasons.KeepingDays.size() ? reasons.KeepingDays[entry] : kNone;
        if (row.Keeper.OrZarua) {
            rows.push_back(
                {OrZaruaReason(keeping[row.Keeper.Entry], language) + ".", reason.Seeings});
        } else {
            rows.push_back({reason.Text, reason.Seeings});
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
