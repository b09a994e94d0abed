/*
 * Turns the counts, the recorded events and the place into words and table rows, keeping no state
 * of its own. Cell words, tool tips and detail rows start from the mark of a single day, while the
 * counts table and the status text read whole counts. Clock times pass through SunsetAt and
 * NightfallAt, where an empty string means the time is unknown and selects the wording without an
 * hour. A table row remembers its day in its items: FillCountsView stores it there and
 * DayOfCountsRow reads it back.
 */
#include "ui/window/count_view.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "calendar/sun_times.h"
#include "paint/core_text.h"
#include "paint/language.h"
#include "paint/month_page.h"
#include "ui/window/day_details.h"
#include "ui/window/report_table.h"

namespace zirvan::ui {

namespace {

// Never instantiated here: it only lends its static tr, and with it the translation context
// "CountView", to the free functions of this namespace.
class CountView {
    Q_DECLARE_TR_FUNCTIONS(CountView)
};

// The role that keeps a row's day in the counts view.
constexpr int kCountDayRole = Qt::UserRole + 7;

// The order must match the titles in MakeCountsView and the texts array in FillCountsView; the
// last entry, 5, is the number of columns.
enum CountsColumn {
    CountsSeeing = 0,
    CountsHefsek,
    CountsCleanDays,
    CountsImmersion,
    CountsQuestions,
    CountsColumnCount
};

QString HebrewDate(int64_t day) {
    return Q(TableDateText(day, InterfaceLanguage()));
}

QString WeekdayOf(int64_t day) {
    return Q(WeekdayName(Weekday(day), InterfaceLanguage()));
}

// "HH:mm" of the sunset of the civil date of day at the place, or empty.
QString SunsetAt(int64_t day, const place::Place& at) {
    const SunTimes times = SunTimesOn(day, place::SunPlaceOf(at));
    return times.Known ? place::LocalTime(times.Sunset, at).toString(QStringLiteral("HH:mm"))
                       : QString();
}

// "HH:mm" of the nightfall that begins the night of the Hebrew day, or empty.
QString NightfallAt(int64_t day, const place::Place& at) {
    // A Hebrew day begins on the evening before its civil date, so the night of day 100 opens with
    // the nightfall of civil day 99.
    const Nightfall evening = NightfallOn(day - 1, place::SunPlaceOf(at));
    return evening.Known ? place::LocalTime(evening.At, at).toString(QStringLiteral("HH:mm"))
                         : QString();
}

QString NoPlaceWords() {
    return CountView::tr("No place is set (Tool, Place…), so no time is shown.");
}

QString QuestionWords(CountQuestion question) {
    return Q(CountQuestionText(question, InterfaceLanguage()));
}

}  // namespace

QString CountEventWords(const CountEvent& event) {
    // With no default case, the compiler can warn when a new kind is left out; the empty string
    // after the switch answers a value outside the enumeration. A bedikah whose part is not
    // Morning is worded as the afternoon's.
    switch (event.Kind) {
        case CountEventKind::Hefsek:
            return CountView::tr("hefsek");
        case CountEventKind::Immersion:
            return CountView::tr("immersion");
        case CountEventKind::Bedikah:
            if (event.Part == BedikahPart::Morning) {
                return event.Clean ? CountView::tr("bedikah in the morning: clean")
                                   : CountView::tr("bedikah in the morning: not clean");
            }
            return event.Clean ? CountView::tr("bedikah in the afternoon: clean")
                               : CountView::tr("bedikah in the afternoon: not clean");
    }
    return QString();
}

QStringList CountCellParts(const CountMarks& marks, std::span<const CountEvent> events,
                           int64_t dayNumber) {
    QStringList parts;
    if (const std::optional<CountDay> mark = marks.MarkOf(dayNumber)) {
        parts << CountDayText(*mark);
    }
    // Events are added whether or not the day has a mark, so a day outside the marks still reads
    // out what was recorded on it.
    for (const CountEvent& event : EventsOn(events, dayNumber)) {
        parts << CountView::tr("recorded: %1").arg(CountEventWords(event));
    }
    return parts;
}

QStringList CountTipLines(const std::optional<CountDay>& mark) {
    if (!mark) {
        return {};
    }
    // Each text describes the mark by colour, shape and half of the cell, so a change in how marks
    // are painted has to be carried over here.
    switch (mark->Kind) {
        case CountDayKind::Hefsek:
            return {CountView::tr(
                "Blue diamond and frame in the left half: the day of the hefsek, before "
                "sunset")};
        case CountDayKind::EarliestHefsek:
            return {CountView::tr(
                "Hollow blue diamond, dashed frame in the left half: the earliest day of "
                "the hefsek, before sunset")};
        case CountDayKind::CleanDay:
            return {CountView::tr("Blue number in a disc, blue frame: clean day %1 of the seven")
                        .arg(mark->CleanDay)};
        case CountDayKind::ImmersionNight:
            return {CountView::tr(
                "Blue waves and frame in the right half: the night of immersion, after "
                "nightfall")};
    }
    return {};
}

// Builds the rows in a fixed order: the day's place in its count, then the events recorded on it,
// then the questions. Each part may be missing, and a day with none of them gives an empty list.
std::vector<CountDetailRow> CountDetailRows(const CountMarks& marks,
                                            std::span<const CountEvent> events, int64_t dayNumber,
                                            int64_t today, const std::optional<place::Place>& at) {
    std::vector<CountDetailRow> rows;
    const std::optional<CountDay> mark = marks.MarkOf(dayNumber);
    std::optional<std::size_t> index = marks.CountOn(dayNumber);
    if (mark) {
        // The mark's own count takes precedence over the one CountOn found, so the questions at
        // the end belong to the same count as the mark's row.
        index = mark->Count;
        CountDetailRow row;
        row.Kind = CountView::tr("The count");
        row.Status = CountDayText(*mark);
        switch (mark->Kind) {
            case CountDayKind::Hefsek:
            case CountDayKind::EarliestHefsek:
                row.Ona = CountView::tr("day");
                row.Reason = mark->Kind == CountDayKind::Hefsek
                                 ? CountView::tr("The hefsek taharah, before sunset.")
                                 : CountView::tr(
                                       "The hefsek taharah may be made from this day, before "
                                       "sunset.");
                break;
            case CountDayKind::CleanDay:
                row.Ona = CountView::tr("night and day");
                row.Reason = CountView::tr("A bedikah in the morning and one in the afternoon.");
                break;
            case CountDayKind::ImmersionNight:
                row.Ona = CountView::tr("night");
                row.Reason =
                    CountView::tr("The immersion, after nightfall (three stars) of this night.");
                break;
        }
        if (at) {
            row.Times = CountDayTimesText(*mark, *at);
        } else if (mark->Kind != CountDayKind::CleanDay) {
            // Only the hefsek and the immersion depend on a clock time; a clean day's reason
            // mentions no hour, so the missing place is not brought up there.
            row.Reason += QLatin1Char(' ') + NoPlaceWords();
        }
        rows.push_back(row);
    } else if (index) {
        const Count& count = marks.Counts()[*index];
        // With an earliest hefsek on day 105, days 104 and before get this row, and an unmarked
        // day from 105 on gets none. A count with no earliest day gets it on every unmarked day
        // until a hefsek is recorded.
        if (!count.Hefsek && (!count.EarliestHefsek || dayNumber < *count.EarliestHefsek)) {
            // A day of a count before its hefsek may be made.
            CountDetailRow row;
            row.Kind = CountView::tr("The count");
            // The opening day is day 1: a count opened on day 100 shows day 102 as "Day 3 of the
            // count".
            row.Status = CountView::tr("Day %1 of the count").arg(dayNumber - count.OpenedOn + 1);
            row.Reason = count.EarliestHefsek ? CountView::tr("The hefsek from %1, %2.")
                                                    .arg(WeekdayOf(*count.EarliestHefsek),
                                                         HebrewDate(*count.EarliestHefsek))
                                              : CountView::tr("The hefsek when your rabbi says.");
            rows.push_back(row);
        }
    }
    for (const CountEvent& event : EventsOn(events, dayNumber)) {
        CountDetailRow row;
        row.Kind = CountView::tr("Recorded");
        row.Ona =
            event.Kind == CountEventKind::Immersion ? CountView::tr("night") : CountView::tr("day");
        row.Status = CountEventWords(event);
        rows.push_back(row);
    }
    if (index) {
        // Due on today, not on the day being shown: choosing an earlier day of a count still lists
        // what is to be asked now.
        for (const CountQuestion question : QuestionsDue(marks.Counts()[*index], today)) {
            CountDetailRow row;
            row.Kind = CountView::tr("Question");
            row.Reason = QuestionWords(question);
            rows.push_back(row);
        }
    }
    return rows;
}

void AddCountDetails(QTableWidget* details, const std::vector<CountDetailRow>& rows) {
    const bool hebrew = HebrewInForce();
    int row = details->rowCount();
    // The old row count is read before the table grows, so the new rows start right below the
    // existing ones, which stay untouched.
    details->setRowCount(row + static_cast<int>(rows.size()));
    for (const CountDetailRow& count : rows) {
        details->setItem(row, DetailsKind, ReportCell(count.Kind, hebrew));
        details->setItem(row, DetailsOna, ReportCell(count.Ona, hebrew));
        details->setItem(row, DetailsStatus, ReportCell(count.Status, hebrew));
        details->setItem(row, DetailsDistance, ReportCell(QString(), false));
        details->setItem(row, DetailsTimes, ReportCell(count.Times, false));
        QTableWidgetItem* reason = ReportCell(count.Reason, hebrew);
        // The tip holds the whole reason, so it can be read even where the column cuts it.
        reason->setToolTip(count.Reason);
        details->setItem(row, DetailsReason, reason);
        ++row;
    }
    // Widths come before heights, because the height of a wrapped text depends on the width of its
    // column.
    SizeDetailsColumns(details);
    details->resizeRowsToContents();
    ShowMoreRows(details);
}

// Creates the empty table with its five titles and its sizing behaviour; the rows come from
// FillCountsView, which can be called again whenever the counts or the day change.
QTableWidget* MakeCountsView(QWidget* parent) {
    QTableWidget* view = MakeReportList(
        parent, "CountsView",
        {CountView::tr("Seeing"), CountView::tr("Hefsek"), CountView::tr("Clean days"),
         CountView::tr("Immersion"), CountView::tr("Questions")});
    view->setAccessibleName(CountView::tr("The counts"));
    // The columns share the panel's width and their texts wrap: a count reads whole without
    // scrolling sideways, its rows as high as their texts at the widths they have.
    view->setWordWrap(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Once the sections have their widths after a resize, not at each of its steps.
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [view] {
        // A zero timer fires once control is back in the event loop. With view as its context, the
        // call is dropped if the view is destroyed before then.
        QTimer::singleShot(0, view, [view] { view->resizeRowsToContents(); });
    });
    KeepCutTextsTipped(view, CountsColumnCount);
    return view;
}

void FillCountsView(QTableWidget* view, const CountMarks& marks, int64_t today,
                    const std::optional<place::Place>& at) {
    const bool hebrew = HebrewInForce();
    const std::vector<Count>& counts = marks.Counts();
    // Going down to no rows first deletes the items of the last filling, so nothing stale is left
    // in the rows made next.
    view->setRowCount(0);
    view->setRowCount(static_cast<int>(counts.size()));
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // Read from the end to put the last count on top: with 3 counts, row 0 shows counts[2] and
        // row 2 shows counts[0].
        const Count& count = counts[counts.size() - 1 - i];
        const int row = static_cast<int>(i);
        QString opened = HebrewDate(count.OpenedOn);
        // One remark at most follows the date, and an opening by a bedikah goes before the missing
        // minimum.
        if (count.OpenedBy == CountOpener::Bedikah) {
            opened = CountView::tr("%1 (a bedikah not clean)").arg(opened);
        } else if (!count.Minimum) {
            opened = CountView::tr("%1 (no minimum days)").arg(opened);
        }
        QString hefsek;
        // A recorded hefsek outranks the reckoned earliest day; with neither, the cell sends her
        // to her rabbi instead of staying empty.
        if (count.Hefsek) {
            hefsek = HebrewDate(*count.Hefsek);
        } else if (count.EarliestHefsek) {
            hefsek = CountView::tr("from %1").arg(HebrewDate(*count.EarliestHefsek));
            if (at) {
                // The wording without an hour is already in place and is replaced only when the
                // sunset is known, so an unknown time still leaves a full text.
                if (const QString sunset = SunsetAt(*count.EarliestHefsek, *at);
                    !sunset.isEmpty()) {
                    hefsek = CountView::tr("from %1 before %2")
                                 .arg(HebrewDate(*count.EarliestHefsek), sunset);
                }
            }
        } else {
            hefsek = CountView::tr("when your rabbi says");
        }
        QString clean;
        // The first and last days stand for the whole range, and front and back may be read only
        // when the list holds something.
        if (!count.CleanDays.empty()) {
            clean = CountView::tr("%1 – %2").arg(HebrewDate(count.CleanDays.front()),
                                                 HebrewDate(count.CleanDays.back()));
        }
        QString immersion;
        // What was recorded wins over what was reckoned: once an immersion is recorded, the
        // reckoned night is no longer shown.
        if (count.Immersed) {
            immersion = CountView::tr("immersed the night of %1").arg(HebrewDate(*count.Immersed));
        } else if (count.ImmersionNight) {
            immersion = CountView::tr("the night of %1").arg(HebrewDate(*count.ImmersionNight));
            if (at) {
                if (const QString nightfall = NightfallAt(*count.ImmersionNight, *at);
                    !nightfall.isEmpty()) {
                    immersion = CountView::tr("the night of %1 after %2")
                                    .arg(HebrewDate(*count.ImmersionNight), nightfall);
                }
            }
        }
        // An ended count overwrites whatever the immersion cell held, since the column then tells
        // how the count closed. The chosen sentence keeps its %1 until the date is filled in
        // below, once for all three wordings.
        if (count.EndedBy) {
            const QString on = HebrewDate(count.EndedBy->DayNumber);
            immersion = count.EndedBy->By == CountEnder::Bedikah
                            ? CountView::tr("broken on %1 by a bedikah")
                        : count.EndedBy->By == CountEnder::Seeing
                            ? CountView::tr("broken on %1 by a seeing")
                            : CountView::tr("ended on %1 by the next seeing");
            immersion = immersion.arg(on);
        }
        QStringList questions;
        for (const CountQuestion question : QuestionsDue(count, today)) {
            questions << QuestionWords(question);
        }
        // Same order as CountsColumn, because the loop uses one number for both the text and the
        // column.
        const QString texts[CountsColumnCount] = {opened, hefsek, clean, immersion,
                                                  questions.join(QLatin1Char('\n'))};
        for (int column = 0; column < CountsColumnCount; ++column) {
            QTableWidgetItem* item = ReportCell(texts[column], hebrew);
            // Every cell carries the opening day, though DayOfCountsRow needs it only from the
            // first column.
            item->setData(kCountDayRole, QVariant::fromValue<qlonglong>(count.OpenedOn));
            view->setItem(row, column, item);
        }
    }
    view->resizeRowsToContents();
    TipCutTexts(view, CountsColumnCount);
}

