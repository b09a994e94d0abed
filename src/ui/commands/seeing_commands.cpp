/*
 * The commands copy the seeings as they stand, let Enter or ConfirmDeletion ask, and then go on to
 * Keep, Show and Announce in that order, with the list already changed and saved. entered_ carries
 * the dialog's reckoning from Enter to Show and is moved out there, so it is empty again before
 * the next command. Undo and redo come back through Keep's callback to PutBack, which saves and
 * shows but does not call Keep.
 */
#include "ui/commands/seeing_commands.h"

#include <QCoreApplication>
#include <optional>
#include <utility>

#include "calendar/hdate.h"
#include "storage/export.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/record_undo.h"
#include "ui/commands/seeing_entry.h"
#include "ui/common/message_box.h"
#include "ui/window/list_panel.h"
#include "ui/window/notice_bar.h"
#include "views/month_grid.h"

namespace zirvan::ui {

SeeingCommands::SeeingCommands(Reckoning& reckoning, Record& record, std::string& seeingsFile,
                               QUndoStack* undo, ListPanel& panel, NoticeBar& notices,
                               Window window)
    : QObject(window.Widget),
      reckoning_(reckoning),
      record_(record),
      seeingsFile_(seeingsFile),
      undo_(undo),
      panel_(panel),
      notices_(notices),
      window_(std::move(window)) {}

void SeeingCommands::Save() {
    SaveSeeingsShowingFailure(window_.Widget, record_, reckoning_.SeeingList, seeingsFile_);
}

// A cancelled dialog leaves the list, the file and entered_ as they were and returns no notices.
// The callers don't learn of it: they still run Keep and Show, which then meet unchanged seeings.
std::vector<VesetNotice> SeeingCommands::Enter(int32_t dayNumber, int index) {
    std::optional<EnteredSeeing> entered = AskSeeing(window_.Widget, reckoning_, dayNumber, index);
    if (!entered) {
        return {};
    }
    reckonedAtOk_ += entered->ReckonedAtOk ? 1 : 0;
    // The reckoning in entered->After was made while the list still held the old seeings, so the
    // list may change only now; Save follows so that the file gets the new one.
    PutSeeing(reckoning_.SeeingList, std::move(entered->Seeing), index);
    Save();
    entered_ = std::move(entered->After);
    return std::move(entered->Notices);
}

void SeeingCommands::Add() {
    // Copied before Enter, since Enter itself changes the list; a later copy would leave Keep no
    // difference to find.
    std::vector<NetuniDay> before = SeeingsOf(reckoning_.SeeingList);
    const std::vector<VesetNotice> notices = Enter(0, -1);
    Keep(QCoreApplication::translate("TForm1", "Add seeing"), std::move(before));
    window_.Show(std::move(entered_), false);
    notices_.Announce(notices);
}

void SeeingCommands::EditSelected() {
    if (!panel_.SeeingsShown()) {
        ShowTableMessage(window_.Widget, 9);
        return;
    }
    const int row = panel_.SelectedListRow();
    if (row < 0) {
        ShowTableMessage(window_.Widget, 8);
        return;
    }
    if (row >= reckoning_.SeeingList.Count()) {
        return;  // the table always mirrors the list; nothing to edit otherwise
    }
    std::vector<NetuniDay> before = SeeingsOf(reckoning_.SeeingList);
    const std::vector<VesetNotice> notices = Enter(reckoning_.SeeingList[row].DayNumber, row);
    Keep(QCoreApplication::translate("TForm1", "Edit seeing"), std::move(before));
    window_.Show(std::move(entered_), false);
    notices_.Announce(notices);
}

void SeeingCommands::DeleteSelected() {
    if (!panel_.SeeingsShown()) {
        ShowTableMessage(window_.Widget, 9);
        return;
    }
    // An empty optional is a cancel; an OK with nothing to announce is a list that is there but
    // empty, and goes on.
    std::optional<std::vector<VesetNotice>> notices =
        ConfirmDeletion(window_.Widget, reckoning_, panel_.SelectedListRow());
    if (!notices) {
        return;
    }
    // The row is read again after the question closes, and this one is deleted, not the one passed
    // to ConfirmDeletion.
    const int row = panel_.SelectedListRow();
    std::vector<NetuniDay> before = SeeingsOf(reckoning_.SeeingList);
    if (row >= 0 && row < reckoning_.SeeingList.Count()) {
        reckoning_.SeeingList.Delete(row);
    } else {
        // Nothing was removed, so the notices of a removal must not be announced.
        notices->clear();
    }
    Save();
    Keep(QCoreApplication::translate("TForm1", "Delete seeing"), std::move(before));
    // ConfirmDeletion hands back only notices, not its reckoning, so the window has to reckon
    // again.
    window_.Show(nullptr, false);
    notices_.Announce(*notices);
}

void SeeingCommands::EnterOnSelectedDay() {
    const int64_t day = window_.SelectedDay();
    // A negative index makes Enter add a seeing on the day; otherwise the one found is replaced,
    // and the same test picks the undo text below.
    const int existing = FirstSeeingOf(reckoning_.SeeingList, day);
    std::vector<NetuniDay> before = SeeingsOf(reckoning_.SeeingList);
    const std::vector<VesetNotice> notices = Enter(ClampToInt32(day), existing);
    Keep(existing >= 0 ? QCoreApplication::translate("TForm1", "Edit seeing")
                       : QCoreApplication::translate("TForm1", "Add seeing"),
         std::move(before));
    window_.Show(std::move(entered_), /*chooseSeeingsView=*/true);
    if (!record_.Sealed()) {  // a sealed record keeps no table of its dates in the clear
        ShowExportFailure(window_.Widget,
                          ExportSeeings(record_, reckoning_.SeeingList, seeingsFile_));
    }
    notices_.Announce(notices);
}

void SeeingCommands::Keep(const QString& text, std::vector<NetuniDay> before) {
    KeepForUndo(undo_, text, std::move(before), reckoning_.SeeingList,
                [this](const std::vector<NetuniDay>& seeings) {
                    // The inner step holds seeings by reference, so Run has to carry it out before
                    // returning, not queue it.
                    window_.Run([this, &seeings] { PutBack(seeings); });
                });
}

void SeeingCommands::PutBack(const std::vector<NetuniDay>& seeings) {
    PutSeeings(reckoning_.SeeingList, seeings);
    Save();
    window_.Show(nullptr, /*chooseSeeingsView=*/true);
    // Comes after Show, so that the day's details are drawn from the new reckoning.
    window_.ShowSelectedDay();
}

}  // namespace zirvan::ui
