// The window's side of its files: the questions asked before a data file is loaded, and the
// messages that show a file that could not be read or written, naming the file and why.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "engine/netuni_day.h"
#include "storage/record/record.h"
#include "storage/safe_file.h"

class QWidget;

namespace zirvan::ui {

// "FILE: reason", the reason in the language set in force.
QString FailureText(const FileResult& failure);

// The start, before the data file at dataPath (the program's "Net.ndd") is loaded:
//  - what saves cut short left beside the program's files is removed;
//  - when the data file is missing, empty or unreadable while its backup holds seeings, the
//    user is told so and asked whether to put the backup back; nothing is written before the
//    answer, and No leaves both files as they are;
//  - when the data file is no data file (storage/data_file.h, CheckDataFile: a table of
//    seeings, an iCalendar file, other text, a header no data file has), so that starting
//    would show no seeings and the next save would replace it: the user is told which file
//    and why, and asked whether to put its backup back when that holds seeings; without a
//    backup, or when the answer is No, the start ends and the file stays as it is;
//  - when the data file holds more seeings than any lifetime could, the user is asked whether
//    to open it anyway.
// Returns false when the user chose not to open the data file, or it is no data file: the
// start then ends and nothing has been written.
bool PrepareStartDataFile(QWidget* parent, const Record& record);

// Before the file at path is loaded in layout: true when it is a data file of that layout (or
// cannot be opened: the load says so) holding no more seeings than a lifetime could, or
// holding more when the user, told the count, chose to open it anyway. A file that is no data
// file of the layout is refused in a message naming it and why (and telling when it is one of
// the other layout); nothing is loaded or written. atStart chooses the text of what the
// refusal and No do (end the program, or keep the seeings now open).
// A sealed file is accepted at the start (the sign-in opens it) and later when the keys record
// holds open it; another sealed file is refused.
bool AcceptSeeingCount(QWidget* parent, const Record& record, const std::string& path, int layout,
                       bool atStart);

// Shows a failed save of the seeings to file; kept tells that the seeings stay in the program.
void ShowSeeingsSaveFailure(QWidget* parent, const std::string& file, const FileResult& failure,
                            bool kept);
// Shows a failed export of the seeings; nothing for a success.
void ShowExportFailure(QWidget* parent, const FileResult& result);
// The Save command's copies to chosen (storage/save_copies.h); every copy that could not be
// made is shown, with its file and why, in one message.
// withTable: whether the table of seeings (in the clear) is written beside the copy.
void SaveCopiesTo(QWidget* parent, const Record& record, const ListDays& list,
                  const std::string& seeingsFile, const QString& chosen, bool withTable = true);

// The file dialog of the window's file commands (SaveDialog1 or OpenDialog1): a file to write
// (any name; an existing file is replaced without a question, as the save is crash-safe) or an
// existing file to read. Empty when the user cancels.
QString ChooseFile(QWidget* parent, bool forSaving);

// Saves the seeings to seeingsFile, the file they came from, through record; a failure is
// shown, saying that the seeings stay in the program.
void SaveSeeingsShowingFailure(QWidget* parent, Record& record, const ListDays& list,
                               const std::string& seeingsFile);

// Saves the seeings to chosen, unless it is one of the program's own files other than a data
// file; a failure or a refusal is shown, naming the file.
// A name of fewer than 3 characters is taken for seeingsFile.
void SaveSeeingsAs(QWidget* parent, Record& record, const ListDays& list,
                   const std::string& seeingsFile, const QString& chosen);

// Before the Save command's copy of a sealed record, which is sealed too: whether the table of
// the seeings, which would not be, is also written beside it. She says so in a box she ticks;
// nothing when she cancels the copy.
std::optional<bool> AskTableBesideSealedCopy(QWidget* parent);

}  // namespace zirvan::ui
