// Civil dates as the interface writes them, in the locale of the system.
#pragma once

#include <QString>
#include <cstdint>

#include "place/day_date.h"  // DateOfDayNumber, DayNumberOfDate

namespace zirvan::ui {

// The civil date of a day number (1 = 31 December 1899) in the system's short date format.
QString CivilDateText(int64_t dayNumber);

// The civil months from the date of firstDay to that of lastDay, by the system's month names:
// "October 2024", "October – November 2024", "December 2024 – January 2025". More than two
// months name the first and the last.
QString CivilMonthsText(int64_t firstDay, int64_t lastDay);

}  // namespace zirvan::ui
