#include "ui/dialogs/print_month_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "calendar/date_text.h"
#include "place/place.h"
#include "storage/password.h"
#include "storage/safe_file.h"
#include "ui/commands/file_commands.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/DialogDate.h"

TPrintMonthDialog::TPrintMonthDialog(const zirvan::HDate& shownMonth, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("PrintMonthDialog"));
    setWindowTitle(tr("Print month"));

    // The years the entry dialog offers, in Hebrew letters.
    FirstYear = new QComboBox(this);
    FirstYear->setObjectName(QStringLiteral("FirstYear"));
    for (int i = 0; i < TInsertNet::kYearCount; ++i) {
        const int year = TInsertNet::kFirstYear + i;
        FirstYear->addItem(zirvan::ui::Q(zirvan::YearText(zirvan::HDate(year, 1, 1))), year);
    }
    FirstYear->setCurrentIndex(
        std::clamp(shownMonth.Year - TInsertNet::kFirstYear, 0, TInsertNet::kYearCount - 1));
    FirstMonthList = new QComboBox(this);
    FirstMonthList->setObjectName(QStringLiteral("FirstMonth"));
    FillMonths(shownMonth.Month);
    connect(FirstYear, &QComboBox::currentIndexChanged, this,
            [this] { FillMonths(FirstMonthList->currentData().toInt()); });

    MonthCount = new QSpinBox(this);
    MonthCount->setObjectName(QStringLiteral("MonthCount"));
    MonthCount->setRange(1, zirvan::ui::kMaxPrintedMonths);
    MonthCount->setValue(1);
    NameInHeaderBox = new QCheckBox(tr("Print the name in the header"), this);
    NameInHeaderBox->setObjectName(QStringLiteral("NameInHeader"));
    NameInHeaderBox->setChecked(false);

    auto* form = new QFormLayout;
    form->addRow(tr("Year"), FirstYear);
    form->addRow(tr("First month"), FirstMonthList);
    form->addRow(tr("Months, each from a new page"), MonthCount);
    form->addRow(NameInHeaderBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Preview"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TPrintMonthDialog::FillMonths(int month) {
    const int year = FirstYear->currentData().toInt();
    zirvan::HDate names;
    zirvan::ApplyLanguage(names);  // the month names of the language in force
    FirstMonthList->clear();
    for (int m = 1; m <= 13; ++m) {
        if (m == 6 && !zirvan::IsLeapYear(year)) {
            continue;  // Adar I is in leap years only
        }
        FirstMonthList->addItem(zirvan::ui::Q(zirvan::MonthName(names.MonthNames, m, year)), m);
    }
    // Adar I of a leap year becomes Adar of a common one.
    const int kept = FirstMonthList->findData(month == 6 && !zirvan::IsLeapYear(year) ? 7 : month);
    FirstMonthList->setCurrentIndex(std::max(kept, 0));
}

zirvan::HDate TPrintMonthDialog::FirstMonth() const {
    return zirvan::HDate(FirstYear->currentData().toInt(), FirstMonthList->currentData().toInt(),
                         1);
}

int TPrintMonthDialog::Months() const {
    return MonthCount->value();
}

bool TPrintMonthDialog::NameInHeader() const {
    return NameInHeaderBox->isChecked();
}

namespace zirvan::ui {

bool PrintsIntoPdfFile(QPrinter& printer) {
    // The preview draws through a paint engine of pictures, whatever the output chosen.
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
           printer.paintEngine() != nullptr &&
           printer.paintEngine()->type() != QPaintEngine::Picture;
}

bool PrintMonthsOn(QWidget* parent, QPrinter& printer, const MonthPrintRequest& request,
                   const Reckoning& reckoning) {
    if (!PrintsIntoPdfFile(printer)) {
        if (PaintMonthPages(printer, request, reckoning)) {
            return true;
        }
        ShowMessage(parent, TPrintMonthDialog::tr("The months could not be printed: the "
                                                  "printer or the file refused the pages."));
        return false;
    }
    // A PDF file is written as the program writes its other files: whole or not at all, and
    // the user's alone when it is new.
    const std::optional<QByteArray> pdf =
        MonthPagesPdf(request, reckoning, printer.pageLayout(), printer.resolution());
    if (!pdf) {
        ShowMessage(parent, TPrintMonthDialog::tr("The months could not be printed: the "
                                                  "printer or the file refused the pages."));
        return false;
    }
    const FileResult written =
        ReplaceFile(QFile::encodeName(printer.outputFileName()).toStdString(),
                    std::string_view(pdf->constData(), static_cast<size_t>(pdf->size())));
    if (!written) {
        ShowMessage(parent,
                    TPrintMonthDialog::tr("The months could not be written to the file:\n%1")
                        .arg(FailureText(written)));
        return false;
    }
    return true;
}

void PrintMonths(QWidget* parent, const HDate& shownMonth, const Reckoning& reckoning,
                 const Record& record, std::span<const Count> counts) {
    MonthPrintRequest request;
    request.Counts.assign(counts.begin(), counts.end());
    {
        TPrintMonthDialog dialog(shownMonth, parent);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        request.FirstMonth = dialog.FirstMonth();
        request.Months = dialog.Months();
        if (const std::optional<place::Place> at = place::StoredPlace()) {
            request.OnahTimes = [at = *at](const KeptDayRow& row) {
                return KeptDayTimesText(row, at);
            };
            request.CountTimes = [at = *at](const CountDay& day) {
                return CountDayTimesText(day, at);
            };
        }
        if (dialog.NameInHeader()) {
            request.Name = Q(StoredUserName(record.HeaderNow()));
        }
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(MonthTitle(request.FirstMonth));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintMonthPreview"));
    preview.setWindowTitle(TPrintMonthDialog::tr("Print month"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) { PrintMonthsOn(parent, *target, request, reckoning); });
    preview.exec();
}

}  // namespace zirvan::ui
