// The count from a seeing to her immersion: the earliest day of the hefsek taharah, the seven
// clean days with their bedikot, and the night of immersion, with every point at which she
// should ask her rabbi. It never decides for her: it says on which days the rules let each step
// fall, from what she recorded.
//
// Day numbers are Hebrew days as in the lists: a seeing at night belongs to the Hebrew day
// that the night begins, and so does an immersion (its DayNumber is the day whose night it
// is, the civil date after the evening on the clock).
//
// The counts are reckoned afresh from all the seeings and events, as the vestot are. Within one
// Hebrew day the records are taken in this order: its night (a seeing at night, then an
// immersion), then its daylight (a seeing by day, the morning bedikot, the afternoon bedikot,
// the hefsek); records of one day and one place in that order in the order given.
//
//  - A count opens at a seeing of any kind when none is open; its earliest hefsek is the
//    seeing's day plus the minimum days less one. A birth opens a count with no minimum and no
//    earliest hefsek, and asks after-birth: any hefsek she records is taken.
//  - The hefsek is the first one recorded on or after the earliest day; one before it is not
//    taken (hefsek-too-early). The clean days are the seven days after it; the night of
//    immersion is the night that begins the eighth, moved on while that night begins Yom
//    Kippur or the day Tisha B'Av is kept (immersion-moved).
//  - A bedikah on a clean day that is not clean, or a seeing after the hefsek and no later than
//    the night of immersion (before her immersion that night), breaks the count: a new count
//    opens on that day with no minimum, its earliest hefsek that day itself. A bedikah outside
//    the clean days is read by nothing.
//  - A seeing in a count that has no hefsek ends it (next-seeing) and opens a new count with
//    the minimum from that seeing; the count ended asks seeing-before-hefsek when any event of
//    hers (a hefsek, a bedikah or an immersion) fell in it. A seeing after the night of
//    immersion of a count whose immersion was not recorded ends it the same way and asks
//    immersion-not-recorded.
//  - An immersion before the night of immersion, or in a count with no hefsek, is not taken
//    (immersion-early) and the count stays open; one on that night or later closes it.
//  - A count not broken whose clean day 1 or 7 has no clean bedikah asks bedikah-missing-1 or
//    bedikah-missing-7. A night of immersion that begins Shabbat or a festival day (1, 2, 15
//    and 22 Tishri, 15 and 21 Nisan, 6 Sivan) asks immersion-shabbat-or-festival; that of the
//    last count, when it is an onah to keep (Or Zarua included), immersion-on-kept-onah.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"

namespace zirvan {

enum class CountEventKind : int32_t { Hefsek = 0, Bedikah = 1, Immersion = 2 };
enum class BedikahPart : int32_t { Morning = 0, Afternoon = 1 };

// One event of the count as she records it.
struct CountEvent {
    int32_t DayNumber = 0;  // the Hebrew day; for an immersion the day whose night it is
    CountEventKind Kind = CountEventKind::Hefsek;
    BedikahPart Part = BedikahPart::Morning;  // bedikot only
    bool Clean = true;                        // bedikot only
    bool operator==(const CountEvent&) const = default;
};

// The days a count lasts at least before its hefsek: 5, or 4 in some Eastern communities.
enum class MinimumDays : int32_t { Four = 4, Five = 5 };
inline constexpr MinimumDays kDefaultMinimumDays = MinimumDays::Five;

// The points at which she should ask her rabbi, in the order of their codes.
enum class CountQuestion : int32_t {
    AfterBirth,
    BedikahMissing1,
    BedikahMissing7,
    HefsekTooEarly,
    ImmersionEarly,
    ImmersionMoved,
    ImmersionNotRecorded,
    ImmersionOnKeptOnah,
    ImmersionShabbatOrFestival,
    SeeingBeforeHefsek,
};
inline constexpr int kCountQuestions = 10;

enum class CountOpener : int32_t { Seeing, Bedikah };
enum class CountEnder : int32_t {
    Seeing,      // a seeing broke it after the hefsek
    Bedikah,     // a bedikah not clean broke it on a clean day
    NextSeeing,  // a seeing before its hefsek, or after its night of immersion unrecorded
};

struct CountEnd {
    int64_t DayNumber = 0;
    CountEnder By = CountEnder::Seeing;
    bool operator==(const CountEnd&) const = default;
};

struct Count {
    int64_t OpenedOn = 0;
    CountOpener OpenedBy = CountOpener::Seeing;
    bool Minimum = false;  // the minimum days applied
    std::optional<int64_t> EarliestHefsek;
    std::optional<int64_t> Hefsek;
    std::vector<int64_t> CleanDays;  // seven days after the hefsek, or empty
    std::optional<int64_t> ImmersionNight;
    std::optional<int64_t> Immersed;
    std::optional<CountEnd> EndedBy;
    std::vector<CountQuestion> Questions;  // each once, in the order of their codes
    bool operator==(const Count&) const = default;
};

// The kept onot the last count's night of immersion is held against: the days to keep and the
// definitions that say which onot they keep (engine/kept_onot.h). Without it no night is.
struct KeptOnotSource {
    const MPointerArray& Keeping;
    const DefinitionsRecord& Definitions;
};

// The counts of the seeings (any list of seeing records) and the events, oldest first.
std::vector<Count> ReckonCounts(const MPointerArray& seeings, std::span<const CountEvent> events,
                                MinimumDays minimum,
                                const std::optional<KeptOnotSource>& kept = std::nullopt);

// Whether the night that begins the Hebrew day dayNumber begins Yom Kippur (10 Tishri) or the
// day on which Tisha B'Av is kept (9 Av, or 10 Av when 9 Av is Shabbat).
bool NightOfNoImmersion(int64_t dayNumber);
// Whether the Hebrew day dayNumber is Shabbat or one of the festival days of the count
// (1, 2, 15 and 22 Tishri, 15 and 21 Nisan, 6 Sivan).
bool ShabbatOrFestival(int64_t dayNumber);

// The code of a question ("after-birth", "bedikah-missing-1", ...); empty outside the enum.
const char* CountQuestionCode(CountQuestion question);
// The question as she reads it in language, ending in "ask your rabbi".
const char* CountQuestionText(CountQuestion question, NameLanguage language);
// The words of the questions by CountQuestion.
extern const BilingualName kCountQuestionNames[kCountQuestions];
// What the minimum days are, and that her rabbi says which applies to her.
extern const BilingualName kMinimumDaysNote;
// The names of the events, of the bedikah's parts and of its results, as the tables and the
// report give them (the English words are also the codes of the JSON).
extern const BilingualName kCountEventNames[3];
extern const BilingualName kBedikahPartNames[2];
extern const BilingualName kBedikahResultNames[2];  // by Clean: not clean, clean
// The names of what opened and what ended a count: "seeing", "bedikah", "next-seeing".
const char* CountOpenerCode(CountOpener opener);
const char* CountEnderCode(CountEnder ender);

}  // namespace zirvan
