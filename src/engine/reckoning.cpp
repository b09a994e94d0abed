#include "engine/reckoning.h"

#include <cstdio>
#include <utility>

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
    for (std::shared_ptr<const std::vector<Reason>>& reasons : keepingReasons_) {
        reasons.reset();
    }
    lookups_.reset();
    messagesShown_ = 0;
}

void Reckoning::SwapLists(Reckoning& other) noexcept {
    SeeingList.Swap(other.SeeingList);
    FixedVestotList.Swap(other.FixedVestotList);
    UnfixedVestotList.Swap(other.UnfixedVestotList);
    KeepingDaysList.Swap(other.KeepingDaysList);
    preparedDateSteps_.swap(other.preparedDateSteps_);
    lookups_.swap(other.lookups_);
    for (size_t language = 0; language < 2; ++language) {
        reasons_[language].swap(other.reasons_[language]);
        keepingReasons_[language].swap(other.keepingReasons_[language]);
    }
    std::swap(messagesShown_, other.messagesShown_);
}

void Reckoning::ClearLists() {
    SeeingList.Clear();
    ClearResults();
}

void Reckoning::ShowMessage(const std::string& text) const {
    ++messagesShown_;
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
