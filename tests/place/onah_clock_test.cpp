#include "place/onah_clock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/civil_date.h"

namespace zirvan::place {
namespace {

const Place kJerusalem{"", 31.7767, 35.2345, "Asia/Jerusalem"};
const Place kNewYork{"", 40.7128, -74.0060, "America/New_York"};
const Place kLongyearbyen{"", 78.2232, 15.6267, "Arctic/Longyearbyen"};

int64_t Day(int year, int month, int day) {
    return DayNumberFromCivil(year, month, day);
}

std::string Clock(int64_t seconds, const Place& place) {
    return LocalTime(seconds, place).toString("HH:mm").toStdString();
}

// Times of a day around its sunrise and sunset, in Jerusalem and in New York, on both sides of
// the change to summer time (27 March 2026 in Jerusalem, 8 March in New York) and on the day of
// the change itself: the sunset in local time as the tables give it (to the minute), and the
// onah of each time, or none within 15 minutes of the sun.
TEST(OnahClock, TimesAroundSunsetAndSunrise) {
    struct Case {
        const char* where;
        const Place* place;
        int64_t day;
        const char* sunset;  // local time
        int hour, minute;
        OnahProposal::Verdict answer;
        int64_t onahDay;  // the date of the onah's Hebrew day, when decided
        int32_t onah;
    };
    const int64_t dec16 = Day(2026, 12, 16);
    const int64_t mar26 = Day(2026, 3, 26), mar28 = Day(2026, 3, 28);
    const int64_t ny7 = Day(2026, 3, 7), ny8 = Day(2026, 3, 8), ny9 = Day(2026, 3, 9);
    const std::vector<Case> cases = {
        {"Jerusalem, winter: noon", &kJerusalem, dec16, "16:37", 12, 0, OnahProposal::Decided,
         dec16, 1},
        {"Jerusalem, winter: before dawn", &kJerusalem, dec16, "16:37", 3, 0, OnahProposal::Decided,
         dec16, 0},
        {"Jerusalem, winter: evening, the next date's night", &kJerusalem, dec16, "16:37", 21, 0,
         OnahProposal::Decided, dec16 + 1, 0},
        {"Jerusalem, winter: 16:20, 17 minutes before", &kJerusalem, dec16, "16:37", 16, 20,
         OnahProposal::Decided, dec16, 1},
        {"Jerusalem, winter: 16:30", &kJerusalem, dec16, "16:37", 16, 30, OnahProposal::NearSunset,
         0, 0},
        {"Jerusalem, winter: 16:50", &kJerusalem, dec16, "16:37", 16, 50, OnahProposal::NearSunset,
         0, 0},
        {"Jerusalem, winter: 17:00", &kJerusalem, dec16, "16:37", 17, 0, OnahProposal::Decided,
         dec16 + 1, 0},
        {"Jerusalem, winter: at sunrise", &kJerusalem, dec16, "16:37", 6, 35,
         OnahProposal::NearSunrise, 0, 0},
        {"Jerusalem, before summer time", &kJerusalem, mar26, "17:53", 18, 5,
         OnahProposal::NearSunset, 0, 0},
        {"Jerusalem, before summer time: 18:15", &kJerusalem, mar26, "17:53", 18, 15,
         OnahProposal::Decided, mar26 + 1, 0},
        {"Jerusalem, summer time: 18:15 is still day", &kJerusalem, mar28, "18:55", 18, 15,
         OnahProposal::Decided, mar28, 1},
        {"Jerusalem, summer time: 18:45", &kJerusalem, mar28, "18:55", 18, 45,
         OnahProposal::NearSunset, 0, 0},
        {"New York, before summer time: 18:15", &kNewYork, ny7, "17:52", 18, 15,
         OnahProposal::Decided, ny7 + 1, 0},
        {"New York, the day of the change: 18:15 is day", &kNewYork, ny8, "18:53", 18, 15,
         OnahProposal::Decided, ny8, 1},
        {"New York, the day of the change: 19:00", &kNewYork, ny8, "18:53", 19, 0,
         OnahProposal::NearSunset, 0, 0},
        {"New York, the day of the change: 02:30, an hour the clocks skip", &kNewYork, ny8, "18:53",
         2, 30, OnahProposal::Decided, ny8, 0},
        {"New York, summer time: 19:15", &kNewYork, ny9, "18:55", 19, 15, OnahProposal::Decided,
         ny9 + 1, 0},
        {"New York, the end of summer time: 01:30, an hour the clocks pass twice", &kNewYork,
         Day(2026, 11, 1), "16:54", 1, 30, OnahProposal::Decided, Day(2026, 11, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const OnahProposal p = ProposeOnah(c.day, c.hour, c.minute, *c.place, 15);
        ASSERT_TRUE(p.SunKnown);
        EXPECT_EQ(Clock(p.Sunset, *c.place), c.sunset);
        EXPECT_LT(p.Sunrise, p.Sunset);
        EXPECT_EQ(p.Answer, c.answer);
        if (c.answer == OnahProposal::Decided) {
            EXPECT_EQ(p.DayNumber, c.onahDay);
            EXPECT_EQ(p.Onah, c.onah);
        }
    }
}

// The margin's edges: a time as far from sunset as the margin is left open, one a minute
// further is decided; a margin of 0 always decides; a margin beyond 30 minutes counts as 30.
TEST(OnahClock, TheMarginsEdges) {
    const int64_t day = Day(2026, 12, 16);
    const OnahProposal noon = ProposeOnah(day, 12, 0, kJerusalem, 15);
    ASSERT_TRUE(noon.SunKnown);
    // The first whole minute at or after sunset, and the seconds past it.
    const QDateTime sunset = LocalTime(noon.Sunset, kJerusalem);
    const QTime after = QTime(sunset.time().hour(), sunset.time().minute()).addSecs(60);
    for (const int margin : {1, 15, 30}) {
        SCOPED_TRACE(margin);
        // From after - margin - 1 .. after + margin: open exactly while within the margin.
        for (int offset = -margin - 2; offset <= margin + 1; ++offset) {
            const QTime t = after.addSecs(offset * 60);
            const OnahProposal p = ProposeOnah(day, t.hour(), t.minute(), kJerusalem, margin);
            const bool within = std::llabs(p.Seen - noon.Sunset) <= int64_t{margin} * 60;
            EXPECT_EQ(p.Answer == OnahProposal::NearSunset, within) << offset;
            if (!within) {
                EXPECT_EQ(p.Answer, OnahProposal::Decided);
                EXPECT_EQ(p.Onah, p.Seen < noon.Sunset ? 1 : 0);
            }
        }
    }
    const QTime at = sunset.time();
    EXPECT_EQ(ProposeOnah(day, at.hour(), at.minute(), kJerusalem, 0).Answer,
              OnahProposal::Decided);
    EXPECT_EQ(ProposeOnah(day, 12, 0, kJerusalem, -5).Answer, OnahProposal::Decided);
    // 40 minutes before sunset is day with any margin the place dialog allows.
    const QTime early = at.addSecs(-40 * 60);
    EXPECT_EQ(ProposeOnah(day, early.hour(), early.minute(), kJerusalem, 1000).Answer,
              OnahProposal::Decided);
    const QTime near = at.addSecs(-25 * 60);
    EXPECT_EQ(ProposeOnah(day, near.hour(), near.minute(), kJerusalem, 1000).Answer,
              OnahProposal::NearSunset);
}

// In the far north the sun neither sets in June nor rises in December: no onah is proposed, at
// any hour.
TEST(OnahClock, APolarPlaceLeavesTheOnahToHer) {
    for (const int64_t day : {Day(2026, 6, 21), Day(2026, 12, 16)}) {
        for (const int hour : {0, 12, 23}) {
            const OnahProposal p = ProposeOnah(day, hour, 0, kLongyearbyen, 15);
            EXPECT_EQ(p.Answer, OnahProposal::NoSunTimes) << day << " " << hour;
            EXPECT_FALSE(p.SunKnown);
        }
    }
    // In March it rises and sets there.
    EXPECT_TRUE(ProposeOnah(Day(2026, 3, 21), 12, 0, kLongyearbyen, 15).SunKnown);
}

}  // namespace
}  // namespace zirvan::place