std::optional<int64_t> DayOfCountsRow(const QTableWidget* view, int row) {
    // Covers -1, which Qt gives for no current row, as well as a row past the end and one whose
    // first cell has no item yet.
    if (row < 0 || row >= view->rowCount() || view->item(row, 0) == nullptr) {
        return std::nullopt;
    }
    return view->item(row, 0)->data(kCountDayRole).toLongLong();
}

// Starts from the civil day and corrects it by the sun. If that day is 100, an instant before
// sunrise is the night of 100, one between sunrise and sunset is the daytime of 100, and one at or
// after sunset is already the night of 101.
HebrewNow HebrewDayAt(int64_t now, const std::optional<place::Place>& at) {
    HebrewNow hebrew;
    hebrew.Day = place::DayNumberAt(now, at ? &*at : nullptr);
    if (!at) {
        // Without a place, or with sun times unknown, the civil day is returned with Night false,
        // so the callers treat it as daytime.
        return hebrew;
    }
    const SunTimes times = SunTimesOn(hebrew.Day, place::SunPlaceOf(*at));
    if (!times.Known) {
        return hebrew;
    }
    if (now >= times.Sunset) {
        ++hebrew.Day;
        hebrew.Night = true;
    } else if (now < times.Sunrise) {
        hebrew.Night = true;
    }
    return hebrew;
}

