// What a change to the seeings would change in the reckoning, before it is made.
//
// The change (a seeing added, one removed, or one replaced by another) is applied to copies of
// the seeings in a reckoning of their own, reckoned by the same rules under the same
// definitions; the reckoning given is only read. CompareReckonings then says what differs:
//   - the days to keep added and lifted, compared by date, onah and kind, as many times as
//     each occurs;
//   - the fixed vestot that became fixed, were uprooted or were cancelled. A fixed veset is
//     the same one in both reckonings when its kind, the date and onah of the seeing it was
//     found at, its level and its interval are the same: indexes into the seeings move when a
//     seeing comes in or goes out before them, dates do not.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/netuni_day.h"
#include "engine/reckoning.h"

namespace zirvan {

// A seeing as the user gives it: its date (the day number of the daylight of its Hebrew day),
// onah, length in days and kind.
struct SeeingInput {
    int32_t DayNumber = 0;
    int32_t Onah = 0;  // 0 night, 1 day
    int32_t SeeingLength = 5;
    int32_t SeeingKind = KindRegular;
};

// A seeing as the user gave it: what the data file keeps of a record.
inline SeeingInput SeeingInputOf(const NetuniDay& seeing) {
    return {seeing.DayNumber, seeing.Onah, seeing.SeeingLength, seeing.SeeingKind};
}

struct SeeingChange {
    std::optional<SeeingInput> Remove;  // the seeing of this date and onah (length, kind unread)
    std::optional<SeeingInput> Add;
};

enum class ChangeFault {
    None,
    NoSuchSeeing,  // no seeing of the removed date and onah
    AlreadyThere,  // a seeing of the added date and onah is there already (after the removal)
};

// The reckoning of the seeings of reckoning with the change made, under its definitions; null
// with fault set when the change cannot be made.
std::unique_ptr<Reckoning> ReckonChanged(const Reckoning& reckoning, const SeeingChange& change,
                                         ChangeFault& fault);

// Once the change is made to the seeings of reckoning too, its reckoning (changed, from
// ReckonChanged) becomes reckoning's own: the seeings, the results and what is kept beside them
// are taken from changed, which gets reckoning's, and nothing is reckoned again. Taken only when
// the two stand for the same reckoning: the same definitions, the same seeings as the data file
// keeps them (date, onah, length, kind, in order), and no message shown while changed was
// reckoned (the messages of a reckoning for a change are not heard: reckoning is then left to be
// recomputed, where they are). False when nothing was taken.
bool TakeReckoned(Reckoning& reckoning, Reckoning& changed);

struct ReckoningChange {
    std::vector<NetuniDay> Added;      // days to keep the change brings
    std::vector<NetuniDay> Lifted;     // days to keep it takes away
    std::vector<NetuniDay> Fixed;      // fixed vestot now fixed (fixed, with an open flow or in
                                       // dispute) that were not
    std::vector<NetuniDay> Uprooted;   // fixed vestot fixed before that no longer are (nor are
                                       // cancelled); as they stand after, or before when gone
    std::vector<NetuniDay> Cancelled;  // fixed vestot now cancelled that were not
    bool Empty() const {
        return Added.empty() && Lifted.empty() && Fixed.empty() && Uprooted.empty() &&
               Cancelled.empty();
    }
};

// What differs from before to after. Every list is in the order of the reckoning it is taken
// from.
ReckoningChange CompareReckonings(const Reckoning& before, const Reckoning& after);

}  // namespace zirvan
