// The Print command of the list views: the table as it looks on screen, on one page.
#pragma once

class QPrinter;
class QWidget;

namespace zirvan::ui {

// Asks for a printer, offering a page range of 1..2, a selection and printing to a file (a
// desktop without a printer has no other way to print), then prints view with PrintOnPage.
// Nothing is printed when the dialog is cancelled.
void PrintListView(QWidget* parent, QWidget* view);

// Paints view onto one page of printer as it looks on screen, 10 printer dots from the corner
// of the paper, one printer dot per screen pixel, whatever range or selection was chosen.
// Nothing is printed when the printer cannot begin.
void PrintOnPage(QPrinter& printer, QWidget* view);

}  // namespace zirvan::ui
