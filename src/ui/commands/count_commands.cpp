/*
 * Builds the actions and menu entries of the count, asks for what a command needs, and makes the
 * changed records. WithEvent and WithoutEvent leave the record they are given alone and return a
 * changed copy, or nothing when there is no change to make. CountKeeper puts such a copy in force
 * and hands the records from before and after to KeepCountChange, which wraps them in a
 * CountChange for the undo stack. An index from AskEventToDelete counts in the order of EventsOn,
 * and WithoutEvent reads it the same way, so both must be given the same record and day.
 */
#include "ui/commands/count_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QUndoStack>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "calendar/date_text.h"
#include "paint/core_text.h"
#include "paint/icons.h"
#include "paint/language.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/count_event_dialog.h"
#include "ui/window/count_view.h"
#include "views/count_marks.h"

namespace zirvan::ui {

namespace {

// Has no members of its own beyond the macro's tr(), which gives the free functions here one
// translation context.
class CountCommands {
    Q_DECLARE_TR_FUNCTIONS(CountCommands)
};

QString DayText(int64_t dayNumber) {
    return Q(TableDateText(dayNumber, InterfaceLanguage()));
}

// The action is a child of window, which deletes it. An empty key sets no shortcut and leaves the
// hint without the key in brackets.
QAction* MakeAction(QWidget* window, const char* name, const QString& caption, const QString& hint,
                    const QKeySequence& key) {
    auto* action = new QAction(caption, window);
    action->setObjectName(QString::fromLatin1(name));
    QString tip = hint;
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        tip += QStringLiteral(" (%1)").arg(key.toString(QKeySequence::NativeText));
    }
    action->setToolTip(tip);
    action->setStatusTip(tip);
    // A shortcut works only for an action that belongs to a widget; adding it to the window itself
    // keeps the key independent of the menus.
    window->addAction(action);
    return action;
}

}  // namespace

// The undo texts are functions rather than constants so that tr() runs at each call, with the
// translation installed by then.
QString RecordHefsekText() {
    return CountCommands::tr("Record hefsek");
}
QString RecordBedikahText() {
    return CountCommands::tr("Record bedikah");
}
QString RecordImmersionText() {
    return CountCommands::tr("Record immersion");
}
QString DeleteCountEventText() {
    return CountCommands::tr("Delete event of the count");
}
QString MinimumDaysText() {
    return CountCommands::tr("Days before the hefsek");
}

