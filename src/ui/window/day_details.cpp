#include "ui/window/day_details.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "ui/common/message_box.h"
#include "ui/window/onah_times_view.h"
#include "ui/window/report_table.h"

namespace zirvan::ui {

namespace {

// The least width of the reason column, which wraps.
constexpr int kLeastReasonWidth = 200;

QString Title(const char* text) {
    return QCoreApplication::translate("TForm1", text);
}

// The pixels between the line of the rows below and the edges of the view.
constexpr int kMoreRowsMargin = 2;

// Resized, the table shares its width among its columns again, and its rows grow to their
// texts in the new width.
class FitWhenResized : public QObject {
  public:
    explicit FitWhenResized(QTableWidget* details) : QObject(details), details_(details) {
        details->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == details_ && event->type() == QEvent::Resize) {
            SizeDetailsColumns(details_);
            details_->resizeRowsToContents();
            ShowMoreRows(details_);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QTableWidget* details_;
};

}  // namespace

QTableWidget* MakeDayDetails(QWidget* parent, int width) {
    QTableWidget* details = MakeReportList(parent, "ListNetuniDay",
                                           {Title("Kind "), Title("Ona"), Title("Status"),
                                            Title("Distance"), Title("Times"), Title("Reason")});
    details->resize(width, details->height());
    // The reason takes the rest of the width, beside the vertical scroll bar, and wraps; each
    // row grows to its reason.
    details->setWordWrap(true);
    details->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SizeDetailsColumns(details);
    KeepCutTextsTipped(details, DetailsReason);

    auto* more = new QLabel(details);
    more->setObjectName(QStringLiteral("MoreRows"));
    more->setAutoFillBackground(true);
    more->setBackgroundRole(QPalette::ToolTipBase);
    more->setForegroundRole(QPalette::ToolTipText);
    more->setFrameShape(QFrame::Box);
    more->setMargin(1);
    QFont bold = more->font();
    bold.setBold(true);
    more->setFont(bold);
    more->hide();
    QObject::connect(details->verticalScrollBar(), &QScrollBar::valueChanged, more,
                     [details] { ShowMoreRows(details); });
    QObject::connect(details->verticalScrollBar(), &QScrollBar::rangeChanged, more,
                     [details] { ShowMoreRows(details); });
    new FitWhenResized(details);
    return details;
}

void FillDayDetails(QTableWidget* details, const std::vector<DetailRow>& rows, int64_t dayNumber,
                    const std::optional<place::Place>& at) {
    details->setRowCount(0);
    // The times column shows only for a place; every row names an onah of the selected day.
    details->setColumnHidden(DetailsTimes, !at);
    details->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const DetailRow& detail = rows[static_cast<size_t>(i)];
        // The names read from the right where they are Hebrew, from the left in English.
        for (const auto& [column, text] :
             {std::pair{DetailsKind, Q(detail.Kind)}, std::pair{DetailsOna, Q(detail.Ona)},
              std::pair{DetailsStatus, Q(detail.Status)}}) {
            details->setItem(i, column, ReportCell(text, text.isRightToLeft()));
        }
        details->setItem(i, DetailsDistance, ReportCell(Q(detail.Distance), false));
        // An onah that is neither night nor day has no times: it is shown as its number, and
        // no time is guessed for it.
        const bool night = detail.Onah == 0;
        const bool day = detail.Onah == 1;
        details->setItem(
            i, DetailsTimes,
            ReportCell(night || day ? OnahTimesText(dayNumber, day ? 1 : 0, at) : QString(),
                       false));
    }
    SizeDetailsColumns(details);
    TipCutTexts(details, DetailsReason);
    ShowMoreRows(details);
}

void ShowReasons(QTableWidget* details, const std::vector<DayReasonRow>& reasons, bool hebrew) {
    for (int i = 0; i < details->rowCount() && i < static_cast<int>(reasons.size()); ++i) {
        const QString text = Q(reasons[static_cast<size_t>(i)].Text);
        QTableWidgetItem* item = ReportCell(text, hebrew);
        item->setToolTip(text);
        details->setItem(i, DetailsReason, item);
    }
    details->resizeRowsToContents();
    details->scrollToTop();
    ShowMoreRows(details);
}

void SizeDetailsColumns(QTableWidget* details) {
    const int room = ColumnRoom(details, details->width());
    FitColumns(details, {DetailsKind, DetailsStatus, DetailsOna, DetailsTimes, DetailsDistance},
               room - kLeastReasonWidth);
    int rest = room;
    for (int column = 0; column < DetailsReason; ++column) {
        if (!details->isColumnHidden(column)) {
            rest -= details->columnWidth(column);
        }
    }
    details->setColumnWidth(DetailsReason, std::max(rest, kLeastReasonWidth));
}

int RowsBelowView(const QTableWidget* details) {
    const int bottom = details->viewport()->height();
    int below = 0;
    for (int row = 0; row < details->rowCount(); ++row) {
        if (!details->isRowHidden(row) &&
            details->rowViewportPosition(row) + details->rowHeight(row) > bottom) {
            ++below;
        }
    }
    return below;
}

void ShowMoreRows(QTableWidget* details) {
    auto* more =
        details->findChild<QLabel*>(QStringLiteral("MoreRows"), Qt::FindDirectChildrenOnly);
    if (more == nullptr) {
        return;
    }
    const int below = RowsBelowView(details);
    if (below == 0) {
        more->hide();
        return;
    }
    more->setText(QCoreApplication::translate("TForm1", "%1 more").arg(below));
    more->adjustSize();
    // Over the bottom of the view, in its middle, clear of the scroll bar: seen without
    // scrolling, whichever way the pane reads.
    const QRect view = details->viewport()->geometry();
    more->move(view.left() + (view.width() - more->width()) / 2,
               view.bottom() + 1 - more->height() - kMoreRowsMargin);
    more->show();
    more->raise();
}

}  // namespace zirvan::ui
