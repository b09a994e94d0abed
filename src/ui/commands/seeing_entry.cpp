/*
 * A change is described by a SeeingChange: Remove holds the seeing that goes and Add the one that
 * comes, so an edit fills both, a new seeing only Add and a deletion only Remove. AskSeeing takes
 * the dialog's reckoning of that change when it fits and otherwise calls ReckonChange;
 * ConfirmDeletion reckons before it asks, because the question shows the result. Neither touches
 * the list; PutSeeing does, once the caller has the answer.
 */
#include "ui/commands/seeing_entry.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <utility>

#include "engine/what_if.h"
#include "paint/language.h"
#include "place/place.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/DialogDate.h"

namespace zirvan::ui {

std::optional<EnteredSeeing> AskSeeing(QWidget* parent, const Reckoning& reckoning,
                                       int32_t dayNumber, int index) {
    const bool known = index >= 0 && index < reckoning.SeeingList.Count();
    // Points into reckoning's own list and is read again after the dialog closes, so that seeing
    // must stay in place while the dialog is open.
    const NetuniDay* seeing = known ? &reckoning.SeeingList[index] : nullptr;
    TInsertNet dialog(dayNumber, seeing != nullptr ? seeing->Onah : -1,
                      seeing != nullptr ? seeing->SeeingLength : -1, parent);
    if (seeing != nullptr) {
        dialog.SetKind(seeing->SeeingKind);
    }
    if (const std::optional<place::Place> at = place::StoredPlace()) {
        dialog.OfferTimeOfSeeing(*at, place::StoredOnahMargin());
    }
    dialog.ShowChangeAgainst(&reckoning, known ? index : -1);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    EnteredSeeing entered;
    // The new seeing belongs to entered from here on; it has to exist before change.Add can be
    // filled from it.
    entered.Seeing.reset(dialog.SeeingFromDialog());
    SeeingChange change;
    if (seeing != nullptr) {
        change.Remove = SeeingInputOf(*seeing);
    }
    change.Add = SeeingInputOf(*entered.Seeing);
    // The panel reckoned the change the fields hold; OK reckons it only when it did not.
    std::optional<ChangeReckoned> made = dialog.TakeChangeReckoned(change);
    if (!made) {
        entered.ReckonedAtOk = true;
        made = ReckonChange(reckoning, change);
    }
    // VesetNotices reads the whole result, so it comes before After is moved out of it.
    entered.Notices = VesetNotices(*made, InterfaceLanguage());
    entered.After = std::move(made->After);
    return entered;
}

std::optional<std::vector<VesetNotice>> ConfirmDeletion(QWidget* parent, const Reckoning& reckoning,
                                                        int index) {
    QMessageBox question(QMessageBox::Warning, ApplicationTitle(),
                         QCoreApplication::translate("TForm1", "You are Sure"),
                         QMessageBox::Ok | QMessageBox::Cancel, parent);
    question.setObjectName(QStringLiteral("MessageBox"));
    std::vector<VesetNotice> notices;
    // With no seeing at index the box shows the bare question, and OK returns an empty list, which
    // the caller can tell from a cancel.
    if (index >= 0 && index < reckoning.SeeingList.Count()) {
        const NetuniDay& seeing = reckoning.SeeingList[index];
        SeeingChange change;
        change.Remove = SeeingInputOf(seeing);
        const ChangeReckoned reckoned = ReckonChange(reckoning, change);
        question.setInformativeText(
            QCoreApplication::translate("TForm1", "The seeing of %1.")
                .arg(SeeingWords(seeing.DayNumber, seeing.Onah, InterfaceLanguage())) +
            QStringLiteral("\n\n") + ChangeAccountText(reckoning, reckoned, InterfaceLanguage()));
        notices = VesetNotices(reckoned, InterfaceLanguage());
    }
    if (question.exec() != QMessageBox::Ok) {
        return std::nullopt;
    }
    return notices;
}

void PutSeeing(ListDays& seeings, std::unique_ptr<NetuniDay> seeing, int replaceIndex) {
    // Checked before the deletion, so that a missing seeing does not cost her the old one.
    if (!seeing) {
        return;
    }
    if (replaceIndex >= 0 && replaceIndex < seeings.Count()) {
        // Deleted and added anew, not overwritten: an edit may change the day, and the seeing then
        // belongs elsewhere in the order. replaceIndex may name another seeing afterwards.
        seeings.Delete(replaceIndex);
    }
    // Ownership passes to the list here; the unique_ptr no longer frees the seeing.
    AddSorted(seeings, seeing.release());
}

}  // namespace zirvan::ui
