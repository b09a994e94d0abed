// The onot to keep, one by one: for a range of days, each kept onah with every day to keep that
// keeps it. The grid's marks, the day details, the printed month, the days-to-keep view, the
// calendar export and the report's comparison of the customs all read it.
//
// Each day to keep keeps its own onah (an onah value other than 1 is the night, as a damaged
// record is marked), except that it is silent when its status is exactly cancelled and cancelled
// on the same date. With the whole-day average onah (OnaBenonitAllDay 1) the average onot of
// day 30 and 31 keep both onot of their day. With Or Zarua (OrZarua other than 0) each kept day
// onah also keeps the night before it, and each kept night (onah 0) the day onah of the date
// before: the onah before a kept onah is kept with it. A whole-day average keeps the Or Zarua of
// its night when it was reckoned from a night (onah 0), and none when from a day, as the grid has
// always marked it. An onah that a day to keep keeps on its own outweighs its Or Zarua.
//
// For example, four seeings at night 28 days apart (1 Nisan, 29 Nisan, 27 Iyar and 26 Sivan
// 5785) fix a haflagah of 29 days, and a veset of weeks every 29 days beside it: two days to
// keep, both on the night of 24 Tamuz. KeptOnot over 23 and 24 Tamuz, Or Zarua on, yields two
// kept onot: the day onah of 23 Tamuz, kept by both days as their Or Zarua (OrZaruaOnly), then
// the night of 24 Tamuz, kept by both on their own.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"

namespace zirvan {

// A day to keep whose status is exactly this, cancelled and cancelled on the same date, keeps
// nothing and leaves no mark and no row; with any further bit it keeps its onah.
inline constexpr int32_t kSilentStatus = StCancelled | StCancelledSameDate;

// True when the day to keep is an average onah of day 30 or 31 that the definitions keep over
// the whole day, both its onot.
bool KeepsWholeDay(const NetuniDay& day, const DefinitionsRecord& definitions);

// A day to keep that keeps an onah.
struct OnahKeeper {
    int32_t Entry = -1;     // its index in the list of days to keep
    int32_t VesetKind = 0;  // its kind (KindName)
    int32_t Status = 0;     // its status bits
    bool OrZarua = false;   // it keeps this onah as the onah before an onah it keeps on its own
    bool operator==(const OnahKeeper&) const = default;
};

// One kept onah.
struct KeptOnah {
    int64_t DayNumber = 0;  // the Hebrew day, by the civil date of its daylight
    int32_t Onah = 0;       // 0 night, 1 day
    // Every day to keep that keeps it: those that keep it on their own first, then those that
    // keep it as Or Zarua; each group in the order of the list. Never empty.
    std::vector<OnahKeeper> Keepers;

    // No day to keep keeps it on its own: it is kept only as the onah before a kept onah.
    bool OrZaruaOnly() const;
    // A day to keep that keeps it on its own carries StOtherConcern.
    bool Concern() const;
    // The keepers that say what the onah is: those that keep it on their own, or, when none
    // does, its Or Zarua keepers.
    std::span<const OnahKeeper> Deciding() const;
    // The kinds of the deciding keepers, each once, in their order.
    std::vector<int32_t> Kinds() const;
    bool operator==(const KeptOnah&) const = default;
};

// The kept onot of the days fromDay .. toDay - 1, in date order, the night before the day, each
// once.
std::vector<KeptOnah> KeptOnot(const MPointerArray& keeping, const DefinitionsRecord& definitions,
                               int64_t fromDay, int64_t toDay);
// The kept onot of one day: none, its night, its day, or both.
std::vector<KeptOnah> KeptOnotOfDay(const MPointerArray& keeping,
                                    const DefinitionsRecord& definitions, int64_t dayNumber);

}  // namespace zirvan
