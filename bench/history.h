// Generated histories of seeings for measuring the recomputation: regular cycles with a slow
// drift, stretches of fixed patterns (equal intervals, the same day of the Hebrew month), some
// seeings not for calculation and a birth date. A fixed seed makes every run the same.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "calendar/hdate.h"
#include "engine/netuni_day.h"

namespace zirvan::bench {

inline void GenerateHistory(ListDays& list, int count, uint32_t seed = 5785) {
    list.Clear();
    std::mt19937 random(seed);
    auto uniform = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    int64_t day = DayNumberOf(5740, 1, 10);
    int drift = 0;
    int patternLeft = 0, patternInterval = 0, dateLeft = 0;
    for (int i = 0; i < count; ++i) {
        int kind = KindRegular;
        if (uniform(0, 99) < 5) {
            kind = KindNotForCalculation;
        } else if (i == count / 3) {
            kind = KindBirth;
        }
        int32_t onah = uniform(0, 99) < 70 ? 0 : 1;
        if (dateLeft > 0) {
            // The same day of the next Hebrew month, in the same onah.
            HDate d;
            d.SetFromDayNumber(day);
            d.AddMonths(1, ClampDay);
            day = d.DayNumber;
            onah = 0;
            --dateLeft;
        } else if (patternLeft > 0) {
            day += patternInterval - 1;
            onah = 0;
            --patternLeft;
        } else {
            drift = std::clamp(drift + uniform(-1, 1), -4, 4);
            day += 27 + drift + uniform(-2, 2);
            const int roll = uniform(0, 99);
            if (roll < 8) {
                patternLeft = 4;
                patternInterval = 26 + uniform(0, 8);
            } else if (roll < 14) {
                dateLeft = 4;
            }
        }
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, static_cast<int32_t>(day), onah, uniform(3, 7));
        seeing->SeeingKind = kind;
        AddSorted(list, seeing);
    }
}

}  // namespace zirvan::bench
