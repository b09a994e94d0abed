// What she recorded of the count: the hefsek, the bedikot and the immersions, and the minimum
// days of her custom. The window keeps it beside her seeings.
#pragma once

#include <vector>

#include "engine/count.h"

namespace zirvan {

// What she recorded of the count.
struct CountRecord {
    MinimumDays Minimum = kDefaultMinimumDays;
    std::vector<CountEvent> Events;  // in the order recorded
    bool operator==(const CountRecord&) const = default;
};

}  // namespace zirvan
