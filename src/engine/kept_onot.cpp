#include "engine/kept_onot.h"

#include <algorithm>
#include <tuple>

namespace zirvan {

namespace {

// One onah a day to keep keeps.
struct Keeping {
    int64_t DayNumber;
    int32_t Onah;
    OnahKeeper Keeper;
};

}  // namespace

bool KeepsWholeDay(const NetuniDay& day, const DefinitionsRecord& definitions) {
    return definitions.OnaBenonitAllDay == 1 &&
           (day.VesetKind == VesetAverage30 || day.VesetKind == VesetAverage31);
}

bool KeptOnah::OrZaruaOnly() const {
    return Keepers.empty() || Keepers.front().OrZarua;
}

bool KeptOnah::Concern() const {
    return std::any_of(Keepers.begin(), Keepers.end(), [](const OnahKeeper& k) {
        return !k.OrZarua && (k.Status & StOtherConcern) != 0;
    });
}

std::span<const OnahKeeper> KeptOnah::Deciding() const {
    if (OrZaruaOnly()) {
        return Keepers;
    }
    const auto own =
        std::find_if(Keepers.begin(), Keepers.end(), [](const OnahKeeper& k) { return k.OrZarua; });
    return {Keepers.begin(), own};
}

std::vector<int32_t> KeptOnah::Kinds() const {
    std::vector<int32_t> kinds;
    for (const OnahKeeper& k : Deciding()) {
        if (std::find(kinds.begin(), kinds.end(), k.VesetKind) == kinds.end()) {
            kinds.push_back(k.VesetKind);
        }
    }
    return kinds;
}

std::vector<KeptOnah> KeptOnot(const MPointerArray& keeping, const DefinitionsRecord& definitions,
                               int64_t fromDay, int64_t toDay) {
    // Every onah of the range each day to keep keeps, in the order of the list. A day to keep
    // keeps onot of its own date and of the date before, so one pass over the list finds them
    // all, whatever order a damaged list is in.
    std::vector<Keeping> all;
    const bool orZarua = definitions.OrZarua != 0;  // as the reasons read the option
    for (int i = 0; i < keeping.Count(); ++i) {
        const NetuniDay& k = keeping[i];
        const int64_t day = k.DayNumber;
        if (k.Status == kSilentStatus || day < fromDay || day - 1 >= toDay) {
            continue;
        }
        auto add = [&](int64_t onDay, int32_t onah, bool before) {
            if (onDay >= fromDay && onDay < toDay) {
                all.push_back({onDay, onah, {i, k.VesetKind, k.Status, before}});
            }
        };
        const bool wholeDay = KeepsWholeDay(k, definitions);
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
            // The day onah before the kept night; a whole-day average seen at night begins with
            // its night too.
            add(day - 1, 1, true);
        }
    }
    // By onah, own keepers before Or Zarua; a stable sort keeps the list order within each.
    std::stable_sort(all.begin(), all.end(), [](const Keeping& a, const Keeping& b) {
        return std::tie(a.DayNumber, a.Onah, a.Keeper.OrZarua) <
               std::tie(b.DayNumber, b.Onah, b.Keeper.OrZarua);
    });
    std::vector<KeptOnah> onot;
    for (const Keeping& k : all) {
        if (onot.empty() || onot.back().DayNumber != k.DayNumber || onot.back().Onah != k.Onah) {
            onot.push_back({k.DayNumber, k.Onah, {}});
        }
        onot.back().Keepers.push_back(k.Keeper);
    }
    return onot;
}

std::vector<KeptOnah> KeptOnotOfDay(const MPointerArray& keeping,
                                    const DefinitionsRecord& definitions, int64_t dayNumber) {
    return KeptOnot(keeping, definitions, dayNumber, dayNumber + 1);
}

}  // namespace zirvan
