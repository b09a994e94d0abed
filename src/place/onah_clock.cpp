#include "place/onah_clock.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cstdlib>

#include "calendar/sun_times.h"
#include "place/day_date.h"

namespace zirvan::place {

OnahProposal ProposeOnah(int64_t dayNumber, int hour, int minute, const Place& place,
                         int marginMinutes) {
    OnahProposal proposal;
    const QDateTime seen(ui::DateOfDayNumber(dayNumber), QTime(hour, minute),
                         QTimeZone(place.Zone));
    proposal.Seen = seen.toSecsSinceEpoch();
    const SunTimes sun = SunTimesOn(dayNumber, SunPlaceOf(place));
    if (!sun.Known) {
        return proposal;
    }
    proposal.SunKnown = true;
    proposal.Sunrise = sun.Sunrise;
    proposal.Sunset = sun.Sunset;
    const int64_t margin = int64_t{std::clamp(marginMinutes, 0, kMostOnahMarginMinutes)} * 60;
    const auto near = [&](int64_t edge) {
        return margin > 0 && std::llabs(proposal.Seen - edge) <= margin;
    };
    if (near(sun.Sunset)) {
        proposal.Answer = OnahProposal::NearSunset;
    } else if (near(sun.Sunrise)) {
        proposal.Answer = OnahProposal::NearSunrise;
    } else {
        proposal.Answer = OnahProposal::Decided;
        if (proposal.Seen < sun.Sunrise) {
            proposal.DayNumber = dayNumber;
            proposal.Onah = 0;
        } else if (proposal.Seen < sun.Sunset) {
            proposal.DayNumber = dayNumber;
            proposal.Onah = 1;
        } else {
            proposal.DayNumber = dayNumber + 1;
            proposal.Onah = 0;
        }
    }
    return proposal;
}

}  // namespace zirvan::place