// Finds the stage she stands in, words it with a clock time where one is known, and adds the
// number of questions due. An empty result means there is nothing to show.
QString CountStandingText(const CountMarks& marks, int64_t now,
                          const std::optional<place::Place>& at, bool keepsCount) {
    const HebrewNow today = HebrewDayAt(now, at);
    const CountStanding standing = StandingOn(marks, today.Day, today.Night);
    if (standing.Stage == CountStage::None) {
        return QString();
    }
    const Count& count = marks.Counts()[standing.Count];
    // With an earliest hefsek on day 105, a record without events is still told on day 105 and
    // falls silent from 106. If the count has no earliest day, it is silent from the start. Later
    // stages are not held back here.
    if (!keepsCount && standing.Stage == CountStage::BeforeHefsek &&
        (!count.EarliestHefsek || today.Day > *count.EarliestHefsek)) {
        return QString();  // a record that keeps no count is not told of one left open
    }
    QString text;
    switch (standing.Stage) {
        case CountStage::None:
            break;
        case CountStage::BeforeHefsek: {
            // Made a string because the two-argument form of arg used below takes strings only.
            const QString day = QString::number(standing.DayOfCount);
            if (!count.EarliestHefsek) {
                text =
                    CountView::tr("day %1 of the count: the hefsek when your rabbi says").arg(day);
                break;
            }
            // The hefsek cannot be named for a day gone by: with the earliest on day 105, day 103
            // yields 105, while day 107 yields 107, that is, today.
            const int64_t from = std::max(*count.EarliestHefsek, today.Day);
            const QString sunset = at ? SunsetAt(from, *at) : QString();
            // At night the daytime of this Hebrew day is still ahead, so the weekday is named even
            // when from equals today.
            if (from == today.Day && !today.Night) {
                text = sunset.isEmpty()
                           ? CountView::tr("day %1 of the count: the hefsek today").arg(day)
                           : CountView::tr("day %1 of the count: the hefsek today before %2")
                                 .arg(day, sunset);
            } else {
                text = sunset.isEmpty()
                           ? CountView::tr("day %1 of the count: the hefsek from %2")
                                 .arg(day, WeekdayOf(from))
                           : CountView::tr("day %1 of the count: the hefsek from %2 before %3")
                                 .arg(day, WeekdayOf(from), sunset);
            }
            break;
        }
        case CountStage::HefsekDay: {
            const QString sunset = at ? SunsetAt(today.Day, *at) : QString();
            text = sunset.isEmpty() ? CountView::tr("the day of the hefsek")
                                    : CountView::tr("the day of the hefsek, before %1").arg(sunset);
            break;
        }
        case CountStage::CleanDay:
            text = CountView::tr("clean day %1 of 7").arg(standing.CleanDay);
            break;
        case CountStage::ImmersionTonight: {
            // This stage and ImmersionAhead read ImmersionNight without a test, so they rely on
            // StandingOn giving them only for a count that has such a night.
            const QString nightfall = at ? NightfallAt(*count.ImmersionNight, *at) : QString();
            text = nightfall.isEmpty() ? CountView::tr("immersion tonight after nightfall")
                                       : CountView::tr("immersion tonight after %1").arg(nightfall);
            // The last clean day can also be the day before the immersion. For clean day 7 the two
            // are joined as "clean day 7 of 7; immersion tonight after 17:12".
            if (standing.CleanDay > 0) {
                text = CountView::tr("clean day %1 of 7; %2")
                           .arg(QString::number(standing.CleanDay), text);
            }
            break;
        }
        case CountStage::ImmersionAhead: {
            const int64_t night = *count.ImmersionNight;
            // The hour belongs to the night the immersion moved to, not to tonight, so it is
            // reckoned from that night's own day.
            const QString nightfall = at ? NightfallAt(night, *at) : QString();
            text = nightfall.isEmpty()
                       ? CountView::tr("the night of immersion moved to that of %1")
                             .arg(WeekdayOf(night))
                       : CountView::tr("the night of immersion moved to that of %1, after %2")
                             .arg(WeekdayOf(night), nightfall);
            break;
        }
        case CountStage::ImmersionPassed:
            text = CountView::tr("the night of immersion has passed: record your immersion");
            break;
    }
    // Counted for the Hebrew day, so after sunset the next day's questions are already included.
    // They follow the words of any stage: "clean day 4 of 7 (questions for your rabbi: 2)".
    const std::size_t due = QuestionsDue(count, today.Day).size();
    if (due > 0) {
        text = CountView::tr("%1 (questions for your rabbi: %2)").arg(text, QString::number(due));
    }
    return text;
}

}  // namespace zirvan::ui
