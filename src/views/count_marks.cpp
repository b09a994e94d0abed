/*
 * Looks up days in a list of counts ordered oldest first. The marked days are mapped once at
 * construction and the lookups change nothing. StandingOn asks CountOn for the count of the day
 * and then tests the stages in a fixed order, where the first match decides.
 */
#include "views/count_marks.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zirvan::ui {

CountMarks::CountMarks(std::vector<Count> counts) : counts_(std::move(counts)) {
    for (const CountDay& day : CountDays(counts_, std::numeric_limits<int64_t>::min(),
                                         std::numeric_limits<int64_t>::max())) {
        // emplace keeps the first mark given for a day number; a later one for the same day would
        // be ignored.
        days_.emplace(day.DayNumber, day);
    }
}

std::optional<CountDay> CountMarks::MarkOf(int64_t dayNumber) const {
    if (const auto found = days_.find(dayNumber); found != days_.end()) {
        return found->second;
    }
    return std::nullopt;
}

std::optional<std::size_t> CountMarks::CountOn(int64_t dayNumber) const {
    // Runs from the newest count to the oldest; testing before the decrement lets the unsigned
    // index stop after 0.
    for (std::size_t i = counts_.size(); i-- > 0;) {
        const Count& count = counts_[i];
        if (count.OpenedOn > dayNumber) {
            continue;
        }
        // The two limits differ: a count ended by an event on day 100 no longer holds day 100,
        // while one immersed on 100 still holds 100 and lets go at 101.
        const bool ended = count.EndedBy && count.EndedBy->DayNumber <= dayNumber;
        const bool closed = count.Immersed && *count.Immersed < dayNumber;
        if (ended || closed) {
            // Only the newest count opened by then is judged; an older one does not take its
            // place.
            return std::nullopt;
        }
        return i;
    }
    return std::nullopt;
}

std::vector<CountQuestion> QuestionsDue(const Count& count, int64_t today) {
    std::vector<CountQuestion> due;
    for (const CountQuestion question : count.Questions) {
        // An index into CleanDays: 0 and 6 are clean days 1 and 7, while 7 lies past a list of
        // seven days, so other questions are due at once.
        const std::size_t clean = question == CountQuestion::BedikahMissing1   ? 0
                                  : question == CountQuestion::BedikahMissing7 ? 6
                                                                               : 7;
        if (clean < count.CleanDays.size() && count.CleanDays[clean] >= today) {
            continue;
        }
        due.push_back(question);
    }
    return due;
}

std::vector<CountEvent> EventsOn(std::span<const CountEvent> events, int64_t dayNumber) {
    std::vector<CountEvent> on;
    for (const CountEvent& event : events) {
        if (event.DayNumber == dayNumber) {
            on.push_back(event);
        }
    }
    const auto place = [](const CountEvent& event) {
        switch (event.Kind) {
            case CountEventKind::Immersion:
                return 0;
            case CountEventKind::Bedikah:
                return event.Part == BedikahPart::Morning ? 1 : 2;
            case CountEventKind::Hefsek:
                return 3;
        }
        return 4;
    };
    // The stable sort leaves events of equal place in the order they were given.
    std::stable_sort(on.begin(), on.end(),
                     [&](const CountEvent& a, const CountEvent& b) { return place(a) < place(b); });
    return on;
}

CountStanding StandingOn(const CountMarks& marks, int64_t today, bool night) {
    CountStanding standing;
    const std::optional<std::size_t> index = marks.CountOn(today);
    if (!index) {
        return standing;
    }
    const Count& count = marks.Counts()[*index];
    // Set before the stages are tested, so it may hold an index even when Stage stays None.
    standing.Count = *index;
    if (count.Immersed) {
        return standing;  // the immersion of tonight is recorded: she is done
    }
    if (!count.Hefsek) {
        standing.Stage = CountStage::BeforeHefsek;
        // The opening day counts as 1: opened on 100, day 104 is day 5.
        standing.DayOfCount = today - count.OpenedOn + 1;
        return standing;
    }
    if (today == *count.Hefsek) {
        standing.Stage = CountStage::HefsekDay;
        return standing;
    }
    const auto clean = std::find(count.CleanDays.begin(), count.CleanDays.end(), today);
    const int32_t cleanDay = clean != count.CleanDays.end()
                                 ? static_cast<int32_t>(clean - count.CleanDays.begin()) + 1
                                 : 0;
    if (count.ImmersionNight) {
        const int64_t immersion = *count.ImmersionNight;
        // For an immersion night of 108, this matches 107 by day and 108 at night; 108 by day
        // falls to the next test and has passed. It must precede the clean day test, or clean day
        // 7 would show as an ordinary clean day.
        if ((today == immersion && night) || (today == immersion - 1 && !night)) {
            standing.Stage = CountStage::ImmersionTonight;
            standing.CleanDay = today == immersion ? 0 : cleanDay;
            return standing;
        }
        if (today >= immersion) {
            standing.Stage = CountStage::ImmersionPassed;
            return standing;
        }
        // With the last clean day 107 and the immersion on 110, day 108 lands here.
        if (!count.CleanDays.empty() && today > count.CleanDays.back()) {
            standing.Stage = CountStage::ImmersionAhead;
            return standing;
        }
    }
    if (cleanDay > 0) {
        standing.Stage = CountStage::CleanDay;
        standing.CleanDay = cleanDay;
    }
    return standing;
}

}  // namespace zirvan::ui
