// The turns of the confirmation of a fixed veset: from the veset's seeing on, every seeing a
// level on is compared with what the veset expects, and each turn says which seeing was compared
// and whether it met the veset. One walker for each kind of confirmation: the haflagah (kinds 1,
// 3 and 10), the date (kinds 2 and 6) and the new month (kind 14). The confirmation counts the
// turns into the veset's status and indexes; the reasons read the same turns to show how the
// veset was reckoned.
//
// For example, a haflagah of 29 days counted from the seeing of 1 Nisan, the seeings that follow
// 29, 29, 31, 29 and 29 days after each other: the turns are the seeings 2 (Exact), 3 (Exact),
// 4 (None), 5 (Exact) and 6 (Exact), and the veset is fixed from the third exact one on.
#pragma once

#include <cstdint>

#include "calendar/hdate.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/rule_lookups.h"

namespace zirvan {

// The step from one seeing compared to the next, in regular seeings: the veset's level, at least 1.
inline int ConfirmationStep(const NetuniDay& entry) {
    return entry.Level < 1 ? 1 : entry.Level;
}

// A turn of the haflagah walk.
struct IntervalTurn {
    int start = -1;   // the seeing the turn's search began at
    Found found;      // what the search found, the kind None when it missed
    int seeing = -1;  // the seeing of the turn: the one found when after start, else start
    // A weekly veset: the day expected; INT64_MIN for a haflagah, which expects no one day.
    int64_t expected = INT64_MIN;
};

// The haflagah walk: from the veset's seeing (SourceIndex, the first seeing when none), the
// interval sought at each turn exactly, within an open flow when fixing from one is allowed
// (V_DistanceOff off), by a sum of haflagot (PithTauva) and past shorter ones between
// (KavuaBigAfterSamll); a weekly veset's day moved on by its interval each turn and sought within
// a flow whatever the options. The seeings and the definitions must outlive the walk.
class IntervalTurns {
  public:
    IntervalTurns(const RegularSeeings& regular, const DefinitionsRecord& definitions,
                  const NetuniDay& entry);
    // The next turn; false at the end.
    bool Next(IntervalTurn& turn);
    // How the walk's haflagah search seeks under the definitions.
    static IntervalSearch SearchOf(const DefinitionsRecord& definitions);

  private:
    const RegularSeeings& regular_;
    const DefinitionsRecord& definitions_;
    IntervalSearch search_;
    bool weekly_;
    int64_t interval_;
    int level_;  // the entry's own level, as the search takes it
    int step_;
    int next_;
    int64_t day_;  // the weekly veset's expected day
};

// How a seeing met a date veset at its turn: on the date in the veset's onah, within a flow
// still running on the date, on the date in an earlier onah (both when fixing from an open flow
// in veset hachodesh is on, V_date), or not.
enum class DateMet { Missed, OnDate, WithinFlow, EarlierOnah };

// A turn of the date walk.
struct DateTurn {
    int start = -1;   // the seeing the turn's search began at
    HDate sought;     // the date the turn sought
    Found found;      // what the search found, the kind None when it missed
    int seeing = -1;  // the seeing of the turn: the one found when after start, else start
    DateMet met = DateMet::Missed;
};

// The date walk: the veset's date moved on by its step of months each turn, sought from each
// seeing a level on; a move to a month without the day leaves the day number, and the months it
// missed are added to the next move. The seeings must outlive the walk.
class DateTurns {
  public:
    DateTurns(const RegularSeeings& regular, MonthMoves& moves,
              const DefinitionsRecord& definitions, const NetuniDay& entry);
    bool Next(DateTurn& turn);
    // How the walk's search seeks from a seeing, fixing from an open flow on or off.
    static MonthSearch SearchOf(int32_t months, bool open);

  private:
    const RegularSeeings& regular_;
    MonthMoves& moves_;
    bool open_;  // V_date
    int32_t onah_;
    int32_t months_;
    int step_;
    int next_;
    HDate sought_;
    int64_t extra_ = 0;  // months carried on by moves that found no such day
};

// The turns of the new-month confirmation (kind 14) along one entry: from three steps of its
// level before the veset's seeing, every seeing a level on; one within a month of the last hit
// is passed over, and a miss moves the last hit on by a month. A hit is a seeing on a day of the
// new month a whole step of months on: counted from the veset's own date for the first hit of a
// run, from the seeing before for the next ones.
class NewMonthTurns {
  public:
    NewMonthTurns(const ListDays& seeings, const NetuniDay& entry);
    // The index of the next seeing compared, with whether it met the pattern; -1 at the end.
    int64_t Next(bool& hit);

  private:
    const ListDays& seeings_;
    int64_t level_;
    int64_t step_;  // months
    HDate own_;
    int64_t next_;
    int hits_ = 0;
    int64_t lastHit_ = -1;  // day number of the last hit
};

}  // namespace zirvan
