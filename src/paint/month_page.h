// The printed month: each Hebrew month from a new page, laid out right to left.
//
// From the top of a month's first page: the user's name when asked for; the title (the Hebrew
// month and year, then the civil months it spans); the custom followed; a legend of the marks;
// the month grid as the window paints it, across the page's width at the device's resolution;
// and under it the month's days to keep as a list (date, onah, rule, and the onah's times when
// they are known), each row with its reason on the lines under it; when counts are given, the
// days of the count after it, each count's questions under its first row. A list longer than the
// page runs on over the next pages, each headed by the name and the month's title, with the list's
// column titles again; the grid never gives way to it. Everything is drawn into any paged device
// (a printer, a PDF file) with Qt Gui alone, so the window and the headless report print the same
// page. A page measures in points (1/72 inch) and takes its size and margins from the device.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calendar/hdate.h"
#include "definitions/definitions.h"
#include "engine/count.h"
#include "engine/count_days.h"
#include "engine/netuni_day.h"
#include "engine/reasons.h"
#include "engine/reckoning.h"
#include "place/place.h"

class QPageLayout;
class QPagedPaintDevice;

namespace zirvan::ui {

// The most months printed at once: a year and a half.
inline constexpr int kMaxPrintedMonths = 18;

// One row of a month's list of days to keep.
struct KeptDayRow {
    int64_t DayNumber = 0;
    int32_t Onah = 0;                  // 0 night, 1 day (the record's own value, shown as it is)
    bool WholeDay = false;             // an average onah kept over both onot (OnaBenonitAllDay)
    bool OrZarua = false;              // the onah before a kept onah, kept with it (OrZarua)
    const NetuniDay* Entry = nullptr;  // the day to keep the row comes from
};

// The rows of the month whose 1st is month, from its kept onot (KeptOnot), in date order, the
// night before the day: for an onah kept on its own a row for every day to keep that keeps it,
// in list order (a whole-day average onah one row for both onot, with the night); for an onah
// kept only as Or Zarua one row, by the first day to keep it stands before.
std::vector<KeptDayRow> KeptDaysOfMonth(const HDate& month, const MPointerArray& keeping,
                                        const DefinitionsRecord& definitions);

// The onah of a row as the list prints it: night, day (as the language in force names them), both
// for a whole-day row; an onah that is neither is printed as its number.
QString KeptDayOnahText(const KeptDayRow& row);

// The rule of a row as the list prints it: the veset kind and its status in language, as the
// list view shows a day to keep (without a blank when there is no status); for an Or Zarua row,
// the words for it.
QString KeptDayRuleText(const KeptDayRow& row, NameLanguage language);

// The reason of a row, one sentence: that of its record in reasons (explained from keeping, found
// by the row's Entry), or for an Or Zarua row the onah before by the Or Zarua option. Empty for
// a record that is not in keeping.
QString KeptDayReasonText(const KeptDayRow& row, const MPointerArray& keeping,
                          const ReckoningReasons& reasons, ReasonLanguage language);

// The times of a row's onah at a place, in its local time: "HH:mm – HH:mm" from the start of
// the onah to its end (for a whole-day row, from the start of the night to the end of the day),
// reading from the start in the direction of the language set (paint/time_range.h); an end the
// sun does not give there (a polar day or night) reads "—".
QString KeptDayTimesText(const KeptDayRow& row, const place::Place& at);

// The title of a month: the Hebrew month and year, and the civil months it spans.
QString MonthTitle(const HDate& month);
QString MonthCivilSpan(const HDate& month);

// The times of a day of the count at a place, in its local time: "before 16:35" (the sunset of
// the hefsek's day), "after 17:12" (the nightfall that begins the night of immersion); empty for
// a clean day and where the sun gives no time.
QString CountDayTimesText(const CountDay& day, const place::Place& at);

// What a day of the count is, as the list under the grid names it: "The hefsek", "Clean day 3
// of 7", ...
QString CountDayText(const CountDay& day);

// What to print, beside the lists.
struct MonthPrintRequest {
    HDate FirstMonth;  // the 1st of the first month
    int Months = 1;    // consecutive months, each from a new page: 1..kMaxPrintedMonths
    QString Name;      // the name for the header; empty: none
    // The rule text of a row; unset: KeptDayRuleText.
    std::function<QString(const KeptDayRow&)> RuleText;
    // The language of the reasons under the rules and of the list's names (Hebrew date,
    // weekday, kind and status); unset: that of the interface (Hebrew when its translation is
    // installed).
    std::optional<ReasonLanguage> ReasonsIn;
    // The times of a row's onah, when a place is set; unset, or empty for every row of a
    // month: the list has no times column.
    std::function<QString(const KeptDayRow&)> OnahTimes;
    // The counts from each seeing to her immersion (engine/count.h), oldest first. None: the
    // pages are those without counts. With them, a month whose days a count marks shows them
    // in its grid (engine/count_days.h), their marks in its legend, and under the days to keep
    // a list of them with the questions of each count for her rabbi, in words.
    std::vector<Count> Counts;
    // The times of a day of the count, when a place is set (CountDayTimesText); unset, or
    // empty for every row: the count's list has no times column.
    std::function<QString(const CountDay&)> CountTimes;
};

// Paints the pages of request into device, which starts its first page itself; the painter
// begins and ends here; the grid and the list are those of reckoning. False when the device cannot
// be painted (a file that cannot be written, for instance); the pages painted so far are then
// incomplete.
bool PaintMonthPages(QPagedPaintDevice& device, const MonthPrintRequest& request,
                     const Reckoning& reckoning);

// The pages of request as the bytes of a PDF file, on the paper and within the margins of
// layout at resolution dots an inch, for the caller to write through the program's safe writer;
// nothing when the pages could not be drawn. The file has no title and no creator: nothing in
// its information names the program or says what its pages are.
std::optional<QByteArray> MonthPagesPdf(const MonthPrintRequest& request,
                                        const Reckoning& reckoning, const QPageLayout& layout,
                                        int resolution);

}  // namespace zirvan::ui
