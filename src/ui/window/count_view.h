// The counts from a seeing to her immersion, as the window shows them (views/count_marks.h): a
// day cell's words and the meaning of its mark, the day details' rows of the count, the view of
// the counts in the right panel and the status bar's words of where she stands today. Texts
// and tables only; the window holds the counts and hands them over.
//
// Clock times need her place: the hefsek before that day's sunset, the immersion after that
// night's nightfall (three stars). Without a place no time is shown, and the rows say so.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/count.h"
#include "place/place.h"
#include "views/count_marks.h"
#include "views/month_grid.h"

class QTableWidget;
class QWidget;

namespace zirvan::ui {

// One event as she reads it: "hefsek", "bedikah in the morning: clean", "immersion".
QString CountEventWords(const CountEvent& event);

// The count's parts of a day cell's words: its mark ("Clean day 3 of 7") and what she recorded
// on it. Empty for a day no count marks and with nothing recorded.
QStringList CountCellParts(const CountMarks& marks, std::span<const CountEvent> events,
                           int64_t dayNumber);
// The tool tip's lines that say what the count's mark of a cell is; none without a mark.
QStringList CountTipLines(const std::optional<CountDay>& mark);

// A row of the day details that tells the day's place in a count.
struct CountDetailRow {
    QString Kind;    // "The count", "Recorded", "Question"
    QString Ona;     // "night", "day", "night and day", or empty
    QString Status;  // "Clean day 3 of 7", "Day 2 of the count", the event's words
    QString Times;   // "before 16:35", "after 17:12"; empty without a place
    QString Reason;  // what it means, a question in words ending in "ask your rabbi"
};

// The rows of dayNumber: its mark, or the day of the count while it waits for its hefsek; the
// events recorded on it; and the questions of its count that are due on today (QuestionsDue).
std::vector<CountDetailRow> CountDetailRows(const CountMarks& marks,
                                            std::span<const CountEvent> events, int64_t dayNumber,
                                            int64_t today, const std::optional<place::Place>& at);
// Adds rows under those the day details hold (ui/window/day_details.h).
void AddCountDetails(QTableWidget* details, const std::vector<CountDetailRow>& rows);

// The view of the counts in the right panel, named CountsView: one row a count, newest first,
// with its seeing, its hefsek (or its earliest day), its clean days, its night of immersion
// and its questions due on today.
QTableWidget* MakeCountsView(QWidget* parent);
void FillCountsView(QTableWidget* view, const CountMarks& marks, int64_t today,
                    const std::optional<place::Place>& at);
// The Hebrew day a row of the counts view stands for (the day its count opened), if any.
std::optional<int64_t> DayOfCountsRow(const QTableWidget* view, int row);

// The Hebrew day at the instant now at her place (after sunset, the next day), and whether it is
// its night. Without a place, the civil date by this computer's zone, by day.
struct HebrewNow {
    int64_t Day = 0;
    bool Night = false;
};
HebrewNow HebrewDayAt(int64_t now, const std::optional<place::Place>& at);

// Where she stands at now, for the status bar: "day 2 of the count: the hefsek from Thursday
// before 16:35", "clean day 4 of 7", "immersion tonight after 17:12", with the number of the
// questions due; empty when no count is open. keepsCount: she recorded some event of the count;
// a record that holds none (kept before the count was, or by one who keeps it elsewhere) is told
// of a count that waits for its hefsek only until its earliest day, not for ever after it.
QString CountStandingText(const CountMarks& marks, int64_t now,
                          const std::optional<place::Place>& at, bool keepsCount);

}  // namespace zirvan::ui
