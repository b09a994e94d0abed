/*
 * Makes changes to the seeings undoable by keeping two whole copies of the list, from before and
 * after. After a command has changed the list, KeepForUndo compares it with the earlier copy and
 * pushes a SeeingsChange when they differ. Undo and redo hand one of the copies to the put
 * function given by the caller. The two actions at the end tie menu items to the same stack.
 */
#include "ui/commands/record_undo.h"

#include <QAction>
#include <QCoreApplication>
#include <QUndoStack>
#include <cstring>
#include <utility>

namespace zirvan::ui {

namespace {

class UndoMessages {
    Q_DECLARE_TR_FUNCTIONS(UndoMessages)

  public:
    static QString UndoText(const QString& command) {
        return command.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(command);
    }
    static QString RedoText(const QString& command) {
        return command.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(command);
    }
};

// Compares in order and byte by byte, so the same days in another order count as a change. The
// counts are compared first, which keeps the index within both lists.
bool SameSeeings(const std::vector<NetuniDay>& seeings, const ListDays& list) {
    if (static_cast<int>(seeings.size()) != list.Count()) {
        return false;
    }
    for (int i = 0; i < list.Count(); ++i) {
        if (std::memcmp(&seeings[static_cast<size_t>(i)], &list[i], sizeof(NetuniDay)) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<NetuniDay> SeeingsOf(const ListDays& list) {
    std::vector<NetuniDay> seeings(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        CopyDay(seeings[static_cast<size_t>(i)], list[i]);
    }
    return seeings;
}

// The list gets new objects of its own, so the kept copy stays unchanged and can be put back
// again.
void PutSeeings(ListDays& list, const std::vector<NetuniDay>& seeings) {
    list.Clear();
    for (const NetuniDay& seeing : seeings) {
        auto* copy = new NetuniDay;
        CopyDay(*copy, seeing);
        list.Append(copy);  // the order kept is the order they had
    }
}

SeeingsChange::SeeingsChange(const QString& text, std::vector<NetuniDay> before,
                             std::vector<NetuniDay> after,
                             std::function<void(const std::vector<NetuniDay>&)> put)
    : QUndoCommand(text),
      before_(std::move(before)),
      after_(std::move(after)),
      put_(std::move(put)) {}

void SeeingsChange::undo() {
    put_(before_);
    // Lets the next redo act instead of returning early.
    done_ = false;
}

void SeeingsChange::redo() {
    // QUndoStack::push calls redo at once, when the list already holds the result. So push does
    // nothing here, undo puts before_ and clears done_, and the following redo puts after_.
    if (done_) {
        return;  // pushed just after the command ran
    }
    put_(after_);
    done_ = true;
}

void KeepForUndo(QUndoStack* stack, const QString& text, std::vector<NetuniDay> before,
                 const ListDays& now, std::function<void(const std::vector<NetuniDay>&)> put) {
    // An unchanged list must not be pushed: besides adding an empty step, a push discards the
    // steps that could still be redone.
    if (stack == nullptr || SameSeeings(before, now)) {
        return;
    }
    // The stack takes ownership of the command.
    stack->push(new SeeingsChange(text, std::move(before), SeeingsOf(now), std::move(put)));
}

QAction* MakeUndoAction(QUndoStack* stack, QObject* parent) {
    auto* action = new QAction(UndoMessages::UndoText(QString()), parent);
    action->setObjectName(QStringLiteral("Edit_undo"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The signal tells only of later changes, so the state at creation is set by hand.
    action->setEnabled(stack->canUndo());
    QObject::connect(stack, &QUndoStack::canUndoChanged, action, &QAction::setEnabled);
    // Naming action as the context ends this connection when the action is destroyed, so the
    // lambda cannot use a dangling pointer.
    QObject::connect(stack, &QUndoStack::undoTextChanged, action, [action](const QString& text) {
        action->setText(UndoMessages::UndoText(text));
    });
    QObject::connect(action, &QAction::triggered, stack, &QUndoStack::undo);
    return action;
}

QAction* MakeRedoAction(QUndoStack* stack, QObject* parent) {
    auto* action = new QAction(UndoMessages::RedoText(QString()), parent);
    action->setObjectName(QStringLiteral("Edit_redo"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    action->setEnabled(stack->canRedo());
    QObject::connect(stack, &QUndoStack::canRedoChanged, action, &QAction::setEnabled);
    // The stack passes an empty text when nothing is left to redo, and RedoText then gives the
    // bare word again.
    QObject::connect(stack, &QUndoStack::redoTextChanged, action, [action](const QString& text) {
        action->setText(UndoMessages::RedoText(text));
    });
    QObject::connect(action, &QAction::triggered, stack, &QUndoStack::redo);
    return action;
}

}  // namespace zirvan::ui
