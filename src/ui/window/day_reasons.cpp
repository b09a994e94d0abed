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
    return DayReasonRows(reckoning, dayNumber, KeepingReasonsOf(reckoning, language), language);
}

std::vector<DayReasonRow> DayReasonRows(const Reckoning& reckoning, int64_t dayNumber,
                                        const ReckoningReasons& reasons, ReasonLanguage language) {
    return DayReasonRows(reckoning, dayNumber, reasons.KeepingDays, language);
}

std::vector<DayReasonRow> DayReasonRows(const Reckoning& reckoning, int64_t dayNumber,
                                        const std::vector<Reason>& keepingReasons,
                                        ReasonLanguage language) {
    static const Reason kNone;
    const ListDays& keeping = reckoning.KeepingDaysList;
    std::vector<DayReasonRow> rows;
    for (const DayDetailKeeper& row : DayDetailKeepers(keeping, reckoning.Definitions, dayNumber)) {
        // The reasons of this reckoning's days to keep, one each; an Or Zarua row names the
        // seeings of the day to keep it stands before.
        const auto reasonOf = [&](const OnahKeeper& keeper) -> const Reason& {
            const auto entry = static_cast<size_t>(keeper.Entry);
            return entry < keepingReasons.size() ? keepingReasons[entry] : kNone;
        };
        const OnahKeeper& first = row.Keepers.front();
        DayReasonRow shown;
        if (row.Keepers.size() == 1) {
            shown.Text = first.OrZarua ? OrZaruaReason(keeping[first.Entry], language) + "."
                                       : reasonOf(first).Text;
            shown.Seeings = reasonOf(first).Seeings;
            rows.push_back(std::move(shown));
            continue;
        }
        // Days to keep that share a row: the reason of each, one a line; an Or Zarua row says
        // once what it is, then why each of the days to keep it stands before is kept.
        std::vector<std::string> lines;
        if (first.OrZarua) {
            lines.push_back(OrZaruaReason(keeping[first.Entry], language) + ".");
        }
        for (const OnahKeeper& keeper : row.Keepers) {
            const Reason& reason = reasonOf(keeper);
            lines.push_back(reason.Text);
            shown.Seeings.insert(shown.Seeings.end(), reason.Seeings.begin(), reason.Seeings.end());
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            shown.Text += (i == 0 ? "" : "\n") + lines[i];
        }
        std::sort(shown.Seeings.begin(), shown.Seeings.end());
        shown.Seeings.erase(std::unique(shown.Seeings.begin(), shown.Seeings.end()),
                            shown.Seeings.end());
        rows.push_back(std::move(shown));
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
