#include "engine/kept_onot.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace zirvan {

namespace {

// A day to keep of exactly this status leaves no mark and keeps nothing.
constexpr int32_t kSilentStatus = StCancelled | StCancelledSameDate;

bool KeepsWholeDay(const NetuniDay& day, const DefinitionsRecord& definitions) {
    return definitions.OnaBenonitAllDay == 1 &&
           (day.VesetKind == VesetAverage30 || day.VesetKind == VesetAverage31);
}

auto Key(const KeptOnah& o) {
    return std::make_tuple(o.DayNumber, o.Onah, o.OrZarua, o.VesetKind);
}

}  // namespace

std::vector<KeptOnah> KeptOnot(const ListDays& keeping, const DefinitionsRecord& definitions,
                               int64_t fromDay, int64_t toDay) {
    std::vector<KeptOnah> all;
    const bool orZarua = definitions.OrZarua == 1;
    for (int i = 0; i < keeping.Count(); ++i) {
        const NetuniDay& k = keeping[i];
        if (k.Status == kSilentStatus) {
            continue;
        }
        const int64_t day = k.DayNumber;
        const bool wholeDay = KeepsWholeDay(k, definitions);
        auto add = [&](int64_t onDay, int32_t onah, bool before) {
            all.push_back({onDay, onah, k.VesetKind, k.Status, before, i});
        };
        if (wholeDay) {
            add(day, 0, false);
            add(day, 1, false);
        } else {
            add(day, k.Onah == 1 ? 1 : 0, false);
        }
        if (orZarua && k.Onah == 1 && !wholeDay) {
            add(day, 0, true);  // the night before the kept day onah
        }
        if (orZarua && k.Onah == 0) {
            add(day - 1, 1, true);  // the day onah before the kept night
        }
    }

    std::set<std::pair<int64_t, int32_t>> keptOnTheirOwn;
    for (const KeptOnah& o : all) {
        if (!o.OrZarua) {
            keptOnTheirOwn.insert({o.DayNumber, o.Onah});
        }
    }
    std::vector<KeptOnah> result;
    for (const KeptOnah& o : all) {
        if (o.DayNumber < fromDay || o.DayNumber >= toDay) {
            continue;
        }
        if (o.OrZarua && keptOnTheirOwn.count({o.DayNumber, o.Onah}) != 0) {
            continue;
        }
        result.push_back(o);
    }
    // A stable sort keeps the first day to keep of equal keys in front, so it gives the status
    // and the entry.
    std::stable_sort(result.begin(), result.end(),
                     [](const KeptOnah& a, const KeptOnah& b) { return Key(a) < Key(b); });
    result.erase(std::unique(result.begin(), result.end(),
                             [](const KeptOnah& a, const KeptOnah& b) { return Key(a) == Key(b); }),
                 result.end());
    return result;
}

}  // namespace zirvan
