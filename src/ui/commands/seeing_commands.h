// The commands that change one seeing: add, edit, delete, and a double click on a day (its
// seeing added, or the one there edited). Each asks through ui/commands/seeing_entry.h, changes
// her seeings, saves the data file at once, keeps the change on the window's undo stack and has
// the window reckon and show it; the vestot the change fixed or uprooted are then announced.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/netuni_day.h"
#include "engine/reckoning.h"
#include "storage/record/record.h"
#include "ui/window/change_account.h"

class QUndoStack;
class QWidget;

namespace zirvan::ui {

class ListPanel;
class NoticeBar;

class SeeingCommands : public QObject {
  public:
    // What the commands ask of the window they serve.
    struct Window {
        QWidget* Widget = nullptr;  // the parent of what is asked
        // The seeings changed: reckoned and shown. entered, when set, is the reckoning the entry
        // dialog made of the change, shown without reckoning again while it is still theirs;
        // chooseSeeingsView: the seeings view is chosen even when they are now none.
        std::function<void(std::unique_ptr<Reckoning> entered, bool chooseSeeingsView)> Show;
        std::function<int64_t()> SelectedDay;                   // the day selected in the grid
        std::function<void()> ShowSelectedDay;                  // the selected day's details again
        std::function<void(const std::function<void()>&)> Run;  // as the window runs a command
    };

    // reckoning, record, seeingsFile (the data file the seeings are saved to), undo, panel and
    // notices are the window's own and outlive the commands (a child of window.Widget).
    SeeingCommands(Reckoning& reckoning, Record& record, std::string& seeingsFile, QUndoStack* undo,
                   ListPanel& panel, NoticeBar& notices, Window window);

    // Add: a new seeing through the entry dialog.
    void Add();
    // Edit, Delete: the seeing selected in the seeings view (told so when another view is shown,
    // or none is selected).
    void EditSelected();
    void DeleteSelected();
    // The selected day's seeing added, or the first one there edited.
    void EnterOnSelectedDay();

    // Saves the seeings to their file; a failure is shown to her, the seeings stay.
    void Save();
    // After a command that may have changed the seeings: the change, named text, kept on the
    // undo stack when the seeings differ from before.
    void Keep(const QString& text, std::vector<NetuniDay> before);
    // How many times the entry dialog's OK reckoned the change itself, the dialog's panel
    // having reckoned another one (or none).
    int ChangesReckonedAtOk() const { return reckonedAtOk_; }

  private:
    // The entry dialog for the seeing at index, or for a new seeing on dayNumber; an accepted
    // seeing is put in its place and saved, and the reckoning of its change kept for Show.
    // Returns the vestot the change fixed or uprooted.
    std::vector<VesetNotice> Enter(int32_t dayNumber, int index);
    // Undo and redo's step: the seeings made to hold seeings, saved and shown.
    void PutBack(const std::vector<NetuniDay>& seeings);

    Reckoning& reckoning_;
    Record& record_;
    std::string& seeingsFile_;
    QUndoStack* undo_;
    ListPanel& panel_;
    NoticeBar& notices_;
    Window window_;
    std::unique_ptr<Reckoning> entered_;
    int reckonedAtOk_ = 0;
};

}  // namespace zirvan::ui
