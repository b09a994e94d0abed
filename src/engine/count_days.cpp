/*
 * Collects marks in a map keyed by day, walking the counts in list order, then copies them out;
 * the map's key order makes the result sorted.
 */
#include "engine/count_days.h"

#include <map>

namespace zirvan {

std::vector<CountDay> CountDays(std::span<const Count> counts, int64_t from, int64_t to) {
    std::map<int64_t, CountDay> marked;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const Count& count = counts[i];
        const auto mark = [&](int64_t day, CountDayKind kind, int32_t cleanDay) {
            if (day < from || day >= to || (count.EndedBy && day >= count.EndedBy->DayNumber)) {
                return;
            }
            // A later mark replaces an earlier one, so call order is precedence: within one count,
            // the immersion night wins over a clean day on the same date.
            marked.insert_or_assign(day, CountDay{day, kind, cleanDay, i});
        };
        if (count.Hefsek) {
            mark(*count.Hefsek, CountDayKind::Hefsek, 0);
        } else if (count.EarliestHefsek) {
            mark(*count.EarliestHefsek, CountDayKind::EarliestHefsek, 0);
        }
        // Index 0 becomes clean day 1; entries past the seventh are ignored, and a shorter list
        // marks just what it holds.
        for (std::size_t d = 0; d < count.CleanDays.size() && d < 7; ++d) {
            mark(count.CleanDays[d], CountDayKind::CleanDay, static_cast<int32_t>(d + 1));
        }
        if (count.ImmersionNight) {
            mark(*count.ImmersionNight, CountDayKind::ImmersionNight, 0);
        }
    }
    std::vector<CountDay> days;
    days.reserve(marked.size());
    for (const auto& [day, mark] : marked) {
        days.push_back(mark);
    }
    return days;
}

}  // namespace zirvan
