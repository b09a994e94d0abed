// The File menu's commands on her record, as the main window runs them: save with copies where
// she chooses, save as, open a data file, the spreadsheet's table out and in, the printed list
// and months, and the onot to a calendar file. Each print or export of a sealed record first
// warns, once while the window is open, that it writes her dates in the clear.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "calendar/hdate.h"
#include "engine/reckoning.h"
#include "storage/count_file.h"
#include "storage/record/record.h"

class QTableWidget;
class QUndoStack;
class QWidget;

namespace zirvan::ui {

class CountKeeper;
class SeeingCommands;

class FileMenu : public QObject {
  public:
    // What the menu works on: the window's own, all outliving the menu (a child of Widget).
    struct Window {
        QWidget* Widget = nullptr;           // the parent of what is asked
        Record* HerRecord = nullptr;         // her record on disk
        Reckoning* Shown = nullptr;          // the reckoning the window shows
        std::string* SeeingsFile = nullptr;  // the data file the seeings are saved to
        CountRecord* HerCount = nullptr;     // what she recorded of the count
        const HDate* ShownMonth = nullptr;   // the first month offered for printing
        QTableWidget* List = nullptr;        // the list view, printed as it looks
        QUndoStack* Undo = nullptr;          // the one stack of her record's changes
        SeeingCommands* Seeings = nullptr;   // saves the seeings and keeps their changes
        CountKeeper* Count = nullptr;        // her count's changes and its counts
        std::function<void()> Reckon;        // the seeings changed: reckoned and shown
    };

    explicit FileMenu(Window window);

    // Save: the seeings to their file, then copies of the data file, def.net and the export at
    // a place she chooses (a sealed record's copy asks whether the table goes beside it).
    void SaveWithCopies();
    // Save (hidden menu): the seeings to a file she chooses.
    void SaveAs();
    // Open: seeings from a data file in layout; later saves go to it, and the undo steps of
    // the file before are dropped.
    void Open(int layout);
    // The seeings, and the events of her count, as a table for spreadsheets, and back after a
    // preview (one step to undo for the seeings and the events alike).
    void ExportTable();
    void ImportTable();
    // The list view on one page; the chosen months through the preview; the onot to keep to a
    // file for her calendar.
    void PrintList();
    void PrintMonths();
    void ExportCalendar();

  private:
    // Whether she goes on with a print or an export of a sealed record (asked once).
    bool InTheClearAccepted();

    Window w_;
    bool warnedInTheClear_ = false;
};

}  // namespace zirvan::ui
