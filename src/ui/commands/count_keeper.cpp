/*
 * Ties the count's commands to the window: a command reads the selected day, builds a changed
 * record and passes it to Change. Change replaces the count, saves it, pushes the undo step and
 * then has PutBack reckon and show the counts again. Undo and redo enter at PutBack with a stored
 * record, which is saved before the same reckoning. The marks are derived from the count and the
 * seeings, so whatever changes either must be followed by Reckon or Forget.
 */
#include "ui/commands/count_keeper.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <utility>

#include "calendar/hdate.h"
#include "place/place.h"
#include "ui/commands/count_files.h"
#include "ui/window/count_view.h"
#include "ui/window/list_panel.h"

namespace zirvan::ui {

CountKeeper::CountKeeper(Record& record, CountRecord& count, const Reckoning& reckoning,
                         QUndoStack* undo, ListPanel& panel, Window window)
    : QObject(window.Widget),
      record_(record),
      count_(count),
      reckoning_(reckoning),
      undo_(undo),
      panel_(panel),
      window_(std::move(window)) {
    // window has been moved into window_ by now, so the body uses only window_.
    actions_ = MakeCountActions(window_.Widget);
    for (const auto& command : {std::pair{actions_.Hefsek, &CountKeeper::RecordHefsek},
                                std::pair{actions_.Bedikah, &CountKeeper::RecordBedikah},
                                std::pair{actions_.Immersion, &CountKeeper::RecordImmersion},
                                std::pair{actions_.Delete, &CountKeeper::DeleteEvent},
                                std::pair{actions_.View, &CountKeeper::ShowCounts},
                                std::pair{actions_.Minimum, &CountKeeper::AskMinimum}}) {
        // A structured binding cannot be captured by every compiler that builds this.
        const auto handler = command.second;
        // Each command goes through window_.Run instead of being called directly. With this as the
        // context object, the connection ends with the keeper.
        connect(command.first, &QAction::triggered, this,
                [this, handler] { window_.Run([this, handler] { (this->*handler)(); }); });
    }
    PlaceCountCommands(*window_.Widget, actions_);
    standing_ = new QLabel(window_.Widget);
    standing_->setObjectName(QStringLiteral("CountStanding"));
    window_.Widget->statusBar()->addPermanentWidget(standing_);
}

void CountKeeper::SetClock(std::function<int64_t()> now) {
    clock_ = std::move(now);
    ShowStanding();
}

int64_t CountKeeper::Now() const {
    return clock_ ? clock_() : QDateTime::currentSecsSinceEpoch();
}

// Builds the marks anew from count_ and the window's current lists, so it has to come after a
// change to either of them.
void CountKeeper::Reckon() {
    marks_ = CountMarks(
        ReckonCounts(reckoning_.SeeingList, count_.Events, count_.Minimum,
                     KeptOnotSource{reckoning_.KeepingDaysList, reckoning_.Definitions}));
    Show();
}

// Drops only the derived marks; the recorded events stay in count_, and the next Reckon brings the
// marks back.
void CountKeeper::Forget() {
    marks_ = CountMarks();
    Show();
}

void CountKeeper::Show() {
    // The view is filled only while it is shown, so whoever opens it must have it filled
    // afterwards, as ShowCounts does.
    if (panel_.CountsShown()) {
        const std::optional<place::Place> at = place::StoredPlace();
        panel_.FillCounts(actions_.View->text().remove(QLatin1Char('&')), marks_,
                          HebrewDayAt(Now(), at).Day, at);
    }
    ShowStanding();
    window_.Repaint();
}

void CountKeeper::ShowStanding() {
    const QString text =
        CountStandingText(marks_, Now(), place::StoredPlace(), !count_.Events.empty());
    standing_->setText(text);
    standing_->setAccessibleName(text);
    // With nothing to say the label is hidden, so it takes no room in the status bar.
    standing_->setVisible(!text.isEmpty());
}

void CountKeeper::Save() {
    SaveHerCount(window_.Widget, record_, count_);
}

void CountKeeper::Change(const QString& text, std::optional<CountRecord> after) {
    if (!after) {
        return;
    }
    // The copy is taken before count_ is overwritten; it becomes the undo side of the step.
    CountRecord before = count_;
    count_ = std::move(*after);
    Save();
    // The step holds this, so the stack must not undo or redo it once the keeper is gone. count is
    // captured by reference, so Run has to finish the step before it returns.
    KeepCountChange(undo_, text, std::move(before), count_, [this](const CountRecord& count) {
        window_.Run([this, &count] { PutBack(count); });
    });
    PutBack(count_);
}

void CountKeeper::PutBack(const CountRecord& count) {
    // Change passes count_ itself, already saved, so the address check skips a second copy and
    // write. Undo and redo pass a record held by the CountChange, which has to be copied in and
    // saved.
    if (&count != &count_) {
        count_ = count;
        Save();
    }
    Reckon();
    window_.ShowSelectedDay();
}

void CountKeeper::RecordHefsek() {
    CountEvent hefsek;
    // The selected day has 64 bits and the event stores 32, so a day out of range is held at the
    // limit instead of wrapping round.
    hefsek.DayNumber = ClampToInt32(window_.SelectedDay());
    hefsek.Kind = CountEventKind::Hefsek;
    Change(RecordHefsekText(), WithEvent(count_, hefsek));
}

void CountKeeper::RecordBedikah() {
    if (const std::optional<CountEvent> bedikah =
            AskBedikah(window_.Widget, window_.SelectedDay())) {
        Change(RecordBedikahText(), WithEvent(count_, *bedikah));
    }
}

void CountKeeper::RecordImmersion() {
    CountEvent immersion;
    immersion.DayNumber = ClampToInt32(window_.SelectedDay());
    immersion.Kind = CountEventKind::Immersion;
    Change(RecordImmersionText(), WithEvent(count_, immersion));
}

void CountKeeper::DeleteEvent() {
    // The day is read once, because the index belongs to that day: the question and the deletion
    // then agree even if the selection moves while the dialog is open.
    const int64_t day = window_.SelectedDay();
    if (const std::optional<std::size_t> index = AskEventToDelete(window_.Widget, count_, day)) {
        Change(DeleteCountEventText(), WithoutEvent(count_, day, *index));
    }
}

void CountKeeper::ShowCounts() {
    // Comes before Reckon, since Show fills the view only when the panel already reports it as
    // shown.
    panel_.ShowCounts(true);
    Reckon();
}

void CountKeeper::AskMinimum() {
    if (const std::optional<MinimumDays> minimum = AskMinimumDays(window_.Widget, count_.Minimum)) {
        CountRecord after = count_;
        after.Minimum = *minimum;
        // Accepting the minimum already in force gives an equal record; it is passed on as
        // nothing, so there is no save and no undo step.
        Change(MinimumDaysText(), after == count_ ? std::nullopt : std::optional(after));
    }
}

}  // namespace zirvan::ui
