// Undo and redo of the commands that change her seeings (add, edit, delete, import, open): each
// is kept on the window's one QUndoStack as the seeings before and after it. Undoing or redoing
// puts one of the two back through SeeingCommands' step (ui/commands/seeing_commands.h), which
// saves the data file through the safe path and recomputes.
#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>
#include <vector>

#include "engine/netuni_day.h"

class QAction;
class QObject;
class QUndoStack;

namespace zirvan::ui {

// Every field of every seeing, in the list's order.
std::vector<NetuniDay> SeeingsOf(const ListDays& list);
// The list made to hold exactly seeings, in their order.
void PutSeeings(ListDays& list, const std::vector<NetuniDay>& seeings);

// One command that changed the seeings. put is the window's step that makes the list hold the
// seeings given, saves and shows them. The first redo, as the stack pushes it, does nothing: the
// command has just run.
class SeeingsChange : public QUndoCommand {
  public:
    SeeingsChange(const QString& text, std::vector<NetuniDay> before, std::vector<NetuniDay> after,
                  std::function<void(const std::vector<NetuniDay>&)> put);
    void undo() override;
    void redo() override;

  private:
    std::vector<NetuniDay> before_;
    std::vector<NetuniDay> after_;
    std::function<void(const std::vector<NetuniDay>&)> put_;
    bool done_ = true;
};

// Pushes text's change onto stack when the seeings differ from before (a cancelled dialog, or a
// failed import, keeps nothing).
void KeepForUndo(QUndoStack* stack, const QString& text, std::vector<NetuniDay> before,
                 const ListDays& now, std::function<void(const std::vector<NetuniDay>&)> put);

// The Edit menu's Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z) of stack, their captions naming the
// command they would undo or redo ("Undo Delete seeing").
QAction* MakeUndoAction(QUndoStack* stack, QObject* parent);
QAction* MakeRedoAction(QUndoStack* stack, QObject* parent);

}  // namespace zirvan::ui
