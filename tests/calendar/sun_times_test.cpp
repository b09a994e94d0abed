#include "calendar/sun_times.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "calendar/civil_date.h"

namespace zirvan {
namespace {

constexpr int64_t kMinute = 60;
// libhdate's times against the ephemeris at these places and dates: within 2 minutes.
constexpr int64_t kToleranceSeconds = 2 * kMinute;

int64_t Day(int year, int month, int day) {
    return DayNumberFromCivil(year, month, day);
}

SunPlace At(double latitude, double longitude, int32_t offsetMinutes) {
    SunPlace place;
    place.Latitude = latitude;
    place.Longitude = longitude;
    place.UtcOffsetMinutes = [offsetMinutes](int64_t) { return offsetMinutes; };
    return place;
}

// An instant as the local civil date and time at a fixed offset: "2024-06-21 05:34".
std::string Local(int64_t seconds, int32_t offsetMinutes) {
    const int64_t local = seconds + int64_t{offsetMinutes} * kMinute;
    const int64_t day = local >= 0 ? local / kSecondsPerDay : -((-local - 1) / kSecondsPerDay) - 1;
    const int64_t inDay = local - day * kSecondsPerDay;
    const CivilDate d = CivilFromDayNumber(day + kUnixEpochDayNumber);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02lld:%02lld",
                  static_cast<long long>(d.Year), d.Month, d.Day,
                  static_cast<long long>(inDay / 3600), static_cast<long long>(inDay / 60 % 60));
    return text;
}

// Local time "HH:MM" of a date at an offset, as an instant.
int64_t Instant(int64_t dayNumber, const char* hhmm, int32_t offsetMinutes) {
    int h = 0, m = 0;
    EXPECT_EQ(std::sscanf(hhmm, "%d:%d", &h, &m), 2);
    return UtcMidnightSeconds(dayNumber) + (h * 60 + m - offsetMinutes) * kMinute;
}

// Sunrise and sunset from an ephemeris (the upper limb on a sea-level horizon with 34' of
// refraction, as the almanacs give them), rounded to the minute, in the legal time of the day.
struct KnownDay {
    const char* place;
    double latitude, longitude;
    int year, month, day;
    int32_t offset;  // minutes east of UTC in force at sunrise and sunset
    const char* sunrise;
    const char* sunset;
    const char* why;
};
const KnownDay kKnownDays[] = {
    {"Jerusalem", 31.7683, 35.2137, 2024, 6, 21, 180, "05:34", "19:48", "near midsummer"},
    {"Jerusalem", 31.7683, 35.2137, 2024, 3, 29, 180, "06:31", "18:57",
     "summer time begins at 02:00 that Friday"},
    {"Jerusalem", 31.7683, 35.2137, 2024, 10, 27, 120, "05:52", "16:54",
     "summer time ends at 02:00"},
    {"Jerusalem", 31.7683, 35.2137, 2024, 12, 21, 120, "06:35", "16:40", "midwinter"},
    {"New York", 40.7128, -74.0060, 2024, 3, 10, -240, "07:15", "18:58",
     "summer time begins at 02:00"},
    {"New York", 40.7128, -74.0060, 2024, 11, 3, -300, "06:29", "16:49",
     "summer time ends at 02:00"},
    {"New York", 40.7128, -74.0060, 2024, 6, 21, -240, "05:25", "20:31",
     "sunset after 00:00 UTC of the next date"},
    {"London", 51.5074, -0.1278, 2024, 6, 21, 60, "04:43", "21:22", "midsummer"},
    {"London", 51.5074, -0.1278, 2024, 3, 31, 60, "06:37", "19:33",
     "summer time begins at 01:00 UTC"},
    {"London", 51.5074, -0.1278, 2024, 12, 21, 0, "08:04", "15:54", "midwinter"},
    {"Melbourne", -37.8136, 144.9631, 2024, 4, 7, 600, "06:40", "18:04",
     "summer time ends at 03:00"},
    {"Melbourne", -37.8136, 144.9631, 2024, 12, 21, 660, "05:55", "20:42",
     "sunrise before 00:00 UTC of the same date"},
    {"Melbourne", -37.8136, 144.9631, 2024, 6, 21, 600, "07:36", "17:08", "midwinter"},
    {"Los Angeles", 34.0522, -118.2437, 2024, 6, 21, -420, "05:42", "20:08",
     "sunset at 03:08 UTC of the next date"},
    {"Los Angeles", 34.0522, -118.2437, 2024, 12, 21, -480, "06:55", "16:48", "midwinter"},
};

TEST(SunTimes, AgreeWithTheEphemerisWithinTwoMinutesOnTheAskedDate) {
    for (const KnownDay& k : kKnownDays) {
        const int64_t day = Day(k.year, k.month, k.day);
        const SunTimes times = SunTimesOn(day, At(k.latitude, k.longitude, k.offset));
        const std::string where = std::string(k.place) + " " +
                                  Local(UtcMidnightSeconds(day), 0).substr(0, 10) + " (" + k.why +
                                  ")";
        ASSERT_TRUE(times.Known) << where;
        const int64_t sunrise = Instant(day, k.sunrise, k.offset);
        const int64_t sunset = Instant(day, k.sunset, k.offset);
        EXPECT_LE(std::llabs(times.Sunrise - sunrise), kToleranceSeconds)
            << where << ": sunrise " << Local(times.Sunrise, k.offset) << ", known " << k.sunrise;
        EXPECT_LE(std::llabs(times.Sunset - sunset), kToleranceSeconds)
            << where << ": sunset " << Local(times.Sunset, k.offset) << ", known " << k.sunset;
    }
}

TEST(SunTimes, EveryDayOfAYearFallsOnItsOwnLocalDateFarEastAndWest) {
    struct City {
        const char* name;
        double latitude, longitude;
        int32_t offset;
    };
    // The standard offsets: a summer hour moves no sunrise or sunset across midnight here.
    const City cities[] = {{"Melbourne", -37.8136, 144.9631, 600},
                           {"Los Angeles", 34.0522, -118.2437, -480},
                           {"Auckland", -36.8485, 174.7633, 720},
                           {"Honolulu", 21.3069, -157.8583, -600},
                           {"Jerusalem", 31.7767, 35.2345, 120}};
    for (const City& c : cities) {
        const SunPlace place = At(c.latitude, c.longitude, c.offset);
        for (int64_t day = Day(2024, 1, 1); day <= Day(2024, 12, 31); ++day) {
            const SunTimes times = SunTimesOn(day, place);
            ASSERT_TRUE(times.Known) << c.name;
            const std::string date = Local(UtcMidnightSeconds(day), 0).substr(0, 10);
            ASSERT_EQ(Local(times.Sunrise, c.offset).substr(0, 10), date) << c.name;
            ASSERT_EQ(Local(times.Sunset, c.offset).substr(0, 10), date) << c.name;
            ASSERT_LT(times.Sunrise, times.Sunset);
            // The next day's sunrise comes after this day's sunset.
            ASSERT_LT(times.Sunset, SunTimesOn(day + 1, place).Sunrise) << c.name << " " << date;
        }
    }
}

TEST(SunTimes, AClockADayAheadOfTheSunStillGetsTheSunOfItsOwnDate) {
    // Kiritimati keeps UTC+14 at 157 degrees west: its noon is 22:30 UTC of the day before.
    // Asking libhdate for the civil date itself would give the next day's sun.
    const SunPlace kiritimati = At(1.8721, -157.4278, 14 * 60);
    const SunPlace apia = At(-13.8333, -171.7667, 13 * 60);
    for (const SunPlace& place : {kiritimati, apia}) {
        for (int64_t day = Day(2024, 1, 1); day <= Day(2024, 12, 31); day += 7) {
            const SunTimes times = SunTimesOn(day, place);
            const int32_t offset = place.UtcOffsetMinutes(day);
            const std::string date = Local(UtcMidnightSeconds(day), 0).substr(0, 10);
            ASSERT_TRUE(times.Known);
            EXPECT_EQ(Local(times.Sunrise, offset).substr(0, 10), date);
            EXPECT_EQ(Local(times.Sunset, offset).substr(0, 10), date);
        }
    }
}

TEST(SunTimes, TheNightOnahBeginsAtTheSunsetOfTheCivilEveningBefore) {
    const SunPlace jerusalem = At(31.7767, 35.2345, 180);
    const int64_t day = Day(2024, 6, 21);  // 15 Sivan 5784, a Friday
    const OnahSpan night = OnahTimes(day, 0, jerusalem);
    const OnahSpan daytime = OnahTimes(day, 1, jerusalem);
    ASSERT_TRUE(night.Known() && daytime.Known());
    EXPECT_EQ(Local(night.Start, 180).substr(0, 10), "2024-06-20");
    EXPECT_LE(std::llabs(night.Start - Instant(Day(2024, 6, 20), "19:48", 180)), kToleranceSeconds)
        << Local(night.Start, 180);
    EXPECT_EQ(night.Start, SunTimesOn(day - 1, jerusalem).Sunset);
    EXPECT_EQ(night.End, SunTimesOn(day, jerusalem).Sunrise);
    EXPECT_EQ(daytime.Start, night.End);  // the day onah takes over at sunrise
    EXPECT_EQ(daytime.End, SunTimesOn(day, jerusalem).Sunset);
    EXPECT_EQ(Local(daytime.End, 180).substr(0, 10), "2024-06-21");
    // Any onah but 1 is the night, as the grid names it.
    const OnahSpan other = OnahTimes(day, 7, jerusalem);
    EXPECT_EQ(other.Start, night.Start);
    EXPECT_EQ(other.End, night.End);
}

TEST(SunTimes, ADayWithoutSunriseOrSunsetHasNoTimeRatherThanAWrongOne) {
    const SunPlace tromso = At(69.6492, 18.9553, 120);
    for (const int64_t day : {Day(2024, 6, 21), Day(2024, 12, 21)}) {
        EXPECT_FALSE(SunTimesOn(day, tromso).Known);
        EXPECT_FALSE(OnahTimes(day, 0, tromso).HasStart);
        EXPECT_FALSE(OnahTimes(day, 1, tromso).Known());
    }
    // The first day of the midnight sun: its night begins at the last sunset and has no end.
    int64_t first = Day(2024, 5, 1);
    while (SunTimesOn(first, tromso).Known) {
        ++first;
        ASSERT_LT(first, Day(2024, 6, 1)) << "the midnight sun begins in May";
    }
    const OnahSpan night = OnahTimes(first, 0, tromso);
    EXPECT_TRUE(night.HasStart);
    EXPECT_FALSE(night.HasEnd);
    EXPECT_FALSE(night.Known());
    // No sunset through the coming days: none is named.
    EXPECT_FALSE(NextSunset(UtcMidnightSeconds(Day(2024, 6, 21)), Day(2024, 6, 21), tromso).Known);
}

TEST(SunTimes, NextSunsetIsTodaysUntilItPassesThenTomorrows) {
    const SunPlace london = At(51.5074, -0.1278, 60);
    const int64_t today = Day(2024, 6, 21);
    const SunTimes sun = SunTimesOn(today, london);
    ASSERT_TRUE(sun.Known);
    EXPECT_EQ(NextSunset(sun.Sunrise, today, london).Sunset, sun.Sunset);
    EXPECT_EQ(NextSunset(sun.Sunset - 1, today, london).Sunset, sun.Sunset);
    EXPECT_EQ(NextSunset(sun.Sunset, today, london).Sunset, SunTimesOn(today + 1, london).Sunset);
}

TEST(SunTimes, PlacesDatesAndOffsetsOutOfRangeGiveNoTimeAndNoFault) {
    const int64_t day = Day(2024, 6, 21);
    EXPECT_FALSE(SunTimesOn(day, At(NAN, 35, 120)).Known);
    EXPECT_FALSE(SunTimesOn(day, At(31, INFINITY, 120)).Known);
    EXPECT_FALSE(SunTimesOn(day, At(91, 35, 120)).Known);
    EXPECT_FALSE(SunTimesOn(day, At(31, -180.5, 120)).Known);
    EXPECT_FALSE(SunTimesOn(day, At(90, 0, 0)).Known);  // the pole: no horizon crossing
    for (int64_t far : {int64_t{INT32_MIN}, int64_t{INT32_MAX}, Day(10000, 1, 2), Day(0, 12, 31)}) {
        EXPECT_FALSE(SunTimesOn(far, At(31.7767, 35.2345, 120)).Known) << far;
        EXPECT_FALSE(OnahTimes(far, 0, At(31.7767, 35.2345, 120)).HasStart) << far;
    }
    EXPECT_FALSE(SunTimesOn(Day(10000, 1, 1), At(31.7767, 35.2345, 120)).Known);
    // The first and last dates a file can hold still have their sun.
    EXPECT_TRUE(SunTimesOn(Day(1, 1, 2), At(31.7767, 35.2345, 120)).Known);
    EXPECT_TRUE(SunTimesOn(Day(9999, 12, 31), At(31.7767, 35.2345, 120)).Known);
    // An offset no clock keeps is replaced by the longitude's mean one; no offset at all too.
    const SunTimes wild = SunTimesOn(day, At(31.7767, 35.2345, INT32_MAX));
    const SunTimes plain = SunTimesOn(day, At(31.7767, 35.2345, 120));
    SunPlace noZone = At(31.7767, 35.2345, 0);
    noZone.UtcOffsetMinutes = nullptr;
    ASSERT_TRUE(wild.Known);
    EXPECT_EQ(wild.Sunset, plain.Sunset);
    EXPECT_EQ(SunTimesOn(day, noZone).Sunset, plain.Sunset);
}

// Nightfall (three stars) comes after the sunset of its own evening, on the same solar day: a
// while after it, longer the farther from the equator, and never where the sun does not go down.
TEST(SunTimes, NightfallFollowsTheSunsetOfItsEvening) {
    struct City {
        const char* name;
        double latitude, longitude;
        int32_t offset;
        int32_t leastMinutes, mostMinutes;
    };
    const City cities[] = {{"Jerusalem", 31.7767, 35.2345, 120, 20, 45},
                           {"Melbourne", -37.8136, 144.9631, 600, 20, 60},
                           {"Los Angeles", 34.0522, -118.2437, -480, 20, 50},
                           {"Kiritimati", 1.8721, -157.4278, 14 * 60, 15, 35}};
    for (const City& c : cities) {
        const SunPlace place = At(c.latitude, c.longitude, c.offset);
        for (int64_t day = Day(2024, 1, 1); day <= Day(2024, 12, 31); ++day) {
            const SunTimes sun = SunTimesOn(day, place);
            const Nightfall night = NightfallOn(day, place);
            ASSERT_TRUE(sun.Known && night.Known) << c.name;
            ASSERT_GE(night.At - sun.Sunset, c.leastMinutes * 60) << c.name << " " << day;
            ASSERT_LE(night.At - sun.Sunset, c.mostMinutes * 60) << c.name << " " << day;
        }
    }
    const SunPlace tromso = At(69.6492, 18.9553, 120);
    EXPECT_FALSE(NightfallOn(Day(2024, 6, 21), tromso).Known);  // the midnight sun
    for (int64_t far : {int64_t{INT32_MIN}, int64_t{INT32_MAX}, Day(10000, 1, 2)}) {
        EXPECT_FALSE(NightfallOn(far, At(31.7767, 35.2345, 120)).Known) << far;
    }
    EXPECT_FALSE(NightfallOn(Day(2024, 6, 21), At(NAN, 35, 120)).Known);
}

}  // namespace
}  // namespace zirvan
