#include "place/table_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/civil_date.h"

namespace zirvan::place {
namespace {

const Place kJerusalem{"", 31.7767, 35.2345, "Asia/Jerusalem"};
const Place kLongyearbyen{"", 78.2232, 15.6267, "Arctic/Longyearbyen"};

// Rows of a table on 16 December 2026 in Jerusalem (sunrise 06:31, sunset 16:37), with the
// margin of 15 minutes: what the clock makes of each, and the day a night chosen for it falls
// on.
TEST(TableClock, EachRowWithATimeTakesTheClocksOnahOrIsLeftToHer) {
    const int32_t dec16 = static_cast<int32_t>(DayNumberFromCivil(2026, 12, 16));
    struct Case {
        const char* why;
        const Place* place;
        int32_t time;       // minutes after midnight, or kNoTime
        int32_t tableOnah;  // -1: blank
        RowClock::State answer;
        int32_t day;  // the seeing's day after the clock
        int32_t onah;
        int32_t nightChosen;  // DayOfChosenOnah(night), for a row to choose
    };
    const std::vector<Case> cases = {
        {"no time: the table's onah", &kJerusalem, kNoTime, 1, RowClock::NoTime, dec16, 1, 0},
        {"noon, blank onah", &kJerusalem, 12 * 60, -1, RowClock::FromClock, dec16, 1, 0},
        {"noon, the table agrees", &kJerusalem, 12 * 60, 1, RowClock::FromClock, dec16, 1, 0},
        {"21:00 is the next day's night", &kJerusalem, 21 * 60, -1, RowClock::FromClock, dec16 + 1,
         0, 0},
        {"21:00, the table says night too", &kJerusalem, 21 * 60, 0, RowClock::FromClock, dec16 + 1,
         0, 0},
        {"03:00 is its own date's night", &kJerusalem, 3 * 60, -1, RowClock::FromClock, dec16, 0,
         0},
        {"16:30 is near sunset", &kJerusalem, 16 * 60 + 30, -1, RowClock::ToChoose, dec16, 0,
         dec16 + 1},
        {"near sunset keeps the table's onah to start from", &kJerusalem, 16 * 60 + 45, 1,
         RowClock::ToChoose, dec16, 0, dec16 + 1},
        {"06:40 is near sunrise", &kJerusalem, 6 * 60 + 40, -1, RowClock::ToChoose, dec16, 0,
         dec16},
        {"the table says day at 21:00", &kJerusalem, 21 * 60, 1, RowClock::ToChoose, dec16, 0,
         dec16 + 1},
        {"the table says night at 09:00", &kJerusalem, 9 * 60, 0, RowClock::ToChoose, dec16, 0,
         dec16},
        {"no place", nullptr, 12 * 60, -1, RowClock::ToChoose, dec16, 0, dec16 + 1},
        {"no place, morning", nullptr, 9 * 60, -1, RowClock::ToChoose, dec16, 0, dec16},
        {"the polar night", &kLongyearbyen, 12 * 60, -1, RowClock::ToChoose, dec16, 0, dec16 + 1},
    };
    for (const Case& c : cases) {
        std::vector<TableSeeing> seeings = {
            {7, dec16, c.tableOnah < 0 ? 0 : c.tableOnah, 5, 0, c.time, c.tableOnah >= 0}};
        const std::vector<RowClock> rows = OnotFromTheClock(seeings, c.place, 15);
        ASSERT_EQ(rows.size(), 1u);
        const RowClock& row = rows[0];
        EXPECT_EQ(row.Line, 7) << c.why;
        EXPECT_EQ(row.Answer, c.answer) << c.why;
        EXPECT_EQ(row.NoPlace, c.place == nullptr && c.time != kNoTime) << c.why;
        EXPECT_EQ(row.TableOnah, c.tableOnah) << c.why;
        EXPECT_EQ(seeings[0].DayNumber, c.day) << c.why;
        EXPECT_EQ(seeings[0].OnahGiven, c.answer != RowClock::ToChoose) << c.why;
        if (c.answer == RowClock::ToChoose) {
            EXPECT_EQ(DayOfChosenOnah(row, 0), c.nightChosen) << c.why;
            EXPECT_EQ(DayOfChosenOnah(row, 1), dec16) << c.why;
        } else {
            EXPECT_EQ(seeings[0].Onah, c.onah) << c.why;
        }
    }
}

// A margin of 0 always decides; the margin is the place dialog's.
TEST(TableClock, TheMarginIsHers) {
    const int32_t dec16 = static_cast<int32_t>(DayNumberFromCivil(2026, 12, 16));
    for (const int margin : {0, 5, 30}) {
        std::vector<TableSeeing> seeings = {{2, dec16, 0, 5, 0, 16 * 60 + 27, false}};
        const RowClock row = OnotFromTheClock(seeings, &kJerusalem, margin)[0];
        // 16:27 is ten minutes before the sunset.
        EXPECT_EQ(row.Answer, margin >= 10 ? RowClock::ToChoose : RowClock::FromClock) << margin;
    }
}

}  // namespace
}  // namespace zirvan::place
