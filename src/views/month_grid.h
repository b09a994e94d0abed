// The arithmetic of the month calendar grid, apart from painting and input.
//
// The grid shows the Hebrew month held by the window's ShownMonth (always the 1st of a month)
// as a header row of weekday names over five weeks (six when its last day would fall after the
// fifth: a month of 30 days that begins on Shabbat), Sunday in the rightmost column. Which day
// a cell holds, which cell a day falls in, the marks a day cell carries and the rows of the day
// details are all computed here from the day lists, so the window only paints what these
// functions answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/hdate.h"
#include "definitions/definitions.h"
#include "engine/count_days.h"
#include "engine/kept_onot.h"
#include "engine/netuni_day.h"
#include "engine/reasons.h"  // ReasonLanguage

namespace zirvan::ui {

constexpr int kGridColumns = 7;   // 0 at the left (Saturday) .. 6 at the right (Sunday)
constexpr int kGridRows = 7;      // the most rows: 0 the weekday names, 1..6 the weeks
constexpr int kFiveWeekRows = 6;  // the rows of a month of five weeks
constexpr int kCellWidth = 80;
constexpr int kCellHeight = 70;
constexpr int kGridLineWidth = 2;

// A cell of the grid. GoToDay may answer a column of 7 (the day before the 1st of a month
// that starts on Sunday): such a cell lies outside the grid and is never drawn selected.
struct GridCell {
    int Column = 0;
    int Row = 1;
};

// Days from the 1st of the shown month to the cell: 7 * row - column - weekdayOfFirst, where
// weekdayOfFirst (1 = Sunday .. 7 = Saturday) is the weekday of the 1st. Negative offsets are
// days of the month before, offsets past the month's length days of the month after.
int64_t CellOffset(int column, int row, int weekdayOfFirst);
// The inverse: i = offset + weekdayOfFirst - 1; column 6 - (i rem 7), row (i quot 7) + 1, with
// division truncating toward zero. No range test: -1 in a month starting on Sunday is (7, 1).
GridCell CellOfOffset(int64_t offset, int weekdayOfFirst);
// The weeks of the grid of the month whose 1st is shownMonth: five, or six when the month's last
// day would fall after the fifth week's last cell (offset 35 - weekdayOfFirst).
int WeeksOfMonth(const HDate& shownMonth);
// The rows of that grid: the header row and the weeks (kFiveWeekRows or kGridRows).
int GridRowsOf(const HDate& shownMonth);
// The day number of a cell of the month whose 1st is shownMonth.
int64_t CellDayNumber(const HDate& shownMonth, int column, int row);
// The weekday of the 1st of the shown month.
int WeekdayOfFirst(const HDate& shownMonth);

// The month GoToDay shows for a day and the day's offset from its 1st. The 30th of a month is
// shown in the next month's grid, as the cell before its 1st (offset -1).
void MonthOfDay(int64_t dayNumber, HDate& shownMonth, int64_t& offset);
// The month whose grid shows a day inside it, and the day's offset: MonthOfDay's month, unless
// the day is the 30th of a month of six weeks, or would fall before the next month's grid (a
// 30th on Saturday, its next month starting on Sunday); such a 30th is shown in its own month,
// in its sixth week or as the last cell of its fifth.
void MonthShowingDay(int64_t dayNumber, HDate& shownMonth, int64_t& offset);

// The marks of one day cell, from the kept onot of its day.
struct CellMarks {
    bool NightKept = false;       // a day to keep keeps the night on its own: right half
    bool DayKept = false;         // a day to keep keeps the day onah on its own: left half
    bool NightBeforeDay = false;  // the night is the Or Zarua of this date's kept day onah
    bool DayBeforeNight = false;  // the day onah is the Or Zarua of the next date's kept night
    bool Concern = false;         // a day to keep of a kept onah of this day has StOtherConcern
    bool operator==(const CellMarks&) const = default;
};

// The marks of day from its kept onot (KeptOnotOfDay): whatever order the list gives its days to
// keep, the whole-day average onah marks both onot beside what the others mark, and the Or
// Zarua flags come only with the OrZarua option.
CellMarks GatherCellMarks(const MPointerArray& keeping, const DefinitionsRecord& definitions,
                          int64_t dayNumber);

// The index of the first seeing of the date in seeings, or -1: only that seeing is marked.
int FirstSeeingOf(const MPointerArray& seeings, int64_t dayNumber);

// The pictures of a cell's two halves (the numbers of KeepingMarkImage).
enum HalfMark : int {
    NoHalfMark = 0,
    OrZaruaMark = 1,  // the onah before a kept onah
    KeptMark = 2,     // an onah to keep
};

// What one cell of the grid shows, apart from its civil date, which the painter writes from
// DayNumber in the locale's short format.
struct CellContent {
    bool Header = false;          // row 0: the weekday name alone
    std::string Weekday;          // header cells: the name in the weekday table in use
    int64_t DayNumber = 0;        // day cells: the date of the cell
    std::string HebrewText;       // day cells: GridDayText, empty before Tishri and after Elul
    int32_t SeeingMark = -1;      // the onah of the date's first seeing (0 night, 1 day), or -1 for
                                  // none and for a seeing whose onah is neither
    HalfMark Right = NoHalfMark;  // the night half
    HalfMark Left = NoHalfMark;   // the day half
    bool Concern = false;         // the question mark in both top corners
    // The day's place in a count (engine/count_days.h): its mark under the Hebrew date and a
    // blue frame, around the day half for the hefsek, the night half for the night of
    // immersion, the whole day for a clean day. Set by whoever shows the counts; none here.
    std::optional<CountDay> CountMark;
    bool operator==(const CellContent&) const = default;
};

// The content of cell (column, row) of the grid of shownMonth (its 1st), from the seeings, the
// days to keep and the definitions (OrZarua, OnaBenonitAllDay): a kept onah outweighs the Or
// Zarua of the same half.
CellContent CellContentOf(const HDate& shownMonth, const MPointerArray& seeings,
                          const MPointerArray& keeping, const DefinitionsRecord& definitions,
                          int column, int row);

// One row of the day details list: "Kind ", "Ona", "Status", "Distance". An Or Zarua row has
// no status of its own: its "Status" names the kept onah it comes before (OrZaruaOfText).
struct DetailRow {
    std::string Kind;
    std::string Ona;
    std::string Status;
    std::string Distance;
    int32_t Onah = -1;  // the onah Ona names: 0 night, 1 day, any other a damaged record's value
    bool operator==(const DetailRow&) const = default;
};

// A row of the day details: the days to keep that say what a kept onah of the day is (the
// keepers KeptOnah::Deciding gives), with the onah. Days to keep whose rows would read the same
// share one row.
struct DayDetailKeeper {
    int32_t Onah = 0;  // 0 night, 1 day
    // The days to keep of the row, in the order of the list; never empty.
    std::vector<OnahKeeper> Keepers;
    // Whether the row is an Or Zarua row (its keepers all are, or none is).
    bool OrZarua() const { return Keepers.front().OrZarua; }
};

// The rows of the day details for a day, from its kept onot (KeptOnotOfDay): the night's rows,
// then the day's; for each onah a row for every day to keep that keeps it on its own, in list
// order, or when none does and the definitions keep Or Zarua, one for every day to keep whose
// Or Zarua it is. A whole-day average onah has a row on each of its two onot. Days to keep of
// one onah whose rows would read the same (DetailRow) are one row, at the place of the first.
std::vector<DayDetailKeeper> DayDetailKeepers(const MPointerArray& keeping,
                                              const DefinitionsRecord& definitions,
                                              int64_t dayNumber);

// The words of an Or Zarua row on onah (0 night, 1 day) of dayNumber, kept before a kept onah
// of a day to keep of kind vesetKind: that onah, its date and the kind, in language, e.g. "Or
// Zarua of the day onah of 12 Kislev 5787 (veset hachodesh)". The night is the Or Zarua of the
// day onah of its date, the day onah that of the night of the date after.
std::string OrZaruaOfText(int64_t dayNumber, int32_t onah, int32_t vesetKind,
                          ReasonLanguage language);

// The texts of those rows, in language: a day to keep's kind, onah (its own value, so that a
// damaged one shows its number; for the whole-day average the onah of the row), status and
// distance; an Or Zarua row's words for the onah before, its onah, and the onah it comes before
// (OrZaruaOfText).
std::vector<DetailRow> DayDetailsRows(const MPointerArray& keeping,
                                      const DefinitionsRecord& definitions, int64_t dayNumber,
                                      ReasonLanguage language);

}  // namespace zirvan::ui
