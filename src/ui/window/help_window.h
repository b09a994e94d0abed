// The Help menu's two commands: the guide (F1), a short explanation of the grid's marks, the
// entry of a seeing, the customs, the sealed record and its recovery code, the calendar export
// and the report, in the set's language, shown in a window of its own beside the main window;
// and About, with the version, the licence and the folder that holds her record.
#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

namespace zirvan::ui {

// The guide's page in the program's resources for the set in force (":/help/guide_he.html" or
// ":/help/guide_en.html").
QString GuidePage(bool hebrew);

// Shows the guide window (object "HelpGuide", a QTextBrowser named "GuideText"), made on the
// first call as a child window of parent and raised on later ones. Returns its text browser.
QTextBrowser* ShowGuide(QWidget* parent);

// The text of About: the program's name and version, its licence and the folder of her record.
QString AboutText();
// Help, About: AboutText in a message box.
void ShowAbout(QWidget* parent);

}  // namespace zirvan::ui
