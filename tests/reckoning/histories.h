// Generated histories of seeings that guard the reckoning against unintended change.
//
// History number n is always the same history, on every machine and with every compiler: the
// numbers come from splitmix64, never from the distributions of <random>, whose results the
// standard leaves to each library. A history is a data file of seeings and a def.net: one of
// the five customs with its presets (the personal custom with any mix of options), and seeings
// of every kind built from runs that make the pattern rules fire: equal intervals, alternating
// and growing intervals, the same day of the month, days of the new month, whole weeks, births,
// seeings not for calculation and two seeings on one date.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/definitions.h"

namespace zirvan::test {

// splitmix64 (G. Steele, D. Lea, C. Flood, "Fast splittable pseudorandom number generators").
class SplitMix64 {
  public:
    explicit SplitMix64(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A number in lo..hi (lo not above hi). The slight bias of the remainder does not matter
    // here; only that it is the same everywhere.
    int32_t Uniform(int32_t lo, int32_t hi) {
        const auto span = static_cast<uint64_t>(int64_t{hi} - lo + 1);
        return static_cast<int32_t>(lo + static_cast<int64_t>(Next() % span));
    }
    // True in about percent cases out of 100.
    bool Percent(int32_t percent) { return Uniform(0, 99) < percent; }

  private:
    uint64_t state_;
};

// One seeing as the data file stores it.
struct HistorySeeing {
    int32_t DayNumber;
    int32_t Onah;          // 0 night, 1 day
    int32_t SeeingLength;  // days of the flow
    int32_t SeeingKind;    // 0 regular, 1 not for calculation, 2 birth date
};

struct History {
    uint64_t number;
    uint64_t seed;   // the generator's seed, derived from the number
    int32_t custom;  // 0..4, number mod 5
    DefinitionsRecord definitions;
    std::vector<HistorySeeing> seeings;  // by date, as written to the data file
};

// History number n. Sizes run from 0 to 500 seeings; about one history in seven has 300 or more.
History MakeHistory(uint64_t number);
// A long history, number n of a series apart from MakeHistory's: the same customs (n mod 5) and
// the same kinds of seeings, size seeings of them.
History MakeLongHistory(uint64_t number, int32_t size);

// The data file of the history in the current layout: a header with nothing in it but the
// offset of the records, then one record per seeing.
std::string DataFileBytes(const History& history);
// The 72 bytes of the history's def.net.
std::string DefinitionsFileBytes(const History& history);

// "history 12 (seed 0x…, 57 seeings, custom 2)", for messages.
std::string Describe(const History& history);

}  // namespace zirvan::test
