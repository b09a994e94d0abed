#include "engine/rule_lookups.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zirvan {

int RegularSeeings::FirstRankAhead(int p, int32_t months, int64_t bound) const {
    if (leastAhead_.empty()) {
        leastAhead_.resize(static_cast<size_t>(kMostMonths) + 1);
    }
    std::vector<std::vector<int64_t>>& least = leastAhead_[static_cast<size_t>(months)];
    const int count = RegularCount();
    if (least.empty()) {
        least.emplace_back();
        for (int t = 0; t < count; ++t) {
            least[0].push_back(int64_t{list_[AtRank(t)].DayNumber} - 30 * int64_t{months} * t);
        }
        for (size_t k = 1; (size_t{1} << k) <= static_cast<size_t>(count); ++k) {
            const size_t half = size_t{1} << (k - 1);
            std::vector<int64_t> level(least[k - 1].size() - half);
            for (size_t t = 0; t < level.size(); ++t) {
                level[t] = std::min(least[k - 1][t], least[k - 1][t + half]);
            }
            least.push_back(std::move(level));
        }
    }
    // The longest run from p of ranks all above bound, in blocks of halving size.
    int64_t t = p;
    for (size_t k = least.size(); k-- > 0;) {
        if (t >= 0 && static_cast<size_t>(t) < least[k].size() &&
            least[k][static_cast<size_t>(t)] > bound) {
            t += int64_t{1} << k;
        }
    }
    return static_cast<int>(std::min<int64_t>(t, count));
}

MonthMoves::MonthMoves() {
    for (KnownYear& k : known_) {
        k.year = INT64_MIN;  // no year is kept yet
    }
}

// The months of a year, met once: Cheshvan has 30 days in a complete year (355 or 385),
// Kislev 29 in a deficient one (353 or 383), Adar I exists in leap years only.
const MonthMoves::KnownYear& MonthMoves::Meet(KnownYear& k, int64_t year) {
    k.year = year;
    const int64_t newYear = NewYearDay(year);
    const auto yearLength = static_cast<int32_t>(NewYearDay(year + 1) - newYear);
    const bool leap = IsLeapYear(year);
    k.monthsBefore = MonthsBeforeYear(year);
    k.newYear = newYear;
    k.leap = leap;
    int32_t offset = 0;
    k.monthOffset[0] = 0;
    k.monthLength[0] = 0;
    for (int32_t month = 1; month <= 13; ++month) {
        const int32_t length = MonthLengthInYear(month, yearLength, leap);
        k.monthOffset[month] = static_cast<int16_t>(offset);
        k.monthLength[month] = static_cast<int8_t>(length);
        offset += length;
    }
    return k;
}

int MonthMoves::AddMonths(HDate& date, int32_t count, MonthMode mode) {
    // The plain case: a month that exists, a day of a month, fewer steps than a cycle of 19
    // years and a year not near the ends of the range. Anything else is left to the date
    // itself.
    const bool plain = date.Month >= 1 && date.Month <= 13 && date.Day >= 1 && date.Day <= 30 &&
                       count <= 235 && date.Year > -kFarYear && date.Year < kFarYear;
    if (!plain) {
        return date.AddMonths(count, mode);
    }
    const int32_t steps = count >= 1 ? count : -1;
    // Month by month, every step goes to the next month that exists: the same as counting the
    // months from the year's Tishri, adding the steps and reading the year and month back. A
    // move that stays within the year needs no other year.
    const KnownYear* to = &Year(date.Year);
    const bool fromLeap = to->leap;
    if (date.Month == 6 && !fromLeap) {
        return date.AddMonths(count, mode);
    }
    const auto placeOf = [](int32_t month, bool leap) {
        return month - (leap || month < 6 ? 1 : 2);  // 0 for Tishri
    };
    int64_t place = placeOf(date.Month, fromLeap) + int64_t{steps};
    int64_t year = date.Year;
    if (place < 0 || place >= (fromLeap ? 13 : 12)) {
        const int64_t month = to->monthsBefore + place;
        year = FloorDiv(19 * month + 252, 235);
        to = &Year(year);
        place = month - to->monthsBefore;
    }
    date.Year = static_cast<int32_t>(year);
    date.Month = static_cast<int32_t>(place) + (to->leap || place < 5 ? 1 : 2);
    if (to->monthLength[date.Month] < date.Day) {
        if (mode == FailIfMissing) {
            return -1;
        }
        date.Day -= 1;
    }
    date.DayNumber = to->newYear + to->monthOffset[date.Month] + date.Day - 1;
    return 1;
}

