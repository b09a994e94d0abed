// The onah of a seeing from the time it was seen, at her place.
//
// A Hebrew day begins at sunset: a seeing after the sunset of a civil date belongs to the night
// of the next date's Hebrew day, one before sunrise to the night of its own date, one between
// them to the day. Near either edge the clock and the sun tables are not exact enough to
// decide, and the answer is left to her and her rabbi: within the margin of sunset or sunrise
// (0 to 30 minutes, 15 unless she chose otherwise; 0 always decides), and on a date without a
// sunrise or a sunset at her place.
#pragma once

#include <cstdint>

#include "place/place.h"

namespace zirvan::place {

constexpr int kDefaultOnahMarginMinutes = 15;
constexpr int kMostOnahMarginMinutes = 30;

struct OnahProposal {
    enum Verdict {
        Decided,      // DayNumber and Onah hold the onah
        NearSunset,   // within the margin of the sunset: both onot open
        NearSunrise,  // within the margin of the sunrise: both onot open
        NoSunTimes,   // the sun does not both rise and set there that day
    };
    Verdict Answer = NoSunTimes;
    int64_t DayNumber = 0;  // the date of the onah's Hebrew day (its daylight's civil date)
    int32_t Onah = 0;       // 0 night, 1 day
    bool SunKnown = false;  // Sunrise and Sunset hold the civil date's times
    int64_t Sunrise = 0;    // seconds from 1970-01-01T00:00Z
    int64_t Sunset = 0;
    int64_t Seen = 0;  // the instant of the time given
};

// The onah of a seeing on the civil date dayNumber at hour:minute of the place's legal time
// (a time the clocks skip in spring is read as after the change; one they pass twice, as the
// first). margin is clamped to 0..30 minutes.
OnahProposal ProposeOnah(int64_t dayNumber, int hour, int minute, const Place& place,
                         int marginMinutes);

}  // namespace zirvan::place
