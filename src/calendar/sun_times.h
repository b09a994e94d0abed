// Sunrise and sunset at a place, and the times of the two onot of a Hebrew day.
//
// The sun's times come from libhdate (hdate_get_utc_sun_time): the upper limb of the sun on a
// sea-level horizon with the standard refraction (a zenith of 90.833 degrees), the same
// definition the almanacs use. Against an ephemeris over the years 2020 to 2030 its times lie
// within 3 minutes at Jerusalem and Melbourne, 4 at New York and 4.5 at London and Manchester,
// half of them within 1 to 1.5 minutes; it gives whole minutes.
//
// CASE STUDY: which sunset belongs to a civil date.
//   libhdate takes a civil date and answers minutes counted from 00:00 UTC of that date,
//   without folding them into one day: west of Greenwich the evening's sunset may lie past
//   1440 (Los Angeles in June: about 1627, 03:07 UTC of the next date), east of it the
//   morning's sunrise may be negative (Melbourne in December: about -305, 18:55 UTC of the
//   date before). Added to the UTC midnight of the date those minutes are the right instants,
//   so nothing is folded here either. Its day is the solar day around the noon of that date at
//   the place's longitude; where the legal clock stands a whole day away from the sun (the
//   zones of +13 and +14 hours in the middle of the Pacific), the solar day of the civil date
//   is that of the UTC date before, and SunTimesOn asks libhdate for that one.
//
// CASE STUDY: a day without sunrise or sunset.
//   Beyond the polar circles the sun stays up (or down) for days; libhdate then answers -720
//   for both times. Such a day, and any date or place outside the ranges below, gives a result
//   with Known false: no time at all rather than a wrong one.
#pragma once

#include <cstdint>
#include <functional>

namespace zirvan {

struct SunPlace {
    double Latitude = 0;   // degrees, -90..90, north positive
    double Longitude = 0;  // degrees, -180..180, east positive
    // The offset of the place's legal time from UTC in minutes, east positive, on the civil
    // date of a day number (any hour of that date will do). Empty: the mean solar offset of
    // the longitude (15 degrees an hour).
    std::function<int32_t(int64_t dayNumber)> UtcOffsetMinutes;
};

// Whether latitude and longitude are finite and within their ranges.
bool IsValidPosition(double latitude, double longitude);

struct SunTimes {
    bool Known = false;   // false: no sunrise or no sunset that day, or no place, or no date
    int64_t Sunrise = 0;  // seconds from 1970-01-01T00:00Z
    int64_t Sunset = 0;   // seconds from 1970-01-01T00:00Z, after Sunrise
};

// Sunrise and sunset of the civil date of dayNumber at place. Dates of years 1..9999 only.
SunTimes SunTimesOn(int64_t dayNumber, const SunPlace& place);

// Nightfall on the evening of the civil date of dayNumber at place: libhdate's three stars
// (shlosha kochavim) of the same solar day as SunTimesOn's sunset. Known false where the sun
// gives none, as SunTimesOn.
struct Nightfall {
    bool Known = false;
    int64_t At = 0;  // seconds from 1970-01-01T00:00Z
};
Nightfall NightfallOn(int64_t dayNumber, const SunPlace& place);

// The times of one onah of the Hebrew day of dayNumber: the night onah (any onah but 1) from
// the sunset of the civil date before to the sunrise of the date, the day onah (1) from that
// sunrise to that sunset. Either end may be unknown on its own (a polar day).
struct OnahSpan {
    bool HasStart = false;
    int64_t Start = 0;  // seconds from 1970-01-01T00:00Z
    bool HasEnd = false;
    int64_t End = 0;
    bool Known() const { return HasStart && HasEnd; }
};
OnahSpan OnahTimes(int64_t dayNumber, int32_t onah, const SunPlace& place);

// The first sunset after the instant now (seconds from 1970-01-01T00:00Z), looked for on the
// civil date today (the place's date at now) and the two dates after it. Known is false when
// none of them has one; then Sunset holds nothing.
SunTimes NextSunset(int64_t now, int64_t today, const SunPlace& place);

}  // namespace zirvan