// The records that pairs(visit) visits, by level, in the order visited: counted first, so that
// each list is made at its size at once, then gathered. The lists are many and short, and
// grown record by record, or gathered from a buffer of every pair, most of the time would go to
// the memory they pass through.
namespace {

template <typename Pairs>
void Gather(const Pairs& pairs, std::vector<std::vector<int>>& byLevel) {
    std::vector<size_t> sizes(byLevel.size(), 0);
    pairs([&sizes](int level, int) { ++sizes[static_cast<size_t>(level)]; });
    for (size_t level = 0; level < byLevel.size(); ++level) {
        byLevel[level].reserve(sizes[level]);
    }
    pairs([&byLevel](int level, int record) {
        byLevel[static_cast<size_t>(level)].push_back(record);
    });
}

}  // namespace

LevelStarts::LevelStarts(const RegularSeeings& regular, int bound) {
    const ListDays& list = regular.List();
    const int count = list.Count();
    if (!regular.Indexed() || count == 0 || bound <= 2) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (list[i].NewMonth != 0) {
            newMonth_.push_back(i);
        }
    }
    const auto levels = static_cast<size_t>(bound);
    const int regularCount = regular.RegularCount();
    // The level at which the regular seeing of rank p is the level-th on from a record with
    // `before` regular seeings at or before it.
    const auto levelOf = [](int p, int before) { return int64_t{p} - before + 1; };

    // Each level's starting points are visited in ascending order.
    // Interval rule: the regular seeings by the interval before them, then by rank.
    sameInterval_.resize(levels);
    std::vector<std::pair<int64_t, int>> byInterval;
    byInterval.reserve(static_cast<size_t>(regularCount));
    for (int p = 0; p < regularCount; ++p) {
        byInterval.emplace_back(regular.IntervalBefore(regular.AtRank(p)), p);
    }
    std::sort(byInterval.begin(), byInterval.end());
    const int first = StartIndex(list);
    Gather(
        [&](const auto& visit) {
            for (int g = first; g < count; g = regular.Next(g, 1)) {
                const int64_t interval = regular.IntervalBefore(g);
                const int before = regular.RanksUpTo(g);
                for (auto it = std::lower_bound(byInterval.begin(), byInterval.end(),
                                                std::make_pair(interval, before));
                     it != byInterval.end() && it->first == interval; ++it) {
                    const int64_t level = levelOf(it->second, before);
                    if (level >= bound) {
                        break;
                    }
                    if (level >= 2) {
                        visit(static_cast<int>(level), g);
                    }
                }
            }
        },
        sameInterval_);

    // Date rule: every record must hold its date and the list be in date order, so that the
    // seeings within a month of a record follow it at once.
    for (int i = 0; i < count; ++i) {
        if (!HoldsDate(list[i]) || (i > 0 && list[i].DayNumber < list[i - 1].DayNumber)) {
            return;
        }
    }
    inDateOrder_ = true;
    sameDay_.resize(levels);
    std::vector<std::vector<int>> byDay(31);  // ranks of the regular seeings by day of month
    for (int p = 0; p < regularCount; ++p) {
        byDay[static_cast<size_t>(list[regular.AtRank(p)].HebDay)].push_back(p);
    }
    Gather(
        [&](const auto& visit) {
            for (int i = 0; i < count; ++i) {
                const int before = regular.RanksUpTo(i);
                const int64_t day = list[i].DayNumber;
                // Within a month.
                int p = before;
                for (; p < regularCount &&
                       int64_t{list[regular.AtRank(p)].DayNumber} - day <= kLongestMonth;
                     ++p) {
                    const int64_t level = levelOf(p, before);
                    if (level >= bound) {
                        break;
                    }
                    if (level >= 2) {
                        visit(static_cast<int>(level), i);
                    }
                }
                // On the same day of the month, further on.
                const std::vector<int>& same = byDay[static_cast<size_t>(list[i].HebDay)];
                for (auto it = std::lower_bound(same.begin(), same.end(), p); it != same.end();
                     ++it) {
                    const int64_t level = levelOf(*it, before);
                    if (level >= bound) {
                        break;
                    }
                    if (level >= 2) {
                        visit(static_cast<int>(level), i);
                    }
                }
            }
        },
        sameDay_);
    // Beyond the last seeing: the records with regularCount - level + 1 regular seeings or
    // more at or before them, from the first such record on.
    beyond_.resize(levels);
    int i = count;
    for (int level = 2; level < bound; ++level) {
        while (i > 0 && levelOf(regularCount, regular.RanksUpTo(i - 1)) <= level) {
            --i;
        }
        beyond_[static_cast<size_t>(level)] = i;
    }
}

