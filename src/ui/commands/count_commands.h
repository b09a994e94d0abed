// The commands of the count: recording a hefsek, a bedikah or an immersion for the selected day,
// deleting one, the view of the counts and the minimum days of her custom. Every change is one
// command on the window's undo stack, kept as what she recorded before and after it; undoing or
// redoing puts one of the two back through CountKeeper's step (ui/commands/count_keeper.h),
// which saves it and reckons the counts again.
#pragma once

#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/count.h"
#include "storage/count_file.h"

class QAction;
class QMainWindow;
class QUndoStack;
class QWidget;

namespace zirvan::ui {

// The count's commands, each with its caption, hint and key.
struct CountActions {
    QAction* Hefsek = nullptr;     // Ctrl+H: a hefsek on the selected day
    QAction* Bedikah = nullptr;    // Ctrl+K: a bedikah on it, through TBedikahDialog
    QAction* Immersion = nullptr;  // Ctrl+M: an immersion on the night that begins it
    QAction* Delete = nullptr;     // Ctrl+Del: an event of it, chosen when it holds several
    QAction* View = nullptr;       // the view of the counts in the right panel
    QAction* Minimum = nullptr;    // the minimum days (Tool menu)
};
// Makes the actions, children of window and working wherever it has focus.
CountActions MakeCountActions(QWidget* window);
// The Count menu (the four commands of the day and the view) before the Tool menu, and the
// minimum days in the Tool menu.
void PlaceCountCommands(QMainWindow& window, const CountActions& actions);

// One change of what she recorded. put is the window's step that makes her count hold the
// record given, saves and shows it. The first redo, as the stack pushes it, does nothing: the
// command has just run.
class CountChange : public QUndoCommand {
  public:
    CountChange(const QString& text, CountRecord before, CountRecord after,
                std::function<void(const CountRecord&)> put);
    void undo() override;
    void redo() override;

  private:
    CountRecord before_;
    CountRecord after_;
    std::function<void(const CountRecord&)> put_;
    bool done_ = true;
};

// Pushes text's change onto stack when after differs from before.
void KeepCountChange(QUndoStack* stack, const QString& text, CountRecord before,
                     const CountRecord& after, std::function<void(const CountRecord&)> put);

// The record with event added (a hefsek or an immersion already there on that day is not
// added twice), or nothing when it would not change.
std::optional<CountRecord> WithEvent(const CountRecord& record, const CountEvent& event);
// The record without the index-th event of dayNumber in the order of the day (EventsOn).
std::optional<CountRecord> WithoutEvent(const CountRecord& record, int64_t dayNumber,
                                        std::size_t index);

// The bedikah of dayNumber through its dialog; nothing when she cancels.
std::optional<CountEvent> AskBedikah(QWidget* parent, int64_t dayNumber);
// Which event of dayNumber to delete: the only one after a question, or the one chosen among
// several; nothing when she cancels or the day holds none (she is told so).
std::optional<std::size_t> AskEventToDelete(QWidget* parent, const CountRecord& record,
                                            int64_t dayNumber);
// The minimum days through its dialog; nothing when she cancels.
std::optional<MinimumDays> AskMinimumDays(QWidget* parent, MinimumDays current);

// The undo texts of the commands.
QString RecordHefsekText();
QString RecordBedikahText();
QString RecordImmersionText();
QString DeleteCountEventText();
QString MinimumDaysText();

}  // namespace zirvan::ui