// The struct returned only points to the actions; window owns them. The ampersand in a caption
// marks its menu letter, and CountKeeper::Show removes it where the caption of View serves as a
// heading.
CountActions MakeCountActions(QWidget* window) {
    CountActions actions;
    actions.Hefsek = MakeAction(window, "Count_hefsek", CountCommands::tr("Record &hefsek"),
                                CountCommands::tr("Record the hefsek taharah on the selected day"),
                                QKeySequence(Qt::CTRL | Qt::Key_H));
    actions.Bedikah = MakeAction(window, "Count_bedikah", CountCommands::tr("Record &bedikah…"),
                                 CountCommands::tr("Record a bedikah of the selected day"),
                                 QKeySequence(Qt::CTRL | Qt::Key_K));
    actions.Immersion =
        MakeAction(window, "Count_immersion", CountCommands::tr("Record &immersion"),
                   CountCommands::tr("Record the immersion on the night of the selected day"),
                   QKeySequence(Qt::CTRL | Qt::Key_M));
    actions.Delete = MakeAction(
        window, "Count_delete", CountCommands::tr("&Delete event of the count…"),
        CountCommands::tr("Delete a hefsek, a bedikah or an immersion of the selected day"),
        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    actions.View = MakeAction(
        window, "Count_view", CountCommands::tr("The &counts"),
        CountCommands::tr("Show the counts from each seeing to the immersion"), QKeySequence());
    actions.Minimum =
        MakeAction(window, "Tool_minimumDays", CountCommands::tr("Days before the hefsek…"),
                   CountCommands::tr("The minimum days before the hefsek: 5 or 4"), QKeySequence());
    return actions;
}

void PlaceCountCommands(QMainWindow& window, const CountActions& actions) {
    auto* menu = new QMenu(CountCommands::tr("&Count"), &window);
    menu->setObjectName(QStringLiteral("Count1"));
    menu->addAction(actions.Hefsek);
    menu->addAction(actions.Bedikah);
    menu->addAction(actions.Immersion);
    menu->addAction(actions.Delete);
    menu->addSeparator();
    menu->addAction(actions.View);
    // The Tool menu is found by its object name, so it has to exist before this call. Without it
    // the Count menu goes to the end of the menu bar.
    auto* tool = window.findChild<QMenu*>(QStringLiteral("Tool1"));
    if (tool != nullptr) {
        window.menuBar()->insertMenu(tool->menuAction(), menu);
        QAction* place = window.findChild<QAction*>(QStringLiteral("Tool_place"));
        const QList<QAction*> entries = tool->actions();
        const qsizetype at = entries.indexOf(place);
        // Puts the entry right after Tool_place. With that at index 2 of 5 entries, it goes before
        // entry 3; when Tool_place is the last entry or is not found (at is -1), the null position
        // makes insertAction append.
        tool->insertAction(at >= 0 && at + 1 < entries.size() ? entries[at + 1] : nullptr,
                           actions.Minimum);
    } else {
        window.menuBar()->addMenu(menu);
    }

    // The view's picture in the menu: a clean day's blue disc. It has no button on the tool
    // bar, which already takes the width of the narrowest window.
    QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is painted.
    picture.fill(Qt::transparent);
    {
        // The block ends the painter before picture is turned into a pixmap.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        PaintCountMark(painter, CountDayKind::CleanDay, 7, QRectF(1, 1.5, 14, 13));
    }
    actions.View->setIcon(QIcon(QPixmap::fromImage(picture)));
}

CountChange::CountChange(const QString& text, CountRecord before, CountRecord after,
                         std::function<void(const CountRecord&)> put)
    : QUndoCommand(text),
      before_(std::move(before)),
      after_(std::move(after)),
      put_(std::move(put)) {}

void CountChange::undo() {
    put_(before_);
    done_ = false;
}

// QUndoStack::push calls redo at once. done_ starts as true, so that call returns; undo sets it to
// false, and the next redo puts after_ in force and sets it to true again. Without the flag each
// change would be put and saved twice.
void CountChange::redo() {
    if (done_) {
        return;  // pushed just after the command ran
    }
    put_(after_);
    done_ = true;
}

void KeepCountChange(QUndoStack* stack, const QString& text, CountRecord before,
                     const CountRecord& after, std::function<void(const CountRecord&)> put) {
    // Equal records would leave an undo step that does nothing when used.
    if (stack == nullptr || before == after) {
        return;
    }
    // The stack takes ownership of the command and drops the undone commands that could still have
    // been redone.
    stack->push(new CountChange(text, std::move(before), after, std::move(put)));
}

std::optional<CountRecord> WithEvent(const CountRecord& record, const CountEvent& event) {
    // A bedikah skips the search, since the same day can hold several, even equal ones. For the
    // other kinds an equal event means no change, and the empty result makes CountKeeper::Change
    // stop before it saves.
    if (event.Kind != CountEventKind::Bedikah &&
        std::find(record.Events.begin(), record.Events.end(), event) != record.Events.end()) {
        return std::nullopt;
    }
    CountRecord changed = record;
    changed.Events.push_back(event);
    return changed;
}

std::optional<CountRecord> WithoutEvent(const CountRecord& record, int64_t dayNumber,
                                        std::size_t index) {
    // index counts among the events of this day, not in record.Events, so the event is picked here
    // first and then looked up by value in the copy.
    const std::vector<CountEvent> on = EventsOn(record.Events, dayNumber);
    if (index >= on.size()) {
        return std::nullopt;
    }
    CountRecord changed = record;
    // Among equal events the first is erased, whichever of them was picked.
    const auto found = std::find(changed.Events.begin(), changed.Events.end(), on[index]);
    if (found == changed.Events.end()) {
        return std::nullopt;
    }
    changed.Events.erase(found);
    return changed;
}

std::optional<CountEvent> AskBedikah(QWidget* parent, int64_t dayNumber) {
    TBedikahDialog dialog(DayText(dayNumber), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Bedikah(static_cast<int32_t>(dayNumber));
}

std::optional<std::size_t> AskEventToDelete(QWidget* parent, const CountRecord& record,
                                            int64_t dayNumber) {
    const std::vector<CountEvent> on = EventsOn(record.Events, dayNumber);
    if (on.empty()) {
        ShowMessage(
            parent,
            CountCommands::tr("Nothing of the count is recorded on %1.").arg(DayText(dayNumber)));
        return std::nullopt;
    }
    // A single event needs no list, but deleting it is still confirmed. Any answer other than OK,
    // closing the box included, deletes nothing.
    if (on.size() == 1) {
        QMessageBox question(QMessageBox::Question, ApplicationTitle(),
                             CountCommands::tr("Delete the %1 of %2?")
                                 .arg(CountEventWords(on.front()), DayText(dayNumber)),
                             QMessageBox::Ok | QMessageBox::Cancel, parent);
        question.setObjectName(QStringLiteral("MessageBox"));
        if (question.exec() != QMessageBox::Ok) {
            return std::nullopt;
        }
        // An index, not a failure: the optional holds 0, the place of the day's only event.
        return 0;
    }
    // The words keep the order of on, so the row chosen in the dialog is the index that
    // WithoutEvent expects.
    QStringList words;
    for (const CountEvent& event : on) {
        words << CountEventWords(event);
    }
    TCountEventChoice dialog(DayText(dayNumber), words, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen() < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(dialog.Chosen());
}

// Accepting the dialog returns a value even when it equals current; CountKeeper::AskMinimum
// compares the records to see whether anything changed.
std::optional<MinimumDays> AskMinimumDays(QWidget* parent, MinimumDays current) {
    TMinimumDaysDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Minimum();
}

}  // namespace zirvan::ui
