// The questions of the commands that change a seeing: the entry dialog of a seeing, which shows
// what the change would do, and the confirmation of a deletion, which names the seeing and what
// its removal would change. Each asks and reckons on a copy; the caller changes her seeings.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/netuni_day.h"
#include "engine/reckoning.h"
#include "ui/window/change_account.h"

class QWidget;

namespace zirvan::ui {

// A seeing accepted in the entry dialog, with what its change does.
struct EnteredSeeing {
    std::unique_ptr<NetuniDay> Seeing;
    // The vestot the change fixed or uprooted, in the words of the window's notices.
    std::vector<VesetNotice> Notices;
    // The reckoning of the seeings with the change made (empty when it could not be made).
    std::unique_ptr<Reckoning> After;
    // Whether OK reckoned the change itself, the dialog's panel having reckoned another one
    // (or none).
    bool ReckonedAtOk = false;
};

// The entry dialog for the seeing at index of reckoning's seeings, or for a new seeing on
// dayNumber (0: the dialog's own default) when index names none. With her place stored it offers
// the time of the seeing. Nothing when she cancels.
std::optional<EnteredSeeing> AskSeeing(QWidget* parent, const Reckoning& reckoning,
                                       int32_t dayNumber, int index);

// The question before the seeing at index is deleted, the seeing and what its removal would
// change below it (nothing below when index names none). When she answers OK, the vestot the
// removal fixes or uproots; nothing when she cancels.
std::optional<std::vector<VesetNotice>> ConfirmDeletion(QWidget* parent, const Reckoning& reckoning,
                                                        int index);

// Puts seeing among seeings in their order, in place of the one at replaceIndex when that
// index names one.
void PutSeeing(ListDays& seeings, std::unique_ptr<NetuniDay> seeing, int replaceIndex);

}  // namespace zirvan::ui
