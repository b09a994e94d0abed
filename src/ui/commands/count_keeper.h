// Her count as the main window keeps it: the counts reckoned from what she recorded and her
// seeings (CountMarks, made once for each reckoning or change and read by the grid, the day
// details, the view of the counts and the status bar), the count's commands on the selected day,
// and each change saved beside her seeings and kept on the window's undo stack.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/reckoning.h"
#include "storage/count_file.h"
#include "storage/record/record.h"
#include "ui/commands/count_commands.h"
#include "views/count_marks.h"

class QLabel;
class QMainWindow;
class QUndoStack;

namespace zirvan::ui {

class ListPanel;

class CountKeeper : public QObject {
  public:
    // What the keeper asks of the window it serves.
    struct Window {
        QMainWindow* Widget = nullptr;          // holds the commands, the status bar's words; the
                                                // parent of what is asked
        std::function<int64_t()> SelectedDay;   // the day selected in the grid
        std::function<void()> Repaint;          // the grid painted again
        std::function<void()> ShowSelectedDay;  // the selected day's details again
        std::function<void(const std::function<void()>&)>
            Run;  // a command run as the window runs one
    };

    // record, count, reckoning, undo and panel are the window's own and outlive the keeper (a
    // child of window.Widget). Makes the count's commands, places them in the menus and adds
    // the words of where she stands to the status bar.
    CountKeeper(Record& record, CountRecord& count, const Reckoning& reckoning, QUndoStack* undo,
                ListPanel& panel, Window window);

    // The counts as last reckoned.
    const CountMarks& Marks() const { return marks_; }
    // The clock of "today" (seconds from 1970-01-01T00:00Z); unset: the system's.
    void SetClock(std::function<int64_t()> now);
    int64_t Now() const;

    // The counts of the seeings and her count, reckoned again and shown.
    void Reckon();
    // The counts dropped with the lists they were reckoned from, and shown so.
    void Forget();
    // The status bar's words of where she stands in the count today.
    void ShowStanding();
    // Her count made after (nothing when it is unset), saved and kept on the undo stack as
    // text; the counts shown again.
    void Change(const QString& text, std::optional<CountRecord> after);

    // The commands: a hefsek, a bedikah or an immersion on the selected day, one of its events
    // deleted, the view of the counts, the minimum days.
    void RecordHefsek();
    void RecordBedikah();
    void RecordImmersion();
    void DeleteEvent();
    void ShowCounts();
    void AskMinimum();

  private:
    // The counts as they are: the view of the counts, the status bar and the grid.
    void Show();
    // Undo and redo's step: her count made to hold count, saved and shown.
    void PutBack(const CountRecord& count);
    void Save();

    Record& record_;
    CountRecord& count_;
    const Reckoning& reckoning_;
    QUndoStack* undo_;
    ListPanel& panel_;
    Window window_;
    CountMarks marks_;
    CountActions actions_;
    QLabel* standing_ = nullptr;
    std::function<int64_t()> clock_;
};

}  // namespace zirvan::ui
