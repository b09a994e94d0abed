// The command that prints months: a small dialog (the first month, how many months, the name
// in the header or not), then Qt's print preview of the pages of month_page.h, from which the
// user prints on a printer or into a PDF file.
#pragma once

#include <QDialog>
#include <span>

#include "calendar/hdate.h"
#include "definitions/definitions.h"
#include "engine/reckoning.h"
#include "paint/month_page.h"
#include "storage/record/record.h"

class QCheckBox;
class QPrinter;
class QComboBox;
class QSpinBox;

class TPrintMonthDialog : public QDialog {
    Q_OBJECT
  public:
    // Opens at shownMonth (the 1st of a month), one month, no name; a year outside the years
    // the entry dialog offers opens at the nearest of them.
    explicit TPrintMonthDialog(const zirvan::HDate& shownMonth, QWidget* parent = nullptr);

    // The 1st of the chosen first month and the count of months.
    zirvan::HDate FirstMonth() const;
    int Months() const;
    bool NameInHeader() const;

  private:
    // Fills the month list with the months of the chosen year, keeping month when it has it.
    void FillMonths(int month);

    QComboBox* FirstYear = nullptr;
    QComboBox* FirstMonthList = nullptr;
    QSpinBox* MonthCount = nullptr;
    QCheckBox* NameInHeaderBox = nullptr;
};

namespace zirvan::ui {

// Whether printer writes a PDF file (the print dialog's printing into a file) rather than
// printing or drawing the preview.
bool PrintsIntoPdfFile(QPrinter& printer);

// Prints the months of request on printer, reckoned from reckoning: into a PDF file through the
// program's safe writer (written beside, flushed and renamed over; a new file is the user's
// alone), else on the printer or the preview itself. A failure is shown to the user over parent
// (the file and why, for a file); false then.
bool PrintMonthsOn(QWidget* parent, QPrinter& printer, const MonthPrintRequest& request,
                   const Reckoning& reckoning);

// The whole command: the dialog, then the preview of the chosen months reckoned from the
// reckoning given, with the days of the counts given. The name in the header is the user name
// of her record.
void PrintMonths(QWidget* parent, const HDate& shownMonth, const Reckoning& reckoning,
                 const Record& record, std::span<const Count> counts = {});

}  // namespace zirvan::ui
