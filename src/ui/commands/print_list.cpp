#include "ui/commands/print_list.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>

namespace zirvan::ui {

void PrintListView(QWidget* parent, QWidget* view) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, 2);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection |
                      QAbstractPrintDialog::PrintToFile);
    dialog.setMinMax(1, 2);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PrintOnPage(printer, view);
}

void PrintOnPage(QPrinter& printer, QWidget* view) {
    printer.setFullPage(true);
    const QPixmap picture = view->grab();
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;
    }
    painter.drawPixmap(QPoint(10, 10), picture);
    painter.end();
}

}  // namespace zirvan::ui
