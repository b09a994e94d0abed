#include "calendar/sun_times.h"

#include <hdate.h>

#include <cmath>

#include "calendar/civil_date.h"
#include "calendar/hdate.h"

namespace zirvan {

namespace {

// The largest offset of a legal time from UTC, with a margin: +14 hours is the largest in use.
constexpr int32_t kOffsetLimitMinutes = 18 * 60;

int32_t MeanSolarOffset(double longitude) {
    return static_cast<int32_t>(std::lround(longitude / 15.0)) * 60;
}

}  // namespace

bool IsValidPosition(double latitude, double longitude) {
    return std::isfinite(latitude) && std::isfinite(longitude) && latitude >= -90 &&
           latitude <= 90 && longitude >= -180 && longitude <= 180;
}

namespace {

// The UTC date whose solar day at place is the civil date of dayNumber (see the case study of
// the header), as libhdate is asked for it; false for a place or a date it cannot answer.
bool SolarDayOf(int64_t dayNumber, const SunPlace& place, int64_t& utcDay, CivilDate& asked) {
    if (!IsValidPosition(place.Latitude, place.Longitude)) {
        return false;
    }
    const CivilDate local = CivilFromDayNumber(dayNumber);
    if (!IsWritableCivilDate(local.Year, local.Month, local.Day)) {
        return false;
    }
    int32_t offset = place.UtcOffsetMinutes ? place.UtcOffsetMinutes(dayNumber)
                                            : MeanSolarOffset(place.Longitude);
    if (offset < -kOffsetLimitMinutes || offset > kOffsetLimitMinutes) {
        offset = MeanSolarOffset(place.Longitude);
    }
    // The legal clock's reading at the sun's noon of a UTC date, from that date's midnight:
    // within 0..1439 the solar day of the UTC date is the civil date itself.
    const double noon = 720.0 - 4.0 * place.Longitude + offset;  // [-1080, 2520]
    utcDay = dayNumber - FloorDiv(static_cast<int64_t>(std::floor(noon)), 1440);
    asked = CivilFromDayNumber(utcDay);
    return IsWritableCivilDate(asked.Year, asked.Month, asked.Day);
}

}  // namespace

SunTimes SunTimesOn(int64_t dayNumber, const SunPlace& place) {
    SunTimes times;
    int64_t utcDay = 0;
    CivilDate asked;
    if (!SolarDayOf(dayNumber, place, utcDay, asked)) {
        return times;
    }
    int sunrise = 0, sunset = 0;
    hdate_get_utc_sun_time(asked.Day, asked.Month, static_cast<int>(asked.Year), place.Latitude,
                           place.Longitude, &sunrise, &sunset);
    // Both -720 when the sun does not cross the horizon; a real pair has sunset after sunrise.
    if (sunset <= sunrise) {
        return times;
    }
    times.Known = true;
    times.Sunrise = UtcMidnightSeconds(utcDay) + int64_t{sunrise} * 60;
    times.Sunset = UtcMidnightSeconds(utcDay) + int64_t{sunset} * 60;
    return times;
}

Nightfall NightfallOn(int64_t dayNumber, const SunPlace& place) {
    Nightfall nightfall;
    int64_t utcDay = 0;
    CivilDate asked;
    if (!SolarDayOf(dayNumber, place, utcDay, asked)) {
        return nightfall;
    }
    int hour = 0, firstLight = 0, talit = 0, sunrise = 0, midday = 0, sunset = 0, firstStars = 0,
        threeStars = 0;
    hdate_get_utc_sun_time_full(asked.Day, asked.Month, static_cast<int>(asked.Year),
                                place.Latitude, place.Longitude, &hour, &firstLight, &talit,
                                &sunrise, &midday, &sunset, &firstStars, &threeStars);
    // Where the sun does not go down far enough libhdate gives no time after its sunset.
    if (sunset <= sunrise || threeStars <= sunset) {
        return nightfall;
    }
    nightfall.Known = true;
    nightfall.At = UtcMidnightSeconds(utcDay) + int64_t{threeStars} * 60;
    return nightfall;
}

OnahSpan OnahTimes(int64_t dayNumber, int32_t onah, const SunPlace& place) {
    OnahSpan span;
    const SunTimes today = SunTimesOn(dayNumber, place);
    if (onah == 1) {
        span.HasStart = span.HasEnd = today.Known;
        span.Start = today.Sunrise;
        span.End = today.Sunset;
        return span;
    }
    const SunTimes evening = SunTimesOn(dayNumber - 1, place);
    span.HasStart = evening.Known;
    span.Start = evening.Sunset;
    span.HasEnd = today.Known;
    span.End = today.Sunrise;
    return span;
}

SunTimes NextSunset(int64_t now, int64_t today, const SunPlace& place) {
    for (int64_t day = today; day <= today + 2; ++day) {
        const SunTimes times = SunTimesOn(day, place);
        if (times.Known && times.Sunset > now) {
            return times;
        }
    }
    return SunTimes{};
}

}  // namespace zirvan
