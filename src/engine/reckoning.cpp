#include "engine/reckoning.h"

#include <cstdio>

namespace zirvan {

Reckoning::Reckoning()
    : SeeingList(20), FixedVestotList(10), UnfixedVestotList(10), KeepingDaysList(10) {
    SetDefaultDefinitions(Definitions);
}

void Reckoning::ClearResults() {
    UnfixedVestotList.Clear();
    FixedVestotList.Clear();
    KeepingDaysList.Clear();
    for (std::shared_ptr<const ReckoningReasons>& reasons : reasons_) {
        reasons.reset();
    }
}

void Reckoning::ClearLists() {
    SeeingList.Clear();
    ClearResults();
}

void Reckoning::ShowMessage(const std::string& text) const {
    if (Notices.ShowMessage) {
        Notices.ShowMessage(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

int32_t Reckoning::NextGroupId() {
    if (groupCounter_ == INT32_MAX) {
        groupCounter_ = 2;  // never reached in practice; keeps the numbers defined
    }
    return ++groupCounter_;
}

}  // namespace zirvan
