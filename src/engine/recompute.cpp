#include "engine/recompute.h"

#include <cstdio>
#include <utility>

#include "engine/rules.h"

namespace zirvan {

namespace {

EngineNotices& Installed() {
    static EngineNotices notices;
    return notices;
}

bool IsRegular(const ListDays& list, int index) {
    return list[index].SeeingKind == KindRegular;
}

// One of the four loops over the later levels: the rule at each level 2 .. bound-1, then,
// when it added entries, confirmation and the level candidate filter for the loop's kind.
template <typename Rule>
void RunLaterLevels(int bound, int kind, Rule rule) {
    int previousCount = FixedVestotList.Count();
    for (int level = 2; level < bound; ++level) {
        rule(level);
        if (FixedVestotList.Count() != previousCount) {
            ConfirmFixedVestot(SeeingList, level);
            previousCount = FilterLevelCandidates(previousCount, level, kind);
        }
    }
}

}  // namespace

void SetEngineNotices(EngineNotices notices) {
    Installed() = std::move(notices);
}

void ShowEngineMessage(const std::string& text) {
    if (Installed().ShowMessage) {
        Installed().ShowMessage(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

int Recompute() {
    UnfixedVestotList.Clear();
    FixedVestotList.Clear();
    KeepingDaysList.Clear();
    if (Installed().RecomputeBegins) {
        Installed().RecomputeBegins();
    }
    if (SeeingList.Count() == 0) {
        return 0;
    }
    PrepareIntervals(SeeingList);
    const int bound = (SeeingList.Count() + 2) / 3;

    IntervalVestot(SeeingList, 1);
    MonthlyDateVestot(SeeingList, 1, 0);
    if (ConfirmFixedVestot(SeeingList, 1) & StFixed) {
        CancelSupersededVestot(SeeingList);
    }
    FindIntervalDilug(SeeingList, 1, 0);
    FindDateDilug(SeeingList, 1, 0);

    RunLaterLevels(bound, 3, [](int level) { IntervalVestot(SeeingList, level); });
    RunLaterLevels(bound, 6, [](int level) { MonthlyDateVestot(SeeingList, level, 0); });
    RunLaterLevels(bound, 7, [](int level) { FindIntervalDilug(SeeingList, level, 0); });
    RunLaterLevels(bound, 8, [](int level) { FindDateDilug(SeeingList, level, 0); });

    UnfixedVestot(SeeingList);
    BuildKeepingDays(SeeingList);

    if (Installed().RecomputeEnded) {
        Installed().RecomputeEnded();
    }
    return 1;
}

void PrepareIntervals(ListDays& list) {
    for (int i = list.Count() - 1; i >= 1; --i) {
        list[i].Interval = ClampToInt32(int64_t{list[i].DayNumber} - list[i - 1].DayNumber + 1);
        list[i].NewMonth = (list[i].HebDay == 1 || list[i].HebDay == 30) ? 1 : 0;
    }
    for (int i = list.Count() - 1; i >= 2; --i) {
        list[i].IntervalDelta = ClampToInt32(int64_t{list[i].Interval} - list[i - 1].Interval);
    }
}

int StartIndex(const ListDays& list) {
    for (int i = list.Count() - 1; i >= 0; --i) {
        if (list[i].SeeingKind == KindBirth) {
            return i;
        }
    }
    for (int i = 0; i < list.Count(); ++i) {
        if (IsRegular(list, i)) {
            return i;
        }
    }
    return 0;
}

int PrevRegular(const ListDays& list, int index, int n) {
    if (n < 1) {
        n = 1;
    }
    // From index - 1, or from the last record when that lies beyond the end.
    int i = index > list.Count() ? list.Count() - 1 : (index <= 0 ? -1 : index - 1);
    for (; i >= 0; --i) {
        if (IsRegular(list, i) && --n == 0) {
            return i;
        }
    }
    return -1;
}

int NextRegular(const ListDays& list, int index, int n) {
    if (n < 1) {
        n = 1;
    }
    if (index >= list.Count()) {
        return list.Count();
    }
    int i = index < -1 ? 0 : index + 1;
    for (; i < list.Count(); ++i) {
        if (IsRegular(list, i) && --n == 0) {
            return i;
        }
    }
    return list.Count();
}

int64_t IntervalBefore(int index, const ListDays& list) {
    if (index <= 0 || index >= list.Count()) {
        return -1;
    }
    const int p = PrevRegular(list, index, 1);
    if (p < 0) {
        return -1;
    }
    return int64_t{list[index].DayNumber} - list[p].DayNumber + 1;
}

}  // namespace zirvan