DilugBounds::DilugBounds(const ListDays& seeings, int bound, By by, bool openFlow) {
    const int count = seeings.Count();
    if (bound <= 2 || count == 0) {
        return;
    }
    atMost_.assign(static_cast<size_t>(bound), 0);
    const bool byDate = by == ByDate;
    // The step of each seeing, the field that must match with it, its onah and its length, each
    // in an array of its own: the pairs below read them at random.
    std::vector<int32_t> step(static_cast<size_t>(count)), with(step.size()), onah(step.size()),
        length(step.size());
    for (int i = 0; i < count; ++i) {
        const NetuniDay& s = seeings[i];
        const auto at = static_cast<size_t>(i);
        step[at] = byDate ? s.DayStep : s.IntervalDelta;
        with[at] = byDate ? s.MonthGap : s.Onah;
        onah[at] = s.Onah;
        length[at] = s.SeeingLength;
    }
    // The seeings with a step, by step, matching field and index: pairs on the same step are
    // neighbours there.
    std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> keyed;
    for (size_t i = 0; i < step.size(); ++i) {
        if (step[i] != 0) {
            keyed.push_back({{step[i], with[i]}, static_cast<int32_t>(i)});
        }
    }
    std::sort(keyed.begin(), keyed.end());
    // The run of each seeing with a step, numbered in the order of the keys; -1 without a step.
    std::vector<int32_t> runOf(step.size(), -1);
    std::vector<int32_t> indexes;  // the seeings of keyed, in its order
    indexes.reserve(keyed.size());
    int32_t run = -1;
    for (size_t x = 0; x < keyed.size(); ++x) {
        if (x == 0 || keyed[x].first != keyed[x - 1].first) {
            ++run;
        }
        runOf[static_cast<size_t>(keyed[x].second)] = run;
        indexes.push_back(keyed[x].second);
    }
    const auto levels = static_cast<int64_t>(atMost_.size());
    // Whether seeing c goes on with a run of step s and field w (own its number), or comes early
    // within its flow on its step (for a dilug by interval, in the run's onah; by date, in any
    // onah when open flows count).
    const auto goesOnOrEarly = [&](size_t c, int32_t own, int32_t s, int32_t w) {
        const bool early = (byDate ? openFlow : onah[c] == w) && step[c] > 0 && step[c] < s &&
                           int64_t{s} - step[c] < length[c];
        return runOf[c] == own || early;
    };
    // A run with more pairs than there are seeings has the answer made for every seeing at
    // once, so that its pairs only add; a shorter one asks it pair by pair.
    std::vector<uint8_t> carries(step.size());
    for (size_t first = 0; first < keyed.size();) {
        size_t last = first + 1;
        while (last < keyed.size() && keyed[last].first == keyed[first].first) {
            ++last;
        }
        const int32_t own = runOf[static_cast<size_t>(indexes[first])];
        const int32_t s = keyed[first].first.first;
        const int32_t w = keyed[first].first.second;
        const auto size = static_cast<int64_t>(last - first);
        const bool made = size * (size - 1) / 2 > count;
        if (made) {
            for (size_t c = 0; c < step.size(); ++c) {
                carries[c] = goesOnOrEarly(c, own, s, w) ? 1 : 0;
            }
        }
        for (size_t x = first; x < last; ++x) {
            const int64_t a = indexes[x];
            // Indexes ascend within one run, so the level b - a and the seeing c = b + level a
            // pair looks at only grow along it.
            for (size_t y = x + 1; y < last; ++y) {
                const int64_t b = indexes[y];
                const int64_t level = b - a;
                const int64_t c = b + level;
                if (level >= levels || c >= count) {
                    break;
                }
                if (level >= 2) {
                    const auto at = static_cast<size_t>(c);
                    atMost_[static_cast<size_t>(level)] +=
                        made ? carries[at] : (goesOnOrEarly(at, own, s, w) ? 1 : 0);
                }
            }
        }
        first = last;
    }
}

}  // namespace zirvan
