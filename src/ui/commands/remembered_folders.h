// The file dialogs open in the folder she last chose in them: one folder for each kind of file
// (the data file's copies, the tables of seeings, the calendar files), kept in the settings file
// "Window.ini".
#pragma once

class QFileDialog;

namespace zirvan::ui {

// Runs dialog (exec) in the folder last chosen for kind, when it still is a folder; once a file
// is chosen, its folder is remembered for kind. Returns exec's result.
int ExecInRememberedFolder(QFileDialog& dialog, const char* kind);

}  // namespace zirvan::ui
