// The times of the onot where the user looks: the day details and the status bar. Texts only;
// the window places them. With no place stored every text here is empty: nothing shows a time
// that was not computed for a place.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "place/place.h"

namespace zirvan::ui {

// An instant in the place's local time: the weekday name in use, the civil date in the
// system's short format and hour:minute, e.g. "Tuesday 8/10/24 18:02". The date and time read
// left to right in either language set.
QString LocalTimeText(int64_t seconds, const place::Place& at);

// "start – end" of the onah of the Hebrew day of dayNumber at the place, each as LocalTimeText,
// reading from the start in the interface's direction (paint/time_range.h); an end the sun does
// not give reads "no time". Empty without a place.
QString OnahTimesText(int64_t dayNumber, int32_t onah, const std::optional<place::Place>& at);

// "Next sunset: ..." after the instant now, or the words that there is none in the coming days.
// Empty without a place.
QString NextSunsetText(int64_t now, const std::optional<place::Place>& at);

}  // namespace zirvan::ui
