// The start of the application: where the data lives, the language, the main window.
#pragma once

#include <memory>
#include <string>

#include "engine/reckoning.h"
#include "storage/record/record.h"

class QApplication;
class TForm1;

namespace zirvan::ui {

// The folder the build installs its programs into (for the Debian package /usr/bin).
std::string InstalledProgramsFolder();

// The folder of "Net.ndd" and "def.net": the executable's folder when files can be created in
// it; otherwise perUserFolder, made when missing, so that the seeings are never lost to a folder
// that cannot be written. An executable in installedFolder (the same folder by any path) keeps
// its data in perUserFolder as well, even when an administrator could write there: the system's
// program folder is no place for anyone's seeings. Both results end in a separator.
std::string ChooseDataFolder(const std::string& executableFolder, const std::string& perUserFolder,
                             const std::string& installedFolder);
// Points the program's folder at ChooseDataFolder of the executable's folder, the user's data
// folder of the platform (for example ~/.local/share/ZirvanDate) and InstalledProgramsFolder.
void SetUpDataFolder();

// The files of the start, into reckoning: its lists emptied, the seeings of her record's data
// file, "Net.ndd" in the program's folder (after the questions of PrepareStartDataFile; a missing
// file leaves the list empty and its path kept for the first save), the message table filled from
// the language set in force (LanguageMessages), and "def.net", the definitions dialog asked first
// when it is missing. False when the start ends: the user chose not to open the data file, or no
// definitions could be had (message 10 is shown).
bool LoadStartFiles(Reckoning& reckoning, const Record& record);

// Constructs the main window and runs FormCreate. Null when the start was ended: no
// definitions could be had (message 10 was shown), or the sign-in did not end with OK.
std::unique_ptr<TForm1> StartMainWindow();

// The settings folder (Locales.ini, Place.ini, Seal.ini, Window.ini) kept hers alone: the
// folder made 0700 and every file in it 0600, and the files and folders the program makes from
// now on made so too (the process's file mode mask is 077: what the program writes is about
// her). Returns the folder.
std::string KeepSettingsPrivate();

// The whole run: the title, the language resources of the stored choice, the data folder, the
// main window and the event loop. Returns the exit code.
int RunApplication(QApplication& app);

}  // namespace zirvan::ui
