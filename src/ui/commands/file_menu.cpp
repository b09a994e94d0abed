/*
 * Runs the commands of the File menu by joining the dialogs, the storage functions and the
 * window's own objects, which it reaches through the pointers in w_. A command first gets its
 * choice or consent, and leaves the record's contents alone when the user cancels. Commands that
 * replace or add seeings finish by calling Reckon, so that the window shows the new list. The undo
 * stack is shared with the rest of the window: Open empties it, ImportTable adds one step.
 */
#include "ui/commands/file_menu.h"

#include <QCoreApplication>
#include <QFile>
#include <QUndoStack>
#include <optional>
#include <utility>
#include <vector>

#include "storage/seeings_table.h"
#include "ui/commands/count_files.h"
#include "ui/commands/count_keeper.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/print_list.h"
#include "ui/commands/record_undo.h"
#include "ui/commands/seal_commands.h"
#include "ui/commands/seeing_commands.h"
#include "ui/commands/seeings_files.h"
#include "ui/dialogs/calendar_export_dialog.h"
#include "ui/dialogs/print_month_dialog.h"

namespace zirvan::ui {

// The base class is initialized before w_, so window.Widget is read before window is moved from.
FileMenu::FileMenu(Window window) : QObject(window.Widget), w_(std::move(window)) {}

// The flag belongs to the menu, so exporting the table, printing and the calendar export share one
// warning instead of giving one each.
bool FileMenu::InTheClearAccepted() {
    return WarnInTheClearOnce(w_.Widget, *w_.HerRecord, warnedInTheClear_);
}

void FileMenu::SaveWithCopies() {
    // Saved before the dialog opens, so the seeings reach their own file even when she then
    // cancels the copies.
    w_.Seeings->Save();
    const QString chosen = ChooseFile(w_.Widget, true);
    if (chosen.isEmpty()) {
        return;
    }
    // A record that is not sealed gets the table without a question.
    bool withTable = true;
    if (w_.HerRecord->Sealed()) {
        const std::optional<bool> table = AskTableBesideSealedCopy(w_.Widget);
        if (!table) {
            return;
        }
        withTable = *table;
    }
    SaveCopiesTo(w_.Widget, *w_.HerRecord, w_.Shown->SeeingList, *w_.SeeingsFile, chosen,
                 withTable);
}

void FileMenu::SaveAs() {
    const QString chosen = ChooseFile(w_.Widget, true);
    if (chosen.isEmpty()) {
        return;
    }
    SaveSeeingsAs(w_.Widget, *w_.HerRecord, w_.Shown->SeeingList, *w_.SeeingsFile, chosen);
}

void FileMenu::Open(int layout) {
    const QString chosen = ChooseFile(w_.Widget, false);
    const std::string path = QFile::encodeName(chosen).toStdString();
    // Everything that can refuse the file comes before the list is cleared, so a cancelled or
    // refused open keeps the seeings now shown.
    if (chosen.isEmpty() || !AcceptSeeingCount(w_.Widget, *w_.HerRecord, path, layout, false)) {
        return;
    }
    w_.Shown->SeeingList.Clear();
    int added = 0;
    w_.HerRecord->LoadFrom(path, w_.Shown->SeeingList, layout, added);
    *w_.SeeingsFile = path;  // later saves go where the seeings came from
    w_.Undo->clear();        // the changes kept were those of the file before, saved where it lies
    w_.Reckon();
}

void FileMenu::ExportTable() {
    if (!InTheClearAccepted()) {
        return;
    }
    ExportSeeingsTable(w_.Widget, *w_.HerRecord, w_.Shown->SeeingList, *w_.SeeingsFile,
                       w_.HerCount->Events);
}

void FileMenu::ImportTable() {
    const TableImport added =
        ChooseTableToImport(w_.Widget, w_.Shown->SeeingList, RecordedEvents{w_.HerCount->Events});
    if (added.Empty()) {
        return;
    }
    // One step to undo, for the seeings and the events alike.
    const QString text = QCoreApplication::translate("TForm1", "Import seeings");
    // Opened only once there is something to import, since each beginMacro needs its endMacro and
    // an empty macro would leave a step that undoes nothing.
    w_.Undo->beginMacro(text);
    if (!added.Seeings.empty()) {
        // Copied before AddSeeings changes the list; taken later, it would already hold the
        // imported seeings and undo would not remove them.
        std::vector<NetuniDay> before = SeeingsOf(w_.Shown->SeeingList);
        AddSeeings(w_.Shown->SeeingList, added.Seeings);
        w_.Seeings->Save();
        w_.Seeings->Keep(text, std::move(before));
    }
    if (!added.Events.empty()) {
        w_.Count->Change(text, WithEvents(*w_.HerCount, added.Events));
    }
    w_.Undo->endMacro();
    w_.Reckon();
}

void FileMenu::PrintList() {
    if (InTheClearAccepted()) {
        PrintListView(w_.Widget, w_.List);
    }
}

void FileMenu::PrintMonths() {
    if (InTheClearAccepted()) {
        // The ui:: is needed: inside the class the plain name finds this method, not the free
        // function. The same holds for ExportCalendar below.
        ui::PrintMonths(w_.Widget, *w_.ShownMonth, *w_.Shown, *w_.HerRecord,
                        w_.Count->Marks().Counts());
    }
}

void FileMenu::ExportCalendar() {
    if (InTheClearAccepted()) {
        ui::ExportCalendar(w_.Widget, *w_.Shown, *w_.HerRecord, w_.Count->Now(),
                           w_.Count->Marks().Counts());
    }
}

}  // namespace zirvan::ui
