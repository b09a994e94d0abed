// What a change to the seeings changes, in words: the account the entry dialog shows before OK
// and the deletion's confirmation shows below its question, and the notices the window gives
// after a change that fixed or uprooted a veset.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "engine/reasons.h"
#include "engine/reckoning.h"
#include "engine/what_if.h"

namespace zirvan::ui {

// The change reckoned on a copy: before is the reckoning in force (only read), change what the
// dialog holds. Empty when the change cannot be made, with fault set.
struct ChangeReckoned {
    ChangeFault Fault = ChangeFault::None;
    std::unique_ptr<Reckoning> After;
    ReckoningChange Change;
};
ChangeReckoned ReckonChange(const Reckoning& before, const SeeingChange& change);

// The account as plain text, one line for each onah to keep added or lifted (its date, onah and
// rule) and for each veset fixed, uprooted or cancelled (with its reason in the words of the day
// details), or a line saying nothing changes.
QString ChangeAccountText(const Reckoning& before, const ChangeReckoned& reckoned,
                          ReasonLanguage language);

// What the length of the added seeing changes: a line for each veset that is fixed or kept only
// because its flow of that many days covers the veset's day (a seeing of one day would leave it
// unfixed or uprooted), and for each one its length uproots. Empty when the length changes
// nothing, or the change adds no seeing longer than a day. Reckons the change once more, with
// the seeing one day long.
QStringList LengthLines(const Reckoning& before, const SeeingChange& change,
                        const ChangeReckoned& reckoned, ReasonLanguage language);

// A veset the change fixed or uprooted, as the window announces it after the change.
struct VesetNotice {
    QString Sentence;        // one sentence, with its reason
    int64_t DayNumber = -1;  // the next day to keep by it, or -1 when none
};
std::vector<VesetNotice> VesetNotices(const ChangeReckoned& reckoned, ReasonLanguage language);

// The seeing as the deletion's confirmation names it: its date and onah.
QString SeeingWords(int32_t dayNumber, int32_t onah, ReasonLanguage language);

}  // namespace zirvan::ui
