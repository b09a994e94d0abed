// The recomputation: every expected day is derived from the seeings, never stored.
//
// Recompute empties the three result lists and runs the rules over SeeingList in a fixed
// order. The engine never calls the interface: the two notices of a recomputation and the one
// message box of the rules reach it through callbacks it installs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/netuni_day.h"

namespace zirvan {

struct EngineNotices {
    std::function<void()> RecomputeBegins;  // the list panel shows that a recomputation begins
    std::function<void()> RecomputeEnded;   // the views rebuild and repaint
    // A plain message box with an OK button. Without one the text goes to standard error.
    std::function<void(const std::string&)> ShowMessage;
};

// Installs the interface's callbacks (an empty callback does nothing).
void SetEngineNotices(EngineNotices notices);
// Shows a message through the installed callback, or on standard error.
void ShowEngineMessage(const std::string& text);

// Runs every rule over SeeingList: 1 after a full run, 0 when there are no seeings.
int Recompute();

// Interval, NewMonth and IntervalDelta of every record, whatever its kind.
void PrepareIntervals(ListDays& list);
// The last birth date, else the first regular seeing, else 0: where the rules begin.
int StartIndex(const ListDays& list);
// The n-th regular seeing before index (n below 1 acts as 1), or -1.
int PrevRegular(const ListDays& list, int index, int n);
// The n-th regular seeing after index (n below 1 acts as 1), or the list's count.
int NextRegular(const ListDays& list, int index, int n);
// Inclusive days from the last regular seeing before index to the record at index; -1 when
// there is none or index is outside 1..count-1. Computed in 64 bits.
int64_t IntervalBefore(int index, const ListDays& list);

}  // namespace zirvan
